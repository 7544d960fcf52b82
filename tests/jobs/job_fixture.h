// The job manager's test frame: a hook recorder for the boxes, the job clock in the test's hands,
// the view sinks counting their calls, a temporary folder, and the job module and started solvers
// cleared afterwards.
#pragma once

#include "jobs/job_view.h"
#include "jobs/solver_children.h"
#include "jobs/status_poll.h"
#include "model/records/job_module.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

class Job_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Install_Hooks(&recorder);
        Log_Capture(&log);
        Job_Set_Test_Clock([this] { return now_ms; });
        JOB_Set_View_Sinks([this](std::int32_t) { ++toolbar_updates; }, [this] { ++monitor_refreshes; });
        JOB_Set_Process_Close_Hook([this](Job_Process_Handle h) {
            ++handles_closed;
            Process_Close(static_cast<int>(h));
        });
        JOB_Init(JOB);
        char pattern[] = "/tmp/quelm_jobs_XXXXXX";
        folder = ::mkdtemp(pattern);
        folder += '/';
    }
    void TearDown() override {
        for (pid_t group : groups) Process_Signal_Group(group, SIGKILL);
        Solver_Set_Stop_Grace_Ms(5000);
        // Whatever the test started is reaped before the next.
        for (int i = 0; i < 200 && Solver_Unreaped_Count() > 0; ++i) {
            now_ms += 10000;
            Solver_Idle_Work();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        JOB_Init(JOB);
        JOB_Set_Process_Close_Hook({});
        JOB_Set_View_Sinks({}, {});
        Job_Set_Test_Clock({});
        Log_Capture(nullptr);
        Install_Hooks(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // One poll as the idle work makes it, half a second after the last.
    void Poll() {
        now_ms += 500;
        Solver_Status_Poll(JOB.Job.JobPath.View(), "U");
    }

    void Write(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    // Sets the file's write time to `seconds` since the epoch (+ `nanoseconds`).
    static void Set_Time(const std::string& path, long seconds, long nanoseconds = 0) {
        timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    // The job set up for `<folder>case1.q3dsrf` as a run sets it up.
    void Set_Up_Job(std::int8_t run_state = JOB_RUN_NOT_READ) {
        JOB_Clear_Record(JOB.Job);
        JOB.Job.InputPath.Set(folder + "case1.q3dsrf");
        JOB_Setup_Record(JOB);
        JOB.Job.RunState = run_state;
    }
    std::string Status_Path() const { return folder + "case1.q3djob"; }

    // A started run whose script is `body`, of the job whose status file is `job_path` (by default one
    // of its own); its pid (the group's). Fails the test when it does not start.
    pid_t Start_Script(const std::string& name, const std::string& body, std::string job_path = {}) {
        Write(folder + name, body);
        const std::size_t before = static_cast<std::size_t>(Solver_Unreaped_Count());
        std::string failure;
        if (job_path.empty()) job_path = folder + name + ".job";
        EXPECT_TRUE(Solver_Start(folder + name, folder, folder + name + ".log", job_path, failure))
            << failure;
        EXPECT_EQ(static_cast<std::size_t>(Solver_Unreaped_Count()), before + 1);
        const pid_t pid = Solver_Current_Group();
        groups.push_back(pid);
        return pid;
    }
    // A `sleep` of a session of its own that this program did not start as a run, once it runs as
    // `sleep`; killed at the end with the runs. Fails the test when it does not start.
    Process_Child Start_Unrelated_Sleep() {
        Write(folder + "other.sh", "exec sleep 30\n");
        Process_Child other;
        int error = 0;
        Spawn_Failure failure = Spawn_Failure::None;
        EXPECT_TRUE(Process_Spawn_Script("/bin/sh", folder + "other.sh", folder, folder + "other.log", other,
                                         error, failure))
            << static_cast<int>(failure);
        if (other.Pid <= 0) return other;
        groups.push_back(other.Pid);
        for (int i = 0; i < 500 && Process_Exe_Name(other.Pid) != "sleep"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(Process_Exe_Name(other.Pid), "sleep");
        return other;
    }
    // A solver that only waits: a process of a group this program started for the job whose status
    // file is `job_path` (by default another job's).
    pid_t Start_Sleeper(const std::string& job_path = {}) {
        return Start_Script("sleeper.sh", "exec sleep 30\n", job_path);
    }

    int Changed_Count() const {
        int n = 0;
        for (std::uint8_t f : JOB.Job.Changed) n += f;
        return n;
    }

    Hook_Recorder recorder;
    std::vector<std::string> log;
    std::int64_t now_ms = 1000000;
    int toolbar_updates = 0;
    int monitor_refreshes = 0;
    int handles_closed = 0;
    std::string folder;
    std::vector<pid_t> groups; // killed at the end whatever happened
};
