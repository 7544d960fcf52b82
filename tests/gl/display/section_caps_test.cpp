// Section caps and outlines of the slice display: which fill each body gets by kind, shown variable,
// contour display mode and die display; which pass caps which transparency; the outline pass; and the
// state the passes leave.
#include "gl/section_caps.h"

#include "gl/frame_draw.h"
#include "offscreen_context.h"
#include "section_fixture.h"

#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace section_fixture;

enum Body { WP = 1, UD = 2, LD = 3 };

class Section_Caps : public Section_Scene {
protected:
    void SetUp() override {
        Section_Scene::SetUp();
        for (int j = 1; j <= CONTOUR_TEXTURE_SLOTS; ++j) {
            Contour_Textures_Frame.Texture[j] = 100 + j, Contour_Textures_Frame.List[j] = 200 + j;
            Contour_Textures_Offscreen.Texture[j] = 300 + j, Contour_Textures_Offscreen.List[j] = 400 + j;
        }
    }
    void TearDown() override {
        Contour_Textures_Frame = {};
        Contour_Textures_Offscreen = {};
        Section_Scene::TearDown();
    }

    // Leaves entry k alone in the stage.
    static void Only(int k) {
        if (k != 1) PST_Copy_Model_Entry(Entry(k), Entry(1));
        PST.PROC(1).nMODL = 1;
    }

    // The state in force at each draw item, replayed from the default state between passes.
    static std::vector<Replayed_State> States_At_Draws(const Frame_List& list) {
        std::vector<Replayed_State> out;
        Frame_List prefix;
        for (const Frame_Item& it : list.Items) {
            if (it.What == Frame_Item::Kind::Draw) out.push_back(Replay(prefix, GL_Line_Width));
            prefix.Items.push_back(it);
        }
        return out;
    }

    // How the cap of the list is filled: "none", "plain r g b", "smooth" or "banded <texture>".
    static std::string Cap_Of(const Frame_List& list) {
        const std::vector<Replayed_State> states = States_At_Draws(list);
        std::string cap = "none";
        int d = 0;
        for (const Frame_Item& it : list.Items) {
            if (it.What != Frame_Item::Kind::Draw) continue;
            const Replayed_State& st = states[static_cast<std::size_t>(d++)];
            if (it.Primitive != Frame_Primitive::Triangles) continue;
            if (On(st, Frame_Cap::Texture_1D)) {
                cap = "banded " + std::to_string(st.Texture);
            } else if (st.Smooth) {
                cap = "smooth";
            } else {
                const std::array<int, 3> c = Color_Of(list, it.First);
                cap =
                    "plain " + std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]);
            }
        }
        return cap;
    }
};

TEST_F(Section_Caps, FillFollowsBodyKindCodeContourModeAndDieDisplay) {
    struct Case {
        Body body;
        std::int16_t code;
        std::int32_t contour, die_mode;
        const char* cap;
    };
    const Case cases[] = {
        {WP, 12, 2, 0, "plain 10 20 30"},
        {WP, 12, 1, 0, "banded 101"},
        {WP, 12, 0, 0, "smooth"},
        {WP, -12, 2, 0, "plain 10 20 30"},
        {WP, 13, 1, 0, "banded 103"},
        {WP, 13, 0, 0, "smooth"}, // folding: slot 3 only when banded
        {WP, 80, 1, 0, "banded 102"},
        {WP, 82, 1, 0, "banded 102"},
        {WP, 81, 1, 0, "none"},           // die temperature: no workpiece cap
        {WP, 90, 3, 0, "plain 10 20 30"}, // underfill in iso-surface mode
        {WP, 10, 1, 0, "plain 10 20 30"},
        {WP, 95, 0, 0, "plain 10 20 30"},
        {WP, 108, 1, 1, "plain 10 20 30"}, // the die display leaves workpieces alone
        {UD, 81, 1, 0, "banded 102"},
        {UD, 82, 1, 0, "banded 102"},
        {UD, 81, 1, 1, "banded 102"}, // result colours kept in the die display
        {UD, 81, 0, 0, "smooth"},
        {UD, 81, 0, 1, "smooth"},
        {UD, 81, 2, 0, "plain 40 50 60"},
        {UD, 81, 2, 1, "plain 255 0 0"},
        {UD, 12, 1, 0, "plain 40 50 60"},
        {LD, 12, 0, 1, "plain 255 0 0"},
        {LD, -81, 1, 0, "banded 102"},
        {UD, 80, 1, 0, "none"}, // workpiece temperature: no die cap
        {LD, 80, 0, 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "body " << c.body << " code " << c.code << " contour " << c.contour
                                        << " die " << c.die_mode);
        TearDown();
        SetUp();
        Only(c.body);
        PST.Variable = Model_Word(c.code, 0);
        PST.Contour_Display = c.contour;
        PST.Die_Mode = c.die_mode;
        Frame_List list;
        PST_Draw_Section_Opaque(WINDOW, list);
        EXPECT_EQ(Cap_Of(list), c.cap);
        // The outline is drawn in every case: four corner nodes and four sides.
        ASSERT_EQ(Draws(list, Frame_Primitive::Points).size(), 1u);
        EXPECT_EQ(Draws(list, Frame_Primitive::Points)[0]->Count, 4);
        EXPECT_EQ(Draws(list, Frame_Primitive::Lines)[0]->Count, 8);
    }
}

