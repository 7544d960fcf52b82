// Reading a Bulk Data File of about 10^5 CTETRA cards (a cube of 26^3 cells, six tetrahedra each,
// GRID* in large field) and building its surface topology; the whole import also for 1.3 million
// tetrahedra (60^3 cells), whose peak memory is measured with
//   /usr/bin/time -v build/bench/bench_bdf_read --benchmark_filter=BM_BDF_Read_And_Topology/60
#include "files/bdf_file.h"
#include "mesh/bdf_record.h"
#include "mesh/bdf_topology.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>

namespace {

// The exit handler in Cube_File lists this size again, together with 60.
constexpr int CELLS = 26; // 6 * 26^3 = 105456 tetrahedra

// Six times the signed volume of the tetrahedron, as the triple product of the edges leaving a.
// The sign tells the orientation: a = (0,0,0), b = (1,0,0), c = (0,1,0), d = (0,0,1) gives +1, and
// exchanging b and c gives -1.
double Det(const double* a, const double* b, const double* c, const double* d) {
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double w[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
    return u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
           u[2] * (v[0] * w[1] - v[1] * w[0]);
}

// The cube's cards: grid (i, j, k) has identifier 1 + i + (n + 1) (j + (n + 1) k) and lies at
// (i, j, k) * 2.5; every cell is split along its main diagonal into six tetrahedra of positive volume.
void Fill_Cube(BDF_Record& b, int n) {
    const int m = n + 1;
    // Identifiers run from 1 without gaps, so they serve directly as array positions. For n = 26 a
    // step in i adds 1, in j 27 and in k 729; the last point (26, 26, 26) gets 19683 = 27^3.
    auto id = [m](int i, int j, int k) { return 1 + i + m * (j + m * k); };
    b.GRID.nGRID = m * m * m;
    BDF_Resize_GRID(b.GRID, b.GRID.nGRID);
    for (int k = 0; k < m; ++k)
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i) {
                const int g = id(i, j, k);
                b.GRID.ID(g) = g;
                b.GRID.X1(g) = 2.5 * i;
                b.GRID.X2(g) = 2.5 * j;
                b.GRID.X3(g) = 2.5 * k;
            }
    b.CTETRA.nCTETRA = 6 * n * n * n;
    BDF_Resize_CTETRA(b.CTETRA, b.CTETRA.nCTETRA);
    // Each row is the order in which the axes are stepped on the way from a cell's low corner to
    // its high corner. Row {1, 0, 2} in cell (0, 0, 0) visits (0,0,0), (0,1,0), (1,1,0), (1,1,1).
    // All cells use the same diagonal direction, so neighbours split their common face alike and
    // the mesh has no mismatched faces.
    const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    int e = 0;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                for (const auto& perm : perms) {
                    int c[3] = {i, j, k};
                    std::array<int, 4> g;
                    g[0] = id(c[0], c[1], c[2]);
                    for (int s = 0; s < 3; ++s) {
                        ++c[perm[s]];
                        g[static_cast<std::size_t>(s) + 1] = id(c[0], c[1], c[2]);
                    }
                    double pts[4][3];
                    for (std::size_t q = 0; q < 4; ++q) {
                        pts[q][0] = b.GRID.X1(g[q]);
                        pts[q][1] = b.GRID.X2(g[q]);
                        pts[q][2] = b.GRID.X3(g[q]);
                    }
                    // Odd axis orders come out negative: {0, 2, 1} gives -15.625 (2.5^3). Swapping
                    // the two middle corners flips the sign and leaves the diagonal's ends g[0]
                    // and g[3] in place.
                    if (Det(pts[0], pts[1], pts[2], pts[3]) < 0) std::swap(g[1], g[2]);
                    ++e;
                    b.CTETRA.EID(e) = e;
                    b.CTETRA.PID(e) = 1;
                    b.CTETRA.G1(e) = g[0], b.CTETRA.G2(e) = g[1], b.CTETRA.G3(e) = g[2],
                    b.CTETRA.G4(e) = g[3];
                }
}

// The name depends on nothing but the process and the size, so that the exit handler can form it
// again; the process number keeps simultaneous runs apart.
std::string Cube_Path(int cells) {
    return "/tmp/bench_bdf_read_" + std::to_string(getpid()) + "_" + std::to_string(cells) + ".bdf";
}

// The file of a cube of cells^3 cells, written once per run.
const std::string& Cube_File(int cells = CELLS) {
    // Returned references stay valid when another size is added, because a std::map does not move
    // its elements.
    static std::map<int, std::string> files;
    auto it = files.find(cells);
    if (it != files.end()) return it->second;
    const std::string p = Cube_Path(cells);
    {
        // The record and the text live only in this block and are released before the caller
        // starts timing.
        BDF_Record b;
        Fill_Cube(b, cells);
        std::string text;
        std::int32_t row = 0;
        BDF_Write_Large(b, text, row);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // anyone opens the file to read.
        std::ofstream(p, std::ios::binary) << text;
    }
    // Tested before the insertion below, so the handler is registered once, with the first file.
    if (files.empty())
        std::atexit([] {
            // std::atexit takes a plain function, so the lambda cannot capture the paths and lists
            // the sizes itself. A new size must be added here or its file stays behind; removing
            // one that was not written does nothing.
            for (int n : {CELLS, 60}) std::remove(Cube_Path(n).c_str());
        });
    return files.emplace(cells, p).first->second;
}

void BM_BDF_Read(benchmark::State& state) {
    const std::string& path = Cube_File();
    for (auto _ : state) {
        // Emptying the global record is part of the timed work.
        BDF_Clear(BDF);
        if (!Open_BDF_File(path, "R")) state.SkipWithError("read failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * BDF.CTETRA.nCTETRA);
    state.counters["elements"] = BDF.CTETRA.nCTETRA;
    BDF_Clear(BDF);
}
BENCHMARK(BM_BDF_Read)->Unit(benchmark::kMillisecond);

void BM_BDF_Topology(benchmark::State& state) {
    BDF_Clear(BDF);
    if (!Open_BDF_File(Cube_File(), "R")) state.SkipWithError("read failed");
    // The topology works on the global BDF, so the cards are kept apart and each pass starts again
    // from the same input.
    const BDF_Record cards = BDF;
    for (auto _ : state) {
        // The clock stands still during the copy, which would otherwise be counted as topology
        // time.
        state.PauseTiming();
        BDF = cards;
        state.ResumeTiming();
        BDF_Topology();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * cards.CTETRA.nCTETRA);
    state.counters["faces"] = BDF.T3.nFace;
    state.counters["volume"] = BDF.Volume;
    BDF_Clear(BDF);
}
BENCHMARK(BM_BDF_Topology)->Unit(benchmark::kMillisecond);

void BM_BDF_Read_And_Topology(benchmark::State& state) {
    const std::string& path = Cube_File(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        BDF_Clear(BDF);
        if (!Open_BDF_File(path, "R")) state.SkipWithError("read failed");
        BDF_Topology();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * BDF.T4.nPoly);
    BDF_Clear(BDF);
}
// The argument is the number of cells along a side: 26 gives 105,456 tetrahedra, 60 gives
// 1,296,000.
BENCHMARK(BM_BDF_Read_And_Topology)->Arg(CELLS)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
