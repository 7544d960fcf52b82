// Iso surfaces of a body: the sections of single cells, the planes of f = x + 2y + 3z through a block
// of hexahedra and through its tetrahedra (on the plane, of the right area, closed inside the block,
// also where a level passes through nodes), and elements whose node numbers cannot be used.
#include "post/post_iso_surfaces.h"
#include "post_one_stage.h"

#include "base/parallel_parts.h"
#include "base/triangle_measure.h"
#include "iso_test_bodies.h"
#include "model/post_view/color_maps.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "post/post_contour_lines.h"
#include "post/post_step_data.h"
#include "post/tet_cut_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

struct Iso_Surface_Test_Reset {
    Iso_Surface_Test_Reset() {
        PST_Reset(PST);
        Color_Set_Defaults(0);
    }
    ~Iso_Surface_Test_Reset() {
        PST_Reset(PST);
        ISO_Reset(ISO);
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
    }
};

// Area and unit normal of facet f from its corners.
double Iso_Surface_Test_Area(const ISO_Record& r, int f, double* normal) {
    const double* a = r.Point.XYZ.At(3 * r.Facet.Corner(3 * f - 2) - 2);
    const double* b = r.Point.XYZ.At(3 * r.Facet.Corner(3 * f - 1) - 2);
    const double* c = r.Point.XYZ.At(3 * r.Facet.Corner(3 * f) - 2);
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                 v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double l = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    for (int k = 0; k < 3 && l > 0; ++k) normal[k] = w[k] / l;
    return 0.5 * l;
}

// The iso surfaces appended section by section as the header says, from the shared edge cut, cut
// patterns and growth routines: the record the kernel must leave, list for list.
void Iso_Surface_Test_Reference(const Model& body, ISO_Record& r) {
    ISO_Body_Field field;
    std::int32_t nlevel = 0;
    if (!ISO_Body_Levels(body, field, nlevel)) return;
    const int ntet = std::min(body.T4.nPoly, body.T4.Poly.Count() / 4);
    const int nhex = std::min(body.H8.nPoly, body.H8.Poly.Count() / 8);
    const int point_step = std::max(body.E2.nEdge, 0), facet_step = std::max({ntet, nhex, 0});
    ISO_Reserve_Points(r.Point, 0, point_step);
    ISO_Reserve_Triangles(r.Facet, 0, facet_step);
    const auto usable = [&](const std::int32_t* poly, int corners, double& lo, double& hi) {
        lo = HUGE_VAL, hi = -HUGE_VAL;
        for (int k = 0; k < corners; ++k) {
            if (!ISO_Node_Ok(field, poly[k]) || !std::isfinite(field.Value[poly[k] - 1])) return false;
            lo = std::min(lo, field.Value[poly[k] - 1]), hi = std::max(hi, field.Value[poly[k] - 1]);
        }
        return true;
    };
    const auto cell = [&](const std::int32_t* node) {
        double lo, hi;
        usable(node, 4, lo, hi);
        if (!(hi > lo)) return;
        for (int i = 1; i <= nlevel; ++i) {
            const double level = PST.Level[i];
            if (!(level > lo && level <= hi)) continue;
            int mask = 0, n = 0;
            ISO_Cut_Point cut[4];
            for (int e = 0; e < 6; ++e)
                if (ISO_Cut_Edge(field, node[TET_CUT_EDGES[e][0]], node[TET_CUT_EDGES[e][1]], level, cut[n]))
                    mask |= 1 << e, ++n;
            const Tet_Cut_Case* hit = Tet_Cut_Case_Of(mask);
            if (hit == nullptr) continue;
            if (hit->Exchange == 1) std::swap(cut[0], cut[1]);
            if (hit->Exchange == 2) std::swap(cut[2], cut[3]);
            std::vector<const ISO_Cut_Point*> kept;
            for (int k = 0; k < n; ++k)
                if (cut[k].Node == 0 || cut[k].Node != cut[(k + n - 1) % n].Node) kept.push_back(&cut[k]);
            const int m = static_cast<int>(kept.size());
            if (m < 3) continue;
            ISO_Reserve_Points(r.Point, m, point_step);
            ISO_Reserve_Triangles(r.Facet, m - 2, facet_step);
            std::int32_t number[4];
            for (int k = 0; k < m; ++k) number[k] = ISO_Append_Point(r.Point, kept[k]->X, level, 0, 0);
            for (int t = 0; t + 2 < m; ++t) {
                const int f = ++r.Facet.nFacet;
                const std::int32_t c[3] = {number[0], number[t + 1], number[t + 2]};
                for (int k = 0; k < 3; ++k) r.Facet.Corner(3 * f - 2 + k) = c[k];
                Tri_Unit_Normal(r.Point.XYZ.At(3 * c[0] - 2), r.Point.XYZ.At(3 * c[1] - 2),
                                r.Point.XYZ.At(3 * c[2] - 2), r.Facet.Value2.At(3 * f - 2));
            }
        }
    };
    double lo, hi;
    for (int t = 1; t <= ntet; ++t)
        if (usable(body.T4.Poly.At(4 * t - 3), 4, lo, hi)) cell(body.T4.Poly.At(4 * t - 3));
    for (int h = 1; h <= nhex; ++h) {
        const std::int32_t* poly = body.H8.Poly.At(8 * h - 7);
        if (!usable(poly, 8, lo, hi) || !(hi > lo)) continue;
        bool any = false;
        for (int i = 1; i <= nlevel; ++i) any = any || (PST.Level[i] > lo && PST.Level[i] <= hi);
        if (!any) continue;
        for (const int* c : TET_CUT_HEXA_SPLIT) {
            const std::int32_t node[4] = {poly[c[0] - 1], poly[c[1] - 1], poly[c[2] - 1], poly[c[3] - 1]};
            cell(node);
        }
    }
    r.Point.nPoint2 = r.Point.nPoint;
    r.Facet.nFacet2 = r.Facet.nFacet;
}

