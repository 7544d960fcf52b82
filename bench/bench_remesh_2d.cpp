// The whole 2-D remeshing (Remesh_2D: working boundary, density calibration, cleaning, boundary
// curves, pliant redistribution, looping mesher with its improvement phases, renumbering) on the die
// section of the meshing benchmarks, asked for about 1,500, 6,000 and 25,000 elements: the time of the
// whole run, the elements made against the request, the quality figures of the mesh in E2D (inverted
// quadrilaterals, smallest and mean scaled Jacobian, share of corner angles within 45..135 degrees,
// area against the region's) and the profile of the node numbering before and after the renumbering;
// and one build of the density quadtree over the section's box with about 100,000, 400,000 and
// 800,000 boxes.
//
// The die: the section of bench/die_section.h as the die record DIE2, its boundary split evenly with
// the spacing h = sqrt(area / request), code 2 at the section's corners and 1 elsewhere, no curvature
// and no stress samples (so the density field is uniform), Area the section's; the caller's base size
// Density.BD = h.
//
// Besides the benchmarks the program takes one command:
//   bench_remesh_2d --remesh N    remeshes the die once for N elements (10 .. 200000) and prints the
//                                 figures
// With the environment variable QUELM_BENCH_LOG set to a folder, the program log goes there
// (kolvan.log).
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

#include "bench/die_section.h"
#include "mesh/analysis_records.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/quad/quad_mesh_measure.h"
#include "mesh/quad/remesh_2d.h"
#include "mesh/quad/remesh_quadtree.h"
#include "mesh/quad/remesh_renumber.h"
#include "mesh/quadtree.h"
#include "platform/log.h"

namespace {

using namespace die_section;

const int REQUESTS[] = {1500, 6000, 25000};

// The section's corners: the ends of its straight pieces and of the arc.
bool Section_Corner(double x, double y) {
    const double ys = Slot_Top();
    const double corners[][2] = {{0, 0},
                                 {HOLE_X - SLOT, 0},
                                 {HOLE_X - SLOT, ys},
                                 {HOLE_X + SLOT, ys},
                                 {HOLE_X + SLOT, 0},
                                 {100, 0},
                                 {100, 60},
                                 {60, 60},
                                 {50, 50},
                                 {40, 60},
                                 {0, 60}};
    for (const auto& c : corners)
        if (std::hypot(x - c[0], y - c[1]) < 1e-9) return true;
    return false;
}

// The die record and the caller's base size for a request of n elements.
void Load_Die(int n) {
    const double h = std::sqrt(Section_Area() / n);
    const std::vector<double> xy = Section_Boundary(h);
    const int m = int(xy.size() / 2);
    DIE2_Clear(DIE2);
    std::fill(std::begin(DIE2.Die_Box), std::end(DIE2.Die_Box), 0.0);
    DIE2_Mesh_Resize(DIE2.Mesh, m);
    DIE2.Mesh.nMesh = m;
    for (int i = 1; i <= m; ++i) {
        const double x = xy[2 * (i - 1)], y = xy[2 * (i - 1) + 1];
        DIE2.Mesh.Mesh_XY(2 * i - 1) = x;
        DIE2.Mesh.Mesh_XY(2 * i) = y;
        DIE2.Mesh.Mesh_Node(i) = Section_Corner(x, y) ? 2 : 1;
        DIE2.Mesh.Mesh_Weight(i) = 0.0;
    }
    DIE2.Area = Section_Area();
    Density_Clear(Density);
    Bucket_Clear(Bucket);
    Density.Graded = 1;
    Density.BD = h;
    E2D_Clear(E2D);
}

// The profile of the die run's node numbering, through the renumbering's own graph and profile count.
std::int64_t Die_Run_Profile() {
    const E2D_Run& run = E2D.Die_Run;
    const int N = run.Node_Count, E = run.Quad_Count, K = 4;
    if (N <= 0 || E <= 0) return 0;
    std::vector<std::int32_t> nxnpn(E + 1), adjacency(std::size_t(K) * (K - 1) * E), index(N + 1),
        identity(N);
    for (int e = 1; e <= E + 1; ++e) nxnpn[e - 1] = K * (e - 1) + 1;
    for (int i = 1; i <= N; ++i) identity[i - 1] = i;
    Renumber_Graph(N, E, K * E, run.Quads.Data(), nxnpn.data(), int(adjacency.size()), adjacency.data(),
                   index.data());
    std::int64_t old_profile = 0, new_profile = 0;
    Renumber_Profiles(N, identity.data(), index[N] - 1, adjacency.data(), index.data(), old_profile,
                      new_profile);
    return old_profile;
}

// The profile the mesh came with, as the renumbering logged it ("NOLDPRO = <old>  NEWPRO = <new>").
std::int64_t Logged_Old_Profile(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l.find("NOLDPRO =") != std::string::npos) return std::stoll(l.substr(l.find('=') + 1));
    return -1;
}

