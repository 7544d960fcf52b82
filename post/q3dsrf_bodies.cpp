#include "post/q3dsrf_bodies.h"

#include "base/plane.h"
#include "base/row_sort.h"
#include "base/triangle_measure.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_dies.h"
#include "post/q3dsrf_values.h"
#include "post/result_coordinates.h"
#include "post/result_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace {

constexpr double BODY_EPS = 4.5341508325691393e-13;
constexpr double BODY_HUGE = 1.7976931348623157e308;
constexpr std::int64_t BODY_LIST_MAX = std::numeric_limits<int>::max();

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
constexpr const char* BODY_TEXT_UNBUILDABLE[5] = {
    "The workpiece mesh of step %1 cannot be read (%2 nodes, %3 elements).",
    "无法读取步骤 %1 的工件网格（%2 个节点，%3 个单元）。",
    "無法讀取步驟 %1 的工件網格（%2 個節點，%3 個元素）。",
    "ステップ %1 のワークメッシュを読み込めません（節点 %2、要素 %3）。",
    "스텝 %1의 소재 메시를 읽을 수 없습니다(절점 %2개, 요소 %3개).",
};

// Faces of a hexahedron (slots 1..8) and of a tetrahedron (slots 1..4, flag slot 5..8), in the
// order they are tested and with their corners in the stored order (outward by the element order).
constexpr int HEX_FACES[6][4] = {{1, 4, 8, 5}, {2, 6, 7, 3}, {1, 5, 6, 2},
                                 {4, 3, 7, 8}, {2, 3, 4, 1}, {6, 5, 8, 7}};
constexpr int TET_FACES[4][3] = {{1, 2, 3}, {4, 2, 1}, {4, 3, 2}, {4, 1, 3}};

// The emptied state of a workpiece body before it is filled: head words 5, 0, 0, 3, every count 0.
void Body_Empty(Model& b) {
    b.Kind = MODEL_KIND_SURFACE;
    b.Layer_Exp = 0;
    b.Tag = 0; // never a generated shape: a result body keeps its mesh
    b.Dim = 3;
    Result_Empty_Counts(b);
}

void Body_Empty_All() {
    for (int i = 1; i <= std::min(PST.nWPCS, PST.WPCS.Count()); ++i) Body_Empty(PST.WPCS(i));
    PST.nWPCS = 0;
}

// Work lists of the surface face pass, kept between reads so that stepping through a result does
// not allocate them anew.
struct Body_Candidates {
    std::vector<std::int32_t> Element; // element (from 0) of each candidate face
    std::vector<std::int8_t> Face;     // its face in the element's face table (from 0)
    std::vector<std::uint8_t> Keep;    // 0 for a face that two elements share
    std::vector<std::int32_t> Keys;    // sorted corners of each candidate
    std::vector<int> Order;
};
Body_Candidates& Body_Work() {
    static Body_Candidates work;
    return work;
}

// The node slot value when it names a node of the mesh, else 0.
inline std::int32_t Body_Node(std::int32_t v, std::int32_t n) { return v >= 1 && v <= n ? v : 0; }

// False (Fault set, naming the step, the workpiece and the node) when a coordinate of the n nodes is
// not a finite number.
bool Body_Coordinates_Finite(Q3DSRF_Unit& unit, const std::vector<double>& xyz, std::int64_t n) {
    const std::int64_t bad =
        Result_First_Non_Finite_Node(xyz.data(), std::min<std::int64_t>(n, xyz.size() / 3), 3);
    if (bad == 0) return true;
    return Q3DSRF_Refuse(unit, Result_Node_Not_Finite_Text(unit.Head.Step, Result_Body_Name(0, 1), bad));
}

void Body_Report_Unbuildable(Q3DSRF_Unit& unit, std::int32_t n, std::int32_t e) {
    Q3DSRF_Refuse(unit, Text_Fill(Language_Text(BODY_TEXT_UNBUILDABLE, Language_Index),
                                  {std::to_string(unit.Head.Step), std::to_string(n), std::to_string(e)}));
    Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
}

