// The solver's process end to end: fake solvers of our own (shell scripts that write the status file
// the way a solver does) started as a run starts them, followed by the poll, and paused, resumed and
// stopped through the job monitor's commands.
#include "job_fixture.h"
#include "process_states.h"

#include "files/batch_files.h"
#include "files/project_save.h"
#include "jobs/job_state.h"
#include "jobs/process_check.h"
#include "jobs/process_control.h"
#include "jobs/solver_run.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/folders.h"
#include "post/post_refresh.h"
#include "post/result_access.h"

#include <dirent.h>
#include <functional>
#include <iterator>
#include <sys/wait.h>

namespace {

// The status file written whole and then renamed, as a solver replaces it.
const char* const STATUS_WRITER = R"(status() {
  printf '%s 1\n%s %s\n100\n00:00:01\nstart\n\n%s\n' $$ "$1" "$2" "$3" > case1.q3djob.new
  mv case1.q3djob.new case1.q3djob
}
)";

const std::string FINISHING =
    std::string(STATUS_WRITER) +
    "echo solver output\nstatus 10 20 Running...\nsleep 0.1\nstatus 60 70 Running...\n"
    "sleep 0.1\nstatus 100 100 Finished\n";
const std::string DYING = std::string(STATUS_WRITER) +
                          "status 30 40 Running...\nstatus 30 40 'Diverged at step 3'\n"
                          "exit 3\n";
const std::string RUNNING =
    std::string(STATUS_WRITER) + "while :; do status 50 50 Running...; sleep 0.05; done\n";
const std::string RUNNING_DEAF = "trap '' TERM\n" + RUNNING;

class Solver_Process_Test : public Job_Test {
protected:
    // The case's script as a save writes it (it runs the 3-D launcher beside the program with the
    // list file), the launcher a fake one of ours that runs the case folder's fake_solver.sh, and
    // that fake solver `body`.
    void Save_Case(const std::string& case_folder, const std::string& script_name, const std::string& body) {
        Name_Project(case_folder, script_name);
        auto& list = File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_LIST_ENTRY];
        list.Folder.Set(case_folder);
        list.Name.Set("case1.q3dslf");
        Write(case_folder + "case1.q3dslf", "");
        Write(case_folder + "fake_solver.sh", body);
        Install_Launcher();
        ASSERT_TRUE(Save_As_QUELM3D_BAT(case_folder + script_name, "W"));
    }
    // The 3-D forming launcher beside the program: a fake one of ours that runs the case folder's
    // fake_solver.sh. The same for every test, replaced whole, so tests running side by side share it.
    void Install_Launcher() {
        const std::string launcher = Batch_Solver_Path(Batch_Solver_Name(3, 1));
        Write(launcher + ".new" + std::to_string(::getpid()), "exec /bin/sh ./fake_solver.sh\n");
        std::filesystem::rename(launcher + ".new" + std::to_string(::getpid()), launcher);
    }
    void SetUp() override {
        Job_Test::SetUp();
        Install_Launcher();
    }

    // The project's save table naming the script `name` and the result file in `case_folder`.
    void Name_Project(const std::string& case_folder, const std::string& script_name) {
        auto& table = File_Names.Table[PROJECT_SAVE_TABLE];
        table[PROJECT_SCRIPT_ENTRY].Folder.Set(case_folder);
        table[PROJECT_SCRIPT_ENTRY].Name.Set(script_name);
        table[PROJECT_RESULT_ENTRY].Folder.Set(case_folder);
        table[PROJECT_RESULT_ENTRY].Name.Set("case1.q3dsrf");
    }
    void TearDown() override {
        File_Names_Reset(0);
        PRJ.Process.First_Step = 0;
        PRJ.Info.Type = type_;
        PRJ_Scratch.Info.Problem = problem_;
        Language_Index = language_;
        for (pid_t pid : strays) ::kill(pid, SIGKILL);
        Job_Test::TearDown();
    }
    const std::int32_t type_ = PRJ.Info.Type;
    const std::int32_t problem_ = PRJ_Scratch.Info.Problem;
    const std::int32_t language_ = Language_Index;
    std::vector<pid_t> strays; // processes of a test that left the group, killed at the end

    // A stale status file naming `pid` while the job runs: the poll ends the job "Unknown...", Stop
    // refuses it as no solver, Run starts the case, and `pid` is left running, never stopped.
    void Expect_No_Solver(pid_t pid) {
        Set_Up_Job(JOB_RUN_FROM_SAVE);
        Write(Status_Path(), std::to_string(pid) + " 1\n20 30\n1\na\nb\nc\nRunning...\n");
        Poll();
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_ENDED);
        EXPECT_EQ(JOB.Job.Message.View(), "Unknown...");
        JOB.Job.RunState = JOB_RUN_RUNNING;
        JOB_Process_Command(JOB_COMMAND_STOP);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find("is no solver"), std::string::npos) << recorder.Boxes[0].Text;
        recorder.Clear();
        EXPECT_EQ(Run(), 1);
        EXPECT_TRUE(recorder.Boxes.empty()) << recorder.Boxes[0].Text;
        Process_Stat s;
        ASSERT_TRUE(Process_Read_Stat(pid, s));
        EXPECT_NE(s.State, 'T');
        EXPECT_NE(s.State, 'Z') << "it was stopped";
    }

    // Runs the project as Run does, with a save that succeeds.
    std::int32_t Run() {
        Solver_Run_Acts acts;
        acts.Save_Project = [this] {
            ++saves;
            return std::int32_t{1};
        };
        acts.Show_Job_Pane = [this] { ++panes_shown; };
        acts.Mesh_Running_Check = [](std::int32_t& status) { status = 1; };
        std::int32_t result = -1;
        Solver_Run(0, result, acts);
        if (Solver_Current_Group() > 0) groups.push_back(Solver_Current_Group());
        return result;
    }

    // Polls and does the idle work until `done` holds, at most `seconds` of real time.
    bool Poll_Until(const std::function<bool()>& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            Solver_Idle_Work();
            Poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The processes of the group and their /proc states.
    static std::vector<std::pair<pid_t, Process_Stat>> Group_Members(pid_t group) {
        std::vector<std::pair<pid_t, Process_Stat>> members;
        DIR* d = ::opendir("/proc");
        while (dirent* e = d ? ::readdir(d) : nullptr) {
            const pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
            Process_Stat s;
            if (pid > 0 && Process_Read_Stat(pid, s) && s.Group == group) members.emplace_back(pid, s);
        }
        if (d) ::closedir(d);
        return members;
    }
    // Whether every process of the group that can still run (zombies cannot) is paused, or none is.
    static bool All_In_State(pid_t group, bool stopped) {
        int live = 0;
        for (const auto& [pid, s] : Group_Members(group)) {
            if (s.State == 'Z') continue;
            ++live;
            if (Test_Process_Paused(pid, s.State) != stopped) return false;
        }
        return live > 0;
    }
    static int Live_Members(pid_t group) {
        int live = 0;
        for (const auto& member : Group_Members(group)) live += member.second.State != 'Z';
        return live;
    }
    // Up to 10 s: signals reach a whole group at once, but a loaded machine may not schedule its
    // members for a while.
    static bool Wait_For(const std::function<bool()>& done) {
        for (int i = 0; i < 1000; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // A solver left running by an earlier session of the program or started by hand, in the case
    // folder, in a session of its own, not started by this one: the executable `name` (a copy of
    // sleep), its standard input the case's list file when `list_input`. The job set up from the saved
    // project, its status file naming that solver, polled once. Killed at the end with the runs.
    Process_Child Adopt_Solver(const std::string& name = "Q3DFM_solver", bool list_input = false) {
        std::filesystem::copy_file("/bin/sleep", folder + name,
                                   std::filesystem::copy_options::overwrite_existing);
        Write(folder + "case1.q3dslf", "");
        Write(folder + "adopted.sh",
              "exec \"" + folder + name + "\" 30" + (list_input ? " < case1.q3dslf" : "") + "\n");
        Process_Child adopted;
        int error = 0;
        Spawn_Failure failure = Spawn_Failure::None;
        EXPECT_TRUE(Process_Spawn_Script("/bin/sh", folder + "adopted.sh", folder, folder + "adopted.log",
                                         adopted, error, failure))
            << static_cast<int>(failure);
        if (adopted.Pid <= 0) return adopted;
        groups.push_back(adopted.Pid);
        EXPECT_TRUE(Wait_For([&] { return Process_Exe_Name(adopted.Pid) == name; }));
        Set_Up_Job(JOB_RUN_FROM_SAVE);
        Write(Status_Path(), std::to_string(adopted.Pid) + " 1\n20 30\n1\na\nb\nc\nRunning...\n");
        Poll();
        return adopted;
    }

    int saves = 0;
    int panes_shown = 0;
};

TEST_F(Solver_Process_Test, ARunFollowedToItsEnd) {
    Save_Case(folder, "case1.sh", FINISHING);
    Write(Status_Path(), "stale status of an earlier run\n");
    ASSERT_EQ(Run(), 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(panes_shown, 1);
    {
        std::ifstream in(Status_Path());
        std::string line;
        std::getline(in, line);
        EXPECT_NE(line, "stale status of an earlier run") << "the earlier run's status file was kept";
    }
    EXPECT_EQ(JOB.Job.JobPath.View(), Status_Path());
    EXPECT_EQ(JOB.Job.Case.View(), "case1");
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    EXPECT_TRUE(recorder.Boxes.empty());
    std::vector<int> overall_seen;
    ASSERT_TRUE(Poll_Until([&] {
        if (overall_seen.empty() || overall_seen.back() != JOB.Job.Overall)
            overall_seen.push_back(JOB.Job.Overall);
        return JOB.Job.RunState == JOB_RUN_SUCCESS;
    }));
    EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN);
    EXPECT_EQ(JOB.Job.Message.View(), "Success...");
    EXPECT_EQ(JOB.Job.Process_Handle, 0);
    EXPECT_NE(std::find(overall_seen.begin(), overall_seen.end(), 100), overall_seen.end());
    // Its output went to the log beside it; once reaped nothing of it is left.
    ASSERT_TRUE(Wait_For([] {
        Solver_Idle_Work();
        return Solver_Unreaped_Count() == 0;
    }));
    std::ifstream in(folder + "case1.log");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "solver output");
    EXPECT_EQ(Solver_Last_Exit_Code(), 0u);
}

TEST_F(Solver_Process_Test, ASolverDyingEarlyEndsTheJobWithItsLastMessage) {
    Save_Case(folder, "case1.sh", DYING);
    ASSERT_EQ(Run(), 1);
    ASSERT_TRUE(Wait_For([] {
        Solver_Idle_Work();
        return Solver_Unreaped_Count() == 0;
    }));
    EXPECT_EQ(Solver_Last_Exit_Code(), 3u);
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
    EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN);
    EXPECT_EQ(JOB.Job.Message.View(), "Diverged at step 3");
    EXPECT_EQ(JOB.Job.Overall, 30);
}

