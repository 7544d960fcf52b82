// The watch following a solver that still writes its result: the fake solver appends steps with
// pauses, each under a write lock, while the idle passes poll; the view shows each step once it is
// whole, never a torn one, and no idle pass waits for the solver.
#include "fake_q3d_solver.h"
#include "fake_solver_checks.h"

#include "post/q3dsrf_entry.h"

#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Idle passes every 20 ms poll the file (each pass a poll of its own), the pane shows the last
// step whenever the watch says so, as the post-processing pane does: a full read of that step. Every
// step is shown, in order, each whole (its body, its time, the step list up to it).
void Q3DSRF_Follow_Run(const std::vector<std::string>& options) {
    constexpr int STEPS = 4, SIZE = 2;
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    Scoped_Hook_Recorder hooks;
    std::vector<std::int32_t> shown; // the step count each time the pane showed the last step
    std::vector<std::string> faults; // what a shown step held that its step does not
    Fake_Solver_Pane pane(true, [&] {
        const std::int32_t n = PST.Step.nStep;
        PST.Step.Current = n;
        Read_QUELM3D_Q3DSRF(PST.File.View(), "R");
        shown.push_back(n);
        const Q3D_Test_Step expected = Fake_Q3D_Solver_Step(SIZE, n);
        if (PST.nWPCS != 1 || PST.WPCS(1).V3.nXYZ != expected.NUMNP)
            faults.push_back("step " + std::to_string(n) + ": no whole workpiece body");
        if (PST.Time != expected.Header[0])
            faults.push_back("step " + std::to_string(n) + ": another step's time");
        for (int i = 1; i <= n; ++i)
            if (PST.Step.Step_Number(i) != i) faults.push_back("step list place " + std::to_string(i));
    });

    std::vector<std::string> args = {std::to_string(STEPS), "120", "--hold", "80", "--size",
                                     std::to_string(SIZE)};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<std::string> lines;
    Log_Capture(&lines);
    Fake_Solver_Process solver(
        QUELM_FAKE_Q3D_SOLVER,
        (std::filesystem::temp_directory_path() / ("q3dsrf_follow_" + std::to_string(::getpid()) + ".q3dsrf"))
            .string(),
        args);
    ASSERT_GT(solver.Pid, 0);
    PST.File.Set(solver.Path);
    PST.Variable = Model_Word(5, 0); // the mesh shown, as after the opening of a result
    const Fake_Solver_Followed followed = Fake_Solver_Follow(
        solver, [&solver](std::uint32_t tick) { Q3DSRF_Watch_Step(solver.Path, tick); }, shown, STEPS);
    Log_Capture(nullptr);
    Fake_Solver_Expect_Followed(lines, followed, shown, STEPS);
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
}

} // namespace

// The solver writes its directory after each step, or before it (the step listed while its records
// are still to come).
TEST(Q3DSRF_Watch_Step, FollowsASolverStepByStep) {
    {
        SCOPED_TRACE("the directory written after the step");
        Q3DSRF_Follow_Run({});
    }
    {
        SCOPED_TRACE("the directory written before the step");
        Q3DSRF_Follow_Run({"--directory-first"});
    }
}
