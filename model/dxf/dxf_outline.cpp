#include "model/dxf/dxf_outline.h"

#include "base/vector.h"
#include "model/dxf/dxf_profile_outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Appends entities behind the counts it keeps; the arrays were sized for the worst case beforehand.
struct Outline_Writer {
    DXF_Record& dxf;
    int lines;
    int arcs;
    // The loop's members in outline order: line or arc number (negative: an arc run clockwise), kind.
    std::vector<std::pair<double, std::uint8_t>> members;

    void Line(const double* a, const double* b) {
        members.emplace_back(lines + 1, 2);
        double* l = dxf.Line.Data.At(6 * lines + 1);
        l[0] = a[0];
        l[1] = a[1];
        l[2] = 0.0;
        l[3] = b[0];
        l[4] = b[1];
        l[5] = 0.0;
        ++lines;
    }
    void Arc(double xc, double yc, double r, double start, double end, bool clockwise) {
        members.emplace_back(clockwise ? -(arcs + 1) : arcs + 1, 3);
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

    Outline_Writer out{dxf, dxf.Line.nLine, dxf.Arc.nArc, {}};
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
        double xc = 0.0, yc = 0.0, a0 = 0.0, sweep = 0.0;
        // A zero radius never rounds, whatever the size of the profile.
        if (r >= h && r > 0.0) {
            int status = 0;
            Profile_Corner_Rounding(prev, here, next, r, xc, yc, a0, sweep, status);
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
        // The arc runs from the tangent point on the incoming edge to the one on the outgoing edge:
        // counter-clockwise for a left turn, clockwise for a right turn.
        const double entry[2] = {xc + r * std::cos(a0), yc + r * std::sin(a0)};
        const double exit[2] = {xc + r * std::cos(a0 + sweep), yc + r * std::sin(a0 + sweep)};
        if (b == 1) {
            Set_Point(first, entry);
        } else if (!coincide(entry, last)) {
            out.Line(last, entry);
        }
        Set_Point(last, exit);
        // An ARC runs counter-clockwise from its start angle.
        double start = sweep < 0.0 ? a0 + sweep : a0;
        if (start < 0.0) start += 2.0 * PI_R8;
        double end = start + std::fabs(sweep);
        if (end > 2.0 * PI_R8) end -= 2.0 * PI_R8;
        out.Arc(xc, yc, r, start, end, sweep < 0.0);
    }
    if (!coincide(last, first)) out.Line(last, first);

    dxf.Line.nLine = out.lines;
    dxf.Arc.nArc = out.arcs;

    // The outline is one closed loop, written as such.
    if (out.members.empty()) return;
    DXF_PLine_Group& loops = dxf.PLine;
    const std::int32_t entry = loops.nMember;
    std::int32_t running = entry;
    for (const auto& [member, kind] : out.members) DXF_Append_PLine_Member(loops, member, kind, running);
    loops.nMember = running;
    const std::int32_t p = loops.nPLine + 1;
    const int room = std::min(loops.First_Member.Count(), loops.Member_Count.Count());
    if (p > room) DXF_Resize_PLine(loops, DXF_Grown_Capacity(p, room));
    loops.nPLine = p;
    loops.First_Member(p) = entry + 1;
    loops.Member_Count(p) = running - entry;
}
