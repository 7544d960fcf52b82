#include "post/post_iso_surfaces.h"

#include "base/group_length.h"
#include "base/parallel_parts.h"
#include "base/triangle_measure.h"
#include "model/records/post_record.h"
#include "post/post_contour_lines.h"
#include "post/tet_cut_cases.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Elements per run: a hexahedron's six cells take about half a microsecond, so that runs of this many
// spread even a body of 10^4 elements over the threads at little cost for starting them.
constexpr std::int64_t ISO_SURFACE_GRAIN = 1024;

// For each side assignment of a cell's four corners (bit k set: corner k + 1 at or above the level)
// the edges it cuts (bit e - 1 for edge e) and their cut pattern, nullptr where none is cut.
struct ISO_Case_Table {
    int Mask[16] = {};
    const Tet_Cut_Case* Of[16] = {};
    constexpr ISO_Case_Table() {
        for (int above = 0; above < 16; ++above) {
            for (int e = 0; e < 6; ++e)
                if (((above >> TET_CUT_EDGES[e][0]) & 1) != ((above >> TET_CUT_EDGES[e][1]) & 1))
                    Mask[above] |= 1 << e;
            for (const Tet_Cut_Case& c : TET_CUT_CASES)
                if (c.Mask == Mask[above]) Of[above] = &c;
        }
    }
};
constexpr ISO_Case_Table ISO_CASES;

// The corners of one cell's section at one level: the cut points in edge order and the m of them
// that make the section, in order round it, neighbours on one node merged.
struct ISO_Section {
    ISO_Cut_Point Cut[4];
    int Corner[4];
    int m = 0;
    const double* X(int i) const { return Cut[Corner[i]].X; }
};

// The section of the cell with nodes `node` and values `value` at the level, `above` the corners at
// or above it (ISO_CASES); with `coordinates` false only the count and the nodes of the corners are
// found.
template <bool coordinates>
void ISO_Surface_Cut(const ISO_Body_Field& field, const std::int32_t* node, const double* value, double level,
                     int above, ISO_Section& s) {
    const int mask = ISO_CASES.Mask[above];
    s.m = 0;
    const Tet_Cut_Case* hit = ISO_CASES.Of[above];
    if (hit == nullptr) return;
    int n = 0;
    for (int e = 0; e < 6; ++e) {
        if (!(mask & (1 << e))) continue;
        const int a = TET_CUT_EDGES[e][0], b = TET_CUT_EDGES[e][1];
        ISO_Edge_Place c{};
        ISO_Place_Cut(node[a], node[b], value[a], value[b], level, c);
        ISO_Cut_Point& p = s.Cut[n++];
        p.Node = c.Node;
        if constexpr (coordinates) {
            if (c.Node != 0) {
                const double* x = field.XYZ + 3 * (c.Node - 1);
                p.X[0] = x[0], p.X[1] = x[1], p.X[2] = x[2];
            } else {
                const double* xa = field.XYZ + 3 * (c.Low - 1);
                const double* xb = field.XYZ + 3 * (c.High - 1);
                for (int k = 0; k < 3; ++k) p.X[k] = xa[k] + c.T * (xb[k] - xa[k]);
            }
        }
    }
    int order[4] = {0, 1, 2, 3};
    if (hit->Exchange == 1) std::swap(order[0], order[1]);
    if (hit->Exchange == 2) std::swap(order[2], order[3]);
    // Neighbours in the cycle that are one node are merged.
    for (int i = 0; i < n; ++i) {
        const std::int32_t at = s.Cut[order[i]].Node;
        if (at != 0 && at == s.Cut[order[(i + n - 1) % n]].Node) continue;
        s.Corner[s.m++] = order[i];
    }
    if (s.m < 3) s.m = 0;
}

// A level within an element's values and the element's corners at or above it (bit k: corner k + 1).
struct ISO_Element_Level {
    double Level;
    unsigned Above;
};

