// Import of STL files of a die-like part at 10^5, 10^6 and 4·10^6 triangles, binary and text: the
// whole import (Open_STL_File "R": reading, compaction, orientation, outline, range and volume), the
// reading alone (STL_Read_Models, equal corners merged as the import reads them) and reading with
// compaction. Times per triangle that stay level across the sizes show that the cost grows linearly.
//
// The part is a block of 200 x 150 x 60 mm with a hole of radius 40 through it, meshed finely as a
// mesh generator leaves it: the faces lie on the coordinate planes (thousands of corners share each
// x), the points inside each face are moved off a regular lattice, and the file is written face by
// face, the text form with "%g" numbers. The files are written into /tmp on first use
// (/tmp/quelm_bench_stl_die_<triangles>.<bin|txt>.stl).
//
// As the program does at start, freed large blocks stay in the heap (Keep_Frame_Blocks_In_Heap).
//
// Besides the benchmarks the program takes two commands, for whole-process comparisons
// (bench/compare_admesh.sh):
//   bench_stl_read --write          writes the six files and prints their paths
//   bench_stl_read --import FILE    imports FILE as the program does and prints its counts
//   bench_stl_read --threads N --import FILE   the same on N threads
//   bench_stl_read --steps --import FILE        the same, printing the time of each step
//   bench_stl_read --dump OUT --import FILE     the same, writing the whole model into OUT (every list
//                                               up to its count, the list lengths and the scalars), for
//                                               comparing the models of two builds byte by byte
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "base/parallel_parts.h"
#include "die_body.h"
#include "files/stl_file.h"
#include "files/stl_write.h"
#include "mesh/stl_compact.h"
#include "mesh/stl_record.h"
#include "mesh/stl_simplify.h"
#include "platform/hooks.h"
#include "platform/memory_status.h"

