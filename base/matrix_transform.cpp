#include "base/matrix_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vector.h"

namespace {

// Scratch for the product, kept between calls (one per thread) so that the frequent small products
// allocate nothing.
thread_local std::vector<double> Scratch;

double* Scratch_Of(size_t count) {
    if (Scratch.size() < count) Scratch.resize(count);
    return Scratch.data();
}

} // namespace

void Mat_Mul(const double* a, const double* b, double* c, int n, int m, int k) {
    if (n <= 0 || k <= 0) return;
    if (m == 4 && k == 4 && n == 1) {
        // One point or direction: read the row first, so that c may be a.
        const double p0 = a[0], p1 = a[1], p2 = a[2], p3 = a[3];
        double r[4];
        for (int j = 0; j < 4; ++j) {
            const double* col = b + 4 * j;
            r[j] = p0 * col[0] + p1 * col[1] + p2 * col[2] + p3 * col[3];
        }
        std::copy(r, r + 4, c);
        return;
    }
    if (m == 4 && k == 4 && n <= 4) {
        // A few rows: work from a copy of the left operand, so that c may be a.
        double* s = Scratch_Of(static_cast<size_t>(4 * n));
        std::copy(a, a + 4 * n, s);
        for (int j = 0; j < 4; ++j) {
            const double* col = b + 4 * j;
            for (int i = 0; i < n; ++i) {
                double sum = 0.0;
                for (int l = 0; l < 4; ++l) sum += s[i + n * l] * col[l];
                c[i + n * j] = sum;
            }
        }
        return;
    }
    // Any other shape: accumulate column by column in scratch, then copy into c.
    const size_t nk = static_cast<size_t>(n) * static_cast<size_t>(k);
    double* s = Scratch_Of(nk);
    std::fill(s, s + nk, 0.0);
    for (int j = 0; j < k; ++j) {
        double* cj = s + static_cast<size_t>(n) * j;
        for (int l = 0; l < m; ++l) {
            const double blj = b[l + static_cast<size_t>(m) * j];
            const double* al = a + static_cast<size_t>(n) * l;
            for (int i = 0; i < n; ++i) cj[i] += al[i] * blj;
        }
    }
    std::copy(s, s + nk, c);
}

namespace {

// Element (i, j) of a 4 x 4 matrix, both counted from 1.
inline double& At4(double* M, int i, int j) { return M[(i - 1) + 4 * (j - 1)]; }

// M(4, 1..3) such that the 3 x 3 part of M turns about c: p' = (p - c) R + c.
void Recentre(const double* c, double* M) {
    for (int j = 1; j <= 3; ++j) {
        double s = 0.0;
        for (int i = 1; i <= 3; ++i) s += c[i - 1] * At4(M, i, j);
        At4(M, 4, j) = c[j - 1] - s;
    }
}

} // namespace

void Mat_Rotation(int mode, const double* centre, const double* axis, double angle, double* M) {
    if (mode == 3) {
        Recentre(centre, M);
        return;
    }
    if (mode != 1 && mode != 2) return;
    const double theta = Deg_To_Rad_R8(angle);
    const double c = std::cos(theta), s = std::sin(theta), t = 1.0 - c;
    const double ax = axis[0], ay = axis[1], az = axis[2];
    At4(M, 1, 1) = ax * ax + c * (1.0 - ax * ax);
    At4(M, 2, 1) = ax * ay * t - az * s;
    At4(M, 3, 1) = ax * az * t + ay * s;
    At4(M, 4, 1) = 0.0;
    At4(M, 1, 2) = ax * ay * t + az * s;
    At4(M, 2, 2) = ay * ay + c * (1.0 - ay * ay);
    At4(M, 3, 2) = ay * az * t - ax * s;
    At4(M, 4, 2) = 0.0;
    At4(M, 1, 3) = ax * az * t - ay * s;
    At4(M, 2, 3) = ay * az * t + ax * s;
    At4(M, 3, 3) = az * az + c * (1.0 - az * az);
    At4(M, 4, 3) = 0.0;
    At4(M, 1, 4) = 0.0;
    At4(M, 2, 4) = 0.0;
    At4(M, 3, 4) = 0.0;
    At4(M, 4, 4) = 1.0;
    if (mode == 2) Recentre(centre, M);
}

