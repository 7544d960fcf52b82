// The job monitor in a real frame: Tools, Tool Windows, Job makes the pane on first use and then shows
// and hides it, a run's show-only form never hides it, and the keys of its job list reach the pane
// through the frame's key routing. A saved project run through the program's Run with a fake solver
// of ours: a second Run while it runs, Stop, and a solver that ends while its status file cannot be
// read, as the pane shows them.
#include "frame_fixture.h"
#include "tests/jobs/process_states.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/platform/settings_env.h"
#include "tests/shots.h"
#include "tests/ui/popup_test_helpers.h"

#include "app/file_dialogs.h"
#include "app/frame_layout.h"
#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/save_project.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "files/batch_files.h"
#include "jobs/job_view.h"
#include "jobs/solver_children.h"
#include "jobs/status_poll.h"
#include "model/module_init.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/job_module.h"
#include "model/records/online_module.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "ui/jobs/job_monitor_models.h"
#include "ui/jobs/job_monitor_pane.h"
#include "ui/project/shortcut_toolbar.h"

#include <QApplication>
#include <QDockWidget>
#include <QFont>
#include <QHeaderView>
#include <QMdiArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

class Job_Pane_Frame_Test : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        JOB_Init(JOB);
    }
    void TearDown() override {
        Key_Routes.Job_Key = nullptr;
        if (Pane_Exists(WINDOW_JOB)) Pane_Destroy(WINDOW_JOB);
        JOB_Init(JOB);
        Frame_Fixture::TearDown();
    }
    // Shows the pane (Tools, Tool Windows, Job) with one job set up by hand and running at `percent`,
    // as a run leaves it.
    Job_Monitor_Pane* Show_Running_Job(std::int8_t percent = 0) {
        Toggle_Tool_Window_Command(4);
        Job_Monitor_Pane* pane = Job_Pane();
        if (!pane) return nullptr;
        JOB.Job.InputPath.Set("/tmp/case1.q3dsrf");
        JOB_Setup_Record(JOB);
        JOB.Job.RunState = JOB_RUN_RUNNING;
        JOB.Job.Overall = JOB.Job.Current = percent;
        for (std::uint8_t& f : JOB.Job.Changed) f = 1;
        JOB_Monitor_Refresh();
        return pane;
    }
};

TEST_F(Job_Pane_Frame_Test, ToolWindowCommandMakesShowsAndHidesThePane) {
    Make_Frame();
    ASSERT_FALSE(Pane_Exists(WINDOW_JOB));
    // Made hidden; the command shows it.
    ASSERT_TRUE(Pane_Create(WINDOW_JOB));
    EXPECT_FALSE(Pane_Visible(WINDOW_JOB));
    Pane_Destroy(WINDOW_JOB);
    QCoreApplication::processEvents();

    Toggle_Tool_Window_Command(4);
    ASSERT_TRUE(Pane_Visible(WINDOW_JOB));
    Job_Monitor_Pane* pane = Job_Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(Pane_Contents(WINDOW_JOB)->isAncestorOf(pane));
    EXPECT_EQ(Key_Routes.Job_List.data(), pane->Queue_View());
    EXPECT_EQ(Key_Routes.Job_Details.data(), pane->Detail_View());
    QCoreApplication::processEvents();
    EXPECT_GT(pane->Queue_View()->height(), 0);

    Toggle_Tool_Window_Command(4);
    EXPECT_FALSE(Pane_Visible(WINDOW_JOB));
    Toggle_Tool_Window_Command(-4);
    EXPECT_TRUE(Pane_Visible(WINDOW_JOB));
    Toggle_Tool_Window_Command(-4);
    EXPECT_TRUE(Pane_Visible(WINDOW_JOB));
    EXPECT_EQ(Job_Pane(), pane);

    // The online edition keeps the place for its online pane.
    Pane_Destroy(WINDOW_JOB);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::int32_t edition = Edition;
    Edition = 1;
    ASSERT_TRUE(Pane_Create(WINDOW_JOB));
    Edition = edition;
    EXPECT_EQ(Job_Pane(), nullptr);
}

