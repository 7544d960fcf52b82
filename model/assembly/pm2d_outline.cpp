#include "model/assembly/pm2d_outline.h"

#include "base/line_crossing.h"
#include "base/plane_arc.h"
#include "base/vector.h"
#include "mesh/modl_record.h"
#include "model/conditions/pre_save_update.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_record_upkeep.h"
#include "model/records/project_scratch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

bool Has_No_Points(std::int32_t code) {
    return code == 1 || code == 21 || code == 31 || code == 51 || code == -21 || code == -31 || code == -51;
}

// Value j (from 1) of a list, read with the list's own lower bound.
double Pm2d_Outline_Get(const Array_R8& a, int j) { return a(a.Lower() + j - 1); }
double& Ref(Array_R8& a, int j) { return a(a.Lower() + j - 1); }

// Outline points of a die that every list of the outline holds.
int Outline_Count(const PM2D_Die& die) {
    return std::max(0, std::min({die.nOutline_ID, die.Outline_ID.Count(), die.Outline_XYZ.Count() / 3}));
}

std::int32_t& Outline_Id(PM2D_Die& die, int k) { return die.Outline_ID(die.Outline_ID.Lower() + k - 1); }

// Element size of the die's stage; 0 when it is not defined. Areas count by their magnitude.
double Element_Size(const Model& die_model, std::int32_t n) {
    if (n <= 0) return 0;
    const int n_wpcs = std::min(PRJ.nWPCS, PRJ_WPCS.Count());
    const double area = n_wpcs > 0 ? PRJ_Workpiece_Size() / n_wpcs : std::fabs(die_model.Volume);
    if (area <= EPS_R8) return 0;
    return std::sqrt(area / n);
}

// Below this cross product of unit directions a face runs parallel to the extension.
constexpr double PARALLEL_LIMIT = 1.0e-4;

// Unit direction from a to b; false when the points coincide.
bool Direction(const double* a, const double* b, double* u) {
    const double d[2] = {b[0] - a[0], b[1] - a[1]};
    int status = 0;
    Vec_Unit_R8(d, u, status, 2);
    return status == 1;
}

// Signed angle (radians, -pi .. pi) that turns unit direction u into v; positive to the left.
double Turn(const double* u, const double* v) {
    return std::atan2(u[0] * v[1] - u[1] * v[0], u[0] * v[0] + u[1] * v[1]);
}

// The rounded corner of an axis point a (x, y, radius) kept when the die is carried across the axis.
// In the model the arc at a joins the face to the axis segment; in the outline the axis segment gives
// way to the horizontal extension. When the arc turns through the extension's direction, the
// extension leaves it tangentially: a moves along the face to the corner of the part of the arc that
// stays (where the face meets the arc's horizontal tangent, so that the same radius rounds the same
// arc) and the extension runs at that height. `before` and `after` are the model points travelled
// before and after a; for the upper axis point the extension takes the place of `after`, for the
// lower one of `before`. False, and a unchanged, when the corner is sharp, the face runs parallel
// to the extension or the arc does not reach its direction.
bool Keep_Axis_Corner(double* a, const double* before, const double* after, bool upper) {
    const double r = a[2];
    if (r <= EPS_R8) return false;
    double d_in[2];
    double d_out[2];
    if (!Direction(before, a, d_in) || !Direction(a, after, d_out)) return false;
    // Travel along the extension: away from the axis after the upper point, towards it before the
    // lower one.
    const double e[2] = {upper ? -1.0 : 1.0, 0.0};
    const double* face = upper ? d_in : d_out;
    if (std::fabs(face[0] * e[1] - face[1] * e[0]) < PARALLEL_LIMIT) return false;
    const double turn = Turn(d_in, d_out);
    const double to_e = Turn(d_in, e);
    if (turn * to_e <= 0.0 || std::fabs(to_e) >= std::fabs(turn)) return false;

    double t1[2] = {a[0], a[1]};
    double t2[2] = {a[0], a[1]};
    double xc = 0;
    double yc = 0;
    double ang1 = 0;
    double ang2 = 0;
    int status = 0;
    Arc_Fillet_2D(before, t1, t2, after, r, xc, yc, ang1, ang2, status);
    if (status != 1) return false;
    // The centre lies on the inner side of the turn; the tangent point of direction e faces away.
    const double y_tangent = yc + (turn > 0.0 ? -r : r) * e[0];
    const double p[2] = {xc, y_tangent};
    const double* face_point = upper ? before : after;
    double t = 0;
    int crossed = 0;
    Int_Line_Segment(2, p, e, a, face_point, t, crossed);
    if (crossed != 1) return false;
    a[0] = p[0] + t * e[0];
    a[1] = y_tangent;
    return true;
}

