// File, New in the running program, through its own start-up: the project-information dialog that
// the program installs asks for the new project's classification; OK makes the project of the
// choices with its pane shown, Cancel a project of the stored defaults, the choices made before the
// Cancel forgotten.
#include "../qt_test_app.h"
#include "scoped_env.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "model/display_state.h"
#include "model/project_info.h"
#include "model/project_record.h"
#include "model/workspace_module.h"
#include "platform/log.h"
#include "ui/project_info_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A click on the indicator of a radio button or check box, where a user clicks: the middle of a
// wide button may lie beyond its text, which is no hit.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

struct Seen {
    bool Dialog = false;
    QString Caption;
    bool Project_Menu = false;
    bool Project_Pane = false;
    PRJ_Info Info;
    std::int32_t Workspace_Unit = 0;
};

// Starts the program with a fresh settings folder, posts File, New once the frame is up, lets `act`
// answer the information dialog, records what the new project holds, then closes the program
// (answering No to the save question).
Seen Run_File_New(const std::function<void(PRJ_Info_Dialog&)>& act) {
    QApplication& app = Test_Application();
    char pattern[] = "/tmp/quelm_new_XXXXXX";
    EXPECT_NE(::mkdtemp(pattern), nullptr);
    const std::string scratch = std::string(pattern) + "/";
    Scoped_Env tmpdir("TMPDIR", scratch);
    Scoped_Env config("XDG_CONFIG_HOME", scratch + "config");

    Seen seen;
    int state = 0;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
            return;
        }
        Frame_Window* frame = Frame();
        if (!frame || !frame->isVisible()) return;
        if (state == 0) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "Dialog_Logo" && w->isVisible()) return;
            state = 1;
            QTimer::singleShot(0, frame, [] { Frame_Command(1110); });
        } else if (state == 1 && modal && modal->objectName() == "Dialog_PRJ_INFO") {
            state = 2;
            auto* dialog = static_cast<PRJ_Info_Dialog*>(modal);
            seen.Dialog = true;
            seen.Caption = dialog->windowTitle();
            act(*dialog);
        } else if (state == 2 && !modal && Frame_Project_Menu_Shown()) {
            state = 3;
            seen.Project_Menu = true;
            seen.Project_Pane = Pane_Visible(WINDOW_PROJECT);
            seen.Info = PRJ.Info;
            seen.Workspace_Unit = WSP.Info.Unit;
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

TEST(File_New_Info, CancelKeepsTheStoredDefaults) {
    const Seen seen = Run_File_New([](PRJ_Info_Dialog& d) {
        Click(d.Simulation_Button(2));
        Click(d.Unit_Button(1));
        QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
    });
    ASSERT_TRUE(seen.Dialog);
    EXPECT_TRUE(seen.Project_Menu);
    EXPECT_FALSE(seen.Project_Pane);
    // Without stored defaults: plane strain, kgf, and the analysis kind left for the first model;
    // the 3-D simulation and Newton clicked before the Cancel are gone.
    EXPECT_EQ(seen.Info.Simulation, 2);
    EXPECT_EQ(seen.Info.Type, 0);
    EXPECT_EQ(seen.Info.Unit, 1);
    EXPECT_EQ(seen.Workspace_Unit, 1);
}

} // namespace
