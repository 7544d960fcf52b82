// The file dialogs answered through the test runner: what each proposes, what it hands back through
// the file-name tables, cancels and failures, and the opening, insert, to-library and export roads
// they serve.
#include "../qt_test_app.h"

#include "model/post_view/export_steps.h"

#include "app/export_config_dialog.h"
#include "app/export_dialog.h"
#include "app/file_dialogs.h"
#include "app/frame_window.h"
#include "app/insert_model_dialog.h"
#include "app/open_dialogs.h"
#include "app/shell.h"
#include "app/to_library_dialog.h"
#include "app/tool_commands.h"
#include "base/message_box.h"
#include "export/html_report.h"
#include "files/project_list_files.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/display_state.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/shell_settings.h"
#include "platform/fatal.h"
#include "platform/recorder.h"
#include "tests/fake_desktop_opener.h"
#include "tests/platform/settings_env.h"
#include "tests/shots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Answers every file dialog with the next scripted answer and keeps the requests.
class Dialog_Script {
public:
    // Each request is recorded before an answer is looked up, so a test can inspect a dialog it
    // gave no answer for. With nothing queued the runner returns a default File_Dialog_Answer,
    // which the tests below use as the user's cancel. The lambda keeps `this`, so the script must
    // stay in place while the runner is installed.
    Dialog_Script() {
        Set_File_Dialog_Runner([this](const File_Dialog_Request& r) {
            Requests.push_back(r);
            if (Answers.empty()) return File_Dialog_Answer{};
            File_Dialog_Answer a = Answers.front();
            Answers.erase(Answers.begin());
            return a;
        });
    }
    // An empty runner replaces the lambda, which would otherwise point at a destroyed script.
    ~Dialog_Script() { Set_File_Dialog_Runner({}); }
    // The filter is the 1-based number of the type picked in the list, and the trailing 0 means
    // that the dialog reported no error.
    void Choose(std::vector<std::string> paths, std::int32_t filter) {
        Answers.push_back({std::move(paths), filter, 0});
    }
    // A failure carries no path and no filter, only the code. That code is what sets it apart from
    // a cancel.
    void Fail(std::int32_t code) { Answers.push_back({{}, 0, code}); }

    // A reference into this list holds only until the next dialog, because push_back may move the
    // elements. The tests take a new reference after each dialog they open.
    std::vector<File_Dialog_Request> Requests;
    // Answers are used up from the front, one for each dialog, so they have to be queued in the
    // order in which the dialogs will open.
    std::vector<File_Dialog_Answer> Answers;
};

// Gives each test the scripted dialogs, a recorder for message boxes and status texts, and its own
// settings environment, over program globals that are reset before and after. Members are
// destroyed in reverse order, so the dialog runner goes first, while the recorder and the
// environment still exist. TearDown runs before any of them goes.
class File_Dialogs_Test : public ::testing::Test {
protected:
    // The dialogs work on global tables, so a test must start from empty file names, freshly
    // initialised modules and no remembered filter. The Qt application comes first, as widgets
    // cannot be made without one.
    void SetUp() override {
        Test_Application();
        Init_MsgBox(false);
        File_Names_Reset(0);
        Init_Modules(2);
        File_Names_Filter = 0;
    }
    // The reset is repeated here because a failed ASSERT leaves a test at once and its changes to
    // the globals with it. PST.Variable is set by the export proposal test.
    void TearDown() override {
        File_Names_Reset(0);
        Init_Modules(2);
        PST.Variable = 0;
    }
    Scoped_Settings_Env env_;
    Scoped_Hook_Recorder rec_;
    Dialog_Script script_;
};

} // namespace

// One choice is followed through two calls. "/work/Forge/Cup.q3dprj" is stored as the folder
// "/work/Forge/" and the name "Cup.q3dprj", and the next dialog proposes "Cup" in "/work/Forge",
// without the extension and the closing slash.
TEST_F(File_Dialogs_Test, SaveAsProposesTheLastChoiceWithoutItsExtensionAndCancelKeepsIt) {
    PRJ.Info.Type = 3;
    script_.Choose({"/work/Forge/Cup.q3dprj"}, 1);
    ASSERT_TRUE(Dialog_File_Save_As());
    const File_Dialog_Request& first = script_.Requests.at(0);
    EXPECT_TRUE(first.Save);
    EXPECT_EQ(first.Title, "Save as Files");
    ASSERT_EQ(first.Filters.size(), 1u);
    EXPECT_EQ(first.Filters[0].Label, "Project Files (*.q3dprj)");
    EXPECT_EQ(first.Default_Extension, "q3dprj");
    EXPECT_EQ(first.Flags, 0x280802u);
    EXPECT_EQ(first.File_Name, "");
    // This refers to the table's own entry and is no copy, so the check after the second dialog
    // reads what the cancel left there.
    const File_Name_Entry& entry = File_Names.Table[FILE_NAME_TABLE_SAVE_AS][1];
    EXPECT_EQ(entry.Name.View(), "Cup.q3dprj");
    EXPECT_EQ(entry.Folder.View(), "/work/Forge/");
    EXPECT_EQ(File_Names_Filter, 1);
    // The command's text is set for the time of the dialog and then cleared, so one call leaves
    // exactly two texts.
    EXPECT_EQ(rec_.Status_Texts, (std::vector<std::string>{"File >> Save as", ""}));

    // A 2-D die analysis gets the 2-D project files; the cancel leaves the entry and File_Kind 0.
    PRJ.Info.Type = -2;
    // No answer is queued any more, so the runner cancels. The 2-D filter and extension come from
    // the changed project type, while the proposed name still comes from the 3-D choice.
    EXPECT_FALSE(Dialog_File_Save_As());
    const File_Dialog_Request& second = script_.Requests.at(1);
    EXPECT_EQ(second.File_Name, "Cup");
    EXPECT_EQ(second.Initial_Folder, "/work/Forge");
    EXPECT_EQ(second.Filters[0].Label, "Project Files (*.q2dprj)");
    EXPECT_EQ(second.Default_Extension, "q2dprj");
    EXPECT_EQ(File_Names.File_Kind, 0);
    EXPECT_EQ(entry.Name.View(), "Cup.q3dprj");
    EXPECT_TRUE(rec_.Boxes.empty());

    // Called directly with File_Kind 2, the procedure ends in a fatal stop, which reaches the test
    // as an exception.
    File_Names.File_Kind = 2;
    EXPECT_THROW(Dialog_File_Save_As_Proc(), Fatal_Stop_Error);
}

