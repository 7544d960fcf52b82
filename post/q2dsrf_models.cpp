#include "post/q2dsrf_models.h"

#include "base/angle.h"
#include "base/vector.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q3dsrf_keep.h"
#include "post/q3dsrf_values.h"
#include "post/result_surface.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Edge kinds of the edge window that a boundary mark may change.
constexpr std::int32_t MODELS_EDGE_KIND_MAX = 9000;

// Boundary marks: every edge of kind lowest..9000 with a face on one side only becomes 2, and so
// does each of its nodes that the body holds.
void Models_Mark_Boundary(Model& m, std::int32_t lowest) {
    const int ne = std::min({m.E2.nEdge, m.E2.Type.Count(), m.E2.Face.Count() / 2, m.E2.Edge.Count() / 2});
    const int nv = std::min(m.V3.nXYZ, m.V3.Type.Count());
    for (int e = 1; e <= ne; ++e) {
        std::int32_t& kind = m.E2.Type(e);
        if (kind < lowest || kind > MODELS_EDGE_KIND_MAX) continue;
        if (m.E2.Face(2 * e - 1) != 0 && m.E2.Face(2 * e) != 0) continue;
        kind = 2;
        for (const std::int32_t v : {m.E2.Edge(2 * e - 1), m.E2.Edge(2 * e)})
            if (v >= 1 && v <= nv) m.V3.Type(v) = 2;
    }
}

// The edge build of the result bodies, keeping the node kinds the caller set (that build marks every
// node a face names as in use), then the boundary marks.
template <class Build> void Models_Edges(Model& m, Build build) {
    const int nv = std::max(0, std::min(m.V3.nXYZ, m.V3.Type.Count()));
    const std::vector<std::int32_t> kinds(m.V3.Type.Data(), m.V3.Type.Data() + nv);
    build(m);
    const int kept = std::min(nv, m.V3.Type.Count());
    std::copy(kinds.begin(), kinds.begin() + kept, m.V3.Type.Data());
    Models_Mark_Boundary(m, 0);
}

// Twice the signed area of the plane triangle a, b, c.
double Models_Cross(const double* a, const double* b, const double* c) {
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

template <int C> double Models_Face_Area(Model& m, Model_Face_Group<C>& g) {
    const int nf = std::min({g.nFace, g.Type.Count(), g.Face.Count() / C});
    const int nv = std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3);
    double sum = 0;
    for (int f = 1; f <= nf; ++f) {
        if (g.Type(f) < 0) continue;
        const double* p[C];
        bool inside = true;
        for (int k = 0; k < C; ++k) {
            const std::int32_t v = g.Face(C * (f - 1) + 1 + k);
            inside = inside && v >= 1 && v <= nv;
            if (inside) p[k] = m.V3.XYZ.At(3 * v - 2);
        }
        if (!inside) {
            g.Type(f) = -1;
            continue;
        }
        sum += 0.5 * Models_Cross(p[0], p[1], p[2]);
        if constexpr (C == 4) sum += 0.5 * Models_Cross(p[0], p[2], p[3]);
    }
    return sum;
}

// One step of the outline walk: along edge Edge from node From to node To.
struct Models_Step {
    std::int32_t Edge, From, To;
};