namespace {

constexpr double PI = 3.14159265358979323846;
const std::int64_t SIZES[] = {100000, 1000000, 4000000};

// A deterministic offset in -1..1 for point (a, b) of face f.
double Wobble(int f, int a, int b, int which) {
    std::uint64_t h = (std::uint64_t(f) * 0x9E3779B97F4A7C15ULL) ^ (std::uint64_t(a) << 32) ^
                      std::uint64_t(b) ^ (std::uint64_t(which) << 60);
    h ^= h >> 31;
    h *= 0x7FB5D329728EA185ULL;
    h ^= h >> 27;
    h *= 0x81DADEF4BC2DD44DULL;
    h ^= h >> 33;
    return static_cast<double>(h >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

// The die-like part with about `triangles` triangles, as facets (nine coordinates each), outward.
class Die_Part {
public:
    explicit Die_Part(std::int64_t triangles) {
        // Triangles = 4 N (nz + M) with N = 2 (nx + ny) segments round the outline.
        const double h = std::sqrt(4.0 * 2.0 * (L + W) * (H + 45.0) / static_cast<double>(triangles));
        nx_ = std::max(2, static_cast<int>(std::lround(L / h)));
        ny_ = std::max(2, static_cast<int>(std::lround(W / h)));
        nz_ = std::max(2, static_cast<int>(std::lround(H / h)));
        m_ = std::max(2, static_cast<int>(std::lround(45.0 / h)));
        n_ = 2 * (nx_ + ny_);
        h_ = h;
    }

    // Calls facet(a, b, c) for every triangle, face by face.
    template <class Facet> void Facets(const Facet& facet) const {
        // Sides x = 0 and x = L (grid over y, z), y = 0 and y = W (grid over x, z).
        Grid(
            ny_, nz_, [&](int j, int k) { return Side(1, 0, j, k); }, true, facet);
        Grid(
            ny_, nz_, [&](int j, int k) { return Side(2, L, j, k); }, false, facet);
        Grid(
            nx_, nz_, [&](int i, int k) { return Side(3, 0, i, k); }, false, facet);
        Grid(
            nx_, nz_, [&](int i, int k) { return Side(4, W, i, k); }, true, facet);
        // Top and bottom: rings from the hole's edge (r = 0) out to the outline (r = M).
        Grid(
            n_, m_, [&](int p, int r) { return Ring(p, r, H, 5); }, true, facet);
        Grid(
            n_, m_, [&](int p, int r) { return Ring(p, r, 0, 6); }, false, facet);
        // The hole's wall.
        Grid(
            n_, nz_,
            [&](int p, int k) {
                const P c = Circle(p);
                const bool inside = k > 0 && k < nz_;
                return P{c.x, c.y, H * k / nz_ + (inside ? 0.2 * h_ * Wobble(7, p % n_, k, 0) : 0.0)};
            },
            true, facet);
    }

private:
    struct P {
        double x, y, z;
    };
    static constexpr double L = 200, W = 150, H = 60, R = 40, CX = 100, CY = 75;

    // Point (u, v) of side f, on x = at (f 1, 2) or y = at (f 3, 4); inside the side the points are
    // moved off the lattice by up to a fifth of the spacing, within its plane.
    P Side(int f, double at, int u, int v) const {
        const int nu = f <= 2 ? ny_ : nx_;
        const double span = f <= 2 ? W : L;
        double a = span * u / nu, z = H * v / nz_;
        if (u > 0 && u < nu && v > 0 && v < nz_) {
            a += 0.2 * h_ * Wobble(f, u, v, 0);
            z += 0.2 * h_ * Wobble(f, u, v, 1);
        }
        return f <= 2 ? P{at, a, z} : P{a, at, z};
    }
    // Point p of the outline, running round x, y with the corners at the segment ends.
    P Outline(int p) const {
        p %= n_;
        if (p < nx_) return {L * p / nx_, 0, 0};
        p -= nx_;
        if (p < ny_) return {L, W * p / ny_, 0};
        p -= ny_;
        if (p < nx_) return {L * (nx_ - p) / nx_, W, 0};
        p -= nx_;
        return {0, W * (ny_ - p) / ny_, 0};
    }
    P Circle(int p) const {
        // Starting below the centre, as the outline starts on y = 0.
        const double a = 2 * PI * (p % n_) / n_ - PI / 2 - PI / 4;
        return {CX + R * std::cos(a), CY + R * std::sin(a), 0};
    }
    P Ring(int p, int r, double z, int f) const {
        if (r == m_) return {Outline(p).x, Outline(p).y, z};
        const P c = Circle(p);
        if (r == 0) return {c.x, c.y, z};
        const P o = Outline(p);
        const double t = (r + 0.15 * Wobble(f, p % n_, r, 1)) / m_;
        return {c.x + t * (o.x - c.x), c.y + t * (o.y - c.y), z};
    }

    // An nu x nv grid of quads, two triangles each; flip reverses them so that they face outward.
    template <class Point, class Facet>
    void Grid(int nu, int nv, const Point& point, bool flip, const Facet& facet) const {
        std::vector<P> row0(nu + 1), row1(nu + 1);
        for (int u = 0; u <= nu; ++u) row0[u] = point(u, 0);
        for (int v = 0; v < nv; ++v) {
            for (int u = 0; u <= nu; ++u) row1[u] = point(u, v + 1);
            for (int u = 0; u < nu; ++u) {
                const P &a = row0[u], &b = row0[u + 1], &c = row1[u + 1], &d = row1[u];
                if (flip) {
                    facet(a, c, b);
                    facet(a, d, c);
                } else {
                    facet(a, b, c);
                    facet(a, c, d);
                }
            }
            row0.swap(row1);
        }
    }

    int nx_, ny_, nz_, m_, n_;
    double h_;
};

std::string Bench_Path(std::int64_t triangles, bool text) {
    return "/tmp/quelm_bench_stl_die_" + std::to_string(triangles) + (text ? ".txt.stl" : ".bin.stl");
}

// The file of the arguments, written when it is not there yet.
std::string Bench_File(std::int64_t triangles, bool text) {
    const std::string path = Bench_Path(triangles, text);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && st.st_size > 0) return path;
    const std::string temp = path + ".part";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", temp.c_str());
        return path;
    }
    const Die_Part part(triangles);
    std::string buf;
    std::uint32_t count = 0;
    if (text)
        buf = "solid Created by a mesh generator\n";
    else
        buf.assign(80, ' '), Put_U32(buf, 0);
    auto flush = [&] {
        std::fwrite(buf.data(), 1, buf.size(), out);
        buf.clear();
    };
    double volume = 0;
    part.Facets([&](const auto& a, const auto& b, const auto& c) {
        ++count;
        volume +=
            a.x * (b.y * c.z - b.z * c.y) + a.y * (b.z * c.x - b.x * c.z) + a.z * (b.x * c.y - b.y * c.x);
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        double n[3] = {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (double& q : n) q = len > 0 ? q / len : 0;
        if (text) {
            char line[256];
            int k =
                std::snprintf(line, sizeof line, "facet normal %g %g %g\n  outer loop\n", n[0], n[1], n[2]);
            buf.append(line, static_cast<std::size_t>(k));
            for (const auto* p : {&a, &b, &c}) {
                k = std::snprintf(line, sizeof line, "    vertex %g %g %g\n", p->x, p->y, p->z);
                buf.append(line, static_cast<std::size_t>(k));
            }
            buf += "  endloop\nendfacet\n";
        } else {
            for (double q : n) Put_F32(buf, q);
            for (const auto* p : {&a, &b, &c}) {
                Put_F32(buf, p->x);
                Put_F32(buf, p->y);
                Put_F32(buf, p->z);
            }
            buf.append(2, '\0');
        }
        if (buf.size() > (1u << 20)) flush();
    });
    if (text) buf += "endsolid Created by a mesh generator\n";
    flush();
    bool ok = true;
    if (!text) {
        // The triangle count, now known, into the header's end.
        unsigned char b[4];
        for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>((count >> (8 * i)) & 0xFF);
        ok = std::fseek(out, 80, SEEK_SET) == 0 && std::fwrite(b, 1, 4, out) == 4;
    }
    std::printf("%s: %u triangles, volume %.6g\n", path.c_str(), count, volume / 6);
    if (std::fclose(out) != 0 || !ok || std::rename(temp.c_str(), path.c_str()) != 0)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return path;
}

void BM_STL_Import(benchmark::State& state) {
    const std::string path = Bench_File(state.range(0), state.range(1) == 1);
    std::int64_t faces = 0;
    for (auto _ : state) {
        Open_STL_File(path, "R");
        if (STL.nModel != 1 || STL.Model(1).T3.nFace <= 0 || STL.Model(1).nOpen != 0)
            state.SkipWithError("not read as a closed surface");
        faces = STL.nModel == 1 ? STL.Model(1).T3.nFace : 0;
        state.PauseTiming();
        STL_Clear(STL);
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(faces);
    state.SetItemsProcessed(state.iterations() * faces);
}

void BM_STL_Read_Passes(benchmark::State& state) {
    const std::string path = Bench_File(state.range(0), state.range(1) == 1);
    std::int64_t faces = 0;
    for (auto _ : state) {
        if (!STL_Read_Models(path, STL_Corners::Merged)) state.SkipWithError("not read");
        faces = STL.nModel == 1 ? STL.Model(1).T3.nFace : 0;
        state.PauseTiming();
        STL_Clear(STL);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * faces);
}

// Reading and compaction (shared corners merged, repeated triangles dropped, edges built).
void BM_STL_Read_Compact(benchmark::State& state) {
    const std::string path = Bench_File(state.range(0), state.range(1) == 1);
    std::int64_t faces = 0;
    for (auto _ : state) {
        if (!STL_Read_Models(path, STL_Corners::Merged)) state.SkipWithError("not read");
        for (int m = 1; m <= STL.nModel; ++m) STL_Compact(STL.Model(m), true);
        faces = STL.nModel == 1 ? STL.Model(1).T3.nFace : 0;
        if (faces <= 0 || 2 * STL.Model(1).E2.nEdge != 3 * faces) state.SkipWithError("not closed");
        state.PauseTiming();
        STL_Clear(STL);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * faces);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int form = 0; form <= 1; ++form)
        for (std::int64_t n : SIZES) b->Args({n, form});
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_STL_Read_Passes)->Apply(Sizes);
BENCHMARK(BM_STL_Read_Compact)->Apply(Sizes);
BENCHMARK(BM_STL_Import)->Apply(Sizes);

// Writes a model's lists up to their counts, their lengths and the scalars.
void Dump_Model(const STL_Model& m, const char* path) {
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return;
    auto list = [&](const auto& a, int n) {
        const std::int32_t length = a.Count();
        std::fwrite(&length, sizeof length, 1, out);
        if (n > 0 && a.Count() >= n)
            std::fwrite(a.Data(), sizeof(*a.Data()), static_cast<std::size_t>(n), out);
    };
    const int nv = m.V3.nXYZ, ne = m.E2.nEdge, nf = m.T3.nFace;
    const std::int32_t counts[] = {nv, ne, nf, m.nMulti, m.nNull, m.nOpen};
    std::fwrite(counts, sizeof counts, 1, out);
    list(m.V3.XYZ, 3 * nv);
    list(m.V3.Edge, nv);
    list(m.V3.Face, nv);
    list(m.V3.Type, nv);
    list(m.E2.Edge, 2 * ne);
    list(m.E2.Face, 2 * ne);
    list(m.E2.Angl, ne);
    list(m.E2.Leng, ne);
    list(m.E2.Type, ne);
    list(m.T3.Face, 3 * nf);
    list(m.T3.Edge, 3 * nf);
    list(m.T3.Norm, 3 * nf);
    list(m.T3.Type, nf);
    std::fwrite(m.Range, sizeof m.Range, 1, out);
    std::fwrite(&m.Volume, sizeof m.Volume, 1, out);
    std::fwrite(&m.Tol, sizeof m.Tol, 1, out);
    std::fclose(out);
}

// Prints the wall-clock time of each step the import shows in its progress dialog, and the peak
// memory of the process at its end.
class Step_Timer : public Platform_Hooks {
public:
    int Message_Box(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void Progress(int code, const std::string& caption) override {
        const auto now = std::chrono::steady_clock::now();
        if (code == 999) {
            caption_ = caption;
            start_ = now;
        } else if (code == PROGRESS_CLOSE && !caption_.empty()) {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("%8.1f ms  peak %6.1f MB  %s\n",
                        std::chrono::duration<double, std::milli>(now - start_).count(),
                        static_cast<double>(usage.ru_maxrss) / 1024.0, caption_.c_str());
            caption_.clear();
        }
    }
    void Status_Text(const std::string&) override {}
    void Wait_Cursor(bool) override {}
    void Beep() override {}
    void Keep_Alive() override {}

private:
    std::string caption_;
    std::chrono::steady_clock::time_point start_;
};

int main(int argc, char** argv) {
    // As the program does at start: freed large blocks stay in the heap for the next step.
    Keep_Frame_Blocks_In_Heap();
    if (argc == 2 && std::strcmp(argv[1], "--write") == 0) {
        for (bool text : {false, true})
            for (std::int64_t n : SIZES) Bench_File(n, text);
        return 0;
    }
    // The options before --import, in any order.
    Step_Timer steps;
    const char* dump = nullptr;
    for (bool more = true; more && argc >= 4;) {
        more = false;
        if (std::strcmp(argv[1], "--threads") == 0 || std::strcmp(argv[1], "--dump") == 0) {
            if (argv[1][2] == 't')
                Set_Parallel_Threads(std::atoi(argv[2]));
            else
                dump = argv[2];
            argc -= 2;
            argv += 2;
            more = true;
        } else if (std::strcmp(argv[1], "--steps") == 0) {
            Install_Hooks(&steps);
            --argc;
            ++argv;
            more = true;
        }
    }
    if (argc == 3 && std::strcmp(argv[1], "--import") == 0) {
        if (!Open_STL_File(argv[2], "R") || STL.nModel < 1) return 1;
        const STL_Model& m = STL.Model(1);
        if (dump != nullptr) Dump_Model(m, dump);
        std::printf("%d vertices, %d edges, %d triangles, volume %g\n", m.V3.nXYZ, m.E2.nEdge, m.T3.nFace,
                    m.Volume);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
