// Insert, Model on a 3-D result file as the user goes through it: the file chosen in the insert
// dialog, the extract-workpiece dialog listing the file's steps, a row chosen and OK taking the
// step's bodies into the workspace, and Esc leaving everything as it was.
#include "tests/post/q3dsrf_writer.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/post_view/insert_result_dialog_driver.h"

#include "app/file_dialogs.h"
#include "app/insert_model_dialog.h"
#include "files/result_step_import.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/stages/stage_model_lists.h"
#include "platform/recorder.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_import.h"
#include "ui/post_view/extract_step_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A cube of edge h as a die block stores it (clockwise seen from outside).
void Insert_Result_Cube(double h, std::vector<double>& xyz, std::vector<std::int32_t>& tri) {
    const double corner[8][3] = {{0, 0, 0}, {h, 0, 0}, {h, h, 0}, {0, h, 0},
                                 {0, 0, h}, {h, 0, h}, {h, h, h}, {0, h, h}};
    for (const auto& c : corner) xyz.insert(xyz.end(), {c[0], c[1], c[2]});
    const std::int32_t outward[12][3] = {{1, 4, 3}, {1, 3, 2}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                                         {4, 8, 7}, {4, 7, 3}, {1, 5, 8}, {1, 8, 4}, {2, 3, 7}, {2, 7, 6}};
    for (const auto& t : outward) tri.insert(tri.end(), {t[2], t[1], t[0]});
}

// Three steps after the initial state: 10 a cube of tetrahedra, 20 a 2 x 2 x 2 block of hexahedra
// with an upper die of triangles and a lower revolved die (a transfer step), 30 a row of three
// hexahedra.
Q3D_Test_File Insert_Result_Three_Steps() {
    Q3D_Test_File file;
    file.Steps.push_back(Q3D_Test_Mesh_Step(Q3D_Test_Tet_Cube(1.0), 10, 0.1, 2));
    Q3D_Test_Step dies = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(2, 2, 2, 0.5), 20, 0.2, 1);
    dies.Packed_Kind = 2 * 100 + 1;
    Q3D_Test_Die_Block mesh;
    mesh.Upper = true;
    Insert_Result_Cube(1.0, mesh.XYZ, mesh.Tri);
    Insert_Result_Cube(2.0, mesh.Real_XYZ, mesh.Real_Tri);
    Q3D_Test_Profile_Die ring = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8});
    ring.Upper = false;
    Q3D_Test_Add_Die_Surfaces(dies, {mesh, Q3D_Test_Profile_Block(ring)});
    file.Steps.push_back(dies);
    file.Steps.push_back(Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(3, 1, 1, 1.0), 30, 0.3, 1));
    return file;
}

struct Insert_Result_Model_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    std::string path;
    std::vector<File_Dialog_Request> requests;
    // The titles of the model windows the import opened, and the window acts it replaced.
    std::vector<std::string> windows;
    PRE_Window_Acts saved_acts;

    void SetUp() override {
        Test_Application();
        Language_Index = 0;
        SRF_Reset(SRF);
        path = (std::filesystem::temp_directory_path() /
                ("insert_result_" + std::to_string(::getpid()) + ".q3dsrf"))
                   .string();
        ASSERT_TRUE(Q3D_Test_Write(path, Insert_Result_Three_Steps()));
        // The insert dialog answers with the result file under the result filter.
        Set_File_Dialog_Runner([this](const File_Dialog_Request& r) {
            requests.push_back(r);
            return File_Dialog_Answer{{path}, 4, 0};
        });
        // As the program wires it: the chosen step is read, the step chosen in the real dialog.
        WSP_Set_Result_Step_Reader(Q3DSRF_Result_Step_Reader);
        // Each inserted model gets its window; none is made here, so no record is left behind.
        saved_acts = PRE_Get_Window_Acts();
        PRE_Window_Acts acts;
        acts.Create = [this](std::int32_t, std::string_view title) {
            windows.emplace_back(title);
            return false;
        };
        PRE_Set_Window_Acts(acts);
        Set_Q3DSRF_Step_Chooser([](const std::vector<Extract_Step_Row>& rows, const Extract_Step_File& file) {
            return Extract_WPCS_From_Result(nullptr, rows, file);
        });
    }
    void TearDown() override {
        Set_File_Dialog_Runner({});
        WSP_Set_Result_Step_Reader({});
        Set_Q3DSRF_Step_Chooser({});
        PRE_Set_Window_Acts(saved_acts);
        SRF_Reset(SRF);
        Q3DSRF_Clear_State(Q3DSRF_Import_Reader());
        File_Names_Reset(0);
        Language_Index = 0;
        std::filesystem::remove(path);
    }
};

