// The listener that every display test program runs after each test: what a test installed is
// emptied, what it found installed stays.
#include "../qt_test_app.h"

#include "app/program_wiring.h"
#include "model/stages/stage_windows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Hook_State_Listener, EmptiesWhatATestInstalledAndKeepsWhatItFound) {
    Test_Application();
    ASSERT_EQ(Hook_State_Listener::Installed(), std::set<std::string>{}) << "an earlier test left hooks";
    PRJ_Set_Tree_Select_Sink([](std::int32_t) {}); // installed before the test the listener watches
    const ::testing::TestInfo& info = *::testing::UnitTest::GetInstance()->current_test_info();
    Hook_State_Listener listener;
    ::testing::TestEventListener& events = listener;
    events.OnTestStart(info);
    Program_Window_Wiring_Install();
    EXPECT_GT(Hook_State_Listener::Installed().size(), 50u);
    events.OnTestEnd(info);
    EXPECT_EQ(Hook_State_Listener::Installed(), std::set<std::string>{"PRJ_Set_Tree_Select_Sink"});
    PRJ_Set_Tree_Select_Sink(nullptr);
}

} // namespace
