// Contact-coloured faces of a result body, opaque and transparent: the value each corner takes from
// its node's contact entries (tables on a triangle and a quadrilateral), the face modes on a cube and
// the two-dimensional rule, a body of both face groups in one block, and what draws nothing or the
// body colour (bad vertex numbers, short entry lists, no legend, other options).
#include "gl/contact_faces.h"

#include "gl/facing_flags.h"
#include "mesh/color_module.h"
#include "model/post_view/color_maps.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fixtures;

using Entry3 = std::array<double, 3>;

class Contact_Faces : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        PST.Kind = 3;
        PST.Variable = 91;
        Color.Alpha = 50;
        // A legend whose red byte is the value itself (0 .. 255), green falling, blue 128.
        saved_current_ = Color_Map_Current;
        saved_map_ = Color_Map[1];
        Color_Map_Current = 1;
        Color_Map_Record& map = Color_Map[1];
        map.nStop = 2;
        map.Stop[1] = 0, map.Stop[2] = 255;
        map.R[1] = 0, map.R[2] = 1;
        map.G[1] = 1, map.G[2] = 0;
        map.B[1] = 128 / 255.0, map.B[2] = 128 / 255.0;
    }
    void TearDown() override {
        Color_Map_Current = saved_current_;
        Color_Map[1] = saved_map_;
        Reset_Modules();
    }

    // A window of the kind with the identity view and a view box of -2..2.
    static const Window_View& View(std::int32_t kind = MDI_KIND_POSTPROCESSING) {
        Window_View& w = New_Window(kind, 30, 1);
        const double box[6] = {-2, -2, 2, 2, -10, 10};
        std::memcpy(w.View_Box, box, sizeof box);
        return w;
    }

    std::uint8_t saved_current_ = 0;
    Color_Map_Record saved_map_;
};

// Contact entries of nodes 1 .. entries.size().
void Set_Entries(Model& m, const std::vector<Entry3>& entries) {
    const int n = static_cast<int>(entries.size());
    Array_Resize_R8(m.R1.Val2, 3 * n);
    for (int v = 1; v <= n; ++v)
        for (int k = 0; k < 3; ++k) m.R1.Val2(3 * v - 3 + 1 + k) = entries[v - 1][k];
    m.R1.nVal = n;
}

// One face in the plane z = 0 facing +z, its corners at distinct points, of the given type.
Model Flat_Face(int corners, std::int32_t type) {
    std::vector<Point> p{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    p.resize(corners);
    std::vector<int> face;
    for (int k = 1; k <= corners; ++k) face.push_back(k);
    Model m = Body(p, {face});
    (corners == 3 ? m.T3.Type(1) : m.Q4.Type(1)) = type;
    return m;
}

// Emits the body with the opaque or the transparent emitter into a fresh triangle block.
Frame_List Emit(const Window_View& view, const Model& m, bool transparent, const char* option = "M",
                const char* mode = "NONE") {
    Frame_List list;
    list.Set_Color(11, 22, 33, 44);
    list.Begin(Frame_Primitive::Triangles, true);
    if (transparent)
        GL_Model_Faces_Transparent_Smooth(view, m, option, list);
    else
        GL_Model_Faces_Smooth(view, m, option, mode, list);
    list.End();
    return list;
}

// The red byte (the legend value) at each corner of the single face, found by position; -1 where the
// corner was not sent, -2 where two sent vertices at one corner differ.
std::vector<int> Corner_Values(const Frame_List& list, const Model& m) {
    std::vector<int> value(m.V3.nXYZ, -1);
    for (int i = 0; i < list.Vertex_Count(); ++i)
        for (int v = 1; v <= m.V3.nXYZ; ++v) {
            if (list.Vertex[3 * i] != m.V3.XYZ(3 * v - 2) || list.Vertex[3 * i + 1] != m.V3.XYZ(3 * v - 1))
                continue;
            const int red = list.Color[4 * i];
            value[v - 1] = value[v - 1] == -1 || value[v - 1] == red ? red : -2;
        }
    return value;
}

TEST_F(Contact_Faces, CornerValuesFromTheContactEntries) {
    struct Case {
        const char* what;
        std::int32_t type;
        std::vector<Entry3> entries;
        std::vector<int> opaque, transparent;
    } cases[] = {
        {"one entry each: its own", 1, {{3, 0, 0}, {5, 0, 0}, {7, 0, 0}}, {3, 5, 7}, {3, 5, 7}},
        {"counts 2 1 1: corner 1 takes the entry nearest corner 2's",
         1,
         {{3, 5, 0}, {5, 0, 0}, {5, 0, 0}},
         {5, 5, 5},
         {3, 5, 5}},
        {"type 1000 is an ordinary face", 1000, {{3, 5, 0}, {5, 0, 0}, {5, 0, 0}}, {5, 5, 5}, {3, 5, 5}},
        {"equally near: the later entry", 1, {{3, 5, 0}, {4, 0, 0}, {4, 0, 0}}, {5, 4, 4}, {3, 4, 4}},
        {"a corner without entries: no harmonising",
         1,
         {{3, 5, 0}, {0, 0, 0}, {5, 0, 0}},
         {3, 0, 5},
         {3, 0, 5}},
        {"0.01 is no first entry", 1, {{0.01, 7, 0}, {5, 6, 0}, {5, 6, 0}}, {7, 6, 6}, {7, 5, 5}},
        {"0.01 is near enough", 1, {{9, 20, 0.01}, {1, 0, 0}, {1, 0, 0}}, {0, 1, 1}, {9, 1, 1}},
        {"negative entries are no partners", 1, {{-3, 0, 0}, {-3, 4, 0}, {0, 0, 0}}, {0, 4, 0}, {0, 4, 0}},
        {"tied to body 2", 1002, {{0, -2, 0}, {2, 0, 0}, {-1, 0, 0}}, {2, 0, 0}, {2, 0, 0}},
        {"tied to body 1", 1001, {{-1, 0, 0}, {1, 0, 0}, {-1.005, 0, 0}}, {1, 0, 1}, {1, 0, 1}},
        {"nodes beyond the entries have none", 1, {{3, 0, 0}}, {3, 0, 0}, {3, 0, 0}},
        {"face type 0 draws nothing", 0, {{3, 0, 0}, {3, 0, 0}, {3, 0, 0}}, {-1, -1, -1}, {-1, -1, -1}},
    };
    const Window_View& view = View();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = Flat_Face(3, c.type);
        Set_Entries(m, c.entries);
        EXPECT_EQ(Corner_Values(Emit(view, m, false), m), c.opaque);
        EXPECT_EQ(Corner_Values(Emit(view, m, true), m), c.transparent);
    }
}

