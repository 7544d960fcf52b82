// The mouse of the document windows: buttons, Shift and Ctrl and the wheel turned into view gestures
// (pan, zoom to a dragged rectangle, orbit, dynamic zoom, wheel zoom, fit of the workpiece) through
// the drawing base's navigation (gl/view_navigation.h).
//
// One drag state serves every window, since only one window holds the mouse at a time: the gesture
// of the press in progress in the low half of Select.Mouse and the standing mouse mode (the View
// menu's Real-Time pan, Window zoom, 3D Orbit, Real-Time zoom) in its high half; the points in
// Mouse_Track. The idle work waits while a gesture is in Select.Mouse or the wheel marker is set.
//
// Points are device pixels of the window's drawing surface, x from the left and y from the top as the
// toolkit reports them (times the device pixel ratio); the handlers store y measured up from the
// bottom of the viewport (Client_Area height - y). A drag step leaves a quick frame to the window's
// next paint; the end of a drag repaints in full.
#pragma once

#include <cstdint>

// Key-state bits of a mouse event: the buttons held and the modifier keys.
constexpr std::int32_t MOUSE_KEY_LEFT = 1;
constexpr std::int32_t MOUSE_KEY_RIGHT = 2;
constexpr std::int32_t MOUSE_KEY_SHIFT = 4;
constexpr std::int32_t MOUSE_KEY_CONTROL = 8;
constexpr std::int32_t MOUSE_KEY_MIDDLE = 16;

// The wheel marker that Mouse_Drag_State.Wheel holds from a wheel zoom until the window's wheel
// timer has repainted it.
constexpr std::int32_t MOUSE_WHEEL_MARKER = 522;

// Gesture codes (low half of Select.Mouse).
constexpr std::int16_t GESTURE_NONE = 0;
constexpr std::int16_t GESTURE_PLAIN = 1; // a drag follows the mouse mode
constexpr std::int16_t GESTURE_PAN = -1;
constexpr std::int16_t GESTURE_ZOOM_WINDOW = -2;
constexpr std::int16_t GESTURE_ORBIT = -3;
constexpr std::int16_t GESTURE_ZOOM = -4;
constexpr std::int16_t GESTURE_WHEEL = 5;

// 1 once a pan or orbit step of the press in progress has moved the view; 0 at every press.
extern std::int32_t Mouse_Moved;

// Presses: a point outside the viewport starts nothing; else the three points of Mouse_Track are set
// to it and the gesture follows the whole key state (Shift+left pan, Ctrl+left orbit, Shift+Ctrl+left
// and Ctrl+right dynamic zoom, Shift+right and Shift+middle zoom window, middle alone pan, anything
// else plain).
void View_LButton_Down(std::int32_t id, std::int32_t keys, int x, int y);
void View_RButton_Down(std::int32_t id, std::int32_t keys, int x, int y);
void View_MButton_Down(std::int32_t id, std::int32_t keys, int x, int y);

// A move while a gesture runs and a button is held: inside the viewport and 3 pixels or more from the
// last processed point, one step of the gesture (Shift and Ctrl change it during the drag); a plain
// left drag steps by the mouse mode.
void View_Mouse_Move(std::int32_t id, std::int32_t keys, int x, int y);

// Releases: a drag ends by its gesture or mouse mode (zoom to the rectangle, facing flags refreshed
// after an orbit) and the window is repainted in full. A still left release while a picking tool is
// active (Select_Tool_Active) runs the selection pass in the window's context, which leaves the hits
// in Pick, and repaints; a drag picks nothing. The right release returns true when the
// window's context menu is to open (a still release that moved nothing); the others return false.
bool View_LButton_Up(std::int32_t id, std::int32_t keys, int x, int y);
bool View_RButton_Up(std::int32_t id, std::int32_t keys, int x, int y);
bool View_MButton_Up(std::int32_t id, std::int32_t keys, int x, int y);

// The wheel: delta in eighths of a degree (120 a notch, positive turned away from the user); each
// notch is four 10 % zoom steps about the point (in when turned forward), drawn as one quick frame;
// sets the wheel marker. Less than a notch does nothing.
void View_Mouse_Wheel(std::int32_t id, int delta, int x, int y);

// Middle double click: the next fit frames only the workpiece, and the view is fitted.
void View_MButton_DblClk(std::int32_t id);
