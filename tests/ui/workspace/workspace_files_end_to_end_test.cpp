// Insert, Model with an STL file of two solids and a Bulk Data deck of tetrahedra chosen in the running
// frame, each through the toolkit's own file dialog with its file type picked and its name typed: the
// choice goes through the importers into the workspace, whose new bodies open in drawn windows with
// their rows selected; a malformed file leaves the workspace as it was with the reader's message. The
// model popup's Export writes the file type picked in its dialog, read back by admesh, a plain check
// of the STL forms and, for Bulk Data, its bytes and the insert.
#include "tests/app/frame_fixture.h"

#include "tests/admesh_facets.h"
#include "tests/app/file_dialog_user.h"
#include "tests/file_kind.h"
#include "tests/ui/popup_test_helpers.h"

#include "app/insert_model_dialog.h"
#include "app/program_wiring.h"
#include "app/tree_window_sinks.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_names.h"
#include "model/workspace/workspace_commands.h"
#include "tests/files/model_file_fixtures.h"
#include "tests/ui/frame_shots.h"
#include "ui/workspace/workspace_pane.h"

#include <QApplication>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace fx = model_file_fixtures;

class Workspace_Files_End_To_End : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = 3;
        folder_ = (fs::temp_directory_path() / ("quelm_workspace_files_e2e_" + std::to_string(::getpid())))
                      .string();
        fs::create_directories(folder_);
        Program_Window_Wiring_Install();
    }
    void TearDown() override {
        WSP_Clear_Commands();
        Frame_Fixture::TearDown();
        Init_Modules(1);
        fs::remove_all(folder_);
    }

    // Insert, Model of a 3-D project with `path` chosen in the file dialog: its type (1 STL, 3 Bulk
    // Data) picked and its path typed.
    void Insert(const std::string& path) {
        const int type = fs::path(path).extension() == ".bdf" ? 3 : 1;
        Answer_File_Dialog(
            [] {
                File_Names.File_Kind = 1;
                Insert_Model_Dialog();
            },
            {type, path, false, {}});
        QCoreApplication::processEvents();
    }
    // The model popup's Export on list row `row` (0-based), answered in the file dialog by `user`.
    static File_Dialog_Seen Export(std::int32_t row, const File_Dialog_Answer_By_User& user) {
        const std::int32_t rows[] = {row};
        Choose_Popup_Action_Later(8); // Export
        return Answer_File_Dialog([&] { EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, rows, 100, 100)); },
                                  user);
    }

    static std::string Title(std::int32_t doc) { return frame_shots::Document_Title(doc); }
    // Pixels of the window's drawing that differ from its corner (the background).
    static int Drawn_Pixels(std::int32_t doc) {
        Document_Window* w = Document_Window_Of(doc);
        if (w == nullptr) return 0;
        const QImage image = w->View()->grabFramebuffer();
        if (image.isNull()) return 0;
        const QRgb background = image.pixel(1, 1);
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixel(x, y) != background) ++n;
        return n;
    }
    // The selected rows of the workspace list view (0-based, ascending) and its current row.
    static std::vector<int> Selected_Rows(int& current) {
        std::vector<int> rows;
        current = -1;
        Workspace_List_View* view = Workspace_Pane_View();
        if (view == nullptr || view->selectionModel() == nullptr) return rows;
        for (const QModelIndex& index : view->selectionModel()->selectedRows()) rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        current = view->selectionModel()->currentIndex().row();
        return rows;
    }
    void Save_Shot(const char* name) { frame_shots::Save_Frame_Shot(*frame_, name); }

    std::string folder_;
};

} // namespace