// Where two lists differ: their lengths or the first element whose bits differ; empty when equal.
template <class T> std::string Iso_Surface_Test_Differ(const Typed_Array<T>& a, const Typed_Array<T>& b) {
    if (a.Count() != b.Count())
        return "lengths " + std::to_string(a.Count()) + " / " + std::to_string(b.Count());
    for (int i = 0; i < a.Count(); ++i)
        if (std::memcmp(a.Data() + i, b.Data() + i, sizeof(T)) != 0)
            return "element " + std::to_string(i + 1);
    return "";
}

// Every count, capacity and list of two records, bit for bit.
void Iso_Surface_Test_Same(const ISO_Record& got, const ISO_Record& want) {
    EXPECT_EQ(got.Point.nPoint, want.Point.nPoint);
    EXPECT_EQ(got.Point.nPoint2, want.Point.nPoint2);
    EXPECT_EQ(got.Point.kPoint, want.Point.kPoint);
    EXPECT_EQ(got.Facet.nFacet, want.Facet.nFacet);
    EXPECT_EQ(got.Facet.nFacet2, want.Facet.nFacet2);
    EXPECT_EQ(got.Facet.kFacet, want.Facet.kFacet);
    EXPECT_EQ(Iso_Surface_Test_Differ(got.Point.XYZ, want.Point.XYZ), "") << "XYZ";
    EXPECT_EQ(Iso_Surface_Test_Differ(got.Point.Normal, want.Point.Normal), "") << "values";
    EXPECT_EQ(Iso_Surface_Test_Differ(got.Point.List1, want.Point.List1), "") << "List1";
    EXPECT_EQ(Iso_Surface_Test_Differ(got.Point.List2, want.Point.List2), "") << "List2";
    EXPECT_EQ(Iso_Surface_Test_Differ(got.Facet.Corner, want.Facet.Corner), "") << "corners";
    EXPECT_EQ(Iso_Surface_Test_Differ(got.Facet.Value2, want.Facet.Value2), "") << "normals";
    EXPECT_EQ(Iso_Surface_Test_Differ(got.Facet.Value, want.Facet.Value), "") << "Value";
    EXPECT_EQ(Iso_Surface_Test_Differ(got.Facet.List, want.Facet.List), "") << "List";
}

} // namespace

