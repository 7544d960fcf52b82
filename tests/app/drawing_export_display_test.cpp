// File, Export, DXF and File, Export, STL as a user runs them on a project window: the menu command,
// the export file dialog (for STL its file type), the program's drawing writers, the file on disk
// as another program reads it, the recent-file list, and a file that cannot be written told in one
// box with the old file kept.
#include "frame_fixture.h"

#include "../admesh_facets.h"
#include "../export/dxf_export_fixture.h"
#include "../export/hdn_fixture.h"
#include "app/export_dialog.h"
#include "app/file_dialogs.h"
#include "export/export_frame.h"
#include "export/hdn_collect.h"
#include "gl/facing_flags.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/model_arrays.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/recent_files.h"
#include "platform/qt/qt_menu.h"
#include "platform/safe_file.h"

#include <QAction>
#include <QMenu>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Drawing_Export_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        dir_ = fs::temp_directory_path() / ("drawing_export_display_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Init_Module_PRJ(0);
        PRJ.Info.Type = 3; // a 3-D analysis
        // A tetrahedron shown with its faces and edges in the project window.
        Model_Array_Resize(PRJ.WPCS, PRJ.nWPCS, 1);
        PRJ.WPCS(1) = hdn_test::Shown_Tetrahedron();
        for (auto& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
        // As the program wires them at start.
        Export_Table_Writers_Install();
        Export_Drawing_Writers_Install();
        Set_HDN_Face_Facing_Hook(View_Update_Face_Facing);
    }

    void TearDown() override {
        Replace_Fail_At(Replace_Step::None, 0);
        Set_File_Dialog_Runner(nullptr);
        for (std::int32_t code : {16, 17, 18, 19, 20}) Set_Export_Writer(code, nullptr);
        Export_Frame_Set_Services({});
        Set_HDN_Face_Facing_Hook(nullptr);
        File_Names_Filter = 1;
        Init_Module_PRJ(0);
        Frame_Fixture::TearDown();
        fs::remove_all(dir_);
    }

    void Open_Project_Window() { Frame_Fixture::Open_Project_Window("Project : Part"); }

    // Chooses File, Export, CAD, DXF (2179) or STL (2180) from the frame's menu bar; the file
    // dialog answers `path` with file type `filter` and keeps the title it was shown with.
    void Choose(int item, const std::string& path, std::int32_t filter = 1) {
        Set_File_Dialog_Runner([this, path, filter](const File_Dialog_Request& request) {
            titles_.push_back(request.Title);
            File_Dialog_Answer answer;
            answer.Paths = {path};
            answer.Filter_Index = filter;
            return answer;
        });
        Choose_Menu_Command(item);
    }

    long long Admesh(const fs::path& path) {
        std::string report;
        const long long n = Admesh_Facets(path.string(), (dir_ / "admesh.txt").string(), report);
        EXPECT_GE(n, 0) << report;
        return n;
    }

    static std::string Recent() {
        return std::string(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View());
    }

    fs::path dir_;
    std::vector<std::string> titles_;
};

} // namespace

TEST_F(Drawing_Export_Display, FileExportDxfDrawsTheProjectWindow) {
    Open_Project_Window();
    Choose(2179, (dir_ / "part.dxf").string());
    EXPECT_EQ(titles_, std::vector<std::string>{"Export DXF File..."});
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
    const std::string text = dxf_export_fixture::Dxf_Read_File(dir_ / "part.dxf");
    std::size_t lines = 0;
    for (const auto& e : dxf_export_fixture::Dxf_Parse(text).Entities) {
        if (e.Type != "LINE") continue;
        ++lines;
        EXPECT_TRUE(e.Real(10) != e.Real(11) || e.Real(20) != e.Real(21)) << "a line of no length";
    }
    // A transparent body hides nothing: every one of its feature edges but the one from (0, 0, 0) to
    // (0, 0, 1), which the window, looking along z, sees end on.
    EXPECT_EQ(lines, 5u);
    EXPECT_EQ(text.substr(text.size() - 5), "EOF\r\n");
    std::string report;
    EXPECT_EQ(dxf_export_fixture::Dxf_Ezdxf_Audit(dir_ / "part.dxf", report), 0) << report;
    EXPECT_EQ(Recent(), "part.dxf");
    EXPECT_EQ(HDN.L2.nLine, 0); // the drawing is released after the export
    EXPECT_FALSE(hooks_.Progress_Calls.empty());
    EXPECT_EQ(hooks_.Progress_Calls.front().Caption, "Saving File: DXF...");
    EXPECT_EQ(hooks_.Progress_Calls.back().Code, PROGRESS_CLOSE);
}

TEST_F(Drawing_Export_Display, FileExportStlWritesTheChosenFileType) {
    Open_Project_Window();
    for (const auto& [filter, name] : {std::pair{1, "text.stl"}, std::pair{2, "binary.stl"}}) {
        SCOPED_TRACE(name);
        hooks_.Clear();
        Choose(2180, (dir_ / name).string(), filter);
        EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
        const std::string bytes = dxf_export_fixture::Dxf_Read_File(dir_ / name);
        if (filter == 1)
            EXPECT_EQ(bytes.rfind("solid QUELM_2014_SP0Workpiece_01\r\n", 0), 0u);
        else
            EXPECT_EQ(bytes.size(), 84u + 4 * 50);
        EXPECT_EQ(Admesh(dir_ / name), 4);
        EXPECT_EQ(Recent(), name);
    }
    EXPECT_EQ(titles_, (std::vector<std::string>{"Export STL File...", "Export STL File..."}));

    // A file that cannot be replaced: told once with its name, the old file kept, not entered as
    // recent.
    std::ofstream(dir_ / "kept.stl", std::ios::binary) << "old";
    hooks_.Clear();
    Replace_Fail_At(Replace_Step::Write, ENOSPC);
    Choose(2180, (dir_ / "kept.stl").string(), 2);
    Replace_Fail_At(Replace_Step::None, 0);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(hooks_.Boxes[0].Text.find((dir_ / "kept.stl").string()), std::string::npos)
        << hooks_.Boxes[0].Text;
    EXPECT_EQ(dxf_export_fixture::Dxf_Read_File(dir_ / "kept.stl"), "old");
    EXPECT_EQ(Recent(), "binary.stl");
}
