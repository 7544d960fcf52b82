// Tests of axis-aligned boxes against points, boxes, rays, segments, triangles, planes, spheres and
// cylinders, and the common point of three planes. A box is its lower corner bmin and upper corner
// bmax (bmin(i) <= bmax(i) is the caller's duty). The dimension n comes first. Unless a routine says
// otherwise, each box is widened by EPS_R8 on every side: a point counts as inside until it lies more
// than EPS_R8 outside a face. Flags are 1 for yes, 0 for no. No routine keeps state or allocates;
// each stops at the first coordinate, side or edge that decides, cheap extent tests first.
#pragma once

// ok = 1 when p lies in the box widened by EPS_R8 (also for n <= 0).
void Box_Contains_Point(int n, const double* p, const double* bmin, const double* bmax, int& ok);

// ok = 1 when box a and box b overlap, gaps up to 2 EPS_R8 included (also for n <= 0).
void Box_Overlap(int n, const double* amin, const double* amax, const double* bmin, const double* bmax,
                 int& ok);

// The ray from o along d (not normalised) against the exact box: ok = 1 when it meets the box, with
// t = (hit - o).d, the distance to the entry point for a unit d. An origin in the closed box gives
// t = 0 and ok = 1; a miss gives t = 0 and ok = 0.
void Int_Ray_Box(int n, const double* o, const double* d, const double* bmin, const double* bmax, double& t,
                 int& ok);

// As Int_Ray_Box without t.
void Test_Ray_Box(int n, const double* o, const double* d, const double* bmin, const double* bmax, int& ok);

// ok = 1 when segment a-b meets the box: an end point in the widened box, or the segment (stretched
// by EPS_R8 at both ends) crossing the exact box. A segment shorter than EPS_R8 meets the box only
// through an end point. n <= 0 answers 1.
void Int_Segment_Box(int n, const double* a, const double* b, const double* bmin, const double* bmax,
                     int& ok);

// ok = 1 when a or b lies in the widened box or the half-line from a through b meets the box, however
// far beyond b. n <= 0 answers 1.
void Int_Halfline_Box(int n, const double* a, const double* b, const double* bmin, const double* bmax,
                      int& ok);

// ok = 1 when segment a-b meets the triangle p1, p2, p3 within EPS_R8 (n = 2 or 3; other n answer 0).
// In the plane the triangle is a filled region of either orientation. In space a segment shorter
// than EPS_R8 meets the triangle when it lies within about EPS_R8 of it, and a segment lying in the
// triangle's plane when it overlaps the triangle there. A triangle with collinear vertices stands for
// its longest side.
void Test_Segment_Triangle(int n, const double* a, const double* b, const double* p1, const double* p2,
                           const double* p3, int& ok);

// ok = 1 when the triangle p1, p2, p3 (a filled region) meets the widened box; n = 2 or 3, any other n
// answers 0.
void Int_Triangle_Box(int n, const double* p1, const double* p2, const double* p3, const double* bmin,
                      const double* bmax, int& ok);

// cut = 1 when the plane nrm.x + d = 0 has box corners on both sides, exactly (no tolerance): a
// corner on the plane counts with the negative side. n = 2 or 3; any other n answers 0.
void Box_Plane_Cross(int n, const double* bmin, const double* bmax, const double* nrm, double d, int& cut);

// ok = 1 when the box meets the sphere of centre c and radius r. mode 0: the surfaces of both meet;
// 1: the box's surface meets the solid sphere; 2: the solid box meets the sphere's surface; 3: the
// solids meet. Any other mode answers 0.
void Box_Overlap_Shape(int n, const double* bmin, const double* bmax, const double* c, double r, int mode,
                       int& ok);

// ok = 1 when the box (three-dimensional) meets the infinite cylinder of radius r about the line
// through c1 and c2: the line passes through the widened box, or an edge of the box comes within r of
// it. Callers bound the cylinder to a capsule by testing its bounding sphere first. With c1 and c2
// closer than EPS_R8 the cylinder is the ball of radius r about c1.
void Box_Overlap_Cylinder(const double* bmin, const double* bmax, const double* c1, const double* c2,
                          double r, int& ok);

// ok = 1 when segment a-b reaches into the disc of radius r about c, in x and y only.
void Segment_Meets_Disc(const double* a, const double* b, const double* c, double r, int& ok);

// ok = 1 when the normals of the planes Ni.x + di = 0 are independent, |N1.(N2 x N3)| >= EPS_R8
// (n = 3; any other n answers 0). The offsets are not read.
void Test_Three_Planes(int n, const double* N1, double d1, const double* N2, double d2, const double* N3,
                       double d3, int& ok);

// x = the common point of the three planes Ni.x + di = 0 and ok = 1; ok = 0 when the normals are
// dependent, and then x holds N2 x N3 (n = 3; any other n answers 0 and leaves x alone).
void Int_Three_Planes(int n, const double* N1, double d1, const double* N2, double d2, const double* N3,
                      double d3, double* x, int& ok);
