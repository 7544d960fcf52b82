/*
 * Carries out the housekeeping of a body record: packing its display word, releasing, resetting,
 * copying and resizing its lists, giving imported bodies their defaults, and moving, turning or
 * mirroring its geometry. The For_Each functions pair each list of a group with its stride, and
 * small functors passed to them do the releasing or resizing, so a list added to a group must be
 * entered there to take part. Used counts are kept apart from list lengths: resizing leaves the
 * counts alone, and a copy may leave lists behind a count of 0. Model_Transform therefore limits
 * its loops by both the count and the list length, and ends by refreshing the range.
 */
#include "mesh/model_record.h"

#include "base/group_length.h"
#include "mesh/color_module.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The half comes back signed, which the display code relies on: the word 0xFFFF0001 has low half 1
// (shown, faces) and high half -1 (opaque).
std::int16_t Model_Word_Low(std::int32_t word) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(word) & 0xFFFFu);
}

std::int16_t Model_Word_High(std::int32_t word) {
    return static_cast<std::int16_t>((static_cast<std::uint32_t>(word) >> 16) & 0xFFFFu);
}

// Each half passes through uint16_t first, so that the sign bits of a negative low half do not
// spill into the high one: low -2 and high 1 give 0x0001FFFE.
std::int32_t Model_Word(std::int16_t low, std::int16_t high) {
    std::uint32_t w = (static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16) |
                      static_cast<std::uint16_t>(low);
    return static_cast<std::int32_t>(w);
}

namespace {

// Each group's lists with their strides, so that sizing, release and copy walk one table.
template <class F> void For_Each_R(Model_Result_Group& g, F f) {
    // The stride is 3 even for a scalar field, which fills only one value per node.
    f(g.Val1, 3);
    f(g.Val2, 3);
}
template <class F> void For_Each_V3(Model_V3& g, F f) {
    f(g.XYZ, MODEL_XYZ_STRIDE);
    f(g.Edge, 1);
    f(g.Face, 1);
    f(g.Type, 1);
    f(g.Item_Flag, 1);
    f(g.Show, 1);
}
template <class F> void For_Each_E2(Model_E2& g, F f) {
    f(g.Edge, 2);
    f(g.Face, 2);
    f(g.Angl, 1);
    f(g.Type, 1);
    f(g.Item_Flag, 1);
    f(g.Show, 1);
}
template <int C, class F> void For_Each_Face(Model_Face_Group<C>& g, F f) {
    f(g.Face, C);
    f(g.Norm, MODEL_NORM_STRIDE);
    f(g.Edge, C);
    f(g.Type, 1);
    f(g.Item_Flag, 1);
    f(g.Show, 1);
}
template <int C, class F> void For_Each_Cell(Model_Cell_Group<C>& g, F f) {
    f(g.Poly, C);
    f(g.Item_Flag, 1);
}
template <class F> void For_Each_Line(Model_Line& g, F f) {
    f(g.Line_Val, MODEL_LINE_VAL_STRIDE);
    f(g.Line_Idx, MODEL_LINE_IDX_STRIDE);
}
template <class F> void For_Each_Line_Set(Model_Line_Set& g, F f) { f(g.Set_Idx, 1); }
template <class F> void For_Each_Line_Point(Model_Line_Point& g, F f) {
    f(g.Point_Vtx, 1);
    f(g.Point_Aux1, 1);
    f(g.Point_Aux2, 1);
}

// Sizes a whole group for n items; each list multiplies n by the stride handed to it, and n of 0
// or less becomes length 0.
struct Resize_List {
    int n;
    template <class A> void operator()(A& a, int stride) const {
        a.Resize(n > 0 ? Group_Length(stride, n) : 0);
    }
};
// The stride is accepted only to fit the For_Each call and plays no part in releasing.
struct Free_List {
    template <class A> void operator()(A& a, int) const { a.Free(); }
};

// The counts, kept counts and flags of a group, without its lists.
void Copy_Counts(const Model_Result_Group& s, Model_Result_Group& d) {
    d.nVal = s.nVal;
    d.kVal = s.kVal;
    d.Flag_A = s.Flag_A;
    d.Flag_B = s.Flag_B;
}
void Copy_Counts(const Model_V3& s, Model_V3& d) {
    d.nXYZ = s.nXYZ;
    d.kXYZ = s.kXYZ;
    d.Flag_A = s.Flag_A;
    d.Flag_B = s.Flag_B;
}
void Copy_Counts(const Model_E2& s, Model_E2& d) {
    d.nEdge = s.nEdge;
    d.kEdge = s.kEdge;
    d.Flag_A = s.Flag_A;
    d.Flag_B = s.Flag_B;
}
template <int C> void Copy_Counts(const Model_Face_Group<C>& s, Model_Face_Group<C>& d) {
    d.nFace = s.nFace;
    d.kFace = s.kFace;
    d.Flag_A = s.Flag_A;
    d.Flag_B = s.Flag_B;
}
template <int C> void Copy_Counts(const Model_Cell_Group<C>& s, Model_Cell_Group<C>& d) {
    d.nPoly = s.nPoly;
    d.kPoly = s.kPoly;
    d.Flag_A = s.Flag_A;
    d.Flag_B = s.Flag_B;
}
void Copy_Counts(const Model_Line& s, Model_Line& d) {
    d.nLine = s.nLine;
    d.kLine = s.kLine;
}
void Copy_Counts(const Model_Line_Set& s, Model_Line_Set& d) {
    d.nSet = s.nSet;
    d.kSet = s.kSet;
}
void Copy_Counts(const Model_Line_Point& s, Model_Line_Point& d) {
    d.nLinePt = s.nLinePt;
    d.kLinePt = s.kLinePt;
}

// A group in use is copied whole (its lists over their full length); otherwise only its counts and
// flags, and the target keeps its own lists.
template <class G> void Copy_Group(const G& s, G& d, int used) {
    // When the source group is empty the target takes over its count of 0 or less but keeps its
    // own lists, so a list's length does not tell whether the group is in use.
    if (used > 0)
        d = s;
    else
        Copy_Counts(s, d);
}

template <class T, std::size_t N> void Model_Record_Copy_Fixed(const T (&s)[N], T (&d)[N]) {
    for (std::size_t i = 0; i < N; ++i) d[i] = s[i];
}

} // namespace

