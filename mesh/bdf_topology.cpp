#include "mesh/bdf_topology.h"

#include "base/triangle_measure.h"
#include "base/vector.h"
#include "mesh/bdf_compact.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int FLAT_PAIR_TYPE = 1000; // both triangles of this type: the edge between them is flat
constexpr int LAST_REMARKED_TYPE = 9000;
constexpr int EDGE_NO_NORMAL = 9002;
constexpr int EDGE_OPEN = 9003;

// Passes a percentage on only when it changes: the progress hook runs the event loop on every call.
class Progress_Steps {
public:
    void Show(std::int64_t percent) {
        const int p = static_cast<int>(percent);
        if (p == last_) return;
        last_ = p;
        Set_Progress(p);
    }

private:
    int last_ = INT_MIN;
};

// GRID identifier to card position. A direct table when the identifiers are dense enough, else the
// record's identifier map.
class Grid_Lookup {
public:
    explicit Grid_Lookup(const BDF_Record& b) : b_(b) {
        const BDF_GRID_Map& map = b.GRID_Map;
        if (map.nMap <= 0) return;
        const std::int64_t top = map.ID(map.nMap); // identifiers ascend
        if (top > 4LL * map.nMap + 1024) return;
        table_.assign(static_cast<std::size_t>(top) + 1, 0);
        for (int k = 1; k <= map.nMap; ++k) table_[static_cast<std::size_t>(map.ID(k))] = map.Pos(k);
    }
    int operator()(int id) const {
        if (table_.empty()) return BDF_GRID_Position(b_, id);
        if (id <= 0 || static_cast<std::size_t>(id) >= table_.size()) return 0;
        return table_[static_cast<std::size_t>(id)];
    }

private:
    const BDF_Record& b_;
    std::vector<std::int32_t> table_;
};

// Twice the area and the largest squared side of triangle f.
void Measure_Triangle(const BDF_Record& b, int f, double& area2, double& side2) {
    const double* p[3];
    for (int j = 0; j < 3; ++j) p[j] = b.V3.XYZ.At(3 * b.T3.Face(3 * f - 2 + j) - 2);
    Tri_Double_Area_3D(p[0], p[1], p[2], area2);
    side2 = 0;
    for (int j = 0; j < 3; ++j) {
        double s = 0;
        Vec_Dist2_R8(p[j], p[(j + 1) % 3], s, 3);
        side2 = std::max(side2, s);
    }
}

// True when the bend between two triangles whose sizes compare as small / large exceeds 60 degrees
// times that ratio: cos(bend) = d below cos(ratio * 60 degrees).
bool Bends_Beyond_Size_Ratio(double small, double large, double d) {
    const double r = std::max(small / large, 0.001);
    return d < std::cos(r * Deg_To_Rad_R8(60.0));
}

// True when the identifier map covers every GRID card as the cards stand: as many entries as cards,
// identifiers strictly ascending, each entry naming a card with its identifier. The reader leaves
// such a map; anything else is rebuilt.
bool Map_Is_Current(const BDF_Record& b) {
    const BDF_GRID_Map& map = b.GRID_Map;
    const int n = b.GRID.nGRID;
    if (n <= 0 || map.nMap != n || map.ID.Count() < n || map.Pos.Count() < n || b.GRID.ID.Count() < n)
        return false;
    for (int k = 1; k <= n; ++k) {
        const int pos = map.Pos(k);
        if ((k > 1 && map.ID(k) <= map.ID(k - 1)) || pos < 1 || pos > n || b.GRID.ID(pos) != map.ID(k))
            return false;
    }
    return true;
}

} // namespace

