// Small hand-built quadrilateral meshes in the Looping record for the tests of the local mesh
// operations, and a check of every reference the operations must keep current.
#pragma once

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_ring.h"
#include "mesh/quad/quad_mesh_measure.h"

#include <gtest/gtest.h>

namespace looping_split_test {

// Loads nodes (x, y pairs) and counter-clockwise quadrilaterals (one-based corners) into Looping as
// a topology rebuild leaves them: edges numbered in order of first use, boundary edges and nodes of
// type 1, valences counted, boundary angles summed from the corner angles, all sizes 1.
inline void Load_Mesh(const std::vector<double>& xy, const std::vector<int>& quads) {
    Looping_Clear(Looping);
    Density.BD = 1.0;
    const int nv = int(xy.size() / 2), nq = int(quads.size() / 4);
    Looping_Resize_V2(Looping, nv);
    Looping.V2.nXYZ = Looping.V2.kXYZ = nv;
    for (int i = 1; i <= 2 * nv; ++i) Looping.V2.XY(i) = xy[i - 1];
    Looping_Resize_Q4(Looping.Q4, nq);
    Looping.Q4.nFace = Looping.Q4.kFace = nq;
    std::map<std::pair<int, int>, int> edges;
    std::vector<int> ends, faces;
    for (int q = 1; q <= nq; ++q) {
        for (int k = 0; k < 4; ++k) {
            const int a = quads[4 * (q - 1) + k], b = quads[4 * (q - 1) + (k + 1) % 4];
            Looping.Q4.Face(4 * q - 3 + k) = a;
            auto key = std::make_pair(std::min(a, b), std::max(a, b));
            auto it = edges.find(key);
            int e;
            if (it == edges.end()) {
                e = int(edges.size()) + 1;
                edges[key] = e;
                ends.push_back(a);
                ends.push_back(b);
                faces.push_back(q);
                faces.push_back(0);
            } else {
                e = it->second;
                faces[2 * e - 1] = q;
            }
            Looping.Q4.Edge(4 * q - 3 + k) = e;
        }
    }
    const int ne = int(edges.size());
    Looping_Resize_E2(Looping.E2, ne);
    Looping.E2.nEdge = Looping.E2.kEdge = ne;
    for (int e = 1; e <= ne; ++e) {
        Looping.E2.Edge(2 * e - 1) = ends[2 * e - 2];
        Looping.E2.Edge(2 * e) = ends[2 * e - 1];
        Looping.E2.Face(2 * e - 1) = faces[2 * e - 2];
        Looping.E2.Face(2 * e) = faces[2 * e - 1];
        Looping.E2.Type(e) = faces[2 * e - 1] == 0 ? 1 : 0;
        for (int s = 0; s < 2; ++s) {
            const int n = ends[2 * e - 2 + s];
            Looping.V2.Edge(n) = e;
            if (Looping.E2.Type(e) == 1) Looping.V2.Type(n) = 1;
        }
    }
    for (int q = 1; q <= nq; ++q) {
        for (int k = 4 * q - 3; k <= 4 * q; ++k) {
            const int n = Looping.Q4.Face(k);
            Looping.V2.Face(n) = q;
            Looping.V2.Valence(n) += 1;
            if (Looping.V2.Type(n) == 1) Looping.Q4.Type(q) = 1;
        }
    }
    Density_At_Nodes(1, nv);
    Extent_Edge(1, ne);
    Extent_Area(1, nq);
    for (int n = 1; n <= nv; ++n) Looping.V2.Ideal(n) = 4;
    for (int q = 1; q <= nq; ++q) {
        for (int k = 4 * q - 3; k <= 4 * q; ++k) {
            const int n = Looping.Q4.Face(k);
            if (Looping.V2.Type(n) == 1) Looping.V2.Angle(n) += Looping.Q4.Angle(k);
        }
    }
    for (int n = 1; n <= nv; ++n) {
        if (Looping.V2.Type(n) == 1) Looping.V2.Ideal(n) = Looping.V2.Valence(n);
    }
}

// A grid of nx by ny unit squares; node (i, j) is number j (nx + 1) + i + 1.
inline void Load_Grid(int nx, int ny, std::vector<double>* xy_out = nullptr,
                      std::vector<int>* quads_out = nullptr) {
    std::vector<double> xy;
    std::vector<int> quads;
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            xy.push_back(i);
            xy.push_back(j);
        }
    }
    auto id = [&](int i, int j) { return j * (nx + 1) + i + 1; };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            for (int n : {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)}) quads.push_back(n);
        }
    }
    Load_Mesh(xy, quads);
    if (xy_out) *xy_out = xy;
    if (quads_out) *quads_out = quads;
}

// Puts node n at (x, y) and takes every size and measure afresh.
inline void Place(int n, double x, double y) {
    Looping.V2.XY(2 * n - 1) = x;
    Looping.V2.XY(2 * n) = y;
    Density_At_Nodes(1, Looping.V2.nXYZ);
    Extent_Edge(1, Looping.E2.nEdge);
    Extent_Area(1, Looping.Q4.nFace);
}

inline double Live_Area() {
    double a = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) >= 0) a += Looping.Q4.Area(q);
    }
    return a;
}