void Model_Release(Model& m) {
    For_Each_R(m.R1, Free_List{});
    For_Each_R(m.R2, Free_List{});
    For_Each_V3(m.V3, Free_List{});
    For_Each_E2(m.E2, Free_List{});
    For_Each_Face(m.T3, Free_List{});
    For_Each_Face(m.Q4, Free_List{});
    For_Each_Cell(m.T4, Free_List{});
    For_Each_Cell(m.H8, Free_List{});
    For_Each_Line(m.Line, Free_List{});
    For_Each_Line_Set(m.Line_Set, Free_List{});
    For_Each_Line_Point(m.Line_Point, Free_List{});
    // Used and kept counts fall together with the lists, since a positive used count promises
    // lists of at least that many items.
    m.R1.nVal = m.R1.kVal = 0;
    m.R2.nVal = m.R2.kVal = 0;
    m.V3.nXYZ = m.V3.kXYZ = 0;
    m.E2.nEdge = m.E2.kEdge = 0;
    m.T3.nFace = m.T3.kFace = 0;
    m.Q4.nFace = m.Q4.kFace = 0;
    m.T4.nPoly = m.T4.kPoly = 0;
    m.H8.nPoly = m.H8.kPoly = 0;
    m.Line.nLine = m.Line.kLine = 0;
    m.Line_Set.nSet = m.Line_Set.kSet = 0;
    m.Line_Point.nLinePt = m.Line_Point.kLinePt = 0;
    // The profile lists are not covered by a For_Each function and are released by hand; the
    // profile's ID, Picked and Offset stay.
    m.Profile.Corner_Flag.Free();
    m.Profile.Segment_Entity.Free();
    m.Profile.Segment_Kind.Free();
    m.Profile.Segment_Aux.Free();
    m.Profile.nCorner_Flag = m.Profile.nSegment = 0;
}

