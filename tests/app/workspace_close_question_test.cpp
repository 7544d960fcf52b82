// The workspace is no part of the project's files: leaving the project (Close Project, the program's
// exit, the opening of a downloaded case) empties it. The save question says how many of its models
// no tree holds and will be gone; its buttons keep their meaning, and a project saved since its last
// change is still asked about while such models are there.
#include "../qt_test_app.h"
#include "../shots.h"
#include "box_stl.h"

#include "app/file_dialogs.h"
#include "app/frame_menu.h"
#include "app/frame_window.h"
#include "app/mdi_menu_command.h"
#include "app/project_info_open.h"
#include "app/save_project.h"
#include "app/shell.h"
#include "files/open_case_files.h"
#include "files/project_save.h"
#include "files/workspace_import.h"
#include "model/module_init.h"
#include "model/project/project_info_settle.h"
#include "model/records/online_module.h"
#include "model/records/process_tree_walk.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/workspace/workspace_drop.h"
#include "model/workspace/workspace_unplaced_models.h"
#include "platform/folders.h"
#include "platform/qt/qt_hooks.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/platform/settings_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::int32_t Close_Project_Command() {
    std::int32_t result = -1;
    Mdi_Menu_Command(0, 2130, result);
    return result;
}

class Workspace_Close_Question : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        static int counter = 0;
        folder_ = Temp_Folder() + "workspace_close_" + std::to_string(::getpid()) + "_" +
                  std::to_string(++counter) + "/";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Test_Box_Stl_Write(folder_ + "billet.stl", {0, 0, 0}, {10, 10, 10});
        Test_Box_Stl_Write(folder_ + "upper.stl", {-10, 30, -10}, {20, 32, 20});
        Test_Box_Stl_Write(folder_ + "lower.stl", {-10, -25, -10}, {20, -23, 20});
        Language_Index = LANGUAGE_ENGLISH;
        Reset();
    }
    void TearDown() override {
        Set_File_Dialog_Runner({});
        Set_Open_Case_Sinks({});
        VEQ_Module.Open_Path.Clear();
        VEQ_Module.Download_Path.Clear();
        Language_Index = LANGUAGE_ENGLISH;
        Reset();
        fs::remove_all(folder_);
    }
    static void Reset() {
        Init_Modules(1);
        File_Names_Reset(0);
        Project_Mark_Unsaved();
    }

    // File, New on a 3-D project, then Insert, Model, From File of the billet and both plates. With
    // `bare` the project is a root and one stage without groups, which a save leaves unchanged (its
    // stage asks for no stroke control).
    void New_Project_With_Models(bool bare = false) {
        PRJ_Info_Copy(PRJ.Info, PRJ_Info_Edit);
        PRJ_Info_Edit.Type = 3;
        PRJ_Info_Edit.Simulation = 4;
        PRJ_Info_Take_Working_Copy();
        PRJ_Info_Copy(PRJ.Info, WSP.Info);
        if (bare) {
            project_3d_fixture::Add(project_3d_fixture::Start_Tree(), PRJ_ITEM_STAGE, 1);
        } else {
            PRJ_Tree_Init_Items();
        }
        for (const char* name : {"billet.stl", "upper.stl", "lower.stl"})
            ASSERT_TRUE(Import_Model_File(folder_ + name)) << name;
        ASSERT_EQ(WSP.WSP_List.nList, 3);
    }
    // Drags workspace row `row` (from 0) onto the group of the first stage.
    static void Drop(std::int32_t row, std::int32_t group_kind) {
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        std::int32_t group = 0;
        for (const std::int32_t e : PRJ_Tree_Entries_Below(t, 1))
            if (t.Kind(e) == group_kind && group == 0) group = e;
        ASSERT_GT(group, 0);
        const std::vector<std::int32_t> rows{row};
        ASSERT_EQ(PRJ_Drop_Workspace_Rows({0, group - 1}, rows), 1);
    }
    void Answer_Save_As(const std::string& name) {
        Set_File_Dialog_Runner([this, name](const File_Dialog_Request&) {
            File_Dialog_Answer a;
            a.Paths.push_back(folder_ + name);
            a.Filter_Index = 1;
            return a;
        });
    }
    std::vector<std::string> Box_Texts() const {
        std::vector<std::string> out;
        for (const Recorded_Message_Box& b : rec_.Boxes) out.push_back(b.Text);
        return out;
    }

    Scoped_Settings_Env settings_; // the exit writes the settings: into a folder of the test's own
    std::string folder_;
    Scoped_Hook_Recorder rec_;
};

