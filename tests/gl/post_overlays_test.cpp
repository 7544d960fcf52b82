// The post-processing overlays: the measuring points with their stale-pick rule and contrast colour,
// the probe on die and section nodes, tracked points not located in the shown step, and the markers
// of the smallest and largest nodal value with ties and the variables that have none.
#include "gl/post_overlays.h"

#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "model/records/cutting_planes.h"
#include "model/records/measure_tool.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/interaction_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model/tools/pick_dispatch.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace fixtures;
using Post_Overlays_Kind = Frame_Item::Kind;

// Fixture with one post-processing window and small bodies at known places. It changes four
// globals (line width, symbol size, background mode, picture background), so it keeps their old
// values in members and puts them back in TearDown; a test that changes another global has to
// restore it itself.
class Post_Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        Measure = {};
        PST.Pick = {}, PST.Track.Dialog = 0;
        // The old values have to be read before the assignments below, or TearDown would restore
        // the test's own settings for whatever runs next.
        saved_width_ = GL_Line_Width;
        saved_symbol_ = Symbol_Size;
        saved_background_ = Tool.Background_Mode;
        saved_picture_ = File_Names.Background;
        GL_Line_Width = 1.0f;
        // Marker radii and label offsets follow from this size: r = 1.5 x 0.1 = 0.15, so 2r = 0.3
        // and r / 2 = 0.075. The numbers expected in the tests change with it.
        Symbol_Size = 0.1;
        // Mode 0 gives the contrast grey 255, which is why the tests look for measuring and probe
        // markers in white.
        Tool.Background_Mode = 0;
        Window_View& w = New_Window(MDI_KIND_POSTPROCESSING);
        // Elements 0, 5, 10 and 15 are the diagonal, so this is the identity: view and model
        // coordinates agree, and expected positions can be taken straight from the nodes.
        for (int i = 0; i < 16; ++i) w.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
        // Order of the box: lowest x and y, highest x and y, then lowest and highest z.
        const double box[6] = {-50, -50, 50, 50, -50, 50};
        std::copy(box, box + 6, w.View_Box);
        // The new window is the last in the table, so the count serves as its index. The measuring
        // cases rely on this being window 1.
        window_ = MDI.nMDI;
        // Workpiece 1 (nodes 1..8 of a unit cube), upper die 1 and lower die 2 cubes elsewhere; the
        // lower die's section has three nodes.
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.WPCS(1) = Cube();
        PST_Resize_Upper_Die(PST.UDIE, 1);
        PST.UDIE(1) = Cube(1.0, {10, 0, 0});
        PST_Resize_Lower_Die(PST.LDIE, 2);
        PST.LDIE(1) = Cube(1.0, {20, 0, 0});
        PST.LDIE(2) = Cube(1.0, {30, 0, 0});
        CUT_Resize_Array3(CUT.LDIE, 2);
        // Lower die 1 gets no section nodes, which gives the tests a section that exists in the
        // array but holds nothing to pick. Section node k of die 2 lies at (40 + k, 5, 0), well
        // away from the die's own nodes.
        CUT_Section& s = CUT.LDIE(2);
        s.V3.nXYZ = s.V3.kXYZ = 3;
        CUT_Grow_Section_V3(s.V3, 3);
        for (int k = 1; k <= 3; ++k)
            s.V3.XYZ(3 * k - 2) = 40 + k, s.V3.XYZ(3 * k - 1) = 5, s.V3.XYZ(3 * k) = 0;
    }
    void TearDown() override {
        Reset_Modules();
        Measure = {};
        PST.Pick = {}, PST.Track.Dialog = 0;
        GL_Line_Width = saved_width_;
        Symbol_Size = saved_symbol_;
        Tool.Background_Mode = saved_background_;
        File_Names.Background = saved_picture_;
    }

    // Runs one overlay function for the fixture's window into a fresh list, so the items found
    // belong to that overlay and to that call alone.
    Frame_List Emit(void (*e)(std::int32_t, Frame_List&)) const {
        Frame_List list;
        e(window_, list);
        return list;
    }

    std::int32_t window_ = 0;
    float saved_width_ = 1.0f;
    double saved_symbol_ = 0;
    std::uint8_t saved_background_ = 0;
    std::int32_t saved_picture_ = 1;
};

