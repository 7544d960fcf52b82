// File, Export, TXT as a user runs it on a project window: the menu command, the export file dialog,
// the program's table writer, the file on disk and the recent-file list; a file that cannot be
// written, told in the program's error box in two languages with the old file kept; and File,
// Export, CSV of the chosen steps of a 2-D result.
#include "frame_fixture.h"

#include "../q2dsrf_test_file.h"
#include "../shots.h"
#include "app/export_config_dialog.h"
#include "app/export_dialog.h"
#include "app/file_dialogs.h"
#include "app/save_project.h"
#include "base/message_box.h"
#include "export/table_export.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/recent_files.h"
#include "model/shell/shell_settings.h"
#include "platform/qt/qt_hooks.h"
#include "platform/qt/qt_menu.h"
#include "platform/safe_file.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Table_Export_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        dir_ = fs::temp_directory_path() / ("table_export_display_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Init_Module_PRJ(0);
        PRJ.Info.Type = 3; // a 3-D analysis
        // One hexahedron shown in the project window.
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.nWPCS = 1;
        Model& cube = PRJ.WPCS(1);
        Model_Resize_V3(cube, 8);
        const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
        for (int k = 0; k < 8; ++k)
            for (int j = 0; j < 3; ++j) cube.V3.XYZ(3 * k + j + 1) = corners[k][j];
        cube.V3.nXYZ = 8;
        Model_Resize_H8(cube, 1);
        const int nodes[8] = {1, 2, 4, 3, 5, 6, 8, 7};
        for (int k = 0; k < 8; ++k) cube.H8.Poly(k + 1) = nodes[k];
        cube.H8.nPoly = 1;
        for (auto& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
        Export_Table_Writers_Install();
    }

    void TearDown() override {
        Set_File_Dialog_Runner(nullptr);
        for (std::int32_t code : {18, 19, 20}) Set_Export_Writer(code, nullptr);
        Export_Frame_Set_Services({});
        Language_Index = LANGUAGE_ENGLISH;
        Init_Module_PRJ(0);
        Frame_Fixture::TearDown();
        fs::remove_all(dir_);
    }

    // A post-processing window, active, with the frame and its menus.
    std::int32_t Open_Post_Window() {
        Make_Frame();
        if (Menu_Frame == 0) Menus_Create();
        const std::int32_t id =
            Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 400, 300), "Post Processing");
        frame_->Mdi_Area()->setActiveSubWindow(Document_Window_Of(id));
        QCoreApplication::processEvents();
        return id;
    }

    std::int32_t Open_Project_Window() { return Frame_Fixture::Open_Project_Window("Project : Cube"); }

    // Chooses File, Export, TXT (or the item of menu command `item`: 2183 CSV) from the frame's
    // menu bar.
    void Choose_Export_TXT(int item = 2181) { Choose_Menu_Command(item); }

    // File, Export, TXT (or the item of menu command `item`) with the program's message boxes shown:
    // the text of each box, which is kept as picture `shot` and closed.
    std::vector<QString> Export_TXT_Answering_Boxes(const char* shot, int item = 2181) {
        std::vector<QString> texts;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text());
                shots::Save_Shot(*box, shot);
                box->accept();
            }
        });
        poll.start();
        Choose_Export_TXT(item);
        poll.stop();
        return texts;
    }

    // The file dialog answers `path` and keeps what it was asked.
    void Answer(const std::string& path) {
        Set_File_Dialog_Runner([this, path](const File_Dialog_Request& request) {
            titles_.push_back(request.Title);
            File_Dialog_Answer answer;
            answer.Paths = {path};
            answer.Filter_Index = 1;
            return answer;
        });
    }

    static std::string Content(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
    std::vector<std::string> titles_;
};

} // namespace

