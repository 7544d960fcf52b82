// LWPOLYLINE, POLYLINE and SPLINE entities (read only). A polyline becomes lines and arcs (each
// bulge an arc); a closed one also becomes a loop of the DXF record listing its members in order of
// travel, the sign of an arc member telling clockwise travel. A spline is kept as its B-spline
// definition when its counts agree.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/angle.h"
#include "base/vector.h"
#include "files/dxf_file.h"
#include "platform/log.h"

namespace {

constexpr double TWO_PI = 2 * PI_R8;

// The next member position after `running`; grows the member lists by 100 when full.
void Append_Member(double entry, std::uint8_t kind, std::int32_t& running) {
    DXF_PLine_Group& p = DXF.PLine;
    const std::int32_t pos = running + 1;
    if (pos > p.kMember || pos > p.Member.Count() || pos > p.Member_Kind.Count()) {
        const std::int32_t room = std::max({p.kMember, p.Member.Count(), pos - 1}) + 100;
        p.Member.Resize(room);
        p.Member_Kind.Resize(room);
        p.kMember = room;
    }
    p.Member(pos) = entry;
    p.Member_Kind(pos) = kind;
    running = pos;
}

// One polyline segment from p to c with p's bulge: a line, or an arc through both points.
void Segment(const DXF_Vertex& p, const DXF_Vertex& c, std::int32_t& running) {
    const double b = p.Bulge;
    if (std::fabs(b) < EPS_R8) {
        Entity_Line_Group& g = DXF.Line;
        const std::int32_t n = g.nLine + 1;
        if (!g.Used.Allocated() || n > g.Used.Count()) DXF_Resize_Line(g, n + 100);
        g.nLine = n;
        const double v[6] = {p.X, p.Y, p.Z, c.X, c.Y, c.Z};
        for (int k = 0; k < 6; ++k) g.Data(6 * n - 5 + k) = v[k];
        Append_Member(n, 2, running);
        return;
    }
    const double d = (1 / b - b) / 2;
    const double cx = (p.X + c.X - d * (c.Y - p.Y)) / 2;
    const double cy = (p.Y + c.Y + d * (c.X - p.X)) / 2;
    const double centre[3] = {cx, cy, 0};
    const double from[3] = {p.X, p.Y, 0};
    double radius = 0;
    Vec_Dist_R8(centre, from, radius, 2);
    const DXF_Vertex& a = b > 0 ? p : c;
    const double ap[3] = {a.X, a.Y, 0};
    const double xaxis[3] = {cx + 1, cy, 0};
    double start = 0;
    Vertex_Angle(1, ap, centre, xaxis, start);
    double end = start + std::fabs(4 * std::atan(b));
    if (end > TWO_PI) end -= TWO_PI;
    Entity_Arc_Group& g = DXF.Arc;
    const std::int32_t n = g.nArc + 1;
    if (!g.Used.Allocated() || n > g.Used.Count()) DXF_Resize_Arc(g, n + 100);
    g.nArc = n;
    const double v[9] = {cx, cy, 0, radius, start, end, 0, 0, 1};
    for (int k = 0; k < 9; ++k) g.Data(9 * n - 8 + k) = v[k];
    Append_Member(b > 0 ? n : -n, 3, running);
}

// Header of both polyline kinds: pairs up to the code that ends it (10 for LWPOLYLINE, 0 for
// POLYLINE; a LWPOLYLINE without vertices ends at 0 too), which is stepped back over. read is true
// when the polyline is one that is kept: flags 0 or 1, no mesh or surface counts, layer on.
bool Read_Header(DXF_File& file, std::string& text, std::int32_t& row, bool light, std::int32_t& flags,
                 bool& read) {
    flags = 0;
    bool unsupported = false, off = false, looked_up = false;
    for (;;) {
        std::int32_t code = 0;
        if (!DXF_Read_Code(file, code, row)) return false;
        if (code == 0 || (light && code == 10)) break;
        std::int32_t type = 3;
        DXF_Group_Code_Type(code, type);
        if (code == 70) {
            if (!DXF_Read_Int(file, text, flags, row)) return false;
            continue;
        }
        if (!DXF_Read_Line(file, text, row)) return false;
        if (code >= 71 && code <= 74) unsupported = true;
        if (code == 8 && !looked_up) {
            off = DXF_Layer_Off(DXF, text);
            looked_up = true;
        }
    }
    if (!DXF_Step_Back(file, row)) return false;
    read = (flags == 0 || flags == 1) && !unsupported && !off;
    return true;
}

// Ends a polyline whose segments were made: a closed one gets its closing segment and its loop; an
// open one gives its loop number back (its lines and arcs stay as free entities).
void Finish(std::int32_t flags, bool any_vertex, const DXF_Vertex& last, const DXF_Vertex& first,
            std::int32_t entry_members, std::int32_t& running) {
    DXF_PLine_Group& p = DXF.PLine;
    if (flags != 1 || !any_vertex) {
        --p.nPLine;
        return;
    }
    Segment(last, first, running);
    if (p.nPLine > p.First_Member.Count() || p.nPLine > p.Member_Count.Count())
        DXF_Resize_PLine(p, p.nPLine + 100);
    p.First_Member(p.nPLine) = entry_members + 1;
    p.Member_Count(p.nPLine) = running - entry_members;
    p.nMember = running;
}

} // namespace