void BDF_Topology() {
    BDF_Record& b = BDF;
    const int n_grid = std::max(b.GRID.nGRID, 0);
    const int n_tria = std::max(b.CTRIA3.nCTRIA3, 0);
    const int n_tetra = std::max(b.CTETRA.nCTETRA, 0);
    if (n_grid + n_tria == 0) return;
    const BDF_GRID_Group& grid = b.GRID;
    const BDF_CTRIA3_Group& tria = b.CTRIA3;
    const BDF_CTETRA_Group& tetra = b.CTETRA;
    Fatal_Check(std::min({grid.X1.Count(), grid.X2.Count(), grid.X3.Count()}) >= n_grid &&
                    std::min({tria.G1.Count(), tria.G2.Count(), tria.G3.Count()}) >= n_tria &&
                    std::min({tetra.G1.Count(), tetra.G2.Count(), tetra.G3.Count(), tetra.G4.Count()}) >=
                        n_tetra,
                "BDF_Topology: card lists shorter than their counts");

    if (!Map_Is_Current(b)) {
        std::vector<BDF_Bad_Reference> bad;
        BDF_Index_GRID(b, bad);
    }
    const Grid_Lookup position(b);

    b.V3.nXYZ = n_grid;
    b.T3.nFace = n_tria;
    b.T4.nPoly = n_tetra;
    BDF_Resize_V3(b.V3, n_grid);
    BDF_Resize_E2(b.E2, 3 * n_tria);
    BDF_Resize_T3(b.T3, n_tria);
    BDF_Resize_T4(b.T4, n_tetra);
    b.E2.nEdge = 0;

    // Vertex i is GRID card i; empty or refused cards become vertices that nothing uses.
    for (int i = 1; i <= n_grid; ++i) {
        b.V3.XYZ(3 * i - 2) = grid.X1(i);
        b.V3.XYZ(3 * i - 1) = grid.X2(i);
        b.V3.XYZ(3 * i) = grid.X3(i);
        b.V3.Type(i) = 0;
    }

    // Triangles and tetrahedra whose corners all name a GRID card.
    int kept = 0;
    for (int j = 1; j <= n_tria; ++j) {
        const int p[3] = {position(tria.G1(j)), position(tria.G2(j)), position(tria.G3(j))};
        if (p[0] == 0 || p[1] == 0 || p[2] == 0) continue;
        ++kept;
        for (int c = 0; c < 3; ++c) b.T3.Face(3 * kept - 2 + c) = p[c];
        b.T3.Type(kept) = 1;
    }
    b.T3.nFace = kept;
    kept = 0;
    for (int j = 1; j <= n_tetra; ++j) {
        const int p[4] = {position(tetra.G1(j)), position(tetra.G2(j)), position(tetra.G3(j)),
                          position(tetra.G4(j))};
        if (p[0] == 0 || p[1] == 0 || p[2] == 0 || p[3] == 0) continue;
        ++kept;
        for (int c = 0; c < 4; ++c) b.T4.Poly(4 * kept - 3 + c) = p[c];
        b.T4.Type(kept) = 0;
    }
    b.T4.nPoly = kept;

    // Room for what the compaction builds: the four faces of every tetrahedron when there are any.
    // Their edges are left to the compaction, which sizes them to the boundary it keeps (a small
    // part of 12 edges per tetrahedron in a solid mesh).
    if (b.T4.nPoly > 0) {
        if (b.T3.Type.Count() < 4 * b.T4.nPoly) BDF_Resize_T3(b.T3, 4 * b.T4.nPoly);
    } else {
        BDF_Resize_E2(b.E2, 3 * b.T3.nFace);
    }

    Log_Write_Values("BDF.V3.nXYZ -BDF_CTRIA3", {static_cast<double>(b.V3.nXYZ)});
    Log_Write_Values("BDF.E2.nEdge-BDF_CTRIA3", {static_cast<double>(b.E2.nEdge)});
    Log_Write_Values("BDF.T3.nFace-BDF_CTRIA3", {static_cast<double>(b.T3.nFace)});
    Log_Write_Values("BDF.T4.nPoly-BDF_CTETRA", {static_cast<double>(b.T4.nPoly)});

    BDF_Compact(b);
    BDF_Outline(b);
    BDF_Range(b);
    BDF_Volume(b);
}