// One tetrahedron (0,0,0), (1,0,0), (0,1,0), (0,0,1) at the level 5 (legend 0 to 10, one band).
TEST(Pst_ISO_Surface_Body, CellSectionsByPatternWithCornersOnTheLevelMended) {
    Iso_Surface_Test_Reset reset;
    struct Case {
        const char* Name;
        std::vector<double> Values;
        int Facets;
        double Area;
        std::vector<std::vector<double>> Corners; // of the first facet, when given
    };
    const double half_root2 = 0.25 * std::sqrt(2.0);
    const std::vector<Case> cases = {
        {"corner 4 apart", {0, 0, 0, 10}, 1, 0.125, {{0, 0, 0.5}, {0.5, 0, 0.5}, {0, 0.5, 0.5}}},
        {"corner 1 apart", {10, 0, 0, 0}, 1, std::sqrt(3.0) / 8, {{0.5, 0, 0}, {0, 0.5, 0}, {0, 0, 0.5}}},
        {"corners 1, 2 against 3, 4, order kept",
         {0, 0, 10, 10},
         2,
         half_root2,
         {{0.5, 0.5, 0}, {0, 0.5, 0}, {0, 0, 0.5}}},
        {"corners 1, 4 against 2, 3, first two exchanged",
         {0, 10, 10, 0},
         2,
         half_root2,
         {{0, 0.5, 0}, {0.5, 0, 0}, {0.5, 0, 0.5}}},
        {"corners 1, 3 against 2, 4, last two exchanged", {0, 10, 0, 10}, 2, half_root2, {}},
        {"corner 2 on the level, corner 1 apart below",
         {0, 5, 10, 10},
         1,
         0.375,
         {{1, 0, 0}, {0, 0.5, 0}, {0, 0, 0.5}}},
        {"corner 1 on the level and apart: a point", {5, 0, 0, 0}, 0, 0, {}},
        {"corner 1 on the level, the others above", {5, 10, 10, 10}, 0, 0, {}},
        {"corners 1 and 2 on the level: an edge", {5, 5, 0, 0}, 0, 0, {}},
        {"corner 1 on the level with corner 2 above: a triangle",
         {5, 10, 0, 0},
         1,
         std::sqrt(3.0) / 8,
         {{0.5, 0.5, 0}, {0, 0, 0}, {0.5, 0, 0.5}}},
        {"all at the level", {5, 5, 5, 5}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        Model body;
        iso_test::Set_Nodes(body, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1});
        body.T4.nPoly = 1;
        body.T4.Poly.Alloc(4);
        for (int k = 1; k <= 4; ++k) body.T4.Poly(k) = k;
        body.R1.nVal = 4;
        body.R1.Val1.Alloc(4);
        for (int k = 1; k <= 4; ++k) body.R1.Val1(k) = c.Values[k - 1];
        body.Value_Min = 0, body.Value_Max = 10;
        iso_test::Legend(0, 10, 1);
        ISO_Record r;
        Pst_ISO_Surface_Body(body, r);
        ASSERT_EQ(r.Facet.nFacet, c.Facets) << c.Name;
        EXPECT_EQ(r.Facet.nFacet2, r.Facet.nFacet);
        EXPECT_EQ(r.Point.nPoint2, r.Point.nPoint);
        double area = 0, first[3] = {};
        for (int f = 1; f <= c.Facets; ++f) {
            double n[3] = {};
            area += Iso_Surface_Test_Area(r, f, n);
            if (f == 1) std::copy(n, n + 3, first);
            // The stored normal is the corners' own, and both halves of a quadrilateral face alike.
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(r.Facet.Value2(3 * f - 2 + k), n[k], 1e-12) << c.Name;
                EXPECT_NEAR(n[k], first[k], 1e-12) << c.Name;
            }
        }
        EXPECT_NEAR(area, c.Area, 1e-12) << c.Name;
        for (int p = 1; p <= r.Point.nPoint; ++p) {
            EXPECT_EQ(r.Point.List1(p), 0) << c.Name;
            EXPECT_EQ(r.Point.Normal(p), 5.0) << c.Name;
        }
        for (size_t k = 0; k < c.Corners.size(); ++k)
            for (int d = 0; d < 3; ++d)
                EXPECT_NEAR(r.Point.XYZ.At(3 * r.Facet.Corner(int(k) + 1) - 2)[d], c.Corners[k][d], 1e-15)
                    << c.Name << " corner " << k + 1;
    }
}

