// The gesture machine of the views, headless: press, move and release sequences with their key
// states give the acts asked of the window, the gesture left and the standing mouse mode.
#include "gl/view_gestures.h"

#include "model/records/post_record.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes every act as a word.
class Recorder : public View_Gesture_Acts {
public:
    // Words are joined by single blanks and the tests compare the whole string, so a missing,
    // extra or reordered act fails the case. An empty Log means that no act was asked for.
    std::string Log;
    // The answer Pick_Hit gives. With 0 a click ends as "select click", with 1 as "select click
    // redraw"; a box pick is followed by a redraw even with 0.
    std::int32_t Hit_Result = 0;
    void Put(const std::string& word) { Log += (Log.empty() ? "" : " ") + word; }
    // The drag steps move P1 up to P2, as the view's steps do.
    void Step_Done() { Mouse_Drag.P1[0] = Mouse_Drag.P2[0], Mouse_Drag.P1[1] = Mouse_Drag.P2[1]; }
    // Step_Done is part of the act's contract: the dead band is measured from the last step. In
    // the middle drag 50, 60, 51 the second pan is expected because 51 lies 9 pixels from 60,
    // though it is 1 pixel from the press.
    void Pan_Step(std::int32_t) override { Put("pan"), Step_Done(); }
    void Orbit_Step(std::int32_t) override { Put("orbit"), Step_Done(); }
    void Zoom(std::int32_t, std::int32_t mode) override {
        Put("zoom" + std::to_string(mode));
        // Mode 0 is the dynamic zoom, asked for while dragging, so it moves P1 up like the pan and
        // orbit steps. Mode 1, the zoom to the band, leaves the points alone.
        if (mode == 0) Step_Done();
    }
    void Wheel_Zoom(std::int32_t, std::int32_t direction, std::int32_t last) override {
        // The std::string around the mark makes the + a concatenation; two plain character
        // pointers can't be added. Any direction other than 1 is written as "out".
        Put((direction == 1 ? "in" : "out") + std::string(last ? "!" : ""));
    }
    void Update_Facing(std::int32_t) override { Put("facing"); }
    void Quick_Frame(std::int32_t) override { Put("quick"); }
    void Redraw(std::int32_t) override { Put("redraw"); }
    void Rubber_Band(std::int32_t) override { Put("band"); }
    // Logged as a word of its own so that the cases can show that the selection rendering comes
    // before the hit test that follows it.
    void Select_Render(std::int32_t) override { Put("select"); }
    std::int32_t Pick_Hit(std::int32_t, std::int32_t kind) override {
        Put(kind == PICK_CLICK ? "click" : "box");
        return Hit_Result;
    }
    std::int32_t Symmetry_Plane_Delete(std::int32_t, std::int32_t kind) override {
        Put(kind == PICK_CLICK ? "symm-click" : "symm-box");
        // A fixed 0 reports no change, which is why the click in pick state -1 is expected to end
        // without a redraw.
        return 0;
    }
    bool Drag_Step(std::int32_t, std::int32_t state) override {
        // The state is part of the word, so "drag8888" also proves that the pick state was handed
        // through to the step.
        Put("drag" + std::to_string(state));
        return true;
    }
    void Context_Menu(std::int32_t, int x, int y) override {
        // The point is written as received. A release at 51,49 must give "menu@51,49", so the menu
        // gets client pixels with y from the top, not the y-up values kept in Mouse_Drag.
        Put("menu@" + std::to_string(x) + "," + std::to_string(y));
    }
    void Graph_Menu(std::int32_t, int, int) override { Put("graph"); }
    void Zoom_Extents(std::int32_t) override { Put("extents"); }
};

// Bits that the cases join with |, short so that an event fits on one line.
constexpr int L = MOUSE_KEY_LEFT, R = MOUSE_KEY_RIGHT, M = MOUSE_KEY_MIDDLE, S = MOUSE_KEY_SHIFT,
              C = MOUSE_KEY_CONTROL;

enum class Ev { LDown, LUp, RDown, RUp, MDown, MUp, Move, Wheel, MDbl };

// A press carries its own button in Keys and a release no longer does, as in Windows mouse
// messages: {LDown, L} is followed by {LUp, 0}, or {LUp, S} while Shift is still held.
struct Event {
    Ev What;
    int Keys; // key state, or the wheel delta
    int X, Y; // client pixels, y from the top
};

