// The finishing of one result body (edge-to-face map, outline, extent, face check with volume) at
// 10^5, 3·10^5 and 10^6 faces, on the two die kinds a 3-D result brings:
// - a closed triangulated die (a torus about z, ring radius 100, tube radius 30), its vertices
//   shared as the result file gives them;
// - a revolved die (the same torus swept as quadrilaterals), every sweep row with its own copy of
//   the profile points, so that the finishing merges the coincident vertices first as it does for a
//   die the reader has turned from its profile.
//
// Besides the benchmarks the program takes two commands, for the comparison with admesh
// (bench/compare_admesh.sh --result-surfaces):
//   bench_result_surfaces --write               writes both surfaces at each size as binary STL
//                                               (/tmp/quelm_bench_srf_<tri|rev>_<faces>.bin.stl,
//                                               quadrilaterals split in two) and prints their paths
//   bench_result_surfaces --finish KIND N       builds the body of N faces, finishes it and prints the
//                                               counts, a digest of the results and the time of each
//                                               step; KIND tri or rev, or tri-torn or rev-torn for the
//                                               body with faces dropped and normals zeroed
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/triangle_measure.h"
#include "die_body.h"
#include "mesh/model_record.h"
#include "post/result_surface.h"

namespace {

constexpr double SRF_BENCH_PI = 3.14159265358979323846;
const std::int64_t SRF_BENCH_SIZES[] = {100000, 300000, 1000000};

using Srf_Bench_Clock = std::chrono::steady_clock;
double Srf_Bench_Ms(Srf_Bench_Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Srf_Bench_Clock::now() - t).count();
}

void Srf_Bench_Grid(std::int64_t cells, int& nu, int& nv) {
    nu = std::max(3, static_cast<int>(std::lround(std::sqrt(cells * 100.0 / 30.0))));
    nv = std::max(3, static_cast<int>(std::lround(static_cast<double>(cells) / nu)));
}

void Srf_Bench_Point(int nu, int nv, int i, int j, double* p) {
    const double u = 2 * SRF_BENCH_PI * (i % nu) / nu, v = 2 * SRF_BENCH_PI * (j % nv) / nv;
    const double r = 100 + 30 * std::cos(v);
    p[0] = r * std::cos(u), p[1] = r * std::sin(u), p[2] = 30 * std::sin(v);
}

// The body of about `faces` faces: triangles with shared vertices (tri), or quadrilaterals over
// (nu + 1) x (nv + 1) points with the seams doubled and the merge asked for (rev).
Model Srf_Bench_Body(bool revolved, std::int64_t faces) {
    int nu = 0, nv = 0;
    Srf_Bench_Grid(revolved ? faces : faces / 2, nu, nv);
    Model m;
    const int pu = revolved ? nu + 1 : nu, pv = revolved ? nv + 1 : nv;
    const int np = pu * pv;
    Model_Resize_V3(m, np);
    for (int i = 0; i < pu; ++i)
        for (int j = 0; j < pv; ++j) Srf_Bench_Point(nu, nv, i, j, m.V3.XYZ.At(3 * (i * pv + j) + 1));
    m.V3.nXYZ = np;
    auto vertex = [&](int i, int j) { return revolved ? i * pv + j + 1 : (i % nu) * pv + (j % nv) + 1; };
    const int nf = revolved ? nu * nv : 2 * nu * nv;
    const int corners = revolved ? 4 : 3;
    Model_Resize_E2(m, corners * nf);
    if (revolved) {
        Model_Resize_Q4(m, nf);
        m.V3.Flag_A = m.V3.Flag_B = 1;
        // The reference length the die builder gives a revolved die: its shortest side.
        m.Measure_2 = std::min(2 * SRF_BENCH_PI * 30 / nv, 2 * SRF_BENCH_PI * 70 / nu);
        int f = 0;
        for (int i = 0; i < nu; ++i)
            for (int j = 0; j < nv; ++j, ++f) {
                const int q[4] = {vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1)};
                for (int k = 0; k < 4; ++k) m.Q4.Face(4 * f + k + 1) = q[k];
                m.Q4.Type(f + 1) = 1;
                Tri_Unit_Normal(m.V3.XYZ.At(3 * q[0] - 2), m.V3.XYZ.At(3 * q[1] - 2),
                                m.V3.XYZ.At(3 * q[2] - 2), m.Q4.Norm.At(3 * f + 1));
            }
        m.Q4.nFace = nf;
    } else {
        Model_Resize_T3(m, nf);
        int f = 0;
        auto add = [&](int a, int b, int c) {
            m.T3.Face(3 * f + 1) = a, m.T3.Face(3 * f + 2) = b, m.T3.Face(3 * f + 3) = c;
            m.T3.Type(f + 1) = 1;
            Tri_Unit_Normal(m.V3.XYZ.At(3 * a - 2), m.V3.XYZ.At(3 * b - 2), m.V3.XYZ.At(3 * c - 2),
                            m.T3.Norm.At(3 * f + 1));
            ++f;
        };
        for (int i = 0; i < nu; ++i)
            for (int j = 0; j < nv; ++j) {
                add(vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1));
                add(vertex(i, j), vertex(i + 1, j + 1), vertex(i, j + 1));
            }
        m.T3.nFace = nf;
    }
    return m;
}