// Moves every constrained node in use onto the plane of the nearest symmetry surface (the plane of
// the surface's first usable triangle); on equal distances the later surface wins.
void Body_Snap_To_Symmetry(Model& b, const std::vector<std::int32_t>& codes) {
    std::vector<Plane> planes;
    for (int s = 1; s <= std::min(PST.nSYMM, PST.SYMM.Count()); ++s) {
        const Model& m = PST.SYMM(s);
        for (int t = 1; t <= m.T3.nFace; ++t) {
            if (m.T3.Type(t) < 0) continue;
            const double* nrm = m.T3.Norm.At(3 * t - 2);
            if (std::fabs(nrm[0]) <= BODY_EPS && std::fabs(nrm[1]) <= BODY_EPS &&
                std::fabs(nrm[2]) <= BODY_EPS)
                continue;
            const std::int32_t v = m.T3.Face(3 * t - 2);
            if (v < 1 || v > m.V3.nXYZ) continue;
            Plane p;
            Plane_Set(nrm, m.V3.XYZ.At(3 * v - 2), p);
            planes.push_back(p);
            break;
        }
    }
    if (planes.empty()) return;
    const int n = std::min<std::int64_t>(b.V3.nXYZ, static_cast<std::int64_t>(codes.size()) / 3);
    for (int i = 1; i <= n; ++i) {
        if (b.V3.Type(i) == 0) continue;
        bool constrained = false;
        for (int k = 0; k < 3; ++k) {
            const std::int32_t c = codes[3 * (i - 1) + k];
            constrained |= c >= 1 && c <= 9999;
        }
        if (!constrained) continue;
        double* x = b.V3.XYZ.At(3 * i - 2);
        double best = BODY_HUGE, target[3];
        bool found = false;
        for (const Plane& p : planes) {
            double d;
            Plane_Eval(x, p, d);
            d = std::fabs(d);
            if (d <= best) {
                best = d;
                Plane_Project(x, p, target);
                found = true;
            }
        }
        if (found) std::copy(target, target + 3, x);
    }
}

} // namespace

// The normals point out of the body whichever way round the solver numbers its elements. The edge
// slots follow the corners: slot s again names the edge from corner s to corner s + 1.
void Q3DSRF_Orient_Outward(Model& b) {
    if (PST_Face_Volume(b) >= 0) return;
    auto turn = [](auto& g) {
        constexpr int C = std::remove_reference_t<decltype(g)>::CORNERS;
        const bool edges = g.Edge.Count() >= C * static_cast<std::int64_t>(g.nFace);
        for (int f = 1; f <= g.nFace; ++f) {
            std::int32_t* c = g.Face.At(C * (f - 1) + 1);
            std::reverse(c + 1, c + C); // the first corner stays
            if (edges) {
                std::int32_t* e = g.Edge.At(C * (f - 1) + 1);
                std::reverse(e, e + C);
            }
            double* nrm = g.Norm.At(3 * f - 2);
            for (int k = 0; k < 3; ++k) nrm[k] = -nrm[k];
        }
    };
    turn(b.T3);
    turn(b.Q4);
}

bool Result_Body_Closed(const Model& b) {
    if (b.E2.nEdge <= 0 || (b.T3.nFace <= 0 && b.Q4.nFace <= 0) || b.E2.Face.Count() < 2 * b.E2.nEdge ||
        b.E2.Type.Count() < b.E2.nEdge)
        return false;
    for (int e = 1; e <= b.E2.nEdge; ++e)
        if (b.E2.Type(e) > 0 && (b.E2.Face(2 * e - 1) == 0 || b.E2.Face(2 * e) == 0)) return false;
    return true;
}

bool Q3DSRF_Step_Counts_Readable(Q3DSRF_Unit& unit) {
    const bool ring = Q3DSRF_Ring_On();
    const std::pair<const char*, std::int32_t> counts[2] = {
        {ring ? "NUMNPRING" : "NUMNP", ring ? unit.Head.NUMNPRING : unit.Head.NUMNP},
        {ring ? "NUMELRING" : "NUMEL", ring ? unit.Head.NUMELRING : unit.Head.NUMEL}};
    for (const auto& [name, count] : counts)
        if (count < 0)
            return Q3DSRF_Refuse(unit,
                                 Q2DSRF_Text(Q2DSRF_TEXT_COUNT_RANGE,
                                             {std::to_string(unit.Head.Step), name, std::to_string(count),
                                              "0", std::to_string(std::numeric_limits<int>::max())}));
    return true;
}

