#include "mesh/bdf_topology.h"

#include "base/triangle_measure.h"
#include "base/vector.h"
#include "mesh/bdf_compact.h"
#include "mesh/surface_outline.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <array>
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

// The corner nodes of one element kind that make its faces (the midside nodes make none), with the
// number of its cards.
struct Element_Corners {
    std::vector<const Array_I4*> G;
    int Count = 0;
};

Element_Corners Corners_Of(int card, const BDF_Record& b) {
    switch (card) {
    case BDF_CARD_CTRIA3:
        return {{&b.CTRIA3.G1, &b.CTRIA3.G2, &b.CTRIA3.G3}, b.CTRIA3.nCTRIA3};
    case BDF_CARD_CQUAD4:
        return {{&b.CQUAD4.G1, &b.CQUAD4.G2, &b.CQUAD4.G3, &b.CQUAD4.G4}, b.CQUAD4.nCQUAD4};
    case BDF_CARD_CTRIA6:
        return {{&b.CTRIA6.G1, &b.CTRIA6.G2, &b.CTRIA6.G3}, b.CTRIA6.nCTRIA6};
    case BDF_CARD_CQUAD8:
        return {{&b.CQUAD8.G1, &b.CQUAD8.G2, &b.CQUAD8.G3, &b.CQUAD8.G4}, b.CQUAD8.nCQUAD8};
    case BDF_CARD_CTETRA:
        return {{&b.CTETRA.G1, &b.CTETRA.G2, &b.CTETRA.G3, &b.CTETRA.G4}, b.CTETRA.nCTETRA};
    case BDF_CARD_CPENTA:
        return {{&b.CPENTA.G1, &b.CPENTA.G2, &b.CPENTA.G3, &b.CPENTA.G4, &b.CPENTA.G5, &b.CPENTA.G6},
                b.CPENTA.nCPENTA};
    case BDF_CARD_CHEXA:
        return {{&b.CHEXA.G1, &b.CHEXA.G2, &b.CHEXA.G3, &b.CHEXA.G4, &b.CHEXA.G5, &b.CHEXA.G6, &b.CHEXA.G7,
                 &b.CHEXA.G8},
                b.CHEXA.nCHEXA};
    default:
        return {};
    }
}

constexpr int SHELL_KINDS[] = {BDF_CARD_CTRIA3, BDF_CARD_CQUAD4, BDF_CARD_CTRIA6, BDF_CARD_CQUAD8};
constexpr int SOLID_KINDS[] = {BDF_CARD_CTETRA, BDF_CARD_CPENTA, BDF_CARD_CHEXA};

// The faces of the solids by the positions (from 0) of their corners, outward for an element of
// positive volume (the first face seen from inside turns right-handed); -1 ends a triangle. A wedge
// has G1 to G3 at one end and G4 to G6 at the other, a hexahedron G1 to G4 and G5 to G8 (G5 opposite
// G1).
struct Solid_Face {
    std::int8_t C[4];
};
constexpr Solid_Face TETRA_FACES[] = {{{0, 1, 3, -1}}, {{1, 2, 3, -1}}, {{2, 0, 3, -1}}, {{0, 2, 1, -1}}};
constexpr Solid_Face PENTA_FACES[] = {
    {{0, 2, 1, -1}}, {{3, 4, 5, -1}}, {{0, 1, 4, 3}}, {{1, 2, 5, 4}}, {{2, 0, 3, 5}}};
constexpr Solid_Face HEXA_FACES[] = {{{0, 3, 2, 1}}, {{4, 5, 6, 7}}, {{0, 1, 5, 4}},
                                     {{1, 2, 6, 5}}, {{2, 3, 7, 6}}, {{3, 0, 4, 7}}};

const Solid_Face* Faces_Of(int card, int& n) {
    switch (card) {
    case BDF_CARD_CTETRA:
        n = 4;
        return TETRA_FACES;
    case BDF_CARD_CPENTA:
        n = 5;
        return PENTA_FACES;
    default:
        n = 6;
        return HEXA_FACES;
    }
}

