// Shaded faces of a project or workspace window's body: the face modes of the emitter on a cube, a
// body of triangles and quadrilaterals drawn whole, the opaque, transparent and shade-and-mesh state
// sequences, what draws nothing, and on screen a cube shaded with its mesh and a transparent body over
// an opaque one.
#include "gl/model_faces.h"

#include "gl/color_textures.h"
#include "gl/facing_flags.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "lit_frame.h"
#include "mesh/color_module.h"
#include "model/post_view/color_maps.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace fixtures;
using Model_Faces_Kind = Frame_Item::Kind;

class Faces : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        Reset_Modules();
        PST.Die_Mode = 0;
        PST.Kind = 0;
        PST.Mirror.On = 0;
        PST.Variable = 0;
    }

    // A window looking along `towards` with a view box of -2..2 that holds the unit bodies.
    static std::int32_t Window(std::int32_t kind, Point towards = {0, 0, 1}, std::int32_t sub_kind = 30,
                               std::int32_t index = 1) {
        Window_View& w = New_Window(kind, sub_kind, index);
        const auto m = View_Towards(towards);
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        if (towards == Point{0, 0, 1}) // the identity: view coordinates are world coordinates
            for (int i = 0; i < 16; ++i) w.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
        const double box[6] = {-2, -2, 2, 2, -10, 10};
        std::memcpy(w.View_Box, box, sizeof box);
        return MDI.nMDI;
    }

    static Model& Project_Workpiece(Model body) {
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.WPCS(1) = std::move(body);
        PRJ.WPCS(1).Color[0] = 200, PRJ.WPCS(1).Color[1] = 10, PRJ.WPCS(1).Color[2] = 20;
        PRJ.WPCS(1).Color[3] = 50;
        return PRJ.WPCS(1);
    }
};

std::vector<Model_Faces_Kind> Kinds(const Frame_List& list) {
    std::vector<Model_Faces_Kind> k;
    for (const Frame_Item& i : list.Items) k.push_back(i.What);
    return k;
}

int Model_Faces_Vertices(const Frame_List& list, Frame_Primitive p) {
    int n = 0;
    for (const Frame_Item& i : list.Items)
        if (i.What == Model_Faces_Kind::Draw && i.Primitive == p) n += i.Count;
    return n;
}

