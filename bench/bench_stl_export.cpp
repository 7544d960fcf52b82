// The STL export of a closed torus of about 10^5, 10^6 and 4·10^6 triangles: the binary and the
// ASCII file streamed into a replacing file under /tmp (the page cache), timed without the commit,
// whose flush to disk and rename are reported apart as commit_ms; and the section cut of the same
// tori through their middle (both sides of the tube cut), with the cut export as binary STL.
//
// With --export N: no benchmark; the torus of about N triangles is written as binary and as ASCII
// STL to /tmp/quelm_bench_stlx_N.bin.stl and .txt.stl, best of three, and one line per form gives
// the write and the commit in milliseconds (bench/compare_admesh.sh --export sets them against
// admesh's own writes of the same model). The files stay for the script, which removes them.
#include <benchmark/benchmark.h>

#include "base/triangle_measure.h"
#include "export/stl_export.h"
#include "export/table_text.h"
#include "mesh/model_record.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Stl_Bench_Clock = std::chrono::steady_clock;

// A torus about the z axis (radii 100 and 30) of nu x nv quadrilaterals split into two triangles
// each, facing outwards, with about `triangles` triangles.
Model Stl_Bench_Torus(long triangles) {
    const int nv = std::max(3, static_cast<int>(std::sqrt(triangles / 8.0)));
    const int nu = std::max(3, static_cast<int>(triangles / (2 * nv)));
    Model m;
    const int nodes = nu * nv;
    m.V3.XYZ.Resize(3 * nodes);
    m.V3.Type.Resize(nodes);
    m.V3.nXYZ = nodes;
    const double two_pi = 6.283185307179586;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const int k = i * nv + j + 1;
            const double u = two_pi * i / nu, v = two_pi * j / nv;
            m.V3.XYZ(3 * k - 2) = (100 + 30 * std::cos(v)) * std::cos(u);
            m.V3.XYZ(3 * k - 1) = (100 + 30 * std::cos(v)) * std::sin(u);
            m.V3.XYZ(3 * k) = 30 * std::sin(v);
            m.V3.Type(k) = 1;
        }
    const int faces = 2 * nodes;
    m.T3.Face.Resize(3 * faces);
    m.T3.Norm.Resize(3 * faces);
    m.T3.Type.Resize(faces);
    m.T3.nFace = faces;
    auto node = [&](int i, int j) { return (i % nu) * nv + (j % nv) + 1; };
    int t = 0;
    auto add = [&](int a, int b, int c) {
        ++t;
        m.T3.Face(3 * t - 2) = a, m.T3.Face(3 * t - 1) = b, m.T3.Face(3 * t) = c;
        Tri_Unit_Normal(m.V3.XYZ.At(3 * a - 2), m.V3.XYZ.At(3 * b - 2), m.V3.XYZ.At(3 * c - 2),
                        m.T3.Norm.At(3 * t - 2));
        m.T3.Type(t) = 1;
    };
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            add(node(i, j), node(i + 1, j), node(i + 1, j + 1));
            add(node(i, j), node(i + 1, j + 1), node(i, j + 1));
        }
    return m;
}

const Model& Stl_Bench_Cached_Torus(long triangles) {
    static long cached_size = -1;
    static Model cached;
    if (cached_size != triangles) {
        cached = Stl_Bench_Torus(triangles);
        cached_size = triangles;
    }
    return cached;
}

std::string Stl_Bench_Path(long triangles, STL_Export_Form form) {
    return "/tmp/quelm_bench_stlx_" + std::to_string(triangles) +
           (form == STL_Export_Form::Binary ? ".bin.stl" : ".txt.stl");
}