TEST_F(Job_Pane_Frame_Test, ListKeysReachThePaneWhileItIsShown) {
    Make_Frame();
    Job_Monitor_Pane* pane = Show_Running_Job();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(JOB.List_State.Current_Row, 1);

    std::vector<int> keys;
    const auto pane_keys = Key_Routes.Job_Key;
    Key_Routes.Job_Key = [&keys, pane_keys](int key) {
        keys.push_back(key);
        pane_keys(key);
    };
    Key_Message down;
    down.Key = Qt::Key_Down;
    Key_Message escape;
    escape.Key = Qt::Key_Escape;
    EXPECT_TRUE(Message_Loop_Route_Key(down, pane->Queue_View()));
    EXPECT_TRUE(Message_Loop_Route_Key(escape, pane->Queue_View()));
    EXPECT_FALSE(Message_Loop_Route_Key(down, pane->Detail_View())); // the details take Enter only
    Toggle_Tool_Window_Command(4);
    EXPECT_FALSE(Message_Loop_Route_Key(down, pane->Queue_View()));
    EXPECT_EQ(keys, (std::vector<int>{VK_DOWN, VK_ESCAPE}));
    EXPECT_EQ(JOB.List_State.Current_Row, 1); // one job: nowhere to move
}

// The program joins the monitor and the job manager: the manager's redraws reach the pane's cells,
// and the pane's Pause reaches the manager, which says why it could not pause a job without a solver.
TEST_F(Job_Pane_Frame_Test, TheMonitorAndTheJobManagerAreJoined) {
    Make_Frame();
    Jobs_Install();
    Toggle_Tool_Window_Command(4);
    Job_Monitor_Pane* pane = Job_Pane();
    ASSERT_NE(pane, nullptr);
    JOB.Job.InputPath.Set("/nonexistent/case1.q3dsrf");
    JOB_Setup_Record(JOB);
    JOB.Job.RunState = JOB_RUN_RUNNING;
    JOB_Monitor_Refresh();

    JOB.Job.Message.Set("Remeshing at step 3");
    JOB.Job.Changed[JOB_CHANGED_MESSAGE] = 1;
    Job_View_Monitor_Refresh();
    EXPECT_EQ(pane->Detail_Model()->index(1, 2).data().toString(), "Remeshing at step 3");

    ASSERT_TRUE(JOB_Toolbar_Command(28832)); // Pause
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text.rfind("The solver could not be paused: ", 0), 0u) << hooks_.Boxes[0].Text;
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    Program_Wiring_Remove();
}

