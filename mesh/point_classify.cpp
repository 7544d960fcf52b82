// Point classification by axis rays over a cell grid: the entry, the ray walk along one column of
// cells, and the near-surface search of the first ray.
#include "mesh/point_classify.h"

#include "base/closest_point.h"
#include "mesh/point_in_solid.h"
#include "mesh/segment_triangle.h"
#include "platform/fatal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TOL = EPS_R8;
constexpr double DELTA = 1e-7;  // box margin; also the squared distance that is "on" a triangle
constexpr double GRAZE = 1e-14; // squared 2-D distance at which a ray touches an edge

struct Surface {
    const double* XYZ;
    const double* Normal;
    const std::int32_t* Face;
    std::int32_t* Mark;
    int nFace;
    const double* Box;
    const Bucket_Module& Grid;
};

const double* Corner(const Surface& s, int f, int k) {
    return s.XYZ + 3 * std::ptrdiff_t(s.Face[3 * std::ptrdiff_t(f - 1) + k] - 1);
}

const double* Face_Box(const Surface& s, int f) { return s.Box + 6 * std::ptrdiff_t(f - 1); }

bool Grid_Has_Cells(const Bucket_Module& g) {
    return g.nGx >= 1 && g.nGy >= 1 && g.nGz >= 1 && g.nGrid >= 1 && g.Cell.Count() >= g.nGrid &&
           g.Cell.Lower() == 1;
}

// Entry count of a cell; never more than its Entry array holds.
int Cell_Items(const Bucket_Module& g, int cell) {
    const Grid_Cell& c = g.Cell(cell);
    return c.nEntry > 0 ? std::min(c.nEntry, c.Entry.Count()) : c.nEntry;
}

// Vertex, edge or face from the parameters of the closest point of a triangle.
char Surface_Code(double s, double t) {
    auto at = [](double x, double y) { return std::fabs(x - y) < TOL; };
    if ((at(s, 0) && at(t, 0)) || (at(s, 1) && at(t, 0)) || (at(s, 0) && at(t, 1))) return 'V';
    if (at(s, 0) || at(t, 0) || at(s + t, 1)) return 'E';
    return 'F';
}

// Takes entry f of a cell scan: false for a number outside 1..nFace or a triangle already looked at;
// else marks it.
bool Take(const Surface& s, int f) {
    if (f <= 0 || f > s.nFace || s.Mark[f - 1] != 0) return false;
    s.Mark[f - 1] = 1;
    return true;
}

// The near-surface scan of one cell: a triangle within squared distance DELTA of W whose box widened
// by DELTA holds W.
bool Near_Scan_Cell(const Surface& s, int cell, const double* W) {
    const int n = Cell_Items(s.Grid, cell);
    const Grid_Cell& c = s.Grid.Cell(cell);
    for (int j = 1; j <= n; ++j) {
        const int f = c.Entry(j);
        if (!Take(s, f)) continue;
        const double* box = Face_Box(s, f);
        if (W[0] < box[0] - DELTA) break;
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k)
            inside = box[2 * k] - DELTA <= W[k] && W[k] <= box[2 * k + 1] + DELTA;
        if (!inside) continue;
        double p[3], ps = 0, pt = 0, d2 = 0;
        Closest_Point_Triangle(3, W, Corner(s, f, 0), Corner(s, f, 1), Corner(s, f, 2), p, ps, pt, d2);
        if (d2 < DELTA) return true;
    }
    return false;
}

// After an abandoned first ray: 'F' when a triangle lies within reach of W in W's cell or the cells
// within DELTA of it, else '?'.
char Near_Surface(const Surface& s, const double* W) {
    const Bucket_Module& g = s.Grid;
    int ix = 0, iy = 0, iz = 0, own = 0;
    Bucket_Locate_Cell(g, W, ix, iy, iz, own);
    const int n = Cell_Items(g, own);
    if (n == -2 && std::min({g.Gdim[0], g.Gdim[1], g.Gdim[2]}) > DELTA) return '?';
    if (n > 0 && Near_Scan_Cell(s, own, W)) return 'F';
    const double lo[3] = {W[0] - DELTA, W[1] - DELTA, W[2] - DELTA};
    const double hi[3] = {W[0] + DELTA, W[1] + DELTA, W[2] + DELTA};
    int i0[3], i1[3], c = 0;
    Bucket_Locate_Cell(g, lo, i0[0], i0[1], i0[2], c);
    Bucket_Locate_Cell(g, hi, i1[0], i1[1], i1[2], c);
    for (int kz = i0[2]; kz <= i1[2]; ++kz)
        for (int ky = i0[1]; ky <= i1[1]; ++ky)
            for (int kx = i0[0]; kx <= i1[0]; ++kx) {
                const int cell = Grid_Cell_Number(kx, ky, kz, g.nGx, g.nGy, g.nGrid);
                if (cell == own || Cell_Items(g, cell) <= 0) continue;
                if (Near_Scan_Cell(s, cell, W)) return 'F';
            }
    return '?';
}