// Plays one event on window 1, the one SetUp makes. There is no default branch, so a new Ev value
// without a case here would be dropped without a failure at run time.
void Send(const Event& e) {
    switch (e.What) {
    case Ev::LDown:
        return View_LButton_Down(1, e.Keys, e.X, e.Y);
    case Ev::LUp:
        return View_LButton_Up(1, e.Keys, e.X, e.Y);
    case Ev::RDown:
        return View_RButton_Down(1, e.Keys, e.X, e.Y);
    case Ev::RUp:
        return View_RButton_Up(1, e.Keys, e.X, e.Y);
    case Ev::MDown:
        return View_MButton_Down(1, e.Keys, e.X, e.Y);
    case Ev::MUp:
        return View_MButton_Up(1, e.Keys, e.X, e.Y);
    case Ev::Move:
        return View_Mouse_Move(1, e.Keys, e.X, e.Y);
    case Ev::Wheel:
        return View_Mouse_Wheel(1, e.Keys, e.X, e.Y);
    case Ev::MDbl:
        // The double click takes just the window id; Keys, X and Y of the event are ignored.
        return View_MButton_DblClk(1);
    }
}

// The window table, Mouse_Drag, Select and PST are globals shared with other tests in the program,
// so they are reset both before and after each test.
class View_Gestures : public ::testing::Test {
protected:
    void SetUp() override {
        MDI_Resize(MDI.MDI_Table, 1);
        Window_View& v = MDI.MDI_Table(1);
        v = Window_View{};
        v.Kind = MDI_KIND_PROJECT;
        // A 200 x 100 drawing area; the panel band below it is outside the viewport.
        v.Client_Area[2] = 200, v.Client_Area[3] = 100;
        // With a height of 100, a press at y 120 falls outside. The 90 doesn't enter the stored
        // points: y 30 from the top becomes 100 - 30 = 70.
        v.Viewport[1] = 90, v.Viewport[2] = 200, v.Viewport[3] = 100;
        Mouse_Drag = Mouse_Drag_Module{};
        Select = Select_Module{};
        PST.Variable = 0;
        View_Set_Gesture_Acts(&acts_);
    }
    void TearDown() override {
        // The machine holds a pointer to acts_, which dies with the fixture, so it must be taken
        // back here. Null brings back the default acts.
        View_Set_Gesture_Acts(nullptr);
        MDI_Resize(MDI.MDI_Table, 0);
        Select = Select_Module{};
        Mouse_Drag = Mouse_Drag_Module{};
        PST.Variable = 0;
    }
    Recorder acts_;
};