TEST_F(Contact_Faces, QuadrilateralReferenceIsTheFirstCornerWithFewestEntries) {
    struct Case {
        const char* what;
        std::vector<Entry3> entries;
        std::vector<int> opaque;
    } cases[] = {
        {"counts 2 1 1 1: corner 2", {{3, 5, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}}, {5, 5, 6, 7}},
        {"counts 1 2 2 1: corner 1, not 4", {{4, 0, 0}, {3, 5, 0}, {6, 9, 0}, {8, 0, 0}}, {4, 5, 6, 8}},
        {"counts 2 2 1 2", {{10, 20, 0}, {30, 40, 0}, {18, 0, 0}, {3, 16, 0}}, {20, 30, 18, 16}},
    };
    const Window_View& view = View();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = Flat_Face(4, 1);
        Set_Entries(m, c.entries);
        const Frame_List list = Emit(view, m, false);
        EXPECT_EQ(list.Vertex_Count(), 6);
        EXPECT_EQ(Corner_Values(list, m), c.opaque);
    }
    // The search starts afresh for every face: two quadrilaterals of different references in one body.
    Model two = Body({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}},
                     {{1, 2, 3, 4}, {2, 5, 6, 3}});
    Set_Entries(two, {{4, 0, 0}, {3, 5, 0}, {3, 5, 0}, {4, 0, 0}, {3, 0, 0}, {3, 0, 0}});
    const Frame_List list = Emit(view, two, false);
    ASSERT_EQ(list.Vertex_Count(), 12);
    // First face: reference 4 takes 5 (tie, later); second: reference 3 takes 3 at the shared corners.
    std::vector<int> first, second;
    for (int i = 0; i < 6; ++i) first.push_back(list.Color[4 * i]);
    for (int i = 6; i < 12; ++i) second.push_back(list.Color[4 * i]);
    for (int x : first) EXPECT_TRUE(x == 4 || x == 5) << x;
    for (int x : second) EXPECT_EQ(x, 3);
}

