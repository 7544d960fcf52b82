// The die mesh generation of the 2-D die structural analysis on 2-D result files written by the
// tests' result writer (tests/q2dsrf_test_file.h): a gear-like die of 140 segments (70 straight
// flanks and 70 fillet arcs, convex at the tips, concave at the roots; a die row has room for 142)
// pressed by a workpiece of 20,000 nodes, of which 80 touch the die at every step.
//
// The read passes: for files of 100, 250 and 499 steps (the step directory of a result file holds
// 500 entries, the first the initial state) with records of 256 bytes, and 100 steps with records of 1024
// bytes, the outline pass at the first step and the density pass over every step (each step's die data and
// its four node sections read once), timed against a plain sequential read of the same file from the page
// cache in the same run (the file read once before, so that both find it cached). Printed: the data the
// passes take from the file per second and its share of the plain read's bandwidth, and the same for
// the whole records they read (four times the data in a file of 1024-byte records).
//
// The whole generation: DIE2_Mesh_Generation for about 5,000 quadrilaterals on the 100-step file:
// time and the quality figures of the mesh. The gear: 35 teeth between radii 50 and 48.5, every
// corner rounded with radius 1.
//
// Commands (bench/compare_gmsh.sh --outline):
//   bench_die_mesh_generation                   the read passes and the whole generation, as above
//   bench_die_mesh_generation --write FILE N    writes the result file of N steps (1 .. 499)
//   bench_die_mesh_generation --generate FILE [N]  the whole generation on FILE once for N
//                                               quadrilaterals (5,000 unless given): time, figures
//   bench_die_mesh_generation --passes FILE     the read passes over FILE against a plain read of it
//   bench_die_mesh_generation --geo FILE H      the die's outline (its lines and arcs) as a gmsh .geo
//                                               file with element size H (Blossom full-quad)
#include "tests/q2dsrf_test_file.h"

#include "bench/gmsh_geo.h"

#include "jobs/die_density.h"
#include "jobs/die_mesh_generation.h"
#include "jobs/die_outline.h"
#include "mesh/analysis_records.h"
#include "mesh/density_regions.h"
#include "mesh/quad/quad_mesh_measure.h"
#include "post/q2dsrf_records.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int TEETH = 35; // 4 segments a tooth, within the 142 a die row holds
constexpr double TIP_R = 50, ROOT_R = 48.5, FILLET = 1.0, CX = 60, CY = 80;
constexpr int NODES_X = 200, NODES_Y = 100; // 20,000 workpiece nodes
constexpr int TARGET = 5000;

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The gear's segments about (cx, cy): a polygon of 2 TEETH corners alternately at the tip and the
// root radius, counter-clockwise, each corner rounded by a fillet arc.
std::vector<Q2D_Test_Segment> Gear_Segments(double cx, double cy) {
    const int n = 2 * TEETH;
    std::vector<std::array<double, 2>> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.141592653589793 * i / n, r = i % 2 == 0 ? TIP_R : ROOT_R;
        v[static_cast<std::size_t>(i)] = {cx + r * std::cos(a), cy + r * std::sin(a)};
    }
    std::vector<std::array<double, 2>> t1(v.size()), t2(v.size());
    std::vector<Q2D_Test_Segment> arcs(v.size());
    for (int i = 0; i < n; ++i) {
        const auto& p = v[static_cast<std::size_t>((i + n - 1) % n)];
        const auto& c = v[static_cast<std::size_t>(i)];
        const auto& q = v[static_cast<std::size_t>((i + 1) % n)];
        double din[2] = {c[0] - p[0], c[1] - p[1]}, dout[2] = {q[0] - c[0], q[1] - c[1]};
        const double li = std::hypot(din[0], din[1]), lo = std::hypot(dout[0], dout[1]);
        for (int k = 0; k < 2; ++k) {
            din[k] /= li;
            dout[k] /= lo;
        }
        const double turn =
            std::atan2(din[0] * dout[1] - din[1] * dout[0], din[0] * dout[0] + din[1] * dout[1]);
        const double t = FILLET * std::tan(std::fabs(turn) / 2);
        t1[static_cast<std::size_t>(i)] = {c[0] - din[0] * t, c[1] - din[1] * t};
        t2[static_cast<std::size_t>(i)] = {c[0] + dout[0] * t, c[1] + dout[1] * t};
        const double side = turn > 0 ? 1.0 : -1.0;
        const double centre[2] = {t1[static_cast<std::size_t>(i)][0] - side * din[1] * FILLET,
                                  t1[static_cast<std::size_t>(i)][1] + side * din[0] * FILLET};
        arcs[static_cast<std::size_t>(i)] = {turn > 0 ? 1 : 2,
                                             FILLET,
                                             centre[0],
                                             centre[1],
                                             t1[static_cast<std::size_t>(i)][0],
                                             t1[static_cast<std::size_t>(i)][1],
                                             t2[static_cast<std::size_t>(i)][0],
                                             t2[static_cast<std::size_t>(i)][1]};
    }
    std::vector<Q2D_Test_Segment> out;
    for (int i = 0; i < n; ++i) {
        const auto& s = t2[static_cast<std::size_t>((i + n - 1) % n)];
        const auto& f = t1[static_cast<std::size_t>(i)];
        out.push_back({3, 0, 0, 0, s[0], s[1], f[0], f[1]});
        out.push_back(arcs[static_cast<std::size_t>(i)]);
    }
    return out;
}

