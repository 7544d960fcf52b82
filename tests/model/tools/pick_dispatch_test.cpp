// The routing of a pick by the waiting tool and the window's kind, over one hit buffer that holds a
// face of every body array at its own depth.
#include "tests/model/pick_hits_fixture.h"

#include "model/bodies/rotation_axis_edit.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/pick_dispatch.h"
#include "model/tools/pick_handlers.h"
#include "model/tools/pick_hits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace pick_fixture;

// Fixture that opens a window of each kind and fills every body array with one identical square,
// so a test varies only the waiting tool, window and gesture. Handlers that receive the pick
// through a callback are replaced by recorders. The others are checked through the global records
// they write.
class Pick_Routing : public Pick_Test {
protected:
    void SetUp() override {
        Pick_Test::SetUp();
        // The order matters: the PICK_DISPATCH_ window ids 1 to 5 used by the tests count the
        // windows as they are opened here. The last one, kind 3, has no bodies of its own, and no
        // pick is expected there.
        for (std::int32_t kind : {MDI_KIND_PROJECT, MDI_KIND_WORKSPACE, MDI_KIND_PREPROCESSING,
                                  MDI_KIND_POSTPROCESSING, std::int32_t{3}})
            Window(kind);
        const Model s = Square();
        Fill(PRJ.WPCS, PRJ.nWPCS, 1, s);
        Fill(PRJ.UDIE, PRJ.nUDIE, 1, s);
        Fill(PRJ.LDIE, PRJ.nLDIE, 1, s);
        Fill(WSP.Model, WSP.nModel, 1, s);
        Fill(PRE.WPCS, PRE.nWPCS, 1, s);
        Fill(PRE.UDIE, PRE.nUDIE, 1, s);
        Fill(PRE.LDIE, PRE.nLDIE, 1, s);
        Fill(PST.WPCS, PST.nWPCS, 1, s);
        Fill(PST.UDIE, PST.nUDIE, 1, s);
        Fill(PST.LDIE, PST.nLDIE, 1, s);
        CUT_Resize_Array1(CUT.WPCS, 1);
        Section_Of_Square(CUT.WPCS(1));
        // Shows the section view. Without it the section hit is not pickable, and the body hits
        // behind it would be picked in the post window instead.
        PST.Cut_Word = Model_Word(1, 0);
        // A three-dimensional project: in a two-dimensional one (type 2) the stroke pick needs
        // profile points on the die, which these squares lack.
        PRJ.Info.Type = 3;
        Tool.Axis_State = {};
        Tool.Positioner_State = {};
        Stroke_Pick = {};
        // Makes a recorder for one named handler. The inner lambda copies the name pointer because
        // the parameter is gone once the outer call returns, and it holds this, so TearDown must
        // unregister it.
        auto record = [this](const char* name) {
            return [this, name](std::int32_t& w, std::int32_t& a, std::int32_t& b, std::int32_t& c,
                                std::int32_t& s, std::int32_t& n) {
                // Appended, not assigned, so a second call or a call of the wrong handler also
                // shows up in the compared string.
                handler += name;
                result = {w, a, b, c, s, n};
            };
        };
        Measure_Set_Pick_Handler(record("measure"));
        Centering_Set_Pick_Handler(record("centering"));
        Pst_Readout_Set_Pick_Handler(record("read-out"));
        Tracking_Set_Dialog_Refresh(
            [this](std::int32_t mode) { handler += "tracking " + std::to_string(mode); });
        // Upper dies nearest in the project, pre-processing and post body blocks; the workpiece
        // section nearer still; the workspace model on its own.
        Set_Hits({{10, 1300, 1, 1},
                  {20, 2300, 1, 1},
                  {15, 2600, 1, 1},
                  {30, 2900, 1, 1},
                  {20, 4300, 1, 1},
                  {15, 4600, 1, 1},
                  {30, 4900, 1, 1},
                  {20, 6300, 1, 1},
                  {15, 6600, 1, 1},
                  {30, 6900, 1, 1},
                  {12, 8300, 1, 1}});
        // Corner 2 lies at pixel (70, 50), one pixel across and two down from the press, so every
        // face hit resolves to node 2.
        Press_At(69, 52); // corner 2 of every square
    }
    void TearDown() override {
        // The handlers are global and capture this fixture, so they must be cleared before it is
        // destroyed.
        Measure_Set_Pick_Handler(nullptr);
        Centering_Set_Pick_Handler(nullptr);
        Pst_Readout_Set_Pick_Handler(nullptr);
        Tracking_Set_Dialog_Refresh(nullptr);
        Tool.Axis_State = {};
        Tool.Positioner_State = {};
        Stroke_Pick = {};
        Pick_Test::TearDown();
    }
    std::string handler;
    Hit_Result result;
};

