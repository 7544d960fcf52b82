#include "model/dxf_outline.h"

#include "base/planar_predicate.h"
#include "base/plane_arc.h"
#include "base/vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Appends entities behind the counts it keeps; the arrays were sized for the worst case beforehand.
struct Outline_Writer {
    DXF_Record& dxf;
    int lines;
    int arcs;

    void Line(const double* a, const double* b) {
        double* l = dxf.Line.Data.At(6 * lines + 1);
        l[0] = a[0];
        l[1] = a[1];
        l[2] = 0.0;
        l[3] = b[0];
        l[4] = b[1];
        l[5] = 0.0;
        ++lines;
    }
    void Arc(double xc, double yc, double r, double start, double end) {
        double* a = dxf.Arc.Data.At(9 * arcs + 1);
        const double values[9] = {xc, yc, 0.0, r, start, end, 0.0, 0.0, 1.0};
        std::copy(values, values + 9, a);
        ++arcs;
    }
};

void Set_Point(double* to, const double* from) {
    to[0] = from[0];
    to[1] = from[1];
}

} // namespace

void DXF_Add_Model_Points(const Model& model, DXF_Record& dxf) {
    const int n = std::min(model.Line.nLine, model.Line.Line_Val.Count() / 3);
    if (n < 1) return;

    Outline_Writer out{dxf, dxf.Line.nLine, dxf.Arc.nArc};
    dxf.Line.nLine += 4 * n;
    dxf.Arc.nArc += 4 * n;
    dxf.Layer.nLayer = 0;
    dxf.Point.nPoint = 0;
    dxf.Circle.nCircle = 0;
    DXF_Allocate_Entities(dxf);
    // The room behind the kept entities starts clean (a record may have been longer before).
    for (int i = out.lines + 1; i <= dxf.Line.nLine; ++i) dxf.Line.Used(i) = 0;
    for (int i = out.arcs + 1; i <= dxf.Arc.nArc; ++i) dxf.Arc.Used(i) = 0;

    const double size = 0.5 * ((model.Range[1] - model.Range[0]) + (model.Range[3] - model.Range[2]));
    const double h = 1e-4 * size;
    const double tol = std::max(1e-4, 1e-6 * size);
    const auto corner = [&model](int b) {
        return model.Line.Line_Val.At(3 * (b - 1) + model.Line.Line_Val.Lower());
    };
    const auto coincide = [tol](const double* a, const double* b) {
        double d = 0.0;
        Vec_Dist_R8(a, b, d, 2);
        return d < tol;
    };

    double first[2] = {0.0, 0.0};
    double last[2] = {0.0, 0.0};
    for (int b = 1; b <= n; ++b) {
        const double* prev = corner(b == 1 ? n : b - 1);
        const double* here = corner(b);
        const double* next = corner(b == n ? 1 : b + 1);
        const double r = here[2];

        bool rounded = false;
        double xc = 0.0, yc = 0.0, alpha = 0.0, beta = 0.0;
        bool left_turn = false;
        // A zero radius never rounds, whatever the size of the profile.
        if (r >= h && r > 0.0) {
            int left = 0;
            Point_Left_Of_Line_2D(prev, here, next, left);
            left_turn = left == 1;
            double t1[2] = {here[0], here[1]};
            double t2[2] = {here[0], here[1]};
            int status = 0;
            if (left_turn)
                Arc_Fillet_2D(prev, t1, t2, next, r, xc, yc, alpha, beta, status);
            else
                Arc_Fillet_2D(next, t1, t2, prev, r, xc, yc, alpha, beta, status);
            // Edges in one line (or doubling back) have no tangent arc: the corner stays sharp.
            rounded = status == 1;
        }

        if (!rounded) {
            if (b == 1) {
                Set_Point(first, here);
                Set_Point(last, here);
            } else if (!coincide(here, first) && !coincide(here, last)) {
                out.Line(last, here);
                Set_Point(last, here);
            }
            continue;
        }
        // A left turn runs counter-clockwise over the arc, a right turn clockwise.
        const double a_in = left_turn ? alpha : alpha + beta;
        const double a_out = left_turn ? alpha + beta : alpha;
        const double entry[2] = {xc + r * std::cos(a_in), yc + r * std::sin(a_in)};
        const double exit[2] = {xc + r * std::cos(a_out), yc + r * std::sin(a_out)};
        if (b == 1) {
            Set_Point(first, entry);
        } else if (!coincide(entry, last)) {
            out.Line(last, entry);
        }
        Set_Point(last, exit);
        double end = alpha + beta;
        if (end > 2.0 * PI_R8) end -= 2.0 * PI_R8;
        out.Arc(xc, yc, r, alpha, end);
    }
    if (!coincide(last, first)) out.Line(last, first);

    dxf.Line.nLine = out.lines;
    dxf.Arc.nArc = out.arcs;
}
