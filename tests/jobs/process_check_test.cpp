#include "job_fixture.h"

#include "jobs/process_check.h"

#include <functional>
#include <sys/wait.h>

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
    const pid_t solver = Start_Sleeper(Status_Path());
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

// The status file names another process than the one checked so far: the kept handle and the
// accepted check belong to the old one. Another run of the job is followed from then on; a process
// that is not the case's (this program, the program it was started from, a stranger) is never taken:
// the job goes on following its solver while that runs, and ends once it has gone.
TEST_F(Job_Test, ANewPidInTheStatusFileIsCheckedAfresh) {
    // A process of its own session that this program did not start as a run.
    Process_Child other = Start_Unrelated_Sleep();
    ASSERT_GT(other.Pid, 0);
    struct Case {
        const char* name;
        std::function<pid_t()> next; // the pid the rewritten status file names
        bool solver;
    } cases[] = {
        {"the program itself", [] { return ::getpid(); }, false},
        {"the program's parent", [] { return ::getppid(); }, false},
        {"another live process, no solver", [&] { return other.Pid; }, false},
        {"another run of the job",
         [this] { return Start_Script("second.sh", "exec sleep 30\n", Status_Path()); }, true},
    };
    long second = 100;
    for (const Case& c : cases) {
        const pid_t first = Start_Sleeper(Status_Path());
        Set_Up_Job();
        Write(Status_Path(), std::to_string(first) + " 1\n20 30\n1\na\nb\nc\nRunning...\n");
        Set_Time(Status_Path(), ++second);
        Poll();
        ASSERT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING) << c.name;
        ASSERT_NE(JOB.Job.Process_Handle, 0) << c.name;
        const Job_Process_Handle kept = JOB.Job.Process_Handle;
        const pid_t next = c.next();
        Write(Status_Path(), std::to_string(next) + " 1\n25 35\n1\na\nb\nc\nRunning...\n");
        Set_Time(Status_Path(), ++second);
        Poll();
        EXPECT_EQ(JOB.Job.Overall, 25) << c.name;
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING) << c.name;
        EXPECT_EQ(JOB.Job.Name_Checked, 1) << c.name;
        if (!c.solver) {
            EXPECT_EQ(JOB.Job.ProcessId, first) << c.name << ": the named process was taken";
            EXPECT_EQ(JOB.Job.Process_Handle, kept) << c.name;
            Process_Signal_Group(first, SIGKILL);
            for (int i = 0; i < 200 && Process_Ended(static_cast<int>(JOB.Job.Process_Handle)) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Poll();
            EXPECT_EQ(JOB.Job.RunState, JOB_RUN_ENDED) << c.name;
            EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN) << c.name;
            EXPECT_EQ(JOB.Job.Message.View(), "Unknown...") << c.name;
            EXPECT_EQ(JOB.Job.Process_Handle, 0) << c.name;
            continue;
        }
        // The kept handle follows the new solver: the old one ending changes nothing, the new one
        // ending ends the job.
        EXPECT_EQ(JOB.Job.ProcessId, next) << c.name;
        Process_Signal_Group(first, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Poll();
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING) << c.name << ": the old process's end was taken";
        Process_Signal_Group(next, SIGKILL);
        for (int i = 0; i < 200 && Process_Ended(static_cast<int>(JOB.Job.Process_Handle)) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Poll();
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_ENDED) << c.name;
    }
    Process_Signal_Group(other.Pid, SIGKILL);
    int status = 0;
    ::waitpid(other.Pid, &status, 0);
    Process_Close(other.Pidfd);
}

} // namespace
