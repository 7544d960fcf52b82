#include "gl/view_gestures.h"

#include "gl/facing_flags.h"
#include "gl/select_render.h"
#include "gl/view_navigation.h"
#include "model/records/post_record.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <cstdlib>

std::function<std::int32_t(std::int32_t, std::int32_t)> View_Pick_Hit_Sink;
std::function<std::int32_t(std::int32_t, std::int32_t)> View_Symmetry_Delete_Sink;

namespace {
const Hook_Registration View_Symmetry_Delete_Sink_Registration(
    "View_Symmetry_Delete_Sink", [] { return static_cast<bool>(View_Symmetry_Delete_Sink); },
    [] { View_Symmetry_Delete_Sink = {}; });
} // namespace

namespace {
const Hook_Registration View_Pick_Hit_Sink_Registration(
    "View_Pick_Hit_Sink", [] { return static_cast<bool>(View_Pick_Hit_Sink); },
    [] { View_Pick_Hit_Sink = {}; });
} // namespace

void View_Gesture_Acts::Pan_Step(std::int32_t id) { View_Pan(id, 0); }
void View_Gesture_Acts::Orbit_Step(std::int32_t id) { View_Rotate(id, 0); }
void View_Gesture_Acts::Zoom(std::int32_t id, std::int32_t mode) { View_Zoom(id, mode); }
void View_Gesture_Acts::Wheel_Zoom(std::int32_t id, std::int32_t direction, std::int32_t last) {
    View_Wheel_Zoom(id, direction, last);
}
// The flags follow the view the orbit left: worked out in the frame that shows it.
void View_Gesture_Acts::Update_Facing(std::int32_t id) { View_Defer_Face_Facing(id); }
std::int32_t View_Gesture_Acts::Pick_Hit(std::int32_t id, std::int32_t click_or_box) {
    return View_Pick_Hit_Sink ? View_Pick_Hit_Sink(id, click_or_box) : 0;
}
std::int32_t View_Gesture_Acts::Symmetry_Plane_Delete(std::int32_t id, std::int32_t click_or_box) {
    return View_Symmetry_Delete_Sink ? View_Symmetry_Delete_Sink(id, click_or_box) : 0;
}

