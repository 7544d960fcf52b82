// The rules the node and edge emitters share: the two-dimensional window rule, whole-model and
// per-item culling against the view rectangle with its tolerance, edge types per emitter, the facing
// test of "CULL", option letters, legend colours per edge end, and edges naming missing nodes.
#include "gl/model_draw_rules.h"

#include "base/vector.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "model/post_view/color_maps.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace fixtures;
using Model_Draw_Rules_Rgb = std::array<int, 3>;

// Identity view over the square 0..1 in x and y.
class Draw_Rules : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        Color_Map_Current = 0;
    }
    void TearDown() override {
        Reset_Modules();
        Color_Map_Current = 0;
        Color_Set_Defaults(0);
    }

    static std::int32_t Window(std::int32_t kind) {
        Window_View& w = New_Window(kind);
        const double box[6] = {0, 0, 1, 1, -10, 10};
        std::memcpy(w.View_Box, box, sizeof box);
        for (int i = 0; i < 16; ++i) w.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
        return MDI.nMDI;
    }
    static const Window_View& View(std::int32_t id) { return MDI.MDI_Table(id); }

    // A body of nodes at the given points (Type 2: drawable) and edges between them (1-based numbers,
    // Type 2); facing flags all 1. The stored box is the points' box.
    static Model Wire(const std::vector<Point>& points, const std::vector<std::array<int, 2>>& edges) {
        Model m;
        const int nv = static_cast<int>(points.size()), ne = static_cast<int>(edges.size());
        Model_Resize_V3(m, nv);
        m.V3.nXYZ = nv;
        for (int v = 1; v <= nv; ++v) {
            for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * v - 2 + k) = points[v - 1][k];
            m.V3.Type(v) = 2;
            m.V3.Show(v) = 1;
        }
        Model_Resize_E2(m, ne);
        m.E2.nEdge = ne;
        for (int e = 1; e <= ne; ++e) {
            m.E2.Edge(2 * e - 1) = edges[e - 1][0], m.E2.Edge(2 * e) = edges[e - 1][1];
            m.E2.Type(e) = 2;
            m.E2.Show(e) = 1;
        }
        WSP_Range(m);
        return m;
    }
};

using Emitter = std::function<void(const Window_View&, const Model&, Frame_List&)>;

Emitter Nodes(char option, const char* mode) {
    return [=](const Window_View& v, const Model& m, Frame_List& l) {
        GL_Model_Node_Vertices(v, m, option, mode, l);
    };
}
Emitter Edges(char option, const char* mode) {
    return [=](const Window_View& v, const Model& m, Frame_List& l) {
        GL_Model_Edge_Vertices(v, m, option, mode, l);
    };
}
Emitter Outline(char option, const char* mode) {
    return [=](const Window_View& v, const Model& m, Frame_List& l) {
        GL_Model_Outline_Vertices(v, m, option, mode, l);
    };
}
Emitter Colored(char option) {
    return [=](const Window_View& v, const Model& m, Frame_List& l) {
        GL_Model_Edge_Vertices_Colored(v, m, option, l);
    };
}

// The vertices one emitter appends, inside a block the caller opened.
Frame_List Model_Draw_Rules_Emit(const Emitter& emit, const Window_View& view, const Model& m,
                                 std::uint8_t red = 9) {
    Frame_List list;
    list.Set_Color(red, 0, 0);
    list.Begin(Frame_Primitive::Lines);
    emit(view, m, list);
    list.End();
    return list;
}

// The x coordinates as the frame holds them (single precision).
std::vector<float> Xs(const Frame_List& list) {
    std::vector<float> x;
    for (int v = 0; v < list.Vertex_Count(); ++v) x.push_back(list.Vertex[3 * static_cast<std::size_t>(v)]);
    return x;
}

Model_Draw_Rules_Rgb Model_Draw_Rules_Color_Of(const Frame_List& list, int vertex) {
    const std::uint8_t* c = &list.Color[4 * static_cast<std::size_t>(vertex)];
    return {c[0], c[1], c[2]};
}

