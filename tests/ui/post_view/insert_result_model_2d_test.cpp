// Insert, Model on a 2-D result file as the user goes through it: the extract-workpiece dialog lists
// the file's steps after the initial state, a row and OK take that step's workpiece loop and dies
// into the workspace as flat profile models, and the dialog is drawn in English and Korean.
#include "tests/q2dsrf_test_file.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/post_view/insert_result_dialog_driver.h"

#include "app/file_dialogs.h"
#include "app/insert_model_dialog.h"
#include "files/open_by_extension.h"
#include "files/result_step_import.h"
#include "model/records/project_record.h"
#include "model/records/result_models.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/stages/stage_model_lists.h"
#include "platform/recorder.h"
#include "post/q2dsrf_import.h"
#include "post/q3dsrf_import.h"
#include "ui/post_view/extract_step_dialog.h"

#include <QApplication>
#include <QLabel>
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

// Step k: number 10 k, a 3 x 3 node grid 2k wide whose eight outer nodes form the loop, and an upper
// and a lower die square.
Q2D_Test_Step Insert_Result_2D_Step(int k) {
    Q2D_Test_Step st;
    st.Number = 10 * k;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            st.XY.insert(st.XY.end(), {static_cast<double>(k * j), static_cast<double>(i)});
    st.Touch = {1, 2, 3, 8, 0, 4, 7, 6, 5};
    st.Elements = {1, 2, 5, 4, 2, 3, 6, 5, 4, 5, 8, 7, 5, 6, 9, 8};
    st.Analysis_Words = {{5, 1}};
    Q2D_Test_Die upper, lower;
    upper.Points = {{{0, 3}}, {{2, 3}}, {{2, 4}}, {{0, 4}}};
    lower.Points = {{{0, -2}}, {{2, -2}}, {{2, -1}}, {{0, -1}}};
    lower.Int_Words = {{6, 0}};
    st.Dies = {upper, lower};
    return st;
}

struct Insert_Result_Model_2D_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    std::string path;
    std::int32_t type_before = 0;
    std::vector<std::string> windows;
    PRE_Window_Acts saved_acts;

    void SetUp() override {
        Test_Application();
        Language_Index = 0;
        SRF_Reset(SRF);
        // The workspace takes the 2-D bodies: an empty one of no analysis kind yet.
        WSP_Free_Model(WSP.Model);
        WSP.nModel = 0;
        type_before = PRJ.Info.Type;
        PRJ.Info.Type = 0;
        path = (std::filesystem::temp_directory_path() /
                ("insert_result_2d_" + std::to_string(::getpid()) + ".q2dsrf"))
                   .string();
        Q2D_Test_File file;
        for (int k = 1; k <= 3; ++k) file.Steps.push_back(Insert_Result_2D_Step(k));
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        Set_File_Dialog_Runner([this](const File_Dialog_Request&) {
            return File_Dialog_Answer{{path}, 4, 0};
        });
        // As the program wires it.
        WSP_Set_Result_Step_Reader(Q3DSRF_Result_Step_Reader);
        Set_Q3DSRF_Step_Chooser([](const std::vector<Extract_Step_Row>& rows, const Extract_Step_File& file) {
            return Extract_WPCS_From_Result(nullptr, rows, file);
        });
        saved_acts = PRE_Get_Window_Acts();
        PRE_Window_Acts acts;
        acts.Create = [this](std::int32_t, std::string_view title) {
            windows.emplace_back(title);
            return false;
        };
        PRE_Set_Window_Acts(acts);
    }
    void TearDown() override {
        Set_File_Dialog_Runner({});
        WSP_Set_Result_Step_Reader({});
        Set_Q3DSRF_Step_Chooser({});
        PRE_Set_Window_Acts(saved_acts);
        SRF_Reset(SRF);
        WSP_Free_Model(WSP.Model);
        WSP.nModel = 0;
        Open_Set_Analysis_Kind(type_before); // the import set the kind of every record
        PRJ.Info.Type = type_before;
        Q2DSRF_Clear_State(Q2DSRF_Import_Reader());
        File_Names_Reset(0);
        Language_Index = 0;
        std::filesystem::remove(path);
    }
};

TEST_F(Insert_Result_Model_2D_Test, TheDialogListsTheStepsAndOkInsertsTheChosenStepsProfiles) {
    // In English and Korean: the three steps, never the initial state; Cancel inserts nothing.
    for (const int language : {0, 4}) {
        Language_Index = shots::LANGUAGES[language].Index;
        const QString name = QString("insert_result_2d_%1").arg(shots::LANGUAGES[language].Tag);
        EXPECT_TRUE(Insert_Result_Run_Dialog([name](Extract_Step_Dialog& d) {
            EXPECT_EQ(Insert_Result_Row_Texts(*d.List()),
                      (std::vector<std::string>{"1 10 1", "2 20 1", "3 30 1"}));
            EXPECT_FALSE(d.Empty_Note()->isVisible());
            d.List()->selectRow(2);
            QTest::qWait(50);
            shots::Expect_Drawn_Translated(d, name);
            d.Cancel_Button()->click();
        }));
    }
    EXPECT_EQ(WSP.nModel, 0);
    EXPECT_TRUE(rec.Boxes.empty());
    Language_Index = 0;
    // The row of step 30 and OK: the workpiece loop (8 points, 6 wide) and both dies.
    EXPECT_TRUE(Insert_Result_Run_Dialog([](Extract_Step_Dialog& d) {
        QTest::mouseClick(d.List()->viewport(), Qt::LeftButton, {},
                          d.List()->visualItemRect(d.List()->item(2, 1)).center());
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    }));
    ASSERT_EQ(WSP.nModel, 3);
    EXPECT_EQ(WSP.Model(1).Line.nLine, 8);
    EXPECT_EQ(WSP.Model(1).V3.nXYZ, 8);
    EXPECT_DOUBLE_EQ(WSP.Model(1).Range[1] - WSP.Model(1).Range[0], 6.0);
    EXPECT_EQ(WSP.Model(2).Line.nLine, 4);
    EXPECT_EQ(WSP.Model(3).Line.nLine, 4);
    EXPECT_EQ(windows.size(), 3u);
    for (const auto& b : rec.Boxes) ADD_FAILURE() << b.Text;
}

} // namespace
