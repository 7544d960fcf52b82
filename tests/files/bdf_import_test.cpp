// Bulk Data decks into the workspace through the import the menu and the drops use: which elements
// become faces (shells, and the boundary of solids of every kind, also by the corners of their
// higher-order forms), how many, and what the import tells the user when elements make no face or the
// deck gives no model.
#include "files/bdf_file.h"
#include "files/workspace_import.h"

#include "base/triangle_measure.h"
#include "mesh/bdf_record.h"
#include "mesh/color_module.h"
#include "model/module_init.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/recorder.h"
#include "tests/files/model_file_fixtures.h"
#include "tests/model/import_windows_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fx = model_file_fixtures;

std::string Bdf_Import_Fixture(const std::string& name) {
    return std::string(QUELM_TESTDATA) + "/bdf/" + name;
}

// Free-field GRID cards, one per point, numbered from `first`.
std::string Grids(const std::vector<std::array<double, 3>>& points, int first = 1) {
    std::string text;
    for (std::size_t i = 0; i < points.size(); ++i) {
        text += "GRID," + std::to_string(first + static_cast<int>(i)) + ",";
        for (double x : points[i]) text += "," + std::to_string(x);
        text += "\n";
    }
    return text;
}

const std::vector<std::array<double, 3>> CUBE = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                                 {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

// A unit cube as a 20-node CHEXA on one free-field line of 23 fields (no continuation marks): the
// corners 1 to 8, then the midside nodes 9 to 20 (the midpoints of the edges, which make no face).
std::string Hexa20_Deck() {
    std::vector<std::array<double, 3>> points = CUBE;
    const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5},
                              {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};
    for (const auto& e : edges) {
        const auto &a = CUBE[static_cast<std::size_t>(e[0])], &b = CUBE[static_cast<std::size_t>(e[1])];
        points.push_back({(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2});
    }
    std::string card = "CHEXA,1,1";
    for (int g = 1; g <= 20; ++g) card += "," + std::to_string(g);
    return Grids(points) + card + "\n";
}

// A 15-node CPENTA (a wedge of volume 1/2) in small field with its continuations, and a 10-node
// CTETRA beside nothing are in decks of their own.
std::string Penta15_Deck() {
    std::vector<std::array<double, 3>> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0},
                                                 {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    for (int k = 0; k < 9; ++k) points.push_back({0.25, 0.25, 0.1 * k}); // stand-ins for midside nodes
    return Grids(points) + "CPENTA         1       1       1       2       3       4       5       6+P1\n"
                           "+P1            7       8       9      10      11      12      13      14+P2\n"
                           "+P2           15\n";
}

std::string Tetra10_Deck() {
    std::vector<std::array<double, 3>> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int k = 0; k < 6; ++k) points.push_back({0.2, 0.2, 0.1 * k});
    return Grids(points) + "CTETRA,1,1,1,2,3,4,5,6,+\n+,7,8,9,10\n";
}

// A unit square as a CQUAD8 beside a CTRIA6 on its right side: faces by their corners.
std::string Shells8_Deck() {
    return Grids({{0, 0, 0},
                  {1, 0, 0},
                  {1, 1, 0},
                  {0, 1, 0},
                  {2, 0.5, 0},
                  {0.5, 0, 0},
                  {1, 0.5, 0},
                  {0.5, 1, 0},
                  {0, 0.5, 0},
                  {1.5, 0.25, 0},
                  {1.5, 0.75, 0}}) +
           "CQUAD8,1,1,1,2,3,4,6,7,8,9\nCTRIA6,2,1,2,5,3,10,11,7\n";
}

// A house: the unit cube as a CHEXA, a roof wedge on its top face given in the other turn (so read
// inside out and turned), and a tetrahedron on the wedge's front end: three kinds sharing faces.
std::string House_Deck() {
    std::vector<std::array<double, 3>> points = CUBE;
    points.push_back({0.5, 0, 1.5});  // 9: ridge, front
    points.push_back({0.5, 1, 1.5});  // 10: ridge, back
    points.push_back({0.5, -1, 1.2}); // 11: apex of the porch
    return Grids(points) + "CHEXA,1,1,1,2,3,4,5,6,+\n+,7,8\nCPENTA,2,1,5,6,9,8,7,10\nCTETRA,3,1,5,6,9,11\n";
}

