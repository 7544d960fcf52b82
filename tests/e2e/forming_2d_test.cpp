// A 2-D forming project end to end: the billet drawn in a DXF file by another program becomes the
// workpiece; the result of its upsetting (written by the helpers' 2-D writer) is opened as the program
// opens a file and shown in contour bands of effective strain and as its flow grid, with the
// load-stroke curve and the 2-D tables read back against the written values; and the die structural analysis
// is started from the result: the die meshed by the 2-D remeshing, its case files written, and our fake
// launcher started and followed until it has reopened the program.
#include "forming_2d_fixture.h"
#include "post_pane_clicks.h"

// The frame fixture uses the MDI area without including it (it comes with the precompiled headers).
#include <QMdiArea>

#include "../app/frame_fixture.h"
#include "../export/table_fixture.h"
#include "../gl/graph_markers.h"
#include "../shots.h"
#include "../window_body_rect.h"
#include "app/document_windows.h"
#include "app/open_dialogs.h"
#include "app/program_wiring.h"
#include "app/shell.h"
#include "export/table_export.h"
#include "export/table_writers.h"
#include "files/batch_files.h"
#include "files/dxf_open.h"
#include "gl/graph_draw.h"
#include "jobs/analysis_launch.h"
#include "jobs/solver_children.h"
#include "mesh/analysis_records.h"
#include "mesh/color_module.h"
#include "model/dxf/blank_from_drawing.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_import_accept.h"
#include "model/dxf/dxf_module.h"
#include "model/module_init.h"
#include "model/post_view/color_maps.h"
#include "model/records/flow_lines.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"
#include "platform/folders.h"
#include "platform/hook_registry.h"
#include "platform/recorder.h"
#include "post/history_refresh.h"
#include "post/post_pane_layout.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"
#include "ui/post_view/post_pane.h"

#include <QImage>
#include <QPixmap>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace {

namespace fs = std::filesystem;
using namespace forming_2d;

// The node rows of the workpiece zone of a CSV or TECPLOT table: x, y, z and the values, one row a
// node (the CSV values joined by ", ", the TECPLOT ones by blanks); empty when the zone is missing or
// its rows are short.
std::vector<std::vector<double>> Workpiece_Rows(const std::string& text) {
    const bool csv = text.find("ZONE, ") != std::string::npos;
    const std::string head = csv ? "ZONE, T=Workpiece_01, N=" : "ZONE T=Workpiece_01,N=";
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return {};
    std::istringstream in(text.substr(at));
    std::string line;
    std::getline(in, line);
    const int n = std::stoi(line.substr(head.size()));
    std::vector<std::vector<double>> rows;
    for (int k = 0; k < n && std::getline(in, line); ++k) {
        if (csv) {
            if (line.find("  ") != std::string::npos) return {}; // a blank-separated row in a CSV file
            for (char& c : line)
                if (c == ',') c = ' ';
        }
        std::istringstream values(line);
        std::vector<double> row;
        for (double v; values >> v;) row.push_back(v);
        rows.push_back(row);
    }
    return static_cast<int>(rows.size()) == n ? rows : std::vector<std::vector<double>>{};
}

// Fake launcher of the die structural analysis: keeps its standard input (the case's list file) and
// the folder it ran in.
// The same script as the launch tests' (they share the launchers beside the test programs).
const char* const FORMING_2D_LAUNCHER = "cat > launcher_input.txt\n"
                                        "printf '%s\\n' \"$0\" > launcher_name.txt\n"
                                        "pwd > launcher_folder.txt\n";

