// A billet upset between two plates, set up in the running frame the way a user does it: the STL
// bodies inserted into the workspace and dropped on the stage's groups, the dies put against the
// billet by the positioner, material, press and friction taken from libraries, the stroke set in the
// forming-condition dialog, the project saved, closed and opened again with every value as set.
#include "forming_3d_fixture.h"

#include "app/document_windows.h"
#include "app/export_config_dialog.h"
#include "app/mdi_menu_command.h"
#include "app/message_loop.h"
#include "app/open_dialogs.h"
#include "app/save_project.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "base/message_box.h"
#include "files/batch_files.h"
#include "files/friction_library_file.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/post_services.h"
#include "model/process/stage_counts.h"
#include "model/project/data_check.h"
#include "model/records/job_module.h"
#include "model/records/library_browser.h"
#include "model/records/post_record.h"
#include "model/tree/forming_item_commands.h"
#include "model/tree/process_tree.h"
#include "model/tree/stage_commands.h"
#include "model/tree/stage_items.h"
#include "model/workspace/workspace_drop.h"
#include "tests/admesh_facets.h"
#include "tests/post/fake_q3d_solver.h"
#include "ui/process/forming_dialog.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_stroke_tab.h"
#include "ui/project/run_check_window.h"
#include "ui/tools/positioner_dialog.h"
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <sstream>
#include <thread>

namespace {

using forming_3d::Box_Stl;
using forming_3d::Forming_3D;
namespace fs = std::filesystem;

struct Forming_3D_Body {
    const char* Name;
    std::int32_t Group;        // tree kind of the group it is dropped on
    Model_Array* Bodies;       // the project's array that holds it
    std::array<double, 6> Box; // its range once placed
};

// The billet's material on the workpiece, the press and friction on both plates, as the libraries
// hold them.
void Expect_Conditions_As_Taken() {
    ASSERT_EQ(PRJ.nMaterial, 1);
    EXPECT_EQ(PRJ.Material(1).Name.View(), "S45C");
    EXPECT_EQ(PRJ.Material(1).PlasticityModel, 6);
    ASSERT_EQ(PRJ.nPress, 2);
    ASSERT_EQ(PRJ.nFriction, 2);
    for (std::int32_t k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(PRJ.Press(k).Name.View(), "Hammer");
        EXPECT_EQ(PRJ.Press(k).PressModel, 3);
        EXPECT_EQ(PRJ.Friction(k).Name.View(), "Dry");
        EXPECT_EQ(PRJ.Friction(k).FrictionModel, 2);
        EXPECT_DOUBLE_EQ(PRJ.Friction(k).ShearFactor, 0.3);
    }
}

// The fake solver of the run, started by the launcher beside the program in the project folder:
// its status file replaced whole at every report, the result written by the fake 3-D solver step by
// step, then the last report.
std::string Forming_3D_Solver_Script(int steps, int pause_ms) {
    return std::string(R"(status() {
  printf '%s 1\n%s %s\n100\n00:00:01\nstart\n\n%s\n' $$ "$1" "$2" "$3" > Upset.q3djob.new
  mv Upset.q3djob.new Upset.q3djob
}
status 0 0 Running...
)") + QUELM_FAKE_Q3D_SOLVER +
           " Upset.q3dsrf " + std::to_string(steps) + " " + std::to_string(pause_ms) + R"( &
solver=$!
done=0
while kill -0 $solver 2>/dev/null; do
  done=$((done + 10)); [ $done -gt 90 ] && done=90
  status $done $done Running...
  sleep 0.1
done
wait $solver || exit 1
status 100 100 Success...
)";
}

constexpr int RUN_STEPS = 4;

// The stroke-control points as the picks on the plates leave them: upper plate node 5, lower plate
// node 1.
constexpr std::int32_t STROKE_POINTS[4] = {1, 5, -1, 1};