TEST_F(Section_Caps, NothingAtAllWhenTheCodeOrStepRulesItOut) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"flow surfaces", [] { PST.Variable = Model_Word(11, 0); }},
        {"iso surfaces of strain", [] { PST.Contour_Display = 3; }},
        {"no current step", [] { PST.Step.Current = 0; }},
        {"stage beyond the stages", [] { PST.Step.Stage_Word(1) = Model_Word(3, 0); }},
        {"empty stage", [] { PST.PROC(1).nMODL = 0; }},
        {"no such window", [] { MDI_Init(MDI); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.set();
        Frame_List opaque, transparent;
        PST_Draw_Section_Opaque(WINDOW, opaque);
        PST_Draw_Section_Transparent(WINDOW, transparent);
        EXPECT_TRUE(opaque.Items.empty());
        EXPECT_TRUE(transparent.Items.empty());
    }
}

TEST_F(Section_Caps, PassesCapByTransparencyAndTheTransparentPassShowsBackFaces) {
    Only(WP);
    PST.Contour_Display = 2;
    CUT_Section& s = CUT.WPCS(1);
    // Faces 3 and 4 look away from the viewer.
    for (int f = 3; f <= 4; ++f) s.T3.Norm(3 * f) = -1, s.T3.Show(f) = -1;
    struct Case {
        std::int16_t transparency, code;
        int opaque_faces, transparent_faces;
    };
    const Case cases[] = {
        {-1, 12, 2, 0}, // opaque: front faces only; not capped by the transparent pass
        {0, 12, 2, 4},  // capped by both passes, the second time from both sides
        {1, 12, 0, 4},  // transparent only
        {1, 90, 0, 2},  // the plain workpiece row keeps "CULL" in the transparent pass
    };
    auto faces = [](const Frame_List& l) {
        int n = 0;
        for (const Frame_Item* it : Draws(l, Frame_Primitive::Triangles)) n += it->Count / 3;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "transparency " << c.transparency << " code " << c.code);
        Entry(1).Display_Word = Model_Word(2, c.transparency);
        PST.Variable = Model_Word(c.code, 0);
        Frame_List opaque, transparent;
        PST_Draw_Section_Opaque(WINDOW, opaque);
        PST_Draw_Section_Transparent(WINDOW, transparent);
        EXPECT_EQ(faces(opaque), c.opaque_faces);
        EXPECT_EQ(faces(transparent), c.transparent_faces);
        // Every face sent is turned to the viewer.
        for (const Frame_List* l : {&opaque, &transparent})
            for (const Frame_Item* it : Draws(*l, Frame_Primitive::Triangles))
                for (int v = it->First; v < it->First + it->Count; ++v) EXPECT_GT(Normal_Of(*l, v)[2], 0.0f);
    }
}

TEST_F(Section_Caps, EmptyOrMissingSectionsGetNoCapAndTheOutlinePassTestsNoCounts) {
    // Workpiece section without node results: no cap, its outline still drawn. Upper die 4 of 3:
    // neither. Lower die hidden: neither.
    CUT.WPCS(1).IP.nIP = 0;
    Entry(UD).Index = 4;
    Entry(LD).Display_Word = Model_Word(-1, 0);
    PST.Contour_Display = 2;
    Frame_List list;
    PST_Draw_Section_Opaque(WINDOW, list);
    EXPECT_TRUE(Draws(list, Frame_Primitive::Triangles).empty());
    ASSERT_EQ(Draws(list, Frame_Primitive::Points).size(), 1u);
    EXPECT_EQ(Draws(list, Frame_Primitive::Lines).size(), 1u);
    EXPECT_EQ(Section_Vertices(list, Draws(list, Frame_Primitive::Points)[0]->First)[0],
              (Section_Vertex{0, 0, 0}));

    // A section without faces gets no cap either.
    TearDown();
    SetUp();
    Only(WP);
    CUT.WPCS(1).T3.nFace = 0;
    Frame_List l2;
    PST_Draw_Section_Opaque(WINDOW, l2);
    EXPECT_TRUE(Draws(l2, Frame_Primitive::Triangles).empty());
    EXPECT_EQ(Draws(l2, Frame_Primitive::Points).size(), 1u);
}

