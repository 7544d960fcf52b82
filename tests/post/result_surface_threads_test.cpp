// The finishing of a result body on several threads: the vertex merge of a revolved die against the
// row sort and grouping it stands for, and the edges and classes of a torn surface against one thread.
#include "post/result_surface.h"

#include "base/parallel_parts.h"
#include "base/row_sort.h"
#include "base/triangle_measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double SURFACE_THREADS_PI = 3.141592653589793;

// Runs the test body on 1, 3 and 8 threads, the runs cut as short as one item on more than one.
template <class Body> void Surface_Threads_Each(const Body& body) {
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        Set_Parallel_Threads(threads);
        Set_Parallel_Short_Runs(threads > 1);
        body();
    }
    Set_Parallel_Threads(0);
    Set_Parallel_Short_Runs(false);
}

// A cylinder swept as quadrilaterals over (nu + 1) x nv points, the first ring doubled as the last
// (the seam), asking for the vertex merge; Measure_2 0, so the merge reaches 1e-5.
Model Surface_Threads_Revolved(int nu, int nv) {
    Model m;
    const int np = (nu + 1) * nv, nf = nu * nv;
    Model_Resize_V3(m, np);
    for (int i = 0; i <= nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double u = 2 * SURFACE_THREADS_PI * (i % nu) / nu;
            double* p = m.V3.XYZ.At(3 * (i * nv + j) + 1);
            p[0] = std::cos(u), p[1] = std::sin(u), p[2] = j;
        }
    m.V3.nXYZ = np;
    m.V3.Flag_A = m.V3.Flag_B = 1;
    Model_Resize_E2(m, 4 * nf);
    Model_Resize_Q4(m, nf);
    for (int i = 0, f = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j, ++f) {
            const int jn = (j + 1) % nv;
            const int q[4] = {i * nv + j + 1, (i + 1) * nv + j + 1, (i + 1) * nv + jn + 1, i * nv + jn + 1};
            for (int k = 0; k < 4; ++k) m.Q4.Face(4 * f + k + 1) = q[k];
            m.Q4.Type(f + 1) = 1;
            Tri_Unit_Normal(m.V3.XYZ.At(3 * q[0] - 2), m.V3.XYZ.At(3 * q[1] - 2), m.V3.XYZ.At(3 * q[2] - 2),
                            m.Q4.Norm.At(3 * f + 1));
        }
    m.Q4.nFace = nf;
    return m;
}