TEST_F(Insert_Result_Model_Test, EscInsertsNothingAndOkInsertsTheChosenStepsBodies) {
    const std::int32_t before = WSP.nModel;
    // Esc: the dialog lists the steps after the initial state (running number, step, stage; the
    // transfer step's stage word), and closing it inserts nothing and shows no message.
    EXPECT_TRUE(Insert_Result_Run_Dialog([this](Extract_Step_Dialog& d) {
        EXPECT_EQ(d.Name_Field()->text().toStdString(), std::filesystem::path(path).filename().string());
        EXPECT_EQ(d.Path_Field()->text().toStdString(),
                  std::filesystem::path(path).parent_path().string() + "/");
        EXPECT_EQ(Insert_Result_Row_Texts(*d.List()),
                  (std::vector<std::string>{"1 10 1", "2 20 201", "3 30 1"}));
        EXPECT_FALSE(d.Empty_Note()->isVisible());
        d.List()->selectRow(1);
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Title, "Insert model");
    EXPECT_EQ(WSP.nModel, before);
    EXPECT_EQ(SRF.nWPCS, 0);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(windows.empty());

    // The row of step 20 and OK: its workpiece and both dies reach the workspace.
    EXPECT_TRUE(Insert_Result_Run_Dialog([](Extract_Step_Dialog& d) {
        QTest::mouseClick(d.List()->viewport(), Qt::LeftButton, {},
                          d.List()->visualItemRect(d.List()->item(1, 1)).center());
        EXPECT_EQ(d.List()->currentRow(), 1);
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    }));
    ASSERT_EQ(WSP.nModel, before + 3);
    // 26 nodes of the block's surface, four quadrilaterals a side; the real die's cube; the revolved
    // die's quadrilaterals as triangles.
    EXPECT_EQ(WSP.Model(before + 1).V3.nXYZ, 26);
    EXPECT_EQ(WSP.Model(before + 1).T3.nFace, 48);
    EXPECT_EQ(WSP.Model(before + 2).T3.nFace, 12);
    EXPECT_GT(WSP.Model(before + 3).T3.nFace, 0);
    EXPECT_EQ(SRF.nWPCS, 0); // the import buffer is handed over
    EXPECT_EQ(windows.size(), 3u);
    for (const auto& b : rec.Boxes) ADD_FAILURE() << b.Text;
}

// The dialog over the file's steps is drawn with real glyphs in English and Chinese; the pictures
// are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Insert_Result_Model_Test, TheDialogOverTheResultIsDrawn) {
    const std::int32_t before = WSP.nModel;
    for (const int language : {0, 1}) {
        Language_Index = shots::LANGUAGES[language].Index;
        const QString name = QString("insert_result_%1").arg(shots::LANGUAGES[language].Tag);
        EXPECT_TRUE(Insert_Result_Run_Dialog([name](Extract_Step_Dialog& d) {
            d.List()->selectRow(1);
            QTest::qWait(50);
            shots::Expect_Drawn_Translated(d, name);
            d.Cancel_Button()->click();
        }));
    }
    EXPECT_EQ(WSP.nModel, before);
}

} // namespace