// A job row stands whole in the job pane of a fresh frame in every language: with the Latin font and
// with the taller Japanese one (what the program gets under a Japanese locale), the list shows its
// header and the running job's row with its "50%" bars inside the list, above the details, and the
// pane is no shorter than its least height; the document area ends where the pane begins.
TEST_F(Job_Pane_Frame_Test, AJobRowStandsWholeInTheFreshPaneInEveryFont) {
    const QFont saved_font = QApplication::font();
    const std::int32_t saved_language = Language_Index;
    for (const shots::Font_Language& c : shots::FONT_LANGUAGES) {
        const QString shot = QString("job_pane_row_") + c.Tag;
        SCOPED_TRACE(c.Tag);
        ASSERT_TRUE(shots::Use_Font_Language(c, saved_font)) << c.Font << " is installed";
        Window[WINDOW_JOB] = Window_Record{}; // no height kept from an earlier run
        Make_Frame().setGeometry(40, 40, 1024, 768);
        QTest::qWait(50);
        Job_Monitor_Pane* pane = Show_Running_Job(50);
        ASSERT_NE(pane, nullptr);
        QTest::qWait(50);

        QTableView* list = pane->Queue_View();
        ASSERT_EQ(list->model()->rowCount(), 1);
        EXPECT_EQ(list->model()->index(0, 3).data().toString().trimmed(), "50%");
        const QRect row = list->visualRect(list->model()->index(0, 3));
        const QRect shown = list->viewport()->rect();
        EXPECT_TRUE(shown.contains(row))
            << "row " << row.y() << "+" << row.height() << " in a list of " << shown.height();
        EXPECT_GE(list->horizontalHeader()->height(), list->horizontalHeader()->sizeHint().height());
        const QRect list_in_pane(list->mapTo(pane, QPoint(0, 0)), list->size());
        const QRect details(pane->Detail_View()->mapTo(pane, QPoint(0, 0)), pane->Detail_View()->size());
        EXPECT_LE(list_in_pane.bottom(), details.top());
        QTabBar* tabs = pane->findChild<QTabWidget*>()->tabBar();
        EXPECT_LE(details.bottom(), tabs->mapTo(pane, QPoint(0, 0)).y());
        EXPECT_TRUE(pane->rect().contains(QRect(tabs->mapTo(pane, QPoint(0, 0)), tabs->size())));
        // The record and the dock agree, and the document area stands above the pane.
        QDockWidget* dock = Pane_Dock(WINDOW_JOB);
        EXPECT_GE(Window[WINDOW_JOB].Height, PANE_JOB_MINIMUM_HEIGHT);
        EXPECT_EQ(dock->height(), Window[WINDOW_JOB].Height);
        const QRect area(frame_->Mdi_Area()->mapTo(frame_.get(), QPoint(0, 0)), frame_->Mdi_Area()->size());
        EXPECT_LE(area.bottom(), dock->geometry().top());
        shots::Save_Shot(*dock, shot);

        Pane_Destroy(WINDOW_JOB);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        JOB_Init(JOB);
        frame_.reset();
        QCoreApplication::processEvents();
    }
    QApplication::setFont(saved_font);
    Language_Index = saved_language;
}