// Both ways to fail end in the same kind of box: the text for the error, an empty line, then the
// theme hint. One error comes from the dialog itself, the other from a path that the dialog
// returned but the caller cannot hold.
TEST_F(File_Dialogs_Test, AFailedDialogShowsTheSystemTextAndTheThemeHintCutToTheRecord) {
    PRJ.Info.Type = 3;
    script_.Fail(0x3002);
    EXPECT_FALSE(Dialog_File_Save_As());
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "A file name is not valid.\n\nPlease, disable visual themes.");
    EXPECT_EQ(rec_.Boxes[0].Style, 0x2010u);
    EXPECT_EQ(rec_.Boxes[0].Caption, "QUELM_2014_SP0");

    // A choice longer than the caller's buffer fails as too small; the long text is cut.
    script_.Choose({"/" + std::string(300, 'a') + ".q3dprj"}, 1);
    // The path has 308 characters: the slash, 300 letters and the 7 of ".q3dprj". The runner
    // reports success here, so the length is checked after the dialog has returned.
    EXPECT_FALSE(Dialog_File_Save_As());
    ASSERT_EQ(rec_.Boxes.size(), 2u);
    EXPECT_EQ(rec_.Boxes[1].Text,
              "The buffer for the file names is too small.\n\nPlease, disable visual themes.");
    // Neither failure marks the entry as set, so a later save-as has no half-stored name to
    // propose.
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_SAVE_AS][1].Flag, 0);

    MsgBox_Set_Text(MsgBox.Text, std::string(400, 'x'));
    // The message text has a fixed capacity: of the 400 characters given, at most 260 come back.
    EXPECT_LE(MsgBox_Text_Of(MsgBox.Text).size(), 260u);
}

// Three ways in which nothing gets opened: a cancel, a name that cannot be completed to an
// existing file, and a path that is too long. Only the last one shows a box.
TEST_F(File_Dialogs_Test, OpenCancelledOrUncompletableOpensNothing) {
    File_Names.File_Kind = 1;
    Open_File_Dialog();
    ASSERT_EQ(script_.Requests.size(), 1u);
    const File_Dialog_Request& r = script_.Requests[0];
    EXPECT_EQ(r.Title, "Open Files");
    EXPECT_EQ(r.Filters.size(), 6u);
    EXPECT_EQ(r.Filters[0].Pattern, "*.q2dprj;*.q3dprj;*.prj");
    EXPECT_EQ(r.Filter_Index, 1);
    EXPECT_EQ(r.Flags, 0x281804u);
    // File_Kind was set to 1 before the call, so the 0 is the dialog's own sign that nothing was
    // chosen.
    EXPECT_EQ(File_Names.File_Kind, 0);
    EXPECT_TRUE(rec_.Boxes.empty());
    EXPECT_EQ(rec_.Status_Texts, (std::vector<std::string>{"File >> Open", ""}));

    // No file of the filter's extensions beside the chosen name: nothing, silently.
    File_Names.File_Kind = 1;
    // The name has no extension, so the open code has to complete it from filter 2. The folder
    // does not exist, so no extension can match a file.
    script_.Choose({"/nonexistent/folder/case1"}, 2);
    Open_File_Dialog();
    EXPECT_EQ(File_Names.File_Kind, 0);
    EXPECT_TRUE(rec_.Boxes.empty());

    // Too long a choice: the open dialog's own text.
    File_Names.File_Kind = 1;
    script_.Choose({"/" + std::string(300, 'b') + ".q3dprj"}, 1);
    Open_File_Dialog();
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "Too many files are selected !!");
}

