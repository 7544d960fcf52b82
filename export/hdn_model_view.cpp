#include "export/hdn_model_view.h"

#include "base/group_length.h"
#include "base/matrix_transform.h"
#include "base/vector.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"
#include "platform/log.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// An order-keeping map of the doubles onto unsigned integers: negative values flipped whole, the
// others with the sign bit set. -0 and 0 end next to each other, as equal keys may.
std::uint64_t HDN_Sort_Bits(double key) {
    std::uint64_t u;
    std::memcpy(&u, &key, sizeof u);
    return (u >> 63) != 0 ? ~u : u | (std::uint64_t{1} << 63);
}

// Sorts the values ascending by their bits from `low` up, equal ones kept in their order (with the
// positions of distinct values in the bits below `low`, as HDN_Sort_Order packs them, the result is
// their one ascending order). Below a few hundred values by comparison, else by digits of 11 bits from
// the lowest, passing over the digits that every value shares.
void HDN_Sort_Packed(std::vector<std::uint64_t>& values, int low) {
    const std::size_t n = values.size();
    if (n < 256) {
        std::sort(values.begin(), values.end());
        return;
    }
    constexpr int BITS = 11, SIZE = 1 << BITS;
    const int passes = (64 - low + BITS - 1) / BITS;
    std::vector<std::uint32_t> count(static_cast<std::size_t>(passes) * SIZE, 0);
    for (const std::uint64_t v : values)
        for (int b = 0; b < passes; ++b) ++count[SIZE * b + ((v >> (low + BITS * b)) & (SIZE - 1))];
    std::vector<std::uint64_t> other(n);
    std::uint64_t* from = values.data();
    std::uint64_t* to = other.data();
    for (int b = 0; b < passes; ++b) {
        std::uint32_t* c = count.data() + SIZE * b;
        const int shift = low + BITS * b;
        if (c[(from[0] >> shift) & (SIZE - 1)] == n) continue;
        std::uint32_t sum = 0;
        for (int d = 0; d < SIZE; ++d) {
            const std::uint32_t k = c[d];
            c[d] = sum;
            sum += k;
        }
        for (std::size_t i = 0; i < n; ++i) to[c[(from[i] >> shift) & (SIZE - 1)]++] = from[i];
        std::swap(from, to);
    }
    if (from != values.data()) values.swap(other);
}

// The positions (from 0) of the n keys in ascending order of the keys. Each key's mapped bits keep
// their high part and carry the key's position in the low bits, so that one sort of plain integers
// orders them; keys that share the high part are then put in their exact order among themselves.
std::vector<std::uint32_t> HDN_Sort_Order(const std::vector<double>& keys) {
    const std::size_t n = keys.size();
    int low = 1;
    while (low < 63 && (std::uint64_t{1} << low) < n) ++low;
    const std::uint64_t mask = (std::uint64_t{1} << low) - 1;
    std::vector<std::uint64_t> packed(n);
    for (std::size_t i = 0; i < n; ++i) packed[i] = (HDN_Sort_Bits(keys[i]) & ~mask) | i;
    HDN_Sort_Packed(packed, low);
    std::vector<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(packed[i] & mask);
    for (std::size_t first = 0; first < n;) {
        std::size_t last = first + 1;
        while (last < n && (packed[last] & ~mask) == (packed[first] & ~mask)) ++last;
        if (last - first > 1)
            std::sort(order.begin() + static_cast<std::ptrdiff_t>(first),
                      order.begin() + static_cast<std::ptrdiff_t>(last),
                      [&](std::uint32_t a, std::uint32_t b) {
                          return HDN_Sort_Bits(keys[a]) < HDN_Sort_Bits(keys[b]);
                      });
        first = last;
    }
    return order;
}

// Vertex j of the record, or nullptr when j is no vertex of it.
const double* HDN_View_Vertex(const HDN_Module& hdn, int j) {
    if (j < 1 || j > hdn.V3.nXYZ || 3 * j > hdn.V3.XYZ.Count()) return nullptr;
    return hdn.V3.XYZ.At(3 * j - 2);
}