bool Q3DSRF_Step_Bodies_Readable(Q3DSRF_Unit& unit) {
    if (!Q3DSRF_Step_Counts_Readable(unit)) return false;
    const bool ring = Q3DSRF_Ring_On();
    const std::int32_t n = ring ? unit.Head.NUMNPRING : unit.Head.NUMNP;
    const std::int32_t e = ring ? unit.Head.NUMELRING : unit.Head.NUMEL;
    if (n > 0 && e > 0) {
        std::vector<double>& xyz = unit.Reals;
        // A section that cannot be read is the workpiece reader's to tell.
        if (Q3DSRF_Section_Length(unit, Q3DSRF_Family::N, ring ? 31 : 1) >= 3 * std::int64_t{n} &&
            Q3DSRF_Read_Reals_At(unit, ring ? 131 : 101, 3 * std::int64_t{n}, xyz) == Q3DSRF_Section::Read &&
            !Body_Coordinates_Finite(unit, xyz, n))
            return false;
    }
    return Q3DSRF_Die_Coordinates_Finite(unit);
}

void Q3DSRF_Read_Header_Coordinates(Q3DSRF_Unit& unit) {
    // A count below zero, like a coordinate that is no finite number, refuses the step: the bodies
    // held stay as they are.
    if (!Q3DSRF_Step_Counts_Readable(unit)) {
        Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
        return;
    }
    const bool ring = Q3DSRF_Ring_On();
    const std::int32_t n = ring ? unit.Head.NUMNPRING : unit.Head.NUMNP;
    const std::int32_t e = ring ? unit.Head.NUMELRING : unit.Head.NUMEL;
    const std::int32_t held[2] = {PST.Step.Header_Count[0], PST.Step.Header_Count[1]};
    PST.Step.Header_Count[0] = n;
    PST.Step.Header_Count[1] = e;
    if (n == 0 || e == 0) {
        if (!ring) {
            Log_Write("NUMNP = " + std::to_string(n));
            Log_Write("NUMEL = " + std::to_string(e));
        }
        Body_Empty_All();
        return;
    }
    std::vector<double>& xyz = unit.Reals;
    std::vector<std::int32_t>& cells = unit.Words;
    std::vector<std::int32_t> flags, codes, block;
    const Q3DSRF_Section read_xyz = ring ? Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 31, 3 * std::int64_t{n},
                                                             "N(32) - N(31) < NUMNPRING * 3", xyz)
                                         : Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 1, 3 * std::int64_t{n},
                                                             "N(2) - N(1) < NUMNP * 3", xyz);
    const Q3DSRF_Section read_cells =
        ring ? Q3DSRF_Read_Words(unit, Q3DSRF_Family::W6, 13, 8 * std::int64_t{e},
                                 "W6(14) - W6(13) < NUMELRING * 8", cells)
             : Q3DSRF_Read_Words(unit, Q3DSRF_Family::W6, 3, 8 * std::int64_t{e}, "W6(4) - W6(3) < NUMEL * 8",
                                 cells);
    if (read_xyz == Q3DSRF_Section::Read && !Body_Coordinates_Finite(unit, xyz, n)) {
        PST.Step.Header_Count[0] = held[0];
        PST.Step.Header_Count[1] = held[1];
        Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
        return;
    }
    if (read_xyz != Q3DSRF_Section::Read || read_cells != Q3DSRF_Section::Read) {
        // Without its coordinates or its elements the step has no workpiece to show; a short section
        // has shown its own message.
        if (read_xyz != Q3DSRF_Section::Short && read_cells != Q3DSRF_Section::Short)
            Body_Report_Unbuildable(unit, n, e);
        Body_Empty_All();
        return;
    }
    // Node flags choose the surface faces; without them every node counts as on the surface and the
    // faces shared by two elements are dropped by the face keys.
    const Q3DSRF_Section read_flags =
        ring ? Q3DSRF_Read_Words(unit, Q3DSRF_Family::W5, 18, n, "W5(19) - W5(18) < NUMNPRING", flags)
             : Q3DSRF_Read_Words(unit, Q3DSRF_Family::W5, 2, n, "W5(3) - W5(2) < NUMNP", flags);
    if (read_flags != Q3DSRF_Section::Read ||
        std::none_of(flags.begin(), flags.end(), [](std::int32_t f) { return f != 0; }))
        flags.assign(static_cast<std::size_t>(n), 1);
    if (ring || Q3DSRF_Read_Words(unit, Q3DSRF_Family::W5, 14, 3 * std::int64_t{n},
                                  "W5(15) - W5(14) < NUMNP * 3", codes) != Q3DSRF_Section::Read)
        codes.assign(3 * static_cast<std::size_t>(n), 0);
    std::int32_t element_type = 0;
    if (Q3DSRF_Read_Words_At(unit, 501, 12, block) == Q3DSRF_Section::Read && block.size() >= 5)
        element_type = block[4];
    PST_Build_WPCS_Body(xyz, cells, flags, codes, n, e, element_type, unit);
    std::vector<double>().swap(xyz);
    std::vector<std::int32_t>().swap(cells);
}