TEST_F(View_Gestures, SequencesGiveTheirActsAndLeaveTheirMode) {
    const struct Case {
        const char* Name;
        std::int16_t Mode; // standing mouse mode before
        std::int32_t Pick; // Select.Pick_Mode
        std::vector<Event> Events;
        // "facing" follows the gesture in force at the release, not what happened earlier: orbit
        // then Shift ends with "pan quick redraw", while pan then Ctrl ends with "orbit quick
        // facing redraw". For the wheel, one notch gives 3 steps plus the marked last one, two
        // notches give 6 plus the last.
        std::string Acts;
        // With no standing mode, a drag with a modifier leaves its own: Shift+left 1, Shift+right
        // 2, Ctrl+left 3, Ctrl+right 4. In the cases that start with a mode, it is unchanged at
        // the end.
        std::int16_t Mode_After;
    } cases[] = {
        {"orbit mode: a plain left drag orbits, the release refreshes facing and redraws",
         3,
         0,
         {{Ev::LDown, L, 50, 50}, {Ev::Move, L, 60, 50}, {Ev::LUp, 0, 60, 50}},
         "orbit quick facing redraw",
         3},
        {"moves within the 3-pixel dead band of the last step do nothing",
         3,
         0,
         {{Ev::LDown, L, 50, 50},
          {Ev::Move, L, 52, 48},
          {Ev::Move, L, 53, 50},
          {Ev::Move, L, 55, 52},
          {Ev::LUp, 0, 55, 52}},
         "orbit quick facing redraw",
         3},
        {"Shift pressed mid-drag pans from the next step on",
         3,
         0,
         {{Ev::LDown, L, 50, 50}, {Ev::Move, L, 60, 50}, {Ev::Move, L | S, 70, 50}, {Ev::LUp, S, 70, 50}},
         "orbit quick pan quick redraw",
         3},
        {"Ctrl pressed mid-drag in the pan mode orbits",
         1,
         0,
         {{Ev::LDown, L, 50, 50}, {Ev::Move, L, 60, 50}, {Ev::Move, L | C, 70, 50}, {Ev::LUp, C, 70, 50}},
         "pan quick orbit quick facing redraw",
         1},
        {"Ctrl+left with no mode orbits and leaves mode 3",
         0,
         0,
         {{Ev::LDown, L | C, 50, 50}, {Ev::Move, L | C, 60, 40}, {Ev::LUp, C, 60, 40}},
         "orbit quick facing redraw",
         3},
        {"Shift+left with no mode leaves mode 1",
         0,
         0,
         {{Ev::LDown, L | S, 50, 50}, {Ev::Move, L | S, 60, 40}, {Ev::LUp, S, 60, 40}},
         "pan quick redraw",
         1},
        {"Shift+right draws the band, zooms to it, opens no menu and leaves mode 2",
         0,
         0,
         {{Ev::RDown, R | S, 50, 50}, {Ev::Move, R | S, 80, 70}, {Ev::RUp, S, 80, 70}},
         "band zoom1 redraw",
         2},
        {"Ctrl+right zooms dynamically and leaves mode 4",
         0,
         0,
         {{Ev::RDown, R | C, 50, 50}, {Ev::Move, R | C, 50, 40}, {Ev::RUp, C, 50, 40}},
         "zoom0 quick redraw",
         4},
        {"Shift+Ctrl+left zooms dynamically; a standing mode stays",
         3,
         0,
         {{Ev::LDown, L | S | C, 50, 50}, {Ev::Move, L | S | C, 50, 40}, {Ev::LUp, S | C, 50, 40}},
         "zoom0 quick redraw",
         3},
        {"a still right click opens the menu at the release point",
         3,
         0,
         {{Ev::RDown, R, 50, 50}, {Ev::RUp, 0, 51, 49}},
         "menu@51,49",
         3},
        {"a plain right drag does nothing and opens no menu",
         3,
         0,
         {{Ev::RDown, R, 50, 50}, {Ev::Move, R, 80, 50}, {Ev::RUp, 0, 80, 50}},
         "",
         3},
        {"right + Shift + Ctrl is plain: a still release opens the menu",
         3,
         0,
         {{Ev::RDown, R | S | C, 50, 50}, {Ev::RUp, S | C, 50, 50}},
         "menu@50,50",
         3},
        {"middle pans; back within 3 pixels of the press still redraws as it moved",
         3,
         0,
         {{Ev::MDown, M, 50, 50}, {Ev::Move, M, 60, 50}, {Ev::Move, M, 51, 50}, {Ev::MUp, 0, 51, 50}},
         "pan quick pan quick redraw",
         3},
        {"middle + Shift draws the band and zooms to it",
         3,
         0,
         {{Ev::MDown, M | S, 50, 50}, {Ev::Move, M | S, 80, 70}, {Ev::MUp, S, 80, 70}},
         "band zoom1 redraw",
         3},
        {"middle + Ctrl is plain and does nothing",
         3,
         0,
         {{Ev::MDown, M | C, 50, 50}, {Ev::Move, M | C, 80, 70}, {Ev::MUp, C, 80, 70}},
         "",
         3},
        {"a press outside the viewport (the panel band) starts nothing",
         3,
         0,
         {{Ev::LDown, L, 50, 120}, {Ev::Move, L, 80, 50}, {Ev::LUp, 0, 80, 50}},
         "",
         3},
        {"a move outside the viewport is ignored",
         3,
         0,
         {{Ev::LDown, L, 50, 50}, {Ev::Move, L, 250, 50}, {Ev::LUp, 0, 51, 50}},
         "",
         3},
        {"pick state 1, no mode: a click picks and redraws only on a change",
         0,
         1,
         {{Ev::LDown, L, 50, 50}, {Ev::Move, L, 52, 51}, {Ev::LUp, 0, 52, 51}},
         "select click",
         0},
        {"pick state 1, no mode: a drag draws the band, box-picks and redraws",
         0,
         1,
         {{Ev::LDown, L, 50, 50}, {Ev::Move, L, 80, 70}, {Ev::LUp, 0, 80, 70}},
         "band select box redraw",
         0},
        {"pick state 1 in the orbit mode: the drag orbits, then box-picks",
         3,
         1,
         {{Ev::LDown, L, 50, 50}, {Ev::Move, L, 80, 50}, {Ev::LUp, 0, 80, 50}},
         "orbit quick facing redraw select box redraw",
         3},
        {"pick state -1: a click deletes symmetry planes",
         0,
         -1,
         {{Ev::LDown, L, 50, 50}, {Ev::LUp, 0, 50, 50}},
         "select symm-click",
         0},
        {"pick state 8888: the drag translates and redraws what moved",
         0,
         PICK_STATE_DRAG_TRANSLATE,
         {{Ev::LDown, L, 50, 50}, {Ev::Move, L, 60, 50}, {Ev::LUp, 0, 60, 50}},
         "drag8888 redraw redraw",
         0},
        {"no mode, no pick: a still left click does nothing",
         0,
         0,
         {{Ev::LDown, L, 50, 50}, {Ev::LUp, 0, 50, 50}},
         "",
         0},
        {"a second button during a drag makes the press plain",
         3,
         0,
         {{Ev::LDown, L, 50, 50},
          {Ev::RDown, L | R, 50, 50},
          {Ev::Move, L | R, 70, 50},
          {Ev::RUp, L, 70, 50}},
         "",
         3},
        {"a middle pan while a tool waits leaves mode 1: a left drag pans and box-picks, a click picks",
         0,
         1,
         {{Ev::MDown, M, 50, 50},
          {Ev::Move, M, 60, 50},
          {Ev::MUp, 0, 60, 50},
          {Ev::LDown, L, 50, 50},
          {Ev::Move, L, 60, 50},
          {Ev::LUp, 0, 60, 50},
          {Ev::LDown, L, 50, 50},
          {Ev::LUp, 0, 50, 50}},
         "pan quick redraw pan quick redraw select box redraw select click",
         1},
        {"less than a notch does nothing", 3, 0, {{Ev::Wheel, 119, 50, 50}}, "", 3},
        {"one notch forward: four 10 % steps in, the last marked, then a quick frame",
         3,
         0,
         {{Ev::Wheel, 120, 50, 50}},
         "in in in in! quick",
         3},
        {"two notches back: six steps out plus the last",
         0,
         0,
         {{Ev::Wheel, -240, 50, 50}},
         "out out out out out out out! quick",
         0},
        {"middle double click fits the workpiece", 3, 0, {{Ev::MDbl, 0, 0, 0}}, "extents", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // SetUp runs once for the whole table, so what one case leaves behind has to be cleared by
        // hand before the next.
        acts_.Log.clear();
        Mouse_Drag = Mouse_Drag_Module{};
        // Comes after the reset of Mouse_Drag, so that the reset can't disturb the state the case
        // starts from.
        Mouse_Set_State(GESTURE_NONE, c.Mode);
        Select.Pick_Mode = c.Pick;
        // The middle double click sets this flag on the window, which lives on through all the
        // cases.
        MDI.MDI_Table(1).Fit_Workpiece_Only = 0;
        for (const Event& e : c.Events) Send(e);
        EXPECT_EQ(acts_.Log, c.Acts);
        // Checked after every case, including the one with a second button, where the right
        // release ends the gesture although the left button is still down.
        EXPECT_EQ(Mouse_Gesture(), GESTURE_NONE);
        EXPECT_EQ(Mouse_Mode(), c.Mode_After);
    }
}

TEST_F(View_Gestures, PointsAreStoredYUpAndTheWheelSetsItsMarker) {
    Mouse_Set_State(GESTURE_NONE, 3);
    View_LButton_Down(1, L, 40, 30);
    EXPECT_EQ(Mouse_Drag.P0[0], 40);
    // y is turned over in the viewport height: 100 - 30 = 70. The move to y 20 below gives 80 in
    // the same way.
    EXPECT_EQ(Mouse_Drag.P0[1], 70);
    // In the orbit mode a press without modifiers is still the plain gesture; the standing mode
    // decides what its drag does.
    EXPECT_EQ(Mouse_Gesture(), GESTURE_PLAIN);
    View_Mouse_Move(1, L, 40, 20);
    EXPECT_EQ(Mouse_Drag.P2[1], 80);
    // The 10 pixels from y 30 to y 20 are beyond the dead band, so the move counts.
    EXPECT_EQ(Mouse_Drag.Moved, 1);
    View_LButton_Up(1, 0, 40, 20);
    // A new press clears the moved flag.
    View_RButton_Down(1, R, 40, 20);
    // Were the flag left from the earlier drag, this still right click would be taken for a drag
    // and open no menu.
    EXPECT_EQ(Mouse_Drag.Moved, 0);
    View_RButton_Up(1, 0, 40, 20);

    View_Mouse_Wheel(1, 60, 10, 10);
    // Half a notch, 60 of 120, must leave the marker untouched.
    EXPECT_EQ(Mouse_Drag.Wheel_Marker, 0);
    View_Mouse_Wheel(1, -120, 10, 10);
    EXPECT_EQ(Mouse_Drag.Wheel_Marker, MOUSE_DRAG_WHEEL_MARKER);
    // A wheel turn also stores its point, y up: 100 - 10 = 90.
    EXPECT_EQ(Mouse_Drag.P2[1], 90);
    MDI.MDI_Table(1).Fit_Workpiece_Only = 0;
    View_MButton_DblClk(1);
    EXPECT_EQ(MDI.MDI_Table(1).Fit_Workpiece_Only, 1);
}

TEST_F(View_Gestures, TheContextMenuFollowsTheWindowKindAndTheGraphInset) {
    // Viewport 200 x 100: half = 50, the inset spans x 0..74 and y 50..99 (from the top).
    const struct {
        const char* Name;
        std::int32_t Kind;
        // Goes into the upper 16 bits of PST.Variable. Of the values tried, 116 and -122 bring up
        // the graph menu on the inset; 121 and 0 give the ordinary menu there.
        std::int16_t Curve;
        // 74,50 is the inset's last column and first row; x 75 and y 49 are the first pixels
        // outside it.
        int X, Y;
        const char* Acts;
    } cases[] = {
        {"workspace window", MDI_KIND_WORKSPACE, 0, 10, 90, "menu@10,90"},
        {"pre-processing window", MDI_KIND_PREPROCESSING, 0, 10, 90, "menu@10,90"},
        {"post-processing, curve 116, on the inset", MDI_KIND_POSTPROCESSING, 116, 10, 90, "graph"},
        {"post-processing, curve -122, on the inset", MDI_KIND_POSTPROCESSING, -122, 74, 50, "graph"},
        {"post-processing, curve 116, right of the inset", MDI_KIND_POSTPROCESSING, 116, 75, 90,
         "menu@75,90"},
        {"post-processing, curve 116, above the inset", MDI_KIND_POSTPROCESSING, 116, 10, 49, "menu@10,49"},
        {"post-processing, curve 121, on the inset", MDI_KIND_POSTPROCESSING, 121, 10, 90, "menu@10,90"},
        {"post-processing, no curve", MDI_KIND_POSTPROCESSING, 0, 10, 90, "menu@10,90"},
        {"graph window", 20, 0, 10, 90, ""},
        {"plot window", MDI_KIND_PLOT, 0, 10, 90, ""},
        {"stage or DXF window", MDI_KIND_STAGE, 0, 10, 90, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        acts_.Log.clear();
        MDI.MDI_Table(1).Kind = c.Kind;
        // The unsigned steps avoid shifting a negative number: -122 becomes 0xFF86, then
        // 0xFF860000, so the upper half reads as -122 again. The lower half stays 0.
        PST.Variable =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(c.Curve)) << 16);
        Mouse_Set_State(GESTURE_NONE, 3);
        View_RButton_Down(1, R, c.X, c.Y);
        // Released where it was pressed, so the click is still and the choice of menu depends on
        // the window kind, the curve and the point.
        View_RButton_Up(1, 0, c.X, c.Y);
        EXPECT_EQ(acts_.Log, c.Acts);
    }
}

