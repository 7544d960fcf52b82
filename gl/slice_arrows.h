// Arrow glyphs on the slice of a post-processing window: for the vector-like results (principal
// directions of strain, strain rate and stress, nodal velocity or displacement) an arrow at each
// section node along the vector stored for it, scaled so that a vector as long as the body's largest
// absolute value is as long as the glyph length, coloured by the legend.
//
// Of a section record (model/records/cutting_planes.h) the arrows read the node count IP.nIP (the copy kept
// with the node results), per node its coordinates V3.XYZ(3i-2 .. 3i), its kind V3.Type(i), its value
// IP.Scal(i) and its vector IP.Vect(3i-2 .. 3i); of the body its value range Value_Min .. Value_Max.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <string_view>

// The length L of the arrow whose vector is as long as the largest absolute value of a body, from
// the last workpiece body of the step (volume V, taken by its size), for the shown variable code:
// two-dimensional result (low half of PST.Kind 2 or -2) sqrt(V / 300); three-dimensional (3 or -3)
// cbrt(m V / 50000) sqrt(50000 / N) with m = PST.Mirror.nMax (0 when negative), N = m (E / k), E the
// body's tetrahedra (hexahedra when it has none), k the workpiece copy count of the mirror display
// (1 while it is off, and also when the count is below 1); N = 50000 for a body without elements and
// the cap when N is 0. Code 12 (nodal vector) doubles L. L never exceeds 15 x Symbol_Size. False (no
// arrows) for another analysis kind or without a workpiece body.
bool PST_Section_Glyph_Length(double& length);

// The arrows of one section, into the list (lighting, depth test and shading are the caller's).
// Nothing when the body's largest absolute value is below 0.001, or for an option other than "M" or
// "S". A node without a value (no finite number) gets no arrow; node i gets one when its |value| is
// at least 0.001 of the largest and its kind is above 0, or 0 and above for a body drawn by its
// edges (mode 4 and above) or transparent (transparency above 0): tail at the node, neck at 0.7 and tip
// at 1.0 of the scaled vector f D (f = L / largest), shaft radius 0.05 |v| f, head radius 0.15 |v| f, in the
// legend colour of its value; an arrow whose tail and tip box lies beside the view rectangle (xmin, ymin,
// xmax, ymax of View_Box) is left out.
void GL_Section_Arrows(const Window_View& view, const CUT_Section& section, const Model& body,
                       std::int32_t mode, std::int32_t transparency, std::string_view option, double length,
                       Frame_List& list);

// The arrows of every shown body's section of the current step: only for the codes 12, 28 to 30, 48
// to 50 and 68 to 70 in continuous or banded fill, and not while the section slider is dragged
// (PST.Cut_Slider_Code 5). Depth test and lighting on and smooth shading around the bodies, flat
// shading and lighting and depth test off after them.
void PST_Draw_Section_Glyphs(std::int32_t window, Frame_List& list);
