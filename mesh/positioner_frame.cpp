/*
 * Prepares the data a drop works on and holds the grid and user-interface state for its duration.
 * A driver copies both models, turns the copies when the direction follows no axis, then marks the
 * facing items and shrinks the nodes using normals it supplies. Marks live in the type fields of
 * the copies, where a positive type means in use, so marking leaves an item in use for the shrink
 * that follows. Two scope objects clear the shared Bucket grid and restore cursor and progress
 * dialog when the driver returns.
 */
#include "mesh/positioner_frame.h"

#include "base/row_sort.h"
#include "mesh/bucket_grid.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A fresh list of exactly n entries holding the first n of the source (0 where the source is
// shorter); n below 1 releases it.
template <class T>
void Positioner_Frame_Copy_List(const Typed_Array<T>& source, Typed_Array<T>& work, int n) {
    // Old contents go first, so nothing of an earlier model survives in the work list;
    // Resize_Unset sets no values, hence the fill below.
    work.Free();
    if (n <= 0) return;
    work.Resize_Unset(n);
    const int kept = std::max(0, std::min(n, source.Count()));
    std::copy(source.Data(), source.Data() + kept, work.Data());
    std::fill(work.Data() + kept, work.Data() + n, T(0));
}

// Nodes and edges take one entry per corner (3 or 4), while a normal takes three doubles whatever
// the shape.
template <class G> void Copy_Face_Group(const G& source, G& work, int corners) {
    const int n = source.nFace;
    work.nFace = n;
    Positioner_Frame_Copy_List(source.Face, work.Face, corners * n);
    Positioner_Frame_Copy_List(source.Edge, work.Edge, corners * n);
    Positioner_Frame_Copy_List(source.Norm, work.Norm, 3 * n);
    Positioner_Frame_Copy_List(source.Type, work.Type, n);
}

// Both arrays share the extent N, so fields of different length fail to compile instead of being
// cut short.
template <std::size_t N> void Positioner_Frame_Copy_Fixed(const double (&s)[N], double (&d)[N]) {
    std::copy(s, s + N, d);
}
template <std::size_t N> void Positioner_Frame_Copy_Fixed(const std::int32_t (&s)[N], std::int32_t (&d)[N]) {
    std::copy(s, s + N, d);
}

void Unit(double* v) {
    int ok;
    Vec_Unit_R8(v, v, ok, 3);
}

} // namespace

void Positioner_Copy_Model(const Model& source, Model& work) {
    // Copying a model onto itself would free each list before it is read.
    if (&source == &work) return;
    // Header settings.
    Positioner_Frame_Copy_Fixed(source.Ref_P1, work.Ref_P1);
    Positioner_Frame_Copy_Fixed(source.Ref_P2, work.Ref_P2);
    work.Kind = source.Kind;
    work.Layer_Exp = source.Layer_Exp;
    work.Tag = source.Tag;
    work.Dim = source.Dim;
    Positioner_Frame_Copy_Fixed(source.Local_A, work.Local_A);
    Positioner_Frame_Copy_Fixed(source.Local_B, work.Local_B);
    Positioner_Frame_Copy_Fixed(source.Local_O, work.Local_O);
    Positioner_Frame_Copy_Fixed(source.Local_U, work.Local_U);
    Positioner_Frame_Copy_Fixed(source.Local_V, work.Local_V);
    work.Grid_Mode = source.Grid_Mode;
    Positioner_Frame_Copy_Fixed(source.Grid_Count, work.Grid_Count);
    Positioner_Frame_Copy_Fixed(source.Flow_Count, work.Flow_Count);
    Positioner_Frame_Copy_Fixed(source.Grid_Aux, work.Grid_Aux);

    const int nv = source.V3.nXYZ;
    work.V3.nXYZ = nv;
    Positioner_Frame_Copy_List(source.V3.XYZ, work.V3.XYZ, 3 * nv);
    Positioner_Frame_Copy_List(source.V3.Type, work.V3.Type, nv);
    const int ne = source.E2.nEdge;
    work.E2.nEdge = ne;
    Positioner_Frame_Copy_List(source.E2.Edge, work.E2.Edge, 2 * ne);
    Positioner_Frame_Copy_List(source.E2.Type, work.E2.Type, ne);
    Copy_Face_Group(source.T3, work.T3, 3);
    Copy_Face_Group(source.Q4, work.Q4, 4);

    // Tail.
    work.Display_Word = source.Display_Word;
    work.Label_Word = source.Label_Word;
    std::copy(source.Color, source.Color + 4, work.Color);
    work.Hatch = source.Hatch;
    Positioner_Frame_Copy_Fixed(source.Range, work.Range);
    work.Volume = source.Volume;
    work.Measure_2 = source.Measure_2;
    work.nMulti = source.nMulti;
    work.nNull = source.nNull;
    work.nOpen = source.nOpen;
}

