// File, New after a project was closed, in the running program: the project-information dialog
// starts from the closed project's information (its title, its folder, cold or hot forming, the
// simulation and the units), with no file name and the default box unticked. A project that was saved
// and opened again is cold or hot by its workpiece's flow-stress model, as the opening judges it.
#include "../qt_test_app.h"
#include "box_stl.h"
#include "program_walk.h"
#include "scoped_env.h"

#include "app/file_dialogs.h"
#include "app/frame_window.h"
#include "app/shell.h"
#include "files/workspace_import.h"
#include "model/records/process_tree_walk.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/workspace/record_openers.h"
#include "model/workspace/workspace_drop.h"
#include "ui/project/project_info_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the second New's dialog showed.
struct New_After_Close_Seen {
    bool Dialog = false;
    QString Title, File;
    bool Cold = false, Hot = false, Three_D_Closed = false, Newton = false, Save_As_Default = true;
};

// The entry of the first stage's group of that kind, 0 when there is none.
std::int32_t New_After_Close_Group(std::int32_t kind) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (const std::int32_t e : PRJ_Tree_Entries_Below(t, 1))
        if (t.Kind(e) == kind) return e;
    return 0;
}

// Starts the program; File, New: cold, 3-D without flash, Newton, the title "Upset", OK. The billet
// from an STL file and a material of flow-stress model `model` go onto the workpiece, File, Save as
// Upset.q3dprj, Close; with `reopen` File, Open of the project and Close again. Then File, New, whose
// dialog is looked at and cancelled, and the program closed.
New_After_Close_Seen Run_New_After_Close(std::int8_t model, bool reopen, const std::string& scratch) {
    QApplication& app = Test_Application();
    Scoped_Env tmpdir("TMPDIR", scratch);
    Scoped_Env config("XDG_CONFIG_HOME", scratch + "config");
    Test_Box_Stl_Write(scratch + "billet.stl", {0, 0, 0}, {10, 10, 10});
    const std::string project = scratch + "Upset.q3dprj";
    Program_Walk_Answer_Files(project);

    New_After_Close_Seen seen;
    int state = 0;
    int news = 0;
    QTimer poll;
    poll.setInterval(50);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A walk that stops somewhere ends the program rather than the test run.
        if (clock.elapsed() > 60000 && state < 7) {
            ADD_FAILURE() << "the walk stopped in step " << state << " with "
                          << (modal ? modal->objectName().toStdString() : std::string("no dialog"))
                          << ", project menu " << Frame_Project_Menu_Shown() << ", tree items "
                          << PRJ.Tree_Item.nItem;
            state = 8;
            if (modal) modal->close();
            if (Frame_Window* frame = Frame()) QTimer::singleShot(0, frame, [frame] { frame->close(); });
            return;
        }
        if (Program_Walk_Answer_Box()) return;
        Frame_Window* frame = Program_Walk_Frame();
        if (!frame) return;
        auto* dialog = modal && modal->objectName() == "Dialog_PRJ_INFO"
                           ? static_cast<PRJ_Info_Dialog*>(modal)
                           : nullptr;
        if (state == 0 && !modal) {
            state = 1;
            QTimer::singleShot(0, frame, [] { Frame_Command(1110); });
        } else if (state == 1 && dialog && news == 0) {
            news = 1;
            QTest::mouseClick(dialog->Zaveduv_Button(0), Qt::LeftButton, {}, QPoint(8, 8));
            QTest::mouseClick(dialog->Simulation_Button(3), Qt::LeftButton, {}, QPoint(8, 8));
            QTest::mouseClick(dialog->Unit_Button(1), Qt::LeftButton, {}, QPoint(8, 8));
            dialog->Title_Edit()->selectAll();
            QTest::keyClicks(dialog->Title_Edit(), "Upset");
            QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
        } else if (state == 1 && !modal && Frame_Project_Menu_Shown()) {
            state = 2;
            // Posted: the steps below run the program's own boxes and dialogs, which this poll answers.
            QTimer::singleShot(0, frame, [&scratch, &project, model] {
                EXPECT_EQ(PRJ.Info.Zaveduv, 1);
                // Insert, Model, From File, dragged onto the workpiece; Insert, Material, New, the same.
                EXPECT_TRUE(Import_Model_File(scratch + "billet.stl"));
                WSP_Set_New_Material_Dialogs(
                    [model](Material& m) {
                        m.Name.Set("Billet steel");
                        m.PlasticityModel = model;
                        const double c[6] = {800.0, 0.01, 0.2, 0, 0, 0};
                        std::copy(c, c + 6, m.FormConstants);
                        return 1;
                    },
                    nullptr);
                WSP_New_Material();
                WSP_Set_New_Material_Dialogs(nullptr, nullptr);
                const std::int32_t group = New_After_Close_Group(PRJ_ITEM_WORKPIECE);
                EXPECT_GT(group, 0);
                const std::vector<std::int32_t> rows{0, 1};
                EXPECT_EQ(PRJ_Drop_Workspace_Rows({0, group - 1}, rows), 2);
                Frame_Command(2140); // File, Save
                EXPECT_TRUE(fs::exists(project));
                Frame_Command(2130); // File, Close Project
            });
        } else if (state == 2 && !modal && !Frame_Project_Menu_Shown()) {
            state = reopen ? 3 : 5;
            QTimer::singleShot(0, frame, [reopen] { Frame_Command(reopen ? 1120 : 1110); });
        } else if (state == 3 && !modal && Frame_Project_Menu_Shown()) {
            state = 4;
            QTimer::singleShot(0, frame, [] { Frame_Command(2130); });
        } else if (state == 4 && !modal && !Frame_Project_Menu_Shown()) {
            state = 5;
            QTimer::singleShot(0, frame, [] { Frame_Command(1110); });
        } else if (state == 5 && dialog) {
            state = 6;
            seen.Dialog = true;
            seen.Title = dialog->Title_Edit()->text();
            seen.File = dialog->File_Edit()->text();
            seen.Cold = dialog->Zaveduv_Button(0)->isChecked();
            seen.Hot = dialog->Zaveduv_Button(1)->isChecked();
            seen.Three_D_Closed = dialog->Simulation_Button(3)->isChecked();
            seen.Newton = dialog->Unit_Button(1)->isChecked();
            seen.Save_As_Default = dialog->Save_Box()->isChecked();
            QTest::mouseClick(dialog->Cancel_Button(), Qt::LeftButton);
        } else if (state == 6 && !modal) {
            state = 7;
            QTimer::singleShot(0, frame, [frame] { frame->close(); });
        }
    });
    EXPECT_EQ(Program_Walk_Run(app, poll), 0);
    return seen;
}

TEST(File_New_After_Close, StartsFromTheClosedProjectsInformation) {
    const struct {
        const char* What;
        std::int8_t Model; // the workpiece's flow-stress model
        bool Reopen;
        bool Cold;
    } cases[] = {
        {"closed as made", 6, false, true},
        {"saved, opened again and closed: a cold model", 1, true, true},
        {"saved, opened again and closed: a hot model", 6, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        char pattern[] = "/tmp/quelm_new_close_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        const std::string scratch = std::string(pattern) + "/";
        const New_After_Close_Seen seen = Run_New_After_Close(c.Model, c.Reopen, scratch);
        ASSERT_TRUE(seen.Dialog);
        EXPECT_EQ(seen.Title, "Upset");
        EXPECT_EQ(seen.File.toStdString(), scratch) << "the folder, without the file's name";
        EXPECT_EQ(seen.Cold, c.Cold);
        EXPECT_EQ(seen.Hot, !c.Cold);
        EXPECT_TRUE(seen.Three_D_Closed);
        EXPECT_TRUE(seen.Newton);
        EXPECT_FALSE(seen.Save_As_Default);
        fs::remove_all(scratch);
    }
}

} // namespace
