// The display data of a shown step at 10^4, 10^5 and 10^6 faces or elements, 11 levels: iso lines on
// the triangles of a cube's surface (Pst_Contour_Body) and iso surfaces in a block of hexahedra and
// in a block of tetrahedra (Pst_ISO_Surface_Body), of a smooth field f = x + 2y + 3z + 0.2 sin(7x)
// cos(5y), the legend spanning the body's values.
//
//   bench_display_data                    times every kernel at the three sizes in this process
//   bench_display_data --write FILE K N   writes body K (surface, hexa, tetra) of about N faces or
//                                         elements as a binary legacy VTK file (for bench/compare_vtk.sh)
//   bench_display_data --run FILE [-m] [-n] [-r RUNS] [-t THREADS]
//                                         reads such a file and prepares its iso lines (a surface) or
//                                         iso surfaces (a volume) RUNS times (5) on THREADS threads (the
//                                         default: the machine's, at most 8): the first into a new
//                                         record, each further one into the same record emptied as the
//                                         post view empties it before each step (ISO_Clear_Record, the
//                                         storage kept), or with -n each into a new record; printing the
//                                         counts, the read's seconds, the best and the median of the
//                                         re-cuts and the first cut's seconds (with -m also the lines'
//                                         total length or the surfaces' total area), the read outside
//                                         the kernel's time
#include "base/parallel_parts.h"
#include "iso_test_bodies.h"
#include "post/post_contour_lines.h"
#include "post/post_iso_surfaces.h"
#include "post/post_step_data.h"
#include "run_options.h"
#include "vtk_body_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

double Display_Data_Field(const double* x) {
    return x[0] + 2 * x[1] + 3 * x[2] + 0.2 * std::sin(7 * x[0]) * std::cos(5 * x[1]);
}

// The body of kind `kind` with about n faces or elements: its side divisions.
void Display_Data_Body(Model& m, const std::string& kind, long n) {
    if (kind == "surface") {
        iso_test::Cube_Surface(m, std::max(1, int(std::lround(std::sqrt(n / 12.0)))), false);
    } else {
        const int d = std::max(1, int(std::lround(std::cbrt(kind == "tetra" ? n / 6.0 : double(n)))));
        iso_test::Block(m, d, d, d, 1.0 / d, kind == "tetra");
    }
    iso_test::Field(m, Display_Data_Field);
}

bool Display_Data_Surface(const Model& m) { return m.T4.nPoly == 0 && m.H8.nPoly == 0; }

// The total length of the segments or area of the triangles of a record.
double Display_Data_Measure(const ISO_Record& r, bool lines) {
    double sum = 0;
    const double* x = r.Point.XYZ.Data();
    for (int i = 1; i <= (lines ? r.Segment.nSegment : r.Facet.nFacet); ++i) {
        const int* c = lines ? r.Segment.Ends.At(2 * i - 1) : r.Facet.Corner.At(3 * i - 2);
        const double* a = x + 3 * (c[0] - 1);
        const double* b = x + 3 * (c[1] - 1);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        if (lines) {
            sum += std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
            continue;
        }
        const double* d = x + 3 * (c[2] - 1);
        const double v[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
        const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        sum += 0.5 * std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    }
    return sum;
}

// Runs the kernel of the body once into the record, emptied first as before each step: seconds, and
// the segments or triangles made (with their total length or area when `measure` is given).
double Display_Data_Run(const Model& m, ISO_Record& r, long& made, double* measure = nullptr) {
    iso_test::Legend(m.Value_Min, m.Value_Max, 11);
    ISO_Clear_Record(r);
    const auto t0 = std::chrono::steady_clock::now();
    if (Display_Data_Surface(m)) {
        Pst_Contour_Body(m, r);
    } else {
        Pst_ISO_Surface_Body(m, r);
    }
    const auto t1 = std::chrono::steady_clock::now();
    made = Display_Data_Surface(m) ? r.Segment.nSegment : r.Facet.nFacet;
    if (measure) *measure = Display_Data_Measure(r, Display_Data_Surface(m));
    return std::chrono::duration<double>(t1 - t0).count();
}

template <typename T> T Display_Data_Get_Big(const char*& p) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, p, sizeof(T));
    for (size_t k = 0; k < sizeof(T) / 2; ++k) std::swap(b[k], b[sizeof(T) - 1 - k]);
    p += sizeof(T);
    T v;
    std::memcpy(&v, b, sizeof(T));
    return v;
}

int Display_Data_Write(const std::string& file, const std::string& kind, long n) {
    Model m;
    Display_Data_Body(m, kind, n);
    long cells = 0;
    const bool written = Vtk_Body_Write(file, m, cells);
    std::cout << kind << " " << cells << " cells, " << m.V3.nXYZ << " nodes\n";
    return written ? 0 : 1;
}

