// Principal values of a symmetric 3 x 3 tensor held by its six components XX, YY, ZZ, XY, YZ, ZX
// (the order of the result files). A real symmetric tensor always has three real principal values;
// equal and nearly equal ones are found as well as distinct ones, each to a few units of rounding of
// the tensor's largest value, at any magnitude.
#pragma once

// r[0] >= r[1] >= r[2], the principal values of t, by cyclic Jacobi rotations on t scaled by a power
// of two (exact, so that neither tiny strains nor huge stresses under- or overflow on the way).
// False, r left alone, when a component is no finite number; a value beyond the largest double
// comes back infinite.
bool Tensor_Principal_Values(const double* t, double* r);
