// Writing and reading the 3-D simulation information file of a model with a triangulated workpiece
// and one die, each a wavy sheet of n x n quads split into triangles (argument: n). The text goes
// to and comes from memory, so the figures are those of formatting and parsing, not of the disk.
#include <benchmark/benchmark.h>

#include "files/q3dsif_reader.h"
#include "files/q3dsif_writer.h"
#include "model/records/process_settings.h"

#include <cmath>
#include <sstream>
#include <string>

namespace {

// A sheet of (n + 1)^2 nodes and 2 n^2 triangles; `width` node numbers per face (3 or 4 with a 0).
void Sheet(int n, int width, std::int32_t& n_node, std::int32_t& n_elem, Array_R8& xyz, Array_I4& conn) {
    n_node = (n + 1) * (n + 1);
    n_elem = 2 * n * n;
    Array_Alloc_R8(xyz, 3 * n_node);
    Array_Alloc_I4(conn, width * n_elem);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const int v = j * (n + 1) + i + 1;
            xyz(3 * v - 2) = 0.37 * i;
            xyz(3 * v - 1) = 0.41 * j;
            xyz(3 * v) = std::sin(0.1 * i) * std::cos(0.07 * j);
        }
    int f = 0;
    auto face = [&](int a, int b, int c) {
        conn(width * f + 1) = a;
        conn(width * f + 2) = b;
        conn(width * f + 3) = c;
        if (width == 4) conn(width * f + 4) = 0;
        ++f;
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i + 1;
            face(a, a + 1, a + n + 2);
            face(a, a + n + 2, a + n + 1);
        }
}

void Fill_Model(int n) {
    Q3DSIF_Reset();
    PM3D_SIF& sif = PM3D.SIF;
    sif.Problem = 1;
    sif.Workpiece_Kind = 5;
    sif.nWorkpiece = 1;
    sif.Workpiece_Data.Resize(1);
    Q3DSIF_Workpiece& w = sif.Workpiece_Data(1);
    w.Kind = 5;
    w.Name.Set("Billet");
    Sheet(n, 3, w.nNode, w.nElem, w.XYZ, w.Conn);
    sif.nDie = 1;
    sif.Die_Data.Resize(1);
    Q3DSIF_Die& d = sif.Die_Data(1);
    d.Index = 1;
    d.Stage = 1;
    d.Side = 1;
    d.Die_Kind = 1;
    d.Press_Kind = 1;
    d.nPress_Row = 1;
    for (Array_R8& c : d.Press_Col) Array_Alloc_R8(c, 1);
    Sheet(n, 4, d.nNode, d.nElem, d.XYZ, d.Conn);
    d.nModel_Node = d.nNode;
    d.nModel_Elem = d.nElem;
    d.Model_XYZ = d.XYZ;
    d.Model_Conn = d.Conn;
}

void BM_Q3DSIF_Write(benchmark::State& state) {
    Fill_Model(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream unit;
        std::int32_t row = 0;
        Q3DSIF_Write(unit, row);
        bytes = unit.view().size();
        benchmark::DoNotOptimize(row);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1.0e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}

void BM_Q3DSIF_Read(benchmark::State& state) {
    Fill_Model(static_cast<int>(state.range(0)));
    std::ostringstream out;
    std::int32_t row = 0;
    Q3DSIF_Write(out, row);
    const std::string text = out.str();
    for (auto _ : state) {
        std::istringstream unit(text);
        row = 0;
        Q3DSIF_Read_V20(unit, row);
        if (row < 0) state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}

} // namespace

BENCHMARK(BM_Q3DSIF_Write)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Q3DSIF_Read)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
