// What the fake 3-D solver (fake_q3d_solver) writes, shared with the tests that read it back: a
// block of hexahedra that is pressed a little flatter with every step, its effective strain and
// temperature growing with the step.
#pragma once

#include "q3dsrf_writer.h"

#include <cmath>
#include <cstdint>
#include <vector>

inline Q3D_Test_File Fake_Q3D_Solver_Head(std::int32_t version, std::int32_t record_bytes) {
    Q3D_Test_File head;
    head.Version = version;
    head.Record_Bytes = record_bytes;
    head.Range_Table[0] = 0.0; // effective strain, over the run
    head.Range_Table[1] = 1.0;
    return head;
}

// Step s (from 1) of a block of n x n x n hexahedra of edge 1.
inline Q3D_Test_Step Fake_Q3D_Solver_Step(int n, int s) {
    Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(n, n, n, 1.0);
    for (std::size_t i = 2; i < mesh.XYZ.size(); i += 3) mesh.XYZ[i] *= 1.0 - 0.05 * s;
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, s, 0.1 * s);
    step.N[18].resize(static_cast<std::size_t>(mesh.NUMNP));
    for (std::size_t p = 0; p < step.N[18].size(); ++p)
        step.N[18][p] = 0.001 * s * static_cast<double>(p + 1);
    step.N[8].assign(static_cast<std::size_t>(mesh.NUMNP), 20.0 + s);
    return step;
}

// The whole file after `steps` steps.
inline Q3D_Test_File Fake_Q3D_Solver_File(std::int32_t version, std::int32_t record_bytes, int n, int steps) {
    Q3D_Test_File file = Fake_Q3D_Solver_Head(version, record_bytes);
    for (int s = 1; s <= steps; ++s) file.Steps.push_back(Fake_Q3D_Solver_Step(n, s));
    return file;
}

// The upset (--upset): a billet of edge 10 in n x n x n hexahedra standing on the lower plate at
// y = 0 and pressed by the upper plate FAKE_Q3D_UPSET_STROKE a step, its sides bulging so that its
// volume stays. The file holds what the post view needs of a forming run: the surface nodes flagged,
// the two plates as die surfaces where the step leaves them, the load of both plates over the stroke
// in the lead-in, and a flow grid on the billet's front and back faces moving with it: on its faces,
// not inside the billet, so that the front view shows the flow lines of the front face on the opaque
// billet. Each step's time is its stroke, the measure a 3-D forming run counts its steps in.
inline constexpr double FAKE_Q3D_UPSET_EDGE = 10.0;
inline constexpr double FAKE_Q3D_UPSET_STROKE = 1.0;
// The plates: x and z over [-10, 20], 2 thick; the upper one touches the billet's top at every step.
inline constexpr double FAKE_Q3D_PLATE_LO = -10.0, FAKE_Q3D_PLATE_HI = 20.0, FAKE_Q3D_PLATE_THICK = 2.0;

// Where the material point first at p is at step s (0 the initial state).
inline void Fake_Q3D_Upset_Move(const double* p, int s, double* out) {
    const double height = FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * s;
    const double f = height / FAKE_Q3D_UPSET_EDGE, spread = std::sqrt(1.0 / f), mid = FAKE_Q3D_UPSET_EDGE / 2;
    out[0] = mid + (p[0] - mid) * spread;
    out[1] = p[1] * f;
    out[2] = mid + (p[2] - mid) * spread;
}

// The effective strain at step s of the material point first at p: the upset's log strain, larger
// towards the middle of the billet's height than at the plates.
inline double Fake_Q3D_Upset_Strain(const double* p, int s) {
    const double height = FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * s;
    const double t = p[1] / FAKE_Q3D_UPSET_EDGE;
    return std::log(FAKE_Q3D_UPSET_EDGE / height) * (0.5 + 2.0 * t * (1.0 - t));
}

// The load of each plate (N, the unit system of the file) at the stroke of step s: growing with it.
inline double Fake_Q3D_Upset_Load(int s) { return 98100.0 * s * (1.0 + 0.25 * s); }