// Drops corners that repeat the one before them (the last against the first too), so that a
// collapsed element keeps the faces it really has. Returns how many are left.
int Distinct_Corners(std::int32_t* c, int n) {
    int m = 0;
    for (int k = 0; k < n; ++k)
        if (m == 0 || c[k] != c[m - 1]) c[m++] = c[k];
    while (m > 1 && c[m - 1] == c[0]) --m;
    // A quadrilateral folded onto its diagonal (a, b, a, c) is no face.
    if (m == 4 && (c[0] == c[2] || c[1] == c[3])) return 0;
    return m;
}

// The card positions of element j's corners; false when one names no GRID card.
bool Element_Positions(const Element_Corners& e, int j, const Grid_Lookup& position, std::int32_t* p) {
    for (std::size_t c = 0; c < e.G.size(); ++c) {
        p[c] = position((*e.G[c])(j));
        if (p[c] == 0) return false;
    }
    return true;
}

// The triangles of a face of three or four distinct corners: a quadrilateral is split along its
// first-to-third diagonal, as the surface import splits quadrilaterals.
void Add_Face(const std::int32_t* c, int n, std::vector<std::int32_t>& tris) {
    if (n < 3) return;
    tris.insert(tris.end(), {c[0], c[1], c[2]});
    if (n == 4) tris.insert(tris.end(), {c[0], c[2], c[3]});
}

// Signed volume of a solid element from its faces, about its first corner.
double Solid_Volume(const BDF_Record& b, int card, const std::int32_t* p) {
    int nf = 0;
    const Solid_Face* faces = Faces_Of(card, nf);
    const double* o = b.V3.XYZ.At(3 * p[0] - 2);
    double volume = 0;
    for (int f = 0; f < nf; ++f) {
        std::int32_t c[4];
        int n = 0;
        for (int k = 0; k < 4 && faces[f].C[k] >= 0; ++k) c[n++] = p[faces[f].C[k]];
        n = Distinct_Corners(c, n);
        for (int t = 1; t + 1 < n; ++t) {
            double u[3], v[3], w[3];
            for (int i = 0; i < 3; ++i) {
                u[i] = b.V3.XYZ(3 * c[0] - 2 + i) - o[i];
                v[i] = b.V3.XYZ(3 * c[t] - 2 + i) - o[i];
                w[i] = b.V3.XYZ(3 * c[t + 1] - 2 + i) - o[i];
            }
            volume += (u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
                       u[2] * (v[0] * w[1] - v[1] * w[0])) /
                      6.0;
        }
    }
    return volume;
}

std::int32_t Solid_EID(const BDF_Record& b, int card, int j) {
    switch (card) {
    case BDF_CARD_CTETRA:
        return b.CTETRA.EID(j);
    case BDF_CARD_CPENTA:
        return b.CPENTA.EID(j);
    default:
        return b.CHEXA.EID(j);
    }
}

