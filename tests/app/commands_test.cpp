// The document-menu commands: routing of the dispatcher, saving, save-as and closing the project
// with the answers scripted, and the names of the command line.
#include "../qt_test_app.h"

#include "app/command_line_files.h"
#include "app/export_dialog.h"
#include "app/file_dialogs.h"
#include "app/frame_window.h"
#include "app/mdi_menu_command.h"
#include "app/save_project.h"
#include "app/save_project_as.h"
#include "app/shell.h"
#include "base/io_status.h"
#include "base/message_box.h"
#include "files/project_save.h"
#include "jobs/solver_run.h"
#include "model/module_init.h"
#include "model/records/job_module.h"
#include "model/records/post_record.h"
#include "model/records/process_settings.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "platform/folders.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::int32_t Dispatch(std::int32_t command, std::int32_t id = 0) {
    std::int32_t result = -1;
    Mdi_Menu_Command(id, command, result);
    return result;
}

TEST(Command_Line_Names, QuotedPathsInOrder) {
    const struct {
        const char* Text;
        std::vector<std::string> Names;
    } cases[] = {
        {"\"/work/Case1.q3dprj\"", {"/work/Case1.q3dprj"}},
        {"\"/a/very/long/folder/name/first.q3dprj\" \"/b/s.q2dprj\"",
         {"/a/very/long/folder/name/first.q3dprj", "/b/s.q2dprj"}},
        {"\"/work/x.q3dprj   \"", {"/work/x.q3dprj"}}, // trailing blanks go
        {"\"\"", {""}},
        {"\"/work/a.stl\" \"/work/unclosed", {"/work/a.stl"}}, // cut after an opening quote
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Command_Line_Names(c.Text), c.Names) << c.Text;
}

TEST(Command_Line_Files, ShortAndLongNamesOpenNothing) {
    Scoped_Hook_Recorder rec;
    Open_Command_Line_Files("\"\" \"a.stl\"", "CMDLINE");
    EXPECT_TRUE(rec.Boxes.empty());
    Open_Command_Line_Files("\"/" + std::string(300, 'x') + "\"", "CMDLINE");
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text.rfind("severe : The filepath exceeds 260 characters.", 0), 0u);
    Open_Command_Line_Files("\"/" + std::string(300, 'x') + "\"", "OTHER"); // unknown source: nothing
    EXPECT_EQ(rec.Boxes.size(), 1u);
}

class Mdi_Commands : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        static int counter = 0;
        folder = Temp_Folder() + "mdi_commands_" + std::to_string(::getpid()) + "_" +
                 std::to_string(++counter) + "/";
        fs::remove_all(folder);
        fs::create_directories(folder);
        Init_Modules(1);
        File_Names_Reset(0);
        for (File_Name_Entry& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
        Q3DSIF_Reset();
        PM2D_Free();
    }
    void TearDown() override {
        Set_File_Dialog_Runner({});
        Set_Mdi_View_Routines({});
        fs::remove_all(folder);
        Init_Modules(1);
        File_Names_Reset(0);
        MDI_Resize(MDI.MDI_Table, 0);
    }

    // A 3-D project with one stage and one material, never saved.
    void New_Project() {
        PRJ_Init_Info(PRJ.Info);
        PRJ.Info.Type = 3;
        PRJ.Info.Simulation = 4;
        const std::int32_t root = project_3d_fixture::Start_Tree();
        project_3d_fixture::Add(root, PRJ_ITEM_STAGE, 1);
        PRJ.nMaterial = 1;
    }

    // The save-as dialog answers with `name` in the test folder, or is cancelled.
    void Answer_Save_As(const std::string& name) {
        Set_File_Dialog_Runner([this, name](const File_Dialog_Request&) {
            File_Dialog_Answer a;
            if (!name.empty()) a.Paths.push_back(folder + name);
            a.Filter_Index = 1;
            return a;
        });
    }

    std::string folder;
    Scoped_Settings_Env env;
    Scoped_Hook_Recorder rec;
};

