// Locating and evaluating points on a fitted spline curve (see cubic_spline.h): a chain of N
// polynomial segments over the knots K(1..N), K(s) the parameter at the end of segment s, segment 1
// starting at 0. A normalised position t in [0, 1] is the fraction of the total K(N); a local
// parameter u in [0, 1] runs across one segment. Also the power vector, small square matrix-by-vector
// products and a debug sampler of the same family.
#pragma once

// direction 1: result = normalised position of local parameter t on the given segment (in).
// Any other direction: segment (out) and result = the segment and local parameter of normalised
// position t. Positions within the tolerance of 0 or 1 go to the curve's ends, a position on an
// interior knot to the end of the segment before it; a total or a span below the tolerance gives 0.
// Results are limited to [0, 1].
void Curve_Locate_Parameter(double t, double& result, int& segment, int direction, const double* knots,
                            int nseg);

// point = the polynomial of two variables of every coordinate at (u, v). Coordinate after coordinate,
// each holds p q coefficients, that of u^m v^k at position m + p k (from 0). With q = 1 this is one
// segment block of a fitted curve with p = degree + 1.
void Poly_Eval_UV(int dim, const double* coef, int p, int q, double u, double v, double* point);

// (1, u), (1, u, u^2) or (1, u, u^2, u^3) for g = 1, 2, 3; nothing for other g.
void Curve_Power_Vector(int g, double u, double* vector);

// result = matrix x vector for a column-ordered square matrix of 4, 3, 2 or 1 rows; result may be the
// vector itself.
void Mat_Vec_4(const double* matrix, const double* vector, double* result);
void Mat_Vec_3(const double* matrix, const double* vector, double* result);
void Mat_Vec_2(const double* matrix, const double* vector, double* result);
void Mat_Vec_1(const double* matrix, const double* vector, double* result);

// Debug aid: samples the curve at 301 evenly spaced normalised positions and writes the points (their
// first three coordinates; missing ones as 0) to "cv.wir" in the temporary folder. False when the
// curve has no segment or the file cannot be written.
bool Curve_Write_Debug(int dim, const double* coef, const double* knots, const int* starts, int order,
                       int nseg);