// The view-space z of the unit normal of face f of a face group, or nothing when f is no active face.
template <class Group> bool HDN_View_Normal_Z(const Group& group, int f, const double* m, double& z) {
    if (f < 1 || f > group.nFace || f > group.Type.Count() || 3 * f > group.Norm.Count()) return false;
    if (group.Type(f) <= 0) return false;
    double out[3];
    HDN_View_Transform(m, group.Norm.At(3 * f - 2), 0.0, out);
    z = out[2];
    return true;
}

// Whether the n vertex numbers v are vertices 1..count of the body.
bool HDN_View_Vertices_Ok(const std::int32_t* v, int n, int count) {
    for (int k = 0; k < n; ++k)
        if (v[k] < 1 || v[k] > count) return false;
    return true;
}

// Appends the active faces of one group facing the viewer (when culling), quadrilaterals split in two.
// Faces with a corner that is no vertex of the body (count vertices) are passed over.
template <class Group>
void HDN_View_Append_Faces(const Group& group, int offset, int count, HDN_Module& target) {
    constexpr int corners = Group::CORNERS;
    const int n = std::min({group.nFace, group.Type.Count(), group.Face.Count() / corners});
    for (int f = 1; f <= n; ++f) {
        if (group.Type(f) <= 0) continue;
        if (target.Switch != 0 && (f > group.Show.Count() || group.Show(f) != 1)) continue;
        const std::int32_t* v = group.Face.At(corners * (f - 1) + 1);
        if (!HDN_View_Vertices_Ok(v, corners, count)) continue;
        HDN_Append_Face(target, v[0] + offset, v[1] + offset, v[2] + offset);
        if constexpr (corners == 4) HDN_Append_Face(target, v[0] + offset, v[2] + offset, v[3] + offset);
    }
}

} // namespace

void HDN_View_Transform(const double* m, const double* p, double w, double* out) {
    double row[4] = {p[0], p[1], p[2], w};
    Mat_Mul(row, m, row, 1, 4, 4);
    std::copy(row, row + 3, out);
}

void HDN_Reserve_Vertices(HDN_Module& hdn, int n) {
    HDN_V3& v = hdn.V3;
    if (n <= v.kXYZ && v.XYZ.Count() >= Group_Length(3, n) && v.Vertex_Flag.Count() >= n) return;
    Array_Resize_R8(v.XYZ, Group_Length(3, n));
    Array_Resize_I1(v.Vertex_Flag, n);
    v.kXYZ = n;
}

void HDN_Reserve_Edges(HDN_Module& hdn, int n) {
    HDN_E2& e = hdn.E2;
    if (n <= e.kEdge && e.Edge.Count() >= Group_Length(2, n) && e.Edge_RGB.Count() >= Group_Length(3, n) &&
        e.Edge_Flag.Count() >= n)
        return;
    Array_Resize_I4(e.Edge, Group_Length(2, n));
    e.Edge_RGB.Resize(Group_Length(3, n));
    Array_Resize_I1(e.Edge_Flag, n);
    e.kEdge = n;
}

void HDN_Reserve_Faces(HDN_Module& hdn, int n) {
    HDN_T3& t = hdn.T3;
    if (n <= t.kFace && t.Face.Count() >= Group_Length(3, n) && t.Face_Range.Count() >= Group_Length(5, n) &&
        t.Face_Flag.Count() >= n)
        return;
    Array_Resize_I4(t.Face, Group_Length(3, n));
    Array_Resize_R8(t.Face_Range, Group_Length(5, n));
    Array_Resize_I1(t.Face_Flag, n);
    t.kFace = n;
}

int HDN_Append_Vertex(HDN_Module& hdn, const double* xyz) {
    HDN_V3& v = hdn.V3;
    const int i = ++v.nXYZ;
    v.XYZ(3 * i - 2) = xyz[0];
    v.XYZ(3 * i - 1) = xyz[1];
    v.XYZ(3 * i) = xyz[2];
    v.Vertex_Flag(i) = 0;
    return i;
}

