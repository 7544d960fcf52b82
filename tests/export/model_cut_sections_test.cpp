/*
 * Checks which faces and lines of a body's section reach the hidden-line model, and with what
 * numbers and colours. Faces and lines are appended first, with corner numbers that continue after
 * the vertices already in HDN, and the section's vertices follow in a second call. The tests vary
 * the stage entry's display word, the variable code and the contour mode, then compare the growth
 * of the HDN counts.
 */
#include "export/model_cut_sections.h"

#include "model_cut_fixture.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>

using namespace cut_test;

namespace {

class Model_Cut_Sections : public ::testing::Test {
protected:
    void SetUp() override { Set_Up_View(); }
    void TearDown() override { Reset_All(); }
};

// Faces, lines and vertices added for one entry by MODL_Cut_Add_Section and MODL_Cut_Add_Vertices.
struct Added {
    int faces, lines, vertices;
};

Added Add_Entry(int k) {
    const int f = HDN.T3.nFace, e = HDN.E2.nEdge, v = HDN.V3.nXYZ;
    // The section goes before its vertices: its corner numbers build on the vertex count as it
    // stood before this entry's own vertices were added.
    MODL_Cut_Add_Section(WINDOW, 1, k);
    MODL_Cut_Add_Vertices(WINDOW, 1, k);
    return {HDN.T3.nFace - f, HDN.E2.nEdge - e, HDN.V3.nXYZ - v};
}

// Which passes take an entry's faces and lines, by display word, variable code and contour mode:
// every line once, every facing face at most once.
TEST_F(Model_Cut_Sections, EachFaceAndLineOnce) {
    struct Case {
        const char* name;
        int kind;
        std::int16_t low, high;
        int code, contour;
        Added added;
    };
    // The sign of the high half picks the pass, and 0 takes part in both, yet the 4 lines must not
    // become 8. Vertices are expected even without faces, since the lines still use them; a
    // negative low half hides the entry altogether.
    const Case cases[] = {
        {"workpiece default, negative pass", 1, 3, -1, 20, 0, {2, 4, 4}},
        {"die default, positive pass", 2, 1, 1, 20, 0, {2, 4, 4}},
        {"high half 0: both passes", 1, 3, 0, 20, 0, {2, 4, 4}},
        {"flow lines: both passes", 1, 3, 0, 10, 0, {2, 4, 4}},
        {"smooth code in iso-surface mode", 1, 3, 0, 90, 3, {2, 4, 4}},
        {"smooth code, positive entry, iso-surface mode", 2, 1, 1, 108, 3, {0, 4, 4}},
        {"flow surface: lines only", 1, 3, 0, 11, 0, {0, 4, 4}},
        {"code 93: lines only", 1, 3, 0, 93, 0, {0, 4, 4}},
        {"iso surfaces: lines only", 2, 1, 1, 20, 3, {0, 4, 4}},
        {"workpiece under code 81: no faces", 1, 3, -1, 81, 0, {0, 4, 4}},
        {"die under code 80: no faces", 3, 1, 1, 80, 0, {0, 4, 4}},
        {"hidden entry", 1, -3, -1, 20, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Set_Up_View();
        const int k = Add_Body(c.kind, Cube_Section(), c.low, c.high);
        PST.Variable = c.code;
        PST.Contour_Display = c.contour;
        const Added a = Add_Entry(k);
        EXPECT_EQ(a.faces, c.added.faces) << c.name;
        EXPECT_EQ(a.lines, c.added.lines) << c.name;
        EXPECT_EQ(a.vertices, c.added.vertices) << c.name;
        // A total of 4 could hide one line taken twice and another missed, so repeats are looked
        // for separately.
        EXPECT_EQ(Max_Edge_Multiplicity(1), a.lines > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(HDN.E2.kEdge, HDN.E2.nEdge) << c.name;
        EXPECT_EQ(HDN.T3.kFace, HDN.T3.nFace) << c.name;
    }
}

TEST_F(Model_Cut_Sections, WhichFacesAndLinesAreTaken) {
    Section_Shape s = Cube_Section();
    // Faces 1 and 4 are taken: active values 1 and 5 both count, while face 2 does not face the
    // viewer and face 3 has active value 0.
    s.faces = {{1, 2, 3, 1, 1}, {1, 3, 4, 1, 0}, {1, 2, 4, 0, 1}, {2, 3, 4, 5, 1}};
    // Marks 2 and 7 are taken; 9999, 1 and 0 are not. The second edge is therefore (1, 3), shifted
    // by the one earlier vertex to (2, 4).
    s.lines = {{1, 2, 2}, {2, 3, 9999}, {3, 4, 1}, {4, 1, 0}, {1, 3, 7}};
    const int k = Add_Body(1, s, 3, -1);
    Add_Vertex(9, 9, 9); // numbering starts after the vertices already there
    const Added a = Add_Entry(k);
    EXPECT_EQ(a.faces, 2);
    EXPECT_EQ(a.lines, 2);
    EXPECT_EQ(HDN.T3.Face(1), 2);
    EXPECT_EQ(HDN.T3.Face(4), 3);
    EXPECT_EQ(HDN.E2.Edge(3), 2);
    EXPECT_EQ(HDN.E2.Edge(4), 4);
    EXPECT_DOUBLE_EQ(HDN.V3.XYZ(3 * 3 - 2), 1.0);
}

TEST_F(Model_Cut_Sections, DieLineColoursAndTheLog) {
    const int k = Add_Body(2, Cube_Section(), 1, 1, {10, 20, 30});
    std::vector<std::string> log;
    Log_Capture(&log);
    Add_Entry(k);
    PST.Die_Mode = 1; // "Analysis Die": black
    Add_Entry(k);
    // Capture ends before the assertions, because a failing ASSERT leaves the function and would
    // destroy the vector while the log still pointed to it.
    Log_Capture(nullptr);
    EXPECT_EQ(HDN.E2.Edge_RGB(2), 20);
    // The first call made edges 1 to 4, so this is the green of edge 5, the first one drawn in the
    // other die mode.
    EXPECT_EQ(HDN.E2.Edge_RGB(3 * 5 - 1), 0);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "MODL_CUT.V3.nXYZ 4");
    EXPECT_EQ(log[1], "HDN.V3.nXYZ 0");
    EXPECT_EQ(log[3], "HDN.V3.nXYZ 4");
}

TEST_F(Model_Cut_Sections, FaceOutlines) {
    Section_Shape s = Cube_Section();
    s.faces.push_back({2, 3, 4, -1, 1});
    s.faces.push_back({2, 3, 4, 0, 0});
    const int k = Add_Body(3, s, 1, 1);
    MODL_Cut_Face_Outlines(1, k);
    // Three faces give three sides each. A side shared by two faces is drawn for both, as 1-3 is
    // for the two triangles of the square.
    EXPECT_EQ(HDN.E2.nEdge, 9);
    EXPECT_EQ(HDN.E2.Edge(5), 3);
    EXPECT_EQ(HDN.E2.Edge(6), 1);
    PST.Variable = 80; // no die outlines
    MODL_Cut_Face_Outlines(1, k);
    EXPECT_EQ(HDN.E2.nEdge, 9);
}

} // namespace
