// The watch following a solver that still writes its result: the fake solver appends steps with
// pauses, each under a write lock, while the idle passes poll; the view shows each step once it is
// whole, never a torn one, and no idle pass waits for the solver.
#include "fake_q3d_solver.h"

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

// The fake solver running on a file of its own.
struct Q3DSRF_Follow_Solver {
    pid_t Pid = -1;
    std::string Path;
    explicit Q3DSRF_Follow_Solver(std::vector<std::string> args) {
        Path = (std::filesystem::temp_directory_path() /
                ("q3dsrf_follow_" + std::to_string(::getpid()) + ".q3dsrf"))
                   .string();
        std::filesystem::remove(Path);
        args.insert(args.begin(), {QUELM_FAKE_Q3D_SOLVER, Path});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&Pid, QUELM_FAKE_Q3D_SOLVER, nullptr, nullptr, argv.data(), environ) != 0) Pid = -1;
    }
    ~Q3DSRF_Follow_Solver() {
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
        std::filesystem::remove(Path);
    }
    bool Running() {
        int status = 0;
        if (Pid <= 0 || ::waitpid(Pid, &status, WNOHANG) != Pid) return Pid > 0;
        Pid = -1;
        return false;
    }
};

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
    Result_Watch_Frame frame;
    frame.Pane_Exists = [] { return true; };
    frame.Pane_Visible = [] { return true; };
    frame.Show_Pane = [] {};
    frame.Layout = [] {};
    Result_Pane_Sinks sinks;
    sinks.Step_List = [] {};
    sinks.Last_Step = [&] {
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
    };
    const Result_Watch_Frame frame_before = Result_Set_Watch_Frame(frame);
    const Result_Pane_Sinks sinks_before = Result_Set_Pane_Sinks(sinks);

    std::vector<std::string> args = {std::to_string(STEPS), "120", "--hold", "80", "--size",
                                     std::to_string(SIZE)};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<std::string> lines;
    Log_Capture(&lines);
    Q3DSRF_Follow_Solver solver(args);
    ASSERT_GT(solver.Pid, 0);
    PST.File.Set(solver.Path);
    PST.Variable = Model_Word(5, 0); // the mesh shown, as after the opening of a result
    std::uint32_t tick = 1000;
    double longest_ms = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool running = true;
    while (std::chrono::steady_clock::now() < end) {
        // Once the solver has ended, a second of passes more shows what it left.
        if (running && !solver.Running()) {
            running = false;
            end = std::min(end, std::chrono::steady_clock::now() + std::chrono::seconds(1));
        }
        const std::size_t shown_before = shown.size();
        const auto start = std::chrono::steady_clock::now();
        Q3DSRF_Watch_Step(solver.Path, tick += 5);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // A pass that shows a step reads it whole; the passes in between only probe.
        if (shown.size() == shown_before) longest_ms = std::max(longest_ms, ms);
        if (!running && !shown.empty() && shown.back() == STEPS) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Result_Set_Watch_Frame(frame_before);
    Result_Set_Pane_Sinks(sinks_before);
    Log_Capture(nullptr);
    // The passes met the solver writing (its lock held) and went on without waiting.
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.find("EXCLUSIVE_ACCESS") != std::string::npos; }),
        lines.end());

    EXPECT_FALSE(running) << "the solver did not finish";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), STEPS);
    // A refresh that found a new step count is followed by one more (a second write within the
    // resolution of the write time would not change it), which shows the same step again.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(shown[i - 1], shown[i]) << "a step shown out of order";
    for (std::int32_t n = 1; n <= STEPS; ++n)
        EXPECT_NE(std::find(shown.begin(), shown.end(), n), shown.end()) << "step " << n << " never shown";
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
    EXPECT_LT(longest_ms, 50.0) << "an idle pass waited for the solver";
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
