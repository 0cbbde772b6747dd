// A headless run takes stop signals as a terminal run does: the first one is
// noted and ends the run at the next key wait (so the run unwinds and writes
// back what it holds); a second one ends the program at once.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "ui/term/headless.h"

using namespace ui::term;

TEST(HeadlessBackend, StopSignalsEndTheRunAtTheNextKeyWait)
{
    const std::string keys = ::testing::TempDir() + "headless_stop_keys.txt";
    std::ofstream(keys) << "{Enter}{Enter}";
    for (bool twice : {false, true}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto backend = make_headless_backend(keys, "");
            ::raise(SIGTERM);
            if (twice) ::raise(SIGHUP);
            InputEvent e;
            try {
                backend->read_input(e, -1);
            } catch (const Interrupted& stop) {
                ::_exit(stop.signal() == SIGTERM ? 0 : 4);
            }
            ::_exit(5);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (twice) {
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), SIGHUP);
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
    }
}
