/*
 * Reads the stored flow-line grid with bounds checks and derives what its drawers need.
 * Grid_Lattice_Of condenses the counts and the mode word into one value and sets Valid once the
 * knots and flags are known to fit the stored arrays. Grid_Families picks the line directions from
 * that value, and Grid_Segment_Flag and Grid_Knot_Shown answer for single segments and knots along
 * a line. Apart from the grid, Grid_Sweep_Of turns the mirror settings into the matrices that
 * carry the section around an axis or along z. The returned pointers point into the grid's own
 * point array.
 */
#include "model/post_view/flow_grid_lattice.h"

#include "base/matrix_transform.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"

#include <algorithm>

namespace {

bool Grid_Lattice_Flag_At(const Array_I1& flags, std::int64_t k) {
    if (k < 1 || k > flags.Count()) return false;
    return flags(static_cast<int>(k)) == 1;
}

// Identity with the z entry of the translation row set.
void Grid_Lattice_Translation_Z(double dz, double M[16]) {
    // Grid_Sweep_Point adds M[4j + 3] to coordinate j, so element 11 shifts z.
    Mat_Identity4(M);
    M[11] = dz;
}

} // namespace

const double* Grid_XYZ(const PST_Flow_2D& grid, std::int64_t k) {
    // Point k takes coordinates 3k - 2 to 3k. The test runs in 64 bits, before k is narrowed to
    // int for the access.
    if (k < 1 || 3 * k > grid.Point.Count()) return nullptr;
    return grid.Point.At(static_cast<int>(3 * k - 2));
}

bool Grid_Cell_Segment(const PST_Flow_2D& grid, int k, const double*& a, const double*& b) {
    if (k < 1 || 2 * static_cast<std::int64_t>(k) > grid.List2.Count()) return false;
    const std::int32_t n = Grid_Count(grid, GRID_NXYZ);
    const std::int32_t ka = grid.List2(2 * k - 1), kb = grid.List2(2 * k);
    // Zero and negative point numbers pass this comparison and are turned into nullptr by
    // Grid_XYZ. When the result is false, a or b may therefore be null.
    a = ka <= n ? Grid_XYZ(grid, ka) : nullptr;
    b = kb <= n ? Grid_XYZ(grid, kb) : nullptr;
    return a != nullptr && b != nullptr;
}

bool Grid_Flag_H(const PST_Flow_2D& grid, std::int64_t k) { return Grid_Lattice_Flag_At(grid.Flag1, k); }

bool Grid_Flag_V(const PST_Flow_2D& grid, std::int64_t k) { return Grid_Lattice_Flag_At(grid.Flag2, k); }

Grid_Lattice Grid_Lattice_Of(const PST_Flow_2D& grid) {
    Grid_Lattice l;
    l.nI = Grid_Count(grid, GRID_NI);
    l.nJ = Grid_Count(grid, GRID_NJ);
    l.nFull_H = Grid_Count(grid, GRID_NFULL_H);
    l.nFull_V = Grid_Count(grid, GRID_NFULL_V);
    const int nBound_H = Grid_Count(grid, GRID_NBOUND_H);
    const int nBound_V = Grid_Count(grid, GRID_NBOUND_V);
    l.nXYZ = Grid_Count(grid, GRID_NXYZ);
    l.Mode_Low = Model_Word_Low(grid.Options);
    l.Mode_High = Model_Word_High(grid.Options);
    l.Cell_Form = Grid_Count(grid, GRID_NCELL) != 0 || Grid_Count(grid, GRID_NSEG) != 0;
    // Steps: a count of 0 gives 1; a negative count is refused below.
    l.stepH = l.nFull_H == 0 ? 1 : (l.nFull_H > 0 && l.nI >= 0 ? l.nI / l.nFull_H : 0);
    l.stepV = l.nFull_V == 0 ? 1 : (l.nFull_V > 0 && l.nJ >= 0 ? l.nJ / l.nFull_V : 0);
    l.bH = std::max(0, std::min(l.nI / 2, nBound_H));
    l.bV = std::max(0, std::min(l.nJ / 2, nBound_V));
    if (l.Cell_Form || l.nI < 1 || l.nJ < 1 || nBound_H < 0 || nBound_V < 0 || l.stepH < 1 || l.stepV < 1)
        return l;
    // Widened to 64 bits so that the products of large counts from a file cannot wrap and slip
    // past the array checks.
    const std::int64_t ni = l.nI, nj = l.nJ;
    const std::int64_t knots = (ni + 1) * (nj + 1);
    if (knots > l.nXYZ || 3 * knots > grid.Point.Count()) return l;
    if ((ni + 1) * nj > grid.Flag1.Count() || (nj + 1) * ni > grid.Flag2.Count()) return l;
    l.Valid = true;
    return l;
}