void DXF_Entity_LWPolyline(DXF_File& file, std::string& text, std::int32_t& row) {
    std::int32_t flags = 0;
    bool read = false;
    if (!Read_Header(file, text, row, true, flags, read)) return;
    if (!read) return DXF_Skip_Entity(file, text, row);
    DXF_PLine_Group& p = DXF.PLine;
    ++p.nPLine;
    const std::int32_t entry = p.nMember;
    std::int32_t running = entry;
    DXF_Vertex current, previous, first;
    bool have_current = false, have_previous = false;
    auto complete = [&](const DXF_Vertex& v) {
        if (have_previous)
            Segment(previous, v, running);
        else
            first = v;
        previous = v;
        have_previous = true;
    };
    for (;;) {
        std::int32_t code = 0;
        if (!DXF_Read_Code(file, code, row)) return;
        if (code == 0) break;
        std::int32_t type = 3;
        DXF_Group_Code_Type(code, type);
        double* target = nullptr;
        if (code == 10) {
            if (have_current) complete(current);
            current = DXF_Vertex{};
            have_current = true;
            target = &current.X;
        } else if (have_current) {
            target = code == 20   ? &current.Y
                     : code == 30 ? &current.Z
                     : code == 42 ? &current.Bulge
                                  : nullptr;
        }
        if (target ? !DXF_Read_Real(file, text, *target, row) : !DXF_Read_Line(file, text, row)) return;
    }
    if (have_current) complete(current);
    if (!DXF_Step_Back(file, row)) return;
    Finish(flags, have_previous, previous, first, entry, running);
}

void DXF_Entity_Polyline(DXF_File& file, std::string& text, std::int32_t& row) {
    std::int32_t flags = 0;
    bool read = false;
    if (!Read_Header(file, text, row, false, flags, read) || !read) return;
    DXF_PLine_Group& p = DXF.PLine;
    ++p.nPLine;
    const std::int32_t entry = p.nMember;
    std::int32_t running = entry;
    DXF_Vertex current, previous, first;
    bool have_first = false;
    text.clear();
    while (!DXF_Starts(text, "SEQEND")) {
        std::int32_t code = 0;
        if (!DXF_Read_Pair(file, code, text, row)) return;
        if (DXF_Trim(text) != "VERTEX") continue;
        previous = current;
        current.Bulge = 0;
        DXF_Read_Vertex(file, text, current, row, "R");
        if (row < 0) return;
        if (have_first) {
            Segment(previous, current, running);
        } else {
            first = current;
            have_first = true;
        }
        text.clear();
    }
    Finish(flags, have_first, current, first, entry, running);
}