TEST_F(Contact_Faces, ColoursAlphaAndOptions) {
    const Window_View& view = View();
    Model m = Flat_Face(3, 1);
    Set_Entries(m, {{3, 0, 0}, {5, 0, 0}, {255, 0, 0}});
    // Opaque "M": the legend colour with alpha 255; transparent: the legend's alpha 50 / 255.
    for (const bool transparent : {false, true}) {
        const Frame_List list = Emit(view, m, transparent);
        ASSERT_EQ(list.Vertex_Count(), 3);
        ASSERT_EQ(list.Items.size(), 1u);
        EXPECT_TRUE(list.Items[0].Normals);
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t* c = &list.Color[4 * i];
            EXPECT_EQ(c[1], 255 - c[0]);
            EXPECT_EQ(c[2], 128);
            EXPECT_EQ(c[3], transparent ? 50 : 255);
        }
        // The list's own colour is left as the caller set it.
        EXPECT_EQ(list.Current_Color()[0], 11);
        EXPECT_EQ(list.Current_Color()[3], 44);
    }
    // "S" sends the faces in the caller's colour; padded words count; other options send nothing.
    struct Case {
        const char* option;
        int vertices;
        bool caller_colour;
    } cases[] = {{"S", 3, true}, {"S ", 3, true}, {"M  ", 3, false}, {"T", 0, false},
                 {"", 0, false}, {"X", 0, false}, {" M", 0, false}};
    for (const Case& c : cases) {
        for (const bool transparent : {false, true}) {
            SCOPED_TRACE(std::string("[") + c.option + "] " + (transparent ? "transparent" : "opaque"));
            const Frame_List list = Emit(view, m, transparent, c.option, "NONE  ");
            ASSERT_EQ(list.Vertex_Count(), c.vertices);
            for (int i = 0; i < c.vertices; ++i) {
                const std::uint8_t* rgba = &list.Color[4 * i];
                if (c.caller_colour) {
                    EXPECT_EQ((std::array<int, 4>{rgba[0], rgba[1], rgba[2], rgba[3]}),
                              (std::array<int, 4>{11, 22, 33, 44}));
                } else {
                    EXPECT_NE(rgba[0], 11);
                }
            }
        }
    }
}

TEST_F(Contact_Faces, FaceModesOnACube) {
    // Seen along z (identity view): two triangles of the top face the viewer, two of the bottom look
    // away, eight are seen edge-on. The facing flags are refreshed for "CULL".
    const Window_View& view = View(MDI_KIND_PROJECT);
    Model cube = Cube();
    Model_Update_Face_Facing(MDI.nMDI, cube);
    struct Case {
        const char* mode;
        int opaque; // vertices
    } cases[] = {{"CULL", 6}, {"SAME", 12}, {"DIFF", 12}, {"NONE", 36}, {"other", 36}, {"SAME  ", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Frame_List list = Emit(view, cube, false, "S", c.mode);
        ASSERT_EQ(list.Vertex_Count(), c.opaque);
        const bool turning = c.opaque == 12;
        for (int t = 0; t < c.opaque / 3; ++t) {
            const float* a = &list.Vertex[9 * t];
            const double cross = (a[3] - a[0]) * (a[7] - a[1]) - (a[4] - a[1]) * (a[6] - a[0]);
            const float nz = list.Normal[9 * t + 2];
            if (turning || c.opaque == 6) {
                // Turned to the viewer: counter-clockwise on screen, normal towards +z; no grey side.
                EXPECT_GT(cross, 0) << t;
                EXPECT_FLOAT_EQ(nz, 1.0f) << t;
            }
            for (int k = 0; k < 3; ++k) EXPECT_EQ(list.Color[4 * (3 * t + k)], 11);
        }
    }
    // The transparent emitter has no facing test: every face as stored, back and edge-on ones too.
    const Frame_List all = Emit(view, cube, true, "S");
    ASSERT_EQ(all.Vertex_Count(), 36);
    int away = 0;
    for (int t = 0; t < 12; ++t) away += all.Normal[9 * t + 2] < -0.5f;
    EXPECT_EQ(away, 2);
}

TEST_F(Contact_Faces, TwoDimensionalWindowsDrawBothSides) {
    // The cube's flags are never refreshed (all 0): "CULL" alone would send nothing.
    const Model cube = Cube();
    struct Case {
        const char* what;
        std::int32_t kind;
        std::int32_t prj, wsp, pst, mirror;
        int opaque, transparent;
    } cases[] = {
        {"project, 2-D forming", MDI_KIND_PROJECT, 2, 0, 3, 0, 12, 12},
        {"project, 2-D die analysis", MDI_KIND_PROJECT, -2, 0, 3, 0, 12, 12},
        {"project, 3-D", MDI_KIND_PROJECT, 3, 2, 2, 0, 0, 36},
        {"workspace, 2-D", MDI_KIND_WORKSPACE, 0, 2, 3, 0, 12, 12},
        {"post, 2-D result", MDI_KIND_POSTPROCESSING, 0, 0, Model_Word(2, 1), 0, 12, 12},
        {"post, 2-D result swept", MDI_KIND_POSTPROCESSING, 0, 0, 2, 1, 0, 36},
        {"pre-processing", MDI_KIND_PREPROCESSING, 2, 2, 2, 0, 0, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        PRJ.Info.Type = c.prj;
        WSP.Info.Type = c.wsp;
        PST.Kind = c.pst;
        PST.Mirror.On = c.mirror;
        const Window_View& view = View(c.kind);
        EXPECT_EQ(Emit(view, cube, false, "S", "CULL").Vertex_Count(), c.opaque);
        const Frame_List list = Emit(view, cube, true, "S");
        ASSERT_EQ(list.Vertex_Count(), c.transparent);
        if (c.transparent == 12) {
            for (int t = 0; t < 4; ++t) EXPECT_FLOAT_EQ(list.Normal[9 * t + 2], 1.0f);
        }
    }
}

TEST_F(Contact_Faces, TrianglesAndQuadrilateralsGoInOneBlock) {
    // A triangle and a quadrilateral side by side, the quadrilateral looking away from the viewer.
    Model m = Body({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}},
                   {{1, 2, 3}, {4, 5, 6, 7}});
    for (int k = 1; k <= 3; ++k) m.Q4.Norm(k) = -m.Q4.Norm(k);
    Set_Entries(m, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}});
    const Window_View& view = View();
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        Frame_List list;
        list.Begin(Frame_Primitive::Triangles, true);
        if (transparent)
            GL_Model_Faces_Transparent_Smooth(view, m, "M", list);
        else
            GL_Model_Faces_Smooth(view, m, "M", "SAME", list);
        list.End();
        ASSERT_EQ(list.Items.size(), 1u);
        EXPECT_EQ(list.Items[0].Primitive, Frame_Primitive::Triangles);
        ASSERT_EQ(list.Vertex_Count(), 9);
        std::vector<int> order;
        for (int i = 0; i < 9; ++i) order.push_back(list.Color[4 * i]);
        // Opaque "SAME": the quadrilateral turned (corners 7, 6, 5 and 7, 5, 4, normal negated);
        // transparent: as stored.
        const std::vector<int> expected = transparent ? std::vector<int>{1, 2, 3, 4, 5, 6, 4, 6, 7}
                                                      : std::vector<int>{1, 2, 3, 7, 6, 5, 7, 5, 4};
        EXPECT_EQ(order, expected);
        EXPECT_FLOAT_EQ(list.Normal[3 * 3 + 2], transparent ? -1.0f : 1.0f);
    }
}