void HDN_Append_Edge(HDN_Module& hdn, int a, int b, const std::uint8_t* rgb) {
    HDN_E2& e = hdn.E2;
    const int i = ++e.nEdge;
    e.Edge(2 * i - 1) = a;
    e.Edge(2 * i) = b;
    for (int c = 0; c < 3; ++c) e.Edge_RGB(3 * i - 2 + c) = rgb[c];
    e.Edge_Flag(i) = 0;
}

void HDN_Append_Face(HDN_Module& hdn, int a, int b, int c) {
    HDN_T3& t = hdn.T3;
    const int i = ++t.nFace;
    t.Face(3 * i - 2) = a;
    t.Face(3 * i - 1) = b;
    t.Face(3 * i) = c;
    t.Face_Flag(i) = 0;
}

void HDN_Model_Sort_and_Range() {
    HDN_Module& hdn = HDN;
    HDN_T3& t = hdn.T3;
    const int n = std::max(0, std::min({t.nFace, t.Face.Count() / 3, t.Face_Flag.Count()}));
    // The extent, widened by the faces while they are ranged and by the edges after them.
    double box[6] = {HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8};
    if (n >= 1) {
        if (t.Face_Range.Count() < 5 * n) Array_Resize_R8(t.Face_Range, Group_Length(5, n));
        // Sorted by key alone: faces with keys closer than the tolerance may end in any order, so the
        // exact order of the values serves (a key that is no number sorts first or last by its sign).
        std::vector<double> keys(static_cast<std::size_t>(n));
        const std::int32_t* faces = t.Face.Data();
        for (int i = 0; i < n; ++i) {
            double key = HUGE_R8;
            for (int c = 0; c < 3; ++c)
                if (const double* p = HDN_View_Vertex(hdn, faces[3 * i + c])) key = std::min(key, p[0]);
            keys[static_cast<std::size_t>(i)] = key;
        }
        const std::vector<std::uint32_t> order = HDN_Sort_Order(keys);
        // Gather the triples and flags into their new places, giving each face its range and widening
        // the extent by the faces taken.
        std::vector<std::int32_t> old_faces(faces, faces + 3 * n);
        std::vector<std::int8_t> old_flags(t.Face_Flag.Data(), t.Face_Flag.Data() + n);
        std::int32_t* to = t.Face.Data();
        std::int8_t* flags = t.Face_Flag.Data();
        double* range = t.Face_Range.Data();
        // The faces are read in key order, far apart in memory: their triples are fetched two rounds
        // ahead and their vertices one round ahead, so that the reads overlap.
        constexpr int AHEAD = 16;
        const std::size_t nv =
            static_cast<std::size_t>(std::max(0, std::min(hdn.V3.nXYZ, hdn.V3.XYZ.Count() / 3)));
        const double* xyz = hdn.V3.XYZ.Data();
        for (int i = 0; i < n; ++i) {
            if (i + 2 * AHEAD < n)
                __builtin_prefetch(old_faces.data() + 3 * order[static_cast<std::size_t>(i + 2 * AHEAD)]);
            if (i + AHEAD < n) {
                const std::int32_t* ahead = old_faces.data() + 3 * order[static_cast<std::size_t>(i + AHEAD)];
                for (int c = 0; c < 3; ++c)
                    if (ahead[c] >= 1 && static_cast<std::size_t>(ahead[c]) <= nv)
                        __builtin_prefetch(xyz + 3 * (ahead[c] - 1));
            }
            const std::size_t from = order[static_cast<std::size_t>(i)];
            double r[5] = {HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8, -HUGE_R8}, z_min = HUGE_R8;
            for (int c = 0; c < 3; ++c) {
                const std::int32_t v = old_faces[3 * from + static_cast<std::size_t>(c)];
                to[3 * i + c] = v;
                const double* p = HDN_View_Vertex(hdn, v);
                if (p == nullptr) continue;
                r[0] = std::min(r[0], p[0]);
                r[1] = std::max(r[1], p[0]);
                r[2] = std::min(r[2], p[1]);
                r[3] = std::max(r[3], p[1]);
                r[4] = std::max(r[4], p[2]);
                z_min = std::min(z_min, p[2]);
            }
            const std::int8_t flag = old_flags[from];
            flags[i] = flag;
            std::copy(r, r + 5, range + 5 * i);
            if (flag >= 0) {
                box[0] = std::min(box[0], r[0]);
                box[1] = std::max(box[1], r[1]);
                box[2] = std::min(box[2], r[2]);
                box[3] = std::max(box[3], r[3]);
                box[4] = std::min(box[4], z_min);
                box[5] = std::max(box[5], r[4]);
            }
        }
    }

    const auto widen = [&](int j) {
        const double* p = HDN_View_Vertex(hdn, j);
        if (p == nullptr) return;
        for (int k = 0; k < 3; ++k) {
            box[2 * k] = std::min(box[2 * k], p[k]);
            box[2 * k + 1] = std::max(box[2 * k + 1], p[k]);
        }
    };
    const HDN_E2& e = hdn.E2;
    const int ne = std::max(0, std::min({e.nEdge, e.Edge.Count() / 2, e.Edge_Flag.Count()}));
    for (int i = 1; i <= ne; ++i) {
        if (e.Edge_Flag(i) < 0) continue;
        widen(e.Edge(2 * i - 1));
        widen(e.Edge(2 * i));
    }
    if (box[0] > box[1] + EPS_R8) {
        const double unit[6] = {0, 1, 0, 1, 0, 1};
        std::copy(unit, unit + 6, box);
    }
    std::copy(box, box + 6, hdn.Range);
    Log_Write_Values("HDN_Model_Sort_and_Range", {box[0], box[1], box[2], box[3], box[4], box[5]});
}

