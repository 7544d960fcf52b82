// Opening a case by the path the online pane leaves: tiny 2-D and 3-D projects written by the file
// writers, opened again by their project file; the question about the open project, a failed read,
// kinds that cannot be opened this way and paths outside the download folder.
#include "files/open_case_files.h"

#include "files/project_list_files.h"
#include "files/project_save.h"
#include "files/q2dprj_file.h"
#include "files/q2dscf_access.h"
#include "files/q2dsif_access.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "model/module_init.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/fatal.h"
#include "platform/folders.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the sinks were asked to do, in order.
struct Calls {
    std::vector<std::string> Order;
    std::string Caption;
    std::int32_t Caption_Dim = 0;
    std::int32_t Job_State = 0;
    std::int32_t Result_Dim = 0;
    std::string Result_File;
    int Saves = 0;
    bool Save_Result = true;
    bool Step_Read = false;
};

class Open_Case_Files_Test : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = Temp_Folder() + "open_case_files_" + std::to_string(::getpid()) + "_" +
                  std::to_string(++counter) + "/Web/";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        download_ = folder_;
        Reset();
        Install_Sinks();
    }

    // Sinks that note what they were asked.
    void Install_Sinks() {
        Open_Case_Sinks s;
        s.Close_Windows = [this] { calls_.Order.push_back("close"); };
        s.Create_Project_Pane = [this] { calls_.Order.push_back("pane"); };
        s.Save_Project = [this] {
            ++calls_.Saves;
            return calls_.Save_Result;
        };
        s.Set_Frame_Caption = [this](const std::string& name, std::int32_t dim) {
            calls_.Caption = name;
            calls_.Caption_Dim = dim;
        };
        s.Set_Job_State = [this](std::int32_t state) { calls_.Job_State = state; };
        s.Read_Result = [this](std::int32_t dim) {
            calls_.Result_Dim = dim;
            calls_.Result_File = std::string(PST.File.View());
            return calls_.Step_Read;
        };
        s.Show_Result_Panes = [this](bool step) { calls_.Order.push_back(step ? "panes+step" : "panes"); };
        s.Check_Tool_Window_Items = [this] { calls_.Order.push_back("checks"); };
        Set_Open_Case_Sinks(std::move(s));
    }
    void TearDown() override {
        Set_Open_Case_Sinks({});
        VEQ_Module.Open_Path.Set("");
        fs::remove_all(fs::path(folder_).parent_path().parent_path());
        download_.clear();
        Reset();
    }

    // The records as a fresh program holds them; the module reset reads the online settings again,
    // so the download folder is put back.
    void Reset() {
        Init_Modules(2);
        PM2D_Free();
        Q3DSIF_Reset();
        PRJ_Init_Info(PRJ_Scratch.Info);
        for (auto& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
        VEQ_Module.Download_Path.Set(download_);
    }

    // Writes a project `base` of dimension `dim` (no bodies, one title) with its project,
    // condition and information files, the project file under `project_name`.
    void Write_Case(int dim, const std::string& base, const std::string& project_name) {
        const char* ext[2][4] = {{"q2dscf", "q2dsif", "q2dsrf", "q2dspf"},
                                 {"q3dscf", "q3dsif", "q3dsrf", "q3dspf"}};
        PRJ_Scratch.Info.Problem = 1;
        for (int k = 0; k < 4; ++k) File_Names.Table[2][4 + k].Name.Set(base + "." + ext[dim - 2][k]);
        if (dim == 2) {
            PM2D.SCF.Title.Set("tiny 2-D case");
            ASSERT_TRUE(Open_QUELM2D_Q2DPRJ(folder_ + project_name, "W"));
            ASSERT_TRUE(Open_QUELM2D_Q2DSCF(folder_ + base + ".q2dscf", "W"));
            ASSERT_TRUE(Open_QUELM2D_Q2DSIF(folder_ + base + ".q2dsif", "W"));
        } else {
            PM3D.SCF.Title.Set("tiny 3-D case");
            ASSERT_TRUE(Open_QUELM3D_Q3DPRJ(folder_ + project_name, "W"));
            ASSERT_TRUE(Open_QUELM3D_Q3DSCF(folder_ + base + ".q3dscf", "W"));
            ASSERT_TRUE(Open_QUELM3D_Q3DSIF(folder_ + base + ".q3dsif", "W"));
        }
        Reset();
    }

    // An open project holding one workpiece.
    static void Hold_A_Workpiece() {
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ.nWPCS = 1;
    }

    bool Open(const std::string& path) {
        VEQ_Module.Open_Path.Set(path);
        return Open_Case_Files();
    }

    std::string folder_;
    std::string download_;
    Calls calls_;
    Scoped_Settings_Env env_;
};