TEST_F(Contact_Faces, BadInputDrawsNothingOrTheBodyColour) {
    const Window_View& view = View();
    // A face naming a vertex beyond nXYZ (and one below 1) is skipped; the good face still goes.
    Model bad = Body({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{1, 2, 3}, {2, 4, 3}, {1, 2, 4}});
    bad.T3.Face(4) = 99;
    bad.T3.Face(7) = 0;
    Set_Entries(bad, {{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}});
    for (const bool transparent : {false, true}) EXPECT_EQ(Emit(view, bad, transparent).Vertex_Count(), 3);

    // Entry count beyond the array: the nodes without entries show 0; nothing is read past the end.
    Model short_entries = Flat_Face(3, 1);
    Set_Entries(short_entries, {{3, 0, 0}, {5, 0, 0}});
    short_entries.R1.nVal = 50;
    EXPECT_EQ(Corner_Values(Emit(view, short_entries, false), short_entries), (std::vector<int>{3, 5, 0}));
    short_entries.R1.nVal = 3;
    EXPECT_EQ(Corner_Values(Emit(view, short_entries, true), short_entries), (std::vector<int>{3, 5, 0}));
    Model no_entries = Flat_Face(4, 1);
    EXPECT_EQ(Corner_Values(Emit(view, no_entries, false), no_entries), (std::vector<int>{0, 0, 0, 0}));

    // No legend: every corner in the body colour the caller set (alpha included), face after face.
    Color_Map_Current = 0;
    Model two = Body({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{1, 2, 3}, {2, 4, 3}});
    Set_Entries(two, {{3, 0, 0}, {5, 0, 0}, {7, 0, 0}, {9, 0, 0}});
    for (const bool transparent : {false, true}) {
        const Frame_List list = Emit(view, two, transparent);
        ASSERT_EQ(list.Vertex_Count(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ((std::array<int, 4>{list.Color[4 * i], list.Color[4 * i + 1], list.Color[4 * i + 2],
                                          list.Color[4 * i + 3]}),
                      (std::array<int, 4>{11, 22, 33, transparent ? 44 : 255}));
    }
    Color_Map_Current = 1;

    // No nodes, a body outside the window, a face outside the window.
    Model empty = Flat_Face(3, 1);
    empty.V3.nXYZ = 0;
    Model far = Flat_Face(3, 1);
    for (int v = 1; v <= 3; ++v) far.V3.XYZ(3 * v - 2) += 10;
    WSP_Range(far);
    Model one_far =
        Body({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 0}, {6, 5, 0}, {5, 6, 0}}, {{1, 2, 3}, {4, 5, 6}});
    for (const bool transparent : {false, true}) {
        EXPECT_EQ(Emit(view, empty, transparent).Vertex_Count(), 0);
        EXPECT_EQ(Emit(view, far, transparent).Vertex_Count(), 0);
        EXPECT_EQ(Emit(view, one_far, transparent).Vertex_Count(), 3);
    }
}

} // namespace
