// 3-D flow lines of a workpiece body: nets of about 10^4, 10^5 and 10^6 triangles on a quarter
// cylinder shell, three shown directions of 32 lines each (31 levels per direction), no symmetry
// planes, the lines built into a cleared record as each step of a code-10 result builds them.
//   Flow_Lines: the net made of 1, 10 or 100 tiles of 71 x 71 cells (two triangles each), the
//     parameters u, v and (u + v) / 2 running over 0 .. 1 in every tile (a material folded on itself
//     many times), so that the lines and their segments grow with the net: time per triangle is time
//     per segment up to a constant, and stays the same over the sizes when merging, chaining and
//     smoothing cost the same per segment however many segments a level holds. Neighbouring tiles have
//     nodes of their own on the seams; the lines that cross a seam are merged across it.
//   Flow_Lines_Smooth: one patch of n x n cells with the parameters over the whole net, as a grid of
//     an unfolded workpiece: the segments grow only with the square root of the triangles, and time per
//     triangle falls towards that of the pass over the triangles.
// Counters: ns_per_triangle, ns_per_segment (the time over the net's triangles and over the segments
// written), segments.
#include "model/post_view/color_maps.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "post/post_flow_lines_3d.h"
#include "post/post_step_data.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// The net of tx x ty tiles of n x n cells into PST.Flow3D, each tile's parameters over 0 .. 1 (one
// tile: the whole net's), and the legend 0 .. 1.
void Flow_Lines_Bench_Net(int n, int tx, int ty) {
    PST_Reset(PST);
    PST_Flow_3D& f = PST.Flow3D;
    const int tile_points = (n + 1) * (n + 1);
    f.nPoint = f.nPoint2 = tx * ty * tile_points;
    f.nTria = 2 * n * n * tx * ty;
    PST_Grow_Flow_Lines_3D(f);
    int t = 0;
    for (int b = 0; b < ty; ++b)
        for (int a = 0; a < tx; ++a) {
            const int base = (b * tx + a) * tile_points;
            for (int j = 0; j <= n; ++j)
                for (int i = 0; i <= n; ++i) {
                    const int p = base + j * (n + 1) + i;
                    const double u = double(i) / n, v = double(j) / n;
                    const double U = (a + u) / tx, V = (b + v) / ty, angle = 0.5 * std::numbers::pi * U;
                    double* x = f.Point2.Data() + 3 * p;
                    x[0] = 50.0 * std::cos(angle), x[1] = 50.0 * std::sin(angle), x[2] = 80.0 * V;
                    double* w = f.Point.Data() + 3 * p;
                    w[0] = u, w[1] = v, w[2] = 0.5 * (u + v);
                }
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const int c = base + j * (n + 1) + i + 1, d = c + 1, e = c + n + 2, g = c + n + 1;
                    const int tri[2][3] = {{c, d, e}, {c, e, g}};
                    for (const auto& r : tri) {
                        std::copy(r, r + 3, f.Tria.Data() + 3 * t);
                        f.Tria_Word.Data()[t++] = 1000;
                    }
                }
        }
    f.List_Choice = 2;
    f.Horizontal = f.Vertical = f.Rotational = 1;
    f.nHorizontal = f.nVertical = f.nRotational = 32;
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.nWPCS = 1;
    const double box[6] = {0, 50, 0, 50, 0, 80};
    std::copy(box, box + 6, PST.WPCS(1).Range);
    Color_Map_Current = 1;
    Color_Map[1].nStop = 6;
    Color_Map[1].Stop[1] = 0.0;
    Color_Map[1].Stop[6] = 1.0;
}

void Flow_Lines_Bench_Run(benchmark::State& state) {
    // One call before timing: the record's storage is then kept from step to step, as in the program.
    ISO_Record r;
    Pst_Flow_Lines_Body(r);
    for (auto _ : state) {
        ISO_Clear_Record(r);
        Pst_Flow_Lines_Body(r);
        benchmark::DoNotOptimize(r.Segment.nSegment);
    }
    const auto per = [](double pieces) {
        return benchmark::Counter(pieces * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
    };
    state.counters["ns_per_triangle"] = per(PST.Flow3D.nTria);
    state.counters["ns_per_segment"] = per(r.Segment.nSegment);
    state.counters["segments"] = r.Segment.nSegment;
    PST_Reset(PST);
}

void BM_Flow_Lines(benchmark::State& state) {
    const int tiles = static_cast<int>(std::max<std::int64_t>(1, state.range(0) / 10000));
    int tx = static_cast<int>(std::lround(std::sqrt(double(tiles))));
    while (tiles % tx != 0) --tx;
    Flow_Lines_Bench_Net(71, tx, tiles / tx);
    Flow_Lines_Bench_Run(state);
}

void BM_Flow_Lines_Smooth(benchmark::State& state) {
    Flow_Lines_Bench_Net(static_cast<int>(std::lround(std::sqrt(state.range(0) / 2.0))), 1, 1);
    Flow_Lines_Bench_Run(state);
}

} // namespace

BENCHMARK(BM_Flow_Lines)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Flow_Lines_Smooth)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
