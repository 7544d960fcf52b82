// Polygon tessellation of simple polygons of 1,000 and 10,000 corners.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "base/tess_driver.h"
#include "base/vector.h"

namespace {

// Star-shaped around the origin with random radii: about half the corners are reflex.
std::vector<double> Star_Polygon(int n) {
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> radius(0.3, 1.0);
    std::vector<double> pts;
    for (int k = 0; k < n; ++k) {
        const double a = 2.0 * PI_R8 * k / n, r = radius(gen);
        pts.push_back(r * std::cos(a));
        pts.push_back(r * std::sin(a));
    }
    return pts;
}

// A convex polygon: every corner is a candidate ear, all angles nearly equal.
std::vector<double> Convex_Polygon(int n) {
    std::vector<double> pts;
    for (int k = 0; k < n; ++k) {
        const double a = 2.0 * PI_R8 * k / n;
        pts.push_back(2.0 * std::cos(a));
        pts.push_back(std::sin(a));
    }
    return pts;
}

void Run(benchmark::State& state, const std::vector<double>& pts) {
    const int n = static_cast<int>(pts.size() / 2);
    std::vector<int> tri(static_cast<size_t>(3 * (n - 2)));
    int count = 0;
    for (auto _ : state) {
        Tess_Polygon(pts.data(), n, tri.data(), count);
        benchmark::DoNotOptimize(tri.data());
    }
    if (count != n - 2) state.SkipWithError("not every triangle was made");
    state.counters["triangles"] = count;
}

void BM_Tess_Star_Polygon(benchmark::State& state) {
    Run(state, Star_Polygon(static_cast<int>(state.range(0))));
}
void BM_Tess_Convex_Polygon(benchmark::State& state) {
    Run(state, Convex_Polygon(static_cast<int>(state.range(0))));
}

} // namespace

BENCHMARK(BM_Tess_Star_Polygon)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tess_Convex_Polygon)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
