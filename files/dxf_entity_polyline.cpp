// LWPOLYLINE, POLYLINE and SPLINE entities (read only). A polyline becomes lines and arcs (each
// bulge an arc); a closed one also becomes a loop of the DXF record listing its members in order of
// travel, the sign of an arc member telling clockwise travel. A spline is kept as its B-spline
// definition (with its weights when it is rational) when its counts agree.
//
// Polyline vertices lie in the object coordinate system of the polyline's extrusion direction
// (groups 210, 220, 230) at its elevation (LWPOLYLINE group 38; POLYLINE the 30 of its header): the
// lines are stored in world coordinates, the arcs in that object system with that extrusion, as arc
// records are. Entities in paper space (group 67 = 1) are left out.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vector.h"
#include "files/dxf_file.h"
#include "model/dxf/entity_2d.h"
#include "platform/log.h"

namespace {

// The plane of a polyline: its object system and elevation.
struct Polyline_Plane {
    double System[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    bool World = true; // extrusion (0, 0, 1): object and world coordinates agree

    void Set(const double* extrusion) {
        double n[3] = {extrusion[0], extrusion[1], extrusion[2]};
        double u[3];
        int ok = 0;
        Vec_Unit_R8(n, u, ok, 3);
        if (ok != 1) u[0] = 0, u[1] = 0, u[2] = 1;
        World = u[0] == 0 && u[1] == 0 && u[2] == 1;
        DXF_Arbitrary_Axis(u, System);
    }
    // World point of the object point (x, y, z).
    void To_World(double x, double y, double z, double* w) const {
        if (World) {
            w[0] = x, w[1] = y, w[2] = z;
            return;
        }
        for (int k = 0; k < 3; ++k) w[k] = x * System[k] + y * System[3 + k] + z * System[6 + k];
    }
};

// One polyline segment from p to c with p's bulge: a line, or an arc through both points. Members
// are listed only for a closed polyline (list true).
void Segment(const DXF_Vertex& p, const DXF_Vertex& c, const Polyline_Plane& plane, bool list,
             std::int32_t& running) {
    const double p1[2] = {p.X, p.Y}, p2[2] = {c.X, c.Y};
    double arc[9];
    std::int32_t status = 0;
    DXF_Arc_From_Bulge(p1, p2, p.Bulge, arc, status);
    if (status == 0) {
        Entity_Line_Group& g = DXF.Line;
        const std::int32_t n = g.nLine + 1;
        if (n > g.Used.Count()) DXF_Resize_Line(g, DXF_Grown_Capacity(n, g.Used.Count()));
        g.nLine = n;
        plane.To_World(p.X, p.Y, p.Z, g.Data.At(6 * n - 5));
        plane.To_World(c.X, c.Y, c.Z, g.Data.At(6 * n - 2));
        if (list) DXF_Append_PLine_Member(DXF.PLine, n, 2, running);
        return;
    }
    arc[2] = p.Z;
    for (int k = 0; k < 3; ++k) arc[6 + k] = plane.System[6 + k];
    Entity_Arc_Group& g = DXF.Arc;
    const std::int32_t n = g.nArc + 1;
    if (n > g.Used.Count()) DXF_Resize_Arc(g, DXF_Grown_Capacity(n, g.Used.Count()));
    g.nArc = n;
    for (int k = 0; k < 9; ++k) g.Data(9 * n - 8 + k) = arc[k];
    if (list) DXF_Append_PLine_Member(DXF.PLine, p.Bulge > 0 ? n : -n, 3, running);
}

// Makes the segments of a polyline from its vertices; a closed one (flags 1) gets its closing
// segment (by the last vertex's bulge) and its loop.
void Make_Polyline(const std::vector<DXF_Vertex>& vertices, std::int32_t flags, const Polyline_Plane& plane) {
    if (vertices.empty()) return;
    DXF_PLine_Group& p = DXF.PLine;
    const bool closed = flags == 1;
    const std::int32_t entry = p.nMember;
    std::int32_t running = entry;
    for (std::size_t i = 1; i < vertices.size(); ++i)
        Segment(vertices[i - 1], vertices[i], plane, closed, running);
    if (!closed) return;
    Segment(vertices.back(), vertices.front(), plane, true, running);
    const std::int32_t n = p.nPLine + 1;
    if (n > p.First_Member.Count() || n > p.Member_Count.Count())
        DXF_Resize_PLine(p, DXF_Grown_Capacity(n, std::min(p.First_Member.Count(), p.Member_Count.Count())));
    p.nPLine = n;
    p.First_Member(n) = entry + 1;
    p.Member_Count(n) = running - entry;
    p.nMember = running;
}

// Header of both polyline kinds: pairs up to the code that ends it (10 for LWPOLYLINE, 0 for
// POLYLINE; a LWPOLYLINE without vertices ends at 0 too), which is stepped back over. read is true
// when the polyline is one that is kept: flags 0 or 1 (the linetype-generation bit aside, which flags
// loses), no mesh or surface counts, layer on, not in paper space. Extrusion (210, 220, 230) and elevation
// (38, or 30 of a POLYLINE header) are taken.
bool Read_Header(DXF_File& file, std::string& text, std::int32_t& row, bool light, std::int32_t& flags,
                 bool& read, double* extrusion, double& elevation) {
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
        double* real = code == 210                              ? &extrusion[0]
                       : code == 220                            ? &extrusion[1]
                       : code == 230                            ? &extrusion[2]
                       : (code == 38 || (!light && code == 30)) ? &elevation
                                                                : nullptr;
        if (real) {
            if (!DXF_Read_Real(file, text, *real, row)) return false;
            continue;
        }
        if (!DXF_Read_Line(file, text, row)) return false;
        if (code >= 71 && code <= 74) unsupported = true;
        if (code == 8 && !looked_up) {
            off = off || DXF_Layer_Off(DXF, text);
            looked_up = true;
        }
        if (code == 67 && DXF_Paper_Space(text)) off = true;
    }
    if (!DXF_Step_Back(file, row)) return false;
    flags = DXF_Polyline_Shape(flags);
    read = (flags == 0 || flags == 1) && !unsupported && !off;
    return true;
}

} // namespace