// The flow grid of a billet of n x n x n hexahedra: m x m cells on its front face z = 10 and as many on
// its back face z = 0, four along each side of an element face, so that its lines are cut finer than
// the billet's mesh. A result without symmetry surfaces has the grid's axis taken from the box of the
// grid's points, from the middle of the box's bottom to a corner of its top, and the flow parameter of
// the cylinder, the distance from that axis, folds where the axis crosses the grid: a grid on the
// front face alone has the axis lying across it, and its lines broke into teeth along it. With the
// back face the box is the billet's: the axis runs inside the billet from the middle of its bottom
// face, misses the front face and meets the back face at its corner point only. The two faces share no
// edge, so each line stays on its face (a line bent round an edge of the billet is smoothed into it).
inline int Fake_Q3D_Upset_Grid_Cells(int n) { return 4 * n; }
inline constexpr int FAKE_Q3D_UPSET_GRID_FACES = 2;

// The grid's faces, each as its corner and the directions of its rows and columns (of the billet's
// edge), their product pointing out of the billet: the front face, then the back face.
struct Fake_Q3D_Grid_Face {
    double Origin[3], U[3], V[3];
};
inline constexpr Fake_Q3D_Grid_Face FAKE_Q3D_UPSET_GRID[FAKE_Q3D_UPSET_GRID_FACES] = {
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}},
};

// The flow grid's initial points: face after face (in the order above), (m + 1) x (m + 1) on each,
// along U fastest.
inline std::vector<double> Fake_Q3D_Upset_Grid_Points(int n) {
    std::vector<double> xyz;
    const int m = Fake_Q3D_Upset_Grid_Cells(n);
    const double e = FAKE_Q3D_UPSET_EDGE / n * n; // where the billet's nodes are
    for (const Fake_Q3D_Grid_Face& f : FAKE_Q3D_UPSET_GRID)
        for (int j = 0; j <= m; ++j)
            for (int i = 0; i <= m; ++i)
                for (int c = 0; c < 3; ++c) xyz.push_back(e * (f.Origin[c] + (f.U[c] * i + f.V[c] * j) / m));
    return xyz;
}

// A closed box as a die block stores it (each triangle clockwise seen from outside).
inline void Fake_Q3D_Box_Die(const double lo[3], const double hi[3], std::vector<double>& xyz,
                             std::vector<std::int32_t>& tri) {
    xyz.clear();
    tri.clear();
    for (int k = 0; k < 8; ++k)
        xyz.insert(xyz.end(), {(k & 1) ? hi[0] : lo[0], (k & 2) ? hi[1] : lo[1], (k & 4) ? hi[2] : lo[2]});
    // Counter-clockwise seen from outside, written the other way round.
    const std::int32_t outward[12][3] = {{1, 3, 4}, {1, 4, 2}, {5, 6, 8}, {5, 8, 7}, {1, 2, 6}, {1, 6, 5},
                                         {3, 7, 8}, {3, 8, 4}, {1, 5, 7}, {1, 7, 3}, {2, 4, 8}, {2, 8, 6}};
    for (const auto& t : outward) tri.insert(tri.end(), {t[2], t[1], t[0]});
}

// The upper (true) or lower plate at step s.
inline Q3D_Test_Die_Block Fake_Q3D_Upset_Plate(bool upper, int s) {
    Q3D_Test_Die_Block die;
    die.Upper = upper;
    const double top = FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * s;
    const double lo[3] = {FAKE_Q3D_PLATE_LO, upper ? top : -FAKE_Q3D_PLATE_THICK, FAKE_Q3D_PLATE_LO};
    const double hi[3] = {FAKE_Q3D_PLATE_HI, upper ? top + FAKE_Q3D_PLATE_THICK : 0.0, FAKE_Q3D_PLATE_HI};
    Fake_Q3D_Box_Die(lo, hi, die.XYZ, die.Tri);
    die.Real_XYZ = die.XYZ;
    die.Real_Tri = die.Tri;
    return die;
}