// f = x + 2y + 3z on the unit cube as a block of hexahedra and as their tetrahedra, legend 0 to 6 with
// 11 bands (levels 0.5 .. 5.5). The section of the plane f = L has the area of its projection on
// z = 0 (worked out by hand: 1/16, 1/4, 1/2, 3/4, 15/16, 1, then back) times sqrt(14) / 3. With cubes
// of side 1/2 every level passes through nodes; of side 1/3 every second one.
TEST(Pst_ISO_Surface_Body, PlanesThroughABlockLieOnTheLevelHaveTheSectionAreaAndClose) {
    Iso_Surface_Test_Reset reset;
    const double projected[12] = {0, 1 / 16.,  1 / 4., 1 / 2., 3 / 4., 15 / 16.,
                                  1, 15 / 16., 3 / 4., 1 / 2., 1 / 4., 1 / 16.};
    struct Case {
        int Divisions;
        bool Tets;
    };
    for (const Case c : {Case{2, false}, Case{2, true}, Case{3, false}, Case{3, true}, Case{5, false}}) {
        const std::string name = std::to_string(c.Divisions) + (c.Tets ? " tetrahedra" : " hexahedra");
        Model body;
        iso_test::Block(body, c.Divisions, c.Divisions, c.Divisions, 1.0 / c.Divisions, c.Tets);
        iso_test::Field(body, [](const double* x) { return x[0] + 2 * x[1] + 3 * x[2]; });
        iso_test::Legend(0, 6, 11);
        ISO_Record r;
        Pst_ISO_Surface_Body(body, r);
        ASSERT_GT(r.Facet.nFacet, 0) << name;
        for (int p = 1; p <= r.Point.nPoint; ++p) {
            const double* x = r.Point.XYZ.At(3 * p - 2);
            EXPECT_NEAR(x[0] + 2 * x[1] + 3 * x[2], r.Point.Normal(p), 1e-12) << name;
        }
        for (int i = 1; i <= 11; ++i) {
            const double level = 0.5 * i;
            double area = 0;
            // Edges of the welded facets: used twice inside the block, once only on its faces.
            std::map<std::vector<double>, int> weld;
            auto id = [&](int p) {
                const double* x = r.Point.XYZ.At(3 * p - 2);
                return weld.emplace(std::vector<double>(x, x + 3), int(weld.size())).first->second;
            };
            std::map<std::pair<int, int>, int> uses;
            std::map<int, const double*> place;
            for (int f = 1; f <= r.Facet.nFacet; ++f) {
                const int* corner = r.Facet.Corner.At(3 * f - 2);
                if (r.Point.Normal(corner[0]) != level) continue;
                double n[3] = {};
                const double a = Iso_Surface_Test_Area(r, f, n);
                EXPECT_GT(a, 0) << name << " level " << i;
                area += a;
                const double* stored = r.Facet.Value2.At(3 * f - 2);
                EXPECT_NEAR(std::sqrt(stored[0] * stored[0] + stored[1] * stored[1] + stored[2] * stored[2]),
                            1, 1e-12);
                int w[3];
                for (int k = 0; k < 3; ++k) {
                    w[k] = id(corner[k]);
                    place[w[k]] = r.Point.XYZ.At(3 * corner[k] - 2);
                }
                for (int k = 0; k < 3; ++k) ++uses[std::minmax(w[k], w[(k + 1) % 3])];
            }
            EXPECT_NEAR(area, projected[i] * std::sqrt(14.0) / 3, 1e-12) << name << " level " << i;
            int open_inside = 0, bad = 0;
            for (const auto& [edge, n] : uses) {
                if (n == 2) continue;
                const double* a = place[edge.first];
                const double* b = place[edge.second];
                bool on_face = false;
                for (int d = 0; d < 3; ++d)
                    for (double side : {0.0, 1.0})
                        on_face |= std::fabs(a[d] - side) < 1e-12 && std::fabs(b[d] - side) < 1e-12;
                if (n != 1) ++bad;
                if (n == 1 && !on_face) ++open_inside;
            }
            EXPECT_EQ(open_inside, 0) << name << " level " << i;
            EXPECT_EQ(bad, 0) << name << " level " << i;
        }
    }
}

