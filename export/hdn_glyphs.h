// Glyphs of the hidden-line model: the arrow that marks a vector at a point, built into a hidden-line
// record in view coordinates (x, y across the drawing, z the depth, growing towards the viewer), and
// the arrows of a post body's node vectors. An arrow is a shaft line and a cone head: the faces of the
// cone that face the viewer hide what lies behind them like model faces; the shaft, the rim of the
// head and the cone's outline become drawn lines. Only appends; user-interface thread only.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"

#include <cstdint>
#include <string_view>

// The arrows of the node vectors R1.Val2 of post body `body` in document window `window` (its view
// matrix places them), for the shown variable (|low half of PST.Variable|), appended to hdn; `mode`
// and `transparency` are the halves of the body's display word in the stage's model list, `text` "M"
// colours each arrow with the legend colour of its node value R1.Val1 (the body's colour without a
// legend); any other text adds nothing.
// Length: L = PST_Arrow_Length (model/post_view/arrow_length.h) with k 2 for the codes 12, 94 and 95
// and 1 otherwise, so nothing for an analysis kind other than 2, -2, 3, -3 or a step without a
// workpiece body. Normaliser d: 1 for the constraints 106, 109, 110, 111, else the larger absolute end
// of Value_Min .. Value_Max; nothing when d is below 0.001. With L' = L / d, node X with vector V and
// value v gets, for the codes 12, 28-30, 48-50, 68-70, tail X, head base X + 0.7 L' V, tip X + L' V;
// for 94, 95, 107 and the constraints tail X - L' V, head base X - 0.3 L' V, tip X; radii 0.05 L' |v|
// and 0.15 L' |v|, for the constraints 0.075 L' and 0.225 L'. Another code adds nothing.
// Nodes 1 .. R1.nVal (held to what V3 and R1 hold) with |v| at least 0.001 d take an arrow: with
// mode 4 or above or transparency above 0 those of V3.Type 0 or above, otherwise those of V3.Type
// above 0 that lie on a face (V3.Show, the facing flag, not 0). Room for 11 vertices, 11 edges and
// 16 faces per such node is reserved once.
void HDN_Add_PST_Node_Arrows(HDN_Module& hdn, std::int32_t window, const Model& body, std::int32_t mode,
                             std::int32_t transparency, std::string_view text);

// Appends one arrow to hdn behind the used counts, without growing the lists: the caller reserves
// n + 3 vertices, n + 3 edges and 2 n faces first (11, 11 and 16 for n = 8); without that room, for
// n below 3 or when tip lies on tail nothing at all is appended. tail, head_base and tip are view
// points; the shaft runs from tail towards tip as far as head_base lies from tail, where
// the cone of n sides and base radius head_radius starts; shaft_radius, tip_radius and option are not
// used (the shaft is a line). colour: red, green, blue in 0 .. 1, each made a byte (255 c rounded).
// Vertices with g the vertex count on entry: g+1 tip, g+2 tail, g+3 centre of the head base, g+3+j
// rim point j (j = 1 .. n, at (j - 1/2) 360 / n degrees about the axis). Edges in the colour: the
// shaft, the n rim edges, and at most two outline generators (tip, rim j) where the sides on either
// side of rim j face different ways. Faces: the n faces of the base disc when it faces the viewer
// (all or none), and the side faces (tip, rim j, rim j + 1) that face the viewer; a face faces the
// viewer when its outward normal has a view z above EPS_R8.
void HDN_Add_Arrow(HDN_Module& hdn, const double* tail, const double* head_base, const double* tip,
                   double shaft_radius, double head_radius, double tip_radius, std::int32_t n,
                   std::int32_t option, const double* colour);