void DXF_Entity_Spline(DXF_File& file, std::string& text, std::int32_t& row) {
    std::vector<double> points; // x, y, z per control point, in file order
    std::vector<double> knots;
    std::int32_t flags = 0, degree = 0, n_knot = 0, n_ctrl = 0, n_fit = 0;
    bool off = false, looked_up = false;
    for (;;) {
        std::int32_t code = 0;
        if (!DXF_Read_Code(file, code, row)) return;
        if (code == 0) break;
        std::int32_t type = 3;
        DXF_Group_Code_Type(code, type);
        std::int32_t* count = code == 70   ? &flags
                              : code == 71 ? &degree
                              : code == 72 ? &n_knot
                              : code == 73 ? &n_ctrl
                              : code == 74 ? &n_fit
                                           : nullptr;
        if (count) {
            if (!DXF_Read_Int(file, text, *count, row)) return;
            continue;
        }
        double value = 0;
        if (code == 10) {
            points.insert(points.end(), {0.0, 0.0, 0.0});
            if (!DXF_Read_Real(file, text, value, row)) return;
            points[points.size() - 3] = value;
        } else if ((code == 20 || code == 30) && !points.empty()) {
            if (!DXF_Read_Real(file, text, value, row)) return;
            points[points.size() - (code == 20 ? 2 : 1)] = value;
        } else if (code == 40) {
            if (!DXF_Read_Real(file, text, value, row)) return;
            knots.push_back(value);
        } else {
            if (!DXF_Read_Line(file, text, row)) return;
            if (code == 8 && !looked_up) {
                off = DXF_Layer_Off(DXF, text);
                looked_up = true;
            }
        }
    }
    const std::int32_t n_c = static_cast<std::int32_t>(points.size() / 3);
    const std::int32_t n_s = static_cast<std::int32_t>(knots.size());
    const char* fault = nullptr;
    if (degree < 0 || degree > 255 || flags < 0 || flags > 255 || n_ctrl > 32767 || n_knot > 32767 ||
        n_fit < 0 || n_fit > 32767)
        fault = "SPLINE counts out of range";
    else if (n_knot != degree + 1 + n_ctrl)
        fault = "nKnt /= nDeg+1 + nCPS";
    else if (n_c != n_ctrl)
        fault = "nC /= nCPS";
    else if (n_s != n_knot)
        fault = "nS /= nKnt";
    if (fault) {
        Log_Write(fault);
        Log_Write_Values("", {double(flags), double(degree), double(n_ctrl), double(n_knot), double(n_fit)});
    } else if (!off) {
        DXF_Spline_Group& s = DXF.Spline;
        const std::int32_t i = s.nSpline + 1;
        if (i > s.Flags.Count() || i > s.First_Data.Count()) DXF_Resize_Spline(s, i + 100);
        s.nSpline = i;
        const std::int32_t need = s.nData + 3 * n_ctrl + n_knot;
        if (need > s.kData || need > s.Data.Count()) {
            const std::int32_t room = need + std::max(s.kData, s.Data.Count()) + 100;
            s.Data.Resize(room);
            s.kData = room;
        }
        s.Flags(i) = static_cast<std::uint8_t>(flags);
        s.nDeg(i) = static_cast<std::uint8_t>(degree);
        s.nCPS(i) = static_cast<std::int16_t>(n_ctrl);
        s.nKnt(i) = static_cast<std::int16_t>(n_knot);
        s.nFit(i) = static_cast<std::int16_t>(n_fit);
        s.First_Data(i) = s.nData + 1;
        std::int32_t k = s.nData;
        for (double v : points) s.Data(++k) = v;
        for (double v : knots) s.Data(++k) = v;
        s.nData = need;
    }
    DXF_Step_Back(file, row);
}
