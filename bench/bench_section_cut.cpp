// The section update of the post view on solid blocks of 10^4, 10^5 and 10^6 hexahedra or tetrahedra
// with their boundary faces and the linear field f = 1 + 2x - 3y + 0.5z, cut by the oblique plane
// through the block's centre with normal (1, 2, 3): mode "C" (cut, merge, values and the section
// lines, contour lines shown), mode "U" (values and lines on the cut) and the slider's pass while its
// thumb is dragged (the contour lines only).
//
//   bench_section_cut                     times the three at every size in this process
//   bench_section_cut --write FILE K N    writes block K (hexa, tetra) of about N elements as a binary
//                                         legacy VTK file and prints the plane (for bench/compare_vtk.sh)
//   bench_section_cut --run K N [-r RUNS] [-t THREADS]
//                                         builds the same block and prints mode "C"'s seconds over
//                                         RUNS updates (5) on THREADS threads (the default: the
//                                         machine's, at most 8): the best and the median of the later
//                                         ones and the first; counts and the section's area
#include "base/parallel_parts.h"
#include "base/triangle_measure.h"
#include "model/records/iso_lines.h"
#include "post/section_cut.h"
#include "run_options.h"
#include "section_test_bodies.h"
#include "vtk_body_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const double SECTION_BENCH_NORMAL[3] = {1.0, 2.0, 3.0};

// Block kind `kind` of about n elements in the unit cube, with the linear field.
void Section_Bench_Body(Model& m, const std::string& kind, long n) {
    const bool tets = kind == "tetra";
    const int d = std::max(1, int(std::lround(std::cbrt(tets ? n / 6.0 : double(n)))));
    section_test::Solid_Block(m, d, d, d, 1.0 / d, tets);
    iso_test::Field(m, section_test::Linear_Field);
}

// The plane's offset: through the centre of the unit cube.
double Section_Bench_Offset() {
    return -0.5 * (SECTION_BENCH_NORMAL[0] + SECTION_BENCH_NORMAL[1] + SECTION_BENCH_NORMAL[2]);
}

// The shown step of the body with the plane, the contour lines shown at 11 levels.
void Section_Bench_Step(Model&& m) {
    section_test::Clear_State();
    iso_test::Legend(m.Value_Min, m.Value_Max, 11);
    section_test::Shown_Step(std::move(m), SECTION_BENCH_NORMAL, Section_Bench_Offset());
    PST.Contour_Display = 2;
    // The body's iso record, which the step's own contour pass would have made: the section's lines
    // go behind its (here empty) whole-body part.
    ISO_Resize_Workpiece(ISO.WPCS, 1);
    PST.nLevel = 11;
    for (int i = 1; i <= 11; ++i)
        PST.Level[i] = PST.WPCS(1).Value_Min + i * (PST.WPCS(1).Value_Max - PST.WPCS(1).Value_Min) / 12;
}

double Section_Bench_Seconds(char what, int slider) {
    PST.Cut_Slider_Code = slider;
    const auto t0 = std::chrono::steady_clock::now();
    CUT_Section_Update(0, what);
    const auto t1 = std::chrono::steady_clock::now();
    PST.Cut_Slider_Code = 0;
    return std::chrono::duration<double>(t1 - t0).count();
}

double Section_Bench_Best(char what, int slider) {
    double best = HUGE_VAL;
    for (int k = 0; k < 5; ++k) best = std::min(best, Section_Bench_Seconds(what, slider));
    return best;
}

double Section_Bench_Area(const CUT_Section& s) {
    double sum = 0;
    for (int t = 1; t <= s.T3.nFace; ++t) {
        double a = 0;
        Tri_Area_3D(s.V3.XYZ.At(3 * s.T3.Node(3 * t - 2) - 2), s.V3.XYZ.At(3 * s.T3.Node(3 * t - 1) - 2),
                    s.V3.XYZ.At(3 * s.T3.Node(3 * t) - 2), a);
        sum += a;
    }
    return sum;
}

long Section_Bench_Cells(const Model& m) { return m.T4.nPoly + m.H8.nPoly; }

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--write") {
        Model m;
        Section_Bench_Body(m, argv[3], std::atol(argv[4]));
        long cells = 0;
        if (!Vtk_Body_Write(argv[2], m, cells)) return 1;
        std::printf("%s %ld cells, %d nodes, plane %g %g %g %g\n", argv[3], cells, m.V3.nXYZ,
                    SECTION_BENCH_NORMAL[0], SECTION_BENCH_NORMAL[1], SECTION_BENCH_NORMAL[2],
                    Section_Bench_Offset());
        return 0;
    }
    if (argc >= 4 && std::string(argv[1]) == "--run") {
        int runs = 5;
        for (int a = 4; a < argc; ++a) {
            if (!Bench_Run_Option(argc, argv, a, runs)) {
                std::fprintf(stderr, "unknown argument %s\n", argv[a]);
                return 1;
            }
        }
        Model m;
        Section_Bench_Body(m, argv[2], std::atol(argv[3]));
        Section_Bench_Step(std::move(m));
        // As bench/compare_vtk.sh times VTK's updates: the best, the median and the first.
        std::vector<double> s;
        for (int k = 0; k < runs; ++k) s.push_back(Section_Bench_Seconds('C', 0));
        double first = 0, best = 0, median = 0;
        Bench_Run_Times(s, first, best, median);
        const CUT_Section& c = CUT.WPCS(1);
        std::printf("triangles %d, points %d, kernel best %.5f s, median %.5f s, first %.5f s (%d runs, %d "
                    "threads), area %.6f\n",
                    c.T3.nFace, c.V3.nXYZ, best, median, first, runs, Parallel_Threads(),
                    Section_Bench_Area(c));
        return 0;
    }
    for (const char* kind : {"hexa", "tetra"}) {
        for (long n : {10000L, 100000L, 1000000L}) {
            Model m;
            Section_Bench_Body(m, kind, n);
            const long cells = Section_Bench_Cells(m);
            Section_Bench_Step(std::move(m));
            const double cut = Section_Bench_Best('C', 0);
            const double update = Section_Bench_Best('U', 0);
            const double drag = Section_Bench_Best('C', 5);
            const CUT_Section& c = CUT.WPCS(1);
            const ISO_Record& iso = ISO.WPCS(1);
            std::printf(
                "%-5s %8ld elements: C %7.2f ms, U %6.2f ms, drag %6.2f ms; %d triangles, %d segments, "
                "%d points, %d contour segments\n",
                kind, cells, 1e3 * cut, 1e3 * update, 1e3 * drag, c.T3.nFace, c.E2.nEdge, c.V3.nXYZ,
                iso.Segment.nSegment2 - iso.Segment.nSegment);
        }
    }
    section_test::Clear_State();
    return 0;
}
