// Sections of 2-D result bodies built in code, as the body readers leave them, for the tests and
// benchmarks of the swept display bodies: nodes at z = 0, faces counter-clockwise, every edge once
// with its faces (boundary edges type 2, inner ones 1) and the outline walked counter-clockwise loop
// by loop with its corners marked.
#pragma once

#include "mesh/model_record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

// A section: its nodes, faces, outline loops and corner nodes.
struct Sweep_Test_Section {
    std::vector<std::array<double, 2>> Nodes;
    std::vector<std::vector<std::int32_t>> Faces; // 1-based node numbers
    std::vector<std::vector<std::int32_t>> Loops; // outline entries per loop
    std::vector<std::int32_t> Corners;            // 1-based nodes marked as corners
};

// A grid of nx by ny rectangles over [x0, x1] x [y0, y1], its outline one loop; nodes numbered from
// `first` on.
inline void Sweep_Test_Grid(Sweep_Test_Section& s, double x0, double x1, double y0, double y1, int nx,
                            int ny) {
    const auto first = static_cast<std::int32_t>(s.Nodes.size());
    auto id = [&](int i, int j) { return first + j * (nx + 1) + i + 1; };
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) s.Nodes.push_back({x0 + (x1 - x0) * i / nx, y0 + (y1 - y0) * j / ny});
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            s.Faces.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
    std::vector<std::int32_t> loop;
    for (int i = 0; i < nx; ++i) loop.push_back(id(i, 0));
    for (int j = 0; j < ny; ++j) loop.push_back(id(nx, j));
    for (int i = nx; i > 0; --i) loop.push_back(id(i, ny));
    for (int j = ny; j > 0; --j) loop.push_back(id(0, j));
    s.Loops.push_back(loop);
    for (const std::int32_t c : {id(0, 0), id(nx, 0), id(nx, ny), id(0, ny)}) s.Corners.push_back(c);
}

// Splits every quadrilateral into two triangles.
inline void Sweep_Test_Triangulate(Sweep_Test_Section& s) {
    std::vector<std::vector<std::int32_t>> tris;
    for (const auto& q : s.Faces) {
        tris.push_back({q[0], q[1], q[2]});
        tris.push_back({q[0], q[2], q[3]});
    }
    s.Faces = tris;
}

// The body of a section: edges found by pairing the faces' sides in the test.
inline void Sweep_Test_Body(const Sweep_Test_Section& s, Model& b, bool loops_as_sets) {
    Model_Reset(b);
    const int n = static_cast<int>(s.Nodes.size());
    const int f = static_cast<int>(s.Faces.size());
    const int corners = static_cast<int>(s.Faces[0].size());
    Model_Resize_V3(b, n);
    for (int i = 0; i < n; ++i) {
        b.V3.XYZ(3 * i + 1) = s.Nodes[static_cast<std::size_t>(i)][0];
        b.V3.XYZ(3 * i + 2) = s.Nodes[static_cast<std::size_t>(i)][1];
        b.V3.Type(i + 1) = 1;
    }
    b.V3.nXYZ = n;
    std::map<std::pair<int, int>, std::vector<int>> sides;
    std::vector<std::pair<int, int>> order;
    for (int t = 0; t < f; ++t)
        for (int c = 0; c < corners; ++c) {
            const int a = s.Faces[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
            const int d = s.Faces[static_cast<std::size_t>(t)][static_cast<std::size_t>((c + 1) % corners)];
            const std::pair<int, int> key{std::min(a, d), std::max(a, d)};
            if (sides[key].empty()) order.push_back(key);
            sides[key].push_back(t + 1);
        }
    const int e = static_cast<int>(order.size());
    Model_Resize_E2(b, e);
    std::map<std::pair<int, int>, int> number;
    for (int k = 0; k < e; ++k) {
        const auto& key = order[static_cast<std::size_t>(k)];
        const auto& on = sides[key];
        number[key] = k + 1;
        b.E2.Edge(2 * k + 1) = key.first;
        b.E2.Edge(2 * k + 2) = key.second;
        b.E2.Face(2 * k + 1) = on[0];
        b.E2.Face(2 * k + 2) = on.size() > 1 ? on[1] : 0;
        b.E2.Type(k + 1) = on.size() > 1 ? 1 : 2;
    }
    b.E2.nEdge = e;
    auto fill = [&](auto& group) {
        constexpr int C = std::remove_reference_t<decltype(group)>::CORNERS;
        for (int t = 0; t < f; ++t) {
            for (int c = 0; c < C; ++c) {
                const int a = s.Faces[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
                const int d = s.Faces[static_cast<std::size_t>(t)][static_cast<std::size_t>((c + 1) % C)];
                group.Face(C * t + c + 1) = a;
                group.Edge(C * t + c + 1) = number[{std::min(a, d), std::max(a, d)}];
            }
            group.Norm(3 * t + 3) = 1.0;
            group.Type(t + 1) = 1;
        }
        group.nFace = f;
    };
    if (corners == 3) {
        Model_Resize_T3(b, f);
        fill(b.T3);
    } else {
        Model_Resize_Q4(b, f);
        fill(b.Q4);
    }
    int L = 0;
    for (const auto& loop : s.Loops) L += static_cast<int>(loop.size());
    Model_Resize_Line_Point(b, L);
    Model_Resize_Line_Set(b, static_cast<int>(s.Loops.size()));
    int j = 0;
    for (std::size_t l = 0; l < s.Loops.size(); ++l) {
        for (const std::int32_t a : s.Loops[l]) {
            ++j;
            b.Line_Point.Point_Vtx(j) = a;
            const bool corner = std::find(s.Corners.begin(), s.Corners.end(), a) != s.Corners.end();
            b.Line_Point.Point_Aux1(j) = corner ? 2 : 1;
        }
        b.Line_Set.Set_Idx(static_cast<int>(l) + 1) = j;
    }
    b.Line_Point.nLinePt = L;
    b.Line_Set.nSet = loops_as_sets ? static_cast<int>(s.Loops.size()) : 0;
}
