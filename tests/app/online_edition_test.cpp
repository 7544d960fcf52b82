// The online edition's log-in, close and exit, run in a build of either edition: each test sets the
// edition for its own run.
#include "../qt_test_app.h"
#include "frame_fixture.h"
#include "scoped_env.h"

#include "app/exit_handler.h"
#include "app/file_dialogs.h"
#include "app/logo_login.h"
#include "app/mdi_menu_command.h"
#include "app/save_project.h"
#include "app/save_project_as.h"
#include "app/shell.h"
#include "app/startup.h"
#include "base/message_box.h"
#include "model/module_init.h"
#include "model/records/online_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/settings/settings_ini.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "online/core/vpn_client.h"
#include "online/login_dialog.h"
#include "online/vpn_wait_dialogs.h"
#include "platform/log.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/online/fake_vpn_client.h"
#include "tests/platform/settings_env.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* CLOSE_OFFLINE_TEXT =
    "You can not save in offline mode\r\rClose the project without saving it?";
constexpr const char* SAVE_OFFLINE_TEXT = "You can not save in offline mode";
constexpr const char* SERVICE_TEST_PASSWORD = "Svc-7q2!x";
constexpr const char* VPN_TEST_PASSWORD = "Vpn-Pw-3k9#z";

bool Logo_Shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((w->objectName() == "Dialog_Logo" || w->objectName() == "Dialog_VEQ_Logo") && w->isVisible())
            return true;
    return false;
}

// Answers the start choice, when it shows, with "Offline"; true when it did.
bool Start_Choice_Offline() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != "Dialog_VEQ_Start_Choice" || !w->isVisible()) continue;
        if (auto* offline = w->findChild<QPushButton*>("Offline")) offline->click();
        return true;
    }
    return false;
}

// One answer to a log-in dialog: the dialog's object name, the texts typed (none: left as shown),
// and OK or Cancel.
struct Login_Answer {
    const char* Dialog;
    const char* User_ID;
    const char* Password;
    bool OK;
    const char* Name = nullptr;
};

// Answers the log-in dialogs as they show, in order, through the keyboard and the buttons.
class Login_Answers {
public:
    explicit Login_Answers(std::vector<Login_Answer> answers) : answers_(std::move(answers)) {}
    // True when a dialog was answered.
    bool Poll() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            const QString name = w->objectName();
            if (name != "Dialog_VEQ_Login" && name != "Dialog_VPN_Login") continue;
            if (next_ >= answers_.size() || name != answers_[next_].Dialog) {
                Unexpected.push_back(name.toStdString());
                if (auto* dialog = qobject_cast<Login_Dialog*>(w)) dialog->Cancel_Button()->click();
                return true;
            }
            const Login_Answer& a = answers_[next_++];
            auto* dialog = qobject_cast<Login_Dialog*>(w);
            if (!dialog) return false;
            if (a.User_ID) {
                dialog->User_ID_Field()->clear();
                QTest::keyClicks(dialog->User_ID_Field(), QString::fromUtf8(a.User_ID));
            }
            if (a.Password) QTest::keyClicks(dialog->Password_Field(), QString::fromUtf8(a.Password));
            if (a.Name && dialog->Name_Field()) {
                dialog->Name_Field()->clear();
                QTest::keyClicks(dialog->Name_Field(), QString::fromUtf8(a.Name));
            }
            (a.OK ? dialog->OK_Button() : dialog->Cancel_Button())->click();
            return true;
        }
        return false;
    }
    bool All_Given() const { return next_ == answers_.size(); }
    std::vector<std::string> Unexpected;

private:
    std::vector<Login_Answer> answers_;
    std::size_t next_ = 0;
};

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// No test password in the log, in a message or among the client's arguments.
void Expect_No_Password(const std::vector<std::string>& log, const std::vector<Recorded_Message_Box>& boxes,
                        const std::string& argv) {
    for (const char* secret : {SERVICE_TEST_PASSWORD, VPN_TEST_PASSWORD}) {
        for (const std::string& line : log) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const Recorded_Message_Box& box : boxes)
            EXPECT_EQ(box.Text.find(secret), std::string::npos) << box.Text;
        EXPECT_EQ(argv.find(secret), std::string::npos);
    }
}