// Every reference of the live mesh checked against the corner lists: edges of a quadrilateral join
// its consecutive corners and list it among their faces; an edge's faces hold it, its type says
// whether it has one or two; a quadrilateral is of type 1 exactly when a corner is a boundary node;
// every node's valence is its number of quadrilaterals and its edge and
// face hold it; no two edges join the same nodes; interior rings close with one entry per
// quadrilateral. Returns the problems found, empty when there are none.
inline std::string Mesh_Problems() {
    std::ostringstream out;
    const auto& V2 = Looping.V2;
    const auto& E2 = Looping.E2;
    const auto& Q4 = Looping.Q4;
    std::vector<int> count(V2.nXYZ + 1, 0);
    for (int q = 1; q <= Q4.nFace; ++q) {
        if (Q4.Type(q) < 0) continue;
        int boundary = 0;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) {
            const int n = Q4.Face(k);
            if (n >= 1 && n <= V2.nXYZ && V2.Type(n) == 1) boundary = 1;
        }
        if (Q4.Type(q) != boundary) out << "quad " << q << " type " << Q4.Type(q) << "\n";
        for (int k = 0; k < 4; ++k) {
            const int a = Q4.Face(4 * q - 3 + k), b = Q4.Face(4 * q - 3 + (k + 1) % 4);
            const int e = Q4.Edge(4 * q - 3 + k);
            if (a < 1 || a > V2.nXYZ) {
                out << "quad " << q << " corner " << a << "\n";
                continue;
            }
            ++count[a];
            if (e < 1 || e > E2.nEdge) {
                out << "quad " << q << " edge " << e << "\n";
                continue;
            }
            const int e1 = E2.Edge(2 * e - 1), e2 = E2.Edge(2 * e);
            if (!((e1 == a && e2 == b) || (e1 == b && e2 == a)))
                out << "quad " << q << " edge " << e << " ends\n";
            if (E2.Face(2 * e - 1) != q && E2.Face(2 * e) != q)
                out << "edge " << e << " misses quad " << q << "\n";
        }
    }
    std::map<std::pair<int, int>, int> seen;
    for (int e = 1; e <= E2.nEdge; ++e) {
        if (E2.Type(e) < 0) continue;
        int faces = 0;
        for (int s = 0; s < 2; ++s) {
            const int q = E2.Face(2 * e - 1 + s);
            if (q == 0) continue;
            ++faces;
            bool holds = false;
            for (int k = 4 * q - 3; k <= 4 * q; ++k) holds = holds || Q4.Edge(k) == e;
            if (!holds) out << "edge " << e << " lists quad " << q << " that lacks it\n";
        }
        if (faces != (E2.Type(e) == 1 ? 1 : 2))
            out << "edge " << e << " type " << E2.Type(e) << " faces " << faces << "\n";
        const int a = E2.Edge(2 * e - 1), b = E2.Edge(2 * e);
        if (!seen.emplace(std::make_pair(std::min(a, b), std::max(a, b)), e).second)
            out << "edge " << e << " twice\n";
    }
    LV_Record lv;
    for (int n = 1; n <= V2.nXYZ; ++n) {
        if (V2.Type(n) < 0) continue;
        if (V2.Valence(n) != count[n])
            out << "node " << n << " valence " << V2.Valence(n) << " counted " << count[n] << "\n";
        const int e = V2.Edge(n), q = V2.Face(n);
        if (e < 1 || (E2.Edge(2 * e - 1) != n && E2.Edge(2 * e) != n))
            out << "node " << n << " edge " << e << "\n";
        bool holds = false;
        for (int k = 4 * q - 3; q >= 1 && k <= 4 * q; ++k) holds = holds || Q4.Face(k) == n;
        if (!holds) out << "node " << n << " face " << q << "\n";
        if (V2.Type(n) == 0) {
            Looping_Supporting_Quadrangles(n, lv);
            if (lv.Open != 0 || lv.nList != count[n]) out << "node " << n << " ring " << lv.nList << "\n";
        }
    }
    return out.str();
}

// Counts, coordinates and corners of the mesh, to show that an operation changed nothing.
struct Snapshot {
    int nV, nE, nQ;
    std::vector<double> xy;
    std::vector<int> faces;
    static Snapshot Take() {
        Snapshot s{Looping.V2.nXYZ, Looping.E2.nEdge, Looping.Q4.nFace, {}, {}};
        for (int i = 1; i <= 2 * s.nV; ++i) s.xy.push_back(Looping.V2.XY(i));
        for (int i = 1; i <= 4 * s.nQ; ++i) s.faces.push_back(Looping.Q4.Face(i));
        return s;
    }
    bool operator==(const Snapshot& o) const {
        return nV == o.nV && nE == o.nE && nQ == o.nQ && xy == o.xy && faces == o.faces;
    }
};

inline int Inverted_Quads() { return Quad_Mesh_Measure_Looping().Inverted; }

// Leaves the density base size as it found it and the Looping record empty.
class Mesh_Test : public ::testing::Test {
protected:
    void SetUp() override { base_size_ = Density.BD; }
    void TearDown() override {
        Density.BD = base_size_;
        Looping_Clear(Looping);
    }

private:
    double base_size_ = 0;
};

} // namespace looping_split_test
