#include "app/view_mouse.h"

#include "app/document_windows.h"
#include "app/message_loop.h"
#include "app/project_window_display.h"
#include "app/shell.h"
#include "gl/facing_flags.h"
#include "gl/select_render.h"
#include "gl/view_navigation.h"
#include "model/interaction_state.h"
#include "model/window_table.h"

#include <cstdlib>

std::int32_t Mouse_Moved = 0;

namespace {

constexpr std::int32_t ZOOM_EXTENTS = 2323;
// Motion below this many pixels in x and in y is no drag step (and a release within it is still).
constexpr int DEAD_BAND = 3;

std::int16_t Gesture() { return static_cast<std::int16_t>(Select.Mouse & 0xFFFF); }
std::int16_t Mouse_Mode() { return static_cast<std::int16_t>((Select.Mouse >> 16) & 0xFFFF); }

void Set_State(std::int16_t gesture, std::int16_t mode) {
    Select.Mouse =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(mode)) << 16 |
                                  static_cast<std::uint16_t>(gesture));
}

// The point in Mouse_Track's form: y up from the bottom of the viewport; false when it lies outside
// the viewport (the panel band of project and workspace windows included).
bool Track_Point(const Window_View& v, int x, int y, std::int32_t point[2]) {
    point[0] = x;
    point[1] = v.Client_Area[3] - y;
    return x >= 0 && x < v.Client_Area[2] && y >= 0 && y < v.Client_Area[3];
}

bool Near(const std::int32_t a[2], const std::int32_t b[2]) {
    return std::abs(a[0] - b[0]) < DEAD_BAND && std::abs(a[1] - b[1]) < DEAD_BAND;
}

// A step has marked the window for a quick frame; the next paint draws it.
void Quick_Frame(std::int32_t id) { Redraw_Document(id); }

// The full frame: a quick frame still pending is dropped.
void Redraw(std::int32_t id) {
    View_Take_Quick_Redraw(id);
    Redraw_Document(id);
}

// The gesture that Shift and Ctrl with a button ask for, or GESTURE_NONE.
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

void Press(std::int32_t id, std::int32_t keys, int x, int y, bool middle) {
    const Window_View* v = MDI_Record(id);
    std::int32_t p[2];
    if (!v || !Track_Point(*v, x, y, p)) return;
    for (std::int32_t* q : {Mouse_Track.Start, Mouse_Track.Previous, Mouse_Track.Current})
        q[0] = p[0], q[1] = p[1];
    Mouse_Moved = 0;
    std::int16_t gesture = GESTURE_PLAIN;
    if (middle) {
        if (keys == MOUSE_KEY_MIDDLE)
            gesture = GESTURE_PAN;
        else if (keys == (MOUSE_KEY_MIDDLE | MOUSE_KEY_SHIFT))
            gesture = GESTURE_ZOOM_WINDOW;
    } else {
        const std::int16_t forced = Modifier_Gesture(keys);
        if (forced != GESTURE_NONE) gesture = forced;
    }
    Set_State(gesture, Mouse_Mode());
}

// One step of a drag gesture (pan, zoom window, orbit, dynamic zoom). The zoom window shows no band
// while it is dragged; its rectangle is taken at the release.
void Step(std::int32_t id, std::int16_t gesture) {
    switch (gesture) {
    case GESTURE_PAN:
        View_Pan(id, 0);
        Mouse_Moved = 1;
        Quick_Frame(id);
        break;
    case GESTURE_ORBIT:
        View_Rotate(id, 0);
        Mouse_Moved = 1;
        Quick_Frame(id);
        break;
    case GESTURE_ZOOM:
        View_Zoom(id, 0);
        Quick_Frame(id);
        break;
    default:
        break;
    }
}

// The gesture of a mouse mode.
std::int16_t Mode_Gesture(std::int16_t mode) {
    switch (mode) {
    case SELECT_MOUSE_PAN:
        return GESTURE_PAN;
    case SELECT_MOUSE_ZOOM_RECT:
        return GESTURE_ZOOM_WINDOW;
    case SELECT_MOUSE_ROTATE:
        return GESTURE_ORBIT;
    case SELECT_MOUSE_ZOOM_DRAG:
        return GESTURE_ZOOM;
    default:
        return GESTURE_NONE;
    }
}

// The end of a drag of gesture -1 to -4 (or of a plain drag in that mouse mode).
void Finish(std::int32_t id, std::int16_t gesture) {
    if (gesture == GESTURE_ZOOM_WINDOW) View_Zoom(id, 1);
    if (gesture == GESTURE_ORBIT) View_Update_Face_Facing(id);
    Redraw(id);
}