// The start of the online edition: where the log-in goes from the command line, which dialogs ask
// what is missing, what the VPN connection makes of the log-in state, and the VPN disconnect at the
// exit for a client that was started.
class Online_Login : public Frame_Fixture {};

TEST_F(Online_Login, TheStartLogsInConnectsAndDisconnectsAtTheExit) {
    Scoped_Edition online(1);
    char pattern[] = "/tmp/quelm_online_login_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    Fake_VPN vpn(std::string(pattern) + "/vpn client/");
    ASSERT_TRUE(vpn.Ready());
    const std::vector<std::string> given = {"/q/ZOVIvovodu_SP3", "-uwid", "42", "-uwname", "bob"};
    const Login_Answer vpn_ok = {"Dialog_VPN_Login", "alice", VPN_TEST_PASSWORD, true};
    const struct {
        const char* What;
        std::vector<std::string> Args;
        const char* Password; // QUELM_UWPASS, or none
        std::vector<Login_Answer> Answers;
        bool Answering, Client_Found;
        std::vector<std::string> Boxes;
        std::int32_t State;
        std::vector<std::string> Commands; // of the client, the exit's included
        bool Logo, Choice;
        std::int32_t Language = LANGUAGE_ENGLISH; // of the frame
    } cases[] = {
        {"nothing given: the start choice, offline",
         {"/q/ZOVIvovodu_SP3"},
         nullptr,
         {},
         true,
         true,
         {},
         VEQ_LOGIN_OFFLINE,
         {},
         false,
         true},
        {"a file to open: offline at once",
         {"/q/ZOVIvovodu_SP3", "/w/case.q3dprj"},
         nullptr,
         {},
         true,
         true,
         {},
         VEQ_LOGIN_OFFLINE,
         {},
         true,
         false},
        {"complete credentials, the network answers",
         given,
         SERVICE_TEST_PASSWORD,
         {vpn_ok},
         true,
         true,
         {},
         VEQ_LOGIN_GIVEN,
         {"connect", "disconnect"},
         true,
         false},
        {"a password on the command line is refused",
         {"/q/ZOVIvovodu_SP3", "-uwid", "42", "-uwname", "bob", "-uwpass", "seen"},
         SERVICE_TEST_PASSWORD,
         {vpn_ok},
         true,
         true,
         {ONLINE_PASSWORD_SWITCH_REFUSED},
         VEQ_LOGIN_GIVEN,
         {"connect", "disconnect"},
         true,
         false},
        {"a password on the command line is refused in the frame's language",
         {"/q/ZOVIvovodu_SP3", "-uwid", "42", "-uwname", "bob", "-uwpass", "seen"},
         SERVICE_TEST_PASSWORD,
         {vpn_ok},
         true,
         true,
         {"명령줄은 이 컴퓨터의 모든 사용자가 읽을 수 있으므로 비밀번호를 명령줄에서 받지 않습니다.\r\n"
          "표준 입력이나 환경 변수 QUELM_UWPASS로 전달하십시오."},
         VEQ_LOGIN_GIVEN,
         {"connect", "disconnect"},
         true,
         false,
         LANGUAGE_KOREAN},
        {"the network stays silent: failed, still disconnected",
         given,
         SERVICE_TEST_PASSWORD,
         {vpn_ok},
         false,
         true,
         {},
         VEQ_LOGIN_FAILED,
         {"connect", "disconnect"},
         true,
         false},
        // The log-in opens empty, as every time: identifier, password and name are typed.
        {"no password: the service's log-in asks for it",
         given,
         nullptr,
         {{"Dialog_VEQ_Login", "42", SERVICE_TEST_PASSWORD, true, "bob"}, vpn_ok},
         true,
         true,
         {},
         VEQ_LOGIN_GIVEN,
         {"connect", "disconnect"},
         true,
         false},
        {"the service's log-in cancelled",
         given,
         nullptr,
         {{"Dialog_VEQ_Login", nullptr, SERVICE_TEST_PASSWORD, false}},
         true,
         true,
         {},
         VEQ_LOGIN_OFFLINE,
         {},
         true,
         false},
        {"the VPN's log-in cancelled",
         given,
         SERVICE_TEST_PASSWORD,
         {{"Dialog_VPN_Login", "alice", VPN_TEST_PASSWORD, false}},
         true,
         true,
         {},
         VEQ_LOGIN_OFFLINE,
         {},
         true,
         false},
        {"no client: offline, nothing at the exit",
         given,
         SERVICE_TEST_PASSWORD,
         {vpn_ok},
         true,
         false,
         {"Could not find VPN install location"},
         VEQ_LOGIN_OFFLINE,
         {},
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Frame_Window& frame = Make_Frame(false);
        VEQ_Init(VEQ_Module);
        vpn.Configure(VEQ_Module.Settings, c.Answering);
        if (!c.Client_Found) VEQ_Module.Settings.VPN_Client_Path.Set(std::string(pattern) + "/none");
        vpn.Forget();
        hooks_.Clear();
        Program_Arguments = c.Args;
        Parse_Command_Line(true);
        Scoped_Env password(ONLINE_PASSWORD_VARIABLE, c.Password);
        std::vector<std::string> log;
        Log_Capture(&log);
        Login_Answers answers(c.Answers);
        Language_Index = c.Language;
        bool logo = false, choice = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            logo |= Logo_Shown();
            choice |= Start_Choice_Offline();
            answers.Poll();
        });
        poll.start();
        EXPECT_TRUE(Online_Logo_Login(frame));
        Language_Index = LANGUAGE_ENGLISH;
        const std::int32_t state = VEQ_Module.Online_State;
        EXPECT_TRUE(frame.isVisible());
        EXPECT_EQ(frame.windowTitle().toStdString(), CAPTION_ONLINE_EDITION);
        const bool service_kept = !VEQ_Module.Password.View().empty();
        frame.Destroy();
        poll.stop();
        Log_Capture(nullptr);

        EXPECT_EQ(state, c.State);
        EXPECT_EQ(service_kept, c.State != VEQ_LOGIN_OFFLINE) << "offline keeps no credentials";
        EXPECT_TRUE(answers.All_Given());
        EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
        EXPECT_EQ(logo, c.Logo);
        EXPECT_EQ(choice, c.Choice);
        ASSERT_EQ(hooks_.Boxes.size(), c.Boxes.size());
        for (std::size_t k = 0; k < c.Boxes.size(); ++k) EXPECT_EQ(hooks_.Boxes[k].Text, c.Boxes[k]);
        EXPECT_EQ(vpn.Commands(), c.Commands);
        if (!c.Commands.empty()) {
            const std::vector<std::string> connect = {"connect", "-h", "gw.velquon.example:10443", "-u",
                                                      "alice"};
            const std::vector<std::string> first = vpn.Runs()[0];
            EXPECT_EQ(std::vector<std::string>(first.begin() + 1, first.end()), connect);
            EXPECT_EQ(vpn.Input(), std::string(VPN_TEST_PASSWORD) + "\n") << "the password only on the input";
        }
        Expect_No_Password(log, hooks_.Boxes, vpn.Argv());
        // The exit leaves no credential behind.
        EXPECT_TRUE(VEQ_Module.UserID.View().empty());
        EXPECT_TRUE(VEQ_Module.UserName.View().empty());
        EXPECT_TRUE(VEQ_Module.Password.View().empty());
        EXPECT_TRUE(VEQ_Module.VPN.VPN_Password.View().empty());
        EXPECT_EQ(std::getenv(ONLINE_PASSWORD_VARIABLE), nullptr) << "no program started later inherits it";
        frame_.reset();
    }
    Program_Arguments.clear();
    Parse_Command_Line(false);
    fs::remove_all(pattern);
}

