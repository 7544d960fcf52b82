// The plan of a DXF write, so that what is written reads back whole (files/dxf_write.h), and the
// POLYLINE and block entities it adds to the plain ones.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/vector.h"
#include "files/dxf_file.h"
#include "files/dxf_same.h"
#include "files/dxf_write.h"
#include "model/dxf/entity_2d.h"

namespace {

// The reader's tolerance (1e-4) with a margin for the rounding of the written digits.
constexpr double TWIN = 1.01e-4;
constexpr const char* BLOCK_NAME = "COINCIDENT";

double Dxf_Write_Plan_Distance(const double* a, const double* b) {
    double d = 0;
    Vec_Dist_R8(a, b, d, 3);
    return d;
}

double Sweep_Of(const double* arc) {
    double sweep = arc[5] - arc[4];
    if (sweep < 0) sweep += TWO_PI_R8;
    return sweep;
}

// Extrusion along +z (1) or -z (-1) within rounding, else 0.
int Dxf_Write_Plan_Upright(const double* arc) {
    const double n = std::sqrt(arc[6] * arc[6] + arc[7] * arc[7] + arc[8] * arc[8]);
    if (!(n > 0) || std::fabs(arc[6]) > 1e-12 * n || std::fabs(arc[7]) > 1e-12 * n) return 0;
    return arc[8] > 0 ? 1 : -1;
}

// One vertex of a written polyline: its object coordinates and the bulge of the segment from it.
struct Vertex {
    double X, Y, Bulge;
};

// A polyline to write: its vertices, closed or not, its elevation and extrusion.
struct Polyline {
    std::vector<Vertex> Vertices;
    bool Closed = false;
    double Elevation = 0;
    double Extrusion[3] = {0, 0, 1};
};

// One member of a loop in its direction of travel: its ends (world) and the bulge of its segment
// in the plane seen from +z.
struct Travel {
    double Start[3], End[3];
    double Bulge = 0;
    bool Line = true;
};

// The members of loop p in order of travel; false when the loop cannot be one closed polyline about
// +z (a member that does not exist, an arc tilted out of the plane or of a whole turn, members off
// the loop's elevation or not meeting end to end).
bool Loop_Travel(std::int32_t p, std::vector<Travel>& out, double& elevation) {
    const DXF_PLine_Group& g = DXF.PLine;
    out.clear();
    if (p > std::min(g.First_Member.Count(), g.Member_Count.Count())) return false;
    const std::int32_t first = g.First_Member(p), count = g.Member_Count(p);
    if (count < 1 || first < 1 ||
        first + count - 1 > std::min({g.nMember, g.Member.Count(), g.Member_Kind.Count()}))
        return false;
    for (std::int32_t m = first; m < first + count; ++m) {
        const double v = g.Member(m);
        const std::int32_t e = static_cast<std::int32_t>(std::fabs(v));
        Travel t;
        if (g.Member_Kind(m) == 2) {
            if (e < 1 || e > DXF.Line.nLine) return false;
            const double* l = DXF.Line.Data.At(6 * e - 5);
            std::copy(l, l + 3, t.Start);
            std::copy(l + 3, l + 6, t.End);
        } else if (g.Member_Kind(m) == 3) {
            if (e < 1 || e > DXF.Arc.nArc) return false;
            const double* arc = DXF.Arc.Data.At(9 * e - 8);
            const int up = Dxf_Write_Plan_Upright(arc);
            const double sweep = Sweep_Of(arc);
            if (up == 0 || !(sweep < TWO_PI_R8 - 1e-9)) return false;
            double centre[3], s[3], en[3];
            DXF_Arc_World_Points(arc, centre, s, en);
            const bool forward = v > 0;
            std::copy(forward ? s : en, (forward ? s : en) + 3, t.Start);
            std::copy(forward ? en : s, (forward ? en : s) + 3, t.End);
            // Counter-clockwise about its extrusion; about -z that is clockwise seen from +z.
            t.Bulge = (forward ? 1 : -1) * up * std::tan(sweep / 4);
            t.Line = false;
        } else {
            return false;
        }
        out.push_back(t);
    }
    double size = 1;
    for (const Travel& t : out)
        for (int k = 0; k < 3; ++k) size = std::max({size, std::fabs(t.Start[k]), std::fabs(t.End[k])});
    const double tol = 1e-9 * size;
    // A line may be stored either way round: the first runs towards the second member, every other
    // one on from the member before it.
    const auto meets = [tol](const double* a, const double* b) {
        return Dxf_Write_Plan_Distance(a, b) <= tol;
    };
    const auto turn = [](Travel& t) { std::swap_ranges(t.Start, t.Start + 3, t.End); };
    const std::size_t n = out.size();
    if (n > 1 && out[0].Line && !meets(out[0].End, out[1].Start) &&
        !(out[1].Line && meets(out[0].End, out[1].End)))
        turn(out[0]);
    for (std::size_t i = 1; i < n; ++i)
        if (out[i].Line && !meets(out[i - 1].End, out[i].Start)) turn(out[i]);
    elevation = out[0].Start[2];
    for (std::size_t i = 0; i < n; ++i) {
        const Travel& t = out[i];
        if (!meets(t.End, out[(i + 1) % n].Start)) return false;
        if (std::fabs(t.Start[2] - elevation) > tol || std::fabs(t.End[2] - elevation) > tol) return false;
    }
    return true;
}

// An entity with a value that is not finite is written as its own entity, whose writer refuses it
// by its name.
bool Finite(const double* v, int n) {
    return std::all_of(v, v + n, [](double x) { return std::isfinite(x); });
}

// The reader keeps a line only when it is longer than 1e-4.
bool Too_Short(const double* line) { return !(Dxf_Write_Plan_Distance(line, line + 3) > TWIN); }
bool Too_Small_Arc(const double* arc) { return !(arc[3] > TWIN && arc[3] * Sweep_Of(arc) > TWIN); }

// World centre of an arc or circle record.
void Centre_Of(const double* arc, double* centre) {
    double s[3], e[3];
    DXF_Arc_World_Points(arc, centre, s, e);
}

// Writes one polyline with its vertices; false after a failed write.
bool Write_Polyline(DXF_File& file, const Polyline& p, std::int32_t& row) {
    if (!DXF_Write_Pair(file, 0, "POLYLINE", row) || !DXF_Write_Handle(file, row) ||
        !DXF_Write_Pair(file, 8, "0", row) || !DXF_Write_Int_Pair(file, 66, 1, row) ||
        !DXF_Write_Real_Pair(file, 10, 0, row) || !DXF_Write_Real_Pair(file, 20, 0, row) ||
        !DXF_Write_Real_Pair(file, 30, p.Elevation, row) ||
        !DXF_Write_Int_Pair(file, 70, p.Closed ? 1 : 0, row))
        return false;
    if (!(p.Extrusion[0] == 0 && p.Extrusion[1] == 0 && p.Extrusion[2] == 1))
        for (int k = 0; k < 3; ++k)
            if (!DXF_Write_Real_Pair(file, 210 + 10 * k, p.Extrusion[k], row)) return false;
    for (const Vertex& v : p.Vertices) {
        if (!DXF_Write_Pair(file, 0, "VERTEX", row) || !DXF_Write_Handle(file, row) ||
            !DXF_Write_Pair(file, 8, "0", row) || !DXF_Write_Real_Pair(file, 10, v.X, row) ||
            !DXF_Write_Real_Pair(file, 20, v.Y, row) || !DXF_Write_Real_Pair(file, 30, p.Elevation, row))
            return false;
        if (v.Bulge != 0 && !DXF_Write_Real_Pair(file, 42, v.Bulge, row)) return false;
    }
    return DXF_Write_Pair(file, 0, "SEQEND", row) && DXF_Write_Handle(file, row) &&
           DXF_Write_Pair(file, 8, "0", row);
}

// A line as an open polyline of its one segment: in the plane about +z when it lies level, else in
// a plane about an extrusion square to it, where both its ends have the same elevation.
Polyline Line_Polyline(const double* line) {
    Polyline p;
    const double d[3] = {line[3] - line[0], line[4] - line[1], line[5] - line[2]};
    if (line[2] != line[5]) {
        const double up[3] = {0, 0, 1};
        double side[3], n[3];
        Vec_Cross_R8(up, d, side, 3);
        double length = 0;
        Vec_Norm_R8(side, length, 3);
        if (length > 0) {
            Vec_Cross_R8(d, side, n, 3);
        } else {
            n[0] = 1, n[1] = 0, n[2] = 0; // an upright line
        }
        int ok = 0;
        Vec_Unit_R8(n, p.Extrusion, ok, 3);
    }
    double system[9];
    DXF_Arbitrary_Axis(p.Extrusion, system);
    const bool world = p.Extrusion[0] == 0 && p.Extrusion[1] == 0 && p.Extrusion[2] == 1;
    for (int end = 0; end < 2; ++end) {
        const double* q = line + 3 * end;
        double o[3] = {q[0], q[1], q[2]};
        if (!world)
            for (int k = 0; k < 3; ++k)
                o[k] = q[0] * system[3 * k] + q[1] * system[3 * k + 1] + q[2] * system[3 * k + 2];
        p.Vertices.push_back({o[0], o[1], 0});
        if (end == 0) p.Elevation = o[2];
    }
    return p;
}

// An arc as an open polyline of its one segment, in its own object system.
Polyline Arc_Polyline(const double* arc) {
    Polyline p;
    int ok = 0;
    const double n[3] = {arc[6], arc[7], arc[8]};
    Vec_Unit_R8(n, p.Extrusion, ok, 3);
    if (ok != 1) p.Extrusion[0] = 0, p.Extrusion[1] = 0, p.Extrusion[2] = 1;
    p.Elevation = arc[2];
    const double sweep = Sweep_Of(arc);
    p.Vertices.push_back(
        {arc[0] + arc[3] * std::cos(arc[4]), arc[1] + arc[3] * std::sin(arc[4]), std::tan(sweep / 4)});
    p.Vertices.push_back(
        {arc[0] + arc[3] * std::cos(arc[4] + sweep), arc[1] + arc[3] * std::sin(arc[4] + sweep), 0});
    return p;
}

bool Block_Needed(const DXF_File& file) {
    for (std::uint8_t f : file.Point_Form)
        if (f == DXF_FORM_BLOCK) return true;
    for (std::uint8_t f : file.Arc_Form)
        if (f == DXF_FORM_BLOCK) return true;
    for (std::uint8_t f : file.Circle_Form)
        if (f == DXF_FORM_BLOCK) return true;
    return false;
}

} // namespace