struct Run_Figures {
    int status = 0;
    Remesh_Failure failure;
    double seconds = 0;
    Quad_Mesh_Figures mesh;
    std::int64_t profile_before = 0, profile_after = 0;
};

Run_Figures Remesh_Once(int n) {
    Load_Die(n);
    std::vector<std::string> lines;
    Log_Capture(&lines);
    Run_Figures r;
    const auto start = std::chrono::steady_clock::now();
    Remesh_2D(n, r.status, r.failure);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Log_Capture(nullptr);
    const E2D_Run& run = E2D.Die_Run;
    if (r.status == 1) {
        r.mesh = Quad_Mesh_Measure(run.Nodes.Data(), run.Node_Count, run.Quads.Data(), run.Quad_Count);
        r.profile_before = Logged_Old_Profile(lines);
        r.profile_after = Die_Run_Profile();
    }
    return r;
}

void BM_Remesh_2D(benchmark::State& state) {
    const int n = REQUESTS[state.range(0)];
    Run_Figures r;
    for (auto _ : state) {
        r = Remesh_Once(n);
        state.SetIterationTime(r.seconds); // the run alone, without loading the die or measuring
    }
    if (r.status != 1) state.SkipWithError(Remesh_Failure_Log_Text(r.failure).c_str());
    state.counters["requested"] = n;
    state.counters["quads"] = r.mesh.nQuad;
    state.counters["inverted"] = r.mesh.Inverted;
    state.counters["min_jac"] = r.mesh.Min_Jacobian;
    state.counters["mean_jac"] = r.mesh.Mean_Jacobian;
    state.counters["angles_ok"] = r.mesh.Angle_Share;
    state.counters["area_ratio"] = r.mesh.Area / Section_Area();
    state.counters["profile_before"] = double(r.profile_before);
    state.counters["profile_after"] = double(r.profile_after);
    E2D_Clear(E2D);
}
BENCHMARK(BM_Remesh_2D)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

// One build of the density quadtree over the section's box (100 x 60, its four corners only, so
// that the region tests cost little) with a uniform size of about a hundred thousand, four hundred
// thousand and eight hundred thousand leaves: the box lists growing as the build fills them.
const int BOXES[] = {100000, 400000, 800000};

void BM_Qtree_Build(benchmark::State& state) {
    const int boxes = BOXES[state.range(0)];
    int built = 0;
    for (auto _ : state) {
        DIE2_Clear(DIE2);
        DIE2_Mesh_Resize(DIE2.Mesh, 4);
        DIE2.Mesh.nMesh = 4;
        const double corners[8] = {0, 0, 100, 0, 100, 60, 0, 60};
        for (int i = 1; i <= 8; ++i) DIE2.Mesh.Mesh_XY(i) = corners[i - 1];
        DIE2.Area = 6000;
        Density_Clear(Density);
        Density.Graded = 1;
        const double h = std::sqrt(DIE2.Area / boxes);
        Density.BD = h;
        Bucket_Setup(h, &DIE2.Mesh.Mesh_XY(1), DIE2.Mesh.nMesh, 2);
        std::vector<std::string> lines;
        Log_Capture(&lines);
        const auto start = std::chrono::steady_clock::now();
        Qtree_Build();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        Log_Capture(nullptr);
        built = Qtree.B2.nBox2;
        Qtree_Free(Qtree);
        Bucket_Clear(Bucket);
    }
    state.counters["boxes"] = built;
}
BENCHMARK(BM_Qtree_Build)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

int Remesh_Command(int n) {
    const Run_Figures r = Remesh_Once(n);
    if (r.status != 1) {
        std::fprintf(stderr, "the remeshing failed: %s\n", Remesh_Failure_Log_Text(r.failure).c_str());
        return 1;
    }
    const Quad_Mesh_Figures& f = r.mesh;
    std::printf("remesh requested %d  quads %7d (%.3f of the request)  inverted %5d  flat %5d  "
                "min_jacobian %8.4f  mean_jacobian %6.4f  angles_45_135 %6.2f%%  area %.3f (region %.3f)  "
                "profile %lld -> %lld  seconds %.3f\n",
                n, f.nQuad, double(f.nQuad) / n, f.Inverted, f.Flat, f.Min_Jacobian, f.Mean_Jacobian,
                100 * f.Angle_Share, f.Area, Section_Area(), static_cast<long long>(r.profile_before),
                static_cast<long long>(r.profile_after), r.seconds);
    return 0;
}

bool Read_Request(const char* text, int& n) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 10 || v > 200000) return false;
    n = int(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (const char* folder = std::getenv("QUELM_BENCH_LOG")) Log_Open(folder);
    int n = 0;
    if (argc == 3 && std::strcmp(argv[1], "--remesh") == 0 && Read_Request(argv[2], n))
        return Remesh_Command(n);
    if (argc > 1 && std::strcmp(argv[1], "--remesh") == 0) {
        std::fprintf(stderr, "usage: %s --remesh N (N elements, 10 .. 200000)\n", argv[0]);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
