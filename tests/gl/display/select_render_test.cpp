// The selection pass: pick region, which passes each window kind and tool draws, the CPU pick's hit
// records (names, depths, order, culling, clipping, overflow), picks in whole windows with the buffer
// grown after an overflow, and on screen the same hit records from OpenGL's selection mode and the CPU
// pick, also at a device pixel ratio of 2.
#include "gl/select_render.h"

#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/pick_draw.h"
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/tools/pick_dispatch.h"
#include "model_fixtures.h"
#include "offscreen_context.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace fixtures;

// One hit record: names and depths.
struct Hit {
    // In the order of the buffer. The picks here write three names: what was drawn, the body's
    // number and the entity's number; geometry drawn without names carries the single name 0.
    std::vector<std::uint32_t> Names;
    // Window depth 0 .. 1 stretched over the 32-bit range, so the smaller value is nearer to the
    // viewer.
    std::uint32_t Zmin = 0, Zmax = 0;
};

// Unpacks n records laid end to end: name count, smallest depth, largest depth, then the names. A
// record of three names takes 6 words, an unnamed one 4. The buffer's length is not known here, so
// n must be the count the pick returned for this buffer; the overflow result -1 gives an empty
// list.
std::vector<Hit> Hits(const std::uint32_t* b, std::int32_t n) {
    std::vector<Hit> hits;
    std::size_t at = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        Hit h;
        // Read first because it sets the stride: the records differ in length, so the next one can
        // be found only through this one.
        const std::uint32_t count = b[at];
        h.Zmin = b[at + 1], h.Zmax = b[at + 2];
        h.Names.assign(b + at + 3, b + at + 3 + count);
        at += 3 + count;
        hits.push_back(h);
    }
    return hits;
}

// The records of the latest pick, copied out of the module Pick, so they outlast the next pick
// that refills its buffer. With no hit the buffer is not read.
std::vector<Hit> Pick_Hits() {
    return Pick.nHit > 0 ? Hits(Pick.Buffer.Data(), Pick.nHit) : std::vector<Hit>{};
}

// 2^32 - 1, the record value of window depth 1.
constexpr double Z_SCALE = 4294967295.0;

// Closes the tools and dialogs that decide which passes a window offers. Windows and models stay,
// so a test can call this between its cases and keep using the ids of the windows it made.
void Reset_Tools() {
    Tool_Init(Tool);
    SYMM_Dialog = {};
    Stroke_Pick = {};
    PST.Pick = {}, PST.Track.Dialog = 0, PST.Contour_MinMax = 0;
    Select.Pick_Mode = 0;
    // A test that forces one method would otherwise pass its choice on to the next test.
    Select_Pick_Method = Select_Method::Auto;
    Mouse_Drag = {};
}

// What the picks read and write lives in global modules, so the fixture resets it before and after
// each test; a test that stops halfway leaves nothing behind for the next one.
class Select_Render : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        Reset_Tools();
        Init_Module_Pick(0);
    }
    void TearDown() override {
        Reset_Modules();
        Reset_Tools();
        Init_Module_Pick(0);
    }

    // A window of `scale` device pixels per pixel: a 200 x 200 viewport (above the 90-pixel panel for
    // kinds 1 and 2), a view box of -1 .. 1 and the view along `towards`.
    static std::int32_t Window(std::int32_t kind, std::int32_t sub_kind, std::int32_t index, Point towards,
                               int scale = 1) {
        Window_View& w = New_Window(kind, sub_kind, index);
        // A test that wants the plain x-y view overwrites this matrix with the identity
        // afterwards, and must do so before it computes facing flags.
        const auto m = View_Towards(towards);
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        // Each kind from 1 up gets the panel. At scale 1 its viewport then covers rows 90 to 290,
        // at scale 2 rows 180 to 580, which is why on-screen tests of project windows need a
        // context 290 * scale high.
        const int panel = kind >= 1 ? 90 * scale : 0;
        const std::int32_t client[4] = {0, 0, 200 * scale, 200 * scale};
        const std::int32_t viewport[4] = {0, panel, 200 * scale, 200 * scale};
        std::memcpy(w.Client_Area, client, sizeof client);
        std::memcpy(w.Viewport, viewport, sizeof viewport);
        // Lower x and y, upper x and y, then the depth range. Two units across 200 pixels make 100
        // pixels per unit at scale 1.
        const double box[6] = {-1, -1, 1, 1, -10, 10};
        std::memcpy(w.View_Box, box, sizeof box);
        // The count of windows serves as the id of the newest one, so ids follow the order of
        // creation, beginning at 1 after a reset.
        return MDI.nMDI;
    }

    // Mouse_Drag for a click at the world point p (or a drag from p to q) in window id.
    static void Click(std::int32_t id, Point p, const Point* q = nullptr) {
        const Window_View& w = MDI.MDI_Table(id);
        // Applies the first two rows of the row-major view matrix, then maps the view box onto the
        // viewport's size. With the box -1 .. 1 and 200 pixels, vx = 0.5 gives (0.5 + 1) / 2 * 200
        // = 150. The viewport's origin is left out on purpose: mouse positions count from the
        // client area, and Select_Pick_Rectangle adds the offset.
        auto mouse = [&](Point a, std::int32_t out[2]) {
            const double* m = w.View_Matrix;
            const double vx = a[0] * m[0] + a[1] * m[1] + a[2] * m[2] + m[3];
            const double vy = a[0] * m[4] + a[1] * m[5] + a[2] * m[6] + m[7];
            out[0] = static_cast<std::int32_t>(
                std::lround((vx - w.View_Box[0]) / (w.View_Box[2] - w.View_Box[0]) * w.Viewport[2]));
            out[1] = static_cast<std::int32_t>(
                std::lround((vy - w.View_Box[1]) / (w.View_Box[3] - w.View_Box[1]) * w.Viewport[3]));
        };
        mouse(p, Mouse_Drag.P0);
        // Without q the start and the current point coincide, which the pick rectangle turns into
        // its smallest region.
        mouse(q ? *q : p, Mouse_Drag.P2);
    }

    // The centroid of triangle t of a body.
    static Point Centroid(const Model& m, int t) {
        Point c{0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            // Numbering starts at 1: the corners of triangle t are entries 3t - 2 to 3t of Face,
            // so triangle 2 has entries 4, 5 and 6. The coordinates of node v lie in XYZ in the
            // same way.
            const int v = m.T3.Face(3 * t - 2 + k);
            for (int j = 0; j < 3; ++j) c[j] += m.V3.XYZ(3 * v - 2 + j) / 3;
        }
        return c;
    }

    // Project window with the cube as workpiece 1, its facing flags current; the measuring tool open.
    static std::int32_t Cube_Window(int scale = 1) {
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.WPCS(1) = Cube();
        const std::int32_t id = Window(MDI_KIND_PROJECT, 30, 1, {1, 1, 2}, scale);
        // Needs both the model and the window's view matrix, so it comes after the two steps
        // above. The pick skips faces by these flags; a later change of the view would leave them
        // out of date.
        Model_Update_Face_Facing(id, PRJ.WPCS(1));
        // With no picking tool open the window offers no pass and each pick would end without a
        // hit.
        Tool.Measure_State.Open = 1;
        return id;
    }

    // The faces of the cube facing the viewer.
    static std::vector<int> Facing_Faces() {
        // Read from the Show flags last computed, in ascending face number. Tests compare this
        // list directly with the order of the hit records, so the order matters.
        std::vector<int> faces;
        for (int f = 1; f <= PRJ.WPCS(1).T3.nFace; ++f)
            if (PRJ.WPCS(1).T3.Show(f) == 1) faces.push_back(f);
        return faces;
    }
};

