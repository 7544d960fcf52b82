// Flow-line clipping of a 2-D result: a flow net of 10^6 edges (a 1001 x 1000 point grid, joined
// along its rows) of which every tenth is stretched past the limit, clipped at the outline of the
// workpiece as a step is shown. Outlines:
//   Circle/1000, Circle/10000: a circle of 10^3 or 10^4 points inside the net;
//   Segment_Grid/10000: a square whose four sides are combs of axis-aligned segments (625 teeth on a
//   side, 10^4 points), the jagged case: every strip of x near the side walls holds many sides.
//   Clip: PST_Clip_Flow_Lines_2D, the outline's index built in every call.
//   Plain_Lengths: a plain pass over the same edges computing their lengths (the anchor).
// Counters of Clip: cut_segments, and ratio = its time over the plain pass's (the best of five,
// timed in the same run).
#include "model/records/post_record.h"
#include "post/flow_clip_2d.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace {

constexpr int Flow_Clip_Bench_Columns = 1001, Flow_Clip_Bench_Rows = 1000;

std::vector<double> Flow_Clip_Bench_Circle(int n) {
    std::vector<double> xy;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * std::numbers::pi * k / n;
        xy.push_back(0.5 + 0.45 * std::cos(a));
        xy.push_back(0.5 + 0.45 * std::sin(a));
    }
    return xy;
}

// The square 0.05 .. 0.95 with teeth of depth 0.02 cut into each side, counter-clockwise.
std::vector<double> Flow_Clip_Bench_Segment_Grid(int n) {
    const int teeth = n / 16;
    const double lo = 0.05, hi = 0.95, depth = 0.02, w = (hi - lo) / teeth;
    std::vector<double> xy;
    // One side from corner c along direction d, the teeth going in along the normal (left of d).
    auto side = [&](double cx, double cy, double dx, double dy) {
        const double nx = -dy, ny = dx;
        for (int t = 0; t < teeth; ++t) {
            const double s0 = t * w, s1 = (t + 0.5) * w;
            for (const auto& [s, in] : {std::pair{s0, 0.0}, std::pair{s0 + 0.25 * w, depth},
                                        std::pair{s1, depth}, std::pair{s1 + 0.25 * w, 0.0}}) {
                xy.push_back(cx + s * dx + in * nx);
                xy.push_back(cy + s * dy + in * ny);
            }
        }
    };
    side(lo, lo, 1, 0);
    side(hi, lo, 0, 1);
    side(hi, hi, -1, 0);
    side(lo, hi, 0, -1);
    return xy;
}

void Flow_Clip_Bench_Setup(const std::vector<double>& outline) {
    PST_Reset(PST);
    PST.Kind = Model_Word(2, 2);
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.nWPCS = 1;
    Model& w = PST.WPCS(1);
    const int n = static_cast<int>(outline.size() / 2);
    Model_Resize_V3(w, n);
    Model_Resize_Line_Point(w, n);
    w.V3.nXYZ = w.Line_Point.nLinePt = n;
    for (int i = 1; i <= n; ++i) {
        w.V3.XYZ(3 * i - 2) = outline[2 * i - 2];
        w.V3.XYZ(3 * i - 1) = outline[2 * i - 1];
        w.Line_Point.Point_Vtx(i) = i;
    }
    PST_Flow_2D& f = PST.Flow2D;
    const int points = Flow_Clip_Bench_Columns * Flow_Clip_Bench_Rows;
    const int edges = (Flow_Clip_Bench_Columns - 1) * Flow_Clip_Bench_Rows;
    f.Point.Resize(3 * points);
    for (int r = 0; r < Flow_Clip_Bench_Rows; ++r)
        for (int c = 0; c < Flow_Clip_Bench_Columns; ++c) {
            const int p = r * Flow_Clip_Bench_Columns + c;
            // A sheared net, so that edges are not parallel to the outline's sides.
            f.Point(3 * p + 1) = (c + 0.3 * std::sin(0.01 * r)) / (Flow_Clip_Bench_Columns - 1);
            f.Point(3 * p + 2) = (r + 0.2 * c / (Flow_Clip_Bench_Columns - 1.0)) / (Flow_Clip_Bench_Rows - 1);
        }
    f.List2.Resize(2 * edges);
    f.Flag1.Resize(edges);
    f.Value1.Resize(edges);
    int e = 0;
    for (int r = 0; r < Flow_Clip_Bench_Rows; ++r)
        for (int c = 0; c + 1 < Flow_Clip_Bench_Columns; ++c) {
            ++e;
            const int p = r * Flow_Clip_Bench_Columns + c + 1;
            f.List2(2 * e - 1) = p;
            f.List2(2 * e) = p + 1;
            // Every tenth edge stretched to about three times its reference length.
            f.Value1(e) = (e % 10 == 0 ? 0.33 : 1.0) / (Flow_Clip_Bench_Columns - 1);
        }
    f.Setting[GRID_NXYZ] = points;
    f.Setting[GRID_NSEG] = edges;
}

double Flow_Clip_Bench_Plain_Pass() {
    const PST_Flow_2D& f = PST.Flow2D;
    const double* xyz = f.Point.Data();
    const std::int32_t* edge = f.List2.Data();
    double sum = 0;
    for (int e = 0; e < f.Setting[GRID_NSEG]; ++e) {
        const double* a = xyz + 3 * (edge[2 * e] - 1);
        const double* b = xyz + 3 * (edge[2 * e + 1] - 1);
        sum += std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]));
    }
    return sum;
}

double Flow_Clip_Bench_Plain_Seconds() {
    double best = 1e9;
    for (int k = 0; k < 5; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Flow_Clip_Bench_Plain_Pass());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

std::vector<double> Flow_Clip_Bench_Outline(bool grid, int n) {
    return grid ? Flow_Clip_Bench_Segment_Grid(n) : Flow_Clip_Bench_Circle(n);
}

void Flow_Clip_Bench_Clip(benchmark::State& state, bool grid) {
    Flow_Clip_Bench_Setup(Flow_Clip_Bench_Outline(grid, static_cast<int>(state.range(0))));
    const double plain = Flow_Clip_Bench_Plain_Seconds();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        PST_Clip_Flow_Lines_2D();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["cut_segments"] = PST.Flow2D.Setting[GRID_NCUT] / 2;
    state.counters["ratio"] = total / static_cast<double>(state.iterations()) / plain;
}

void Flow_Clip_Bench_Plain(benchmark::State& state, bool grid) {
    Flow_Clip_Bench_Setup(Flow_Clip_Bench_Outline(grid, static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(Flow_Clip_Bench_Plain_Pass());
}

void Circle_Clip(benchmark::State& state) { Flow_Clip_Bench_Clip(state, false); }
void Segment_Grid_Clip(benchmark::State& state) { Flow_Clip_Bench_Clip(state, true); }
void Circle_Plain_Lengths(benchmark::State& state) { Flow_Clip_Bench_Plain(state, false); }

} // namespace

BENCHMARK(Circle_Clip)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Segment_Grid_Clip)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Circle_Plain_Lengths)->Arg(1000)->Unit(benchmark::kMillisecond);