// Closing, saving and leaving the program in the online edition's offline mode, where nothing can
// be saved: the user is asked whether to close without saving, and nothing is written either way.
class Online_Offline_Mode : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Init_Modules(1);
        File_Names_Reset(0);
        VEQ_Module.Online_State = VEQ_LOGIN_OFFLINE;
        // A save that goes ahead names the project Bolt.q3dprj and writes it.
        Set_File_Dialog_Runner([this](const File_Dialog_Request&) {
            File_Dialog_Answer a;
            a.Paths.push_back(project_);
            a.Filter_Index = 1;
            return a;
        });
    }
    void TearDown() override {
        Set_File_Dialog_Runner({});
        Init_Modules(1);
        File_Names_Reset(0);
        VEQ_Init(VEQ_Module);
    }

    // A 3-D project with one stage and one material, never saved.
    static void New_Project() {
        PRJ_Init_Info(PRJ.Info);
        PRJ.Info.Type = 3;
        PRJ.Info.Simulation = 4;
        project_3d_fixture::Add(project_3d_fixture::Start_Tree(), PRJ_ITEM_STAGE, 1);
        PRJ.nMaterial = 1;
    }
    // File, Close Project as the menu sends it; the dispatcher's result.
    static std::int32_t File_Close_Project_Command() {
        std::int32_t result = -1;
        Mdi_Menu_Command(0, 2130, result);
        return result;
    }
    static bool Project_Open() { return PRJ.Tree_Item.nItem > 0; }
    bool Written() const { return fs::exists(project_); }

    Scoped_Edition online_{1};
    Scoped_Settings_Env env_;
    const std::string project_ = env_.Root() + "Bolt.q3dprj";
    Scoped_Hook_Recorder rec;
};