// The finishing in the order the readers run it; the time of each step added to ms (edges, outline,
// extent, face check).
void Srf_Bench_Finish(Model& m, double* ms) {
    Srf_Bench_Clock::time_point t = Srf_Bench_Clock::now();
    if (m.T3.nFace > 0)
        PST_Build_T3_Edge_Faces(m);
    else
        PST_Build_Q4_Edge_Faces(m);
    ms[0] += Srf_Bench_Ms(t), t = Srf_Bench_Clock::now();
    SRF_Outline(m);
    ms[1] += Srf_Bench_Ms(t), t = Srf_Bench_Clock::now();
    PST_Model_Extent(m);
    ms[2] += Srf_Bench_Ms(t), t = Srf_Bench_Clock::now();
    PST_Check_Q4_Faces(m);
    ms[3] += Srf_Bench_Ms(t);
}

template <bool Revolved> void BM_Result_Surface_Finish(benchmark::State& state) {
    const Model built = Srf_Bench_Body(Revolved, state.range(0));
    double ms[4] = {0, 0, 0, 0};
    for (auto _ : state) {
        state.PauseTiming();
        Model m = built;
        state.ResumeTiming();
        Srf_Bench_Finish(m, ms);
        benchmark::DoNotOptimize(m.Volume);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["edges_ms"] = ms[0] / n;
    state.counters["outline_ms"] = ms[1] / n;
    state.counters["extent_ms"] = ms[2] / n;
    state.counters["check_ms"] = ms[3] / n;
}
BENCHMARK(BM_Result_Surface_Finish<false>)
    ->Name("BM_Result_Surface_Finish/triangulated")
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Result_Surface_Finish<true>)
    ->Name("BM_Result_Surface_Finish/revolved")
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Binary STL of the body's faces (quadrilaterals as two triangles).
std::string Srf_Bench_STL(const Model& m) {
    const bool quads = m.T3.nFace == 0;
    const int nf = quads ? m.Q4.nFace : m.T3.nFace;
    std::string s(80, ' ');
    Put_U32(s, static_cast<std::uint32_t>(quads ? 2 * nf : nf));
    auto put = [&](int a, int b, int c, const double* n) {
        for (int k = 0; k < 3; ++k) Put_F32(s, n[k]);
        for (const int v : {a, b, c})
            for (int k = 0; k < 3; ++k) Put_F32(s, m.V3.XYZ(3 * v - 2 + k));
        s.push_back('\0'), s.push_back('\0');
    };
    for (int f = 1; f <= nf; ++f) {
        if (quads) {
            const std::int32_t* q = m.Q4.Face.At(4 * f - 3);
            put(q[0], q[1], q[2], m.Q4.Norm.At(3 * f - 2));
            put(q[0], q[2], q[3], m.Q4.Norm.At(3 * f - 2));
        } else {
            const std::int32_t* t = m.T3.Face.At(3 * f - 2);
            put(t[0], t[1], t[2], m.T3.Norm.At(3 * f - 2));
        }
    }
    return s;
}

int Srf_Bench_Write() {
    for (const std::int64_t n : SRF_BENCH_SIZES)
        for (const bool revolved : {false, true}) {
            const std::string path = "/tmp/quelm_bench_srf_" + std::string(revolved ? "rev" : "tri") + "_" +
                                     std::to_string(n) + ".bin.stl";
            const std::string bytes = Srf_Bench_STL(Srf_Bench_Body(revolved, n));
            std::FILE* f = std::fopen(path.c_str(), "wb");
            if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s\n", path.c_str());
        }
    return 0;
}

