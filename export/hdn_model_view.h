// The view-space model of the hidden-line drawing: the shown bodies brought into the view coordinates
// of a document window (x, y across the drawing, z towards the viewer) and appended to a hidden-line
// record, then its faces sorted by their smallest x, each face given its range (the rectangle and the
// nearest depth it covers) and the record's extent computed. The visibility grid relies on that order,
// the ranges and the extent.
//
// The lists of the record grow only when the count to be held exceeds the capacity (the k-counts),
// keeping their contents. Appended edges and faces carry the flag 0; a negative flag (the cut-away's
// -1) keeps an edge or face out of the extent and out of the visibility step. Vertex numbers are
// 1-based positions in V3. User-interface thread only; nothing is reported to the user.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"

#include <cstdint>

// Sorts the faces of HDN into ascending order of their smallest x (equal keys in any order, flags
// moved with their faces), gives every face its range (min x, max x, min y, max y, max z of its three
// vertices, whatever its flag) and sets HDN.Range to the extent of the edges and faces whose flag is 0
// or more; with nothing taken the extent is the unit box (0, 1, 0, 1, 0, 1). Logs
// "HDN_Model_Sort_and_Range" with the six values. Vertices, edges, segments and the grid stay.
void HDN_Model_Sort_and_Range();

// HDN_Add_Model_View and HDN_Collect_PST_Stage are a self-contained collection by display mode alone,
// kept beside the window collectors (export/hdn_collect.h, export/hdn_pst_collect.h), which follow
// the display tables and are the ones the DXF export uses.
//
// Appends one body to `target`: its vertices times the view matrix of document `window`; by display
// `mode` (and `option`, the display word's high half) its active triangles and quadrilaterals (each
// split into (a, b, c) and (a, c, d)) for modes 2 and 3 and for mode 1 with a negative option; its
// edges of type above 0 (modes 3 and 5) or above 1 (modes 1, 2 and 4), never type 9999; for modes 1
// and 2 the silhouettes, edges of type 1 facing the viewer between two active faces whose view-space
// normals have z components of product at most the tolerance. While target.Switch (the cull switch)
// is non-zero only faces and edges facing the viewer are taken. Edges carry the body's colour. The
// body's range, volume and reference length are copied into target.Range and target.Aux (the last
// body appended wins, until HDN_Model_Sort_and_Range recomputes the extent). Logs the counts of the
// body and of the target on entry. A window outside the window table appends nothing.
void HDN_Add_Model_View(std::int32_t window, std::int32_t mode, std::int32_t option, const Model& model,
                        HDN_Module& target);

// Appends every body of the current post-processing stage to HDN with HDN_Add_Model_View (hidden
// entries, unknown kinds and indices outside their arrays passed over; a 2-D workpiece showing flow
// lines with mode 1 and option -1), then sorts and ranges and logs the three counts. Nothing at all
// (no sort, no log) when the current step or its stage lies outside the directory or the stage list.
// Does not clear HDN.
void HDN_Collect_PST_Stage(std::int32_t window);

// The row (p[0], p[1], p[2], w) times the 4 x 4 view matrix m (stored by column): the first three
// components of the product. w is 1 for a point and 0 for a direction.
void HDN_View_Transform(const double* m, const double* p, double w, double* out);

// Exact growth of a hidden-line record: when n exceeds the capacity (or a list is shorter), the
// group's lists take n items (contents kept, new entries cleared) and the capacity becomes n.
// Vertices: XYZ, Vertex_Flag. Edges: Edge, Edge_RGB, Edge_Flag. Faces: Face, Face_Range, Face_Flag.
void HDN_Reserve_Vertices(HDN_Module& hdn, int n);
void HDN_Reserve_Edges(HDN_Module& hdn, int n);
void HDN_Reserve_Faces(HDN_Module& hdn, int n);

// Appends one vertex, edge (with its colour) or face, flag 0, behind the used count, in the room the
// caller reserved; the vertex's number is returned. Face ranges are not written.
int HDN_Append_Vertex(HDN_Module& hdn, const double* xyz);
void HDN_Append_Edge(HDN_Module& hdn, int a, int b, const std::uint8_t* rgb);
void HDN_Append_Face(HDN_Module& hdn, int a, int b, int c);