TEST(Pst_ISO_Surface_Body, UnusableElementsAreSkippedAndSurfaceBodiesGetNoFacets) {
    Iso_Surface_Test_Reset reset;
    auto build = [](Model& m, bool tets) {
        iso_test::Block(m, 2, 2, 2, 0.5, tets);
        iso_test::Field(m, [](const double* x) { return x[0] + 2 * x[1] + 3 * x[2] + 0.01; });
        iso_test::Legend(0, 6, 11);
    };
    struct Case {
        const char* Name;
        bool Tets;
        std::function<void(Model&)> Spoil;
        int Elements_Lost; // of 8 hexahedra or 48 tetrahedra
    };
    const std::vector<Case> cases = {
        {"hexahedron node 0", false, [](Model& m) { m.H8.Poly(8 * 3 - 1) = 0; }, 1},
        {"hexahedron node beyond the nodes", false, [](Model& m) { m.H8.Poly(8 * 3 - 1) = m.V3.nXYZ + 1; },
         1},
        {"tetrahedron node without a value", true, [](Model& m) { m.R1.nVal = m.T4.Poly(4 * 48) - 1; }, -1},
        {"tetrahedron count beyond the list", true, [](Model& m) { m.T4.nPoly = 1000; }, 0},
        {"hexahedron count beyond the list", false, [](Model& m) { m.H8.nPoly = 1000; }, 0},
    };
    for (const Case& c : cases) {
        Model plain, body;
        build(plain, c.Tets);
        build(body, c.Tets);
        c.Spoil(body);
        ISO_Record all, r;
        Pst_ISO_Surface_Body(plain, all);
        Pst_ISO_Surface_Body(body, r);
        if (c.Elements_Lost == 0) {
            EXPECT_EQ(r.Facet.nFacet, all.Facet.nFacet) << c.Name;
        } else {
            EXPECT_LT(r.Facet.nFacet, all.Facet.nFacet) << c.Name;
            EXPECT_GT(r.Facet.nFacet, 0) << c.Name;
        }
        for (int k = 1; k <= 3 * r.Facet.nFacet; ++k) {
            const int p = r.Facet.Corner(k);
            ASSERT_TRUE(p >= 1 && p <= r.Point.nPoint) << c.Name;
            EXPECT_TRUE(std::isfinite(r.Point.XYZ(3 * p - 2))) << c.Name;
        }
    }
    // A surface body: iso lines, no facets.
    Model surface;
    iso_test::Cube_Surface(surface, 3, false);
    iso_test::Field(surface, [](const double* x) { return x[0]; });
    iso_test::Legend(0, 1, 3);
    ISO_Record r;
    Pst_ISO_Surface_Body(surface, r);
    EXPECT_EQ(r.Facet.nFacet, 0);
    EXPECT_EQ(r.Point.nPoint, 0);
}