class Forming_3D_Project : public Forming_3D {
protected:
    // The upset project of one stage, built through the program's commands.
    void Build_Project() {
        Make_Frame();
        frame_->resize(1100, 800);
        PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = 3;
        std::int32_t parent = 0, own = 0;
        PRJ_Tree_Add_Root(parent, own);
        PRJ_Tree_Target root;
        PRJ_Tree_Insert_Process(root);
        PRJ_Tree_Insert_Stage(root);
        ASSERT_GT(Entry_Of(PRJ_ITEM_WORKPIECE), 0);

        // The billet 10 high; the plates well away above and below it, for the positioner to close in.
        Insert_Model(Write("billet.stl", Box_Stl("billet", {0, 0, 0}, {10, 10, 10})));
        Insert_Model(Write("upper.stl", Box_Stl("upper", {-10, 30, -10}, {20, 32, 20})));
        Insert_Model(Write("lower.stl", Box_Stl("lower", {-10, -25, -10}, {20, -23, 20})));
        ASSERT_EQ(WSP.WSP_List.nList, 3);
        bodies_ = {{
            {"billet", PRJ_ITEM_WORKPIECE, &PRJ_WPCS, {0, 10, 0, 10, 0, 10}},
            {"upper", PRJ_ITEM_UPPER_DIE, &PRJ_UDIE, {-10, 20, 10, 12, -10, 20}},
            {"lower", PRJ_ITEM_LOWER_DIE, &PRJ_LDIE, {-10, 20, -2, 0, -10, 20}},
        }};
        for (std::int32_t row = 0; row < 3; ++row) {
            const std::vector<std::int32_t> rows{row};
            const PRJ_Tree_Target group{0, Entry_Of(bodies_[row].Group) - 1};
            EXPECT_EQ(PRJ_Drop_Workspace_Rows(group, rows), 1) << bodies_[row].Name;
        }
        ASSERT_EQ(PRJ.nWPCS, 1);
        ASSERT_EQ(PRJ.nUDIE, 1);
        ASSERT_EQ(PRJ.nLDIE, 1);

        // The stage's pre-processing window from its popup, the positioner from the Tools menu on it:
        // Auto, then OK.
        PRJ_Tree_Target stage{0, Entry_Of(PRJ_ITEM_STAGE) - 1};
        PRJ_Stage_Popup_Command(stage, PRJ_CMD_STAGE_PRE_WINDOW);
        QCoreApplication::processEvents();
        ASSERT_EQ(MDI.MDI_Table(Get_Active_MDI_ID()).Kind, MDI_KIND_PREPROCESSING);
        Tool_Menu_Command(2810);
        Positioner_Dialog* positioner = Positioner_Dialog_Current();
        ASSERT_NE(positioner, nullptr);
        positioner->Auto_Button()->click();
        positioner->Command(Positioner_Dialog::ID_OK);
        QCoreApplication::processEvents();
        EXPECT_EQ(Positioner_Dialog_Current(), nullptr);
        // The billet's material, the plates' press and friction, each from a library of the run's own.
        fs::create_directories(folder_ + "lib/material");
        fs::create_directories(folder_ + "lib/press");
        fs::create_directories(folder_ + "lib/friction");
        fs::copy_file(QUELM_TESTDATA "/library/material/model6.q3dlib", folder_ + "lib/material/S45C.q3dlib");
        fs::copy_file(QUELM_TESTDATA "/library/press/hammer.q3dlib", folder_ + "lib/press/Hammer.q3dlib");
        Friction& friction = LIB.Friction;
        Friction_Clear(friction);
        friction.FrictionModel = 2;
        friction.ShearFactor = 0.3;
        friction.Coulomb = 0.15;
        friction.TouchLimit = 1.0;
        ASSERT_TRUE(Open_Library_Friction(folder_ + "lib/friction/Dry.q3dlib", "W"));
        Friction_Clear(friction);
        Library_Folder[1].Set(folder_ + "lib/material");
        Library_Folder[2].Set(folder_ + "lib/friction");
        Library_Folder[3].Set(folder_ + "lib/press");
        Take_From_Library(WSP_INSERT_MATERIAL_LIBRARY, "S45C");
        Take_From_Library(WSP_INSERT_PRESS_LIBRARY, "Hammer");
        Take_From_Library(WSP_INSERT_FRICTION_LIBRARY, "Dry");
        Expect_Conditions_As_Taken();

        // The stage's forming condition from its item: the stroke typed on the stroke page, the two
        // stroke-control points as the picks on the plates leave them, OK.
        PRJ_Tree_Target forming{0, Entry_Of(PRJ_ITEM_FORMING) - 1};
        ASSERT_GE(forming.Param, 0);
        PRJ_Forming_Properties(forming);
        QCoreApplication::processEvents();
        auto* conditions = qobject_cast<Forming_Dialog*>(Forming_Dialog_Window.data());
        ASSERT_NE(conditions, nullptr);
        Forming_Stroke_Tab* stroke = conditions->findChild<Forming_Stroke_Tab*>();
        ASSERT_NE(stroke, nullptr);
        stroke->Distance_Edit()->selectAll();
        QTest::keyClicks(stroke->Distance_Edit(), "4");
        std::copy(std::begin(STROKE_POINTS), std::end(STROKE_POINTS), Zaveduv_Edit.Stroke_Nodes);
        QTest::mouseClick(conditions->OK_Button(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Forming_Dialog_Window.isNull());
        EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Stroke_Value, 4.0);

        for (const Forming_3D_Body& b : bodies_) {
            SCOPED_TRACE(b.Name);
            const Model& m = (*b.Bodies)(1);
            EXPECT_EQ(m.V3.nXYZ, 8);
            EXPECT_EQ(m.T3.nFace, 12);
            for (int k = 0; k < 6; ++k) EXPECT_NEAR(m.Range[k], b.Box[k], 1e-6) << k;
        }
    }

