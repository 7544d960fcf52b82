// Triangulation of a simple polygon of the plane by cutting off ears: n corner points give n - 2
// triangles whose corners are the polygon's own points. The working data live in one process-wide
// record, so the triangulation is not reentrant (user-interface thread only).
#pragma once

#include <cstdint>

#include "base/typed_array.h"

// Working coordinates: x of vertex k at XY(2k - 1), y at XY(2k).
struct Earcut_Pts {
    Array_R8 XY;
    int nPts = 0;
};

// The triangles cut so far, three vertex numbers each, in cutting order.
struct Earcut_Tri {
    Array_I4 Node;
    int nTri = 0;
};

// The remaining polygon: the vertex number at each ring position 1..nRing in boundary order, and per
// position the ear flag (1 when the last diagonal test between its two neighbours said yes).
struct Earcut_Ring {
    Array_I4 Vert;
    Array_I1 Ear;
    int nRing = 0;
};

struct Earcut_Data {
    Earcut_Pts Pts;
    Earcut_Tri Tri;
    Earcut_Ring Ring;
};

// The working record; empty (arrays released, counts 0) outside a triangulation.
extern Earcut_Data Earcut;

// Triangulates the closed polygon of n points pts (x1, y1, x2, y2, ...; point n joins point 1) into
// tri, which must hold 3(n - 2) vertex numbers; count = triangles written. n < 3: count 0, status 0,
// nothing else touched. n = 3: the triangle 1, 2, 3, count 1, status 1, points not examined. n >= 4:
// status 0 when the polygon was cut completely, else the number of corners left uncut (the
// boundary crosses or touches itself). Points that repeat their predecessor (the first point
// repeated at the end, for one) are passed over, so such a polygon gives two triangles fewer than
// corners it has without them. The triangles turn the same way as the boundary: either winding is
// accepted.
void Earcut_Triangulate(const double* pts, int n, std::int32_t* tri, int& count, int& status);

// The triangulation of a closed polygon that may touch itself at its corners (two corners, not
// neighbours, at one place: two squares sharing a corner): the polygon is split there into rings
// that do not touch, and each ring is cut by Earcut_Triangulate. tri must hold 3(n - 2) vertex
// numbers (of pts); count = triangles written, n - 2 less two for every split; status as
// Earcut_Triangulate's, summed over the rings (0: every ring cut completely; a ring that crosses
// itself or touches itself elsewhere than at a corner leaves corners). Corners count as one place
// when they lie within 1e-9 of the polygon's size (or of the rounding of coordinates far from the
// origin) in x and in y.
void Earcut_Triangulate_Parts(const double* pts, int n, std::int32_t* tri, int& count, int& status);

// The same triangulation cut with the step routines below, every ring edge tested against every
// diagonal (time growing with the square of n). Earcut_Triangulate finds the edges near a diagonal
// through a grid of cells instead and makes the same decisions: this is the reference it is held to.
void Earcut_Triangulate_Scan(const double* pts, int n, std::int32_t* tri, int& count, int& status);

// The steps of the triangulation, on the working record; positions are ring positions.
// Ear(k) = Earcut_Diagonal(pred(k), succ(k)) for k = 1..nRing.
void Earcut_Init_Ears();
// Shifts vertex 1 to the origin, cuts ears until the ring is a triangle or no ear is left, shifts
// back. status 0 on completion, else the ring positions left.
void Earcut_Cut(int& status);
// ok = 1 when positions a and b can be joined by a diagonal inside the remaining polygon.
void Earcut_Diagonal(int a, int b, int& ok);
// ok = 1 when b lies in the cone of the ring at a.
void Earcut_In_Cone(int a, int b, int& ok);
// ok = 1 when the segment between positions a and b meets no ring edge other than those at a or b.
void Earcut_Diagonal_Clear(int a, int b, int& ok);

// Bounding box of n points laid out as pts; n <= 0 gives the empty box (min HUGE_R8, max -HUGE_R8).
// The tessellation's box (Tess_Box) is this routine too.
void Earcut_Box(const double* pts, int n, double& xmin, double& xmax, double& ymin, double& ymax);

// The factors of the working coordinates (x - xmin) sx, (y - ymin) sy of both triangulators, which
// make their absolute tolerances a fixed fraction of the polygon's size: the longer extent of the box
// spans `side`, the shorter side (short / long)^2; both 1 for a box without extent in x or in y. Both
// factors are positive, so orientations and incidences are kept.
void Earcut_Box_Scale(double xmin, double xmax, double ymin, double ymax, double side, double& sx, double& sy);

// Storage of a record, sized from its counts: XY to 2 nPts, Node to 3 nTri, Vert and Ear to nRing,
// keeping contents. The Free routines release and set the counts to 0.
void Earcut_Alloc(Earcut_Data& record);
void Earcut_Free(Earcut_Data& record);
void Earcut_Free_Pts(Earcut_Pts& pts);
void Earcut_Free_Tri(Earcut_Tri& tri);
void Earcut_Free_Ring(Earcut_Ring& ring);

// Debugging kit, files in the temporary folder. Earcut_Read_Input loads the working record from
// "Earcut.inp" (n, then per vertex its number and x, y); false, with the record left empty, when the
// file is missing or malformed. Earcut_Write_Output writes the cut triangles to "Earcut.out" as
// closed four-point polylines; false when the file cannot be written. Earcut_Log_State writes the
// ring to the program log, one line per position.
bool Earcut_Read_Input();
bool Earcut_Write_Output();
void Earcut_Log_State();