// A project saved as Bolt.q3dprj in a folder of its own and run through the program's Run: the
// check button's arrow, "Simulation: Run", then the button itself. Its solver is a fake one of ours
// that the launcher beside the program runs in the project folder. The job clock is in the test's
// hands, each idle pass half a second after the last.
class Job_Run_Frame_Test : public Job_Pane_Frame_Test {
protected:
    void SetUp() override {
        Job_Pane_Frame_Test::SetUp();
        Init_Modules(1);
        File_Names_Reset(0);
        folder_ = Temp_Folder() + "job_run_frame_" + std::to_string(::getpid()) + "/";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Job_Set_Test_Clock([this] { return now_ms_; });
    }
    void TearDown() override {
        for (pid_t group : groups_) Process_Signal_Group(group, SIGKILL);
        for (int i = 0; i < 200 && Solver_Unreaped_Count() > 0; ++i) {
            now_ms_ += 10000;
            Solver_Idle_Work();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Job_Set_Test_Clock({});
        Set_File_Dialog_Runner({});
        Program_Wiring_Remove();
        Job_Pane_Frame_Test::TearDown();
        Init_Modules(1);
        File_Names_Reset(0);
        std::filesystem::remove_all(folder_);
    }

    // The frame with the project pane and its palette, the program's job manager, and the saved
    // project whose fake solver is `solver` (a shell script run in the project folder).
    Shortcut_Palette* Saved_Project(const std::string& solver) {
        Make_Frame();
        Program_Window_Wiring_Install();
        PRJ_Init_Info(PRJ.Info);
        PRJ.Info.Type = 3;
        PRJ.Info.Simulation = 4;
        project_3d_fixture::Add(project_3d_fixture::Start_Tree(), PRJ_ITEM_STAGE, 1);
        PRJ.nMaterial = 1;
        Set_File_Dialog_Runner([this](const File_Dialog_Request&) {
            File_Dialog_Answer a;
            a.Paths.push_back(folder_ + "Bolt.q3dprj");
            a.Filter_Index = 1;
            return a;
        });
        EXPECT_EQ(Save_Project(1), SAVE_SAVED);
        // The launcher as the job tests have it, replaced whole, so that tests side by side share it.
        const std::string launcher = Batch_Project_Launcher_Path(false);
        const std::string fresh = launcher + ".new" + std::to_string(::getpid());
        std::ofstream(fresh) << "exec /bin/sh ./fake_solver.sh\n";
        std::filesystem::rename(fresh, launcher);
        std::ofstream(folder_ + "fake_solver.sh")
            << "status() {\n  printf '%s 1\\n%s %s\\n100\\n00:00:01\\nstart\\n\\n%s\\n' $$ \"$1\" \"$2\" "
               "\"$3\" "
               "> Bolt.q3djob.new\n  mv Bolt.q3djob.new Bolt.q3djob\n}\n"
            << solver;
        Pane_Create(WINDOW_PROJECT);
        Pane_Show(WINDOW_PROJECT, true);
        Relayout_Frame();
        QCoreApplication::processEvents();
        Shortcut_Palette* palette = Toolbar_Show_Palette_Widget();
        EXPECT_NE(palette, nullptr);
        return palette;
    }
    // "Simulation: Run" chosen from the check button's arrow, which runs it at once.
    void Choose_Run(Shortcut_Palette* palette) {
        Choose_Popup_Action_Later(0);
        palette->Button(5157)->showMenu();
        QCoreApplication::processEvents();
        Keep_Group();
    }
    // The check button clicked, now showing Run.
    void Click_Run(Shortcut_Palette* palette) {
        QTest::mouseClick(palette->Button(5157), Qt::LeftButton, {}, QPoint(6, 6));
        QCoreApplication::processEvents();
        Keep_Group();
    }
    void Keep_Group() {
        if (Solver_Current_Group() > 0) groups_.push_back(Solver_Current_Group());
    }
    // Idle passes of the program until `done` holds, at most 10 s.
    bool Idle_Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            now_ms_ += 500;
            Idle_Work();
            QCoreApplication::processEvents();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    static QString Message_Cell(const Job_Monitor_Pane& pane) {
        return pane.Detail_Model()->index(1, 2).data().toString();
    }

    Scoped_Settings_Env env_;
    std::string folder_;
    std::int64_t now_ms_ = 1000000;
    std::vector<pid_t> groups_;
};

// A second Run while the case's solver runs is refused with a box and starts nothing: one solver
// writes the case's files and Stop ends it. A stopped job says so, also after Update Process; once
// the stopped solver has gone the case runs again.
TEST_F(Job_Run_Frame_Test, ASecondRunIsRefusedAndAStoppedJobSaysSo) {
    Shortcut_Palette* palette = Saved_Project("status 30 30 Running...\nwhile :; do sleep 0.05; done\n");
    ASSERT_NE(palette, nullptr);
    const pid_t earlier = Solver_Current_Group();
    Choose_Run(palette);
    const pid_t group = Solver_Current_Group();
    ASSERT_NE(group, earlier) << "Run started no solver";
    Job_Monitor_Pane* pane = Job_Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(Pane_Visible(WINDOW_JOB));
    ASSERT_TRUE(Idle_Until([] { return JOB.Job.ProcessId > 1 && JOB.Job.Overall == 30; }));
    EXPECT_TRUE(pane->Toolbar_Action(0)->isEnabled());
    EXPECT_TRUE(hooks_.Boxes.empty());

    Click_Run(palette);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text, "The solver of the case \"Bolt\" is still running: wait for its job to "
                                    "end, or stop it in the Job Monitor, before running the case again");
    EXPECT_EQ(Solver_Current_Group(), group) << "a second solver was started on the case";
    EXPECT_TRUE(std::filesystem::exists(folder_ + "Bolt.q3djob"));
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
    EXPECT_TRUE(pane->Toolbar_Action(0)->isEnabled());