void HDN_Add_Model_View(std::int32_t window, std::int32_t mode, std::int32_t option, const Model& model,
                        HDN_Module& target) {
    const int nv = target.V3.nXYZ, ne = target.E2.nEdge, nf = target.T3.nFace;
    Log_Write_Values("Model_source.V3.nXYZ ", {double(model.V3.nXYZ)});
    Log_Write_Values("Model_source.E2.nEdge", {double(model.E2.nEdge)});
    Log_Write_Values("Model_source.T3.nFace", {double(model.T3.nFace)});
    Log_Write_Values("Model_source.Q4.nFace", {double(model.Q4.nFace)});
    Log_Write_Values("Model_target.V3.nXYZ ", {double(nv)});
    Log_Write_Values("Model_target.E2.nEdge", {double(ne)});
    Log_Write_Values("Model_target.T3.nFace", {double(nf)});
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return;
    const double* m = MDI.MDI_Table(window).View_Matrix;

    // Vertex numbers of faces and edges are checked against the body's vertices, so that a broken body
    // cannot put a number outside the record's vertices.
    const int sv = std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3));
    const auto vertices_ok = [sv](const std::int32_t* v, int n) { return HDN_View_Vertices_Ok(v, n, sv); };
    if (sv > 0) {
        HDN_Reserve_Vertices(target, nv + sv);
        for (int i = 1; i <= sv; ++i) {
            HDN_View_Transform(m, model.V3.XYZ.At(3 * i - 2), 1.0, target.V3.XYZ.At(3 * (nv + i) - 2));
            target.V3.Vertex_Flag(nv + i) = 0;
        }
        target.V3.nXYZ = nv + sv;
    }

    if (mode == 2 || mode == 3 || (mode == 1 && option < 0)) {
        const int room = nf + std::max(0, model.T3.nFace) + 2 * std::max(0, model.Q4.nFace);
        HDN_Reserve_Faces(target, room);
        HDN_View_Append_Faces(model.T3, nv, sv, target);
        HDN_View_Append_Faces(model.Q4, nv, sv, target);
    }

    const Model_E2& e = model.E2;
    const int se = std::max(0, std::min({e.nEdge, e.Edge.Count() / 2, e.Type.Count()}));
    const bool cull = target.Switch != 0;
    const auto facing = [&e](int i) { return i <= e.Show.Count() && e.Show(i) == 1; };
    const int lowest = (mode == 3 || mode == 5) ? 1 : (mode == 1 || mode == 2 || mode == 4) ? 2 : 0;
    if (lowest > 0 && se > 0) {
        HDN_Reserve_Edges(target, target.E2.nEdge + se);
        for (int i = 1; i <= se; ++i) {
            const std::int32_t type = e.Type(i);
            if (type < lowest || type == 9999) continue;
            if (cull && !facing(i)) continue;
            const std::int32_t* v = e.Edge.At(2 * i - 1);
            if (!vertices_ok(v, 2)) continue;
            HDN_Append_Edge(target, v[0] + nv, v[1] + nv, model.Color);
        }
    }

    if ((mode == 1 || mode == 2) && se > 0) {
        HDN_Reserve_Edges(target, target.E2.nEdge + se);
        const bool triangles = model.T3.nFace > 0, quads = model.Q4.nFace > 0;
        for (int i = 1; i <= se; ++i) {
            if (e.Type(i) != 1 || !facing(i) || 2 * i > e.Face.Count()) continue;
            const int fa = e.Face(2 * i - 1), fb = e.Face(2 * i);
            if (fa == 0 || fb == 0) continue;
            double za = 0, zb = 0;
            bool ok = false;
            if (triangles)
                ok = HDN_View_Normal_Z(model.T3, fa, m, za) && HDN_View_Normal_Z(model.T3, fb, m, zb);
            else if (quads)
                ok = HDN_View_Normal_Z(model.Q4, fa, m, za) && HDN_View_Normal_Z(model.Q4, fb, m, zb);
            if (!ok || za * zb > EPS_R8) continue;
            const std::int32_t* v = e.Edge.At(2 * i - 1);
            if (!vertices_ok(v, 2)) continue;
            HDN_Append_Edge(target, v[0] + nv, v[1] + nv, model.Color);
        }
    }

    // The body's box and the two values after it (Volume and Measure_2); no bytes follow them in the
    // record, so Attr keeps what it had.
    std::copy(model.Range, model.Range + 6, target.Range);
    target.Aux[0] = model.Volume;
    target.Aux[1] = model.Measure_2;
}