namespace {

View_Gesture_Acts default_acts;
View_Gesture_Acts* acts = &default_acts;

// The window's record, nullptr outside the table.
Window_View* View_Gestures_Window_Record(std::int32_t id) {
    return id >= 1 && id <= MDI.nMDI ? &MDI.MDI_Table(id) : nullptr;
}

constexpr std::int32_t ZOOM_RECTANGLE = 1;
constexpr std::int32_t ZOOM_STEP = 0;

// The window's viewport in the handlers' form: the point with y up from the viewport's bottom; false
// when the point lies outside the viewport (the panel band of project and workspace windows included)
// or the window has no record.
bool Viewport_Point(std::int32_t id, int x, int y, std::int32_t point[2]) {
    const Window_View* v = View_Gestures_Window_Record(id);
    if (!v) return false;
    point[0] = x;
    point[1] = v->Client_Area[3] - y;
    return x >= 0 && x < v->Client_Area[2] && y >= 0 && y < v->Client_Area[3];
}

bool Near(const std::int32_t a[2], const std::int32_t b[2]) {
    return std::abs(a[0] - b[0]) < MOUSE_DEAD_BAND && std::abs(a[1] - b[1]) < MOUSE_DEAD_BAND;
}

void Set_Point(std::int32_t* to, const std::int32_t from[2]) { to[0] = from[0], to[1] = from[1]; }

// The pick state the handlers act on. Tools that open without setting the pick word (their picking
// shown by their open flags alone) still pick as state 1.
std::int32_t Pick_State() {
    if (Select.Pick_Mode != 0) return Select.Pick_Mode;
    return Select_Tool_Active() ? 1 : 0;
}

// The gesture that Shift and Ctrl with a button ask for (the whole key state compared), or
// GESTURE_NONE.
std::int16_t Modifier_Gesture(std::int32_t keys) {
    switch (keys) {
    case MOUSE_KEY_LEFT | MOUSE_KEY_SHIFT:
        return GESTURE_PAN;
    case MOUSE_KEY_RIGHT | MOUSE_KEY_SHIFT:
    case MOUSE_KEY_MIDDLE | MOUSE_KEY_SHIFT:
        return GESTURE_ZOOM_WINDOW;
    case MOUSE_KEY_LEFT | MOUSE_KEY_CONTROL:
        return GESTURE_ORBIT;
    case MOUSE_KEY_RIGHT | MOUSE_KEY_CONTROL:
    case MOUSE_KEY_LEFT | MOUSE_KEY_SHIFT | MOUSE_KEY_CONTROL:
        return GESTURE_ZOOM;
    default:
        return GESTURE_NONE;
    }
}

// The gesture a plain left drag takes in a mouse mode, GESTURE_NONE for mode 0 and unknown modes.
std::int16_t Mode_Gesture(std::int16_t mode) {
    return mode >= SELECT_MOUSE_PAN && mode <= SELECT_MOUSE_ZOOM_DRAG ? static_cast<std::int16_t>(-mode)
                                                                      : GESTURE_NONE;
}

void Button_Press(std::int32_t id, std::int32_t keys, int x, int y, bool middle) {
    std::int32_t p[2];
    if (!Viewport_Point(id, x, y, p)) return;
    Set_Point(Mouse_Drag.P0, p);
    Set_Point(Mouse_Drag.P1, p);
    Set_Point(Mouse_Drag.P2, p);
    Mouse_Drag.Moved = 0;
    std::int16_t gesture = GESTURE_PLAIN;
    if (middle) {
        if (keys == MOUSE_KEY_MIDDLE)
            gesture = GESTURE_PAN;
        else if (keys == (MOUSE_KEY_MIDDLE | MOUSE_KEY_SHIFT))
            gesture = GESTURE_ZOOM_WINDOW;
    } else if (const std::int16_t forced = Modifier_Gesture(keys); forced != GESTURE_NONE) {
        gesture = forced;
    }
    Mouse_Set_State(gesture, Mouse_Mode());
}

void Rubber_Band(std::int32_t id) {
    acts->Rubber_Band(id);
    Set_Point(Mouse_Drag.P1, Mouse_Drag.P2);
}

// One step of a drag gesture (-1 to -4).
void Step(std::int32_t id, std::int16_t gesture) {
    switch (gesture) {
    case GESTURE_PAN:
        acts->Pan_Step(id);
        acts->Quick_Frame(id);
        Mouse_Drag.Moved = 1;
        break;
    case GESTURE_ZOOM_WINDOW:
        Rubber_Band(id);
        break;
    case GESTURE_ORBIT:
        acts->Orbit_Step(id);
        acts->Quick_Frame(id);
        Mouse_Drag.Moved = 1;
        break;
    case GESTURE_ZOOM:
        acts->Zoom(id, ZOOM_STEP);
        acts->Quick_Frame(id);
        break;
    default:
        break;
    }
}

// The end of a drag of gesture -1 to -4 (or of a plain drag in that mouse mode).
void Finish(std::int32_t id, std::int16_t gesture) {
    if (gesture == GESTURE_ZOOM_WINDOW) acts->Zoom(id, ZOOM_RECTANGLE);
    if (gesture == GESTURE_ORBIT) acts->Update_Facing(id);
    acts->Redraw(id);
}

// The common start of the releases: the release point and whether the release is still. True when
// the handler is done: no press was in progress, or a drag of gesture -1 to -4 has been finished.
bool Release_Start(std::int32_t id, int x, int y, bool& still) {
    still = true;
    const std::int16_t gesture = Mouse_Gesture();
    // A press outside the viewport started nothing, so its release ends nothing either.
    if (gesture == GESTURE_NONE || !View_Gestures_Window_Record(id)) return true;
    std::int32_t p[2];
    if (Viewport_Point(id, x, y, p)) Set_Point(Mouse_Drag.P2, p);
    still = Near(Mouse_Drag.P0, Mouse_Drag.P1) && Near(Mouse_Drag.P0, Mouse_Drag.P2) &&
            Near(Mouse_Drag.P1, Mouse_Drag.P2);
    if (still || gesture > GESTURE_PAN || gesture < GESTURE_ZOOM) return false;
    Finish(id, gesture);
    // A modifier drag made while no mode stands leaves its mode standing.
    const std::int16_t mode = Mouse_Mode();
    Mouse_Set_State(GESTURE_NONE, mode != 0 ? mode : static_cast<std::int16_t>(-gesture));
    return true;
}

// The pick step of the left release.
void Pick_Step(std::int32_t id, bool still) {
    const std::int32_t state = Pick_State();
    if (state == 1 || state == -1) {
        const std::int32_t kind = Near(Mouse_Drag.P0, Mouse_Drag.P2) ? PICK_CLICK : PICK_BOX;
        acts->Select_Render(id);
        // The pass may end the tool's picking: the state is read again.
        const std::int32_t now = Pick_State();
        std::int32_t changed = 0;
        if (now > 0)
            changed = acts->Pick_Hit(id, kind);
        else if (now < 0)
            changed = acts->Symmetry_Plane_Delete(id, kind);
        if (kind == PICK_BOX || changed > 0) acts->Redraw(id);
    } else if (!still || Mouse_Drag.Moved != 0) {
        acts->Redraw(id);
    }
}

} // namespace

