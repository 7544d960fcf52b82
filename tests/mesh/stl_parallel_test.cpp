// The groupings of the STL compaction spread over threads give what the plain groupings give: the
// vertex order of the row sort, the repeated triangles and the edges of the row grouping, on random
// and on axis-aligned data, on 1, 3 and 8 threads (runs cut short, so that small data are spread as
// large data are). The outline marks, angles and findings are those of one thread.
#include "base/parallel_parts.h"
#include "base/row_sort.h"
#include "mesh/stl_compact.h"
#include "mesh/stl_outline.h"
#include "platform/log.h"
#include "stl_mesh_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

class STL_Parallel_Groups : public ::testing::Test {
protected:
    void TearDown() override {
        Set_Parallel_Threads(0);
        Set_Parallel_Short_Runs(false);
    }
    static void Use(int threads) {
        Set_Parallel_Threads(threads);
        Set_Parallel_Short_Runs(threads > 1);
    }
};

const int THREADS[] = {1, 3, 8};

// Distinct points: random ones, and a lattice on the coordinate planes with values closer than the
// sort's tolerance and -0 beside 0 (the runs the sort must put in order value by value).
std::vector<float> Points(bool lattice) {
    std::mt19937 random(3);
    std::vector<float> p;
    if (!lattice) {
        std::uniform_real_distribution<float> u(-50.0f, 50.0f);
        for (int i = 0; i < 3 * 2000; ++i) p.push_back(u(random));
        return p;
    }
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            for (int side = 0; side < 3; ++side) {
                const float a = static_cast<float>(i) + (j % 3 == 0 ? 1e-5f * static_cast<float>(j) : 0.0f);
                const float b = static_cast<float>(j);
                const float zero = (i + j) % 2 == 0 ? -0.0f : 0.0f;
                if (side == 0) p.insert(p.end(), {zero, a, b});
                if (side == 1) p.insert(p.end(), {a, zero, b});
                if (side == 2) p.insert(p.end(), {a, b, 5.0f + zero});
            }
    // Points shuffled, so that the sort has work to do.
    std::vector<int> order(p.size() / 3);
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), random);
    std::vector<float> q;
    for (int i : order) q.insert(q.end(), p.begin() + 3 * i, p.begin() + 3 * i + 3);
    return q;
}

TEST_F(STL_Parallel_Groups, DistinctRowSortEqualsTheRowSort) {
    for (const bool lattice : {false, true}) {
        SCOPED_TRACE(lattice ? "lattice" : "random");
        const std::vector<float> points = Points(lattice);
        const int n = static_cast<int>(points.size() / 3);
        std::vector<float> keys = points;
        std::vector<int> rank(n), order(n);
        for (int i = 0; i < n; ++i) rank[i] = i % 5 == 0 ? -(i + 1) : i + 1; // marks pass through
        std::vector<int> want_rank = rank, want_order(n);
        Sort_Rows_R4(want_rank.data(), want_order.data(), keys.data(), n, 3);
        const std::vector<float> want_keys = keys;
        for (const int threads : THREADS) {
            Use(threads);
            std::vector<float> k = points;
            std::vector<int> r(rank.begin(), rank.end()), o(n);
            Sort_Distinct_Rows_R4(r.data(), o.data(), k.data(), n, 3);
            EXPECT_EQ(k, want_keys) << threads << " threads";
            EXPECT_EQ(r, want_rank) << threads << " threads";
            EXPECT_EQ(o, want_order) << threads << " threads";
        }
    }
    // Rows that are not distinct are sorted as the row sort sorts them.
    std::vector<float> twice = {1, 2, 3, 0, 0, 0, 1, 2, 3, -0.0f, 0, 0};
    std::vector<float> a = twice, b = twice;
    std::vector<int> ra = {1, 2, 3, 4}, rb = ra, oa(4), ob(4);
    Use(3);
    Sort_Distinct_Rows_R4(ra.data(), oa.data(), a.data(), 4, 3);
    Sort_Rows_R4(rb.data(), ob.data(), b.data(), 4, 3);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ra, rb);
}

