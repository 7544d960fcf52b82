/*
 * Keeps the storage of models, their groups and the vertex ring in step with their counts. The
 * array functions pass through two shared helpers, one keeping models and one replacing them, then
 * read the resulting length back into a count: the given record's, or that of the global STL when
 * only an array is passed. The group functions size the lists of one group by its strides and
 * leave its count alone, so a caller sizes the lists before raising the count.
 */
#include "mesh/stl_record.h"
#include "base/group_length.h"

#include <algorithm>
#include <climits>
#include <cstring>

STL_Record STL;

namespace {

void Resize_Models(STL_Model_Array& models, int n) {
    if (models.Allocated() && models.Count() == n) return;
    // Taken before the resize, while Count still gives the old length: going from 3 models to 5
    // keeps 3, so the loop below skips the new models 4 and 5.
    const int kept = std::min(models.Count(), n);
    // Kept models move with their lists; dropped ones release theirs. A kept model comes as a copy
    // would give it: a group with no item in use brings no lists.
    models.Resize(n);
    for (int i = models.Lower(); i < models.Lower() + kept; ++i) {
        STL_Model& m = models(i);
        if (m.V3.nXYZ < 1) STL_Alloc_V3(m.V3, 0);
        if (m.E2.nEdge < 1) STL_Alloc_E2(m.E2, 0);
        if (m.T3.nFace < 1) STL_Alloc_T3(m.T3, 0);
    }
}

void Alloc_Models(STL_Model_Array& models, int n) {
    // When n models are already there they stay with their contents; a caller that needs them
    // empty has to free the array first.
    if (models.Allocated() && models.Count() == n) return;
    models.Free();
    models.Alloc(n);
}

} // namespace

void STL_Clear(STL_Record& record) {
    std::memset(record.Header.C, 0, sizeof record.Header.C);
    // The record's own array and count are reset directly, because STL_Free_Model_Array would zero
    // the count of the global STL instead.
    record.Model.Free();
    STL_Clear_LV(record.LV);
    record.nModel = 0;
}

void STL_Resize_Model_List(STL_Record& record) {
    Resize_Models(record.Model, record.nModel);
    record.nModel = record.Model.Count();
}

void STL_Resize_Model_Array(STL_Model_Array& models, int n) {
    Resize_Models(models, n);
    // The global count changes whichever array was passed, even one that is not STL.Model.
    STL.nModel = models.Count();
}

void STL_Alloc_Model_List(STL_Record& record) {
    Alloc_Models(record.Model, record.nModel);
    record.nModel = record.Model.Count();
}

void STL_Alloc_Model_Array(STL_Model_Array& models, int n) {
    Alloc_Models(models, n);
    STL.nModel = models.Count();
}

void STL_Free_Model_Array(STL_Model_Array& models) {
    models.Free();
    STL.nModel = 0;
}

// The counts still tell of items after this, so they must not be used to index the released lists.
void STL_Free_Model(STL_Model& model) {
    model.V3.XYZ.Free();
    model.V3.Edge.Free();
    model.V3.Face.Free();
    model.V3.Type.Free();
    model.E2.Edge.Free();
    model.E2.Face.Free();
    model.E2.Angl.Free();
    model.E2.Leng.Free();
    model.E2.Type.Free();
    model.T3.Face.Free();
    model.T3.Edge.Free();
    model.T3.Norm.Free();
    model.T3.Type.Free();
}

void STL_Copy_Model(const STL_Model& source, STL_Model& target) {
    // Needed for the memcpy below, which must not be given overlapping ranges.
    if (&source == &target) return;
    const STL_Model& s = source;
    STL_Model& t = target;
    t.V3.nXYZ = s.V3.nXYZ;
    t.V3.kXYZ = s.V3.kXYZ;
    t.V3.Flag1 = s.V3.Flag1;
    t.V3.Flag2 = s.V3.Flag2;
    t.E2.nEdge = s.E2.nEdge;
    t.E2.kEdge = s.E2.kEdge;
    t.E2.Flag1 = s.E2.Flag1;
    t.E2.Flag2 = s.E2.Flag2;
    t.T3.nFace = s.T3.nFace;
    t.T3.kFace = s.T3.kFace;
    t.T3.Flag1 = s.T3.Flag1;
    t.T3.Flag2 = s.T3.Flag2;
    // Whole lists: the copy assignment allocates the source's length (a released source list
    // releases the target's).
    if (s.V3.nXYZ >= 1) {
        t.V3.XYZ = s.V3.XYZ;
        t.V3.Edge = s.V3.Edge;
        t.V3.Face = s.V3.Face;
        t.V3.Type = s.V3.Type;
    }
    // With no source edges the target's nEdge is already 0 here while its old lists stay
    // allocated, so list length does not tell how many edges are in use.
    if (s.E2.nEdge >= 1) {
        t.E2.Edge = s.E2.Edge;
        t.E2.Face = s.E2.Face;
        t.E2.Angl = s.E2.Angl;
        t.E2.Leng = s.E2.Leng;
        t.E2.Type = s.E2.Type;
    }
    if (s.T3.nFace >= 1) {
        t.T3.Face = s.T3.Face;
        t.T3.Edge = s.T3.Edge;
        t.T3.Norm = s.T3.Norm;
        t.T3.Type = s.T3.Type;
    }
    std::memcpy(t.Range, s.Range, sizeof t.Range);
    t.Volume = s.Volume;
    t.Tol = s.Tol;
    t.nMulti = s.nMulti;
    t.nNull = s.nNull;
    t.nOpen = s.nOpen;
}

