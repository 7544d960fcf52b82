// What a new user meets after the upset's run, taken the way the walk through the program took it:
// the run followed to its end in the job monitor first, the result looked at afterwards.
#include "forming_3d_project.h"

#include "ui/post_view/post_pane.h"

#include <QTableWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace forming_3d;
namespace fs = std::filesystem;

class Walk_3D : public Forming_3D_Project {
protected:
    // Saves the built project and runs it from Check Simulation Data; the idle work follows the job
    // until it has ended, nothing else opened on the way.
    void Run_To_The_End() {
        chosen_ = {folder_ + "Upset.q3dprj"};
        ASSERT_EQ(Save_Project(1), SAVE_SAVED);
        Install_Fake_Solver(50, " --upset");
        Run_Check_Window* check = Run_Check_Window_Open(frame_.get(), {});
        ASSERT_NE(check, nullptr);
        hooks_.Clear();
        check->Command(CHK_ID_RUN);
        QCoreApplication::processEvents();
        ASSERT_EQ(JOB.Job.State, JOB_STATE_POLLED);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (JOB.Job.RunState != JOB_RUN_SUCCESS && std::chrono::steady_clock::now() < end) {
            Idle_Work();
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the run said: " << box.Text;
    }
};

// The post pane that showed itself during the run, hidden and shown again with View, Tool Windows,
// Post Processing once the monitor shows 100 %: it lists every step the solver wrote and shows the
// last one (it used to stay empty, the result being taken as read).
TEST_F(Walk_3D, ThePostPaneOpenedAfterTheRunListsItsStepsAndShowsTheLast) {
    ASSERT_NO_FATAL_FAILURE(Build_Project());
    ASSERT_NO_FATAL_FAILURE(Run_To_The_End());
    const auto idle_until = [](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Idle_Work();
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    idle_until([] { return Pane_Exists(WINDOW_POSTPROCESSING); });
    ASSERT_TRUE(Pane_Exists(WINDOW_POSTPROCESSING)) << "the run's result did not show itself";
    Toggle_Tool_Window_Command(3);
    EXPECT_FALSE(Pane_Visible(WINDOW_POSTPROCESSING));

    Toggle_Tool_Window_Command(3);
    EXPECT_TRUE(Pane_Visible(WINDOW_POSTPROCESSING));
    idle_until([] { return PST.Step.nStep >= RUN_STEPS; });
    EXPECT_EQ(PST.Step.nStep, RUN_STEPS);
    EXPECT_EQ(PST.Step.Current, RUN_STEPS);
    Post_Pane* pane = Post_Pane_Current();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->Steps()->rowCount(), RUN_STEPS);
    EXPECT_EQ(pane->Steps()->currentRow(), RUN_STEPS - 1) << "the last step is the one shown";
    bool post_window = false;
    for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
        post_window |= MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING;
    EXPECT_TRUE(post_window) << "no post-processing window shows the result";
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the program said: " << box.Text;
}

} // namespace