// A run's log holds that run's output only: a failure of the run before it does not stand at its top.
TEST_F(Solver_Process_Test, EachRunStartsItsOwnLog) {
    const auto reaped = [] {
        return Wait_For([] {
            Solver_Idle_Work();
            return Solver_Unreaped_Count() == 0;
        });
    };
    Save_Case(folder, "case1.sh", "echo 'first run: diverged' >&2\n" + DYING);
    ASSERT_EQ(Run(), 1);
    ASSERT_TRUE(reaped());
    Save_Case(folder, "case1.sh", FINISHING);
    ASSERT_EQ(Run(), 1);
    ASSERT_TRUE(reaped());
    std::ifstream in(folder + "case1.log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log, "solver output\n");
}

// A launcher that fails before the solver writes anything (no solver installed): while it runs the
// job waits as for any solver starting up; once it has ended the monitor says where to look instead
// of staying at 0 % for good.
TEST_F(Solver_Process_Test, ARunEndingWithoutAStatusFileEndsTheJobAndNamesItsLog) {
    Save_Case(folder, "case1.sh",
              "while [ ! -f go ]; do sleep 0.02; done\necho 'Z3IRU: no such solver' >&2\nexit 127\n");
    ASSERT_EQ(Run(), 1);
    for (int i = 0; i < 10; ++i) {
        Solver_Idle_Work();
        Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED) << "a solver still starting was taken for ended";
    EXPECT_NE(JOB.Job.RunState, JOB_RUN_ENDED);
    const int toolbar_before = toolbar_updates;
    Write(folder + "go", "");
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
    EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN);
    EXPECT_EQ(JOB.Job.Message.View(),
              "The solver ended without reporting its progress: see its output in " + folder + "case1.log");
    EXPECT_EQ(JOB.Job.Overall, 0);
    EXPECT_GT(toolbar_updates, toolbar_before) << "Stop and Pause stayed enabled";
    EXPECT_EQ(JOB.Job.Changed[JOB_CHANGED_MESSAGE], 1);
    std::ifstream in(folder + "case1.log");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "Z3IRU: no such solver");

    // The next run of the job waits for its own solver again, also when the launcher leaves the
    // solver in the background and ends before the solver's first report.
    Save_Case(folder, "case1.sh",
              std::string(STATUS_WRITER) +
                  "(while [ ! -f go2 ]; do sleep 0.02; done; status 100 100 Finished) &\nexit 0\n");
    ASSERT_EQ(Run(), 1);
    ASSERT_TRUE(Wait_For([] {
        Solver_Idle_Work();
        return Solver_Unreaped_Count() == 0;
    })) << "the launcher was not reaped";
    for (int i = 0; i < 10; ++i) {
        Solver_Idle_Work();
        Poll();
    }
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED) << "the solver left in the background was taken for ended";
    Write(folder + "go2", "");
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_SUCCESS; }));
}