std::string Lost_Text(int n) {
    return "The workspace holds " + std::to_string(n) +
           " models that are in no tree of the project. The workspace is not saved with the project: they "
           "will be gone.\r\r";
}

TEST_F(Workspace_Close_Question, CloseSaysHowManyModelsInNoTreeGo) {
    const struct {
        const char* What;
        std::vector<std::pair<std::int32_t, std::int32_t>> Drops; // row, group kind
        bool Move_Upper;                                          // the positioner's move of the plate
        int Lost;
    } cases[] = {
        {"none given to the project", {}, false, 3},
        {"the billet on the workpiece", {{0, PRJ_ITEM_WORKPIECE}}, false, 2},
        {"the upper plate, moved onto the billet",
         {{0, PRJ_ITEM_WORKPIECE}, {1, PRJ_ITEM_UPPER_DIE}},
         true,
         1},
        {"every model in a group",
         {{0, PRJ_ITEM_WORKPIECE}, {1, PRJ_ITEM_UPPER_DIE}, {2, PRJ_ITEM_LOWER_DIE}},
         true,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Reset();
        New_Project_With_Models();
        for (const auto& [row, kind] : c.Drops) Drop(row, kind);
        if (c.Move_Upper) {
            ASSERT_EQ(PRJ.nUDIE, 1);
            Model& upper = PRJ.UDIE(1);
            for (int i = 0; i < upper.V3.nXYZ; ++i) upper.V3.XYZ(upper.V3.XYZ.Lower() + 3 * i + 1) -= 20.0;
        }
        EXPECT_EQ(WSP_Models_In_No_Tree(), c.Lost);
        // Cancel keeps the project and its workspace; No closes and the workspace is gone.
        rec_.Clear();
        rec_.Script_Buttons({IDCANCEL});
        Close_Project_Command();
        const std::string question =
            (c.Lost > 0 ? Lost_Text(c.Lost) : std::string()) + "Save changes to a file?";
        EXPECT_EQ(Box_Texts(), std::vector<std::string>{question});
        ASSERT_FALSE(rec_.Boxes.empty());
        EXPECT_EQ(rec_.Boxes[0].Style, MB_TASKMODAL | MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(WSP.WSP_List.nList, 3);
        EXPECT_GT(PRJ.Tree_Item.nItem, 0);
        rec_.Clear();
        rec_.Script_Buttons({IDNO});
        Close_Project_Command();
        EXPECT_EQ(Box_Texts(), std::vector<std::string>{question});
        EXPECT_EQ(PRJ.Tree_Item.nItem, 0);
        EXPECT_EQ(WSP.WSP_List.nList, 0);
        EXPECT_EQ(WSP.nModel, 0);
    }
}

// A project saved just now asks nothing on closing; with models in no tree it asks, and Yes saves it
// again before it closes, No closes, Cancel stays.
TEST_F(Workspace_Close_Question, ASavedProjectIsAskedAboutWhileModelsWouldGo) {
    const struct {
        int Answer;
        std::int32_t Status;
    } answers[] = {{IDCANCEL, SAVE_CANCELLED}, {IDNO, SAVE_NOT_SAVED}, {IDYES, SAVE_SAVED}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.Answer);
        Reset();
        New_Project_With_Models(true);
        Answer_Save_As("Upset.q3dprj");
        ASSERT_EQ(Save_Project(1), SAVE_SAVED);
        ASSERT_FALSE(Project_Changed_Since_Save(false));
        const auto before = fs::last_write_time(folder_ + "Upset.q3dscf") - std::chrono::hours(1);
        fs::last_write_time(folder_ + "Upset.q3dscf", before);
        rec_.Clear();
        rec_.Script_Buttons({a.Answer});
        EXPECT_EQ(Save_Project(0), a.Status);
        EXPECT_EQ(Box_Texts(), std::vector<std::string>{Lost_Text(3) + "Save changes to 'Upset.q3dprj' ?"});
        // Yes wrote the project again.
        EXPECT_EQ(fs::last_write_time(folder_ + "Upset.q3dscf") != before, a.Answer == IDYES);
    }
    // The models removed from the workspace: nothing is lost and nothing changed, so nothing is asked.
    Reset();
    New_Project_With_Models(true);
    WSP_Free_List(WSP.WSP_List);
    Answer_Save_As("Upset.q3dprj");
    ASSERT_EQ(Save_Project(1), SAVE_SAVED);
    rec_.Clear();
    Close_Project_Command();
    EXPECT_TRUE(rec_.Boxes.empty());
    EXPECT_EQ(PRJ.Tree_Item.nItem, 0);
}

TEST_F(Workspace_Close_Question, ExitAndOpeningADownloadedCaseAskTheSame) {
    // The program's exit: Cancel keeps running with everything in place.
    New_Project_With_Models();
    rec_.Clear();
    rec_.Script_Buttons({IDCANCEL});
    EXPECT_EQ(Exit_Handler(), SAVE_CANCELLED);
    EXPECT_EQ(Box_Texts(), std::vector<std::string>{Lost_Text(3) + "Save changes to a file?"});
    EXPECT_EQ(WSP.nModel, 3);
    rec_.Clear();
    rec_.Script_Buttons({IDNO});
    EXPECT_EQ(Exit_Handler(), SAVE_NOT_SAVED);
    EXPECT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(WSP.nModel, 0);

    // A downloaded case opened over a project whose models are all in the workspace (the project holds
    // no record of its own): the question comes all the same.
    Reset();
    New_Project_With_Models();
    VEQ_Module.Download_Path.Set(folder_);
    VEQ_Module.Open_Path.Set(folder_ + "Case.q3dprj");
    Open_Case_Sinks sinks;
    sinks.Save_Project = [] { return Save_Project(1) == SAVE_SAVED; };
    Set_Open_Case_Sinks(sinks);
    rec_.Clear();
    rec_.Script_Buttons({IDCANCEL});
    EXPECT_FALSE(Open_Case_Files());
    EXPECT_EQ(Box_Texts(), std::vector<std::string>{Lost_Text(3) + "Save changes to a file?"});
    EXPECT_EQ(WSP.nModel, 3);
    // No goes on to the case (here a file that is not there: its reader says so).
    rec_.Clear();
    rec_.Script_Buttons({IDNO, IDOK});
    EXPECT_FALSE(Open_Case_Files());
    ASSERT_GE(rec_.Boxes.size(), 2u);
    EXPECT_EQ(rec_.Boxes[0].Text, Lost_Text(3) + "Save changes to a file?");
    EXPECT_EQ(WSP.nModel, 0);
}

TEST_F(Workspace_Close_Question, TheQuestionInEveryLanguage) {
    New_Project_With_Models();
    const struct {
        std::int32_t Language;
        const char* Start; // the beginning of the question
    } cases[] = {
        {LANGUAGE_ENGLISH, "The workspace holds 3 models that are in no tree of the project."},
        {LANGUAGE_CHINESE_SIMPLIFIED, "工作区中有 3 个模型不在项目树中。"},
        {LANGUAGE_CHINESE_TRADITIONAL, "工作區中有 3 個模型不在專案樹中。"},
        {LANGUAGE_JAPANESE, "作業領域に、プロジェクトツリーにないモデルが 3 個あります。"},
        {LANGUAGE_KOREAN, "작업 영역에 프로젝트 트리에 없는 모델이 3개 있습니다."},
    };
    for (const auto& c : cases) {
        Language_Index = c.Language;
        const std::string question = Save_Project_Question();
        EXPECT_EQ(question.rfind(c.Start, 0), 0u) << question;
        // The save question follows in the same language.
        if (c.Language != LANGUAGE_ENGLISH) {
            EXPECT_EQ(question.find("Save changes"), std::string::npos) << question;
        }
    }
}

// File, New and OK in the program's frame make a project nobody has touched yet: its tree with the
// stage, the dies and a forming condition whose stroke-control points are still to be picked (the
// save would warn of them). Closing it asks nothing, in either dimension, nor after it has been saved
// with that warning; once something of it changes, closing asks.
TEST_F(Workspace_Close_Question, ANewProjectNobodyTouchedClosesWithoutAQuestion) {
    const auto saved_dialog = Project_Info_Dialog;
    const std::unique_ptr<Frame_Window> frame = Frame_Create();
    ASSERT_TRUE(frame);
    const struct {
        const char* What;
        std::int32_t Type;
        std::int32_t Simulation;
        bool Edit;
        const char* Save_As; // saved under this name before the close (the save tells the warning)
    } cases[] = {{"3-D, untouched", 3, 4, false, nullptr},
                 {"2-D axisymmetric, untouched", 2, 1, false, nullptr},
                 {"2-D plane strain, untouched", 2, 2, false, nullptr},
                 {"2-D, saved with its stroke warning", 2, 1, false, "Ring.q2dprj"},
                 {"3-D, its title changed", 3, 4, true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Reset();
        Project_Info_Dialog = [&c](PRJ_Info& working) {
            working.Type = c.Type;
            working.Simulation = c.Simulation;
            working.Title.Set("Ring");
            return 1;
        };
        std::int32_t result = -1;
        Menu_Frame_Command(1110, result);
        ASSERT_EQ(PRJ.Info.Type, c.Type);
        ASSERT_GE(PRJ.nForming, 1) << "the new project's tree holds its stage's forming condition";
        if (c.Save_As) {
            Answer_Save_As(c.Save_As);
            rec_.Clear();
            ASSERT_EQ(Save_Project(1), SAVE_SAVED);
            ASSERT_EQ(Box_Texts().size(), 1u) << "the save tells the stroke points still to be picked";
        }
        if (c.Edit) PRJ.Info.Title.Set("Stepped shaft");
        rec_.Clear();
        rec_.Script_Buttons({IDNO});
        Close_Project_Command();
        EXPECT_EQ(Box_Texts().size(), c.Edit ? 1u : 0u);
        EXPECT_EQ(PRJ.Info.Type, 0) << "the project was closed";
    }
    Project_Info_Dialog = saved_dialog;
}

// The question as the program shows it: every text drawn whole, in the user's language, with the
// save question's three buttons; kept as a picture for a person to look at.
TEST_F(Workspace_Close_Question, TheQuestionOnScreen) {
    Qt_Hooks qt;
    const struct {
        std::int32_t Language;
        const char* Shot;
    } cases[] = {{LANGUAGE_ENGLISH, "workspace_close_question_en.png"},
                 {LANGUAGE_JAPANESE, "workspace_close_question_ja.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shot);
        Reset();
        Language_Index = c.Language;
        New_Project_With_Models();
        Install_Hooks(&qt); // the program's own boxes from here on
        std::string shown, not_drawn;
        int buttons = 0;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown = box->text().toStdString();
            not_drawn = shots::Texts_Not_Drawn(*box);
            buttons = static_cast<int>(box->buttons().size());
            shots::Save_Shot(*box, c.Shot);
            box->button(QMessageBox::Cancel)->click();
        });
        poll.start();
        Close_Project_Command();
        poll.stop();
        Install_Hooks(&rec_);
        std::string asked = Save_Project_Question(); // the box breaks its lines at each CR
        std::replace(asked.begin(), asked.end(), '\r', '\n');
        EXPECT_EQ(shown, asked);
        EXPECT_NE(shown.find(c.Language == LANGUAGE_ENGLISH ? "3 models" : "3 個"), std::string::npos);
        EXPECT_EQ(not_drawn, "");
        EXPECT_EQ(buttons, 3);
        EXPECT_EQ(WSP.nModel, 3); // Cancel kept it
    }
}

} // namespace
