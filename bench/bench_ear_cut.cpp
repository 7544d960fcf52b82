// Ear cutting of simple polygons of 1,000 and 10,000 corners: a star (alternating radii) and a noisy
// circle (random radii). Both are star-shaped about the origin, with corners at increasing angles, so
// they are simple. Each run must give a complete triangulation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "base/ear_cut.h"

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

} // namespace

BENCHMARK(BM_Ear_Cut_Star)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ear_Cut_Noisy_Circle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
