// Files named on the command line or dropped on a real frame: a project written by the file writers
// opens in this instance and puts the frame into the project state, further projects go to further
// instances, models start the project without the project-information dialog, results keep their
// name and folder apart, and the drop is refused while a long computation runs.
#include "../qt_test_app.h"
#include "../shots.h"
#include "app/program_wiring.h"
#include "platform/hook_registry.h"
#include "platform/qt/qt_glyphs.h"

#include "app/command_line_files.h"
#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/open_dialogs.h"
#include "app/project_info_open.h"
#include "app/shell.h"
#include "app/document_windows.h"
#include "model/shell/window_table.h"
#include "ui/post_view/post_pane.h"
#include "base/message_box.h"
#include "files/project_list_files.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "model/dxf/drawing_bodies.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_dialog_names.h"
#include "platform/fatal.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/menu.h"
#include "platform/recorder.h"
#include "tests/files/tiny_project_files.h"
#include "tests/platform/settings_env.h"
#include "tests/post/fake_q2d_solver.h"
#include "tests/post/q3dsrf_writer.h"

#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Named_Files_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Program_Window_Wiring_Install();
        // The characters of the windows' texts, which the program installs before its frame builds the
        // fonts every window shares.
        Qt_Glyphs_Install();
        if (Menu_Frame == 0) {
            Menus_Create();
            created_menus_ = true;
        }
        Init_MsgBox(false);
        Reset_Records();
        static int counter = 0;
        folder_ = Temp_Folder() + "Named Files " + std::to_string(::getpid()) + "_" +
                  std::to_string(++counter) + "/My Forge/";
        fs::remove_all(fs::path(folder_).parent_path().parent_path());
        fs::create_directories(folder_);
        Set_Second_Instance_Starter([this](const std::string& p) { started_.push_back(p); });
        saved_dialog_ = Project_Info_Dialog;
        Project_Info_Dialog = [this](PRJ_Info&) {
            ++info_dialogs_;
            return 1;
        };
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Hook_Registrations_Empty();
        for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING, WINDOW_JOB})
            if (Pane_Exists(pane)) Pane_Destroy(pane);
        frame_.reset();
        QCoreApplication::processEvents();
        Project_Info_Dialog = saved_dialog_;
        Set_Second_Instance_Starter({});
        Reset_Records();
        fs::remove_all(fs::path(folder_).parent_path().parent_path());
        if (created_menus_) Menus_Destroy();
    }

    static void Reset_Records() {
        File_Names_Reset(0);
        for (File_Name_Entry& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
        Init_Modules(2);
        Q3DSIF_Reset();
        PRJ_Init_Info(PRJ_Scratch.Info);
    }

    // The frame as start-up leaves it before the named files: shown, with the frame menu.
    Frame_Window& Start_Frame() {
        frame_ = Frame_Create();
        EXPECT_TRUE(frame_);
        frame_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
        Frame_Show_Menu(Menu_Frame);
        return *frame_;
    }

    // A tiny 3-D project "Cup" with its project, condition and information files.
    void Write_Project_3D() {
        Write_Tiny_Project_3D(folder_);
        Reset_Records();
    }

    // A small binary STL and an empty DXF drawing beside the project.
    void Write_Models() {
        fs::copy_file(std::string(QUELM_TESTDATA) + "/stl/tetra_binary.stl", folder_ + "Punch.STL");
        std::ofstream(folder_ + "Profile.dxf", std::ios::binary)
            << "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
    }

    bool Logged_Starting(const std::string& head) const {
        return std::any_of(log_.begin(), log_.end(),
                           [&head](const std::string& l) { return l.rfind(head, 0) == 0; });
    }
    static bool Marked(std::int32_t item) {
        const std::int32_t state = Menu_Item_State(Menu_MDI, item, MENU_BY_COMMAND);
        return state != MENU_NOT_FOUND && (state & MENU_CHECKED) != 0;
    }

    std::string folder_;
    std::vector<std::string> started_;
    std::vector<std::string> log_;
    int info_dialogs_ = 0;
    std::unique_ptr<Frame_Window> frame_;
    Scoped_Settings_Env env_;
    Scoped_Hook_Recorder rec_;

private:
    bool created_menus_ = false;
    std::function<int(PRJ_Info&)> saved_dialog_;
};

} // namespace

