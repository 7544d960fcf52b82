// The ear-cutting phase of the polygon tessellation and the plane routines it keeps: the ring of a
// counter-clockwise simple polygon is cut into triangles one ear at a time, always trying the corner
// with the smallest interior angle first, and every triangle, diagonal and topology entry is recorded
// in the working record Tess. Ring positions run from 1 to m and wrap around; points are two doubles.
#pragma once

#include "base/typed_array.h"

// The file of diagnostic channel 88 in the temporary folder; the ear cutting appends its one
// diagnostic line there.
constexpr const char* TESS_CHANNEL_88_FILE = "fort.88";

// Ear flags: 0 a left turn or straight corner (a candidate ear), 1 a right turn beyond the tolerance
// (reflex); 1000 is added to a candidate rejected during the current search.
constexpr int TESS_FLAG_REFLEX = 1;
constexpr int TESS_FLAG_REJECTED = 1000;

// Cuts the ring of m = Tess.V2.nXYZ positions into m - 2 triangles (edges and triangles appended to
// Tess, the ring lists shrink). For m < 3 it writes "nPoly < 3" on channel 88 and makes nothing.
// When no candidate ear is left (a clockwise or self-crossing ring) it stops with the triangles made
// so far. Tess_Ring_Flag exists only during the call.
void Tess_Ear_Cutting(Array_I4& ring_node, Array_I4& ring_edge);

// k = 0: the flag of every position 1 ... m; k > 0 (and m > 3): the flags of pred(k) and succ(k) as if
// position k were already cut. A corner whose predecessor coincides with it logs "zero length" and
// counts as a candidate.
void Tess_Reflex_Flags(int k, const Array_I4& ring_node, Array_I4& flag, int m);

// start = (position of the smallest interior angle among positions with flag <= 999, the later of
// equal ones) - 1, so that a search beginning after start tries it first; start = 0 when m <= 3.
void Tess_Min_Angle_Position(const Array_I4& ring_node, const Array_I4& flag, int m, int& start);

// Cuts the ear b with a = pred(b) and c = succ(b): records triangle T3.nFace + 1 (and, unless m = 3,
// the new diagonal a-c), removes position b from the three ring lists and lowers m by one.
void Tess_Cut_Ear(Array_I4& ring_node, Array_I4& ring_edge, Array_I4& flag, int& m, int a, int b, int c);

// Where q lies relative to the polygon pts (n points): 1 inside, 2 outside, 3 on a corner, 4 on a
// side, by counting crossings of a ray from q towards smaller y. A vertical side is recognised only
// from its lower corner when that corner comes first in polygon order.
void Tess_Point_In_Polygon(const double* q, const double* pts, int n, int& where);

// With p2 the corner just cut from the chain p0 ... p4: r = -1 when the interior angle at p1
// (p0, p1, p3) is smaller than the one at p3 (p1, p3, p4), else +1; r = 0 when m <= 3.
void Tess_Compare_Angles(const double* p0, const double* p1, const double* p2, const double* p3,
                         const double* p4, int m, int& r);

// r = 1 when the diagonal p1-p3 lies inside the corners at p1 (p0, p1, p2) and at p3 (p2, p3, p4)
// with a margin of 0.001 radians; otherwise, and always when m <= 3, r = 0.
void Tess_Diagonal_Inside(const double* p0, const double* p1, const double* p2, const double* p3,
                          const double* p4, int m, int& r);

// The counter-clockwise angle at cur from the direction towards next to the direction towards prev,
// in [0, 2 pi): the interior angle of a counter-clockwise polygon. A side of length EPS_R8 or less
// counts as a zero direction.
void Tess_Interior_Angle(const double* prev, const double* cur, const double* next, double& theta);

// The line a x + b y + c = 0 through (x1, y1) and (x2, y2), ok = 1. For two equal points: ok = 0,
// a, b, c untouched and "zero length" in the program log.
void Tess_Line_Through(double x1, double y1, double x2, double y2, double& a, double& b, double& c, int& ok);