void BDF_Outline(BDF_Record& b) {
    BDF_E2_Group& E2 = b.E2;
    const BDF_T3_Group& T3 = b.T3;
    const int n = E2.nEdge;
    if (n <= 0) return;
    const int nf = std::max(T3.nFace, 0);
    Fatal_Check(E2.Edge.Count() >= 2 * n && E2.Face.Count() >= 2 * n && E2.Type.Count() >= n &&
                    E2.Angl.Count() >= n && T3.Face.Count() >= 3 * nf && T3.Norm.Count() >= 3 * nf &&
                    T3.Edge.Count() >= 3 * nf && T3.Type.Count() >= nf,
                "BDF_Outline: lists shorter than their counts");
    std::int32_t* type = E2.Type.Data();
    double* angle = E2.Angl.Data();
    // Triangle on side i (1 or 2) of edge k; a number outside the surface counts as no triangle.
    auto side = [&](int k, int i) {
        const int f = E2.Face(2 * k - 2 + i);
        return f >= 1 && f <= nf ? f : 0;
    };
    auto normal = [&](int f) { return T3.Norm.At(3 * f - 2); };
    Progress_Steps progress;

    // Dihedral angles; an edge with one triangle keeps pi.
    int interior = 0;
    for (int k = 1; k <= n; ++k) {
        if (type[k - 1] < 1) continue;
        angle[k - 1] = PI_R8;
        const int f1 = side(k, 1), f2 = side(k, 2);
        if (f1 == 0 || f2 == 0) continue;
        double d = 0;
        Vec_Dot_R8(normal(f1), normal(f2), d, 3);
        d = std::copysign(std::min(std::fabs(d), 1.0), d);
        angle[k - 1] = std::acos(d);
        if (T3.Type(f1) == FLAT_PAIR_TYPE && T3.Type(f2) == FLAT_PAIR_TYPE) angle[k - 1] = 0;
        ++interior;
        progress.Show(50LL * k / n);
    }

    // Feature angle of the surface: from the sharpest angle down until more than one interior edge in
    // twenty is sharper, testing at 60 degrees or below only. A surface with few sharp edges takes 30.
    double min_angle = HUGE_R8, max_angle = -HUGE_R8;
    for (int k = 1; k <= n; ++k) {
        if (type[k - 1] < 1) continue;
        min_angle = std::min(min_angle, angle[k - 1]);
        max_angle = std::max(max_angle, angle[k - 1]);
    }
    auto sharper_than = [&](double t) {
        int count = 0;
        for (int k = 1; k <= n; ++k)
            if (type[k - 1] >= 1 && angle[k - 1] > t) ++count;
        return count;
    };
    const double deg60 = Deg_To_Rad_R8(60.0), deg30 = Deg_To_Rad_R8(30.0);
    const double goal = 0.05 * interior;
    double feature = 0;
    if (max_angle >= min_angle) { // at least one active edge
        const double top = std::min(max_angle, Deg_To_Rad_R8(179.0));
        const double bottom = std::max(min_angle, Deg_To_Rad_R8(1.0));
        double step = (top - bottom) / 10.0, t = top;
        for (int stage = 1; stage <= 2; ++stage) {
            for (int attempt = 1; attempt <= 5; ++attempt) {
                t -= step;
                if (t <= deg60 && sharper_than(t) > goal) break;
            }
            if (stage == 1) {
                t += step;
                step /= 10.0;
            }
        }
        if (t > deg30 && sharper_than(deg30) < 0.2 * interior) t = deg30;
        feature = t;
    }

    // Outline edges: sharper than the feature angle, or bent more than the sizes of the two triangles
    // allow (a small triangle beside a large one marks a corner even at a gentle bend).
    for (int k = 1; k <= n; ++k) {
        if (type[k - 1] < 1 || type[k - 1] > LAST_REMARKED_TYPE) continue;
        type[k - 1] = 1;
        const double a = angle[k - 1];
        if (a < EPS_R8) continue;
        if (a >= feature) {
            type[k - 1] = 2;
            continue;
        }
        const int f1 = side(k, 1), f2 = side(k, 2);
        if (f1 == 0 || f2 == 0) continue;
        double d = 0;
        Vec_Dot_R8(normal(f1), normal(f2), d, 3);
        double area1, area2, side1, side2;
        Measure_Triangle(b, f1, area1, side1);
        Measure_Triangle(b, f2, area2, side2);
        const double area_max = std::max(area1, area2);
        if (area_max >= EPS_R8 && Bends_Beyond_Size_Ratio(std::min(area1, area2), area_max, d)) {
            type[k - 1] = 2;
            continue;
        }
        const double side_max = std::max(side1, side2);
        if (side_max >= EPS_R8 && Bends_Beyond_Size_Ratio(std::min(side1, side2), side_max, d))
            type[k - 1] = 2;
    }

    if (2LL * n == 3LL * nf) progress.Show(100);

    // Defects: open edges, and the edges of triangles without a normal. Marks above 9000 stay, so a
    // triangle is counted once, at the first of its edges examined here.
    auto check_triangle = [&](int f) {
        const double* nrm = normal(f);
        if (std::max({std::fabs(nrm[0]), std::fabs(nrm[1]), std::fabs(nrm[2])}) >= EPS_R8) return;
        ++b.nNull;
        for (int j = 0; j < 3; ++j) {
            const int e = T3.Edge(3 * f - 2 + j);
            if (e >= 1 && e <= n && type[e - 1] >= 1 && type[e - 1] <= LAST_REMARKED_TYPE)
                type[e - 1] = EDGE_NO_NORMAL;
        }
    };
    for (int k = 1; k <= n; ++k) {
        if (type[k - 1] < 1 || type[k - 1] > LAST_REMARKED_TYPE || angle[k - 1] < EPS_R8) continue;
        const int f1 = side(k, 1), f2 = side(k, 2);
        if (f1 == 0 || f2 == 0) {
            type[k - 1] = EDGE_OPEN;
            ++b.nOpen;
            Log_Write_Values("BDF_Outline ** Warning ** - Open Surface", {static_cast<double>(k)});
        } else {
            check_triangle(f1);
            check_triangle(f2);
        }
        progress.Show(50 + 50LL * k / n);
    }
}

