// Shared set-up of the cut-chain tests: a uniform size field of 1 (no density regions, no bucket
// cells), straight chains laid out by hand, and a walk that checks every link of a chain.
#pragma once

#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

class Chain_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Bucket_Clear(Bucket);
        Density.BD = 1.0;
        Density.Graded = 1;
    }
    void TearDown() override {
        Candidate_Clear(Candidate);
        Looping_Clear(Looping);
        Density.BD = DENSITY_BD_UNSET;
        Density.Graded = 1;
    }

    // A chain along the x axis through the given abscissas: point 1 at x[0], point 2 at the last,
    // interior points 3, 4, ... in order; edges numbered along the chain; sizes and extents taken.
    static void Lay_Chain(const std::vector<double>& x, double y = 0) {
        const int n = static_cast<int>(x.size());
        Candidate_Clear(Candidate);
        Candidate_Resize_V2(Candidate, n);
        Candidate.V2.kXYZ = n;
        Candidate_Resize_E2(Candidate.E2, n - 1);
        Candidate.E2.kEdge = n - 1;
        // Chain order of the point numbers.
        std::vector<int> order(n);
        order[0] = 1;
        order[n - 1] = 2;
        for (int m = 1; m < n - 1; ++m) order[m] = m + 2;
        for (int m = 0; m < n; ++m) {
            const int k = order[m];
            Candidate.V2.XY(2 * k - 1) = x[m];
            Candidate.V2.XY(2 * k) = y;
            Candidate.V2.Type(k) = k == 1 ? 1 : k == 2 ? 2 : 0;
            Candidate.V2.Active(k) = 1;
            Candidate.V2.Count(k) = 0;
            Candidate.V2.Node(2 * k - 1) = m > 0 ? order[m - 1] : 0;
            Candidate.V2.Node(2 * k) = m < n - 1 ? order[m + 1] : 0;
            Candidate.V2.Edge(2 * k - 1) = m > 0 ? m : 0;
            Candidate.V2.Edge(2 * k) = m < n - 1 ? m + 1 : 0;
        }
        for (int e = 1; e < n; ++e) {
            Candidate.E2.Edge(2 * e - 1) = order[e - 1];
            Candidate.E2.Edge(2 * e) = order[e];
            Candidate.E2.Type(e) = 0;
        }
        Candidate.V2.nXYZ = n;
        Candidate.E2.nEdge = n - 1;
        Density_At_Nodes_Looping(1, n);
        Extent_Edge_Looping(1, n - 1);
    }

    static int Live_Points() {
        int u = 0;
        for (int k = 1; k <= Candidate.V2.nXYZ; ++k) u += Candidate.V2.Type(k) >= 0;
        return u;
    }
    static int Live_Edges() {
        int u = 0;
        for (int e = 1; e <= Candidate.E2.nEdge; ++e) u += Candidate.E2.Type(e) >= 0;
        return u;
    }

    // Walks the chain from point 1 to point 2 and checks every link, edge pair and edge orientation,
    // that every live point and edge lies on the walk, that the points advance along the chord from
    // the first end to the last, and that the stored extents are current. Returns the walk.
    static std::vector<int> Check_Chain() {
        std::vector<int> walk;
        const auto& v2 = Candidate.V2;
        const auto& e2 = Candidate.E2;
        EXPECT_EQ(v2.Type(1), 1);
        EXPECT_EQ(v2.Type(2), 2);
        EXPECT_EQ(v2.Node(1), 0);
        EXPECT_EQ(v2.Edge(1), 0);
        EXPECT_EQ(v2.Node(4), 0);
        EXPECT_EQ(v2.Edge(4), 0);
        const double ax = v2.XY(1), ay = v2.XY(2), bx = v2.XY(3), by = v2.XY(4);
        const double dx = bx - ax, dy = by - ay, dd = dx * dx + dy * dy;
        double last_t = -1;
        int k = 1;
        for (int steps = 0; steps <= v2.nXYZ; ++steps) {
            walk.push_back(k);
            EXPECT_GE(v2.Type(k), 0) << "point " << k;
            const double t = ((v2.XY(2 * k - 1) - ax) * dx + (v2.XY(2 * k) - ay) * dy) / dd;
            const double off = (v2.XY(2 * k) - ay) * dx - (v2.XY(2 * k - 1) - ax) * dy;
            EXPECT_GT(t, last_t) << "point " << k << " out of order";
            EXPECT_NEAR(off, 0, 1e-9) << "point " << k << " off the chord";
            last_t = t;
            if (k == 2) break;
            if (k != 1) {
                EXPECT_EQ(v2.Type(k), 0) << "point " << k;
            }
            const int next = v2.Node(2 * k), e = v2.Edge(2 * k);
            if (next < 1 || e < 1) {
                ADD_FAILURE() << "chain ends at point " << k;
                break;
            }
            EXPECT_EQ(e2.Type(e), 0) << "edge " << e;
            EXPECT_EQ(e2.Edge(2 * e - 1), k) << "edge " << e;
            EXPECT_EQ(e2.Edge(2 * e), next) << "edge " << e;
            EXPECT_EQ(v2.Node(2 * next - 1), k) << "point " << next;
            EXPECT_EQ(v2.Edge(2 * next - 1), e) << "point " << next;
            const double L =
                std::hypot(v2.XY(2 * next - 1) - v2.XY(2 * k - 1), v2.XY(2 * next) - v2.XY(2 * k));
            EXPECT_NEAR(e2.Leng(e), L, 1e-12) << "edge " << e;
            EXPECT_NEAR(e2.Lext(e), 2 * L / (v2.Size(k) + v2.Size(next)), 1e-12) << "edge " << e;
            k = next;
        }
        EXPECT_EQ(walk.back(), 2);
        EXPECT_EQ(static_cast<int>(walk.size()), Live_Points());
        EXPECT_EQ(static_cast<int>(walk.size()) - 1, Live_Edges());
        return walk;
    }

    static bool All_In_Band() {
        for (int e = 1; e <= Candidate.E2.nEdge; ++e) {
            if (Candidate.E2.Type(e) < 0) continue;
            const double x = Candidate.E2.Lext(e);
            if (x < 0.7071067811865476 - 1e-12 || x > 1.4142135623730951 + 1e-12) return false;
        }
        return true;
    }

    static std::string Extents() {
        std::string s;
        for (int e = 1; e <= Candidate.E2.nEdge; ++e)
            if (Candidate.E2.Type(e) >= 0) s += std::to_string(Candidate.E2.Lext(e)) + " ";
        return s;
    }
};
