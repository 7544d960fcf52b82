/*
 * Converts a yield and tensile strength into power-law constants by piecewise linear lookup. It
 * writes slots 0 to 2 and leaves the entered slots 3 to 5 intact, so a repeated call gives the
 * same result.
 */
#include "model/conditions/material_strength.h"

#include <cmath>

namespace {

constexpr double MATERIAL_STRENGTH_TOL = 4.5341508325691393e-13;
constexpr double R[8] = {1.0, 1.12, 1.3, 1.6, 2.0, 2.5, 3.2, 4.1};       // tensile / yield
constexpr double N[8] = {0.0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35};    // hardening exponent
constexpr double F[8] = {1.0, 1.21, 1.41, 1.56, 1.72, 1.87, 2.08, 2.22}; // coefficient / tensile

} // namespace

void Material_Strength_Constants(Material& record) {
    if (record.PlasticityModel != 10) return;
    double* c = record.FormConstants;
    const double a = c[3], b = c[4];
    double f = 1.0, n = 0.0;
    if (std::fabs(a) < MATERIAL_STRENGTH_TOL) {
        if (!(b < MATERIAL_STRENGTH_TOL)) f = 2.22, n = 0.35;
    } else {
        const double r = b / a;
        if (r < 1.0 + MATERIAL_STRENGTH_TOL) {
            f = 1.0, n = 0.0;
        } else if (r > 4.1 - MATERIAL_STRENGTH_TOL) {
            f = 2.22, n = 0.35;
        } else {
            // Finds the first table ratio above r, stopping at the last row. For a = 200, b = 300:
            // r = 1.5, i = 3, t = 0.667, n = 0.133, f = 1.51, so c[0] = 453.
            int i = 1;
            while (i < 7 && !(R[i] > r)) ++i;
            const double t = (r - R[i - 1]) / (R[i] - R[i - 1]);
            n = N[i - 1] + t * (N[i] - N[i - 1]);
            f = F[i - 1] + (F[i] - F[i - 1]) * (n - N[i - 1]) / (N[i] - N[i - 1]);
        }
    }
    c[0] = b * f;
    c[1] = n;
    c[2] = c[5];
}
