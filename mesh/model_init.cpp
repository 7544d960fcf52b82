/*
 * Hands the finished surface in the global work record MODL over to a caller's Model as an
 * independent copy. Model_Init writes the header and then the used counts, and the group helpers
 * read those counts back from the target to size its lists, so the counts have to be in place
 * before a helper runs. Each helper either fills the lists of its group or, for a count of 0 or
 * less, releases them. MODL is read through a const reference and stays as it was.
 */
#include "mesh/model_init.h"

#include "base/group_length.h"
#include "mesh/modl_record.h"

#include <algorithm>
#include <iterator>

namespace {

// Allocates `to` to stride x n elements and copies as many leading elements of `from` as it holds
// (a short source leaves the rest 0).
template <class T> void Copy_List(const Typed_Array<T>& from, Typed_Array<T>& to, int stride, int n) {
    // With stride 3 and n = 4 the copy gets 12 elements; a source holding 9 supplies the first 9
    // and the last 3 become 0, while a source holding 30 is cut after 12.
    const int length = Group_Length(stride, n);
    to.Alloc(length);
    const int copied = std::min(length, from.Count());
    if (copied > 0) std::copy(from.Data(), from.Data() + copied, to.Data());
    // Alloc can keep the storage of a list that already has this length, so without the fill the
    // tail would show values of the previous body.
    if (length > copied) std::fill(to.Data() + copied, to.Data() + length, T{});
}

// The fill is needed for the same reason as in Copy_List: reused storage still holds the old
// flags.
template <class T> void Clear_List(Typed_Array<T>& to, int n) {
    to.Alloc(n);
    if (n > 0) std::fill(to.Data(), to.Data() + n, T{});
}

template <class T, std::size_t N> void Model_Init_Copy_Fixed(const T (&from)[N], T (&to)[N]) {
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

// Takes its item count from `to`, not from `from`; a count that was not set beforehand would size
// the lists for the previous body.
void Init_V3(const MODL_V3& from, Model_V3& to) {
    const int n = to.nXYZ;
    if (n <= 0) {
        to.XYZ.Free(), to.Edge.Free(), to.Face.Free(), to.Type.Free(), to.Item_Flag.Free(), to.Show.Free();
        return;
    }
    Copy_List(from.XYZ, to.XYZ, MODEL_XYZ_STRIDE, n);
    Copy_List(from.Edge, to.Edge, 1, n);
    Copy_List(from.Face, to.Face, 1, n);
    Copy_List(from.Type, to.Type, 1, n);
    // The flags start at 0 instead of following MODL; in Show that is neither of the two facing
    // values, 1 and -1.
    Clear_List(to.Item_Flag, n);
    Clear_List(to.Show, n);
}

void Init_E2(const MODL_E2& from, Model_E2& to) {
    const int n = to.nEdge;
    if (n <= 0) {
        to.Edge.Free(), to.Face.Free(), to.Angl.Free(), to.Type.Free(), to.Item_Flag.Free(), to.Show.Free();
        return;
    }
    Copy_List(from.Edge, to.Edge, 2, n);
    Copy_List(from.Face, to.Face, 2, n);
    Copy_List(from.Angl, to.Angl, 1, n);
    Copy_List(from.Type, to.Type, 1, n);
    Clear_List(to.Item_Flag, n);
    Clear_List(to.Show, n);
}

// Serves triangles and quadrilaterals alike and leaves nFace to the caller.
template <int C> void Free_Faces(Model_Face_Group<C>& g) {
    g.Face.Free(), g.Norm.Free(), g.Edge.Free(), g.Type.Free(), g.Item_Flag.Free(), g.Show.Free();
}

// For 12 triangles this gives 36 corners, 36 normal components, 36 edge slots and 12 types.
void Init_T3(const MODL_T3& from, Model_T3& to) {
    const int n = to.nFace;
    if (n <= 0) {
        Free_Faces(to);
        return;
    }
    Copy_List(from.Face, to.Face, 3, n);
    Copy_List(from.Norm, to.Norm, MODEL_NORM_STRIDE, n);
    Copy_List(from.Edge, to.Edge, 3, n);
    Copy_List(from.Type, to.Type, 1, n);
    Clear_List(to.Item_Flag, n);
    Clear_List(to.Show, n);
}

// The three sequence groups are decided separately, each on its own count, so one can be released
// while another is filled.
void Init_Sequences(const MODL_Record& from, Model& to) {
    if (to.Line.nLine > 0) {
        Copy_List(from.Line.Line_Val, to.Line.Line_Val, MODEL_LINE_VAL_STRIDE, to.Line.nLine);
        Copy_List(from.Line.Line_Idx, to.Line.Line_Idx, MODEL_LINE_IDX_STRIDE, to.Line.nLine);
    } else {
        to.Line.Line_Val.Free(), to.Line.Line_Idx.Free();
    }
    if (to.Line_Set.nSet > 0)
        Copy_List(from.Line_Set.Set_Idx, to.Line_Set.Set_Idx, 1, to.Line_Set.nSet);
    else
        to.Line_Set.Set_Idx.Free();
    Model_Line_Point& p = to.Line_Point;
    if (p.nLinePt > 0) {
        Copy_List(from.Line_Point.Point_Vtx, p.Point_Vtx, 1, p.nLinePt);
        Copy_List(from.Line_Point.Point_Aux1, p.Point_Aux1, 1, p.nLinePt);
        Copy_List(from.Line_Point.Point_Aux2, p.Point_Aux2, 1, p.nLinePt);
    } else {
        p.Point_Vtx.Free(), p.Point_Aux1.Free(), p.Point_Aux2.Free();
    }
}

} // namespace

void Model_Init(Model& model) {
    const MODL_Record& s = MODL;

    // Header.
    Model_Init_Copy_Fixed(s.Ref_P1, model.Ref_P1);
    Model_Init_Copy_Fixed(s.Ref_P2, model.Ref_P2);
    model.Model_Flag = s.Model_Flag;
    model.Kind = s.Kind;
    model.Layer_Exp = s.Layer_Exp;
    model.Tag = s.Tag;
    model.Dim = s.Dim;
    Model_Init_Copy_Fixed(s.Local_A, model.Local_A);
    Model_Init_Copy_Fixed(s.Local_B, model.Local_B);
    Model_Init_Copy_Fixed(s.Local_O, model.Local_O);
    Model_Init_Copy_Fixed(s.Local_U, model.Local_U);
    Model_Init_Copy_Fixed(s.Local_V, model.Local_V);
    model.Grid_Mode = s.Grid_Mode;
    Model_Init_Copy_Fixed(s.Grid_Count, model.Grid_Count);
    Model_Init_Copy_Fixed(s.Flow_Count, model.Flow_Count);
    Model_Init_Copy_Fixed(s.Grid_Aux, model.Grid_Aux);

    // Counts.
    model.R1.nVal = 0;
    // A count of 0 is enough to put the result and cell groups out of use; their lists stay
    // allocated but are no longer described by the count.
    model.R2.nVal = 0;
    model.Q4.nFace = 0;
    model.T4.nPoly = 0;
    model.H8.nPoly = 0;
    // From here on the counts come from MODL unchecked, negative ones included; the helpers below
    // treat those like 0 when they size lists.
    model.V3.nXYZ = s.V3.nXYZ;
    model.E2.nEdge = s.E2.nEdge;
    model.T3.nFace = s.T3.nFace;
    model.Line.nLine = s.Line.nLine;
    model.Line_Set.nSet = s.Line_Set.nSet;
    model.Line_Point.nLinePt = s.Line_Point.nLinePt;

    // Groups; the surface carries no quadrilaterals.
    Init_V3(s.V3, model.V3);
    Init_E2(s.E2, model.E2);
    Init_T3(s.T3, model.T3);
    Free_Faces(model.Q4);
    Init_Sequences(s, model);

    // Tail.
    model.Name = s.Name;
    model.Name_Flag = s.Name_Flag;
    model.Display_Word = s.Display_Word;
    model.Label_Word = s.Label_Word;
    Model_Init_Copy_Fixed(s.Color, model.Color);
    Model_Init_Copy_Fixed(s.Range, model.Range);
    model.Volume = s.Volume;
    model.nMulti = s.nMulti;
    model.nNull = s.nNull;
    model.nOpen = s.nOpen;
}
