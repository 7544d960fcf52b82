/*
 * Copies a model into another record with each list cut to the items in use, dropping spare
 * capacity. Fixed fields are assigned directly, while each list passes through Trim with its
 * stride and its group's count. Items are neither reordered nor compacted, so item numbers stored
 * in one list still refer to the same items in the copy. The result groups and H8 are emptied in
 * the destination.
 */
#include "mesh/model_copy_trimmed.h"

#include "base/group_length.h"

#include <algorithm>
#include <iterator>

namespace {

// New storage of exactly stride x n elements holding the leading elements of `from`; n <= 0
// releases.
template <class T> void Trim(const Typed_Array<T>& from, Typed_Array<T>& to, int stride, int n) {
    if (n <= 0) {
        to.Free();
        return;
    }
    // The length is in elements, not items: 10 quadrilaterals with 4 corners each need 40, however
    // large the source list is.
    const int length = Group_Length(stride, n);
    // The new list is filled completely before it replaces the old one, so the destination's
    // previous contents play no part in the copy.
    Typed_Array<T> copy;
    copy.Alloc(length);
    // A source list may be shorter than its group's count implies; the limit keeps the copy from
    // reading past its end.
    const int copied = std::min(length, from.Count());
    if (copied > 0) std::copy(from.Data(), from.Data() + copied, copy.Data());
    to = std::move(copy);
}

// Both arrays share the deduced length N, so fields of different sizes do not compile.
template <class T, std::size_t N> void Copy_Fixed(const T (&from)[N], T (&to)[N]) {
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

// The corner count C doubles as the stride of the corner and edge lists, which lets triangles and
// quadrilaterals share this code.
template <int C> void Trim_Faces(const Model_Face_Group<C>& s, Model_Face_Group<C>& d) {
    const int n = s.nFace;
    d.nFace = n;
    // The count is copied as it stands, but the capacity is held at 0 or above to match the lists,
    // which Trim releases for a count of 0 or less.
    d.kFace = std::max(n, 0);
    Trim(s.Face, d.Face, C, n);
    Trim(s.Norm, d.Norm, MODEL_NORM_STRIDE, n);
    Trim(s.Edge, d.Edge, C, n);
    Trim(s.Type, d.Type, 1, n);
    Trim(s.Item_Flag, d.Item_Flag, 1, n);
    Trim(s.Show, d.Show, 1, n);
}

} // namespace

void Model_Copy_Trimmed(const Model& s, Model& d) {
    // Copying a model onto itself must stop here, or the resets further down would erase its own
    // result groups.
    if (&s == &d) return;

    // Header (Model_Flag is the destination's).
    Copy_Fixed(s.Ref_P1, d.Ref_P1);
    Copy_Fixed(s.Ref_P2, d.Ref_P2);
    d.Kind = s.Kind;
    d.Layer_Exp = s.Layer_Exp;
    d.Tag = s.Tag;
    d.Dim = s.Dim;
    Copy_Fixed(s.Local_A, d.Local_A);
    Copy_Fixed(s.Local_B, d.Local_B);
    Copy_Fixed(s.Local_O, d.Local_O);
    Copy_Fixed(s.Local_U, d.Local_U);
    Copy_Fixed(s.Local_V, d.Local_V);
    d.Grid_Mode = s.Grid_Mode;
    Copy_Fixed(s.Grid_Count, d.Grid_Count);
    Copy_Fixed(s.Flow_Count, d.Flow_Count);
    Copy_Fixed(s.Grid_Aux, d.Grid_Aux);

    // What the copy leaves out is released, so a replaced record keeps nothing stale.
    d.R1 = Model_Result_Group{};
    d.R2 = Model_Result_Group{};
    d.H8 = Model_H8{};
    // The ranges are kept although the result groups they accompany are emptied.
    d.Range_Min = s.Range_Min;
    d.Range_Max = s.Range_Max;
    d.Value_Min = s.Value_Min;
    d.Value_Max = s.Value_Max;

    const int nv = s.V3.nXYZ;
    d.V3.nXYZ = nv;
    // Capacity equals the count after the copy, so there is no spare room and adding a node
    // requires the lists to grow first.
    d.V3.kXYZ = std::max(nv, 0);
    Trim(s.V3.XYZ, d.V3.XYZ, MODEL_XYZ_STRIDE, nv);
    Trim(s.V3.Edge, d.V3.Edge, 1, nv);
    Trim(s.V3.Face, d.V3.Face, 1, nv);
    Trim(s.V3.Type, d.V3.Type, 1, nv);
    Trim(s.V3.Item_Flag, d.V3.Item_Flag, 1, nv);
    Trim(s.V3.Show, d.V3.Show, 1, nv);

    const int ne = s.E2.nEdge;
    d.E2.nEdge = ne;
    d.E2.kEdge = std::max(ne, 0);
    Trim(s.E2.Edge, d.E2.Edge, 2, ne);
    Trim(s.E2.Face, d.E2.Face, 2, ne);
    Trim(s.E2.Angl, d.E2.Angl, 1, ne);
    Trim(s.E2.Type, d.E2.Type, 1, ne);
    Trim(s.E2.Item_Flag, d.E2.Item_Flag, 1, ne);
    Trim(s.E2.Show, d.E2.Show, 1, ne);

    Trim_Faces(s.T3, d.T3);
    Trim_Faces(s.Q4, d.Q4);

    const int nt = s.T4.nPoly;
    d.T4.nPoly = nt;
    d.T4.kPoly = std::max(nt, 0);
    Trim(s.T4.Poly, d.T4.Poly, 4, nt);
    Trim(s.T4.Item_Flag, d.T4.Item_Flag, 1, nt);

    const int np = s.Line.nLine;
    d.Line.nLine = np;
    d.Line.kLine = std::max(np, 0);
    Trim(s.Line.Line_Val, d.Line.Line_Val, MODEL_LINE_VAL_STRIDE, np);
    Trim(s.Line.Line_Idx, d.Line.Line_Idx, MODEL_LINE_IDX_STRIDE, np);

    const int ns = s.Line_Set.nSet;
    d.Line_Set.nSet = ns;
    d.Line_Set.kSet = std::max(ns, 0);
    Trim(s.Line_Set.Set_Idx, d.Line_Set.Set_Idx, 1, ns);

    const int nl = s.Line_Point.nLinePt;
    d.Line_Point.nLinePt = nl;
    d.Line_Point.kLinePt = std::max(nl, 0);
    Trim(s.Line_Point.Point_Vtx, d.Line_Point.Point_Vtx, 1, nl);
    Trim(s.Line_Point.Point_Aux1, d.Line_Point.Point_Aux1, 1, nl);
    Trim(s.Line_Point.Point_Aux2, d.Line_Point.Point_Aux2, 1, nl);

    // DXF profile fields, each list at its own count.
    const Model_Profile& sp = s.Profile;
    Model_Profile& dp = d.Profile;
    dp.nCorner_Flag = sp.nCorner_Flag;
    // Corner flags have their own count, separate from the one shared by the three segment lists,
    // so the two lengths may differ.
    Trim(sp.Corner_Flag, dp.Corner_Flag, 1, sp.nCorner_Flag);
    dp.nSegment = sp.nSegment;
    Trim(sp.Segment_Entity, dp.Segment_Entity, 1, sp.nSegment);
    Trim(sp.Segment_Kind, dp.Segment_Kind, 1, sp.nSegment);
    Trim(sp.Segment_Aux, dp.Segment_Aux, 1, sp.nSegment);
    dp.ID = sp.ID;
    dp.Picked = sp.Picked;
    dp.Offset = sp.Offset;
    d.Seq_Flag_A = s.Seq_Flag_A;
    d.Seq_Flag_B = s.Seq_Flag_B;

    // Tail.
    d.Name = s.Name;
    d.Name_Flag = s.Name_Flag;
    d.Display_Word = s.Display_Word;
    d.Label_Word = s.Label_Word;
    Copy_Fixed(s.Color, d.Color);
    d.Hatch = s.Hatch;
    Copy_Fixed(s.Range, d.Range);
    d.Volume = s.Volume;
    d.Measure_2 = s.Measure_2;
    // These counters are carried over as stored, not recomputed from the copied lists.
    d.nMulti = s.nMulti;
    d.nNull = s.nNull;
    d.nOpen = s.nOpen;
}