// Collects the label strings in the order the items were added. A text item holds an index into
// the list's Texts, not the string itself, and comparisons such as {"P1", "P2"} depend on the
// order.
std::vector<std::string> Texts(const Frame_List& list) {
    std::vector<std::string> t;
    for (const Frame_Item& i : list.Items)
        if (i.What == Post_Overlays_Kind::Text) t.push_back(list.Texts[static_cast<std::size_t>(i.Text)]);
    return t;
}

// Sums the vertices over all draw items of one primitive; a single line segment counts 2.
int Post_Overlays_Vertices(const Frame_List& list, Frame_Primitive p) {
    int n = 0;
    for (const Frame_Item& i : list.Items)
        if (i.What == Post_Overlays_Kind::Draw && i.Primitive == p) n += i.Count;
    return n;
}

// Net switches of a capability over the list (0: left as found).
int Net(const Frame_List& list, Frame_Cap cap) {
    // Disable followed by Enable gives -1 + 1 = 0, the same result as a list that does not mention
    // the capability. Where that difference matters, the tests ask Touches as well.
    int n = 0;
    for (const Frame_Item& i : list.Items) {
        if (i.What == Post_Overlays_Kind::Enable && i.Cap == cap) ++n;
        if (i.What == Post_Overlays_Kind::Disable && i.Cap == cap) --n;
    }
    return n;
}

bool Touches(const Frame_List& list, Frame_Cap cap) {
    for (const Frame_Item& i : list.Items)
        if ((i.What == Post_Overlays_Kind::Enable || i.What == Post_Overlays_Kind::Disable) && i.Cap == cap)
            return true;
    return false;
}

// The middle of the box of the triangle vertices drawn in the colour: a marker sphere's centre.
struct Post_Overlays_Marker {
    int Vertices = 0;
    double Centre[3] = {};
};
// Matches on red, green and blue and ignores the fourth colour byte. Spheres sharing a colour fall
// into one box, so Centre is then the middle between them; with no match Vertices stays 0 and
// Centre is the origin, so check Vertices where a marker might be absent.
Post_Overlays_Marker Marker_In(const Frame_List& list, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Post_Overlays_Marker m;
    // The limits start beyond any model coordinate, so the first matching vertex sets both ends of
    // the box.
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    for (const Frame_Item& i : list.Items) {
        // Lines are left out because the measuring overlay also draws a connecting line, whose
        // ends would stretch the box.
        if (i.What != Post_Overlays_Kind::Draw || i.Primitive != Frame_Primitive::Triangles) continue;
        for (int v = i.First; v < i.First + i.Count; ++v) {
            const std::uint8_t* c = &list.Color[4 * static_cast<std::size_t>(v)];
            if (c[0] != r || c[1] != g || c[2] != b) continue;
            ++m.Vertices;
            for (int k = 0; k < 3; ++k) {
                const double x = list.Vertex[3 * static_cast<std::size_t>(v) + k];
                lo[k] = std::min(lo[k], x);
                hi[k] = std::max(hi[k], x);
            }
        }
    }
    for (int k = 0; k < 3; ++k) m.Centre[k] = m.Vertices ? (lo[k] + hi[k]) / 2 : 0;
    return m;
}

void Post_Overlays_Expect_Near(const double a[3], std::initializer_list<double> b) {
    int k = 0;
    for (double x : b) EXPECT_NEAR(a[k++], x, 1e-6);
}

// Node numbers start at 1 and coordinates lie in triples: node 8 begins at offset 21. The pointer
// refers to the model's own storage, so it follows later changes to the node.
const double* Node(const Model& m, int k) { return m.V3.XYZ.Data() + 3 * (k - 1); }