    std::array<Forming_3D_Body, 3> bodies_;
    // Saves the project, checks it and runs it from Check Simulation Data, following the run with the
    // idle work until the job has ended and the post-processing shows its last step.
    void Check_And_Run() {
        chosen_ = {folder_ + "Upset.q3dprj"};
        ASSERT_EQ(Save_Project(1), SAVE_SAVED);

        // The solver: the launcher beside the program runs the case folder's fake solver.
        Write("fake_solver.sh", Forming_3D_Solver_Script(RUN_STEPS, 400));
        const std::string launcher = Batch_Solver_Path(Batch_Solver_Name(3, 1));
        const std::string fresh = launcher + ".new" + std::to_string(::getpid());
        std::ofstream(fresh) << "exec /bin/sh ./fake_solver.sh\n";
        fs::rename(fresh, launcher);

        // Check Simulation Data: every check passes; Run from the same dialog.
        Run_Check_Window* check = Run_Check_Window_Open(frame_.get(), {});
        ASSERT_NE(check, nullptr);
        check->Command(CHK_ID_CHECK);
        ASSERT_GT(CHK.nItem, 0);
        for (std::int32_t i = 1; i <= CHK.nItem; ++i) {
            EXPECT_NE(CHK.Item(i).Status, CHK_STATUS_ERROR) << CHK.Item(i).Label.View();
            for (std::int32_t l = 0; l < CHK.Item(i).nError; ++l)
                ADD_FAILURE() << CHK.List(CHK.Item(i).First + l).Text.View();
        }
        hooks_.Clear();
        check->Command(CHK_ID_RUN);
        QCoreApplication::processEvents();
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the run said: " << box.Text;
        ASSERT_EQ(JOB.Job.State, JOB_STATE_POLLED);

        // The idle work follows the job; the post-processing pane is opened_ once the result has its
        // first step, while the solver still writes, and the watch brings every later step.
        const std::string result = folder_ + "Upset.q3dsrf";
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            Idle_Work();
            QCoreApplication::processEvents();
            if (overall_.empty() || overall_.back() != JOB.Job.Overall) overall_.push_back(JOB.Job.Overall);
            if (!opened_ && JOB.Job.RunState == JOB_RUN_RUNNING && fs::exists(result) &&
                fs::file_size(result) > 4096) {
                // View, Post Processing: the pane shows the project's result, watched from then on.
                ASSERT_FALSE(Pane_Exists(WINDOW_POSTPROCESSING));
                Toggle_Tool_Window_Command(3);
                opened_ = true;
            }
            if (opened_ && (shown_.empty() || shown_.back() != PST.Step.nStep))
                shown_.push_back(PST.Step.nStep);
            if (JOB.Job.RunState == JOB_RUN_SUCCESS && !shown_.empty() && shown_.back() == RUN_STEPS) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // The effective strain chosen, as the variable tree chooses it.
    static void Show_Effective_Strain() {
        PST.Variable_Previous = PST.Variable;
        PST.Variable = 40;
        Pst_Update('R');
    }

    // A File, Export command (`command`) with `steps` chosen in its settings and `path` in its file
    // dialog; what the program said on the way fails the test.
    void Export_Steps(std::int32_t command, const std::string& path, const std::vector<int>& steps) {
        Set_Export_Config_Runner([&steps] {
            File_Names.Step_Flag.Resize(RUN_STEPS);
            for (int s = 1; s <= RUN_STEPS; ++s)
                File_Names.Step_Flag(s) = std::count(steps.begin(), steps.end(), s) ? 1 : 0;
            return true;
        });
        chosen_ = {path};
        hooks_.Clear();
        std::int32_t handled = -1;
        Mdi_Menu_Command(0, command, handled);
        QCoreApplication::processEvents();
        Set_Export_Config_Runner(nullptr);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
    }

    std::vector<int> overall_;        // the job's overall progress as the monitor changed it
    std::vector<std::int32_t> shown_; // the steps of the result post-processing had, as they changed
    bool opened_ = false;
};

TEST_F(Forming_3D_Project, ABuiltProjectReopensAsSet) {
    ASSERT_NO_FATAL_FAILURE(Build_Project());

    // Saved, closed, opened again.
    chosen_ = {folder_ + "Upset.q3dprj"};
    ASSERT_EQ(Save_Project(1), SAVE_SAVED);
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "saving said: " << box.Text;
    ASSERT_TRUE(fs::exists(folder_ + "Upset.q3dprj"));
    hooks_.Script_Buttons({IDNO});
    std::int32_t result = -1;
    Mdi_Menu_Command(0, 2130, result);
    QCoreApplication::processEvents();
    ASSERT_EQ(PRJ.Tree_Item.nItem, 0);
    ASSERT_EQ(PRJ.nWPCS, 0);

    Open_Named_File(folder_ + "Upset.q3dprj");
    QCoreApplication::processEvents();
    EXPECT_EQ(PRJ.Info.Type, 3);
    EXPECT_EQ(PRJ.Info.File_Name.View(), "Upset.q3dprj");
    ASSERT_EQ(PRJ.nWPCS, 1);
    ASSERT_EQ(PRJ.nUDIE, 1);
    ASSERT_EQ(PRJ.nLDIE, 1);
    for (const Forming_3D_Body& b : bodies_) {
        SCOPED_TRACE(b.Name);
        EXPECT_GT(Entry_Of(b.Group), 0);
        const Model& m = (*b.Bodies)(1);
        EXPECT_EQ(m.V3.nXYZ, 8);
        EXPECT_EQ(m.T3.nFace, 12);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(m.Range[k], b.Box[k], 1e-6) << k;
    }
    EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Stroke_Value, 4.0);
    EXPECT_TRUE(std::equal(std::begin(STROKE_POINTS), std::end(STROKE_POINTS), PRJ.Zaveduv(1).Stroke_Nodes));
    Expect_Conditions_As_Taken();
}

