#include "model/dxf/entity_2d.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/angle.h"
#include "base/angle_2d_node.h"
#include "base/current_plane.h"
#include "base/matrix_transform.h"
#include "base/plane.h"
#include "base/vector.h"
#include "model/dxf/dxf_module.h"
#include "platform/number_text.h"

namespace {

// Angles this close to 0 or to a full turn are stored as 0, so that a rotation by a whole turn or a
// mirror twice gives back the stored angles instead of values a hair below 2 pi.
constexpr double Angle_Snap = 1e-10;

double Snap_Angle(double a) {
    if (std::fabs(a) <= Angle_Snap || std::fabs(a - 2.0 * PI_R8) <= Angle_Snap) return 0.0;
    return a;
}

// The end angle start + sweep, snapped like the start. A full turn that starts at 0 keeps its end at
// 2 pi: snapping it to 0 as well would leave an arc of no sweep.
double End_Angle(double start, double sweep) {
    const double end = start + sweep;
    if (start == 0.0 && std::fabs(end - 2.0 * PI_R8) <= Angle_Snap) return end;
    return Snap_Angle(end);
}

double Sweep_Of(const double* arc) {
    double sweep = arc[5] - arc[4];
    if (sweep < 0.0) sweep += 2.0 * PI_R8;
    return sweep;
}

// World point of the object point o in the system s.
void To_World(const double* s, const double* o, double* w) {
    double r[3];
    for (int c = 0; c < 3; ++c) r[c] = o[0] * s[c] + o[1] * s[3 + c] + o[2] * s[6 + c];
    w[0] = r[0], w[1] = r[1], w[2] = r[2];
}

// Object coordinates of the world vector w in the system s.
void To_Object(const double* s, const double* w, double* o) {
    double r[3];
    for (int a = 0; a < 3; ++a) r[a] = w[0] * s[3 * a] + w[1] * s[3 * a + 1] + w[2] * s[3 * a + 2];
    o[0] = r[0], o[1] = r[1], o[2] = r[2];
}

// p = (p, 1) * m for a 4 x 4 transform of row points.
void Transform_Row(const double* m, double* p) {
    double row[4] = {p[0], p[1], p[2], 1.0};
    Mat_Mul(row, m, row, 1, 4, 4);
    p[0] = row[0], p[1] = row[1], p[2] = row[2];
}

// Image of the world point p in the current plane: 2 q - p with q its projection onto the plane.
void Mirror_Point(double* p) {
    double q[3];
    Plane_Project(p, Current_Plane, q);
    for (int c = 0; c < 3; ++c) p[c] = 2.0 * q[c] - p[c];
}

// Polar angle of the object point p about the object point c, in the object plane, in [0, 2 pi).
double Polar_Angle(const double* p, const double* c) {
    const double nodes[6] = {p[0], p[1], c[0], c[1], c[0] + 1.0, c[1]};
    double angle = 0.0;
    Angle2D_At_Node(nodes, 1, 2, 3, angle);
    return angle;
}

// Object point of the arc at angle a.
void Arc_Point(const double* arc, double a, double* o) {
    o[0] = arc[0] + arc[3] * std::cos(a);
    o[1] = arc[1] + arc[3] * std::sin(a);
    o[2] = arc[2];
}

// New centre and extrusion of a rotated entity; returns the old and new object systems.
void Rotate_Frame(double* entity, const double* r_dir, const double* r_pt, double* s_old, double* s_new,
                  double* centre) {
    DXF_Arbitrary_Axis(entity + 6, s_old);
    double n[3] = {entity[6], entity[7], entity[8]};
    Transform_Row(r_dir, n);
    DXF_Arbitrary_Axis(n, s_new);
    To_World(s_old, entity, centre);
    Transform_Row(r_pt, centre);
    To_Object(s_new, centre, centre);
}

void Store(double* entity, const double* centre, double start, double end, const double* n) {
    entity[0] = centre[0], entity[1] = centre[1], entity[2] = centre[2];
    entity[4] = start, entity[5] = end;
    entity[6] = n[0], entity[7] = n[1], entity[8] = n[2];
}

void Build_Rotations(const double* centre, const double* axis, double angle, double* r_dir, double* r_pt) {
    Mat_Rotation(1, centre, axis, angle, r_dir);
    Mat_Rotation(2, centre, axis, angle, r_pt);
}

// Mirrored extrusion of the entity and the old and new object systems.
void Mirror_Frame(const double* entity, double* s_old, double* s_new, double* centre) {
    DXF_Arbitrary_Axis(entity + 6, s_old);
    const double* o = Current_Plane.Origin;
    double tip[3] = {entity[6] + o[0], entity[7] + o[1], entity[8] + o[2]};
    Mirror_Point(tip);
    const double n[3] = {tip[0] - o[0], tip[1] - o[1], tip[2] - o[2]};
    DXF_Arbitrary_Axis(n, s_new);
    To_World(s_old, entity, centre);
    Mirror_Point(centre);
    To_Object(s_new, centre, centre);
}

void Write_Count(std::ostream& unit, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%10d", n);
    unit << text << "\r\n";
}

// A real right-aligned in 20 characters with 11 decimals; one that does not fit is written in its
// shortest exact form, widening the field.
std::string Fixed_20_11(double v) {
    char buffer[400];
    const std::to_chars_result res =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 11);
    std::string text = res.ec == std::errc() ? std::string(buffer, res.ptr) : Format_Shortest(v);
    if (text.size() > 20) {
        text = Format_Shortest(v);
        if (text.size() >= 20) return " " + text;
    }
    return std::string(20 - text.size(), ' ') + text;
}