// A solver that has reported and then ends while its status file cannot be read (removed, or a FIFO
// or a folder in its place): the process is the truth, so the job ends, saying the solver ended
// without reporting and naming the log, and Stop and Pause are put out; while the solver lives the
// job runs on.
TEST_F(Solver_Process_Test, ASolverEndingWhileItsStatusFileCannotBeReadEndsTheJob) {
    const struct {
        const char* name;
        const char* replace; // what the solver leaves in its status file's place
    } cases[] = {
        {"missing", ":"},
        {"FIFO", "mkfifo case1.q3djob"},
        {"folder", "mkdir case1.q3djob"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder + "go");
        std::filesystem::remove(folder + "end");
        std::filesystem::remove_all(Status_Path());
        Save_Case(
            folder, "case1.sh",
            std::string(STATUS_WRITER) + "status 40 50 'Step 4'\nwhile [ ! -f go ]; do sleep 0.02; done\n" +
                "rm -f case1.q3djob\n" + c.replace + "\nwhile [ ! -f end ]; do sleep 0.02; done\nexit 0\n");
        ASSERT_EQ(Run(), 1);
        ASSERT_TRUE(Poll_Until([] { return JOB.Job.ProcessId > 1 && JOB.Job.Overall == 40; }));
        ASSERT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
        Write(folder + "go", "");
        ASSERT_TRUE(Wait_For([&] {
            struct stat st {};
            const bool gone = ::stat(Status_Path().c_str(), &st) != 0;
            return std::string(c.replace) == ":" ? gone : !gone && !S_ISREG(st.st_mode);
        }));
        for (int i = 0; i < 5; ++i) Poll();
        EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED) << "the job ended while its solver runs";
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);

        const int toolbar_before = toolbar_updates;
        Write(folder + "end", "");
        ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }))
            << "the job stayed running after its solver ended";
        EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN);
        EXPECT_EQ(JOB.Job.Message.View(),
                  "The solver ended without reporting its progress: see its output in " + folder +
                      "case1.log");
        EXPECT_EQ(JOB.Job.Overall, 40);
        EXPECT_GT(toolbar_updates, toolbar_before) << "Stop and Pause stayed enabled";
        EXPECT_EQ(JOB.Job.Changed[JOB_CHANGED_ICON], 1);
        EXPECT_EQ(JOB.Job.Changed[JOB_CHANGED_MESSAGE], 1);
        EXPECT_EQ(JOB.Job.Process_Handle, 0);
        ASSERT_TRUE(Wait_For([] {
            Solver_Idle_Work();
            return Solver_Unreaped_Count() == 0;
        }));
    }
}

// Stop says the job was stopped, in the user's language, also when the solver had not reported yet
// (its status file never written): the stop, not a failure to report, ended it. A later run of the
// case that ends by itself is not taken for stopped.
TEST_F(Solver_Process_Test, AJobStoppedBeforeItsFirstReportSaysItWasStopped) {
    Language_Index = 4;
    Save_Case(folder, "case1.sh",
              std::string(STATUS_WRITER) +
                  "while [ ! -f go ]; do sleep 0.02; done\nstatus 10 10 Running...\nsleep 30\n");
    ASSERT_EQ(Run(), 1);
    for (int i = 0; i < 5; ++i) {
        Solver_Idle_Work();
        Poll();
    }
    ASSERT_EQ(JOB.Job.ProcessId, 0);
    const std::int64_t stopped_at = now_ms;
    JOB_Process_Command(JOB_COMMAND_STOP);
    EXPECT_TRUE(recorder.Boxes.empty());
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
    EXPECT_LT(now_ms - stopped_at, Solver_Stop_Grace_Ms()) << "the end waited for the stop's grace";
    EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN);
    EXPECT_EQ(JOB.Job.Message.View(), "ジョブは停止されました");
    EXPECT_EQ(JOB.Job.Changed[JOB_CHANGED_MESSAGE], 1);

    Save_Case(folder, "case1.sh", DYING);
    ASSERT_TRUE(Wait_For([] { return !Solver_Job_Run_Going(JOB.Job.JobPath.View()); }));
    ASSERT_EQ(Run(), 1);
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
    EXPECT_EQ(JOB.Job.Message.View(), "Diverged at step 3");
}

// A second Run of a case whose solver still runs, paused or not, is refused with a box before
// anything is saved or deleted: no second solver writes its files. Once the solver has ended the case
// runs again. A solver the job shows running that this program did not start (a project opened while
// it runs) refuses the Run as well while it lives.
TEST_F(Solver_Process_Test, ASecondRunOfACaseBeingSolvedIsRefused) {
    Save_Case(folder, "case1.sh",
              std::string(STATUS_WRITER) + "status 30 30 Running...\n" +
                  "while [ ! -f end ]; do sleep 0.02; done\nstatus 100 100 Finished\n");
    ASSERT_EQ(Run(), 1);
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.ProcessId > 1; }));
    const pid_t group = Solver_Current_Group();
    const std::int32_t solver = JOB.Job.ProcessId;
    const auto refused = [&] {
        recorder.Clear();
        const int saves_before = saves;
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(saves, saves_before) << "saved under the running solver";
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text,
                  "The solver of the case \"case1\" is still running: wait for its job to end, or stop it in "
                  "the Job Monitor, before running the case again");
        EXPECT_EQ(recorder.Boxes[0].Style, static_cast<int>(MB_TASKMODAL | MB_ICONERROR));
        EXPECT_EQ(Solver_Unreaped_Count(), 1);
        EXPECT_EQ(Solver_Current_Group(), group);
        EXPECT_TRUE(std::filesystem::exists(Status_Path())) << "the running solver's status file was deleted";
    };
    {
        SCOPED_TRACE("running");
        refused();
        EXPECT_EQ(JOB.Job.ProcessId, solver);
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    }
    {
        SCOPED_TRACE("paused");
        JOB_Process_Command(JOB_COMMAND_PAUSE);
        ASSERT_EQ(JOB.Job.RunState, JOB_RUN_PAUSED);
        refused();
        JOB_Process_Command(JOB_COMMAND_RESUME);
    }

    // Finished: the case runs again, the job set up afresh for the new run.
    Write(folder + "end", "");
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_SUCCESS; }));
    ASSERT_TRUE(Wait_For([] { return !Solver_Job_Run_Going(JOB.Job.JobPath.View()); }));
    recorder.Clear();
    ASSERT_EQ(Run(), 1);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_NE(Solver_Current_Group(), group);
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_NOT_READ);
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_SUCCESS; }));
    ASSERT_TRUE(Wait_For([] { return !Solver_Job_Run_Going(JOB.Job.JobPath.View()); }));

    const Process_Child adopted = Adopt_Solver();
    ASSERT_GT(adopted.Pid, 0);
    ASSERT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    recorder.Clear();
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text.rfind("The solver of the case \"case1\" is still running", 0), 0u);
    // Once it has gone the case runs, also before the job has been polled again.
    ::kill(adopted.Pid, SIGKILL);
    ASSERT_EQ(::waitpid(adopted.Pid, nullptr, 0), adopted.Pid);
    Process_Close(adopted.Pidfd);
    recorder.Clear();
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(recorder.Boxes.empty());
}