class Forming_2D : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        dir_ = fs::temp_directory_path() / ("forming_2d_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Init_Module_PRJ(0);
        Init_Module_PST(0);
        DXF_Free(DXF);
        // The colour maps as the program's start leaves them.
        Init_Module_Color(0);
        Color_Set_Defaults(0);
    }
    void TearDown() override {
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        Init_Module_PST(0);
        Init_Module_PRJ(0);
        DXF_Free(DXF);
        Init_Module_Color(0);
        Color_Set_Defaults(0);
        Batch_Set_Test_Program_Path("");
        Die_Mesh_Reset();
        File_Names_Reset(0);
        if (launcher_lock_ >= 0) ::close(launcher_lock_);
        if (wired_) Hook_Registrations_Empty();
        Frame_Fixture::TearDown();
        fs::remove_all(dir_);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // The result written and opened as the program opens a file, with the program's wiring.
    void Open_Result(const std::string& path) {
        ASSERT_TRUE(Q2D_Write_Test_File(path, Result()));
        Program_Window_Wiring_Install();
        wired_ = true;
        Make_Frame().resize(1000, 700);
        Open_Named_File(path);
        ASSERT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
    }

    // The post-processing pane, shown as View, Tool Windows, Post Processing shows it.
    static Post_Pane* Shown_Post_Pane() {
        if (!Post_Pane_Current()) Pane_Create(WINDOW_POSTPROCESSING);
        Pane_Show(WINDOW_POSTPROCESSING, true);
        QCoreApplication::processEvents();
        return Post_Pane_Current();
    }
    // The row `text` of the pane's variable tree (in the group `group` when one is named) clicked,
    // its group opened first.
    static void Click_Row(Post_Pane* pane, const char* text, const char* group = nullptr) {
        Post_Pane_Click_Row(pane, text, group);
    }
    // Step s (from 1) clicked in the pane's step list.
    static void Click_Step(Post_Pane* pane, int s) {
        QTableWidget* steps = pane->Steps();
        ASSERT_GE(steps->rowCount(), s);
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {},
                          steps->visualItemRect(steps->item(s - 1, 2)).center());
    }

    // The post-processing window the open made.
    static std::int32_t Post_Window() {
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
            if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) return i;
        return 0;
    }

    // Our launcher in place of the elastic solver's, under a shared hold on the launchers beside the
    // test programs (the one test that takes one away holds the lock alone).
    void Install_Launcher() {
        launcher_lock_ = ::open((Executable_Folder() + "analysis_launchers.lock").c_str(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(launcher_lock_, 0);
        ASSERT_EQ(::flock(launcher_lock_, LOCK_SH), 0);
        const std::string launcher = Batch_Solver_Path("Q2DEL_2014_SP0");
        const std::string fresh = launcher + ".new" + std::to_string(::getpid());
        std::ofstream(fresh, std::ios::binary) << FORMING_2D_LAUNCHER;
        ::chmod(fresh.c_str(), 0755);
        fs::rename(fresh, launcher);
    }

    fs::path dir_;
    bool wired_ = false;
    int launcher_lock_ = -1; // shared hold on the launchers beside the test programs
};

} // namespace

// The billet's half section, four LINEs drawn by ezdxf, is read as one closed profile, laid at the
// origin by the import's OK step, and made the workpiece of a 2-D project: the rectangle on the axis
// is taken as the cylinder it sweeps, with the drawn radius and height.
TEST_F(Forming_2D, TheDrawnBilletBecomesTheWorkpieceOfA2DProject) {
    const std::string drawing = Path("billet.dxf");
    std::string report;
    ASSERT_TRUE(Draw_Billet(drawing, report)) << report;

    ASSERT_TRUE(Open_DXF_File(drawing, "R"));
    ASSERT_EQ(DXF_Import_Profiles(), 1);
    EXPECT_EQ(DXF_Import_Open_Entities(), 0);
    std::int32_t status = 0;
    DXF_Import_Accept(status, "billet.dxf");
    ASSERT_EQ(status, 1);
    const Model& profile = DXF_Model(1);
    double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
    for (std::int32_t k = 1; k <= profile.V3.nXYZ; ++k)
        for (int c = 0; c < 2; ++c) {
            lo[c] = std::min(lo[c], profile.V3.XYZ(3 * k - 2 + c));
            hi[c] = std::max(hi[c], profile.V3.XYZ(3 * k - 2 + c));
        }
    EXPECT_NEAR(lo[0], 0, 1e-9);
    EXPECT_NEAR(lo[1], 0, 1e-9);
    EXPECT_NEAR(hi[0], BILLET_R, 1e-9);
    EXPECT_NEAR(hi[1], BILLET_H, 1e-9);

    PRJ.Info.Type = 2;
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    PRJ.nWPCS = 1;
    PRJ_Profile_To_Workpiece(profile, PRJ_WPCS(1));
    const Model& workpiece = PRJ_WPCS(1);
    EXPECT_EQ(workpiece.Kind, 1);
    EXPECT_EQ(workpiece.Name.View(), "Circular Cylinder");
    EXPECT_NEAR(workpiece.Local_A[2], BILLET_R, 1e-9);
    EXPECT_NEAR(workpiece.Local_B[0], BILLET_H, 1e-9);
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
}