// A full round trip: the project is written to disk, memory is reset, and the project is opened
// again through the dialog by its bare name. The title, the type, the file names and the panes are
// then checked.
TEST_F(File_Dialogs_Test, AProjectChosenWithoutExtensionOpensWithItsCaptionAndPanes) {
    // A tiny 3-D project written by the file writers.
    const std::string folder = Temp_Folder() + "file_dialogs_open_" + std::to_string(::getpid()) + "/";
    // The process id in the folder's name keeps runs at the same time apart. Removing the folder
    // first clears what an earlier run with the same id may have left.
    fs::remove_all(folder);
    fs::create_directories(folder);
    PRJ_Scratch.Info.Problem = 1;
    const char* ext[] = {"q3dscf", "q3dsif", "q3dsrf", "q3dspf"};
    // Slots 4 to 7 take the names of the project's parts: k = 0 puts "Cup.q3dscf" in slot 4 and k
    // = 3 puts "Cup.q3dspf" in slot 7. They are set before the writers are called.
    for (int k = 0; k < 4; ++k) File_Names.Table[2][4 + k].Name.Set(std::string("Cup.") + ext[k]);
    PM3D.SCF.Title.Set("tiny 3-D case");
    ASSERT_TRUE(Open_QUELM3D_Q3DPRJ(folder + "Cup.q3dprj", "W"));
    ASSERT_TRUE(Open_QUELM3D_Q3DSCF(folder + "Cup.q3dscf", "W"));
    ASSERT_TRUE(Open_QUELM3D_Q3DSIF(folder + "Cup.q3dsif", "W"));
    // Everything the writers used is cleared, so that the values checked after opening can only
    // have come from the files.
    File_Names_Reset(0);
    Init_Modules(2);
    Q3DSIF_Reset();
    PRJ_Init_Info(PRJ_Scratch.Info);

    auto frame = Frame_Create();
    ASSERT_TRUE(frame);
    File_Names.File_Kind = 1;
    // The chosen path is "Cup" without an extension. Filter 1 covers .q2dprj, .q3dprj and .prj,
    // and of these only Cup.q3dprj was written, so that is the file to be found.
    script_.Choose({folder + "Cup"}, 1);
    Open_File_Dialog();
    // The streamed text is evaluated only when the check fails, that is when there is a box, so
    // front() is not called on an empty list.
    EXPECT_TRUE(rec_.Boxes.empty()) << rec_.Boxes.front().Text;
    EXPECT_EQ(File_Names.File_Kind, 1);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Cup - QUELM_2014_SP0 3D");
    EXPECT_EQ(PRJ.Info.Title.View(), "tiny 3-D case");
    EXPECT_EQ(PRJ.Info.Type, 3);
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_PROJECT][2].Name.View(), "Cup.q3dprj");
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), "Cup.q3dprj");
    // The test calls no writer for a .q3dsrf file. What is checked is the path the program has set
    // for the result, not that a result was read.
    EXPECT_EQ(PST.File.View(), folder + "Cup.q3dsrf");
    EXPECT_TRUE(Pane_Exists(WINDOW_PROJECT));
    EXPECT_EQ(Frame_Shown_Menu(), Menu_MDI);
    EXPECT_EQ(rec_.Status_Texts.back(), "");
    // The panes are destroyed while the frame still exists.
    for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING}) Pane_Destroy(pane);
    frame.reset();
    fs::remove_all(folder);
}

// With a workspace pane open, a project or a result goes to the starter of a further instance, and
// this instance keeps its type and its project entry. The starter is replaced by a recorder, so no
// process is started.
TEST_F(File_Dialogs_Test, AProjectOrResultWhileAWorkspaceIsOpenGoesToAFurtherInstance) {
    std::vector<std::string> started;
    Set_Second_Instance_Starter([&started](const std::string& p) { started.push_back(p); });
    auto frame = Frame_Create();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(Pane_Create(WINDOW_WORKSPACE));
    PRJ.Info.Type = 3;
    // The extension is recognised in capitals too, and the path is handed on unchanged, with its
    // capitals and its space.
    Open_File_By_Extension("/w/Other Case.Q2DPRJ");
    Open_File_By_Extension("/w/run.e3dsrf");
    EXPECT_EQ(started, (std::vector<std::string>{"/w/Other Case.Q2DPRJ", "/w/run.e3dsrf"}));
    EXPECT_EQ(PRJ.Info.Type, 3); // this instance is left as it was
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Flag, 0);
    Pane_Destroy(WINDOW_WORKSPACE);
    // The starter refers to the local list, so it is taken out while the list still exists.
    Set_Second_Instance_Starter({});
}

// Three files are chosen at once. The project takes its dimension from the first, the DXF file,
// while the entry ends up with the last, notes.txt, which is what the next insert proposes.
TEST_F(File_Dialogs_Test, InsertImportsEachChosenFileAndTheFirstChoosesTheDimension) {
    File_Names.File_Kind = 2; // a 2-D caller: DXF files first
    // The 7 is a marker that no answer in this test uses, so finding it afterwards shows that the
    // filter was not written.
    File_Names_Filter = 7;
    script_.Choose({"/m/a/Profile.DXF", "/m/a/part.stl", "/m/a/notes.txt"}, 2);
    // The button answers are queued beforehand for message boxes that the imports may bring up,
    // since nobody is there to press them.
    rec_.Script_Buttons({IDOK, IDOK, IDOK, IDOK});
    Insert_Model_Dialog();
    const File_Dialog_Request& r = script_.Requests.at(0);
    EXPECT_FALSE(r.Save);
    EXPECT_EQ(r.Title, "Insert model");
    EXPECT_EQ(r.Filter_Index, 2);
    EXPECT_EQ(r.Flags, 0x281A04u);
    EXPECT_EQ(r.Max_File_Length, 2047u);
    EXPECT_EQ(PRJ.Info.Type, 2); // the DXF file came first
    const File_Name_Entry& entry = File_Names.Table[FILE_NAME_TABLE_MODEL_IN][2];
    EXPECT_EQ(entry.Name.View(), "notes.txt"); // the last of the selection
    EXPECT_EQ(entry.Folder.View(), "/m/a/");
    EXPECT_EQ(File_Names_Filter, 7); // unchanged by a multiple selection
    EXPECT_EQ(File_Names.File_Kind, 2);
    // The first text is checked and not the last, because the imports may set status texts of
    // their own afterwards.
    EXPECT_EQ(rec_.Status_Texts.front(), "Insert >> Model >> From File");

    // The next insert proposes the last file, without extension, in its folder; a cancel imports
    // nothing and leaves the entry.
    File_Names.File_Kind = 2;
    // File_Kind had to be set again, and the queue is empty, so this call is cancelled. The 0
    // below is the cancel's doing.
    Insert_Model_Dialog();
    EXPECT_EQ(script_.Requests.at(1).File_Name, "notes");
    EXPECT_EQ(script_.Requests.at(1).Initial_Folder, "/m/a");
    EXPECT_EQ(File_Names.File_Kind, 0);
    EXPECT_EQ(entry.Name.View(), "notes.txt");
}