std::int32_t DXF_Polyline_Shape(std::int32_t flags) {
    constexpr std::int32_t LINETYPE_GENERATION = 128;
    return flags & ~LINETYPE_GENERATION;
}

void DXF_Entity_LWPolyline(DXF_File& file, std::string& text, std::int32_t& row) {
    std::int32_t flags = 0;
    bool read = false;
    double extrusion[3] = {0, 0, 1}, elevation = 0;
    if (!Read_Header(file, text, row, true, flags, read, extrusion, elevation)) return;
    if (!read) return DXF_Skip_Entity(file, text, row);
    std::vector<DXF_Vertex> vertices;
    bool off = false;
    for (;;) {
        std::int32_t code = 0;
        if (!DXF_Read_Code(file, code, row)) return;
        if (code == 0) break;
        std::int32_t type = 3;
        DXF_Group_Code_Type(code, type);
        double* target = nullptr;
        if (code == 10) {
            vertices.push_back(DXF_Vertex{});
            target = &vertices.back().X;
        } else if (code == 20 || code == 42) {
            if (!vertices.empty()) target = code == 20 ? &vertices.back().Y : &vertices.back().Bulge;
        } else if (code == 210 || code == 220 || code == 230) {
            target = &extrusion[code / 10 - 21];
        } else if (code == 38) {
            target = &elevation;
        }
        if (target) {
            if (!DXF_Read_Real(file, text, *target, row)) return;
        } else {
            if (!DXF_Read_Line(file, text, row)) return;
            if (code == 67 && DXF_Paper_Space(text)) off = true;
        }
    }
    if (!DXF_Step_Back(file, row) || off) return;
    for (DXF_Vertex& v : vertices) v.Z = elevation;
    Polyline_Plane plane;
    plane.Set(extrusion);
    Make_Polyline(vertices, flags, plane);
}