TEST_F(Online_Offline_Mode, CloseClosesExitAsksToGoOnWithoutSavingAndSaveIsRefused) {
    constexpr unsigned CLOSE_STYLE = MB_TASKMODAL | MB_OKCANCEL | MB_ICONWARNING;
    const struct {
        const char* What;
        std::function<std::int32_t()> Run; // the status of the operation
        int Answer;                        // 0: no box is shown
        std::int32_t Status;               // a negative one: anything below 0
        bool Open_After;
    } cases[] = {
        // File, Close Project of the online edition closes without a question.
        {"close", [] { return File_Close_Project_Command(); }, 0, 0, false},
        {"exit, cancelled", [] { return Exit_Handler(); }, IDCANCEL, -1, true},
        {"exit, going on", [] { return Exit_Handler(); }, IDOK, SAVE_NOT_SAVED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        New_Project();
        rec.Clear();
        if (c.Answer != 0) rec.Script_Buttons({c.Answer});
        const std::int32_t status = c.Run();
        if (c.Status < 0)
            EXPECT_LT(status, 0);
        else
            EXPECT_EQ(status, c.Status);
        if (c.Answer == 0) {
            EXPECT_TRUE(rec.Boxes.empty());
        } else {
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, CLOSE_OFFLINE_TEXT);
            EXPECT_EQ(rec.Boxes[0].Style, CLOSE_STYLE);
        }
        EXPECT_EQ(Project_Open(), c.Open_After);
        EXPECT_EQ(VEQ_Module.Online_State, VEQ_LOGIN_OFFLINE) << "the program stays offline";
        EXPECT_FALSE(Written());
    }

    // Save and save-as are refused with their error and keep the project as it is.
    New_Project();
    rec.Clear();
    EXPECT_EQ(Save_Project(1), SAVE_FAILED);
    Save_Project_As();
    EXPECT_EQ(Save_Project_As_Status(), SAVE_FAILED);
    ASSERT_EQ(rec.Boxes.size(), 2u);
    for (const auto& box : rec.Boxes) {
        EXPECT_EQ(box.Text, SAVE_OFFLINE_TEXT);
        EXPECT_EQ(box.Style, MB_TASKMODAL | MB_ICONERROR);
    }
    EXPECT_TRUE(Project_Open());
    EXPECT_FALSE(Written());

    // A project without records closes without a word.
    Init_Modules(1);
    rec.Clear();
    EXPECT_EQ(Save_Project(0), SAVE_NOT_SAVED);
    EXPECT_TRUE(rec.Boxes.empty());

    // Logged in, the online edition asks the ordinary save question and saves.
    New_Project();
    VEQ_Module.Online_State = VEQ_LOGIN_GIVEN;
    rec.Script_Buttons({IDYES});
    EXPECT_EQ(Save_Project(0), SAVE_SAVED);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Style, MB_TASKMODAL | MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_TRUE(Written());

    // Logged in as well, Close Project closes without the save question and writes nothing.
    std::filesystem::remove(project_);
    New_Project();
    rec.Clear();
    EXPECT_EQ(File_Close_Project_Command(), 0);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_FALSE(Project_Open());
    EXPECT_FALSE(Written());
}

