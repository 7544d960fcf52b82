// Reading of STL files of 10^5 and 10^6 triangles, binary and text: the whole import (Open_STL_File
// "R": reading, compaction, orientation, outline, range and volume), reading and compaction, the
// reading alone (STL_Read_Models: file into memory, detection, counting, reading) and the counting
// pass alone. The files are a closed torus with shared corners, written by the program's own writers
// into /tmp on first use (/tmp/quelm_bench_stl_<triangles>.<bin|txt>.stl); bench/compare_admesh.sh
// times admesh on them.
// Arguments: triangles, form (0 binary, 1 text).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "files/stl_file.h"
#include "files/stl_read.h"
#include "files/stl_write.h"
#include "mesh/stl_compact.h"
#include "mesh/stl_record.h"
#include "mesh/stl_simplify.h"

namespace {

// nu x nv quadrilaterals of a torus (major radius 100, minor 30), two triangles each, counter-
// clockwise seen from outside, into model 1 of the STL record.
void Build_Torus(int nu, int nv) {
    STL_Clear(STL);
    STL.nModel = 1;
    STL_Resize_Model_List(STL);
    STL.Header.Set("torus for the STL reading benchmark");
    STL_Model& m = STL.Model(1);
    const int nvert = nu * nv, nface = 2 * nu * nv;
    STL_Resize_V3(m.V3, nvert);
    STL_Resize_T3(m.T3, nface);
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double u = 2 * pi * i / nu, v = 2 * pi * j / nv;
            const int k = i * nv + j + 1;
            m.V3.XYZ(3 * k - 2) = static_cast<float>((100 + 30 * std::cos(v)) * std::cos(u));
            m.V3.XYZ(3 * k - 1) = static_cast<float>((100 + 30 * std::cos(v)) * std::sin(u));
            m.V3.XYZ(3 * k) = static_cast<float>(30 * std::sin(v));
            m.V3.Type(k) = 1;
        }
    auto id = [&](int i, int j) { return (i % nu) * nv + (j % nv) + 1; };
    int f = 0;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const int a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), d = id(i, j + 1);
            const int tri[2][3] = {{a, b, c}, {a, c, d}};
            for (const auto& t : tri) {
                ++f;
                for (int s = 0; s < 3; ++s) m.T3.Face(3 * f - 3 + s + 1) = t[s];
                m.T3.Type(f) = 1;
            }
        }
    m.V3.nXYZ = nvert;
    m.T3.nFace = nface;
    STL_Face_Normals(1, nface, m);
}

std::string Bench_Path(std::int64_t triangles, bool text) {
    return "/tmp/quelm_bench_stl_" + std::to_string(triangles) + (text ? ".txt.stl" : ".bin.stl");
}

// The file of the arguments, written when it is not there yet.
std::string Bench_File(std::int64_t triangles, bool text) {
    const std::string path = Bench_Path(triangles, text);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && st.st_size > 0) return path;
    const int nv = triangles >= 1000000 ? 500 : 100;
    Build_Torus(static_cast<int>(triangles / (2 * nv)), nv);
    std::string bytes;
    std::int32_t row = 0;
    if (text)
        STL_Write_Ascii(bytes, row);
    else
        STL_Write_Binary(bytes, row);
    STL_Clear(STL);
    const std::string temp = path + ".part";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0 ||
        std::rename(temp.c_str(), path.c_str()) != 0)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return path;
}

std::string Read_All(const std::string& path) {
    std::string bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    struct stat st {};
    ::fstat(::fileno(f), &st);
    bytes.resize(static_cast<std::size_t>(st.st_size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    return bytes;
}

void BM_STL_Import(benchmark::State& state) {
    const std::string path = Bench_File(state.range(0), state.range(1) == 1);
    for (auto _ : state) {
        Open_STL_File(path, "R");
        if (STL.nModel != 1 || STL.Model(1).T3.nFace <= 0) state.SkipWithError("not read");
        state.PauseTiming();
        STL_Clear(STL);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_STL_Read_Passes(benchmark::State& state) {
    const std::string path = Bench_File(state.range(0), state.range(1) == 1);
    for (auto _ : state) {
        if (!STL_Read_Models(path) || STL.Model(1).T3.nFace != state.range(0))
            state.SkipWithError("not read");
        state.PauseTiming();
        STL_Clear(STL);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Reading and compaction (shared corners merged, duplicate triangles dropped, edges built): the work
// that "admesh -e" does.
void BM_STL_Read_Compact(benchmark::State& state) {
    const std::string path = Bench_File(state.range(0), state.range(1) == 1);
    for (auto _ : state) {
        if (!STL_Read_Models(path)) state.SkipWithError("not read");
        for (int m = 1; m <= STL.nModel; ++m) STL_Compact(STL.Model(m));
        if (STL.nModel != 1 || STL.Model(1).E2.nEdge != 3 * state.range(0) / 2)
            state.SkipWithError("not compacted");
        state.PauseTiming();
        STL_Clear(STL);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_STL_Count_Pass(benchmark::State& state) {
    const std::string bytes = Read_All(Bench_File(state.range(0), state.range(1) == 1));
    for (auto _ : state) {
        std::int32_t row = 0;
        if (state.range(1) == 1)
            STL_Count_Ascii(bytes, row);
        else
            STL_Count_Binary(bytes, row);
        benchmark::DoNotOptimize(row);
        state.PauseTiming();
        STL_Clear(STL);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_STL_Count_Pass)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_STL_Read_Passes)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_STL_Read_Passes)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_STL_Read_Compact)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_STL_Read_Compact)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_STL_Import)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_STL_Import)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