void View_Set_Gesture_Acts(View_Gesture_Acts* a) { acts = a ? a : &default_acts; }

void View_LButton_Down(std::int32_t id, std::int32_t keys, int x, int y) {
    Button_Press(id, keys, x, y, false);
}
void View_RButton_Down(std::int32_t id, std::int32_t keys, int x, int y) {
    Button_Press(id, keys, x, y, false);
}
void View_MButton_Down(std::int32_t id, std::int32_t keys, int x, int y) {
    Button_Press(id, keys, x, y, true);
}

void View_Mouse_Move(std::int32_t id, std::int32_t keys, int x, int y) {
    if (Mouse_Gesture() == GESTURE_NONE ||
        (keys & (MOUSE_KEY_LEFT | MOUSE_KEY_MIDDLE | MOUSE_KEY_RIGHT)) == 0)
        return;
    std::int32_t p[2];
    if (!Viewport_Point(id, x, y, p)) return;
    Set_Point(Mouse_Drag.P2, p);
    if (Near(Mouse_Drag.P2, Mouse_Drag.P1)) return;
    // Shift and Ctrl pressed or released during the drag change the gesture.
    if (const std::int16_t forced = Modifier_Gesture(keys); forced != GESTURE_NONE)
        Mouse_Set_State(forced, Mouse_Mode());
    const std::int16_t gesture = Mouse_Gesture();
    if (gesture >= GESTURE_ZOOM && gesture <= GESTURE_PAN) {
        Step(id, gesture);
        return;
    }
    if (gesture != GESTURE_PLAIN || keys != MOUSE_KEY_LEFT) return;
    if (const std::int16_t by_mode = Mode_Gesture(Mouse_Mode()); by_mode != GESTURE_NONE) {
        Step(id, by_mode);
        return;
    }
    // No mouse mode: the drag serves the pick state.
    const std::int32_t state = Pick_State();
    if (state == 1 || state == -1) {
        Rubber_Band(id);
    } else if (state == PICK_STATE_DRAG_TRANSLATE || state == PICK_STATE_DRAG_ROTATE) {
        if (acts->Drag_Step(id, state)) acts->Redraw(id);
    }
}