// The common start of the releases: the release point, and whether the release is still. True when
// it also finished a drag gesture, which ends the handler.
bool Release_Start(std::int32_t id, int x, int y, bool& still) {
    still = true;
    const Window_View* v = MDI_Record(id);
    if (!v) return true;
    std::int32_t p[2];
    if (Track_Point(*v, x, y, p)) Mouse_Track.Current[0] = p[0], Mouse_Track.Current[1] = p[1];
    still = Near(Mouse_Track.Start, Mouse_Track.Previous) && Near(Mouse_Track.Start, Mouse_Track.Current) &&
            Near(Mouse_Track.Previous, Mouse_Track.Current);
    const std::int16_t gesture = Gesture();
    if (still || gesture > GESTURE_PAN || gesture < GESTURE_ZOOM) return false;
    Finish(id, gesture);
    // A modifier drag made while no mode stands becomes the standing mode.
    const std::int16_t mode = Mouse_Mode();
    Set_State(GESTURE_NONE, mode != 0 ? mode : static_cast<std::int16_t>(-gesture));
    return true;
}

} // namespace

void View_LButton_Down(std::int32_t id, std::int32_t keys, int x, int y) { Press(id, keys, x, y, false); }
void View_RButton_Down(std::int32_t id, std::int32_t keys, int x, int y) { Press(id, keys, x, y, false); }
void View_MButton_Down(std::int32_t id, std::int32_t keys, int x, int y) { Press(id, keys, x, y, true); }

void View_Mouse_Move(std::int32_t id, std::int32_t keys, int x, int y) {
    if (Gesture() == GESTURE_NONE || (keys & (MOUSE_KEY_LEFT | MOUSE_KEY_MIDDLE | MOUSE_KEY_RIGHT)) == 0)
        return;
    const Window_View* v = MDI_Record(id);
    std::int32_t p[2];
    if (!v || !Track_Point(*v, x, y, p)) return;
    Mouse_Track.Current[0] = p[0], Mouse_Track.Current[1] = p[1];
    if (Near(Mouse_Track.Current, Mouse_Track.Previous)) return;
    // Shift and Ctrl pressed or released during the drag change the gesture.
    const std::int16_t forced = Modifier_Gesture(keys);
    if (forced != GESTURE_NONE) Set_State(forced, Mouse_Mode());
    const std::int16_t gesture = Gesture();
    if (gesture >= GESTURE_ZOOM && gesture <= GESTURE_PAN) {
        Step(id, gesture);
    } else if (gesture == GESTURE_PLAIN && keys == MOUSE_KEY_LEFT) {
        // Mode 0 leaves a plain left drag to the pick tools.
        Step(id, Mode_Gesture(Mouse_Mode()));
    }
}

bool View_LButton_Up(std::int32_t id, std::int32_t, int x, int y) {
    bool still = true;
    if (Release_Start(id, x, y, still)) return false;
    const std::int16_t mode = Mouse_Mode();
    const std::int16_t gesture = Mode_Gesture(mode);
    if (!still && gesture != GESTURE_NONE) {
        Finish(id, gesture);
        Set_State(GESTURE_NONE, mode);
        if (Select.Pick_Mode == 0) return false;
    }
    if (still && Select_Tool_Active()) {
        // A click picks for the active tool: the selection pass leaves its hits in Pick for the hit
        // dispatcher, and the window is painted again.
        Document_With_Context(id, [id] { View_Select_Render(id); });
        Redraw(id);
    } else if (Select.Pick_Mode == 1 || Select.Pick_Mode == -1) {
        // A box pick with pick mode 1 or -1 redraws after its hits are handled.
        if (!Near(Mouse_Track.Start, Mouse_Track.Current)) Redraw(id);
    } else if (!still || Mouse_Moved != 0) {
        Redraw(id);
    }
    Set_State(GESTURE_NONE, mode);
    return false;
}

bool View_MButton_Up(std::int32_t id, std::int32_t, int x, int y) {
    bool still = true;
    if (Release_Start(id, x, y, still)) return false;
    if (still && Mouse_Moved == 1) Redraw(id);
    Set_State(GESTURE_NONE, Mouse_Mode());
    return false;
}

bool View_RButton_Up(std::int32_t id, std::int32_t, int x, int y) {
    bool still = true;
    if (Release_Start(id, x, y, still)) return false;
    bool menu = false;
    if (still && Mouse_Moved == 1)
        Redraw(id);
    else if (still)
        menu = true;
    Set_State(GESTURE_NONE, Mouse_Mode());
    return menu;
}

void View_Mouse_Wheel(std::int32_t id, int delta, int x, int y) {
    const Window_View* v = MDI_Record(id);
    if (!v) return;
    Mouse_Track.Current[0] = x;
    Mouse_Track.Current[1] = v->Client_Area[3] - y;
    const int n = delta / 120;
    if (n == 0) return;
    const std::int16_t mode = Mouse_Mode();
    Set_State(GESTURE_WHEEL, mode);
    const std::int32_t step = n > 0 ? 1 : 2;
    for (int k = 0; k < 3 * std::abs(n); ++k) View_Wheel_Zoom(id, step, 0);
    View_Wheel_Zoom(id, step, 1);
    Quick_Frame(id);
    Mouse_Drag_State.Wheel = MOUSE_WHEEL_MARKER;
    Set_State(GESTURE_NONE, mode);
}

void View_MButton_DblClk(std::int32_t id) {
    if (!MDI_Record(id)) return;
    MDI.MDI_Table(id).Fit_Workpiece_Only = 1;
    std::int32_t result = 0;
    Mdi_Menu_Command(id, ZOOM_EXTENTS, result);
}