// The element's nodes when every one is usable with a finite value; with its values and value range.
bool ISO_Surface_Element(const ISO_Body_Field& field, const std::int32_t* poly, int corners, double* value,
                         double& lo, double& hi) {
    lo = HUGE_VAL, hi = -HUGE_VAL;
    for (int k = 0; k < corners; ++k) {
        if (!ISO_Node_Ok(field, poly[k])) return false;
        const double v = field.Value[poly[k] - 1];
        if (!std::isfinite(v)) return false;
        value[k] = v;
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    return true;
}

// The levels lo < level <= hi of an element with `corners` values in level order, each with the
// corners at or above it; their count. Levels in ascending order end the search at the first one above
// the element. A cell of the element is cut by just those of them it has corners on both sides of.
int ISO_Surface_Element_Levels(const double* value, int corners, double lo, double hi, std::int32_t nlevel,
                               bool ascending, ISO_Element_Level* levels) {
    int n = 0;
    for (std::int32_t i = 1; i <= nlevel; ++i) {
        const double level = PST.Level[i];
        if (ascending && level > hi) break;
        if (!(level > lo && level <= hi)) continue;
        unsigned above = 0;
        for (int k = 0; k < corners; ++k) above |= static_cast<unsigned>(value[k] >= level) << k;
        levels[n++] = {level, above};
    }
    return n;
}

// Whether the iso values ascend (none decreasing), so that an element's search may stop above it.
bool ISO_Surface_Ascending(std::int32_t nlevel) {
    for (std::int32_t i = 1; i < nlevel; ++i)
        if (!(PST.Level[i] <= PST.Level[i + 1])) return false;
    return true;
}

// The sections of the cell with corners `cell` (from 1) of the element with nodes `poly` and values
// `value` at the element's levels, handed to the sink in level order.
template <bool coordinates, class Sink>
void ISO_Surface_Cell(const ISO_Body_Field& field, const std::int32_t* poly, const double* value,
                      const int* cell, const ISO_Element_Level* levels, int nlevel, Sink& sink) {
    const std::int32_t node[4] = {poly[cell[0] - 1], poly[cell[1] - 1], poly[cell[2] - 1], poly[cell[3] - 1]};
    const double v[4] = {value[cell[0] - 1], value[cell[1] - 1], value[cell[2] - 1], value[cell[3] - 1]};
    ISO_Section s;
    for (int i = 0; i < nlevel; ++i) {
        const unsigned a = levels[i].Above;
        const int above =
            static_cast<int>(((a >> (cell[0] - 1)) & 1) | (((a >> (cell[1] - 1)) & 1) << 1) |
                             (((a >> (cell[2] - 1)) & 1) << 2) | (((a >> (cell[3] - 1)) & 1) << 3));
        if (above == 0 || above == 15) continue; // the level outside the cell's values
        ISO_Surface_Cut<coordinates>(field, node, v, levels[i].Level, above, s);
        if (s.m > 0) sink.Section(s, levels[i].Level);
    }
}

// The sections of elements begin .. end - 1 in order, the tetrahedra numbered 0 .. ntet - 1 and the
// hexahedra after them, each hexahedron by its six cells.
template <bool coordinates, class Sink>
void ISO_Surface_Walk(const Model& body, const ISO_Body_Field& field, std::int32_t ntet, std::int64_t begin,
                      std::int64_t end, std::int32_t nlevel, bool ascending, Sink& sink) {
    static constexpr int whole[4] = {1, 2, 3, 4};
    double lo, hi, value[8];
    std::vector<ISO_Element_Level> levels(static_cast<std::size_t>(std::max(nlevel, 1)));
    for (std::int64_t e = begin; e < end; ++e) {
        const bool tet = e < ntet;
        const std::int32_t* poly = tet ? body.T4.Poly.At(static_cast<int>(4 * e + 1))
                                       : body.H8.Poly.At(static_cast<int>(8 * (e - ntet) + 1));
        const int corners = tet ? 4 : 8;
        if (!ISO_Surface_Element(field, poly, corners, value, lo, hi)) continue;
        const int n = ISO_Surface_Element_Levels(value, corners, lo, hi, nlevel, ascending, levels.data());
        if (n == 0) continue;
        if (tet) {
            ISO_Surface_Cell<coordinates>(field, poly, value, whole, levels.data(), n, sink);
            continue;
        }
        for (const int* cell : TET_CUT_HEXA_SPLIT)
            ISO_Surface_Cell<coordinates>(field, poly, value, cell, levels.data(), n, sink);
    }
}

// The growth of one group as the appends of the sections make it (ISO_Reserve_Points and
// ISO_Reserve_Triangles), followed without touching the lists: the capacities it passes through.
struct ISO_Growth {
    std::int32_t Count, Capacity, Room, Step;
    std::vector<std::int32_t> Grown;
    void Add(std::int32_t m) {
        const std::int32_t need = Count + m;
        if (need > Room) {
            Capacity = need + std::max(Step, need);
            Room = Capacity;
            Grown.push_back(Capacity);
        }
        Count = need;
    }
};

// The points and triangles a run of elements gives, and the corner count of each of its sections in
// order (3 or 4), from which the growth is followed.
struct ISO_Total_Sink {
    std::int64_t Points = 0, Facets = 0;
    std::vector<std::uint8_t> Corners;
    void Section(const ISO_Section& s, double) {
        Points += s.m;
        Facets += s.m - 2;
        Corners.push_back(static_cast<std::uint8_t>(s.m));
    }
};

// One list of a group: its length per entry and the elements the sections will write.
template <class List> struct ISO_Surface_List {
    List* Items;
    int Per;
    std::int64_t Write_Begin, Write_End;
};

// Resizes the list to n elements as its Resize does (the first ones kept, the new ones cleared), but
// clears on all threads only the new elements the sections will not write, so that each new page is
// first touched once, by the thread that fills it.
template <class List> void ISO_Surface_Resize(const ISO_Surface_List<List>& l, int n) {
    const std::int64_t kept = std::min(l.Items->Count(), std::max(n, 0));
    l.Items->Resize_Unset(n);
    if (n <= kept) return;
    const std::int64_t b = std::clamp<std::int64_t>(l.Write_Begin, kept, n);
    const std::int64_t e = std::clamp<std::int64_t>(l.Write_End, b, n);
    using T = typename List::Element;
    if (b > kept) Parallel_Fill(l.Items->Data() + kept, b - kept, T());
    if (n > e) Parallel_Fill(l.Items->Data() + e, n - e, T());
}

// Grows a group's lists to the capacities the appends pass through: at once to the last where no list
// is longer than the first capacity asks (each growth then keeps all and clears the rest), else one
// after the other as the appends would.
template <class Group, class Grow, class... List>
void ISO_Surface_Grow(Group& g, std::int32_t& capacity, const std::vector<std::int32_t>& grown, Grow grow,
                      ISO_Surface_List<List>... lists) {
    if (grown.empty()) return;
    bool longer = false;
    ((longer = longer || lists.Items->Count() > Group_Length(lists.Per, grown.front())), ...);
    if (longer) {
        for (const std::int32_t k : grown) grow(g, capacity = k);
        return;
    }
    capacity = grown.back();
    (ISO_Surface_Resize(lists, Group_Length(lists.Per, capacity)), ...);
}

// Writes the sections of one run into room already made, from point First_Point + 1 and triangle
// First_Facet + 1 on. The normals of the triangles are worked out a batch at a time after their
// corners (Normals), so that the square roots and divisions of many triangles overlap.
struct ISO_Write_Sink {
    double* XYZ;
    double* Value;
    std::int32_t* List1;
    std::int32_t* List2;
    std::int32_t* Corner;
    double* Normal;
    std::int32_t nPoint;
    std::int32_t nFacet;
    std::int32_t nNormal = nFacet; // triangles with their normal
    std::int32_t Append(const double* x, double level) {
        const std::int32_t p = ++nPoint;
        double* xyz = XYZ + 3 * (p - 1);
        xyz[0] = x[0], xyz[1] = x[1], xyz[2] = x[2];
        Value[p - 1] = level;
        List1[p - 1] = 0;
        List2[p - 1] = 0;
        return p;
    }
    void Facet(std::int32_t a, std::int32_t b, std::int32_t c) {
        std::int32_t* corner = Corner + 3 * nFacet++;
        corner[0] = a, corner[1] = b, corner[2] = c;
    }
    // The normals of the triangles written since the last call.
    void Normals() {
        for (std::int32_t k = nNormal; k < nFacet; ++k) {
            const std::int32_t* c = Corner + 3 * k;
            Tri_Unit_Normal(XYZ + 3 * (c[0] - 1), XYZ + 3 * (c[1] - 1), XYZ + 3 * (c[2] - 1), Normal + 3 * k);
        }
        nNormal = nFacet;
    }
    void Section(const ISO_Section& s, double level) {
        std::int32_t number[4];
        for (int i = 0; i < s.m; ++i) number[i] = Append(s.X(i), level);
        Facet(number[0], number[1], number[2]);
        if (s.m == 4) Facet(number[0], number[2], number[3]);
        if (nFacet - nNormal >= 256) Normals();
    }
};

std::int32_t ISO_Surface_Room(std::int32_t capacity, std::initializer_list<int> stored) {
    return std::min(capacity, std::min(stored));
}

} // namespace