void DXF_Plan_Write(DXF_File& file) {
    const std::int32_t n_point = std::min(DXF.Point.nPoint, DXF.Point.Data.Count() / 3);
    const std::int32_t n_line = std::min(DXF.Line.nLine, DXF.Line.Data.Count() / 6);
    const std::int32_t n_arc = std::min(DXF.Arc.nArc, DXF.Arc.Data.Count() / 9);
    const std::int32_t n_circle = std::min(DXF.Circle.nCircle, DXF.Circle.Data.Count() / 9);
    file.Point_Form.assign(static_cast<std::size_t>(std::max(n_point, 0)) + 1, DXF_FORM_ENTITY);
    file.Line_Form.assign(static_cast<std::size_t>(std::max(n_line, 0)) + 1, DXF_FORM_ENTITY);
    file.Arc_Form.assign(static_cast<std::size_t>(std::max(n_arc, 0)) + 1, DXF_FORM_ENTITY);
    file.Circle_Form.assign(static_cast<std::size_t>(std::max(n_circle, 0)) + 1, DXF_FORM_ENTITY);
    file.Loops.clear();

    // Closed loops whose members are in use by no loop before them.
    std::vector<Travel> travel;
    for (std::int32_t p = 1; p <= DXF.PLine.nPLine; ++p) {
        double elevation = 0;
        if (!Loop_Travel(p, travel, elevation)) continue;
        const std::int32_t first = DXF.PLine.First_Member(p), count = DXF.PLine.Member_Count(p);
        bool free = true;
        for (std::int32_t m = first; m < first + count && free; ++m) {
            const auto e = static_cast<std::size_t>(std::fabs(DXF.PLine.Member(m)));
            free = (DXF.PLine.Member_Kind(m) == 2 ? file.Line_Form[e] : file.Arc_Form[e]) == DXF_FORM_ENTITY;
        }
        if (!free) continue;
        for (std::int32_t m = first; m < first + count; ++m) {
            const auto e = static_cast<std::size_t>(std::fabs(DXF.PLine.Member(m)));
            (DXF.PLine.Member_Kind(m) == 2 ? file.Line_Form[e] : file.Arc_Form[e]) = DXF_FORM_LOOP;
        }
        file.Loops.push_back(p);
    }

    // Each kind in the order it is written: an entity near one written before it as its own entity
    // would be dropped.
    DXF_Near_Grid lines(TWIN);
    for (std::int32_t i = 1; i <= n_line; ++i) {
        if (file.Line_Form[static_cast<std::size_t>(i)] != DXF_FORM_ENTITY) continue;
        const double* l = DXF.Line.Data.At(6 * i - 5);
        if (!Finite(l, 6)) continue;
        bool twin = Too_Short(l);
        lines.Near(l, [&](std::int32_t j) {
            const double* o = DXF.Line.Data.At(6 * j - 5);
            twin = twin ||
                   (Dxf_Write_Plan_Distance(l, o) < TWIN && Dxf_Write_Plan_Distance(l + 3, o + 3) < TWIN) ||
                   (Dxf_Write_Plan_Distance(l, o + 3) < TWIN && Dxf_Write_Plan_Distance(l + 3, o) < TWIN);
        });
        if (twin) {
            file.Line_Form[static_cast<std::size_t>(i)] = DXF_FORM_POLYLINE;
        } else {
            lines.Add(l, i);
            lines.Add(l + 3, i);
        }
    }
    DXF_Near_Grid arcs(TWIN);
    for (std::int32_t i = 1; i <= n_arc; ++i) {
        if (file.Arc_Form[static_cast<std::size_t>(i)] != DXF_FORM_ENTITY) continue;
        const double* a = DXF.Arc.Data.At(9 * i - 8);
        if (!Finite(a, 9)) continue;
        double centre[3];
        Centre_Of(a, centre);
        bool twin = Too_Small_Arc(a);
        arcs.Near(centre, [&](std::int32_t j) {
            const double* o = DXF.Arc.Data.At(9 * j - 8);
            double c[3];
            Centre_Of(o, c);
            twin = twin || (Dxf_Write_Plan_Distance(centre, c) < TWIN && std::fabs(a[3] - o[3]) < TWIN);
        });
        // A whole turn is no one segment: it goes into the block, as a coincident circle does.
        if (twin) {
            file.Arc_Form[static_cast<std::size_t>(i)] =
                Sweep_Of(a) < TWO_PI_R8 - 1e-9 ? DXF_FORM_POLYLINE : DXF_FORM_BLOCK;
        } else {
            arcs.Add(centre, i);
        }
    }
    DXF_Near_Grid points(TWIN);
    for (std::int32_t i = 1; i <= n_point; ++i) {
        const double* q = DXF.Point.Data.At(3 * i - 2);
        bool twin = false;
        points.Near(q, [&](std::int32_t j) {
            twin = twin || Dxf_Write_Plan_Distance(q, DXF.Point.Data.At(3 * j - 2)) < TWIN;
        });
        if (twin)
            file.Point_Form[static_cast<std::size_t>(i)] = DXF_FORM_BLOCK;
        else
            points.Add(q, i);
    }
    DXF_Near_Grid circles(TWIN);
    for (std::int32_t i = 1; i <= n_circle; ++i) {
        const double* c = DXF.Circle.Data.At(9 * i - 8);
        double centre[3];
        Centre_Of(c, centre);
        bool twin = false;
        circles.Near(centre, [&](std::int32_t j) {
            const double* o = DXF.Circle.Data.At(9 * j - 8);
            double oc[3];
            Centre_Of(o, oc);
            twin = twin || (Dxf_Write_Plan_Distance(centre, oc) < TWIN && std::fabs(c[3] - o[3]) < TWIN);
        });
        if (twin)
            file.Circle_Form[static_cast<std::size_t>(i)] = DXF_FORM_BLOCK;
        else
            circles.Add(centre, i);
    }
}

