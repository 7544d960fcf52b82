// Vector arrows on the sections in the hidden-line model: for a vector result (codes 12, 28 .. 30,
// 48 .. 50, 68 .. 70) outside the iso contour modes, one arrow glyph per qualifying section vertex of
// every body of the shown stage, appended to HDN through HDN_Add_Arrow. The arrow of vertex X with
// vector V and magnitude a, with f = arrow length / scale (scale = the larger absolute end of the
// body's vector range): base X, shaft end X + 0.7 f V, tip X + f V, radii 0.05 a f and 0.15 a f, the
// legend colour of a. Room for 11 vertices, 11 edges and 16 faces is reserved per arrow.
#pragma once

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"

#include <string_view>

// The arrow length of the shown step (from the last workpiece body's volume, the mirror settings and
// 15 pixels of the view), then the arrows of every body of the stage that has a section.
void MODL_Cut_Vector_Arrows(int window);

// The arrows of one body: L and H the halves of its display word (front-only bodies, L < 4 and
// H <= 0, only at facing active vertices), mode "S" or "M" (any other gives none), length the arrow
// length.
void MODL_Cut_Vector_Arrows_Of(int window, const CUT_Section& section, const Model& body, int L, int H,
                               std::string_view mode, double length);
