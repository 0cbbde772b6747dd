#pragma once
// The fixture of the data management tests: a temporary directory as the
// default path, an active file built there from a table, the configuration
// put back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "datafile/data_file.h"
#include "ui/config/config.h"
#include "tests/fixtures/fixture.h"
#include "ui/files/file_names.h"
#include "ui/kit/headless_session.h"

class ActiveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = config::current();
        ASSERT_EQ(ui::set_default_path(dir.path() + "/"), 0);
    }
    void TearDown() override
    {
        active.reset();
        config::current() = saved_;
    }
    // Builds dir/own from a table and makes it the active file.
    void activate(const std::string& table, const std::string& own = "T")
    {
        fixtures::build_data_file(dir / own, table);
        ASSERT_EQ(datafile::initdfn(active, dir / own), 0);
    }
    // Every {Snap} of the session, in order.
    static std::string snapshots(const ui::HeadlessSession& s)
    {
        std::string all;
        for (const auto& snap : s.snapshots()) all += snap;
        return all;
    }
    // The snapshots, then the screen as the session left it.
    static std::string screens(const ui::HeadlessSession& s) { return snapshots(s) + s.screen(); }

    fixtures::TempDir dir;
    datafile::DataFilePtr active;

private:
    config::Config saved_;
};