TEST_F(Solver_Process_Test, PauseResumeAndStopActOnTheWholeGroup) {
    Save_Case(folder, "case1.sh", RUNNING);
    ASSERT_EQ(Run(), 1);
    const pid_t group = Solver_Current_Group();
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_RUNNING && JOB.Job.ProcessId > 1; }));
    Process_Stat solver;
    ASSERT_TRUE(Process_Read_Stat(JOB.Job.ProcessId, solver));
    EXPECT_EQ(solver.Group, group); // the fake solver, run by the launcher the case's script runs
    EXPECT_NE(JOB.Job.Process_Handle, 0);
    ASSERT_TRUE(Wait_For([&] { return Group_Members(group).size() >= 3; }))
        << "the script, the fake solver and its sleep";

    JOB_Process_Command(JOB_COMMAND_PAUSE);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_PAUSED);
    EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN);
    EXPECT_EQ(JOB.Job.Message.View(), "Paused...");
    EXPECT_EQ(Changed_Count(), 4);
    EXPECT_TRUE(Wait_For([&] { return All_In_State(group, true); })) << "not every process stopped";

    JOB_Process_Command(JOB_COMMAND_RESUME);
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    EXPECT_EQ(JOB.Job.Message.View(), "Running...");
    EXPECT_TRUE(Wait_For([&] { return All_In_State(group, false); })) << "a process stayed stopped";

    // Stop of a paused job: it returns at once and the poll finds the end within the grace.
    JOB_Process_Command(JOB_COMMAND_PAUSE);
    ASSERT_TRUE(Wait_For([&] { return All_In_State(group, true); }));
    const std::int64_t stopped_at = now_ms;
    JOB_Process_Command(JOB_COMMAND_STOP);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
    EXPECT_LT(now_ms - stopped_at, Solver_Stop_Grace_Ms());
    EXPECT_EQ(JOB.Job.Message.View(), "The job was stopped");
    // The group stays pinned (its leader unreaped) until the grace is over, for what may linger of it.
    Solver_Idle_Work();
    EXPECT_EQ(Solver_Unreaped_Count(), 1);
    now_ms = stopped_at + Solver_Stop_Grace_Ms();
    ASSERT_TRUE(Wait_For([] {
        Solver_Idle_Work();
        return Solver_Unreaped_Count() == 0;
    }));
    EXPECT_EQ(Solver_Last_Exit_Code(), SOLVER_STOP_EXIT_CODE);
    EXPECT_TRUE(Wait_For([&] { return Live_Members(group) == 0; }));
}

TEST_F(Solver_Process_Test, AStopIgnoredIsForcedWhenTheGraceHasPassed) {
    Solver_Set_Stop_Grace_Ms(300);
    Save_Case(folder, "case1.sh", RUNNING_DEAF);
    ASSERT_EQ(Run(), 1);
    const pid_t group = Solver_Current_Group();
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.ProcessId > 1; }));
    JOB_Process_Command(JOB_COMMAND_STOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Solver_Idle_Work();
    EXPECT_GT(Live_Members(group), 0) << "SIGKILL before the grace";
    now_ms += 300;
    Solver_Idle_Work();
    EXPECT_TRUE(Wait_For([&] {
        Solver_Idle_Work();
        return Live_Members(group) == 0;
    }));
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
}

// A solver's helpers that left the job's group (setsid) while their parent still runs: Stop reaches
// them too, SIGTERM at once and SIGKILL once the grace has passed, and nothing of the job is left.
TEST_F(Solver_Process_Test, StopReachesProcessesThatLeftTheGroup) {
    Solver_Set_Stop_Grace_Ms(300);
    Save_Case(folder, "case1.sh",
              "setsid sh -c 'echo $$ > plain.pid; exec sleep 30' &\n"
              "setsid sh -c 'trap \"\" TERM; echo $$ > deaf.pid; i=0; while [ $i -lt 600 ]; do sleep 0.05; "
              "i=$((i+1)); done' &\n" +
                  RUNNING);
    ASSERT_EQ(Run(), 1);
    const pid_t group = Solver_Current_Group();
    auto pid_in = [this](const char* name) {
        std::ifstream in(folder + name);
        pid_t pid = 0;
        in >> pid;
        return pid;
    };
    ASSERT_TRUE(Wait_For([&] { return pid_in("plain.pid") > 1 && pid_in("deaf.pid") > 1; }));
    const pid_t plain = pid_in("plain.pid"), deaf = pid_in("deaf.pid");
    strays = {plain, deaf};
    auto alive = [](pid_t pid) {
        Process_Stat s;
        return Process_Read_Stat(pid, s) && s.State != 'Z';
    };
    Process_Stat s;
    ASSERT_TRUE(Process_Read_Stat(deaf, s));
    ASSERT_NE(s.Group, group) << "the helper did not leave the group";
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_RUNNING && JOB.Job.ProcessId > 1; }));

    const std::int64_t stopped_at = now_ms;
    JOB_Process_Command(JOB_COMMAND_STOP);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_TRUE(Wait_For([&] { return !alive(plain); })) << "the helper outside the group took no SIGTERM";
    Solver_Idle_Work();
    EXPECT_TRUE(alive(deaf)) << "SIGKILL before the grace";
    now_ms = stopped_at + Solver_Stop_Grace_Ms();
    // The helpers lead groups of their own, which hold their children (the deaf one's sleep, that
    // ignores SIGTERM as its parent does): the clock moves past the report's wait only once the
    // SIGKILLs sent to all of them have been carried out.
    EXPECT_TRUE(Wait_For([&] {
        Solver_Idle_Work();
        return !alive(deaf) && Live_Members(group) == 0 && Live_Members(deaf) == 0 &&
               Live_Members(plain) == 0;
    })) << "the helper ignoring SIGTERM outlived the stop";
    now_ms += 5000;
    Solver_Idle_Work();
    EXPECT_TRUE(recorder.Boxes.empty()) << recorder.Boxes[0].Text;
    const bool logged = std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.find("outside it stopped too") != std::string::npos &&
               line.find(std::to_string(deaf)) != std::string::npos;
    });
    EXPECT_TRUE(logged);
}