// ---- Headless ----

TEST_F(Select_Render, PickRectangle) {
    // Each axis is worked out by itself: the centre is the midpoint, the size is the absolute
    // difference but at least 5. Dragging from (10, 20) to (50, 22) gives the centre (30, 21) and
    // the sizes 40 and 2, the latter raised to 5.
    struct Case {
        std::int32_t start[2], current[2], viewport_y;
        double centre[2], size[2];
    } cases[] = {
        {{100, 50}, {100, 50}, 0, {100, 50}, {5, 5}},   // a click: 5 x 5 about the point
        {{10, 20}, {50, 22}, 0, {30, 21}, {40, 5}},     // a 40 x 2 drag: 40 x 5
        {{60, 40}, {20, 10}, 0, {40, 25}, {40, 30}},    // dragged towards the origin
        {{100, 50}, {100, 50}, 90, {100, 140}, {5, 5}}, // kinds 1 and 2: 90 above the client area
    };
    for (const Case& c : cases) {
        // A local record in place of the global Mouse_Drag: the function works from its arguments.
        Mouse_Drag_Module track;
        std::copy(c.start, c.start + 2, track.P0);
        std::copy(c.current, c.current + 2, track.P2);
        const std::int32_t viewport[4] = {0, c.viewport_y, 200, 200};
        const Pick_Rectangle r = Select_Pick_Rectangle(track, viewport);
        EXPECT_DOUBLE_EQ(r.Centre[0], c.centre[0]);
        EXPECT_DOUBLE_EQ(r.Centre[1], c.centre[1]);
        EXPECT_DOUBLE_EQ(r.Size[0], c.size[0]);
        EXPECT_DOUBLE_EQ(r.Size[1], c.size[1]);
    }
}