TEST_F(Section_Caps, OutlinesWidthsAndColoursByBodyKind) {
    GL_Line_Width = 1.5f;
    PST.Die_Mode = 1;
    Frame_List list;
    PST_Draw_Section_Outlines(WINDOW, list);
    // Per body: line width, point size, points, lines.
    std::vector<float> widths;
    for (const Frame_Item& it : list.Items)
        if (it.What == Frame_Item::Kind::Line_Width) widths.push_back(it.Size);
    EXPECT_EQ(widths, (std::vector<float>{2.25f, 3.0f, 3.0f, 1.5f}));
    const auto lines = Draws(list, Frame_Primitive::Lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Color_Of(list, lines[0]->First), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Color_Of(list, lines[1]->First), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Color_Of(list, lines[2]->First), (std::array<int, 3>{255, 0, 0}));
    PST.Die_Mode = 0;
    Frame_List l2;
    PST_Draw_Section_Outlines(WINDOW, l2);
    EXPECT_EQ(Color_Of(l2, Draws(l2, Frame_Primitive::Points)[1]->First), (std::array<int, 3>{40, 50, 60}));
}

TEST_F(Section_Caps, StateDuringCapsAndOnReturn) {
    GL_Line_Width = 2.0f;
    Only(WP); // its cap is plain, smooth or banded by the contour mode
    struct Case {
        std::int16_t code;
        std::int32_t contour;
    };
    const Case cases[] = {{12, 2}, {12, 0}, {12, 1}, {11, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " contour " << c.contour);
        PST.Variable = Model_Word(c.code, 0);
        PST.Contour_Display = c.contour;
        for (const bool opaque : {true, false}) {
            Frame_List list;
            if (opaque)
                PST_Draw_Section_Opaque(WINDOW, list);
            else
                PST_Draw_Section_Transparent(WINDOW, list);
            int d = 0;
            const std::vector<Replayed_State> states = States_At_Draws(list);
            for (const Frame_Item& it : list.Items) {
                if (it.What != Frame_Item::Kind::Draw) continue;
                const Replayed_State& st = states[static_cast<std::size_t>(d++)];
                EXPECT_TRUE(On(st, Frame_Cap::Depth_Test));
                const bool cap = it.Primitive == Frame_Primitive::Triangles;
                EXPECT_EQ(On(st, Frame_Cap::Lighting), cap);
                EXPECT_EQ(On(st, Frame_Cap::Polygon_Offset_Fill), cap);
                EXPECT_EQ(On(st, Frame_Cap::Texture_1D), cap && c.contour == 1);
                EXPECT_EQ(On(st, Frame_Cap::Light_1), cap && c.contour == 1);
                EXPECT_EQ(On(st, Frame_Cap::Light_0), !(cap && c.contour == 1));
            }
            const Replayed_State end = Replay(list, GL_Line_Width);
            for (const Frame_Cap cap :
                 {Frame_Cap::Depth_Test, Frame_Cap::Lighting, Frame_Cap::Polygon_Offset_Fill,
                  Frame_Cap::Texture_1D, Frame_Cap::Light_1})
                EXPECT_FALSE(On(end, cap));
            EXPECT_TRUE(On(end, Frame_Cap::Light_0));
            EXPECT_FALSE(end.Smooth);
            EXPECT_EQ(end.Texture, 0);
            EXPECT_EQ(end.Line_Width, 2.0f);
            EXPECT_EQ(end.Point_Size, 2.0f);
        }
    }
}

TEST_F(Section_Caps, PictureRenderBandsWithTheOffscreenTextures) {
    Only(WP);
    PST.Contour_Display = 1;
    View().Target = 1;
    Frame_List list;
    PST_Draw_Section_Opaque(WINDOW, list);
    EXPECT_EQ(Cap_Of(list), "banded 301");
    for (const Frame_Item& it : list.Items)
        if (it.What == Frame_Item::Kind::Texture_1D && it.Texture_Name != 0) {
            EXPECT_EQ(it.Texture_List, 401);
        }
}

