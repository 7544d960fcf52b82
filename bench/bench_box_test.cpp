// The box tests in the loops that call them: a face registered in the cells of a plane grid, boxes
// against a view box, and the cells of a bucket grid against a capsule.
#include "base/box_test.h"

#include <benchmark/benchmark.h>

namespace {

// A triangle over a 32 x 32 grid of unit cells covering its bounds: every cell is tested.
void BM_Int_Triangle_Box_Grid_2D(benchmark::State& state) {
    // The bounds, 0.3 to 31.7 and 0.2 to 31.9, reach into the first and last cells of both axes.
    const double p1[2] = {0.3, 0.2}, p2[2] = {31.7, 5.1}, p3[2] = {12.4, 31.9};
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 32; ++i) {
            for (int j = 0; j < 32; ++j) {
                const double lo[2] = {double(i), double(j)}, hi[2] = {i + 1.0, j + 1.0};
                int ok;
                Int_Triangle_Box(2, p1, p2, p3, lo, hi, ok);
                hits += ok;
            }
        }
        // Makes the sum count as used, so the compiler cannot drop the tests that produce it.
        benchmark::DoNotOptimize(hits);
    }
    // One item is one box test, 1024 per pass, so the reported rate is cells per second.
    state.SetItemsProcessed(state.iterations() * 32 * 32);
}
BENCHMARK(BM_Int_Triangle_Box_Grid_2D);

void BM_Int_Triangle_Box_Grid_3D(benchmark::State& state) {
    // In z the triangle spans 1.1 to 14.2, so the layers k = 0 and k = 15 miss it entirely; x and
    // y reach all 16 columns.
    const double p1[3] = {0.3, 0.2, 1.1}, p2[3] = {15.7, 5.1, 8.3}, p3[3] = {6.4, 15.9, 14.2};
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 16; ++i) {
            for (int j = 0; j < 16; ++j) {
                for (int k = 0; k < 16; ++k) {
                    const double lo[3] = {double(i), double(j), double(k)},
                                 hi[3] = {i + 1.0, j + 1.0, k + 1.0};
                    int ok;
                    Int_Triangle_Box(3, p1, p2, p3, lo, hi, ok);
                    hits += ok;
                }
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 16 * 16 * 16);
}
BENCHMARK(BM_Int_Triangle_Box_Grid_3D);

void BM_Box_Overlap(benchmark::State& state) {
    const double view_lo[3] = {10, 10, 10}, view_hi[3] = {20, 20, 20};
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 1024; ++i) {
            // The index is unrolled into a 32 x 32 lattice of boxes 1.5 wide, so neighbours
            // overlap. Box 300 starts at (12, 9) and ends at (13.5, 10.5), just reaching into the
            // view box, whereas a start at 8 ends at 9.5 and misses. The z range 12 to 13 is
            // inside the view's 10 to 20, which leaves the decision to x and y.
            const double lo[3] = {double(i % 32), double(i / 32), 12}, hi[3] = {lo[0] + 1.5, lo[1] + 1.5, 13};
            int ok;
            Box_Overlap(3, lo, hi, view_lo, view_hi, ok);
            hits += ok;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_Box_Overlap);

void BM_Box_Overlap_Cylinder_Grid(benchmark::State& state) {
    // The axis is oblique to all three grid directions, so the capsule crosses the cells at a
    // slant instead of following a row of them.
    const double c1[3] = {1.2, 2.3, 0.7}, c2[3] = {14.1, 11.6, 13.9};
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 16; ++i) {
            for (int j = 0; j < 16; ++j) {
                for (int k = 0; k < 16; ++k) {
                    const double lo[3] = {double(i), double(j), double(k)},
                                 hi[3] = {i + 1.0, j + 1.0, k + 1.0};
                    int ok;
                    Box_Overlap_Cylinder(lo, hi, c1, c2, 0.8, ok);
                    hits += ok;
                }
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    // As above, one item is one cell tested: 4096 per pass.
    state.SetItemsProcessed(state.iterations() * 16 * 16 * 16);
}
BENCHMARK(BM_Box_Overlap_Cylinder_Grid);

} // namespace