TEST_F(Mdi_Commands, IdentifiersWithoutAnEntryGoToTheDocument) {
    for (std::int32_t id : {2161, 2109, 3141, 2305, 2995}) EXPECT_EQ(Dispatch(id), COMMAND_NOT_HANDLED) << id;
    for (std::int32_t id : {2110, 2174, 2210, 2930, 3120}) EXPECT_EQ(Dispatch(id), 0) << id;
    // The identifier is the low half of the word, read as a signed number.
    EXPECT_EQ(Dispatch(0x00010000 | 2110), 0);
}

TEST_F(Mdi_Commands, ViewCommandsReachTheViewRoutinesWithTheirCodes) {
    std::vector<std::pair<std::int32_t, std::int32_t>> orientations;
    int facing = 0;
    Mdi_View_Routines r;
    r.View_Set_Orientation = [&](std::int32_t id, std::int32_t code) { orientations.push_back({id, code}); };
    r.View_Update_Face_Facing = [&](std::int32_t) { ++facing; };
    Set_Mdi_View_Routines(r);
    for (std::int32_t id : {2341, 2342, 2343, 2344}) EXPECT_EQ(Dispatch(id, 0), 0);
    const std::vector<std::pair<std::int32_t, std::int32_t>> want = {{0, 3}, {0, 1}, {0, 2}, {0, 0}};
    EXPECT_EQ(orientations, want);
    EXPECT_EQ(facing, 4);

    const struct {
        std::int32_t Command, Mode;
    } drags[] = {{2321, DRAG_MODE_ZOOM},
                 {2322, DRAG_MODE_ZOOM_WINDOW},
                 {2331, DRAG_MODE_PAN},
                 {2350, DRAG_MODE_ORBIT}};
    for (const auto& d : drags) {
        Select.Mouse = 0x1234;
        Dispatch(d.Command);
        EXPECT_EQ(Select.Mouse, d.Mode << 16) << d.Command;
    }
}

TEST_F(Mdi_Commands, ZoomAndPanMoveTheViewBoxOfAValidDocumentOnly) {
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& v = MDI.MDI_Table(1);
    const double box[6] = {0, 0, 10, 20, -1, 1};
    std::copy(box, box + 6, v.View_Box);
    Dispatch(2324, 1); // zoom in
    EXPECT_DOUBLE_EQ(v.View_Box[2] - v.View_Box[0], 5.5);
    Dispatch(2325, 1); // zoom out: in then out is not the box before
    EXPECT_DOUBLE_EQ(v.View_Box[2] - v.View_Box[0], 10.0 * 0.55 * 1.55);
    const double left = v.View_Box[0];
    Dispatch(2332, 1); // "&Left": the box moves a quarter of its width
    EXPECT_DOUBLE_EQ(v.View_Box[0], left + 10.0 * 0.55 * 1.55 / 4);
    Dispatch(2324, 5); // no such document: nothing, still handled
    EXPECT_DOUBLE_EQ(v.View_Box[2] - v.View_Box[0], 10.0 * 0.55 * 1.55);
}

TEST_F(Mdi_Commands, BackgroundColorAlternates) {
    Tool.Background_Mode = 0;
    Dispatch(2940);
    EXPECT_EQ(Tool.Background_Mode, 1);
    Dispatch(2940);
    EXPECT_EQ(Tool.Background_Mode, 0);
    Tool.Background_Mode = 5;
    Dispatch(2940);
    EXPECT_EQ(Tool.Background_Mode, 0);
}

TEST_F(Mdi_Commands, SaveOfANewProjectAsksForANameAndCancelWritesNothing) {
    New_Project();
    Answer_Save_As("");
    EXPECT_EQ(Save_Project(1), SAVE_CANCELLED);
    EXPECT_TRUE(fs::is_empty(folder));

    Answer_Save_As("Bolt.q3dprj");
    EXPECT_EQ(Dispatch(2140), 0);
    for (const char* f : {"Bolt.q3dprj", "Bolt.sh", "Bolt.q3dscf", "Bolt.q3dsif", "Bolt.q3dslf"})
        EXPECT_TRUE(fs::exists(folder + f)) << f;
    EXPECT_EQ(PRJ.Info.File_Name.View(), "Bolt.q3dprj");
    EXPECT_EQ(PST.File.View(), folder + "Bolt.q3dsrf");

    // Named now: the next save writes without a dialog.
    Set_File_Dialog_Runner([](const File_Dialog_Request&) -> File_Dialog_Answer {
        ADD_FAILURE() << "no dialog expected";
        return {};
    });
    fs::remove(folder + "Bolt.q3dscf");
    EXPECT_EQ(Save_Project(1), SAVE_SAVED);
    EXPECT_TRUE(fs::exists(folder + "Bolt.q3dscf"));
}