// Crossing of the horizontal line through p with the closed outline of a die: the parameter of
// smallest magnitude over the crossed segments (on equal magnitudes the later segment), HUGE_R8
// when no segment is crossed.
double Nearest_Crossing(const PM2D_Die& die, int n, const double p[2]) {
    static const double dir[2] = {1.0, 0.0};
    double best = HUGE_R8;
    for (int j = 1; j <= n; ++j) {
        const int j2 = j == n ? 1 : j + 1;
        const double a[2] = {Pm2d_Outline_Get(die.Outline_XYZ, 3 * j - 2),
                             Pm2d_Outline_Get(die.Outline_XYZ, 3 * j - 1)};
        const double b[2] = {Pm2d_Outline_Get(die.Outline_XYZ, 3 * j2 - 2),
                             Pm2d_Outline_Get(die.Outline_XYZ, 3 * j2 - 1)};
        double t = 0;
        int ok = 0;
        Int_Line_Segment(2, p, dir, a, b, t, ok);
        if (ok == 1 && std::fabs(t) <= std::fabs(best)) best = t;
    }
    return best;
}

// The one die of the stage on the given side (upper: Side 1) whose |Index| is `number`; null when
// there is none or more than one.
PM2D_Die* Single_Die(std::int32_t stage, bool upper, std::int32_t number) {
    PM2D_SIF& sif = PM2D.SIF;
    const int n_die = std::min(std::abs(sif.nDie), sif.Die_Data.Count());
    PM2D_Die* found = nullptr;
    for (int i = 0; i < n_die; ++i) {
        PM2D_Die& die = sif.Die_Data(sif.Die_Data.Lower() + i);
        if (die.Stage_No != stage || (die.Side == 1) != upper) continue;
        if (std::llabs(die.Index) != std::llabs(number)) continue;
        if (found != nullptr) return nullptr;
        found = &die;
    }
    return found;
}

void Mark_Stage(const SCF& r, int s) {
    const std::int32_t p1 = r.Stroke_P1_Node(s);
    const std::int32_t p2 = r.Stroke_P2_Node(s);
    PM2D_Die* up = Single_Die(s, true, r.Stroke_P1_Body(s));
    PM2D_Die* low = Single_Die(s, false, r.Stroke_P2_Body(s));
    if (up == nullptr || low == nullptr) return;
    const int n_up = Outline_Count(*up);
    const int n_low = Outline_Count(*low);
    // Point numbers come from the condition file: both must name outline points.
    if (p1 < 1 || p1 > n_up || p2 < 1 || p2 > n_low) return;

    const double stroke = s <= r.Stroke_Control_Value_2.Count() ? r.Stroke_Control_Value_2(s) : 0.0;
    const double shift = stroke + Pm2d_Outline_Get(low->Outline_XYZ, 3 * p2 - 1) -
                         Pm2d_Outline_Get(up->Outline_XYZ, 3 * p1 - 1);

    double centre = 0;
    if (std::max(PRJ.Info.Simulation, 1) >= 2) {
        double x_min = HUGE_R8;
        double x_max = -HUGE_R8;
        for (int k = 1; k <= n_up; ++k) {
            x_min = std::min(x_min, Pm2d_Outline_Get(up->Outline_XYZ, 3 * k - 2));
            x_max = std::max(x_max, Pm2d_Outline_Get(up->Outline_XYZ, 3 * k - 2));
        }
        centre = 0.5 * (x_min + x_max);
    }
    const double factor = PRJ.Info.Zaveduv == 1 ? 0.002 : 0.004;
    const double touch = 2.0 * std::max({std::fabs(low->Friction[0]), std::fabs(up->Friction[0]), 0.001});

    auto x_of = [&](int k) { return Pm2d_Outline_Get(up->Outline_XYZ, 3 * k - 2); };
    auto y_of = [&](int k) { return Pm2d_Outline_Get(up->Outline_XYZ, 3 * k - 1); };
    auto marked = [&](int k) { return Outline_Id(*up, k) < 0; };
    auto set_mark = [&](int k, bool on) {
        const std::int32_t id = std::abs(Outline_Id(*up, k));
        Outline_Id(*up, k) = on ? -id : id;
    };

    // Points of the upper die that lie on the lower die at the end of the stroke.
    for (int k = 1; k <= n_up; ++k) {
        const double x = x_of(k);
        const double p[2] = {x, y_of(k) + shift};
        const double e = std::max(touch, std::fabs(x - centre)) * factor;
        if (e < Pm2d_Outline_Get(up->Outline_XYZ, 3 * k)) continue;
        const double d = Nearest_Crossing(*low, n_low, p);
        if (e >= std::fabs(d)) set_mark(k, true);
    }

    // Of two neighbouring marks keep the one that matters.
    for (int k = 1; k <= n_up; ++k) {
        const int k2 = k == n_up ? 1 : k + 1;
        if (!marked(k) || !marked(k2)) continue;
        const double xx = x_of(k) * x_of(k2);
        if (xx < -touch) continue;
        if (xx < touch) {
            if (x_of(k) < touch) set_mark(k, false);
            if (x_of(k2) < touch) set_mark(k2, false);
        } else if (y_of(k) < y_of(k2)) {
            set_mark(k2, false);
        } else if (y_of(k2) < y_of(k)) {
            set_mark(k, false);
        }
    }

    // Snap the marked points onto the lower die along x.
    const double touch2 = 2.0 * std::max({low->Friction[0], up->Friction[0], 0.001});
    for (int k = 1; k <= n_up; ++k) {
        if (!marked(k)) continue;
        const double x = x_of(k);
        const double p[2] = {x, y_of(k) + shift};
        const double e = std::max(touch2, std::fabs(x - centre)) * factor;
        const double d = Nearest_Crossing(*low, n_low, p);
        if (std::fabs(d) <= e) Ref(up->Outline_XYZ, 3 * k - 2) = x + d;
    }
}

} // namespace