// What a whole run of the online edition needs: the edition, a scratch folder for its temporary and
// settings folders and the fake VPN client, and the command line of a start that gives the service's
// user. At the end the log is closed, the command line forgotten and the folder removed.
class Online_Program_Scratch {
public:
    Online_Program_Scratch() = default;
    ~Online_Program_Scratch() {
        Log_Close();
        Program_Arguments.clear();
        Parse_Command_Line(false);
        if (!Folder.empty()) fs::remove_all(Folder);
    }
    Online_Program_Scratch(const Online_Program_Scratch&) = delete;
    Online_Program_Scratch& operator=(const Online_Program_Scratch&) = delete;

    static std::string Make_Folder() {
        char pattern[] = "/tmp/quelm_online_run_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        return made ? std::string(made) + "/" : std::string();
    }

    // In this order: the folder, then what lives in it.
    Scoped_Edition Online{1};
    const std::string Folder = Make_Folder();
    const std::vector<std::string> Args = {"/opt/Quelm/ZOVIvovodu_SP3_test", "-uwid", "42", "-uwname", "bob"};
    Scoped_Env Temp{"TMPDIR", Folder.c_str()};
    // The lock in this run's own runtime folder: the test programs running beside it share theirs.
    Scoped_Env Runtime{"XDG_RUNTIME_DIR", Folder.c_str()};
    Scoped_Env Config{"XDG_CONFIG_HOME", (Folder + "config").c_str()};
    Fake_VPN VPN{Folder + "vpn/"};
};

