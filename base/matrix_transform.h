// Small matrices of doubles stored column after column: element (i, j) of an r x s matrix (both
// counted from 1) sits at position (i - 1) + r * (j - 1). Points and directions are rows, transformed
// as p' = p * M.
#pragma once

// c = a * b with a of n rows and m columns, b of m rows and k columns, c of n rows and k columns.
// c may be the same storage as a (in-place transformation of rows, in-place composition M <- M * B);
// c must not be the same storage as b. n <= 0 or k <= 0 writes nothing; m <= 0 gives a zero result.
// Not re-entrant: the left operand is copied into module-wide scratch storage.
void Mat_Mul(const double* a, const double* b, double* c, int n, int m, int k);
