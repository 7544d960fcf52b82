// Flow surfaces of a workpiece body: the surfaces of a linear family in a block of hexahedra or of
// tetrahedra lie on their planes and cover the whole section, also where a level passes through a node
// layer; elements that name a node outside the body or without values are left out; the family
// colours.
#include "flow_legend_fixture.h"

#include "post/post_flow_surfaces.h"

#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

// The unit cube as n x n x n hexahedra (corners 1 to 4 round the lower face, 5 to 8 above them), or
// each hexahedron as six tetrahedra; family i of a node is its coordinate i.
Model Flow_Surface_Test_Block(int n, bool tetrahedra) {
    Model m;
    Model_Reset(m);
    const int nodes = (n + 1) * (n + 1) * (n + 1);
    Model_Resize_V3(m, nodes);
    Model_Resize_R1(m, nodes);
    m.V3.nXYZ = m.R1.nVal = nodes;
    const auto node = [n](int i, int j, int k) { return 1 + i + (n + 1) * (j + (n + 1) * k); };
    for (int k = 0; k <= n; ++k)
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const int v = node(i, j, k);
                const double x[3] = {double(i) / n, double(j) / n, double(k) / n};
                std::copy(x, x + 3, m.V3.XYZ.At(3 * v - 2));
                std::copy(x, x + 3, m.R1.Val1.At(3 * v - 2));
            }
    m.Value_Min = 0, m.Value_Max = 1;
    std::vector<std::array<std::int32_t, 8>> hexes;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                hexes.push_back({node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k), node(i, j + 1, k),
                                 node(i, j, k + 1), node(i + 1, j, k + 1), node(i + 1, j + 1, k + 1),
                                 node(i, j + 1, k + 1)});
    if (!tetrahedra) {
        Model_Resize_H8(m, static_cast<int>(hexes.size()));
        m.H8.nPoly = static_cast<int>(hexes.size());
        for (std::size_t e = 0; e < hexes.size(); ++e)
            std::copy_n(hexes[e].data(), 8, m.H8.Poly.Data() + 8 * e);
        return m;
    }
    // A split of its own (five tetrahedra about the cube's main diagonal would not tile neighbours).
    const int split[6][4] = {{1, 2, 3, 7}, {1, 3, 4, 7}, {1, 4, 8, 7},
                             {1, 8, 5, 7}, {1, 5, 6, 7}, {1, 6, 2, 7}};
    Model_Resize_T4(m, 6 * static_cast<int>(hexes.size()));
    m.T4.nPoly = 6 * static_cast<int>(hexes.size());
    int t = 0;
    for (const auto& h : hexes)
        for (const auto& s : split) {
            for (int c = 0; c < 4; ++c) m.T4.Poly.Data()[4 * t + c] = h[s[c] - 1];
            ++t;
        }
    return m;
}

// Facet area by level (the x of its first corner, rounded to 1e-9), and checks every facet on the way:
// corners on one plane x = const, the normal unit along x or zero for a facet without area.
std::map<long long, double> Flow_Surface_Test_Areas(const ISO_Record& r) {
    std::map<long long, double> area;
    for (std::int32_t f = 1; f <= r.Facet.nFacet; ++f) {
        const double* p[3];
        for (int c = 0; c < 3; ++c) {
            const std::int32_t q = r.Facet.Corner(3 * f - 3 + c + 1);
            EXPECT_GE(q, 1);
            EXPECT_LE(q, r.Point.nPoint);
            p[c] = r.Point.XYZ.At(3 * q - 2);
        }
        EXPECT_NEAR(p[1][0], p[0][0], 1e-12);
        EXPECT_NEAR(p[2][0], p[0][0], 1e-12);
        double u[3], v[3];
        for (int k = 0; k < 3; ++k) u[k] = p[1][k] - p[0][k], v[k] = p[2][k] - p[0][k];
        const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                 u[0] * v[1] - u[1] * v[0]};
        const double a = 0.5 * std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
        const double* nrm = r.Facet.Value2.At(3 * f - 2);
        if (a > 1e-12) {
            EXPECT_NEAR(std::abs(nrm[0]), 1.0, 1e-12) << "facet " << f;
        }
        area[std::llround(p[0][0] * 1e9)] += a;
    }
    return area;
}

class Flow_Surfaces : public Flow_Legend_Fixture {
protected:
    void SetUp() override {
        Flow_Legend_Fixture::SetUp();
        PST_Flow_3D& f = PST.Flow3D;
        f.List_Choice = 2;
        f.Horizontal = 1, f.Vertical = 0, f.Rotational = 0;
    }
};

} // namespace

