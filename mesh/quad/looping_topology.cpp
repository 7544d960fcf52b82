#include "mesh/quad/looping_topology.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "base/group_length.h"
#include "base/row_sort.h"
#include "mesh/looping_records.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// Moves the values of item `from` of a list with `stride` values per item to item `to`, as far as
// the list holds them.
template <class T> void Move_Item(Typed_Array<T>& a, int stride, int from, int to) {
    if (static_cast<long long>(stride) * from > a.Count()) return;
    for (int j = 1; j <= stride; ++j) a(stride * (to - 1) + j) = a(stride * (from - 1) + j);
}

template <class T> int Live_Count(const Typed_Array<T>& type, int n) {
    int live = 0;
    const int last = std::min(n, type.Count());
    for (int i = 1; i <= last; ++i) {
        if (type(i) >= 0) ++live;
    }
    return live;
}

void Log_Group(const char* count_label, const char* capacity_label, const Array_I4& type, int n, int k) {
    if (type.Allocated())
        Log_Write_Values(count_label, {double(n), double(Live_Count(type, n))});
    else
        Log_Write_Values(count_label, {double(n)});
    Log_Write_Values(capacity_label, {double(k)});
}

void Looping_Topology_Log_Counts(const Looping_Record& M) {
    Log_Group("Model.V2.nXYZ ", "Model.V2.kXYZ ", M.V2.Type, M.V2.nXYZ, M.V2.kXYZ);
    Log_Group("Model.E2.nEdge", "Model.E2.kEdge", M.E2.Type, M.E2.nEdge, M.E2.kEdge);
    Log_Group("Model.Q4.nFace", "Model.Q4.kFace", M.Q4.Type, M.Q4.nFace, M.Q4.kFace);
}

template <class T> void Zero(Typed_Array<T>& a) { std::fill(a.begin(), a.end(), T(0)); }

[[noreturn]] void Missing_Node(int q) {
    Fatal_Stop("Looping_Topology: quadrilateral " + std::to_string(q) + " on a missing node");
}

} // namespace

