// The analysis dialogs as the program wires them: the 2-D die structural analysis dialog opened from
// the upper-die popup is a modeless tool dialog (Esc and Enter from the loop's key routing, closed with
// the other tool dialogs), refused while the die mesh generation runs, and Tools, 2D3D Conversion
// opens the conversion dialog whose "..." buttons run the program's file dialogs.
#include "tests/ui/tree/analysis_dialog_fixture.h"

#include "app/file_dialogs.h"
#include "app/menu_states.h"
#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/shell.h"
#include "model/tree/die_group_commands.h"
#include "platform/qt/window_keys.h"
#include "ui/tools/t3d_convert_dialog.h"
#include "ui/tree/die_analysis_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Analysis_Dialogs_Wiring : analysis_dialog_fixture::Fixture {
    std::function<void(const Modeless_Dialog_Entry&)> saved_close = Close_Dialog_Window;

    void SetUp() override {
        Fixture::SetUp();
        Program_Window_Wiring_Install();
        PRJ.Info.Type = 2;
        DIE2.Mesh_Running = 0;
    }
    void TearDown() override {
        Close_Dialog_Window = saved_close;
        if (Die_Analysis_Dialog* d = E2D_Die_Analysis_Open_Dialog()) d->close();
        Flush();
        Set_File_Dialog_Runner({});
        DIE2.Mesh_Running = 0;
        Fixture::TearDown();
    }
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static Die_Analysis_Dialog* Open() {
        Prepare_Die(E2D.Die_Run, true);
        PRJ_Tree_Target item;
        PRJ_Type_UDIE_Die_Analysis(item);
        return E2D_Die_Analysis_Open_Dialog();
    }
    static Key_Message Key(int key) {
        Key_Message k;
        k.Key = key;
        return k;
    }
};

TEST_F(Analysis_Dialogs_Wiring, TwoDDieDialogIsAModelessToolDialog) {
    Die_Analysis_Dialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(E2D.Dialog_Window, Window_Key_Of(d));
    EXPECT_EQ(E2D.Dialog_Open, 1);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_E3D].Open, 1);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_E3D].Window.data(), d);
    // A second opening from the popup raises the same window.
    PRJ_Tree_Target item;
    PRJ_Type_UDIE_Die_Analysis(item);
    EXPECT_EQ(E2D_Die_Analysis_Open_Dialog(), d);
    EXPECT_EQ(E2D.Dialog_Window, Window_Key_Of(d));

    // Esc in one of its fields cancels it through the loop; the record and the slot go with it.
    EXPECT_TRUE(Route_Dialog_Keys(Key(Qt::Key_Escape), d->Name_Edit()));
    Flush();
    EXPECT_EQ(E2D_Die_Analysis_Open_Dialog(), nullptr);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_E3D].Open, 0);
    EXPECT_EQ(E2D.Dialog_Open, 0);
    EXPECT_EQ(E2D.Die_Run.File_Name.View(), "");

    // The closing of every tool dialog before a project change closes it as its close box does.
    d = Open();
    ASSERT_NE(d, nullptr);
    Close_Modeless_Dialogs();
    Flush();
    EXPECT_EQ(E2D_Die_Analysis_Open_Dialog(), nullptr);
    EXPECT_EQ(E2D.Dialog_Open, 0);
    EXPECT_EQ(E2D.Dialog_Window, 0);

    // Enter runs it: the program's launch is reached, and stops with its message, as neither the
    // shown result nor (unless another test put one there) the launcher beside the test program
    // exists; the die mesh generation is not left running.
    d = Open();
    ASSERT_NE(d, nullptr);
    rec.Boxes.clear();
    EXPECT_TRUE(Route_Dialog_Keys(Key(Qt::Key_Return), d->Young_Edit()));
    Flush();
    EXPECT_EQ(E2D_Die_Analysis_Open_Dialog(), nullptr);
    ASSERT_EQ(rec.Boxes.size(), 1u) << Boxes();
    const std::string& box = rec.Boxes[0].Text;
    EXPECT_TRUE(box.find("Q2DEL_2014_SP0") != std::string::npos ||
                box.find("forge.q2dsrf") != std::string::npos)
        << Boxes();
    EXPECT_EQ(DIE2.Mesh_Running, 0);
}

TEST_F(Analysis_Dialogs_Wiring, TwoDDieDialogIsRefusedWhileTheDieMeshIsGenerated) {
    DIE2.Mesh_Running = 1;
    EXPECT_EQ(Open(), nullptr);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Mesh Generation Module is still running...");
    EXPECT_EQ(E2D.Dialog_Open, 0);
}

TEST_F(Analysis_Dialogs_Wiring, ConversionCommandOpensTheDialogWithTheProgramsFileDialogs) {
    std::vector<File_Dialog_Request> asked;
    Set_File_Dialog_Runner([&](const File_Dialog_Request& r) {
        asked.push_back(r);
        File_Dialog_Answer a;
        a.Paths = {"/data/ring.q2dsrf"};
        a.Filter_Index = 1;
        return a;
    });
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<T3D_Convert_Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        shown = true;
        d->Source_Button()->click();
        EXPECT_EQ(d->Target_Name()->text().toStdString(), "ring_2d3d.q3dsrf");
        d->Close_Button()->click();
    });
    Tool_Menu_Command(2860);
    EXPECT_TRUE(shown);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].Save);
    EXPECT_EQ(asked[0].Flags, FILE_DIALOG_OPEN_FLAGS);
    EXPECT_EQ(asked[0].Default_Extension, "q2dsrf");
    EXPECT_EQ(rec.Boxes.size(), 0u) << Boxes();
}

} // namespace