// The whole run of the online edition: one instance at a time; with the service's credentials given
// at the start, the VPN log-in, the client connected with the deployment's settings and disconnected
// at the exit; the frame under the online caption, and the instance lock given back at the exit.
TEST(Online_Program_Run, OneInstanceLogsInConnectsAndGivesItsLockBackAtTheExit) {
    QApplication& app = Test_Application();
    Online_Program_Scratch run;
    ASSERT_FALSE(run.Folder.empty());
    Scoped_Env password(ONLINE_PASSWORD_VARIABLE, nullptr);
    const std::vector<std::string>& args = run.Args;
    Fake_VPN& vpn = run.VPN;
    ASSERT_TRUE(vpn.Ready());
    // The deployment's settings, where the program reads them at its start.
    Settings_INI("W");
    Login_Answers answers({{"Dialog_VPN_Login", "alice", VPN_TEST_PASSWORD, true}});
    Program_Arguments = args;
    Parse_Command_Line(true);
    const std::string lock_path = Single_Instance_Folder() + Single_Instance_Key + ".lock";

    // Every box of the run is answered with its default button, the start choice with "Offline"; the
    // frame is closed once it shows.
    std::vector<std::string> boxes;
    QString caption;
    bool chose = false;
    std::int32_t state = VEQ_LOGIN_OFFLINE;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (Start_Choice_Offline()) {
            chose = true;
            return;
        }
        if (answers.Poll()) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            boxes.push_back(box->text().toStdString());
            box->defaultButton()->click();
            return;
        }
        Frame_Window* frame = Frame();
        if (!frame || !frame->isVisible() || Logo_Shown() || QApplication::activeModalWidget()) return;
        caption = frame->windowTitle();
        state = VEQ_Module.Online_State;
        frame->close();
    });

    // A second instance is refused before it makes its frame.
    {
        const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        poll.start();
        EXPECT_EQ(Program_Run(app, args), 0);
        poll.stop();
        ::close(fd);
        EXPECT_EQ(boxes, std::vector<std::string>{"Program Already Running..."});
        EXPECT_TRUE(caption.isEmpty());
    }

    boxes.clear();
    EXPECT_TRUE(vpn.Commands().empty());
    Scoped_Env given(ONLINE_PASSWORD_VARIABLE, SERVICE_TEST_PASSWORD);
    std::vector<std::string> log;
    Log_Capture(&log);
    poll.start();
    EXPECT_EQ(Program_Run(app, args), 0);
    poll.stop();
    Log_Capture(nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_FALSE(chose) << "the credentials were given";
    EXPECT_TRUE(answers.All_Given());
    EXPECT_EQ(state, VEQ_LOGIN_GIVEN);
    EXPECT_EQ(vpn.Commands(), (std::vector<std::string>{"connect", "disconnect"}));
    EXPECT_EQ(vpn.Input(), std::string(VPN_TEST_PASSWORD) + "\n");
    Expect_No_Password(log, {}, vpn.Argv());
    EXPECT_TRUE(Contains(log, "CreateProcess connect 1"));
    // The log file as written.
    ASSERT_TRUE(Log_Is_Open());
    const std::string log_file = Scoped_Settings_Env::Read(Log_Path());
    EXPECT_NE(log_file.find("CreateProcess connect 1"), std::string::npos);
    Expect_No_Password({log_file}, {}, "");
    EXPECT_TRUE(VEQ_Module.Password.View().empty());
    EXPECT_TRUE(VEQ_Module.VPN.VPN_Password.View().empty());
    EXPECT_EQ(caption.toStdString(), CAPTION_ONLINE_EDITION);
    EXPECT_EQ(MsgBox_Text_Of(MsgBox.Caption), CAPTION_ONLINE_EDITION);
    // The lock is free again.
    const int fd = ::open(lock_path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
    ::unlink(lock_path.c_str());
}

// A user whose settings name Japanese meets the start's VPN log-in over a frame whose menu already
// reads Japanese (it used to be relabelled only once the log-in was over, so the first dialogs stood
// over an English menu), with the language's item checked.
TEST(Online_Program_Run, TheStartsLogInStandsOverAMenuInTheUsersLanguage) {
    QApplication& app = Test_Application();
    Online_Program_Scratch run;
    ASSERT_FALSE(run.Folder.empty());
    Scoped_Env given(ONLINE_PASSWORD_VARIABLE, SERVICE_TEST_PASSWORD);
    ASSERT_TRUE(run.VPN.Ready());
    // The user's language as the settings keep it; the program reads it at its start.
    const std::int32_t saved_language = Language_Index;
    Language_Index = LANGUAGE_JAPANESE;
    Settings_INI("W");
    Language_Index = LANGUAGE_ENGLISH;
    Login_Answers answers({{"Dialog_VPN_Login", "alice", VPN_TEST_PASSWORD, true}});

    // While the VPN log-in shows, the menu bar's items as drawn and the language checked.
    QStringList bar_at_login;
    bool japanese_checked = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        Frame_Window* frame = Frame();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != "Dialog_VPN_Login" || !w->isVisible() || !frame || !bar_at_login.isEmpty())
                continue;
            for (QAction* a : frame->menuBar()->actions()) bar_at_login << a->text();
            const QList<QAction*> languages = frame->menuBar()->actions().value(1)->menu()->actions();
            japanese_checked = languages.value(4) && languages.value(4)->isChecked();
        }
        if (answers.Poll()) return;
        if (!frame || !frame->isVisible() || QApplication::activeModalWidget()) return;
        frame->close();
    });
    poll.start();
    EXPECT_EQ(Program_Run(app, run.Args), 0);
    poll.stop();
    EXPECT_TRUE(answers.All_Given());
    EXPECT_EQ(bar_at_login.join(" | ").toStdString(), "ファイル(&F) | 言語(&L) | コンテンツ(&H)");
    EXPECT_TRUE(japanese_checked);
    Language_Index = saved_language;
}

} // namespace
