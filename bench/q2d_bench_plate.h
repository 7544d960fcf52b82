// The 2-D results of the post benchmarks, written once per run by the tests' writer into a scratch
// folder that goes with the program: square plates of about 10^4, 10^5 and 10^6 quadrilaterals
// (100^2, 316^2 and 1000^2), five steps, each with node coordinates, element connectivity, loop and
// fixed-DOF codes, the strain-rate and stress tensors, effective strain and temperature, and three
// dies whose outlines sample to about 2,000 points each (six half-circle bumps of 360 steps closed by
// three lines). With a flow net the file also holds a reference grid of about as many edges as the
// plate has quadrilaterals and the grid points' positions in every step, squeezed with the plate.
#pragma once

#include "q2dsrf_test_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

inline constexpr int Q2D_Bench_Steps = 5;
inline constexpr int Q2D_Bench_Bumps = 6; // half circles per die outline

struct Q2D_Bench_Result {
    std::string Path;
    std::int64_t Bytes = 0;
    std::int64_t Nodes = 0, Elements = 0;
};

struct Q2D_Bench_Files {
    std::string Folder;
    std::map<std::pair<int, bool>, Q2D_Bench_Result> By_Size; // by size and flow net
    std::map<int, double> Anchor;                             // bytes per second of the plain read, by size
    Q2D_Bench_Files() {
        char pattern[] = "/tmp/quelm_bench_q2dsrf_XXXXXX";
        if (::mkdtemp(pattern)) Folder = pattern;
    }
    ~Q2D_Bench_Files() {
        if (!Folder.empty()) std::filesystem::remove_all(Folder);
    }
};

inline Q2D_Bench_Files& Q2D_Bench_Store() {
    static Q2D_Bench_Files files;
    return files;
}

// Edge of the plate for a size.
inline int Q2D_Bench_Edge(std::int64_t quadrilaterals) {
    return std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(quadrilaterals)))));
}

// A die 60 wide and 25 high whose top is six half circles of radius 5, clockwise over the top from
// left to right, closed by three lines; moved up by `dy`.
inline Q2D_Test_Die Q2D_Bench_Die(double dy) {
    Q2D_Test_Die d;
    d.Ref_X = 0;
    d.Ref_Y = dy;
    d.Points = {{0, dy - 20}, {60, dy - 20}, {60, dy + 5}, {0, dy + 5}};
    for (int b = 0; b < Q2D_Bench_Bumps; ++b) {
        const double x0 = 10.0 * b;
        d.Segments.push_back({2, 5.0, x0 + 5, dy, x0, dy, x0 + 10, dy});
    }
    d.Segments.push_back({3, 0, 0, 0, 60, dy, 60, dy - 20});
    d.Segments.push_back({3, 0, 0, 0, 60, dy - 20, 0, dy - 20});
    d.Segments.push_back({3, 0, 0, 0, 0, dy - 20, 0, dy});
    return d;
}

// The flow grid of a plate of n x n: g x g intervals (2 g^2 edges, about n^2) over the plate.
inline int Q2D_Bench_Flow_Intervals(int n) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(n) / std::sqrt(2.0))));
}

// Point (i, j) of the flow grid in step s (0: the reference state), squeezed as the plate.
inline void Q2D_Bench_Flow_Points(int n, int s, std::vector<double>& xy) {
    const int g = Q2D_Bench_Flow_Intervals(n);
    const double h = static_cast<double>(n) / g;
    xy.clear();
    xy.reserve(2 * static_cast<std::size_t>(g + 1) * static_cast<std::size_t>(g + 1));
    for (int j = 0; j <= g; ++j)
        for (int i = 0; i <= g; ++i) {
            xy.push_back(i * h);
            xy.push_back(j * h * (1.0 - 0.02 * s));
        }
}