TEST_F(Faces, FaceModesOnACubeSeenAlongZ) {
    const Model cube = Cube();
    const Window_View& view = MDI.MDI_Table(Window(MDI_KIND_PROJECT));
    // Seen along z, the two triangles of the top and of the bottom side face the viewer or away; the
    // eight of the four other sides are seen edge-on.
    struct Case {
        const char* mode;
        int vertices;
        int grey;
    } cases[] = {{"NONE", 36, 0}, {"SAME", 12, 0}, {"DIFF", 12, 6}, {"CULL", 0, 0}, {"other", 36, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Frame_List list;
        list.Set_Color(10, 20, 30);
        list.Begin(Frame_Primitive::Triangles, true);
        GL_Model_Faces(view, cube, 'S', c.mode, list);
        list.End();
        ASSERT_EQ(list.Vertex_Count(), c.vertices);
        int grey = 0;
        for (int v = 0; v < c.vertices; ++v) {
            const std::uint8_t* rgb = &list.Color[4 * static_cast<std::size_t>(v)];
            grey += rgb[0] == 140 && rgb[1] == 140 && rgb[2] == 140;
        }
        EXPECT_EQ(grey, c.grey);
        // The current colour is the caller's, or the body's once a grey face was sent.
        EXPECT_EQ(list.Current_Color()[0], c.grey > 0 ? cube.Color[0] : 10);
        if (std::string_view(c.mode) == "SAME" || std::string_view(c.mode) == "DIFF") {
            // Every face is turned to the viewer: normal and winding.
            for (int t = 0; t < c.vertices / 3; ++t) {
                const float* a = &list.Vertex[9 * static_cast<std::size_t>(t)];
                const double cross = (a[3] - a[0]) * (a[7] - a[1]) - (a[4] - a[1]) * (a[6] - a[0]);
                EXPECT_GT(cross, 0) << t;
                EXPECT_FLOAT_EQ(list.Normal[9 * static_cast<std::size_t>(t) + 2], 1.0f) << t;
            }
        }
    }
    // With the facing flags refreshed "CULL" keeps the top side.
    Model flagged = Cube();
    Model_Update_Face_Facing(MDI.nMDI, flagged);
    Frame_List list;
    list.Begin(Frame_Primitive::Triangles, true);
    GL_Model_Faces(view, flagged, 'S', "CULL", list);
    list.End();
    ASSERT_EQ(list.Vertex_Count(), 6);
    for (int v = 0; v < 6; ++v) EXPECT_DOUBLE_EQ(list.Vertex[3 * static_cast<std::size_t>(v) + 2], 0.5);
    // An option other than 'S', 'M' and 'T' emits nothing, from either drawer.
    for (const char option : {'s', 'X', ' '}) {
        Frame_List none;
        none.Begin(Frame_Primitive::Triangles, true);
        GL_Model_Faces(view, flagged, option, "NONE", none);
        GL_Model_Faces_Transparent(view, flagged, option, none);
        none.End();
        EXPECT_EQ(none.Vertex_Count(), 0) << option;
    }
}

TEST_F(Faces, TrianglesAndQuadrilateralsOfOneBodyAreDrawnWhole) {
    // The sphere holds triangles at the poles and quadrilaterals between: every face reaches the list,
    // the quadrilaterals as two triangles over their own four corners.
    const Model sphere = Sphere(6, 8);
    ASSERT_GT(sphere.T3.nFace, 0);
    ASSERT_GT(sphere.Q4.nFace, 0);
    const std::int32_t id = Window(MDI_KIND_WORKSPACE);
    WSP_Resize_Model(WSP.Model, 1);
    WSP.Model(1) = sphere;
    WSP.Model(1).Display_Word = Model_Word(1, -1);
    WSP.Model(1).nOpen = 1; // both sides, no facing flags needed
    Frame_List list;
    Window_Model_Draw_Shade(id, list);
    ASSERT_EQ(Model_Faces_Vertices(list, Frame_Primitive::Triangles),
              3 * sphere.T3.nFace + 6 * sphere.Q4.nFace);
    int draws = 0;
    for (const Frame_Item& i : list.Items) draws += i.What == Model_Faces_Kind::Draw;
    EXPECT_EQ(draws, 1);
    // Quadrilateral f: corners 1-2-3 and 1-3-4 (or reversed), all four corners used.
    const std::size_t start = 9 * static_cast<std::size_t>(sphere.T3.nFace);
    for (int f = 1; f <= sphere.Q4.nFace; ++f) {
        std::set<std::vector<double>> seen, corners;
        for (int v = 0; v < 6; ++v) {
            const float* p = &list.Vertex[start + 18 * static_cast<std::size_t>(f - 1) + 3 * v];
            seen.insert({p[0], p[1], p[2]});
        }
        for (int k = 1; k <= 4; ++k) {
            const double* p = sphere.V3.XYZ.At(3 * sphere.Q4.Face(4 * (f - 1) + k) - 2);
            double q[3];
            View_Transform_Point(MDI.MDI_Table(id), p, q);
            corners.insert({q[0], q[1], q[2]});
        }
        // Four corners, each as the frame holds it (in single precision).
        ASSERT_EQ(seen.size(), 4u) << f;
        ASSERT_EQ(corners.size(), 4u) << f;
        auto c = corners.begin();
        for (const std::vector<double>& s : seen) {
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(s[k], (*c)[k], 1e-7) << f;
            ++c;
        }
    }
}

TEST_F(Faces, OpaqueAndTransparentStateSequences) {
    const std::int32_t id = Window(MDI_KIND_PROJECT, {1, 1, 1});
    Model& cube = Project_Workpiece(Cube());
    Model_Update_Face_Facing(id, cube);

    Frame_List opaque;
    Window_Model_Draw_Shade(id, opaque);
    EXPECT_EQ(Kinds(opaque), (std::vector<Model_Faces_Kind>{
                                 Model_Faces_Kind::Enable, Model_Faces_Kind::Enable, Model_Faces_Kind::Draw,
                                 Model_Faces_Kind::Disable, Model_Faces_Kind::Disable}));
    EXPECT_EQ(opaque.Items[0].Cap, Frame_Cap::Depth_Test);
    EXPECT_EQ(opaque.Items[1].Cap, Frame_Cap::Lighting);
    EXPECT_EQ(opaque.Items[2].Count, 18); // three sides face the corner view
    EXPECT_EQ(opaque.Color[0], 200);
    EXPECT_EQ(opaque.Color[3], 255);

    cube.Display_Word = Model_Word(1, 1);
    Frame_List clear;
    Window_Model_Draw_Shade(id, clear);
    const std::vector<Model_Faces_Kind> expected{
        Model_Faces_Kind::Enable,    Model_Faces_Kind::Depth_Mask, Model_Faces_Kind::Enable,
        Model_Faces_Kind::Enable,    Model_Faces_Kind::Cull_Side,  Model_Faces_Kind::Draw,
        Model_Faces_Kind::Cull_Side, Model_Faces_Kind::Draw,       Model_Faces_Kind::Disable,
        Model_Faces_Kind::Disable,   Model_Faces_Kind::Depth_Mask, Model_Faces_Kind::Disable};
    ASSERT_EQ(Kinds(clear), expected);
    EXPECT_FALSE(clear.Items[1].Depth_Write);
    EXPECT_EQ(clear.Items[3].Cap, Frame_Cap::Blend);
    EXPECT_TRUE(clear.Items[4].Cull_Front); // far side first
    EXPECT_FALSE(clear.Items[6].Cull_Front);
    EXPECT_EQ(clear.Items[5].Count, 36);
    EXPECT_EQ(clear.Items[7].Count, 36);
    EXPECT_EQ(clear.Color[3], 50);
    EXPECT_TRUE(clear.Items[10].Depth_Write);
}

TEST_F(Faces, ShadeAndMeshLines) {
    const std::int32_t id = Window(MDI_KIND_PROJECT, {0, 0, 1});
    Model& cube = Project_Workpiece(Cube());
    Model_Update_Face_Facing(id, cube);
    int front_edges = 0;
    for (int e = 1; e <= cube.E2.nEdge; ++e) front_edges += cube.E2.Show(e) == 1;
    auto lines = [&](const Frame_List& list) {
        return Model_Faces_Vertices(list, Frame_Primitive::Lines) / 2;
    };
    auto has = [](const Frame_List& list, Frame_Cap cap) {
        for (const Frame_Item& i : list.Items)
            if (i.What == Model_Faces_Kind::Enable && i.Cap == cap) return true;
        return false;
    };

    Frame_List closed;
    Window_Model_Draw_Shade_Mesh(id, closed);
    EXPECT_TRUE(has(closed, Frame_Cap::Polygon_Offset_Fill));
    EXPECT_EQ(Model_Faces_Vertices(closed, Frame_Primitive::Triangles), 6);
    EXPECT_EQ(lines(closed), front_edges);
    const std::size_t last = closed.Vertex.size() / 3 - 1;
    EXPECT_EQ(closed.Color[4 * last], Mesh_Line_Color[0]);
    EXPECT_EQ(closed.Items.back().What, Model_Faces_Kind::Disable);
    EXPECT_EQ(closed.Items.back().Cap, Frame_Cap::Depth_Test);

    // An open surface: both sides of the faces, every mesh line.
    cube.nOpen = 2;
    Frame_List open;
    Window_Model_Draw_Shade_Mesh(id, open);
    EXPECT_EQ(Model_Faces_Vertices(open, Frame_Primitive::Triangles), 12);
    EXPECT_EQ(lines(open), cube.E2.nEdge);
    // Degenerate faces alone keep one side.
    cube.nOpen = 0, cube.nNull = 3;
    Frame_List degenerate;
    Window_Model_Draw_Shade_Mesh(id, degenerate);
    EXPECT_EQ(Model_Faces_Vertices(degenerate, Frame_Primitive::Triangles), 6);
    cube.nNull = 0;

    // Transparent: every mesh line, depth writes back on at the end.
    cube.Display_Word = Model_Word(3, 1);
    Frame_List clear;
    Window_Model_Draw_Shade_Mesh(id, clear);
    EXPECT_EQ(lines(clear), cube.E2.nEdge);
    EXPECT_EQ(clear.Items[clear.Items.size() - 2].What, Model_Faces_Kind::Depth_Mask);
    EXPECT_TRUE(clear.Items[clear.Items.size() - 2].Depth_Write);

    // Without faces only the mesh.
    cube.T3.nFace = 0;
    cube.Display_Word = Model_Word(3, -1);
    cube.nOpen = 1;
    Frame_List bare;
    Window_Model_Draw_Shade_Mesh(id, bare);
    EXPECT_EQ(Model_Faces_Vertices(bare, Frame_Primitive::Triangles), 0);
    EXPECT_EQ(lines(bare), cube.E2.nEdge);
}

TEST_F(Faces, WhatDrawsNothing) {
    Model& cube = Project_Workpiece(Cube());
    PRJ_Resize_SYMM(PRJ.SYMM, 1);
    PRJ.SYMM(1) = Cube();
    WSP_Resize_Model(WSP.Model, 1);
    WSP.Model(1) = Cube();
    struct Case {
        const char* what;
        std::int32_t kind, sub_kind, index;
        bool draws;
    } cases[] = {
        {"project workpiece", MDI_KIND_PROJECT, 30, 1, true},
        {"project symmetry plane", MDI_KIND_PROJECT, 16, 1, true},
        {"index beyond the array", MDI_KIND_PROJECT, 30, 2, false},
        {"index 0", MDI_KIND_PROJECT, 30, 0, false},
        {"upper die array empty", MDI_KIND_PROJECT, 34, 1, false},
        {"workspace body", MDI_KIND_WORKSPACE, 31, 1, true},
        {"workspace symmetry plane", MDI_KIND_WORKSPACE, 16, 1, false},
        {"pre-processing", MDI_KIND_PREPROCESSING, 30, 1, false},
        {"graph", 20, 30, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t id = Window(c.kind, {0, 0, 1}, c.sub_kind, c.index);
        Frame_List shade, mesh;
        Window_Model_Draw_Shade(id, shade);
        Window_Model_Draw_Shade_Mesh(id, mesh);
        EXPECT_EQ(!shade.Items.empty(), c.draws);
        EXPECT_EQ(!mesh.Items.empty(), c.draws);
    }
    // A hidden body leaves the list unchanged, opaque or transparent.
    const std::int32_t id = Window(MDI_KIND_PROJECT);
    for (std::int16_t high : {-1, 1}) {
        cube.Display_Word = Model_Word(-1, high);
        Frame_List shade, mesh;
        Window_Model_Draw_Shade(id, shade);
        Window_Model_Draw_Shade_Mesh(id, mesh);
        EXPECT_TRUE(shade.Items.empty());
        EXPECT_TRUE(mesh.Items.empty());
    }
    // A body outside the view box sends no vertex.
    cube.Display_Word = Model_Word(1, -1);
    cube.nOpen = 1;
    MDI.MDI_Table(id).View_Box[0] = 5, MDI.MDI_Table(id).View_Box[2] = 9;
    Frame_List away;
    Window_Model_Draw_Shade_Mesh(id, away);
    EXPECT_EQ(away.Vertex_Count(), 0);
}

// The faces' colours as sent: red, green, blue, alpha of the first corner of each triangle (every
// corner of a triangle carries the same colour under 'S').
std::vector<std::array<int, 4>> Triangle_Colors(const Frame_List& list) {
    std::vector<std::array<int, 4>> out;
    for (int t = 0; t < list.Vertex_Count() / 3; ++t) {
        const std::uint8_t* c = &list.Color[12 * static_cast<std::size_t>(t)];
        for (int k = 1; k < 3; ++k)
            EXPECT_EQ(std::memcmp(c, c + 4 * k, 4), 0) << "triangle " << t << " corner " << k;
        out.push_back({c[0], c[1], c[2], c[3]});
    }
    return out;
}

// Faces of a body in one triangle block, the caller's colour set first.
Frame_List Faces_Of(const Window_View& view, const Model& model, char option, const char* mode,
                    std::array<std::uint8_t, 4> caller = {10, 20, 30, 255}) {
    Frame_List list;
    list.Set_Color(caller[0], caller[1], caller[2], caller[3]);
    list.Begin(Frame_Primitive::Triangles, true, option == 'T');
    if (mode == nullptr)
        GL_Model_Faces_Transparent(view, model, option, list);
    else
        GL_Model_Faces(view, model, option, mode, list);
    list.End();
    return list;
}

TEST_F(Faces, DiffTurnedFacesGreyThenTheBodyColour) {
    // Seen along z the cube's bottom (triangles 5, 6) faces away and its top (11, 12) the viewer:
    // the bottom goes grey, and the top that follows takes the body's colour, not the caller's.
    Model cube = Cube();
    cube.Color[0] = 200, cube.Color[1] = 10, cube.Color[2] = 20, cube.Color[3] = 50;
    const Window_View& view = MDI.MDI_Table(Window(MDI_KIND_PROJECT));
    const Frame_List list = Faces_Of(view, cube, 'S', "DIFF");
    using C = std::array<int, 4>;
    EXPECT_EQ(
        Triangle_Colors(list),
        (std::vector<C>{{140, 140, 140, 255}, {140, 140, 140, 255}, {200, 10, 20, 255}, {200, 10, 20, 255}}));
    EXPECT_EQ(C({list.Current_Color()[0], list.Current_Color()[1], list.Current_Color()[2],
                 list.Current_Color()[3]}),
              C({200, 10, 20, 255}));
    // A trailing blank in the word changes nothing.
    EXPECT_EQ(Faces_Of(view, cube, 'S', "DIFF ").Color, list.Color);
    // Without a turned face the caller's colour stays.
    EXPECT_EQ(Faces_Of(view, cube, 'S', "SAME").Current_Color()[0], 10);
}

TEST(Face_Hatch_Color, ColoursOfTheTwoVariants) {
    Reset_Modules();
    struct Case {
        std::array<std::uint8_t, 3> body;
        bool red;
        char variant;
        std::array<int, 3> hatch;
    } cases[] = {
        {{200, 200, 200}, false, 'O', {192, 192, 192}}, // one step of -8 reaches 5
        {{200, 200, 200}, false, 'T', {176, 176, 176}}, // three steps reach 17
        {{10, 10, 10}, false, 'O', {42, 42, 42}},       // +32 below 16, one step
        {{10, 10, 10}, false, 'T', {42, 42, 42}},
        {{0, 0, 0}, false, 'O', {32, 32, 32}},
        {{100, 50, 20}, false, 'O', {116, 66, 36}}, // +16 from 16 to 127
        {{100, 50, 20}, false, 'T', {132, 82, 52}},
        {{0, 0, 255}, false, 'O', {0, 0, 239}}, // blue hardly moves the luma: the step limit ends it
        {{0, 0, 255}, false, 'T', {0, 0, 215}},
        {{20, 200, 20}, true, 'O', {239, 0, 0}}, // red highlight starts from red, whatever the body
        {{20, 200, 20}, true, 'T', {215, 0, 0}},
        {{200, 200, 200}, false, 'X', {200, 200, 200}}, // another variant: no step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.body[0]) << "," << int(c.body[1]) << "," << int(c.body[2])
                                        << (c.red ? " red " : " ") << c.variant);
        PST.Die_Mode = c.red ? 1 : 0;
        Model m;
        m.Hatch = 1;
        m.Color[0] = c.body[0], m.Color[1] = c.body[1], m.Color[2] = c.body[2], m.Color[3] = 77;
        std::uint8_t out[4] = {1, 2, 3, 4};
        std::int32_t flag = -1;
        Face_Hatch_Color(m, 2, c.variant, out, flag);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ((std::array<int, 3>{out[0], out[1], out[2]}), c.hatch);
        EXPECT_EQ(out[3], 77); // the body's alpha
    }
    PST.Die_Mode = 0;
    // The pattern: even faces and the multiples of 5 and 7; the others leave the colour alone.
    Model m;
    m.Hatch = 1;
    m.Color[0] = m.Color[1] = m.Color[2] = 200;
    for (int k = 1; k <= 36; ++k) {
        std::uint8_t out[4] = {1, 2, 3, 4};
        std::int32_t flag = -1;
        Face_Hatch_Color(m, k, 'O', out, flag);
        const bool hatched = k % 2 == 0 || k % 5 == 0 || k % 7 == 0;
        EXPECT_EQ(flag, hatched ? 1 : 0) << k;
        if (!hatched) {
            EXPECT_EQ(out[0] + out[1] + out[2] + out[3], 10) << k;
        }
    }
    // A body without the hatch byte: nothing.
    m.Hatch = 0;
    std::uint8_t out[4] = {1, 2, 3, 4};
    std::int32_t flag = -1;
    Face_Hatch_Color(m, 2, 'O', out, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(out[0], 1);
}

TEST_F(Faces, HatchedFacesByDrawerAndWindow) {
    using C = std::array<int, 4>;
    const C caller{10, 20, 30, 100};
    // The cube seen along z, every face as stored ("NONE"): faces 1, 3, 9, 11 are not hatched; the
    // first keeps the caller's colour, the others come after a hatched face and take the colour it
    // leaves. Two-dimensional windows and turning face modes never hatch.
    struct Case {
        const char* what;
        bool two_d;
        bool red;
        const char* mode; // nullptr: the transparent drawer
        C hatch, after;
        int faces;
    } cases[] = {
        {"opaque", false, false, "NONE", {192, 192, 192, 255}, {200, 200, 200, 255}, 12},
        {"opaque, facing flags", false, false, "CULL", {192, 192, 192, 255}, {200, 200, 200, 255}, 2},
        {"opaque, red", false, true, "other", {239, 0, 0, 255}, {255, 0, 0, 255}, 12},
        {"transparent", false, false, nullptr, {176, 176, 176, 60}, {200, 200, 200, 60}, 12},
        {"transparent, red", false, true, nullptr, {215, 0, 0, 60}, {255, 0, 0, 60}, 12},
        {"opaque SAME", false, false, "SAME", caller, caller, 4},
        {"opaque DIFF", false, false, "DIFF", {140, 140, 140, 255}, {200, 200, 200, 255}, 4},
        {"opaque 2-D", true, false, "NONE", caller, caller, 4},
        {"transparent 2-D", true, false, nullptr, caller, caller, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PRJ.Info.Type = c.two_d ? 2 : 0;
        PST.Die_Mode = c.red ? 1 : 0;
        const std::int32_t id = Window(MDI_KIND_PROJECT);
        Model cube = Cube();
        cube.Hatch = 1;
        cube.Color[0] = cube.Color[1] = cube.Color[2] = 200, cube.Color[3] = 60;
        if (std::string_view(c.mode ? c.mode : "") == "CULL") {
            Model_Update_Face_Facing(id, cube);
            // Only the top faces the viewer: faces 11 (plain, after hatched ones not drawn) and 12.
        }
        const Frame_List list =
            Faces_Of(MDI.MDI_Table(id), cube, 'S', c.mode,
                     {static_cast<std::uint8_t>(caller[0]), static_cast<std::uint8_t>(caller[1]),
                      static_cast<std::uint8_t>(caller[2]), static_cast<std::uint8_t>(caller[3])});
        const std::vector<C> got = Triangle_Colors(list);
        ASSERT_EQ(static_cast<int>(got.size()), c.faces);
        if (c.faces == 12) {
            for (int k = 1; k <= 12; ++k) {
                const bool hatched = k % 2 == 0 || k % 5 == 0 || k % 7 == 0;
                EXPECT_EQ(got[k - 1], hatched ? c.hatch : k == 1 ? caller : c.after) << "face " << k;
            }
        } else if (c.faces == 2) {
            // Face 11 comes first: no hatched face was sent before it.
            EXPECT_EQ(got, (std::vector<C>{caller, c.hatch}));
        } else if (std::string_view(c.what) == "opaque DIFF") {
            EXPECT_EQ(got, (std::vector<C>{c.hatch, c.hatch, c.after, c.after}));
        } else {
            EXPECT_EQ(got, std::vector<C>(4, caller));
        }
    }
}

TEST_F(Faces, TwoDimensionalWindowsSeeBothSides) {
    // With facing flags never computed "CULL" draws nothing in a three-dimensional window; a window
    // drawn as two-dimensional uses "SAME": the top and bottom turned to the viewer, the edge-on sides
    // left out. The transparent drawer turns faces there too, and elsewhere sends all 12 as stored.
    struct Case {
        const char* what;
        std::int32_t kind;
        std::int32_t prj, wsp, pst, mirror;
        bool two_d;
    } cases[] = {
        {"project 2", MDI_KIND_PROJECT, Model_Word(2, 0), 0, 0, 0, true},
        {"project -2, high half set", MDI_KIND_PROJECT, Model_Word(-2, 7), 0, 0, 0, true},
        {"project -3", MDI_KIND_PROJECT, -3, 0, 0, 0, false},
        {"workspace 2", MDI_KIND_WORKSPACE, 0, 2, 0, 0, true},
        {"workspace, project 2", MDI_KIND_WORKSPACE, 2, 0, 0, 0, false},
        {"post 2", MDI_KIND_POSTPROCESSING, 0, 0, 2, 0, true},
        {"post -2, mirror on", MDI_KIND_POSTPROCESSING, 0, 0, -2, Model_Word(1, 0), false},
        {"post 2, mirror high half only", MDI_KIND_POSTPROCESSING, 0, 0, 2, Model_Word(0, 1), true},
        {"pre-processing", MDI_KIND_PREPROCESSING, 2, 2, 2, 0, false},
    };
    const Model cube = Cube();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PRJ.Info.Type = c.prj, WSP.Info.Type = c.wsp, PST.Kind = c.pst, PST.Mirror.On = c.mirror;
        const Window_View& view = MDI.MDI_Table(Window(c.kind));
        const Frame_List opaque = Faces_Of(view, cube, 'S', "CULL");
        const Frame_List clear = Faces_Of(view, cube, 'S', nullptr);
        EXPECT_EQ(opaque.Vertex_Count(), c.two_d ? 12 : 0);
        EXPECT_EQ(clear.Vertex_Count(), c.two_d ? 12 : 36);
        if (!c.two_d) continue;
        for (const Frame_List* l : {&opaque, &clear})
            for (int v = 0; v < 12; ++v) {
                EXPECT_FLOAT_EQ(l->Normal[3 * static_cast<std::size_t>(v) + 2], 1.0f);
            }
    }
}

// A legend over 0 .. 12 (map 1, 6 stops, 11 bands) and the cube with the value 1.5 n at node n.
class Faces_Legend : public Faces {
protected:
    void SetUp() override {
        Faces::SetUp();
        Color_Set_Defaults(0);
        Color.Alpha = 50;
        Color_Map_Current = 1;
        Color_Map_Record& m = Color_Map[1];
        m.Stop[1] = m.Band[0] = m.Level[1] = 0;
        m.Stop[6] = m.Band[11] = m.Level[11] = 12;
        Color_Set_Defaults(2);
        cube_ = Cube();
        cube_.Color[0] = 90, cube_.Color[1] = 80, cube_.Color[2] = 70, cube_.Color[3] = 60;
        Model_Resize_R1(cube_, cube_.V3.nXYZ);
        cube_.R1.nVal = cube_.V3.nXYZ;
        for (int n = 1; n <= cube_.V3.nXYZ; ++n) cube_.R1.Val1(n) = 1.5 * n;
    }
    void TearDown() override {
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
        Color.Alpha = 50;
        Faces::TearDown();
    }

    // The node at a sent vertex (the views here are the identity).
    int Node_At(const Frame_List& list, int v) const {
        const float* p = &list.Vertex[3 * static_cast<std::size_t>(v)];
        for (int n = 1; n <= cube_.V3.nXYZ; ++n)
            if (p[0] == cube_.V3.XYZ(3 * n - 2) && p[1] == cube_.V3.XYZ(3 * n - 1) &&
                p[2] == cube_.V3.XYZ(3 * n))
                return n;
        ADD_FAILURE() << "vertex " << v << " is no node";
        return 1;
    }

    Model cube_;
};

TEST_F(Faces_Legend, CornerColoursAndCoordinatesFromTheNodeValues) {
    const Window_View& view = MDI.MDI_Table(Window(MDI_KIND_POSTPROCESSING));
    struct Case {
        const char* what;
        char option;
        const char* mode; // nullptr: the transparent drawer
        std::int16_t variable;
        bool legend;
        int values; // nodes with result values
        int vertices;
    } cases[] = {
        {"M", 'M', "NONE", 3, true, 8, 36},
        {"M, variable 12 halves", 'M', "NONE", 12, true, 8, 36},
        {"M, DIFF: turned faces in legend colours", 'M', "DIFF", 3, true, 8, 12},
        {"M transparent keeps the legend's alpha", 'M', nullptr, -12, true, 8, 36},
        {"M, no legend: the body colour", 'M', "NONE", 3, false, 8, 36},
        {"M, values for four nodes", 'M', "NONE", 3, true, 4, 36},
        {"T", 'T', "SAME", 3, true, 8, 12},
        {"T, variable -12 halves", 'T', "NONE", -12, true, 8, 36},
        {"T transparent", 'T', nullptr, 3, true, 8, 36},
        {"T, no legend: 0", 'T', "NONE", 3, false, 8, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PST.Variable = Model_Word(c.variable, 0);
        Color_Map_Current = c.legend ? 1 : 0;
        cube_.R1.nVal = c.values;
        const bool transparent = c.mode == nullptr;
        // The caller's colour is not the body's: a missing legend must not leave it (or an earlier
        // corner's colour) on the corners.
        const Frame_List list = Faces_Of(view, cube_, c.option, c.mode, {1, 2, 3, 200});
        ASSERT_EQ(list.Vertex_Count(), c.vertices);
        ASSERT_EQ(list.Items.size(), 1u);
        EXPECT_EQ(list.Items[0].Tex, c.option == 'T');
        EXPECT_EQ(list.Tex.size(), c.option == 'T' ? 2u * static_cast<std::size_t>(c.vertices) : 0u);
        const double shade = std::abs(c.variable) == 12 ? 0.5 : 1.0;
        for (int v = 0; v < c.vertices; ++v) {
            const int n = Node_At(list, v);
            const std::uint8_t* got = &list.Color[4 * static_cast<std::size_t>(v)];
            if (c.option == 'M') {
                double rgba[4] = {cube_.Color[0] / 255.0, cube_.Color[1] / 255.0, cube_.Color[2] / 255.0,
                                  cube_.Color[3] / 255.0};
                if (n <= c.values) Result_Value_To_Color(1.5 * n, rgba[0], rgba[1], rgba[2], rgba[3]);
                for (int k = 0; k < 3; ++k) EXPECT_EQ(got[k], Contour_Texel_Byte(rgba[k] * shade)) << v;
                EXPECT_EQ(got[3], transparent ? Contour_Texel_Byte(rgba[3]) : 255) << v;
            } else {
                double s = 0.0;
                Result_Value_To_TexCoord(1.5 * n, s);
                EXPECT_FLOAT_EQ(list.Tex[2 * static_cast<std::size_t>(v)], static_cast<float>(s * shade))
                    << v;
                EXPECT_EQ(got[0], 1) << v; // the caller's colour
                EXPECT_EQ(got[3], 200) << v;
            }
        }
        if (!c.legend && c.option == 'M') {
            EXPECT_EQ(list.Color[0], 90);
        }
        if (!c.legend && c.option == 'T') {
            EXPECT_EQ(list.Tex[0], 0.0f);
        }
        // The last corner's colour or coordinate stays current.
        const std::size_t last = static_cast<std::size_t>(c.vertices - 1);
        if (c.option == 'M') {
            EXPECT_EQ(list.Current_Color()[0], list.Color[4 * last]);
        }
        if (c.option == 'T') {
            EXPECT_EQ(list.Current_Tex()[0], list.Tex[2 * last]);
        }
    }
    // The worked value: a coordinate of 0.6 goes out as 0.3 while code 12 is shown.
    PST.Variable = 12;
    Color_Map_Current = 1;
    Model one = cube_;
    one.R1.nVal = 8;
    // The value whose coordinate is 0.6 in this legend: 12 bands take 12 of the image's 16 texels.
    const double u = 0.6 * 16.0 / 12.0 * 12.0;
    double s = 0.0;
    Result_Value_To_TexCoord(u, s);
    ASSERT_NEAR(s, 0.6, 1e-12);
    for (int n = 1; n <= 8; ++n) one.R1.Val1(n) = u;
    const Frame_List half = Faces_Of(view, one, 'T', "NONE");
    for (int v = 0; v < half.Vertex_Count(); ++v)
        EXPECT_FLOAT_EQ(half.Tex[2 * static_cast<std::size_t>(v)], 0.3f) << v;
}

// Nodes whose values are no finite numbers (NaN, +inf, -inf) are sent in the no-value grey with the
// legend's alpha, the other corners in their legend colours; the bands leave their faces out, so no
// corner takes a coordinate of the band image for them.
TEST_F(Faces_Legend, CornersOfNodesWithoutAFiniteValue) {
    const Window_View& view = MDI.MDI_Table(Window(MDI_KIND_POSTPROCESSING));
    PST.Variable = Model_Word(3, 0);
    cube_.R1.Val1(2) = std::nan("");
    cube_.R1.Val1(5) = HUGE_VAL;
    cube_.R1.Val1(7) = -HUGE_VAL;
    for (const char* mode : {"NONE", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(mode ? mode : "transparent");
        const Frame_List list = Faces_Of(view, cube_, 'M', mode);
        ASSERT_EQ(list.Vertex_Count(), 36);
        std::set<int> grey;
        for (int v = 0; v < list.Vertex_Count(); ++v) {
            const int n = Node_At(list, v);
            const std::uint8_t* got = &list.Color[4 * static_cast<std::size_t>(v)];
            const double value = cube_.R1.Val1(n);
            if (std::isfinite(value)) {
                double rgba[4] = {};
                Result_Value_To_Color(value, rgba[0], rgba[1], rgba[2], rgba[3]);
                EXPECT_EQ(got[0], Contour_Texel_Byte(rgba[0])) << v;
                EXPECT_NE(got[0], Color_No_Value) << v;
                continue;
            }
            grey.insert(n);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(got[k], Color_No_Value) << v;
            EXPECT_EQ(got[3], mode ? 255 : Contour_Texel_Byte(Color.Alpha / 255.0)) << v;
        }
        EXPECT_EQ(grey, (std::set<int>{2, 5, 7}));
    }
    const Frame_List bands = Faces_Of(view, cube_, 'T', "NONE");
    EXPECT_GT(bands.Vertex_Count(), 0);
    for (int v = 0; v < bands.Vertex_Count(); ++v)
        EXPECT_TRUE(std::isfinite(cube_.R1.Val1(Node_At(bands, v)))) << v;
}

// The bands ('T') and the untextured pass beside them ('N') share the faces: a face with a corner
// whose value is no finite number goes to 'N' alone, in the caller's colour (neither hatched nor in
// the turned grey), the others to 'T' alone; together they are the faces 'S' sends, in every face
// mode, opaque and transparent, in 3-D and 2-D windows. Without such a value 'N' sends nothing.
TEST_F(Faces_Legend, BandsLeaveFacesWithoutAFiniteValueToTheUntexturedPass) {
    PST.Variable = Model_Word(3, 0);
    cube_.Hatch = 1;
    // Seen along z: the top side (nodes 5 to 8) faces the viewer, the bottom one (1 to 4) turns away.
    const std::int32_t id = Window(MDI_KIND_POSTPROCESSING);
    const Window_View& view = MDI.MDI_Table(id);
    Model_Update_Face_Facing(id, cube_);
    struct Case {
        const char* mode; // nullptr: the transparent drawer
        bool two_d;
    } cases[] = {{"CULL", false},  {"NONE", false}, {"DIFF", false}, {"SAME", false},
                 {nullptr, false}, {"CULL", true},  {nullptr, true}};
    // The faces of a list as sets of their nodes.
    auto faces = [&](const Frame_List& list) {
        std::multiset<std::set<int>> out;
        for (int v = 0; v + 2 < list.Vertex_Count(); v += 3)
            out.insert({Node_At(list, v), Node_At(list, v + 1), Node_At(list, v + 2)});
        return out;
    };
    auto touches = [&](const std::set<int>& face) {
        return std::any_of(face.begin(), face.end(), [&](int n) { return !std::isfinite(cube_.R1.Val1(n)); });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode ? c.mode : "transparent") + (c.two_d ? " 2-D" : ""));
        PST.Kind = Model_Word(c.two_d ? 2 : 3, 0);
        for (int n = 1; n <= 8; ++n) cube_.R1.Val1(n) = 1.5 * n;
        EXPECT_FALSE(GL_Model_No_Value_Nodes(cube_));
        EXPECT_EQ(Faces_Of(view, cube_, 'N', c.mode).Vertex_Count(), 0);
        const int all = Faces_Of(view, cube_, 'S', c.mode).Vertex_Count();
        ASSERT_GT(all, 0);
        EXPECT_EQ(Faces_Of(view, cube_, 'T', c.mode).Vertex_Count(), all);

        cube_.R1.Val1(2) = std::nan("");
        cube_.R1.Val1(7) = HUGE_VAL;
        EXPECT_TRUE(GL_Model_No_Value_Nodes(cube_));
        const Frame_List bands = Faces_Of(view, cube_, 'T', c.mode);
        const Frame_List grey = Faces_Of(view, cube_, 'N', c.mode);
        std::multiset<std::set<int>> both = faces(bands);
        for (const std::set<int>& f : both) EXPECT_FALSE(touches(f));
        for (const std::set<int>& f : faces(grey)) {
            EXPECT_TRUE(touches(f));
            both.insert(f);
        }
        EXPECT_EQ(both, faces(Faces_Of(view, cube_, 'S', c.mode)));
        EXPECT_GT(grey.Vertex_Count(), 0);
        EXPECT_TRUE(grey.Tex.empty());
        for (int v = 0; v < grey.Vertex_Count(); ++v) {
            const std::uint8_t* got = &grey.Color[4 * static_cast<std::size_t>(v)];
            EXPECT_EQ(std::vector<int>(got, got + 4), (std::vector<int>{10, 20, 30, 255})) << v;
        }
    }
}

TEST_F(Faces, MixedBodyGroupsNumberedApartAndTurnedQuadrilaterals) {
    // One triangle and two quadrilaterals side by side in the plane z = 0, facing the viewer. Hatch
    // numbers each group from 1: the triangle (1) and the first quadrilateral (1) are plain, the second
    // quadrilateral (2) is hatched.
    Model body = Body({{-1.5, -0.5, 0},
                       {-0.5, -0.5, 0},
                       {-0.5, 0.5, 0},
                       {0.5, -0.5, 0},
                       {0.5, 0.5, 0},
                       {1.5, -0.5, 0},
                       {1.5, 0.5, 0}},
                      {{1, 2, 3}, {2, 4, 5, 3}, {4, 6, 7, 5}});
    ASSERT_EQ(body.T3.nFace, 1);
    ASSERT_EQ(body.Q4.nFace, 2);
    body.Hatch = 1;
    body.Color[0] = body.Color[1] = body.Color[2] = 200;
    const Window_View& view = MDI.MDI_Table(Window(MDI_KIND_PROJECT));
    const Frame_List list = Faces_Of(view, body, 'S', "NONE", {200, 200, 200, 255});
    using C = std::array<int, 4>;
    EXPECT_EQ(Triangle_Colors(list), (std::vector<C>{{200, 200, 200, 255},
                                                     {200, 200, 200, 255},
                                                     {200, 200, 200, 255},
                                                     {192, 192, 192, 255},
                                                     {192, 192, 192, 255}}));
    ASSERT_EQ(list.Items.size(), 1u); // one block for both groups

    // Seen from behind under "SAME" a quadrilateral goes out as P4, P3, P2, P1 (two triangles 4-3-2,
    // 4-2-1) with its normal negated.
    const std::int32_t back = Window(MDI_KIND_PROJECT, {0, 0, -1});
    const Window_View& behind = MDI.MDI_Table(back);
    const Frame_List turned = Faces_Of(behind, body, 'S', "SAME");
    ASSERT_EQ(turned.Vertex_Count(), 3 + 12);
    const int order[6] = {4, 3, 2, 4, 2, 1};
    for (int v = 0; v < 6; ++v) {
        double q[3];
        View_Transform_Point(behind, body.V3.XYZ.At(3 * body.Q4.Face(order[v]) - 2), q);
        for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(turned.Vertex[3 * (3 + v) + k], q[k]) << v;
        EXPECT_FLOAT_EQ(turned.Normal[3 * (3 + v) + 2], 1.0f) << v;
    }
    // The triangle's corners reversed: P3, P2, P1.
    for (int v = 0; v < 3; ++v) {
        double q[3];
        View_Transform_Point(behind, body.V3.XYZ.At(3 * body.T3.Face(3 - v) - 2), q);
        EXPECT_DOUBLE_EQ(turned.Vertex[3 * v], q[0]) << v;
    }
}

TEST_F(Faces, BadFacesAndFacesOutsideTheWindowAreLeftOut) {
    // Four good triangles, then one naming a vertex beyond nXYZ, one naming vertex 0, one of Type 0;
    // a quadrilateral with a vertex number below 0; values for fewer nodes than the lists claim.
    Model body =
        Body({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {5, 5, 0}, {6, 5, 0}, {6, 6, 0}},
             {{1, 2, 3}, {1, 3, 4}, {5, 6, 7}, {2, 6, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4}});
    body.T3.Face(3 * 5) = 99;
    body.T3.Face(3 * 6 - 2) = 0;
    body.T3.Type(7) = 0;
    body.Q4.Face(2) = -4;
    body.R1.Val1.Alloc(2);
    body.R1.nVal = 7; // more than the list holds
    body.R1.Val1(1) = body.R1.Val1(2) = 3;
    const Window_View& view = MDI.MDI_Table(Window(MDI_KIND_PROJECT));
    for (const char option : {'S', 'M', 'T'}) {
        SCOPED_TRACE(option);
        const Frame_List list = Faces_Of(view, body, option, "NONE");
        // Triangle 3 lies beyond the view box (x, y from 5 to 6 against -2 .. 2); triangle 4 reaches
        // out of it and is drawn; 5, 6 and 7 and the quadrilateral are bad.
        EXPECT_EQ(list.Vertex_Count(), 9);
        EXPECT_EQ(Faces_Of(view, body, option, nullptr).Vertex_Count(), 9);
    }
    // The same bad faces in a body wholly inside the view, where the faces' boxes are not tested.
    Model inside = Body({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
                        {{1, 2, 3}, {1, 3, 4}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4}});
    inside.T3.Face(3 * 3) = 99;
    inside.T3.Face(3 * 4 - 2) = 0;
    inside.T3.Type(5) = 0;
    inside.Q4.Face(2) = -4;
    ASSERT_TRUE(GL_Model_Inside_View(view, inside));
    EXPECT_FALSE(GL_Model_Inside_View(view, body));
    EXPECT_EQ(Faces_Of(view, inside, 'S', "NONE").Vertex_Count(), 6);
    // A triangle crossing the window with every corner outside it is drawn.
    Model wide = Body({{-9, -9, 0}, {9, -9, 0}, {0, 9, 0}}, {{1, 2, 3}});
    EXPECT_EQ(Faces_Of(view, wide, 'S', "NONE").Vertex_Count(), 3);
    // A count beyond the lists is cut to the lists.
    Model counted = Cube();
    counted.T3.nFace = 1000;
    EXPECT_EQ(Faces_Of(view, counted, 'S', "NONE").Vertex_Count(), 36);
}

// On screen: the frame list drawn with the default state under an orthographic projection of the view
// box, light at the viewer.
class Faces_On_Screen : public Faces {
protected:
    static constexpr int SIZE = 200;

    bool Begin_Frame(std::int32_t id) { return Begin_Lit_Frame(context_, id, SIZE, 2, 10); }

    // The pixel of a view point, read back from the frame buffer.
    static QColor At(double x, double y) {
        return Frame_Pixel(static_cast<int>((x + 2) / 4 * SIZE), static_cast<int>((y + 2) / 4 * SIZE));
    }

    Offscreen_Context context_;
};

TEST_F(Faces_On_Screen, CubeShadedWithItsMesh) {
    const std::int32_t id = Window(MDI_KIND_PROJECT, {1, 1, 1});
    Model& cube = Project_Workpiece(Cube());
    cube.Display_Word = Model_Word(3, -1);
    Model_Update_Face_Facing(id, cube);
    ASSERT_TRUE(Begin_Frame(id)) << "no OpenGL context";
    Frame_List list;
    Window_Model_Draw_Shade_Mesh(id, list);
    Frame_Draw(list);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Window_View& view = MDI.MDI_Table(id);
    // Inside the top side, away from its edges and diagonal: lit red.
    const double inside[3] = {0.1, -0.3, 0.5};
    double at[3];
    View_Transform_Point(view, inside, at);
    const QColor face = At(at[0], at[1]);
    EXPECT_GT(face.red(), 80);
    EXPECT_LT(face.green(), 60);
    EXPECT_LT(face.blue(), 60);
    // The corner nearest the viewer, where three mesh lines meet, lies at the centre: near black.
    int darkest = 255;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            darkest = std::min(darkest, At(4.0 * dx / SIZE, 4.0 * dy / SIZE).red());
    EXPECT_LT(darkest, 40);
    // Outside the cube the cleared background.
    EXPECT_EQ(At(-1.95, -1.95), QColor(255, 255, 255));
}

TEST_F(Faces_On_Screen, TransparentBodyOverAnOpaqueOne) {
    const std::int32_t id = Window(MDI_KIND_PROJECT, {0, 0, 1});
    Model& glass = Project_Workpiece(Cube(1.6, {-0.8, -0.8, -0.8}));
    glass.Color[0] = 255, glass.Color[1] = 0, glass.Color[2] = 0, glass.Color[3] = 128;
    glass.Display_Word = Model_Word(1, 1);
    PRJ_Resize_UDIE(PRJ.UDIE, 1);
    PRJ.UDIE(1) = Cube(0.8, {-1.2, -0.4, -0.4});
    Model& solid = PRJ.UDIE(1);
    solid.Color[0] = 0, solid.Color[1] = 0, solid.Color[2] = 255;
    Model_Update_Face_Facing(id, solid);
    const std::int32_t die = Window(MDI_KIND_PROJECT, {0, 0, 1}, 34, 1);
    ASSERT_TRUE(Begin_Frame(id)) << "no OpenGL context";
    Frame_List list;
    Window_Model_Draw_Shade(die, list); // opaque first, as the scene draws
    Window_Model_Draw_Shade(id, list);
    Frame_Draw(list);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_TRUE);
    GLint cull = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &cull);
    EXPECT_EQ(cull, GL_BACK);
    // Through the glass the blue body shows, tinted red.
    const QColor both = At(-0.6, 0.0);
    EXPECT_GT(both.red(), 60);
    EXPECT_GT(both.blue(), 60);
    EXPECT_LT(both.green(), 40);
    // The glass alone over the white background: red, with the white showing through.
    const QColor glass_only = At(0.5, 0.5);
    EXPECT_GT(glass_only.red(), 150);
    EXPECT_GT(glass_only.green(), 40);
    EXPECT_LT(glass_only.green(), 220);
    // Outside both.
    EXPECT_EQ(At(1.5, 1.5), QColor(255, 255, 255));
}