TEST_F(Named_Files_Test, AProjectOnTheCommandLineOpensHereAndAFurtherOneInANewInstance) {
    Write_Project_3D();
    Frame_Window& frame = Start_Frame();
    ASSERT_NE(Menu_MDI, 0u);
    ASSERT_EQ(Frame_Shown_Menu(), Menu_Frame);

    // The project, an empty pair of quotes, a stray short name, a second project and a file of no
    // known kind.
    const std::string line = "\"" + folder_ + "Cup.q3dprj\" \"\" \"ab.stl\" \"" + folder_ +
                             "Second Case.Q2DPRJ  \" \"" + folder_ + "notes.txt\"";
    Open_Command_Line_Files(line, "CMDLINE");

    // Only the file of no known kind is refused, by name.
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(
        rec_.Boxes[0].Text.rfind("The file is of no kind this program opens : " + folder_ + "notes.txt", 0),
        0u);
    EXPECT_EQ(info_dialogs_, 0);
    EXPECT_EQ(frame.windowTitle().toStdString(), "Cup - QUELM_2014_SP0 3D");
    EXPECT_EQ(Frame_Shown_Menu(), Menu_MDI);
    EXPECT_EQ(PRJ.Info.Title.View(), "tiny 3-D case");
    EXPECT_EQ(PRJ.Info.Type, 3);
    const File_Name_Entry& recent = File_Names.Table[FILE_NAME_TABLE_RECENT][0];
    EXPECT_EQ(recent.Name.View(), "Cup.q3dprj");
    EXPECT_EQ(recent.Folder.View(), folder_); // the folder keeps its case
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][1].Flag, 0);
    EXPECT_EQ(PST.File.View(), folder_ + "Cup.q3dsrf");
    EXPECT_EQ(started_, (std::vector<std::string>{folder_ + "Second Case.Q2DPRJ"}));
    EXPECT_TRUE(Pane_Exists(WINDOW_PROJECT) && Pane_Visible(WINDOW_PROJECT));
    EXPECT_TRUE(Marked(2401));
    EXPECT_FALSE(Logged_Starting(" Dialog_File_Open_Proc_Ext"));

    // The same project chosen in the open dialog's road logs its path; an empty command line does
    // nothing at all.
    log_.clear();
    Open_Command_Line_Files("", "CMDLINE");
    EXPECT_TRUE(log_.empty());
    Open_File_By_Extension(folder_ + "Cup.q3dprj");
    EXPECT_TRUE(Logged_Starting(" Dialog_File_Open_Proc_Ext"));
    EXPECT_EQ(started_.size(), 2u);
}

TEST_F(Named_Files_Test, DroppedModelsStartTheProjectWithoutTheInformationDialog) {
    Write_Models();
    Start_Frame();
    const std::vector<std::string> drop = {folder_ + "Punch.STL", "", folder_ + "Profile.dxf",
                                           folder_ + "readme.txt"};
    Open_Dropped_Files(drop, "DROPFILES");

    EXPECT_EQ(info_dialogs_, 0);
    EXPECT_EQ(Frame_Shown_Menu(), Menu_MDI);
    EXPECT_TRUE(Pane_Exists(WINDOW_PROJECT));
    EXPECT_FALSE(Pane_Visible(WINDOW_PROJECT));
    EXPECT_TRUE(Pane_Visible(WINDOW_WORKSPACE));
    EXPECT_EQ(PRJ.Info.Type, 3); // the STL came first
    const File_Name_Entry& model = File_Names.Table[FILE_NAME_TABLE_MODEL_IN][1];
    EXPECT_EQ(model.Name.View(), "Profile.dxf");
    EXPECT_EQ(model.Folder.View(), folder_);
    // The STL became a workspace model without a word; the drawing's 2-D profiles cannot join its
    // 3-D model, which the refusal says; the text file is refused by name.
    ASSERT_EQ(WSP.nModel, 1);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "MODL01_Punch.STL");
    ASSERT_EQ(rec_.Boxes.size(), 2u) << rec_.Boxes.front().Text;
    EXPECT_EQ(rec_.Boxes[0].Text,
              "The workspace holds 3-D models. The 2-D profiles of a DXF drawing cannot be "
              "added to them: remove the 3-D models from the workspace first.");
    EXPECT_NE(rec_.Boxes[1].Text.find(folder_ + "readme.txt"), std::string::npos);
    // The tool-window marks are set after the last file, when the workspace pane exists.
    EXPECT_FALSE(Marked(2401));
    EXPECT_TRUE(Marked(2402));
    // Two lines for every non-empty dropped name, none of the open dialog's road.
    const std::string stl = folder_ + "Punch.STL";
    const std::vector<std::string> want = {
        " DROPFILES 4 0 " + std::to_string(stl.size()),     " DROPFILES 4 0 " + stl,
        " DROPFILES 4 2 " + std::to_string(drop[2].size()), " DROPFILES 4 2 " + drop[2],
        " DROPFILES 4 3 " + std::to_string(drop[3].size()), " DROPFILES 4 3 " + drop[3]};
    std::vector<std::string> got;
    for (const std::string& l : log_)
        if (l.rfind(" DROPFILES", 0) == 0) got.push_back(l);
    EXPECT_EQ(got, want);
    EXPECT_FALSE(Logged_Starting(" Dialog_File_Open_Proc_Ext"));

    // With the project open: a dropped project goes to a new instance, a model joins the workspace
    // and the kind stays.
    rec_.Clear();
    Open_Dropped_Files({folder_ + "Other.q3dprj", folder_ + "Profile.dxf"}, "DROPFILES");
    EXPECT_EQ(started_, (std::vector<std::string>{folder_ + "Other.q3dprj"}));
    ASSERT_EQ(rec_.Boxes.size(), 1u); // the 3-D model of the workspace refuses the drawing
    EXPECT_EQ(rec_.Boxes[0].Text,
              "The workspace holds 3-D models. The 2-D profiles of a DXF drawing cannot be "
              "added to them: remove the 3-D models from the workspace first.");
    EXPECT_EQ(WSP.nModel, 1);
    EXPECT_EQ(PRJ.Info.Type, 3);
    EXPECT_EQ(info_dialogs_, 0);
}

