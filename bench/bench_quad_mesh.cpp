// The looping quadrilateral mesher on a 100 x 60 die section at three sizes, about 1,500, 6,000 and
// 25,000 quadrilaterals: the construction alone (set-up, node sizes, loop construction, topology
// rebuild) and the whole generation with its improvement phases, each with the quality figures of the
// mesh it makes: quadrilaterals, inverted ones, smallest and mean scaled Jacobian
// (the mean over the quadrilaterals of their smallest corner), share of corner angles within 45..135
// degrees, and the area against the region's.
//
// The section: the rectangle 0..100 x 0..60 with a V-notch 10 deep and 20 wide in the middle of the
// top edge and a round hole of diameter 20 in the middle, reached from the bottom edge by a slot 2
// wide, so that the boundary is one closed loop (counter-clockwise, the region on the left). The
// boundary is split evenly with the spacing h of each size; every node gets the target size h.
//
// Besides the benchmarks the program takes three commands, for the comparison with gmsh
// (bench/compare_gmsh.sh):
//   bench_quad_mesh --geo FILE H    writes the boundary of spacing H as a gmsh .geo file (the same
//                                   polygon, each point with size H)
//   bench_quad_mesh --mesh H        meshes the boundary of spacing H once and prints the figures and
//                                   the meshing time
//   bench_quad_mesh --generate H    the same with the whole generation (construction, clean-up and
//                                   smoothing phases)
//   bench_quad_mesh --msh FILE      reads a gmsh mesh (format 4.1 or 2.2, ASCII) and prints the figures
//                                   of its quadrilaterals
// --mesh and --generate also print a digest of the mesh (node coordinates bit for bit and the live
// quadrilaterals' corners), to see whether a change of the mesher changed its result. With the
// environment variable QUELM_BENCH_LOG set to a folder, the program log goes there (kolvan.log).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/die_section.h"
#include "bench/gmsh_geo.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_generate.h"
#include "mesh/quad/looping_run.h"
#include "mesh/quad/quad_mesh_measure.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// Boundary spacings of the three sizes: h = sqrt(region area / wanted quadrilaterals).
const double SPACINGS[] = {1.92, 0.96, 0.47};

using namespace die_section;

// The boundary as the working boundary of the 2-D remeshing: nodes in loop order, kind-1 edges.
void Load_Boundary(const std::vector<double>& xy, double h) {
    const int n = int(xy.size() / 2);
    WPCS_Clear(WPCS);
    WPCS_Resize_V2(WPCS, n);
    WPCS_Resize_E2(WPCS.E2, n);
    WPCS.V2.nXYZ = WPCS.V2.kXYZ = n;
    WPCS.E2.nEdge = WPCS.E2.kEdge = n;
    for (int i = 1; i <= n; ++i) {
        const int next = i % n + 1, prev = (i + n - 2) % n + 1;
        WPCS.V2.XY(2 * i - 1) = xy[2 * (i - 1)];
        WPCS.V2.XY(2 * i) = xy[2 * (i - 1) + 1];
        WPCS.V2.Type(i) = 1;
        WPCS.V2.Node(2 * i - 1) = prev;
        WPCS.V2.Node(2 * i) = next;
        WPCS.V2.Edge(2 * i - 1) = prev;
        WPCS.V2.Edge(2 * i) = i;
        WPCS.V2.Size(i) = h;
        WPCS.E2.Edge(2 * i - 1) = i;
        WPCS.E2.Edge(2 * i) = next;
        WPCS.E2.Type(i) = 1;
    }
    // Every point gets the base size: no density regions, no grid cells.
    Density_Clear(Density);
    Bucket_Clear(Bucket);
    Density.Graded = 1;
    Density.BD = h;
}

