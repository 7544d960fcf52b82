// Glyphs of the hidden-line model: the arrow that marks a vector at a point, built into HDN in view
// coordinates (x, y across the drawing, z the depth), and the arrows of a post body's node vectors.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"

#include <cstdint>
#include <string_view>

// The arrows of the node vectors of post body `body` in document `window` (display `mode` and
// `transparency`, the halves of its display word; `text` "M" colours each by its node value).
void HDN_Add_PST_Node_Arrows(HDN_Module& hdn, std::int32_t window, const Model& body, std::int32_t mode,
                             std::int32_t transparency, std::string_view text);

// Appends one arrow to HDN behind the used counts, without growing the lists: the caller reserves
// 3 + nHead vertices, nHead + 3 edges and 2 nHead faces first (11, 11 and 16 for the usual 8 facets);
// without that room nothing is appended. base, shaft_end and tip are view points; the shaft is the
// line base - shaft_end (nShaft 0, the only form built; shaft_radius is then not used), the head a
// cone of nHead facets (at least 3) of radius head_radius at shaft_end with its apex at tip, closed
// over its base by nHead faces when cap is 1. Vertices: base, shaft end, tip, then the ring of the
// head. Edges in the colour (red, green, blue, alpha in 0 .. 1; alpha not used): the shaft (left out
// when it has no length), the ring, and the two sides of the cone that outline it across the drawing.
// An arrow whose head has no length (shaft_end on tip) appends nothing.
void HDN_Append_Arrow(const double* base, const double* shaft_end, const double* tip, double shaft_radius,
                      double head_radius, int nShaft, int nHead, int cap, const double* color);
