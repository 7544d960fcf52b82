// File, New in the running program, through its own start-up: the project-information dialog that
// the program installs asks for the new project's classification; OK makes the project of the
// choices with its pane shown; Cancel, Esc or the close box make none and leave the frame as it was
// before New (menus and their states, toolbars, panes, the project information), and New then works
// as at first.
#include "../qt_test_app.h"
#include "program_walk.h"
#include "scoped_env.h"

#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "app/shell.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "platform/log.h"
#include "ui/project/project_info_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A click on the indicator of a radio button or check box, where a user clicks: the middle of a
// wide button may lie beyond its text, which is no hit.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// What a person sees of the frame: the menu on its bar and its items' states, the toolbars shown,
// the file toolbar's button states, the panes and the shortcut toolbar.
struct Frame_Look {
    bool Frame_Menu = false; // Menu_Frame, the menu while no project is open
    std::vector<std::int32_t> Menu_States;
    std::vector<std::string> Toolbars;
    std::vector<std::int32_t> File_Buttons;
    std::vector<bool> Panes;
    bool Shortcut_Toolbar = false;
    bool operator==(const Frame_Look&) const = default;
};

Frame_Look Look(Frame_Window& frame) {
    Frame_Look look;
    look.Frame_Menu = Frame_Shown_Menu() == Menu_Frame;
    const Menu_Handle file = Menu_Sub_Menu(Frame_Shown_Menu(), 0);
    for (int k = 0; k < Menu_Item_Count(file); ++k)
        look.Menu_States.push_back(Menu_Item_State(file, k, MENU_BY_POSITION));
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        if (bar->isVisible()) look.Toolbars.push_back(bar->objectName().toStdString());
    for (std::int32_t id = 1; id <= 6; ++id) look.File_Buttons.push_back(Toolbar_Get_State(Toolbar_File, id));
    for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING, WINDOW_JOB})
        look.Panes.push_back(Pane_Exists(pane));
    look.Shortcut_Toolbar = Toolbar_Show_Window() != nullptr;
    return look;
}

struct Seen {
    bool Dialog = false;
    QString Caption;
    bool Project_Menu = false;
    bool Project_Pane = false;
    PRJ_Info Info;
    std::int32_t Workspace_Unit = 0;
    Frame_Look Before, After_Cancel;
    bool Second_New_Made_A_Project = false;
    QString Title_Shown; // the dialog's Title box as it opened
    QString Root_Label;  // the project tree's top item after OK
    // The file state after OK: the slot in use and whether the save table still names a file.
    std::int32_t File_Kind = -1;
    bool Save_File_Named = false;
};

// Starts the program with a fresh settings folder (holding `ini` as the settings file a previous run
// left, when given), posts File, New once the frame is up, lets `act` answer the information dialog,
// records what the new project holds, then closes the program (answering No to the save question).
Seen Run_File_New(const std::function<void(PRJ_Info_Dialog&)>& act, const std::string& ini = {}) {
    QApplication& app = Test_Application();
    char pattern[] = "/tmp/quelm_new_XXXXXX";
    EXPECT_NE(::mkdtemp(pattern), nullptr);
    const std::string scratch = std::string(pattern) + "/";
    Scoped_Env tmpdir("TMPDIR", scratch);
    Scoped_Env config("XDG_CONFIG_HOME", scratch + "config");
    if (!ini.empty()) {
        const fs::path folder = fs::path(scratch) / "config/TOVK/QUELM_2014";
        fs::create_directories(folder);
        std::ofstream(folder / "QUELM_2014.ini", std::ios::binary) << ini;
    }

    Seen seen;
    int state = 0;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (Program_Walk_Answer_Box()) return;
        QWidget* modal = QApplication::activeModalWidget();
        Frame_Window* frame = Frame();
        if (!frame || !frame->isVisible()) return;
        if (state == 0) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "Dialog_Logo" && w->isVisible()) return;
            state = 1;
            seen.Before = Look(*frame);
            // A file named for the next save, in another slot than the project file's.
            File_Names.Table[2][1].Flag = 1;
            File_Names.File_Kind = 3;
            QTimer::singleShot(0, frame, [] { Frame_Command(1110); });
        } else if (state == 1 && modal && modal->objectName() == "Dialog_PRJ_INFO") {
            state = 2;
            auto* dialog = static_cast<PRJ_Info_Dialog*>(modal);
            seen.Dialog = true;
            seen.Caption = dialog->windowTitle();
            seen.Title_Shown = dialog->Title_Edit()->text();
            act(*dialog);
        } else if (state == 2 && !modal && Frame_Project_Menu_Shown()) {
            state = 5;
            seen.Project_Menu = true;
            seen.Project_Pane = Pane_Visible(WINDOW_PROJECT);
            seen.Info = PRJ.Info;
            seen.Workspace_Unit = WSP.Info.Unit;
            seen.File_Kind = File_Names.File_Kind;
            seen.Save_File_Named = false;
            for (const File_Name_Entry& e : File_Names.Table[2]) seen.Save_File_Named |= e.Flag != 0;
            if (auto* tree = Pane_Contents(WINDOW_PROJECT)->findChild<QTreeView*>())
                seen.Root_Label = tree->model()->index(0, 0).data().toString();
            QTimer::singleShot(0, frame, [frame] { frame->close(); });
        } else if (state == 2 && !modal) {
            // No project: the frame as it was, and New works again.
            state = 3;
            QTest::qWait(50);
            seen.After_Cancel = Look(*frame);
            seen.Info = PRJ.Info;
            QTimer::singleShot(0, frame, [] { Frame_Command(1110); });
        } else if (state == 3 && modal && modal->objectName() == "Dialog_PRJ_INFO") {
            state = 4;
            QTest::mouseClick(static_cast<PRJ_Info_Dialog*>(modal)->OK_Button(), Qt::LeftButton);
        } else if (state == 4 && !modal && Frame_Project_Menu_Shown()) {
            state = 5;
            seen.Second_New_Made_A_Project = Pane_Visible(WINDOW_PROJECT) && Toolbar_Show_Window() != nullptr;
            QTimer::singleShot(0, frame, [frame] { frame->close(); });
        }
    });
    poll.start();
    const int code = Program_Run(app, {"/opt/Quelm/QUELM_2014_SP0"});
    poll.stop();
    EXPECT_EQ(code, 0);
    Log_Close();
    fs::remove_all(scratch);
    return seen;
}

