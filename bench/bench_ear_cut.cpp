// Ear cutting of simple polygons of 1,000 and 10,000 corners: a star (alternating radii) and a noisy
// circle (random radii). Both are star-shaped about the origin, with corners at increasing angles, so
// they are simple. Each run must give a complete triangulation.
//
// Die outlines of a 2-D result of about 500, 2,000 and 8,000 sampled points: a die row whose top is a
// wave of semicircular arcs (bumps and dents) over a straight base, sampled by the die builder's own
// sampling (360 steps or fewer per arc); timed are the ear cut alone and the whole display model of the
// part (sampling, vertices, outline edges, ear cut).
//   bench_ear_cut --geo FILE N   writes the sampled outline of about N points as a gmsh .geo file
//                                (points with a mesh size ten times the die's, so that gmsh meshes the
//                                outline's own points; bench/compare_gmsh.sh --ear-cut)
//   bench_ear_cut --cut N        samples and cuts it once and prints its points, triangles and areas
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

#include "base/ear_cut.h"
#include "gmsh_geo.h"
#include "post/q2dsrf_die_outline.h"

namespace {

std::vector<double> Polygon(int n, bool star) {
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> noise(0.8, 1.2);
    std::vector<double> pts;
    pts.reserve(2 * static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        double angle = 2 * 3.141592653589793 * k / n;
        double r = star ? (k % 2 == 0 ? 1.0 : 0.4) : noise(gen);
        pts.push_back(r * std::cos(angle));
        pts.push_back(r * std::sin(angle));
    }
    return pts;
}

void Run(benchmark::State& state, bool star) {
    int n = static_cast<int>(state.range(0));
    std::vector<double> pts = Polygon(n, star);
    std::vector<std::int32_t> tri(3 * static_cast<std::size_t>(n - 2));
    for (auto _ : state) {
        int count = 0, status = 0;
        Earcut_Triangulate(pts.data(), n, tri.data(), count, status);
        if (count != n - 2 || status != 0) {
            state.SkipWithError("incomplete triangulation");
            break;
        }
        benchmark::DoNotOptimize(tri.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Ear_Cut_Star(benchmark::State& state) { Run(state, true); }
void BM_Ear_Cut_Noisy_Circle(benchmark::State& state) { Run(state, false); }

constexpr double BENCH_DIE_PI = 3.141592653589793;
constexpr std::int32_t BENCH_DIE_REALS = 2200, BENCH_DIE_WORDS = 300;

// The die tables of one row (and the unused last row) whose analysis outline samples to about n
// points: k arcs of radius 1 take m = n / k steps each when the die's size (the mean of its points'
// width and height) is pi * 1800 / m.
struct Bench_Die_Row {
    std::vector<double> R = std::vector<double>(2 * BENCH_DIE_REALS, 0.0);
    std::vector<std::int32_t> I = std::vector<std::int32_t>(2 * BENCH_DIE_WORDS, 0);
};
Bench_Die_Row Bench_Die_Wave(int n) {
    const int k = std::max(1, (n + 299) / 300), m = std::max(4, n / k);
    const double size = BENCH_DIE_PI * 1800.0 / m;
    Bench_Die_Row row;
    row.I[1] = 3;
    row.I[4] = row.I[5] = row.I[6] = 1;
    row.I[10] = 2;
    row.I[11] = 1;
    row.I[12] = k + 3;
    row.R[3] = row.R[4] = size; // points (0, 0) and (size, size) measure the die
    const auto segment = [&](int j, std::int32_t kind, const std::vector<double>& v) {
        row.I[100 + j] = kind;
        for (std::size_t a = 0; a < v.size(); ++a) row.R[200 + 7 * j + a] = v[a];
    };
    // Bumps clockwise from 180 to 0 degrees over the top, dents counter-clockwise from 180 to 360.
    for (int i = 0; i < k; ++i)
        segment(i, i % 2 == 0 ? 2 : 1, {1.0, 2.0 * i + 1, 0, 2.0 * i, 0, 2.0 * i + 2, 0});
    const double w = 2.0 * k;
    segment(k, 3, {0, 0, 0, w, 0, w, -3});
    segment(k + 1, 3, {0, 0, 0, w, -3, 0, -3});
    segment(k + 2, 3, {0, 0, 0, 0, -3, 0, 0});
    return row;
}
Q2DSRF_Outline_List Bench_Die_Outline(const Bench_Die_Row& row) {
    Q2DSRF_Outline_List list;
    Q2DSRF_Die_Outline(row.R, row.I, 1, BENCH_DIE_REALS, BENCH_DIE_WORDS,
                       Q2DSRF_Die_Place(row.I, 1, BENCH_DIE_WORDS, true), list);
    return list;
}

void BM_Ear_Cut_Die_Outline(benchmark::State& state) {
    const Q2DSRF_Outline_List list = Bench_Die_Outline(Bench_Die_Wave(static_cast<int>(state.range(0))));
    const int n = list.Count();
    std::vector<std::int32_t> tri(3 * static_cast<std::size_t>(n - 2));
    for (auto _ : state) {
        int count = 0, status = 0;
        Earcut_Triangulate(list.XY.data(), n, tri.data(), count, status);
        if (count != n - 2 || status != 0) {
            state.SkipWithError("incomplete triangulation");
            break;
        }
        benchmark::DoNotOptimize(tri.data());
    }
    state.counters["points"] = n;
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Die_Outline_Model(benchmark::State& state) {
    const Bench_Die_Row row = Bench_Die_Wave(static_cast<int>(state.range(0)));
    Q2DSRF_Outline_List list;
    Model die;
    for (auto _ : state) {
        list = Bench_Die_Outline(row);
        if (!Q2DSRF_Die_Outline_Model(die, list, 1, 0.01) || die.T3.nFace != list.Count() - 2) {
            state.SkipWithError("incomplete die model");
            break;
        }
        benchmark::DoNotOptimize(die.T3.Face.Data());
    }
    state.counters["points"] = list.Count();
}

// Signed area of the sampled outline and of its triangles.
void Bench_Die_Areas(const Q2DSRF_Outline_List& list, const std::vector<std::int32_t>& tri, int count,
                     double& outline, double& triangles) {
    const int n = list.Count();
    const auto x = [&](int i) { return list.XY[static_cast<std::size_t>(2 * i - 2)]; };
    const auto y = [&](int i) { return list.XY[static_cast<std::size_t>(2 * i - 1)]; };
    outline = triangles = 0;
    for (int i = 1; i <= n; ++i) outline += (x(i) * y(i % n + 1) - x(i % n + 1) * y(i)) / 2;
    for (int t = 0; t < count; ++t) {
        const int a = tri[3 * t], b = tri[3 * t + 1], c = tri[3 * t + 2];
        triangles += ((x(b) - x(a)) * (y(c) - y(a)) - (x(c) - x(a)) * (y(b) - y(a))) / 2;
    }
}

int Bench_Die_Cut_Once(int n) {
    const Q2DSRF_Outline_List list = Bench_Die_Outline(Bench_Die_Wave(n));
    const int points = list.Count();
    std::vector<std::int32_t> tri(3 * static_cast<std::size_t>(points - 2));
    int count = 0, status = 0;
    Earcut_Triangulate(list.XY.data(), points, tri.data(), count, status);
    double outline = 0, triangles = 0;
    Bench_Die_Areas(list, tri, count, outline, triangles);
    std::printf("ours   points %d triangles %d area %.9g triangles' area %.9g\n", points, count, outline,
                triangles);
    return count == points - 2 && status == 0 ? 0 : 1;
}

int Bench_Die_Write_Geo(const char* path, int n) {
    const Q2DSRF_Outline_List list = Bench_Die_Outline(Bench_Die_Wave(n));
    std::ofstream out(path);
    const int points = list.Count();
    double lo = list.XY[0], hi = list.XY[0];
    for (double v : list.XY) lo = std::min(lo, v), hi = std::max(hi, v);
    const double lc = 10 * (hi - lo);
    out.precision(17);
    for (int i = 1; i <= points; ++i)
        out << "Point(" << i << ") = {" << list.XY[2 * i - 2] << ", " << list.XY[2 * i - 1] << ", 0, " << lc
            << "};\n";
    for (int i = 1; i <= points; ++i) out << "Line(" << i << ") = {" << i << ", " << i % points + 1 << "};\n";
    Gmsh_Geo_Surface(out, points, false);
    out << "Mesh.MeshSizeExtendFromBoundary = 0;\n"; // no size from the short outline edges inside
    std::printf("points %d\n", points);
    return out ? 0 : 1;
}

bool Bench_Die_Read_Count(const char* text, int& n) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    n = static_cast<int>(v);
    return end != text && *end == '\0' && v >= 10 && v <= 30000;
}

} // namespace

BENCHMARK(BM_Ear_Cut_Star)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ear_Cut_Noisy_Circle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ear_Cut_Die_Outline)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Die_Outline_Model)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    int n = 0;
    if (argc == 4 && std::strcmp(argv[1], "--geo") == 0 && Bench_Die_Read_Count(argv[3], n))
        return Bench_Die_Write_Geo(argv[2], n);
    if (argc == 3 && std::strcmp(argv[1], "--cut") == 0 && Bench_Die_Read_Count(argv[2], n))
        return Bench_Die_Cut_Once(n);
    if (argc > 1 && (std::strcmp(argv[1], "--geo") == 0 || std::strcmp(argv[1], "--cut") == 0)) {
        std::fprintf(stderr, "usage: %s --geo FILE N | --cut N (N sampled points, 10 .. 30000)\n", argv[0]);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