void Write_Point(std::ostream& unit, const double* p) {
    unit << Fixed_20_11(p[0]) << Fixed_20_11(p[1]) << Fixed_20_11(p[2]) << "\r\n";
}

} // namespace

void DXF_Arbitrary_Axis(const double* n, double* system) {
    const double limit = 1.0 / 64.0;
    double helper[3] = {0.0, 0.0, 1.0};
    if (std::fabs(n[0]) < limit && std::fabs(n[1]) < limit) helper[1] = 1.0, helper[2] = 0.0;
    const double nn[3] = {n[0], n[1], n[2]};
    double ax[3], ay[3];
    int status = 0;
    Vec_Cross_R8(helper, nn, ax, 3);
    Vec_Unit_R8(ax, ax, status, 3);
    Vec_Cross_R8(nn, ax, ay, 3);
    Vec_Unit_R8(ay, ay, status, 3);
    for (int c = 0; c < 3; ++c) {
        system[c] = ax[c];
        system[3 + c] = ay[c];
        system[6 + c] = nn[c];
    }
}

void DXF_Rotate_Arc(double* arc, const double* centre, const double* axis, double angle) {
    double r_dir[16], r_pt[16], s_old[9], s_new[9], c[3];
    Build_Rotations(centre, axis, angle, r_dir, r_pt);
    Rotate_Frame(arc, r_dir, r_pt, s_old, s_new, c);
    const double sweep = Sweep_Of(arc);
    double p[3];
    Arc_Point(arc, arc[4], p);
    To_World(s_old, p, p);
    Transform_Row(r_pt, p);
    To_Object(s_new, p, p);
    const double start = Snap_Angle(Polar_Angle(p, c));
    Store(arc, c, start, End_Angle(start, sweep), s_new + 6);
}

void DXF_Rotate_Circle(double* circle, const double* centre, const double* axis, double angle) {
    double r_dir[16], r_pt[16], s_old[9], s_new[9], c[3];
    Build_Rotations(centre, axis, angle, r_dir, r_pt);
    Rotate_Frame(circle, r_dir, r_pt, s_old, s_new, c);
    Store(circle, c, 0.0, 2.0 * PI_R8, s_new + 6);
}

void DXF_Mirror_Arc(double* arc) {
    double s_old[9], s_new[9], c[3];
    Mirror_Frame(arc, s_old, s_new, c);
    const double sweep = Sweep_Of(arc);
    double p[3];
    Arc_Point(arc, arc[4] + sweep, p);
    To_World(s_old, p, p);
    Mirror_Point(p);
    To_Object(s_new, p, p);
    const double start = Snap_Angle(Polar_Angle(p, c));
    Store(arc, c, start, End_Angle(start, sweep), s_new + 6);
}

