// Insert, Model with an STL file of two solids and a Bulk Data deck of tetrahedra chosen together in
// the running frame: the file dialog's choice goes through the importers into the workspace, whose
// new bodies open in drawn windows with their rows selected; a malformed file leaves the workspace
// as it was with the reader's message.
#include "tests/app/frame_fixture.h"

#include "app/file_dialogs.h"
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
        Set_File_Dialog_Runner([this](const File_Dialog_Request& request) {
            File_Dialog_Answer answer;
            answer.Paths = chosen_;
            answer.Filter_Index = request.Filter_Index;
            return answer;
        });
    }
    void TearDown() override {
        Set_File_Dialog_Runner({});
        WSP_Clear_Commands();
        Frame_Fixture::TearDown();
        Init_Modules(1);
        fs::remove_all(folder_);
    }

    // Insert, Model of a 3-D project with `paths` chosen in the file dialog.
    void Insert(std::vector<std::string> paths) {
        chosen_ = std::move(paths);
        File_Names.File_Kind = 1;
        Insert_Model_Dialog();
        QCoreApplication::processEvents();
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
    std::vector<std::string> chosen_;
};

} // namespace

TEST_F(Workspace_Files_End_To_End, SolidsAndTetrahedraBecomeRowsAndDrawnWindowsAndABadFileChangesNothing) {
    Make_Frame();
    frame_->resize(1100, 800);
    const std::string stl = fx::Write_File(fs::path(folder_) / "two parts.stl",
                                           fx::Tetra_Solid("a", 0) + fx::Tetra_Solid("b", 20));
    const std::string bdf = fx::Write_File(fs::path(folder_) / "block.bdf", fx::Tetra_Deck());
    hooks_.Script_Buttons({IDNO}); // one model per solid
    Insert({stl});

    ASSERT_EQ(WSP.nModel, 2);
    ASSERT_EQ(WSP.WSP_List.nList, 2);
    ASSERT_EQ(MDI.nMDI, 2);
    int current = -1;
    EXPECT_EQ(Selected_Rows(current), (std::vector<int>{0, 1}));
    EXPECT_EQ(current, 1);

    Insert({bdf});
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
        Insert({bad});
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_NE(hooks_.Boxes[0].Text.find("illegal"), std::string::npos) << hooks_.Boxes[0].Text;
        EXPECT_EQ(WSP.nModel, 3);
        EXPECT_EQ(WSP.WSP_List.nList, 3);
        EXPECT_EQ(MDI.nMDI, 3);
    }
}