// The result of the upsetting opened as a file: its three steps, each clicked in the pane with
// effective strain chosen in the pane's tree, carry the written nodes, strains and both dies; the
// window draws the workpiece in bands under the run's legend; the flow grid moves with the billet; the
// CSV and TECPLOT tables of the shown step and of every step hold the written nodes and strains and
// pass the reference reader; the load-stroke curve of the upper die is the written load in tons over
// the written stroke; and the flow line chosen draws the grid's middle line across the billet.
TEST_F(Forming_2D, TheResultShowsStrainBandsTheLoadCurveAndItsTables) {
    const std::string result = Path("billet.q2dsrf");
    ASSERT_NO_FATAL_FAILURE(Open_Result(result));
    ASSERT_EQ(Model_Word_Low(PST.Kind), 2);
    ASSERT_EQ(PST.Step.nStep, STEPS);
    for (int s = 1; s <= STEPS; ++s) EXPECT_EQ(PST.Step.Step_Number(s), 10 * s);
    const std::int32_t view = Post_Window();
    ASSERT_GT(view, 0);

    // Effective strain chosen in the post-processing pane's tree, as a user does: the newest step
    // shown in its bands.
    Post_Pane* pane = Shown_Post_Pane();
    ASSERT_NE(pane, nullptr);
    // The tree offers the strain as its current row; the mesh alone is shown until a row is clicked.
    ASSERT_NO_FATAL_FAILURE(Click_Row(pane, "None"));
    ASSERT_NO_FATAL_FAILURE(Click_Row(pane, "Effective strain"));
    ASSERT_EQ(PST.Variable, 40);
    ASSERT_EQ(PST.Step.Current, STEPS);
    const std::int32_t strain_code = PST.Variable;

    // Every step clicked in the pane's step list with the strain shown: the written nodes, strains and
    // dies.
    for (int s = 1; s <= STEPS; ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        ASSERT_EQ(pane->Steps()->rowCount(), STEPS);
        ASSERT_NO_FATAL_FAILURE(Click_Step(pane, s));
        ASSERT_EQ(PST.Step.Current, s);
        ASSERT_EQ(PST.nWPCS, 1);
        EXPECT_EQ(PST.nUDIE, 1);
        EXPECT_EQ(PST.nLDIE, 1);
        const Model& wp = PST.WPCS(1);
        ASSERT_EQ(wp.V3.nXYZ, (NX + 1) * (NY + 1));
        ASSERT_GE(wp.R1.Val1.Count(), wp.V3.nXYZ);
        for (int j = 0; j <= NY; ++j)
            for (int i = 0; i <= NX; ++i) {
                const int k = Node(i, j);
                EXPECT_NEAR(wp.V3.XYZ(3 * k - 2), Radius(s) * i / NX, 1e-9) << k;
                EXPECT_NEAR(wp.V3.XYZ(3 * k - 1), Height(s) * j / NY, 1e-9) << k;
                EXPECT_NEAR(wp.R1.Val1(k), Strain(s, i), 1e-6) << k;
            }
    }

    // The flow grid at each step: the reference grid the open read, its points where the step put
    // them.
    const PST_Flow_2D& flow = PST.Flow2D;
    ASSERT_EQ(flow.Setting[GRID_NXYZ], (FI + 1) * (FJ + 1));
    EXPECT_EQ(flow.Setting[GRID_NI], FI);
    EXPECT_EQ(flow.Setting[GRID_NJ], FJ);
    PST.Variable = Model_Word(-10, 0); // flow lines
    for (int s = 1; s <= STEPS; ++s) {
        SCOPED_TRACE("flow grid at step " + std::to_string(s));
        PST.Step.Current = s;
        Read_QUELM2D_Q2DSRF(result, "R");
        ASSERT_EQ(flow.Point.Count(), 3 * (FI + 1) * (FJ + 1));
        for (int j = 0; j <= FJ; ++j)
            for (int i = 0; i <= FI; ++i) {
                const int p = Flow_Point(i, j);
                EXPECT_NEAR(flow.Point(3 * p - 2), Radius(s) * j / FJ, 1e-9) << p;
                EXPECT_NEAR(flow.Point(3 * p - 1), Height(s) * i / FI, 1e-9) << p;
            }
    }
    PST.Variable = strain_code;
    Read_QUELM2D_Q2DSRF(result, "R");

    // The last step on the window: the workpiece's inside, two pixels in from its outline, in more
    // than two colours (strain bands from 0.3 at the axis to 0.6 outside).
    Document_Window* window = Document_Window_Of(view);
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    const QImage image = window->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    shots::Save_Picture(QPixmap::fromImage(image), "forming_2d_strain");
    const QRect body = Window_Body_Rect(MDI.MDI_Table(view), PST.WPCS(1), image);
    ASSERT_GE(body.width(), 20);
    ASSERT_GE(body.height(), 20);
    std::set<QRgb> colours;
    for (int y = body.top(); y <= body.bottom(); ++y)
        for (int x = body.left(); x <= body.right(); ++x) colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 20u);
    // The legend spans the run's strain range, and the bands run from the axis (low strain, green)
    // to the outside (high strain, red).
    ASSERT_GT(Color_Map_Current, 0);
    const auto& map = Color_Map[Color_Map_Current];
    EXPECT_DOUBLE_EQ(map.Stop[1], 0.0);
    EXPECT_DOUBLE_EQ(map.Stop[map.nStop], Strain(STEPS, NX));
    const QRgb inner = image.pixel(body.left() + 2, body.center().y());
    const QRgb outer = image.pixel(body.right() - 2, body.center().y());
    EXPECT_GT(qRed(outer), qRed(inner) + 100) << std::hex << inner << " " << outer;
    EXPECT_GT(qGreen(inner), qGreen(outer) + 100) << std::hex << inner << " " << outer;

    // The tables of the shown step.
    // The tables of the shown step, and of every step (one file a step, named by its number), each
    // file holding its own step's nodes and strains and passing the reference reader.
    const struct {
        const char* Name;
        bool Csv;
        std::vector<int> Chosen;                          // steps chosen for the export
        std::vector<std::pair<std::string, int>> Written; // file and the step it holds
    } tables[] = {
        {"billet.csv", true, {STEPS}, {{"billet.csv", STEPS}}},
        {"billet.dat", false, {STEPS}, {{"billet.dat", STEPS}}},
        {"steps.csv",
         true,
         {1, 2, 3},
         {{"steps_000010.csv", 1}, {"steps_000020.csv", 2}, {"steps_000030.csv", 3}}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.Name);
        File_Names.Step_Flag.Resize(PST.Step.nStep);
        for (std::int32_t i = 1; i <= PST.Step.nStep; ++i) File_Names.Step_Flag(i) = 0;
        for (int i : t.Chosen) File_Names.Step_Flag(i) = 1;
        const std::string path = Path(t.Name);
        ASSERT_TRUE(t.Csv ? File_QUELM2D_CSV(path, 'W', view) : File_QUELM2D_DAT(path, 'W', view));
        for (const auto& [file, s] : t.Written) {
            SCOPED_TRACE(file);
            const std::string text = table_fixture::File_Content(Path(file));
            const std::string parsed = table_fixture::Reference_Parse(text);
            EXPECT_NE(parsed.find("zone Workpiece_01 FEQUADRILATERAL 20 12 4\n"), std::string::npos)
                << parsed;
            EXPECT_EQ(parsed.find("status"), std::string::npos) << parsed;
            const auto rows = Workpiece_Rows(text);
            ASSERT_EQ(rows.size(), static_cast<std::size_t>((NX + 1) * (NY + 1))) << text;
            for (int j = 0; j <= NY; ++j)
                for (int i = 0; i <= NX; ++i) {
                    const auto& row = rows[Node(i, j) - 1];
                    ASSERT_EQ(row.size(), 4u);
                    EXPECT_NEAR(row[0], Radius(s) * i / NX, 1e-6);
                    EXPECT_NEAR(row[1], Height(s) * j / NY, 1e-6);
                    EXPECT_NEAR(row[3], Strain(s, i), 1e-6);
                }
        }
    }
    EXPECT_FALSE(fs::exists(Path("steps.csv")));
    EXPECT_EQ(PST.Step.Current, STEPS); // the shown step again after the export

    // The load-stroke curve of the upper die (code 116) in tons.
    PST.Variable = Model_Word(0, 116);
    PST.Load_History.Average = 1;
    PST.Load_History.Filter = 0;
    PST_Refresh_History();
    const PST_Die_History& load = PST.Load_History;
    ASSERT_EQ(load.nRow, STEPS);
    for (int s = 1; s <= STEPS; ++s) {
        EXPECT_NEAR(load.X(s), Stroke(s), 1e-9) << s;
        EXPECT_NEAR(load.V(s), Load(s) / 981.0, 1e-9) << s;
        EXPECT_EQ(load.Step(s), 10 * s);
    }
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;

    // Flow line chosen in the tree: the flow grid drawn over the billet of the shown step.
    ASSERT_NO_FATAL_FAILURE(Click_Row(pane, "Flow line"));
    EXPECT_EQ(PST.Variable, 10);
    QCoreApplication::processEvents();
    const QImage grid = window->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    shots::Save_Picture(QPixmap::fromImage(grid), "forming_2d_flow_grid");
    // The share of dark pixels across the body on row y.
    const auto dark_share = [&grid, &body](int y) {
        int dark = 0;
        for (int x = body.left(); x <= body.right(); ++x) dark += qGray(grid.pixel(x, y)) < 100 ? 1 : 0;
        return static_cast<double>(dark) / body.width();
    };
    // The default pattern draws the grid's middle horizontal line right across the billet, and
    // nothing a quarter of the way up.
    double middle = 0;
    for (int y = body.center().y() - 3; y <= body.center().y() + 3; ++y)
        middle = std::max(middle, dark_share(y));
    EXPECT_GT(middle, 0.9);
    EXPECT_LT(dark_share(body.top() + body.height() / 4), 0.1);
    EXPECT_LT(dark_share(body.top() + 3 * body.height() / 4), 0.1);
}