TEST_F(Mdi_Commands, TheSaveQuestionAnswers) {
    New_Project();
    EXPECT_EQ(Save_Project_Question(), "Save changes to a file?");
    const struct {
        int Answer;
        std::int32_t Status;
    } cases[] = {{IDCANCEL, SAVE_CANCELLED}, {IDNO, SAVE_NOT_SAVED}};
    for (const auto& c : cases) {
        rec.Clear();
        rec.Script_Buttons({c.Answer});
        EXPECT_EQ(Save_Project(0), c.Status);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Style, MB_TASKMODAL | MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_TRUE(fs::is_empty(folder));
    }
    Answer_Save_As("Bolt.q3dprj");
    EXPECT_EQ(Save_Project(1), SAVE_SAVED);
    EXPECT_EQ(Save_Project_Question(), "Save changes to 'Bolt.q3dprj' ?");
}

// Closing asks to save only when the project differs from the one on disk: a Run saves before it
// starts, an export writes only its own file, while a real edit leaves something to save.
TEST_F(Mdi_Commands, CloseAsksToSaveOnlyAfterARealEdit) {
    std::vector<std::string> exported;
    Set_Every_Export_Writer([&](std::int32_t, const std::string& path, bool, std::int32_t, std::int32_t) {
        std::ofstream(path) << "exported";
        exported.push_back(path);
        return true;
    });
    const auto run = [] {
        Solver_Run_Acts acts;
        acts.Mesh_Running_Check = [](std::int32_t& status) { status = 1; };
        acts.Save_Project = [] { return Save_Project(1); };
        std::int32_t result = -1;
        Solver_Run(0, result, acts);
    };
    const auto export_as = [&](const char* kind, const char* name) {
        return [&, kind, name] {
            Set_File_Dialog_Runner([this, name](const File_Dialog_Request&) {
                File_Dialog_Answer a;
                a.Paths = {folder + "out/" + name};
                a.Filter_Index = 1;
                return a;
            });
            const std::size_t before = exported.size();
            Show_Dialog_File_Export(kind);
            EXPECT_GT(exported.size(), before) << kind << " was not exported";
        };
    };
    const struct {
        const char* What;
        std::function<void()> Act;
        bool Asked;
    } cases[] = {
        {"nothing", [] {}, false},
        {"Run", run, false},
        {"HTML report", export_as("HTM", "report.htm"), false},
        {"a second stage", [] { project_3d_fixture::Add(0, PRJ_ITEM_STAGE, 2); }, true},
    };
    fs::create_directories(folder + "out");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        New_Project();
        Answer_Save_As("Bolt.q3dprj");
        ASSERT_EQ(Save_Project(1), SAVE_SAVED);
        c.Act();
        rec.Clear();
        rec.Script_Buttons({IDCANCEL});
        const std::int32_t status = Save_Project(0);
        const std::size_t questions = std::count_if(rec.Boxes.begin(), rec.Boxes.end(), [](const auto& b) {
            return b.Text == "Save changes to 'Bolt.q3dprj' ?";
        });
        EXPECT_EQ(questions, c.Asked ? 1u : 0u);
        EXPECT_EQ(status, c.Asked ? SAVE_CANCELLED : SAVE_NOT_SAVED);
        // Close takes the same answer: the project goes without a question when nothing changed.
        rec.Clear();
        rec.Script_Buttons({IDNO});
        Dispatch(2130);
        EXPECT_EQ(PRJ.Tree_Item.nItem, 0);
        EXPECT_EQ(rec.Boxes.size(), c.Asked ? 1u : 0u);
    }
    Set_Every_Export_Writer({});
}