// Which solid elements are left out (by kind, then position from 1): those whose distinct corners are
// the corners of an element before them. Two such elements share every face, so each would cancel
// the other's faces and both would vanish from the surface; the first is kept, the repeats are
// recorded in b.Coincident.
using Solid_Skips = std::array<std::vector<char>, BDF_ELEMENT_KINDS + 1>;
Solid_Skips Coincident_Solids(BDF_Record& b, const Grid_Lookup& position) {
    struct Entry {
        std::array<std::int32_t, 8> Key; // distinct corner positions ascending, zeros first
        std::int8_t Kind;
        std::int32_t Element;
    };
    std::vector<Entry> entries;
    Solid_Skips skips;
    for (int card : SOLID_KINDS) {
        const Element_Corners e = Corners_Of(card, b);
        skips[static_cast<std::size_t>(card)].assign(static_cast<std::size_t>(std::max(e.Count, 0)) + 1, 0);
        for (int j = 1; j <= e.Count; ++j) {
            std::int32_t p[8];
            if (!Element_Positions(e, j, position, p)) continue;
            const int n = static_cast<int>(e.G.size());
            std::sort(p, p + n);
            const int m = static_cast<int>(std::unique(p, p + n) - p);
            if (m < 3) continue; // makes no face whatever lies on it
            Entry entry{{}, static_cast<std::int8_t>(card), j};
            std::copy(p, p + m, entry.Key.begin() + (8 - m));
            entries.push_back(entry);
        }
    }
    // Ordered by corners, then by kind and position, so the first of a run is the one kept.
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        if (x.Key != y.Key) return x.Key < y.Key;
        return x.Kind != y.Kind ? x.Kind < y.Kind : x.Element < y.Element;
    });
    std::size_t first = 0; // the first entry of the current run of equal corners
    for (std::size_t k = 1; k < entries.size(); ++k) {
        if (entries[k].Key != entries[first].Key) {
            first = k;
            continue;
        }
        const Entry &kept = entries[first], &left = entries[k];
        skips[static_cast<std::size_t>(left.Kind)][static_cast<std::size_t>(left.Element)] = 1;
        b.Coincident.push_back({left.Kind, Solid_EID(b, left.Kind, left.Element), kept.Kind,
                                Solid_EID(b, kept.Kind, kept.Element)});
    }
    std::sort(b.Coincident.begin(), b.Coincident.end(), [](const BDF_Coincident& x, const BDF_Coincident& y) {
        return x.Card != y.Card ? x.Card < y.Card : x.EID < y.EID;
    });
    return skips;
}

// The boundary of solid elements of several kinds: the faces that belong to one element only, each
// turned outward from its element (an element given in the other turn is read inside out), as
// triangles of card positions.
std::vector<std::int32_t> Solid_Boundary(const BDF_Record& b, const Grid_Lookup& position,
                                         const Solid_Skips& skips) {
    struct Face_Entry {
        std::array<std::int32_t, 4> Key; // the distinct corners ascending, 0 first for a triangle
        std::int32_t Element;            // position of the element in its group
        std::int8_t Kind, Face;
    };
    std::vector<Face_Entry> faces;
    std::size_t room = 0;
    for (int card : SOLID_KINDS) {
        int nf = 0;
        Faces_Of(card, nf);
        room +=
            static_cast<std::size_t>(std::max(Corners_Of(card, b).Count, 0)) * static_cast<std::size_t>(nf);
    }
    faces.reserve(room);
    const auto corners_of = [&](int card, int face, const std::int32_t* p, std::int32_t* c) {
        int nf = 0;
        const Solid_Face& f = Faces_Of(card, nf)[face];
        int n = 0;
        for (int k = 0; k < 4 && f.C[k] >= 0; ++k) c[n++] = p[f.C[k]];
        return Distinct_Corners(c, n);
    };
    for (int card : SOLID_KINDS) {
        const Element_Corners e = Corners_Of(card, b);
        int nf = 0;
        Faces_Of(card, nf);
        for (int j = 1; j <= e.Count; ++j) {
            std::int32_t p[8];
            if (skips[static_cast<std::size_t>(card)][static_cast<std::size_t>(j)]) continue;
            if (!Element_Positions(e, j, position, p)) continue;
            for (int f = 0; f < nf; ++f) {
                std::int32_t c[4];
                const int n = corners_of(card, f, p, c);
                if (n < 3) continue;
                Face_Entry entry{
                    {0, 0, 0, 0}, j, static_cast<std::int8_t>(card), static_cast<std::int8_t>(f)};
                std::copy(c, c + n, entry.Key.begin() + (4 - n));
                std::sort(entry.Key.begin(), entry.Key.end());
                faces.push_back(entry);
            }
        }
    }
    std::sort(faces.begin(), faces.end(),
              [](const Face_Entry& x, const Face_Entry& y) { return x.Key < y.Key; });
    std::vector<std::int32_t> tris;
    for (std::size_t k = 0; k < faces.size();) {
        std::size_t m = k + 1;
        while (m < faces.size() && faces[m].Key == faces[k].Key) ++m;
        if (m == k + 1) {
            const Face_Entry& f = faces[k];
            std::int32_t p[8], c[4];
            Element_Positions(Corners_Of(f.Kind, b), f.Element, position, p);
            const int n = corners_of(f.Kind, f.Face, p, c);
            if (Solid_Volume(b, f.Kind, p) < 0) std::reverse(c, c + n);
            Add_Face(c, n, tris);
        }
        k = m;
    }
    return tris;
}

} // namespace

