// The face and edge collectors of the hidden-line model: one body's faces (they hide lines), feature
// edges, silhouettes and coloured mesh edges appended to a hidden-line record in the view coordinates
// of a document window. Each call counts what passes its filters, grows the group once to exactly
// the room it needs (nothing, not even the growth, when nothing passes) and appends behind what the
// record holds; node k of the body is numbered as the record's vertex count at the call plus k, so
// the window collectors append the body's vertices (HDN_Add_Model_Vertices) after them. Items naming
// a node the body does not hold are left out, and a window outside the window table appends nothing.
// The option word "CULL" (trailing blanks ignored) takes only items facing the viewer (facing flag
// Show 1, as View_Update_Face_Facing left it); any other word takes every item. New edges and faces
// carry the flag 0. User-interface thread only; nothing is reported to the user.
#pragma once

#include "export/hdn_model_view.h"
#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

// Active triangles (type above 0), then active quadrilaterals each split into (a, b, c) and
// (a, c, d), to hdn.T3. A window showing a two-dimensional analysis (Window_View_Is_2D) culls
// nothing. `rgb` is not used: faces carry no colour.
void HDN_Add_Model_Faces(HDN_Module& hdn, std::int32_t window, const Model& model, const std::uint8_t* rgb,
                         std::string_view option);
// Feature edges (type above 1, not 9999) in colour `rgb`.
void HDN_Add_Model_Edges(HDN_Module& hdn, std::int32_t window, const Model& model, const std::uint8_t* rgb,
                         std::string_view option);
// Silhouette edges in colour `rgb`: smooth edges (type 1) between two active faces whose normals,
// taken into the view, have z components of product at most the tolerance (turned different ways,
// or one seen edge-on). The normals come from the triangles when the body has any, else from the
// quadrilaterals; an edge missing a face is no silhouette.
void HDN_Add_Model_Face_Edges(HDN_Module& hdn, std::int32_t window, const Model& model,
                              const std::uint8_t* rgb, std::string_view option);
// Every drawn edge (type above 0, not 9999), without culling, in `rgb` or, while the post view shows
// a contact variable (code 90 in a post-processing window, 91 or 108 in any) and the body holds
// contact entries (model/post_view/contact_values.h), in the legend colour (Result_Value_To_Color;
// `rgb` without a current legend) of the edge's contact value: the values of its two ends by the
// contact rule, tied by the faces beside the edge when both are tied to a body (type above 1000);
// 0 when either rounded value is 0, else the end of the larger rounded value, the second on a tie.
// While contact-coloured, an edge between two faces of a body without a face group is left out.
void HDN_Add_Model_Edges_Colored(HDN_Module& hdn, std::int32_t window, const Model& model,
                                 const std::uint8_t* rgb);
// The same with culling by `option` (none in a window showing a two-dimensional analysis).
void HDN_Add_PST_Edges_Colored(HDN_Module& hdn, std::int32_t window, const Model& model,
                               const std::uint8_t* rgb, std::string_view option);

// Widens box (xmin, xmax, ymin, ymax, zmin, zmax) to hold point p.
void HDN_Box_Extend(const double* p, double* box);

// flag := 1: the section cut adds every cut body to the drawing.
void HDN_Cut_Accept(std::int32_t window, const Model& item, int& flag);

// The body's nodes that hold coordinates (V3.nXYZ, at most as many as XYZ holds): the vertices
// HDN_Add_Model_Vertices appends and the node numbers the collectors take.
int HDN_Collect_Node_Count(const Model& model);

// Whether the n node numbers v are nodes 1 .. nodes of the body.
inline bool HDN_Collect_Nodes_Ok(const std::int32_t* v, int n, int nodes) {
    for (int k = 0; k < n; ++k)
        if (v[k] < 1 || v[k] > nodes) return false;
    return true;
}

// The edges of the body whose lists hold them whole (ends and type).
inline int HDN_Collect_Edge_Count(const Model_E2& e) {
    return std::max(0, std::min({e.nEdge, e.Edge.Count() / 2, e.Type.Count()}));
}

// The common frame of the edge collectors: counts the edges i that take(i) accepts and whose ends are
// nodes of the body, grows hdn.E2 once to exactly the room they need and appends them in order, ends
// offset by hdn.V3.nXYZ, each in the colour color_of(i, rgb) writes; nothing at all when none is taken.
template <class Take, class Color_Of>
void HDN_Collect_Edges(HDN_Module& hdn, const Model& model, Take take, Color_Of color_of) {
    const Model_E2& e = model.E2;
    const int n = HDN_Collect_Edge_Count(e), nodes = HDN_Collect_Node_Count(model);
    const auto taken = [&](int i) { return HDN_Collect_Nodes_Ok(e.Edge.At(2 * i - 1), 2, nodes) && take(i); };
    int count = 0;
    for (int i = 1; i <= n; ++i) count += taken(i);
    if (count == 0) return;
    const int offset = hdn.V3.nXYZ;
    HDN_Reserve_Edges(hdn, hdn.E2.nEdge + count);
    for (int i = 1; i <= n; ++i) {
        if (!taken(i)) continue;
        std::uint8_t rgb[3];
        color_of(i, rgb);
        HDN_Append_Edge(hdn, e.Edge(2 * i - 1) + offset, e.Edge(2 * i) + offset, rgb);
    }
}
