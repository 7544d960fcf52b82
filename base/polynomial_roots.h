// Real roots of polynomials of degree two to four in closed form. Solve_Cubic takes its coefficients
// from the highest power down; Solve_Quadratic, Solve_Cubic_Asc and Solve_Quartic from the constant
// term up. Only the first `count` entries of the roots are written.
#pragma once

// 1 when -EPS_R8 <= x <= EPS_R8, else 0.
int Is_Zero_Tol(double x);

// The real cube root of x, keeping its sign; 0 when |x| <= EPS_R8.
double Cbrt_Signed(double x);

// Real roots of c[0] x^3 + c[1] x^2 + c[2] x + c[3]. With three real roots they come largest,
// smallest, middle; near-equal roots are kept as such (count 3), whatever the magnitude of the
// coefficients, and small roots beside a much larger one hold to their own size. When |c[0]| < EPS_R8 the
// quadratic or linear rest is solved; when every coefficient is below EPS_R8 count is 3 and no root is
// written (every x solves it). The principal values of a tensor come from Tensor_Principal_Values
// (base/tensor_principal.h), not from its cubic (1, -I1, I2, -I3): rounding of the invariants can leave that
// cubic with a single real root.
void Solve_Cubic(const double* c, double* roots, int& count);

// Real roots of c[0] + c[1] x + c[2] x^2 + c[3] x^3 (c[3] non-zero): three as r1 >= r2 >= r3, a double
// root as 2g, -g (shifted), or one.
void Solve_Cubic_Asc(const double* c, double* roots, int& count);

// Real roots of c[0] + c[1] x + c[2] x^2 (c[2] non-zero): two, one (discriminant within EPS_R8) or none.
void Solve_Quadratic(const double* c, double* roots, int& count);

// Real roots of c[0] + c[1] x + ... + c[4] x^4 (c[4] non-zero) by Ferrari's method: the roots of the
// first factor quadratic come first. With a constant term within EPS_R8 of zero (after division by
// c[4]) the roots of the remaining cubic come first and the root at the shifted origin last.
void Solve_Quartic(const double* c, double* roots, int& count);
