#include "base/matrix_transform.h"

#include <algorithm>
#include <vector>

namespace {

// Scratch for the product, kept between calls so that the frequent small products allocate nothing.
std::vector<double> Scratch;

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