TEST_F(Named_Files_Test, ADroppedResultKeepsNameAndFolderApartAndItsExtensionInTheCaption) {
    Frame_Window& frame = Start_Frame();
    const std::string path = folder_ + "Case1.E3DSRF";
    std::ofstream(path) << "result";
    Open_Dropped_Files({path}, "DROPFILES");
    EXPECT_EQ(PST.Step.nStep, 0); // a file without a step directory holds no step to show
    EXPECT_EQ(frame.windowTitle().toStdString(), "Case1.E3DSRF - QUELM_2014_SP0 3D");
    for (int table : {FILE_NAME_TABLE_PROJECT, FILE_NAME_TABLE_SAVE_AS}) {
        const File_Name_Entry& e = File_Names.Table[table][6];
        EXPECT_EQ(e.Name.View(), "Case1.E3DSRF");
        EXPECT_EQ(e.Folder.View(), folder_);
        EXPECT_EQ(e.Flag, 1);
    }
    EXPECT_EQ(PST.File.View(), path);
    EXPECT_EQ(PRJ.Info.Type, -3 & 0xFFFF); // the low half holds the kind
    EXPECT_EQ(Frame_Shown_Menu(), Menu_MDI);
    EXPECT_FALSE(Pane_Visible(WINDOW_PROJECT));
    const File_Name_Entry& recent = File_Names.Table[FILE_NAME_TABLE_RECENT][0];
    EXPECT_EQ(recent.Name.View(), "Case1.E3DSRF");
    EXPECT_EQ(recent.Folder.View(), folder_);
}

// A dropped 3-D forming result is read through the program's own opening: its newest step is
// current with its workpiece body, the post-processing pane is there, and the idle work watches the
// file from now on.
TEST_F(Named_Files_Test, ADropped3DResultReadsItsNewestStep) {
    Start_Frame();
    const std::string path = folder_ + "Case1.q3dsrf";
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 1, 1, 1.0);
    for (int s = 1; s <= 3; ++s) file.Steps.push_back(Q3D_Test_Mesh_Step(mesh, 10 * s, 0.5 * s));
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    PST.File_Loaded = 0;
    Open_Dropped_Files({path}, "DROPFILES");
    EXPECT_TRUE(rec_.Boxes.empty());
    EXPECT_EQ(PST.Step.nStep, 3);
    EXPECT_EQ(PST.Step.Current, 3);
    EXPECT_EQ(PST.Step.Step_Number(3), 30);
    ASSERT_EQ(PST.nWPCS, 1);
    EXPECT_EQ(PST.WPCS(1).V3.nXYZ, mesh.NUMNP);
    EXPECT_EQ(PST.Time, 1.5);
    EXPECT_EQ(PST.nPROC, 1);
    EXPECT_TRUE(Pane_Exists(WINDOW_POSTPROCESSING));
    EXPECT_EQ(PST.File_Loaded, 1);
}