void Mat_From_Axes(int mode, const double* q, const double* e1, const double* e2, const double* e3,
                   const double* t, double* M) {
    if (mode != 1 && mode != 2) return;
    const double* e[3] = {e1, e2, e3};
    for (int r = 1; r <= 3; ++r) {
        for (int j = 1; j <= 3; ++j) {
            if (mode == 1)
                At4(M, r, j) = e[r - 1][j - 1];
            else
                At4(M, j, r) = e[r - 1][j - 1];
        }
    }
    for (int j = 1; j <= 3; ++j) {
        At4(M, 4, j) = q[j - 1];
        At4(M, j, 4) = t[j - 1];
    }
    At4(M, 4, 4) = 1.0;
}

void Mat_Identity4(double* M) {
    std::fill(M, M + 16, 0.0);
    M[0] = M[5] = M[10] = M[15] = 1.0;
}

void Mat_Reflection(const double* n, double d, double* M) {
    Mat_Identity4(M);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) M[i + 4 * j] -= 2.0 * n[i] * n[j];
        M[3 + 4 * i] = -2.0 * d * n[i];
    }
}

void Mat_Transpose(const double* a, double* b, int n, int m) {
    if (n != m || n <= 0) return;
    for (int j = 1; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            // Read both before writing either, so that a and b may be the same storage.
            const double aij = a[i + static_cast<size_t>(n) * j];
            const double aji = a[j + static_cast<size_t>(n) * i];
            b[i + static_cast<size_t>(n) * j] = aji;
            b[j + static_cast<size_t>(n) * i] = aij;
        }
    }
}

void Mat_Invert(const double* a, int n, double* b, int& status) {
    status = 0;
    if (n < 1) return;
    const size_t nn = static_cast<size_t>(n);
    const size_t cols = 2 * nn;
    // Gauss-Jordan on the augmented rows [a | I] in scratch; b is written only on success.
    std::vector<double> w(nn * cols, 0.0);
    std::vector<double> row_scale(nn, 0.0);
    auto W = [&](size_t i, size_t j) -> double& { return w[i * cols + j]; };
    for (size_t i = 0; i < nn; ++i) {
        for (size_t j = 0; j < nn; ++j) {
            const double v = a[i + nn * j];
            if (!std::isfinite(v)) return;
            W(i, j) = v;
            row_scale[i] = std::max(row_scale[i], std::fabs(v));
        }
        if (row_scale[i] == 0.0) return;
        W(i, nn + i) = 1.0;
    }
    // Pivots are chosen and judged relative to the size of their row, so that a large translation
    // row of a transform neither wins every pivot nor makes the rotation rows look negligible.
    for (size_t k = 0; k < nn; ++k) {
        size_t piv = k;
        double best = std::fabs(W(k, k)) / row_scale[k];
        for (size_t i = k + 1; i < nn; ++i) {
            const double r = std::fabs(W(i, k)) / row_scale[i];
            if (r > best) {
                best = r;
                piv = i;
            }
        }
        if (!(best > EPS_R8)) return;
        if (piv != k) {
            for (size_t j = 0; j < cols; ++j) std::swap(W(k, j), W(piv, j));
            std::swap(row_scale[k], row_scale[piv]);
        }
        const double p = 1.0 / W(k, k);
        for (size_t j = 0; j < cols; ++j) W(k, j) *= p;
        W(k, k) = 1.0;
        for (size_t i = 0; i < nn; ++i) {
            if (i == k) continue;
            const double f = W(i, k);
            if (f == 0.0) continue;
            for (size_t j = 0; j < cols; ++j) W(i, j) -= f * W(k, j);
            W(i, k) = 0.0;
        }
    }
    for (size_t i = 0; i < nn; ++i)
        for (size_t j = 0; j < nn; ++j) b[i + nn * j] = W(i, nn + j);
    status = 1;
}

void Mat_Invert(const double* a, int n, double* b) {
    int status = 0;
    Mat_Invert(a, n, b, status);
}