double Stl_Bench_Ms(Stl_Bench_Clock::time_point from, Stl_Bench_Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// One file: the write and the commit in milliseconds; false when either failed.
bool Stl_Bench_Write(const std::vector<STL_Export_Body>& bodies, STL_Export_Form form,
                     const std::string& path, const STL_Cut_Plane* plane, double& write_ms,
                     double& commit_ms) {
    const auto start = Stl_Bench_Clock::now();
    Replacing_File file(path);
    Table_Sink sink([&file](std::string_view chunk) { return file.Write(chunk); }, std::size_t(1) << 20);
    STL_Export_Write(sink, form, bodies, plane, false);
    const int error = file.Open_Error() != 0 ? file.Open_Error() : sink.Flush();
    const auto written = Stl_Bench_Clock::now();
    bool at_close = false;
    const int committed = error == 0 ? file.Commit({}, at_close) : error;
    write_ms = Stl_Bench_Ms(start, written);
    commit_ms = Stl_Bench_Ms(written, Stl_Bench_Clock::now());
    return committed == 0;
}

std::vector<STL_Export_Body> Stl_Bench_Bodies(const Model& torus) {
    STL_Export_Body body;
    body.Body = &torus;
    body.Name = "Workpiece_01";
    return {body};
}

// The plane x = 0: it cuts the tube on both sides of the axis.
STL_Cut_Plane Stl_Bench_Middle() {
    STL_Cut_Plane plane;
    plane.Normal[0] = 1;
    return plane;
}

void BM_STL_Export(benchmark::State& state) {
    const long triangles = state.range(0);
    const STL_Export_Form form = state.range(1) == 0 ? STL_Export_Form::Binary : STL_Export_Form::Ascii;
    const std::vector<STL_Export_Body> bodies = Stl_Bench_Bodies(Stl_Bench_Cached_Torus(triangles));
    const std::string path = Stl_Bench_Path(triangles, form);
    double commit_total = 0;
    for (auto _ : state) {
        double write_ms = 0, commit_ms = 0;
        if (!Stl_Bench_Write(bodies, form, path, nullptr, write_ms, commit_ms)) {
            state.SkipWithError("the file could not be written");
            break;
        }
        state.SetIterationTime(write_ms / 1000.0);
        commit_total += commit_ms;
    }
    state.counters["commit_ms"] = benchmark::Counter(commit_total / std::max<double>(1, state.iterations()));
    state.counters["MB"] = benchmark::Counter(static_cast<double>(fs::file_size(path)) / 1e6);
    state.SetLabel(form == STL_Export_Form::Binary ? "binary" : "ascii");
    fs::remove(path);
}

void BM_STL_Cut(benchmark::State& state) {
    const Model& torus = Stl_Bench_Cached_Torus(state.range(0));
    const STL_Cut_Plane plane = Stl_Bench_Middle();
    STL_Cut_Work work;
    for (auto _ : state) {
        STL_Cut_Body(torus, plane, STL_Export_Form::Binary, work);
        benchmark::DoNotOptimize(work.nTri);
    }
    long kept = 0;
    for (int t = 1; t <= work.nTri; ++t) kept += work.Tag(t) > 0;
    state.counters["kept"] = benchmark::Counter(static_cast<double>(kept));
    state.counters["cap"] = benchmark::Counter(static_cast<double>(work.nCap));
}

void BM_STL_Cut_Export(benchmark::State& state) {
    const long triangles = state.range(0);
    const std::vector<STL_Export_Body> bodies = Stl_Bench_Bodies(Stl_Bench_Cached_Torus(triangles));
    const STL_Cut_Plane plane = Stl_Bench_Middle();
    const std::string path = Stl_Bench_Path(triangles, STL_Export_Form::Binary);
    double commit_total = 0;
    for (auto _ : state) {
        double write_ms = 0, commit_ms = 0;
        if (!Stl_Bench_Write(bodies, STL_Export_Form::Binary, path, &plane, write_ms, commit_ms)) {
            state.SkipWithError("the file could not be written");
            break;
        }
        state.SetIterationTime(write_ms / 1000.0);
        commit_total += commit_ms;
    }
    state.counters["commit_ms"] = benchmark::Counter(commit_total / std::max<double>(1, state.iterations()));
    fs::remove(path);
}

int Stl_Bench_Export_Files(long triangles) {
    const std::vector<STL_Export_Body> bodies = Stl_Bench_Bodies(Stl_Bench_Cached_Torus(triangles));
    for (STL_Export_Form form : {STL_Export_Form::Binary, STL_Export_Form::Ascii}) {
        double best_write = 1e300, best_commit = 1e300;
        for (int run = 0; run < 3; ++run) {
            double write_ms = 0, commit_ms = 0;
            if (!Stl_Bench_Write(bodies, form, Stl_Bench_Path(triangles, form), nullptr, write_ms,
                                 commit_ms)) {
                std::fprintf(stderr, "%s could not be written\n", Stl_Bench_Path(triangles, form).c_str());
                return 1;
            }
            best_write = std::min(best_write, write_ms);
            best_commit = std::min(best_commit, commit_ms);
        }
        std::printf("%s facets %d write %.1f ms commit %.1f ms\n",
                    form == STL_Export_Form::Binary ? "binary" : "ascii", bodies[0].Body->T3.nFace,
                    best_write, best_commit);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--export") {
        char* end = nullptr;
        const long triangles = std::strtol(argv[2], &end, 10);
        if (end == argv[2] || *end != '\0' || triangles < 100 || triangles > 20000000) {
            std::fprintf(stderr, "the triangle count %s is no number from 100 to 20000000\n", argv[2]);
            return 2;
        }
        return Stl_Bench_Export_Files(triangles);
    }
    for (long n : {100000L, 1000000L, 4000000L}) {
        for (int form : {0, 1})
            benchmark::RegisterBenchmark("BM_STL_Export", BM_STL_Export)
                ->Args({n, form})
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_STL_Cut", BM_STL_Cut)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_STL_Cut_Export", BM_STL_Cut_Export)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