TEST_F(Open_Case_Files_Test, OpensEachDimensionByItsProjectFileKeepingTheCase) {
    struct Case {
        int Dim;
        std::string Base, Project, Result;
    };
    for (const Case& c : {Case{2, "Forging", "Forging.Q2DPRJ", "Forging.q2dsrf"},
                          Case{3, "Cup", "Cup.q3dprj", "Cup.q3dsrf"}}) {
        SCOPED_TRACE(c.Project);
        calls_ = {};
        Write_Case(c.Dim, c.Base, c.Project);
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(Open(folder_ + c.Project));
        EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes.front().Text;

        // The records were read and the tree built again.
        if (c.Dim == 2) {
            EXPECT_EQ(PRJ.Info.Title.View(), "tiny 2-D case");
        } else {
            EXPECT_EQ(PRJ.Info.Title.View(), "tiny 3-D case");
        }
        EXPECT_GT(PRJ.Tree_Item.nItem, 0);
        EXPECT_EQ(PRJ.Info.Type, c.Dim);

        // The file tables hold the names as they were given, upper case included.
        for (int t : {1, 2})
            for (int s : {0, 1}) {
                EXPECT_EQ(File_Names.Table[t][s].Name.View(), c.Project) << t << s;
                EXPECT_EQ(File_Names.Table[t][s].Folder.View(), folder_) << t << s;
                EXPECT_EQ(File_Names.Table[t][s].Flag, 1);
            }
        EXPECT_EQ(File_Names.Table[1][4].Name.View(), c.Base + (c.Dim == 2 ? ".q2dscf" : ".q3dscf"));
        EXPECT_EQ(File_Names.Table[2][5].Name.View(), c.Base + (c.Dim == 2 ? ".q2dsif" : ".q3dsif"));
        EXPECT_EQ(File_Names.File_Kind, 1);
        EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), c.Project);
        EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Folder.View(), folder_);

        // Caption, result and panes.
        EXPECT_EQ(calls_.Caption, c.Base);
        EXPECT_EQ(calls_.Caption_Dim, c.Dim);
        EXPECT_EQ(calls_.Job_State, 5);
        EXPECT_EQ(calls_.Result_Dim, c.Dim);
        EXPECT_EQ(calls_.Result_File, folder_ + c.Result);
        EXPECT_EQ(PST.File_Loaded, 1);
        EXPECT_EQ(calls_.Order, (std::vector<std::string>{"close", "pane", "panes", "checks"}));
        Reset();
    }
}

// No settings were stored yet (a first run): what the user set in the online pane in this run
// outlives the opening of a downloaded case.
TEST_F(Open_Case_Files_Test, OpeningACaseKeepsTheOnlineListWidthsAndFolderWhenNoSettingsAreStored) {
    Write_Case(2, "Forging", "Forging.q2dprj");
    const std::int32_t widths[VEQ_COLUMN_COUNT] = {20, 140, 90, 90, 120, 60, 75};
    std::copy(widths, widths + VEQ_COLUMN_COUNT, VEQ_Module.widSubItem);
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(Open(folder_ + "Forging.q2dprj"));
    EXPECT_EQ(std::vector<std::int32_t>(VEQ_Module.widSubItem, VEQ_Module.widSubItem + VEQ_COLUMN_COUNT),
              std::vector<std::int32_t>(widths, widths + VEQ_COLUMN_COUNT));
    EXPECT_EQ(VEQ_Module.Download_Path.View(), download_);
}

