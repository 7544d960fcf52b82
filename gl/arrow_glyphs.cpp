#include "gl/arrow_glyphs.h"

#include "base/angle_2d_node.h"
#include "base/vector.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr int FIXED_SLICES = 12;

// The working vectors of the glyphs, shared by all glyphs of a thread (fields of arrows are laid out
// on several threads at once).
thread_local double D1[3], D2[3], D[3], W[3];
thread_local double Len1 = 0, Len2 = 0, Angle = 0;

// A placement: local points p go to Origin + R p, normals to R n.
struct Placement {
    double Origin[3];
    double R[3][3];
};

Placement Place(const double at[3], const double axis[3], double degrees) {
    Placement p{};
    for (int i = 0; i < 3; ++i) p.Origin[i] = at[i];
    const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    const double x = axis[0], y = axis[1], z = axis[2];
    // glRotated's matrix.
    p.R[0][0] = x * x * t + c, p.R[0][1] = x * y * t - z * s, p.R[0][2] = x * z * t + y * s;
    p.R[1][0] = y * x * t + z * s, p.R[1][1] = y * y * t + c, p.R[1][2] = y * z * t - x * s;
    p.R[2][0] = z * x * t - y * s, p.R[2][1] = z * y * t + x * s, p.R[2][2] = z * z * t + c;
    return p;
}

// One vertex of a triangle, local position (x, y, z) and local normal (nx, ny, nz).
struct Local {
    double X, Y, Z, NX, NY, NZ;
};

// The vertices of the glyph being laid out: position and normal, 6 doubles each, written to the
// list in one piece when the glyph is complete (Flush), so that a field of arrows does not grow the
// list's arrays vertex by vertex.
thread_local std::vector<double> Out;

void Emit(const Placement& p, const Local& v, Frame_List&) {
    double n[3], q[3];
    for (int i = 0; i < 3; ++i) {
        n[i] = p.R[i][0] * v.NX + p.R[i][1] * v.NY + p.R[i][2] * v.NZ;
        q[i] = p.Origin[i] + p.R[i][0] * v.X + p.R[i][1] * v.Y + p.R[i][2] * v.Z;
    }
    Out.insert(Out.end(), {q[0], q[1], q[2], n[0], n[1], n[2]});
}

// Appends the laid-out vertices to the list's open block in the current colour, and leaves the last
// normal current, as vertex-by-vertex drawing would.
void Flush(Frame_List& list) {
    const int n = static_cast<int>(Out.size() / 6);
    const int first = n > 0 ? list.Grow_Vertices(n) : -1;
    if (first >= 0) {
        Frame_Vertex_Writer out(list, static_cast<std::size_t>(first));
        std::uint8_t rgb[3];
        std::copy(out.Color(), out.Color() + 3, rgb);
        for (int k = 0; k < n; ++k) {
            const double* v = Out.data() + 6 * static_cast<std::size_t>(k);
            const float normal[3] = {static_cast<float>(v[3]), static_cast<float>(v[4]),
                                     static_cast<float>(v[5])};
            out.Put(v, normal, rgb);
        }
        const double* last = Out.data() + Out.size() - 3;
        list.Set_Normal(last[0], last[1], last[2]);
    }
    Out.clear();
}

void Triangle(const Placement& p, const Local& a, const Local& b, const Local& c, Frame_List& list) {
    Emit(p, a, list);
    Emit(p, b, list);
    Emit(p, c, list);
}

// Sines and cosines of n equal steps over a turn (GLU's slices: x = sin, y = cos) or over half a turn
// (a sphere's stacks from the +z pole), entry n equal to entry 0 for a turn. Kept per count so that a
// field of glyphs computes and allocates them once.
struct Angle_Table {
    std::vector<double> Sin, Cos;
};

const Angle_Table& Angles(int n, bool half_turn) {
    thread_local std::map<std::pair<int, bool>, Angle_Table> tables;
    Angle_Table& t = tables[{n, half_turn}];
    if (!t.Sin.empty()) return t;
    t.Sin.resize(n + 1);
    t.Cos.resize(n + 1);
    const double step = (half_turn ? std::numbers::pi : TWO_PI_R8) / n;
    for (int i = 0; i < n; ++i) {
        t.Sin[i] = std::sin(step * i);
        t.Cos[i] = std::cos(step * i);
    }
    if (half_turn) {
        t.Sin[n] = 0, t.Cos[n] = -1;
        t.Sin[0] = 0;
    } else {
        t.Sin[n] = t.Sin[0], t.Cos[n] = t.Cos[0];
    }
    return t;
}

