// Pickable slice sections of a post-processing window: the names each section edge and triangle is
// drawn under, what the shown variable, the slice and the entries leave out, and which edges and
// triangles a section offers.
#include "gl/post_pick.h"

#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/select_render.h"
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "model/tools/pick_dispatch.h"
#include "offscreen_context.h"
#include "section_fixture.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace section_fixture;

class Post_Pick : public Section_Scene {};

using Post_Pick_Names = std::vector<std::uint32_t>;

// Consecutive vertices under the same names: the names and the vertex count.
std::vector<std::pair<Post_Pick_Names, int>> Runs(const Frame_List& list) {
    std::vector<std::pair<Post_Pick_Names, int>> out;
    for (int v = 0; v < list.Vertex_Count(); ++v) {
        Post_Pick_Names n = Names_Of(list, v);
        if (out.empty() || out.back().first != n)
            out.push_back({n, 1});
        else
            ++out.back().second;
    }
    return out;
}

TEST_F(Post_Pick, EveryEdgeAndTriangleCarriesCodeBodyAndNumber) {
    Frame_List list;
    GL_Pick_Post_Edges_Faces(WINDOW, list);
    std::vector<std::pair<Post_Pick_Names, int>> want;
    const std::uint32_t bodies[3][3] = {{8200, 8300, 1}, {8500, 8600, 3}, {8800, 8900, 1}};
    for (const auto& b : bodies) {
        for (std::uint32_t e = 1; e <= 8; ++e) want.push_back({{b[0], b[2], e}, 2});
        for (std::uint32_t f = 1; f <= 4; ++f) want.push_back({{b[1], b[2], f}, 3});
    }
    EXPECT_EQ(Runs(list), want);
    // Hits of what follows the pass carry the single name 0 again.
    ASSERT_FALSE(list.Names.empty());
    EXPECT_EQ(list.Names.back().Count, 1);
    EXPECT_EQ(list.Names.back().Name[0], 0u);

    Frame_List faces;
    GL_Pick_Post_Faces(WINDOW, faces);
    want.clear();
    for (const auto& b : bodies)
        for (std::uint32_t f = 1; f <= 4; ++f) want.push_back({{b[1], b[2], f}, 3});
    EXPECT_EQ(Runs(faces), want);
    for (const Frame_Item& it : faces.Items)
        if (it.What == Frame_Item::Kind::Draw) {
            EXPECT_EQ(it.Primitive, Frame_Primitive::Triangles);
        }
}

TEST_F(Post_Pick, PrimitivesAndDepthTestAroundThePass) {
    Frame_List list;
    GL_Pick_Post_Edges_Faces(WINDOW, list);
    ASSERT_GE(list.Items.size(), 2u);
    EXPECT_EQ(list.Items.front().What, Frame_Item::Kind::Enable);
    EXPECT_EQ(list.Items.front().Cap, Frame_Cap::Depth_Test);
    EXPECT_EQ(list.Items.back().What, Frame_Item::Kind::Disable);
    EXPECT_EQ(list.Items.back().Cap, Frame_Cap::Depth_Test);
    for (const Frame_Item& it : list.Items) {
        if (it.What != Frame_Item::Kind::Draw) continue;
        const std::uint32_t code = Names_Of(list, it.First)[0];
        const bool edges = code == 8200 || code == 8500 || code == 8800;
        EXPECT_EQ(it.Primitive, edges ? Frame_Primitive::Lines : Frame_Primitive::Triangles) << code;
        EXPECT_EQ(it.Normals, !edges);
    }
}