constexpr std::int32_t PICK_DISPATCH_PROJECT = 1, PICK_DISPATCH_WORKSPACE = 2, PICK_DISPATCH_PRE_W = 3,
                       PICK_DISPATCH_POST = 4, PICK_DISPATCH_GRAPH = 5; // window ids
// The word of an empty slot when a section was picked: body 0 but still the section source, so it
// differs from the plain 0 of a body pick.
constexpr std::int32_t PICK_DISPATCH_S = Body_Word(0, PICK_SOURCE_SECTION);

TEST_F(Pick_Routing, ToolAndWindowKindChooseRoutinesAndHandler) {
    // The transform tool stores a point only when a page is set. On the displacement page the
    // first pick goes into slot 0, which is checked at the end.
    Tool.Positioner_State.Transform_Mode = Model_Word(TRANSFORM_PAGE_MOVE, TRANSFORM_MOVE_DISPLACEMENT);
    const struct {
        std::int32_t Tool, Window;
        const char* Handler; // "" with found 1: a handler of its own record (checked below)
        std::int32_t Found, Workpiece, Upper, Lower;
    } cases[] = {
        {PICK_TOOL_MEASURE, PICK_DISPATCH_PROJECT, "measure", 1, 0, 1, 0},
        {PICK_TOOL_MEASURE, PICK_DISPATCH_WORKSPACE, "measure", 1, 1, 0, 0},
        {PICK_TOOL_MEASURE, PICK_DISPATCH_PRE_W, "measure", 1, 0, 1, 0},
        {PICK_TOOL_MEASURE, PICK_DISPATCH_POST, "measure", 1, Body_Word(1, 1), PICK_DISPATCH_S,
         PICK_DISPATCH_S},
        {PICK_TOOL_MEASURE, PICK_DISPATCH_GRAPH, "", 0, 0, 0, 0},
        {PICK_TOOL_AXIS, PICK_DISPATCH_PROJECT, "", 1, 0, 0, 0},
        {PICK_TOOL_AXIS, PICK_DISPATCH_WORKSPACE, "", 1, 0, 0, 0},
        {PICK_TOOL_AXIS, PICK_DISPATCH_PRE_W, "", 0, 0, 0, 0},
        {PICK_TOOL_CENTERING, PICK_DISPATCH_PRE_W, "centering", 1, 0, 1, 0},
        {PICK_TOOL_CENTERING, PICK_DISPATCH_PROJECT, "", 0, 0, 0, 0},
        {PICK_TOOL_TRANSFORM, PICK_DISPATCH_PRE_W, "", 1, 0, 0, 0},
        {PICK_TOOL_TRANSFORM, PICK_DISPATCH_POST, "", 0, 0, 0, 0},
        {PICK_TOOL_READOUT, PICK_DISPATCH_POST, "read-out", 1, Body_Word(1, 1), PICK_DISPATCH_S,
         PICK_DISPATCH_S},
        {PICK_TOOL_READOUT, PICK_DISPATCH_PRE_W, "", 0, 0, 0, 0},
        {PICK_TOOL_TRACKING, PICK_DISPATCH_POST, "tracking 2", 1, 0, 0, 0},
        {PICK_TOOL_TRACKING, PICK_DISPATCH_PROJECT, "", 0, 0, 0, 0},
        {PICK_TOOL_STROKE, PICK_DISPATCH_PRE_W, "", 1, 0, 0, 0},
        {PICK_TOOL_STROKE, PICK_DISPATCH_POST, "", 0, 0, 0, 0},
        {PICK_TOOL_SYMMETRY, PICK_DISPATCH_PRE_W, "", 1, 0, 0, 0},
        {PICK_TOOL_SYMMETRY, PICK_DISPATCH_PROJECT, "", 0, 0, 0, 0},
        {0, PICK_DISPATCH_PRE_W, "", 0, 0, 0, 0},
        {4, PICK_DISPATCH_PRE_W, "", 0, 0, 0, 0},
        {99, PICK_DISPATCH_POST, "", 0, 0, 0, 0},
    };
    // Only the recorder fields are cleared between cases. The tools' own records carry over, so
    // the checks after the loop see the sum of all cases.
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.Tool) + " in window " + std::to_string(c.Window);
        Select.Pick_Tool = c.Tool;
        handler.clear();
        result = {};
        // Starts at -1 so that a route which leaves the flag unwritten fails, even where 0 is
        // expected.
        std::int32_t found = -1;
        Pick_Route_Hits(c.Window, PICK_GESTURE_CLICK, found);
        EXPECT_EQ(found, c.Found) << at;
        EXPECT_EQ(handler, c.Handler) << at;
        // Tracking reports only a mode to its recorder, so there is no slot or node to compare.
        if (handler.empty() || c.Tool == PICK_TOOL_TRACKING) continue;
        EXPECT_EQ(result.Window, c.Window) << at;
        EXPECT_EQ(result.Workpiece, c.Workpiece) << at;
        // In the post window the section at depth 12 beats the upper die at 15, giving
        // Body_Word(1, 1) here. In the project the die at 15 beats the workpiece at 20, giving 0
        // here and 1 for the upper die.
        EXPECT_EQ(result.Upper_Die, c.Upper) << at;
        EXPECT_EQ(result.Lower_Die, c.Lower) << at;
        EXPECT_EQ(result.Node, 2) << at;
    }
    // The handlers with records of their own got the upper die's corner 2 (4, 0, 0).
    EXPECT_EQ(Tool.Axis_State.Last_Point, 2); // project, then workspace
    EXPECT_EQ(Tool.Positioner_State.Pick_Object[0], 1);
    EXPECT_EQ(Tool.Positioner_State.Pick_Node[0], 2);
    // One tracking case picks, so one point. Tracking takes the workpiece face at depth 20
    // although the upper die at 15 is nearer.
    EXPECT_EQ(PST.Track.nPoint, 1);
}