// Insert_Model_Dialog also serves the export of a model: File_Kind 11 makes it a save dialog,
// where 2 made it an open dialog. Both halves start from a label put into the table beforehand, as
// the records do.
TEST_F(File_Dialogs_Test, ModelExportAndToLibraryProposeTheRecordsLabel) {
    File_Names.File_Kind = 11;
    File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_MODEL_OUT][11], "Billet 1", "");
    script_.Choose({"/out/Billet 1.bdf"}, 3);
    Insert_Model_Dialog();
    const File_Dialog_Request& e = script_.Requests.at(0);
    EXPECT_TRUE(e.Save);
    EXPECT_EQ(e.Title, "Export STL File...");
    EXPECT_EQ(e.Filter_Index, 2); // binary STL first
    EXPECT_EQ(e.File_Name, "Billet 1");
    // The dialog proposed type 2 and the user picked 3. The choice is what is kept, and the label
    // in the table gives way to the chosen file name.
    EXPECT_EQ(File_Names_Filter, 3);
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_MODEL_OUT][11].Name.View(), "Billet 1.bdf");
    EXPECT_EQ(File_Names.File_Kind, 11);

    File_Names.File_Kind = 2;
    File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_LIBRARY][2], "Shear m=0.3", "/lib/Friction/");
    To_Library_Dialog();
    const File_Dialog_Request& l = script_.Requests.at(1);
    EXPECT_EQ(l.Title, "To Library: Friction");
    EXPECT_EQ(l.Filters.at(0).Label, "Friction Library Files (*.q3dlib)");
    EXPECT_EQ(l.Default_Extension, "q3dlib");
    EXPECT_EQ(l.Initial_Folder, "/lib/Friction/");
    // The label contains a dot that starts no extension. Cut like a file name, "Shear m=0.3" would
    // become "Shear m=0", so this dialog proposes the entry whole, with its folder in front.
    EXPECT_EQ(l.File_Name, "/lib/Friction/Shear m=0.3"); // whole, not split
    EXPECT_EQ(File_Names.File_Kind, 0);                  // cancelled
    // One more status text follows the dialog's own, so the one before the last is read.
    EXPECT_EQ(rec_.Status_Texts.at(rec_.Status_Texts.size() - 2), "To Library >> Friction");
}

// The proposed name depends on the export code and, for the curve exports 18 and 20, also on the
// variable on show. Row 1 has the same variable 118 as the first row and still proposes "step".
TEST_F(File_Dialogs_Test, ExportFileDialogProposalsByKindAndCurve) {
    struct Case {
        std::int32_t Code, Export_Kind, Variable_High;
        const char* Name;
        std::int32_t Filter;
    };
    const Case cases[] = {
        {20, 20, 118, "work(torque)", 1}, {20, 20, -118, "work(torque)", 1},
        {18, 18, 115, "load(xx)", 1},     {16, 16, 0, "step", 1},
        {1, 1, 118, "step", 1},           {17, 17, 0, "step", 2},
    };
    // A bare name opens in the project's folder, there being no export before.
    PRJ.Info.File_Folder.Set("/w/Cup/");
    // Each of these dialogs is cancelled, so no row leaves an export behind that the next one
    // would propose in place of the project's folder.
    for (const Case& c : cases) {
        File_Names.File_Kind = c.Code;
        File_Names.Step_Select = c.Export_Kind;
        // The variable's number sits in the upper 16 bits: 118 gives 0x00760005 and -118 gives
        // 0xFF8A0005. The shift is done unsigned because shifting a negative signed number left is
        // undefined before C++20. Both signs must give the name "work(torque)".
        PST.Variable = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.Variable_High) << 16) | 5;
        Export_File_Dialog();
        const File_Dialog_Request& r = script_.Requests.back();
        EXPECT_EQ(r.File_Name, c.Name) << c.Code;
        EXPECT_EQ(r.Initial_Folder, "/w/Cup/") << c.Code;
        EXPECT_EQ(r.Filter_Index, c.Filter) << c.Code;
        EXPECT_EQ(File_Names.File_Kind, 0);
    }
    // The HTML report proposes the project's base name in the project's folder, every time.
    File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_PROJECT][2], "Cup.q3dprj", "/w/Cup/");
    File_Names.File_Kind = 21;
    Export_File_Dialog();
    EXPECT_EQ(script_.Requests.back().File_Name, "Cup");
    // This folder comes from the project's table entry and loses its closing slash, whereas the
    // proposals above pass on the project's folder as it stands.
    EXPECT_EQ(script_.Requests.back().Initial_Folder, "/w/Cup");
    // An STL choice hands the format back.
    File_Names.File_Kind = 17;
    File_Names.Step_Select = 17;
    script_.Choose({"/w/out.stl"}, 1);
    Export_File_Dialog();
    EXPECT_EQ(File_Names.File_Kind, 17);
    EXPECT_EQ(File_Names_Filter, 1);
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_EXPORT][17].Name.View(), "out.stl");
}

