// The surface work record: the one place where triangulated surfaces are built before they become
// Model records (automatic shapes, the surface generator, bodies rebuilt from the simulation
// information or taken from a post-processing step, primitive shapes, the 2-D process model). A
// user clears it, fills it, runs the surface operations on it and copies the result into a Model.
//
// It carries the header and tail fields of Model with the same meanings, and vertex, edge and
// triangle groups with per-item working values (Work_* lists) of the surface generator,
// compaction, touching and volume routines. The counts are set by the users; the allocation and
// resize routines only follow them.
#pragma once

#include "base/typed_array.h"
#include "mesh/model_record.h"

#include <cstdint>

struct MODL_V3 {
    Array_R8 XYZ;  // 3 per vertex
    Array_I4 Edge; // one edge at the vertex
    Array_I4 Face; // one triangle at the vertex
    Array_I4 Type; // > 0 in use, < 0 deleted
    Array_I4 Work_I1, Work_I2, Work_I3, Work_I4;
    Array_R8 Work_R1, Work_R2, Work_R3;
    Array_R8 Work_V3; // 3 per vertex
    std::int32_t nXYZ = 0;
};

struct MODL_E2 {
    Array_I4 Edge; // 2 per edge: end vertices
    Array_I4 Face; // 2 per edge: the triangles on either side, 0 = none
    Array_I4 Type; // negative: removed in place
    Array_I4 Work_I1;
    Array_R8 Angl; // angle between the two triangles of the edge
    Array_R8 Work_R1, Work_R2, Work_R3;
    Array_I4 Work_I2;
    Array_R8 Work_V3; // 3 per edge
    std::int32_t nEdge = 0;
};

struct MODL_T3 {
    Array_I4 Face; // 3 per triangle: corner vertices
    Array_I4 Edge; // 3 per triangle
    Array_I4 Type; // negative: deleted
    Array_I4 Work_I1;
    Array_R8 Work_R1;
    Array_R8 Work_V3; // 3 per triangle
    Array_R8 Norm;    // 3 per triangle: unit normal
    Array_R8 Work_R2, Work_R3;
    std::int32_t nFace = 0;
};

struct MODL_Record {
    // Header: as in Model; kept by MODL_Clear.
    double Ref_P1[3] = {};
    double Ref_P2[3] = {};
    std::uint8_t Model_Flag = 0;
    std::int32_t Kind = 0;
    std::int32_t Layer_Exp = 0;
    std::int32_t Tag = 0;
    std::int32_t Dim = 0;
    double Local_A[3] = {};
    double Local_B[3] = {};
    double Local_O[3] = {};
    double Local_U[3] = {};
    double Local_V[3] = {};
    std::int32_t Grid_Mode = 0;
    std::int32_t Grid_Count[3] = {};
    std::int32_t Flow_Count[3] = {};
    std::int32_t Grid_Aux[2] = {};
    // Mesh groups.
    MODL_V3 V3;
    MODL_E2 E2;
    MODL_T3 T3;
    MODL_T3 T3_Aux; // a second triangle group
    // Point sequences, as in Model.
    Model_Line Line;
    Model_Line_Set Line_Set;
    Model_Line_Point Line_Point;
    // Tail: as in Model; reset by MODL_Clear.
    Fixed_Text<80> Name;
    std::uint8_t Name_Flag = 0;
    std::int32_t Display_Word = 0;
    std::int32_t Label_Word = 0;
    std::uint8_t Color[4] = {}; // red, green, blue, alpha
    double Range[6] = {};       // xmin, xmax, ymin, ymax, zmin, zmax
    double Volume = 0;
    double Measure_2 = 0;
    std::int32_t nMulti = 0;
    std::int32_t nNull = 0;
    std::int32_t nOpen = 0;
};

extern MODL_Record MODL;

// Releases every list of every group and sets every count to 0; then the tail: Name empty,
// Name_Flag 0, display mode 1 with an opaque (all ones) high half, no labels, the current colour of
// the Color module, Range, Volume and Measure_2 0.0, the three counters 0. The header is kept.
void MODL_Clear(MODL_Record& modl);

// Gives every list of V3, E2, T3, T3_Aux and the point sequences the length its group's count and
// the list's stride call for, keeping the first elements; a count of 0 or less releases the group's
// lists.
void MODL_Allocate(MODL_Record& modl);

// Resize every list of one group to n items keeping contents (new elements 0, n <= 0 releases); the
// count is not changed. V3: XYZ and Work_V3 to 3n, the others to n. E2: Edge and Face to 2n,
// Work_V3 to 3n, the others to n. T3 (and T3_Aux): Face, Edge, Work_V3 and Norm to 3n, the others
// to n.
void MODL_Resize_V3(MODL_V3& group, int n);
void MODL_Resize_E2(MODL_E2& group, int n);
void MODL_Resize_T3(MODL_T3& group, int n);
