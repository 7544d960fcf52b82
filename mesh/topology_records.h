// Records of the topology family and their list operations:
// - Topology: the working record in which a tetrahedral volume mesh gets its faces, edges, the maps
//   between them and its boundary flags (built by Topology_T4) before the mesh load copies it into a
//   body and releases it;
// - the groups of the tessellation record Tess (the record itself lives with the tessellation);
// - Aux_Record: a record of integer lists with its release operation;
// - T3D_File_Set: the file names of the 2-D to 3-D result conversion.
// Lists are flat with a fixed number of values per item (item i at (i - 1) * stride + 1 .. i *
// stride, items from 1, 0 meaning none). A resize keeps the leading contents and clears new elements;
// a length of 0 or less releases a list.
#pragma once

#include <cstdint>

#include "base/tess_mesh.h"
#include "base/typed_array.h"

// Per-node values: seven lists of one real and one of three reals per item. Sized with its own
// count; the mesh load keeps that count at 0.
struct Topology_Values_Group {
    Array_R8 Val[7];
    Array_R8 Vec; // 3 per item
    std::int32_t nVal = 0;
};

struct Topology_V3_Group {
    Array_R8 XYZ;  // 3 per vertex
    Array_I4 Edge; // the highest boundary edge at the vertex, else the highest edge
    Array_I4 Face; // the highest boundary face at the vertex, else the highest face
    Array_I4 Poly; // the highest cell that contains the vertex
    Array_I4 Type; // 1 on a boundary edge; other vertices keep a negative code or get 0
    std::int32_t nXYZ = 0;
};

struct Topology_E2_Group {
    Array_I4 Edge; // 2 per edge: end vertices, smaller first
    Array_I4 Face; // 2 per edge: boundary faces beside the edge, lower first, 0 for none
    Array_I4 Poly; // the highest cell that contains the edge
    Array_I4 Type; // 1 on a boundary face, 9001 with more than two boundary faces, else 0
    std::int32_t nEdge = 0;
};

struct Topology_T3_Group {
    Array_I4 Face; // 3 per face: corners, in the outward order of its cell for a boundary face
    Array_I4 Edge; // 3 per face: edge j joins corner j and corner j + 1 (3 and 1 for j = 3)
    Array_I4 Poly; // 2 per face: the cells beside it, lower first, 0 for none
    Array_I4 Type; // 1 boundary face (one cell), 0 interior face
    std::int32_t nFace = 0;
};

struct Topology_T4_Group {
    Array_I4 Poly; // 4 per cell: corner vertices
    Array_I4 Face; // 4 per cell: +f when face f lists the corners in the cell's outward order, else -f
    Array_I4 Edge; // 6 per cell
    Array_I4 Type; // cell code; a negative code excludes the cell
    std::int32_t nPoly = 0;
};

struct Topology_Record {
    Topology_Values_Group Values;
    Topology_V3_Group V3;
    Topology_E2_Group E2;
    Topology_T3_Group T3;
    Topology_T4_Group T4;
};

// The one topology record of the process.
extern Topology_Record Topology;

// Releases every list of the five groups and sets the five counts to 0.
void Topology_Free(Topology_Record& record);
// Resizes every list to its group's count times its stride, keeping contents.
void Topology_Resize(Topology_Record& record);
// Release one group's lists and set its count to 0.
void Topology_Free_Values(Topology_Values_Group& group);
void Topology_Free_V3(Topology_V3_Group& group);
void Topology_Free_E2(Topology_E2_Group& group);
void Topology_Free_T3(Topology_T3_Group& group);
void Topology_Free_T4(Topology_T4_Group& group);
// Resize one group's lists for n items, keeping contents; the count is left to the caller.
void Topology_Resize_Values(Topology_Values_Group& group, int n);
void Topology_Resize_V3(Topology_V3_Group& group, int n);
void Topology_Resize_E2(Topology_E2_Group& group, int n);
void Topology_Resize_T3(Topology_T3_Group& group, int n);
void Topology_Resize_T4(Topology_T4_Group& group, int n);

// Releases every list of a tessellation record and sets its three counts to 0 (Tess_Mesh_Free).
void Tess_Free(Tess_Mesh& record);
// Resizes every list of a tessellation record to its group's count times its stride (Tess_Mesh_Resize).
void Tess_Resize(Tess_Mesh& record);
// Release one group's lists and set its count to 0.
void Tess_Free_V2(Tess_Mesh_V2& group);
void Tess_Free_E2(Tess_Mesh_E2& group);
void Tess_Free_T3(Tess_Mesh_T3& group);
// Resize one group's lists for n items, keeping contents; the count is left to the caller.
void Tess_Resize_V2(Tess_Mesh_V2& group, int n);
void Tess_Resize_E2(Tess_Mesh_E2& group, int n);
void Tess_Resize_T3(Tess_Mesh_T3& group, int n);

// Ten integer lists, six counters, a real list, a real and two integer values.
struct Aux_Record {
    Array_I4 List[10];
    std::int32_t Count[6] = {};
    Array_R8 Real_List;
    double Real = 0;
    std::int32_t Value[2] = {};
};

// Releases the eleven lists and sets the counters, the real and the two values to 0.
void Aux_Record_Free(Aux_Record& record);

constexpr int T3D_FILE_TEXT_LENGTH = 261;

// One file of the 2-D to 3-D result conversion: three texts (the second holds the file name, the
// third its folder) and a flag.
struct T3D_File_Entry {
    Fixed_Text<T3D_FILE_TEXT_LENGTH> Text[3];
    std::int32_t Flag = 0;
};

// The five files of the conversion: the 2-D result file, then the surface, two result files and
// the batch file that the conversion writes.
struct T3D_File_Set {
    T3D_File_Entry Entry[5];
};

// Sets every character of the fifteen texts to the zero character and the five flags to 0.
void T3D_Clear_File_Names(T3D_File_Set& files);