TEST_F(Flow_Surfaces, LinearFamilyGivesWholePlaneSections) {
    struct Case {
        const char* name;
        int n;
        bool tetrahedra;
        std::int32_t surfaces;
    };
    const Case cases[] = {
        {"hexahedra, levels between node layers", 3, false, 3},
        {"hexahedra, levels through node layers", 4, false, 3},
        {"tetrahedra, levels between node layers", 3, true, 4},
        {"tetrahedra, levels through node layers", 4, true, 3},
        {"one surface in the middle", 2, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Model body = Flow_Surface_Test_Block(c.n, c.tetrahedra);
        PST.Flow3D.nHorizontal = c.surfaces;
        ISO_Record r;
        Pst_Flow_Surface_Body(body, r);
        EXPECT_EQ(r.Point.nPoint2, r.Point.nPoint);
        EXPECT_EQ(r.Facet.nFacet2, r.Facet.nFacet);
        const auto areas = Flow_Surface_Test_Areas(r);
        ASSERT_EQ(static_cast<int>(areas.size()), c.surfaces);
        int j = 0;
        for (const auto& [x, a] : areas) {
            ++j;
            EXPECT_NEAR(x * 1e-9, double(j) / (c.surfaces + 1), 1e-9);
            EXPECT_NEAR(a, 1.0, 1e-9) << "level " << j;
        }
        // The first and the last surface of the family red, the others black; each point in its
        // facet's colour.
        for (std::int32_t f = 1; f <= r.Facet.nFacet; ++f) {
            const double x = r.Point.XYZ(3 * r.Facet.Corner(3 * f - 2) - 2);
            const int level = static_cast<int>(std::lround(x * (c.surfaces + 1)));
            const double red = level == 1 || level == c.surfaces ? 1.0 : 0.0;
            EXPECT_EQ(r.Facet.Value(3 * f - 2), red);
            EXPECT_EQ(r.Facet.Value(3 * f - 1), 0.0);
            EXPECT_EQ(r.Facet.Value(3 * f), 0.0);
            const std::int32_t q = r.Facet.Corner(3 * f);
            EXPECT_EQ(r.Point.Normal(3 * q - 2), red);
            EXPECT_EQ(r.Point.List1(q), 0);
        }
    }
}

TEST_F(Flow_Surfaces, SurfacesOfNeighbouringHexahedraMeetOnTheirCommonFaces) {
    // A family that is not linear within an element: the cut of each hexahedron depends on how its
    // faces are split, and two neighbours must split their common face alike for their surfaces to
    // meet there. Every facet side inside the block is then shared with another facet (the surfaces
    // are closed up to the block's outside); a crack shows as a side met once.
    Model body = Flow_Surface_Test_Block(3, false);
    const auto family = [](const double* x) {
        return 0.5 * x[0] + 0.3 * x[1] + 0.3 * x[1] * x[2] + 0.2 * x[0] * x[2] + 0.01;
    };
    for (std::int32_t v = 1; v <= body.V3.nXYZ; ++v)
        body.R1.Val1(3 * v - 2) = family(body.V3.XYZ.At(3 * v - 2));
    PST.Flow3D.nHorizontal = 3;
    ISO_Record r;
    Pst_Flow_Surface_Body(body, r);
    ASSERT_GT(r.Facet.nFacet, 0);

    // Points that coincide (each element brings its own) get one number.
    std::vector<int> same(static_cast<std::size_t>(r.Point.nPoint) + 1);
    for (std::int32_t p = 1; p <= r.Point.nPoint; ++p) {
        same[p] = p;
        for (std::int32_t q = 1; q < p; ++q) {
            const double* a = r.Point.XYZ.At(3 * p - 2);
            const double* b = r.Point.XYZ.At(3 * q - 2);
            if (std::abs(a[0] - b[0]) < 1e-9 && std::abs(a[1] - b[1]) < 1e-9 &&
                std::abs(a[2] - b[2]) < 1e-9) {
                same[p] = same[q];
                break;
            }
        }
    }
    std::map<std::pair<int, int>, int> sides;
    for (std::int32_t f = 1; f <= r.Facet.nFacet; ++f)
        for (int k = 0; k < 3; ++k) {
            const int a = same[r.Facet.Corner(3 * f - 2 + k)],
                      b = same[r.Facet.Corner(3 * f - 2 + (k + 1) % 3)];
            if (a != b) ++sides[std::minmax(a, b)];
        }
    const auto outside = [&](int a, int b) {
        const double* x = r.Point.XYZ.At(3 * a - 2);
        const double* y = r.Point.XYZ.At(3 * b - 2);
        for (int k = 0; k < 3; ++k)
            for (const double w : {0.0, 1.0})
                if (std::abs(x[k] - w) < 1e-9 && std::abs(y[k] - w) < 1e-9) return true;
        return false;
    };
    int open = 0;
    for (const auto& [side, count] : sides) {
        EXPECT_LE(count, 2);
        if (count == 1 && !outside(side.first, side.second)) ++open;
    }
    EXPECT_EQ(open, 0) << "facet sides inside the block met by one facet only";
}

TEST_F(Flow_Surfaces, ElementsWithoutNodesOrValuesAreLeftOut) {
    PST.Flow3D.nHorizontal = 1; // the surface x = 1/2
    const Model block = Flow_Surface_Test_Block(2, false);
    ISO_Record whole;
    Pst_Flow_Surface_Body(block, whole);
    ASSERT_NEAR(Flow_Surface_Test_Areas(whole).begin()->second, 1.0, 1e-9);

    struct Case {
        const char* name;
        std::function<void(Model&)> damage;
        double area;
    };
    const Case cases[] = {
        // Hexahedron 1 covers 0 <= y, z <= 1/2: a quarter of the section.
        {"a node number 0", [](Model& m) { m.H8.Poly(3) = 0; }, 0.75},
        {"a node number past the nodes", [](Model& m) { m.H8.Poly(3) = m.V3.nXYZ + 1; }, 0.75},
        {"a hexahedron count past the list", [](Model& m) { m.H8.nPoly += 5; }, 1.0},
        // Nodes 19 to 27 (z = 1) lose their values: the upper hexahedra go.
        {"values for the lower nodes only", [](Model& m) { m.R1.nVal = 18; }, 0.5},
        {"a value list shorter than the count", [](Model& m) { m.R1.Val1.Resize(3 * 18); }, 0.5},
        {"no values", [](Model& m) { m.R1.nVal = 0; }, 0.0},
        {"a node below the legend by more than 1", [](Model& m) { m.R1.Val1(1) = -2.0; }, 0.75},
        {"a flat body range", [](Model& m) { m.Value_Max = m.Value_Min; }, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model body = Flow_Surface_Test_Block(2, false);
        c.damage(body);
        ISO_Record r;
        Pst_Flow_Surface_Body(body, r);
        double area = 0;
        for (const auto& [x, a] : Flow_Surface_Test_Areas(r)) area += a;
        EXPECT_NEAR(area, c.area, 1e-9);
    }
}

TEST_F(Flow_Surfaces, FamilyColours) {
    PST_Flow_3D& f = PST.Flow3D;
    f.nHorizontal = 5, f.nVertical = 4, f.nRotational = 3;
    struct Case {
        std::int32_t shape, family, index;
        double value;
        std::array<double, 3> color;
    };
    const Case cases[] = {
        {2, 2, 1, 0.2, {0, 0.5, 0}}, {2, 1, 2, 0.3, {0, 0, 0}},   {2, 1, 5, 0.8, {1, 0, 0}},
        {3, 3, 3, 0.7, {0, 0, 1}},   {1, 1, 1, 0.2, {0, 0, 0}},   {1, 1, 1, 0.0005, {1, 0, 0}},
        {1, 1, 5, 0.8, {1, 0, 0}},   {1, 2, 1, 0.2, {0, 0.5, 0}}, {1, 3, 3, 0.7, {0, 0, 1}},
        {0, 1, 1, 0.0, {0, 0, 0}},   {4, 1, 1, 0.0, {0, 0, 0}},   {2, 4, 1, 0.0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "shape " << c.shape << " family " << c.family << " index " << c.index);
        f.List_Choice = c.shape;
        double color[3] = {-1, -1, -1};
        Flow_Family_Color(c.family, c.index, c.value, color);
        EXPECT_EQ((std::array<double, 3>{color[0], color[1], color[2]}), c.color);
    }
    // A cylinder's first family with a single surface colours it.
    f.List_Choice = 1;
    f.nHorizontal = 1;
    double color[3];
    Flow_Family_Color(1, 1, 0.5, color);
    EXPECT_EQ(color[0], 1.0);
}