// Stl_Parallel_Triangles over `vertices` vertex numbers, many repeated (some turned), as rows of three; on an
// axis-aligned grid (neighbouring numbers) or at random.
std::vector<std::int32_t> Stl_Parallel_Triangles(bool grid, int vertices) {
    std::mt19937 random(5);
    std::vector<std::int32_t> f;
    if (grid) {
        const int n = 20;
        for (int i = 0; i + 1 < n; ++i)
            for (int j = 0; j + 1 < n; ++j) {
                const int a = i * n + j + 1, b = a + 1, c = a + n + 1, d = a + n;
                f.insert(f.end(), {a, b, c, a, c, d});
            }
    } else {
        std::uniform_int_distribution<int> v(1, vertices);
        for (int k = 0; k < 1500; ++k) {
            int a = v(random), b = v(random), c = v(random);
            while (b == a) b = v(random);
            while (c == a || c == b) c = v(random);
            f.insert(f.end(), {a, b, c});
        }
    }
    const std::size_t count = f.size() / 3;
    for (std::size_t t = 0; t < count; t += 7) f.insert(f.end(), {f[3 * t], f[3 * t + 1], f[3 * t + 2]});
    for (std::size_t t = 2; t < count; t += 11) f.insert(f.end(), {f[3 * t + 2], f[3 * t + 1], f[3 * t]});
    return f;
}

TEST_F(STL_Parallel_Groups, RepeatedTrianglesAsTheRowGroupingFindsThem) {
    for (const bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "grid" : "random");
        const std::vector<std::int32_t> rows = Stl_Parallel_Triangles(grid, 300);
        const int n = static_cast<int>(rows.size() / 3);
        // The row grouping of the rows in ascending form, ids carrying the orientation signs.
        std::vector<std::int32_t> want = rows;
        std::vector<int> ids(n), flags(n);
        for (int j = 0; j < n; ++j) ids[j] = (j + 1) * STL_Canonical_Triangle(want.data() + 3 * j);
        int groups = n, singles = 0;
        Group_Equal_Rows_Hashed_I4(ids.data(), flags.data(), want.data(), groups, singles, 3);
        for (const int threads : THREADS) {
            Use(threads);
            std::vector<std::int32_t> face = rows;
            Array_I4 first, second;
            first.Resize(n);
            second.Resize(n);
            ASSERT_EQ(STL_Group_Triangles(face.data(), n, first, second), groups) << threads << " threads";
            EXPECT_TRUE(std::equal(face.begin(), face.begin() + 3 * groups, want.begin())) << threads;
            EXPECT_TRUE(std::equal(first.begin(), first.end(), ids.begin())) << threads << " threads";
            EXPECT_TRUE(std::equal(second.begin(), second.begin() + groups, flags.begin())) << threads;
        }
        // The merge keeps the last member of each group, in its orientation.
        std::vector<int> last(groups + 1, 0);
        for (int j = 0; j < n; ++j) last[std::abs(ids[j])] = ids[j] < 0 ? -(j + 1) : j + 1;
        for (const int threads : THREADS) {
            Use(threads);
            std::vector<std::int32_t> face = rows;
            Array_I4 first, second;
            first.Resize(n);
            second.Resize(n);
            ASSERT_EQ(STL_Merge_Repeated_Triangles(face.data(), n, first, second), groups);
            for (int g = 1; g <= groups; ++g) {
                ASSERT_EQ(first(g), last[g]) << threads << " threads, group " << g;
                const std::int32_t* kept = rows.data() + 3 * (std::abs(last[g]) - 1);
                // The corners of the member, turned to the same start.
                std::vector<std::int32_t> got(face.begin() + 3 * (g - 1), face.begin() + 3 * g);
                std::vector<std::int32_t> member(kept, kept + 3);
                std::rotate(member.begin(), std::min_element(member.begin(), member.end()), member.end());
                std::rotate(got.begin(), std::min_element(got.begin(), got.end()), got.end());
                EXPECT_EQ(got, member) << threads << " threads, group " << g;
            }
        }
    }
}

