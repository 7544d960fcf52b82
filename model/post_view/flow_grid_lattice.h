// The two-dimensional flow-line grid as its drawers and the section flow lines read it: the lattice
// values of the grid record, checked access to its points and flags, the lost-point rule, the lines a
// grid mode shows, the knot rule, and the sweep transforms of the mirror display.
//
// The grid record is PST.Flow2D (also known as PST.Grid). Its fields under their second names:
//   Mark = Bound (four marker points x, y, z; unset -9999999), Mode = Options (low half 1 Full, 2
//   Boundary; high half 1 horizontal, 2 vertical, 3 both), Stretch = Spacing = Factor, XYZ = Point
//   (knots 1 .. nXYZ, then the cut-segment points nXYZ+1 .. nXYZ+nCut in pairs), Cell = List1, Edge =
//   Seg = List2 (two end point numbers per listed segment), Show1 = Flag_H = Flag1, Show2 = Flag_V =
//   Flag2 (1 = segment drawn), Leng1 = Value1 and Leng2 = Value2 (reference lengths of the segments by
//   the flag numbers), the option byte (Page), Line_Width (Width) and Pattern = Grid_Advanced[0..2],
//   and the counts in Setting[GRID_...] (model/records/flow_lines.h).
//
// Lattice form (nCell and nSeg 0): knot (i, j), i = 1 .. nI+1, j = 1 .. nJ+1, is point
// (j-1)(nI+1) + i. Horizontal line i joins knots (i, 1) .. (i, nJ+1); its segment j joins (i, j) and
// (i, j+1) under flag Flag_H((i-1) nJ + j). Vertical line j joins (1, j) .. (nI+1, j); its segment i
// joins (i, j) and (i+1, j) under flag Flag_V((j-1) nI + i). Cell form (nCell or nSeg not 0): the nSeg
// listed segments of Seg with their flags in Flag_H; the lattice line counts are 0.
//
// A grid read from a file is never trusted: a lattice whose steps come out 0, whose knots or flags go
// beyond the stored arrays or beyond nXYZ is not Valid and shows no lattice line or knot; single
// points and flags outside the stored arrays read as absent (nullptr, flag 0), so a bad grid draws less
// but never reads outside its arrays.
#pragma once

#include "model/records/flow_lines.h"

#include <cstdint>

// The indices of the grid counts in PST_Flow_2D::Setting (GRID_NI .. GRID_KCUT) are declared with the
// record (model/records/flow_lines.h).

// A point whose |x| exceeds this is lost (stored as 9999999.0) and never drawn; only x is tested.
constexpr double GRID_LOST_X = 999999.0;

inline bool Grid_Point_Lost(const double p[3]) { return p[0] > GRID_LOST_X || p[0] < -GRID_LOST_X; }

// The grid's count Setting[index] (GRID_...), as stored.
inline std::int32_t Grid_Count(const PST_Flow_2D& grid, int index) { return grid.Setting[index]; }

// Point k (from 1) of the grid, or nullptr when k lies outside the stored coordinates.
const double* Grid_XYZ(const PST_Flow_2D& grid, std::int64_t k);

// The two end points of listed segment k of the cell form, when both are stored knots (1 .. nXYZ);
// lost points are not refused here.
bool Grid_Cell_Segment(const PST_Flow_2D& grid, int k, const double*& a, const double*& b);

// Flag k (from 1) of Flag_H or Flag_V: true only when it is stored and 1.
bool Grid_Flag_H(const PST_Flow_2D& grid, std::int64_t k);
bool Grid_Flag_V(const PST_Flow_2D& grid, std::int64_t k);

// The lattice values of one grid, computed once per call of a drawer (integer division):
//   stepH = nI / nFull_H (1 when nFull_H is 0), stepV = nJ / nFull_V (1 when nFull_V is 0),
//   bH = min(nI / 2, nBound_H), bV = min(nJ / 2, nBound_V).
// Mode_Low and Mode_High are the halves of the mode word. Cell_Form: nCell or nSeg not 0.
// Valid: lattice form, nI and nJ at least 1, line counts not negative, both steps at least 1, the
// (nI+1)(nJ+1) knots within nXYZ and the stored points, Flag_H holding (nI+1) nJ and Flag_V (nJ+1) nI
// flags. Only a Valid lattice shows lines and knots.
struct Grid_Lattice {
    int nI = 0, nJ = 0;
    int nFull_H = 0, nFull_V = 0;
    int stepH = 1, stepV = 1;
    int bH = 0, bV = 0;
    int Mode_Low = 0, Mode_High = 0;
    int nXYZ = 0; // knots, as stored in the count
    bool Cell_Form = false;
    bool Valid = false;
};
Grid_Lattice Grid_Lattice_Of(const PST_Flow_2D& grid);

// Point number of knot (i, j).
inline std::int64_t Grid_Knot(const Grid_Lattice& lattice, int i, int j) {
    return static_cast<std::int64_t>(j - 1) * (lattice.nI + 1) + i;
}

// One family of shown lattice lines: horizontal or vertical, Full or Boundary mode.
struct Grid_Family {
    bool Horizontal = true;
    bool Boundary = false;
};