void DXF_Write_Plan_Block(DXF_File& file, std::int32_t& row) {
    if (row < 0 || !Block_Needed(file)) return;
    if (!DXF_Write_Pair(file, 0, "BLOCK", row) || !DXF_Write_Handle(file, row) ||
        !DXF_Write_Pair(file, 8, "0", row) || !DXF_Write_Pair(file, 2, BLOCK_NAME, row) ||
        !DXF_Write_Int_Pair(file, 70, 0, row) || !DXF_Write_Real_Pair(file, 10, 0, row) ||
        !DXF_Write_Real_Pair(file, 20, 0, row) || !DXF_Write_Real_Pair(file, 30, 0, row) ||
        !DXF_Write_Pair(file, 3, BLOCK_NAME, row))
        return;
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(file.Point_Form.size()); ++i)
        if (file.Point_Form[static_cast<std::size_t>(i)] == DXF_FORM_BLOCK &&
            !DXF_Write_Point_Entity(file, i, row))
            return;
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(file.Arc_Form.size()); ++i)
        if (file.Arc_Form[static_cast<std::size_t>(i)] == DXF_FORM_BLOCK &&
            !DXF_Write_Arc_Entity(file, i, row))
            return;
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(file.Circle_Form.size()); ++i)
        if (file.Circle_Form[static_cast<std::size_t>(i)] == DXF_FORM_BLOCK &&
            !DXF_Write_Circle_Entity(file, i, row))
            return;
    if (DXF_Write_Pair(file, 0, "ENDBLK", row) && DXF_Write_Handle(file, row))
        DXF_Write_Pair(file, 8, "0", row);
}