// Edges of a surface (the triangles already distinct): the distinct vertex pairs in order, the slots,
// the first two triangles on each edge and the further ones marked, as the row grouping and a walk in
// triangle order give them.
TEST_F(STL_Parallel_Groups, EdgesAsTheRowGroupingFindsThem) {
    for (const bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "grid" : "random");
        std::vector<std::int32_t> rows = Stl_Parallel_Triangles(grid, 60);
        int nf = static_cast<int>(rows.size() / 3);
        {
            Array_I4 first, second;
            first.Resize(nf);
            second.Resize(nf);
            nf = STL_Merge_Repeated_Triangles(rows.data(), nf, first, second);
            rows.resize(3 * static_cast<std::size_t>(nf));
        }
        // The reference: raw edges grouped by the row grouping, sides taken in triangle order.
        std::vector<std::int32_t> raw(6 * nf);
        std::vector<int> number(3 * nf), flags(3 * nf);
        for (int t = 0; t < nf; ++t)
            for (int k = 0; k < 3; ++k) {
                const std::int32_t a = rows[3 * t + k], b = rows[3 * t + (k + 1) % 3];
                raw[2 * (3 * t + k)] = std::min(a, b);
                raw[2 * (3 * t + k) + 1] = std::max(a, b);
                number[3 * t + k] = 3 * t + k + 1;
            }
        int edges = 3 * nf, singles = 0;
        Group_Equal_Rows_Hashed_I4(number.data(), flags.data(), raw.data(), edges, singles, 2);
        std::vector<int> sides(2 * edges, 0), type(edges, 1);
        int multi = 0;
        for (int i = 0; i < 3 * nf; ++i) {
            const int e = number[i] - 1;
            if (sides[2 * e] == 0)
                sides[2 * e] = i / 3 + 1;
            else if (sides[2 * e + 1] == 0)
                sides[2 * e + 1] = i / 3 + 1;
            else
                ++multi, type[e] = STL_EDGE_NONMANIFOLD;
        }
        if (!grid) {
            EXPECT_GT(multi, 0);
        }
        for (const int threads : THREADS) {
            Use(threads);
            Array_I4 face, face_edge, edge, edge_face, edge_type, first, second;
            face.Resize(3 * nf);
            std::copy(rows.begin(), rows.end(), face.begin());
            face_edge.Resize(3 * nf);
            edge.Resize(6 * nf);
            edge_face.Resize(6 * nf);
            edge_type.Resize(3 * nf);
            first.Resize(3 * nf);
            second.Resize(3 * nf);
            std::int32_t nface = nf, nedge = 0, nmulti = 0;
            STL_Surface_Lists s{face, face_edge, nface, edge, edge_face, edge_type, nedge, nmulti};
            STL_Build_Edges(
                s, first, second, [](int) {}, false);
            ASSERT_EQ(nedge, edges) << threads << " threads";
            EXPECT_TRUE(std::equal(edge.begin(), edge.begin() + 2 * edges, raw.begin())) << threads;
            EXPECT_TRUE(std::equal(face_edge.begin(), face_edge.end(), number.begin())) << threads;
            EXPECT_TRUE(std::equal(edge_face.begin(), edge_face.begin() + 2 * edges, sides.begin()))
                << threads;
            EXPECT_TRUE(std::equal(edge_type.begin(), edge_type.begin() + edges, type.begin())) << threads;
            EXPECT_EQ(nmulti, multi) << threads << " threads";
        }
    }
}

// A bumpy open sheet: bends of every size and triangles of unequal size, open edges on its rim and
// a few triangles without a normal, whose marks depend on the order the edges are examined in.
TEST_F(STL_Parallel_Groups, OutlineAsOnOneThread) {
    using namespace stl_fixture;
    const int n = 40;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> bump(-0.4f, 0.4f), shift(-0.3f, 0.3f);
    std::vector<Stl_Point> points;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const bool inside = i > 0 && j > 0 && i < n && j < n;
            points.push_back({static_cast<float>(i) + (inside ? shift(random) : 0.0f),
                              static_cast<float>(j) + (inside ? shift(random) : 0.0f),
                              (i % 7 == 0 ? 3.0f : 0.0f) + bump(random)});
        }
    std::vector<Tri> tris;
    auto at = [&](int i, int j) { return i * (n + 1) + j + 1; };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            tris.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            tris.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    STL_Model base = Make_Model(points, tris);
    for (int e = 1; e <= base.E2.nEdge; ++e) base.E2.Type(e) = 1;
    for (const int t : {5, 6, 400, 1601, 3200})
        for (int i = 1; i <= 3; ++i) base.T3.Norm(3 * t - 3 + i) = 0.0f;

    struct Result {
        std::vector<int> type;
        std::vector<float> angle;
        int open = 0, null = 0;
        std::vector<std::string> log;
        bool operator==(const Result&) const = default;
    };
    auto outline = [&] {
        STL_Model m;
        STL_Copy_Model(base, m);
        Result r;
        Log_Capture(&r.log);
        STL_Outline(m);
        Log_Capture(nullptr);
        r.type.assign(m.E2.Type.begin(), m.E2.Type.begin() + m.E2.nEdge);
        r.angle.assign(m.E2.Angl.begin(), m.E2.Angl.begin() + m.E2.nEdge);
        r.open = m.nOpen;
        r.null = m.nNull;
        return r;
    };
    Use(1);
    const Result one = outline();
    // Rim edges of a triangle without a normal take that mark when the triangle is met first.
    EXPECT_GT(one.open, 4 * n - 6);
    EXPECT_LT(one.open, 4 * n);
    EXPECT_EQ(one.null, 5);
    EXPECT_NE(std::count(one.type.begin(), one.type.end(), 2), 0);
    EXPECT_NE(std::count(one.type.begin(), one.type.end(), 1), 0);
    for (const int threads : {3, 8}) {
        Use(threads);
        EXPECT_TRUE(outline() == one) << threads << " threads";
    }
}

} // namespace