// One line of figures; seconds below 0 leave the time out.
void Print_Figures(const char* who, const Quad_Mesh_Figures& f, double seconds) {
    std::printf("%-6s quads %7d  inverted %5d  flat %5d  min_jacobian %8.4f  mean_jacobian %6.4f  "
                "angles_45_135 %6.2f%%  "
                "area %.3f (region %.3f)",
                who, f.nQuad, f.Inverted, f.Flat, f.Min_Jacobian, f.Mean_Jacobian, 100 * f.Angle_Share,
                f.Area, Section_Area());
    if (seconds >= 0) std::printf("  seconds %.3f", seconds);
    std::printf("\n");
}

// The figures of the mesh in Looping as counters of one benchmark run; Looping is emptied after.
void Report_Figures(benchmark::State& state, int ok, const char* failure, std::size_t boundary, double h) {
    const Quad_Mesh_Figures f = Quad_Mesh_Measure_Looping();
    if (ok != 1) state.SkipWithError(failure);
    state.counters["boundary"] = double(boundary);
    state.counters["quads"] = f.nQuad;
    state.counters["inverted"] = f.Inverted;
    state.counters["flat"] = f.Flat;
    state.counters["min_jac"] = f.Min_Jacobian;
    state.counters["mean_jac"] = f.Mean_Jacobian;
    state.counters["angles_ok"] = f.Angle_Share;
    state.counters["area_ratio"] = f.Area / Section_Area();
    state.SetLabel("h " + std::to_string(h).substr(0, 4));
    Looping_Clear(Looping);
}

void BM_Quad_Mesh(benchmark::State& state) {
    const double h = SPACINGS[state.range(0)];
    const std::vector<double> xy = Section_Boundary(h);
    int ok = 0;
    for (auto _ : state) {
        Load_Boundary(xy, h);
        ok = Looping_Run_Construction();
        benchmark::DoNotOptimize(ok);
    }
    Report_Figures(state, ok, "the mesher failed (see the log)", xy.size() / 2, h);
}
BENCHMARK(BM_Quad_Mesh)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The whole generation; a stopped check counts as a failure, as at the remeshing entry.
int Generate() {
    int status = 0;
    try {
        Looping_Mesh_Generate(0.0, status);
    } catch (const Fatal_Stop_Error& stop) {
        std::fprintf(stderr, "stopped: %s\n", stop.what());
        return 0;
    }
    return status;
}

void BM_Quad_Generate(benchmark::State& state) {
    const double h = SPACINGS[state.range(0)];
    const std::vector<double> xy = Section_Boundary(h);
    int ok = 0;
    for (auto _ : state) {
        Load_Boundary(xy, h);
        ok = Generate();
        benchmark::DoNotOptimize(ok);
    }
    Report_Figures(state, ok, "the generation failed (see the log)", xy.size() / 2, h);
}
BENCHMARK(BM_Quad_Generate)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int Write_Geo(const char* path, double h) {
    const std::vector<double> xy = Section_Boundary(h);
    const int n = int(xy.size() / 2);
    std::ofstream out(path);
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    out.precision(17);
    out << "// Die section of bench_quad_mesh, boundary spacing " << h << ", " << n << " points\n";
    for (int i = 1; i <= n; ++i)
        out << "Point(" << i << ") = {" << xy[2 * (i - 1)] << ", " << xy[2 * (i - 1) + 1] << ", 0, " << h
            << "};\n";
    for (int i = 1; i <= n; ++i) out << "Line(" << i << ") = {" << i << ", " << i % n + 1 << "};\n";
    Gmsh_Geo_Surface(out, n);
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    std::printf("%s %d\n", path, n);
    return 0;
}

