// The bucket grid as the remeshing and the positioner use it: a surface of 10^6 triangles
// registered in the cells their boxes cover, then 10^6 points looked up with their candidates.
#include "mesh/bucket_grid.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// A wavy height field over 100 x 50 of 1000 x 500 squares, each split into two triangles.
struct Surface {
    // Coordinates packed as x, y, z: vertex v (from 0) starts at 3 v.
    std::vector<double> xyz;
    std::vector<int> tri; // three vertex numbers (from 0) per triangle
    int n_vertex = 0;
    int n_triangle = 0;
};

// Built by the lambda on the first call and shared afterwards. The benchmarks fetch it ahead of
// their loops, so its construction is not timed.
const Surface& Test_Surface() {
    static const Surface s = [] {
        Surface out;
        const int nx = 1000, ny = 500;
        const double h = 0.1;
        out.n_vertex = (nx + 1) * (ny + 1);
        out.xyz.reserve(3 * std::size_t(out.n_vertex));
        for (int j = 0; j <= ny; ++j) {
            for (int i = 0; i <= nx; ++i) {
                const double x = i * h, y = j * h;
                out.xyz.insert(out.xyz.end(), {x, y, 0.5 * std::sin(x / 5) * std::cos(y / 5)});
            }
        }
        out.n_triangle = 2 * nx * ny;
        out.tri.reserve(3 * std::size_t(out.n_triangle));
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < nx; ++i) {
                // Corners of the square: a, b to its right, c above a, d opposite a. For i = 0, j
                // = 1 they are 1001, 1002, 2002 and 2003. Both triangles share the diagonal a-d
                // and run counter-clockwise seen from above.
                const int a = j * (nx + 1) + i, b = a + 1, c = a + nx + 1, d = c + 1;
                out.tri.insert(out.tri.end(), {a, b, d, a, d, c});
            }
        }
        return out;
    }();
    return s;
}

// Two and a half times the 0.1 spacing of the vertices; shared by all benchmarks here so that they
// work on the same grid.
constexpr double BASE = 0.25;

// Registers triangle t (from 1) in every cell its box covers.
void Register_Triangles(const Surface& s) {
    // Bucket_Setup must have run before, since the dimensions and the cells come from the global
    // Bucket.
    const int nGx = Bucket.nGx, nGy = Bucket.nGy, nGrid = Bucket.nGrid;
    for (int t = 0; t < s.n_triangle; ++t) {
        double lo[3], hi[3];
        const double* p = &s.xyz[3 * std::size_t(s.tri[3 * t])];
        // The box starts as the first corner alone; the other two then widen it.
        for (int a = 0; a < 3; ++a) lo[a] = hi[a] = p[a];
        for (int k = 1; k < 3; ++k) {
            const double* q = &s.xyz[3 * std::size_t(s.tri[3 * t + k])];
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], q[a]);
                hi[a] = std::max(hi[a], q[a]);
            }
        }
        // The cells of the box's low and high corners bound the index ranges, ends included, so a
        // triangle within one cell gets one entry and one from (3, 4, 2) to (4, 4, 2) gets two.
        // The cell number c is not needed here.
        int i0, j0, k0, i1, j1, k1, c;
        Bucket_Find_Cell(lo, i0, j0, k0, c);
        Bucket_Find_Cell(hi, i1, j1, k1, c);
        for (int k = k0; k <= k1; ++k)
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i)
                    Grid_Cell_Add_Entry(Bucket.Cell(Grid_Cell_Number(i, j, k, nGx, nGy, nGrid)), t + 1);
    }
}

std::vector<double> Query_Points(int n) {
    // The fixed seed gives both lookup benchmarks the same points, spread over the surface's 100 x
    // 50 extent and its height range of -0.5 to 0.5.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> ux(0, 100), uy(0, 50), uz(-0.5, 0.5);
    std::vector<double> pts(3 * std::size_t(n));
    for (int i = 0; i < n; ++i) {
        pts[3 * i] = ux(rng);
        pts[3 * i + 1] = uy(rng);
        pts[3 * i + 2] = uz(rng);
    }
    return pts;
}