TEST_F(Table_Export_Display, FileExportTxtWritesTheProjectWindowAndEntersTheRecentList) {
    const std::int32_t id = Open_Project_Window();
    Answer((dir_ / "cube.txt").string());
    Choose_Export_TXT();
    ASSERT_EQ(titles_, std::vector<std::string>{"Export TXT File..."});
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
    ASSERT_TRUE(fs::is_regular_file(dir_ / "cube.txt"));
    EXPECT_EQ(Content(dir_ / "cube.txt"),
              "TITLE = \"QUELM3D to TECPLOT\"\r\n"
              "VARIABLES = \"X\", \"Y\", \"Z\"\r\n"
              "ZONE T=Workpiece_01,N=8,E=1,DATAPACKING=POINT,ZONETYPE=FEBRICK,C=BLACK\r\n"
              "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
              "  1.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
              "  0.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
              "  1.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
              "  0.0000000E+00     0.0000000E+00     1.0000000E+00\r\n"
              "  1.0000000E+00     0.0000000E+00     1.0000000E+00\r\n"
              "  0.0000000E+00     1.0000000E+00     1.0000000E+00\r\n"
              "  1.0000000E+00     1.0000000E+00     1.0000000E+00\r\n"
              "       1       2       4       3       5       6       8       7\r\n");
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), "cube.txt");
    // Nothing but the file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    fs::remove(dir_ / "cube.txt");

    // Each code reaches its own writer with the active window; the other codes keep theirs.
    std::vector<std::int32_t> seen;
    Set_Export_Writer(
        19, [&](std::int32_t code, const std::string&, bool two_d, std::int32_t kind, std::int32_t window) {
            seen = {code, two_d ? 1 : 0, kind, window};
            return false;
        });
    Answer((dir_ / "cube.dat").string());
    Show_Dialog_File_Export("DAT");
    EXPECT_EQ(seen, (std::vector<std::int32_t>{19, 0, MDI_KIND_PROJECT, id}));
    Answer((dir_ / "cube.csv").string());
    Show_Dialog_File_Export("CSV");
    EXPECT_EQ(Content(dir_ / "cube.csv").substr(0, 27), "QUELM3D to EXCEL\r\nX, Y, Z\r\n");
    EXPECT_TRUE(hooks_.Boxes.empty());
    Export_Table_Writers_Install();

    // DAT and CSV of a 2-D analysis write the 2-D tables.
    PRJ.Info.Type = 2;
    Answer((dir_ / "flat.dat").string());
    Show_Dialog_File_Export("DAT");
    EXPECT_EQ(Content(dir_ / "flat.dat").substr(0, 57),
              "TITLE = \"QUELM2D to TECPLOT\"\r\nVARIABLES = \"X\", \"Y\", \"Z\"\r\n");
    Answer((dir_ / "flat.csv").string());
    Show_Dialog_File_Export("CSV");
    EXPECT_EQ(Content(dir_ / "flat.csv").substr(0, 27), "QUELM2D to EXCEL\r\nX, Y, Z\r\n");
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Table_Export_Display, AFileThatCannotBeWrittenIsToldInTheErrorBoxAndTheOldFileStays) {
    Open_Project_Window();
    std::ofstream(dir_ / "plain", std::ios::binary) << "x";
    std::ofstream(dir_ / "kept.txt", std::ios::binary) << "old";
    Qt_Hooks qt;
    qt.Set_Owner(frame_.get());
    Install_Hooks(&qt);
    struct Case {
        std::int32_t Language;
        const char* Shot;
    };
    for (const Case& c : {Case{LANGUAGE_ENGLISH, "table_export_error_en"},
                          Case{LANGUAGE_JAPANESE, "table_export_error_ja"}}) {
        Language_Index = c.Language;
        const std::string target = (dir_ / "plain" / "cube.txt").string();
        Answer(target);
        const std::vector<QString> texts = Export_TXT_Answering_Boxes(c.Shot);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].contains(QString::fromStdString(target))) << texts[0].toStdString();
        EXPECT_NE(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), "cube.txt");
    }
    // The same through a file that exists: the old one stays when the replace fails.
    Language_Index = LANGUAGE_ENGLISH;
    Install_Hooks(&hooks_);
    Answer((dir_ / "kept.txt").string());
    Replace_Fail_At(Replace_Step::Rename, EIO);
    Choose_Export_TXT();
    Replace_Fail_At(Replace_Step::None, 0);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(hooks_.Boxes[0].Text.find("kept.txt"), std::string::npos);
    EXPECT_EQ(Content(dir_ / "kept.txt"), "old");
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Flag, 0);
}

