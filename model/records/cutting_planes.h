// The cutting-plane module of the post view: one section record per body of the shown step (the
// nodes, edges and faces the cutting plane makes in the body, with the shown result interpolated at
// the section nodes), the plane itself and the work lists with which section cutting merges
// coincident section nodes. Section cutting fills it; drawing, picking, the measuring tool, the
// facing update and the section export read it.
//
// A group of lists has a count (entries in use) and a capacity; each list is capacity times its values
// per entry long, entry i of a list with m values per entry occupying elements m * (i - 1) + 1 .. m * i.
// Repeated cuts set the counts to 0 and keep the storage; a cut raises a capacity (by a whole body's
// node, edge or facet count) and grows the group before it appends past it.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

// Interpolation data of the section nodes, one entry per node of V3 under the same number: the node
// lies on the body edge N1-N2 (node numbers of the body's mesh) at weights W1 + W2 = 1.
struct CUT_IP {
    Array_R8 Scal; // 3 per node: the scalar result of node i is element i (the rest is room)
    Array_R8 Vect; // 3 per node: the vector result
    Array_R8 W1;   // weight of the first body node
    Array_R8 W2;   // weight of the second body node
    Array_I4 N1;   // first node of the cut body edge
    Array_I4 N2;   // second node of the cut body edge
    std::int32_t nIP = 0;
    std::int32_t kIP = 0;
};

// Section nodes.
struct CUT_V3 {
    Array_R8 XYZ;  // 3 per node
    Array_I4 Type; // 1, or 2 for a node at an end of a section edge (set when nodes are merged)
    Array_I1 Show; // 1 when the node is drawn (the facing update sets it)
    std::int32_t nXYZ = 0;
    std::int32_t kXYZ = 0;
};

// Section edges.
struct CUT_E2 {
    Array_I4 Edge; // 2 per edge: its section nodes
    Array_I4 Type; // 1 for an edge cut from a surface facet of the body
    Array_I1 Show; // 1 when the edge is drawn
    std::int32_t nEdge = 0;
    std::int32_t kEdge = 0;
};

// Section faces (triangles).
struct CUT_T3 {
    Array_R8 Norm; // 3 per face: the face normal, -CUT.Normal for every face a cut makes
    Array_I4 Node; // 3 per face: its section nodes
    Array_I4 Type; // face type code
    Array_I1 Show; // 1 when the face is drawn
    std::int32_t nFace = 0;
    std::int32_t kFace = 0;
};

// The section of one body. A new record has the value range 0, counts and capacities 0 and no list
// storage. A record owns its lists outright.
struct CUT_Section {
    double Vmin = 0; // lowest scalar value at the section nodes
    double Vmax = 0; // highest
    CUT_IP IP;
    CUT_V3 V3;
    CUT_E2 E2;
    CUT_T3 T3;
};

using CUT_Section_Array = Typed_Array<CUT_Section>;

struct CUT_Module {
    // Entry i is the section of body i of the workpiece, upper-die and lower-die body arrays of the
    // post view; AUX stands beside the fourth body array and no cut fills it.
    CUT_Section_Array WPCS;
    CUT_Section_Array UDIE;
    CUT_Section_Array LDIE;
    CUT_Section_Array AUX;
    // The plane, copied from the post view's section-plane settings before every cut: unit normal,
    // offset -(Normal . Origin), a point of the plane and the four corners (x, y, z each) of the
    // rectangle that shows the plane.
    double Normal[3] = {};
    double Offset = 0;
    double Origin[3] = {};
    double Corner[12] = {};
    // Extents of the four arrays (0 when released); only the array operations write them.
    std::int32_t nWPCS = 0;
    std::int32_t nUDIE = 0;
    std::int32_t nLDIE = 0;
    std::int32_t nAUX = 0;
    // Work lists of the merge of coincident section nodes (sort order, group numbers, a real list
    // sized with them) and their capacities; they grow with the largest section merged and shrink only
    // through the reset.
    Array_I4 Order;
    Array_I4 Rank;
    Array_R8 Work;
    std::int32_t kOrder = 0;
    std::int32_t kRank = 0;
    std::int32_t kWork = 0;
};

extern CUT_Module CUT;

// Empties the module: the four arrays freed with every section's lists (their counts 0), the work
// lists released with their capacities 0, the plane all zero.
void CUT_Reset(CUT_Module& cut);

// The array family, one member per array (1 WPCS, 2 UDIE, 3 LDIE, 4 AUX). Each routine works on the
// array it is given and writes only the count that belongs to that array in CUT; an array outside the
// module has no count there.
//
// Resize: n entries; the first min(length, n) keep every field and list (entries move, their storage
//   with them), new entries are new sections. n equal to the length of an array with storage changes
//   nothing; n <= 0 frees the array. count := n.
// Free: releases every entry's lists and the array; count := 0.
// Delete: removes entries first .. last, keeping the others in order (they move). An array without
//   storage is freed; a range with first < 1, last < first or last beyond the count changes nothing;
//   removing every entry frees the array. count := the new length.
void CUT_Resize_Array1(CUT_Section_Array& array, std::int32_t n);
void CUT_Resize_Array2(CUT_Section_Array& array, std::int32_t n);
void CUT_Resize_Array3(CUT_Section_Array& array, std::int32_t n);
void CUT_Resize_Array4(CUT_Section_Array& array, std::int32_t n);
void CUT_Free_Array1(CUT_Section_Array& array);
void CUT_Free_Array2(CUT_Section_Array& array);
void CUT_Free_Array3(CUT_Section_Array& array);
void CUT_Free_Array4(CUT_Section_Array& array);
void CUT_Delete_Array1(CUT_Section_Array& array, std::int32_t first, std::int32_t last);
void CUT_Delete_Array2(CUT_Section_Array& array, std::int32_t first, std::int32_t last);
void CUT_Delete_Array3(CUT_Section_Array& array, std::int32_t first, std::int32_t last);
void CUT_Delete_Array4(CUT_Section_Array& array, std::int32_t first, std::int32_t last);

// Makes `to` a copy of `from`: the value range, the counts, and every group whose count is above 0
// with its capacity and its lists at their full lengths (elements beyond the count included). A
// group whose count is 0 or less is not copied: it gets no lists and capacity 0, so that the capacity
// never promises storage the copy does not have. Whatever `to` held before is released.
void CUT_Section_Copy(const CUT_Section& from, CUT_Section& to);

// Grow one group's lists to capacity k, keeping contents and zero-filling the new elements; a list
// already of its length is not touched, k <= 0 releases the group's lists. The caller writes the new
// capacity into the group before the call; counts and capacities are not changed here.
// IP: Scal 3k, Vect 3k, W1, W2, N1, N2 k.
void CUT_Grow_Section_IP(CUT_Section& section, std::int32_t k);
// V3: XYZ 3k, Type k, Show k.
void CUT_Grow_Section_V3(CUT_V3& group, std::int32_t k);
// E2: Edge 2k, Type k, Show k.
void CUT_Grow_Section_E2(CUT_E2& group, std::int32_t k);
// T3: Node 3k, Norm 3k, Type k, Show k.
void CUT_Grow_Section_T3(CUT_T3& group, std::int32_t k);