// Reads a file Display_Data_Write wrote (one kind of cell) into a body.
bool Display_Data_Read(const std::string& file, Model& m) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string all(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(all.data(), static_cast<std::streamsize>(all.size()));
    if (!in) return false;
    const char* p = all.data();
    const char* end = p + all.size();
    auto line = [&]() {
        const char* e = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (!e) e = end;
        std::string s(p, e);
        p = e < end ? e + 1 : end;
        return s;
    };
    auto need = [&](long bytes) { return bytes >= 0 && end - p >= bytes; };
    for (int i = 0; i < 4; ++i) line();
    std::string word, type;
    long n = 0, cells = 0, size = 0;
    std::istringstream(line()) >> word >> n >> type;
    if (word != "POINTS" || n <= 0 || n > 100000000 || !need(24 * n)) return false;
    m.V3.nXYZ = int(n);
    m.V3.XYZ.Alloc(int(3 * n));
    for (long i = 1; i <= 3 * n; ++i) m.V3.XYZ(int(i)) = Display_Data_Get_Big<double>(p);
    line();
    std::istringstream(line()) >> word >> cells >> size;
    if (word != "CELLS" || cells <= 0 || cells > 100000000 || size % cells != 0 || !need(4 * size))
        return false;
    const int corners = int(size / cells) - 1;
    if (corners != 3 && corners != 4 && corners != 8) return false;
    Array_I4& list = corners == 3 ? m.T3.Face : corners == 4 ? m.T4.Poly : m.H8.Poly;
    list.Alloc(int(cells * corners));
    for (long c = 0, k = 1; c < cells; ++c) {
        if (Display_Data_Get_Big<std::int32_t>(p) != corners) return false;
        for (int j = 0; j < corners; ++j) {
            const std::int32_t node = Display_Data_Get_Big<std::int32_t>(p);
            if (node < 0 || node >= n) return false; // a corner naming no point of the file
            list(int(k++)) = node + 1;
        }
    }
    if (corners == 3) {
        m.T3.nFace = int(cells);
        m.T3.Edge.Alloc(int(3 * cells));
        m.T3.Type.Alloc(int(cells));
        for (long c = 1; c <= cells; ++c) m.T3.Type(int(c)) = 1;
        m.E2.nEdge = int(cells * 3 / 2);
    } else {
        (corners == 4 ? m.T4.nPoly : m.H8.nPoly) = int(cells);
        m.E2.nEdge = int(n);
    }
    line();
    line();
    if (!need(4 * cells)) return false;
    p += 4 * cells; // cell types: one kind
    line();
    line();
    line();
    line();
    if (!need(8 * n)) return false;
    m.R1.nVal = int(n);
    m.R1.Val1.Alloc(int(n));
    m.Value_Min = 1e300, m.Value_Max = -1e300;
    for (long i = 1; i <= n; ++i) {
        const double v = Display_Data_Get_Big<double>(p);
        m.R1.Val1(int(i)) = v;
        m.Value_Min = std::min(m.Value_Min, v), m.Value_Max = std::max(m.Value_Max, v);
    }
    return true;
}

// The --run mode: reads the file, then times the kernel `runs` times.
int Display_Data_Run_File(int argc, char** argv) {
    bool measure = false, fresh = false;
    int runs = 5;
    for (int a = 3; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "-m") {
            measure = true;
        } else if (arg == "-n") {
            fresh = true;
        } else if (!Bench_Run_Option(argc, argv, a, runs)) {
            std::cerr << "unknown argument " << arg << "\n";
            return 1;
        }
    }
    Model m;
    const auto t0 = std::chrono::steady_clock::now();
    if (!Display_Data_Read(argv[2], m)) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 1;
    }
    const double read = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    long made = 0;
    double total = 0;
    std::vector<double> seconds;
    ISO_Record kept;
    for (int k = 0; k < runs; ++k) {
        ISO_Record fresh_record;
        seconds.push_back(Display_Data_Run(m, fresh ? fresh_record : kept, made,
                                           measure && k + 1 == runs ? &total : nullptr));
    }
    double first = 0, best = 0, median = 0;
    Bench_Run_Times(seconds, first, best, median);
    const bool lines = Display_Data_Surface(m);
    std::printf(
        "%s %ld, read %.4f s, kernel best %.5f s, median %.5f s, first %.5f s (%d runs, %d threads, %s)",
        lines ? "segments" : "triangles", made, read, best, median, first, runs, Parallel_Threads(),
        fresh ? "each into a new record" : "one record emptied between runs");
    if (measure) std::printf(", %s %.6f", lines ? "length" : "area", total);
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--write")
        return Display_Data_Write(argv[2], argv[3], std::atol(argv[4]));
    if (argc >= 3 && std::string(argv[1]) == "--run") return Display_Data_Run_File(argc, argv);
    for (const char* kind : {"surface", "hexa", "tetra"}) {
        for (long n : {10000L, 100000L, 1000000L}) {
            Model m;
            Display_Data_Body(m, kind, n);
            long made = 0;
            double best = 1e300;
            for (int k = 0; k < 3; ++k) {
                ISO_Record r;
                best = std::min(best, Display_Data_Run(m, r, made));
            }
            const long cells = Display_Data_Surface(m) ? m.T3.nFace : m.T4.nPoly + m.H8.nPoly;
            std::printf("%-7s %8ld %s: %8.4f s (%.1f ns per element), %ld %s\n", kind, cells,
                        Display_Data_Surface(m) ? "faces" : "elements", best, 1e9 * best / cells, made,
                        Display_Data_Surface(m) ? "segments" : "triangles");
        }
    }
    return 0;
}
