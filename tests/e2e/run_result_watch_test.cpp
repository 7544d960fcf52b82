// The post view on the road of a run, through the program's Run with the example launchers beside the
// program and the idle work as the program runs it: a run again with the result open in the post view
// empties the view and follows the new result step by step to its end, and a solver that reports
// success but wrote no result is told so when the job ends. 3-D and 2-D projects alike.
#include "forming_3d_project.h"

#include "model/project/job_run.h"
#include "model/records/workspace_module.h"
#include "tests/model/project_3d_fixture.h"
#include "ui/post_view/post_pane.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using namespace forming_3d;

constexpr int WATCH_STEPS = 4;

struct Watch_Case {
    const char* Name;
    std::int32_t Type;   // the analysis kind of the project
    const char* Project; // its file
    const char* First;   // the options of the first run's fake solver, and the nodes of its body
    std::int32_t First_Nodes;
    const char* Again; // the same of the run again
    std::int32_t Again_Nodes;
};

// 3-D: a billet of 4 x 4 x 4 hexahedra, then of 3 x 3 x 3; 2-D: a strip of 2 quadrilaterals, then of 3.
const Watch_Case WATCH_CASES[] = {
    {"ThreeD", 3, "Case.q3dprj", "--upset --size 4", 125, "--upset --size 3", 64},
    {"TwoD", 2, "Case.q2dprj", "--upset --size 2", 6, "--upset --size 3", 8},
};

class Run_Result_Watch : public Forming_3D_Project, public ::testing::WithParamInterface<Watch_Case> {
protected:
    void TearDown() override {
        for (const char* name :
             {"QUELM_EXAMPLE_SOLVER_STEPS", "QUELM_EXAMPLE_SOLVER_PAUSE_MS", "QUELM_EXAMPLE_SOLVER_OPTIONS"})
            ::unsetenv(name);
        Forming_3D_Project::TearDown();
    }

    // A project of one stage of the case's kind, saved, with its example launcher beside the program.
    void Save_Project_Of_Case() {
        const Watch_Case& c = GetParam();
        Make_Frame();
        PRJ_Init_Info(PRJ.Info);
        PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = PST.Kind = c.Type;
        project_3d_fixture::Add(project_3d_fixture::Start_Tree(), PRJ_ITEM_STAGE, 1);
        PRJ.nMaterial = 1;
        chosen_ = {folder_ + c.Project};
        ASSERT_EQ(Save_Project(1), SAVE_SAVED);
        ::setenv("QUELM_EXAMPLE_SOLVER_STEPS", std::to_string(WATCH_STEPS).c_str(), 1);
        ::setenv("QUELM_EXAMPLE_SOLVER_PAUSE_MS", "400", 1);
        ASSERT_NO_FATAL_FAILURE(Install_Example_Launcher(
            std::string(Batch_Solver_Name(c.Type == 2 ? 2 : 3, PRJ_Scratch.Info.Problem))));
    }
    std::string Result_Path() const {
        return folder_ + (GetParam().Type == 2 ? "Case.q2dsrf" : "Case.q3dsrf");
    }

    // Run, as the shortcut toolbar gives it, with the fake solver given `options`; what the run's own
    // save said is left out of the boxes.
    void Run(const char* options) {
        ::setenv("QUELM_EXAMPLE_SOLVER_OPTIONS", options, 1);
        std::int32_t result = -1;
        JOB_Run_Simulation(0, result);
        ASSERT_EQ(result, 1);
        ASSERT_EQ(JOB.Job.State, JOB_STATE_POLLED);
        hooks_.Clear();
    }