void Model_Reset(Model& m, std::int16_t display_high) {
    // Assigning a fresh record replaces everything, so the display word and colour must be written
    // after it.
    m = Model{};
    m.Display_Word = Model_Word(MODEL_SHOW_FACES, display_high);
    Current_Color_Bytes(m.Color);
}

void SRF_Copy_Model(const Model& source, Model& target) {
    // Besides saving work, this keeps the list assignments below from ever having the same record
    // on both sides.
    if (&source == &target) return;
    Model_Record_Copy_Fixed(source.Ref_P1, target.Ref_P1);
    Model_Record_Copy_Fixed(source.Ref_P2, target.Ref_P2);
    target.Model_Flag = source.Model_Flag;
    target.Table_Flag = source.Table_Flag;
    target.Kind = source.Kind;
    target.Layer_Exp = source.Layer_Exp;
    target.Tag = source.Tag;
    target.Dim = source.Dim;
    Model_Record_Copy_Fixed(source.Local_A, target.Local_A);
    Model_Record_Copy_Fixed(source.Local_B, target.Local_B);
    Model_Record_Copy_Fixed(source.Local_O, target.Local_O);
    Model_Record_Copy_Fixed(source.Local_U, target.Local_U);
    Model_Record_Copy_Fixed(source.Local_V, target.Local_V);
    target.Grid_Mode = source.Grid_Mode;
    Model_Record_Copy_Fixed(source.Grid_Count, target.Grid_Count);
    Model_Record_Copy_Fixed(source.Flow_Count, target.Flow_Count);
    // The die's element-count settings are edited by the user and written to the simulation files:
    // a copy (and so every array resize) keeps them.
    Model_Record_Copy_Fixed(source.Grid_Aux, target.Grid_Aux);
    target.Range_Min = source.Range_Min;
    target.Range_Max = source.Range_Max;
    target.Value_Min = source.Value_Min;
    target.Value_Max = source.Value_Max;

    // The used count of the source picks the branch; what the target had in use before does not
    // matter.
    Copy_Group(source.R1, target.R1, source.R1.nVal);
    Copy_Group(source.R2, target.R2, source.R2.nVal);
    Copy_Group(source.V3, target.V3, source.V3.nXYZ);
    Copy_Group(source.E2, target.E2, source.E2.nEdge);
    Copy_Group(source.T3, target.T3, source.T3.nFace);
    Copy_Group(source.Q4, target.Q4, source.Q4.nFace);
    Copy_Group(source.T4, target.T4, source.T4.nPoly);
    Copy_Group(source.H8, target.H8, source.H8.nPoly);
    Copy_Group(source.Line, target.Line, source.Line.nLine);
    Copy_Group(source.Line_Set, target.Line_Set, source.Line_Set.nSet);
    Copy_Group(source.Line_Point, target.Line_Point, source.Line_Point.nLinePt);
    // The profile is assigned whole whatever its counts are, unlike the groups above, so an empty
    // source profile also replaces the target's lists.
    target.Profile = source.Profile;

    target.Seq_Flag_A = source.Seq_Flag_A;
    target.Seq_Flag_B = source.Seq_Flag_B;
    target.Name = source.Name;
    target.Name_Flag = source.Name_Flag;
    target.Display_Word = source.Display_Word;
    target.Label_Word = source.Label_Word;
    Model_Record_Copy_Fixed(source.Color, target.Color);
    target.Hatch = source.Hatch;
    Model_Record_Copy_Fixed(source.Range, target.Range);
    target.Volume = source.Volume;
    target.Measure_2 = source.Measure_2;
    target.nMulti = source.nMulti;
    target.nNull = source.nNull;
    target.nOpen = source.nOpen;
}