    pane->Toolbar_Action(0)->trigger(); // Stop
    ASSERT_TRUE(Idle_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
    EXPECT_EQ(Message_Cell(*pane).toStdString(), "The job was stopped");
    EXPECT_FALSE(pane->Toolbar_Action(0)->isEnabled());
    EXPECT_FALSE(pane->Toolbar_Action(1)->isEnabled());
    Job_Process_Popup_Command(2); // Update Process: the job rebuilt from the project and its status file
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_ENDED);
    EXPECT_EQ(Message_Cell(*pane).toStdString(), "The job was stopped");
    EXPECT_EQ(hooks_.Boxes.size(), 1u);

    ASSERT_TRUE(Idle_Until([] { return !Solver_Job_Run_Going(JOB.Job.JobPath.View()); }));
    Click_Run(palette);
    EXPECT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(Solver_Current_Group(), group);
    ASSERT_TRUE(Idle_Until([] { return JOB.Job.ProcessId > 1 && JOB.Job.Overall == 30; }));
    EXPECT_EQ(Message_Cell(*pane).toStdString(), "Running...");
    EXPECT_TRUE(pane->Toolbar_Action(0)->isEnabled());
}

// A solver that ends after a FIFO took its status file's place: the job ends in the pane with the
// message of a solver that ended without reporting, naming its log, and Stop and Pause go grey.
TEST_F(Job_Run_Frame_Test, ASolverEndingWithoutAReadableStatusFileEndsTheJobInThePane) {
    Shortcut_Palette* palette =
        Saved_Project("status 40 50 'Step 4'\nwhile [ ! -f go ]; do sleep 0.02; done\nrm -f Bolt.q3djob\n"
                      "mkfifo Bolt.q3djob\nwhile [ ! -f end ]; do sleep 0.02; done\nexit 0\n");
    ASSERT_NE(palette, nullptr);
    Choose_Run(palette);
    Job_Monitor_Pane* pane = Job_Pane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(Idle_Until([] { return JOB.Job.ProcessId > 1 && JOB.Job.Overall == 40; }));
    std::ofstream(folder_ + "go").flush();
    ASSERT_TRUE(Idle_Until([this] {
        struct stat st {};
        return ::stat((folder_ + "Bolt.q3djob").c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    }));
    for (int i = 0; i < 3; ++i) Idle_Until([] { return true; });
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING) << "ended while its solver runs";
    EXPECT_TRUE(pane->Toolbar_Action(0)->isEnabled());

    std::ofstream(folder_ + "end").flush();
    ASSERT_TRUE(Idle_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }))
        << "the job stayed running after its solver ended";
    EXPECT_EQ(Message_Cell(*pane).toStdString(),
              "The solver ended without reporting its progress: see its output in " + folder_ + "Bolt.log");
    EXPECT_FALSE(pane->Toolbar_Action(0)->isEnabled());
    EXPECT_FALSE(pane->Toolbar_Action(1)->isEnabled());
    EXPECT_TRUE(hooks_.Boxes.empty());
}

