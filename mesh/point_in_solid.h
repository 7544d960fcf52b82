// Point-in-solid tests for closed triangulated surfaces, and the per-face predicates they rest on.
//
// A surface is a vertex table (rows of coordinates, x, y, z first) and a face table (three 32-bit
// vertex numbers per face, counted from 1, corners T0, T1, T2 in that order), with a face box per face
// (for each axis in turn its smallest and largest corner coordinate: 2 dim doubles per face). A test
// counts how often a ray from the point crosses the surface; an odd count means inside. Two forms:
// InSolid_AABB casts axis-parallel rays, rejects faces by their boxes and gives up a ray that passes
// too close to a face edge; InSolid casts near-axis and then random rays and gives up a ray at the
// first degenerate contact. Both answer one point code:
//   'i' inside, 'o' outside, 'V', 'E', 'F' on a vertex, an edge or the interior of a face, '?' not
//   decided (an empty model, a face table naming vertices that do not exist, or, for InSolid, every
//   ray degenerate).
// The ray length R must be at least the model box diagonal plus 1 (ModelBoxRadius gives it), or the
// rays end inside the model and the parity means nothing.
//
// The predicates answer one letter. Plane codes: 'p' degenerate face or segment lying in the plane,
// '0' no contact, 'q' / 'r' the segment's start / far end on the plane, '1' the segment crosses it.
// 2-D codes: 'F' strictly inside, 'E' on an edge, 'V' on a vertex, '0' outside, 'p' undecidable.
// Hit codes: 'f', 'e', 'v' through the face's interior, an edge, a vertex; '0' miss; 'p' degenerate;
// 'F', 'E', 'V' an end point lies on the face. The tolerance is EPS_R8 throughout. The diagnostic
// lines of the all-zero sign cases and of degenerate rays go to the log; the work goes on.
//
// Nothing is kept between calls except the random generator of the ray directions (a private
// generator with a fixed seed, so a run repeats itself).
#pragma once

#include "base/predicate_2d.h" // Orient2D_Scaled

#include <cstdint>

// Sign of the volume (a - d) . ((b - d) x (c - d)) of four 3-D points divided by the largest extent
// of their box: +1 when b, c, d appear counter-clockwise seen from a, -1 the other way, 0 within the
// tolerance or for an extent not above it. The same sign as an orientation test Orient3D(q, a, b, r)
// that takes ((a - r) x (b - r)) . (q - r): VolSign_Scaled(q, a, b, r).
void VolSign_Scaled(const double* a, const double* b, const double* c, const double* d, int& s);

// 2-D code of point p against the 2-D triangle T (x0, y0, x1, y1, x2, y2), either orientation, from
// the three signs Orient2D_Scaled(p, Ti, Ti+1). All three signs zero give 'p' and the log line
// "Error in InTri2D_AABB" (InTri2D: "Error in InTri2D").
void InTri2D_AABB(const double* T, const double* p, char& code);
void InTri2D(const double* T, const double* p, char& code);

// Plane code of the segment q-r against the plane through T2 with normal N (T0 and T1 are not read;
// N may have any length, only a normal whose largest component is below the tolerance is degenerate).
// m is the dominant axis of N (1 x, 2 y, 3 z; a tie goes to the lower axis), set on every path. With
// t the segment parameter of the plane: (R t)^2 < 1e-7 counts as q on the plane ('q'), so a start
// within about 3.16e-4 / R of the plane along the segment is on it. H = q + t (r - q), t limited to
// [0, 1], only for '1'.
void SegPlaneHit_AABB(const double* T0, const double* T1, const double* T2, const double* N, const double* q,
                      const double* r, double* H, int& m, double R, char& code);

// Crossing code of the segment q-r that crosses the plane of T0, T1, T2: the signs
// VolSign_Scaled(q, Ti, Ti+1, r) all equal 'f', two zero 'v', one zero and two equal 'e', mixed '0';
// all zero 'p' with the log line "Error 1 in SegTriCross_AABB".
void SegTriCross_AABB(const double* q, const double* T0, const double* T1, const double* T2, const double* r,
                      char& code);

// Hit code of the segment q-r against the face T0, T1, T2 with unit normal N; R as in
// SegPlaneHit_AABB. An end on the plane is located in the face projected along the dominant axis.
void SegTriHit_AABB(const double* T0, const double* T1, const double* T2, const double* N, const double* q,
                    const double* r, double R, char& code);

// The same predicates for a face of a vertex table of three doubles per vertex; face holds three
// vertex numbers from 1, which the caller has checked. The plane is taken from the face itself
// (FacePlane) and the (R t)^2 test is not made.
void SegPlaneHit(const double* V, const std::int32_t* face, const double* q, const double* r, double* H,
                 int& m, char& code);