// Quadrilaterals of a gmsh mesh file, ASCII format 4.1 or 2.2: node coordinates (x, y) and corners
// renumbered from 1 in node order. False with a message for a file that does not read.
bool Read_Msh(const char* path, std::vector<double>& xy, std::vector<int>& quads) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", path);
        return false;
    }
    std::unordered_map<long, int> number; // node tag -> position from 1
    std::string line;
    double version = 0;
    bool nodes = false, elements = false;
    auto fail = [&](const char* what) {
        std::fprintf(stderr, "%s: %s\n", path, what);
        return false;
    };
    const long LIMIT = 100000000; // counts beyond this are not a mesh of this program's size
    while (std::getline(in, line)) {
        if (line.rfind("$MeshFormat", 0) == 0) {
            int binary = 0, size = 0;
            if (!(in >> version >> binary >> size)) return fail("bad $MeshFormat");
            if (binary != 0) return fail("binary files are not read");
            if (version < 2 || version >= 5) return fail("only formats 2.2 and 4.1 are read");
        } else if (line.rfind("$Nodes", 0) == 0) {
            nodes = true;
            if (version >= 4) {
                long blocks = 0, count = 0, lo = 0, hi = 0;
                if (!(in >> blocks >> count >> lo >> hi) || blocks < 0 || count < 0 || count > LIMIT)
                    return fail("bad $Nodes header");
                for (long b = 0; b < blocks; ++b) {
                    long dim = 0, entity = 0, param = 0, m = 0;
                    if (!(in >> dim >> entity >> param >> m) || m < 0 || m > count)
                        return fail("bad node block");
                    std::vector<long> tags(m);
                    for (long& t : tags)
                        if (!(in >> t)) return fail("bad node tag");
                    for (long k = 0; k < m; ++k) {
                        double x = 0, y = 0, z = 0;
                        if (!(in >> x >> y >> z)) return fail("bad node coordinates");
                        if (param != 0) {
                            double u = 0;
                            for (long d = 0; d < dim; ++d) in >> u;
                        }
                        number[tags[k]] = int(xy.size() / 2) + 1;
                        xy.push_back(x), xy.push_back(y);
                    }
                }
            } else {
                long count = 0;
                if (!(in >> count) || count < 0 || count > LIMIT) return fail("bad $Nodes count");
                for (long k = 0; k < count; ++k) {
                    long tag = 0;
                    double x = 0, y = 0, z = 0;
                    if (!(in >> tag >> x >> y >> z)) return fail("bad node");
                    number[tag] = int(xy.size() / 2) + 1;
                    xy.push_back(x), xy.push_back(y);
                }
            }
        } else if (line.rfind("$Elements", 0) == 0) {
            elements = true;
            auto corner = [&](long tag, int& out) {
                const auto it = number.find(tag);
                if (it == number.end()) return false;
                out = it->second;
                return true;
            };
            if (version >= 4) {
                long blocks = 0, count = 0, lo = 0, hi = 0;
                if (!(in >> blocks >> count >> lo >> hi) || blocks < 0 || count < 0 || count > LIMIT)
                    return fail("bad $Elements header");
                for (long b = 0; b < blocks; ++b) {
                    long dim = 0, entity = 0, type = 0, m = 0;
                    if (!(in >> dim >> entity >> type >> m) || m < 0 || m > count)
                        return fail("bad element block");
                    std::getline(in, line);
                    for (long k = 0; k < m; ++k) {
                        if (!std::getline(in, line)) return fail("element list ends early");
                        if (type != 3) continue; // 4-node quadrilaterals only
                        std::istringstream row(line);
                        long tag = 0, v[4];
                        int c[4];
                        if (!(row >> tag >> v[0] >> v[1] >> v[2] >> v[3])) return fail("bad quadrilateral");
                        for (int i = 0; i < 4; ++i)
                            if (!corner(v[i], c[i])) return fail("quadrilateral names a missing node");
                        quads.insert(quads.end(), c, c + 4);
                    }
                }
            } else {
                long count = 0;
                if (!(in >> count) || count < 0 || count > LIMIT) return fail("bad $Elements count");
                std::getline(in, line);
                for (long k = 0; k < count; ++k) {
                    if (!std::getline(in, line)) return fail("element list ends early");
                    std::istringstream row(line);
                    long tag = 0, type = 0, ntags = 0, skip = 0, v[4];
                    if (!(row >> tag >> type >> ntags) || ntags < 0 || ntags > 100)
                        return fail("bad element");
                    if (type != 3) continue;
                    for (long t = 0; t < ntags; ++t) row >> skip;
                    int c[4];
                    if (!(row >> v[0] >> v[1] >> v[2] >> v[3])) return fail("bad quadrilateral");
                    for (int i = 0; i < 4; ++i)
                        if (!corner(v[i], c[i])) return fail("quadrilateral names a missing node");
                    quads.insert(quads.end(), c, c + 4);
                }
            }
        }
    }
    if (version == 0) return fail("no $MeshFormat section");
    if (!nodes || !elements) return fail("no $Nodes or no $Elements section");
    return true;
}