TEST_F(Open_Case_Files_Test, TheOpenProjectIsSavedDiscardedOrKeptAsAnswered) {
    struct Case {
        int Button;
        bool Has_Sink, Saved, Opens;
    };
    const Case cases[] = {
        {IDCANCEL, true, true, false}, // cancel: nothing changes
        {IDNO, true, true, true},      // discard
        {IDYES, true, true, true},     // saved, then opened
        {IDYES, true, false, false},   // the save failed: the project is kept
        {IDYES, false, true, false},   // no save command: the project is kept
    };
    Write_Case(2, "Forging", "Forging.q2dprj");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Button << c.Has_Sink << c.Saved);
        Reset();
        Hold_A_Workpiece();
        calls_ = {};
        calls_.Save_Result = c.Saved;
        if (!c.Has_Sink) Set_Open_Case_Sinks({});
        Scoped_Hook_Recorder rec;
        rec.Script_Buttons({c.Button});
        EXPECT_EQ(Open(folder_ + "Forging.q2dprj"), c.Opens);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Style, MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(calls_.Saves, c.Button == IDYES && c.Has_Sink ? 1 : 0);
        EXPECT_EQ(PRJ.nWPCS, c.Opens ? 0 : 1);
        if (!c.Opens) {
            EXPECT_TRUE(calls_.Order.empty());
        }
        if (!c.Has_Sink) Install_Sinks();
    }
}

// The question before a downloaded case takes the open project's place is asked in the user's
// language and names the open project's file, as the program's other save questions do.
TEST_F(Open_Case_Files_Test, TheSaveQuestionIsInTheUsersLanguageAndNamesTheOpenProject) {
    Write_Case(3, "Upset", "Upset.q3dprj");
    const std::int32_t saved_language = Language_Index;
    const struct {
        std::int32_t Language;
        const char* Open_Project; // the open project's file name, nullptr: never saved
        const char* Text;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Bolt.q3dprj", "Save changes to 'Bolt.q3dprj' ?"},
        {LANGUAGE_ENGLISH, nullptr, "Save changes to a file?"},
        {LANGUAGE_JAPANESE, "Bolt.q3dprj", "'Bolt.q3dprj' への変更を保存しますか?"},
        {LANGUAGE_JAPANESE, nullptr, "変更をファイルに保存しますか?"},
        {LANGUAGE_KOREAN, nullptr, "변경 내용을 파일에 저장하시겠습니까?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Reset();
        Hold_A_Workpiece();
        File_Name_Entry& open = File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_FILE_ENTRY];
        File_Name_Entry_Clear(open);
        if (c.Open_Project) File_Name_Entry_Set(open, c.Open_Project, folder_);
        Language_Index = c.Language;
        Scoped_Hook_Recorder rec;
        rec.Script_Buttons({IDCANCEL});
        EXPECT_FALSE(Open(folder_ + "Upset.q3dprj"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, c.Text);
        EXPECT_EQ(PRJ.nWPCS, 1) << "cancelled: the open project stays";
    }
    Language_Index = saved_language;
}

TEST_F(Open_Case_Files_Test, AFailedReadStopsAndResetsEverything) {
    Write_Case(2, "Forging", "Forging.q2dprj");
    {
        std::ofstream bad(folder_ + "Forging.q2dsif", std::ios::trunc);
        bad << "not an information file\n";
    }
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(Open(folder_ + "Forging.q2dprj"));
    EXPECT_FALSE(rec.Boxes.empty()); // the reader said why
    // The condition file was read before the failure: nothing of it stays.
    EXPECT_EQ(PM2D.SCF.Title.View(), "");
    EXPECT_EQ(PRJ.Tree_Item.nItem, 0);
    EXPECT_EQ(File_Names.Table[1][4].Name.View(), "");
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Flag, 0);
    EXPECT_EQ(calls_.Caption, "");
    EXPECT_EQ(calls_.Job_State, 0);
    EXPECT_EQ(calls_.Order, (std::vector<std::string>{"close", "pane", "checks"}));

    // A missing project file stops the same way.
    fs::remove(folder_ + "Forging.q2dprj");
    EXPECT_FALSE(Open(folder_ + "Forging.q2dprj"));
    EXPECT_EQ(File_Names.Table[1][1].Name.View(), "");
}