void DXF_Write_Plan_Polylines(DXF_File& file, std::int32_t& row) {
    if (row < 0) return;
    std::vector<Travel> travel;
    for (const std::int32_t p : file.Loops) {
        const DXF_Item_Scope item(file, DXF_TEXT_ITEM_LOOP_POLYLINE, std::to_string(p));
        Polyline poly;
        poly.Closed = true;
        if (!Loop_Travel(p, travel, poly.Elevation)) continue;
        for (const Travel& t : travel) poly.Vertices.push_back({t.Start[0], t.Start[1], t.Bulge});
        if (!Write_Polyline(file, poly, row)) return;
    }
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(file.Line_Form.size()); ++i) {
        if (file.Line_Form[static_cast<std::size_t>(i)] != DXF_FORM_POLYLINE) continue;
        const DXF_Item_Scope item(file, DXF_TEXT_ITEM_CURVE_POLYLINE, "LINE", std::to_string(i));
        if (!Write_Polyline(file, Line_Polyline(DXF.Line.Data.At(6 * i - 5)), row)) return;
    }
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(file.Arc_Form.size()); ++i) {
        if (file.Arc_Form[static_cast<std::size_t>(i)] != DXF_FORM_POLYLINE) continue;
        const DXF_Item_Scope item(file, DXF_TEXT_ITEM_CURVE_POLYLINE, "ARC", std::to_string(i));
        if (!Write_Polyline(file, Arc_Polyline(DXF.Arc.Data.At(9 * i - 8)), row)) return;
    }
    if (!Block_Needed(file)) return;
    if (DXF_Write_Pair(file, 0, "INSERT", row) && DXF_Write_Handle(file, row) &&
        DXF_Write_Pair(file, 8, "0", row) && DXF_Write_Pair(file, 2, BLOCK_NAME, row) &&
        DXF_Write_Real_Pair(file, 10, 0, row) && DXF_Write_Real_Pair(file, 20, 0, row))
        DXF_Write_Real_Pair(file, 30, 0, row);
}