TEST(File_New_Info, OkMakesTheProjectOfTheChoices) {
    const Seen seen = Run_File_New([](PRJ_Info_Dialog& d) {
        Click(d.Simulation_Button(2));
        Click(d.Zaveduv_Button(1));
        Click(d.Unit_Button(1));
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    });
    ASSERT_TRUE(seen.Dialog);
    EXPECT_EQ(seen.Caption, "Process Information");
    EXPECT_TRUE(seen.Project_Menu);
    EXPECT_TRUE(seen.Project_Pane);
    EXPECT_EQ(seen.Info.Type, 3);
    EXPECT_EQ(seen.Info.Simulation, 3);
    EXPECT_EQ(seen.Info.Zaveduv, 2);
    EXPECT_EQ(seen.Info.Unit, 2);
    EXPECT_EQ(seen.Workspace_Unit, 2);
}

// A new project's classification differs from the closed state's, and a change of the kind of
// analysis, cold or hot forming or the dimension starts the project as never saved: the next save
// asks for the project file and names none, whatever an earlier file left named.
TEST(File_New_Info, AChangedClassificationStartsTheProjectAsNeverSaved) {
    const struct {
        const char* What;
        std::function<void(PRJ_Info_Dialog&)> Choose;
        std::int32_t File_Kind;
        bool Named;
    } cases[] = {
        {"3-D", [](PRJ_Info_Dialog& d) { Click(d.Simulation_Button(2)); }, 1, false},
        {"hot forming", [](PRJ_Info_Dialog& d) { Click(d.Zaveduv_Button(1)); }, 1, false},
        {"units only", [](PRJ_Info_Dialog& d) { Click(d.Unit_Button(1)); }, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const Seen seen = Run_File_New([&c](PRJ_Info_Dialog& d) {
            c.Choose(d);
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        });
        ASSERT_TRUE(seen.Project_Menu);
        EXPECT_EQ(seen.File_Kind, c.File_Kind);
        EXPECT_EQ(seen.Save_File_Named, c.Named);
    }
}

TEST(File_New_Info, CancelEscAndTheCloseBoxLeaveTheFrameAsItWasBeforeNew) {
    const struct {
        const char* Way;
        std::function<void(PRJ_Info_Dialog&)> Act;
    } ways[] = {
        {"Cancel", [](PRJ_Info_Dialog& d) { QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton); }},
        {"Esc", [](PRJ_Info_Dialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](PRJ_Info_Dialog& d) { d.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        const Seen seen = Run_File_New([&way](PRJ_Info_Dialog& d) {
            // Choices made before the Cancel are forgotten with it.
            Click(d.Simulation_Button(2));
            Click(d.Unit_Button(1));
            way.Act(d);
        });
        ASSERT_TRUE(seen.Dialog);
        EXPECT_FALSE(seen.Project_Menu);
        EXPECT_TRUE(seen.Before.Frame_Menu);
        EXPECT_EQ(seen.After_Cancel, seen.Before);
        EXPECT_EQ(seen.After_Cancel.Panes, (std::vector<bool>{false, false, false, false}));
        EXPECT_FALSE(seen.After_Cancel.Shortcut_Toolbar);
        // File, New is not greyed: it makes the project on OK.
        ASSERT_FALSE(seen.After_Cancel.Menu_States.empty());
        EXPECT_EQ(seen.After_Cancel.Menu_States[0], 0);
        EXPECT_TRUE(seen.Second_New_Made_A_Project);
        // The 3-D simulation and Newton clicked before the Cancel did not reach the project.
        EXPECT_EQ(seen.Info.Simulation, 2);
        EXPECT_EQ(seen.Info.Unit, 1);
    }
}

// A new user's project is titled "Process": at the first start and after runs that saved no project
// defaults, the dialog's Title box shows it and the project tree's top item carries it after OK; a
// title saved as the default comes instead.
TEST(File_New_Info, ANewProjectIsTitledProcessUntilAnotherDefaultIsSaved) {
    const struct {
        const char* What;
        std::string Ini;
        const char* Title;
    } cases[] = {
        {"first start", "", "Process"},
        {"a later start", "[WindowPosi]\r\nWindow(0)=10,10,1024,768\r\n[Lang]\r\nLang_ID=0\r\n", "Process"},
        {"a saved default", "[PRJ_Info]\r\nTitle=Flange\r\nClass=1\r\n", "Flange"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const Seen seen =
            Run_File_New([](PRJ_Info_Dialog& d) { QTest::mouseClick(d.OK_Button(), Qt::LeftButton); }, c.Ini);
        ASSERT_TRUE(seen.Dialog);
        EXPECT_EQ(seen.Title_Shown, c.Title);
        EXPECT_EQ(seen.Root_Label, c.Title);
        EXPECT_EQ(seen.Info.Title.View(), c.Title);
    }
}

} // namespace