int Grid_Families(const Grid_Lattice& lattice, Grid_Family out[2]) {
    if (!lattice.Valid || (lattice.Mode_Low != 1 && lattice.Mode_Low != 2)) return 0;
    const bool boundary = lattice.Mode_Low == 2;
    int n = 0;
    // Entries of out beyond the returned count are not written.
    if (lattice.Mode_High == 1 || lattice.Mode_High == 3) out[n++] = Grid_Family{true, boundary};
    if (lattice.Mode_High == 2 || lattice.Mode_High == 3) out[n++] = Grid_Family{false, boundary};
    return n;
}

bool Grid_Segment_Flag(const PST_Flow_2D& grid, const Grid_Lattice& lattice, bool horizontal, int line,
                       int m) {
    if (m < 1 || m > Grid_Line_Segments(lattice, horizontal)) return false;
    if (horizontal) return Grid_Flag_H(grid, static_cast<std::int64_t>(line - 1) * lattice.nJ + m);
    return Grid_Flag_V(grid, static_cast<std::int64_t>(line - 1) * lattice.nI + m);
}

const double* Grid_Knot_Shown(const PST_Flow_2D& grid, const Grid_Lattice& lattice, bool horizontal, int line,
                              int m) {
    // Grid_Segment_Flag answers false for segment 0 and for one past the end, so the first and
    // last knots need no case of their own.
    if (!Grid_Segment_Flag(grid, lattice, horizontal, line, m - 1) &&
        !Grid_Segment_Flag(grid, lattice, horizontal, line, m))
        return nullptr;
    const std::int64_t k = Grid_Line_Knot(lattice, horizontal, line, m);
    if (k > lattice.nXYZ) return nullptr;
    const double* p = Grid_XYZ(grid, k);
    if (p == nullptr || Grid_Point_Lost(p)) return nullptr;
    return p;
}

Grid_Sweep Grid_Sweep_Of(const PST_Mirror_Settings& mirror, std::int32_t analysis_word) {
    Grid_Sweep s;
    s.On = Model_Word_Low(mirror.On) != 0;
    s.Kind = Model_Word_High(analysis_word);
    // A negative copy count shows the section alone, as 0 copies do.
    s.Copies = std::max<int>(0, Model_Word_High(mirror.WPCS));
    s.nMax = mirror.nMax;
    s.Sense = mirror.Flip == 1 ? -1.0 : 1.0;
    s.Base_Plane = !s.On || s.Copies < s.nMax || s.Kind == 2;
    s.Has_Transforms = s.On && (s.Kind == 1 || s.Kind == 2);
    // Without transforms End_Plane stays false and the three matrices stay identities.
    if (!s.Has_Transforms) return s;
    s.End_Plane = !(s.Kind == 1 && s.Copies == s.nMax);
    const double angl = mirror.Angl;
    const double t = s.Copies;
    if (s.Kind == 1) {
        Mat_Rotation(2, mirror.P, mirror.P + 3, s.Sense * angl, s.Step);
        Mat_Rotation(2, mirror.P, mirror.P + 3, s.Sense * t * angl, s.Last);
        Mat_Rotation(2, mirror.P, mirror.P + 3, -s.Sense * angl / 2, s.Half);
    } else {
        // Half runs against Step and Last: Angl 10, 3 copies and Sense 1 give z shifts of -10, -30
        // and +5. The rotations above pair their signs the same way.
        Grid_Lattice_Translation_Z(-s.Sense * angl, s.Step);
        Grid_Lattice_Translation_Z(-s.Sense * t * angl, s.Last);
        Grid_Lattice_Translation_Z(s.Sense * angl / 2, s.Half);
    }
    return s;
}

// Takes a snapshot of the PST settings; a later change there needs a new call.
Grid_Sweep Grid_Sweep_Of() { return Grid_Sweep_Of(PST.Mirror, PST.Kind); }
