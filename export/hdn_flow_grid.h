// The flow-line grid of a two-dimensional result in the hidden-line drawing: its shown grid lines and
// trim segments as black edges, on the section face and, under the mirror display, on the far face
// with the sweep lines between; the bands the shown lines sweep through the mirror copies as faces;
// the marker points as red octagons with their swept copies and paths. Each routine only appends to
// the record it is given, in the view coordinates of document `window`; `body` is the workpiece, `low`
// and `high` the halves of its display word. User-interface thread only.
//
// The lines, segments, lost-point rule and sweep transforms are the screen's
// (model/post_view/flow_grid_lattice.h): a lattice outside its lists shows nothing, a negative copy
// count counts as 0. A grid whose knots, cut points or listed segments run beyond their lists adds
// nothing; a listed segment ending outside the knots is passed over (a debug assertion). Each call
// counts what it appends and grows the record's groups once, to exactly that.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/records/flow_lines.h"

#include <cstdint>

// The shown lattice lines or listed segments, on the section (unless the copies make a full
// revolution, or go beyond one) and, with the mirror display on for an axisymmetric or plane-strain
// result, on the far face, with the sweep lines of every line's two ends (of every knot of a listed
// segment) between; nothing for a full revolution.
void HDN_Shade_Model_Render_GRID_LINE(HDN_Module& hdn, std::int32_t window, const Model& body,
                                      const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
// The trim segments (pairs of cut points after the knots; an unpaired last point is left out) on the
// section, always, and on the far face as above.
void HDN_Shade_Model_Render_GRID_LINE_TRIM(HDN_Module& hdn, std::int32_t window, const Model& body,
                                           const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
// With the mirror display on: every knot of the shown lines swept through the copies and each drawn
// segment's band, two faces per copy step.
void HDN_Shade_Model_Render_GRID_SURFACE(HDN_Module& hdn, std::int32_t window, const Model& body,
                                         const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
// With the mirror display on: the bands of the trim segments.
void HDN_Shade_Model_Render_GRID_SURFACE_TRIM(HDN_Module& hdn, std::int32_t window, const Model& body,
                                              const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
// An octagon of radius max(0.002, 0.002 x the smaller of the body's x and y extents) about each marker
// present; with the mirror display on, one about each copy and the marker's path through its copies.
void HDN_Shade_Model_Render_GRID_MARKER(HDN_Module& hdn, std::int32_t window, const Model& body,
                                        const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