// YY of "Load vs. stroke" clicked in the pane, then a step clicked in the step list: the upper die's
// marker points at its curve over the stroke the shown step reached, and the status bar's readout
// gives that step's load in tons, for the last step and the first (the rows the graph's default
// filter keeps as the solver wrote them).
TEST_F(Forming_2D, TheLoadMarkerAndReadoutFollowTheShownStepsStroke) {
    ASSERT_NO_FATAL_FAILURE(Open_Result(Path("billet.q2dsrf")));
    const std::int32_t view = Post_Window();
    ASSERT_GT(view, 0);
    Post_Pane* pane = Shown_Post_Pane();
    ASSERT_NE(pane, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click_Row(pane, "YY", "Load vs. stroke"));
    ASSERT_EQ((static_cast<std::uint32_t>(PST.Variable) >> 16) & 0xFFFF, 116u); // the YY load curve
    for (const int s : {STEPS, 1}) {
        SCOPED_TRACE("step " + std::to_string(s));
        ASSERT_NO_FATAL_FAILURE(Click_Step(pane, s));
        ASSERT_EQ(PST.Step.Current, s);
        EXPECT_NEAR(PST.Time, Stroke(s), 1e-9);
        const PST_Die_History& load = PST.Load_History;
        ASSERT_EQ(load.nRow, STEPS);
        const double tons = Load(s) / 981.0;
        EXPECT_NEAR(load.V(s), tons, 1e-9);

        Frame_List list;
        Graph_Draw(view, 1, list);
        std::vector<double> strokes, values;
        for (int r = 1; r <= STEPS; ++r) {
            strokes.push_back(load.X(r));
            values.push_back(load.V(r));
        }
        const std::pair<float, float> tip = Graph_Marker_Tip_Of(view, strokes, values, Stroke(s), tons);
        // One marker a curve, the upper die's first (then the lower die's and the combined curve's).
        const std::vector<std::pair<float, float>> tips = Graph_Marker_Tips(list);
        ASSERT_EQ(tips.size(), static_cast<std::size_t>(PST.nLoad_Curves)) << "one marker a curve";
        EXPECT_EQ(tips[0], tip);
        char readout[64];
        std::snprintf(readout, sizeof readout, "Upper_Die_1: %.4f, Lower_Die_1: 0.0000", tons);
        const std::string status = Pst_Status_Text();
        EXPECT_NE(status.find(readout), std::string::npos) << status;
    }
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
}