void DXF_Entity_Polyline(DXF_File& file, std::string& text, std::int32_t& row) {
    std::int32_t flags = 0;
    bool read = false;
    double extrusion[3] = {0, 0, 1}, elevation = 0;
    if (!Read_Header(file, text, row, false, flags, read, extrusion, elevation) || !read) return;
    std::vector<DXF_Vertex> vertices;
    // A vertex that gives no coordinate keeps the previous vertex's. The vertices of a 2-D polyline
    // lie at the elevation of its header, whatever z they carry.
    DXF_Vertex current;
    text.clear();
    while (!DXF_Starts(text, "SEQEND")) {
        std::int32_t code = 0;
        if (!DXF_Read_Pair(file, code, text, row)) return;
        if (DXF_Trim(text) != "VERTEX") continue;
        current.Bulge = 0;
        DXF_Read_Vertex(file, text, current, row, "R");
        if (row < 0) return;
        vertices.push_back(current);
        vertices.back().Z = elevation;
        text.clear();
    }
    Polyline_Plane plane;
    plane.Set(extrusion);
    Make_Polyline(vertices, flags, plane);
}

void DXF_Entity_Spline(DXF_File& file, std::string& text, std::int32_t& row) {
    std::vector<double> points; // x, y, z per control point, in file order
    std::vector<double> knots;
    std::vector<double> weights;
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
        } else if (code == 40 || code == 41) {
            if (!DXF_Read_Real(file, text, value, row)) return;
            (code == 40 ? knots : weights).push_back(value);
        } else {
            if (!DXF_Read_Line(file, text, row)) return;
            if (code == 8 && !looked_up) {
                off = off || DXF_Layer_Off(DXF, text);
                looked_up = true;
            }
            if (code == 67 && DXF_Paper_Space(text)) off = true;
        }
    }
    const std::int32_t n_c = static_cast<std::int32_t>(points.size() / 3);
    const std::int32_t n_s = static_cast<std::int32_t>(knots.size());
    const std::int32_t n_w = static_cast<std::int32_t>(weights.size());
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
    else if (n_w != 0 && n_w != n_ctrl)
        fault = "nWgt /= nCPS";
    else if (std::any_of(weights.begin(), weights.end(), [](double w) { return !(w > 0); }))
        fault = "SPLINE weight <= 0";
    if (fault) {
        Log_Write(fault);
        Log_Write_Values(
            "", {double(flags), double(degree), double(n_ctrl), double(n_knot), double(n_fit), double(n_w)});
    } else if (!off) {
        DXF_Spline_Group& s = DXF.Spline;
        const std::int32_t i = s.nSpline + 1;
        const int room = std::min({s.Flags.Count(), s.nDeg.Count(), s.nCPS.Count(), s.nKnt.Count(),
                                   s.nFit.Count(), s.nWgt.Count(), s.First_Data.Count()});
        if (i > room) DXF_Resize_Spline(s, DXF_Grown_Capacity(i, room));
        s.nSpline = i;
        const std::int64_t need = static_cast<std::int64_t>(s.nData) + 3 * n_ctrl + n_knot + n_w;
        if (need > s.kData || need > s.Data.Count()) {
            const int room_data = DXF_Grown_Capacity(need, std::max(s.kData, s.Data.Count()));
            s.Data.Resize(room_data);
            s.kData = room_data;
        }
        s.Flags(i) = static_cast<std::uint8_t>(flags);
        s.nDeg(i) = static_cast<std::uint8_t>(degree);
        s.nCPS(i) = static_cast<std::int16_t>(n_ctrl);
        s.nKnt(i) = static_cast<std::int16_t>(n_knot);
        s.nFit(i) = static_cast<std::int16_t>(n_fit);
        s.nWgt(i) = static_cast<std::int16_t>(n_w);
        s.First_Data(i) = s.nData + 1;
        std::int32_t k = s.nData;
        for (double v : points) s.Data(++k) = v;
        for (double v : knots) s.Data(++k) = v;
        for (double v : weights) s.Data(++k) = v;
        s.nData = static_cast<std::int32_t>(need);
    }
    DXF_Step_Back(file, row);
}