    // What the post pane showed at one idle pass: its step rows (-1 without a pane) and whether the
    // job was still running then.
    struct Shown {
        int Rows;
        bool Running;
    };
    static int Pane_Rows() {
        const Post_Pane* pane = Post_Pane_Current();
        return pane && Pane_Exists(WINDOW_POSTPROCESSING) ? pane->Steps()->rowCount() : -1;
    }
    // The idle work every 20 ms until the job has ended and `done` holds, at most 30 s; each change
    // of what the pane showed.
    static std::vector<Shown> Follow(const std::function<bool()>& done) {
        std::vector<Shown> shown;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            Idle_Work();
            QCoreApplication::processEvents();
            const Shown now{Pane_Rows(), JOB.Job.RunState == JOB_RUN_RUNNING};
            if (shown.empty() || shown.back().Rows != now.Rows || shown.back().Running != now.Running)
                shown.push_back(now);
            if (JOB.Job.RunState == JOB_RUN_SUCCESS && done()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return shown;
    }
    static bool All_Steps_Listed() { return Pane_Rows() == WATCH_STEPS; }
    static std::string Said(const std::vector<Shown>& shown) {
        std::string s;
        for (const Shown& n : shown) s += std::to_string(n.Rows) + (n.Running ? "r " : " ");
        return s;
    }

    // The newest step of the result shown, its body of `nodes` nodes, in the pane's list and in the
    // post-processing window.
    static void Expect_Newest_Step_Shown(std::int32_t nodes) {
        EXPECT_EQ(PST.Step.nStep, WATCH_STEPS);
        EXPECT_EQ(PST.Step.Current, WATCH_STEPS);
        const Post_Pane* pane = Post_Pane_Current();
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(Pane_Visible(WINDOW_POSTPROCESSING));
        ASSERT_EQ(pane->Steps()->rowCount(), WATCH_STEPS);
        EXPECT_EQ(pane->Steps()->currentRow(), WATCH_STEPS - 1) << "the last step is the one shown";
        ASSERT_EQ(PST.nWPCS, 1);
        EXPECT_EQ(PST.WPCS(1).V3.nXYZ, nodes);
        bool window = false;
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
            window |= MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING;
        EXPECT_TRUE(window) << "no post-processing window shows the result";
    }
};

// The first run's result shows itself in the post view as its solver writes it. Run again: the view
// is emptied when the job starts, follows the new result while its solver writes it and shows its
// newest step at 100 %, and keeps it when Post Processing is hidden and shown again.
TEST_P(Run_Result_Watch, ARunAgainWithTheResultOpenIsFollowedToItsEnd) {
    const Watch_Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Save_Project_Of_Case());
    ASSERT_FALSE(Pane_Exists(WINDOW_POSTPROCESSING));
    ASSERT_NO_FATAL_FAILURE(Run(c.First));
    const std::vector<Shown> first = Follow(All_Steps_Listed);
    ASSERT_NO_FATAL_FAILURE(Expect_Newest_Step_Shown(c.First_Nodes)) << Said(first);
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the first run said: " << box.Text;

    // Run again a while after the last look at the result, the watch due at the first idle pass,
    // which comes before the solver has started writing.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ASSERT_NO_FATAL_FAILURE(Run(c.Again));
    Idle_Work();
    QCoreApplication::processEvents();
    EXPECT_EQ(Pane_Rows(), 0) << "the old result's steps are listed";
    EXPECT_EQ(PST.nWPCS, 0) << "the old result's body is shown";
    const std::vector<Shown> again = Follow(All_Steps_Listed);
    ASSERT_NO_FATAL_FAILURE(Expect_Newest_Step_Shown(c.Again_Nodes)) << Said(again);
    EXPECT_TRUE(std::any_of(again.begin(), again.end(),
                            [](const Shown& s) { return s.Running && s.Rows > 0 && s.Rows < WATCH_STEPS; }))
        << "not followed while the solver wrote: " << Said(again);
    EXPECT_TRUE(std::is_sorted(again.begin(), again.end(), [](const Shown& a, const Shown& b) {
        return a.Rows < b.Rows;
    })) << Said(again);
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the run again said: " << box.Text;

    // View, Post Processing twice: hidden, then shown again with the same result.
    Toggle_Tool_Window_Command(3);
    EXPECT_FALSE(Pane_Visible(WINDOW_POSTPROCESSING));
    Toggle_Tool_Window_Command(3);
    for (int i = 0; i < 40; ++i) {
        Idle_Work();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Expect_Newest_Step_Shown(c.Again_Nodes);
}

// A solver that ends with Success without writing its result: the idle work that sees the job end
// tells which file was expected, once, without Post Processing being opened; opening it afterwards
// tells nothing more.
TEST_P(Run_Result_Watch, ASuccessWithoutItsResultIsToldOnceWhenTheJobEnds) {
    ASSERT_NO_FATAL_FAILURE(Save_Project_Of_Case());
    ASSERT_NO_FATAL_FAILURE(Run("--no-result"));
    bool told = false;
    std::int8_t told_at = 0; // the job's state at the pass that told it
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto after = end;
    while (std::chrono::steady_clock::now() < std::min(end, after)) {
        Idle_Work();
        QCoreApplication::processEvents();
        if (!told && !hooks_.Boxes.empty()) {
            told = true;
            told_at = JOB.Job.RunState;
        }
        // A second of idle work after the job's end.
        if (JOB.Job.RunState == JOB_RUN_SUCCESS && after == end)
            after = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS);
    EXPECT_FALSE(std::filesystem::exists(Result_Path()));
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(told_at, JOB_RUN_SUCCESS) << "told before the job ended";
    EXPECT_EQ(hooks_.Boxes[0].Text,
              "The job Case ended with Success, but its solver wrote no result file.\r\r"
              "Expected file : " +
                  Result_Path());
    EXPECT_EQ(hooks_.Boxes[0].Style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_FALSE(Pane_Exists(WINDOW_POSTPROCESSING));

    Toggle_Tool_Window_Command(3); // View, Post Processing
    for (int i = 0; i < 50; ++i) {
        Idle_Work();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(hooks_.Boxes.size(), 1u) << hooks_.Boxes.back().Text;
    EXPECT_EQ(PST.Step.nStep, 0);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, Run_Result_Watch, ::testing::ValuesIn(WATCH_CASES),
                         [](const ::testing::TestParamInfo<Watch_Case>& info) { return info.param.Name; });

} // namespace