// A solver left going by an earlier run of the program: that run is the program started as a
// process (its own main and libraries with a user of the tests' own built in,
// tests/app/program_probe/probe.cpp), who opens the saved project from its command line, chooses Run,
// and then ends it by File, Exit or has it ended by SIGTERM; the solver goes on. This program then
// opens the project and chooses Run: refused with a box, and the monitor shows the job running with
// its solver's pid, Stop and Pause enabled; Pause and Stop reach the solver, and the stopped job
// says so.
class Job_Earlier_Program_Run_Test : public Job_Run_Frame_Test {
protected:
    void TearDown() override {
        if (probe_ > 0) {
            ::kill(probe_, SIGKILL);
            ::waitpid(probe_, nullptr, 0);
        }
        Job_Run_Frame_Test::TearDown();
        std::filesystem::remove_all(probe_folder_);
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Until `done` holds, at most `seconds`: the other process is waited for by what it does.
    static bool Wait_For(const std::function<bool()>& done, int seconds = 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return done();
    }
    static bool Alive(pid_t pid) {
        Process_Stat s;
        return Process_Read_Stat(pid, s) && s.State != 'Z';
    }
    // The solver pid the status file names once it names a live one, else 0.
    pid_t Status_Pid() const {
        std::ifstream in(folder_ + "Bolt.q3djob");
        pid_t pid = 0;
        in >> pid;
        return pid > 1 && Alive(pid) ? pid : 0;
    }

    // The earlier program run: started on the saved project, Run chosen; its pid once its user has
    // chosen Run.
    pid_t Start_Earlier_Program() {
        probe_folder_ = Temp_Folder() + "job_earlier_program_" + std::to_string(::getpid()) + "/";
        std::filesystem::remove_all(probe_folder_);
        std::filesystem::create_directories(probe_folder_ + "config");
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            if (entry.rfind("TMPDIR=", 0) == 0 || entry.rfind("XDG_", 0) == 0 ||
                entry.rfind("HOME=", 0) == 0 || entry.rfind("LSAN_OPTIONS=", 0) == 0 ||
                entry.rfind("QUELM_", 0) == 0)
                continue;
            environment.push_back(entry);
        }
        // The leak check at the program's exit meets a graphics driver it has already unloaded; the
        // program's leaks are checked where the tests run its code in their own process.
        environment.push_back("LSAN_OPTIONS=detect_leaks=0");
        const std::string folder = probe_folder_.substr(0, probe_folder_.size() - 1);
        environment.push_back("QUELM_PROBE_FOLDER=" + folder);
        environment.push_back("QUELM_PROBE_ROAD=run");
        environment.push_back("TMPDIR=" + folder);
        environment.push_back("XDG_RUNTIME_DIR=" + folder);
        environment.push_back("XDG_CONFIG_HOME=" + probe_folder_ + "config");
        environment.push_back("HOME=" + folder);
        std::vector<char*> envp;
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = {QUELM_PROBE_OFFLINE, folder_ + "Bolt.q3dprj"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        const std::string log = probe_folder_ + "program.log";
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (::posix_spawn(&probe_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) probe_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        if (probe_ <= 0) return 0;
        if (!Wait_For([this] { return std::filesystem::exists(probe_folder_ + "program.pid"); }, 120))
            return 0;
        return probe_;
    }
    // Waits for the earlier program to end; its wait status, -1 when it did not end.
    int Wait_For_Earlier_Program_End() {
        int status = -1;
        const bool ended = Wait_For([&] { return ::waitpid(probe_, &status, WNOHANG) == probe_; });
        if (!ended) return -1;
        probe_ = 0;
        return status;
    }

    // This program, started anew: the frame with its menus, the project opened as a user opens it.
    Shortcut_Palette* Open_Project_Anew() {
        Make_Frame();
        if (Menu_Frame == 0) Menus_Create();
        Frame_Show_Menu(Menu_Frame);
        Open_File_By_Extension(folder_ + "Bolt.q3dprj");
        QCoreApplication::processEvents();
        EXPECT_EQ(Frame_Shown_Menu(), Menu_MDI) << "the project did not open";
        Shortcut_Palette* palette = Toolbar_Show_Palette_Widget();
        EXPECT_NE(palette, nullptr);
        return palette;
    }

    void Road(bool terminated) {
        ASSERT_NE(Saved_Project("while :; do status 30 30 Running...; sleep 0.05; done\n"), nullptr);
        // Nothing of the project or its job stays in this program: the earlier run is another.
        for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING, WINDOW_JOB})
            if (Pane_Exists(pane)) Pane_Destroy(pane);
        frame_.reset();
        QCoreApplication::processEvents();
        Init_Modules(1);
        File_Names_Reset(0);
        JOB_Init(JOB);

        const pid_t earlier = Start_Earlier_Program();
        ASSERT_GT(earlier, 0) << Read(probe_folder_ + "program.log") << Read(probe_folder_ + "boxes.txt");
        ASSERT_TRUE(Wait_For([this] { return Status_Pid() > 0; }))
            << "the earlier program's Run started no solver: " << Read(probe_folder_ + "boxes.txt");
        const pid_t solver = Status_Pid();
        Process_Stat solver_stat;
        ASSERT_TRUE(Process_Read_Stat(solver, solver_stat));
        groups_.push_back(solver_stat.Group);
        if (terminated) {
            ASSERT_EQ(::kill(earlier, SIGTERM), 0);
        } else {
            std::ofstream(probe_folder_ + "done").flush();
        }
        const int status = Wait_For_Earlier_Program_End();
        if (terminated) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << status << Read(probe_folder_ + "boxes.txt");
        }
        ASSERT_TRUE(Alive(solver)) << "the solver did not outlive the program that started it";

