// Row sorting and grouping of the corner points of a triangulated surface (about 10^6 rows of three
// doubles, each inner point about six times, as an STL import sees them), against a plain std::sort
// of the same rows. Argument 0: a grid surface whose points share x values by the hundreds (sorted
// runs for the later values, long grouping candidate ranges); 1: the same surface turned about z, so
// that nearly every x value is distinct.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/row_sort.h"

namespace {

constexpr int Side = 409; // 408 x 408 quads, 2 triangles each, 3 corners: 998,784 rows

const std::vector<double>& Surface_Corners(int turned) {
    static std::vector<double> cache[2];
    std::vector<double>& rows = cache[turned];
    if (!rows.empty()) return rows;
    const double angle = turned ? 0.3 : 0.0, c = std::cos(angle), s = std::sin(angle);
    auto point = [&](int i, int j) {
        const double x = 0.25 * i, y = 0.25 * j, z = 2.0 * std::sin(0.05 * i) * std::cos(0.04 * j);
        return std::array<double, 3>{c * x - s * y, s * x + c * y, z};
    };
    rows.reserve(static_cast<size_t>(Side - 1) * (Side - 1) * 18);
    for (int i = 0; i + 1 < Side; ++i)
        for (int j = 0; j + 1 < Side; ++j) {
            const std::array<double, 3> corner[6] = {point(i, j), point(i + 1, j),     point(i + 1, j + 1),
                                                     point(i, j), point(i + 1, j + 1), point(i, j + 1)};
            for (const auto& p : corner) rows.insert(rows.end(), p.begin(), p.end());
        }
    return rows;
}

void BM_Std_Sort_Rows(benchmark::State& state) {
    const std::vector<double>& input = Surface_Corners(static_cast<int>(state.range(0)));
    const size_t n = input.size() / 3;
    std::vector<std::array<double, 3>> rows(n);
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t r = 0; r < n; ++r) rows[r] = {input[3 * r], input[3 * r + 1], input[3 * r + 2]};
        state.ResumeTiming();
        std::sort(rows.begin(), rows.end());
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}

void BM_Sort_Rows_R8(benchmark::State& state) {
    const std::vector<double>& input = Surface_Corners(static_cast<int>(state.range(0)));
    const int n = static_cast<int>(input.size() / 3);
    std::vector<double> keys;
    std::vector<int> rank(n), order(n);
    for (auto _ : state) {
        state.PauseTiming();
        keys = input;
        for (int i = 0; i < n; ++i) rank[i] = i + 1;
        state.ResumeTiming();
        Sort_Rows_R8(rank.data(), order.data(), keys.data(), n, 3);
        benchmark::DoNotOptimize(keys.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Sort_And_Group_Rows_R8(benchmark::State& state) {
    const std::vector<double>& input = Surface_Corners(static_cast<int>(state.range(0)));
    const int n = static_cast<int>(input.size() / 3);
    std::vector<double> keys;
    std::vector<int> rank(n), order(n), jd(n);
    int groups = 0;
    for (auto _ : state) {
        state.PauseTiming();
        keys = input;
        for (int i = 0; i < n; ++i) rank[i] = i + 1;
        state.ResumeTiming();
        Sort_Rows_R8(rank.data(), order.data(), keys.data(), n, 3);
        double tol = 1e-6;
        int n_max = n, n_single = 0;
        Group_Equal_Rows_R8(rank.data(), jd.data(), keys.data(), tol, n_max, n_single, 3);
        groups = n_max;
        benchmark::DoNotOptimize(keys.data());
    }
    state.counters["points"] = groups;
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_Std_Sort_Rows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort_Rows_R8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort_And_Group_Rows_R8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