// In the iso-surface display the step preparation gives each shown workpiece its iso lines on the
// surface (kind 1) and then its iso surfaces (kind 0) in one record.
TEST(Pst_ISO_Surface_Body, IsoSurfaceDisplayPreparesLinesThenSurfaces) {
    Iso_Surface_Test_Reset reset;
    ISO_Reset(ISO);
    PST_Resize_WPCS(PST.WPCS, 1);
    Post_Test_One_Stage_Step();
    Model& body = PST.WPCS(1);
    iso_test::Block(body, 2, 2, 2, 0.5, false);
    // Its outer faces as quadrilaterals carry the iso lines.
    iso_test::Edge_Numbers edges;
    iso_test::Set_Faces(body, 4, {1, 2, 5, 4, 2, 3, 6, 5}, edges);
    iso_test::Field(body, [](const double* x) { return x[0]; });
    iso_test::Legend(0, 1, 3);
    PST.Contour_Display = 3;
    Pst_Step_Contour_Lines();
    Pst_Step_ISO_Surfaces();
    ASSERT_EQ(ISO.nWPCS, 1);
    const ISO_Record& r = ISO.WPCS(1);
    ASSERT_GT(r.Segment.nSegment, 0);
    ASSERT_GT(r.Facet.nFacet, 0);
    int kind_changes = 0;
    for (int p = 2; p <= r.Point.nPoint; ++p) kind_changes += r.Point.List1(p) != r.Point.List1(p - 1);
    EXPECT_EQ(r.Point.List1(1), 1);
    EXPECT_EQ(r.Point.List1(r.Point.nPoint), 0);
    EXPECT_EQ(kind_changes, 1);
    EXPECT_EQ(r.Point.nPoint2, r.Point.nPoint);
    EXPECT_EQ(r.Segment.nSegment2, r.Segment.nSegment);
    // Planes x = 1/4, 1/2, 3/4 through the unit cube: area 1 each.
    double area = 0, n[3];
    for (int f = 1; f <= r.Facet.nFacet; ++f) area += Iso_Surface_Test_Area(r, f, n);
    EXPECT_NEAR(area, 3.0, 1e-12);
}

// The surfaces of bodies of every kind are the ones appending section by section gives, bit for bit
// in every list, count and capacity: hexahedra and tetrahedra of a curved field, both in one body,
// levels through nodes and along layers of them, iso values out of order and repeated, spoilt elements among
// good ones, records that already hold points (small growth steps, lists longer than their capacity) and
// records emptied for the next step after a cut (the storage kept: room enough, stale entries beyond the
// counts, too little room).
TEST(Pst_ISO_Surface_Body, SurfacesAreThoseOfAppendingSectionBySectionBitForBit) {
    Iso_Surface_Test_Reset reset;
    const auto curved = [](const double* x) {
        return x[0] + 2 * x[1] + 3 * x[2] + 0.7 * x[0] * x[1] - x[2] * x[2];
    };
    struct Case {
        const char* Name;
        std::function<void(Model&)> Build;
        std::function<void(const Model&, ISO_Record&)> Before; // the record's state before the call
    };
    const auto block = [&](Model& m, bool tets) {
        iso_test::Block(m, 5, 4, 3, 0.25, tets);
        iso_test::Field(m, curved);
        iso_test::Legend(m.Value_Min, m.Value_Max, 11);
    };
    const auto none = [](const Model&, ISO_Record&) {};
    // The record emptied as before each step after a cut of the body, or of a block of d^3 elements
    // of the same kind.
    const auto emptied_after = [&](int d) {
        return [d, curved](const Model& m, ISO_Record& r) {
            Model other;
            if (d > 0) {
                iso_test::Block(other, d, d, d, 1.0 / d, m.T4.nPoly > 0);
                iso_test::Field(other, curved);
            }
            Iso_Surface_Test_Reference(d > 0 ? other : m, r);
            ISO_Clear_Record(r);
        };
    };
    const std::vector<Case> cases = {
        {"hexahedra", [&](Model& m) { block(m, false); }, none},
        {"tetrahedra", [&](Model& m) { block(m, true); }, none},
        {"tetrahedra and hexahedra in one body",
         [&](Model& m) {
             Model tets;
             block(tets, true);
             block(m, false);
             m.T4 = tets.T4;
         },
         none},
        {"levels through nodes",
         [&](Model& m) {
             iso_test::Block(m, 4, 3, 3, 1.0, false);
             iso_test::Field(m, [](const double* x) { return x[0] + x[1] + 2 * x[2]; });
             iso_test::Legend(0, 12, 11);
         },
         none},
        {"levels along layers of nodes",
         [&](Model& m) {
             iso_test::Block(m, 3, 3, 4, 1.0, false);
             iso_test::Field(m, [](const double* x) { return x[2]; });
             iso_test::Legend(0, 4, 3);
         },
         none},
        {"iso values out of order and repeated",
         [&](Model& m) {
             block(m, false);
             PST.Contour_Mode[40] = 7;
             const double levels[] = {2.5, 0.5, 0.5, 1.75, -3, 3.25, 1.0};
             PST.nLevel = 7;
             for (int i = 1; i <= 7; ++i) PST.Level[i] = levels[i - 1];
         },
         none},
        {"spoilt elements among good ones",
         [&](Model& m) {
             block(m, false);
             m.H8.Poly(8 * 7 - 2) = 0;
             m.R1.Val1(m.H8.Poly(8 * 20)) = std::nan("");
         },
         none},
        {"a record holding points, growth steps of one",
         [&](Model& m) {
             block(m, false);
             m.E2.nEdge = 1;
         },
         [](const Model&, ISO_Record& r) {
             ISO_Grow_Lines(r.Point, 6);
             r.Point.kPoint = 6, r.Point.nPoint = 5;
             for (int i = 1; i <= 18; ++i) r.Point.XYZ(i) = i;
         }},
        {"lists longer than their capacity", [&](Model& m) { block(m, true); },
         [](const Model&, ISO_Record& r) {
             ISO_Grow_Lines(r.Point, 4000);
             ISO_Grow_Triangles(r.Facet, 3000);
             for (int i = 1; i <= 12000; ++i) r.Point.XYZ(i) = 0.5 * i;
             for (int i = 1; i <= 9000; ++i) r.Facet.Corner(i) = i;
             r.Point.kPoint = 3, r.Point.nPoint = 2, r.Facet.kFacet = 2, r.Facet.nFacet = 1;
         }},
        {"emptied after a cut of the same body", [&](Model& m) { block(m, false); }, emptied_after(0)},
        {"emptied after a cut of a larger body, stale entries beyond the counts",
         [&](Model& m) { block(m, false); }, emptied_after(7)},
        {"emptied after a cut of a smaller body, grown", [&](Model& m) { block(m, true); }, emptied_after(2)},
    };
    // Runs as short as one element, so that these small bodies are spread over the threads as large
    // ones are.
    Set_Parallel_Short_Runs(true);
    for (const int threads : {1, 4}) {
        Set_Parallel_Threads(threads);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", " + std::to_string(threads) + " threads");
            PST_Reset(PST);
            Model body;
            c.Build(body);
            ISO_Record got, want;
            c.Before(body, got);
            c.Before(body, want);
            Pst_ISO_Surface_Body(body, got);
            Iso_Surface_Test_Reference(body, want);
            ASSERT_GT(want.Facet.nFacet, 20);
            EXPECT_EQ(want.Point.nPoint2, want.Point.nPoint);
            EXPECT_EQ(want.Facet.nFacet2, want.Facet.nFacet);
            Iso_Surface_Test_Same(got, want);
        }
    }
    Set_Parallel_Threads(0);
    Set_Parallel_Short_Runs(false);
}