// A dropped 2-D forming result is read the same way: its newest step current with its workpiece
// body, its stage and its time, the post-processing pane there, the file watched from now on.
TEST_F(Named_Files_Test, ADropped2DResultReadsItsNewestStep) {
    Start_Frame();
    const std::string path = folder_ + "Case1.q2dsrf";
    Q2D_Test_File file;
    ASSERT_TRUE(Q2D_Write_Test_File(
        path, file, 3, [](std::size_t i) { return Fake_Q2D_Solver_Step(2, static_cast<int>(i) + 1); }));
    PST.File_Loaded = 0;
    Open_Dropped_Files({path}, "DROPFILES");
    EXPECT_TRUE(rec_.Boxes.empty()) << rec_.Boxes.front().Text;
    EXPECT_EQ(Model_Word_Low(PST.Kind), 2);
    EXPECT_EQ(PST.Step.nStep, 3);
    EXPECT_EQ(PST.Step.Current, 3);
    EXPECT_EQ(PST.Step.Step_Number(3), 30);
    ASSERT_EQ(PST.nWPCS, 1);
    EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 6);
    EXPECT_DOUBLE_EQ(PST.Time, 0.3);
    EXPECT_EQ(PST.nPROC, 1);
    EXPECT_TRUE(Pane_Exists(WINDOW_POSTPROCESSING));
    EXPECT_EQ(PST.File_Loaded, 1);
}

// The dropped 2-D result opens in a post-processing window of its own, which shows the workpiece;
// the pane's step list then reads each step it moves to (its time and node positions) into that one
// window, and the window list stays as it was.
TEST_F(Named_Files_Test, ADropped2DResultOpensThePostWindowAndTheStepListReadsEachStep) {
    Start_Frame();
    const std::string path = folder_ + "Case2.q2dsrf";
    Q2D_Test_File file;
    ASSERT_TRUE(Q2D_Write_Test_File(
        path, file, 3, [](std::size_t i) { return Fake_Q2D_Solver_Step(2, static_cast<int>(i) + 1); }));
    Open_Dropped_Files({path}, "DROPFILES");
    ASSERT_TRUE(rec_.Boxes.empty()) << rec_.Boxes.front().Text;
    QCoreApplication::processEvents();
    ASSERT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(MDI.MDI_Table(1).Kind, MDI_KIND_POSTPROCESSING);
    Document_Window* window = Document_Window_Of(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Post Processing");
    EXPECT_EQ(PST.PROC(1).iMDI, 1);
    EXPECT_EQ(PST.PROC(1).hMDI, MDI.MDI_Table(1).hWnd);
    // The workpiece is drawn: the middle of the view is not the background of its corner.
    const QImage image = window->View()->grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    const QColor corner = image.pixelColor(2, 2);
    int drawn = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) drawn += image.pixelColor(x, y) != corner;
    EXPECT_GT(drawn, 50);

    Post_Pane* pane = Post_Pane_Current();
    ASSERT_NE(pane, nullptr);
    QTableWidget* list = pane->Steps();
    list->setFocus();
    struct Move {
        Qt::Key Key;
        std::int32_t Step;
    };
    for (const Move& m : {Move{Qt::Key_Home, 1}, Move{Qt::Key_PageDown, 2}, Move{Qt::Key_End, 3}}) {
        QTest::keyClick(list, m.Key);
        EXPECT_EQ(PST.Step.Current, m.Step);
        EXPECT_DOUBLE_EQ(PST.Time, 0.1 * m.Step);
        ASSERT_EQ(PST.nWPCS, 1);
        // Node 4 is the first of the upper row, which the fake solver lowers 0.05 a step.
        EXPECT_DOUBLE_EQ(PST.WPCS(1).V3.XYZ(3 * 4 - 1), 1.0 - 0.05 * m.Step);
        EXPECT_EQ(MDI.nMDI, 1);
    }
    shots::Save_Shot(*Frame(), "post_window_2d.png");
    EXPECT_TRUE(rec_.Boxes.empty());
}

TEST_F(Named_Files_Test, TheDialogsResultKeepsTheWholePathAndItsCaptionDropsTheExtension) {
    Frame_Window& frame = Start_Frame();
    const std::string path = folder_ + "Case1.E3DSRF";
    std::ofstream(path) << "result";
    Open_File_By_Extension(path);
    EXPECT_EQ(frame.windowTitle().toStdString(), folder_ + "Case1 - QUELM_2014_SP0 3D");
    const File_Name_Entry& e = File_Names.Table[FILE_NAME_TABLE_PROJECT][6];
    EXPECT_EQ(e.Name.View(), path);
    EXPECT_EQ(e.Folder.View(), "");
    EXPECT_EQ(PST.File.View(), path);
}