void BM_Bucket_Setup(benchmark::State& state) {
    const Surface& s = Test_Surface();
    for (auto _ : state) {
        Bucket_Setup(BASE, s.xyz.data(), s.n_vertex, 3);
        benchmark::DoNotOptimize(Bucket.nGrid);
    }
    // Read before the grid is cleared below.
    state.counters["cells"] = Bucket.nGrid;
    state.SetItemsProcessed(state.iterations() * s.n_vertex);
    Bucket_Clear(Bucket);
}
BENCHMARK(BM_Bucket_Setup)->Unit(benchmark::kMillisecond);

void BM_Bucket_Register_Triangles(benchmark::State& state) {
    const Surface& s = Test_Surface();
    std::int64_t entries = 0;
    for (auto _ : state) {
        // Every pass needs a new grid, since registering into a filled one would pile up entries.
        // Setup, counting and clearing run with the clock stopped; only the registration is
        // measured.
        state.PauseTiming();
        Bucket_Setup(BASE, s.xyz.data(), s.n_vertex, 3);
        state.ResumeTiming();
        Register_Triangles(s);
        state.PauseTiming();
        // Restarted each pass, so the counter reports the entries of one registration and not the
        // sum of all passes.
        entries = 0;
        for (const Grid_Cell& cell : Bucket.Cell) entries += cell.nEntry;
        Bucket_Clear(Bucket);
        state.ResumeTiming();
    }
    state.counters["entries"] = double(entries);
    state.SetItemsProcessed(state.iterations() * s.n_triangle);
}
BENCHMARK(BM_Bucket_Register_Triangles)->Unit(benchmark::kMillisecond);

void BM_Bucket_Find_Cell(benchmark::State& state) {
    const Surface& s = Test_Surface();
    Bucket_Setup(BASE, s.xyz.data(), s.n_vertex, 3);
    const int n = 1000000;
    // Drawn before the loop, so that random number generation is not timed.
    const std::vector<double> pts = Query_Points(n);
    for (auto _ : state) {
        // Adding up the cell numbers makes the result depend on each lookup; 64 bits leave room
        // for a million of them.
        std::int64_t sum = 0;
        for (int i = 0; i < n; ++i) {
            int ix, iy, iz, cell;
            Bucket_Find_Cell(&pts[3 * std::size_t(i)], ix, iy, iz, cell);
            sum += cell;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Bucket_Clear(Bucket);
}
BENCHMARK(BM_Bucket_Find_Cell)->Unit(benchmark::kMillisecond);

void BM_Bucket_Query_Points(benchmark::State& state) {
    const Surface& s = Test_Surface();
    Bucket_Setup(BASE, s.xyz.data(), s.n_vertex, 3);
    // Without this the cells would hold no candidates and the inner loop below would have nothing
    // to read.
    Register_Triangles(s);
    const int n = 1000000;
    const std::vector<double> pts = Query_Points(n);
    std::int64_t candidates = 0;
    for (auto _ : state) {
        candidates = 0;
        for (int i = 0; i < n; ++i) {
            int ix, iy, iz, cell;
            Bucket_Find_Cell(&pts[3 * std::size_t(i)], ix, iy, iz, cell);
            const Grid_Cell& c = Bucket.Cell(cell);
            const int* e = c.Entry.Data();
            // Adds the triangle numbers themselves, so each entry is really fetched from memory;
            // the total is a checksum, not a count. With numbers up to 1,000,000, some 2,150
            // entries could already exceed 32 bits.
            for (int k = 0; k < c.nEntry; ++k) candidates += e[k];
        }
        benchmark::DoNotOptimize(candidates);
    }
    state.SetItemsProcessed(state.iterations() * n);
    // Bucket is global, so it is emptied for whatever runs next.
    Bucket_Clear(Bucket);
}
BENCHMARK(BM_Bucket_Query_Points)->Unit(benchmark::kMillisecond);

} // namespace