void BDF_Range(BDF_Record& b) {
    double* r = b.Range;
    const int n = std::min({b.V3.nXYZ, b.V3.Type.Count(), b.V3.XYZ.Count() / 3});
    if (n <= 0) {
        std::fill(r, r + 6, 0.0);
        Set_Progress(PROGRESS_CLOSE);
        return;
    }
    r[0] = r[2] = r[4] = HUGE_R8;
    r[1] = r[3] = r[5] = -HUGE_R8;
    Progress_Steps progress;
    for (int i = 1; i <= n; ++i) {
        if (b.V3.Type(i) <= 0) continue;
        for (int c = 0; c < 3; ++c) {
            const double x = b.V3.XYZ(3 * i - 2 + c);
            r[2 * c] = std::min(r[2 * c], x);
            r[2 * c + 1] = std::max(r[2 * c + 1], x);
        }
        progress.Show(100LL * i / n);
    }
    if (r[0] > r[1] + EPS_R8) std::fill(r, r + 6, 0.0); // no vertex in use
    Set_Progress(PROGRESS_CLOSE);
}

void BDF_Volume(BDF_Record& b) {
    double volume = 0;
    const int nv = std::min(b.V3.nXYZ, b.V3.XYZ.Count() / 3);
    const int n = std::min({b.T3.nFace, b.T3.Type.Count(), b.T3.Face.Count() / 3});
    Progress_Steps progress;
    for (int i = 1; i <= n; ++i) {
        if (b.T3.Type(i) <= 0) continue;
        const int v[3] = {b.T3.Face(3 * i - 2), b.T3.Face(3 * i - 1), b.T3.Face(3 * i)};
        if (std::min({v[0], v[1], v[2]}) < 1 || std::max({v[0], v[1], v[2]}) > nv) continue;
        double c[3], d = 0;
        Vec_Cross_R8(b.V3.XYZ.At(3 * v[0] - 2), b.V3.XYZ.At(3 * v[1] - 2), c, 3);
        Vec_Dot_R8(c, b.V3.XYZ.At(3 * v[2] - 2), d, 3);
        volume += d / 6.0;
        progress.Show(100LL * i / n);
    }
    b.Volume = volume;
    Set_Progress(PROGRESS_CLOSE);
    Set_Progress(PROGRESS_CLOSE);
}
