#include "mesh/surface_model_copy.h"

#include <algorithm>

namespace {

// The whole of `from` into `to`, which is given the same length (its storage kept when it has it).
template <class T> void Copy_Whole(const Typed_Array<T>& from, Typed_Array<T>& to) {
    to.Alloc(from.Count());
    if (to.Count() > 0 && to.Data() != from.Data()) std::copy(from.begin(), from.end(), to.begin());
}

// n cleared flags (storage kept when it has n entries already).
void Clear_Flags(Array_I1& flags, int n) {
    flags.Alloc(n);
    if (flags.Count() > 0) std::fill(flags.begin(), flags.end(), std::int8_t(0));
}

void Copy_V3(const Model_V3& s, Model_V3& d) {
    if (s.nXYZ <= 0) {
        d.XYZ.Free(), d.Edge.Free(), d.Face.Free(), d.Type.Free(), d.Item_Flag.Free(), d.Show.Free();
        return;
    }
    Copy_Whole(s.XYZ, d.XYZ);
    Copy_Whole(s.Edge, d.Edge);
    Copy_Whole(s.Face, d.Face);
    Copy_Whole(s.Type, d.Type);
    Clear_Flags(d.Item_Flag, s.nXYZ);
    Clear_Flags(d.Show, s.nXYZ);
}

void Copy_E2(const Model_E2& s, Model_E2& d) {
    if (s.nEdge <= 0) {
        d.Edge.Free(), d.Face.Free(), d.Angl.Free(), d.Type.Free(), d.Item_Flag.Free(), d.Show.Free();
        return;
    }
    Copy_Whole(s.Edge, d.Edge);
    Copy_Whole(s.Face, d.Face);
    Copy_Whole(s.Angl, d.Angl);
    Copy_Whole(s.Type, d.Type);
    Clear_Flags(d.Item_Flag, s.nEdge);
    Clear_Flags(d.Show, s.nEdge);
}

void Copy_T3(const Model_T3& s, Model_T3& d) {
    if (s.nFace <= 0) {
        d.Face.Free(), d.Norm.Free(), d.Edge.Free(), d.Type.Free(), d.Item_Flag.Free(), d.Show.Free();
        return;
    }
    Copy_Whole(s.Face, d.Face);
    Copy_Whole(s.Norm, d.Norm);
    Copy_Whole(s.Edge, d.Edge);
    Copy_Whole(s.Type, d.Type);
    Clear_Flags(d.Item_Flag, s.nFace);
    Clear_Flags(d.Show, s.nFace);
}

enum class Copy_Way { To_Edit, From_Edit };

void Copy_Surface(const Model& s, Model& d, Copy_Way way) {
    // Counts of what the copy leaves behind; those lists stay as they were.
    d.R1.nVal = d.R1.kVal = 0;
    d.R2.nVal = d.R2.kVal = 0;
    d.Q4.nFace = d.Q4.kFace = 0;
    d.T4.nPoly = d.T4.kPoly = 0;
    d.H8.nPoly = d.H8.kPoly = 0;

    d.Kind = s.Kind;
    d.Layer_Exp = s.Layer_Exp;
    d.Tag = s.Tag;
    d.Dim = s.Dim;
    if (way == Copy_Way::To_Edit) {
        d.Grid_Mode = s.Grid_Mode;
        std::copy(std::begin(s.Grid_Count), std::end(s.Grid_Count), std::begin(d.Grid_Count));
        std::copy(std::begin(s.Flow_Count), std::end(s.Flow_Count), std::begin(d.Flow_Count));
    }
    std::copy(std::begin(s.Grid_Aux), std::end(s.Grid_Aux), std::begin(d.Grid_Aux));

    // Placement of a newly imported body: no axis, no shape sizes, the identity frame.
    for (int i = 0; i < 3; ++i) {
        d.Ref_P1[i] = d.Ref_P2[i] = 0.0;
        d.Local_A[i] = d.Local_B[i] = 0.0;
        d.Local_O[i] = d.Local_U[i] = d.Local_V[i] = 0.0;
    }
    d.Local_U[0] = 1.0;
    d.Local_V[1] = 1.0;

    if (way == Copy_Way::To_Edit) {
        d.V3.nXYZ = d.V3.kXYZ = 0;
        d.E2.nEdge = d.E2.kEdge = 0;
        d.T3.nFace = d.T3.kFace = 0;
    } else {
        d.V3.nXYZ = s.V3.nXYZ, d.V3.kXYZ = s.V3.kXYZ;
        d.E2.nEdge = s.E2.nEdge, d.E2.kEdge = s.E2.kEdge;
        d.T3.nFace = s.T3.nFace, d.T3.kFace = s.T3.kFace;
    }
    Copy_V3(s.V3, d.V3);
    Copy_E2(s.E2, d.E2);
    Copy_T3(s.T3, d.T3);

    d.Line.nLine = s.Line.nLine;
    if (s.Line.nLine > 0) {
        Copy_Whole(s.Line.Line_Val, d.Line.Line_Val);
        Copy_Whole(s.Line.Line_Idx, d.Line.Line_Idx);
        d.Line.kLine = s.Line.kLine;
    } else {
        d.Line.Line_Val.Free(), d.Line.Line_Idx.Free();
        d.Line.kLine = 0;
    }

    d.Line_Set.nSet = d.Line_Set.kSet = 0;
    d.Line_Set.Set_Idx.Free();
    d.Line_Point.nLinePt = d.Line_Point.kLinePt = 0;
    d.Line_Point.Point_Vtx.Free(), d.Line_Point.Point_Aux1.Free(), d.Line_Point.Point_Aux2.Free();

    d.Label_Word = s.Label_Word;
    std::copy(std::begin(s.Color), std::end(s.Color), std::begin(d.Color));
    std::copy(std::begin(s.Range), std::end(s.Range), std::begin(d.Range));
    d.Volume = s.Volume;
    d.Measure_2 = s.Measure_2;
    d.nMulti = s.nMulti;
    d.nNull = s.nNull;
    d.nOpen = s.nOpen;
}

} // namespace

void Model_Copy_To_Edit(const Model& source, Model& destination) {
    Copy_Surface(source, destination, Copy_Way::To_Edit);
}

void Model_Copy_From_Edit(const Model& source, Model& destination) {
    Copy_Surface(source, destination, Copy_Way::From_Edit);
}
