// The flow-line grid of a two-dimensional result in the hidden-line drawing: its shown grid lines and
// trim segments as black edges, on the section face and, under the mirror display, on the far face
// with the sweep lines between; the bands the shown lines sweep through the mirror copies as faces;
// the marker points as red octagons with their swept copies and paths. Each routine only appends to
// the record it is given, in the view coordinates of document `window`; `body` is the workpiece, `low`
// and `high` the halves of its display word. User-interface thread only.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/records/flow_lines.h"

#include <cstdint>

void HDN_Shade_Model_Render_GRID_LINE(HDN_Module& hdn, std::int32_t window, const Model& body,
                                      const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
void HDN_Shade_Model_Render_GRID_LINE_TRIM(HDN_Module& hdn, std::int32_t window, const Model& body,
                                           const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
void HDN_Shade_Model_Render_GRID_SURFACE(HDN_Module& hdn, std::int32_t window, const Model& body,
                                         const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
void HDN_Shade_Model_Render_GRID_SURFACE_TRIM(HDN_Module& hdn, std::int32_t window, const Model& body,
                                              const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
void HDN_Shade_Model_Render_GRID_MARKER(HDN_Module& hdn, std::int32_t window, const Model& body,
                                        const PST_Flow_2D& grid, std::int32_t low, std::int32_t high);