// Which side of the walked steps the faces lie on: positive when on the left (the face's centre left
// of each step), negative on the right, 0 when no step tells.
double Models_Material_Side(const Model& m, const std::vector<Models_Step>& steps, std::size_t first,
                            std::size_t last) {
    const bool triangles = m.T3.nFace > 0;
    const int C = triangles ? 3 : 4;
    const Array_I4& corners = triangles ? m.T3.Face : m.Q4.Face;
    const int nf = std::min(triangles ? m.T3.nFace : m.Q4.nFace, corners.Count() / C);
    const int nv = std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3);
    double side = 0;
    for (std::size_t i = first; i < last; ++i) {
        const std::int32_t f = m.E2.Face(2 * steps[i].Edge - 1);
        if (f < 1 || f > nf) continue;
        double centre[2] = {0, 0};
        bool inside = true;
        for (int k = 1; k <= C && inside; ++k) {
            const std::int32_t v = corners(C * (f - 1) + k);
            inside = v >= 1 && v <= nv;
            if (inside) centre[0] += m.V3.XYZ(3 * v - 2) / C, centre[1] += m.V3.XYZ(3 * v - 1) / C;
        }
        if (!inside) continue;
        const double* a = m.V3.XYZ.At(3 * steps[i].From - 2);
        const double* b = m.V3.XYZ.At(3 * steps[i].To - 2);
        side += (b[0] - a[0]) * (centre[1] - a[1]) - (b[1] - a[1]) * (centre[0] - a[0]);
    }
    return side;
}

// The closed loops of the boundary edges (kind 2): each loop starts at the first node of the lowest
// unwalked boundary edge, leaves along its other boundary edge and ends where no unwalked boundary
// edge goes on, at the start edge's second node for a simple loop. A walk ends when every boundary
// edge was walked, so a mesh with holes or separate pieces gives one loop each. nodes: the entries;
// ends: the cumulative loop ends; steps: the edges walked, the start edge of each loop first.
void Models_Walk_Loops(const Model& m, std::vector<std::int32_t>& nodes, std::vector<std::int32_t>& ends,
                       std::vector<Models_Step>& steps) {
    nodes.clear();
    ends.clear();
    steps.clear();
    const int ne = std::min({m.E2.nEdge, m.E2.Type.Count(), m.E2.Edge.Count() / 2, m.E2.Face.Count() / 2});
    const int nv = std::min({m.V3.nXYZ, m.V3.Type.Count(), m.V3.XYZ.Count() / 3});
    if (ne <= 0 || nv <= 0) return;
    auto usable = [&](int e) {
        if (m.E2.Type(e) != 2) return false;
        const std::int32_t a = m.E2.Edge(2 * e - 1), b = m.E2.Edge(2 * e);
        return a >= 1 && a <= nv && b >= 1 && b <= nv;
    };
    // Boundary edges at each node, in edge order.
    std::vector<int> first(static_cast<std::size_t>(nv) + 2, 0);
    for (int e = 1; e <= ne; ++e) {
        if (!usable(e)) continue;
        const std::int32_t a = m.E2.Edge(2 * e - 1), b = m.E2.Edge(2 * e);
        ++first[a + 1];
        if (b != a) ++first[b + 1];
    }
    for (int v = 1; v <= nv + 1; ++v) first[v] += first[v - 1];
    std::vector<int> at(first.begin(), first.end() - 1);
    std::vector<int> edges(static_cast<std::size_t>(first[nv + 1]));
    for (int e = 1; e <= ne; ++e) {
        if (!usable(e)) continue;
        const std::int32_t a = m.E2.Edge(2 * e - 1), b = m.E2.Edge(2 * e);
        edges[at[a]++] = e;
        if (b != a) edges[at[b]++] = e;
    }
    std::vector<std::uint8_t> walked(static_cast<std::size_t>(ne) + 1, 0);
    std::copy(first.begin(), first.end() - 1, at.begin()); // next unlooked-at entry of each node
    for (int k0 = 1; k0 <= ne; ++k0) {
        if (!usable(k0) || walked[k0]) continue;
        walked[k0] = 1;
        std::int32_t c = m.E2.Edge(2 * k0 - 1);
        nodes.push_back(c);
        steps.push_back({k0, m.E2.Edge(2 * k0), c}); // the walk comes back along it
        for (;;) {
            int& p = at[c];
            while (p < first[c + 1] && walked[edges[p]]) ++p;
            if (p == first[c + 1]) break;
            const int e = edges[p];
            walked[e] = 1;
            const std::int32_t a = m.E2.Edge(2 * e - 1), b = m.E2.Edge(2 * e);
            const std::int32_t from = c;
            c = a == c ? b : a;
            nodes.push_back(c);
            steps.push_back({e, from, c});
        }
        ends.push_back(static_cast<std::int32_t>(nodes.size()));
    }
}

