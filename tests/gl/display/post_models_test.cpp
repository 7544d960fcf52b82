// The bodies of a post-processing window: the far-to-near drawing order (any number of bodies, the
// stage's list left as the readers made it), which pass draws a body by its display word and the
// shown variable, the transparent blocks, the state the scene leaves, the flow-line width rule, and
// which bodies the pick drawing offers.
#include "gl/post_models.h"

#include "gl/color_textures.h"
#include "gl/facing_flags.h"
#include "gl/gl_state.h"
#include "gl/post_body_pick.h"
#include "model/post_view/color_maps.h"
#include "offscreen_context.h"
#include "pre_stage_fixture.h"
#include "section_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using fixtures::Outlined_Cube;
using fixtures::Point;
using Post_Models_Kind = Frame_Item::Kind;

constexpr std::int32_t WINDOW = 1;

class Post_Models : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Window_View& w = fixtures::New_Window(MDI_KIND_POSTPROCESSING);
        for (int i = 0; i < 16; ++i) w.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
        const double box[6] = {-50, -50, 50, 50, -500, 500};
        std::memcpy(w.View_Box, box, sizeof box);
        PST_Resize_PROC(PST.PROC, 1);
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.nStep = PST.Step.Current = 1;
        PST.Step.Stage_Word(1) = Model_Word(1, 0);
        PST.Kind = Model_Word(3, 0);
        PST.Variable = Model_Word(12, 0);
    }
    void TearDown() override { Reset(); }

    static void Reset() {
        fixtures::Reset_Modules();
        PST.Die_Mode = 0;
        PST.Contour_Display = 0;
        PST.Variable = 0;
        PST.Kind = 0;
        PST.Cut_Word = 0;
        PST.Cut_Section_Only = 0;
        PST.Cut_Slider_Code = 0;
        PST.Mirror.On = 0;
        PST.Flow3D.Flow_Advanced[1] = 0;
        GL_Line_Width = 1.0f;
    }

    // An outlined cube about `centre` with nodes of kind 2, every flag facing the viewer and, with
    // `values`, a result value per node.
    static Model Body(Point centre, bool values = true) {
        Model m = Outlined_Cube(1.0, {centre[0] - 0.5, centre[1] - 0.5, centre[2] - 0.5});
        for (int v = 1; v <= m.V3.nXYZ; ++v) m.V3.Type(v) = 2;
        Model_Set_Facing_Front(m);
        // The colour of value-coloured items when no legend is current.
        m.Color[0] = 200, m.Color[1] = 100, m.Color[2] = 50, m.Color[3] = 255;
        if (values) {
            Model_Resize_R1(m, m.V3.nXYZ);
            m.R1.nVal = m.V3.nXYZ;
            for (int v = 1; v <= m.V3.nXYZ; ++v) m.R1.Val1(v) = v;
        }
        return m;
    }

    // Body n of kind 30, 34 or 38.
    static void Put(std::int32_t kind, int n, Model body) {
        Model_Array& a = kind < 34 ? PST.WPCS : kind < 38 ? PST.UDIE : PST.LDIE;
        if (a.Count() < n) {
            if (kind < 34)
                PST_Resize_WPCS(a, n);
            else if (kind < 38)
                PST_Resize_Upper_Die(a, n);
            else
                PST_Resize_Lower_Die(a, n);
        }
        a(n) = std::move(body);
    }

    // Appends an entry to stage 1.
    static PST_Stage_Model& Entry(std::int32_t kind, std::int32_t index, std::int16_t mode = 1,
                                  std::int16_t transparency = -1) {
        PST_Stage& stage = PST.PROC(1);
        PST_Resize_Model_List(stage.Models, stage.nMODL + 1);
        PST_Stage_Model& e = stage.Models(++stage.nMODL);
        e.Kind = kind;
        e.Index = index;
        e.Display_Word = Model_Word(mode, transparency);
        e.Display_Word_3 = 0;
        e.Color[0] = 10, e.Color[1] = 20, e.Color[2] = static_cast<std::uint8_t>(30 + stage.nMODL);
        e.Flag = 77;
        return e;
    }
};

int Vertices_Of(const Frame_List& list, Frame_Primitive p, std::function<bool(const std::uint8_t*)> colour) {
    int n = 0;
    for (const Frame_Item& it : list.Items) {
        if (it.What != Post_Models_Kind::Draw || it.Primitive != p) continue;
        for (int v = it.First; v < it.First + it.Count; ++v)
            if (colour(&list.Color[4 * static_cast<std::size_t>(v)])) ++n;
    }
    return n;
}

