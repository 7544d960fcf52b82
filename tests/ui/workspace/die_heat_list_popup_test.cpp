// The die heat library file as the workspace's die heat rows reach it: To Library through the
// installed writer, and a new row from the library through the file-chooser fall-back.
#include "ui/workspace/die_heat_list_popup.h"
#include "ui/workspace/workspace_add_menu.h"

#include "tests/qt_test_app.h"
#include "tests/ui/workspace_pane_fixture.h"

#include "files/die_heat_library_file.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/die_heat_list_commands.h"
#include "model/workspace/record_openers.h"
#include "model/workspace/workspace_add_menu.h"
#include "platform/recorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

class DieHeatLibraryRows : public workspace_pane_fixture::Pane {
protected:
    void SetUp() override {
        Pane::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(folder.isValid());
        dir = folder.path().toStdString() + "/";
        kept = Library_Folder[5];
        Library_Folder[5].Set(dir);
        WSP_HeatDIES_Popup_Install([] {}); // the file dialog accepts the proposal
        // A new row from the library takes the file-chooser fall-back, whatever dialogs an earlier
        // test of this program installed.
        WSP_Set_New_Record_Dialogs({});
        WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 1);
        WSP.HeatDIES(1).HeatDIESModel = 1;
        WSP.HeatDIES(1).Unit = 1;
        WSP.HeatDIES(1).InitialTemp = 250.0;
        WSP.HeatDIES(1).ContactCoefficient = 0.02;
        Add_Row(81, 1, "Die-A", "Temperature");
        Show();
    }
    void TearDown() override {
        WSP_Set_HeatDIES_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_HeatDIES_Writer(nullptr);
        WSP_Set_New_Record_Dialogs({});
        WSP_Set_Insert_Hooks(nullptr, nullptr, nullptr);
        WSP_Set_Library_File_Chooser(nullptr);
        for (int kind = 1; kind <= 6; ++kind) WSP_Set_Library_Reader(kind, nullptr);
        Library_Folder[5] = kept;
        Pane::TearDown();
    }

    QTemporaryDir folder;
    std::string dir;
    Fixed_Text<FILE_NAME_LENGTH> kept;
};

// To Library writes the row's values under the row's name; the row itself stays as it was. The file
// then comes back as a new row named after it through the chooser, with the same values.
TEST_F(DieHeatLibraryRows, ToLibraryWritesAFileThatFromLibraryReadsBack) {
    Scoped_Hook_Recorder recorder;
    WSP_HeatDIES_To_Library(0);
    EXPECT_TRUE(recorder.Boxes.empty());
    const std::string path = dir + "Die-A";
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(WSP.HeatDIES(1).Unit, 1);
    EXPECT_EQ(WSP.HeatDIES(1).InitialTemp, 250.0);

    WSP_Insert_Menu_Install(nullptr, nullptr, nullptr, [] {
        File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_LIBRARY][5], "Die-A", Library_Folder[5].View());
    });
    HeatDIES_Clear(LIB.HeatDIES);
    WSP_New_HeatDIES_From_Library();
    EXPECT_TRUE(recorder.Boxes.empty());
    ASSERT_EQ(WSP.nHeatDIES, 2);
    const HeatDIES& h = WSP.HeatDIES(2);
    EXPECT_EQ(h.Name.View(), "Die-A");
    EXPECT_EQ(h.FromLibrary, 1);
    EXPECT_EQ(h.HeatDIESModel, 1);
    EXPECT_EQ(h.InitialTemp, 250.0);
    EXPECT_EQ(h.ContactCoefficient, 0.02);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Die-A", "Die-A"}));
}

// A file that is no die heat library adds no row, changes no record and says why.
TEST_F(DieHeatLibraryRows, FromLibraryOfAnotherKindAddsNoRow) {
    QFile other(QString::fromStdString(dir + "Other"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("****\r\n*FrictionLibrary\r\n*TouchLimits\r\n 0.3\r\n");
    other.close();
    WSP_Insert_Menu_Install(nullptr, nullptr, nullptr, [] {
        File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_LIBRARY][5], "Other", Library_Folder[5].View());
    });
    Scoped_Hook_Recorder recorder;
    WSP_New_HeatDIES_From_Library();
    // The box says why the file gives no row.
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("Check on 2 row\r\rThe file is no HeatDIES library"),
              std::string::npos)
        << recorder.Boxes[0].Text;
    EXPECT_EQ(WSP.nHeatDIES, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Die-A"}));
}

} // namespace
