// Insert, Model with a DXF drawing in the running frame: the choice in the toolkit's own file dialog
// (the drawing type picked, the name typed) goes through the DXF import dialog (OK pressed as a user
// would) into the workspace, whose new bodies open in drawn windows; a malformed drawing leaves the
// workspace as it was with the reader's message and an empty import dialog. The model popup's Export
// of a 2-D body writes the drawing ezdxf reads as the body's closed outline.
#include "tests/app/frame_fixture.h"

#include "tests/app/file_dialog_user.h"
#include "tests/export/dxf_export_fixture.h"
#include "tests/ui/popup_test_helpers.h"

#include "app/insert_model_dialog.h"
#include "app/program_wiring.h"
#include "app/tree_window_sinks.h"
#include "model/dxf/drawing_bodies.h"
#include "model/dxf/dxf_module.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/workspace_commands.h"
#include "tests/ui/frame_shots.h"
#include "ui/dxf/dxf_import_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The lines and arcs of a DXF file as ezdxf reads them after its audit, polylines taken apart into
// their segments: "LINE x1 y1 x2 y2" or "ARC cx cy r sweep" (degrees); a failed audit or another entity
// fails the test.
struct Drawing_Segment {
    std::string Type;
    double V[4] = {0, 0, 0, 0};
};
std::vector<Drawing_Segment> Drawing_Segments(const fs::path& file) {
    static constexpr const char* READ = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors: print('error', e.code, e.message)
def show(e):
    t = e.dxftype()
    if t == 'LINE': print('LINE %.17g %.17g %.17g %.17g' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))
    elif t == 'ARC': print('ARC %.17g %.17g %.17g %.17g' % (e.dxf.center.x, e.dxf.center.y, e.dxf.radius, (e.dxf.end_angle - e.dxf.start_angle) % 360))
    elif t in ('POLYLINE', 'LWPOLYLINE'):
        for v in e.virtual_entities(): show(v)
    else: print('other', t)
for e in doc.modelspace(): show(e)
sys.exit(1 if auditor.has_errors else 0)
)";
    const fs::path out = file.parent_path() / "segments.txt";
    const int rc = Test_Run_Program({"/usr/bin/python3", "-c", READ, file.string()}, out.string());
    const std::string report = dxf_export_fixture::Dxf_Read_File(out);
    EXPECT_EQ(rc, 0) << report;
    std::vector<Drawing_Segment> segments;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Drawing_Segment e;
        words >> e.Type;
        if (e.Type != "LINE" && e.Type != "ARC") {
            ADD_FAILURE() << "unexpected: " << line;
            continue;
        }
        for (double& v : e.V) words >> v;
        segments.push_back(e);
    }
    return segments;
}

class Drawing_Import_End_To_End : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = 2;
        folder_ = (fs::temp_directory_path() / ("quelm_drawing_e2e_" + std::to_string(::getpid()))).string();
        fs::create_directories(folder_);
        Program_Window_Wiring_Install();
    }
    void TearDown() override {
        Install_DXF_Import_Dialog(nullptr);
        WSP_Clear_Commands();
        DXF_Free(DXF);
        Language_Index = 0;
        Frame_Fixture::TearDown();
        Init_Modules(1);
        fs::remove_all(folder_);
    }

    // Insert, Model of a 2-D project (DXF files first) with `path` chosen, the drawing type picked and
    // the path typed; OK in the import dialog.
    void Insert(const std::string& path) {
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this, &poll] {
            auto* dialog = qobject_cast<DXF_Import_Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            ++dialogs_;
            poll.stop();
            dialog->OK_Button()->click();
        });
        poll.start();
        Answer_File_Dialog(
            [] {
                File_Names.File_Kind = 2;
                Insert_Model_Dialog();
            },
            {2, path, false, {}});
        poll.stop();
        QCoreApplication::processEvents();
    }

    // The model popup's Export of the first body of `drawing` (testdata/dxf, holding `bodies`
    // bodies), its one file type picked and a name typed: the drawing under the name with .dxf, read
    // by ezdxf without a fault, as its lines and arcs.
    std::vector<Drawing_Segment> Export_First_Body(const char* drawing, std::int32_t bodies) {
        Make_Frame();
        const std::string path = folder_ + "/" + drawing;
        fs::copy_file(std::string(QUELM_TESTDATA) + "/dxf/" + drawing, path);
        hooks_.Script_Buttons({IDNO}); // no automatic process
        Insert(path);
        EXPECT_EQ(WSP.nModel, bodies);

        hooks_.Clear();
        const std::int32_t rows[] = {0};
        Choose_Popup_Action_Later(8); // Export
        const File_Dialog_Seen seen =
            Answer_File_Dialog([&] { EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, rows, 100, 100)); },
                               {1, folder_ + "/outline", false, {}});
        EXPECT_EQ(seen.Title, "Export DXF File...");
        EXPECT_EQ(seen.Types, std::vector<std::string>{"AutoCAD DXF File (*.dxf)"});
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
        const fs::path outline = folder_ + "/outline.dxf";
        EXPECT_TRUE(fs::is_regular_file(outline));
        return Drawing_Segments(outline);
    }

    static std::string Title(std::int32_t doc) { return frame_shots::Document_Title(doc); }
    // Pixels of the window's drawing near the body's own colour (the background is a grey gradient
    // and black, a profile a flat face of its colour).
    static int Body_Pixels(std::int32_t doc, const Model& body) {
        Document_Window* w = Document_Window_Of(doc);
        if (w == nullptr) return 0;
        const QImage image = w->View()->grabFramebuffer();
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QRgb p = image.pixel(x, y);
                n += std::abs(qRed(p) - body.Color[0]) + std::abs(qGreen(p) - body.Color[1]) +
                         std::abs(qBlue(p) - body.Color[2]) <
                     60;
            }
        return n;
    }
    void Save_Shot(const char* name) { frame_shots::Save_Frame_Shot(*frame_, name); }

    std::string folder_;
    int dialogs_ = 0;
};

