// Iso lines and iso surfaces of a scalar result, flow surfaces, and the grain ellipses of a
// two-dimensional grain-flow result, each over one body of the shown step. The display-data builders
// put the geometry into the body's iso record (model/records/iso_lines.h; gl/iso_lists.h says how its lists
// are read): points with a value, a kind (above 0: drawn) and, for iso lines, the number of the body
// edge they lie on; segments with a kind and the number of the body face they cross (a triangle, or a
// quadrilateral when the body has no triangles); triangles with a colour (flow surfaces) and a unit
// normal.
//
// The emitters open their own point, line and triangle blocks in the frame list. Every point is taken
// through the view's View_Matrix as the row (x, y, z, 1) and culled in x and y against the View_Box (a
// segment or triangle by the box of its corners); nothing is drawn for a body without nodes or
// outside the view. Legend colours come from Result_Value_To_Color; without a current legend an item
// takes the body's colour (never the colour of the item before it). Items whose lists are shorter
// than their counts, and ends or corners naming no stored point, are left out.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "model/records/iso_lines.h"
#include "model/shell/window_table.h"

#include <cstdint>

// The iso lines of the body: points in the legend colour of their value, segments in that of the
// mean of their two end values. Nothing without points or segments. `mode` and `transparency` are
// the two halves of the body's display word: in outline and wireframe mode (4 and above) and for a
// transparent body (transparency 1 and above) every point and segment of positive kind; otherwise a
// point only on an edge facing the viewer (or naming no edge of the body), a segment only on a face
// facing the viewer (or naming no face), and no segment at all on a body without triangles and
// quadrilaterals. `option` is not read.
void GL_PST_Lines_Colored(const Window_View& view, const Model& body, const ISO_Record& iso,
                          std::int32_t mode, std::int32_t transparency, char option, Frame_List& list);

// The iso-surface triangles of the body with their normals, each in the legend colour of the mean of
// its three corner values. A triangle seen edge-on (view-space normal z within EPS_R8) is left out; one
// facing away is sent with its corners reversed and its normal negated, so both sides show lit.
// Nothing unless the record holds points, segments and triangles. `mode`, `transparency` and `option`
// are not read.
void GL_PST_Triangles_Colored(const Window_View& view, const Model& body, const ISO_Record& iso,
                              std::int32_t mode, std::int32_t transparency, char option, Frame_List& list);

// The flow-surface triangles as GL_PST_Triangles_Colored, each in its stored colour; a colour whose
// components add up to less than EPS_R8 (black) is drawn cyan (0, 1, 1).
void GL_PST_Flow_Surface_Triangles(const Window_View& view, const Model& body, const ISO_Record& iso,
                                   std::int32_t mode, std::int32_t transparency, Frame_List& list);

// Points of the ellipse of a grain: 40 steps of pi / 20 from the angle 0.
constexpr int GRAIN_ELLIPSE_POINTS = 40;

// One ellipse per grain of the two-dimensional grain-flow result (PST.Grain2D: Value holds 5 numbers
// per grain, centre x, centre y, half-axis across, half-axis along, angle in radians from the x axis;
// nItem grains), in black: its 40 points (those in the view) as points, then the closed polyline of
// 40 segments, which are not culled. Nothing for a body without nodes or outside the view, or without
// grains. `mode`, `transparency` and `option` are not read.
void GL_PST_Grain_Ellipses(const Window_View& view, const Model& body, const PST_Grain_2D& grain,
                           std::int32_t mode, std::int32_t transparency, char option, Frame_List& list);
