#include "mesh/bdf_topology.h"

#include "base/triangle_measure.h"
#include "base/vector.h"
#include "mesh/bdf_compact.h"
#include "mesh/surface_outline.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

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

    // With tetrahedra, the compaction sizes the triangles and edges to the boundary it keeps (a small
    // part of the four faces and twelve edges per tetrahedron in a solid mesh).
    if (b.T4.nPoly == 0) BDF_Resize_E2(b.E2, 3 * b.T3.nFace);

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
    Surface_Outline(b, "BDF_Outline ** Warning ** - Open Surface");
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