TEST_F(Post_Overlays, PickPointsLocateInBodiesAndSections) {
    double p[3];
    // The low half of a code names the body: 1001 is workpiece 1, 1 is upper die 1, -2 is lower
    // die 2. High half 1 selects the section's nodes instead of the body's. Unset means that no
    // pick was made (node 0 or body 0), Invalid that the pick names something that does not exist.
    // Model_Word(0, 1) is not zero as a whole, yet counts as Unset because its low half is 0.
    struct Case {
        const char* what;
        std::int32_t code, node;
        PST_Pick_Point_State state;
    } cases[] = {
        {"workpiece 1", 1001, 8, PST_Pick_Point_State::Located},
        {"upper die 1", 1, 1, PST_Pick_Point_State::Located},
        {"lower die 2 (negative code)", Model_Word(-2, 0), 3, PST_Pick_Point_State::Located},
        {"section node of lower die 2", Model_Word(-2, 1), 3, PST_Pick_Point_State::Located},
        {"section of lower die 1: none", Model_Word(-1, 1), 1, PST_Pick_Point_State::Invalid},
        {"node beyond the section", Model_Word(-2, 1), 4, PST_Pick_Point_State::Invalid},
        {"node beyond the body", 1001, 9, PST_Pick_Point_State::Invalid},
        {"workpiece 2 missing", 1002, 1, PST_Pick_Point_State::Invalid},
        {"negative node", 1001, -1, PST_Pick_Point_State::Invalid},
        {"node 0", 1001, 0, PST_Pick_Point_State::Unset},
        {"body 0 with a high half", Model_Word(0, 1), 2, PST_Pick_Point_State::Unset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PST_Pick_Point_Locate(c.code, c.node, p), c.state);
    }
    // The table checks the state alone; here the coordinates are checked too. Body and node number
    // are the same in both calls and only the high half differs, so mixing up section and body
    // would show as a wrong position.
    ASSERT_EQ(PST_Pick_Point_Locate(Model_Word(-2, 1), 3, p), PST_Pick_Point_State::Located);
    Post_Overlays_Expect_Near(p, {43, 5, 0});
    ASSERT_EQ(PST_Pick_Point_Locate(Model_Word(-2, 0), 3, p), PST_Pick_Point_State::Located);
    const double* n3 = Node(PST.LDIE(2), 3);
    Post_Overlays_Expect_Near(p, {n3[0], n3[1], n3[2]});
}