// The post view cuts each step into the record it emptied (ISO_Clear_Record keeps the storage): cut
// again for the same body, a record is bit for bit the one a new record gets, on one thread and several,
// with runs of the default length and as short as one element.
TEST(Pst_ISO_Surface_Body, CutAgainIntoTheEmptiedRecordGivesTheNewRecordsSurfaces) {
    Iso_Surface_Test_Reset reset;
    Model body;
    iso_test::Block(body, 12, 11, 10, 0.1, false);
    iso_test::Field(body,
                    [](const double* x) { return x[0] + 2 * x[1] + 3 * x[2] + 0.2 * std::sin(7 * x[0]); });
    iso_test::Legend(body.Value_Min, body.Value_Max, 11);
    for (const bool short_runs : {false, true}) {
        Set_Parallel_Short_Runs(short_runs);
        for (const int threads : {1, 4}) {
            SCOPED_TRACE(std::to_string(threads) + " threads" + (short_runs ? ", short runs" : ""));
            Set_Parallel_Threads(threads);
            ISO_Record fresh, again;
            Pst_ISO_Surface_Body(body, fresh);
            for (int cut = 1; cut <= 3; ++cut) {
                ISO_Clear_Record(again);
                Pst_ISO_Surface_Body(body, again);
            }
            ASSERT_GT(fresh.Facet.nFacet, 1000);
            Iso_Surface_Test_Same(again, fresh);
        }
    }
    Set_Parallel_Threads(0);
    Set_Parallel_Short_Runs(false);
}
