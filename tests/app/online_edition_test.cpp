// The online edition's log-in, close and exit, run in a build of either edition: each test sets the
// edition for its own run.
#include "../qt_test_app.h"
#include "frame_fixture.h"
#include "scoped_env.h"

#include "app/exit_handler.h"
#include "app/file_dialogs.h"
#include "app/logo_login.h"
#include "app/save_project.h"
#include "app/save_project_as.h"
#include "app/shell.h"
#include "app/startup.h"
#include "base/message_box.h"
#include "model/module_init.h"
#include "model/records/online_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/file_names.h"
#include "platform/log.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/platform/settings_env.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* CLOSE_OFFLINE_TEXT =
    "You can not save in offline mode\r\rClose the project without saving it?";
constexpr const char* SAVE_OFFLINE_TEXT = "You can not save in offline mode";
constexpr const char* HANDED_OFF_LINE = "Frame_Show_And_Login, online log-in not available: offline mode";

// Runs the program as the given edition for the life of the object.
class Scoped_Edition {
public:
    explicit Scoped_Edition(std::int32_t edition) : old_(Edition) { Edition = edition; }
    ~Scoped_Edition() { Edition = old_; }
    Scoped_Edition(const Scoped_Edition&) = delete;
    Scoped_Edition& operator=(const Scoped_Edition&) = delete;

private:
    std::int32_t old_;
};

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

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The start of the online edition: where the log-in goes from the command line, whether the logo
// shows, and that in every case the frame comes up offline under the online caption with no
// credentials kept.
class Online_Login : public Frame_Fixture {};

TEST_F(Online_Login, EveryStartEndsOfflineWithTheFrameShownAndNoCredentialsKept) {
    Scoped_Edition online(1);
    const struct {
        const char* What;
        std::vector<std::string> Args;
        const char* Password; // QUELM_UWPASS, or none
        std::vector<std::string> Boxes;
        bool Logo, Handed_Off, Choice;
    } cases[] = {
        {"nothing given: the start choice", {"/q/ZOVIvovodu_SP3"}, nullptr, {}, false, false, true},
        {"a file to open: offline at once",
         {"/q/ZOVIvovodu_SP3", "/w/case.q3dprj"},
         nullptr,
         {},
         true,
         false,
         false},
        {"complete credentials",
         {"/q/ZOVIvovodu_SP3", "-uwid", "42", "-uwname", "bob"},
         "secret",
         {},
         true,
         true,
         false},
        {"a password on the command line is refused",
         {"/q/ZOVIvovodu_SP3", "-uwid", "42", "-uwname", "bob", "-uwpass", "seen"},
         "secret",
         {ONLINE_PASSWORD_SWITCH_REFUSED},
         true,
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Frame_Window& frame = Make_Frame(false);
        VEQ_Init(VEQ_Module);
        hooks_.Clear();
        Program_Arguments = c.Args;
        Parse_Command_Line(true);
        Scoped_Env password(ONLINE_PASSWORD_VARIABLE, c.Password);
        std::vector<std::string> log;
        Log_Capture(&log);
        bool logo = false, choice = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            logo |= Logo_Shown();
            choice |= Start_Choice_Offline();
        });
        poll.start();
        EXPECT_TRUE(Online_Logo_Login(frame));
        poll.stop();
        Log_Capture(nullptr);

        EXPECT_EQ(logo, c.Logo);
        EXPECT_EQ(choice, c.Choice);
        ASSERT_EQ(hooks_.Boxes.size(), c.Boxes.size());
        for (std::size_t k = 0; k < c.Boxes.size(); ++k) EXPECT_EQ(hooks_.Boxes[k].Text, c.Boxes[k]);
        EXPECT_EQ(Contains(log, HANDED_OFF_LINE), c.Handed_Off);
        EXPECT_EQ(VEQ_Module.Online_State, VEQ_LOGIN_OFFLINE);
        EXPECT_TRUE(VEQ_Module.UserID.View().empty());
        EXPECT_TRUE(VEQ_Module.UserName.View().empty());
        EXPECT_TRUE(VEQ_Module.Password.View().empty());
        EXPECT_EQ(std::getenv(ONLINE_PASSWORD_VARIABLE), nullptr) << "no program started later inherits it";
        EXPECT_TRUE(frame.isVisible());
        EXPECT_EQ(frame.windowTitle().toStdString(), CAPTION_ONLINE_EDITION);
        frame_.reset();
    }
    Program_Arguments.clear();
    Parse_Command_Line(false);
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
    static bool Project_Open() { return PRJ.Tree_Item.nItem > 0; }
    bool Written() const { return fs::exists(project_); }

    Scoped_Edition online_{1};
    Scoped_Settings_Env env_;
    const std::string project_ = env_.Root() + "Bolt.q3dprj";
    Scoped_Hook_Recorder rec;
};