void Looping_Topology(Looping_Record& Model) {
    Looping_V2_Group& v2 = Model.V2;
    Looping_E2_Group& e2 = Model.E2;
    Looping_Q4_Group& q4 = Model.Q4;

    Log_Write("");
    Log_Write("Looping_Topology");
    Looping_Topology_Log_Counts(Model);

    // Counts beyond the storage of the lists that decide what survives cannot be trusted.
    const int nV = std::max(0, std::min(v2.nXYZ, v2.Type.Count()));
    const int nQ = std::max(0, std::min({q4.nFace, q4.Type.Count(), q4.Face.Count() / 4}));

    // Mark the used nodes and compact the quadrilaterals. Every node is lowered by 100; a corner of a
    // live quadrilateral that is negative at that moment is raised again, so a node survives when it
    // is not deleted and is used.
    for (int i = 1; i <= nV; ++i) v2.Type(i) -= 100;
    int kept = 0;
    for (int q = 1; q <= nQ; ++q) {
        if (q4.Type(q) < 0) continue;
        for (int j = 4 * q - 3; j <= 4 * q; ++j) {
            const int c = q4.Face(j);
            if (c < 1 || c > nV) Missing_Node(q);
            if (v2.Type(c) < 0) v2.Type(c) += 100;
        }
        ++kept;
        if (kept != q) {
            Move_Item(q4.Face, 4, q, kept);
            Move_Item(q4.Edge, 4, q, kept);
            Move_Item(q4.Type, 1, q, kept);
            Move_Item(q4.Area, 1, q, kept);
            Move_Item(q4.Angle, 4, q, kept);
            Move_Item(q4.Aext, 1, q, kept);
            Move_Item(q4.Aspect, 1, q, kept);
        }
    }
    const int nFace = kept;
    q4.nFace = nFace;

    // Compact the nodes; map(i) is the new number of node i, 0 for a dropped one.
    std::vector<int> map(static_cast<std::size_t>(nV) + 1, 0);
    kept = 0;
    for (int i = 1; i <= nV; ++i) {
        if (v2.Type(i) < 0) continue;
        ++kept;
        map[static_cast<std::size_t>(i)] = kept;
        if (kept != i) {
            Move_Item(v2.XY, 2, i, kept);
            Move_Item(v2.Edge, 1, i, kept);
            Move_Item(v2.Face, 1, i, kept);
            Move_Item(v2.Type, 1, i, kept);
            Move_Item(v2.Move, 1, i, kept);
            Move_Item(v2.Mark, 1, i, kept);
            Move_Item(v2.Ideal, 1, i, kept);
            Move_Item(v2.Valence, 1, i, kept);
            Move_Item(v2.Work_I1, 1, i, kept);
            Move_Item(v2.Work_I2, 1, i, kept);
            Move_Item(v2.Angle, 1, i, kept);
            Move_Item(v2.Size, 1, i, kept);
            Move_Item(v2.Work_R1, 1, i, kept);
            Move_Item(v2.Work_R2, 1, i, kept);
        }
    }
    const int nXYZ = kept;
    v2.nXYZ = nXYZ;
    for (int q = 1; q <= nFace; ++q) {
        for (int j = 4 * q - 3; j <= 4 * q; ++j) {
            const int c = map[static_cast<std::size_t>(q4.Face(j))];
            if (c == 0) Missing_Node(q);
            q4.Face(j) = c;
        }
    }
    map.clear();
    map.shrink_to_fit();

    // Raw edges, four per quadrilateral, as sorted node pairs.
    const int nRaw = Group_Length(4, nFace);
    e2.nEdge = nRaw;
    Looping_Resize_E2(e2, nRaw);
    Zero(e2.Edge);
    Zero(e2.Face);
    Zero(e2.Type);
    Zero(e2.Leng);
    Zero(e2.Lext);
    Zero(e2.Work_R);
    Zero(e2.Work_I);
    if (q4.Edge.Count() < nRaw) Array_Resize_I4(q4.Edge, nRaw);
    int e = 0;
    for (int q = 1; q <= nFace; ++q) {
        for (int j = 0; j < 4; ++j) {
            const int a = q4.Face(4 * q - 3 + j), b = q4.Face(4 * q - 3 + (j + 1) % 4);
            ++e;
            q4.Edge(4 * q - 3 + j) = e;
            e2.Edge(2 * e - 1) = std::min(a, b);
            e2.Edge(2 * e) = std::max(a, b);
        }
    }

    // Merge the duplicates: one row per distinct pair in ascending order; ids(e) becomes the number
    // of the distinct edge of raw edge e.
    std::vector<int> ids(static_cast<std::size_t>(std::max(nRaw, 1)));
    std::vector<int> single(ids.size(), 0);
    std::iota(ids.begin(), ids.end(), 1);
    int nEdge = nRaw, nSingle = 0;
    Group_Equal_Rows_Hashed_I4(ids.data(), single.data(), e2.Edge.Data(), nEdge, nSingle, 2);
    e2.nEdge = nEdge;
    for (int j = 1; j <= 4 * nFace; ++j) q4.Edge(j) = ids[static_cast<std::size_t>(q4.Edge(j) - 1)];
    ids.clear();
    single.clear();
    ids.shrink_to_fit();
    single.shrink_to_fit();
    for (int j = 2 * nEdge + 1; j <= e2.Edge.Count(); ++j) e2.Edge(j) = 0;

    // Each edge gets its first two quadrilaterals.
    for (int q = 1; q <= nFace; ++q) {
        for (int j = 4 * q - 3; j <= 4 * q; ++j) {
            const int k = q4.Edge(j);
            if (e2.Type(k) < 0) Fatal_Stop("Model.E2.Type(kE) < 0");
            if (e2.Face(2 * k - 1) == 0)
                e2.Face(2 * k - 1) = q;
            else if (e2.Face(2 * k) == 0)
                e2.Face(2 * k) = q;
        }
    }

    // Boundary types.
    for (int i = 1; i <= nXYZ; ++i) v2.Type(i) = 0;
    for (int q = 1; q <= nFace; ++q) q4.Type(q) = 0;
    for (int k = 1; k <= nEdge; ++k) {
        e2.Type(k) = (e2.Face(2 * k - 1) == 0 || e2.Face(2 * k) == 0) ? 1 : 0;
        if (e2.Type(k) == 1) {
            v2.Type(e2.Edge(2 * k - 1)) = 1;
            v2.Type(e2.Edge(2 * k)) = 1;
        }
    }
    for (int q = 1; q <= nFace; ++q) {
        for (int j = 4 * q - 3; j <= 4 * q; ++j) {
            if (v2.Type(q4.Face(j)) == 1) q4.Type(q) = 1;
        }
    }

    // Incidences: the highest-numbered edge and quadrilateral win; a node that no quadrilateral uses
    // keeps none rather than a number of the old numbering.
    const int nRef = std::min({nXYZ, v2.Edge.Count(), v2.Face.Count()});
    for (int i = 1; i <= nRef; ++i) {
        v2.Edge(i) = 0;
        v2.Face(i) = 0;
    }
    if (nXYZ > nRef) {
        Array_Resize_I4(v2.Edge, nXYZ);
        Array_Resize_I4(v2.Face, nXYZ);
    }
    for (int k = 1; k <= nEdge; ++k) {
        v2.Edge(e2.Edge(2 * k - 1)) = k;
        v2.Edge(e2.Edge(2 * k)) = k;
    }
    for (int q = 1; q <= nFace; ++q) {
        for (int j = 4 * q - 3; j <= 4 * q; ++j) v2.Face(q4.Face(j)) = q;
    }

    Looping_Topology_Log_Counts(Model);

    Array_Resize_R8(v2.XY, Group_Length(2, nXYZ));
    Array_Resize_I4(v2.Edge, nXYZ);
    Array_Resize_I4(v2.Face, nXYZ);
    Array_Resize_I4(v2.Type, nXYZ);
    Array_Resize_I4(v2.Move, nXYZ);
    Array_Resize_I4(e2.Edge, Group_Length(2, nEdge));
    Array_Resize_I4(e2.Face, Group_Length(2, nEdge));
    Array_Resize_I4(e2.Type, nEdge);
    Array_Resize_R8(e2.Leng, nEdge);
    Array_Resize_I4(q4.Face, Group_Length(4, nFace));
    Array_Resize_I4(q4.Edge, Group_Length(4, nFace));
    Array_Resize_R8(q4.Angle, Group_Length(4, nFace));
    Array_Resize_I4(q4.Type, nFace);
    Array_Resize_R8(q4.Area, nFace);
    v2.kXYZ = nXYZ;
    e2.kEdge = nEdge;
    q4.kFace = nFace;
}