bool Black(const std::uint8_t* c) { return c[0] == 0 && c[1] == 0 && c[2] == 0; }
bool Any(const std::uint8_t*) { return true; }

// What one shown body comes out as: face vertices (opaque, transparent), black points and lines,
// lines in another colour.
struct Drawn {
    int Opaque_Faces = 0, Transparent_Faces = 0, Black_Points = 0, Black_Lines = 0, Colour_Lines = 0;
    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{" << d.Opaque_Faces << ", " << d.Transparent_Faces << ", " << d.Black_Points << ", "
              << d.Black_Lines << ", " << d.Colour_Lines << "}";
}

Drawn Draw_All(const Stage_Order& order) {
    Drawn d;
    Frame_List opaque, transparent, rest;
    PST_Draw_Opaque_Bodies(WINDOW, order, opaque);
    PST_Draw_Transparent_Bodies(WINDOW, order, transparent);
    PST_Draw_Wireframe_Bodies(WINDOW, order, rest);
    PST_Draw_Outline_Bodies(WINDOW, order, rest);
    auto colour = [](const std::uint8_t* c) { return !Black(c); };
    d.Opaque_Faces = Vertices_Of(opaque, Frame_Primitive::Triangles, Any);
    d.Transparent_Faces = Vertices_Of(transparent, Frame_Primitive::Triangles, Any);
    for (const Frame_List* l : {&opaque, &transparent, &rest}) {
        d.Black_Points += Vertices_Of(*l, Frame_Primitive::Points, Black);
        d.Black_Lines += Vertices_Of(*l, Frame_Primitive::Lines, Black);
        d.Colour_Lines += Vertices_Of(*l, Frame_Primitive::Lines, colour);
    }
    return d;
}

using pre_fixture::Unbalanced;

// The outlined cube: 12 triangles (36 corners), 8 nodes, 12 outline edges, 18 edges in all.
constexpr int FACES = 36, NODES = 8, OUTLINE = 24, MESH = 36;

TEST_F(Post_Models, DisplayWordVariableAndStateChooseThePasses) {
    struct Case {
        const char* what;
        std::int32_t kind;
        std::int16_t mode, transparency;
        int code, state;
        Drawn want;
    };
    const Case cases[] = {
        {"shade", 30, 1, -1, 12, 0, {FACES, 0, 0, 0, 0}},
        {"shade + outline", 30, 2, -1, 12, 0, {FACES, 0, NODES, OUTLINE, 0}},
        {"shade + mesh", 30, 3, -1, 12, 0, {FACES, 0, 0, MESH, 0}},
        {"outline", 30, 4, -1, 12, 0, {0, 0, 0, 0, OUTLINE}},
        {"wireframe, transparent half set", 30, 5, 1, 12, 0, {0, 0, 0, 0, MESH}},
        {"outline, transparent half set", 30, 4, 1, 12, 0, {0, 0, 0, 0, OUTLINE}},
        {"hidden", 30, -1, -1, 12, 0, {}},
        {"transparency 0: both passes", 30, 1, 0, 12, 0, {FACES, 2 * FACES, 0, 0, 0}},
        {"transparent shade + outline", 30, 2, 1, 12, 0, {0, 2 * FACES, NODES, OUTLINE, 0}},
        {"transparent shade + mesh", 30, 3, 1, 12, 0, {0, 2 * FACES, 0, MESH, 0}},
        {"die temperature: workpiece as its edges", 30, 2, -1, 81, 0, {0, 0, 0, 0, OUTLINE}},
        {"die wear, transparent workpiece", 30, 1, 1, 93, 0, {0, 0, 0, 0, OUTLINE}},
        {"flow surface: no workpiece faces", 30, 1, -1, 11, 0, {0, 0, 0, 0, 0}},
        {"iso lines, shade: points and edges", 30, 1, -1, 12, 2, {FACES, 0, NODES, OUTLINE, 0}},
        {"iso lines, shade + outline: none", 30, 2, -1, 12, 2, {FACES, 0, 0, 0, 0}},
        {"iso surfaces, scalar: outline only", 30, 1, -1, 12, 3, {0, 0, 0, 0, OUTLINE}},
        {"iso surfaces, nodal force", 30, 1, -1, 94, 3, {FACES, 0, NODES, OUTLINE + MESH, 0}},
        {"die, shade + mesh", 34, 3, -1, 12, 0, {FACES, 0, 0, MESH, 0}},
        {"die, die temperature in iso surfaces", 38, 3, -1, 81, 3, {0, 0, 0, 0, OUTLINE}},
        {"die, transparent shade + outline", 34, 2, 1, 12, 0, {0, 2 * FACES, NODES, OUTLINE, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Put(c.kind, 1, Body({0, 0, 0}));
        Entry(c.kind, 1, c.mode, c.transparency);
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.code), 0);
        PST.Contour_Display = c.state;
        EXPECT_EQ(Draw_All(PST_Order_Models(WINDOW)), c.want);
    }
}

TEST_F(Post_Models, FaceColoursFollowTheBodyTheVariableAndTheDieView) {
    // A workpiece without values is uniform in its entry colour in every state; a die without values
    // is red in "Analysis Die"; a banded die (81, state 1) is white on the texture of map 2.
    Put(30, 1, Body({0, 0, 0}, false));
    Put(34, 1, Body({5, 0, 0}, false));
    Put(38, 1, Body({-5, 0, 0}));
    Entry(30, 1);
    Entry(34, 1);
    Entry(38, 1);
    const Contour_Textures saved = Contour_Textures_Frame;
    for (int k = 1; k <= 6; ++k) Contour_Textures_Frame.Texture[k] = 100 + k;
    PST.Die_Mode = 1;
    PST.Variable = Model_Word(81, 0);
    for (const int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        PST.Contour_Display = state;
        Frame_List list;
        PST_Draw_Opaque_Bodies(WINDOW, PST_Order_Models(WINDOW), list);
        auto with = [&](int r, int g, int b) {
            return Vertices_Of(list, Frame_Primitive::Triangles,
                               [&](const std::uint8_t* c) { return c[0] == r && c[1] == g && c[2] == b; });
        };
        EXPECT_EQ(with(10, 20, 31), 0); // workpiece faces are not drawn while die temperature is shown
        // The upper die always red; the lower die, with values, red when uniform (iso lines).
        EXPECT_GE(with(255, 0, 0), FACES);
        if (state == 2) {
            EXPECT_EQ(with(255, 0, 0), 2 * FACES);
        }
        bool texture = false;
        for (const Frame_Item& it : list.Items)
            if (it.What == Post_Models_Kind::Texture_1D && it.Texture_Name == 102) texture = true;
        EXPECT_EQ(texture, state == 1);
        if (state == 1) {
            EXPECT_EQ(with(255, 255, 255), FACES);
        }
    }
    Contour_Textures_Frame = saved;

    TearDown();
    SetUp();
    Put(30, 1, Body({0, 0, 0}, false));
    Entry(30, 1);
    for (const int state : {0, 1, 2, 3}) {
        PST.Contour_Display = state;
        Frame_List list;
        PST_Draw_Opaque_Bodies(WINDOW, PST_Order_Models(WINDOW), list);
        EXPECT_EQ(Vertices_Of(list, Frame_Primitive::Triangles,
                              [](const std::uint8_t* c) { return c[0] == 10 && c[1] == 20 && c[2] == 31; }),
                  state == 3 ? 0 : FACES)
            << state;
    }
}

TEST_F(Post_Models, ManyBodiesDrawFarToNearWithoutReorderingTheStage) {
    // 150 transparent workpieces at scattered depths, listed in a scrambled order.
    constexpr int N = 150;
    for (int i = 1; i <= N; ++i) {
        const double z = static_cast<double>((i * 37) % N) - 75.0;
        Put(30, i, Body({0, 0, z}, false)); // without values: faces in the entry's colour
        PST_Stage_Model& e = Entry(30, i, 1, 1);
        e.Color[0] = static_cast<std::uint8_t>(i);
    }
    std::vector<std::int32_t> before;
    for (int k = 1; k <= N; ++k) before.push_back(PST.PROC(1).Models(k).Index);

    Frame_List list;
    PST_Draw_Process_Models(WINDOW, list);
    // The bodies in the order their faces come, by the red byte of each run of faces.
    std::vector<int> drawn;
    for (const Frame_Item& it : list.Items) {
        if (it.What != Post_Models_Kind::Draw || it.Primitive != Frame_Primitive::Triangles) continue;
        for (int v = it.First; v < it.First + it.Count; ++v) {
            const int r = list.Color[4 * static_cast<std::size_t>(v)];
            if (drawn.empty() || drawn.back() != r) drawn.push_back(r);
        }
    }
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(N));
    for (std::size_t k = 1; k < drawn.size(); ++k) {
        const double z0 = PST.WPCS(drawn[k - 1]).Range[5], z1 = PST.WPCS(drawn[k]).Range[5];
        EXPECT_LT(z0, z1) << k;
    }
    std::vector<std::int32_t> after;
    for (int k = 1; k <= N; ++k) after.push_back(PST.PROC(1).Models(k).Index);
    EXPECT_EQ(after, before);
}