TEST_F(Post_Pick, SliceStepVariableAndEntriesDecideWhatIsPickable) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::uint32_t> bodies; // codes of the section edges drawn
    };
    const std::vector<std::uint32_t> all = {8200, 8500, 8800};
    const Case cases[] = {
        {"slice on", [] {}, all},
        {"slice off", [] { PST.Cut_Word = Model_Word(0, 1); }, {}},
        {"slice word 2", [] { PST.Cut_Word = 2; }, {}},
        {"no steps", [] { PST.Step.nStep = 0; }, {}},
        {"step beyond the last", [] { PST.Step.Current = 2; }, {}},
        {"stage 0", [] { PST.Step.Stage_Word(1) = Model_Word(0, 1); }, {}},
        {"empty stage", [] { PST.PROC(1).nMODL = 0; }, {}},
        {"die temperature shown", [] { PST.Variable = Model_Word(81, 0); }, {8500, 8800}},
        {"workpiece temperature shown", [] { PST.Variable = Model_Word(80, 0); }, {8200}},
        {"contour off, workpiece temperature", [] { PST.Variable = Model_Word(-80, 0); }, {8200}},
        {"history code 81 only", [] { PST.Variable = Model_Word(12, 81); }, all},
        {"hidden upper die", [] { Entry(2).Display_Word = Model_Word(-4, 0); }, {8200, 8800}},
        {"transparent upper die", [] { Entry(2).Display_Word = Model_Word(1, 1); }, all},
        {"upper die 4 of 3", [] { Entry(2).Index = 4; }, {8200, 8800}},
        {"lower-die array emptied", [] { CUT.nLDIE = 0; }, {8200, 8500}},
        {"workpiece section empty", [] { CUT.WPCS(1).IP.nIP = 0; }, {8500, 8800}},
        {"entry of kind 29", [] { Entry(1).Kind = 29; }, {8500, 8800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.set();
        for (const bool edges : {true, false}) {
            Frame_List list;
            if (edges)
                GL_Pick_Post_Edges_Faces(WINDOW, list);
            else
                GL_Pick_Post_Faces(WINDOW, list);
            if (c.bodies.empty()) {
                EXPECT_TRUE(list.Items.empty()); // not even the depth test
                continue;
            }
            std::vector<std::uint32_t> codes;
            for (const auto& [names, n] : Runs(list))
                if (codes.empty() || codes.back() != names[0]) codes.push_back(names[0]);
            std::vector<std::uint32_t> want;
            for (const std::uint32_t b : c.bodies) {
                if (edges) want.push_back(b);
                want.push_back(b + 100);
            }
            EXPECT_EQ(codes, want);
        }
    }
}

TEST_F(Post_Pick, SectionKernelsOfferEdgesOfEveryKindButNoEdgeAndBothSidesOfTriangles) {
    CUT_Section& s = CUT.WPCS(1);
    // Edge kinds 1 to 8 replaced.
    const std::int32_t kinds[8] = {2, 1, 9999, 0, -1, 3, 9998, 1};
    for (int e = 1; e <= 8; ++e) s.E2.Type(e) = kinds[e - 1];
    // Triangle 2 faces away, triangle 3 is inactive.
    s.T3.Norm(6) = -1, s.T3.Show(2) = -1;
    s.T3.Type(3) = 0;
    struct Case {
        const char* option;
        const char* mode;
        std::vector<std::uint32_t> edges, faces;
    };
    const Case cases[] = {
        {"S", "NONE", {1, 2, 6, 7, 8}, {1, 2, 4}},
        {"M", "NONE", {1, 2, 6, 7, 8}, {1, 2, 4}},
        {"S", "CULL", {1, 2, 6, 7, 8}, {1, 4}},
        {"T", "NONE", {}, {}},
        {"", "NONE", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.mode);
        Frame_List list;
        GL_Pick_Section_Edges(View(), s, c.option, 8200, 1, list);
        GL_Pick_Section_Faces(View(), s, c.option, c.mode, 8300, 1, list);
        std::vector<std::uint32_t> edges, faces;
        for (const auto& [names, n] : Runs(list)) (names[0] == 8200 ? edges : faces).push_back(names[2]);
        EXPECT_EQ(edges, c.edges);
        EXPECT_EQ(faces, c.faces);
    }
    // The turned triangle is sent as stored: corners in order, normal away from the viewer.
    Frame_List list;
    GL_Pick_Section_Faces(View(), s, "S", "NONE", 8300, 1, list);
    EXPECT_EQ(Normal_Of(list, 3)[2], -1.0f);
    EXPECT_EQ(Section_Vertices(list)[3], (Section_Vertex{1, 0, 0}));
}

TEST_F(Post_Pick, EntitiesOutsideTheViewRectangleAreNotOffered) {
    // View x from 0.75: of the workpiece square (x 0..1) the left side (edge 4) and the spoke from
    // corner 1 and corner 4 (edges 5, 8) lie outside; every triangle reaches past 0.75 but triangle 4.
    View().View_Box[0] = 0.75;
    Frame_List list;
    GL_Pick_Section_Edges(View(), CUT.WPCS(1), "S", 8200, 1, list);
    GL_Pick_Section_Faces(View(), CUT.WPCS(1), "S", "NONE", 8300, 1, list);
    std::vector<std::uint32_t> edges, faces;
    for (const auto& [names, n] : Runs(list)) (names[0] == 8200 ? edges : faces).push_back(names[2]);
    EXPECT_EQ(edges, (std::vector<std::uint32_t>{1, 2, 3, 6, 7}));
    EXPECT_EQ(faces, (std::vector<std::uint32_t>{1, 2, 3}));
}

// ---- Display ----

// The names of the hit records of the last selection pass.
std::vector<Post_Pick_Names> Hit_Names() {
    std::vector<Post_Pick_Names> out;
    const std::uint32_t* b = Pick.Buffer.Data();
    std::size_t at = 0;
    for (std::int32_t i = 0; i < Pick.nHit; ++i) {
        const std::uint32_t count = b[at];
        out.emplace_back(b + at + 3, b + at + 3 + count);
        at += 3 + count;
    }
    return out;
}

class Post_Pick_Display : public Post_Pick {
protected:
    void SetUp() override {
        Post_Pick::SetUp();
        Init_Module_Pick(0);
        Tool_Init(Tool);
        PST.Pick = {}, PST.Track.Dialog = 0, PST.Contour_MinMax = 0, Select.Pick_Tool = 0;
        // 200 x 200 pixels over the view box -10 .. 10: 10 pixels a unit.
        const std::int32_t area[4] = {0, 0, 200, 200};
        std::memcpy(View().Client_Area, area, sizeof area);
        std::memcpy(View().Viewport, area, sizeof area);
    }
    void TearDown() override {
        Tool_Init(Tool);
        PST.Pick = {}, PST.Track.Dialog = 0, PST.Contour_MinMax = 0, Select.Pick_Tool = 0;
        Select_Pick_Method = Select_Method::Auto;
        Mouse_Drag = {};
        Init_Module_Pick(0);
        Post_Pick::TearDown();
    }

    // Picks at the world point (x, y) by OpenGL's selection mode and by the CPU pick; both must give
    // the same names in the same order. Returns them.
    static std::vector<Post_Pick_Names> Pick_At(double x, double y) {
        const double* b = View().View_Box;
        Mouse_Drag.P0[0] = Mouse_Drag.P2[0] =
            static_cast<std::int32_t>(std::lround((x - b[0]) / (b[2] - b[0]) * 200));
        Mouse_Drag.P0[1] = Mouse_Drag.P2[1] =
            static_cast<std::int32_t>(std::lround((y - b[1]) / (b[3] - b[1]) * 200));
        Select_Pick_Method = Select_Method::GL;
        View_Select_Render(WINDOW);
        const std::vector<Post_Pick_Names> gl = Hit_Names();
        Select_Pick_Method = Select_Method::CPU;
        View_Select_Render(WINDOW);
        EXPECT_EQ(Hit_Names(), gl);
        return gl;
    }
};

TEST_F(Post_Pick_Display, MeasuringToolHitsTheEdgeAndTriangleOfUpperDieThree) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(200, 200));
    GL_Set_Default_State(WINDOW, 0);
    Tool.Measure_State.Open = 1;
    // A 5-pixel region (0.5 units) around (3.1, 0.5) takes side 2 of the upper die's square (x = 3)
    // and the part of triangle 2 next to it, clear of the spokes and the other triangles.
    EXPECT_EQ(Pick_At(3.1, 0.5), (std::vector<Post_Pick_Names>{{8500, 3, 2}, {8600, 3, 2}}));
    // Away from every section, and with the slice off, nothing is hit.
    EXPECT_TRUE(Pick_At(-5, -5).empty());
    PST.Cut_Word = 0;
    EXPECT_TRUE(Pick_At(3.1, 0.5).empty());
}

TEST_F(Post_Pick_Display, ProbeHitsOnlyTrianglesAlsoFromBehind) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(200, 200));
    GL_Set_Default_State(WINDOW, 0);
    PST.Pick.Flag = 1, Select.Pick_Tool = PICK_TOOL_READOUT;
    // The workpiece section looks away from the viewer.
    CUT_Section& s = CUT.WPCS(1);
    for (int f = 1; f <= 4; ++f) s.T3.Norm(3 * f) = -1, s.T3.Show(f) = -1;
    // 50 pixels a unit: the region (0.1 units) lies inside triangle 1.
    const double box[6] = {-2, -2, 2, 2, -10, 10};
    std::copy(box, box + 6, View().View_Box);
    EXPECT_EQ(Pick_At(0.5, 0.2), (std::vector<Post_Pick_Names>{{8300, 1, 1}}));
}

} // namespace