void SegTriCross(const double* V, const std::int32_t* face, const double* q, const double* r, char& code);
void SegTriHit(const double* V, const std::int32_t* face, const double* q, const double* r, double* H,
               char& code);
// 2-D code (InTri2D) of the 3-D point p against the face projected by dropping axis m (1, 2 or 3; the
// other two coordinates kept in axis order).
void InTriProjected(const double* V, const std::int32_t* face, int m, const double* p, char& code);

// Unit normal N of (T1 - T2) x (T0 - T2), plane offset D = T2 . N and dominant axis m, ok = 1. A cross
// product not longer than the tolerance gives N = 0 and ok = 0, D and m unchanged.
void FacePlane(const double* V, const std::int32_t* face, double* N, double& D, int& m, int& ok);
// n = (b - a) x (c - a), not normalised.
void FaceNormal(const double* a, const double* b, const double* c, double* n);
// '0' when the segment q-r lies wholly to one side of the face box (dim axes, strict comparisons, no
// tolerance) on some axis, else '?'.
void FaceBoxMiss(const double* box, const double* q, const double* r, int dim, char& code);
// code = 'p'.
void InPlaneCode(char& code);

// The rays of AxisRayTest_AABB: along an axis in one direction; Pos_Y_Fallback is the +y ray that,
// when it has to give up, still looks for a face the point lies on.
enum class Axis_Ray { Neg_X, Pos_X, Neg_Y, Pos_Y, Pos_Y_Fallback, Neg_Z, Pos_Z };

// One axis ray from w of length R: the point code, or code left unchanged when the ray passes within
// 1e-7 (1e-14 squared, seen along the ray) of an edge of a face ahead of w and w is not on that face.
// Faces whose box lies behind w or beside the ray by more than 1e-7 are skipped at once. V has rows of
// dim doubles (dim >= 3); the face numbers must exist (InSolid_AABB checks them).
void AxisRayTest_AABB(const double* V, const std::int32_t* F, int nF, const double* boxes, const double* w,
                      double R, int dim, char& code, Axis_Ray member);

// Box of the first dim (at most 3) coordinates of the nV vertex rows (dim doubles each) and the ray
// length R = the box diagonal rounded half away from zero, plus 1. Without vertices the box stays
// inverted (HUGE_R8 and -HUGE_R8).
void ModelBoxRadius(const double* V, int nV, double* bmin, double* bmax, int dim, double& R);

// in = 1 when q lies in the box bmin-bmax widened by the tolerance on every axis, else 0.
void InModelBox(const double* q, const double* bmin, const double* bmax, int& in);

// Point code of q against the closed surface (V rows of dim doubles, dim >= 3; bmin, bmax the model
// box; R the ray length). '?' for an empty model, dim below 3 or a face naming a vertex outside
// 1..nV; 'o' for a point outside the model box. Up to nine axis rays from q moved by a few
// millionths (the answer from the second ray on is that of the moved point); 'o' when all nine give
// up.
void InSolid_AABB(const double* V, const std::int32_t* F, int nV, int nF, const double* boxes,
                  const double* bmin, const double* bmax, const double* q, double R, int dim, char& code);

// Ray vectors by attempt number k, each R times a direction. Near-axis directions for k = 1..6:
// (1, e, e), (e, e, 1), (e, 1, e), (-1, e, e), (e, e, -1), (e, -1, e) with e = 1/64 (not normalised);
// a random unit direction for any other k.
void RayDir_Near_Axis(double* ray, double R, int k);
// The axis directions +x, +z, +y, -x, -z, -y for k = 1..6, the near-axis ones for k = 7..12, random
// otherwise.
void RayDir_Axis_Then_Near_Axis(double* ray, double R, int k);
// R times a random unit direction, uniform on the sphere, from the module's own generator.
void RayDir_Random(double* ray, double R);

// Point code of q against the closed surface (V rows of three doubles; boxes of 2 dim doubles per
// face, dim 1 to 3): rays q + RayDir_Near_Axis(R, k) for k = 1, 2, ... up to nF attempts; a ray is
// given up at the first face it meets in an edge, a vertex or degenerately (one "Degenerate ray" log
// line with k and q). 'o' for no faces; '?' for a face naming a vertex outside 1..nV, dim outside
// 1..3, or when every attempt was given up.
void InSolid(const double* V, const std::int32_t* F, int nV, int nF, const double* boxes, const double* q,
             double R, int dim, char& code);