void DXF_Mirror_Circle(double* circle) {
    double s_old[9], s_new[9], c[3];
    Mirror_Frame(circle, s_old, s_new, c);
    Store(circle, c, 0.0, 2.0 * PI_R8, s_new + 6);
}

void DXF_Elevate_Arc(double* entity, double d) {
    const double* n = entity + 6;
    entity[2] += d * (n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
}

void DXF_Move_Arc(double* entity, const double* v) {
    double s[9], o[3];
    DXF_Arbitrary_Axis(entity + 6, s);
    To_Object(s, v, o);
    for (int c = 0; c < 3; ++c) entity[c] += o[c];
}

void DXF_Move_Circle(double* entity, const double* v) { DXF_Move_Arc(entity, v); }

void DXF_Arc_From_Bulge(const double* p1, const double* p2, double b, double* arc, std::int32_t& status) {
    status = 0;
    if (std::fabs(b) < EPS_R8) return;
    const double f = (1.0 / b - b) / 2.0;
    const double centre[3] = {(p1[0] + p2[0] - (p2[1] - p1[1]) * f) / 2.0,
                              (p1[1] + p2[1] + (p2[0] - p1[0]) * f) / 2.0, 0.0};
    const double from[3] = {p1[0], p1[1], 0.0};
    double radius = 0.0;
    Vec_Dist_R8(centre, from, radius, 2);
    const double* s = b > 0 ? p1 : p2;
    const double start_point[3] = {s[0], s[1], 0.0};
    // The polar angle of the start point about the centre, in [0, 2 pi). Taken from both legs: an arc
    // cosine alone loses half the digits near 0 and pi, which on the large radius of a slight bulge
    // puts the arc's ends off the segment's (1e-6 on a chord of 100 by 1.5e-4).
    double start = std::atan2(start_point[1] - centre[1], start_point[0] - centre[0]);
    if (start < 0.0) start += 2.0 * PI_R8;
    if (start >= 2.0 * PI_R8) start = 0.0;
    double end = start + std::fabs(4.0 * std::atan(b));
    if (end > 2.0 * PI_R8) end -= 2.0 * PI_R8;
    // A bulge so slight that the radius outgrows the digits of a double (250 million chords for a
    // bulge of 1e-9) gives an arc whose record no longer passes through the segment's ends: such a
    // segment is straight.
    const double chord = std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
    const double* e = b > 0 ? p2 : p1;
    const double miss = std::max(
        std::hypot(centre[0] + radius * std::cos(start) - s[0], centre[1] + radius * std::sin(start) - s[1]),
        std::hypot(centre[0] + radius * std::cos(end) - e[0], centre[1] + radius * std::sin(end) - e[1]));
    if (chord > 0.0 && !(miss <= 1e-9 * chord)) return;
    const double record[9] = {centre[0], centre[1], 0.0, radius, start, end, 0.0, 0.0, 1.0};
    for (int k = 0; k < 9; ++k) arc[k] = record[k];
    status = 1;
}

void Entity_Dump_Lines_Arcs(std::ostream& unit, const Entity_Line_Group& lines,
                            const Entity_Arc_Group& arcs) {
    // A count beyond the stored values writes only the entities that are there.
    const int n_line = std::min(lines.nLine, lines.Data.Count() / Entity_Line_Stride);
    const int n_arc = std::min(arcs.nArc, arcs.Data.Count() / Entity_Arc_Stride);
    for (int i = 1; i <= n_line; ++i) {
        const double* line = lines.Data.At((i - 1) * Entity_Line_Stride + 1);
        Write_Count(unit, 2);
        Write_Point(unit, line);
        Write_Point(unit, line + 3);
    }
    for (int i = 1; i <= n_arc; ++i) {
        const double* arc = arcs.Data.At((i - 1) * Entity_Arc_Stride + 1);
        const double step = Sweep_Of(arc) / 50.0;
        double s[9];
        DXF_Arbitrary_Axis(arc + 6, s);
        Write_Count(unit, 51);
        for (int k = 0; k <= 50; ++k) {
            double p[3];
            Arc_Point(arc, arc[4] + k * step, p);
            To_World(s, p, p);
            Write_Point(unit, p);
        }
    }
}

void DXF_Dump_Lines_Arcs(std::ostream& unit) { Entity_Dump_Lines_Arcs(unit, DXF.Line, DXF.Arc); }