TEST_F(File_Dialogs_Test, ExportRoadWritesThroughTheWriterAndRecordsOnlyWrittenFiles) {
    std::vector<std::pair<std::int32_t, std::string>> written;
    bool succeed = false;
    // The writer refers to the locals `written` and `succeed`, so changing `succeed` later changes
    // the result of the writer already installed.
    Set_Every_Export_Writer(
        [&](std::int32_t code, const std::string& path, bool, std::int32_t, std::int32_t) {
            written.emplace_back(code, path);
            return succeed;
        });
    // The recent list is emptied first, so that a Flag of 0 in its first slot means that nothing
    // was added.
    for (auto& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);

    Show_Dialog_File_Export("AVI+MOVIE"); // nothing at all
    Show_Dialog_File_Export("XYZ");
    EXPECT_TRUE(script_.Requests.empty());
    EXPECT_TRUE(rec_.Boxes.empty());

    Show_Dialog_File_Export("BMP"); // no document window
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "Could Not Find An Active Window");
    // 8208 is 0x2010, the same style as the box of a failed file dialog.
    EXPECT_EQ(rec_.Boxes[0].Style, 8208u);

    // The report needs no window; a failed write is not recorded, a written one is.
    script_.Choose({"/w/report.htm"}, 1);
    Show_Dialog_File_Export("HTM");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (std::pair<std::int32_t, std::string>{21, "/w/report.htm"}));
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Flag, 0);
    succeed = true;
    script_.Choose({"/w/report.htm"}, 1);
    Show_Dialog_File_Export("HTM");
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), "report.htm");
    EXPECT_EQ(File_Names.Step_Select, 21);
    Set_Every_Export_Writer({});

    // Without a writer the export says so and reports failure.
    Set_Export_Writer(21, {});
    rec_.Boxes.clear();
    script_.Choose({"/w/report2.htm"}, 1);
    Show_Dialog_File_Export("HTM");
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_NE(rec_.Boxes[0].Text.find("not available"), std::string::npos);
    // The first slot still holds report.htm from the successful export.
    EXPECT_NE(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), "report2.htm");
}