// The die structural analysis of the upper die over the whole result: the die is meshed from its
// outline and contact by the 2-D remeshing, the case's list, condition, input and script files are
// written in the case folder, and the script runs our launcher there with the list on its standard
// input, then reopens the program with the analysis' result; the run is followed until it is reaped.
TEST_F(Forming_2D, TheDieStructuralAnalysisStartsFromTheResultAndIsFollowed) {
    ASSERT_NO_FATAL_FAILURE(Install_Launcher());
    const std::string program = Path("fake program");
    std::ofstream(program, std::ios::binary) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > reopened.txt\n";
    ::chmod(program.c_str(), 0755);
    Batch_Set_Test_Program_Path(program);

    const std::string result = Path("billet.q2dsrf");
    ASSERT_TRUE(Q2D_Write_Test_File(result, Result()));
    const std::string at = Path("die") + "/";
    fs::create_directories(at);
    Die_Mesh_Reset();
    PST.File.Set(result);
    Die_Run_Setup({10, 20, 30}, 1, STEPS, 1, 200);
    E2D.Die_Run.File_Path.Set(at);
    E2D.Die_Run.File_Name.Set("upper");
    E2D.Die_Run.Young_Modulus = 210000;
    E2D.Die_Run.Poisson_Ratio = 0.3;
    File_Names.Table[FILE_NAME_TABLE_PROJECT][6].Name.Set("billet.q2dsrf");

    std::int32_t ok = 0;
    E2D_Die_Analysis_Launch(ok);
    ASSERT_EQ(ok, 1) << (hooks_.Boxes.empty() ? "" : hooks_.Boxes.front().Text);
    EXPECT_EQ(DIE2.Mesh_Running, 0);
    // The remeshed die: quadrilaterals near the asked count, every node inside the die plate at the
    // first step of the range.
    const E2D_Run& run = E2D.Die_Run;
    EXPECT_GT(run.Quad_Count, 50);
    EXPECT_LT(run.Quad_Count, 400);
    ASSERT_GT(run.Node_Count, 0);
    for (std::int32_t k = 1; k <= run.Node_Count; ++k) {
        const double x = run.Nodes(2 * k - 1), y = run.Nodes(2 * k);
        EXPECT_TRUE(x >= -10 - 1e-6 && x <= Radius(1) + 10 + 1e-6 && y >= Height(1) - 1e-6 &&
                    y <= Height(1) + 10 + 1e-6)
            << k << ": " << x << ", " << y;
    }
    ASSERT_GT(run.Quads.Count(), 4 * run.Quad_Count - 1);
    for (std::int32_t q = 1; q <= run.Quad_Count; ++q) {
        std::set<std::int32_t> corners;
        for (int c = 1; c <= 4; ++c) {
            const std::int32_t n = run.Quads(4 * (q - 1) + c);
            EXPECT_TRUE(n >= 1 && n <= run.Node_Count) << q << ": " << n;
            corners.insert(n);
        }
        EXPECT_EQ(corners.size(), 4u) << q;
    }
    // The input file holds that mesh: its node count, then each node with its position.
    const std::string input = Text_Of(at + "upper.e2ddif");
    char line[80];
    std::snprintf(line, sizeof line, "\r\n%10d\r\n", run.Node_Count);
    EXPECT_NE(input.find(line), std::string::npos) << line;
    for (std::int32_t k = 1; k <= run.Node_Count; ++k) {
        std::snprintf(line, sizeof line, "\r\n%10d%20.11f%20.11f\r\n", k, run.Nodes(2 * k - 1),
                      run.Nodes(2 * k));
        EXPECT_NE(input.find(line), std::string::npos) << line;
    }
    // The step range as step numbers.
    const std::string condition = Text_Of(at + "upper.e2ddcf");
    EXPECT_NE(condition.find("\r\n        10        30\r\n        10\r\n"), std::string::npos) << condition;
    for (const char* ext : {".e2ddlf", ".e2ddcf", ".e2ddif", ".sh"})
        EXPECT_TRUE(fs::exists(at + "upper" + ext)) << ext;

    bool reaped = false;
    for (int i = 0; i < 500 && !reaped; ++i) {
        Solver_Idle_Work();
        reaped = Solver_Unreaped_Count() == 0;
        if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(reaped);
    EXPECT_EQ(Text_Of(at + "launcher_input.txt"), Text_Of(at + "upper.e2ddlf"));
    EXPECT_EQ(Text_Of(at + "launcher_folder.txt"), fs::canonical(at).string() + "\n");
    EXPECT_EQ(Text_Of(at + "reopened.txt"), "upper.e2ddrf\n");
    EXPECT_TRUE(fs::exists(at + "upper.log")); // the script's output
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
}

namespace {

// The die structural analysis of an upper die whose outline is a sliver a millionth thick, started
// from the result in each translated language: the remeshing refuses it, and the box the user gets
// says so in that language (the refusal and its reason), with none of the mesher's English; nothing
// is written or started.
TEST_F(Forming_2D, ADieTheRemeshingRefusesIsToldInTheInterfaceLanguage) {
    ASSERT_NO_FATAL_FAILURE(Install_Launcher());

    Q2D_Test_File file = Result();
    for (Q2D_Test_Step& step : file.Steps) {
        const double h = step.Dies[0].Points[0][1], w = step.Dies[0].Points[1][0];
        step.Dies[0] = Polygon_Die({{-10, h}, {w, h}, {w, h + 1e-6}, {-10, h + 1e-6}}, 0, h);
    }
    const std::string result = Path("sliver.q2dsrf");
    ASSERT_TRUE(Q2D_Write_Test_File(result, file));
    struct Language_Case {
        shots::Language Language;
        const char* Head; // the refusal's first line
    };
    const Language_Case cases[] = {
        {shots::LANGUAGES[1], "无法生成模具网格。"},
        {shots::LANGUAGES[2], "無法產生模具網格。"},
        {shots::LANGUAGES[3], "金型メッシュを生成できませんでした。"},
        {shots::LANGUAGES[4], "금형 메시를 생성할 수 없습니다."},
    };
    for (const Language_Case& c : cases) {
        SCOPED_TRACE(c.Language.Tag);
        const std::string at = Path(std::string("die_") + c.Language.Tag) + "/";
        fs::create_directories(at);
        Die_Mesh_Reset();
        PST.File.Set(result);
        Die_Run_Setup({10, 20, 30}, 1, STEPS, 1, 200);
        E2D.Die_Run.File_Path.Set(at);
        E2D.Die_Run.File_Name.Set("upper");
        E2D.Die_Run.Young_Modulus = 210000;
        E2D.Die_Run.Poisson_Ratio = 0.3;
        hooks_.Boxes.clear();
        Language_Index = c.Language.Index;
        std::int32_t ok = -1;
        E2D_Die_Analysis_Launch(ok);
        Language_Index = LANGUAGE_ENGLISH;
        EXPECT_EQ(ok, 0);
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        const std::string& text = hooks_.Boxes[0].Text;
        EXPECT_EQ(text.rfind(std::string(c.Head) + "\r\r", 0), 0u) << text;
        EXPECT_EQ(shots::English_Words(QString::fromStdString(text)), QStringList()) << text;
        EXPECT_EQ(DIE2.Mesh_Running, 0);
        EXPECT_EQ(E2D.Die_Run.Quad_Count, 0);
        EXPECT_TRUE(fs::is_empty(at)) << "nothing is written for a die that could not be meshed";
    }
}

} // namespace