// The families the mode shows, in drawing order (Full horizontal, Full vertical, Boundary horizontal,
// Boundary vertical): up to two; 0 for an invalid lattice, another mode or a high half of 0.
int Grid_Families(const Grid_Lattice& lattice, Grid_Family out[2]);

// Calls f(line) for the shown lines of a family, in drawing order:
//   Full horizontal: i = (a-1) stepH + 1 for a = 2 .. nFull_H (vertical alike with stepV, nFull_V);
//   Boundary horizontal: i = nI-bH+1 .. nI, then i = 2 .. bH+1 (vertical alike with bV, nJ).
// The outermost lines are never shown (the body outline stands there). Nothing for an invalid lattice.
template <class F> void Grid_Family_Lines(const Grid_Lattice& lattice, Grid_Family family, F f) {
    if (!lattice.Valid) return;
    const int n = family.Horizontal ? lattice.nI : lattice.nJ;
    if (!family.Boundary) {
        const int step = family.Horizontal ? lattice.stepH : lattice.stepV;
        const int count = family.Horizontal ? lattice.nFull_H : lattice.nFull_V;
        for (int a = 2; a <= count; ++a) {
            const int line = (a - 1) * step + 1;
            if (line > n) break; // beyond the lattice: the dialog never asks for it
            f(line);
        }
    } else {
        const int b = family.Horizontal ? lattice.bH : lattice.bV;
        for (int line = n - b + 1; line <= n; ++line) f(line);
        for (int line = 2; line <= b + 1; ++line) f(line);
    }
}

// Segments on one line: nJ on a horizontal line, nI on a vertical one; knots on it: one more.
inline int Grid_Line_Segments(const Grid_Lattice& lattice, bool horizontal) {
    return horizontal ? lattice.nJ : lattice.nI;
}

// Knot m (1 .. segments+1) of line `line` as a point number: (line, m) on a horizontal line, (m, line)
// on a vertical one.
inline std::int64_t Grid_Line_Knot(const Grid_Lattice& lattice, bool horizontal, int line, int m) {
    return horizontal ? Grid_Knot(lattice, line, m) : Grid_Knot(lattice, m, line);
}

// Whether segment m (1 .. segments) of the line has its flag 1; false outside 1 .. segments.
bool Grid_Segment_Flag(const PST_Flow_2D& grid, const Grid_Lattice& lattice, bool horizontal, int line,
                       int m);

// The knot rule of the lattice lines: knot m of the line is shown when it is stored, not lost and at
// least one of its segments on the line has its flag 1 (m = 1: segment 1; the last knot: the last
// segment; otherwise segment m-1 or m). The knot's point, or nullptr when it is not shown.
const double* Grid_Knot_Shown(const PST_Flow_2D& grid, const Grid_Lattice& lattice, bool horizontal, int line,
                              int m);

// The sweep of the mirror display of a two-dimensional result, read from PST.Mirror and PST.Kind
// (Analysis_Word):
//   On: low half of PST.Mirror.On not 0; Kind: high half of PST.Kind, 1 axisymmetric, 2 plane strain;
//   Copies: t, the high half of PST.Mirror.WPCS (Copy_WPCS) read as signed, a negative count taken as 0;
//   nMax: PST.Mirror.nMax; s = -1 when PST.Mirror.Flip (Sense) is 1, else +1.
// Transforms (4 x 4 by column, points as rows), built when On and Kind is 1 or 2 (Has_Transforms):
//   Kind 1: Step = rotation by s Angl degrees about the axis through P(1:3) along P(4:6), Last = the
//           same by s t Angl, Half = the same by -s Angl / 2;
//   Kind 2: Step = translation along z by -s Angl, Last by -s t Angl, Half by +s Angl / 2.
// Base_Plane: the section itself is drawn (display off, or t < nMax, or Kind 2). End_Plane: the end of
// the sweep is drawn (Has_Transforms, and not Kind 1 with t = nMax, a full revolution).
struct Grid_Sweep {
    bool On = false;
    int Kind = 0;
    int Copies = 0;
    int nMax = 0;
    double Sense = 1; // s
    bool Has_Transforms = false;
    bool Base_Plane = true;
    bool End_Plane = false;
    double Step[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double Last[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double Half[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// The sweep of the given settings and analysis word, and of the post-processing record's own.
struct PST_Mirror_Settings;
Grid_Sweep Grid_Sweep_Of(const PST_Mirror_Settings& mirror, std::int32_t analysis_word);
Grid_Sweep Grid_Sweep_Of();

// out = (p, 1) times M (by column; out may be p). Grid_Sweep_Direction: (d, 0) times M.
inline void Grid_Sweep_Point(const double M[16], const double p[3], double out[3]) {
    double r[3];
    for (int j = 0; j < 3; ++j)
        r[j] = p[0] * M[4 * j] + p[1] * M[4 * j + 1] + p[2] * M[4 * j + 2] + M[4 * j + 3];
    out[0] = r[0], out[1] = r[1], out[2] = r[2];
}
inline void Grid_Sweep_Direction(const double M[16], const double d[3], double out[3]) {
    double r[3];
    for (int j = 0; j < 3; ++j) r[j] = d[0] * M[4 * j] + d[1] * M[4 * j + 1] + d[2] * M[4 * j + 2];
    out[0] = r[0], out[1] = r[1], out[2] = r[2];
}