void PM2D_Die_Outline(const Model& die_model, std::int32_t n) {
    const Array_R8& pts = die_model.Line.Line_Val;
    const int m = std::max(0, std::min(die_model.Line.nLine, pts.Count() / 3));

    const double h = Element_Size(die_model, n);
    const double width = std::max(h / 100000.0, 1.0);
    const double ext_x = -std::max(1.0, std::round(width));
    const double w0 = std::max(h / 100000.0, 1.0e-4);

    std::vector<double> out;
    out.reserve(3 * static_cast<std::size_t>(m + 2));
    for (int j = 1; j <= 3 * m; ++j) out.push_back(Pm2d_Outline_Get(pts, j));

    bool extend = m >= 2;
    if (extend && std::max(PRJ_Scratch.Info.Simulation, 1) >= 2) {
        double x_min = HUGE_R8;
        for (int k = 1; k <= m; ++k) x_min = std::min(x_min, Pm2d_Outline_Get(pts, 3 * k - 2));
        if (x_min < ext_x) extend = false;
    }

    // The two points on the symmetry axis, found with a tolerance halved until only two remain.
    int a1 = 0;
    int a2 = 0;
    if (extend) {
        double w = w0;
        bool found = false;
        for (int scan = 1; scan <= 100; ++scan) {
            int count = 0;
            a1 = a2 = 0;
            for (int k = 1; k <= m && count < 3; ++k) {
                if (Pm2d_Outline_Get(pts, 3 * k - 2) > w) continue;
                ++count;
                if (count == 1) a1 = k;
                if (count == 2) a2 = k;
            }
            if (count == 2) found = true;
            if (count != 3) break;
            w *= 0.5;
        }
        extend = found;
    }

    if (extend) {
        // U is the upper axis point (the second one found on equal heights), L the other.
        int u = a1;
        int l = a2;
        if (Pm2d_Outline_Get(pts, 3 * a2 - 1) >= Pm2d_Outline_Get(pts, 3 * a1 - 1)) {
            u = a2;
            l = a1;
        }
        auto point = [&](int k) { return &out[static_cast<std::size_t>(3 * (k - 1))]; };
        const int before_u = u == 1 ? m : u - 1;
        const int after_l = l == m ? 1 : l + 1;
        double up[3] = {point(u)[0], point(u)[1], point(u)[2]};
        double low[3] = {point(l)[0], point(l)[1], point(l)[2]};
        // The rounded corners of the axis points, where the extension takes the place of the axis
        // segment that ran from U to L.
        if ((u == m ? 1 : u + 1) == l && m >= 3) {
            Keep_Axis_Corner(up, point(before_u), point(l), true);
            Keep_Axis_Corner(low, point(u), point(after_l), false);
        }
        std::copy(up, up + 3, point(u));
        std::copy(low, low + 3, point(l));
        std::vector<double> ext;
        ext.reserve(out.size() + 6);
        for (int k = 1; k <= m; ++k) {
            if (k == l) ext.insert(ext.end(), {ext_x, low[1], low[2]});
            ext.insert(ext.end(), point(k), point(k) + 3);
            if (k == u) ext.insert(ext.end(), {ext_x, up[1], up[2]});
        }
        out.swap(ext);
    }

    const int count = static_cast<int>(out.size() / 3);
    MODL.Line.nLine = count;
    MODL.Line.Line_Val.Resize(3 * count);
    MODL.Line.Line_Idx.Resize(4 * count);
    for (int j = 1; j <= 3 * count; ++j) Ref(MODL.Line.Line_Val, j) = out[static_cast<std::size_t>(j - 1)];
}

void PM2D_Mark_Contact() {
    const SCF& r = PM2D.SCF;
    const int n_stage =
        std::min({r.nStage, r.Stroke_Control_Type.Count(), r.Stroke_P1_Body.Count(), r.Stroke_P2_Body.Count(),
                  r.Stroke_P1_Node.Count(), r.Stroke_P2_Node.Count()});
    for (int s = 1; s <= n_stage; ++s) {
        if (Has_No_Points(r.Stroke_Control_Type(s))) continue;
        Mark_Stage(r, s);
    }
}