TEST_F(Online_Offline_Mode, CloseAndExitAskToGoOnWithoutSavingAndSaveIsRefused) {
    constexpr unsigned CLOSE_STYLE = MB_TASKMODAL | MB_OKCANCEL | MB_ICONWARNING;
    const struct {
        const char* What;
        std::function<std::int32_t()> Run; // the status of the operation
        int Answer;
        std::int32_t Status; // a negative one: anything below 0
        bool Open_After;
    } cases[] = {
        {"close, cancelled", [] { return Close_Project(), std::int32_t{0}; }, IDCANCEL, 0, true},
        {"close, going on", [] { return Close_Project(), std::int32_t{0}; }, IDOK, 0, false},
        {"exit, cancelled", [] { return Exit_Handler(); }, IDCANCEL, -1, true},
        {"exit, going on", [] { return Exit_Handler(); }, IDOK, SAVE_NOT_SAVED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        New_Project();
        rec.Clear();
        rec.Script_Buttons({c.Answer});
        const std::int32_t status = c.Run();
        if (c.Status < 0)
            EXPECT_LT(status, 0);
        else
            EXPECT_EQ(status, c.Status);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, CLOSE_OFFLINE_TEXT);
        EXPECT_EQ(rec.Boxes[0].Style, CLOSE_STYLE);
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
}

// The whole run of the online edition: one instance at a time, the start choice, the frame under
// the online caption, and the instance lock given back at the exit.
TEST(Online_Program_Run, OneInstanceStartsOfflineAndGivesItsLockBackAtTheExit) {
    QApplication& app = Test_Application();
    Scoped_Edition online(1);
    char pattern[] = "/tmp/quelm_online_run_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string scratch = std::string(pattern) + "/";
    Scoped_Env tmpdir("TMPDIR", scratch);
    Scoped_Env config("XDG_CONFIG_HOME", scratch + "config");
    Scoped_Env password(ONLINE_PASSWORD_VARIABLE, nullptr);
    const std::vector<std::string> args = {"/opt/Quelm/ZOVIvovodu_SP3_test"};
    Program_Arguments = args;
    Parse_Command_Line(true);
    const std::string lock_path = Single_Instance_Folder() + Single_Instance_Key + ".lock";

    // Every box of the run is answered with its default button, the start choice with "Offline"; the
    // frame is closed once it shows.
    std::vector<std::string> boxes;
    QString caption;
    bool chose = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (Start_Choice_Offline()) {
            chose = true;
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            boxes.push_back(box->text().toStdString());
            box->defaultButton()->click();
            return;
        }
        Frame_Window* frame = Frame();
        if (!frame || !frame->isVisible() || Logo_Shown()) return;
        caption = frame->windowTitle();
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
    VEQ_Module.Online_State = VEQ_LOGIN_GIVEN;
    poll.start();
    EXPECT_EQ(Program_Run(app, args), 0);
    poll.stop();
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_TRUE(chose);
    EXPECT_EQ(caption.toStdString(), CAPTION_ONLINE_EDITION);
    EXPECT_EQ(MsgBox_Text_Of(MsgBox.Caption), CAPTION_ONLINE_EDITION);
    // The lock is free again.
    const int fd = ::open(lock_path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
    ::unlink(lock_path.c_str());
    Log_Close();
    Program_Arguments.clear();
    Parse_Command_Line(false);
    fs::remove_all(scratch);
}

} // namespace