// A solver that leaves a helper behind in a session of its own whose parent has gone (a daemon): Stop
// does not signal it, since it left the job, but says that it still runs once the job has gone.
TEST_F(Solver_Process_Test, StopNamesTheProcessesOfTheJobLeftRunning) {
    Solver_Set_Stop_Grace_Ms(300);
    Save_Case(
        folder, "case1.sh",
        "(setsid sh -c 'echo $$ > detached.pid.part; mv detached.pid.part detached.pid; exec sleep 30' &)\n" +
            RUNNING);
    ASSERT_EQ(Run(), 1);
    const pid_t group = Solver_Current_Group();
    pid_t detached = 0;
    ASSERT_TRUE(Wait_For([&] {
        std::ifstream in(folder + "detached.pid");
        in >> detached;
        return detached > 1 && Process_Exe_Name(detached) == "sleep";
    }));
    strays.push_back(detached);
    Process_Stat s;
    ASSERT_TRUE(Process_Read_Stat(detached, s));
    ASSERT_NE(s.Group, group);
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_RUNNING && JOB.Job.ProcessId > 1; }));

    JOB_Process_Command(JOB_COMMAND_STOP);
    EXPECT_TRUE(recorder.Boxes.empty());
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
    EXPECT_EQ(JOB.Job.Message.View(), "The job was stopped");
    ASSERT_TRUE(Wait_For([&] { return Live_Members(group) == 0; }));
    // Once the group has gone and a second more has passed, the helper left is named.
    for (int i = 0; i < 6 && recorder.Boxes.empty(); ++i) {
        now_ms += 500;
        Solver_Idle_Work();
    }
    ASSERT_EQ(recorder.Boxes.size(), 1u) << "the process left running was not named";
    EXPECT_EQ(recorder.Boxes[0].Text,
              "After Stop these processes of the job still run: " + std::to_string(detached) + " (sleep)");
    EXPECT_EQ(recorder.Boxes[0].Style, static_cast<int>(MB_TASKMODAL | MB_ICONERROR));
    ASSERT_TRUE(Process_Read_Stat(detached, s));
    EXPECT_NE(s.State, 'Z') << "a process that had left the job was signalled";
}

// A status file that names a live process that is not the case's (this program, the program it was
// started from, a stranger) while the case's solver runs: the job shows that solver running and
// holds its pid, Pause and Stop reach its group, and the process named is never signalled.
TEST_F(Solver_Process_Test, AStatusFileNamingAnotherProcessLeavesTheJobFollowingItsSolver) {
    Process_Child stranger = Start_Unrelated_Sleep();
    ASSERT_GT(stranger.Pid, 0);
    const struct {
        const char* name;
        pid_t named;
    } cases[] = {{"this program", ::getpid()}, {"its parent", ::getppid()}, {"a stranger", stranger.Pid}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Status_Path());
        Save_Case(
            folder, "case1.sh",
            "status() {\n  printf '" + std::to_string(c.named) +
                " 1\\n%s %s\\n100\\n00:00:01\\nstart\\n\\n%s\\n' \"$1\" \"$2\" \"$3\" > case1.q3djob.new\n"
                "  mv case1.q3djob.new case1.q3djob\n}\n"
                "while :; do status 50 50 Running...; sleep 0.05; done\n");
        recorder.Clear();
        ASSERT_EQ(Run(), 1);
        const pid_t group = Solver_Current_Group();
        ASSERT_TRUE(Poll_Until([] { return JOB.Job.Overall == 50; }));
        for (int i = 0; i < 3; ++i) Poll();
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
        EXPECT_EQ(JOB.Job.State, JOB_STATE_POLLED);
        EXPECT_EQ(JOB.Job.Message.View(), "Running...");
        EXPECT_NE(JOB.Job.ProcessId, c.named) << "the record took the named process";
        Process_Stat solver;
        ASSERT_TRUE(Process_Read_Stat(JOB.Job.ProcessId, solver));
        EXPECT_EQ(solver.Group, group);

        JOB_Process_Command(JOB_COMMAND_PAUSE);
        EXPECT_TRUE(recorder.Boxes.empty()) << recorder.Boxes[0].Text;
        EXPECT_TRUE(Wait_For([&] { return All_In_State(group, true); }));
        JOB_Process_Command(JOB_COMMAND_RESUME);
        EXPECT_TRUE(Wait_For([&] { return All_In_State(group, false); }));
        JOB_Process_Command(JOB_COMMAND_STOP);
        EXPECT_TRUE(recorder.Boxes.empty());
        ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
        EXPECT_EQ(JOB.Job.Message.View(), "The job was stopped");
        EXPECT_TRUE(Wait_For([&] { return Live_Members(group) == 0; }));
        Process_Stat named;
        ASSERT_TRUE(Process_Read_Stat(c.named, named));
        EXPECT_NE(named.State, 'T');
        EXPECT_NE(named.State, 'Z');
        ASSERT_TRUE(Wait_For([] {
            Solver_Idle_Work();
            return !Solver_Job_Run_Going(JOB.Job.JobPath.View());
        }));
    }
    Process_Signal_Group(stranger.Pid, SIGKILL);
    ::waitpid(stranger.Pid, nullptr, 0);
    Process_Close(stranger.Pidfd);
}