TEST_F(Mdi_Commands, CloseProjectCancelKeepsEverythingAndNoClosesUnsaved) {
    New_Project();
    rec.Script_Buttons({IDCANCEL});
    Dispatch(2130);
    EXPECT_EQ(PRJ.Tree_Item.nItem, 2);
    EXPECT_EQ(PRJ.Info.Type, 3);

    rec.Script_Buttons({IDNO});
    Dispatch(2130);
    EXPECT_EQ(PRJ.Tree_Item.nItem, 0);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Mdi_Commands, AFailedSaveKeepsTheProjectOpen) {
    New_Project();
    fs::create_directories(folder + "Bolt.q3dslf/keep"); // the list file cannot be written
    Answer_Save_As("Bolt.q3dprj");
    rec.Script_Buttons({IDYES});
    Dispatch(2130);
    EXPECT_EQ(PRJ.Tree_Item.nItem, 2); // not closed
    ASSERT_EQ(rec.Boxes.size(), 2u);   // the question, then the one failure
    EXPECT_EQ(rec.Boxes[1].Text.rfind("The file could not be written : " + folder + "Bolt.q3dslf", 0), 0u);
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Flag, 0);
    EXPECT_FALSE(fs::exists(folder + "Bolt.q3dprj")); // nothing of the family was written
}

// The box of a failed save speaks the user's language: its first line, the reason and the cause and
// remedy; only the path, the status code's title line and its symbolic name stay as they are. CI runs
// as root, whom a read-only folder does not stop: the save goes under a regular file.
TEST_F(Mdi_Commands, AFailedSaveTellsItInTheUsersLanguage) {
    const std::int32_t saved_language = Language_Index;
    New_Project();
    std::ofstream(folder + "plain") << "a file where a folder should be";
    const std::string path = folder + "plain/copy1.q3dprj";
    const IOSTAT_Explanation& entry = IOSTAT_Lookup(43);
    const std::string english(entry.Explanation);
    const std::string title = std::string(entry.Title_Line) + "\r\r";
    const std::string name = english.substr(0, english.find('.')) + "\r";
    const struct {
        std::int32_t Language;
        std::string Box;
    } cases[] = {
        {LANGUAGE_ENGLISH, "The file could not be written : " + path +
                               "\rThe folder does not exist: a part of its path is a file.\r\r" + title +
                               english},
        {LANGUAGE_CHINESE_TRADITIONAL, "無法寫入檔案：" + path +
                                           "\r資料夾不存在：其路徑中有一部分是檔案。\r\r" + title + name +
                                           "檔名或路徑無效：可能太長、含有不允許的字元，或者把不是資料夾的項"
                                           "目當作資料夾。請更正名稱後重試該操作。"},
        {LANGUAGE_KOREAN, "파일을 쓸 수 없습니다: " + path +
                              "\r폴더가 없습니다. 경로의 일부가 파일입니다.\r\r" + title + name +
                              "파일 이름 또는 경로가 올바르지 않습니다. 너무 길거나, 허용되지 않는 문자가 "
                              "있거나, 폴더가 아닌 것을 "
                              "폴더로 지정했을 수 있습니다. 이름을 고친 뒤 작업을 다시 하십시오."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        rec.Clear();
        Answer_Save_As("plain/copy1.q3dprj");
        EXPECT_EQ(Save_Project(1), SAVE_FAILED);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, c.Box);
        EXPECT_EQ(rec.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
    }
    Language_Index = saved_language;
}

TEST_F(Mdi_Commands, AFailedSaveAsKeepsTheProjectsNameAndJobAndWritesNothing) {
    const std::unique_ptr<Frame_Window> frame = Frame_Create();
    ASSERT_TRUE(frame);
    New_Project();
    Answer_Save_As("Bolt.q3dprj");
    ASSERT_EQ(Save_Project(1), SAVE_SAVED);
    const QString caption = frame->windowTitle();
    EXPECT_EQ(caption.toStdString(), "Bolt - " + MsgBox_Text_Of(MsgBox.Caption) + " 3D");
    std::ofstream(folder + "plain") << "a file where a folder should be";
    const std::int8_t job_state = JOB.Job.RunState = 2;
    const std::string pst_file(PST.File.View());

    for (const char* target : {"missing/copy1.q3dprj", "plain/copy1.q3dprj"}) {
        SCOPED_TRACE(target);
        rec.Clear();
        Answer_Save_As(target);
        Save_Project_As();
        EXPECT_EQ(Save_Project_As_Status(), SAVE_FAILED);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text.rfind("The file could not be written : " + folder + target +
                                              "\rThe folder does not exist",
                                          0),
                  0u)
            << rec.Boxes[0].Text;
        EXPECT_EQ(PRJ.Info.File_Name.View(), "Bolt.q3dprj");
        EXPECT_EQ(Project_Entry_Path(PROJECT_SAVE_TABLE, PROJECT_FILE_ENTRY), folder + "Bolt.q3dprj");
        EXPECT_EQ(Project_Entry_Path(PROJECT_OPEN_TABLE, PROJECT_LIST_ENTRY), folder + "Bolt.q3dslf");
        EXPECT_EQ(JOB.Job.RunState, job_state);
        EXPECT_EQ(PST.File.View(), pst_file);
        EXPECT_EQ(Save_Project_Question(), "Save changes to 'Bolt.q3dprj' ?");
        EXPECT_EQ(frame->windowTitle(), caption);
    }
    EXPECT_FALSE(fs::exists(folder + "missing"));

    // The next Save writes the project under its own name again, without a word.
    rec.Clear();
    EXPECT_EQ(Save_Project(1), SAVE_SAVED);
    EXPECT_TRUE(rec.Boxes.empty());
}