// gluCylinder(base, top, height, slices, 1): the quad strip low, high per slice as two triangles; the
// half that has no area at an end of radius 0 is left out.
void Cylinder(const Placement& p, double base, double top, double height, int slices, Frame_List& list) {
    const std::vector<double>&sn = Angles(slices, false).Sin, &cs = Angles(slices, false).Cos;
    const double delta = base - top, length = std::sqrt(height * height + delta * delta);
    const double nz = length > 0 ? delta / length : 0.0, ratio = length > 0 ? height / length : 1.0;
    auto low = [&](int i) {
        return Local{base * sn[i], base * cs[i], 0.0, ratio * sn[i], ratio * cs[i], nz};
    };
    auto high = [&](int i) {
        return Local{top * sn[i], top * cs[i], height, ratio * sn[i], ratio * cs[i], nz};
    };
    for (int i = 0; i < slices; ++i) {
        if (top != 0) Triangle(p, low(i), high(i), high(i + 1), list);
        if (base != 0) Triangle(p, low(i), high(i + 1), low(i + 1), list);
    }
}

// gluDisk(inner, outer, slices, 1) facing local +z: a fan about the centre for inner 0, else the ring's
// quad strip outer, inner per slice. A ring without width is left out.
void Disk(const Placement& p, double inner, double outer, int slices, Frame_List& list) {
    if (inner == outer) return;
    const std::vector<double>&sn = Angles(slices, false).Sin, &cs = Angles(slices, false).Cos;
    auto at = [&](double r, int i) { return Local{r * sn[i], r * cs[i], 0.0, 0.0, 0.0, 1.0}; };
    if (inner == 0) {
        const Local centre{0, 0, 0, 0, 0, 1};
        for (int i = slices; i > 0; --i) Triangle(p, centre, at(outer, i), at(outer, i - 1), list);
        return;
    }
    for (int i = 0; i < slices; ++i) {
        Triangle(p, at(outer, i), at(inner, i), at(inner, i + 1), list);
        Triangle(p, at(outer, i), at(inner, i + 1), at(outer, i + 1), list);
    }
}

// gluSphere(radius, slices, stacks): fans at the poles, quad strips between.
void Sphere(const Placement& p, double radius, int slices, int stacks, Frame_List& list) {
    const std::vector<double>&sa = Angles(slices, false).Sin, &ca = Angles(slices, false).Cos;
    const std::vector<double>&sb = Angles(stacks, true).Sin, &cb = Angles(stacks, true).Cos;
    auto at = [&](int j, int i) {
        return Local{radius * sb[j] * sa[i], radius * sb[j] * ca[i], radius * cb[j],
                     sb[j] * sa[i],          sb[j] * ca[i],          cb[j]};
    };
    const Local top{0, 0, radius, 0, 0, 1}, bottom{0, 0, -radius, 0, 0, -1};
    for (int i = slices; i > 0; --i) Triangle(p, top, at(1, i), at(1, i - 1), list);
    for (int i = 0; i < slices; ++i) Triangle(p, bottom, at(stacks - 1, i), at(stacks - 1, i + 1), list);
    for (int j = 1; j < stacks - 1; ++j)
        for (int i = 0; i < slices; ++i) {
            Triangle(p, at(j + 1, i), at(j, i), at(j, i + 1), list);
            Triangle(p, at(j + 1, i), at(j, i + 1), at(j + 1, i + 1), list);
        }
}

// Unit difference a - b into u and its length; false when it has none.
bool Direction(const double a[3], const double b[3], double u[3], double& length) {
    double d[3];
    Vec_Sub_R8(a, b, d, 3);
    Vec_Norm_R8(d, length, 3);
    int status = 0;
    Vec_Unit_R8(d, u, status, 3);
    return status == 1;
}

void Arrow(const double tail[3], const double neck[3], const double tip[3], double r1, double r2, double r3,
           int slices, Frame_List& list) {
    const bool shaft = Direction(tail, neck, D1, Len1);
    const bool head = Direction(neck, tip, D2, Len2);
    if (!shaft && !head) return;
    for (int i = 0; i < 3; ++i) D[i] = shaft ? D1[i] : D2[i];
    GL_Glyph_Orientation(D, W, Angle);
    list.Begin(Frame_Primitive::Triangles, true);
    if (shaft) {
        const Placement at_neck = Place(neck, W, Angle);
        Cylinder(at_neck, r1, r1, Len1, slices, list);
        if (tail[2] > neck[2]) Disk(at_neck, r1, r2, slices, list);
    } else if (tail[2] > tip[2]) {
        Disk(Place(neck, W, Angle), r1, r2, slices, list);
    }
    if (head) {
        Cylinder(Place(tip, W, Angle), r3, r2, Len2, slices, list);
        if (tail[2] > tip[2]) Disk(Place(tail, W, Angle), 0.0, r1, slices, list);
    } else {
        Disk(Place(tail, W, Angle), 0.0, r1, slices, list);
    }
    Flush(list);
    list.End();
}