// Stores the walked loops as the body's outline with their corners, each with the faces on its left:
// the outer boundary counter-clockwise, holes clockwise. A loop whose faces tell no side runs
// counter-clockwise.
void Models_Store_Outline(Model& m, std::vector<std::int32_t>& nodes, const std::vector<std::int32_t>& ends,
                          const std::vector<Models_Step>& steps) {
    m.Line_Point.nLinePt = 0;
    if (nodes.empty()) return;
    int nb = 0;
    for (int v = 1; v <= std::min(m.V3.nXYZ, m.V3.Type.Count()); ++v) nb += m.V3.Type(v) > 1 ? 1 : 0;
    const int need = std::max(nb, static_cast<int>(nodes.size()));
    Model_Line_Point& lp = m.Line_Point;
    if (std::min({lp.Point_Vtx.Count(), lp.Point_Aux1.Count(), lp.Point_Aux2.Count()}) < need)
        Model_Resize_Line_Point(m, need);
    std::int32_t begin = 0;
    for (const std::int32_t end : ends) {
        double twice = 0;
        for (std::int32_t i = begin; i < end; ++i) {
            const double* a = m.V3.XYZ.At(3 * nodes[i] - 2);
            const double* b = m.V3.XYZ.At(3 * nodes[i + 1 < end ? i + 1 : begin] - 2);
            twice += a[0] * b[1] - a[1] * b[0];
        }
        const double side = Models_Material_Side(m, steps, begin, end);
        if (side < 0 || (side == 0 && !(twice > 0))) std::reverse(nodes.begin() + begin, nodes.begin() + end);
        begin = end;
    }
    std::copy(nodes.begin(), nodes.end(), lp.Point_Vtx.Data());
    lp.nLinePt = static_cast<std::int32_t>(nodes.size());
    lp.kLinePt = lp.Point_Vtx.Count();
    begin = 0;
    for (const std::int32_t end : ends) {
        Q2DSRF_Mark_Corners(m, begin + 1, end);
        begin = end;
    }
    if (ends.size() > 1) {
        Model_Resize_Line_Set(m, static_cast<int>(ends.size()));
        std::copy(ends.begin(), ends.end(), m.Line_Set.Set_Idx.Data());
        m.Line_Set.nSet = static_cast<std::int32_t>(ends.size());
        m.Line_Set.kSet = m.Line_Set.Set_Idx.Count();
    }
}

} // namespace

void Q2DSRF_Build_Q4_Edge_Faces(Model& model) { Models_Edges(model, PST_Build_Q4_Edge_Faces); }

void Q2DSRF_Build_T3_Edge_Faces(Model& model) { Models_Edges(model, PST_Build_T3_Edge_Faces); }

void Q2DSRF_Model_Extent(Model& model) {
    PST_Model_Extent(model);
    if (model.V3.nXYZ <= 0) return;
    model.Range[4] = std::min(model.Range[4], -1.0);
    model.Range[5] = std::max(model.Range[5], 1.0);
}

void Q2DSRF_Model_Area(Model& model) {
    if (model.T3.nFace > 0)
        model.Volume = Models_Face_Area(model, model.T3);
    else if (model.Q4.nFace > 0)
        model.Volume = Models_Face_Area(model, model.Q4);
    else
        model.Volume = 0;
}

void Q2DSRF_Sync_Capacities(std::int32_t workpiece, std::int32_t dies, std::int32_t mirror_source) {
    PST_Keep_Group_Counts(workpiece, dies, mirror_source); // the mirror source is the fourth array
}