double Area(const Model& m) {
    double area = 0;
    for (int t = 1; t <= m.T3.nFace; ++t) {
        const double* v[3];
        for (int c = 0; c < 3; ++c) v[c] = m.V3.XYZ.At(3 * m.T3.Face(3 * t - 2 + c) - 2);
        double twice = 0;
        Tri_Double_Area_3D(v[0], v[1], v[2], twice);
        area += twice / 2;
    }
    return area;
}

class Bdf_Import_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        Init_Module_Color(0);
        BDF_Clear(BDF);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("quelm_bdf_import_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        import_windows_fixture::Record_Windows();
    }
    void TearDown() override {
        PRE_Set_Window_Acts({});
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        Init_Module_WSP(0);
        BDF_Clear(BDF);
        Language_Index = LANGUAGE_ENGLISH;
        std::filesystem::remove_all(folder_);
    }
    std::string File(const std::string& name, const std::string& text) {
        return fx::Write_File(folder_ / name, text);
    }

    std::filesystem::path folder_;
    Scoped_Hook_Recorder hooks;
};

// Every fixture through the import: the model it gives, its faces and what the user is told.
TEST_F(Bdf_Import_Test, ShellsAndTheBoundaryOfSolidsBecomeFaces) {
    struct Case {
        const char* What;
        std::string Path;
        int Faces, Vertices, Edges, Open;
        double Area, Volume; // NAN: not a closed body
        int Kind, Cells;
        std::string Told; // the line the import's box adds, empty: no box
    };
    const double open = NAN;
    const std::vector<Case> cases = {
        {"cube of CQUAD4", Bdf_Import_Fixture("quad_cube.bdf"), 12, 8, 18, 0, 6, 1, MODEL_KIND_SURFACE, 0,
         ""},
        {"bracket of CTRIA3 and CQUAD4", Bdf_Import_Fixture("bracket.bdf"), 12, 14, 25, 14, 6, open,
         MODEL_KIND_SURFACE, 0, ""},
        {"one CHEXA", Bdf_Import_Fixture("one_hexa.bdf"), 12, 8, 18, 0, 52, 24, MODEL_KIND_SURFACE, 0, ""},
        {"two CPENTA wedges", Bdf_Import_Fixture("cpenta.bdf"), 14, 9, 21, 0, 1 + 2 * (2 + std::sqrt(2.0)), 1,
         MODEL_KIND_SURFACE, 0, ""},
        {"CHEXA of 20 nodes on one long free-field line", File("hexa20.bdf", Hexa20_Deck()), 12, 8, 18, 0, 6,
         1, MODEL_KIND_SURFACE, 0, ""},
        {"CPENTA of 15 nodes", File("penta15.bdf", Penta15_Deck()), 8, 6, 12, 0, 3 + std::sqrt(2.0), 0.5,
         MODEL_KIND_SURFACE, 0, ""},
        {"CTETRA of 10 nodes stays a volume mesh", File("tetra10.bdf", Tetra10_Deck()), 4, 4, 6, 0,
         1.5 + std::sqrt(3.0) / 2, 1.0 / 6, MODEL_KIND_VOLUME, 1, ""},
        {"CQUAD8 and CTRIA6 by their corners", File("shells8.bdf", Shells8_Deck()), 3, 5, 7, 5, 1.5, open,
         MODEL_KIND_SURFACE, 0, ""},
        {"hexahedron, wedge and tetrahedron sharing faces", File("house.bdf", House_Deck()), 18, 11, 27, 0,
         open, 1 + 0.25 + 1.0 / 12, MODEL_KIND_SURFACE, 0, ""},
        {"shells beside solids give way to their boundary",
         File("skinned.bdf",
              Grids(CUBE) + "CHEXA,1,1,1,2,3,4,5,6,+\n+,7,8\nCQUAD4,2,1,1,4,3,2\nCTRIA3,3,1,5,6,7\n"),
         12, 8, 18, 0, 6, 1, MODEL_KIND_SURFACE, 0,
         "The surface is the boundary of the solid elements; the shell elements are not part of it: 1 "
         "CTRIA3, "
         "1 CQUAD4."},
        // Solids lying on one another would cancel each other's faces: the repeat is left out and named.
        {"two coincident CHEXA beside a third",
         File("coincident_hexa.bdf",
              Grids(CUBE) + Grids({{2, 0, 0}, {2, 1, 0}, {2, 0, 1}, {2, 1, 1}}, 9) +
                  "CHEXA,201,1,1,2,3,4,5,6,+\n+,7,8\nCHEXA,202,1,5,6,7,8,1,2,+\n+,3,4\n"
                  "CHEXA,203,1,2,9,10,3,6,11,+\n+,12,7\n"),
         20, 12, 30, 0, 10, 2, MODEL_KIND_SURFACE, 0,
         "Solid elements left out of the surface: 1. Each has the same corners as an element that is kept, "
         "so "
         "the two would cancel each other's faces (CHEXA 202 = CHEXA 201)."},
        {"three coincident CHEXA beside a fourth",
         File("three_coincident.bdf",
              Grids(CUBE) + Grids({{2, 0, 0}, {2, 1, 0}, {2, 0, 1}, {2, 1, 1}}, 9) +
                  "CHEXA,204,1,4,3,2,1,8,7,+\n+,6,5\nCHEXA,201,1,1,2,3,4,5,6,+\n+,7,8\n"
                  "CHEXA,203,1,2,9,10,3,6,11,+\n+,12,7\nCHEXA,202,1,5,6,7,8,1,2,+\n+,3,4\n"),
         20, 12, 30, 0, 10, 2, MODEL_KIND_SURFACE, 0,
         "Solid elements left out of the surface: 2. Each has the same corners as an element that is kept, "
         "so "
         "the two would cancel each other's faces (CHEXA 201 = CHEXA 204, CHEXA 202 = CHEXA 204)."},
        {"two coincident CTETRA beside a third",
         File("coincident_tetra.bdf", Grids({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}) +
                                          "CTETRA,7,1,1,2,3,4\nCTETRA,9,1,4,3,2,1\nCTETRA,8,1,2,3,4,5\n"),
         6, 5, 9, 0, open, 0.5, MODEL_KIND_VOLUME, 2,
         "Solid elements left out of the surface: 1. Each has the same corners as an element that is kept, "
         "so "
         "the two would cancel each other's faces (CTETRA 9 = CTETRA 7)."},
        {"kinds that make no face are named",
         File("with_bars.bdf",
              Grids(CUBE) + "CQUAD4,1,1,1,2,3,4\nCBAR,2,1,1,2\nCBAR,3,1,2,3\nRBE2,4,1,123,5\n"),
         2, 4, 5, 4, 1, open, MODEL_KIND_SURFACE, 0,
         "The file holds elements that are not read: 2 CBAR, 1 RBE2."},
    };
    std::int32_t models = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        hooks.Clear();
        ASSERT_TRUE(Import_BDF_File(c.Path)) << (hooks.Boxes.empty() ? "" : hooks.Boxes[0].Text);
        ASSERT_EQ(WSP.nModel, ++models);
        const Model& m = WSP_Model(models);
        EXPECT_EQ(m.T3.nFace, c.Faces);
        EXPECT_EQ(m.V3.nXYZ, c.Vertices);
        EXPECT_EQ(m.E2.nEdge, c.Edges);
        EXPECT_EQ(m.nOpen, c.Open);
        EXPECT_EQ(m.nMulti, 0);
        if (!std::isnan(c.Area)) {
            EXPECT_NEAR(Area(m), c.Area, 1e-12);
        }
        // A closed body faces outward: its volume is positive.
        if (!std::isnan(c.Volume)) {
            EXPECT_NEAR(m.Volume, c.Volume, 1e-12);
        }
        EXPECT_EQ(m.Kind, c.Kind);
        EXPECT_EQ(m.T4.nPoly, c.Cells);
        if (c.Told.empty()) {
            EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes[0].Text;
        } else {
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_EQ(hooks.Boxes[0].Text, c.Path + "\n" + c.Told);
        }
    }
}