// The head of an upset of `steps` steps: the default head with the load history and the flow grid
// in the lead-in.
inline Q3D_Test_File Fake_Q3D_Upset_Head(std::int32_t version, std::int32_t record_bytes, int n, int steps) {
    Q3D_Test_File head = Fake_Q3D_Solver_Head(version, record_bytes);
    Q3D_Test_Load_History history;
    history.Loads[1].resize(2);
    for (int s = 1; s <= steps; ++s) {
        history.Stroke.push_back(FAKE_Q3D_UPSET_STROKE * s);
        history.Stage.push_back(1);
        history.Loads[1][0].push_back(Fake_Q3D_Upset_Load(s)); // upper plate, column 1
        history.Loads[1][1].push_back(Fake_Q3D_Upset_Load(s)); // lower plate, column 2
    }
    head.Grid.Present = true;
    head.Grid.Lead_In = Q3D_Test_Load_Lead_In(version, history);
    head.Grid.XYZ = Fake_Q3D_Upset_Grid_Points(n);
    const int m = Fake_Q3D_Upset_Grid_Cells(n);
    for (int f = 0; f < FAKE_Q3D_UPSET_GRID_FACES; ++f)
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i) {
                // Two triangles a cell (the fourth word 0), as the flow lines cut them, clockwise seen
                // from outside: the plane faces out of the billet in the reader's order (c, b, a).
                const std::int32_t a = 1 + i + (m + 1) * j + (m + 1) * (m + 1) * f;
                head.Grid.Cells.insert(head.Grid.Cells.end(),
                                       {a, a + m + 2, a + 1, 0, a, a + m + 1, a + m + 2, 0});
            }
    return head;
}

// Step s (from 1) of the upset of a billet of n x n x n hexahedra.
inline Q3D_Test_Step Fake_Q3D_Upset_Step(int n, int s) {
    const Q3D_Test_Mesh start = Q3D_Test_Hex_Block(n, n, n, FAKE_Q3D_UPSET_EDGE / n);
    Q3D_Test_Mesh mesh = start;
    for (std::size_t p = 0; p < mesh.XYZ.size(); p += 3) Fake_Q3D_Upset_Move(&start.XYZ[p], s, &mesh.XYZ[p]);
    // A forming run's step time is the stroke it has reached, as its load history's abscissa.
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, s, FAKE_Q3D_UPSET_STROKE * s);
    const auto nodes = static_cast<std::size_t>(mesh.NUMNP);
    // Surface nodes flagged: those on a side of the block.
    step.W5[2].assign(nodes, 0);
    step.N[18].resize(nodes);
    for (std::size_t p = 0; p < nodes; ++p) {
        const double* x = &start.XYZ[3 * p];
        bool side = false;
        for (int c = 0; c < 3; ++c)
            side |= std::abs(x[c]) < 1e-9 || std::abs(x[c] - FAKE_Q3D_UPSET_EDGE) < 1e-9;
        step.W5[2][p] = side ? 1 : 0;
        step.N[18][p] = Fake_Q3D_Upset_Strain(x, s);
    }
    step.N[8].assign(nodes, 20.0 + s);
    const std::vector<double> grid = Fake_Q3D_Upset_Grid_Points(n);
    step.N[36].resize(grid.size());
    for (std::size_t p = 0; p < grid.size(); p += 3) Fake_Q3D_Upset_Move(&grid[p], s, &step.N[36][p]);
    Q3D_Test_Add_Die_Surfaces(step, {Fake_Q3D_Upset_Plate(true, s), Fake_Q3D_Upset_Plate(false, s)});
    return step;
}

// The whole file the upset writes after `steps` of `total` steps (the load history of all of them
// is in the lead-in from the start).
inline Q3D_Test_File Fake_Q3D_Upset_File(std::int32_t version, std::int32_t record_bytes, int n, int steps,
                                         int total) {
    Q3D_Test_File file = Fake_Q3D_Upset_Head(version, record_bytes, n, total);
    for (int s = 1; s <= steps; ++s) file.Steps.push_back(Fake_Q3D_Upset_Step(n, s));
    return file;
}