        Shortcut_Palette* palette = Open_Project_Anew();
        ASSERT_NE(palette, nullptr);
        Choose_Run(palette);
        ASSERT_EQ(hooks_.Boxes.size(), 1u) << "Run was not refused";
        EXPECT_EQ(hooks_.Boxes[0].Text,
                  "The solver of the case \"Bolt\" is still running: wait for its job to "
                  "end, or stop it in the Job Monitor, before running the case again");
        EXPECT_EQ(Solver_Unreaped_Count(), 0) << "a second solver was started on the case";
        EXPECT_EQ(Status_Pid(), solver);
        Job_Monitor_Pane* pane = Job_Pane();
        ASSERT_NE(pane, nullptr) << "the monitor was not shown";
        EXPECT_TRUE(Pane_Visible(WINDOW_JOB));
        ASSERT_TRUE(Idle_Until([] { return JOB.Job.RunState == JOB_RUN_RUNNING; }));
        EXPECT_EQ(JOB.Job.ProcessId, solver);
        EXPECT_EQ(Message_Cell(*pane).toStdString(), "Running...");
        EXPECT_TRUE(pane->Toolbar_Action(0)->isEnabled()) << "Stop";
        EXPECT_TRUE(pane->Toolbar_Action(1)->isEnabled()) << "Pause";
        EXPECT_FALSE(pane->Toolbar_Action(2)->isEnabled()) << "Resume";
        shots::Save_Shot(*Pane_Dock(WINDOW_JOB),
                         terminated ? "job_earlier_run_sigterm" : "job_earlier_run_exit");

        pane->Toolbar_Action(1)->trigger(); // Pause
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_PAUSED);
        Process_Stat paused;
        EXPECT_TRUE(Wait_For([&] {
            return Process_Read_Stat(solver, paused) && Test_Process_Paused(solver, paused.State);
        })) << "the solver was not paused: "
            << paused.State << ", group " << paused.Group << " of " << solver_stat.Group
            << ", log: " << Read(folder_ + "Bolt.log");
        EXPECT_TRUE(pane->Toolbar_Action(2)->isEnabled()) << "Resume";
        pane->Toolbar_Action(2)->trigger(); // Resume
        EXPECT_EQ(JOB.Job.RunState, JOB_RUN_RUNNING);
        pane->Toolbar_Action(0)->trigger(); // Stop
        ASSERT_TRUE(Idle_Until([] { return JOB.Job.RunState == JOB_RUN_ENDED; }));
        EXPECT_EQ(Message_Cell(*pane).toStdString(), "The job was stopped");
        EXPECT_FALSE(pane->Toolbar_Action(0)->isEnabled());
        EXPECT_TRUE(Wait_For([&] { return !Alive(solver); })) << "the solver outlived Stop";
        EXPECT_TRUE(Wait_For([&] { return !Process_Group_Exists(solver_stat.Group); }));
        EXPECT_EQ(hooks_.Boxes.size(), 1u) << hooks_.Boxes.back().Text;
    }

    std::string probe_folder_;
    pid_t probe_ = 0;
};

TEST_F(Job_Earlier_Program_Run_Test, AfterFileExitRunIsRefusedAndTheMonitorStopsTheSolver) { Road(false); }

TEST_F(Job_Earlier_Program_Run_Test, AfterSigtermRunIsRefusedAndTheMonitorStopsTheSolver) { Road(true); }

} // namespace