// A model whose node lies at no finite place: File, Export, CSV refuses the table in the error box
// naming the file, the row, the zone, the node and the column, in the user's language, and the old
// file stays.
TEST_F(Table_Export_Display, ANonFiniteCoordinateIsRefusedInTheErrorBoxAndTheOldFileStays) {
    Open_Project_Window();
    PRJ.WPCS(1).V3.XYZ(8) = std::numeric_limits<double>::quiet_NaN(); // node 3, Y
    std::ofstream(dir_ / "cube.csv", std::ios::binary) << "old";
    Qt_Hooks qt;
    qt.Set_Owner(frame_.get());
    Install_Hooks(&qt);
    struct Case {
        std::int32_t Language;
        const char* Detail;
        const char* Shot;
    };
    for (const Case& c :
         {Case{LANGUAGE_ENGLISH, "Workpiece_01, node 3 (Y): expected a finite number, found \"NAN\"",
               "table_export_not_finite_en"},
          Case{LANGUAGE_JAPANESE, "Workpiece_01、節点 3 (Y)：有限の数値 が必要ですが \"NAN\" でした",
               "table_export_not_finite_ja"}}) {
        Language_Index = c.Language;
        Answer((dir_ / "cube.csv").string());
        const std::vector<QString> texts = Export_TXT_Answering_Boxes(c.Shot, 2183);
        ASSERT_EQ(texts.size(), 1u);
        const std::string text = texts[0].toStdString();
        EXPECT_NE(text.find("CSV file is illegal"), std::string::npos) << text;
        EXPECT_NE(text.find((dir_ / "cube.csv").string()), std::string::npos) << text;
        EXPECT_NE(text.find("Check on 6 row"), std::string::npos) << text;
        EXPECT_NE(text.find(c.Detail), std::string::npos) << text;
        EXPECT_EQ(Content(dir_ / "cube.csv"), "old");
    }
    Install_Hooks(&hooks_);
}

TEST_F(Table_Export_Display, StepsThatCannotBeReadAreToldInTheUsersLanguage) {
    Open_Post_Window();
    Set_Export_Config_Runner([] {
        File_Names.Step_Flag.Resize(2);
        File_Names.Step_Flag(1) = 1;
        File_Names.Step_Flag(2) = 0;
        return true;
    });
    Qt_Hooks qt;
    qt.Set_Owner(frame_.get());
    Install_Hooks(&qt);
    struct Case {
        std::int32_t Language;
        const char* Words;
        const char* Shot;
    };
    for (const Case& c : {Case{LANGUAGE_ENGLISH, "could not be read", "table_export_skipped_en"},
                          Case{LANGUAGE_CHINESE_SIMPLIFIED, "无法读取", "table_export_skipped_zh"}}) {
        Language_Index = c.Language;
        // A result of two steps whose file has gone since it was opened.
        PST_Reset(PST);
        PST_Resize_Step_Directory(PST.Step, 2);
        PST.Step.nStep = 2;
        PST.Step.Step_Number(1) = 40;
        PST.Step.Step_Number(2) = 80;
        PST.Step.Current = 2;
        PST.Variable = Model_Word(40, 0);
        PST.File.Set((dir_ / "gone.q3dsrf").string());
        Answer((dir_ / "step.txt").string());
        const std::vector<QString> texts = Export_TXT_Answering_Boxes(c.Shot);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].contains(QString::fromUtf8(c.Words))) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains("40")) << texts[0].toStdString();
        EXPECT_FALSE(fs::exists(dir_ / "step.txt"));
        EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Flag, 0);
    }
    Install_Hooks(&hooks_);
    Set_Export_Config_Runner(nullptr);
    PST_Reset(PST);
}

