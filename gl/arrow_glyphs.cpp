#include "gl/arrow_glyphs.h"

#include "model/view_pixel_scale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int FIXED_SLICES = 12;

double Length(const double a[3]) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// Unit direction d from a to b and two unit vectors u, v across it; false for coincident points.
bool Axis_Frame(const double a[3], const double b[3], double d[3], double u[3], double v[3]) {
    for (int i = 0; i < 3; ++i) d[i] = b[i] - a[i];
    const double len = Length(d);
    if (!(len > 0)) return false;
    for (int i = 0; i < 3; ++i) d[i] /= len;
    // Start from the axis least aligned with d.
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(d[i]) < std::abs(d[k])) k = i;
    double e[3] = {0, 0, 0};
    e[k] = 1;
    u[0] = d[1] * e[2] - d[2] * e[1];
    u[1] = d[2] * e[0] - d[0] * e[2];
    u[2] = d[0] * e[1] - d[1] * e[0];
    const double lu = Length(u);
    for (int i = 0; i < 3; ++i) u[i] /= lu;
    v[0] = d[1] * u[2] - d[2] * u[1];
    v[1] = d[2] * u[0] - d[0] * u[2];
    v[2] = d[0] * u[1] - d[1] * u[0];
    return true;
}

void Vertex(Frame_List& list, const double p[3], const double n[3]) {
    list.Set_Normal(n[0], n[1], n[2]);
    list.Add_Vertex(p[0], p[1], p[2]);
}

// The side of a frustum from a (radius ra) to b (radius rb) around the unit axis d.
void Frustum(const double a[3], const double b[3], double ra, double rb, int slices, Frame_List& list) {
    double d[3], u[3], v[3];
    if (!Axis_Frame(a, b, d, u, v)) return;
    double ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double len = Length(ab);
    list.Begin(Frame_Primitive::Triangles, true);
    auto ring = [&](int i, const double c[3], double r, double p[3], double n[3]) {
        const double t = 2.0 * std::numbers::pi * i / slices;
        double radial[3];
        for (int j = 0; j < 3; ++j) radial[j] = std::cos(t) * u[j] + std::sin(t) * v[j];
        double nl = 0;
        for (int j = 0; j < 3; ++j) {
            p[j] = c[j] + r * radial[j];
            n[j] = len * radial[j] + (ra - rb) * d[j];
            nl += n[j] * n[j];
        }
        nl = std::sqrt(nl);
        for (int j = 0; j < 3; ++j) n[j] /= nl;
    };
    for (int i = 0; i < slices; ++i) {
        double a0[3], a1[3], b0[3], b1[3], na0[3], na1[3], nb0[3], nb1[3];
        ring(i, a, ra, a0, na0);
        ring(i + 1, a, ra, a1, na1);
        ring(i, b, rb, b0, nb0);
        ring(i + 1, b, rb, b1, nb1);
        if (ra > 0) {
            Vertex(list, a0, na0);
            Vertex(list, a1, na1);
            Vertex(list, b1, nb1);
        }
        if (rb > 0) {
            Vertex(list, a0, na0);
            Vertex(list, b1, nb1);
            Vertex(list, b0, nb0);
        }
    }
    list.End();
}

// A flat ring at c across the unit axis d, radii r0 (inner) to r1, facing the direction -d.
void Ring(const double c[3], const double d[3], const double u[3], const double v[3], double r0, double r1,
          int slices, Frame_List& list) {
    if (!(r1 > r0)) return;
    const double n[3] = {-d[0], -d[1], -d[2]};
    list.Begin(Frame_Primitive::Triangles, true);
    for (int i = 0; i < slices; ++i) {
        double p[4][3];
        const double t0 = 2.0 * std::numbers::pi * i / slices, t1 = 2.0 * std::numbers::pi * (i + 1) / slices;
        for (int j = 0; j < 3; ++j) {
            p[0][j] = c[j] + r0 * (std::cos(t0) * u[j] + std::sin(t0) * v[j]);
            p[1][j] = c[j] + r1 * (std::cos(t0) * u[j] + std::sin(t0) * v[j]);
            p[2][j] = c[j] + r1 * (std::cos(t1) * u[j] + std::sin(t1) * v[j]);
            p[3][j] = c[j] + r0 * (std::cos(t1) * u[j] + std::sin(t1) * v[j]);
        }
        // Counter-clockwise seen from -d.
        Vertex(list, p[0], n);
        Vertex(list, p[2], n);
        Vertex(list, p[1], n);
        if (r0 > 0) {
            Vertex(list, p[0], n);
            Vertex(list, p[3], n);
            Vertex(list, p[2], n);
        }
    }
    list.End();
}

void Arrow(const double tail[3], const double neck[3], const double tip[3], double shaft_radius,
           double head_radius, double tip_radius, int slices, Frame_List& list) {
    double d[3], u[3], v[3];
    if (!Axis_Frame(tail, tip, d, u, v)) return;
    Frustum(tail, neck, shaft_radius, shaft_radius, slices, list);
    Frustum(neck, tip, head_radius, tip_radius, slices, list);
    if (tail[2] > neck[2]) Ring(neck, d, u, v, shaft_radius, head_radius, slices, list);
    if (tail[2] > tip[2]) Ring(tail, d, u, v, 0.0, shaft_radius, slices, list);
}

} // namespace

void GL_Arrow_Glyph(const double tail[3], const double neck[3], const double tip[3], double shaft_radius,
                    double head_radius, double tip_radius, Frame_List& list) {
    const double n = std::round(2.0 * head_radius / std::max(Pixel_Size, 1e-300));
    if (!(n >= 1.0)) return;
    const int slices = static_cast<int>(std::clamp(n, 3.0, 64.0));
    Arrow(tail, neck, tip, shaft_radius, head_radius, tip_radius, slices, list);
}

void GL_Axis_Cylinder(const double tail[3], const double neck[3], const double tip[3], double shaft_radius,
                      double head_radius, double tip_radius, Frame_List& list) {
    Arrow(tail, neck, tip, shaft_radius, head_radius, tip_radius, FIXED_SLICES, list);
}

void GL_Segment_Cylinder(const double a[3], const double b[3], double radius_a, double radius_b,
                         Frame_List& list) {
    Frustum(a, b, radius_a, radius_b, FIXED_SLICES, list);
}

void GL_Segment_Sphere(const double p[3], double radius, Frame_List& list) {
    if (!(radius > 0)) return;
    constexpr int slices = FIXED_SLICES, stacks = FIXED_SLICES;
    auto point = [&](int i, int j, double q[3], double n[3]) {
        const double phi = std::numbers::pi * i / stacks - std::numbers::pi / 2;
        const double t = 2.0 * std::numbers::pi * j / slices;
        n[0] = std::cos(phi) * std::cos(t);
        n[1] = std::cos(phi) * std::sin(t);
        n[2] = std::sin(phi);
        for (int k = 0; k < 3; ++k) q[k] = p[k] + radius * n[k];
    };
    list.Begin(Frame_Primitive::Triangles, true);
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            double q[4][3], n[4][3];
            point(i, j, q[0], n[0]);
            point(i, j + 1, q[1], n[1]);
            point(i + 1, j + 1, q[2], n[2]);
            point(i + 1, j, q[3], n[3]);
            if (i > 0) {
                Vertex(list, q[0], n[0]);
                Vertex(list, q[1], n[1]);
                Vertex(list, q[2], n[2]);
            }
            if (i < stacks - 1) {
                Vertex(list, q[0], n[0]);
                Vertex(list, q[2], n[2]);
                Vertex(list, q[3], n[3]);
            }
        }
    list.End();
}