// A deck that gives no model says why, naming the file; a refused one names its file, row, card and
// field. Nothing joins the workspace.
TEST_F(Bdf_Import_Test, DecksThatGiveNoModelSayWhy) {
    struct Case {
        const char* What;
        std::string Path;
        std::string Text; // the box, after "<path>" where it names it
    };
    const std::vector<Case> cases = {
        {"GRID cards only",
         File("grids.bdf", "BEGIN BULK\nMAT1,1,210000.,,0.3\nGRID,1,,0.,0.,0.\nGRID,2,,1.,0.,0.\n"),
         "No model was made of the file.\n%\nThe file holds no element card: its GRID points alone make no "
         "surface."},
        {"elements of kinds that are not read",
         File("pyramid.bdf", Grids(CUBE) + "CPYRAM,1,1,1,2,3,4,5\nCBAR,2,1,1,2\n"),
         "No model was made of the file.\n%\nThe file holds elements that are not read: 1 CBAR, 1 CPYRAM."},
        {"elements that collapse to no face",
         File("flat.bdf", Grids(CUBE) + "CTRIA3,1,1,1,2,2\nCQUAD4,2,1,3,4,3,4\n"),
         "No model was made of the file.\n%\nThe elements of the file make no face: none has three distinct "
         "corners."},
        {"a GRID identifier given twice", Bdf_Import_Fixture("duplicate_grid.bdf"),
         "severe : BDF file is illegal\r\rfile : %\r\rCheck on 7 row\r\rGRID 3 is given twice: a GRID card "
         "with "
         "this identifier stands on row 5 already"},
        {"superelement parts numbering their points afresh",
         File("super.bdf", "SOL 101\nCEND\nBEGIN BULK\n" + Grids(CUBE) + "CHEXA,1,1,1,2,3,4,5,6,+\n+,7,8\n" +
                               "BEGIN BULK SUPER=1\n" + Grids(CUBE) + "CHEXA,1,1,1,2,3,4,5,6,+\n+,7,8\n" +
                               "BEGIN BULK SUPER=2\n" + Grids(CUBE) + "ENDDATA\n"),
         "severe : BDF file is illegal\r\rfile : %\r\rCheck on 14 row\r\rSuperelement parts are not read; "
         "the "
         "deck opens one with BEGIN BULK SUPER=1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        hooks.Clear();
        EXPECT_FALSE(Import_BDF_File(c.Path));
        EXPECT_EQ(WSP.nModel, 0);
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        std::string text = c.Text;
        text.replace(text.find('%'), 1, c.Path);
        EXPECT_EQ(hooks.Boxes[0].Text, text);
    }
    // The user's language: the box of a deck without elements in Japanese.
    hooks.Clear();
    Language_Index = LANGUAGE_JAPANESE;
    EXPECT_FALSE(Import_BDF_File(cases[0].Path));
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text,
              "このファイルからモデルは作成されませんでした。\n" + cases[0].Path +
                  "\nファイルに要素カードがありません。GRID 節点だけでは表面になりません。");
    hooks.Clear();
    EXPECT_FALSE(Import_BDF_File(cases[4].Path));
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_NE(
        hooks.Boxes[0].Text.find("\r\rスーパーエレメントの部分は読み込まれません。このファイルは BEGIN BULK "
                                 "SUPER=1 でその部分を始めています。"),
        std::string::npos)
        << hooks.Boxes[0].Text;
}

} // namespace