// Another process holds the write lock on the case's result file (a solver started by hand, writing
// a step): the case is being solved, so Run is refused until the lock is given back.
TEST_F(Solver_Process_Test, ARunOfACaseWhoseResultIsWriteLockedIsRefused) {
    Save_Case(folder, "case1.sh", FINISHING);
    int locked[2], release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const std::string result = folder + "case1.q3dsrf";
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Only calls that are safe after a fork in a program with threads.
        ::close(locked[0]);
        ::close(release[1]);
        const int fd = ::open(result.c_str(), O_RDWR | O_CREAT, 0644);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        char byte = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'L' : 'F';
        if (::write(locked[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) < 0) _exit(1);
        _exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    char byte = 0;
    ASSERT_EQ(::read(locked[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'L');
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text.rfind("The solver of the case \"case1\" is still running", 0), 0u);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(Solver_Unreaped_Count(), 0);
    ::close(release[1]);
    ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
    ::close(locked[0]);
    recorder.Clear();
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(recorder.Boxes.empty());
}

TEST_F(Solver_Process_Test, AStatusFileNamingAnUnrelatedProcessEndsTheJobWithoutSignallingIt) {
    // A `sleep` of its own session that this program did not start as a run.
    Process_Child other = Start_Unrelated_Sleep();
    ASSERT_GT(other.Pid, 0);
    Set_Up_Job();
    Write(Status_Path(), std::to_string(other.Pid) + " 1\n20 30\n1\na\nb\nc\nRunning...\n");
    Poll();
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_ENDED);
    EXPECT_EQ(JOB.Job.State, JOB_STATE_SHOWN);
    EXPECT_EQ(JOB.Job.Message.View(), "Unknown...");
    EXPECT_EQ(JOB.Job.Process_Handle, 0);
    // Nothing may be sent to it, whatever the record says.
    JOB.Job.RunState = JOB_RUN_RUNNING;
    JOB_Process_Command(JOB_COMMAND_PAUSE);
    JOB_Process_Command(JOB_COMMAND_STOP);
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_NE(recorder.Boxes[0].Text.find("could not be paused"), std::string::npos)
        << recorder.Boxes[0].Text;
    EXPECT_NE(recorder.Boxes[0].Text.find("is no solver"), std::string::npos) << recorder.Boxes[0].Text;
    EXPECT_NE(recorder.Boxes[1].Text.find("could not be stopped"), std::string::npos);
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING); // a failed command changes nothing
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Process_Stat s;
    ASSERT_TRUE(Process_Read_Stat(other.Pid, s));
    EXPECT_NE(s.State, 'T');
    EXPECT_NE(s.State, 'Z');
    Process_Signal_Group(other.Pid, SIGKILL);
    int status = 0;
    ::waitpid(other.Pid, &status, 0);
    Process_Close(other.Pidfd);
}

// A solver this program did not start, known as the case's by its name or by the case's list file
// as its input (the way the case's script starts it), both in the case folder.
TEST_F(Solver_Process_Test, AnAdoptedSolverOfThisUserIsControlledByItsGroup) {
    const struct {
        const char* name;
        bool list_input;
    } cases[] = {{"Q3DFM_solver", false}, {"worker", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.Clear();
        const Process_Child adopted = Adopt_Solver(c.name, c.list_input);
        ASSERT_GT(adopted.Pid, 0);
        ASSERT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
        EXPECT_EQ(JOB.Job.Name_Checked, 1);
        JOB_Process_Command(JOB_COMMAND_PAUSE);
        EXPECT_TRUE(recorder.Boxes.empty());
        EXPECT_TRUE(Wait_For([&] { return All_In_State(adopted.Pid, true); }));
        JOB_Process_Command(JOB_COMMAND_STOP);
        EXPECT_TRUE(recorder.Boxes.empty());
        ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
        EXPECT_EQ(JOB.Job.Message.View(), "The job was stopped");
        int status = 0;
        ASSERT_EQ(::waitpid(adopted.Pid, &status, 0), adopted.Pid);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
        Process_Close(adopted.Pidfd);
    }
}

// Every process of a run carries the job's status file in its environment, a run of no job none,
// whatever the program's own environment holds.
TEST_F(Solver_Process_Test, TheProcessesOfARunCarryItsJob) {
    ::setenv(SOLVER_JOB_VARIABLE, "/elsewhere/old.q3djob", 1);
    const std::string body = "sh -c 'echo \"${" + std::string(SOLVER_JOB_VARIABLE) + "-none}\" > $0' ";
    Start_Script("job.sh", body + "job.txt\n", Status_Path());
    Write(folder + "none.sh", body + "none.txt\n");
    std::string failure;
    EXPECT_TRUE(Solver_Start(folder + "none.sh", folder, folder + "none.log", "", failure)) << failure;
    ::unsetenv(SOLVER_JOB_VARIABLE);
    ASSERT_TRUE(Wait_For([] {
        Solver_Idle_Work();
        return Solver_Unreaped_Count() == 0;
    }));
    std::ifstream job(folder + "job.txt"), none(folder + "none.txt");
    std::string job_line, none_line;
    std::getline(job, job_line);
    std::getline(none, none_line);
    EXPECT_EQ(job_line, Status_Path());
    EXPECT_EQ(none_line, "none");
}

TEST_F(Solver_Process_Test, ACaseNameWithBlanksQuotesAndCommandsRunsThatCaseOnly) {
    const std::string case_folder = folder + "it's a \"case\" $(touch pwned1)/";
    std::filesystem::create_directory(case_folder);
    const std::string script = "my case '$(touch pwned2)` touch pwned3`.sh";
    Save_Case(case_folder, script, std::string(STATUS_WRITER) + "pwd > where.txt\nstatus 100 100 Done\n");
    ASSERT_EQ(Run(), 1) << (recorder.Boxes.empty() ? "" : recorder.Boxes[0].Text);
    ASSERT_TRUE(Wait_For([] {
        Solver_Idle_Work();
        return Solver_Unreaped_Count() == 0;
    }));
    std::ifstream where(case_folder + "where.txt");
    std::string cwd;
    std::getline(where, cwd);
    EXPECT_EQ(cwd + "/", case_folder);
    ASSERT_TRUE(Poll_Until([] { return JOB.Job.RunState == JOB_RUN_SUCCESS; }));
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name != "pwned1" && name != "pwned2" && name != "pwned3") << e.path();
    }
    EXPECT_TRUE(std::filesystem::exists(case_folder + "my case '$(touch pwned2)` touch pwned3`.log"));
}