TEST_F(Select_Render, PassesByWindowKindAndTool) {
    // The order of these six lines fixes the ids 1 to 6, and the stroke control cases below count
    // on the third.
    const std::int32_t project = Window(MDI_KIND_PROJECT, 30, 1, {0, 0, 1});
    const std::int32_t workspace = Window(MDI_KIND_WORKSPACE, 30, 1, {0, 0, 1});
    const std::int32_t pre = Window(MDI_KIND_PREPROCESSING, 0, 1, {0, 0, 1});
    // A second window of the same kind and stage, differing from the first in its id alone. It
    // shows that an open stroke control takes the pick for its own window and blocks other
    // preprocessing windows even while measuring.
    const std::int32_t other_pre = Window(MDI_KIND_PREPROCESSING, 0, 1, {0, 0, 1});
    const std::int32_t post = Window(MDI_KIND_POSTPROCESSING, 0, 0, {0, 0, 1});
    const std::int32_t stage = Window(MDI_KIND_STAGE, 0, 0, {0, 0, 1});
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture the window ids; they write
        // 3 where they mean the window pre.
        void (*tools)();
        std::int32_t id;
        Names passes;
    } cases[] = {
        {"project, measuring", [] { Tool.Measure_State.Open = 1; }, project, {"PRJ_Pick_Model_Faces"}},
        {"project, rotation axis", [] { Tool.Axis_State.Open = 1; }, project, {"PRJ_Pick_Model_Faces"}},
        {"project, centering only", [] { Tool.Centering_State.Open = 1; }, project, {}},
        {"workspace, measuring", [] { Tool.Measure_State.Open = 1; }, workspace, {"WSP_Pick_Model_Faces"}},
        {"pre, symmetry dialog and measuring",
         [] { SYMM_Dialog.Open = 1, Tool.Measure_State.Open = 1; },
         pre,
         {"PRE_Pick_Symmetry_Planes"}},
        {"pre, symmetry dialog defining a plane",
         [] { SYMM_Dialog.Open = 1, Select.Pick_Mode = 1; },
         pre,
         {"PRE_Pick_Workpiece_Faces"}},
        {"pre, stroke control here",
         [] { Stroke_Pick.Open = 1, Stroke_Pick.Window_ID = 3; },
         pre,
         {"PRE_Pick_Die_Faces"}},
        {"pre, stroke control elsewhere and measuring",
         [] { Stroke_Pick.Open = 1, Stroke_Pick.Window_ID = 3, Tool.Measure_State.Open = 1; },
         other_pre,
         {}},
        {"pre, positioner", [] { Tool.Positioner_State.Active = 1; }, pre, {"PRE_Pick_Model_Faces"}},
        {"pre, centering", [] { Tool.Centering_State.Open = 1; }, pre, {"PRE_Pick_Model_Faces"}},
        {"post, measuring and probe",
         [] { Tool.Measure_State.Open = 1, PST.Pick.Flag = 1, Select.Pick_Tool = PICK_TOOL_READOUT; },
         post,
         {"PST_Pick_Faces_Draw_3", "PST_Pick_Faces_Draw_2", "GL_Pick_Post_Edges_Faces",
          "GL_Pick_Post_Faces"}},
        {"post, probe of another selection type",
         [] { PST.Pick.Flag = 1, Select.Pick_Tool = PICK_TOOL_TRACKING; },
         post,
         {}},
        {"post, tracking",
         [] { PST.Track.Dialog = 1, Select.Pick_Tool = PICK_TOOL_TRACKING; },
         post,
         {"PST_Pick_Faces_Draw"}},
        {"stage window", [] { Tool.Measure_State.Open = 1; }, stage, {}},
    };
    // Guards the literal 3 in the stroke control cases. A window added ahead of pre would
    // otherwise make them test the wrong window.
    ASSERT_EQ(pre, 3);
    for (const Case& c : cases) {
        // The tools of one case would otherwise stay open in the next and add or hide passes.
        Reset_Tools();
        c.tools();
        Names names;
        for (const Select_Pass& p : Select_Passes(c.id)) names.push_back(p.Name);
        // Compares the order as well as the names, since the passes are drawn in this order and
        // the hit records follow it.
        EXPECT_EQ(names, c.passes) << c.what;
        // Only the post bodies are drawn under the clip plane.
        for (const Select_Pass& p : Select_Passes(c.id))
            EXPECT_EQ(p.Clipped, std::string(p.Name).rfind("PST_", 0) == 0) << p.Name;
    }
}