TEST_F(Post_Models, DepthOrderKeysAndWhenTheListOrderStands) {
    Put(30, 1, Body({0, 0, 5}));
    Put(30, 2, Body({0, 0, -5}));
    Entry(30, 1); // key 5.5
    Entry(30, 9); // body beyond the array: key 0
    Entry(29, 1); // another kind: first of all
    Entry(30, 2); // key -4.5
    Entry(30, 9); // key 0, after the first of equal key
    EXPECT_EQ(PST_Order_Models(WINDOW), (Stage_Order{3, 4, 2, 5, 1}));
    PST.Kind = Model_Word(-2, 0); // two-dimensional: list order unless the mirror display is on
    EXPECT_EQ(PST_Order_Models(WINDOW), (Stage_Order{1, 2, 3, 4, 5}));
    PST.Mirror.On = 1;
    EXPECT_EQ(PST_Order_Models(WINDOW), (Stage_Order{3, 4, 2, 5, 1}));
    PST.Step.Current = 2; // no shown step
    EXPECT_TRUE(PST_Order_Models(WINDOW).empty());
}

TEST_F(Post_Models, SceneLeavesTheStateItFoundAndTransparentBodiesGoInTwoBlocks) {
    Put(30, 1, Body({0, 0, 0}));
    Put(34, 1, Body({3, 0, 0}));
    Entry(30, 1, 2, 1);
    Entry(34, 1, 3, -1).Display_Word_3 = Model_Word(1, 1);
    GL_Line_Width = 2.0f;
    for (const int state : {0, 1, 2, 3}) {
        SCOPED_TRACE(state);
        PST.Contour_Display = state;
        PST.Variable = Model_Word(82, 0);
        Frame_List list;
        PST_Draw_Process_Models(WINDOW, list);
        EXPECT_EQ(Unbalanced(list), "");
        const section_fixture::Replayed_State st = section_fixture::Replay(list, 2.0f);
        EXPECT_FALSE(st.Smooth);
        EXPECT_TRUE(section_fixture::On(st, Frame_Cap::Light_0));
        EXPECT_FALSE(section_fixture::On(st, Frame_Cap::Light_1));
        EXPECT_EQ(st.Line_Width, 2.0f);
        EXPECT_EQ(st.Point_Size, 2.0f);
    }

    // The transparent workpiece: front faces culled first, then back faces, each its own block.
    Frame_List list;
    PST.Contour_Display = 0;
    PST.Variable = Model_Word(12, 0);
    PST_Draw_Transparent_Bodies(WINDOW, PST_Order_Models(WINDOW), list);
    std::vector<std::string> seq;
    for (const Frame_Item& it : list.Items) {
        if (it.What == Post_Models_Kind::Cull_Side) seq.push_back(it.Cull_Front ? "front" : "back");
        if (it.What == Post_Models_Kind::Draw && it.Primitive == Frame_Primitive::Triangles)
            seq.push_back("faces " + std::to_string(it.Count));
    }
    EXPECT_EQ(seq, (std::vector<std::string>{"front", "faces 36", "back", "faces 36"}));
}

