// The face and edge collectors of the hidden-line model: one body's faces (they hide lines), feature
// edges, silhouettes and coloured mesh edges appended to a hidden-line record in the view coordinates
// of a document window. Each call counts what passes its filters, grows the group once to exactly
// the room it needs and appends; node k of the body is numbered as the record's vertex count at the
// call plus k, so the window collectors append the body's vertices (HDN_Add_Model_Vertices) after
// them. The option word "CULL" takes only items facing the viewer (facing flag 1); any other word
// takes every item. User-interface thread only; nothing is reported to the user.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"

#include <cstdint>
#include <string_view>

// Active triangles, then active quadrilaterals split into (a, b, c) and (a, c, d), to hdn.T3. A
// two-dimensional window culls nothing.
void HDN_Add_Model_Faces(HDN_Module& hdn, std::int32_t window, const Model& model, const std::uint8_t* rgb,
                         std::string_view option);
// Feature edges (type above 1, not 9999) in colour `rgb`.
void HDN_Add_Model_Edges(HDN_Module& hdn, std::int32_t window, const Model& model, const std::uint8_t* rgb,
                         std::string_view option);
// Silhouette edges: smooth edges (type 1) between two active faces turned different ways in the view.
void HDN_Add_Model_Face_Edges(HDN_Module& hdn, std::int32_t window, const Model& model,
                              const std::uint8_t* rgb, std::string_view option);
// Every drawn edge (type above 0, not 9999), in `rgb` or, for the contact results, the result colour.
void HDN_Add_Model_Edges_Colored(HDN_Module& hdn, std::int32_t window, const Model& model,
                                 const std::uint8_t* rgb);
// The same with culling by `option` (none in a two-dimensional window).
void HDN_Add_PST_Edges_Colored(HDN_Module& hdn, std::int32_t window, const Model& model,
                               const std::uint8_t* rgb, std::string_view option);

// Widens box (xmin, xmax, ymin, ymax, zmin, zmax) to hold point p.
void HDN_Box_Extend(const double* p, double* box);

// flag := 1: the section cut adds every cut body to the drawing.
void HDN_Cut_Accept(std::int32_t window, const Model& item, int& flag);
