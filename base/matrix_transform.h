// Small matrices of doubles stored column after column: element (i, j) of an r x s matrix (both
// counted from 1) sits at position (i - 1) + r * (j - 1). Points and directions are rows, transformed
// as p' = p * M.
#pragma once

// c = a * b with a of n rows and m columns, b of m rows and k columns, c of n rows and k columns.
// c may be the same storage as a (in-place transformation of rows, in-place composition M <- M * B);
// c must not be the same storage as b. n <= 0 or k <= 0 writes nothing; m <= 0 gives a zero result.
// Not re-entrant: the left operand is copied into module-wide scratch storage.
void Mat_Mul(const double* a, const double* b, double* c, int n, int m, int k);

// Rotation transforms by mode, angle in degrees, axis a unit vector (used as given):
// mode 1 writes the whole of M: a rotation about the axis through the origin, turning a row point by
// +angle by the right-hand rule; mode 2 the same rotation about the axis through centre (centre stays
// fixed); mode 3 recomputes only the translation row of M so that its existing 3 x 3 part turns about
// centre (axis and angle unused). Any other mode leaves M unchanged.
void Mat_Rotation(int mode, const double* centre, const double* axis, double angle, double* M);

// Transform from a frame with origin q and axes e1, e2, e3: mode 1 puts the axes in rows 1 to 3 of the
// 3 x 3 part (a frame point x, y, z maps to x e1 + y e2 + z e3 + q); mode 2 puts them in columns 1 to 3
// (a space point maps to its components along the axes, plus q). Row 4 is (q, 1) and M(1..3, 4) = t.
// Any other mode leaves M unchanged.
void Mat_From_Axes(int mode, const double* q, const double* e1, const double* e2, const double* e3,
                   const double* t, double* M);

// M = the 4 x 4 identity.
void Mat_Identity4(double* M);

// M = the reflection in the plane n . x + d = 0 (n a unit vector): a point row becomes
// x - 2 (n . x + d) n, a direction row (last element 0) v - 2 (n . v) n.
void Mat_Reflection(const double* n, double d, double* M);

// b = transpose of the square n x n matrix a; a and b may be the same storage (in-place transpose).
// The diagonal of b is not written. Nothing is written when n != m or n <= 0.
void Mat_Transpose(const double* a, double* b, int n, int m);

// b = inverse of the n x n matrix a, by Gauss-Jordan elimination with partial pivoting (so that
// rotations by 90 degrees and axis-swapping mirrors invert as well); a and b may be the same storage.
// status = 1 on success. A singular matrix (no pivot above EPS_R8 times the largest element of its
// row), a matrix with a non-finite element and n < 1 give status 0 and leave b unchanged.
void Mat_Invert(const double* a, int n, double* b, int& status);

// As above, for callers that hand in only invertible transforms.
void Mat_Invert(const double* a, int n, double* b);