// Step i (from 0): the gear moved down by 0.01 a step, the workpiece nodes with it; the nodes of the
// top row under the gear's middle touch it.
Q2D_Test_Step Gear_Step(std::size_t i) {
    const double dy = -0.01 * static_cast<double>(i);
    Q2D_Test_Step st;
    st.Number = static_cast<std::int32_t>(i + 1);
    Q2D_Test_Die die;
    die.Ref_X = CX;
    die.Ref_Y = CY + dy;
    die.Segments = Gear_Segments(CX, CY + dy);
    for (int k = 0; k < 2 * TEETH; k += 2)
        die.Points.push_back({die.Segments[static_cast<std::size_t>(k + 1)].Sx,
                              die.Segments[static_cast<std::size_t>(k + 1)].Sy});
    st.Dies = {die};
    const double top = CY - TIP_R + dy;
    st.XY.reserve(2 * NODES_X * NODES_Y);
    for (int r = 0; r < NODES_Y; ++r)
        for (int c = 0; c < NODES_X; ++c) {
            const double x = 10 + 0.5 * c, y = top - 0.3 * (NODES_Y - 1 - r);
            const bool touch = r == NODES_Y - 1 && std::fabs(x - CX) < 20;
            st.XY.push_back(x);
            st.XY.push_back(y);
            st.Stress.push_back(touch ? 10.0 + 0.01 * static_cast<double>(i) : 0.0);
            st.Stress.push_back(touch ? -20.0 + std::fabs(x - CX) : 0.0);
            st.Touch.push_back(touch ? 1 : 0);
            st.Body.push_back(touch ? 2 : 0);
        }
    return st;
}

bool Write_Gear_File(const std::string& path, std::size_t steps, std::int32_t record_bytes) {
    Q2D_Test_File file;
    file.Record_Bytes = record_bytes;
    return Q2D_Write_Test_File(path, file, steps, Gear_Step);
}

// The die run set up for the whole file: every step offered, range 1 .. steps, die 1.
void Setup_Run(std::int32_t steps) {
    DIE2_Clear(DIE2);
    E2D_Clear(E2D);
    E2D_Run& run = E2D.Die_Run;
    run.Step_List.Alloc(steps);
    for (std::int32_t i = 1; i <= steps; ++i) run.Step_List(i) = i;
    run.nStep = steps;
    run.Setting.Step_First = 1;
    run.Setting.Step_Last = steps;
    run.Setting.Body_Index_Copy = 1;
    run.Setting.Elem_Count = TARGET;
}

// Bytes per second of a plain sequential read of the whole file.
double Plain_Read_Rate(const std::string& path) {
    std::vector<char> buf(1 << 20);
    double best = 0;
    for (int pass = 0; pass < 6; ++pass) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) return 0;
        const auto t0 = Clock::now();
        long long total = 0;
        for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;) total += n;
        const double s = Seconds_Since(t0);
        ::close(fd);
        if (pass > 0) best = std::max(best, static_cast<double>(total) / s);
    }
    return best;
}