TEST_F(Named_Files_Test, ADropWhileAComputationRunsIsRefused) {
    Write_Models();
    Start_Frame();
    Message_Loop_Start();
    QTimer::singleShot(0, [this] { Open_Dropped_Files({folder_ + "Punch.STL"}, "DROPFILES"); });
    Message_Loop_Step();
    Message_Loop_Stop();
    EXPECT_EQ(rec_.Beeps, 1);
    EXPECT_EQ(Frame_Shown_Menu(), Menu_Frame);
    EXPECT_FALSE(Pane_Exists(WINDOW_WORKSPACE));
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_MODEL_IN][1].Flag, 0);
    EXPECT_FALSE(Logged_Starting(" DROPFILES"));
}

TEST_F(Named_Files_Test, AnInternalCheckStopsTheOpeningWithAMessageAndTheProgramGoesOn) {
    Start_Frame();
    ASSERT_TRUE(Pane_Create(WINDOW_WORKSPACE)); // projects go to further instances
    int starts = 0;
    Set_Second_Instance_Starter([&starts](const std::string&) {
        ++starts;
        Fatal_Stop("check failed");
    });
    Open_Command_Line_Files("\"" + folder_ + "One.q3dprj\" \"" + folder_ + "Two.q3dprj\"", "CMDLINE");
    EXPECT_EQ(starts, 1); // the name after the stop is left alone
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_NE(rec_.Boxes[0].Text.find("check failed"), std::string::npos);
    EXPECT_EQ(rec_.Boxes[0].Style, MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

namespace {

// The frame as it stands: what a failed open must leave alone.
struct Frame_State {
    Menu_Handle Menu;
    std::string Caption;
    bool Panes;
    bool operator==(const Frame_State&) const = default;
};

Frame_State State_Of(const Frame_Window& frame) {
    bool panes = false;
    for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING, WINDOW_JOB})
        panes = panes || Pane_Exists(pane);
    return {Frame_Shown_Menu(), frame.windowTitle().toStdString(), panes};
}

} // namespace

TEST_F(Named_Files_Test, AFailedOpenLeavesTheFrameAsItWasAndNamesTheFile) {
    Write_Project_3D();
    fs::copy_file(folder_ + "Cup.q3dprj", folder_ + "Cup"); // a project file without its extension
    std::ofstream(folder_ + "Empty.q3dprj").flush();
    std::ofstream(folder_ + "Garbage.q2dprj") << "this is\r\nno project\r\n";
    fs::create_directories(folder_ + "elsewhere");
    fs::copy_file(folder_ + "Cup.q3dprj", folder_ + "elsewhere/Lost.q3dprj"); // without its members
    const struct {
        const char* Name;
        const char* Named; // the file the one message names
        const char* Said;  // what follows the name
    } cases[] = {
        {"Missing.q3dprj", "Missing.q3dprj", "\rThe file does not exist."},
        {"Missing.stl", "Missing.stl", "\rThe file does not exist."},
        {"Cup", "Cup", ""},
        {"Empty.q3dprj", "Empty.q3dprj", ""},
        {"Garbage.q2dprj", "Garbage.q2dprj", ""},
        {"elsewhere/Lost.q3dprj", "elsewhere/Cup.q3dscf", "\rThe file does not exist."},
    };
    Frame_Window& frame = Start_Frame();
    const Frame_State before = State_Of(frame);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        rec_.Clear();
        const std::string path = folder_ + c.Name;
        Open_Command_Line_Names({path});
        ASSERT_EQ(rec_.Boxes.size(), 1u);
        EXPECT_NE(rec_.Boxes[0].Text.find(folder_ + c.Named + c.Said), std::string::npos)
            << rec_.Boxes[0].Text;
        EXPECT_TRUE(State_Of(frame) == before);
        EXPECT_EQ(PRJ.Info.Type, 0);
        EXPECT_EQ(PRJ.Tree_Item.nItem, 0);
        EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Flag, 0);
        EXPECT_TRUE(started_.empty());
    }
    // Exit then closes the frame without asking to save anything.
    rec_.Clear();
    Frame_Close_Request();
    EXPECT_TRUE(rec_.Boxes.empty());
    EXPECT_TRUE(frame.Destroyed());
}