int Measure_Msh(const char* path) {
    std::vector<double> xy;
    std::vector<int> quads;
    if (!Read_Msh(path, xy, quads)) return 1;
    const int nNode = int(xy.size() / 2), nQuad = int(quads.size() / 4);
    Quad_Mesh_Figures f = Quad_Mesh_Measure(xy.data(), nNode, quads.data(), nQuad);
    // A surface whose normal points away from +z lists its elements clockwise: measure them turned.
    if (f.Area < 0) {
        for (int q = 0; q < nQuad; ++q) std::swap(quads[4 * q + 1], quads[4 * q + 3]);
        f = Quad_Mesh_Measure(xy.data(), nNode, quads.data(), nQuad);
    }
    Print_Figures("gmsh", f, -1);
    return 0;
}

// FNV-1a over the node coordinates' bits and the live quadrilaterals' corners of the Looping record.
std::uint64_t Mesh_Digest() {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    for (int i = 1; i <= 2 * Looping.V2.nXYZ; ++i) {
        std::uint64_t bits = 0;
        const double x = Looping.V2.XY(i);
        std::memcpy(&bits, &x, sizeof bits);
        mix(bits);
    }
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) mix(std::uint64_t(Looping.Q4.Face(k)));
    }
    return h;
}

// Meshes once, by the construction alone or by the whole generation, and prints the figures.
int Mesh_Once(double h, bool generate) {
    const std::vector<double> xy = Section_Boundary(h);
    const auto start = std::chrono::steady_clock::now();
    Load_Boundary(xy, h);
    const int ok = generate ? Generate() : Looping_Run_Construction();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (ok != 1) {
        std::fprintf(stderr, "the mesher failed on the boundary of spacing %g (%zu nodes)\n", h,
                     xy.size() / 2);
        return 1;
    }
    Print_Figures("ours", Quad_Mesh_Measure_Looping(), seconds);
    std::printf("ours   digest %016llx\n", static_cast<unsigned long long>(Mesh_Digest()));
    return 0;
}

bool Read_Spacing(const char* text, double& h) {
    char* end = nullptr;
    h = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(h) && h >= 0.05 && h <= 50;
}

} // namespace

int main(int argc, char** argv) {
    if (const char* folder = std::getenv("QUELM_BENCH_LOG")) Log_Open(folder);
    double h = 0;
    if (argc == 4 && std::strcmp(argv[1], "--geo") == 0 && Read_Spacing(argv[3], h))
        return Write_Geo(argv[2], h);
    if (argc == 3 && std::strcmp(argv[1], "--mesh") == 0 && Read_Spacing(argv[2], h))
        return Mesh_Once(h, false);
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0 && Read_Spacing(argv[2], h))
        return Mesh_Once(h, true);
    if (argc == 3 && std::strcmp(argv[1], "--msh") == 0) return Measure_Msh(argv[2]);
    if (argc > 1 && (std::strcmp(argv[1], "--geo") == 0 || std::strcmp(argv[1], "--mesh") == 0 ||
                     std::strcmp(argv[1], "--generate") == 0 || std::strcmp(argv[1], "--msh") == 0)) {
        std::fprintf(
            stderr,
            "usage: %s --geo FILE H | --mesh H | --generate H | --msh FILE (H a spacing 0.05 .. 50)\n",
            argv[0]);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
