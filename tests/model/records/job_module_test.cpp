#include "model/records/job_module.h"

#include "platform/folders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A job whose every field differs from its reset value.
Job_Record Dirty_Job() {
    Job_Record job;
    job.State = JOB_STATE_SHOWN;
    job.JobPath.Set("/w/old.job");
    job.Case.Set("old");
    job.Folder.Set("/w/");
    job.SolverPath.Set("/w/shown/");
    job.ProcessId = 4242;
    job.Process_Handle = 0; // the tests that hold a handle set it themselves
    job.Name_Checked = 1;
    job.RunState = JOB_RUN_PAUSED;
    job.Overall = 40;
    job.Current = 70;
    job.Analysis_Type = 3;
    job.Elapsed.Set("01:02:03");
    job.Start_Time.Set("2014-01-01 10:00:00");
    job.End_Time.Set("2014-01-01 11:00:00");
    job.Message.Set("Paused...");
    job.Job_Size = 1234567890123;
    job.InputPath.Set("/w/old.dat");
    job.WriteTime = 77;
    job.CPU_Time = 88;
    job.CPU_Time_Parts = {1, 2, 3, 4, 0};
    job.Last_Poll_Tick = 99;
    for (std::uint8_t& f : job.Changed) f = 1;
    return job;
}

// Records the calls of the list-clear sink and the process-close hook; removes them at the end.
struct Job_Hooks {
    int list_clears = 0;
    std::vector<Job_Process_Handle> closed;
    Job_Hooks() {
        JOB_Set_List_Clear_Sink([this] { ++list_clears; });
        JOB_Set_Process_Close_Hook([this](Job_Process_Handle h) { closed.push_back(h); });
    }
    ~Job_Hooks() {
        JOB_Set_List_Clear_Sink(nullptr);
        JOB_Set_Process_Close_Hook(nullptr);
    }
};

void Job_Module_Expect_Reset(const Job_Record& job, std::string_view solver_path) {
    EXPECT_EQ(job.State, JOB_STATE_NONE);
    for (const auto* text : {&job.JobPath, &job.Case, &job.Folder, &job.InputPath}) {
        EXPECT_EQ(text->C[0], '\0');
        EXPECT_TRUE(text->View().empty());
    }
    EXPECT_EQ(job.SolverPath.View(), solver_path);
    EXPECT_EQ(job.ProcessId, 0);
    EXPECT_EQ(job.Process_Handle, 0);
    EXPECT_EQ(job.Name_Checked, 0);
    EXPECT_EQ(job.RunState, JOB_RUN_NOT_READ);
    EXPECT_EQ(job.Overall, 0);
    EXPECT_EQ(job.Current, 0);
    EXPECT_EQ(job.Analysis_Type, 0);
    EXPECT_EQ(std::string(job.Elapsed.C, JOB_TIME_LENGTH), std::string("           00:00:00") + '\0');
    EXPECT_TRUE(job.Start_Time.View().empty());
    EXPECT_TRUE(job.End_Time.View().empty());
    EXPECT_TRUE(job.Message.View().empty());
    EXPECT_EQ(job.Job_Size, 0);
    EXPECT_EQ(job.WriteTime, 0);
    EXPECT_EQ(job.CPU_Time, 0);
    EXPECT_EQ(job.CPU_Time_Parts.Days + job.CPU_Time_Parts.Hours + job.CPU_Time_Parts.Minutes +
                  job.CPU_Time_Parts.Seconds + job.CPU_Time_Parts.Milliseconds,
              0);
    EXPECT_EQ(job.Last_Poll_Tick, 0);
    for (std::uint8_t f : job.Changed) EXPECT_EQ(f, 0);
}

TEST(JobModule, ClearRecordKeepsOnlySolverPath) {
    Job_Hooks hooks;
    Job_Record job = Dirty_Job();
    JOB_Clear_Record(job);
    Job_Module_Expect_Reset(job, "/w/shown/");
    EXPECT_TRUE(hooks.closed.empty()); // no handle was held
    // A fresh record starts in the reset state.
    Job_Module_Expect_Reset(Job_Record(), "");
}

// Clearing a job whose solver handle is still held (a re-run while the monitor watches the old
// solver) closes the handle instead of leaking it.
TEST(JobModule, ClearClosesHeldProcessHandle) {
    Job_Hooks hooks;
    Job_Record job = Dirty_Job();
    job.Process_Handle = 31;
    JOB_Clear_Record(job);
    EXPECT_EQ(hooks.closed, std::vector<Job_Process_Handle>{31});
    EXPECT_EQ(job.Process_Handle, 0);
    JOB_Clear_Record(job);
    EXPECT_EQ(hooks.closed.size(), 1u); // closed once only

    // Without a hook the handle is forgotten.
    JOB_Set_Process_Close_Hook(nullptr);
    job.Process_Handle = 32;
    JOB_Clear_Record(job);
    EXPECT_EQ(job.Process_Handle, 0);
}