std::int32_t Q2DSRF_Copy_Factor(std::int32_t copy_word) {
    if (Model_Word_Low(PST.Mirror.On) == 0) return 1;
    return 1 + Q3DSRF_Copy_Count(copy_word); // the section and the swept copies
}

void Q2DSRF_Mark_Corners(Model& model, std::int32_t first, std::int32_t last) {
    Model_Line_Point& lp = model.Line_Point;
    const int held = std::min(lp.Point_Vtx.Count(), lp.Point_Aux1.Count());
    if (first < 1 || last < first || last > held) return;
    const double straight = Deg_To_Rad_R8(160.0);
    const int nv = std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3);
    auto point = [&](int j) -> const double* {
        const std::int32_t v = lp.Point_Vtx(j);
        return v >= 1 && v <= nv ? model.V3.XYZ.At(3 * v - 2) : nullptr;
    };
    for (int j = first; j <= last; ++j) {
        const double* p = point(j == first ? last : j - 1);
        const double* q = point(j);
        const double* r = point(j == last ? first : j + 1);
        double angle = 0;
        if (p && q && r) Vertex_Angle(0, p, q, r, angle);
        lp.Point_Aux1(j) = angle > straight ? 1 : 2;
    }
}

void Q2DSRF_Build_Quad_Model(const double* xy, const std::int32_t* quads, std::int32_t nn, std::int32_t nq,
                             std::int32_t m, Model& model) {
    if (nn <= 0 || nq <= 0 || !xy || !quads) return;
    const std::int64_t copies = std::max(m, 1);
    const std::int64_t most = std::numeric_limits<int>::max();
    if (3 * copies * nn > most || 8 * copies * nq > most) {
        Log_Write("Q2DSRF_Build_Quad_Model: mesh too large, nodes " + std::to_string(nn) + ", elements " +
                  std::to_string(nq));
        return;
    }
    Result_Grow_Group(model, model.V3, static_cast<int>(copies * nn), Model_Resize_V3);
    Result_Grow_Group(model, model.E2, static_cast<int>(4 * copies * nq), Model_Resize_E2);
    Result_Grow_Group(model, model.Q4, static_cast<int>(copies * nq), Model_Resize_Q4);
    for (int i = 1; i <= nn; ++i) {
        model.V3.Type(i) = 1;
        model.V3.XYZ(3 * i - 2) = xy[2 * (i - 1)];
        model.V3.XYZ(3 * i - 1) = xy[2 * (i - 1) + 1];
        model.V3.XYZ(3 * i) = 0.0;
    }
    for (int i = 1; i <= nq; ++i) {
        model.Q4.Type(i) = 1;
        std::copy(quads + 4 * static_cast<std::size_t>(i - 1), quads + 4 * static_cast<std::size_t>(i),
                  model.Q4.Face.At(4 * i - 3));
        model.Q4.Norm(3 * i - 2) = 0.0;
        model.Q4.Norm(3 * i - 1) = 0.0;
        model.Q4.Norm(3 * i) = 1.0;
    }
    // The value counts and the first outline count are the caller's.
    model.V3.nXYZ = nn;
    model.E2.nEdge = 4 * nq;
    model.T3.nFace = 0;
    model.Q4.nFace = nq;
    model.T4.nPoly = model.H8.nPoly = 0;
    model.Line_Set.nSet = model.Line_Point.nLinePt = 0;
    Result_Clear_Group_Flags(model);
    model.Measure_2 = 0.0;
    model.nMulti = model.nNull = model.nOpen = 0;
    Q2DSRF_Build_Q4_Edge_Faces(model);
    Q2DSRF_Model_Extent(model);
    Q2DSRF_Model_Area(model);
    std::vector<std::int32_t> nodes, ends;
    std::vector<Models_Step> steps;
    Models_Walk_Loops(model, nodes, ends, steps);
    Models_Store_Outline(model, nodes, ends, steps);
}
