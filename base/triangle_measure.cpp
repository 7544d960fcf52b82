#include "base/triangle_measure.h"

#include <cmath>

void Tri_Double_Area_2D(const double* p, const double* q, const double* r, double& a2) {
    a2 = std::fabs((q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]));
}