TEST_F(Forming_3D_Project, TheCheckPassesAndTheRunIsFollowedToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(Build_Project());
    ASSERT_NO_FATAL_FAILURE(Check_And_Run());
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the program said: " << box.Text;
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS);
    ASSERT_FALSE(overall_.empty());
    EXPECT_EQ(overall_.back(), 100);
    EXPECT_TRUE(std::is_sorted(overall_.begin(), overall_.end()));
    EXPECT_GE(overall_.size(), 3u) << "the monitor showed the progress on the way";
    ASSERT_TRUE(opened_);
    ASSERT_FALSE(shown_.empty());
    EXPECT_LT(shown_.front(), RUN_STEPS) << "opened while the solver wrote";
    EXPECT_EQ(shown_.back(), RUN_STEPS);
    EXPECT_TRUE(std::is_sorted(shown_.begin(), shown_.end()));
    EXPECT_EQ(PST.Step.Current, RUN_STEPS);
}

} // namespace

namespace {

// The post-processing window of the run's last step in contour bands of effective strain: the
// legend spans the range the solver wrote for the run in even levels, the heading gives the step's
// time, and the billet is drawn in the legend's colours of the strains of that step, varying over
// it as the strain does.
TEST_F(Forming_3D_Project, TheLastStepShowsItsEffectiveStrainInTheLegendsColours) {
    ASSERT_NO_FATAL_FAILURE(Build_Project());
    ASSERT_NO_FATAL_FAILURE(Check_And_Run());
    std::int32_t doc = 0;
    for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
        if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) doc = i;
    Document_Window* window = doc > 0 ? Document_Window_Of(doc) : nullptr;
    ASSERT_NE(window, nullptr);
    Show_Effective_Strain();
    window->View()->update();
    QCoreApplication::processEvents();
    const QImage image = window->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());

    const Q3D_Test_File written = Fake_Q3D_Solver_File(20, 256, 2, RUN_STEPS);
    ASSERT_GT(Color_Map_Current, 0);
    const Color_Map_Record& map = Color_Map[Color_Map_Current];
    ASSERT_EQ(map.nLevel, 11);
    for (int k = 1; k <= map.nLevel; ++k)
        EXPECT_NEAR(map.Level[k],
                    written.Range_Table[0] + (k - 1) * (written.Range_Table[1] - written.Range_Table[0]) / 10,
                    1e-9)
            << k;

    // The step's strains and the legend's colours of their ends: blue over red and green, red as
    // green, the red falling as the strain grows; lighting may brighten or darken a face.
    const std::vector<double>& strain = written.Steps.back().N.at(18);
    const auto [low, high] = std::minmax_element(strain.begin(), strain.end());
    double r0, g0, b0, r1, g1, b1, a;
    Result_Value_To_Color(*low, r0, g0, b0, a);
    Result_Value_To_Color(*high, r1, g1, b1, a);
    ASSERT_GT(r0, r1);
    int body = 0, in_range = 0;
    std::set<QRgb> shades;
    for (int y = image.height() / 8; y < image.height() * 7 / 8; y += 3)
        for (int x = image.width() / 8; x < image.width() * 3 / 4; x += 3) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0) continue; // a line or the background
            ++body;
            shades.insert(c);
            const double red = qRed(c) / 255.0, blue = qBlue(c) / 255.0;
            if (std::abs(qRed(c) - qGreen(c)) <= 2 && blue > red && red >= r1 - 0.1 && red <= r0 + 0.1)
                ++in_range;
        }
    ASSERT_GT(body, 1000);
    EXPECT_GT(in_range, body * 9 / 10);
    EXPECT_GT(shades.size(), 5u) << "the strain varies over the billet";
}

} // namespace