void Model_Resize_R1(Model& m, int n) { For_Each_R(m.R1, Resize_List{n}); }
void Model_Resize_R2(Model& m, int n) { For_Each_R(m.R2, Resize_List{n}); }
// For n = 10 the vertex group gets 30 coordinates and 10 elements in each of its other lists,
// while nXYZ stays as it was.
void Model_Resize_V3(Model& m, int n) { For_Each_V3(m.V3, Resize_List{n}); }
void Model_Resize_E2(Model& m, int n) { For_Each_E2(m.E2, Resize_List{n}); }
void Model_Resize_T3(Model& m, int n) { For_Each_Face(m.T3, Resize_List{n}); }
void Model_Resize_Q4(Model& m, int n) { For_Each_Face(m.Q4, Resize_List{n}); }
void Model_Resize_T4(Model& m, int n) { For_Each_Cell(m.T4, Resize_List{n}); }
void Model_Resize_H8(Model& m, int n) { For_Each_Cell(m.H8, Resize_List{n}); }
void Model_Resize_Line(Model& m, int n) { For_Each_Line(m.Line, Resize_List{n}); }
void Model_Resize_Line_Set(Model& m, int n) { For_Each_Line_Set(m.Line_Set, Resize_List{n}); }
void Model_Resize_Line_Point(Model& m, int n) { For_Each_Line_Point(m.Line_Point, Resize_List{n}); }

// Fills an existing record without resetting it first. The counts of V3, E2, T3 and T4 and the
// lists of all groups are left as found, as are the name and the display word.
void Model_Import_Defaults(Model& m, std::int32_t kind, int n) {
    for (int i = 0; i < 3; ++i) {
        m.Ref_P1[i] = m.Ref_P2[i] = 0;
        m.Local_A[i] = m.Local_B[i] = m.Local_O[i] = m.Local_U[i] = m.Local_V[i] = 0;
        // Positive counts stand for the "Automatic" setting; a negative sign would mark them as
        // user defined.
        m.Grid_Count[i] = 100;
        m.Flow_Count[i] = 20;
    }
    // After the zeroing loop the frame axes become (1, 0, 0) and (0, 1, 0), with the origin at
    // zero.
    m.Local_U[0] = 1;
    m.Local_V[1] = 1;
    m.Kind = kind;
    m.Layer_Exp = 0;
    m.Tag = 0;
    m.Dim = 3;
    m.Grid_Mode = 1;
    m.Grid_Aux[0] = m.Grid_Aux[1] = 100;
    m.R1.nVal = m.R2.nVal = 0;
    m.Q4.nFace = 0;
    m.H8.nPoly = 0;
    m.Line.nLine = m.Line_Set.nSet = m.Line_Point.nLinePt = 0;
    m.Label_Word = 0;
    Import_Color_Bytes(n, m.Color);
}

// The mode survives hiding as an absolute value: 3 becomes -3 when hidden and 3 again when shown.
void Model_Set_Hidden(Model& m, bool hidden) {
    int mode = std::abs(static_cast<int>(Model_Word_Low(m.Display_Word)));
    // Zero has no negative, so a body with mode 0 could not be marked hidden; it takes mode 1
    // first.
    if (mode == 0) mode = 1;
    m.Display_Word =
        Model_Word(static_cast<std::int16_t>(hidden ? -mode : mode), Model_Word_High(m.Display_Word));
}

// The mode is stored as given, without a range check; a positive one also ends hiding, because the
// sign is replaced with it.
void Model_Set_Display_Mode(Model& m, std::int16_t mode) {
    m.Display_Word = Model_Word(mode, Model_Word_High(m.Display_Word));
}

// Halves of -2 and -1 (hidden, opaque) become 2 and 1 (shown, blended). A high half of 0 has no
// opposite and stays 0, which draws opaque.
void Model_Toggle_Transparency(Model& m) {
    int mode = std::abs(static_cast<int>(Model_Word_Low(m.Display_Word)));
    if (mode == 0) mode = 1;
    std::int16_t high = Model_Word_High(m.Display_Word);
    m.Display_Word = Model_Word(static_cast<std::int16_t>(mode), static_cast<std::int16_t>(-high));
}