// A stop inside the opening after every file was read (the project build, the result: an internal
// check, a file larger than memory) is shown, and the opening ends as a failed read does: every
// record reset, nothing half-built left.
TEST_F(Open_Case_Files_Test, AStopWhileBuildingIsShownAndResetsEverything) {
    struct Case {
        const char* what;
        std::function<void()> stop;
        std::string shown;
    };
    const Case cases[] = {
        {"internal check", [] { Fatal_Stop("E2 -> Face"); }, "E2 -> Face"},
        {"file larger than memory", [] { throw std::bad_alloc(); }, "Not enough memory"},
        {"other standard exception", [] { throw std::length_error("vector"); }, "vector"},
    };
    Write_Case(2, "Forging", "Forging.q2dprj");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls_ = Calls();
        Open_Case_Sinks s;
        s.Close_Windows = [this] { calls_.Order.push_back("close"); };
        s.Read_Result = [&c](std::int32_t) -> bool {
            c.stop();
            return true;
        };
        s.Check_Tool_Window_Items = [this] { calls_.Order.push_back("checks"); };
        Set_Open_Case_Sinks(std::move(s));
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open(folder_ + "Forging.q2dprj"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find(c.shown), std::string::npos) << rec.Boxes[0].Text;
        EXPECT_EQ(PM2D.SCF.Title.View(), "");
        EXPECT_EQ(PRJ.Tree_Item.nItem, 0);
        EXPECT_EQ(File_Names.Table[1][4].Name.View(), "");
        EXPECT_EQ(calls_.Order, (std::vector<std::string>{"close", "checks"}));
    }
}

TEST_F(Open_Case_Files_Test, KindsThatCannotBeOpenedAreRefusedWithAMessage) {
    for (const char* name : {"case.e3ddrf", "case.E2DDRF", "case.prj", "case", "dir.q2dprj/case"}) {
        SCOPED_TRACE(name);
        Reset();
        Hold_A_Workpiece();
        calls_ = {};
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open(folder_ + name));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find("cannot be opened this way"), std::string::npos);
        EXPECT_EQ(PRJ.nWPCS, 1); // no question, nothing closed
        EXPECT_TRUE(calls_.Order.empty());
    }
    // The refusal in the user's language, the path in it.
    const struct {
        std::int32_t Language;
        const char* Text;
    } languages[] = {{LANGUAGE_CHINESE_SIMPLIFIED, "此类文件不能以这种方式打开 : "},
                     {LANGUAGE_JAPANESE, "この種類のファイルはこの方法では開けません : "},
                     {LANGUAGE_KOREAN, "이 종류의 파일은 이 방법으로 열 수 없습니다 : "}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.Language);
        Language_Index = l.Language;
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open(folder_ + "case.prj"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, l.Text + folder_ + "case.prj");
    }
    Language_Index = LANGUAGE_ENGLISH;
    // An empty path does nothing at all.
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(Open(""));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(PRJ.nWPCS, 1);
}

TEST_F(Open_Case_Files_Test, PathsOutsideTheDownloadFolderAreRefused) {
    Write_Case(2, "Forging", "Forging.q2dprj");
    const std::string outside = fs::path(folder_).parent_path().parent_path().string() + "/";
    fs::copy_file(folder_ + "Forging.q2dprj", outside + "Forging.q2dprj");
    fs::create_symlink(outside + "Forging.q2dprj", folder_ + "Link.q2dprj");
    for (const std::string& path : {outside + "Forging.q2dprj", folder_ + "../Forging.q2dprj",
                                    folder_ + "Link.q2dprj", std::string("Forging.q2dprj")}) {
        SCOPED_TRACE(path);
        Reset();
        Hold_A_Workpiece();
        calls_ = {};
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open(path));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find("download folder"), std::string::npos);
        EXPECT_EQ(PRJ.nWPCS, 1);
        EXPECT_TRUE(calls_.Order.empty());
    }
    // In the user's language.
    Language_Index = LANGUAGE_CHINESE_TRADITIONAL;
    {
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open(outside + "Forging.q2dprj"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "案例文檔不在下載資料夾中 : " + outside + "Forging.q2dprj");
    }
    Language_Index = LANGUAGE_ENGLISH;

    // Without a download folder only an absolute path free of ".." is taken.
    download_.clear();
    VEQ_Module.Download_Path.Set("");
    for (const std::string& path : {folder_ + "../Web/Forging.q2dprj", std::string("Web/Forging.q2dprj")}) {
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open(path)) << path;
        ASSERT_EQ(rec.Boxes.size(), 1u);
    }
    Scoped_Hook_Recorder rec;
    EXPECT_TRUE(Open(folder_ + "Forging.q2dprj"));
}

} // namespace