void Tube(const double a[3], const double b[3], double radius_a, double radius_b, int slices,
          Frame_List& list) {
    double length = 0;
    if (!Direction(b, a, D, length)) return;
    GL_Glyph_Orientation(D, W, Angle);
    list.Begin(Frame_Primitive::Triangles, true);
    Cylinder(Place(a, W, Angle), radius_a, radius_b, length, slices, list);
    Flush(list);
    list.End();
}

} // namespace

int GL_Glyph_Slices(double radius) {
    const double n = std::round(2.0 * radius / std::max(Pixel_Size, EPS_R8));
    if (!(n >= 1.0)) return 0;
    return static_cast<int>(std::clamp(n, 3.0, 64.0));
}

void GL_Glyph_Orientation(const double d[3], double axis[3], double& degrees) {
    static const double z[3] = {0, 0, 1};
    double w[3];
    Vec_Cross_R8(d, z, w, 3);
    int status = 0;
    Vec_Unit_R8(w, axis, status, 3);
    if (status != 1) {
        axis[0] = 0, axis[1] = 1, axis[2] = 0;
        degrees = d[2] > 0 ? 0.0 : 180.0;
        return;
    }
    double v[3], u[3];
    Vec_Cross_R8(axis, z, v, 3);
    Vec_Unit_R8(v, u, status, 3);
    // The direction's components along +z and along u, and the turn from +z to it in that plane.
    double c = 0, s = 0;
    Vec_Dot_R8(d, z, c, 3);
    Vec_Dot_R8(d, u, s, 3);
    const double nodes[6] = {c, s, 0, 0, 1, 0};
    double angle = 0;
    Angle2D_At_Node(nodes, 1, 2, 3, angle);
    if (angle <= EPS_R8 || TWO_PI_R8 - angle <= EPS_R8) angle = 0;
    degrees = Rad_To_Deg_R8(angle);
}

void GL_Arrow_Glyph(const double tail[3], const double neck[3], const double tip[3], double shaft_radius,
                    double head_radius, double tip_radius, Frame_List& list) {
    const int slices = GL_Glyph_Slices(head_radius);
    if (slices == 0) return;
    Arrow(tail, neck, tip, shaft_radius, head_radius, tip_radius, slices, list);
}

void GL_Axis_Cylinder(const double tail[3], const double neck[3], const double tip[3], double shaft_radius,
                      double head_radius, double tip_radius, Frame_List& list) {
    Arrow(tail, neck, tip, shaft_radius, head_radius, tip_radius, FIXED_SLICES, list);
}

void GL_Tube_Segment(const double a[3], const double b[3], double radius_a, double radius_b,
                     Frame_List& list) {
    Tube(a, b, radius_a, radius_b, FIXED_SLICES, list);
}

void GL_Tube_Segment_Adaptive(const double a[3], const double b[3], double radius_a, double radius_b,
                              Frame_List& list) {
    const int slices = GL_Glyph_Slices(radius_a);
    if (slices == 0) return;
    Tube(a, b, radius_a, radius_b, slices, list);
}

void GL_Tube_Joint(const double p[3], double radius, Frame_List& list) {
    GL_Sphere_Glyph(p, radius, FIXED_SLICES, FIXED_SLICES, list);
}

void GL_Sphere_Glyph(const double centre[3], double radius, int slices, int stacks, Frame_List& list) {
    static const double none[3] = {0, 1, 0};
    if (slices < 3 || stacks < 2) return;
    list.Begin(Frame_Primitive::Triangles, true);
    Sphere(Place(centre, none, 0.0), radius, slices, stacks, list);
    Flush(list);
    list.End();
}

void GL_Cone_Glyph(const double base[3], const double tip[3], double base_radius, double tip_radius,
                   Frame_List& list) {
    const int slices = GL_Glyph_Slices(base_radius);
    if (slices == 0) return;
    double length = 0;
    if (!Direction(base, tip, D, length)) return;
    GL_Glyph_Orientation(D, W, Angle);
    list.Begin(Frame_Primitive::Triangles, true);
    // From the tip (local z = 0) to the base; the base disk faces away from the tip.
    Cylinder(Place(tip, W, Angle), tip_radius, base_radius, length, slices, list);
    if (base[2] > tip[2]) Disk(Place(base, W, Angle), 0.0, base_radius, slices, list);
    Flush(list);
    list.End();
}
