#include "base/tensor_principal.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool Tensor_Principal_Values(const double* t, double* r) {
    double big = 0;
    for (int i = 0; i < 6; ++i) {
        if (!std::isfinite(t[i])) return false;
        big = std::max(big, std::fabs(t[i]));
    }
    if (big == 0) {
        r[0] = r[1] = r[2] = 0;
        return true;
    }
    // Scaled so that the largest component lies in [1, 2): by a multiplication where the power of two
    // is a normal double, else component by component.
    const int e = std::ilogb(big);
    double c6[6];
    if (e > -1000) {
        const double f = std::ldexp(1.0, -e);
        for (int i = 0; i < 6; ++i) c6[i] = t[i] * f;
    } else {
        for (int i = 0; i < 6; ++i) c6[i] = std::ldexp(t[i], -e);
    }
    double a[3][3];
    a[0][0] = c6[0];
    a[1][1] = c6[1];
    a[2][2] = c6[2];
    a[0][1] = a[1][0] = c6[3];
    a[1][2] = a[2][1] = c6[4];
    a[0][2] = a[2][0] = c6[5];

    // Each rotation zeroes one off-diagonal element; the sweeps converge quadratically. An element
    // below DROP2 in square moves no value by more than a fraction of the rounding of the largest
    // component (which is at least 1 here): it is dropped.
    constexpr double DROP2 = 0x1p-112;
    constexpr int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int sweep = 0; sweep < 50; ++sweep) {
        if (a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2] <= DROP2) break;
        for (const auto& pq : pairs) {
            const int p = pq[0], q = pq[1], k = 3 - p - q;
            const double apq = a[p][q];
            if (apq * apq <= DROP2 / 3) continue;
            // The tangent of the rotation angle, its smaller root (a turn of at most 45 degrees):
            // tn = 1 / (theta + sqrt(theta^2 + 1)) with theta = h / (2 apq), written so that no
            // quotient grows without bound when apq is small beside h.
            const double app = a[p][p], aqq = a[q][q], h = aqq - app;
            const double tn =
                (h < 0 ? -2 * apq : 2 * apq) / (std::fabs(h) + std::sqrt(h * h + 4 * apq * apq));
            const double c = 1 / std::sqrt(tn * tn + 1), s = tn * c;
            a[p][p] = app - tn * apq;
            a[q][q] = aqq + tn * apq;
            a[p][q] = a[q][p] = 0;
            const double akp = a[k][p], akq = a[k][q];
            a[k][p] = a[p][k] = c * akp - s * akq;
            a[k][q] = a[q][k] = s * akp + c * akq;
        }
    }
    double d[3] = {a[0][0], a[1][1], a[2][2]};
    if (d[0] < d[1]) std::swap(d[0], d[1]);
    if (d[1] < d[2]) std::swap(d[1], d[2]);
    if (d[0] < d[1]) std::swap(d[0], d[1]);
    for (int i = 0; i < 3; ++i) r[i] = e > -1000 ? d[i] * std::ldexp(1.0, e) : std::ldexp(d[i], e);
    return true;
}