TEST_F(Workspace_Files_End_To_End, SolidsAndTetrahedraBecomeRowsAndDrawnWindowsAndABadFileChangesNothing) {
    Make_Frame();
    frame_->resize(1100, 800);
    const std::string stl = fx::Write_File(fs::path(folder_) / "two parts.stl",
                                           fx::Tetra_Solid("a", 0) + fx::Tetra_Solid("b", 20));
    const std::string bdf = fx::Write_File(fs::path(folder_) / "block.bdf", fx::Tetra_Deck());
    hooks_.Script_Buttons({IDNO}); // one model per solid
    Insert(stl);

    ASSERT_EQ(WSP.nModel, 2);
    ASSERT_EQ(WSP.WSP_List.nList, 2);
    ASSERT_EQ(MDI.nMDI, 2);
    int current = -1;
    EXPECT_EQ(Selected_Rows(current), (std::vector<int>{0, 1}));
    EXPECT_EQ(current, 1);

    Insert(bdf);
    ASSERT_EQ(WSP.nModel, 3);
    ASSERT_EQ(MDI.nMDI, 3);
    EXPECT_EQ(WSP_Model(3).Kind, MODEL_KIND_VOLUME);
    EXPECT_EQ(Selected_Rows(current), (std::vector<int>{2}));
    EXPECT_EQ(current, 2);

    const char* names[] = {"MODL01_two parts.stl", "MODL02_two parts.stl", "MODL01_block.bdf"};
    const char* notes[] = {"STL File", "STL File", "BDF File"};
    for (std::int32_t k = 1; k <= 3; ++k) {
        SCOPED_TRACE(names[k - 1]);
        EXPECT_EQ(WSP.WSP_List.Name(k).View(), names[k - 1]);
        EXPECT_EQ(WSP.WSP_List.Note(k).View(), notes[k - 1]);
        EXPECT_EQ(WSP.WSP_List.Index(k), k);
        EXPECT_EQ(Title(k), std::string("Workspace->Model: ") + names[k - 1]);
        EXPECT_GT(Drawn_Pixels(k), 50);
    }
    Save_Shot("workspace_files_windows.png");

    // Malformed files: the reader's message, nothing added, no window.
    const std::string bad_stl = fx::Write_File(
        fs::path(folder_) / "bad.stl", "solid x\n facet normal 0 0 1\n  outer loop\n   vertex 0 zero 0\n");
    const std::string bad_bdf =
        fx::Write_File(fs::path(folder_) / "bad.bdf", "GRID,1,,0.,0.,0.\nCTETRA,1,1,1,2,3,4\n");
    for (const std::string& bad : {bad_stl, bad_bdf}) {
        SCOPED_TRACE(bad);
        hooks_.Clear();
        Insert(bad);
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_NE(hooks_.Boxes[0].Text.find("illegal"), std::string::npos) << hooks_.Boxes[0].Text;
        EXPECT_EQ(WSP.nModel, 3);
        EXPECT_EQ(WSP.WSP_List.nList, 3);
        EXPECT_EQ(MDI.nMDI, 3);
    }
}

// Export from the popup of a body of four triangles, each file type of the dialog picked: the ASCII
// and binary STL as admesh and a plain check of the forms read them, Bulk Data as large-field cards
// that the insert reads back into the same body. A name typed with the STL extension before Bulk Data
// is picked becomes a .bdf file of cards.
TEST_F(Workspace_Files_End_To_End, ExportWritesTheFileTypePickedInItsDialog) {
    Make_Frame();
    const std::string stl = fx::Write_File(fs::path(folder_) / "two parts.stl",
                                           fx::Tetra_Solid("a", 0) + fx::Tetra_Solid("b", 20));
    hooks_.Script_Buttons({IDNO}); // one model per solid
    Insert(stl);
    ASSERT_EQ(WSP.nModel, 2);
    const Model& body = WSP_Model(1);
    ASSERT_EQ(body.V3.nXYZ, 4);
    ASSERT_EQ(body.T3.nFace, 4);

    const struct Case {
        int Type;
        const char* Typed;
        bool Name_First;
        const char* File;
        const char* Kind; // what the plain check finds
    } cases[] = {
        {1, "ascii", false, "ascii.stl", "STL-ASCII 4"},
        {2, "binary", false, "binary.stl", "STL-BINARY 4"},
        {3, "bulk", false, "bulk.bdf", "TEXT GRID*"},
        {3, "typed.stl", true, "typed.bdf", "TEXT GRID*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        hooks_.Clear();
        const std::string path = (fs::path(folder_) / c.File).string();
        const File_Dialog_Seen seen =
            Export(0, {c.Type, (fs::path(folder_) / c.Typed).string(), c.Name_First, {}});
        EXPECT_EQ(seen.Title, "Export STL File...");
        EXPECT_EQ(seen.Preselected, 2); // binary STL
        EXPECT_EQ(seen.Proposed_Name, "MODL01_two parts");
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
        ASSERT_TRUE(fs::is_regular_file(path)) << "the toolkit answered \"" << seen.Chosen_Filter << "\"";
        const std::string kind = File_Kind(path);
        EXPECT_EQ(kind.substr(0, std::string(c.Kind).size()), c.Kind) << kind;
        if (c.Type != 3) {
            std::string report;
            EXPECT_EQ(Admesh_Facets(path, folder_ + "/admesh.txt", report), 4) << report;
            continue;
        }
        // Four grid points of two lines each, then the four triangles, one line each, CR LF ended.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> cards;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            ASSERT_NE(end, std::string::npos) << "a line without CR LF";
            cards.push_back(bytes.substr(at, 8));
            at = end + 2;
        }
        EXPECT_EQ(cards, (std::vector<std::string>{"GRID*   ", "*       ", "GRID*   ", "*       ", "GRID*   ",
                                                   "*       ", "GRID*   ", "*       ", "CTRIA3  ", "CTRIA3  ",
                                                   "CTRIA3  ", "CTRIA3  "}));
        // The insert reads it back as the same body.
        const std::int32_t before = WSP.nModel;
        Insert(path);
        ASSERT_EQ(WSP.nModel, before + 1);
        const Model& back = WSP_Model(WSP.nModel);
        EXPECT_EQ(back.V3.nXYZ, 4);
        EXPECT_EQ(back.T3.nFace, 4);
        for (std::int32_t k = 1; k <= 12 && back.V3.nXYZ == 4; ++k)
            EXPECT_DOUBLE_EQ(back.V3.XYZ(k), WSP_Model(1).V3.XYZ(k)) << k;
    }
}
