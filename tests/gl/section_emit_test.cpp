// Nodes and faces of one slice section as vertices: which nodes and faces are emitted, the face modes,
// the per-corner legend colours and contour coordinates, and the view-rectangle test.
#include "gl/section_emit.h"

#include "section_fixture.h"

namespace {

using namespace section_fixture;

class Section_Emit : public Section_Scene {
protected:
    static Frame_List Faces(const CUT_Section& s, const char* option, const char* mode) {
        Frame_List list;
        list.Set_Color(1, 2, 3);
        list.Begin(Frame_Primitive::Triangles, true, true);
        GL_Section_Faces(View(), s, option, mode, list);
        list.End();
        return list;
    }

    // A legend map 1 from value 10 (blue) to 50 (red) with four bands.
    static void Blue_To_Red_Map() {
        Color_Map_Record& m = Color_Map[1];
        m.nStop = 2;
        m.Stop[1] = 10, m.Stop[2] = 50;
        m.R[1] = 0, m.G[1] = 0, m.B[1] = 1;
        m.R[2] = 1, m.G[2] = 0, m.B[2] = 0;
        m.nBand = 4;
        for (int b = 0; b <= 4; ++b) m.Band[b] = 10 + 10 * b;
        Color_Map_Current = 1;
    }
};

TEST_F(Section_Emit, NodesOfOutlineKindInsideTheViewAreEmitted) {
    struct Case {
        std::int32_t kind;
        const char* option;
        int vertices;
    };
    const Case cases[] = {{2, "S", 1}, {3, "S", 1},  {2, "M", 1}, {9999, "S", 0}, {1, "S", 0},
                          {0, "S", 0}, {-2, "S", 0}, {2, "T", 0}, {2, "", 0}};
    CUT_Section& s = CUT.UDIE(3);
    for (int i = 2; i <= 5; ++i) s.V3.Type(i) = 1; // node 1 (2, 0, 0) is left to decide
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " option '" << c.option << "'");
        s.V3.Type(1) = c.kind;
        Frame_List list;
        list.Begin(Frame_Primitive::Points);
        GL_Section_Nodes(View(), s, c.option, list);
        list.End();
        ASSERT_EQ(list.Vertex_Count(), c.vertices);
        if (c.vertices) {
            EXPECT_EQ(Section_Vertices(list)[0], (Section_Vertex{2, 0, 0}));
        }
    }
    // Against the view rectangle: on its edge and within the tolerance outside it are in.
    s.V3.Type(1) = 2;
    const double xmax[] = {2, 2 - 1e-13, 2 - 1e-6};
    const int want[] = {1, 1, 0};
    for (int k = 0; k < 3; ++k) {
        View().View_Box[2] = xmax[k];
        Frame_List list;
        list.Begin(Frame_Primitive::Points);
        GL_Section_Nodes(View(), s, "S", list);
        list.End();
        EXPECT_EQ(list.Vertex_Count(), want[k]) << xmax[k];
    }
}