// A digest (FNV-1a) of everything the finishing gives a body, so that a faster build can be checked
// to give the same bits: the vertices and their types, the faces with their edges and types, the
// edges with their faces, classes and angles, the counts, the extent and the volume.
std::uint64_t Srf_Bench_Digest(const Model& m) {
    std::uint64_t h = 1469598103934665603ull;
    auto bytes = [&h](const void* p, std::size_t n) {
        const unsigned char* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
    };
    auto list = [&bytes](const auto& a, int n) {
        n = std::min(n, a.Count());
        if (n > 0) bytes(a.Data(), sizeof(*a.Data()) * static_cast<std::size_t>(n));
    };
    const bool quads = m.T3.nFace == 0;
    const int nf = quads ? m.Q4.nFace : m.T3.nFace, c = quads ? 4 : 3;
    list(m.V3.XYZ, 3 * m.V3.nXYZ), list(m.V3.Type, m.V3.nXYZ);
    list(quads ? m.Q4.Face : m.T3.Face, c * nf), list(quads ? m.Q4.Edge : m.T3.Edge, c * nf);
    list(quads ? m.Q4.Type : m.T3.Type, nf);
    list(m.E2.Edge, 2 * m.E2.nEdge), list(m.E2.Face, 2 * m.E2.nEdge), list(m.E2.Type, m.E2.nEdge);
    list(m.E2.Angl, m.E2.nEdge);
    const std::int32_t counts[] = {m.V3.nXYZ, m.E2.nEdge, nf, m.nOpen, m.nMulti, m.nNull};
    bytes(counts, sizeof counts), bytes(m.Range, sizeof m.Range), bytes(&m.Volume, sizeof m.Volume);
    return h;
}

// Tears the body for the check of the rarer classes: every 97th face dropped (open edges) and, in the
// revolved body, every 101st left without a normal (degenerate faces).
void Srf_Bench_Tear(Model& m) {
    const bool quads = m.T3.nFace == 0;
    Model_Face_Group<4>& q = m.Q4;
    Model_Face_Group<3>& t = m.T3;
    const int nf = quads ? q.nFace : t.nFace, c = quads ? 4 : 3;
    int k = 0;
    for (int f = 1; f <= nf; ++f) {
        if (f % 97 == 0) continue;
        ++k;
        for (int j = 1; j <= c; ++j) {
            std::int32_t& to = quads ? q.Face(c * (k - 1) + j) : t.Face(c * (k - 1) + j);
            to = quads ? q.Face(c * (f - 1) + j) : t.Face(c * (f - 1) + j);
        }
        for (int j = 1; j <= 3; ++j) {
            double& n = quads ? q.Norm(3 * (k - 1) + j) : t.Norm(3 * (k - 1) + j);
            n = quads && f % 101 == 0 ? 0.0 : (quads ? q.Norm(3 * (f - 1) + j) : t.Norm(3 * (f - 1) + j));
        }
    }
    (quads ? q.nFace : t.nFace) = k;
}

int Srf_Bench_Finish_One(const char* kind, const char* count) {
    const std::string name = kind;
    const bool revolved = name == "rev" || name == "rev-torn";
    const bool torn = name == "tri-torn" || name == "rev-torn";
    if (!revolved && !torn && name != "tri") {
        std::fprintf(stderr, "kind is tri, rev, tri-torn or rev-torn\n");
        return 1;
    }
    const std::int64_t n = std::atoll(count);
    if (n < 1 || n > 20000000) {
        std::fprintf(stderr, "face count out of range\n");
        return 1;
    }
    Model m = Srf_Bench_Body(revolved, n);
    if (torn) Srf_Bench_Tear(m);
    double ms[4] = {0, 0, 0, 0};
    Srf_Bench_Finish(m, ms);
    std::printf(
        "%s %lld: %d vertices, %d edges, %d faces, %d open, %d multiple; volume %.6g; digest %016llx\n"
        "  edges %.1f ms, outline %.1f ms, extent %.1f ms, check %.1f ms, total %.1f ms\n",
        kind, static_cast<long long>(n), m.V3.nXYZ, m.E2.nEdge, revolved ? m.Q4.nFace : m.T3.nFace, m.nOpen,
        m.nMulti, m.Volume, static_cast<unsigned long long>(Srf_Bench_Digest(m)), ms[0], ms[1], ms[2], ms[3],
        ms[0] + ms[1] + ms[2] + ms[3]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--write") == 0) return Srf_Bench_Write();
    if (argc == 4 && std::strcmp(argv[1], "--finish") == 0) return Srf_Bench_Finish_One(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
