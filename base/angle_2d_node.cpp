#include "base/angle_2d_node.h"

#include <cmath>

#include "base/vector.h"

namespace {

// The ray from node j to node n, divided by its length when it has one.
void Unit_Ray(const double* x, int j, int n, double* r) {
    r[0] = x[2 * n - 2] - x[2 * j - 2];
    r[1] = x[2 * n - 1] - x[2 * j - 1];
    const double len = std::sqrt(r[0] * r[0] + r[1] * r[1]);
    if (len > 0.0) {
        r[0] /= len;
        r[1] /= len;
    }
}

} // namespace

void Angle2D_At_Node(const double* x, int i, int j, int k, double& angle) {
    double a[2], b[2];
    Unit_Ray(x, j, k, a);
    Unit_Ray(x, j, i, b);
    const double dot = a[0] * b[0] + a[1] * b[1];
    const double cross = a[0] * b[1] - b[0] * a[1];
    angle = std::atan2(cross, dot);
    if (angle < 0.0) angle += 2.0 * PI_R8;
}