bool Model_Is_Hidden(const Model& m) { return Model_Word_Low(m.Display_Word) < 0; }

// The sign is ignored, so a hidden body still reports its mode: -4 gives 4, while 0 and 9 both
// give 1.
int Model_Draw_Mode(const Model& m) {
    int mode = std::abs(static_cast<int>(Model_Word_Low(m.Display_Word)));
    return (mode >= 1 && mode <= 5) ? mode : 1;
}

// Faces with a zero normal (nNull) do not count against closedness.
bool Model_Is_Closed(const Model& m) { return m.nMulti == 0 && m.nOpen == 0; }

// The result is a writable reference, so an assignment through it changes the body's settings
// directly. Any k outside 1 to 3 ends at Flow_Count[1], not just 4.
std::int32_t& Model_AutoGrid(Model& m, int k) {
    switch (k) {
    case 1:
        return m.Grid_Count[0];
    case 2:
        return m.Grid_Count[1];
    case 3:
        return m.Flow_Count[0];
    default:
        return m.Flow_Count[1];
    }
}

namespace {

// Element (row r, column c), counted from 0, sits at M[r + 4 * c], so the shift is in M[3], M[7]
// and M[11]; with an identity turn and M[3] = 10, the point (1, 2, 3) becomes (11, 2, 3). The
// input is saved first because p is overwritten while later components still need the old values.
void Transform_Point(const double* M, double* p) {
    double x = p[0], y = p[1], z = p[2];
    for (int j = 0; j < 3; ++j) p[j] = x * M[4 * j] + y * M[1 + 4 * j] + z * M[2 + 4 * j] + M[3 + 4 * j];
}

// Leaves out the shift, since a normal or an axis has no position; its length is kept only as far
// as the matrix keeps lengths.
void Transform_Direction(const double* M, double* p) {
    double x = p[0], y = p[1], z = p[2];
    for (int j = 0; j < 3; ++j) p[j] = x * M[4 * j] + y * M[1 + 4 * j] + z * M[2 + 4 * j];
}

} // namespace

