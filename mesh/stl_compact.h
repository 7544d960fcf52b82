// Compaction of a freshly read STL model: corners that coincide within the merge tolerance become
// one vertex, duplicate triangles go, and the edges with their triangle links are built.
//
// The triangle and edge steps are shared with the Bulk Data compaction: both work on rows of vertex
// numbers by sorting and grouping them, never by pairwise search, so every step is n log n or linear.
#pragma once

#include <cstdint>
#include <functional>

#include "base/typed_array.h"
#include "mesh/stl_record.h"

// Edge met by a third or further triangle; never reclassified by later steps.
constexpr std::int32_t STL_EDGE_NONMANIFOLD = 9001;

// Merges the corners within model.Tol (divided by 10 first, at least EPS_R4, written back), drops
// deleted and degenerate triangles and triangles naming a vertex outside 1..nXYZ, merges triangles on
// the same three vertices (the highest-numbered one gives orientation and normal), and builds the
// distinct edges, the triangle-edge and edge-triangle links and one edge and one triangle per vertex.
// Vertices end in ascending (x, y, z) order, edges in ascending (lower, higher) order. Edges met by a
// third triangle are marked STL_EDGE_NONMANIFOLD and counted in nMulti; nNull and nOpen become 0.
// distinct_corners says that no two vertices have equal coordinates and that every vertex is the
// corner of a triangle (equal corners were made one while reading), which spares the searches for
// them; the result is the same. Returns true when the first two triangles on each edge are found to
// run it in opposite directions (false where the building of the edges could not tell): what
// STL_Orient_Model needs to know of the model as it is left here.
bool STL_Compact(STL_Model& model, bool distinct_corners = false);

// Puts the corners f[0], f[1], f[2] of one triangle into ascending order and returns its orientation
// sign: +1 when the corners ran as a rotation of the ascending order, -1 otherwise. Triangles on the
// same three vertices get the same ascending form whatever their orientation; swapping the first and
// third entries of a form of sign -1 restores the orientation.
int STL_Canonical_Triangle(std::int32_t* f);

// The highest item (triangle or edge number) at each vertex, as a grouping or edge building finds it
// on the way: List holds one entry per vertex (vertex x at List[x - 1]) and receives, for every
// vertex from the lowest corner to the highest, the highest item that holds it; Found says that it
// did (where the building takes another way, List is left alone).
struct STL_Last_At {
    std::int32_t* List = nullptr;
    bool Found = false;
};

// Groups the n triangles of face (three vertex numbers per row) that have the same three vertices.
// Each row is put into ascending form, then the rows are sorted and one row per group is packed to the
// front. Returns the group count G. first(j) becomes the group of triangle j signed with its
// orientation sign; second(g), g = 1..G, is 1 for a group of one triangle, 0 for a larger one. first
// and second hold at least n entries. Shows the progress 85 between the sort and the grouping.
int STL_Group_Triangles(std::int32_t* face, int n, Array_I4& first, Array_I4& second);

// STL_Group_Triangles followed by the choice of one triangle per group: the highest-numbered member.
// Rows 1..G then hold each group's vertices in the orientation of that member, and first(g) is the
// member's number signed with its orientation sign. Returns G.
int STL_Merge_Repeated_Triangles(std::int32_t* face, int n, Array_I4& first, Array_I4& second);

// The lists of a triangle surface whose edges are built: the triangle group's corners and edge slots,
// the edge group's end vertices, sides and types, and the non-manifold counter.
struct STL_Surface_Lists {
    Array_I4& Face;      // three vertices per triangle
    Array_I4& Face_Edge; // three edges per triangle: slot k joins corners k and k + 1 (3 and 1)
    std::int32_t& nFace;
    Array_I4& Edge;      // two vertices per edge, the lower first
    Array_I4& Edge_Face; // the first two triangles met on each edge, 0 for none
    Array_I4& Edge_Type; // 1, or STL_EDGE_NONMANIFOLD
    std::int32_t& nEdge;
    std::int32_t& nMulti;
    // The edge rows past the distinct edges are left as they were, not cleared or given the raw
    // edges, for a caller that cuts the lists to the edges found.
    bool Spare_Rows_Unset = false;
    // The caller reads neither work list afterwards: they may be shorter than 3 nFace entries and are
    // left as they were (the building makes its own where it needs them), so that they add nothing
    // to the memory the step takes.
    bool Work_Lists_Unused = false;
    // When set, sizes the edge lists for 3 nFace edges, called once the building's work lists are
    // made: those then take the memory freed before, and the edge lists fresh memory, mapped in only
    // as far as they are written.
    std::function<void()> Size_Edge_Lists = {};
    // When given: set to true when the first two triangles met on each edge run it in opposite
    // directions, as the building of the edges finds it (false where it cannot tell).
    bool* Opposite_Sides = nullptr;
    // When given: the highest edge at each vertex.
    STL_Last_At* Last_Edge = nullptr;
};

// Edges of the triangles 1..nFace: one per distinct vertex pair, sorted, each linked to the first two
// triangles (in triangle order) on it, every triangle's slots set to its three edges. A further
// triangle on an edge is counted in nMulti and marks the edge, without a link. log_count receives
// nEdge before and after the distinct edges are found; log_triangle adds the corners and edges of each
// further triangle to the log. The edge lists must hold 3 nFace edges; first and second 3 nFace
// entries, unless Work_Lists_Unused; the edge lists once Size_Edge_Lists has sized them, where given. The
// rows past nEdge hold the raw edges, cleared sides and types, unless Spare_Rows_Unset. Shows the progress
// 95, 95 and 100.
void STL_Build_Edges(STL_Surface_Lists& s, Array_I4& first, Array_I4& second,
                     const std::function<void(int)>& log_count, bool log_triangle);
