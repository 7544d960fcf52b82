// Every File, Export command on a project window as a user runs it, through the toolkit's own file
// dialog: the menu item, each file type the dialog offers picked from its list, a name typed without
// an extension, Save pressed; then the file on disk as readers we did not write find it (Pillow,
// ezdxf, admesh and a plain check of the STL forms, Python's csv and HTML parser). The type picked is
// the type written, under the type's extension.
#include "frame_fixture.h"

#include "../admesh_facets.h"
#include "../export/hdn_fixture.h"
#include "../fake_desktop_opener.h"
#include "../file_kind.h"
#include "file_dialog_user.h"

#include "app/export_config_dialog.h"
#include "app/export_dialog.h"
#include "app/file_toolbar.h"
#include "app/program_wiring.h"
#include "export/export_frame.h"
#include "model/module_init.h"
#include "model/records/model_arrays.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/recent_files.h"
#include "ui/common/offscreen_context.h"

#include <QToolButton>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Export_File_Types_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        dir_ = fs::temp_directory_path() / ("export_file_types_display_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Init_Modules(1);
        PRJ.Info.Type = 3; // a 3-D analysis
        // A tetrahedron shown with its faces and edges in the project window.
        Model_Array_Resize(PRJ.WPCS, PRJ.nWPCS, 1);
        PRJ.WPCS(1) = hdn_test::Shown_Tetrahedron();
        // The desktop's opener of the report.
        opener_.Install(dir_ / "desktop");
        // As the program wires itself at start.
        Offscreen_Render_Install();
        Program_Window_Wiring_Install();
        // The configuration dialog of the pictures and the movie: a listed size 37 x 20, drawn 40 wide.
        Set_Export_Config_Runner([] {
            File_Names.Image_Size = 1;
            File_Names.Picture_Width = 37;
            File_Names.Picture_Height = 20;
            return true;
        });
    }
    void TearDown() override {
        Set_Export_Config_Runner(nullptr);
        if (QDialog* picker = Dialog_Toolbar_Export()) delete picker;
        for (std::int32_t code : {1, 2, 3, 11, 16, 17, 18, 19, 20, 21}) Set_Export_Writer(code, nullptr);
        Export_Frame_Set_Services({});
        Offscreen_Render_Remove();
        File_Names.Image_Size = 0;
        Init_Modules(1);
        Frame_Fixture::TearDown();
        opener_.Remove();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    Fake_Desktop_Opener opener_;
};

} // namespace

// (Movie, GIF is made from the post-processing window of a result, whatever window is active: the
// picture export tests and the 3-D forming export walk write it.)
TEST_F(Export_File_Types_Display, EachTypeOfEachExportDialogIsTheFileWritten) {
    Open_Project_Window("Project : Part");
    const struct Case {
        int Item;         // the File, Export menu item; 0: the export toolbar's HTML button
        int Type;         // the file type picked, 1-based
        const char* Name; // typed without an extension
        const char* File; // the file the export writes
        const char* Kind; // what the readers find in it
    } cases[] = {
        {2171, 1, "view", "view.bmp", "IMAGE BMP 40 20 1"},
        {2172, 1, "view", "view.jpg", "IMAGE JPEG 40 20 1"},
        {2173, 1, "view", "view.gif", "IMAGE GIF 40 20 1"},
        {2179, 1, "drawing", "drawing.dxf", "DXF 5 0"},
        {2180, 1, "text", "text.stl", "STL-ASCII 4"},
        {2180, 2, "binary", "binary.stl", "STL-BINARY 4"},
        {2181, 1, "table", "table.txt", "TECPLOT 1"},
        {2182, 1, "table", "table.dat", "TECPLOT 1"},
        {2183, 1, "table", "table.csv", "CSV 11 7"},
        {0, 1, "report", "report.htm", "HTML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        hooks_.Clear();
        const auto open = [&] {
            if (c.Item != 0) return Choose_Menu_Command(c.Item);
            Toolbar_Export_Show();
            QToolButton* html = Dialog_Toolbar_Export()->findChild<QToolButton*>(QStringLiteral("Button_60"));
            ASSERT_NE(html, nullptr);
            QTest::mouseClick(html, Qt::LeftButton);
        };
        const File_Dialog_Seen seen = Answer_File_Dialog(open, {c.Type, (dir_ / c.Name).string(), false, {}});
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
        ASSERT_TRUE(fs::is_regular_file(dir_ / c.File))
            << "the toolkit answered \"" << seen.Chosen_Filter << "\"";
        const std::string kind = File_Kind((dir_ / c.File).string());
        EXPECT_EQ(kind.substr(0, std::string(c.Kind).size()), c.Kind) << kind;
        if (fs::path(c.File).extension() == ".stl") {
            std::string report;
            EXPECT_EQ(Admesh_Facets((dir_ / c.File).string(), (dir_ / "admesh.txt").string(), report), 4)
                << report;
        }
        // (The report of a project without results lacks its pictures and is not entered.)
        if (c.Item != 0) {
            EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), c.File);
        }
    }
    // The report went to the browser.
    const std::vector<QUrl> opened = opener_.Seen(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toLocalFile().toStdString(), (dir_ / "report.htm").string());
}