TEST_F(Post_Overlays, MeasuringPointsAndStalePicks) {
    // The low half names the body: lower die 2 is -2 there, with high half 0 for its Model.
    const std::int32_t die2 = Model_Word(-2, 0);
    // One stale pick hides the whole measurement: with P2 on node 9 of an 8-node cube, P1 is still
    // valid but gets no label or marker either. An unset P2 is different, since with Count 1 P1 is
    // drawn alone.
    struct Case {
        const char* what;
        std::int32_t count, window, code1, node1, code2, node2;
        std::vector<std::string> labels;
        int line_vertices;
    } cases[] = {
        {"both picked", 2, 1, 1001, 8, die2, 1, {"P1", "P2"}, 2},
        {"only P1 picked", 1, 1, 1001, 8, 0, 0, {"P1"}, 0},
        {"P2 a section node", 2, 1, 1001, 8, Model_Word(-2, 1), 2, {"P1", "P2"}, 2},
        {"a new step removed P2's node", 2, 1, 1001, 8, die2, 9, {}, 0},
        {"P1's body is gone", 2, 1, 1005, 1, die2, 1, {}, 0},
        {"no picks counted", 0, 1, 1001, 8, die2, 1, {}, 0},
        {"measured in another window", 2, 2, 1001, 8, die2, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Measure.Count = c.count, Measure.Window_ID = c.window;
        Measure.P1_Code = c.code1, Measure.P1_Node = c.node1, Measure.P2_Code = c.code2,
        Measure.P2_Node = c.node2;
        const Frame_List list = Emit(Measure_Emit);
        EXPECT_EQ(Texts(list), c.labels);
        // Two vertices are the one segment joining P1 and P2, expected when both points are
        // located.
        EXPECT_EQ(Post_Overlays_Vertices(list, Frame_Primitive::Lines), c.line_vertices);
        EXPECT_EQ(Marker_In(list, 255, 255, 255).Vertices > 0, !c.labels.empty());
        EXPECT_EQ(Net(list, Frame_Cap::Lighting), 0);
        // Measuring markers leave the depth test as they find it, whereas tracked points and
        // extreme-value spheres are expected to switch it and switch it back.
        EXPECT_FALSE(Touches(list, Frame_Cap::Depth_Test));
    }
    // The label stands 2r to the right and in front of the marker, r = 1.5 x the glyph size.
    Measure = {};
    Measure.Count = 1, Measure.Window_ID = window_, Measure.P1_Code = 1001, Measure.P1_Node = 8;
    const Frame_List list = Emit(Measure_Emit);
    const double* n8 = Node(PST.WPCS(1), 8);
    const Post_Overlays_Marker m = Marker_In(list, 255, 255, 255);
    Post_Overlays_Expect_Near(m.Centre, {n8[0], n8[1], n8[2]});
    const Frame_Item& label = *std::find_if(list.Items.begin(), list.Items.end(), [](const Frame_Item& i) {
        return i.What == Post_Overlays_Kind::Text;
    });
    // With r = 0.15 the shift is 0.3 in x and 0.3 in z, towards the viewer. The height stays that
    // of the node, unlike the probe's label, which sits r / 2 lower.
    Post_Overlays_Expect_Near(label.Position, {n8[0] + 0.3, n8[1], n8[2] + 0.3});
    EXPECT_EQ(label.Font_Size, 13);
}

// A point picked at the window's edge keeps its label whole inside the view: the label moves in as
// far as its text needs, and a point well inside keeps the label 2r beside it. The window is 400 x 400
// pixels on a 100 x 100 box, a pixel 0.25 units.
TEST_F(Post_Overlays, LabelsOfPointsAtTheWindowEdgeStayInsideTheView) {
    Window_View& w = MDI.MDI_Table(window_);
    w.Viewport[2] = w.Viewport[3] = 400;
    const double unit = 0.25;
    // Without a correction the point at x = 49.8 would have its label start at 50.1, which is
    // (50.1 + 50) / 0.25 = 400.4 pixels and already outside. At font size 13 the text is taken as
    // 2 x 0.7 x 13 = 18.2 pixels wide, so it has to start at pixel 381.8 or earlier.
    struct Case {
        const char* what;
        double x, y;
        double box[6];
    } cases[] = {
        {"well inside", 0, 0, {-50, -50, 50, 50, -50, 50}},
        {"at the right edge", 49.8, 0, {-50, -50, 50, 50, -50, 50}},
        {"at the top edge", 0, 49.9, {-50, -50, 50, 50, -50, 50}},
        {"at the bottom edge", 0, -49.99, {-50, -50, 50, 50, -50, 50}},
        {"in the top right corner", 49.9, 49.9, {-50, -50, 50, 50, -50, 50}},
        {"at the left edge seen from below", 49.8, 0, {-50, -50, 50, 50, -50, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::copy(c.box, c.box + 6, w.View_Box);
        // A depth range lying wholly below zero stands for the view from below. Screen x is then
        // mirrored: the node at x = 49.8 appears at (-49.8 + 50) / 0.25 = 0.8 pixels, next to the
        // left edge.
        const bool below = c.box[5] < 0;
        // The node in view coordinates (the view matrix is the identity).
        double* n8 = PST.WPCS(1).V3.XYZ.Data() + 21;
        // The node's z has to lie inside the box's depth range, so -20 is used for -50 to -10.
        n8[0] = c.x, n8[1] = c.y, n8[2] = below ? -20 : 0;
        // Both overlays must keep the same rule. A measuring point refers to a node, hence the
        // node moved above, while a tracked point carries its own coordinates.
        for (const bool tracking : {false, true}) {
            SCOPED_TRACE(tracking ? "tracked point" : "measuring point");
            Frame_List list;
            if (tracking) {
                PST.Track.Dialog = 1;
                PST.Track.nPoint = 1;
                PST.Track.Point.Alloc(3);
                PST.Track.Point(1) = c.x, PST.Track.Point(2) = c.y, PST.Track.Point(3) = n8[2];
                Tracking_Points_Emit(window_, list);
                PST.Track.Dialog = 0;
            } else {
                Measure = {};
                Measure.Count = 1, Measure.Window_ID = window_, Measure.P1_Code = 1001, Measure.P1_Node = 8;
                Measure_Emit(window_, list);
            }
            const auto label = std::find_if(list.Items.begin(), list.Items.end(), [](const Frame_Item& i) {
                return i.What == Post_Overlays_Kind::Text;
            });
            ASSERT_NE(label, list.Items.end());
            const std::string& text = list.Texts[static_cast<std::size_t>(label->Text)];
            EXPECT_EQ(text, "P1");
            // Pixels from the window's lower left; on the screen x runs the other way seen from below.
            const double px = ((below ? -label->Position[0] : label->Position[0]) - c.box[0]) / unit;
            const double py = (label->Position[1] - c.box[1]) / unit;
            const double width = 2 * 0.7 * label->Font_Size; // two glyphs of a sans font at most
            EXPECT_GE(px, 0.0);
            EXPECT_GE(py, 0.0);
            EXPECT_LE(px + width, 400.0);
            EXPECT_LE(py + label->Font_Size, 400.0);
            // The exact offset can be checked just for the point well inside, since the other
            // labels may have been moved. A tracked point's label hangs r / 2 = 0.075 lower than a
            // measuring point's.
            if (std::string(c.what) == "well inside") {
                EXPECT_NEAR(label->Position[0], c.x + 0.3, 1e-9);
                EXPECT_NEAR(label->Position[1], c.y - (tracking ? 0.075 : 0.0), 1e-9);
            }
        }
    }
}

TEST_F(Post_Overlays, MeasuringColourFollowsTheBackground) {
    Measure.Count = 1, Measure.Window_ID = window_, Measure.P1_Code = 1001, Measure.P1_Node = 1;
    // The grey is the contrast to what lies behind: 0 on white, 255 on shaded. In a picture, mode
    // 1 follows the screen's setting, while mode 2 means flat white and gives 0 even with the
    // screen's white background off.
    struct Case {
        const char* what;
        std::int32_t target, picture_mode;
        std::uint8_t white_background, grey;
    } cases[] = {
        {"screen, shaded background", 0, 1, 0, 255},
        {"screen, white background", 0, 1, 1, 0},
        {"picture as on screen, white background", 1, 1, 1, 0},
        {"picture as on screen, shaded background", 1, 1, 0, 255},
        {"picture on a flat white background", 1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDI.MDI_Table(window_).Target = c.target;
        File_Names.Background = c.picture_mode;
        Tool.Background_Mode = c.white_background;
        const Frame_List list = Emit(Measure_Emit);
        EXPECT_GT(Marker_In(list, c.grey, c.grey, c.grey).Vertices, 0);
        const auto text = std::find_if(list.Items.begin(), list.Items.end(), [](const Frame_Item& i) {
            return i.What == Post_Overlays_Kind::Text;
        });
        ASSERT_NE(text, list.Items.end());
        EXPECT_EQ(text->Color[0], c.grey);
        // The font depends on the target alone, not on the background.
        EXPECT_EQ(text->Font, c.target == 1 ? Frame_Font::Print : Frame_Font::Screen);
    }
}

TEST_F(Post_Overlays, ProbeOnDieAndSectionNodes) {
    struct Case {
        const char* what;
        std::int32_t mode, code, node;
        std::string label;
        double at[3];
    } cases[] = {
        {"lower-die node", 1, Model_Word(-2, 0), 7, "Probe at N7", {}},
        {"section node", 1, Model_Word(-2, 1), 2, "Probe at N2", {42, 5, 0}},
        {"probe off", 0, Model_Word(-2, 0), 7, "", {}},
        {"no node picked", 1, Model_Word(-2, 0), 0, "", {}},
        {"node gone", 1, Model_Word(-2, 0), 12, "", {}},
    };
    const double* n7 = Node(PST.LDIE(2), 7);
    // Filled in here because the node's place is known only once the fixture has built the die; it
    // must happen before the loop reads the case.
    std::copy(n7, n7 + 3, cases[0].at);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Despite the names, Flag switches the probe on, Node holds the body code and Aux the node
        // number.
        PST.Pick.Flag = c.mode, PST.Pick.Node = c.code, PST.Pick.Aux = c.node;
        const Frame_List list = Emit(PST_Probe_Emit);
        // An empty label marks a case that must emit no item of any kind, not just no text.
        if (c.label.empty()) {
            EXPECT_TRUE(list.Items.empty());
            continue;
        }
        // ASSERT ends the test when the label is missing, so the search below is sure to find a
        // text item.
        ASSERT_EQ(Texts(list), std::vector<std::string>{c.label});
        const Post_Overlays_Marker m = Marker_In(list, 255, 255, 255);
        Post_Overlays_Expect_Near(m.Centre, {c.at[0], c.at[1], c.at[2]});
        const double r = 0.15;
        const auto text = std::find_if(list.Items.begin(), list.Items.end(), [](const Frame_Item& i) {
            return i.What == Post_Overlays_Kind::Text;
        });
        // For section node 2 at (42, 5, 0) this is (42.3, 4.925, 0.3).
        Post_Overlays_Expect_Near(text->Position, {c.at[0] + 2 * r, c.at[1] - 0.5 * r, c.at[2] + 2 * r});
        EXPECT_EQ(Net(list, Frame_Cap::Lighting), 0);
    }
}

TEST_F(Post_Overlays, TrackedPointsNotFoundKeepTheOthersNumbers) {
    PST.Track.Dialog = 1;
    PST.Track.nPoint = 3;
    PST.Track.Point.Alloc(9);
    // The huge x of the second point marks it as not located. Labels are numbered by place in the
    // array, so the third point stays P3 instead of moving up to P2.
    const double points[9] = {1, 2, 3, 9999999.0, 0, 0, -4, 5, 6};
    std::copy(points, points + 9, PST.Track.Point.Data());
    const Frame_List list = Emit(Tracking_Points_Emit);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"P1", "P3"}));
    const Post_Overlays_Marker red = Marker_In(list, 255, 0, 0);
    // Two spheres: the box spans from the first to the third point.
    EXPECT_NEAR(red.Centre[0], (1 - 4) / 2.0, 1e-6);
    EXPECT_EQ(Net(list, Frame_Cap::Lighting), 0);
    EXPECT_EQ(Net(list, Frame_Cap::Depth_Test), 0);
    // A net of 0 would also fit an overlay that ignores the depth test; this makes sure it is
    // really switched and then restored.
    EXPECT_TRUE(Touches(list, Frame_Cap::Depth_Test));
    // Every point lost, tracking off, or nothing tracked: nothing at all.
    PST.Track.Point(1) = -1e7, PST.Track.Point(7) = 1e6 + 1;
    EXPECT_TRUE(Texts(Emit(Tracking_Points_Emit)).empty());
    PST.Track.Dialog = 0;
    EXPECT_TRUE(Emit(Tracking_Points_Emit).Items.empty());
    // Tracking is on again, so the empty list must come from the count of 0.
    PST.Track.Dialog = 1, PST.Track.nPoint = 0;
    EXPECT_TRUE(Emit(Tracking_Points_Emit).Items.empty());
}