// The two read passes over the file: seconds (best of three) and the bytes they take from it.
bool Time_Passes(const std::string& path, std::int32_t steps, double& seconds, double& bytes) {
    seconds = 1e30;
    for (int pass = 0; pass < 3; ++pass) {
        Setup_Run(steps);
        Q2DSRF_Unit unit;
        int error = 0;
        if (Q2DSRF_Open(path, unit, error) != 1) return false;
        const auto t0 = Clock::now();
        std::int32_t status = 0, answer = 0;
        Q2DSRF_Check_Capacity(unit, status);
        Q2DSRF_Read_Step_Directory(unit, 1, answer);
        Density.BD = 1.0;
        DIE2.Pass = 0;
        if (status != 0 || answer != 1 || !DIE2_Gather_Die_Mesh(unit) ||
            !DIE2_Extract_Density(unit, 1, steps)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), unit.Fault.c_str());
            return false;
        }
        seconds = std::min(seconds, Seconds_Since(t0));
        const Q2DSRF_Step_Header& h = unit.Head;
        // Per step: the record table and the fixed blocks, the die data, four node sections.
        const double fixed = 4.0 * (1000 + 40 + 10 + 20 + 10 + 104 + 1);
        const double die = 8.0 * (h.R[2] - h.R[1]) + 4.0 * (h.I[2] - h.I[1]);
        bytes = (steps + 1) * (fixed + die) + steps * 40.0 * h.NUMNP + 4.0 * (20 + 1521);
    }
    return true;
}

void Print_Figures(const Quad_Mesh_Figures& f, double seconds) {
    std::printf("ours   quads %7d  inverted %5d  flat %5d  min_jacobian %8.4f  mean_jacobian %6.4f  "
                "angles_45_135 %6.2f%%  area %.3f (outline %.3f)  seconds %.3f\n",
                f.nQuad, f.Inverted, f.Flat, f.Min_Jacobian, f.Mean_Jacobian, 100 * f.Angle_Share, f.Area,
                DIE2.Area, seconds);
}

int Generate(const std::string& path, std::int32_t steps, std::int32_t target = TARGET) {
    Setup_Run(steps);
    E2D.Die_Run.Setting.Elem_Count = target;
    const auto t0 = Clock::now();
    const bool ok = DIE2_Mesh_Generation(path);
    const double s = Seconds_Since(t0);
    if (!ok) {
        std::fprintf(stderr, "the generation failed on %s\n", path.c_str());
        return 1;
    }
    const E2D_Run& run = E2D.Die_Run;
    Print_Figures(Quad_Mesh_Measure(run.Nodes.Data(), run.Node_Count, run.Quads.Data(), run.Quad_Count), s);
    std::printf("spacing %.4f\n", std::sqrt(DIE2.Area / std::max(1, run.Quad_Count)));
    return 0;
}

// The steps a result file holds and its record length; false after saying it cannot be opened.
bool File_Steps(const std::string& path, std::int32_t& steps, std::int32_t& record_bytes) {
    Q2DSRF_Unit unit;
    int error = 0;
    std::int32_t status = 0;
    if (Q2DSRF_Open(path, unit, error) != 1) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return false;
    }
    Q2DSRF_Check_Capacity(unit, status);
    steps = std::max(1, unit.Steps.nEntry - 1);
    record_bytes = unit.Record_Bytes;
    return true;
}

int Generate_File(const std::string& path, std::int32_t target) {
    std::int32_t steps = 0, bytes = 0;
    return File_Steps(path, steps, bytes) ? Generate(path, steps, target) : 1;
}

// The read passes over the whole file against the plain read, as one line.
int Report_Passes(const std::string& path, std::int32_t steps, std::int32_t record_bytes) {
    const double file_bytes = static_cast<double>(std::filesystem::file_size(path));
    double plain = Plain_Read_Rate(path);
    double seconds = 0, bytes = 0;
    if (!Time_Passes(path, steps, seconds, bytes)) return 1;
    plain = std::max(plain, Plain_Read_Rate(path)); // the better of a read before and one after
    // Records of 1024 bytes carry their 64 words in the first 256: the passes read whole records.
    const double read = bytes * record_bytes / (4.0 * Q2DSRF_RECORD_WORDS);
    std::printf(
        "steps %4d  records %4d B  file %7.1f MB  plain read %6.2f GB/s  passes %.3f s, %6.2f GB/s of "
        "data (%5.1f %% of the plain read), records read at %6.2f GB/s (%5.1f %%), samples %d\n",
        steps, record_bytes, file_bytes / 1e6, plain / 1e9, seconds, bytes / seconds / 1e9,
        100 * bytes / seconds / plain, read / seconds / 1e9, 100 * read / seconds / plain, DIE2.Geom.nGeom);
    return 0;
}