TEST_F(Post_Models, LabelsOnlyWhenAnEntryAsksForThem) {
    Put(30, 1, Body({0, 0, 0}));
    Entry(30, 1);
    Frame_List none;
    PST_Draw_Labels(WINDOW, PST_Order_Models(WINDOW), none);
    EXPECT_TRUE(none.Items.empty());
    PST.PROC(1).Models(1).Display_Word_3 = Model_Word(0, 1);
    Frame_List elements;
    PST_Draw_Labels(WINDOW, PST_Order_Models(WINDOW), elements);
    const std::vector<std::string> texts = pre_fixture::Texts(elements);
    EXPECT_FALSE(texts.empty());
    EXPECT_TRUE(std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t[0] == 'E'; }));
}

TEST_F(Post_Models, FlowLineWidthRule) {
    Put(30, 1, Body({0, 0, 0}));
    Entry(30, 1);
    PST.Variable = Model_Word(10, 0);
    GL_Line_Width = 2.0f;
    struct Case {
        std::int8_t byte;
        float width; // 0: left as it was
    };
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{-3, 3.0f}, Case{4, 3.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        PST.Flow3D.Flow_Advanced[1] = static_cast<std::uint8_t>(c.byte);
        Frame_List list;
        PST_Draw_Flow_Lines(WINDOW, PST_Order_Models(WINDOW), list);
        std::vector<float> widths;
        for (const Frame_Item& it : list.Items)
            if (it.What == Post_Models_Kind::Line_Width) widths.push_back(it.Size);
        if (c.width == 0) {
            EXPECT_TRUE(widths.empty());
        } else {
            EXPECT_EQ(widths, (std::vector<float>{c.width, 2.0f}));
        }
    }
    // Skipped while the slice slider is dragged.
    PST.Cut_Slider_Code = 5;
    Frame_List list;
    PST_Draw_Flow_Lines(WINDOW, PST_Order_Models(WINDOW), list);
    EXPECT_TRUE(list.Items.empty());
}