void PST_Build_WPCS_Body(const std::vector<double>& xyz, const std::vector<std::int32_t>& cells,
                         const std::vector<std::int32_t>& node_flags,
                         const std::vector<std::int32_t>& node_codes, std::int32_t n, std::int32_t e,
                         std::int32_t element_type, Q3DSRF_Unit& unit) {
    PST.Step.Header_Count[0] = n;
    PST.Step.Header_Count[1] = e;
    if (n <= 0 || e <= 0) {
        Log_Write("NUMNP = " + std::to_string(n));
        Log_Write("NUMEL = " + std::to_string(e));
        Body_Empty_All();
        return;
    }
    // What the lists hold bounds what is read from them.
    n = static_cast<std::int32_t>(std::min<std::int64_t>(n, static_cast<std::int64_t>(xyz.size()) / 3));
    if (!Body_Coordinates_Finite(unit, xyz, n)) {
        Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
        return;
    }
    e = static_cast<std::int32_t>(std::min<std::int64_t>(e, static_cast<std::int64_t>(cells.size()) / 8));
    auto flag = [&node_flags](std::int32_t v) {
        return v >= 1 && static_cast<std::size_t>(v) <= node_flags.size() && node_flags[v - 1] != 0;
    };
    const std::int32_t k = Q3DSRF_Copy_Count(PST.Mirror.WPCS);
    const bool hexa = element_type == 1, tetra = element_type == 2;
    const int corners = hexa ? 4 : 3;
    const int cell_nodes = hexa ? 8 : 4;
    // Candidate faces (element, face of the element table), in element and table order: faces of
    // complete elements whose nodes are all flagged, or for tetrahedra with face flags the flagged
    // faces. An element with every node flagged asks for the shared faces to be dropped.
    Body_Candidates& cand = Body_Work();
    cand.Element.clear();
    cand.Face.clear();
    bool any_all_flagged = false, by_slots = false;
    auto node_corner = [&cells](std::int64_t j, int slot) { return cells[8 * j + slot - 1]; };
    auto complete = [&](std::int64_t j) {
        for (int c = 1; c <= cell_nodes; ++c)
            if (Body_Node(node_corner(j, c), n) == 0) return false;
        return true;
    };
    auto all_flagged = [&](std::int64_t j) {
        for (int c = 1; c <= cell_nodes; ++c)
            if (!flag(node_corner(j, c))) return false;
        return true;
    };
    if (tetra) {
        for (std::int64_t j = 0; j < e && !by_slots; ++j)
            if (complete(j))
                for (int q = 0; q < 4; ++q) by_slots |= cells[8 * j + 4 + q] != 0;
    }
    if (hexa || tetra) {
        for (std::int64_t j = 0; j < e; ++j) {
            if (!complete(j)) continue;
            any_all_flagged |= all_flagged(j);
            for (int q = 0; q < (hexa ? 6 : 4); ++q) {
                bool take = true;
                if (by_slots) {
                    take = cells[8 * j + 4 + q] != 0;
                } else {
                    for (int c = 0; c < corners && take; ++c)
                        take = flag(node_corner(j, hexa ? HEX_FACES[q][c] : TET_FACES[q][c]));
                }
                if (!take) continue;
                cand.Element.push_back(static_cast<std::int32_t>(j));
                cand.Face.push_back(static_cast<std::int8_t>(q));
            }
        }
    }
    auto face_corner = [&](std::size_t i, int c) {
        const std::int64_t j = cand.Element[i];
        return node_corner(j, hexa ? HEX_FACES[cand.Face[i]][c] : TET_FACES[cand.Face[i]][c]);
    };
    // Shared faces go by their keys (the sorted corners) before anything is sized for them, so a
    // sheet one element thick sizes its lists for its surface, not for every element face.
    std::int64_t faces = static_cast<std::int64_t>(cand.Element.size());
    cand.Keep.assign(cand.Element.size(), 1);
    if (any_all_flagged && faces >= 2 && faces * corners <= BODY_LIST_MAX) {
        cand.Keys.resize(static_cast<std::size_t>(faces) * corners);
        for (std::size_t i = 0; i < cand.Element.size(); ++i) {
            std::int32_t* key = &cand.Keys[i * corners];
            for (int c = 0; c < corners; ++c) key[c] = face_corner(i, c);
            std::sort(key, key + corners);
        }
        Order_Rows_I4(cand.Keys.data(), static_cast<int>(faces), corners, cand.Order);
        for (std::size_t p = 0; p < cand.Order.size();) {
            std::size_t q = p + 1;
            const std::int32_t* key = &cand.Keys[static_cast<std::size_t>(cand.Order[p]) * corners];
            while (
                q < cand.Order.size() &&
                std::equal(key, key + corners, &cand.Keys[static_cast<std::size_t>(cand.Order[q]) * corners]))
                ++q;
            if (q - p > 1)
                for (std::size_t r = p; r < q; ++r) cand.Keep[cand.Order[r]] = 0;
            p = q;
        }
        faces = std::count(cand.Keep.begin(), cand.Keep.end(), 1);
    }
    const std::int64_t need_v = std::int64_t{k} * n, need_f = std::int64_t{k} * faces,
                       need_e = std::int64_t{k} * corners * faces, need_c = std::int64_t{k} * e;
    if (3 * need_v > BODY_LIST_MAX || 2 * need_e > BODY_LIST_MAX || 8 * need_c > BODY_LIST_MAX) {
        Body_Report_Unbuildable(unit, n, e);
        Body_Empty_All();
        return;
    }
    PST.nWPCS = 1;
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.nWPCS = 1;
    Model& b = PST.WPCS(1);
    Body_Empty(b);
    b.Measure_2 = 0;
    b.nMulti = b.nNull = b.nOpen = 0;
    if (hexa || tetra) {
        Result_Grow_Group(b, b.V3, static_cast<int>(need_v), Model_Resize_V3);
        Result_Grow_Group(b, b.E2, static_cast<int>(need_e), Model_Resize_E2);
        if (hexa) {
            Result_Grow_Group(b, b.Q4, static_cast<int>(need_f), Model_Resize_Q4);
            Result_Grow_Group(b, b.H8, static_cast<int>(need_c), Model_Resize_H8);
        } else {
            Result_Grow_Group(b, b.T3, static_cast<int>(need_f), Model_Resize_T3);
            Result_Grow_Group(b, b.T4, static_cast<int>(need_c), Model_Resize_T4);
        }
        for (int i = 1; i <= n; ++i) {
            b.V3.Type(i) = flag(i) ? 1 : 0;
            for (int c = 0; c < 3; ++c) b.V3.XYZ(3 * (i - 1) + 1 + c) = xyz[3 * (i - 1) + c];
        }
        int m = 0;
        for (std::size_t i = 0; i < cand.Element.size(); ++i) {
            if (!cand.Keep[i]) continue;
            ++m;
            if (hexa) {
                b.Q4.Type(m) = 1;
                for (int c = 0; c < 4; ++c) b.Q4.Face(4 * (m - 1) + 1 + c) = face_corner(i, c);
            } else {
                b.T3.Type(m) = 1;
                for (int c = 0; c < 3; ++c) b.T3.Face(3 * (m - 1) + 1 + c) = face_corner(i, c);
            }
        }
        if (any_all_flagged) {
            // Asks the edge build to clean the faces as well (degenerate ones).
            if (hexa)
                b.Q4.Flag_A = b.Q4.Flag_B = 1;
            else
                b.T3.Flag_A = b.T3.Flag_B = 1;
        }
        if (hexa) {
            static constexpr int ORDER[8] = {4, 3, 2, 1, 8, 7, 6, 5};
            for (std::int64_t j = 0; j < e; ++j)
                for (int c = 0; c < 8; ++c)
                    b.H8.Poly(static_cast<int>(8 * j) + 1 + c) = Body_Node(node_corner(j, ORDER[c]), n);
            for (int f = 1; f <= m; ++f) {
                const double* p[4];
                for (int c = 0; c < 4; ++c) p[c] = b.V3.XYZ.At(3 * b.Q4.Face(4 * (f - 1) + 1 + c) - 2);
                double A[3], B[3];
                Tri_Unit_Normal(p[0], p[1], p[2], A);
                Tri_Unit_Normal(p[0], p[2], p[3], B);
                double* nrm = b.Q4.Norm.At(3 * f - 2);
                for (int c = 0; c < 3; ++c) nrm[c] = (A[c] + B[c]) * 0.5;
                const double len = std::sqrt(nrm[0] * nrm[0] + nrm[1] * nrm[1] + nrm[2] * nrm[2]);
                for (int c = 0; c < 3; ++c) nrm[c] = len > BODY_EPS ? nrm[c] / len : 0.0;
            }
            b.Q4.nFace = m;
            b.E2.nEdge = 4 * m;
            b.H8.nPoly = e;
        } else {
            static constexpr int ORDER[4] = {3, 2, 1, 4};
            for (std::int64_t j = 0; j < e; ++j)
                for (int c = 0; c < 4; ++c)
                    b.T4.Poly(static_cast<int>(4 * j) + 1 + c) = Body_Node(node_corner(j, ORDER[c]), n);
            for (int f = 1; f <= m; ++f) {
                const std::int32_t* c = b.T3.Face.At(3 * f - 2);
                Tri_Unit_Normal(b.V3.XYZ.At(3 * c[0] - 2), b.V3.XYZ.At(3 * c[1] - 2),
                                b.V3.XYZ.At(3 * c[2] - 2), b.T3.Norm.At(3 * f - 2));
            }
            b.T3.nFace = m;
            b.E2.nEdge = 3 * m;
            b.T4.nPoly = e;
        }
        std::vector<std::int32_t>().swap(cand.Keys);
        std::vector<int>().swap(cand.Order);
        b.V3.nXYZ = n;
        Q3DSRF_Orient_Outward(b);
        if (PST.nSYMM >= 1 && Model_Word_Low(PST.Mirror.On) != 0 && k >= 2)
            Body_Snap_To_Symmetry(b, node_codes);
    }
    Q3DSRF_Read_Displacement(unit, 1, 1);
    for (int i = 1; i <= PST.nWPCS; ++i) {
        Model& w = PST.WPCS(i);
        if (w.T3.nFace > 0)
            PST_Build_T3_Edge_Faces(w);
        else if (w.Q4.nFace > 0)
            PST_Build_Q4_Edge_Faces(w);
    }
    for (int i = 1; i <= PST.nWPCS; ++i) SRF_Outline(PST.WPCS(i));
    for (int i = 1; i <= PST.nWPCS; ++i) PST_Model_Extent(PST.WPCS(i));
    for (int i = 1; i <= PST.nWPCS; ++i) PST_Check_Q4_Faces(PST.WPCS(i));
}