namespace {

// The rows of an exported table (CSV or TECPLOT) that hold four numbers: x, y, z and the value.
std::vector<std::array<double, 4>> Forming_3D_Table_Rows(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::array<double, 4>> rows;
    std::string line;
    while (std::getline(in, line)) {
        for (char& c : line)
            if (c == ',') c = ' ';
        std::istringstream fields(line);
        std::array<double, 4> row{};
        std::string rest;
        if (fields >> row[0] >> row[1] >> row[2] >> row[3] && !(fields >> rest)) rows.push_back(row);
    }
    return rows;
}

// File, Export, TECPLOT of the shown step and CSV of every step: one table a step, each node of the
// billet at the position the solver wrote for that step with the strain it wrote there.
TEST_F(Forming_3D_Project, TheTablesOfTheShownAndOfEveryStepReadBackAsTheSolverWroteThem) {
    ASSERT_NO_FATAL_FAILURE(Build_Project());
    ASSERT_NO_FATAL_FAILURE(Check_And_Run());
    Show_Effective_Strain();
    const Q3D_Test_File written = Fake_Q3D_Solver_File(20, 256, 2, RUN_STEPS);
    const struct {
        std::int32_t Command;
        const char* Name;
        std::vector<int> Steps; // the steps chosen in the export settings
    } cases[] = {
        {2182, "Upset.dat", {RUN_STEPS}},  // DAT (Tecplot), the shown step
        {2183, "Upset.csv", {1, 2, 3, 4}}, // CSV (Excel), every step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string out = folder_ + "tables_" + std::to_string(c.Command) + "/";
        fs::create_directories(out);
        Export_Steps(c.Command, out + c.Name, c.Steps); // from the File, Export menu

        std::vector<fs::path> tables;
        for (const auto& e : fs::directory_iterator(out)) tables.push_back(e.path());
        std::sort(tables.begin(), tables.end());
        ASSERT_EQ(tables.size(), c.Steps.size());
        for (std::size_t t = 0; t < tables.size(); ++t) {
            SCOPED_TRACE(tables[t].filename().string());
            const int s = c.Steps[t];
            const std::vector<double>& strain = written.Steps[s - 1].N.at(18);
            // The node positions as the fake solver presses its block flatter.
            Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 2, 2, 1.0);
            for (std::size_t i = 2; i < mesh.XYZ.size(); i += 3) mesh.XYZ[i] *= 1.0 - 0.05 * s;
            const std::vector<std::array<double, 4>> rows = Forming_3D_Table_Rows(tables[t]);
            EXPECT_GE(rows.size(), 8u);
            for (const auto& row : rows) {
                bool found = false;
                for (std::size_t p = 0; p < strain.size() && !found; ++p)
                    found = std::abs(mesh.XYZ[3 * p] - row[0]) < 1e-5 &&
                            std::abs(mesh.XYZ[3 * p + 1] - row[1]) < 1e-5 &&
                            std::abs(mesh.XYZ[3 * p + 2] - row[2]) < 1e-5 &&
                            std::abs(strain[p] - row[3]) < 1e-6;
                EXPECT_TRUE(found) << row[0] << " " << row[1] << " " << row[2] << " " << row[3];
            }
        }
    }
}

} // namespace

