// The mouse of every OpenGL view: buttons, Shift and Ctrl and the wheel turned into view gestures
// (pan, zoom to a dragged rectangle, orbit, dynamic zoom, wheel zoom, fit of the workpiece), into
// click and box picks for the active pick tool and into the window's context menu on a still right
// click. No toolkit here: the window's side (repaint, quick frame, menus, the selection pass in the
// window's context) is reached through View_Gesture_Acts, which the user interface implements.
//
// One drag state serves every window, since only one window holds the mouse at a time: the gesture
// of the press in progress in the low half of Select.Mouse and the standing mouse mode (View menu:
// Real-Time pan 1, Window zoom 2, 3D Orbit 3, Real-Time zoom 4, 0 while a pick tool waits) in its
// high half; the points, the moved flag and the wheel marker in Mouse_Drag (model/shell/interaction_state.h).
//
// Every handler takes the window's document id, the key state (MOUSE_KEY_ bits) and the point in the
// window's drawing-area pixels, x from the left and y from the top as the window reports it; the
// points are stored with y measured up from the viewport's bottom. A window without a record is left
// alone.
#pragma once

#include <cstdint>
#include <functional>

// Key-state bits of a mouse event: the buttons held and the modifier keys (Alt plays no part).
constexpr std::int32_t MOUSE_KEY_LEFT = 1;
constexpr std::int32_t MOUSE_KEY_RIGHT = 2;
constexpr std::int32_t MOUSE_KEY_SHIFT = 4;
constexpr std::int32_t MOUSE_KEY_CONTROL = 8;
constexpr std::int32_t MOUSE_KEY_MIDDLE = 16;

// Gesture codes (low half of Select.Mouse).
constexpr std::int16_t GESTURE_NONE = 0;
constexpr std::int16_t GESTURE_PLAIN = 1; // a drag follows the mouse mode
constexpr std::int16_t GESTURE_PAN = -1;
constexpr std::int16_t GESTURE_ZOOM_WINDOW = -2;
constexpr std::int16_t GESTURE_ORBIT = -3;
constexpr std::int16_t GESTURE_ZOOM = -4;
constexpr std::int16_t GESTURE_WHEEL = 5;

// Pick states of Select.Pick_Mode with a drag of their own.
constexpr std::int32_t PICK_STATE_DRAG_TRANSLATE = 8888;
constexpr std::int32_t PICK_STATE_DRAG_ROTATE = 9999;

// How a pick ended: a click (press and release within the dead band) or a box.
constexpr std::int32_t PICK_CLICK = 1;
constexpr std::int32_t PICK_BOX = 2;

// Motion below this many pixels in x and in y from the last processed point is no drag step, and a
// release whose three points lie this close together is still.
constexpr int MOUSE_DEAD_BAND = 3;

// What the handlers ask of the window. The view steps default to the drawing base's routines
// (gl/view_navigation.h, gl/facing_flags.h); the rest does nothing until the user interface says how.
class View_Gesture_Acts {
public:
    virtual ~View_Gesture_Acts() = default;
    virtual void Pan_Step(std::int32_t id);
    virtual void Orbit_Step(std::int32_t id);
    // 0 one dynamic-zoom step; 1 zoom to the rectangle P0 to P2.
    virtual void Zoom(std::int32_t id, std::int32_t mode);
    // Direction 1 in, 2 out, 10 % about P2; last 1 on the last step of a notch burst.
    virtual void Wheel_Zoom(std::int32_t id, std::int32_t direction, std::int32_t last);
    virtual void Update_Facing(std::int32_t id);
    // A drag step has drawn its fast frame: show it with no full repaint after it.
    virtual void Quick_Frame(std::int32_t) {}
    // A full repaint of the window, at once.
    virtual void Redraw(std::int32_t) {}
    // The rubber band from P0 to P2 is to be shown in place of the one from P0 to P1.
    virtual void Rubber_Band(std::int32_t) {}
    // The selection pass of the window (in its drawing context), leaving the hits in Pick.
    virtual void Select_Render(std::int32_t) {}
    // The hits of a click or box go to the pick tool (pick state positive) or delete symmetry planes
    // (pick state negative); greater than 0 when something changed. Defaults: the sinks below.
    virtual std::int32_t Pick_Hit(std::int32_t id, std::int32_t click_or_box);
    virtual std::int32_t Symmetry_Plane_Delete(std::int32_t id, std::int32_t click_or_box);
    // One step of the drag-translation (8888) or drag-rotation (9999) pick state; true when
    // something moved.
    virtual bool Drag_Step(std::int32_t, std::int32_t) { return false; }
    // The document menu or the history graph's popup at a point of the window (client pixels, y from
    // the top, as the release reported it).
    virtual void Context_Menu(std::int32_t, int, int) {}
    virtual void Graph_Menu(std::int32_t, int, int) {}
    // The view tool bar's "Zoom Extents" for the window (its workpiece-extents flag is set).
    virtual void Zoom_Extents(std::int32_t) {}
};

