// The 2-D forming run end to end: a billet profile drawn by another program (ezdxf) and imported as
// the workpiece, and the result a forming of that billet would leave (the helpers' 2-D writer): the
// billet upset between a flat upper and a flat lower die over three steps, its effective strain and
// the upper die's load growing with the stroke.
#pragma once

#include <cmath>

#include "../jobs/die_mesh_fixture.h"
#include "../q2dsrf_test_file.h"
#include "../run_program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace forming_2d {

// The system's Python, where the Debian package installs ezdxf.
inline constexpr const char* PYTHON = "/usr/bin/python3";

// The billet: radius and height of its half section, and its mesh of NX by NY quadrilaterals.
inline constexpr double BILLET_R = 20.0;
inline constexpr double BILLET_H = 30.0;
inline constexpr int NX = 4;
inline constexpr int NY = 3;
inline constexpr int STEPS = 3;
// The flow grid over the billet: FI intervals along y, FJ along x.
inline constexpr int FI = 8;
inline constexpr int FJ = 8;

// Point (i, j) of the flow grid (i along y from 0 to FI, j along x from 0 to FJ), numbered from 1
// with i running fastest, and its position at step s (0: the drawn billet); the upsetting is uniform,
// so the grid stretches with the billet.
inline int Flow_Point(int i, int j) { return j * (FI + 1) + i + 1; }

// The drawing: the billet's half section as four LINEs on layer CONTOUR, written by ezdxf and audited
// by it before the program reads it.
inline constexpr const char* DRAW_BILLET = R"(import sys, ezdxf
r, h = float(sys.argv[2]), float(sys.argv[3])
doc = ezdxf.new('R12')
msp = doc.modelspace()
doc.layers.add('CONTOUR')
corners = [(0, 0), (r, 0), (r, h), (0, h)]
for i in range(4):
    msp.add_line(corners[i], corners[(i + 1) % 4], dxfattribs={'layer': 'CONTOUR'})
doc.saveas(sys.argv[1])
audit = ezdxf.readfile(sys.argv[1]).audit()
sys.exit(1 if audit.has_errors else 0)
)";

inline std::string Text_Of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes the billet drawing at `path`; false, with Python's output in `report`, when ezdxf is missing
// or its audit fails.
inline bool Draw_Billet(const std::string& path, std::string& report) {
    const std::string out = path + ".out";
    const int rc = Test_Run_Program(
        {PYTHON, "-c", DRAW_BILLET, path, std::to_string(BILLET_R), std::to_string(BILLET_H)}, out);
    report = Text_Of(out);
    std::filesystem::remove(out);
    return rc == 0;
}

// Height of the billet after step s (from 0, the drawn billet), 10 % less per step; its radius keeps
// the volume of the axisymmetric billet.
inline double Height(int s) { return BILLET_H * (1.0 - 0.1 * s); }
inline double Radius(int s) { return BILLET_R / std::sqrt(1.0 - 0.1 * s); }

// Node (i, j) of the grid, i along x from 0 to NX, j along y from 0 to NY, numbered row by row from 1.
inline int Node(int i, int j) { return j * (NX + 1) + i + 1; }

// Effective strain of node (i, j) at step s: grows with the stroke and from the axis outwards, so that
// the contour shows bands.
inline double Strain(int s, int i) { return 0.1 * s * (1.0 + static_cast<double>(i) / NX); }

// The upper die's load at step s (the solver's kgf) and the stroke.
inline double Load(int s) { return 1000.0 * s * s; }
inline double Stroke(int s) { return BILLET_H - Height(s); }

// Step s (from 1): number 10 s; the upset billet with its flow grid, its outline as one loop
// counter-clockwise from the origin, its top row touching the upper die (die 1) and its bottom row the lower
// die (die 2); the two dies as plates 10 high and 20 wider than the billet.
inline Q2D_Test_Step Step(int s) {
    Q2D_Test_Step st;
    st.Number = 10 * s;
    const double h = Height(s), r = Radius(s);
    const int nodes = (NX + 1) * (NY + 1);
    st.Touch.assign(nodes, 0);
    st.Body.assign(nodes, 0);
    for (int j = 0; j <= NY; ++j)
        for (int i = 0; i <= NX; ++i) {
            st.XY.push_back(r * i / NX);
            st.XY.push_back(h * j / NY);
            st.N_Sections[18].push_back(Strain(s, i));
            st.Stress.push_back(0.0);
            st.Stress.push_back(j == NY ? -50.0 * s : j == 0 ? 50.0 * s : 0.0);
            if (j == NY) st.Body[Node(i, j) - 1] = 2;
            if (j == 0) st.Body[Node(i, j) - 1] = 3;
        }
    // The loop: along the bottom, up the outside, back along the top, down the axis.
    int position = 0;
    for (int i = 0; i < NX; ++i) st.Touch[Node(i, 0) - 1] = ++position;
    for (int j = 0; j < NY; ++j) st.Touch[Node(NX, j) - 1] = ++position;
    for (int i = NX; i > 0; --i) st.Touch[Node(i, NY) - 1] = ++position;
    for (int j = NY; j > 0; --j) st.Touch[Node(0, j) - 1] = ++position;
    for (int j = 0; j < NY; ++j)
        for (int i = 0; i < NX; ++i)
            st.Elements.insert(st.Elements.end(),
                               {Node(i, j), Node(i + 1, j), Node(i + 1, j + 1), Node(i, j + 1)});
    // The flow grid's points where the step has moved them.
    for (int j = 0; j <= FJ; ++j)
        for (int i = 0; i <= FI; ++i) {
            st.N_Sections[35].push_back(r * j / FJ);
            st.N_Sections[35].push_back(h * i / FI);
        }
    // The step's time is the stroke it has reached, as a forming run writes it.
    st.Time = {Stroke(s), 0.1 * s, 0, 0, 0};
    st.Ranges.assign(60, 0.0);
    st.Ranges[1] = Strain(STEPS, NX); // the run's strain range, which the legend shows
    const double w = r + 10;
    st.Dies = {Polygon_Die({{-10, h}, {w, h}, {w, h + 10}, {-10, h + 10}}, 0, h),
               Polygon_Die({{-10, -10}, {w, -10}, {w, 0}, {-10, 0}}, 0, 0)};
    st.Dies[1].Int_Words = {{6, 0}}; // a lower die
    return st;
}

// The whole result: three steps, the load history of the upper die (one row per step) and the
// reference flow grid.
inline Q2D_Test_File Result() {
    Q2D_Test_File file;
    for (int s = 1; s <= STEPS; ++s) file.Steps.push_back(Step(s));
    Q2D_Test_History h;
    h.Count = STEPS;
    for (int s = 1; s <= STEPS; ++s) {
        h.Reals[s] = Stroke(s);
        h.Reals[q2d_test::History_YY(true, s, 1)] = Load(s);
        h.Words[q2d_test::History_Step_Word(s)] = 10 * s;
    }
    file.History = h;
    // The flow grid over the drawn billet.
    Q2D_Test_Flow_Net net;
    net.Kind = 2;
    net.nI = FI;
    net.nJ = FJ;
    for (int j = 0; j <= FJ; ++j)
        for (int i = 0; i <= FI; ++i) {
            net.XY.push_back(BILLET_R * j / FJ);
            net.XY.push_back(BILLET_H * i / FI);
        }
    file.Flow_Net = net;
    return file;
}

} // namespace forming_2d
