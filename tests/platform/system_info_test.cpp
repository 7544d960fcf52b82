#include "platform/log.h"
#include "platform/system_info.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

class System_Info : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = OS;
        Log_Capture(&lines_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        OS = saved_;
    }
    OS_Module saved_;
    std::vector<std::string> lines_;
};

} // namespace

TEST_F(System_Info, ReportFillsTheProcessorCountAndLogsIt) {
    OS.SysInfo.dwNumberOfProcessors = 0;
    Setup_Module_OS(0);

    const std::uint32_t n = OS.SysInfo.dwNumberOfProcessors;
    EXPECT_GE(n, 1u);
    EXPECT_EQ(n, OS_Processor_Count());
    if (std::thread::hardware_concurrency() > 0) {
        EXPECT_EQ(n, std::thread::hardware_concurrency());
    }

    ASSERT_EQ(lines_.size(), 2u);
    // The label is padded to 39 characters so that the report's values line up.
    EXPECT_EQ(lines_[0], std::string("OS.SysInfo.dwNumberOfProcessors        ") + " " + std::to_string(n));
    EXPECT_EQ(lines_[1], " Setup_Module_OS 0");
}

TEST_F(System_Info, OtherModesOnlyLogTheirMode) {
    OS.SysInfo.dwNumberOfProcessors = 77;
    Setup_Module_OS(1);
    EXPECT_EQ(OS.SysInfo.dwNumberOfProcessors, 77u);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0], " Setup_Module_OS 1");
}

TEST_F(System_Info, CountIsOneBeforeTheReport) {
    OS_Module fresh;
    EXPECT_EQ(fresh.SysInfo.dwNumberOfProcessors, 1u);
}