// Faces of one section in each face mode: face 1 faces the viewer, face 2 looks away, face 3 is seen
// edge-on (its facing flag 1, as the facing update never marks such a face), face 4 is inactive.
TEST_F(Section_Emit, FaceModesChooseAndTurnFaces) {
    CUT_Section& s = CUT.WPCS(1);
    s.T3.Norm(6) = -1;                             // face 2 away
    s.T3.Show(2) = -1;                             // facing update: away
    s.T3.Norm(7) = 1, s.T3.Norm(9) = 0.5 * EPS_R8; // face 3 edge-on
    s.T3.Type(4) = 0;                              // face 4 inactive
    struct Case {
        const char* mode;
        std::vector<int> faces; // faces emitted in order, negative when turned
    };
    const Case cases[] = {
        {"CULL", {1, 3}}, {"SAME", {1, -2}}, {"DIFF", {1, -2}}, {"NONE", {1, 2, 3}}, {"cull", {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Frame_List list = Faces(s, "S", c.mode);
        ASSERT_EQ(list.Vertex_Count(), 3 * static_cast<int>(c.faces.size()));
        for (std::size_t k = 0; k < c.faces.size(); ++k) {
            const int f = std::abs(c.faces[k]);
            const bool turned = c.faces[k] < 0;
            const int v = 3 * static_cast<int>(k);
            // Corners in stored order, or reversed for a turned face.
            for (int j = 0; j < 3; ++j) {
                const int node = s.T3.Node(3 * f - 2 + (turned ? 2 - j : j));
                const Section_Vertex p = {s.V3.XYZ(3 * node - 2), s.V3.XYZ(3 * node - 1), s.V3.XYZ(3 * node)};
                EXPECT_EQ(Section_Vertices(list)[v + j], p) << "face " << f << " corner " << j;
            }
            const float nz = static_cast<float>(s.T3.Norm(3 * f));
            EXPECT_EQ(Normal_Of(list, v)[2], turned ? -nz : nz);
            const bool grey = turned && std::string(c.mode) == "DIFF";
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(Color_Of(list, v + j),
                          grey ? (std::array<int, 3>{140, 140, 140}) : (std::array<int, 3>{1, 2, 3}));
        }
        // "DIFF" gives the caller's colour back after a grey face.
        EXPECT_EQ(list.Current_Color()[0], 1);
    }
}

TEST_F(Section_Emit, NormalsTurnWithoutTheShiftAndWithoutRenormalising) {
    // A quarter turn about x, scaled by 2, shifted: normals see the 3 x 3 part only.
    const double m[16] = {2, 0, 0, 5, 0, 0, -2, 6, 0, 2, 0, 7, 0, 0, 0, 1};
    std::copy(m, m + 16, View().View_Matrix);
    View().View_Box[0] = View().View_Box[1] = -100;
    View().View_Box[2] = View().View_Box[3] = 100;
    const Frame_List list = Faces(CUT.WPCS(1), "S", "NONE");
    ASSERT_EQ(list.Vertex_Count(), 12);
    EXPECT_EQ(Normal_Of(list, 0), (std::array<float, 3>{0, -2, 0}));
    // Corner (0, 0, 0) of face 1 lands on the shift.
    EXPECT_EQ(Section_Vertices(list)[0], (Section_Vertex{5, 6, 7}));
    // "SAME" sees these faces edge-on (view z of the normal 0): none is emitted.
    EXPECT_EQ(Faces(CUT.WPCS(1), "S", "SAME").Vertex_Count(), 0);
}

TEST_F(Section_Emit, CornerColoursAndContourCoordinatesFollowTheLegend) {
    Blue_To_Red_Map();
    CUT_Section& s = CUT.WPCS(1);
    struct Case {
        std::int32_t variable;
        double shade; // factor of the legend colour
    };
    const Case cases[] = {{Model_Word(12, 0), 0.75},
                          {Model_Word(-12, 0), 0.75},
                          {Model_Word(13, 0), 1.0},
                          {Model_Word(80, 12), 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        PST.Variable = c.variable;
        const Frame_List colours = Faces(s, "M", "NONE");
        const Frame_List bands = Faces(s, "T", "NONE");
        ASSERT_EQ(colours.Vertex_Count(), 12);
        ASSERT_EQ(bands.Vertex_Count(), 12);
        for (int v = 0; v < 12; ++v) {
            const int f = v / 3 + 1, node = s.T3.Node(3 * (f - 1) + v % 3 + 1);
            double r = 0, g = 0, b = 0, a = 0, t = -1;
            Result_Value_To_Color(10.0 * node, r, g, b, a);
            Result_Value_To_TexCoord(10.0 * node, t);
            const std::array<int, 3> want = {static_cast<int>(std::lround(r * c.shade * 255)),
                                             static_cast<int>(std::lround(g * c.shade * 255)),
                                             static_cast<int>(std::lround(b * c.shade * 255))};
            EXPECT_EQ(Color_Of(colours, v), want) << v;
            EXPECT_FLOAT_EQ(bands.Tex[2 * v], static_cast<float>(t)) << v;
        }
    }
    // Blue at the low end, red at the high end, darker for code 12.
    PST.Variable = Model_Word(12, 0);
    const Frame_List colours = Faces(s, "M", "NONE");
    EXPECT_EQ(Color_Of(colours, 0), (std::array<int, 3>{0, 0, 191})); // node 1: value 10
}

TEST_F(Section_Emit, TurnedFacesKeepTheirCornerDataAndDiffGreysOnlyPlainFaces) {
    Blue_To_Red_Map();
    CUT_Section& s = CUT.WPCS(1);
    for (int f = 1; f <= 4; ++f) s.T3.Norm(3 * f) = -1;
    const Frame_List colours = Faces(s, "M", "DIFF");
    ASSERT_EQ(colours.Vertex_Count(), 12);
    // Face 1 reversed: corners 5, 2, 1 with their own colours (5 above the range: red).
    double r = 0, g = 0, b = 0, a = 0;
    Result_Value_To_Color(50, r, g, b, a);
    EXPECT_EQ(Color_Of(colours, 0), (std::array<int, 3>{191, 0, 0}));
    EXPECT_EQ(Normal_Of(colours, 0)[2], 1.0f);
    const Frame_List bands = Faces(s, "T", "DIFF");
    double t = 0;
    Result_Value_To_TexCoord(50, t);
    EXPECT_FLOAT_EQ(bands.Tex[0], static_cast<float>(t));
}

TEST_F(Section_Emit, FacesOutsideTheViewOrMissingAreNotEmitted) {
    // The lower-die section, x from 4 to 5.
    struct Case {
        const char* what;
        std::function<void()> set;
        int vertices;
    };
    const Case cases[] = {
        {"inside", [] {}, 12},
        {"box touching within the tolerance", [] { View().View_Box[2] = 4 - 1e-13; }, 9},
        {"box beyond the tolerance", [] { View().View_Box[2] = 4 - 1e-6; }, 0},
        {"no faces", [] { CUT.LDIE(1).T3.nFace = 0; }, 0},
        {"option other than S, M, T", [] {}, 0},
        {"corner beyond the nodes", [] { CUT.LDIE(1).T3.Node(1) = 6; }, 9},
        {"count beyond the lists", [] { CUT.LDIE(1).T3.nFace = 9; }, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.set();
        const bool other = std::string(c.what).rfind("option", 0) == 0;
        EXPECT_EQ(Faces(CUT.LDIE(1), other ? "X" : "S", "NONE").Vertex_Count(), c.vertices);
    }
}

} // namespace