int Passes_File(const std::string& path) {
    std::int32_t steps = 0, bytes = 0;
    return File_Steps(path, steps, bytes) ? Report_Passes(path, steps, bytes) : 1;
}

int Write_Geo(const char* path, double h) {
    const std::vector<Q2D_Test_Segment> seg = Gear_Segments(CX, CY);
    std::ofstream out(path);
    out.precision(17);
    const int n = static_cast<int>(seg.size());
    out << "// Die of bench_die_mesh_generation: " << n << " lines and arcs, element size " << h << "\n";
    // Point 2k - 1: the start of segment k; point 2n + k: the centre of arc k.
    for (int k = 1; k <= n; ++k) {
        const Q2D_Test_Segment& s = seg[static_cast<std::size_t>(k - 1)];
        out << "Point(" << k << ") = {" << s.Sx << ", " << s.Sy << ", 0, " << h << "};\n";
        if (s.Kind != 3)
            out << "Point(" << n + k << ") = {" << s.Cx << ", " << s.Cy << ", 0, " << h << "};\n";
    }
    for (int k = 1; k <= n; ++k) {
        const Q2D_Test_Segment& s = seg[static_cast<std::size_t>(k - 1)];
        const int a = k, b = k % n + 1;
        if (s.Kind == 3)
            out << "Line(" << k << ") = {" << a << ", " << b << "};\n";
        else
            out << "Circle(" << k << ") = {" << a << ", " << n + k << ", " << b << "};\n";
    }
    Gmsh_Geo_Surface(out, n);
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

int Run_All() {
    const std::string folder =
        std::filesystem::temp_directory_path() / ("bench_die_mesh_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    struct Size {
        std::int32_t Steps, Bytes;
    } sizes[] = {{100, 256}, {250, 256}, {499, 256}, {100, 1024}};
    int failed = 0;
    for (const Size& z : sizes) {
        const std::string path =
            folder + "/gear_" + std::to_string(z.Steps) + "_" + std::to_string(z.Bytes) + ".q2dsrf";
        if (!Write_Gear_File(path, static_cast<std::size_t>(z.Steps), z.Bytes)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        failed += Report_Passes(path, z.Steps, z.Bytes);
        if (z.Steps == 100 && z.Bytes == 256) failed += Generate(path, z.Steps);
        std::filesystem::remove(path);
    }
    std::filesystem::remove_all(folder);
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) return Run_All();
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        const long steps = std::strtol(argv[3], nullptr, 10);
        if (steps < 1 || steps > 499) {
            std::fprintf(stderr, "steps: 1 .. 499\n");
            return 2;
        }
        return Write_Gear_File(argv[2], static_cast<std::size_t>(steps), 256) ? 0 : 1;
    }
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--generate") == 0) {
        const long target = argc == 4 ? std::strtol(argv[3], nullptr, 10) : TARGET;
        if (target < 100 || target > 200000) {
            std::fprintf(stderr, "N: 100 .. 200000\n");
            return 2;
        }
        return Generate_File(argv[2], static_cast<std::int32_t>(target));
    }
    if (argc == 3 && std::strcmp(argv[1], "--passes") == 0) return Passes_File(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--geo") == 0) {
        const double h = std::strtod(argv[3], nullptr);
        if (!(h > 0.01 && h < 100)) {
            std::fprintf(stderr, "H: 0.01 .. 100\n");
            return 2;
        }
        return Write_Geo(argv[2], h);
    }
    std::fprintf(stderr, "usage: %s [--write FILE N | --generate FILE [N] | --passes FILE | --geo FILE H]\n",
                 argv[0]);
    return 2;
}
