// Measures of one space triangle in single precision, for the STL surfaces: circumscribed and inscribed
// circles, the radius ratio and the interior angles. Points are three floats. "Significant" below
// means Compare_Real4_Tol(0, x, 125) is not 0: above EPS_R4 for x up to 1, relatively above for larger x.
#pragma once

// Circumscribed circle of p1, p2, p3: centre (three floats), radius and status 1. When the squared
// length of (p2 - p1) x (p3 - p1) is not significant the corners count as collinear: the circle on
// the longest side as diameter (p3-p1 when it is strictly the longest, else p2-p3 when it is longer
// than p1-p2, else p1-p2), with status -1, or status 0 when the shortest side is below EPS_R4.
void Tri_Circumcircle_R4(const float* p1, const float* p2, const float* p3, float* centre, float& radius,
                         int& status);

// Inscribed circle of p1, p2, p3 with status 1: centre (a p1 + b p2 + c p3) / s and radius twice the
// area over s, where a, b, c are the sides opposite p1, p2, p3 and s their sum. When s is not
// significant: the midpoint of the longest side, radius 0, status 0.
void Tri_Incircle_R4(const float* p1, const float* p2, const float* p3, float* centre, float& radius,
                     int& status);

// ratio = 2 r / R of the inscribed and circumscribed radii, in [0, 1]: 1 for an equilateral triangle,
// 0 for collinear or coincident corners (no proper circumcircle, or a radius that is not significant).
void Tri_Radius_Ratio_R4(const float* p1, const float* p2, const float* p3, float& ratio);

// Interior angles in radians at p1, p2 and p3, each in [0, pi]. Two coincident corners (all three
// coordinates equal within the tolerance) give (0, 0, 0); collinear corners give pi at the middle one
// and 0 at the others.
void Tri_Angles_R4(const float* p1, const float* p2, const float* p3, float* angles);