void Model_Transform(Model& m, const double matrix[16], std::int32_t kind) {
    // The smaller of count and list length rules, and a negative count gives 0: with nXYZ = 10 but
    // 24 coordinates, only 8 vertices are moved.
    const int nv = std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / MODEL_XYZ_STRIDE));
    const int np = std::max(0, std::min(m.Line.nLine, m.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE));
    // Leaving here also skips the reference points, the frame and the range, so a record without
    // geometry is not moved at all.
    if (nv == 0 && np == 0) return;
    const bool move = kind == MODEL_TRANSFORM_MOVE;
    const bool turn = kind == MODEL_TRANSFORM_ROTATE || kind == MODEL_TRANSFORM_MIRROR;
    const bool mirror = kind == MODEL_TRANSFORM_MIRROR;
    if (!move && !turn) {
        WSP_Range(m);
        return;
    }
    double* xyz = m.V3.XYZ.Data();
    // The vertex type is not looked at, so vertices out of use stay in step with the rest of the
    // body.
    for (int i = 0; i < nv; ++i) Transform_Point(matrix, xyz + 3 * i);
    if (turn) {
        // The limit is worked out anew for each list, as normals, corners and edge slots can
        // differ in length.
        const int nt = std::max(0, std::min(m.T3.nFace, m.T3.Norm.Count() / MODEL_NORM_STRIDE));
        double* norm = m.T3.Norm.Data();
        for (int i = 0; i < nt; ++i) Transform_Direction(matrix, norm + 3 * i);
        const int nq = std::max(0, std::min(m.Q4.nFace, m.Q4.Norm.Count() / MODEL_NORM_STRIDE));
        double* qnorm = m.Q4.Norm.Data();
        for (int i = 0; i < nq; ++i) Transform_Direction(matrix, qnorm + 3 * i);
    }
    if (mirror) {
        const int nt = std::max(0, std::min(m.T3.nFace, m.T3.Face.Count() / 3));
        std::int32_t* face = m.T3.Face.Data();
        // A reflection reverses the turning sense of the corners, so (a, b, c) becomes (c, b, a)
        // to agree with the reflected normal again.
        for (int i = 0; i < nt; ++i) std::swap(face[3 * i], face[3 * i + 2]);
        const int nte = std::max(0, std::min(m.T3.nFace, m.T3.Edge.Count() / 3));
        std::int32_t* edge = m.T3.Edge.Data();
        // Sides ab, bc, ca with edges e1, e2, e3 are now cb, ba, ac, which calls for e2, e1, e3;
        // only the first two slots change places.
        for (int i = 0; i < nte; ++i) std::swap(edge[3 * i], edge[3 * i + 1]);
        const int nq = std::max(0, std::min(m.Q4.nFace, m.Q4.Face.Count() / 4));
        std::int32_t* quad = m.Q4.Face.Data();
        // (a, b, c, d) becomes (a, d, c, b): the first corner stays and the turning sense is
        // reversed.
        for (int i = 0; i < nq; ++i) std::swap(quad[4 * i + 1], quad[4 * i + 3]);
        const int nqe = std::max(0, std::min(m.Q4.nFace, m.Q4.Edge.Count() / 4));
        std::int32_t* qedge = m.Q4.Edge.Data();
        for (int i = 0; i < nqe; ++i) {
            // The sides now run ad, dc, cb, ba, so the edge slots e1, e2, e3, e4 have to read e4,
            // e3, e2, e1.
            std::swap(qedge[4 * i], qedge[4 * i + 3]);
            std::swap(qedge[4 * i + 1], qedge[4 * i + 2]);
        }
    }
    double* line = m.Line.Line_Val.Data();
    for (int i = 0; i < np; ++i) {
        double* v = line + MODEL_LINE_VAL_STRIDE * i;
        // The third stored value is a corner radius, not a z coordinate, so the point is built
        // with z = 0 and only x and y are written back.
        double p[3] = {v[0], v[1], 0.0};
        Transform_Point(matrix, p);
        v[0] = p[0];
        v[1] = p[1];
    }
    if (mirror && np > 0) {
        // The two indices meet in the middle: with 5 points, 0 and 4 then 1 and 3 are exchanged,
        // and point 2 stays.
        for (int i = 0, k = np - 1; i < k; ++i, --k)
            std::swap_ranges(line + MODEL_LINE_VAL_STRIDE * i, line + MODEL_LINE_VAL_STRIDE * (i + 1),
                             line + MODEL_LINE_VAL_STRIDE * k);
        // The integers go with their points; a list too short for every point is left alone.
        const bool with_idx = m.Line.Line_Idx.Count() >= MODEL_LINE_IDX_STRIDE * np;
        std::int32_t* idx = m.Line.Line_Idx.Data();
        for (int i = 0, k = np - 1; with_idx && i < k; ++i, --k)
            std::swap_ranges(idx + MODEL_LINE_IDX_STRIDE * i, idx + MODEL_LINE_IDX_STRIDE * (i + 1),
                             idx + MODEL_LINE_IDX_STRIDE * k);
        const int ne = std::max(0, std::min(m.E2.nEdge, m.E2.Edge.Count() / 2));
        std::int32_t* ends = m.E2.Edge.Data();
        for (int i = 0; i < ne; ++i) std::swap(ends[2 * i], ends[2 * i + 1]);
    }
    // These are positions and take the shift under every kind that gets this far.
    Transform_Point(matrix, m.Ref_P1);
    Transform_Point(matrix, m.Ref_P2);
    Transform_Point(matrix, m.Local_O);
    // The axes turn only with a rotation or mirror; Local_A and Local_B are left out, as they can
    // hold shape sizes.
    if (turn) {
        Transform_Direction(matrix, m.Local_U);
        Transform_Direction(matrix, m.Local_V);
    }
    // Has to come last, because the box is taken from the vertices at their new positions.
    WSP_Range(m);
}
