// Pixel-sized drawing in world units. Markers, node circles, arrow glyphs and symbols are drawn in
// world units but must keep their size in pixels at any zoom: View_Pixel_Scale turns a document
// window's viewport and view box into the world length of one pixel and the sizes derived from it.
// Every drawer scales its window first (a picture writer scales its copy of the window record after
// giving it the picture's size), so the global sizes always describe the window scaled last.
// No display is needed: the routines read and write records only.
#pragma once

#include "model/shell/window_table.h"

#include <cstdint>

// World sizes of the window scaled last (world units).
extern double Pixel_Size;         // one pixel; sets the segment count of drawn circles, arrow glyphs
extern double Symbol_Size;        // symbol and marker lengths (Glyph_Size)
extern double Node_Marker_Radius; // small circles drawn at nodes

// (x, y) = the world point of pixel (px, py), y counted up from the bottom, in a viewport of w x h
// pixels showing the view box xmin .. xmax, ymin .. ymax: linear in each direction, pixel 0 on the
// box's lower side and pixel w (h) on its upper side. vx and vy (the viewport's corner) are not used.
// w and h must not be 0.
void View_Pixel_To_World(double vx, double vy, double w, double h, double xmin, double ymin, double xmax,
                         double ymax, double px, double py, double& x, double& y);

// Scales one window: with d = the world height of one pixel (|ymax - ymin| / viewport height) and
// s = the smaller viewport side / 1000, the window's Annotation_Size (its centre marker) = 60 s d,
// Pixel_Size = max(d, EPS_R8), Symbol_Size = max(0.001, 5 s d), Node_Marker_Radius = max(0.001, 4 s d).
// A viewport without area (a minimised window) leaves the window and the global sizes as they were.
void View_Pixel_Scale(Window_View& view);

// The same for document window id of MDI_Table; an id outside the table changes nothing.
void View_Pixel_Scale(std::int32_t window);