TEST_F(Post_Models, PickDrawingOffersTheBodiesThatCanBeHit) {
    Put(30, 1, Body({0, 0, 0}));
    Put(34, 1, Body({3, 0, 0}));
    Put(38, 1, Body({-3, 0, 0}));
    Put(38, 2, Body({0, 3, 0}));
    Put(38, 3, Body({0, -3, 0}));
    Entry(30, 1, 5);  // wireframe: pickable
    Entry(34, 1, 1);  // shown
    Entry(38, 1, 4);  // outline: not pickable
    Entry(38, 2, -1); // hidden
    Entry(38, 3, 1, 1);
    auto bodies = [](const Frame_List& list) {
        std::vector<std::uint32_t> out;
        for (const Frame_Names& r : list.Names)
            if (r.Count == 3 && (out.empty() || out.back() != r.Name[0] + r.Name[1]))
                out.push_back(r.Name[0] + r.Name[1]);
        return out;
    };
    Frame_List list;
    PST_Pick_Faces_Draw(WINDOW, list);
    EXPECT_EQ(bodies(list), (std::vector<std::uint32_t>{6301, 6601, 6903}));
    // Die temperature: the workpieces are not pickable; "Analysis Die" shows the dies red.
    PST.Variable = Model_Word(81, 0);
    PST.Die_Mode = 1;
    Frame_List dies;
    PST_Pick_Faces_Draw_2(WINDOW, dies);
    EXPECT_EQ(bodies(dies), (std::vector<std::uint32_t>{6601, 6903}));
    EXPECT_EQ(Vertices_Of(dies, Frame_Primitive::Triangles,
                          [](const std::uint8_t* c) { return c[0] == 255 && c[1] == 0 && c[2] == 0; }),
              Vertices_Of(dies, Frame_Primitive::Triangles, Any));
}

TEST_F(Post_Models, OnScreenTheShownBodiesAppearAndTheDefaultStateIsBack) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(64, 64));
    GL_Set_Default_State(0, 0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-50, 50, -50, 50, -500, 500);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // An upper die of side 20 in the middle, red in "Analysis Die"; a hidden workpiece to the left;
    // a transparent banded lower die to the right.
    Model die = Body({0, 0, 0}, false);
    for (int v = 1; v <= die.V3.nXYZ; ++v)
        for (int k = 1; k <= 3; ++k) die.V3.XYZ(3 * v - 3 + k) *= 20.0;
    WSP_Range(die);
    Put(34, 1, die);
    Put(30, 1, Body({-30, 0, 0}));
    Put(38, 1, Body({30, 0, 0}));
    Entry(34, 1);
    Entry(30, 1, -1);
    Entry(38, 1, 3, 1);
    PST.Die_Mode = 1;
    PST.Variable = Model_Word(81, 0);
    PST.Contour_Display = 1;
    PST_Draw_Process_Models(WINDOW);
    const QImage image = context.Image();
    const QColor centre = image.pixelColor(32, 32), left = image.pixelColor(13, 32);
    EXPECT_GT(centre.red(), 100);
    EXPECT_LT(centre.green(), centre.red() / 2);
    EXPECT_LT(centre.blue(), centre.red() / 2);
    EXPECT_EQ(left, QColor(0, 0, 0));
    for (const GLenum cap :
         {GL_DEPTH_TEST, GL_LIGHTING, GL_BLEND, GL_POLYGON_OFFSET_FILL, GL_TEXTURE_1D, GL_LIGHT1})
        EXPECT_FALSE(glIsEnabled(cap)) << cap;
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    GLboolean depth_write = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depth_write);
    EXPECT_TRUE(depth_write);
    GLint shade = 0, cull = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    glGetIntegerv(GL_CULL_FACE_MODE, &cull);
    EXPECT_EQ(shade, GL_FLAT);
    EXPECT_EQ(cull, GL_BACK);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Banded display (state 1) of a workpiece under a legend over 0 .. 12 (map 1, 11 bands).