// Save As of a 3-D and of a 2-D project: each writes its own family under the new name (the 3-D one
// with its mesh-control file, the 2-D one without), carries the result and status files over, and
// empties post-processing, whose pane closes.
TEST_F(Mdi_Commands, SaveAsCarriesTheResultOverAndEmptiesPostProcessing) {
    const std::unique_ptr<Frame_Window> frame = Frame_Create();
    ASSERT_TRUE(frame);
    for (const char* d : {"2d", "3d"}) { // the mesh-control file, once there, stays: 2-D first
        SCOPED_TRACE(d);
        const std::string x = std::string("q") + d;
        New_Project();
        PRJ.Info.Type = d[0] == '2' ? 2 : 3;
        Answer_Save_As("Old." + x + "prj");
        ASSERT_EQ(Save_Project(1), SAVE_SAVED);
        std::ofstream(folder + "Old." + x + "srf") << "result";
        std::ofstream(folder + "Old." + x + "job") << "status";

        // Onto its own name: the dialog runs, nothing is copied, post-processing keeps its data.
        PST.Step.nStep = 3;
        EXPECT_EQ(Dispatch(2150), 0);
        EXPECT_EQ(Save_Project_As_Status(), SAVE_SAVED);
        EXPECT_EQ(PST.Step.nStep, 3);

        // Under a new name: the family written, result and status files copied, post-processing
        // emptied and its pane closed.
        ASSERT_TRUE(Pane_Create(WINDOW_POSTPROCESSING));
        Answer_Save_As("New." + x + "prj");
        Save_Project_As();
        EXPECT_EQ(Save_Project_As_Status(), SAVE_SAVED);
        for (const char* e : {"prj", "scf", "sif", "slf", "srf", "job"})
            EXPECT_TRUE(fs::exists(folder + "New." + x + e)) << e;
        EXPECT_EQ(fs::exists(folder + "user_defined_density.txt"), d[0] == '3');
        EXPECT_TRUE(fs::exists(folder + "Old." + x + "srf"));
        EXPECT_EQ(PST.Step.nStep, 0);
        EXPECT_EQ(PST.File.View(), folder + "New." + x + "srf");
        EXPECT_EQ(PST.File_Loaded, 1);
        EXPECT_FALSE(Pane_Exists(WINDOW_POSTPROCESSING));
        EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), "New." + x + "prj");
        EXPECT_EQ(frame->windowTitle().right(3).toStdString(), d[0] == '2' ? " 2D" : " 3D");

        // A cancelled dialog changes nothing.
        Answer_Save_As("");
        Save_Project_As();
        EXPECT_EQ(Save_Project_As_Status(), SAVE_CANCELLED);
        EXPECT_EQ(PRJ.Info.File_Name.View(), "New." + x + "prj");
        Init_Modules(1);
        File_Names_Reset(0);
    }
}

} // namespace