TEST_F(Select_Render, NoPickingToolMeansNoPassAndNoWaitCursor) {
    const std::int32_t id = Cube_Window();
    Click(id, {0.5, 0.5, 0.5});
    Scoped_Hook_Recorder hooks;
    // A stale count from an earlier pick. It has to be cleared even when nothing is drawn, or
    // callers would read old records as new hits.
    Pick.nHit = 5;
    Tool.Measure_State.Open = 0;
    View_Select_Render_CPU(id);
    EXPECT_EQ(Pick.nHit, 0);
    EXPECT_TRUE(hooks.Wait_Cursor_Calls.empty());
    Tool.Measure_State.Open = 1;
    View_Select_Render_CPU(id);
    EXPECT_GT(Pick.nHit, 0);
    // One pair, on and off, although two picks ran: the first had no pass and left the cursor
    // alone.
    EXPECT_EQ(hooks.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    // A window of another kind offers nothing.
    Click(Window(MDI_KIND_STAGE, 0, 0, {0, 0, 1}), {0, 0, 0});
    // The window made in the line above is the newest, so the count is its id. Measuring is still
    // open, so the window's kind alone rules the pick out.
    View_Select_Render_CPU(MDI.nMDI);
    EXPECT_EQ(Pick.nHit, 0);
}

// Under the identity projection the clip volume is the cube -1 .. 1 and window depth is (z + 1) / 2.
const double IDENTITY[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// One triangle in a block of its own, under the names loaded last. The corner order matters:
// counter-clockwise in the x-y plane is a front face.
void Triangle(Frame_List& list, Point a, Point b, Point c) {
    list.Begin(Frame_Primitive::Triangles);
    for (const Point& p : {a, b, c}) list.Add_Vertex(p[0], p[1], p[2]);
    list.End();
}

// Truncates instead of rounding: z = 0 gives 0.5 * 4294967295 = 2147483647.5, hence 2147483647.
// One test compares this value exactly, so the CPU pick has to convert in the same way.
std::uint32_t Z(double z) { return static_cast<std::uint32_t>((z + 1) / 2 * Z_SCALE); }

TEST_F(Select_Render, CpuPickRecordsNamesDepthsAndOrder) {
    Frame_List named;
    named.Load_Names(10, 1, 1);
    Triangle(named, {-2, -2, 0}, {2, -2, 0}, {0, 2, 0}); // covers the region, depth 0
    named.Load_Names(10, 1, 2);
    Triangle(named, {5, 5, 0}, {6, 5, 0}, {5, 6, 0}); // outside
    named.Load_Names(10, 2, 1);
    // Tilted: z = -0.5 + (y + 3) / 6, clipped to -1 <= y <= 1.
    Triangle(named, {-3, -3, -0.5}, {3, -3, -0.5}, {0, 3, 0.5});
    Frame_List unnamed; // drawn after the names went back to the single 0
    unnamed.Begin(Frame_Primitive::Points);
    unnamed.Add_Vertex(0, 0, 0.5);
    unnamed.Add_Vertex(0, 3, 0.5); // outside
    unnamed.End();
    unnamed.Begin(Frame_Primitive::Lines);
    unnamed.Add_Vertex(-3, 0, -1.5); // clipped at x = -1 and 1: z from -0.5 to 0.5
    unnamed.Add_Vertex(3, 0, 1.5);
    unnamed.End();

    // The fill pattern makes it visible how far the pick has written.
    std::vector<std::uint32_t> buffer(64, 0xABCD);
    CPU_Select cpu(IDENTITY, buffer.data(), 64);
    cpu.Draw(named);
    // The second list continues the same pick; its records are appended to those of the first
    // list.
    cpu.Draw(unnamed);
    // Four name groups were drawn, but the one outside the region leaves no record. The point and
    // the line share the single name 0 and so share one record.
    ASSERT_EQ(cpu.Finish(), 3);
    const std::vector<Hit> hits = Hits(buffer.data(), 3);
    EXPECT_EQ(hits[0].Names, (std::vector<std::uint32_t>{10, 1, 1}));
    EXPECT_EQ(hits[0].Zmin, Z(0));
    EXPECT_EQ(hits[0].Zmax, Z(0));
    EXPECT_EQ(hits[1].Names, (std::vector<std::uint32_t>{10, 2, 1}));
    // At the clipped edges y = -1 and y = 1 the plane has z = -0.5 + 2/6 = -1/6 and z = -0.5 + 4/6
    // = 1/6. Depths come from the clipped outline, not from the corners at -0.5 and 0.5. The
    // tolerance of 2 steps allows for rounding.
    EXPECT_NEAR(hits[1].Zmin, Z(-1.0 / 6), 2.0);
    EXPECT_NEAR(hits[1].Zmax, Z(1.0 / 6), 2.0);
    EXPECT_EQ(hits[2].Names, (std::vector<std::uint32_t>{0}));
    // On the line z is half of x, so clipping at x = -1 and 1 leaves -0.5 to 0.5. The point at
    // depth 0.5 lies within that range and does not widen it.
    EXPECT_NEAR(hits[2].Zmin, Z(-0.5), 2.0);
    EXPECT_NEAR(hits[2].Zmax, Z(0.5), 2.0);
    // Two records of three names take 6 words each and the unnamed one takes 4, so index 16 is the
    // first word after them.
    EXPECT_EQ(buffer[6 + 6 + 4], 0xABCDu); // nothing written past the records
}

TEST_F(Select_Render, CpuPickCullsAndClipsLikeTheRenderer) {
    struct Case {
        const char* what;
        void (*state)(Frame_List&);
        bool plane;
        double equation[4];
        std::vector<std::uint32_t> hit; // entity numbers hit
    } cases[] = {
        {"back faces culled", [](Frame_List&) {}, false, {}, {1}},
        {"front faces culled", [](Frame_List& l) { l.Cull_Face(true); }, false, {}, {2}},
        {"no culling", [](Frame_List& l) { l.Disable(Frame_Cap::Cull_Face); }, false, {}, {1, 2, 3}},
        {"clip plane keeps x >= 0.5", [](Frame_List&) {}, true, {1, 0, 0, -0.5}, {1}},
        {"clip plane keeps x >= 5", [](Frame_List&) {}, true, {1, 0, 0, -5}, {}},
    };
    for (const Case& c : cases) {
        Frame_List list;
        // Goes in before the triangles, because a state change applies to what is drawn after it.
        // A case that changes nothing shows the default, in which back faces are culled.
        c.state(list);
        list.Load_Names(7, 1, 1);
        Triangle(list, {-2, -2, 0}, {2, -2, 0}, {0, 2, 0}); // counter-clockwise: front
        list.Load_Names(7, 1, 2);
        Triangle(list, {-2, -2, 0}, {0, 2, 0}, {2, -2, 0}); // clockwise: back
        list.Load_Names(7, 1, 3);
        // Two corners coincide, so the triangle has neither a front nor a back; it is hit as the
        // segment it collapses to, and only once culling is off.
        Triangle(list, {-1, -1, 0}, {-1, -1, 0}, {1, 1, 0}); // no area: culled while culling is on
        std::vector<std::uint32_t> buffer(64);
        CPU_Select cpu(IDENTITY, buffer.data(), 64);
        // Keeps the points where a*x + b*y + c*z + d >= 0. The equation (1, 0, 0, -0.5) leaves x
        // >= 0.5, a strip of the region, so the front face is still hit; with d = -5 nothing of
        // the triangle remains.
        cpu.Clip_Plane(c.plane, c.equation);
        cpu.Draw(list);
        const std::int32_t n = cpu.Finish();
        std::vector<std::uint32_t> entities;
        for (const Hit& h : Hits(buffer.data(), n)) entities.push_back(h.Names[2]);
        EXPECT_EQ(entities, c.hit) << c.what;
    }
}

TEST_F(Select_Render, CpuPickOverflowIsReportedAndStaysInTheBuffer) {
    Frame_List list;
    for (std::uint32_t e = 1; e <= 3; ++e) {
        list.Load_Names(7, 1, e);
        Triangle(list, {-2, -2, 0}, {2, -2, 0}, {0, 2, 0});
    }
    std::vector<std::uint32_t> buffer(20, 0xABCD);
    // Three records need 18 words. The pick is told of 14, while the vector holds 20, so the last
    // 6 words show any write past the stated length.
    CPU_Select cpu(IDENTITY, buffer.data(), 14); // room for two records and a part of the third
    cpu.Draw(list);
    // An overflow is reported as -1, not as the number of records that did fit, so the caller
    // knows to repeat the pick with more room.
    EXPECT_EQ(cpu.Finish(), -1);
    for (int k = 14; k < 20; ++k) EXPECT_EQ(buffer[static_cast<std::size_t>(k)], 0xABCDu) << k;
}

TEST_F(Select_Render, NameRunsOfTheFrameList) {
    Frame_List list;
    list.Load_Names(1, 1, 1); // replaced: no vertex drawn under it
    list.Load_Names(1, 1, 2);
    Triangle(list, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    list.Load_Names(1, 1, 3);
    list.Begin(Frame_Primitive::Triangles);
    list.Add_Vertex(0, 0, 0);
    list.Add_Vertex(1, 0, 0);
    list.End(); // the unfinished triangle is dropped
    // Going back to the single name 0 opens a run of its own. The names (1, 1, 3) have no finished
    // vertex by then, so this run takes their place.
    list.Reset_Names();
    ASSERT_EQ(list.Names.size(), 2u);
    EXPECT_EQ(list.Names[0].First, 0);
    EXPECT_EQ(list.Names[0].Name[2], 2u);
    // The finished triangle used vertices 0 to 2, and the two vertices of the unfinished one were
    // taken back, so the next run begins at 3.
    EXPECT_EQ(list.Names[1].First, 3);
    EXPECT_EQ(list.Names[1].Count, 1);
    EXPECT_EQ(list.Names[1].Name[0], 0u);
    EXPECT_EQ(list.Items.size(), 1u); // names do not split the draw items
    list.Clear();
    EXPECT_TRUE(list.Names.empty());
}

TEST_F(Select_Render, CpuPickInAProjectWindow) {
    const std::int32_t id = Cube_Window();
    const std::vector<int> facing = Facing_Faces();
    // The view along (1, 1, 2) shows three sides of the cube, two triangles each.
    ASSERT_EQ(facing.size(), 6u);
    Select_Pick_Method = Select_Method::CPU;
    for (int f : facing) {
        Click(id, Centroid(PRJ.WPCS(1), f));
        View_Select_Render_CPU(id);
        const std::vector<Hit> hits = Pick_Hits();
        ASSERT_GE(hits.size(), 1u) << f;
        bool found = false;
        for (const Hit& h : hits) {
            // The first name tells what was drawn: 2300 for the workpiece of a project window,
            // where the tests below expect 4300, 5200 and 6300 for other bodies. The second is the
            // workpiece's number, the third the face.
            EXPECT_EQ(h.Names[0], 2300u);
            EXPECT_EQ(h.Names[1], 1u);
            EXPECT_EQ(PRJ.WPCS(1).T3.Show(static_cast<int>(h.Names[2])), 1) << "a face turned away was hit";
            // The 5 x 5 region may touch neighbouring faces too, so the clicked face has to be
            // among the hits but need not be the sole one.
            found = found || static_cast<int>(h.Names[2]) == f;
        }
        EXPECT_TRUE(found) << f;
        EXPECT_EQ(Pick.Viewport[1], 90);
    }
    // Outside the cube nothing; a drag over the whole window every facing face in list order.
    Mouse_Drag.P0[0] = Mouse_Drag.P2[0] = 3, Mouse_Drag.P0[1] = Mouse_Drag.P2[1] = 3;
    View_Select_Render_CPU(id);
    EXPECT_EQ(Pick.nHit, 0);
    // Changes the global drag directly; start and end at opposite corners make the region the
    // whole 200 x 200 viewport.
    Mouse_Drag.P0[0] = 0, Mouse_Drag.P0[1] = 0, Mouse_Drag.P2[0] = 200, Mouse_Drag.P2[1] = 200;
    View_Select_Render_CPU(id);
    std::vector<int> hit;
    for (const Hit& h : Pick_Hits()) hit.push_back(static_cast<int>(h.Names[2]));
    EXPECT_EQ(hit, facing);
}

TEST_F(Select_Render, RegionCullingChangesNoHit) {
    const std::int32_t id = Cube_Window();
    const Window_View& view = MDI.MDI_Table(id);
    Click(id, Centroid(PRJ.WPCS(1), Facing_Faces()[0]));
    const Pick_Rectangle rect = Select_Pick_Rectangle(Mouse_Drag, view.Viewport);
    double projection[16];
    // Both the culling and the two picks use this one projection, so any difference in hits can
    // come only from the faces left out.
    Select_Projection(view, rect, view.Viewport, projection);
    Frame_List all, near;
    // The region is shared state that the pick drawing reads. It is cleared here to get the full
    // list, and again after the second list so that later drawing is not culled by it.
    Pick_Clear_Region();
    PRJ_Pick_Model_Faces(id, all);
    Pick_Set_Region(projection);
    PRJ_Pick_Model_Faces(id, near);
    Pick_Clear_Region();
    // Makes sure that culling dropped something; otherwise the comparison below would hold
    // trivially.
    EXPECT_LT(near.Vertex_Count(), all.Vertex_Count());
    std::vector<std::uint32_t> a(64), b(64);
    CPU_Select pick_all(projection, a.data(), 64), pick_near(projection, b.data(), 64);
    pick_all.Draw(all);
    pick_near.Draw(near);
    const std::int32_t n = pick_all.Finish();
    ASSERT_GT(n, 0);
    ASSERT_EQ(pick_near.Finish(), n);
    // Compares the whole buffers. Both start as zeros, so the unused tails agree as well.
    EXPECT_EQ(a, b);
}

TEST_F(Select_Render, ModelsFromNinetyNineOnGiveDistinctHits) {
    // Room up to number 150, though just three of the entries are filled and listed in the stage.
    PRE_Resize_Model1(PRE.WPCS, 150);
    const int numbers[] = {99, 100, 150};
    for (int i = 0; i < 3; ++i) PRE.WPCS(numbers[i]) = Cube(0.4, {-0.9 + 0.6 * i, -0.2, -0.2});
    PRE_Resize_PROC(PRE.PROC, 1);
    PRE_Resize_Models(PRE.PROC(1).Models, 3);
    for (int i = 0; i < 3; ++i) {
        PRE_Stage_Model& e = PRE.PROC(1).Models(i + 1);
        e.Kind = 30, e.Index = numbers[i], e.Display_Word = Model_Word(1, -1);
    }
    PRE.PROC(1).nMODL = 3;
    const std::int32_t id = Window(MDI_KIND_PREPROCESSING, 0, 1, {0, 0, 1});
    // The indices divisible by 5 are the diagonal of a 4 x 4 matrix, so this sets the identity. It
    // replaces the view from Window and therefore precedes the facing flags below.
    for (int i = 0; i < 16; ++i) MDI.MDI_Table(id).View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    for (int n : numbers) Model_Update_Face_Facing(id, PRE.WPCS(n));
    Tool.Measure_State.Open = 1;
    for (int i = 0; i < 3; ++i) {
        // The clicks lie 0.6 apart, which is 60 pixels, so the 5-pixel region of one click cannot
        // reach the next cube.
        Click(id, {-0.7 + 0.6 * i, 0.05, 0.2});
        View_Select_Render_CPU(id);
        const std::vector<Hit> hits = Pick_Hits();
        ASSERT_FALSE(hits.empty()) << numbers[i];
        for (const Hit& h : hits) {
            EXPECT_EQ(h.Names[0], 4300u);
            // The body's number has a name word to itself and comes back unchanged from 99
            // upwards.
            EXPECT_EQ(h.Names[1], static_cast<std::uint32_t>(numbers[i]));
        }
    }
}

TEST_F(Select_Render, OverflowingBufferIsGrownAndThePickRepeated) {
    // A post body of 50 faces on 4 nodes, without edges: the buffer has room for 55 records, but the
    // measuring tool and the probe each draw the body, 100 records.
    Model body;
    Model_Resize_V3(body, 4);
    body.V3.nXYZ = 4;
    const double xyz[12] = {-0.5, -0.5, 0, 0.5, -0.5, 0, 0, 0.5, 0, 0, 0, 0};
    for (int k = 1; k <= 12; ++k) body.V3.XYZ(k) = xyz[k - 1];
    for (int v = 1; v <= 4; ++v) body.V3.Type(v) = 1;
    Model_Resize_T3(body, 50);
    body.T3.nFace = 50;
    for (int t = 1; t <= 50; ++t) {
        // Each of the 50 faces is the same triangle on nodes 1, 2 and 3, so one click inside it
        // hits them all and fills the buffer quickly.
        for (int k = 0; k < 3; ++k) body.T3.Face(3 * t - 2 + k) = k + 1;
        body.T3.Norm(3 * t) = 1;
        body.T3.Type(t) = 1;
    }
    WSP_Range(body);
    Model_Set_Facing_Front(body);
    PST_Resize_WPCS(PST.WPCS, 1);
    // The body is moved into the record, so it must be complete by now, facing flags included.
    PST.WPCS(1) = std::move(body);
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.Stage_Word(1) = Model_Word(1, 0);
    PST.Step.nStep = 1, PST.Step.Current = 1;
    PST_Resize_PROC(PST.PROC, 1);
    PST_Resize_Model_List(PST.PROC(1).Models, 1);
    PST.PROC(1).Models(1).Kind = 30, PST.PROC(1).Models(1).Index = 1;
    PST.PROC(1).Models(1).Display_Word = Model_Word(1, -1);
    PST.PROC(1).nMODL = 1;
    const std::int32_t id = Window(MDI_KIND_POSTPROCESSING, 0, 0, {0, 0, 1});
    for (int i = 0; i < 16; ++i) MDI.MDI_Table(id).View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    Tool.Measure_State.Open = 1;
    // With measuring already open, the probe brings its own passes, so the body is drawn twice.
    PST.Pick.Flag = 1, Select.Pick_Tool = PICK_TOOL_READOUT;
    Click(id, {0, -0.2, 0});
    View_Select_Render_CPU(id);
    ASSERT_EQ(Pick.nHit, 100);
    // 100 records of 6 words each.
    EXPECT_GE(Pick.nBuffer, 600);
    const std::vector<Hit> hits = Pick_Hits();
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(hits[static_cast<std::size_t>(i)].Names,
                  (std::vector<std::uint32_t>{6300, 1, static_cast<std::uint32_t>(i % 50 + 1)}));
    }
}

// Records that still overflow the grown buffer: it grows again, twice its length at a time, until
// they fit; where the buffer can grow no further the pick ends without a hit and tells the user.
TEST_F(Select_Render, OverflowGrowsTheBufferUntilTheRecordsFit) {
    struct Case {
        const char* name;
        std::int32_t needed; // words the pick's records take
        // The bound is the length to grow to after the first overflow; most is the largest length
        // allowed. With needed and bound both 60, the run at 6 words overflows and the run at 60
        // fits, so two runs are enough.
        std::int64_t bound, most;
        std::int32_t hits;
        // Counts the first attempt too.
        int runs;
        bool told;
    };
    constexpr std::int64_t MOST = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {"room at once", 6, 0, MOST, 7, 1, false},
        {"room after the bound", 60, 60, MOST, 7, 2, false},
        // 6, 12, 24, ..., 768 words overflow; 1536 holds them.
        {"a bound below the records: doubled until they fit", 1000, 12, MOST, 7, 9, false},
        // 6, 12, ..., 384 and then the largest buffer, 500 words, overflow.
        {"no room in the largest buffer", 1000, 12, 500, 0, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder recorder;
        Init_Module_Pick(0);
        // Starts each case from the same known length of 6 words, where the growth steps listed
        // above begin.
        Pick_Grow_Buffer(6);
        int runs = 0;
        // The callback stands for one whole pick: it looks at the present buffer length and
        // answers -1 for an overflow or a made-up count of 7. It is called again after each
        // growth, so it must be repeatable.
        const std::int32_t hits = Select_Until_Fits(
            [&] {
                ++runs;
                return Pick.nBuffer >= c.needed ? 7 : -1;
            },
            c.bound, c.most);
        // When even the largest buffer overflows the result is 0, not -1, so callers see a pick
        // without hits.
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(runs, c.runs);
        if (!c.told) {
            EXPECT_GE(Pick.nBuffer, c.needed);
        }
        ASSERT_EQ(recorder.Boxes.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(recorder.Boxes[0].Text,
                      "The pick found more items than it can hold; nothing was picked. Pick in a smaller "
                      "region.");
        }
    }
}

// ---- On screen: OpenGL's selection mode and the CPU pick agree ----

void Expect_Same_Hits(const std::vector<Hit>& gl, const std::vector<Hit>& cpu, const std::string& what) {
    // Stops here on a mismatch, because the loop indexes both lists by the length of the first.
    // The stop leaves this function alone; the caller carries on.
    ASSERT_EQ(gl.size(), cpu.size()) << what;
    for (std::size_t i = 0; i < gl.size(); ++i) {
        EXPECT_EQ(gl[i].Names, cpu[i].Names) << what << " record " << i;
        // The renderer keeps depths in single precision.
        EXPECT_NEAR(static_cast<double>(gl[i].Zmin), static_cast<double>(cpu[i].Zmin), 1e-5 * Z_SCALE)
            << what;
        EXPECT_NEAR(static_cast<double>(gl[i].Zmax), static_cast<double>(cpu[i].Zmax), 1e-5 * Z_SCALE)
            << what;
    }
}

// Picks with both methods at the current Mouse_Drag; returns the hits of the OpenGL pass.
std::vector<Hit> Both(std::int32_t id, const std::string& what) {
    Select_Pick_Method = Select_Method::GL;
    View_Select_Render(id);
    EXPECT_GE(Pick.nHit, 0) << what;
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    // The pass has to switch back from selection mode. If the context stayed in it, later drawing
    // would put no pixels on the screen.
    EXPECT_EQ(mode, GL_RENDER) << what;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << what;
    // Has to be copied before the CPU pick runs, which writes its records into the same module.
    const std::vector<Hit> gl = Pick_Hits();
    Select_Pick_Method = Select_Method::CPU;
    View_Select_Render(id);
    const std::vector<Hit> cpu = Pick_Hits();
    Select_Pick_Method = Select_Method::Auto;
    Expect_Same_Hits(gl, cpu, what);
    return gl;
}

// Adds nothing to the fixture but a suite name of its own for the tests that need a real context.
class Select_Render_Display : public Select_Render {};

TEST_F(Select_Render_Display, OpenGLSelectionAndCpuPickGiveTheSameRecords) {
    for (int scale : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "device pixel ratio " << scale);
        // The second round builds its window from empty modules again, with the same id as in the
        // first round.
        Reset_Modules();
        Offscreen_Context context;
        ASSERT_TRUE(context.Make(200 * scale, 290 * scale));
        const std::int32_t id = Cube_Window(scale);
        GL_Set_Default_State(id, 0);
        const Model& cube = PRJ.WPCS(1);
        for (int f : Facing_Faces()) {
            Click(id, Centroid(cube, f));
            const std::vector<Hit> hits = Both(id, "face " + std::to_string(f));
            bool found = false;
            for (const Hit& h : hits) found = found || static_cast<int>(h.Names[2]) == f;
            EXPECT_TRUE(found) << f;
        }
        // A corner and an edge of the cube (several faces), outside, and a drag over everything.
        Click(id, {0.5, 0.5, 0.5});
        // At least three, since three visible sides meet in this corner; how many triangles touch
        // it depends on how each side is split.
        EXPECT_GE(Both(id, "corner").size(), 3u);
        Click(id, {0.5, 0.5, 0.0});
        EXPECT_GE(Both(id, "edge").size(), 2u);
        // Scaled with the window, so that the click stays in the same place of the picture at both
        // ratios.
        Mouse_Drag.P0[0] = Mouse_Drag.P2[0] = 3 * scale;
        Mouse_Drag.P0[1] = Mouse_Drag.P2[1] = 3 * scale;
        EXPECT_TRUE(Both(id, "outside").empty());
        Mouse_Drag.P0[0] = 0, Mouse_Drag.P0[1] = 0;
        Mouse_Drag.P2[0] = 200 * scale, Mouse_Drag.P2[1] = 200 * scale;
        EXPECT_EQ(Both(id, "drag").size(), 6u);
    }
}

TEST_F(Select_Render_Display, SymmetryPlanesSeenFromBehindArePickedAlike) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(200, 200));
    PRE_Resize_SYMM(PRE.SYMM, 2);
    // Plane 1 faces the viewer, plane 2 (behind it) faces away; both are pickable.
    for (int i = 1; i <= 2; ++i) {
        Model& m = PRE.SYMM(i);
        Model_Resize_V3(m, 3);
        m.V3.nXYZ = 3;
        const double z = i == 1 ? 0.2 : -0.2;
        const double xyz[9] = {-0.8, -0.8, z, 0.8, -0.8, z, 0, 0.8, z};
        for (int k = 1; k <= 9; ++k) m.V3.XYZ(k) = xyz[k - 1];
        Model_Resize_T3(m, 1);
        m.T3.nFace = 1;
        // Plane 1 runs counter-clockwise and plane 2, with its last two corners swapped,
        // clockwise. The normals below agree with that, so plane 2 really shows its back and would
        // be lost if back faces were culled.
        m.T3.Face(1) = 1, m.T3.Face(2) = i == 1 ? 2 : 3, m.T3.Face(3) = i == 1 ? 3 : 2;
        m.T3.Norm(3) = i == 1 ? 1 : -1;
        m.T3.Type(1) = 1;
    }
    const std::int32_t id = Window(MDI_KIND_PREPROCESSING, 0, 1, {0, 0, 1});
    for (int i = 0; i < 16; ++i) MDI.MDI_Table(id).View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    GL_Set_Default_State(id, 0);
    // The open symmetry dialog makes the planes the one pass of this window.
    SYMM_Dialog.Open = 1;
    Click(id, {0, -0.2, 0});
    const std::vector<Hit> hits = Both(id, "planes");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Names, (std::vector<std::uint32_t>{5200, 1, 1}));
    EXPECT_EQ(hits[1].Names, (std::vector<std::uint32_t>{5200, 2, 1}));
    // Plane 1 lies at z = 0.2 and plane 2 at -0.2: a larger z in the view is nearer.
    EXPECT_LT(hits[0].Zmin, hits[1].Zmin); // the nearer plane has the smaller depth
}

} // namespace