void BDF_Topology() {
    BDF_Record& b = BDF;
    const int n_grid = std::max(b.GRID.nGRID, 0);
    int n_elements = 0, n_solids = 0;
    for (int card : SHELL_KINDS) n_elements += std::max(Corners_Of(card, b).Count, 0);
    for (int card : SOLID_KINDS) n_solids += std::max(Corners_Of(card, b).Count, 0);
    n_elements += n_solids;
    if (n_grid + n_elements == 0) return;
    const BDF_GRID_Group& grid = b.GRID;
    bool fits = std::min({grid.X1.Count(), grid.X2.Count(), grid.X3.Count()}) >= n_grid;
    for (int card = BDF_CARD_CTRIA3; card <= BDF_ELEMENT_KINDS; ++card) {
        const Element_Corners e = Corners_Of(card, b);
        for (const Array_I4* g : e.G) fits = fits && g->Count() >= e.Count;
    }
    Fatal_Check(fits, "BDF_Topology: card lists shorter than their counts");

    if (!Map_Is_Current(b)) {
        std::vector<BDF_Bad_Reference> bad;
        BDF_Index_GRID(b, bad);
    }
    const Grid_Lookup position(b);

    b.V3.nXYZ = n_grid;
    BDF_Resize_V3(b.V3, n_grid);
    b.E2.nEdge = 0;
    b.T3.nFace = 0;
    b.T4.nPoly = 0;
    b.Coincident.clear();

    // Vertex i is GRID card i; empty or refused cards become vertices that nothing uses.
    for (int i = 1; i <= n_grid; ++i) {
        b.V3.XYZ(3 * i - 2) = grid.X1(i);
        b.V3.XYZ(3 * i - 1) = grid.X2(i);
        b.V3.XYZ(3 * i) = grid.X3(i);
        b.V3.Type(i) = 0;
    }

    // The surface: with solid elements their boundary (the shells give way to it), else the shells.
    // Tetrahedra alone are kept as cells, and the compaction finds their boundary (sizing the triangle
    // and edge lists to it); solids of other kinds give their boundary faces here.
    const int n_tetra = std::max(b.CTETRA.nCTETRA, 0);
    const Solid_Skips skips = Coincident_Solids(b, position);
    if (n_solids > 0 && n_solids == n_tetra) {
        const Element_Corners e = Corners_Of(BDF_CARD_CTETRA, b);
        BDF_Resize_T4(b.T4, n_tetra);
        int kept = 0;
        for (int j = 1; j <= n_tetra; ++j) {
            std::int32_t p[4];
            if (skips[BDF_CARD_CTETRA][static_cast<std::size_t>(j)]) continue;
            if (!Element_Positions(e, j, position, p)) continue;
            ++kept;
            for (int c = 0; c < 4; ++c) b.T4.Poly(4 * kept - 3 + c) = p[c];
            b.T4.Type(kept) = 0;
        }
        b.T4.nPoly = kept;
    } else {
        std::vector<std::int32_t> tris;
        if (n_solids > 0) {
            tris = Solid_Boundary(b, position, skips);
        } else {
            for (int card : SHELL_KINDS) {
                const Element_Corners e = Corners_Of(card, b);
                for (int j = 1; j <= e.Count; ++j) {
                    std::int32_t p[4];
                    if (!Element_Positions(e, j, position, p)) continue;
                    Add_Face(p, Distinct_Corners(p, static_cast<int>(e.G.size())), tris);
                }
            }
        }
        const int n = static_cast<int>(tris.size() / 3);
        BDF_Resize_T3(b.T3, n);
        std::copy(tris.begin(), tris.end(), b.T3.Face.Data());
        for (int t = 1; t <= n; ++t) b.T3.Type(t) = 1;
        b.T3.nFace = n;
        BDF_Resize_E2(b.E2, 3 * n);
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