void STL_Resize_V3(STL_Model_V3& group, int n) {
    // For n = 4 this is 12 reals, with vertex 4 in elements 10 to 12; the other three lists have
    // one item per vertex.
    Array_Resize_R4(group.XYZ, Group_Length(3, n));
    Array_Resize_I4(group.Edge, n);
    Array_Resize_I4(group.Face, n);
    Array_Resize_I4(group.Type, n);
}

void STL_Alloc_V3(STL_Model_V3& group, int n) {
    Array_Alloc_R4(group.XYZ, Group_Length(3, n));
    Array_Alloc_I4(group.Edge, n);
    Array_Alloc_I4(group.Face, n);
    Array_Alloc_I4(group.Type, n);
}

void STL_Resize_E2(STL_Model_E2& group, int n) {
    Array_Resize_I4(group.Edge, Group_Length(2, n));
    Array_Resize_I4(group.Face, Group_Length(2, n));
    Array_Resize_R4(group.Angl, n);
    Array_Resize_R4(group.Leng, n);
    Array_Resize_I4(group.Type, n);
}

void STL_Alloc_E2(STL_Model_E2& group, int n) {
    Array_Alloc_I4(group.Edge, Group_Length(2, n));
    Array_Alloc_I4(group.Face, Group_Length(2, n));
    Array_Alloc_R4(group.Angl, n);
    Array_Alloc_R4(group.Leng, n);
    Array_Alloc_I4(group.Type, n);
}

void STL_Resize_T3(STL_Model_T3& group, int n) {
    Array_Resize_I4(group.Face, Group_Length(3, n));
    // Three edge slots per triangle, unlike the single edge kept per vertex in V3.
    Array_Resize_I4(group.Edge, Group_Length(3, n));
    Array_Resize_R4(group.Norm, Group_Length(3, n));
    Array_Resize_I4(group.Type, n);
}

void STL_Alloc_T3(STL_Model_T3& group, int n) {
    Array_Alloc_I4(group.Face, Group_Length(3, n));
    Array_Alloc_I4(group.Edge, Group_Length(3, n));
    Array_Alloc_R4(group.Norm, Group_Length(3, n));
    Array_Alloc_I4(group.Type, n);
}

void STL_Resize_LV(STL_Ring& ring, int n) {
    Array_Resize_I4(ring.Node, n);
    Array_Resize_I4(ring.Edge, n);
    Array_Resize_I4(ring.Face, n);
    Array_Resize_I4(ring.Type, n);
    Array_Resize_R4(ring.Leng, n);
    Array_Resize_R4(ring.Aux1, n);
    Array_Resize_R4(ring.Aux2, n);
    Array_Resize_R4(ring.Norm, Group_Length(3, n));
    Array_Resize_I4(ring.Link, n);
}

void STL_Alloc_LV(STL_Ring& ring, int n) {
    Array_Alloc_I4(ring.Node, n);
    Array_Alloc_I4(ring.Edge, n);
    Array_Alloc_I4(ring.Face, n);
    Array_Alloc_I4(ring.Type, n);
    Array_Alloc_R4(ring.Leng, n);
    Array_Alloc_R4(ring.Aux1, n);
    Array_Alloc_R4(ring.Aux2, n);
    Array_Alloc_R4(ring.Norm, Group_Length(3, n));
    Array_Alloc_I4(ring.Link, n);
}

void STL_Clear_LV(STL_Ring& ring) {
    ring.Node.Free();
    ring.Edge.Free();
    ring.Face.Free();
    ring.Type.Free();
    ring.Leng.Free();
    ring.Aux1.Free();
    ring.Aux2.Free();
    ring.Norm.Free();
    ring.Link.Free();
    // Reset along with the lists, so that nList never promises entries that were released.
    ring.Open = 0;
    ring.nList = 0;
}