TEST(JobModule, InitResetsJobCountAndSelectionButKeepsWidths) {
    Job_Hooks hooks;
    JOB_Module& module = JOB;
    module.Job = Dirty_Job();
    module.Job.Process_Handle = 7;
    module.nJob = 1;
    module.List_State = {1, 2, 3};
    module.Tab_Index = 1;
    for (int k = 0; k < JOB_COLUMN_COUNT; ++k) module.Column_Widths[k] = 10 * (k + 1);

    JOB_Init(module);

    Job_Module_Expect_Reset(module.Job, "/w/shown/");
    EXPECT_EQ(hooks.closed, std::vector<Job_Process_Handle>{7});
    EXPECT_EQ(module.nJob, 0);
    EXPECT_EQ(module.List_State.Resizing, 0);
    EXPECT_EQ(module.List_State.Previous_Row, 0);
    EXPECT_EQ(module.List_State.Current_Row, 0);
    EXPECT_EQ(module.Tab_Index, 0);
    EXPECT_EQ(module.Column_Widths[6], 70);
    EXPECT_EQ(hooks.list_clears, 0); // the list view is the module reset's business

    module.List_State = {1, 5, 6};
    JOB_Reset_List_State(module.List_State);
    EXPECT_EQ(module.List_State.Resizing + module.List_State.Previous_Row + module.List_State.Current_Row, 0);
}

TEST(JobModule, SetupDerivesStatusFileCaseAndFolder) {
    struct Case {
        const char* input;
        const char* job_path;
        const char* case_name;
        const char* folder;
    };
    const Case cases[] = {
        {"/w/p/case1.dat", "/w/p/case1.job", "case1", "/w/p/"},
        {"/w/p/case1.q3dsrf", "/w/p/case1.q3djob", "case1", "/w/p/"}, // only the last three replaced
        {"/w/p/case1.q2", "/w/p/case1job", "case1", "/w/p/"},
        {"/w/p/noext", "/w/p/nojob", "", "/w/p/"},     // no point: no case name
        {"/w/a.b/case", "/w/a.b/cjob", "", "/w/a.b/"}, // the only point is in the folder
        {"case1.dat", "case1.job", "case1", ""},       // no folder
        {"/w/p/my case.v2.dat", "/w/p/my case.v2.job", "my case.v2", "/w/p/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Job_Hooks hooks;
        JOB_Module module;
        module.Job.InputPath.Set(c.input);
        JOB_Setup_Record(module);
        EXPECT_EQ(module.Job.State, JOB_STATE_POLLED);
        EXPECT_EQ(module.nJob, 1);
        EXPECT_EQ(module.Job.JobPath.View(), c.job_path);
        EXPECT_EQ(module.Job.Case.View(), c.case_name);
        EXPECT_EQ(module.Job.Folder.View(), c.folder);
        EXPECT_EQ(module.Job.Message.View(), "Unknown...");
        for (std::uint8_t f : module.Job.Changed) EXPECT_EQ(f, 1);
        EXPECT_EQ(hooks.list_clears, 0);
    }
}

// A path too short to name a job empties the monitor and leaves the paths as they were.
TEST(JobModule, SetupWithShortPathEmptiesMonitor) {
    for (const char* input : {"a.bc", ""}) {
        SCOPED_TRACE(input);
        Job_Hooks hooks;
        JOB_Module module;
        module.Job = Dirty_Job();
        module.Job.State = JOB_STATE_POLLED;
        module.nJob = 1;
        module.Job.InputPath.Set(input);
        JOB_Setup_Record(module);
        EXPECT_EQ(module.Job.State, JOB_STATE_NONE);
        EXPECT_EQ(module.nJob, 0);
        EXPECT_EQ(hooks.list_clears, 1);
        EXPECT_EQ(module.Job.JobPath.View(), "/w/old.job");
        EXPECT_EQ(module.Job.Case.View(), "old");
        EXPECT_EQ(module.Job.Folder.View(), "/w/");
        EXPECT_EQ(module.Job.Message.View(), "Paused...");
    }
    // Without a registered list view nothing else happens.
    JOB_Module module;
    JOB_Setup_Record(module);
    EXPECT_EQ(module.nJob, 0);
}

class JobFiles : public testing::Test {
protected:
    void SetUp() override {
        folder_ = Temp_Folder() + "job_module_test_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Make_File(const std::string& name) {
        std::ofstream(folder_ + name) << "1234 1\r\n";
        return folder_ + name;
    }
    std::string folder_;
};

TEST_F(JobFiles, DeleteJobFileRemovesStatusFileOfEarlierRun) {
    const std::string status = Make_File("case1.job");
    const std::string input = Make_File("case1.dat");
    Job_Record job;
    job.InputPath.Set(folder_ + "case1.dat");
    JOB_Delete_Job_File(job);
    EXPECT_FALSE(std::filesystem::exists(status));
    EXPECT_TRUE(std::filesystem::exists(input));
    EXPECT_EQ(job.JobPath.View(), status);

    // A missing status file is no error.
    JOB_Delete_Job_File(job);
    EXPECT_EQ(job.JobPath.View(), status);
}

TEST_F(JobFiles, DeleteJobFileWithShortPathDeletesNothing) {
    const std::string kept = Make_File("kept.job");
    Job_Record job;
    job.JobPath.Set(kept);
    job.InputPath.Set("a.bc");
    JOB_Delete_Job_File(job);
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(job.JobPath.View(), kept);
}

} // namespace
