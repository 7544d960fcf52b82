#include "job_fixture.h"

#include "files/project_save.h"
#include "jobs/job_state.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"

namespace {

class Job_State_Test : public Job_Test {
protected:
    void SetUp() override {
        Job_Test::SetUp();
        JOB_Set_State_Follow_Sink(JOB_Set_State_Follow);
        auto& result = File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_RESULT_ENTRY];
        result.Folder.Set(folder);
        result.Name.Set("case1.q3dsrf");
    }
    void TearDown() override {
        JOB_Set_State_Follow_Sink({});
        File_Names_Reset(0);
        Job_Test::TearDown();
    }
};

// After a save or an open the job is rebuilt, polled once and the monitor redrawn.
TEST_F(Job_State_Test, ASaveOrOpenRebuildsThePollsOnceAndRedraws) {
    struct Case {
        const char* name;
        bool status_file;
        std::int32_t state;
        std::uint8_t poll_after;
        std::int8_t run_after;
    } cases[] = {
        {"opened project without a run", false, JOB_STATE_AFTER_OPEN, JOB_STATE_NONE, JOB_RUN_FROM_SAVE},
        {"pane created for a run, no status yet", false, JOB_STATE_PANE_FOR_RUN, JOB_STATE_POLLED,
         JOB_RUN_NOT_READ},
        {"saved project whose solver writes", true, JOB_STATE_AFTER_SAVE, JOB_STATE_POLLED, JOB_RUN_RUNNING},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Status_Path());
        if (c.status_file) Write(Status_Path(), "0 1\n20 30\n1\na\nb\nc\nd\n");
        JOB.Job.Process_Handle = Process_Open(::getpid());
        const int closed = handles_closed;
        const int refreshes = monitor_refreshes;
        now_ms += 100; // the cleared last poll lets the poll run at once
        JOB_Set_State(c.state);
        EXPECT_EQ(handles_closed, closed + 1) << c.name;
        EXPECT_EQ(JOB.Job.Process_Handle, 0) << c.name;
        EXPECT_EQ(JOB.Job.JobPath.View(), Status_Path()) << c.name;
        EXPECT_EQ(JOB.Job.State, c.poll_after) << c.name;
        EXPECT_EQ(JOB.Job.RunState, c.run_after) << c.name;
        EXPECT_GE(monitor_refreshes, refreshes + 1) << c.name;
    }
    // The design's form of the call, a byte by reference.
    std::uint8_t state = 0;
    JOB.Job.Overall = 55;
    JOB_Set_State(state);
    EXPECT_EQ(JOB.Job.Overall, 20);
}

TEST_F(Job_State_Test, CommandsOutsideTheirStatesDoNothing) {
    Set_Up_Job(JOB_RUN_SUCCESS);
    JOB.Job.Message.Set("Success...");
    for (std::int32_t command : {JOB_COMMAND_STOP, JOB_COMMAND_PAUSE, JOB_COMMAND_RESUME, 0, 1, 6}) {
        JOB_Process_Command(command);
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS) << command;
        EXPECT_EQ(JOB.Job.Message.View(), "Success...") << command;
    }
    EXPECT_TRUE(recorder.Boxes.empty());
    // Resume of a job that is not paused, Pause of a paused one.
    JOB.Job.RunState = JOB_RUN_RUNNING;
    JOB_Process_Command(JOB_COMMAND_RESUME);
    JOB.Job.RunState = JOB_RUN_PAUSED;
    JOB_Process_Command(JOB_COMMAND_PAUSE);
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_PAUSED);
    EXPECT_TRUE(recorder.Boxes.empty());
    // Update rebuilds the job from the project with state 0.
    now_ms += 1000;
    JOB_Process_Command(JOB_COMMAND_UPDATE);
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_NOT_READ);
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    EXPECT_EQ(JOB.Job.Message.View(), "Unknown...");
}

TEST_F(Job_State_Test, AFailedPauseChangesNothingAndSaysWhy) {
    // A run of another job goes on; this job's status file names no solver yet.
    const pid_t other = Start_Sleeper();
    Set_Up_Job(JOB_RUN_RUNNING);
    JOB.Job.Message.Set("Running...");
    JOB_Process_Command(JOB_COMMAND_PAUSE);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "The solver could not be paused: no solver process is known yet");
    EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    EXPECT_EQ(toolbar_updates, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Process_Stat s;
    ASSERT_TRUE(Process_Read_Stat(other, s));
    EXPECT_NE(s.State, 'T') << "the other job's solver was paused";
    // In a translated frame the box says why in that language too.
    Language_Index = LANGUAGE_JAPANESE;
    JOB_Process_Command(JOB_COMMAND_PAUSE);
    Language_Index = LANGUAGE_ENGLISH;
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_EQ(recorder.Boxes[1].Text,
              "ソルバーを一時停止できませんでした：ソルバーのプロセスがまだわかりません");
}

} // namespace