void Pst_ISO_Surface_Body(const Model& body, ISO_Record& record) {
    ISO_Body_Field field;
    std::int32_t nlevel = 0;
    if (!ISO_Body_Levels(body, field, nlevel)) return;
    const std::int32_t ntet = std::max(0, std::min(body.T4.nPoly, body.T4.Poly.Count() / 4));
    const std::int32_t nhex = std::max(0, std::min(body.H8.nPoly, body.H8.Poly.Count() / 8));
    const std::int64_t elements = std::int64_t{ntet} + nhex;
    const std::int32_t point_step = std::max<std::int32_t>(body.E2.nEdge, 0);
    const std::int32_t facet_step = std::max({ntet, nhex, 0});
    const bool ascending = ISO_Surface_Ascending(nlevel);
    ISO_Point_Group& p = record.Point;
    ISO_Facet_Group& f = record.Facet;
    ISO_Reserve_Points(p, 0, point_step);
    ISO_Reserve_Triangles(f, 0, facet_step);
    // The sections are counted run by run on all threads; the growth that appending them one by one
    // would make is followed from those counts (a run within the room left needs no closer look, one
    // that outgrows it is followed section by section), so that the lists grow at once to the size
    // they would end at. The runs then write their sections side by side, each from its place.
    const int runs = Parallel_Run_Count(elements, ISO_SURFACE_GRAIN);
    std::vector<ISO_Total_Sink> totals(static_cast<std::size_t>(runs));
    Parallel_Runs(elements, ISO_SURFACE_GRAIN, [&](int r, std::int64_t b, std::int64_t e) {
        ISO_Surface_Walk<false>(body, field, ntet, b, e, nlevel, ascending,
                                totals[static_cast<std::size_t>(r)]);
    });
    ISO_Growth points{p.nPoint,
                      p.kPoint,
                      ISO_Surface_Room(p.kPoint, {p.XYZ.Count() / 3, p.Normal.Count() / 3, p.List1.Count(),
                                                  p.List2.Count()}),
                      point_step,
                      {}};
    ISO_Growth facets{f.nFacet,
                      f.kFacet,
                      ISO_Surface_Room(f.kFacet, {f.Corner.Count() / 3, f.Value.Count() / 3, f.List.Count(),
                                                  f.Value2.Count() / 3}),
                      facet_step,
                      {}};
    std::vector<std::int32_t> first_point(static_cast<std::size_t>(runs)), first_facet(first_point);
    for (int r = 0; r < runs; ++r) {
        const ISO_Total_Sink& t = totals[static_cast<std::size_t>(r)];
        first_point[static_cast<std::size_t>(r)] = points.Count;
        first_facet[static_cast<std::size_t>(r)] = facets.Count;
        if (points.Count + t.Points <= points.Room && facets.Count + t.Facets <= facets.Room) {
            points.Count += static_cast<std::int32_t>(t.Points);
            facets.Count += static_cast<std::int32_t>(t.Facets);
            continue;
        }
        for (const std::uint8_t m : t.Corners) {
            points.Add(m);
            facets.Add(m - 2);
        }
    }
    // Written: the coordinates, value and lists of the new points, the corners and normal of the new
    // triangles.
    const std::int64_t n0 = p.nPoint, n1 = points.Count, f0 = f.nFacet, f1 = facets.Count;
    ISO_Surface_Grow(
        p, p.kPoint, points.Grown, ISO_Grow_Lines, ISO_Surface_List<Array_R8>{&p.XYZ, 3, 3 * n0, 3 * n1},
        ISO_Surface_List<Array_R8>{&p.Normal, 3, n0, n1}, ISO_Surface_List<Array_I4>{&p.List1, 1, n0, n1},
        ISO_Surface_List<Array_I4>{&p.List2, 1, n0, n1});
    ISO_Surface_Grow(f, f.kFacet, facets.Grown, ISO_Grow_Triangles,
                     ISO_Surface_List<Array_I4>{&f.Corner, 3, 3 * f0, 3 * f1},
                     ISO_Surface_List<Array_R8>{&f.Value, 3, 0, 0},
                     ISO_Surface_List<Array_I4>{&f.List, 1, 0, 0},
                     ISO_Surface_List<Array_R8>{&f.Value2, 3, 3 * f0, 3 * f1});
    Parallel_Runs(elements, ISO_SURFACE_GRAIN, [&](int r, std::int64_t b, std::int64_t e) {
        ISO_Write_Sink write{p.XYZ.Data(),
                             p.Normal.Data(),
                             p.List1.Data(),
                             p.List2.Data(),
                             f.Corner.Data(),
                             f.Value2.Data(),
                             first_point[static_cast<std::size_t>(r)],
                             first_facet[static_cast<std::size_t>(r)]};
        ISO_Surface_Walk<true>(body, field, ntet, b, e, nlevel, ascending, write);
        write.Normals();
    });
    p.nPoint = points.Count;
    f.nFacet = facets.Count;
    p.nPoint2 = p.nPoint;
    f.nFacet2 = f.nFacet;
}