TEST_F(Solver_Process_Test, ARunThatCannotStartSaysWhyAndStartsNothing) {
    const char* const english = "The solver could not be started: ";
    const char* const japanese = "ソルバーを起動できませんでした：";
    struct Case {
        const char* name;
        std::string folder, script;
        std::int32_t language;
        const char* head;
        const char* said;
    } cases[] = {
        {"missing script", folder, "absent.sh", LANGUAGE_ENGLISH, english, "absent.sh cannot be read"},
        {"script is a folder", folder, "sub", LANGUAGE_ENGLISH, english, "cannot be read"},
        {"relative folder", "work/", "case1.sh", LANGUAGE_ENGLISH, english, "no absolute path"},
        {"no script named", folder, "", LANGUAGE_ENGLISH, english, "no absolute path"},
        // In a translated frame the reason reads in its language, the system's message after it.
        {"missing script, in Japanese", folder, "absent.sh", LANGUAGE_JAPANESE, japanese,
         "absent.sh を読み込めません: "},
        {"relative folder, in Japanese", "work/", "case1.sh", LANGUAGE_JAPANESE, japanese,
         "プロジェクトのソルバースクリプト「work/case1.sh」が絶対パスではありません"},
    };
    std::filesystem::create_directory(folder + "sub");
    for (const Case& c : cases) {
        recorder.Boxes.clear();
        Name_Project(c.folder, c.script);
        const int before = Solver_Unreaped_Count();
        Language_Index = c.language;
        EXPECT_EQ(Run(), 0) << c.name;
        Language_Index = LANGUAGE_ENGLISH;
        EXPECT_EQ(Solver_Unreaped_Count(), before) << c.name;
        ASSERT_EQ(recorder.Boxes.size(), 1u) << c.name;
        EXPECT_EQ(recorder.Boxes[0].Text.rfind(c.head, 0), 0u) << c.name << ": " << recorder.Boxes[0].Text;
        EXPECT_NE(recorder.Boxes[0].Text.find(c.said), std::string::npos)
            << c.name << ": " << recorder.Boxes[0].Text;
        EXPECT_EQ(panes_shown, 0) << c.name;
    }
}

// The solvers that no test installs: a project needing one is refused before anything of the old
// run or result is touched, the box naming the launcher's file and the folder it must stand in.
TEST_F(Solver_Process_Test, ARunWithoutItsLauncherIsRefusedNamingTheFileAndItsFolder) {
    const std::string at = Executable_Folder();
    struct Case {
        const char* name;
        std::int32_t type, problem, language;
        std::string box;
    } cases[] = {
        {"3-D from problem 3 on", 0, 3, 1,
         "The solver could not be started: the launcher \"R3UVI_2014_SP0.sh\" is missing: place it in the "
         "program folder \"" +
             at + "\""},
        {"2-D, simplified Chinese", 2, 2, 2,
         "无法启动求解器：缺少启动器“D2ODE_2014_VO0.sh”：请将其放在程序文件夹“" + at + "”中"},
    };
    Name_Project(folder, "case1.sh");
    Write(folder + "case1.sh", "touch started\n");
    for (const Case& c : cases) {
        recorder.Boxes.clear();
        PRJ.Info.Type = c.type;
        PRJ_Scratch.Info.Problem = c.problem;
        Language_Index = c.language;
        std::filesystem::remove(Batch_Project_Launcher_Path(c.type == 2));
        // What an earlier run left: its job, its status file and its result shown.
        Set_Up_Job(JOB_RUN_SUCCESS);
        JOB.Job.Message.Set("Success...");
        Write(Status_Path(), "earlier run\n");
        PRJ.Process.First_Step = 1;
        PST.File.Set("/old/result.q3dsrf");
        const int saves_before = saves;
        EXPECT_EQ(Run(), 0) << c.name;
        EXPECT_EQ(saves, saves_before + 1) << c.name;
        ASSERT_EQ(recorder.Boxes.size(), 1u) << c.name;
        EXPECT_EQ(recorder.Boxes[0].Text, c.box) << c.name;
        EXPECT_EQ(Solver_Unreaped_Count(), 0) << c.name;
        EXPECT_EQ(panes_shown, 0) << c.name;
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS) << c.name;
        EXPECT_EQ(JOB.Job.Message.View(), "Success...") << c.name;
        EXPECT_TRUE(std::filesystem::exists(Status_Path())) << c.name;
        EXPECT_EQ(PST.File.View(), "/old/result.q3dsrf") << c.name;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(folder + "started"));
    PST.File.Clear();
}

TEST_F(Solver_Process_Test, RunRefusalsAndTheOnlineEdition) {
    Name_Project(folder, "case1.sh");
    Write(folder + "case1.sh", "exit 0\n");
    Solver_Run_Acts acts;
    acts.Save_Project = [this] {
        ++saves;
        return std::int32_t{-9999};
    };
    std::int32_t result = -1;
    // The die mesh generation runs: nothing saved.
    acts.Mesh_Running_Check = [](std::int32_t& status) { status = -1; };
    Solver_Run(0, result, acts);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(saves, 0);
    // The save cancelled: the job untouched.
    acts.Mesh_Running_Check = [](std::int32_t& status) { status = 1; };
    JOB.Job.Message.Set("kept");
    Solver_Run(0, result, acts);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(JOB.Job.Message.View(), "kept");
    EXPECT_EQ(Solver_Unreaped_Count(), 0);

    // Online, working offline: refused before the save.
    const std::int32_t edition = Edition;
    Edition = 1;
    VEQ_Module.Online_State = VEQ_LOGIN_OFFLINE;
    Solver_Run(0, result, acts);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "You can not run in offline mode");
    // Connected: saved, the files named by role, nothing started here; the calling dialog closed,
    // the pane shown and the run handed to it, in this order, with the run's fields filled.
    VEQ_Module.Online_State = VEQ_LOGIN_GIVEN;
    acts.Save_Project = [this] {
        ++saves;
        return std::int32_t{1};
    };
    std::vector<std::string> steps;
    acts.Close_Dialog = [&steps](Window_Key dialog) { steps.push_back("close " + std::to_string(dialog)); };
    acts.Show_Job_Pane = [&steps] { steps.push_back("show"); };
    acts.Online_Pane_Run = [&steps] {
        steps.push_back("run " + std::to_string(VEQ_Module.Run_Kind) + " " +
                        std::string(VEQ_Module.Run_Files.Project.Name.View()));
    };
    auto& table = File_Names.Table[PROJECT_SAVE_TABLE];
    const char* names[] = {"case1.q3dprj", "case1.q3dscf", "case1.q3dsif", "case1.q3dslf"};
    const int entries[] = {PROJECT_FILE_ENTRY, PROJECT_CONDITION_ENTRY, PROJECT_INFORMATION_ENTRY,
                           PROJECT_LIST_ENTRY};
    for (int i = 0; i < 4; ++i) {
        table[entries[i]].Folder.Set(folder);
        table[entries[i]].Name.Set(names[i]);
    }
    Solver_Run(77, result, acts);
    Edition = edition;
    EXPECT_EQ(result, 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"close 77", "show", "run 6 case1.q3dprj"}));
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Solver_Unreaped_Count(), 0);
    const VEQ_Run_Files& files = VEQ_Module.Run_Files;
    EXPECT_EQ(files.Project.Name.View(), "case1.q3dprj");
    EXPECT_EQ(files.Information.Name.View(), "case1.q3dsif");
    EXPECT_EQ(files.Condition.Name.View(), "case1.q3dscf");
    EXPECT_EQ(files.List.Name.View(), "case1.q3dslf");
    EXPECT_EQ(files.List.Folder.View(), folder);
    EXPECT_EQ(VEQ_Module.Run_Kind, 6);
    EXPECT_EQ(recorder.Boxes.size(), 1u);
    VEQ_Module = VEQ_Module_Record{};
}