TEST_F(Draw_Rules, TwoDimensionalRuleByWindowKind) {
    struct Case {
        const char* what;
        std::int32_t kind;
        std::int32_t prj, wsp, pst, mirror;
        bool two_d;
    } cases[] = {
        {"project 2-D", MDI_KIND_PROJECT, 2, 0, 0, 0, true},
        {"project 2-D die", MDI_KIND_PROJECT, -2, 0, 0, 0, true},
        {"project 3-D", MDI_KIND_PROJECT, 3, 2, 2, 0, false},
        {"project high half ignored", MDI_KIND_PROJECT, Model_Word(2, 7), 0, 0, 0, true},
        {"project low half 0x10002 is 2", MDI_KIND_PROJECT, 0x00010002, 0, 0, 0, true},
        {"project low half 0xFFFE is -2", MDI_KIND_PROJECT, 0x0000FFFE, 0, 0, 0, true},
        {"workspace 2-D", MDI_KIND_WORKSPACE, 0, 2, 0, 0, true},
        {"workspace reads its own word", MDI_KIND_WORKSPACE, 2, 3, 0, 0, false},
        {"post 2-D, mirror off", MDI_KIND_POSTPROCESSING, 0, 0, -2, 0, true},
        {"post 2-D, mirror off, high half set", MDI_KIND_POSTPROCESSING, 0, 0, 2, Model_Word(0, 1), true},
        {"post 2-D, mirror on", MDI_KIND_POSTPROCESSING, 0, 0, 2, 1, false},
        {"post 3-D die", MDI_KIND_POSTPROCESSING, 2, 2, -3, 0, false},
        {"pre-processing", MDI_KIND_PREPROCESSING, 2, 2, 2, 0, false},
        {"stage window", MDI_KIND_STAGE, 2, 2, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        PRJ.Info.Type = c.prj, WSP.Info.Type = c.wsp, PST.Kind = c.pst, PST.Mirror.On = c.mirror;
        const std::int32_t id = Window(c.kind);
        EXPECT_EQ(Window_Is_2D(id), c.two_d);
        EXPECT_EQ(Window_View_Is_2D(View(id)), c.two_d);
    }
    PRJ.Info.Type = 2;
    Window(MDI_KIND_PROJECT);
    for (const std::int32_t id : {0, -1, MDI.nMDI + 1}) EXPECT_FALSE(Window_Is_2D(id)) << id;
}

TEST_F(Draw_Rules, FaceModeWords) {
    EXPECT_TRUE(Face_Mode_Is("CULL", "CULL"));
    EXPECT_TRUE(Face_Mode_Is("CULL  ", "CULL"));
    EXPECT_FALSE(Face_Mode_Is("cull", "CULL"));
    EXPECT_FALSE(Face_Mode_Is(" CULL", "CULL"));
    EXPECT_FALSE(Face_Mode_Is("CUL", "CULL"));
}

TEST_F(Draw_Rules, NodesAndEdgesCulledAgainstTheViewRectangle) {
    const Window_View& view = View(Window(MDI_KIND_PROJECT));
    // Nodes: on the right side, just beyond it, beyond the tolerance, inside.
    Model nodes = Wire({{1, 0.5, 0}, {1 + 2 * EPS_R8, 0.5, 0}, {1 + 1e-12, 0.5, 0}, {0.5, 0.5, 0}}, {});
    // The node just beyond the side is kept, the one beyond the tolerance goes (in single precision
    // both lie at 1).
    EXPECT_EQ(Xs(Model_Draw_Rules_Emit(Nodes('S', "NONE"), view, nodes)), (std::vector<float>{1, 1, 0.5}));
    // Edges: crossing the window with both ends outside; beside it; touching its corner; far away.
    Model edges = Wire({{-1, 0.5, 0},
                        {2, 0.5, 0},
                        {2, 2, 0},
                        {3, 3, 0},
                        {1 + 1e-12, -1, 0},
                        {1 + 1e-12, 2, 0},
                        {-5, 1, 0},
                        {0, 1, 0}},
                       {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    for (const Emitter& e : {Edges('S', "NONE"), Outline('S', "NONE"), Colored('S')}) {
        const Frame_List list = Model_Draw_Rules_Emit(e, view, edges);
        EXPECT_EQ(Xs(list), (std::vector<float>{-1, 2, -5, 0}));
    }
}

TEST_F(Draw_Rules, WholeModelTest) {
    const Window_View& view = View(Window(MDI_KIND_PROJECT));
    Model m = Wire({{2, 2, 0}, {3, 3, 0}}, {{1, 2}});
    struct Case {
        const char* what;
        double x_min; // of the stored box; the box is 1 wide
        bool in_view;
    } cases[] = {
        {"touches", 1, true},
        {"misses by 2 EPS_R8", 1 + 2 * EPS_R8, true},
        {"misses by 1e-12", 1 + 1e-12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.Range[0] = c.x_min, m.Range[1] = c.x_min + 1;
        m.Range[2] = 0, m.Range[3] = 1;
        EXPECT_EQ(GL_Model_In_View(view, m), c.in_view);
    }
    // The stored box decides before any item: its nodes inside the window do not count.
    Model inside = Wire({{0.5, 0.5, 0}, {0.6, 0.6, 0}}, {{1, 2}});
    inside.Range[0] = 5, inside.Range[1] = 6;
    for (const Emitter& e : {Nodes('S', "NONE"), Edges('S', "NONE"), Outline('S', "NONE"), Colored('S')})
        EXPECT_EQ(Model_Draw_Rules_Emit(e, view, inside).Vertex_Count(), 0);
    // No nodes: nothing from any emitter, whatever the edge group holds.
    Model empty = Wire({{0.5, 0.5, 0}, {0.6, 0.6, 0}}, {{1, 2}});
    empty.V3.nXYZ = 0;
    EXPECT_FALSE(GL_Model_In_View(view, empty));
    for (const Emitter& e : {Nodes('S', "NONE"), Edges('S', "NONE"), Outline('S', "NONE"), Colored('S')})
        EXPECT_EQ(Model_Draw_Rules_Emit(e, view, empty).Vertex_Count(), 0);
}

TEST_F(Draw_Rules, TypesFacingAndOptionsPerEmitter) {
    const Window_View& view = View(Window(MDI_KIND_PROJECT));
    // Edge e joins nodes e and e + 7 at x = e / 10; its type and facing flag from the table.
    const std::int32_t types[7] = {1, 2, 9001, 9003, 9999, 0, -1};
    const std::int8_t show[7] = {1, -1, 1, 0, 1, 1, 1};
    std::vector<Point> p;
    std::vector<std::array<int, 2>> e;
    for (int i = 1; i <= 7; ++i) p.push_back({i / 10.0, 0.2, 0});
    for (int i = 1; i <= 7; ++i) p.push_back({i / 10.0, 0.8, 0}), e.push_back({i, i + 7});
    Model m = Wire(p, e);
    for (int i = 1; i <= 7; ++i) {
        m.E2.Type(i) = types[i - 1], m.E2.Show(i) = show[i - 1];
        // Node i: the same type and facing flag as edge i; nodes 8..14 are not drawable (Type 1).
        m.V3.Type(i) = types[i - 1], m.V3.Show(i) = show[i - 1];
        m.V3.Type(i + 7) = 1;
    }
    using X = std::vector<float>;
    auto ends = [](const X& xs) {
        X out;
        for (float x : xs) out.push_back(x), out.push_back(x);
        return out;
    };
    struct Case {
        const char* what;
        Emitter emit;
        X xs;
    } cases[] = {
        {"nodes", Nodes('S', "NONE"), {0.2, 0.3, 0.4}},
        {"nodes M", Nodes('M', "SAME"), {0.2, 0.3, 0.4}},
        {"nodes CULL", Nodes('S', "CULL"), {0.3}},
        {"nodes CULL with blanks", Nodes('S', "CULL "), {0.3}},
        {"nodes T", Nodes('T', "NONE"), {}},
        {"outline edges", Edges('S', "NONE"), ends({0.2, 0.3, 0.4})},
        {"outline edges M", Edges('M', "DIFF"), ends({0.2, 0.3, 0.4})},
        {"outline edges CULL", Edges('S', "CULL"), ends({0.3})},
        {"outline edges other word", Edges('S', "cull"), ends({0.2, 0.3, 0.4})},
        {"outline edges X", Edges('X', "NONE"), {}},
        {"mesh", Outline('S', "NONE"), ends({0.1, 0.2, 0.3, 0.4})},
        {"mesh M", Outline('M', "NONE"), ends({0.1, 0.2, 0.3, 0.4})},
        {"mesh CULL", Outline('S', "CULL"), ends({0.1, 0.3})},
        {"mesh T", Outline('T', "NONE"), {}},
        {"coloured S", Colored('S'), ends({0.1, 0.2, 0.3, 0.4})},
        {"coloured T", Colored('T'), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Xs(Model_Draw_Rules_Emit(c.emit, view, m)), c.xs);
    }
    // Facing flags never computed: "CULL" draws no node and no edge.
    for (int i = 1; i <= 14; ++i) m.V3.Show(i) = 0;
    for (int i = 1; i <= 7; ++i) m.E2.Show(i) = 0;
    for (const Emitter& emit : {Nodes('S', "CULL"), Edges('S', "CULL"), Outline('S', "CULL")})
        EXPECT_EQ(Model_Draw_Rules_Emit(emit, view, m).Vertex_Count(), 0);
}

TEST_F(Draw_Rules, TwoDimensionalOutlineIgnoresFacing) {
    // Two edges, the second turned away.
    Model m = Wire({{0.1, 0.1, 0}, {0.9, 0.1, 0}, {0.1, 0.9, 0}, {0.9, 0.9, 0}}, {{1, 2}, {3, 4}});
    m.E2.Show(2) = -1;
    struct Case {
        const char* what;
        std::int32_t kind, prj, pst, mirror;
        int mesh_lines; // GL_Model_Outline_Vertices with "CULL"
    } cases[] = {
        {"project 2-D", MDI_KIND_PROJECT, 2, 0, 0, 2},
        {"project 3-D", MDI_KIND_PROJECT, 3, 0, 0, 1},
        {"post 2-D", MDI_KIND_POSTPROCESSING, 0, -2, 0, 2},
        {"post 2-D mirrored", MDI_KIND_POSTPROCESSING, 0, -2, 1, 1},
        {"pre-processing", MDI_KIND_PREPROCESSING, 2, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        PRJ.Info.Type = c.prj, PST.Kind = c.pst, PST.Mirror.On = c.mirror;
        const Window_View& view = View(Window(c.kind));
        EXPECT_EQ(Model_Draw_Rules_Emit(Outline('S', "CULL"), view, m).Vertex_Count(), 2 * c.mesh_lines);
        // The outline-edge emitter keeps the caller's face mode.
        EXPECT_EQ(Model_Draw_Rules_Emit(Edges('S', "CULL"), view, m).Vertex_Count(), 2);
    }
}

TEST_F(Draw_Rules, LegendColoursPerEdgeEnd) {
    const Window_View& view = View(Window(MDI_KIND_PROJECT));
    Model m = Wire({{0.1, 0.1, 0}, {0.9, 0.1, 0}, {0.9, 0.9, 0}}, {{1, 2}, {2, 3}});
    m.E2.Type(1) = 1; // ordinary edges are drawn too
    m.Color[0] = 10, m.Color[1] = 20, m.Color[2] = 30;
    Model_Resize_R1(m, 3);
    m.R1.nVal = 3;
    m.R1.Val1(1) = 0, m.R1.Val1(2) = 0.5, m.R1.Val1(3) = 1;

    // No legend: every end in the body's colour, never the caller's.
    Frame_List none = Model_Draw_Rules_Emit(Colored('M'), view, m, 99);
    ASSERT_EQ(none.Vertex_Count(), 4);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(Model_Draw_Rules_Color_Of(none, v), (Model_Draw_Rules_Rgb{10, 20, 30}));

    // A legend from blue at 0 to red at 1.
    Color_Map_Current = 1;
    Color_Map_Record& map = Color_Map[1];
    map.nStop = 2;
    map.Stop[1] = 0, map.Stop[2] = 1;
    map.R[1] = 0, map.G[1] = 0, map.B[1] = 1;
    map.R[2] = 1, map.G[2] = 0, map.B[2] = 0;
    Frame_List multi = Model_Draw_Rules_Emit(Colored('M'), view, m, 99);
    ASSERT_EQ(multi.Vertex_Count(), 4);
    const Model_Draw_Rules_Rgb blue{0, 0, 255}, mid{128, 0, 128}, red{255, 0, 0};
    EXPECT_EQ(Model_Draw_Rules_Color_Of(multi, 0), blue);
    EXPECT_EQ(Model_Draw_Rules_Color_Of(multi, 1), mid);
    EXPECT_EQ(Model_Draw_Rules_Color_Of(multi, 2), mid);
    EXPECT_EQ(Model_Draw_Rules_Color_Of(multi, 3), red);
    // The last end's colour stays current.
    EXPECT_EQ(
        (Model_Draw_Rules_Rgb{multi.Current_Color()[0], multi.Current_Color()[1], multi.Current_Color()[2]}),
        red);

    // "S": the same vertices in the caller's colour, which stays current.
    Frame_List single = Model_Draw_Rules_Emit(Colored('S'), view, m, 99);
    EXPECT_EQ(single.Vertex, multi.Vertex);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(Model_Draw_Rules_Color_Of(single, v), (Model_Draw_Rules_Rgb{99, 0, 0}));
    EXPECT_EQ(single.Current_Color()[0], 99);

    // A result list shorter than the nodes: the edge at the node without a value is left out.
    m.R1.nVal = 2;
    EXPECT_EQ(Xs(Model_Draw_Rules_Emit(Colored('M'), view, m)), (std::vector<float>{0.1f, 0.9f}));
}

TEST_F(Draw_Rules, EdgesNamingMissingNodesAreLeftOut) {
    const Window_View& view = View(Window(MDI_KIND_PROJECT));
    Model m =
        Wire({{0.1, 0.1, 0}, {0.9, 0.1, 0}, {0.9, 0.9, 0}}, {{1, 4}, {0, 2}, {-3, 1}, {2, 1000000}, {2, 3}});
    for (int e = 1; e <= 5; ++e) m.E2.Type(e) = 1 + (e % 2); // both kinds the emitters take
    m.E2.Type(5) = 2;
    Model_Resize_R1(m, 3);
    m.R1.nVal = 3;
    for (const Emitter& e :
         {Edges('S', "NONE"), Outline('S', "NONE"), Outline('S', "CULL"), Colored('S'), Colored('M')}) {
        EXPECT_EQ(Xs(Model_Draw_Rules_Emit(e, view, m)), (std::vector<float>{0.9f, 0.9f}));
    }
    // Lists shorter than the counts say: only what is stored is read.
    m.E2.nEdge = 50;
    m.V3.nXYZ = 40;
    EXPECT_EQ(Xs(Model_Draw_Rules_Emit(Outline('S', "NONE"), view, m)), (std::vector<float>{0.9f, 0.9f}));
    EXPECT_EQ(Xs(Model_Draw_Rules_Emit(Nodes('S', "NONE"), view, m)), (std::vector<float>{0.1f, 0.9f, 0.9f}));
}

} // namespace
