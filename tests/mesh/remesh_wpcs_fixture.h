// Hand-built working boundaries for the remeshing tests: one closed loop through the given points in
// order, edge i from node i to node i + 1 (the last back to node 1), with lengths, normalised
// lengths (target size 1 unless given), unit normals and codes. Every node slot and edge slot is
// live; the capacities equal the counts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/bucket_grid.h"
#include "mesh/curve_list.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/log.h"

struct Wpcs_Point {
    double x, y;
    int type = 1;
};

inline void Load_Wpcs_Loop(const std::vector<Wpcs_Point>& points, double size = 1.0) {
    WPCS_Clear(WPCS);
    const int n = static_cast<int>(points.size());
    WPCS_Resize_V2(WPCS, n);
    WPCS_Resize_E2(WPCS.E2, n);
    WPCS.V2.nXYZ = WPCS.V2.kXYZ = n;
    WPCS.E2.nEdge = WPCS.E2.kEdge = n;
    for (int i = 1; i <= n; ++i) {
        const int prev = i == 1 ? n : i - 1;
        const int next = i == n ? 1 : i + 1;
        WPCS.V2.XY(2 * i - 1) = points[i - 1].x;
        WPCS.V2.XY(2 * i) = points[i - 1].y;
        WPCS.V2.Node(2 * i - 1) = prev;
        WPCS.V2.Node(2 * i) = next;
        WPCS.V2.Edge(2 * i - 1) = prev;
        WPCS.V2.Edge(2 * i) = i;
        WPCS.V2.Type(i) = points[i - 1].type;
        WPCS.V2.Size(i) = size;
        WPCS.E2.Edge(2 * i - 1) = i;
        WPCS.E2.Edge(2 * i) = next;
        WPCS.E2.Type(i) = 1;
        const double dx = points[next - 1].x - points[i - 1].x;
        const double dy = points[next - 1].y - points[i - 1].y;
        const double len = std::hypot(dx, dy);
        WPCS.E2.Leng(i) = len;
        WPCS.E2.Lext(i) = len / size;
        WPCS.E2.Norm(2 * i - 1) = len > 0 ? dy / len : 0.0;
        WPCS.E2.Norm(2 * i) = len > 0 ? -dx / len : 0.0;
    }
}

// Empties the working boundary and the curve list.
inline void Clear_Wpcs_And_Curves() {
    WPCS_Clear(WPCS);
    CL_Free(CL);
}

// Nodes of the loop from the first live node, in walk order (stops after as many steps as there are
// slots, so a broken loop cannot hang the test).
inline std::vector<int> Wpcs_Walk() {
    std::vector<int> nodes;
    int s = 0;
    for (int i = 1; i <= WPCS.V2.nXYZ && s == 0; ++i)
        if (WPCS.V2.Type(i) > 0) s = i;
    if (s == 0) return nodes;
    int k = s;
    do {
        nodes.push_back(k);
        k = WPCS.V2.Node(2 * k);
    } while (k >= 1 && k <= WPCS.V2.nXYZ && k != s && static_cast<int>(nodes.size()) <= WPCS.V2.nXYZ);
    return nodes;
}