// What the post-processing view showed of the old result: its file, its stage records with their
// lists, the picked node, the pane's step list and the open post-processing window.
TEST_F(Solver_Process_Test, AnInitialRunEmptiesThePostDataAContinuingRunKeepsThem) {
    Name_Project(folder, "case1.sh");
    Write(folder + "case1.sh", "exit 0\n");
    std::vector<std::string> calls;
    const Result_Pane_Sinks sinks_before =
        Result_Set_Pane_Sinks({[&calls] { calls.push_back("step list " + std::to_string(PST.Step.nStep)); },
                               [&calls] { calls.push_back("last step"); }});
    Pst_View_Acts view;
    view.State = [](std::int32_t) { return 0; };
    view.Activate = [&calls](std::int32_t id) { calls.push_back("view " + std::to_string(id)); };
    const Pst_View_Acts view_before = Pst_Set_View_Acts(std::move(view));
    MDI_Init(MDI);
    MDI_Resize(MDI.MDI_Table, 2);
    MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
    MDI.MDI_Table(2).Kind = MDI_KIND_POSTPROCESSING;
    MDI.MDI_Table(2).hWnd = 702;
    for (std::int32_t first_step : {2, 1}) {
        calls.clear();
        PRJ.Process.First_Step = first_step;
        PST.File.Set("/old/result.q3dsrf");
        PST.File_Loaded = 1;
        PST_Resize_PROC(PST.PROC, 2);
        PST.Pick.Node = Model_Word(1001, 0);
        PST.Pick.Aux = 17;
        ASSERT_EQ(Run(), 1);
        // The run has ended before the next: a case still being solved is not run again.
        ASSERT_TRUE(Wait_For([] { return !Solver_Job_Run_Going(JOB.Job.JobPath.View()); }));
        const bool emptied = first_step == 1;
        // Either run keeps the result watched, so that the post view follows what the solver writes.
        EXPECT_EQ(PST.File.View(), "/old/result.q3dsrf") << first_step;
        EXPECT_EQ(PST.File_Loaded, 1) << first_step;
        EXPECT_EQ(PST.nPROC, emptied ? 0 : 2) << first_step;
        EXPECT_EQ(PST.PROC.Count(), emptied ? 0 : 2) << first_step;
        EXPECT_EQ(PST.Pick.Node, emptied ? 0 : Model_Word(1001, 0)) << first_step;
        EXPECT_EQ(PST.Pick.Aux, emptied ? 0 : 17) << first_step;
        // The pane's step list rebuilt empty, then the open view brought forward and redrawn.
        const std::vector<std::string> expected =
            emptied ? std::vector<std::string>{"step list 0", "view 2"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected) << first_step;
    }
    Pst_Set_View_Acts(view_before);
    Result_Set_Pane_Sinks(sinks_before);
    MDI_Init(MDI);
    PST_Free_PROC(PST.PROC);
    PST_Reset_Result_File(PST);
}

} // namespace

// A status file naming a process of the user's in the case folder that only reads a file of the case
// (an earlier run's pid now held by a viewer of the log or of the result): it is not the case's
// solver, so the job ends, Run starts the case and Stop never signals the viewer.
TEST_F(Solver_Process_Test, AViewerOfTheCaseFilesIsNoSolver) {
    std::filesystem::create_directories(folder + "bin");
    std::filesystem::copy_file("/usr/bin/tail", folder + "bin/viewer");
    for (const char* file : {"case1.log", "case1.q3dsrf"}) {
        SCOPED_TRACE(file);
        recorder.Clear();
        Save_Case(folder, "case1.sh", RUNNING);
        Write(folder + file, "x\n");
        Write(folder + "viewer.sh", "exec \"" + folder + "bin/viewer\" -f " + file + "\n");
        Process_Child viewer;
        int error = 0;
        Spawn_Failure failure = Spawn_Failure::None;
        ASSERT_TRUE(Process_Spawn_Script("/bin/sh", folder + "viewer.sh", folder, folder + "viewer.log",
                                         viewer, error, failure));
        groups.push_back(viewer.Pid);
        // Once it has the file open.
        ASSERT_TRUE(Wait_For([&] {
            std::vector<Process_Open_File> open;
            if (!Process_Open_Files(viewer.Pid, open)) return false;
            for (const Process_Open_File& f : open)
                if (f.Path == folder + file) return true;
            return false;
        }));
        Expect_No_Solver(viewer.Pid);
        Process_Signal_Group(viewer.Pid, SIGKILL);
        ::waitpid(viewer.Pid, nullptr, 0);
        Process_Close(viewer.Pidfd);
        Process_Signal_Group(Solver_Current_Group(), SIGKILL);
        ASSERT_TRUE(Wait_For([] {
            Solver_Idle_Work();
            return Solver_Unreaped_Count() == 0;
        }));
    }
}

// Another window of this program, started in the case folder with the case's log open for writing,
// whose pid a stale status file names, is no solver: Stop leaves it alone and Run goes on.
TEST_F(Solver_Process_Test, AnotherWindowOfThisProgramIsNoSolver) {
    Save_Case(folder, "case1.sh", RUNNING);
    Write(folder + "case1.log", "");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const std::string log = folder + "case1.log";
    const pid_t window = ::fork(); // this program's own executable, as a second window runs it
    if (window == 0) {
        ::setsid();
        const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
        const char done = fd >= 0 && ::chdir(folder.c_str()) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &done, 1);
        for (;;) ::pause();
    }
    ASSERT_GT(window, 0);
    strays.push_back(window);
    ::close(ready[1]);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(answer, 'y');
    Expect_No_Solver(window);
    ::kill(window, SIGKILL);
    ::waitpid(window, nullptr, 0);
    Process_Signal_Group(Solver_Current_Group(), SIGKILL);
    ASSERT_TRUE(Wait_For([] {
        Solver_Idle_Work();
        return Solver_Unreaped_Count() == 0;
    }));
}