void View_LButton_Up(std::int32_t id, std::int32_t, int x, int y) {
    bool still = true;
    if (Release_Start(id, x, y, still)) return;
    const std::int16_t mode = Mouse_Mode();
    const std::int16_t gesture = Mode_Gesture(mode);
    if (!still && gesture != GESTURE_NONE) {
        Finish(id, gesture);
        Mouse_Set_State(GESTURE_NONE, mode);
        if (Pick_State() == 0) return;
    }
    Pick_Step(id, still);
    Mouse_Set_State(GESTURE_NONE, mode);
}

void View_MButton_Up(std::int32_t id, std::int32_t, int x, int y) {
    bool still = true;
    if (Release_Start(id, x, y, still)) return;
    if (still && Mouse_Drag.Moved == 1) acts->Redraw(id);
    Mouse_Set_State(GESTURE_NONE, Mouse_Mode());
}

void View_RButton_Up(std::int32_t id, std::int32_t, int x, int y) {
    bool still = true;
    if (Release_Start(id, x, y, still)) return;
    // The gesture ends before the menu runs its own event loop.
    Mouse_Set_State(GESTURE_NONE, Mouse_Mode());
    if (still && Mouse_Drag.Moved == 1)
        acts->Redraw(id);
    else if (still)
        View_Context_Menu(id, x, y);
}

void View_Mouse_Wheel(std::int32_t id, int delta, int x, int y) {
    const Window_View* v = View_Gestures_Window_Record(id);
    if (!v) return;
    Mouse_Drag.P2[0] = x;
    Mouse_Drag.P2[1] = v->Client_Area[3] - y;
    const int n = delta / 120;
    if (n == 0) return;
    const std::int16_t mode = Mouse_Mode();
    Mouse_Set_State(GESTURE_WHEEL, mode);
    const std::int32_t direction = n > 0 ? 1 : 2;
    for (int k = 0; k < 3 * std::abs(n); ++k) acts->Wheel_Zoom(id, direction, 0);
    acts->Wheel_Zoom(id, direction, 1);
    acts->Quick_Frame(id);
    Mouse_Drag.Wheel_Marker = MOUSE_DRAG_WHEEL_MARKER;
    Mouse_Set_State(GESTURE_NONE, mode);
}

void View_MButton_DblClk(std::int32_t id) {
    if (!View_Gestures_Window_Record(id)) return;
    MDI.MDI_Table(id).Fit_Workpiece_Only = 1;
    acts->Zoom_Extents(id);
}

bool Graph_Inset_Hit(std::int32_t id, int x, int y) {
    const Window_View* v = View_Gestures_Window_Record(id);
    if (!v) return false;
    const int w = v->Viewport[2], h = v->Viewport[3];
    const int half = std::min(w / 2, h / 2);
    const int left = v->Viewport[0], top = h - half, right = std::min(3 * half / 2, w), bottom = h;
    return x >= left && x < right && y >= top && y < bottom;
}

void View_Context_Menu(std::int32_t id, int x, int y) {
    const Window_View* v = View_Gestures_Window_Record(id);
    if (!v) return;
    switch (v->Kind) {
    case MDI_KIND_PROJECT:
    case MDI_KIND_WORKSPACE:
    case MDI_KIND_PREPROCESSING:
        acts->Context_Menu(id, x, y);
        break;
    case MDI_KIND_POSTPROCESSING: {
        // The history graph drawn in the lower left has its own popup.
        const int curve =
            std::abs(static_cast<int>(static_cast<std::int16_t>((PST.Variable >> 16) & 0xFFFF)));
        const bool graph = (curve >= 115 && curve <= 120) || curve == 122;
        if (graph && Graph_Inset_Hit(id, x, y))
            acts->Graph_Menu(id, x, y);
        else
            acts->Context_Menu(id, x, y);
        break;
    }
    default:
        break;
    }
}