// Everything wrong with the working boundary as one loop, empty when it is sound: every live node is
// on the loop of the first live node, its links and edges agree with its neighbours' (the edge after
// a node runs from it to its next node), every live edge joins live nodes and is on the loop, and
// every live edge's length, normalised length (2 Leng / (sum of its end sizes)) and normal match the
// geometry.
inline std::vector<std::string> Wpcs_Problems() {
    std::vector<std::string> out;
    auto say = [&out](const std::string& what, int item) {
        out.push_back(what + " " + std::to_string(item));
    };
    const std::vector<int> loop = Wpcs_Walk();
    std::vector<char> on_loop(WPCS.V2.nXYZ + 1, 0), edge_on_loop(WPCS.E2.nEdge + 1, 0);
    for (int k : loop) {
        on_loop[k] = 1;
        const int next = WPCS.V2.Node(2 * k);
        const int e = WPCS.V2.Edge(2 * k);
        if (next < 1 || next > WPCS.V2.nXYZ || WPCS.V2.Type(next) <= 0) {
            say("next node not live at", k);
            continue;
        }
        if (WPCS.V2.Node(2 * next - 1) != k) say("previous link does not point back at", k);
        if (e < 1 || e > WPCS.E2.nEdge || WPCS.E2.Type(e) <= 0) {
            say("edge after not live at", k);
            continue;
        }
        edge_on_loop[e] = 1;
        if (WPCS.V2.Edge(2 * next - 1) != e) say("edge before the next node differs at", k);
        if (WPCS.E2.Edge(2 * e - 1) != k || WPCS.E2.Edge(2 * e) != next) say("edge ends differ at", k);
    }
    if (!loop.empty() && WPCS.V2.Node(2 * loop.back()) != loop.front())
        say("loop not closed at", loop.back());
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i)
        if (WPCS.V2.Type(i) > 0 && !on_loop[i]) say("live node off the loop", i);
    for (int e = 1; e <= WPCS.E2.nEdge; ++e) {
        if (WPCS.E2.Type(e) < 0) continue;
        if (!edge_on_loop[e]) say("live edge off the loop", e);
        const int a = WPCS.E2.Edge(2 * e - 1), b = WPCS.E2.Edge(2 * e);
        if (a < 1 || b < 1 || a > WPCS.V2.nXYZ || b > WPCS.V2.nXYZ || WPCS.V2.Type(a) < 0 ||
            WPCS.V2.Type(b) < 0) {
            say("live edge touches a deleted node", e);
            continue;
        }
        const double dx = WPCS.V2.XY(2 * b - 1) - WPCS.V2.XY(2 * a - 1);
        const double dy = WPCS.V2.XY(2 * b) - WPCS.V2.XY(2 * a);
        const double len = std::hypot(dx, dy);
        const double tol = 1e-12 * (1.0 + len);
        if (std::fabs(WPCS.E2.Leng(e) - len) > tol) say("stale length of edge", e);
        const double sizes = WPCS.V2.Size(a) + WPCS.V2.Size(b);
        if (sizes > 0 && std::fabs(WPCS.E2.Lext(e) - 2.0 * len / sizes) > tol) say("stale Lext of edge", e);
        if (len > 0 && (std::fabs(WPCS.E2.Norm(2 * e - 1) + dy / len) > 1e-12 ||
                        std::fabs(WPCS.E2.Norm(2 * e) - dx / len) > 1e-12))
            say("stale normal of edge", e);
    }
    return out;
}

// Curve 1 of the curve list from node 1 to node 2 of a chord along x of length 5: x = 6 u^2 - u, so
// that its parameter 0.5 lies at a fifth of the chord (a midpoint the guard rejects).
inline void Load_Skewed_Curve() {
    CL_Resize_Eqs(CL, 1);
    CL.nCL = CL.kCL = 1;
    CL_Curve& c = CL.Eqs(1);
    c.nPat = 1;
    c.nDeg = 2;
    c.Knot.Alloc(1);
    c.Knot(1) = 5;
    c.Pat_Off.Alloc(1);
    c.Pat_Off(1) = 1;
    c.Ends.Alloc(2);
    c.Ends(1) = 1;
    c.Ends(2) = 2;
    c.Coef.Alloc(9);
    c.Coef(2) = -1;
    c.Coef(3) = 6;
}

// Base size 1 without bucket cells (every node size is 1), an empty curve list, the log captured.
class Wpcs_Pliant_Test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_bd_ = Density.BD;
        Density_Clear(Density);
        Bucket_Clear(Bucket);
        Density.BD = 1.0;
        Clear_Wpcs_And_Curves();
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Clear_Wpcs_And_Curves();
        Density_Clear(Density);
        Bucket_Clear(Bucket);
        Density.BD = saved_bd_;
    }

    // Loads the loop with fresh sizes and lengths; every node and edge settled, Iter 0.
    static void Load(const std::vector<Wpcs_Point>& points) {
        Load_Wpcs_Loop(points);
        WPCS_V2_Update(1, WPCS.V2.nXYZ);
        WPCS_E2_Update(1, WPCS.E2.nEdge);
        for (int i = 1; i <= WPCS.V2.nXYZ; ++i) {
            WPCS.V2.Actv(i) = 0;
            WPCS.V2.Iter(i) = 0;
        }
        for (int e = 1; e <= WPCS.E2.nEdge; ++e) WPCS.E2.Actv(e) = 0;
    }

    bool Logged(const std::string& line) const {
        return std::find(log_.begin(), log_.end(), line) != log_.end();
    }

    std::vector<std::string> log_;
    double saved_bd_ = 0;
};