// The merge must give what sorting the vertex rows and grouping them gives: the same groups (the
// corners renumbered by them) and the same bits in each group's row.
TEST(ResultSurfaceThreads, VertexMergeIsTheRowGrouping) {
    struct Case {
        const char* Name;
        void (*Change)(Model&);
        int Vertices; // after the merge
        int Edges;
    };
    const int nu = 40, nv = 30;
    const Case cases[] = {
        {"seam copies", [](Model&) {}, nu * nv, 2 * nu * nv},
        // The seam copy of y = 0 as -0: equal as numbers, the group keeps its last row's bits.
        {"signed zero copies",
         [](Model& m) {
             for (int j = 0; j < nv; ++j) m.V3.XYZ(3 * (nu * nv + j) + 2) = -0.0;
         },
         nu * nv, 2 * nu * nv},
        // A vertex moved within the reach of its neighbour along the profile: no longer only copies.
        {"copies and a near pair", [](Model& m) { m.V3.XYZ(3 * (5 * nv + 7) + 3) = 8 - 4e-6; }, nu * nv - 1,
         2 * nu * nv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model built = Surface_Threads_Revolved(nu, nv);
        c.Change(built);
        const int V = built.V3.nXYZ;
        std::vector<double> rows(built.V3.XYZ.Data(), built.V3.XYZ.Data() + 3 * V);
        std::vector<int> ids(V), order(V), jd(V);
        for (int i = 0; i < V; ++i) ids[i] = i + 1;
        double tol = 1e-5;
        int groups = V, singles = 0;
        Sort_Rows_R8(ids.data(), order.data(), rows.data(), V, 3);
        Group_Near_Rows_R8(ids.data(), jd.data(), rows.data(), tol, groups, singles, 3);
        ASSERT_EQ(groups, c.Vertices);
        Surface_Threads_Each([&] {
            Model m = built;
            PST_Build_Q4_Edge_Faces(m);
            ASSERT_EQ(m.V3.nXYZ, groups);
            EXPECT_EQ(std::memcmp(m.V3.XYZ.Data(), rows.data(), sizeof(double) * 3 * groups), 0);
            for (int i = 1; i <= 4 * m.Q4.nFace; ++i)
                ASSERT_EQ(m.Q4.Face(i), ids[built.Q4.Face(i) - 1]) << "corner " << i;
            EXPECT_EQ(m.E2.nEdge, c.Edges); // a closed cylinder; the near pair leaves a side of one vertex
            EXPECT_EQ(m.nOpen + m.nMulti, 0);
        });
    }
}

// A triangulated cylinder, torn: faces dropped (open edges), a normal zeroed (a degenerate face), a
// face repeated (an edge of three faces). Every list the finishing writes is the same on any thread
// count, down to the rows past the edges.
TEST(ResultSurfaceThreads, TornSurfaceSameOnAnyThreadCount) {
    const int nu = 30, nv = 20;
    Model m0;
    Model_Resize_V3(m0, nu * nv);
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double u = 2 * SURFACE_THREADS_PI * i / nu;
            double* p = m0.V3.XYZ.At(3 * (i * nv + j) + 1);
            p[0] = std::cos(u), p[1] = std::sin(u), p[2] = 0.3 * j + 0.01 * (i % 3);
        }
    m0.V3.nXYZ = nu * nv;
    std::vector<std::vector<int>> faces;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j + 1 < nv; ++j) {
            auto v = [&](int a, int b) { return (a % nu) * nv + b + 1; };
            if ((i * nv + j) % 23 == 0) continue;
            faces.push_back({v(i, j), v(i + 1, j), v(i + 1, j + 1)});
            faces.push_back({v(i, j), v(i + 1, j + 1), v(i, j + 1)});
        }
    faces.push_back(faces[10]);
    const int nf = static_cast<int>(faces.size());
    Model_Resize_E2(m0, 3 * nf);
    Model_Resize_T3(m0, nf);
    for (int f = 0; f < nf; ++f) {
        for (int k = 0; k < 3; ++k) m0.T3.Face(3 * f + k + 1) = faces[f][k];
        m0.T3.Type(f + 1) = 1;
        Tri_Unit_Normal(m0.V3.XYZ.At(3 * faces[f][0] - 2), m0.V3.XYZ.At(3 * faces[f][1] - 2),
                        m0.V3.XYZ.At(3 * faces[f][2] - 2), m0.T3.Norm.At(3 * f + 1));
    }
    for (int k = 1; k <= 3; ++k) m0.T3.Norm(3 * 40 + k) = 0;
    m0.T3.nFace = nf;
    auto finish = [](Model& m) {
        PST_Build_T3_Edge_Faces(m);
        SRF_Outline(m);
    };
    Set_Parallel_Threads(1);
    Model one = m0;
    finish(one);
    EXPECT_GT(one.nOpen, 0);
    EXPECT_EQ(one.nMulti, 3);
    EXPECT_EQ(one.nNull, 1); // the zeroed face, met from its first edge, which marks the others
    int kinds[4] = {0, 0, 0, 0};
    for (int e = 1; e <= one.E2.nEdge; ++e) {
        const int t = one.E2.Type(e);
        kinds[t == 2 ? 0 : t == 9001 ? 1 : t == 9002 ? 2 : t == 9003 ? 3 : 0] += t != 1;
    }
    EXPECT_GT(kinds[3], 0);
    EXPECT_EQ(kinds[2], 3);
    const int rows = 3 * nf;
    Surface_Threads_Each([&] {
        Model m = m0;
        finish(m);
        EXPECT_EQ(m.E2.nEdge, one.E2.nEdge);
        EXPECT_EQ(m.nOpen, one.nOpen);
        EXPECT_EQ(m.nMulti, one.nMulti);
        EXPECT_EQ(m.nNull, one.nNull);
        for (int i = 1; i <= 2 * rows; ++i) {
            ASSERT_EQ(m.E2.Edge(i), one.E2.Edge(i)) << i;
            ASSERT_EQ(m.E2.Face(i), one.E2.Face(i)) << i;
        }
        for (int i = 1; i <= rows; ++i) {
            ASSERT_EQ(m.E2.Type(i), one.E2.Type(i)) << i;
            ASSERT_EQ(m.T3.Edge(i), one.T3.Edge(i)) << i;
        }
        for (int i = 1; i <= m.E2.nEdge; ++i) ASSERT_EQ(m.E2.Angl(i), one.E2.Angl(i)) << i;
        for (int v = 1; v <= m.V3.nXYZ; ++v) ASSERT_EQ(m.V3.Type(v), one.V3.Type(v)) << v;
    });
}

} // namespace
