// Moving the view of a document window: fit all, zoom in and out, zoom to a dragged rectangle, zoom
// about the cursor, pan by steps or by dragging, rotate by dragging or by fixed steps, and the wheel.
// Each operation changes the window's View_Box (view coordinates: x to the right, y up) or its
// View_Matrix (through Step_Matrix, which keeps the last incremental rotation); the zooms also rescale
// Annotation_Size and the glyph sizes (View_Pixel_Scale), and fit all places the rotation centre and
// the light.
//
// The drag operations and the wheel ask for a quick frame (only edges, outlines, annotations and the
// overlay, so that a drag stays fluid on large models): they mark the window with
// View_Quick_Redraw, and the next paint of that window takes the mark (View_Take_Quick_Redraw) and
// draws the quick frame in place of the full one. The caller schedules that paint; nothing here
// draws. When the button is released the caller refreshes the facing flags and repaints in full.
//
// Every operation takes a document id; an id outside 1..MDI.nMDI changes nothing. A viewport without
// area (a project or workspace window exactly as high as its panel) leaves the view as it is: the
// operations that map pixels to the view divide by the viewport's sides.
#pragma once

#include "model/shell/interaction_state.h"

#include <cstdint>

// The drags read the points of Mouse_Drag (model/shell/interaction_state.h), pixels in the window's drawing
// area: x from the left, y up from the bottom (drawing-area height - mouse y). A button-down sets all
// three; a move sets P2 before it calls View_Zoom, View_Pan or View_Rotate, which move P1 up to P2
// when they are done. The rectangle zoom reads P0 and P2.

// Mode 1 rectangle (Mouse_Drag P0 to P2), 2 fit all, 3 zoom in (0.55), 4 zoom out (1.55),
// -1 zoom in about the cursor (each edge moves 10 % of its distance from the current mouse point
// towards it), any other mode drag zoom (dragging right or up zooms in by 0.95 a step, left or down
// out by 1.05) with a quick frame. Fit all frames what the window shows (only the workpieces while
// Fit_Workpiece_Only is 1, which it then clears), with a 5 % margin, places the rotation centre and
// the light, and sets the light of the current GL context (which must be the window's). Every zoom
// ends with the aspect fit and View_Pixel_Scale.
void View_Zoom(std::int32_t id, std::int32_t mode);

// Widens the view box about its centre to the viewport's aspect ratio (an inverted box comes back with
// min < max; sides below 1e-10 count as 1e-10). z is not touched.
void View_Fit_Aspect(std::int32_t id);

// Scales the x and y extents of the view box about its centre by factor.
void View_Scale_Box(std::int32_t id, double factor);

// Modes 1 to 4 (the view menu's "&Left", "Righ&t", "&Up", "&Down") step the box by a quarter of its
// extent: the scene moves left, right, up, down. Any other mode: drag pan, the scene follows the mouse,
// with a quick frame. Panning keeps the scale.
void View_Pan(std::int32_t id, std::int32_t mode);

// Mode 0: drag rotation about Rotation_Centre, a drag of the drawing area's height turning 360
// degrees (right turns the scene about view +y, up about view -x), with a quick frame; the facing
// flags are left for the button release. Modes 1 to 6: +5 and -5 degrees about y, x, z, then the
// window's facing flags refreshed; no frame. Any other mode: a quick frame only.
void View_Rotate(std::int32_t id, std::int32_t mode);

// One wheel step about the current mouse point: step 1 in, step 2 out (each edge moves 10 % of its
// distance from the cursor towards it or away from it); other steps change nothing. redraw != 0 then
// fits the aspect, scales and asks for a quick frame. A wheel notch is three steps without redraw and
// one with.
void View_Wheel_Zoom(std::int32_t id, std::int32_t step, std::int32_t redraw);

// (px, py) = the pixel of view point (x, y) in a viewport of width x height pixels showing the box
// xmin .. xmax, ymin .. ymax: (xmin, ymin) is (0, 0) and (xmax, ymax) is (width, height). ox and oy
// (the viewport's corner) are not used. The inverse is View_Pixel_To_World (model/shell/view_pixel_scale.h).
void View_World_To_Pixel(double ox, double oy, double width, double height, double xmin, double ymin,
                         double xmax, double ymax, double x, double y, double& px, double& py);

// The window whose quick frame is pending, 0 when none (one window at a time: the one being dragged).
// Inline, like the two routines below, so that the paint code reads it without linking the navigation.
inline std::int32_t& View_Quick_Redraw_Window() {
    static std::int32_t id = 0;
    return id;
}

// Asks for a quick frame of window id at its next paint.
inline void View_Quick_Redraw(std::int32_t id) { View_Quick_Redraw_Window() = id; }

// True once after View_Quick_Redraw(id): the paint of window id that calls it draws the quick frame.
inline bool View_Take_Quick_Redraw(std::int32_t id) {
    if (id == 0 || View_Quick_Redraw_Window() != id) return false;
    View_Quick_Redraw_Window() = 0;
    return true;
}
