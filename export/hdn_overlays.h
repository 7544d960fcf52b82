// The result overlays of a post-processing window in the hidden-line drawing: arrows of vector and
// boundary-condition results, contour lines, iso-surfaces, flow lines and flow surfaces, each pass
// deciding from the post view's settings whether its overlay shows and handing the bodies of the
// shown stage to the routine that appends it to the record it is given. User-interface thread only.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/records/iso_lines.h"

#include <cstdint>

// The five passes of a post-processing window, in the order the collection calls them. Each adds
// nothing while the section slider is dragged or only the section is shown, for a step or stage that
// is not valid, and unless the shown variable and contour display call for its overlay; it walks the
// visible bodies of the shown stage. Vectors: node arrows on workpieces, die-wear arrows (code 93) on
// dies. Contour lines and iso-surfaces: workpieces (dies for codes 81 and 82). Flow lines and flow
// surfaces: the workpieces, through the 2-D grid routines for a two-dimensional result.
void HDN_PST_Vectors(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Contour_Lines(HDN_Module& hdn, std::int32_t window);
void HDN_PST_ISO_Surfaces(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Flow_Lines(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Flow_Surfaces(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Flow_Lines_2D(HDN_Module& hdn, std::int32_t window);
void HDN_PST_Flow_Surfaces_2D(HDN_Module& hdn, std::int32_t window);

// The die-wear arrows of die body `die` as the screen draws them for code 93: per stored item i (its
// position Q in R1.Val1(3i-2 .. 3i), its vector U and signed magnitude w in R1.Val2(4i-3 .. 4i)) an
// arrow from Q to Q + s U, the head taking its last 30 %, radii 0.05 s |w| and 0.15 s |w|, in the
// legend colour of w (`body_colour`, three bytes, without a legend). s = W / the die's Range_Max, W
// the arrow length of the step's last workpiece; nothing when Range_Max is below 1e-5, and items
// with |w| below 1e-5 Range_Max are left out. Items beyond what the lists hold are not read.
void HDN_Add_PST_Die_Wear_Arrows(HDN_Module& hdn, std::int32_t window, const Model& die,
                                 const std::uint8_t* body_colour);

// The drawn segments of an iso record (kind 1 or more) as edges between its points, numbered from the
// vertex count at the call (the caller appends the points next), in the legend colour of the mean of
// the two end values. With `mode` below 4 and `transparency` 0 or below only the segments on faces of
// `body` that face the viewer (its triangles, or its quadrilaterals when it has none; a face number
// outside them names no face and is taken), and none for a body without faces. Segments naming no
// stored point are left out.
void HDN_Add_ISO_Lines(HDN_Module& hdn, std::int32_t window, const Model& body, const ISO_Record& iso,
                       std::int32_t mode, std::int32_t transparency);
// The triangles of an iso record as faces, their corners the record's point numbers plus
// `point_base`; triangles seen edge-on (normal across the view direction) are left out, those facing
// away are kept. Nothing for a record without points, segments or triangles. `body`, `mode` and
// `transparency` are not read.
void HDN_Add_ISO_Triangles(HDN_Module& hdn, std::int32_t window, const Model& body, const ISO_Record& iso,
                           std::int32_t mode, std::int32_t transparency, std::int32_t point_base);