// A banded cap leaves the triangles with a corner whose value is no finite number to an untextured
// block after the bands, in the no-value grey under the bands' lights, in both passes; without such a
// value the cap is one banded block. The square's triangles: 1 bottom, 2 right, 3 top, 4 left, all
// about the centre node 5.
TEST_F(Section_Caps, BandedCapDrawsTrianglesWithoutAFiniteValueInGrey) {
    Only(WP);
    PST.Contour_Display = 1;
    struct Case {
        const char* what;
        int node;
        double value;
        std::vector<std::string> blocks;
    } cases[] = {
        {"NaN at node 1", 1, std::nan(""), {"banded 101: 2 3", "grey: 1 4"}},
        {"+inf at node 3", 3, HUGE_VAL, {"banded 101: 1 4", "grey: 2 3"}},
        {"finite", 3, 30.0, {"banded 101: 1 2 3 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUT_Section& section = CUT.WPCS(1);
        for (int i = 1; i <= 5; ++i) section.IP.Scal(i) = 10.0 * i;
        section.IP.Scal(c.node) = c.value;
        for (const bool opaque : {true, false}) {
            SCOPED_TRACE(opaque ? "opaque" : "transparent");
            Frame_List list;
            if (opaque)
                PST_Draw_Section_Opaque(WINDOW, list);
            else
                PST_Draw_Section_Transparent(WINDOW, list);
            const std::vector<Replayed_State> states = States_At_Draws(list);
            std::vector<std::string> blocks;
            int d = 0;
            for (const Frame_Item& it : list.Items) {
                if (it.What != Frame_Item::Kind::Draw) continue;
                const Replayed_State& st = states[static_cast<std::size_t>(d++)];
                if (it.Primitive != Frame_Primitive::Triangles) continue;
                EXPECT_TRUE(On(st, Frame_Cap::Light_1));
                EXPECT_FALSE(On(st, Frame_Cap::Light_0));
                EXPECT_TRUE(On(st, Frame_Cap::Lighting));
                const bool banded = On(st, Frame_Cap::Texture_1D);
                EXPECT_EQ(it.Tex, banded);
                std::string block = banded ? "banded " + std::to_string(st.Texture) + ":" : "grey:";
                for (int v = it.First; v < it.First + it.Count; v += 3) {
                    const int g = banded ? 255 : Color_No_Value;
                    EXPECT_EQ(Color_Of(list, v), (std::array<int, 3>{g, g, g}));
                    double x = 0, y = 0;
                    for (int k = 0; k < 3; ++k)
                        x += list.Vertex[3 * (v + k)] / 3, y += list.Vertex[3 * (v + k) + 1] / 3;
                    block += y < 0.4 ? " 1" : x > 0.6 ? " 2" : y > 0.6 ? " 3" : " 4";
                }
                blocks.push_back(block);
            }
            EXPECT_EQ(blocks, c.blocks);
            EXPECT_FALSE(On(Replay(list, GL_Line_Width), Frame_Cap::Texture_1D));
        }
    }
}

// ---- Display ----

// The workpiece cap in banded fill, drawn into a real context with the frame's contour textures: the
// bands follow the node values (blue-cyan near node 2 at value 20, red at the centre node at 50), so
// the texture, its list and the light switch reach the renderer.
TEST_F(Section_Caps, BandedCapShowsTheLegendBandsOnScreen) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(200, 200));
    GL_Set_Default_State(WINDOW, 0);
    Color_Set_Defaults(0);
    Color_Map_Current = 1;
    Color_Map[1].Stop[1] = Color_Map[1].Band[0] = 10;
    Color_Map[1].Stop[6] = Color_Map[1].Band[11] = 50;
    Color_Set_Defaults(2);
    GL_Build_Contour_Textures(Contour_Textures_Frame);
    Only(WP);
    PST.Contour_Display = 1;
    // The context's pixel projection: the unit square becomes 100 x 100 pixels.
    const double m[16] = {100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::copy(m, m + 16, View().View_Matrix);
    const double box[6] = {0, 0, 200, 200, -1, 1};
    std::copy(box, box + 6, View().View_Box);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    PST_Draw_Section_Opaque(WINDOW);
    const QImage image = context.Image();
    GL_Delete_Contour_Textures(Contour_Textures_Frame);
    // The image is taken unflipped: row 0 is the bottom row.
    auto pixel = [&](int x, int y) { return image.pixelColor(x, y); };
    const QColor near_node_2 = pixel(90, 8);
    const QColor near_centre = pixel(50, 46);
    EXPECT_GT(near_node_2.blue(), near_node_2.red() + 60) << near_node_2.name().toStdString();
    EXPECT_GT(near_centre.red(), near_centre.blue() + 60) << near_centre.name().toStdString();
    EXPECT_GT(near_centre.red(), near_centre.green() + 60) << near_centre.name().toStdString();
    // Outside the square nothing was drawn.
    EXPECT_EQ(pixel(150, 150), QColor(0, 0, 0));
}

} // namespace
