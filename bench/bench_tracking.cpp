// The tracking pass on a flow net of about 10^5 cells (a jittered lattice of 316 x 316 intervals):
// 10^3, 10^4 and 10^5 points through the bucket grid, beside the search of every cell in order for
// each point at 10^3 points, in the same run. Each run attaches the same random points afresh.
#include "post/post_tracking.h"

#include "model/records/flow_lines.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int BENCH_TRACKING_SIDE = 316;

// The static net is built on the first call and shared by every case after it, so all searches see
// the same cells.
const PST_Flow_2D& Bench_Tracking_Net() {
    static const PST_Flow_2D net = [] {
        PST_Flow_2D f;
        const int n = BENCH_TRACKING_SIDE;
        f.Setting[GRID_NI] = f.Setting[GRID_NJ] = n;
        // n intervals need n + 1 nodes a side: 317 x 317 = 100,489 nodes, three reals each.
        const int points = (n + 1) * (n + 1);
        f.Setting[GRID_NXYZ] = points;
        Array_Resize_R8(f.Point, 3 * points);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> jitter(-0.25, 0.25);
        for (int j = 1; j <= n + 1; ++j)
            for (int i = 1; i <= n + 1; ++i) {
                // Nodes count from 1 along each row: i = 1, j = 2 gives k = 318, with x and y at
                // 952 and 953.
                const int k = (j - 1) * (n + 1) + i;
                f.Point(3 * k - 2) = i - 1 + 0.3 * (j - 1) + jitter(random);
                f.Point(3 * k - 1) = j - 1 + jitter(random);
            }
        return f;
    }();
    return net;
}

// The fixed seed makes a smaller count the beginning of a larger one, so both searches get the
// same 1,000 points.
PST_Track Bench_Tracking_Points(int count) {
    PST_Track t;
    t.nPoint = count;
    Array_Resize_I4(t.Location, count);
    Array_Resize_R8(t.Point_Real, 2 * count);
    Array_Resize_R8(t.Point, 3 * count);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> u(2, BENCH_TRACKING_SIDE - 2);
    for (int i = 1; i <= count; ++i) {
        const double y = u(random);
        // x takes the net's shear of 0.3 per unit of y; with it, the margin of 2 intervals keeps
        // points inside the jittered border.
        t.Point(3 * i - 2) = u(random) + 0.3 * y, t.Point(3 * i - 1) = y;
    }
    return t;
}

void Bench_Tracking(benchmark::State& state, Tracking_Search search) {
    // Net and points are made before the loop, outside the timing.
    const PST_Flow_2D& net = Bench_Tracking_Net();
    const PST_Track points = Bench_Tracking_Points(static_cast<int>(state.range(0)));
    std::int32_t removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PST_Track t = points;
        state.ResumeTiming();
        removed += Tracking_Locate_Points(net, t, search);
        benchmark::DoNotOptimize(t.Location.Data());
    }
    state.counters["cells"] = static_cast<double>(BENCH_TRACKING_SIDE) * BENCH_TRACKING_SIDE;
    // A sum over all iterations, not a count per pass.
    state.counters["removed"] = removed;
}

void BM_Tracking_Buckets(benchmark::State& state) { Bench_Tracking(state, Tracking_Search::Buckets); }
void BM_Tracking_Every_Cell(benchmark::State& state) { Bench_Tracking(state, Tracking_Search::Every_Cell); }

} // namespace

BENCHMARK(BM_Tracking_Buckets)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// One pass can take up to 1,000 x 99,856, about 10^8, cell tests, hence the single iteration.
BENCHMARK(BM_Tracking_Every_Cell)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