// Unit length matters: (0.6, 0.8, 0) gives 0 as it should, but (1, 0.5, 0) would pass as +x
// because the first test sees x alone.
int Positioner_Drop_Axis(const double* d) {
    if (std::fabs(d[0] - 1) < EPS_R8) return 1;
    if (std::fabs(d[0] + 1) < EPS_R8) return -1;
    if (std::fabs(d[1] - 1) < EPS_R8) return 2;
    if (std::fabs(d[1] + 1) < EPS_R8) return -2;
    if (std::fabs(d[2] - 1) < EPS_R8) return 3;
    if (std::fabs(d[2] + 1) < EPS_R8) return -3;
    return 0;
}

namespace {

// Each axis fills one column of four entries, so entry (row i, column j) is M[i + 4 * j]. The
// fourth row and column stay 0: the frame turns points about the origin and does not shift them.
void Set_Frame(const double* c1, const double* c2, const double* c3, double* M) {
    std::fill(M, M + 16, 0.0);
    for (int i = 0; i < 3; ++i) {
        M[i] = c1[i];
        M[i + 4] = c2[i];
        M[i + 8] = c3[i];
    }
}

} // namespace

void Positioner_Drop_Frame(const double* d, double* M) {
    int k = 0;
    if (std::fabs(d[1]) > std::fabs(d[0])) k = 1;
    if (std::fabs(d[2]) > std::fabs(d[0]) && std::fabs(d[2]) > std::fabs(d[1])) k = 2;
    double e[3] = {0, 0, 0};
    // e lies off the largest component of d, so the two cannot be parallel and the cross product
    // does not vanish. For d = (0.6, 0, 0.8), k is 2 and e is the x axis, which gives c3 = (0, 1,
    // 0) and c2 = (0.8, 0, -0.6).
    e[(k + 1) % 3] = 1;
    double c3[3], c2[3];
    Vec_Cross_R8(d, e, c3, 3);
    Unit(c3);
    Vec_Cross_R8(c3, d, c2, 3);
    Unit(c2);
    Set_Frame(d, c2, c3, M);
}

void Positioner_Flat_Drop_Frame(const double* d, double* M, double& scale) {
    scale = std::hypot(d[0], d[1]);
    // Written as a negated comparison so that a scale that is not a number also ends here.
    if (!(scale > EPS_R8)) {
        scale = 0;
        return;
    }
    // For d = (0.6, 0.8, 0) this gives c1 = (0.6, 0.8, 0) and c2 = (-0.8, 0.6, 0), so the point
    // (0.6, 0.8, 0) lands on (1, 0, 0).
    const double c1[3] = {d[0] / scale, d[1] / scale, 0};
    const double c2[3] = {-c1[1], c1[0], 0};
    const double c3[3] = {0, 0, 1};
    Set_Frame(c1, c2, c3, M);
}

void Positioner_Frame_Apply(Model& m, const double* M) {
    auto turn = [M](double* p) {
        // All three coordinates are read before p is overwritten, as every new one depends on all
        // the old ones.
        const double x = p[0], y = p[1], z = p[2];
        for (int j = 0; j < 3; ++j) p[j] = x * M[4 * j] + y * M[4 * j + 1] + z * M[4 * j + 2];
    };
    // The smaller of count and list length keeps a list shorter than its count from being overrun.
    const int nv = std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3);
    for (int i = 1; i <= nv; ++i) turn(m.V3.XYZ.At(3 * i - 2));
    const int nt = std::min(m.T3.nFace, m.T3.Norm.Count() / 3);
    for (int t = 1; t <= nt; ++t) turn(m.T3.Norm.At(3 * t - 2));
    // Grid setup, transverse box and node search all read Range, which the turn has made stale.
    WSP_Range(m);
}

