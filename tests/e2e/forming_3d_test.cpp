// A billet upset between two plates, set up in the running frame the way a user does it: the STL
// bodies inserted into the workspace and dropped on the stage's groups, the dies put against the
// billet by the positioner, material, press and friction taken from libraries, the stroke set in the
// forming-condition dialog, the project saved, closed and opened again with every value as set.
#include "forming_3d_project.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using namespace forming_3d;
namespace fs = std::filesystem;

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
    // The stage's element and step counts were left automatic, and the stage came before its
    // workpiece: the save set them for the workpiece (one stage, a full body, dies of eight nodes),
    // where the new stage had 1000 elements.
    EXPECT_EQ(PRJ.Zaveduv(1).Number_Of_Elements, 100000);
    EXPECT_EQ(PRJ.Zaveduv(1).Solution_Step_Count, 100);
    Expect_Conditions_As_Taken();
}

TEST_F(Forming_3D_Project, TheCheckPassesAndTheRunIsFollowedToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(Build_Project());
    ASSERT_NO_FATAL_FAILURE(Check_And_Run());
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the program said: " << box.Text;
    EXPECT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS);
    // The job pane's start and end: the times the solver wrote, not placeholders.
    const std::regex time(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d *)");
    EXPECT_TRUE(std::regex_match(std::string(JOB.Job.Start_Time.View()), time)) << JOB.Job.Start_Time.View();
    EXPECT_TRUE(std::regex_match(std::string(JOB.Job.End_Time.View()), time)) << JOB.Job.End_Time.View();
    ASSERT_FALSE(overall_.empty());
    EXPECT_EQ(overall_.back(), 100);
    EXPECT_TRUE(std::is_sorted(overall_.begin(), overall_.end()));
    EXPECT_GE(overall_.size(), 3u) << "the monitor showed the progress on the way";
    ASSERT_TRUE(opened_) << "the post-processing pane never showed the result";
    EXPECT_TRUE(opened_running_) << "the pane showed the result only once the job had ended";
    ASSERT_FALSE(shown_.empty());
    EXPECT_LT(shown_.front(), RUN_STEPS) << "shown while the solver wrote";
    EXPECT_EQ(shown_.back(), RUN_STEPS);
    EXPECT_TRUE(std::is_sorted(shown_.begin(), shown_.end()));
    EXPECT_EQ(PST.Step.Current, RUN_STEPS);
}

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
