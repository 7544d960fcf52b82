// Interpolating spline curves through an ordered list of n points of dim coordinates each (stored
// point after point). Segment s = 1..n-1 runs from point s to point s + 1 and is handed back as
// power-basis coefficients c0..cg of p(u) = c0 + c1 u + ... + cg u^g, u in [0, 1], with degree
// g = min(3, n - 1): one block of dim (g + 1) values per segment, coordinate after coordinate.
// Knots K(s) are the parameter at the end of segment s (segment 1 starts at 0): the accumulated chord
// length, or s when two consecutive points nearly coincide. The tangent D_k at point k is measured in
// the local parameter of the segment ending at k; segment s starts with rho_s D_s, where the length
// ratio rho_s = h_s / h_(s-1) (rho_1 = 1). With four or more points the curve has a continuous
// second derivative. There is no closed form: both ends are free.
//
// Codes. Parametrisation: 2 chord length, 1 uniform. End conditions: 1 natural, 2 parabolic ends,
// 3 not-a-knot. An unknown end-condition code stops with "should be programmed !!"; a vanishing
// pivot of the tridiagonal solve after the first one stops with "zero pivot in Thomas". Indices s
// and j (coordinate) count from 1; arrays are passed from their first element.
#pragma once

// The whole fit: coefficients (dim (g + 1) (n - 1) values), knots (n - 1), segment starts (n - 1,
// the position of each segment's first coefficient counted from 1), nseg = n - 1 and degree = g.
// A single point gives nseg = 0 and degree 0 and writes nothing else.
void Curve_Spline_Fit(int dim, const double* points, int n, double* coef, double* knots, int* starts,
                      int& nseg, int& degree);

// Chooses the end conditions from the length ratios at both ends and fills D (dim n values) for every
// coordinate; c, a, b, d are work arrays of n values. With two points or fewer D is left untouched.
void Curve_Spline_Tangents(int dim, const double* points, double* c, double* a, double* b, double* d,
                           const double* rho, int n, double* D, int param_code);

// Fills D with the given end conditions (one tridiagonal solve per coordinate).
void Curve_Spline_Tangents_Mode(int dim, const double* points, double* c, double* a, double* b, double* d,
                                const double* rho, int n, int end_code, double* D);

// The tridiagonal matrix: row i reads a_i D_(i-1) + b_i D_i + c_i D_(i+1); interior rows ask for a
// continuous second derivative, the first and last the end conditions.
void Curve_Spline_Matrix(double* c, double* a, double* b, const double* rho, int n, int end_code);

// The right-hand side for coordinate j.
void Curve_Spline_RHS(int dim, double* d, const double* points, const double* rho, int j, int n,
                      int end_code);

// Solves the tridiagonal system in place (solution in d; c is overwritten). A first pivot of magnitude
// at most the smallest normal double leaves d as it is. Needs n >= 2.
void Thomas_Solve(double* c, const double* a, const double* b, double* d, int n);

// The same with the given zero test (|pivot| <= tol stops) on every pivot, the first included (note
// the order of a and b).
void Thomas_Solve_Tol(double* c, const double* b, const double* a, double* d, int n, double tol);

// Length ratios rho (n values) and knots (n - 1). Code 2 tries the chord length and falls back to the
// uniform parametrisation (code becomes 1) when a segment among three or more points is shorter than
// the tolerance; code 1 writes the uniform values, code 0 writes them and becomes 1; other codes
// write nothing.
void Curve_Parametrize(int dim, const double* points, int n, double* rho, double* knots, int& param_code);

// Coefficients and segment starts of every segment from the points and tangents; order = g + 1.
void Curve_Spline_Coefficients(int dim, const double* points, const double* D, int n, const double* rho,
                               double* coef, int* starts, int& order, int& nseg);

// The block of segment s, all coordinates (dim (g + 1) values): basis matrix times geometry column.
void Curve_Segment_Coefficients(int dim, int g, const double* points, const double* D, int s,
                                const double* rho, const double* basis, double* block);

// The (g + 1) x (g + 1) basis matrix of degree g, by column; g other than 1, 2, 3 writes nothing.
void Curve_Basis_Matrix(int g, double* matrix);

// The geometry column of segment s, coordinate j: (x_s, x_(s+1)) for g = 1, (x_s, x_(s+1), rho_s D_s)
// for g = 2, (x_s, x_(s+1), rho_s D_s, D_(s+1)) for g = 3; nothing for other g.
void Curve_Segment_Geometry(int dim, int g, double* column, const double* points, const double* D,
                            const double* rho, int s, int j);
