// The STL module: the triangulated surfaces that pass through STL files, held in one process-wide
// record. The import reads a file into it, repairs the models there and converts them; the exports
// fill it from one body and write it. After each use the record is emptied again with STL_Clear.
//
// Numbering inside one STL_Model runs from 1; 0 stands for "none". Lists are typed arrays with lower
// bound 1; a group's lists hold at least as many items as its count says are in use. Strided lists
// keep item i in elements (i - 1) * stride + 1 .. i * stride.
#pragma once

#include <cstdint>
#include <cstring>

#include "base/typed_array.h"

// Merge tolerance of a model whose touching step has not run yet.
constexpr float STL_TOL_UNSET = 3.4028235e38f;

// Vertices: XYZ (x, y, z per vertex), Edge (one edge at the vertex), Face (one triangle at it), Type
// (-1 deleted); nXYZ in use, kXYZ the builders' capacity figure.
struct STL_Model_V3 {
    Array_R4 XYZ;
    Array_I4 Edge;
    Array_I4 Face;
    Array_I4 Type;
    std::int32_t nXYZ = 0;
    std::int32_t kXYZ = 0;
    std::uint8_t Flag1 = 0;
    std::uint8_t Flag2 = 0;
};

// Edges: Edge (the two vertices), Face (the two triangles on its sides, 0 for a missing one; compaction
// puts the lower number first, simplification the larger),
// Angl (radians between the normals of the two triangles, pi on a boundary), Leng (length), Type
// (negative deleted; problem edges found by the reader carry codes from 9001 up).
struct STL_Model_E2 {
    Array_I4 Edge;
    Array_I4 Face;
    Array_R4 Angl;
    Array_R4 Leng;
    Array_I4 Type;
    std::int32_t nEdge = 0;
    std::int32_t kEdge = 0;
    std::uint8_t Flag1 = 0;
    std::uint8_t Flag2 = 0;
};

// Triangles: Face (three vertices, counter-clockwise seen from outside), Edge (position j joins
// vertex positions j and j + 1, position 3 joins 3 and 1), Norm (unit normal), Type (negative deleted).
struct STL_Model_T3 {
    Array_I4 Face;
    Array_I4 Edge;
    Array_R4 Norm;
    Array_I4 Type;
    std::int32_t nFace = 0;
    std::int32_t kFace = 0;
    std::uint8_t Flag1 = 0;
    std::uint8_t Flag2 = 0;
};

// One solid. A default-constructed model is a new one: no lists, everything 0, Tol unset. The group
// flags mean nothing here; they are kept and copied for the callers.
struct STL_Model {
    STL_Model_V3 V3;
    STL_Model_E2 E2;
    STL_Model_T3 T3;
    float Range[6] = {};       // xmin, xmax, ymin, ymax, zmin, zmax
    double Volume = 0;         // kept in double: the volume of float coordinates may pass the float range
    float Tol = STL_TOL_UNSET; // merge tolerance of the touching step
    // Findings of the topology and outline steps: edges with more than two triangles, triangles with a
    // zero normal, open-surface findings. Full integers, so that a badly open body never reads as closed.
    std::int32_t nMulti = 0;
    std::int32_t nNull = 0;
    std::int32_t nOpen = 0;
};

using STL_Model_Array = Typed_Array<STL_Model>;

// The ring of one centre vertex, entries in counter-clockwise order. Per entry: Node (ring vertex),
// Edge (spoke from the centre to Node), Face (triangle centre, Node(k), Node(k + 1); 0 for the last
// entry of an open ring), Type and Leng (of the spoke), Aux1 (0), Aux2 (left to the caller), Norm
// (three reals: the normal of Face), Link (the edge of Face opposite the centre). Open is 1 when the
// centre lies on a hole boundary; nList entries count, the lists may be longer.
struct STL_Ring {
    Array_I4 Node;
    Array_I4 Edge;
    Array_I4 Face;
    Array_I4 Type;
    Array_R4 Leng;
    Array_R4 Aux1;
    Array_R4 Aux2;
    Array_R4 Norm;
    Array_I4 Link;
    std::int32_t Open = 0;
    std::int32_t nList = 0;
};

// The module record. Before the first reset Header holds 80 blanks.
struct STL_Record {
    std::uint8_t Mode = 0; // 1: the file is (to be) text; 0: binary
    std::uint8_t Join = 0; // 1: the solids of a file are read into one model
    Fixed_Text<80> Header = [] {
        Fixed_Text<80> blanks;
        std::memset(blanks.C, ' ', sizeof blanks.C);
        return blanks;
    }();
    STL_Model_Array Model; // the solids, from 1
    STL_Ring LV;           // the ring of one vertex, built on demand by the repair and the collapse test
    std::int32_t nModel = 0;
};

extern STL_Record STL;

// Empties the record: Header becomes 80 NUL characters, every model and the array are released, the
// ring's lists are released (Open and nList 0) and nModel = 0. Mode and Join keep their values.
void STL_Clear(STL_Record& record);

// Resizes record.Model to record.nModel models, keeping the first ones (moved with their lists, less
// the lists of a group whose count is 0 or less, as STL_Copy_Model gives them) and giving the others
// as new models; 0 or less releases everything. The present length
// changes nothing. nModel becomes the new length.
void STL_Resize_Model_List(STL_Record& record);
// The same on the given array and count; STL.nModel becomes the new length (0 when released).
void STL_Resize_Model_Array(STL_Model_Array& models, int n);
// As the two resizes, except that every model of the new array starts new and the old ones are released.
void STL_Alloc_Model_List(STL_Record& record);
void STL_Alloc_Model_Array(STL_Model_Array& models, int n);
// Releases every model and the array; STL.nModel = 0.
void STL_Free_Model_Array(STL_Model_Array& models);
// Releases the 13 lists of one model; counts, capacities, flags and scalars stay.
void STL_Free_Model(STL_Model& model);

// Deep copy: counts, capacity figures and flags of the three groups, then the lists of every group
// whose count is 1 or more, whole (all items, not only those in use), then the scalars. A group whose
// source count is 0 or less keeps the target's own lists.
void STL_Copy_Model(const STL_Model& source, STL_Model& target);

// Group sizing, keeping contents (Resize) or dropping them (Alloc); counts are not touched.
// V3: XYZ to 3n reals, Edge, Face, Type to n.
void STL_Resize_V3(STL_Model_V3& group, int n);
void STL_Alloc_V3(STL_Model_V3& group, int n);
// E2: Edge and Face to 2n, Angl and Leng to n reals, Type to n.
void STL_Resize_E2(STL_Model_E2& group, int n);
void STL_Alloc_E2(STL_Model_E2& group, int n);
// T3: Face and Edge to 3n, Norm to 3n reals, Type to n.
void STL_Resize_T3(STL_Model_T3& group, int n);
void STL_Alloc_T3(STL_Model_T3& group, int n);
// Ring: Node, Edge, Face, Type, Link to n; Leng, Aux1, Aux2 to n reals; Norm to 3n reals.
void STL_Resize_LV(STL_Ring& ring, int n);
void STL_Alloc_LV(STL_Ring& ring, int n);
// Releases the nine ring lists; Open = 0, nList = 0.
void STL_Clear_LV(STL_Ring& ring);
