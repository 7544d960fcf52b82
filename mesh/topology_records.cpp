/*
 * Keeps the flat lists of the topology and tessellation records in step with their item counts: a
 * resize gives each list its stride times the count, and a release empties the lists and zeroes
 * the count. The per-group functions do the work, and the whole-record ones pass each group its
 * own count. A caller therefore sets the counts first and resizes afterwards. The auxiliary record
 * and the conversion file names have only a reset.
 */
#include "mesh/topology_records.h"

#include <cstring>

#include "base/group_length.h"

Topology_Record Topology;

// The count goes to 0 together with the lists, because a later Topology_Resize takes its lengths
// from the counts and would otherwise allocate the old size again. The other group releases follow
// the same rule.
void Topology_Free_Values(Topology_Values_Group& group) {
    for (Array_R8& list : group.Val) Array_Free_R8(list);
    Array_Free_R8(group.Vec);
    group.nVal = 0;
}

void Topology_Free_V3(Topology_V3_Group& group) {
    Array_Free_R8(group.XYZ);
    Array_Free_I4(group.Edge);
    Array_Free_I4(group.Face);
    Array_Free_I4(group.Poly);
    Array_Free_I4(group.Type);
    group.nXYZ = 0;
}

// Topology_T4 also calls this alone, with the T3 release, when a face has more than two cells; the
// vertex and cell groups then keep their counts.
void Topology_Free_E2(Topology_E2_Group& group) {
    Array_Free_I4(group.Edge);
    Array_Free_I4(group.Face);
    Array_Free_I4(group.Poly);
    Array_Free_I4(group.Type);
    group.nEdge = 0;
}

void Topology_Free_T3(Topology_T3_Group& group) {
    Array_Free_I4(group.Face);
    Array_Free_I4(group.Edge);
    Array_Free_I4(group.Poly);
    Array_Free_I4(group.Type);
    group.nFace = 0;
}

void Topology_Free_T4(Topology_T4_Group& group) {
    Array_Free_I4(group.Poly);
    Array_Free_I4(group.Face);
    Array_Free_I4(group.Edge);
    Array_Free_I4(group.Type);
    group.nPoly = 0;
}

void Topology_Free(Topology_Record& record) {
    Topology_Free_Values(record.Values);
    Topology_Free_V3(record.V3);
    Topology_Free_E2(record.E2);
    Topology_Free_T3(record.T3);
    Topology_Free_T4(record.T4);
}

void Topology_Resize_Values(Topology_Values_Group& group, int n) {
    for (Array_R8& list : group.Val) Array_Resize_R8(list, n);
    Array_Resize_R8(group.Vec, Group_Length(3, n));
}

void Topology_Resize_V3(Topology_V3_Group& group, int n) {
    Array_Resize_R8(group.XYZ, Group_Length(3, n));
    Array_Resize_I4(group.Edge, n);
    Array_Resize_I4(group.Face, n);
    Array_Resize_I4(group.Poly, n);
    Array_Resize_I4(group.Type, n);
}

// Face has two slots per edge, so a third boundary face finds no place and Topology_T4 marks the
// edge 9001 instead.
void Topology_Resize_E2(Topology_E2_Group& group, int n) {
    Array_Resize_I4(group.Edge, Group_Length(2, n));
    Array_Resize_I4(group.Face, Group_Length(2, n));
    Array_Resize_I4(group.Poly, n);
    Array_Resize_I4(group.Type, n);
}

void Topology_Resize_T3(Topology_T3_Group& group, int n) {
    Array_Resize_I4(group.Face, Group_Length(3, n));
    Array_Resize_I4(group.Edge, Group_Length(3, n));
    Array_Resize_I4(group.Poly, Group_Length(2, n));
    Array_Resize_I4(group.Type, n);
}

// For n = 10 cells, Poly and Face get 40 entries, Edge 60 and Type 10.
void Topology_Resize_T4(Topology_T4_Group& group, int n) {
    Array_Resize_I4(group.Poly, Group_Length(4, n));
    Array_Resize_I4(group.Face, Group_Length(4, n));
    Array_Resize_I4(group.Edge, Group_Length(6, n));
    Array_Resize_I4(group.Type, n);
}

// Topology_T4 runs this twice: first with upper bounds, 6 edges and 4 faces per cell, then with
// the merged counts, which cuts the unused tails. With nVal at 0 the value lists are released
// here.
void Topology_Resize(Topology_Record& record) {
    Topology_Resize_Values(record.Values, record.Values.nVal);
    Topology_Resize_V3(record.V3, record.V3.nXYZ);
    Topology_Resize_E2(record.E2, record.E2.nEdge);
    Topology_Resize_T3(record.T3, record.T3.nFace);
    Topology_Resize_T4(record.T4, record.T4.nPoly);
}

void Tess_Free(Tess_Mesh& record) { Tess_Mesh_Free(record); }

void Tess_Resize(Tess_Mesh& record) { Tess_Mesh_Resize(record); }

// The count is called nXYZ although a vertex here stores two coordinates, not three.
void Tess_Free_V2(Tess_Mesh_V2& group) {
    Array_Free_R8(group.XY);
    Array_Free_I4(group.Type);
    Array_Free_I4(group.Edge);
    Array_Free_I4(group.Face);
    group.nXYZ = 0;
}

void Tess_Free_E2(Tess_Mesh_E2& group) {
    Array_Free_I4(group.Edge);
    Array_Free_I4(group.Face);
    Array_Free_I4(group.Type);
    group.nEdge = 0;
}

void Tess_Free_T3(Tess_Mesh_T3& group) {
    Array_Free_I4(group.Face);
    Array_Free_I4(group.Edge);
    Array_Free_I4(group.Type);
    Array_Free_R8(group.Angle);
    Array_Free_R8(group.Quality);
    group.nFace = 0;
}

void Tess_Resize_V2(Tess_Mesh_V2& group, int n) {
    Array_Resize_R8(group.XY, Group_Length(2, n));
    Array_Resize_I4(group.Type, n);
    Array_Resize_I4(group.Edge, n);
    Array_Resize_I4(group.Face, n);
}

void Tess_Resize_E2(Tess_Mesh_E2& group, int n) {
    Array_Resize_I4(group.Edge, Group_Length(2, n));
    Array_Resize_I4(group.Face, Group_Length(2, n));
    Array_Resize_I4(group.Type, n);
}

// Angle holds one value per triangle side and Quality one per triangle, so n = 4 gives 12 and 4.
void Tess_Resize_T3(Tess_Mesh_T3& group, int n) {
    Array_Resize_I4(group.Face, Group_Length(3, n));
    Array_Resize_I4(group.Edge, Group_Length(3, n));
    Array_Resize_I4(group.Type, n);
    Array_Resize_R8(group.Angle, Group_Length(3, n));
    Array_Resize_R8(group.Quality, n);
}

void Aux_Record_Free(Aux_Record& record) {
    for (Array_I4& list : record.List) Array_Free_I4(list);
    Array_Free_R8(record.Real_List);
    // The loop variable is a reference, so the record's own counters are cleared.
    for (std::int32_t& count : record.Count) count = 0;
    record.Real = 0;
    record.Value[0] = 0;
    record.Value[1] = 0;
}

void T3D_Clear_File_Names(T3D_File_Set& files) {
    for (T3D_File_Entry& entry : files.Entry) {
        // Clearing the whole array, not just its first character, leaves no tail of a longer
        // earlier name behind a shorter one.
        for (auto& text : entry.Text) std::memset(text.C, 0, sizeof(text.C));
        entry.Flag = 0;
    }
}
