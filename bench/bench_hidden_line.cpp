// The face sort and range of the hidden-line model (HDN_Model_Sort_and_Range) on 10^4, 10^5 and 10^6
// faces of a wavy grid surface turned about z (so that nearly every smallest x is distinct), against
// a plain std::sort of the same keys, timed in the same run. The faces are put back in their
// unsorted order outside the timing before each pass.
//
// The hidden-line drawing of a view of two interpenetrating tori (bench/hidden_line_tori.h) of 10^4,
// 10^5 and 10^6 triangles in total, Shade + Mesh, oblique: collection, sort and range, grid scale and
// the visibility pass, to the visible pieces, one iteration each; the counters give each part's time
// and a digest of the pieces.
// Run on one core as `taskset -c 0 ./bench/bench_hidden_line --benchmark_filter=Tori
// --benchmark_repetitions=3`; bench/bench_hidden_line_gl draws the same faces with the OpenGL renderer
// into a depth buffer for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "export/hdn_model_view.h"
#include "hidden_line_tori.h"
#include "mesh/hidden_line_records.h"
#include "platform/log.h"

namespace {

// A grid surface of about n triangles in HDN, its face lists kept aside in `faces`.
void Hidden_Line_Bench_Surface(int n, std::vector<std::int32_t>& faces) {
    HDN_Clear(HDN);
    const int side = static_cast<int>(std::ceil(std::sqrt(n / 2.0))) + 1;
    const double c = std::cos(0.3), s = std::sin(0.3);
    HDN_V3& v = HDN.V3;
    v.nXYZ = v.kXYZ = side * side;
    Array_Alloc_R8(v.XYZ, 3 * v.nXYZ);
    Array_Alloc_I1(v.Vertex_Flag, v.nXYZ);
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            const int k = i * side + j + 1;
            const double x = 0.25 * i, y = 0.25 * j;
            v.XYZ(3 * k - 2) = c * x - s * y;
            v.XYZ(3 * k - 1) = s * x + c * y;
            v.XYZ(3 * k) = 2.0 * std::sin(0.05 * i) * std::cos(0.04 * j);
        }
    faces.clear();
    for (int i = 0; i + 1 < side && static_cast<int>(faces.size()) < 3 * n; ++i)
        for (int j = 0; j + 1 < side && static_cast<int>(faces.size()) < 3 * n; ++j) {
            const int a = i * side + j + 1, b = a + side;
            faces.insert(faces.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    faces.resize(static_cast<std::size_t>(3 * n));
    HDN_T3& t = HDN.T3;
    t.nFace = t.kFace = n;
    Array_Alloc_I4(t.Face, 3 * n);
    Array_Alloc_R8(t.Face_Range, 5 * n);
    Array_Alloc_I1(t.Face_Flag, n);
}

void BM_HDN_Model_Sort_and_Range(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::int32_t> faces;
    Hidden_Line_Bench_Surface(n, faces);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(faces.begin(), faces.end(), HDN.T3.Face.Data());
        state.ResumeTiming();
        HDN_Model_Sort_and_Range();
        benchmark::DoNotOptimize(HDN.T3.Face.Data());
    }
    state.SetItemsProcessed(state.iterations() * n);
    HDN_Clear(HDN);
}

void BM_Std_Sort_Face_Keys(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::int32_t> faces;
    Hidden_Line_Bench_Surface(n, faces);
    std::vector<double> input(static_cast<std::size_t>(n)), keys;
    for (int i = 0; i < n; ++i) {
        double key = HUGE_R8;
        for (int k = 0; k < 3; ++k) key = std::min(key, HDN.V3.XYZ(3 * faces[3 * i + k] - 2));
        input[static_cast<std::size_t>(i)] = key;
    }
    for (auto _ : state) {
        state.PauseTiming();
        keys = input;
        state.ResumeTiming();
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
    HDN_Clear(HDN);
}

double Hidden_Line_Seconds_Since(std::chrono::steady_clock::time_point& t) {
    const auto now = std::chrono::steady_clock::now();
    const double s = std::chrono::duration<double>(now - t).count();
    t = now;
    return s;
}

// A digest of the visible pieces (coordinates and colours, bit for bit), so that a change of the pass
// that must keep the pieces can be checked on the benchmark's views: equal figures, equal pieces.
double Hidden_Line_Pieces_Digest() {
    std::uint32_t h = 2166136261u;
    const auto add = [&h](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 16777619u;
    };
    const std::size_t n = static_cast<std::size_t>(std::max(0, HDN.L2.nLine));
    if (n > 0) {
        add(HDN.L2.Segment.Data(), 4 * n * sizeof(double));
        add(HDN.L2.Segment_RGB.Data(), 3 * n);
    }
    return static_cast<double>(h);
}

void BM_HDN_Tori_Drawing(benchmark::State& state) {
    const hidden_line_tori::Scene scene(static_cast<int>(state.range(0)));
    double collect = 0, scale = 0, pass = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        hidden_line_tori::Collect(scene);
        collect += Hidden_Line_Seconds_Since(t);
        HDN_Grid_Scale(HDN);
        scale += Hidden_Line_Seconds_Since(t);
        HDN_Grid_Build(HDN);
        pass += Hidden_Line_Seconds_Since(t);
        benchmark::DoNotOptimize(HDN.L2.Segment.Data());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["triangles"] = scene.Triangles();
    state.counters["faces"] = HDN.T3.nFace;
    state.counters["edges"] = HDN.E2.nEdge;
    state.counters["pieces"] = HDN.L2.nLine;
    state.counters["digest"] = Hidden_Line_Pieces_Digest();
    state.counters["collect_ms"] = 1e3 * collect / n;
    state.counters["scale_ms"] = 1e3 * scale / n;
    state.counters["pass_ms"] = 1e3 * pass / n;
    HDN_Clear(HDN);
}

} // namespace

BENCHMARK(BM_HDN_Tori_Drawing)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_HDN_Model_Sort_and_Range)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Std_Sort_Face_Keys)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