void Positioner_Sort_Points(const double* xyz, int n, int axis, Positioner_Sort_Lists& lists) {
    if (n <= 0) return;
    // The lists grow but do not shrink between passes, so entries beyond n may be left over from a
    // larger model.
    if (lists.Node_Order.Count() < n) Array_Resize_I4(lists.Node_Order, n);
    if (lists.Node_Sorted.Count() < n) Array_Resize_I4(lists.Node_Sorted, n);
    if (lists.Sort_Keys.Count() < n) Array_Resize_R8(lists.Sort_Keys, n);
    const int k = Positioner_Axis_Coordinate(axis);
    std::int32_t* order = lists.Node_Order.Data();
    std::int32_t* sorted = lists.Node_Sorted.Data();
    double* keys = lists.Sort_Keys.Data();
    for (int i = 0; i < n; ++i) {
        order[i] = i + 1;
        sorted[i] = 0;
        keys[i] = xyz[3 * static_cast<std::ptrdiff_t>(i) + k];
    }
    if (n < 2) {
        sorted[0] = 1;
        return;
    }
    // For keys 3, 1, 2 sorted becomes 2, 3, 1 (the points in order) and order becomes 3, 1, 2 (the
    // place of each point).
    Sort_Rows_R8(order, sorted, keys, n, 1);
}

// Clearing on entry as well keeps contents left by another user of the grid out of this drop.
Positioner_Bucket_Lease::Positioner_Bucket_Lease() { Bucket_Clear(Bucket); }

Positioner_Bucket_Lease::~Positioner_Bucket_Lease() { Bucket_Clear(Bucket); }

Positioner_Drop_Session::Positioner_Drop_Session() { Set_Wait_Cursor(true); }

Positioner_Drop_Session::~Positioner_Drop_Session() {
    Set_Progress(PROGRESS_CLOSE);
    Set_Wait_Cursor(false);
}

void Positioner_Mark_Front(Model& m, Array_I4& type, int n, const Array_R8& normals, const Array_I4& nodes,
                           int corners, const double* d, int sense) {
    for (int i = 1; i <= n; ++i) {
        if (type(i) <= 0) continue;
        const double* nrm = normals.At(3 * i - 2);
        // A zero normal, as a very short edge has, faces nowhere; the negated form also skips
        // normals that are not numbers.
        if (!(std::fabs(nrm[0]) >= EPS_R8 || std::fabs(nrm[1]) >= EPS_R8 || std::fabs(nrm[2]) >= EPS_R8))
            continue;
        double dot;
        Vec_Dot_R8(d, nrm, dot, 3);
        // Items parallel to d have a dot product near 0 and stay unmarked for either sense. The
        // smallest type in use, 1, becomes 10000, exactly the front threshold.
        if (sense > 0 ? dot >= EPS_R8 : dot <= -EPS_R8) type(i) += POSITIONER_FRONT_MARK;
    }
    for (int i = 1; i <= n; ++i) {
        if (type(i) < POSITIONER_FRONT) continue;
        for (int c = 0; c < corners; ++c) {
            const int q = nodes(corners * (i - 1) + 1 + c);
            // Neighbouring items share nodes; the test keeps a node already marked from being
            // raised a second time.
            if (m.V3.Type(q) < POSITIONER_FRONT) m.V3.Type(q) += POSITIONER_FRONT_MARK;
        }
    }
}

void Positioner_Shrink_Nodes(Model& m, const Array_I4& type, int n, const Array_R8& normals,
                             const Array_I4& nodes, int corners, double h) {
    if (m.V3.nXYZ <= 0) return;
    // The vector starts at zero, so a node that no item in use holds keeps a zero sum and stays
    // where it is.
    std::vector<double> sums(3 * std::size_t(m.V3.nXYZ));
    for (int i = 1; i <= n; ++i) {
        if (type(i) <= 0) continue;
        const double* nrm = normals.At(3 * i - 2);
        for (int c = 0; c < corners; ++c) {
            double* S = &sums[3 * std::size_t(nodes(corners * (i - 1) + 1 + c) - 1)];
            Vec_Add_R8(S, nrm, S, 3);
        }
    }
    // Moving the nodes in a loop of their own shifts each one once, however many items share it.
    for (int q = 1; q <= m.V3.nXYZ; ++q) {
        if (m.V3.Type(q) <= 0) continue;
        double* S = &sums[3 * std::size_t(q - 1)];
        int ok;
        Vec_Unit_R8(S, S, ok, 3);
        double* p = m.V3.XYZ.At(3 * q - 2);
        // At a corner (1, 1) with edge normals (1, 0) and (0, 1) the unit sum is about (0.707,
        // 0.707), so h = 0.05 moves the node to about (0.965, 0.965).
        Vec_Combine_R8(p, 1.0, S, -h, p, 3);
    }
}
