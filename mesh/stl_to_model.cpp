#include "mesh/stl_to_model.h"

#include "base/array_ops.h"
#include "platform/fatal.h"

namespace {

// The first n elements of `source` into `target`, sized to exactly n. Every element is written, so the
// new list is not cleared first.
void Copy_List(const Array_I4& source, Array_I4& target, int n) {
    target.Free();
    target.Resize_Unset(n);
    Array_Copy_I4(source.Data(), target.Data(), n);
}
void Copy_List(const Array_R4& source, Array_R8& target, int n) {
    target.Free();
    target.Resize_Unset(n);
    Array_Copy_R4_To_R8(source.Data(), target.Data(), n);
}

// A one-byte list of n zeros.
void Zero_List(Array_I1& target, int n) {
    target.Alloc(n);
    Array_Zero_I1(target.Data(), target.Count());
}

bool Holds(const Array_I4& a, int n) { return a.Count() >= n; }
bool Holds(const Array_R4& a, int n) { return a.Count() >= n; }

} // namespace

void STL_To_Model(const STL_Model& stl, Model& model, std::int32_t index) {
    const int nv = stl.V3.nXYZ > 0 ? stl.V3.nXYZ : 0;
    const int ne = stl.E2.nEdge > 0 ? stl.E2.nEdge : 0;
    const int nf = stl.T3.nFace > 0 ? stl.T3.nFace : 0;
    // The counts decide how much is read; a reader that left a list short is a fault found here,
    // before anything is written.
    Fatal_Check(Holds(stl.V3.XYZ, 3 * nv) && Holds(stl.V3.Edge, nv) && Holds(stl.V3.Face, nv) &&
                    Holds(stl.V3.Type, nv) && Holds(stl.E2.Edge, 2 * ne) && Holds(stl.E2.Face, 2 * ne) &&
                    Holds(stl.E2.Angl, ne) && Holds(stl.E2.Type, ne) && Holds(stl.T3.Face, 3 * nf) &&
                    Holds(stl.T3.Edge, 3 * nf) && Holds(stl.T3.Norm, 3 * nf) && Holds(stl.T3.Type, nf),
                "STL_To_Model: lists shorter than their counts");

    Model_Import_Defaults(model, MODEL_KIND_SURFACE, index);
    model.Name.Clear();
    model.Name_Flag = 0;
    model.V3.nXYZ = nv;
    model.E2.nEdge = ne;
    model.T3.nFace = nf;
    model.Q4.nFace = 0;
    model.T4.nPoly = 0;
    model.H8.nPoly = 0;

    Model_V3& v = model.V3;
    if (nv > 0) {
        Copy_List(stl.V3.XYZ, v.XYZ, 3 * nv);
        Copy_List(stl.V3.Edge, v.Edge, nv);
        Copy_List(stl.V3.Face, v.Face, nv);
        Copy_List(stl.V3.Type, v.Type, nv);
        Zero_List(v.Item_Flag, nv);
        Zero_List(v.Show, nv);
    } else {
        Model_Resize_V3(model, 0);
    }
    Model_E2& e = model.E2;
    if (ne > 0) {
        Copy_List(stl.E2.Edge, e.Edge, 2 * ne);
        Copy_List(stl.E2.Face, e.Face, 2 * ne);
        Copy_List(stl.E2.Angl, e.Angl, ne);
        Copy_List(stl.E2.Type, e.Type, ne);
        Zero_List(e.Item_Flag, ne);
        Zero_List(e.Show, ne);
    } else {
        Model_Resize_E2(model, 0);
    }
    Model_T3& t = model.T3;
    if (nf > 0) {
        Copy_List(stl.T3.Face, t.Face, 3 * nf);
        Copy_List(stl.T3.Norm, t.Norm, 3 * nf);
        Copy_List(stl.T3.Edge, t.Edge, 3 * nf);
        Copy_List(stl.T3.Type, t.Type, nf);
        Zero_List(t.Item_Flag, nf);
        Zero_List(t.Show, nf);
    } else {
        Model_Resize_T3(model, 0);
    }
    for (int i = 0; i < 6; ++i) model.Range[i] = stl.Range[i];
    model.Volume = stl.Volume;
    model.nMulti = stl.nMulti;
    model.nNull = stl.nNull;
    model.nOpen = stl.nOpen;
}
