#include "ui/progress/progress.h"

#include <gtest/gtest.h>

#include "ui/kit/headless_session.h"

namespace {

TEST(Progress, RewritesTheCounterEveryTenthCase)
{
    ui::HeadlessSession s("");
    s.run([&](ui::Kit& kit) {
        ui::Progress p(kit, {.title = "MEAN"});
        p.start();
        EXPECT_NE(s.row(10).find(" MEAN "), std::string::npos);
        EXPECT_NE(s.row(12).find("\u2551    READING ROW :"), std::string::npos);
        auto counter = [&] { return s.row(12).substr(s.row(12).find(':') + 2, 5); };

        for (int c = 1; c <= 9; ++c) p.update(c);
        EXPECT_EQ(counter(), "     ");
        p.update(10);
        EXPECT_EQ(counter(), "10   ");
        // Cases between tenths leave the screen untouched.
        auto before = kit.screen().generation();
        for (int c = 11; c <= 19; ++c) p.update(c);
        EXPECT_EQ(kit.screen().generation(), before);
        EXPECT_EQ(counter(), "10   ");
        p.update(32760);
        EXPECT_EQ(counter(), "32760");
        p.show(32767);  // the last case, shown whole
        EXPECT_EQ(counter(), "32767");
        p.close();
        EXPECT_EQ(s.screen(), std::string(25, '\n'));
        p.update(20);  // a closed panel draws nothing
        EXPECT_EQ(s.screen(), std::string(25, '\n'));
        return 0;
    });
}

TEST(Progress, PlacedAsAskedAndClosedWhenItGoes)
{
    ui::HeadlessSession s("");
    s.run([&](ui::Kit& kit) {
        {
            ui::Progress p(kit, {.column = 27, .row = 5});
            p.start();
            p.show(7);
            EXPECT_NE(s.row(6).find("    READING ROW : 7"), std::string::npos);
            EXPECT_EQ(p.counter().column, 45);
            EXPECT_EQ(p.counter().row, 6);
        }
        EXPECT_TRUE(kit.windows().empty());
        EXPECT_EQ(s.screen(), std::string(25, '\n'));
        return 0;
    });
}

} // namespace