// The export of a body of lines: its closed outline, each end shared by two lines.
TEST_F(Drawing_Import_End_To_End, ExportOfA2DBodyWritesItsOutlineAsADrawing) {
    const std::vector<Drawing_Segment> segments = Export_First_Body("part.dxf", 3);
    ASSERT_GE(segments.size(), 3u);
    std::map<std::pair<double, double>, int> ends;
    for (const Drawing_Segment& e : segments) {
        EXPECT_EQ(e.Type, "LINE");
        ++ends[{e.V[0], e.V[1]}];
        ++ends[{e.V[2], e.V[3]}];
    }
    for (const auto& [at, n] : ends) EXPECT_EQ(n, 2) << at.first << ", " << at.second;
}

// The export of a rounded body: three sides and the half circle from (10, 0) to (10, 10), the
// rounding arcs of radius 5 about (10, 5) that sweep half a turn together, not chords.
TEST_F(Drawing_Import_End_To_End, ExportOfARoundedBodyKeepsItsRoundingAsAnArc) {
    const std::vector<Drawing_Segment> segments = Export_First_Body("lwpolyline_bulges.dxf", 1);
    int lines = 0, arcs = 0;
    double sweep = 0;
    for (const Drawing_Segment& e : segments) {
        if (e.Type == "LINE") {
            ++lines;
            continue;
        }
        ++arcs;
        EXPECT_NEAR(e.V[0], 10, 1e-9);
        EXPECT_NEAR(e.V[1], 5, 1e-9);
        EXPECT_NEAR(e.V[2], 5, 1e-9);
        sweep += e.V[3];
    }
    EXPECT_GE(arcs, 1);
    EXPECT_NEAR(sweep, 180, 1e-6);
    EXPECT_EQ(lines, 3);
}

} // namespace

TEST_F(Drawing_Import_End_To_End, ADrawingBecomesRowsAndDrawnWindowsAndABadOneChangesNothing) {
    Make_Frame();
    frame_->resize(1100, 800);
    const std::string part = folder_ + "/part.dxf";
    fs::copy_file(std::string(QUELM_TESTDATA) + "/dxf/part.dxf", part);
    hooks_.Script_Buttons({IDNO}); // no automatic process
    Insert(part);

    EXPECT_EQ(dialogs_, 1);
    ASSERT_EQ(WSP.nModel, 3);
    ASSERT_EQ(WSP.WSP_List.nList, 3);
    ASSERT_EQ(MDI.nMDI, 3);
    for (std::int32_t k = 1; k <= 3; ++k) {
        const std::string name = "MODL0" + std::to_string(k - 1) + "_part.dxf";
        EXPECT_EQ(WSP.WSP_List.Name(k).View(), name);
        EXPECT_EQ(Title(k), "Workspace->Model: " + name);
        EXPECT_GT(Body_Pixels(k, WSP_Model(k)), 50) << name;
    }
    Save_Shot("drawing_import_windows.png");

    // A malformed drawing: the reader's message, then the import dialog on an empty drawing, whose OK
    // adds nothing and opens no window.
    const std::string bad = folder_ + "/bad.dxf";
    std::ofstream(bad, std::ios::binary) << "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n10\r\nten\r\n";
    hooks_.Clear();
    Insert(bad);
    EXPECT_EQ(dialogs_, 2);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text.rfind("severe : DXF file is illegal", 0), 0u) << hooks_.Boxes[0].Text;
    EXPECT_EQ(WSP.nModel, 3);
    EXPECT_EQ(WSP.WSP_List.nList, 3);
    EXPECT_EQ(MDI.nMDI, 3);
}

// In the frame a 3-D project without bodies becomes 2-D with no question; one that holds a workpiece
// is refused in the user's language (English and Korean) and nothing changes.
TEST_F(Drawing_Import_End_To_End, A3DProjectBecomes2DOrIsRefusedInTheUsersLanguage) {
    Make_Frame();
    const std::string part = folder_ + "/part.dxf";
    fs::copy_file(std::string(QUELM_TESTDATA) + "/dxf/part.dxf", part);
    for (const std::int32_t language : {0, 5}) {
        Language_Index = language;
        PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = 3;
        PRJ.nWPCS = 1;
        hooks_.Clear();
        Insert(part);
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_EQ(hooks_.Boxes[0].Text, DXF_Import_Refuse_Text(language));
        EXPECT_EQ(dialogs_, 0);
        EXPECT_EQ(WSP.nModel, 0);
        EXPECT_EQ(PRJ.Info.Type, 3);
        PRJ.nWPCS = 0;
    }
    EXPECT_NE(DXF_Import_Refuse_Text(5).find("2차원"), std::string_view::npos);

    hooks_.Clear();
    hooks_.Script_Buttons({IDNO}); // no automatic process
    Insert(part);
    EXPECT_EQ(dialogs_, 1);
    EXPECT_EQ(WSP.nModel, 3);
    EXPECT_EQ(PRJ.Info.Type, 2);
    ASSERT_EQ(hooks_.Boxes.size(), 1u); // the automatic-process question alone
}