// A 2-D result of two steps (numbers 10 and 20), step 20 shown: File, Export, CSV with both steps
// chosen writes one file per step, each with its own step's values, tells nothing and shows step 20
// again.
TEST_F(Table_Export_Display, ChosenStepsOfATwoDimensionalResultAsCsvFromTheMenu) {
    PRJ.Info.Type = 2;
    Q2D_Test_File file;
    for (int s = 1; s <= 2; ++s) {
        Q2D_Test_Step step;
        step.Number = 10 * s;
        step.XY = {0, 0, 1, 0, 1, 1, 0, 1};
        step.Elements = {1, 2, 3, 4};
        step.Time = {static_cast<double>(s)};
        step.N_Sections[18] = {0.25 * s, 0.25 * s, 0.25 * s, 0.25 * s}; // effective strain
        step.Ranges.assign(60, 0.0);
        step.Ranges[1] = 1.0;
        file.Steps.push_back(step);
    }
    const std::string result = (dir_ / "flat.q2dsrf").string();
    ASSERT_TRUE(Q2D_Write_Test_File(result, file));
    PST_Reset(PST);
    PST.File.Set(result);
    ASSERT_TRUE(Q2DSRF_Open_Result(result));
    ASSERT_EQ(PST.Step.nStep, 2);
    PST.Step.Current = 2;
    PST.Variable = Model_Word(-40, 0);
    Read_QUELM2D_Q2DSRF(result, "R");
    ASSERT_EQ(PST.nWPCS, 1);

    Open_Post_Window();
    Set_Export_Config_Runner([] {
        File_Names.Step_Flag.Resize(2);
        File_Names.Step_Flag(1) = 1;
        File_Names.Step_Flag(2) = 1;
        return true;
    });
    Answer((dir_ / "flat.csv").string());
    hooks_.Clear();
    Choose_Export_TXT(2183);
    Set_Export_Config_Runner(nullptr);

    EXPECT_EQ(titles_, std::vector<std::string>{"Export CSV File..."});
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
    const std::string zone =
        "ZONE, T=Workpiece_01, N=4, E=1, DATAPACKING=POINT, ZONETYPE=FEQUADRILATERAL, C=BLACK\r\n";
    for (const auto& [name, value] :
         {std::pair{"flat_000010.csv", "2.5000000E-01"}, std::pair{"flat_000020.csv", "5.0000000E-01"}}) {
        const std::string text = Content(dir_ / name);
        EXPECT_EQ(text.substr(0, 63 + zone.size()),
                  "QUELM2D to EXCEL(EFFECTIVE STRAIN)\r\nX, Y, Z, EFFECTIVE STRAIN\r\n" + zone)
            << name;
        EXPECT_NE(
            text.find("\r\n0.0000000E+00, 0.0000000E+00, 0.0000000E+00, " + std::string(value) + "\r\n"),
            std::string::npos)
            << name << text;
    }
    EXPECT_FALSE(fs::exists(dir_ / "flat.csv"));
    std::vector<std::string> captions;
    for (const Recorded_Progress& p : hooks_.Progress_Calls)
        if (p.Code == 888) captions.push_back(p.Caption);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Saving File: CSV... 001/002", "Saving File: CSV... 002/002"}));
    EXPECT_EQ(PST.Step.Current, 2);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    PST_Reset(PST);
}

// Table exports write only their own files: leaving the saved project afterwards asks nothing, while
// a new title leaves something to save and is asked about.
TEST_F(Table_Export_Display, TableExportsLeaveTheSavedProjectUnchanged) {
    Open_Project_Window();
    Answer((dir_ / "Cube.q3dprj").string());
    ASSERT_EQ(Save_Project(1), SAVE_SAVED);
    const struct {
        const char* Format;
        const char* Name;
    } exports[] = {{"TXT", "cube.txt"}, {"DAT", "cube.dat"}, {"CSV", "cube.csv"}};
    for (const auto& e : exports) {
        Answer((dir_ / e.Name).string());
        Show_Dialog_File_Export(e.Format);
        EXPECT_TRUE(fs::is_regular_file(dir_ / e.Name)) << e.Format;
    }
    hooks_.Boxes.clear();
    hooks_.Script_Buttons({IDCANCEL});
    EXPECT_EQ(Save_Project(0), SAVE_NOT_SAVED);
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;

    PRJ.Info.Title.Set("Cube, renamed");
    hooks_.Script_Buttons({IDCANCEL});
    EXPECT_EQ(Save_Project(0), SAVE_CANCELLED);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text, "Save changes to 'Cube.q3dprj' ?");
}