// Crossing code of the ray W-R (length L) with triangle f; one of 'p', 'v', 'e', 'f', 'V', 'E', 'F'
// and '0'.
char Triangle_Code(const Surface& s, int f, const double* W, const double* R, double L) {
    double p[3];
    char code = '0';
    SegTriTest_AABB(Corner(s, f, 0), Corner(s, f, 1), Corner(s, f, 2), s.Normal + 3 * std::ptrdiff_t(f - 1),
                    W, R, p, L, code);
    switch (code) {
    case 'p':
    case 'v':
    case 'e':
    case 'f':
    case 'V':
    case 'E':
    case 'F':
    case '0':
        return code;
    default:
        Fatal_Stop("Error, exit(EXIT_FAILURE)");
    }
}

// One ray from W along axis k (0 x, 1 y, 2 z) in direction sigma; near adds the near-surface search
// where the ray is abandoned.
void Cast_Ray(const Surface& s, const double* W, int nDim, int k, int sigma, bool near, char& Answer) {
    if (nDim < 3) return;
    const Bucket_Module& g = s.Grid;
    if (!Grid_Has_Cells(g)) return;
    const double L = g.Bdim[k] + 1;
    double R[3] = {W[0], W[1], W[2]};
    R[k] = W[k] + sigma * L;
    const int u = (k + 1) % 3, w = (k + 2) % 3; // projection plane: (y, z), (z, x) or (x, y)
    const double Wp[2] = {W[u], W[w]};

    int idx[3] = {0, 0, 0}, own = 0;
    Bucket_Locate_Cell(g, W, idx[0], idx[1], idx[2], own);
    if (Cell_Items(g, own) < 0) {
        Answer = 'o';
        return;
    }
    std::fill(s.Mark, s.Mark + std::max(s.nFace, 0), 0);
    int count = 0;
    bool abandoned = false;
    const int nAxis[3] = {g.nGx, g.nGy, g.nGz};
    const int first = sigma > 0 ? idx[k] : 1, last = sigma > 0 ? nAxis[k] : idx[k];
    for (int i = first; i <= last && !abandoned; ++i) {
        int id[3] = {idx[0], idx[1], idx[2]};
        id[k] = i;
        const int cell = Grid_Cell_Number(id[0], id[1], id[2], g.nGx, g.nGy, g.nGrid);
        const int n = Cell_Items(g, cell);
        const Grid_Cell& c = g.Cell(cell);
        for (int j = 1; j <= n; ++j) {
            const int f = c.Entry(j);
            if (!Take(s, f)) continue;
            const double* box = Face_Box(s, f);
            // Along y and z the cell's list is ordered by xmin: nothing further reaches W in x.
            if (k != 0 && W[0] < box[0] - DELTA) break;
            if (box[2 * u] - DELTA > W[u] || W[u] > box[2 * u + 1] + DELTA) continue;
            if (box[2 * w] - DELTA > W[w] || W[w] > box[2 * w + 1] + DELTA) continue;
            const double lo = box[2 * k], hi = box[2 * k + 1];
            if (sigma > 0 ? W[k] > hi + DELTA : lo - DELTA > W[k]) continue;

            // Edge screen in the projection plane.
            const double* T[3] = {Corner(s, f, 0), Corner(s, f, 1), Corner(s, f, 2)};
            bool grazed = false;
            for (int e = 0; e < 3; ++e) {
                const double p0[2] = {T[e][u], T[e][w]}, p1[2] = {T[(e + 1) % 3][u], T[(e + 1) % 3][w]};
                double foot[2], t = 0, d2 = 0;
                Closest_Point_Segment(2, Wp, p0, p1, foot, t, d2);
                if (d2 < GRAZE) grazed = true;
                if (!(d2 > GRAZE)) break;
            }
            if (!grazed) {
                const char code = Triangle_Code(s, f, W, R, L);
                if (code == 'V' || code == 'E' || code == 'F') {
                    Answer = 'F';
                    return;
                }
                if (code == 'f') ++count;
                continue;
            }
            // The ray touches an edge of f: decided only when W lies on f.
            const bool ahead = sigma > 0 ? lo - DELTA > W[k] : hi + DELTA < W[k];
            if (!ahead) {
                double p[3], ps = 0, pt = 0, d2 = 0;
                Closest_Point_Triangle(3, W, T[0], T[1], T[2], p, ps, pt, d2);
                if (d2 < DELTA) {
                    Answer = Surface_Code(ps, pt);
                    return;
                }
            }
            abandoned = true;
            break;
        }
    }
    if (abandoned) {
        if (near) Answer = Near_Surface(s, W);
        return;
    }
    Answer = count % 2 == 1 ? 'i' : 'o';
}

