// Symmetric tensors built from known principal values for the tests of principal values:
// R diag(l) R^T formed in long double and rounded to the six doubles XX, YY, ZZ, XY, YZ, ZX that a
// result file holds, so that the expected values do not come from any eigenvalue solver.
#pragma once

#include <array>
#include <cmath>

using Principal_Test_Matrix = std::array<std::array<long double, 3>, 3>;

// The turn by `angle` (radians) about coordinate axis `axis` (0 x, 1 y, 2 z).
inline Principal_Test_Matrix Principal_Test_Turn(long double angle, int axis) {
    Principal_Test_Matrix r{};
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    r[axis][axis] = 1;
    r[i][i] = r[j][j] = std::cos(angle);
    r[i][j] = -std::sin(angle);
    r[j][i] = std::sin(angle);
    return r;
}

inline Principal_Test_Matrix Principal_Test_Product(const Principal_Test_Matrix& a,
                                                    const Principal_Test_Matrix& b) {
    Principal_Test_Matrix c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

// R diag(l) R^T as XX, YY, ZZ, XY, YZ, ZX.
inline std::array<double, 6> Principal_Test_Tensor(const Principal_Test_Matrix& r,
                                                   const std::array<long double, 3>& l) {
    Principal_Test_Matrix t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) t[i][j] += r[i][k] * l[k] * r[j][k];
    return {static_cast<double>(t[0][0]), static_cast<double>(t[1][1]), static_cast<double>(t[2][2]),
            static_cast<double>(t[0][1]), static_cast<double>(t[1][2]), static_cast<double>(t[0][2])};
}
