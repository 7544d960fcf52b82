/*
 * Holds the tessellation's shared working record and ring lists, and sizes and releases their
 * storage. The counts inside the record drive the sizing, so a caller sets them first and then
 * resizes.
 */
#include "base/tess_mesh.h"
#include "base/group_length.h"

#include <climits>
#include <cstdint>

#include "platform/fatal.h"

Tess_Mesh Tess;
Array_I4 Tess_Ring_Node;
Array_I4 Tess_Ring_Edge;
Array_I4 Tess_Ring_Flag;

void Tess_Mesh_Resize(Tess_Mesh& record) {
    Tess_Mesh_V2& v = record.V2;
    // Two coordinates per node: nXYZ = 5 gives 10 entries in XY but 5 in the other node lists.
    Array_Resize_R8(v.XY, Group_Length(2, v.nXYZ));
    Array_Resize_I4(v.Type, v.nXYZ);
    Array_Resize_I4(v.Edge, v.nXYZ);
    Array_Resize_I4(v.Face, v.nXYZ);

    Tess_Mesh_E2& e = record.E2;
    Array_Resize_I4(e.Edge, Group_Length(2, e.nEdge));
    Array_Resize_I4(e.Face, Group_Length(2, e.nEdge));
    Array_Resize_I4(e.Type, e.nEdge);

    Tess_Mesh_T3& t = record.T3;
    Array_Resize_I4(t.Face, Group_Length(3, t.nFace));
    Array_Resize_I4(t.Edge, Group_Length(3, t.nFace));
    Array_Resize_R8(t.Angle, Group_Length(3, t.nFace));
    Array_Resize_I4(t.Type, t.nFace);
    Array_Resize_R8(t.Quality, t.nFace);
}

void Tess_Mesh_Free(Tess_Mesh& record) {
    Array_Free_R8(record.V2.XY);
    Array_Free_I4(record.V2.Type);
    Array_Free_I4(record.V2.Edge);
    Array_Free_I4(record.V2.Face);
    Array_Free_I4(record.E2.Edge);
    Array_Free_I4(record.E2.Face);
    Array_Free_I4(record.E2.Type);
    Array_Free_I4(record.T3.Face);
    Array_Free_I4(record.T3.Edge);
    Array_Free_I4(record.T3.Type);
    Array_Free_R8(record.T3.Angle);
    Array_Free_R8(record.T3.Quality);
    // Zeroed along with the arrays, so that a later resize does not bring back the old sizes.
    record.V2.nXYZ = 0;
    record.E2.nEdge = 0;
    record.T3.nFace = 0;
}

// The ring lists lie outside the record, so Tess_Mesh_Free does not reach them and they are
// released here one by one.
void Tess_Reset() {
    Tess_Mesh_Free(Tess);
    Array_Free_I4(Tess_Ring_Node);
    Array_Free_I4(Tess_Ring_Edge);
    Array_Free_I4(Tess_Ring_Flag);
}