namespace {

// File, Export, STL of the shown step: admesh reads the billet's surface of the last step, two
// triangles for each outer face of its hexahedra, every edge shared by two facets (a closed body)
// enclosing the volume the solver's nodes give.
TEST_F(Forming_3D_Project, TheShownStepAsStlIsAClosedSurfaceForAdmesh) {
    ASSERT_NO_FATAL_FAILURE(Build_Project());
    ASSERT_NO_FATAL_FAILURE(Check_And_Run());
    fs::create_directories(folder_ + "stl");
    Export_Steps(2180, folder_ + "stl/Upset.stl", {RUN_STEPS}); // File, Export, CAD, STL
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder_ + "stl")) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    std::string report;
    EXPECT_EQ(Admesh_Facets(files[0].string(), folder_ + "admesh.txt", report), 6 * 4 * 2) << report;
    // Closed: no facet with a free edge, one part, none turned; the volume of the block pressed to
    // 1 - 0.05 x 4 of its height.
    const auto value_after = [&report](const std::string& label) {
        const std::size_t at = report.find(label);
        if (at == std::string::npos) return -1.0;
        const std::size_t colon = report.find(':', at);
        return colon == std::string::npos ? -1.0 : std::stod(report.substr(colon + 1));
    };
    EXPECT_EQ(value_after("Total disconnected facets"), 0.0) << report;
    EXPECT_EQ(value_after("Number of parts"), 1.0) << report;
    EXPECT_EQ(value_after("Facets reversed"), 0.0) << report;
    EXPECT_NEAR(value_after("Volume"), 2 * 2 * 2 * (1 - 0.05 * RUN_STEPS), 1e-4) << report;
}

} // namespace