// The window side in use; nullptr restores the default (view steps only). Not owned.
void View_Set_Gesture_Acts(View_Gesture_Acts* acts);

// Where the hits of a pick go until the pick tools' dispatcher is wired: each gets the document id and
// PICK_CLICK or PICK_BOX and returns greater than 0 when something changed. Empty: nothing changes.
extern std::function<std::int32_t(std::int32_t id, std::int32_t click_or_box)> View_Pick_Hit_Sink;
extern std::function<std::int32_t(std::int32_t id, std::int32_t click_or_box)> View_Symmetry_Delete_Sink;

// Presses: a point outside the viewport starts nothing; else P0, P1 and P2 are set to it, Moved is
// cleared and the gesture follows the whole key state (Shift+left pan, Ctrl+left orbit, Shift+Ctrl+left
// and Ctrl+right dynamic zoom, Shift+right and Shift+middle zoom window, middle alone pan, anything
// else plain).
void View_LButton_Down(std::int32_t id, std::int32_t keys, int x, int y);
void View_RButton_Down(std::int32_t id, std::int32_t keys, int x, int y);
void View_MButton_Down(std::int32_t id, std::int32_t keys, int x, int y);

// A move while a gesture runs and a button is held: inside the viewport and 3 pixels or more from the
// last processed point, one step of the gesture (Shift and Ctrl change it during the drag); a plain
// left drag steps by the mouse mode, or with no mode serves the pick state.
void View_Mouse_Move(std::int32_t id, std::int32_t keys, int x, int y);

// Releases: a drag ends by its gesture or mouse mode; a modifier drag made while no mode stands leaves
// its mode standing. The left release then picks (click or box) while a pick tool waits; a still
// right release that moved nothing opens the window's context menu.
void View_LButton_Up(std::int32_t id, std::int32_t keys, int x, int y);
void View_RButton_Up(std::int32_t id, std::int32_t keys, int x, int y);
void View_MButton_Up(std::int32_t id, std::int32_t keys, int x, int y);

// The wheel: delta in eighths of a degree (120 a notch, positive turned away from the user); each
// whole notch is four 10 % zoom steps about the point (in when turned forward), shown as a quick
// frame, and the wheel marker is set. Less than a notch does nothing.
void View_Mouse_Wheel(std::int32_t id, int delta, int x, int y);

// Middle double click: the next fit frames only the workpiece, and the view is fitted.
void View_MButton_DblClk(std::int32_t id);

// The context menu of a still right click at a client point (y from the top): the document menu for
// project, workspace and pre-processing windows; for post-processing windows the history graph's popup
// when a graph of curve 115 to 120 or 122 is shown and the point lies on its inset (lower left), else
// the document menu; nothing for other kinds.
void View_Context_Menu(std::int32_t id, int x, int y);

// True when a client point (y from the top) lies on the history graph's inset of the window, the
// lower-left part where the graph is drawn: with half = min(w / 2, h / 2) of the viewport's width and
// height, half high from the viewport's bottom and up to 3 half / 2 wide from its left.
bool Graph_Inset_Hit(std::int32_t id, int x, int y);