// Step s of a plate of n x n quadrilaterals of side 1, squeezed in y by 2 % a step.
inline Q2D_Test_Step Q2D_Bench_Step(int n, int s, bool flow_net = false) {
    Q2D_Test_Step st;
    st.Number = s;
    st.Kind = 1;
    st.Time = {0.1 * s, 0, 0, 0, 0};
    const int m = n + 1;
    const auto nodes = static_cast<std::size_t>(m) * static_cast<std::size_t>(m);
    st.XY.resize(2 * nodes);
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i) {
            const std::size_t p =
                static_cast<std::size_t>(j) * static_cast<std::size_t>(m) + static_cast<std::size_t>(i);
            st.XY[2 * p] = i;
            st.XY[2 * p + 1] = j * (1.0 - 0.02 * s);
        }
    st.Elements.reserve(4 * static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const std::int32_t a = j * m + i + 1;
            st.Elements.insert(st.Elements.end(), {a, a + 1, a + 1 + m, a + m});
        }
    // One boundary loop, counter-clockwise from node 1.
    std::vector<std::int32_t> loop;
    for (int i = 0; i < n; ++i) loop.push_back(i + 1);
    for (int j = 0; j < n; ++j) loop.push_back(j * m + n + 1);
    for (int i = n; i > 0; --i) loop.push_back(n * m + i + 1);
    for (int j = n; j > 0; --j) loop.push_back(j * m + 1);
    st.C_Sections[2] = q2d_test::Loop_Codes(static_cast<std::int32_t>(nodes), {loop});
    // Fixed x on the axis, fixed y on the bottom.
    std::vector<std::int32_t>& fixed = st.C_Sections[1];
    fixed.assign(2 * nodes, 0);
    for (int j = 0; j < m; ++j) fixed[2 * static_cast<std::size_t>(j * m)] = 1;
    for (int i = 0; i < m; ++i) fixed[2 * static_cast<std::size_t>(i) + 1] = 1;
    for (int k : {16, 17}) {
        std::vector<double>& tensor = st.N_Sections[k];
        tensor.resize(5 * nodes);
        for (std::size_t q = 0; q < nodes; ++q)
            for (std::size_t c = 0; c < 5; ++c)
                tensor[5 * q + c] = 0.001 * static_cast<double>((q + c) % 997) * s * (k - 15);
    }
    st.N_Sections[18].assign(nodes, 0.01 * s);
    st.N_Sections[8].assign(nodes, 20.0 + s);
    // Two dies over the plate and one under it.
    for (double dy : {n + 20.0, -5.0, n + 60.0}) st.Dies.push_back(Q2D_Bench_Die(dy));
    if (flow_net) Q2D_Bench_Flow_Points(n, s, st.N_Sections[35]);
    return st;
}

// The plate of about `quadrilaterals`, written on first use; nullptr when it cannot be written.
inline const Q2D_Bench_Result* Q2D_Bench_File(std::int64_t quadrilaterals, bool flow_net = false) {
    auto& store = Q2D_Bench_Store();
    const std::pair<int, bool> key(static_cast<int>(quadrilaterals), flow_net);
    const auto found = store.By_Size.find(key);
    if (found != store.By_Size.end()) return &found->second;
    if (store.Folder.empty()) return nullptr;
    const int n = Q2D_Bench_Edge(quadrilaterals);
    Q2D_Bench_Result result;
    result.Path =
        store.Folder + "/plate" + std::to_string(quadrilaterals) + (flow_net ? "_flow" : "") + ".q2dsrf";
    Q2D_Test_File file;
    if (flow_net) {
        Q2D_Test_Flow_Net net;
        net.Kind = 2;
        net.nI = net.nJ = Q2D_Bench_Flow_Intervals(n);
        Q2D_Bench_Flow_Points(n, 0, net.XY);
        file.Flow_Net = net;
    }
    if (!Q2D_Write_Test_File(result.Path, file, Q2D_Bench_Steps, [n, flow_net](std::size_t i) {
            return Q2D_Bench_Step(n, static_cast<int>(i) + 1, flow_net);
        }))
        return nullptr;
    result.Bytes = static_cast<std::int64_t>(std::filesystem::file_size(result.Path));
    result.Nodes = static_cast<std::int64_t>(n + 1) * (n + 1);
    result.Elements = static_cast<std::int64_t>(n) * n;
    return &(store.By_Size[key] = result);
}