void Q3DSRF_Read_Displacement(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t r) {
    (void)a;
    if (PST.nWPCS < 1 || PST.Deformed_Switch == 0) return;
    Model* body = Q3DSRF_Value_Body();
    if (!body) return;
    Model& B = *body;
    const std::int32_t k = Q3DSRF_Copy_Count(PST.Mirror.WPCS);
    auto clear = [&B](std::int64_t count) {
        B.Value_Min = B.Value_Max = 0;
        const int held = std::min<std::int64_t>({count, B.R1.Val1.Count(), B.R1.Val2.Count()});
        std::fill(B.R1.Val1.begin(), B.R1.Val1.begin() + held, 0.0);
        std::fill(B.R1.Val2.begin(), B.R1.Val2.begin() + held, 0.0);
    };
    auto set_range = [&]() {
        if (r != 1) return;
        for (int i = 1; i <= PST.nWPCS; ++i) {
            PST.WPCS(i).Range_Min = B.Value_Min;
            PST.WPCS(i).Range_Max = B.Value_Max;
        }
    };
    auto unit_factor = []() {
        if (PST.Scale.Mode == 0) PST.Scale.Factor = 1.0;
    };
    B.R2.nVal = 0;
    if (Q3DSRF_Ring_On()) {
        // The Mother Ring mesh has no displacements: zero lengths, an automatic factor of 1.
        const std::int32_t nr = std::max(unit.Head.NUMNPRING, 0);
        B.R1.nVal = Q3DSRF_Reserve_Values(B, nr, k) ? nr : 0;
        clear(3 * std::int64_t{B.R1.nVal});
        set_range();
        PST.Time = unit.Head.Header[1];
        unit_factor();
        return;
    }
    const std::int32_t n = std::max(unit.Head.NUMNP, 0);
    B.R1.nVal = 0;
    auto refuse = [&]() {
        clear(3 * std::int64_t{n});
        B.Range_Min = B.Range_Max = 0;
    };
    if (n == 0 || !Q3DSRF_Reserve_Values(B, n, k)) {
        refuse();
        return;
    }
    std::vector<double> frames, moves;
    const Q3DSRF_Section fr =
        Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 2, 9 * std::int64_t{n}, "N(3) - N(2) < NUMNP * 9", frames);
    if (fr != Q3DSRF_Section::Read) {
        refuse();
        return;
    }
    // The third N section holds the step's nodal displacements in the node's frame (the same section
    // the velocity display reads as velocities).
    if (Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 3, 3 * std::int64_t{n}, "N(4) - N(3) < NUMNP * 3", moves) !=
        Q3DSRF_Section::Read) {
        refuse();
        return;
    }
    B.R1.nVal = n;
    B.Value_Max = -BODY_HUGE;
    B.Value_Min = BODY_HUGE;
    for (std::int64_t i = 0; i < n; ++i) {
        const double* T = &frames[9 * i];
        const double* D = &moves[3 * i];
        double w[3], sum = 0;
        for (int j = 0; j < 3; ++j) {
            w[j] = T[j] * D[0] + T[j + 3] * D[1] + T[j + 6] * D[2];
            // A displacement without a value (NaN, an infinity) moves the node by nothing.
            if (!std::isfinite(w[j])) w[j] = 0;
            sum += w[j] * w[j];
        }
        for (int j = 0; j < 3; ++j) B.R1.Val2(static_cast<int>(3 * i) + 1 + j) = w[j];
        const double len = std::isnan(sum) ? 0.0 : std::sqrt(std::max(sum, 0.0));
        B.R1.Val1(static_cast<int>(i) + 1) = len;
        B.Value_Min = std::min(B.Value_Min, len);
        B.Value_Max = std::max(B.Value_Max, len);
    }
    set_range();
    PST.Time = unit.Head.Header[1];
    // Size scale: the length that the largest displacement is drawn with.
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    // The size of the body drawn: with mirror copies to come it counts the k sectors, as the body's
    // size measure does once they are appended.
    const bool copies = Model_Word_Low(PST.Mirror.On) != 0 && k >= 2 && PST.nSYMM > 0;
    const double V = PST_Face_Volume(B) * (copies ? k : 1);
    double S;
    if (kind == 2 || kind == -2) {
        S = std::sqrt(std::max(V / 300.0, 0.0));
    } else {
        const double sectors = std::max(PST.Mirror.nMax, 1);
        const double L = std::cbrt(sectors * V / 50000.0);
        const std::int64_t q = Model_Word_Low(PST.Mirror.On) != 0 ? std::max(k, 1) : 1;
        const std::int64_t C = B.T4.nPoly > 0 ? B.T4.nPoly : B.H8.nPoly > 0 ? B.H8.nPoly : -1;
        const std::int64_t E = C < 0 ? 50000 : static_cast<std::int64_t>(sectors) * (C / q);
        S = L * std::sqrt(std::max(50000.0 / static_cast<double>(std::max<std::int64_t>(E, 1)), 1.0));
    }
    const std::int32_t v = std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
    const double S2 = v == 12 || v == 94 || v == 95 ? 2 * S : S;
    if (!(B.Value_Max >= BODY_EPS)) {
        unit_factor();
        return;
    }
    if (PST.Scale.Mode == 0) PST.Scale.Factor = std::max(S2 / B.Value_Max, 0.0);
    const double factor = std::isfinite(PST.Scale.Factor) ? PST.Scale.Factor : 0.0;
    const int moved = std::min({n, B.V3.nXYZ, B.V3.XYZ.Count() / 3});
    for (int i = 1; i <= 3 * moved; ++i) B.V3.XYZ(i) += factor * B.R1.Val2(i);
}