// File, Export, HTML writes the report by the project's dimension and hands the written page to be
// opened; a project without a result gets its page without pictures, so it is not recorded as written.
TEST_F(File_Dialogs_Test, ExportHtmlWritesTheReportByDimensionAndOpensIt) {
    const fs::path dir = fs::temp_directory_path() / ("html_export_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // This test uses the program's own report writer and replaces only the opening of the page, so
    // real files are written to the folder.
    Export_Report_Writer_Install();
    std::vector<std::string> opened;
    Set_Html_Report_Open_Hook([&opened](const std::string& path) { opened.push_back(path); });
    for (auto& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
    const struct {
        std::int32_t Type;
        const char* Mode;
    } cases[] = {{-2, "2D Flow"}, {3, "3D Flow"}};
    for (const auto& c : cases) {
        PRJ.Info.Type = c.Type;
        // Both passes write to the same path, so the second page must replace the first for its
        // own heading to be found.
        const std::string path = (dir / "report.htm").string();
        opened.clear();
        script_.Choose({path}, 1);
        Show_Dialog_File_Export("HTM");
        EXPECT_EQ(opened, std::vector<std::string>{path});
        std::ifstream in(path, std::ios::binary);
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(page.find("<th width=80% align=left>" + std::string(c.Mode) + "</th>"), std::string::npos)
            << c.Type;
        // The report keeps a folder beside the page, named after it: report.htm has report.files.
        EXPECT_TRUE(fs::is_directory(dir / "report.files"));
        EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Flag, 0);
    }
    EXPECT_TRUE(rec_.Boxes.empty());
    Set_Export_Writer(21, {});
    Set_Html_Report_Open_Hook(nullptr);
    fs::remove_all(dir);
}

// A written report that no browser opens (the desktop's opener fails) is told in a box that names the
// report and what to do, in the user's language; nothing is left on standard error alone.
TEST_F(File_Dialogs_Test, ExportHtmlThatNoBrowserOpensIsToldInABox) {
    const fs::path dir = fs::temp_directory_path() / ("html_no_browser_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // No open hook is set here, so the page goes all the way to the desktop's opener, for which a
    // fake stands in.
    Fake_Desktop_Opener opener;
    opener.Install(dir);
    opener.Fail(true);
    Export_Report_Writer_Install();
    PRJ.Info.Type = 3;
    const std::string path = (dir / "report.htm").string();
    const struct {
        std::int32_t Language;
        std::string Text;
    } cases[] = {
        {LANGUAGE_ENGLISH,
         "The HTML report was written, but no web browser is set to open it.\r\rThe report is " + path +
             "\r\rOpen it in a web browser yourself, or set a default web browser (xdg-settings "
             "set default-web-browser <browser>.desktop) and export the report again."},
        {LANGUAGE_KOREAN,
         "HTML 보고서를 썼지만 이를 열 웹 브라우저가 설정되어 있지 않습니다.\r\r보고서: " + path +
             "\r\r웹 브라우저에서 이 보고서를 직접 열거나, 기본 웹 브라우저를 설정한 후(xdg-settings "
             "set default-web-browser <브라우저>.desktop) 보고서를 다시 내보내십시오."},
    };
    // The language is a global that the other tests share, so it is kept here and put back at the
    // end.
    const std::int32_t language = Language_Index;
    std::size_t asked = 0;
    for (const auto& c : cases) {
        Language_Index = c.Language;
        rec_.Boxes.clear();
        script_.Choose({path}, 1);
        Show_Dialog_File_Export("HTM");
        // The opener's list grows over the whole test, so the expected number of addresses grows
        // too: 1 and 2 in the loop, then 3 for the browser that works.
        const std::vector<QUrl> seen = opener.Seen(++asked);
        ASSERT_EQ(seen.size(), asked);
        EXPECT_EQ(seen.back(), QUrl::fromLocalFile(QString::fromStdString(path)));
        ASSERT_EQ(rec_.Boxes.size(), 1u) << c.Language;
        EXPECT_EQ(rec_.Boxes[0].Text, c.Text);
        // The failure concerns only the opening; the report itself must still be on disk, as the
        // box says.
        EXPECT_TRUE(fs::is_regular_file(path));
    }
    // A browser that opens the page gives no box.
    opener.Fail(false);
    rec_.Boxes.clear();
    script_.Choose({path}, 1);
    Show_Dialog_File_Export("HTM");
    EXPECT_EQ(opener.Seen(++asked).size(), asked);
    EXPECT_TRUE(rec_.Boxes.empty());
    Language_Index = language;
    opener.Remove();
    Set_Export_Writer(21, {});
    Set_Html_Report_Open_Hook(nullptr);
    fs::remove_all(dir);
}

// Checks what the dialog accepts and what it stores, first for a movie (11), then for a table
// (18). A refused OK must leave the stored values alone, and fields that do not apply must not be
// checked.
TEST_F(File_Dialogs_Test, ExportConfigurationStoresTheStepChoiceAndRejectsBadFields) {
    // Ten steps, numbered from 1, are set up by hand for the dialog to choose from, with step 4 as
    // the current one.
    PST.Step.nStep = 10;
    PST.Step.Current = 4;
    PST.Step.Stage_Word.Alloc(10);
    for (int i = 1; i <= 10; ++i) PST.Step.Stage_Word(i) = 1;
    File_Names.File_Kind = 11;
    File_Names.Step_Select = 11;
    File_Names.Step_Range = 1;
    File_Names.Picture_Width = 320;
    File_Names.Picture_Height = 200;
    {
        Export_Config_Dialog dialog;
        EXPECT_TRUE(dialog.All->isChecked()); // a movie never starts from "Current"
        EXPECT_TRUE(dialog.Transparent->isEnabled());
        EXPECT_FALSE(dialog.X_Field->isEnabled()); // "Current View"
        EXPECT_EQ(dialog.windowTitle(), "Exports Animated GIF File...");

        // A typed size no picture can take is refused, and a rejected OK stores nothing.
        const std::int32_t size_before = File_Names.Image_Size;
        dialog.Size_List->setCurrentIndex(EXPORT_IMAGE_SIZE_USER);
        dialog.X_Field->setText("0");
        rec_.Boxes.clear();
        EXPECT_FALSE(dialog.Export_Config_Apply());
        ASSERT_EQ(rec_.Boxes.size(), 1u);
        EXPECT_EQ(rec_.Boxes[0].Text, "Horizontal size must be a whole number from 1 to 16384.");
        EXPECT_EQ(File_Names.Image_Size, size_before);
        // The size goes back to the current view, otherwise the 0 still in the field would have
        // the next OK refused as well.
        dialog.Size_List->setCurrentIndex(EXPORT_IMAGE_SIZE_CURRENT);

        dialog.Step_IDs->click();
        // The blank after the number is deliberate: the list is stored trimmed, as "4". As it
        // names a single step, the movie 11 turns into the single picture -3.
        dialog.Step_ID_Field->setText("4 ");
        EXPECT_TRUE(dialog.Export_Config_Apply());
        EXPECT_EQ(File_Names.Step_Select, -3); // one step: a single picture
        EXPECT_EQ(File_Names.Step_ID.View(), "4");
        EXPECT_EQ(File_Names.Step_Range, 2);
        EXPECT_EQ(File_Names.Picture_Width, 320);
    }
    // The second dialog is made after these values are set, as a dialog takes its state from
    // File_Names when it is constructed.
    File_Names.Step_Select = 18;
    File_Names.File_Kind = 18;
    {
        Export_Config_Dialog dialog;
        EXPECT_FALSE(dialog.Size_List->isEnabled());
        dialog.Multiple->click();
        dialog.Multiple_Field->setText("0");
        EXPECT_FALSE(dialog.Export_Config_Apply());
        // A bad multiple is reported in the status line, unlike a bad picture size, which brings
        // up a box.
        EXPECT_EQ(rec_.Status_Texts.back(), "Invalid value for Multiple");
        dialog.Multiple_Field->setText("3");
        EXPECT_TRUE(dialog.Export_Config_Apply());
        EXPECT_EQ(File_Names.Step_Multiple, 3);
        // With a multiple of 3, step 6 is marked because 6 = 2 x 3, and step 5 is not.
        EXPECT_EQ(File_Names.Step_Flag(6), 1);
        EXPECT_EQ(File_Names.Step_Flag(5), 0);

        // A table has no picture size: a size in the fields is neither read nor checked.
        const std::int32_t size_before = File_Names.Image_Size;
        // The list is disabled for the user, but code can still set it. Even with the user size
        // selected the field stays disabled, and its 0 must not stop the OK.
        dialog.Size_List->setCurrentIndex(EXPORT_IMAGE_SIZE_USER);
        EXPECT_FALSE(dialog.X_Field->isEnabled());
        dialog.X_Field->setText("0");
        rec_.Boxes.clear();
        EXPECT_TRUE(dialog.Export_Config_Apply());
        EXPECT_TRUE(rec_.Boxes.empty());
        EXPECT_EQ(File_Names.Image_Size, size_before);
    }
    // The step table belongs to a global, so it is released here and the count goes back to 0 with
    // it.
    PST.Step.Stage_Word.Free();
    PST.Step.nStep = 0;
}

// The titles and filter labels of the model, export and library file dialogs, the too-many box and
// a failed dialog's box in each language: the words translated, the patterns and the names of
// formats kept.
TEST_F(File_Dialogs_Test, DialogTitlesAndBoxesInEveryLanguage) {
    const std::int32_t saved = Language_Index;
    // Each row holds the expected words of one language. The last row, index 9, expects the
    // English words again.
    const struct {
        std::int32_t Language;
        const char *Insert, *Bmp, *Movie, *Html, *Library, *Too_Many;
        const char *Stl_Filter, *Result_Filter, *Library_Filter, *Bmp_Filter, *Html_Filter, *Failure;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Insert model", "Export BMP File...", "Exports Animated GIF File...",
         "Export HTML File...", "To Library: Press", "Too many files are selected !!",
         "Stereo Lithography File (*.stl)", "Simulation Result File (*.q2dsrf;*.q3dsrf)",
         "Press Library Files (*.q3dlib)", "BMP Files (*.bmp)", "QUELM HTML File (*.htm)",
         "A file name is not valid.\n\nPlease, disable visual themes."},
        {LANGUAGE_CHINESE_SIMPLIFIED, "输入模型", "导出 BMP 文件...", "导出 GIF 动画文件...",
         "导出 HTML 文件...", "存入库: 压力机", "选择的文件太多 !!", "STL 文件 (*.stl)",
         "解析结果文件 (*.q2dsrf;*.q3dsrf)", "压力机库文件 (*.q3dlib)", "BMP 文件 (*.bmp)",
         "QUELM HTML 文件 (*.htm)", "文件名无效。\n\n请关闭视觉主题。"},
        {LANGUAGE_CHINESE_TRADITIONAL, "輸入模型", "導出 BMP 文檔...", "導出 GIF 動畫文檔...",
         "導出 HTML 文檔...", "存入庫: 壓力機", "選擇的文檔太多 !!", "STL 文檔 (*.stl)",
         "解析結果文檔 (*.q2dsrf;*.q3dsrf)", "壓力機庫文檔 (*.q3dlib)", "BMP 文檔 (*.bmp)",
         "QUELM HTML 文檔 (*.htm)", "文檔名無效。\n\n請關閉視覺主題。"},
        {LANGUAGE_JAPANESE, "モデルの挿入", "BMP ファイルのエクスポート...",
         "アニメーション GIF ファイルのエクスポート...", "HTML ファイルのエクスポート...",
         "ライブラリへ: プレス", "選択したファイルが多すぎます !!", "STL ファイル (*.stl)",
         "解析結果ファイル (*.q2dsrf;*.q3dsrf)", "プレスライブラリファイル (*.q3dlib)",
         "BMP ファイル (*.bmp)", "QUELM HTML ファイル (*.htm)",
         "ファイル名が無効です。\n\nビジュアルテーマを無効にしてください。"},
        {LANGUAGE_KOREAN, "모델 삽입", "BMP 파일 내보내기...", "애니메이션 GIF 파일 내보내기...",
         "HTML 파일 내보내기...", "라이브러리로: 프레스", "선택한 파일이 너무 많습니다 !!",
         "STL 파일 (*.stl)", "해석결과 파일 (*.q2dsrf;*.q3dsrf)", "프레스 라이브러리 파일 (*.q3dlib)",
         "BMP 파일 (*.bmp)", "QUELM HTML 파일 (*.htm)",
         "파일 이름이 잘못되었습니다.\n\n시각 테마를 해제하십시오."},
        {9, "Insert model", "Export BMP File...", "Exports Animated GIF File...", "Export HTML File...",
         "To Library: Press", "Too many files are selected !!", "Stereo Lithography File (*.stl)",
         "Simulation Result File (*.q2dsrf;*.q3dsrf)", "Press Library Files (*.q3dlib)", "BMP Files (*.bmp)",
         "QUELM HTML File (*.htm)", "A file name is not valid.\n\nPlease, disable visual themes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        // The requests are cleared for each language, as the checks below find each dialog by its
        // position, starting at 0.
        script_.Requests.clear();
        rec_.Boxes.clear();
        File_Names.File_Kind = 2;
        Insert_Model_Dialog();
        // The cancelled insert has set File_Kind to 0, so it must be set anew before each dialog.
        // Kind 3 is the press library.
        File_Names.File_Kind = 3;
        To_Library_Dialog();
        for (std::int32_t code : {1, 11, 21}) {
            File_Names.File_Kind = code;
            File_Names.Step_Select = code;
            Export_File_Dialog();
        }
        // One insert, one library and three exports make five requests, in the order of the calls
        // above.
        ASSERT_EQ(script_.Requests.size(), 5u);
        EXPECT_EQ(script_.Requests[0].Title, c.Insert);
        EXPECT_EQ(script_.Requests[1].Title, c.Library);
        EXPECT_EQ(script_.Requests[2].Title, c.Bmp);
        EXPECT_EQ(script_.Requests[3].Title, c.Movie);
        EXPECT_EQ(script_.Requests[4].Title, c.Html);
        ASSERT_EQ(script_.Requests[0].Filters.size(), 4u);
        EXPECT_EQ(script_.Requests[0].Filters[0].Label, c.Stl_Filter);
        EXPECT_EQ(script_.Requests[0].Filters[0].Pattern, "*.stl");
        EXPECT_EQ(script_.Requests[0].Filters[3].Label, c.Result_Filter);
        EXPECT_EQ(script_.Requests[1].Filters.at(0).Label, c.Library_Filter);
        EXPECT_EQ(script_.Requests[2].Filters.at(0).Label, c.Bmp_Filter);
        EXPECT_EQ(script_.Requests[4].Filters.at(0).Label, c.Html_Filter);
        // The two boxes are called directly, so their texts are checked without a path that is too
        // long or a dialog that fails.
        Show_Too_Many_Files();
        ASSERT_EQ(rec_.Boxes.size(), 1u);
        EXPECT_EQ(rec_.Boxes[0].Text, c.Too_Many);
        Show_File_Dialog_Failure(0x3002);
        ASSERT_EQ(rec_.Boxes.size(), 2u);
        EXPECT_EQ(rec_.Boxes[1].Text, c.Failure);
    }
    Language_Index = saved;
}

// Every label the program's file dialogs show has its words in each language: the open, insert,
// export and library dialogs, their patterns unchanged.
TEST_F(File_Dialogs_Test, EveryFilterLabelIsTranslated) {
    const std::int32_t saved = Language_Index;
    for (const shots::Language& language : shots::LANGUAGES) {
        // English is the language compared against, and its labels could not differ from
        // themselves.
        if (language.Index == LANGUAGE_ENGLISH) continue;
        SCOPED_TRACE(language.Tag);
        Language_Index = LANGUAGE_ENGLISH;
        // The English requests of every dialog kind, then the same in the language.
        auto all_requests = [&] {
            script_.Requests.clear();
            PRJ.Info.Type = 3;
            Dialog_File_Save_As();
            PRJ.Info.Type = 2;
            Dialog_File_Save_As();
            for (std::int32_t kind : {1, 2, 11, 12}) {
                File_Names.File_Kind = kind;
                Insert_Model_Dialog();
            }
            for (std::int32_t kind = 1; kind <= 6; ++kind) {
                File_Names.File_Kind = kind;
                To_Library_Dialog();
            }
            for (std::int32_t code : {1, 2, 3, 11, 16, 17, 18, 19, 20, 21}) {
                File_Names.File_Kind = code;
                File_Names.Step_Select = code;
                Export_File_Dialog();
            }
            Open_File_Dialog();
            for (std::int32_t kind = 1; kind <= 6; ++kind) {
                File_Names.File_Kind = kind;
                Library_File_Dialog();
            }
            return script_.Requests;
        };
        const std::vector<File_Dialog_Request> english = all_requests();
        Language_Index = language.Index;
        const std::vector<File_Dialog_Request> shown = all_requests();
        ASSERT_EQ(shown.size(), english.size());
        // 2 save-as, 4 insert, 6 to-library, 10 export, 1 open and 6 library dialogs make 29. A
        // dialog added to the lambda changes this number.
        ASSERT_EQ(english.size(), 29u);
        for (std::size_t r = 0; r < shown.size(); ++r) {
            ASSERT_EQ(shown[r].Filters.size(), english[r].Filters.size()) << r;
            for (std::size_t f = 0; f < shown[r].Filters.size(); ++f) {
                const std::string& label = shown[r].Filters[f].Label;
                SCOPED_TRACE(english[r].Filters[f].Label);
                EXPECT_NE(label, english[r].Filters[f].Label);
                EXPECT_EQ(shown[r].Filters[f].Pattern, english[r].Filters[f].Pattern);
                // The patterns stay at the label's end.
                const std::string& was = english[r].Filters[f].Label;
                // The tail starts at the last bracket: "Project Files (*.q3dprj)" gives
                // "(*.q3dprj)". The translated label must end in exactly the same characters.
                const std::string tail = was.substr(was.rfind('('));
                // The smaller length guards the subtraction. A label shorter than the tail would
                // make the unsigned difference wrap round and substr throw; this way the whole
                // label is compared and the check simply fails.
                EXPECT_EQ(label.substr(label.size() - std::min(label.size(), tail.size())), tail);
                // Names of products stay as they are.
                QStringList words =
                    shots::English_Words(QString::fromStdString(label.substr(0, label.rfind('('))));
                for (const char* name : {"AutoCAD", "Tecplot", "Excel"}) words.removeAll(QLatin1String(name));
                // The words left over are compared as text with an empty string, so a failure
                // prints the words that were not translated.
                EXPECT_EQ(words.join(' ').toStdString(), "");
            }
        }
    }
    Language_Index = saved;
}