bool Faces_Exist(const std::int32_t* Face, int nFace, int nXYZ) {
    for (std::int64_t c = 0; c < 3 * std::int64_t(nFace); ++c)
        if (Face[c] < 1 || Face[c] > nXYZ) return false;
    return true;
}

} // namespace

void Bucket_Locate_Cell(const Bucket_Module& grid, const double* p, int& ix, int& iy, int& iz, int& cell) {
    ix = Grid_Axis_Index(p[0], grid.Bmin[0], grid.Gdim[0], grid.nGx);
    iy = Grid_Axis_Index(p[1], grid.Bmin[1], grid.Gdim[1], grid.nGy);
    iz = Grid_Axis_Index(p[2], grid.Bmin[2], grid.Gdim[2], grid.nGz);
    cell = Grid_Cell_Number(ix, iy, iz, grid.nGx, grid.nGy, grid.nGrid);
}

void InSolid_Ray_PosX(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int /*nXYZ*/, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer) {
    Cast_Ray({XYZ, Normal, Face, Mark, nFace, Box, grid}, W, nDim, 0, +1, false, Answer);
}

void InSolid_Ray_NegX(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int /*nXYZ*/, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer) {
    Cast_Ray({XYZ, Normal, Face, Mark, nFace, Box, grid}, W, nDim, 0, -1, false, Answer);
}

void InSolid_Ray_PosY(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int /*nXYZ*/, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer) {
    Cast_Ray({XYZ, Normal, Face, Mark, nFace, Box, grid}, W, nDim, 1, +1, false, Answer);
}

void InSolid_Ray_NegY(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int /*nXYZ*/, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer) {
    Cast_Ray({XYZ, Normal, Face, Mark, nFace, Box, grid}, W, nDim, 1, -1, false, Answer);
}

void InSolid_Ray_PosZ(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int /*nXYZ*/, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer) {
    Cast_Ray({XYZ, Normal, Face, Mark, nFace, Box, grid}, W, nDim, 2, +1, false, Answer);
}

void InSolid_Ray_NegZ(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                      int /*nXYZ*/, int nFace, const double* Box, const Bucket_Module& grid, const double* W,
                      int nDim, char& Answer) {
    Cast_Ray({XYZ, Normal, Face, Mark, nFace, Box, grid}, W, nDim, 2, -1, false, Answer);
}

void InSolid_Ray_PosY_Near(const double* XYZ, const double* Normal, const std::int32_t* Face,
                           std::int32_t* Mark, int /*nXYZ*/, int nFace, const double* Box,
                           const Bucket_Module& grid, const double* W, int nDim, char& Answer) {
    Cast_Ray({XYZ, Normal, Face, Mark, nFace, Box, grid}, W, nDim, 1, +1, true, Answer);
}

void InSolid_Cell_AABB(const double* XYZ, const double* Normal, const std::int32_t* Face, std::int32_t* Mark,
                       int nXYZ, int nFace, const double* Box, const Bucket_Module& grid, const double* P,
                       int nDim, char& Answer) {
    Answer = '?';
    if (nXYZ <= 0 || nFace <= 0 || !Grid_Has_Cells(grid) || !Faces_Exist(Face, nFace, nXYZ)) return;
    double W[3] = {P[0], P[1], P[2]};
    for (int k = 0; k < 3; ++k)
        if (grid.Bmin[k] > W[k] + TOL || W[k] - TOL > grid.Bmax[k]) {
            Answer = 'o';
            return;
        }
    int ix = 0, iy = 0, iz = 0, cell = 0;
    Bucket_Locate_Cell(grid, W, ix, iy, iz, cell);
    const int n = Cell_Items(grid, cell);
    if (n == 0) {
        Answer = 'i';
        return;
    }
    if (n == -1 || n == -2) {
        Answer = 'o';
        return;
    }
    using Ray = void (*)(const double*, const double*, const std::int32_t*, std::int32_t*, int, int,
                         const double*, const Bucket_Module&, const double*, int, char&);
    struct Step {
        int Axis;
        double Move;
        Ray Worker;
    };
    static const Step steps[9] = {
        {0, 0.0, InSolid_Ray_PosY_Near},
        {2, 1.4142135623730952e-06, InSolid_Ray_PosY},
        {0, 2.8284271247461903e-06, InSolid_Ray_NegY},
        {0, -1.7320508075688771e-06, InSolid_Ray_PosZ},
        {1, -3.4641016151377543e-06, InSolid_Ray_NegZ},
        {1, 1.7320508075688771e-06, InSolid_Ray_PosX},
        {2, -3.4641016151377543e-06, InSolid_Ray_NegX},
        {2, 1.7320508075688771e-06, InSolid_Ray_PosY},
        {0, 3.4641016151377543e-06, InSolid_Ray_NegY},
    };
    for (const Step& st : steps) {
        W[st.Axis] += st.Move;
        st.Worker(XYZ, Normal, Face, Mark, nXYZ, nFace, Box, grid, W, nDim, Answer);
        if (Answer != '?') return;
    }
    Answer = 'o';
}