void HDN_Collect_PST_Stage(std::int32_t window) {
    const PST_Step_Directory& dir = PST.Step;
    if (dir.nStep < 1 || dir.Current < 1 || dir.Current > dir.nStep || dir.Current > dir.Stage_Word.Count())
        return;
    const int s = Model_Word_Low(dir.Stage_Word(dir.Current));
    if (s < 1 || s > PST.nPROC || s > PST.PROC.Count()) return;
    const PST_Stage& stage = PST.PROC(s);
    const int kind = Model_Word_Low(PST.Kind);
    const bool flow_2d = (kind == 2 || kind == -2) && std::abs(int(Model_Word_Low(PST.Variable))) == 10;
    const int entries = std::min(stage.nMODL, stage.Models.Count());
    for (int k = 1; k <= entries; ++k) {
        const PST_Stage_Model& entry = stage.Models(k);
        const Model_Array* bodies = nullptr;
        int count = 0;
        if (entry.Kind >= 30 && entry.Kind <= 33)
            bodies = &PST.WPCS, count = PST.nWPCS;
        else if (entry.Kind >= 34 && entry.Kind <= 37)
            bodies = &PST.UDIE, count = PST.nUDIE;
        else if (entry.Kind >= 38 && entry.Kind <= 41)
            bodies = &PST.LDIE, count = PST.nLDIE;
        else
            continue;
        std::int32_t mode = Model_Word_Low(entry.Display_Word);
        std::int32_t option = Model_Word_High(entry.Display_Word);
        if (mode < 0 || entry.Index < 1 || entry.Index > std::min(count, bodies->Count())) continue;
        if (flow_2d && bodies == &PST.WPCS) mode = 1, option = -1;
        HDN_Add_Model_View(window, mode, option, (*bodies)(entry.Index), HDN);
    }
    HDN_Model_Sort_and_Range();
    Log_Write_Values("HDN.V3.nXYZ ", {double(HDN.V3.nXYZ)});
    Log_Write_Values("HDN.E2.nEdge", {double(HDN.E2.nEdge)});
    Log_Write_Values("HDN.T3.nFace", {double(HDN.T3.nFace)});
}