TEST_F(View_Gestures, PicksGoToTheSinksAndAChangeRedrawsAClick) {
    // The default acts hand the hits to the sinks.
    View_Set_Gesture_Acts(nullptr);
    std::vector<std::int32_t> hits;
    // The sink is a global that captures the local hits by reference, so it has to be emptied
    // before the test returns.
    View_Pick_Hit_Sink = [&](std::int32_t id, std::int32_t kind) {
        EXPECT_EQ(id, 1);
        hits.push_back(kind);
        return 1;
    };
    Select.Pick_Mode = 1;
    View_LButton_Down(1, L, 50, 50);
    View_LButton_Up(1, 0, 50, 50);
    View_LButton_Down(1, L, 50, 50);
    View_Mouse_Move(1, L, 90, 80);
    // The pointer went 40 pixels across and 30 down since the press, so this release is a box
    // pick, unlike the still click before it.
    View_LButton_Up(1, 0, 90, 80);
    View_Pick_Hit_Sink = nullptr;
    EXPECT_EQ(hits, (std::vector<std::int32_t>{PICK_CLICK, PICK_BOX}));

    // A click that changed something redraws.
    View_Set_Gesture_Acts(&acts_);
    acts_.Hit_Result = 1;
    View_LButton_Down(1, L, 50, 50);
    View_LButton_Up(1, 0, 50, 50);
    // The earlier picks went through the default acts and left no word in the recorder, so the Log
    // holds this click alone.
    EXPECT_EQ(acts_.Log, "select click redraw");
}

} // namespace