class Post_Models_Bands : public Post_Models {
protected:
    void SetUp() override {
        Post_Models::SetUp();
        PST.Variable = Model_Word(3, 0);
        PST.Contour_Display = 1;
        Color_Set_Defaults(0);
        Color_Map_Current = 1;
        Color_Map_Record& m = Color_Map[1];
        m.Stop[1] = m.Band[0] = m.Level[1] = 0;
        m.Stop[6] = m.Band[11] = m.Level[11] = 12;
        Color_Set_Defaults(2);
    }
    void TearDown() override {
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
        Post_Models::TearDown();
    }

    // Three squares of side 20 side by side across the middle of the window, facing the viewer (nodes
    // 1-4 along the bottom, 5-8 along the top), the value 6 at every node but, with `no_value`, NaN at
    // node 1 and +inf at node 8: the left and the right square touch a node without a finite value,
    // the middle one does not.
    static Model Strip(bool no_value) {
        std::vector<Point> p;
        for (const double y : {-10.0, 10.0})
            for (const double x : {-30.0, -10.0, 10.0, 30.0}) p.push_back({x, y, 0});
        Model m = fixtures::Body(p, {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}});
        WSP_Range(m);
        Model_Set_Facing_Front(m);
        Model_Resize_R1(m, 8);
        m.R1.nVal = 8;
        for (int v = 1; v <= 8; ++v) m.R1.Val1(v) = 6.0;
        if (no_value) m.R1.Val1(1) = std::nan(""), m.R1.Val1(8) = HUGE_VAL;
        return m;
    }
};