TEST_F(Select_Render_Display, QuadrilateralsOfAMixedBodyAreNamedAfterItsTriangles) {
    // A sphere of triangles at the poles and quadrilaterals between, seen from the side: a click at
    // the centre of each quadrilateral facing the viewer picks entity nT3 + q, by both methods.
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(200, 290));
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = Sphere(4, 6);
    const Model& body = PRJ.WPCS(1);
    // Both kinds of face must be present. Without triangles the offset nT3 would be 0 and a
    // missing offset would go unnoticed.
    ASSERT_GT(body.T3.nFace, 0);
    ASSERT_GT(body.Q4.nFace, 0);
    const std::int32_t id = Window(MDI_KIND_PROJECT, 30, 1, {1, 0.3, 0.2});
    Model_Update_Face_Facing(id, PRJ.WPCS(1));
    Tool.Measure_State.Open = 1;
    GL_Set_Default_State(id, 0);
    int checked = 0;
    for (int q = 1; q <= body.Q4.nFace; ++q) {
        // A quadrilateral turned away is not drawn by the pick, so a click on it could not find
        // it.
        if (body.Q4.Show(q) != 1) continue;
        Point c{0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            // The corners of quadrilateral q are entries 4q - 3 to 4q, so number 2 has entries 5
            // to 8.
            const int v = body.Q4.Face(4 * q - 3 + k);
            for (int j = 0; j < 3; ++j) c[j] += body.V3.XYZ(3 * v - 2 + j) / 4;
        }
        Click(id, c);
        const std::vector<Hit> hits = Both(id, "quadrilateral " + std::to_string(q));
        bool found = false;
        for (const Hit& h : hits)
            found = found || (h.Names.size() == 3 && static_cast<int>(h.Names[2]) == body.T3.nFace + q);
        EXPECT_TRUE(found) << q;
        ++checked;
    }
    // Keeps the test from passing with an empty loop should no quadrilateral face the viewer.
    EXPECT_GE(checked, 3);
}
