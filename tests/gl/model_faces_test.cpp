// Shaded faces of a project or workspace window's body: the face modes of the emitter on a cube, a
// body of triangles and quadrilaterals drawn whole, the opaque, transparent and shade-and-mesh state
// sequences, what draws nothing, and on screen a cube shaded with its mesh and a transparent body over
// an opaque one.
#include "gl/model_faces.h"

#include "gl/facing_flags.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "lit_frame.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

using namespace fixtures;
using Kind = Frame_Item::Kind;

class Faces : public ::testing::Test {
protected:
    void SetUp() override { Reset_Modules(); }
    void TearDown() override { Reset_Modules(); }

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

std::vector<Kind> Kinds(const Frame_List& list) {
    std::vector<Kind> k;
    for (const Frame_Item& i : list.Items) k.push_back(i.What);
    return k;
}

int Vertices(const Frame_List& list, Frame_Primitive p) {
    int n = 0;
    for (const Frame_Item& i : list.Items)
        if (i.What == Kind::Draw && i.Primitive == p) n += i.Count;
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
        // The current colour is the caller's again.
        EXPECT_EQ(list.Current_Color()[0], 10);
        if (std::string_view(c.mode) == "SAME" || std::string_view(c.mode) == "DIFF") {
            // Every face is turned to the viewer: normal and winding.
            for (int t = 0; t < c.vertices / 3; ++t) {
                const double* a = &list.Vertex[9 * static_cast<std::size_t>(t)];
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
    // Another option emits nothing.
    Frame_List none;
    none.Begin(Frame_Primitive::Triangles, true);
    GL_Model_Faces(view, flagged, 'M', "NONE", none);
    none.End();
    EXPECT_EQ(none.Vertex_Count(), 0);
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
    ASSERT_EQ(Vertices(list, Frame_Primitive::Triangles), 3 * sphere.T3.nFace + 6 * sphere.Q4.nFace);
    int draws = 0;
    for (const Frame_Item& i : list.Items) draws += i.What == Kind::Draw;
    EXPECT_EQ(draws, 1);
    // Quadrilateral f: corners 1-2-3 and 1-3-4 (or reversed), all four corners used.
    const std::size_t start = 9 * static_cast<std::size_t>(sphere.T3.nFace);
    for (int f = 1; f <= sphere.Q4.nFace; ++f) {
        std::set<std::vector<double>> seen, corners;
        for (int v = 0; v < 6; ++v) {
            const double* p = &list.Vertex[start + 18 * static_cast<std::size_t>(f - 1) + 3 * v];
            seen.insert({p[0], p[1], p[2]});
        }
        for (int k = 1; k <= 4; ++k) {
            const double* p = sphere.V3.XYZ.At(3 * sphere.Q4.Face(4 * (f - 1) + k) - 2);
            double q[3];
            View_Transform_Point(MDI.MDI_Table(id), p, q);
            corners.insert({q[0], q[1], q[2]});
        }
        EXPECT_EQ(seen, corners) << f;
    }
}

TEST_F(Faces, OpaqueAndTransparentStateSequences) {
    const std::int32_t id = Window(MDI_KIND_PROJECT, {1, 1, 1});
    Model& cube = Project_Workpiece(Cube());
    Model_Update_Face_Facing(id, cube);

    Frame_List opaque;
    Window_Model_Draw_Shade(id, opaque);
    EXPECT_EQ(Kinds(opaque),
              (std::vector<Kind>{Kind::Enable, Kind::Enable, Kind::Draw, Kind::Disable, Kind::Disable}));
    EXPECT_EQ(opaque.Items[0].Cap, Frame_Cap::Depth_Test);
    EXPECT_EQ(opaque.Items[1].Cap, Frame_Cap::Lighting);
    EXPECT_EQ(opaque.Items[2].Count, 18); // three sides face the corner view
    EXPECT_EQ(opaque.Color[0], 200);
    EXPECT_EQ(opaque.Color[3], 255);

    cube.Display_Word = Model_Word(1, 1);
    Frame_List clear;
    Window_Model_Draw_Shade(id, clear);
    const std::vector<Kind> expected{Kind::Enable,    Kind::Depth_Mask, Kind::Enable,     Kind::Enable,
                                     Kind::Cull_Side, Kind::Draw,       Kind::Cull_Side,  Kind::Draw,
                                     Kind::Disable,   Kind::Disable,    Kind::Depth_Mask, Kind::Disable};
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
    auto lines = [&](const Frame_List& list) { return Vertices(list, Frame_Primitive::Lines) / 2; };
    auto has = [](const Frame_List& list, Frame_Cap cap) {
        for (const Frame_Item& i : list.Items)
            if (i.What == Kind::Enable && i.Cap == cap) return true;
        return false;
    };

    Frame_List closed;
    Window_Model_Draw_Shade_Mesh(id, closed);
    EXPECT_TRUE(has(closed, Frame_Cap::Polygon_Offset_Fill));
    EXPECT_EQ(Vertices(closed, Frame_Primitive::Triangles), 6);
    EXPECT_EQ(lines(closed), front_edges);
    const std::size_t last = closed.Vertex.size() / 3 - 1;
    EXPECT_EQ(closed.Color[4 * last], Mesh_Line_Color[0]);
    EXPECT_EQ(closed.Items.back().What, Kind::Disable);
    EXPECT_EQ(closed.Items.back().Cap, Frame_Cap::Depth_Test);

    // An open surface: both sides of the faces, every mesh line.
    cube.nOpen = 2;
    Frame_List open;
    Window_Model_Draw_Shade_Mesh(id, open);
    EXPECT_EQ(Vertices(open, Frame_Primitive::Triangles), 12);
    EXPECT_EQ(lines(open), cube.E2.nEdge);
    // Degenerate faces alone keep one side.
    cube.nOpen = 0, cube.nNull = 3;
    Frame_List degenerate;
    Window_Model_Draw_Shade_Mesh(id, degenerate);
    EXPECT_EQ(Vertices(degenerate, Frame_Primitive::Triangles), 6);
    cube.nNull = 0;

    // Transparent: every mesh line, depth writes back on at the end.
    cube.Display_Word = Model_Word(3, 1);
    Frame_List clear;
    Window_Model_Draw_Shade_Mesh(id, clear);
    EXPECT_EQ(lines(clear), cube.E2.nEdge);
    EXPECT_EQ(clear.Items[clear.Items.size() - 2].What, Kind::Depth_Mask);
    EXPECT_TRUE(clear.Items[clear.Items.size() - 2].Depth_Write);

    // Without faces only the mesh.
    cube.T3.nFace = 0;
    cube.Display_Word = Model_Word(3, -1);
    cube.nOpen = 1;
    Frame_List bare;
    Window_Model_Draw_Shade_Mesh(id, bare);
    EXPECT_EQ(Vertices(bare, Frame_Primitive::Triangles), 0);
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
    if (!Begin_Frame(id)) GTEST_SKIP() << "no OpenGL context";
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
    if (!Begin_Frame(id)) GTEST_SKIP() << "no OpenGL context";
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

} // namespace
