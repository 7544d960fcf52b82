#include "job_fixture.h"

#include "jobs/process_check.h"

namespace {

TEST(Job_Run_Time_Text, DaysHoursMinutesAndSecondsOfTheProcessorTime) {
    constexpr std::int64_t S = 10000000; // 100-ns units per second
    struct Case {
        std::int64_t cpu;
        const char* text;
    } cases[] = {
        {7 * S, "           00:00:07"},
        {7 * S + 9999999, "           00:00:07"}, // milliseconds dropped
        {((3 * 24 + 4) * 3600 + 5 * 60 + 6) * S, "    3 days 04:05:06"},
        {(24 * 3600 + 2 * 3600) * S, "     1 day 02:00:00"},
        {40 * 24 * 3600 * S, "   40 days 00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Job_Run_Time_Text(c.cpu), c.text) << c.cpu;
}

// A process that has gone ends the job; the message the solver left stays unless it is empty or
// the running text.
TEST_F(Job_Test, AnEndedSolverKeepsItsLastMessage) {
    struct Case {
        const char* message;
        const char* shown;
    } cases[] = {{"", "Unknown..."}, {"Running...", "Unknown..."}, {"Step 4 diverged", "Step 4 diverged"}};
    for (const Case& c : cases) {
        // A child that has ended and been reaped: its pid names no process any more.
        const pid_t pid = Start_Script("gone.sh", "exit 0\n");
        for (int i = 0; i < 200 && Solver_Unreaped_Count() > 0; ++i) {
            Solver_Idle_Work();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(Solver_Unreaped_Count(), 0);
        Set_Up_Job(JOB_RUN_RUNNING);
        JOB.Job.ProcessId = pid;
        JOB.Job.Message.Set(c.message);
        std::int32_t refresh = 0;
        Solver_Process_Check(refresh);
        EXPECT_EQ(refresh, 1);
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_ENDED) << c.message;
        EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN);
        EXPECT_EQ(JOB.Job.Message.View(), c.shown);
        EXPECT_EQ(JOB.Job.Process_Handle, 0);
    }
}

// The kept pidfd decides whether the solver lives, not whether its pid still names a process.
TEST_F(Job_Test, TheKeptHandleNotThePidTellsTheSolverEnded) {
    const pid_t solver = Start_Sleeper();
    Set_Up_Job();
    JOB.Job.ProcessId = solver;
    std::int32_t refresh = 0;
    Solver_Process_Check(refresh);
    ASSERT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    ASSERT_NE(JOB.Job.Process_Handle, 0);
    EXPECT_EQ(JOB.Job.Name_Checked, 1);
    // The solver ends; unreaped, its pid still answers, but the kept handle already says ended.
    Process_Signal_Group(solver, SIGKILL);
    for (int i = 0; i < 200 && Process_Ended(static_cast<int>(JOB.Job.Process_Handle)) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Solver_Process_Check(refresh);
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_ENDED);
    EXPECT_EQ(JOB.Job.Process_Handle, 0);
}

} // namespace
