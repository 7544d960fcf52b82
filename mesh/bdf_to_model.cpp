#include "mesh/bdf_to_model.h"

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
void Copy_List(const Array_R8& source, Array_R8& target, int n) {
    target.Free();
    target.Resize_Unset(n);
    Array_Copy_R8(source.Data(), target.Data(), n);
}
// A one-byte list of n zeros.
void Zero_List(Array_I1& target, int n) {
    target.Alloc(n);
    Array_Zero_I1(target.Data(), target.Count());
}

bool Holds(const Array_I4& a, int n) { return a.Count() >= n; }
bool Holds(const Array_R8& a, int n) { return a.Count() >= n; }

} // namespace

void BDF_To_Model(const BDF_Record& bdf, Model& model, std::int32_t index) {
    const int nv = bdf.V3.nXYZ > 0 ? bdf.V3.nXYZ : 0;
    const int ne = bdf.E2.nEdge > 0 ? bdf.E2.nEdge : 0;
    const int nf = bdf.T3.nFace > 0 ? bdf.T3.nFace : 0;
    const int nt = bdf.T4.nPoly > 0 ? bdf.T4.nPoly : 0;
    Fatal_Check(Holds(bdf.V3.XYZ, 3 * nv) && Holds(bdf.V3.Edge, nv) && Holds(bdf.V3.Face, nv) &&
                    Holds(bdf.V3.Type, nv) && Holds(bdf.E2.Edge, 2 * ne) && Holds(bdf.E2.Face, 2 * ne) &&
                    Holds(bdf.E2.Angl, ne) && Holds(bdf.E2.Type, ne) && Holds(bdf.T3.Face, 3 * nf) &&
                    Holds(bdf.T3.Norm, 3 * nf) && Holds(bdf.T3.Edge, 3 * nf) && Holds(bdf.T3.Type, nf) &&
                    Holds(bdf.T4.Poly, 4 * nt),
                "BDF_To_Model: lists shorter than their counts");

    Model_Import_Defaults(model, nt > 0 ? MODEL_KIND_VOLUME : MODEL_KIND_SURFACE, index);
    model.Name.Clear();
    model.Name_Flag = 0;
    model.V3.nXYZ = nv;
    model.E2.nEdge = ne;
    model.T3.nFace = nf;
    model.T4.nPoly = nt;
    model.Q4.nFace = 0;
    model.H8.nPoly = 0;

    Model_V3& v = model.V3;
    if (nv > 0) {
        Copy_List(bdf.V3.XYZ, v.XYZ, 3 * nv);
        Copy_List(bdf.V3.Edge, v.Edge, nv);
        Copy_List(bdf.V3.Face, v.Face, nv);
        Copy_List(bdf.V3.Type, v.Type, nv);
        Zero_List(v.Item_Flag, nv);
        Zero_List(v.Show, nv);
    } else {
        Model_Resize_V3(model, 0);
    }
    Model_E2& e = model.E2;
    if (ne > 0) {
        Copy_List(bdf.E2.Edge, e.Edge, 2 * ne);
        Copy_List(bdf.E2.Face, e.Face, 2 * ne);
        Copy_List(bdf.E2.Angl, e.Angl, ne);
        Copy_List(bdf.E2.Type, e.Type, ne);
        Zero_List(e.Item_Flag, ne);
        Zero_List(e.Show, ne);
    } else {
        Model_Resize_E2(model, 0);
    }
    Model_T3& t = model.T3;
    if (nf > 0) {
        Copy_List(bdf.T3.Face, t.Face, 3 * nf);
        Copy_List(bdf.T3.Norm, t.Norm, 3 * nf);
        Copy_List(bdf.T3.Edge, t.Edge, 3 * nf);
        Copy_List(bdf.T3.Type, t.Type, nf);
        Zero_List(t.Item_Flag, nf);
        Zero_List(t.Show, nf);
    } else {
        Model_Resize_T3(model, 0);
    }
    Model_T4& c = model.T4;
    if (nt > 0) {
        Copy_List(bdf.T4.Poly, c.Poly, 4 * nt);
        Zero_List(c.Item_Flag, nt);
    } else {
        Model_Resize_T4(model, 0);
    }

    for (int i = 0; i < 6; ++i) model.Range[i] = bdf.Range[i];
    model.Volume = bdf.Volume;
    model.nMulti = bdf.nMulti;
    model.nNull = bdf.nNull;
    model.nOpen = bdf.nOpen;
}