// Scalar values on every node of a body: value(k) for node k.
void Values(Model& m, std::vector<double> v) {
    // The storage must be allocated before the copy. nVal says how many values count, so a test
    // can later strip a body of its values by setting nVal to 0 and leaving the array alone.
    m.R1.Val1.Alloc(static_cast<int>(v.size()));
    std::copy(v.begin(), v.end(), m.R1.Val1.Data());
    m.R1.nVal = static_cast<std::int32_t>(v.size());
}

TEST_F(Post_Overlays, ExtremeNodesWithTiesAndSearchedBodies) {
    PST.Contour_MinMax = 1;
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.nStep = 1;
    // The smallest value 1 is at nodes 2 and 4, the largest 9 at nodes 5 and 7.
    Values(PST.WPCS(1), {5, 1, 3, 1, 9, 2, 9, 4});      // ties: node 2 and node 5 first met
    // These values reach past the workpiece's range of 1 to 9 at both ends, 0.5 at node 1 and 12
    // at node 8. The marker positions therefore tell whether the dies were searched.
    Values(PST.LDIE(2), {0.5, 7, 7, 7, 7, 7, 7, 12.0}); // the dies: lower die 2
    const double* w2 = Node(PST.WPCS(1), 2);
    const double* w5 = Node(PST.WPCS(1), 5);
    const double* d1 = Node(PST.LDIE(2), 1);
    const double* d8 = Node(PST.LDIE(2), 8);
    struct Case {
        const char* what;
        std::int32_t code;
        bool drawn;
        const double* min_at;
        const double* max_at;
    } cases[] = {
        {"effective strain: workpieces only", 12, true, w2, w5},
        {"code 82: workpieces and dies", 82, true, d1, d8},
        {"die temperature: dies only", 81, true, d1, d8},
        {"negative word, code 12", -12, true, w2, w5},
        {"flow lines", 10, false, nullptr, nullptr},
        {"code 111", 111, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The variable's code is in the low half of the word, and its sign does not matter: -12
        // must give the same markers as 12.
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.code), 0);
        const Frame_List list = Emit(PST_Node_Spheres_Emit);
        // Red marks the smallest value, blue the largest.
        const Post_Overlays_Marker lo = Marker_In(list, 255, 0, 0), hi = Marker_In(list, 0, 0, 255);
        EXPECT_EQ(lo.Vertices > 0, c.drawn);
        EXPECT_EQ(hi.Vertices > 0, c.drawn);
        if (!c.drawn) continue;
        Post_Overlays_Expect_Near(lo.Centre, {c.min_at[0], c.min_at[1], c.min_at[2]});
        Post_Overlays_Expect_Near(hi.Centre, {c.max_at[0], c.max_at[1], c.max_at[2]});
        EXPECT_EQ(Net(list, Frame_Cap::Lighting), 0);
        EXPECT_EQ(Net(list, Frame_Cap::Depth_Test), 0);
    }
    // The die temperature with no die carrying values, the option off, no step loaded: nothing.
    PST.Variable = 81;
    // Lower die 2 was the one die given values, so a variable shown on dies only now has nothing
    // to search.
    PST.LDIE(2).R1.nVal = 0;
    EXPECT_TRUE(Emit(PST_Node_Spheres_Emit).Items.empty());
    // Code 12 drew markers in the table above, so an empty list now is due to the option, and in
    // the last check to the step count.
    PST.Variable = 12;
    PST.Contour_MinMax = 0;
    EXPECT_TRUE(Emit(PST_Node_Spheres_Emit).Items.empty());
    PST.Contour_MinMax = 1, PST.Step.nStep = 0;
    EXPECT_TRUE(Emit(PST_Node_Spheres_Emit).Items.empty());
}

} // namespace