// A drag, an empty or overflowed hit buffer and window 0 pick nothing in any routed tool.
TEST_F(Pick_Routing, DragsEmptyBuffersAndNoWindowPickNothing) {
    const std::int32_t tools[] = {PICK_TOOL_SYMMETRY, PICK_TOOL_STROKE,    PICK_TOOL_MEASURE,
                                  PICK_TOOL_AXIS,     PICK_TOOL_CENTERING, PICK_TOOL_TRANSFORM,
                                  PICK_TOOL_READOUT,  PICK_TOOL_TRACKING};
    const std::int32_t hits = Pick.nHit;
    for (std::int32_t tool : tools)
        for (std::int32_t window :
             {PICK_DISPATCH_PROJECT, PICK_DISPATCH_WORKSPACE, PICK_DISPATCH_PRE_W, PICK_DISPATCH_POST}) {
            Select.Pick_Tool = tool;
            // Ways 0 to 3 are a box gesture, an empty buffer, an overflowed buffer and window 0.
            // Each breaks one condition and keeps the other two valid.
            for (int way = 0; way < 4; ++way) {
                // Set anew on each pass, so ways 0 and 3 run with the full hit buffer and cannot
                // pass merely because it is empty.
                Pick.nHit = way == 1 ? 0 : way == 2 ? -1 : hits;
                std::int32_t found = -1;
                Pick_Route_Hits(way == 3 ? 0 : window, way == 0 ? PICK_GESTURE_BOX : PICK_GESTURE_CLICK,
                                found);
                EXPECT_EQ(found, 0) << tool << " " << window << " " << way;
            }
        }
    // The string is never cleared in the loops, so this one check covers every pass.
    EXPECT_EQ(handler, "");
    EXPECT_EQ(Tool.Axis_State.Last_Point, 0);
    EXPECT_EQ(PST.Track.nPoint, 0);
}

} // namespace