TEST_F(Faces_On_Screen, ContourBandsOnAQuadrilateral) {
    // A quadrilateral across the window, value 0 along its left side and 12 along its right, drawn
    // through the contour texture of a legend over 0 .. 12 (11 levels, 12 bands): the middle of band
    // k shows texel k + 1 of the legend's image.
    Color_Set_Defaults(0);
    Color.Alpha = 50;
    Color_Map_Current = 1;
    Color_Map_Record& map = Color_Map[1];
    map.Stop[1] = map.Band[0] = map.Level[1] = 0;
    map.Stop[6] = map.Band[11] = map.Level[11] = 12;
    Color_Set_Defaults(2);
    auto restore = [] {
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
    };
    const std::int32_t id = Window(MDI_KIND_POSTPROCESSING);
    Model quad = Body({{-1.5, -1, 0}, {1.5, -1, 0}, {1.5, 1, 0}, {-1.5, 1, 0}}, {{1, 2, 3, 4}});
    Model_Resize_R1(quad, 4);
    quad.R1.nVal = 4;
    quad.R1.Val1(1) = quad.R1.Val1(4) = 0;
    quad.R1.Val1(2) = quad.R1.Val1(3) = 12;
    Model_Update_Face_Facing(id, quad);
    if (!Begin_Frame(id)) {
        restore();
        FAIL() << "no OpenGL context";
    }
    Contour_Textures set;
    GL_Build_Contour_Textures(set);
    Frame_List list;
    list.Bind_Texture_1D(set.Texture[1], set.List[1]);
    list.Enable(Frame_Cap::Texture_1D);
    list.Set_Color(255, 255, 255);
    list.Begin(Frame_Primitive::Triangles, true, true);
    GL_Model_Faces(MDI.MDI_Table(id), quad, 'T', "CULL", list);
    list.End();
    list.Disable(Frame_Cap::Texture_1D);
    Frame_Draw(list);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    std::vector<std::uint8_t> rgb;
    Contour_Texture_Image(1, 3, rgb);
    for (int k = 0; k < 12; ++k) {
        for (const double y : {-0.5, 0.5}) { // both triangles of the quadrilateral
            const QColor c = At(-1.5 + (k + 0.5) * 0.25, y);
            EXPECT_EQ(c.red(), rgb[3 * k]) << k << " " << y;
            EXPECT_EQ(c.green(), rgb[3 * k + 1]) << k << " " << y;
            EXPECT_EQ(c.blue(), rgb[3 * k + 2]) << k << " " << y;
        }
    }
    // Beside the quadrilateral the background.
    EXPECT_EQ(At(-1.8, 0.0), QColor(255, 255, 255));
    GL_Delete_Contour_Textures(set);
    restore();
}

} // namespace