// The faces touching a node without a finite value leave the band texture: they follow the banded
// faces in a block of their own, untextured, in the no-value grey with the alpha of the bands and the
// bands' lights, depth test and blending; the other faces keep the band texture. Opaque and
// transparent (each side), 3-D and 2-D. A body whose values are all finite is drawn in one textured
// block, as before.
TEST_F(Post_Models_Bands, FacesTouchingANodeWithoutAFiniteValueGoUntexturedInGrey) {
    const Contour_Textures saved = Contour_Textures_Frame;
    for (int k = 1; k <= 6; ++k) Contour_Textures_Frame.Texture[k] = 100 + k;
    struct Case {
        const char* what;
        bool two_d, transparent, no_value;
        std::vector<std::string> blocks; // per triangle block: texturing and the squares of its triangles
    } cases[] = {
        {"3-D opaque", false, false, true, {"bands 2 2", "grey 1 1 3 3"}},
        {"3-D transparent", false, true, true, {"bands 2 2", "grey 1 1 3 3", "bands 2 2", "grey 1 1 3 3"}},
        {"2-D opaque", true, false, true, {"bands 2 2", "grey 1 1 3 3"}},
        {"2-D transparent", true, true, true, {"bands 2 2", "grey 1 1 3 3", "bands 2 2", "grey 1 1 3 3"}},
        {"finite values", false, false, false, {"bands 1 1 2 2 3 3"}},
        {"finite values, transparent", false, true, false, {"bands 1 1 2 2 3 3", "bands 1 1 2 2 3 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PST.PROC(1).nMODL = 0;
        PST.Kind = Model_Word(c.two_d ? 2 : 3, 0);
        Put(30, 1, Strip(c.no_value));
        Entry(30, 1, 1, c.transparent ? 1 : -1);
        Frame_List list;
        if (c.transparent)
            PST_Draw_Transparent_Bodies(WINDOW, PST_Order_Models(WINDOW), list);
        else
            PST_Draw_Opaque_Bodies(WINDOW, PST_Order_Models(WINDOW), list);
        const std::uint8_t alpha = c.transparent ? 77 : 255;
        std::vector<std::string> blocks;
        Frame_List before;
        for (const Frame_Item& it : list.Items) {
            if (it.What == Post_Models_Kind::Draw && it.Primitive == Frame_Primitive::Triangles) {
                const section_fixture::Replayed_State st = section_fixture::Replay(before, 1.0f);
                const bool textured = section_fixture::On(st, Frame_Cap::Texture_1D);
                EXPECT_EQ(it.Tex, textured);
                EXPECT_EQ(st.Texture, c.transparent ? 104 : 101);
                EXPECT_TRUE(section_fixture::On(st, Frame_Cap::Lighting));
                EXPECT_TRUE(section_fixture::On(st, Frame_Cap::Light_1));
                EXPECT_FALSE(section_fixture::On(st, Frame_Cap::Light_0));
                EXPECT_TRUE(section_fixture::On(st, Frame_Cap::Depth_Test));
                EXPECT_EQ(section_fixture::On(st, Frame_Cap::Blend), c.transparent);
                const std::uint8_t rgb = textured ? 255 : Color_No_Value;
                std::string squares = textured ? "bands" : "grey";
                for (int v = it.First; v < it.First + it.Count; ++v) {
                    const std::uint8_t* got = &list.Color[4 * static_cast<std::size_t>(v)];
                    EXPECT_EQ(std::vector<int>(got, got + 4), (std::vector<int>{rgb, rgb, rgb, alpha})) << v;
                    if ((v - it.First) % 3 != 0) continue;
                    const float x = (list.Vertex[3 * static_cast<std::size_t>(v)] +
                                     list.Vertex[3 * static_cast<std::size_t>(v) + 3] +
                                     list.Vertex[3 * static_cast<std::size_t>(v) + 6]) /
                                    3;
                    squares += " " + std::to_string(x < -10 ? 1 : x < 10 ? 2 : 3);
                }
                blocks.push_back(squares);
            }
            before.Items.push_back(it);
        }
        EXPECT_EQ(blocks, c.blocks);
        EXPECT_EQ(Unbalanced(list), "");
    }
    Contour_Textures_Frame = saved;
}

// On screen, through the frame's contour textures: the squares touching the NaN and the +inf node
// show the no-value grey, lit as the bands are, the middle one its band's colour; opaque and
// transparent over black.
TEST_F(Post_Models_Bands, OnScreenTheFacesWithoutAFiniteValueShowTheNoValueGrey) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(100, 100));
    GL_Build_Contour_Textures(Contour_Textures_Frame);
    std::vector<std::uint8_t> rgb;
    const int width = Contour_Texture_Image(1, 3, rgb);
    double s = 0;
    Result_Value_To_TexCoord(6.0, s);
    const std::size_t texel = 3 * static_cast<std::size_t>(std::floor(s * width));
    Put(30, 1, Strip(true));
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        PST.PROC(1).nMODL = 0;
        Entry(30, 1, 1, transparent ? 1 : -1).Flag = 128;
        GL_Set_Default_State(0, 0);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-50, 50, -50, 50, -500, 500);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        PST_Draw_Process_Models(WINDOW);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const QImage image = context.Image();
        // A pixel as it shows over the black background (the image keeps the blended alpha apart).
        auto shown = [&](int x) {
            const QColor c = image.pixelColor(x, 50);
            const double a = c.alphaF();
            return std::array<double, 3>{c.red() * a, c.green() * a, c.blue() * a};
        };
        const std::array<double, 3> left = shown(30), middle = shown(50), right = shown(70);
        // The light and the alpha scale the grey as they scale the band's texel.
        const double scale = transparent ? 128.0 / 255.0 : 1.0;
        for (const std::array<double, 3>& grey : {left, right})
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(grey[k], Color_No_Value * scale, 2) << k;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(middle[k], rgb[texel + k] * scale, 2) << k;
        EXPECT_GT(*std::max_element(middle.begin(), middle.end()) -
                      *std::min_element(middle.begin(), middle.end()),
                  40)
            << "the band is a colour, not a grey";
        EXPECT_EQ(image.pixelColor(50, 80), QColor(0, 0, 0)); // above the strip
    }
    GL_Delete_Contour_Textures(Contour_Textures_Frame);
}

} // namespace
