#include "files/dxf_blocks.h"

#include <cmath>

#include "base/matrix_transform.h"
#include "base/vector.h"
#include "model/entity_2d.h"

namespace {

// The record's counts before a block is read, to know what it added and to take it back.
struct Counts {
    std::int32_t nPoint, nLine, nArc, nCircle, nPLine, nMember, nSpline, nData;
};

Counts Take_Counts() {
    return {DXF.Point.nPoint, DXF.Line.nLine,    DXF.Arc.nArc,       DXF.Circle.nCircle,
            DXF.PLine.nPLine, DXF.PLine.nMember, DXF.Spline.nSpline, DXF.Spline.nData};
}

void Restore_Counts(const Counts& c) {
    DXF.Point.nPoint = c.nPoint;
    DXF.Line.nLine = c.nLine;
    DXF.Arc.nArc = c.nArc;
    DXF.Circle.nCircle = c.nCircle;
    DXF.PLine.nPLine = c.nPLine;
    DXF.PLine.nMember = c.nMember;
    DXF.Spline.nSpline = c.nSpline;
    DXF.Spline.nData = c.nData;
}

double Dot(const double* a, const double* b) {
    double d = 0;
    Vec_Dot_R8(a, b, d, 3);
    return d;
}

// Makes a a unit vector; false, with a left as it was, when it is too short for one.
bool Unit(double* a) {
    double u[3];
    int status = 0;
    Vec_Unit_R8(a, u, status, 3);
    if (status != 1) return false;
    for (int i = 0; i < 3; ++i) a[i] = u[i];
    return true;
}

// The placement of one insert: p -> ((p - B) s + P) M, M the rotation by the insert's angle about
// its extrusion direction through P.
struct Placement {
    double Base[3];
    double Scale[3];
    double M[16];
    double Largest = 1;
    bool Uniform = true;

    void Point(double* p) const {
        double row[4], out[4];
        for (int i = 0; i < 3; ++i) row[i] = (p[i] - Base[i]) * Scale[i] + Insert[i];
        row[3] = 1;
        Mat_Mul(row, M, out, 1, 4, 4);
        for (int i = 0; i < 3; ++i) p[i] = out[i];
    }
    // Image of a direction (the linear part of Point).
    void Vector(const double* v, double* out) const {
        double a[3] = {Base[0], Base[1], Base[2]};
        double b[3] = {Base[0] + v[0], Base[1] + v[1], Base[2] + v[2]};
        Point(a);
        Point(b);
        for (int i = 0; i < 3; ++i) out[i] = b[i] - a[i];
    }

    double Insert[3];
};

Placement Make_Placement(std::int32_t k, const double* base) {
    Placement t;
    const double* v = DXF.Insert.Data.At(DXF_Insert_Stride * (k - 1) + 1);
    for (int i = 0; i < 3; ++i) {
        t.Base[i] = base[i];
        t.Insert[i] = v[i];
        t.Scale[i] = std::fabs(v[3 + i]) < EPS_R8 ? 1.0 : v[3 + i];
    }
    double smin = t.Scale[0], smax = t.Scale[0];
    for (int i = 1; i < 3; ++i) {
        smin = std::min(smin, t.Scale[i]);
        smax = std::max(smax, t.Scale[i]);
    }
    t.Uniform = std::fabs(smax - smin) <= EPS_R8;
    t.Largest = t.Uniform ? std::fabs(t.Scale[0]) : std::max(std::fabs(smin), std::fabs(smax));
    double axis[3] = {v[7], v[8], v[9]};
    if (!Unit(axis)) axis[0] = 0, axis[1] = 0, axis[2] = 1;
    Mat_Rotation(2, t.Insert, axis, v[6], t.M);
    return t;
}

// Places an arc or circle record (centre in its object system, radius, start and end angle,
// extrusion). The centre and the start point are placed in world coordinates; the new extrusion is
// the image of the old object plane (it turns over under a mirroring scale), so the sweep is kept.
void Place_Arc(const Placement& t, double* arc, bool circle) {
    double system[9];
    DXF_Arbitrary_Axis(arc + 6, system);
    const double* ax = system;
    const double* ay = system + 3;
    const double* n = system + 6;
    double centre[3], start[3];
    for (int i = 0; i < 3; ++i) centre[i] = arc[0] * ax[i] + arc[1] * ay[i] + arc[2] * n[i];
    const double r = arc[3];
    double sweep = arc[5] - arc[4];
    if (sweep < 0) sweep += 2 * PI_R8;
    for (int i = 0; i < 3; ++i)
        start[i] = centre[i] + r * (std::cos(arc[4]) * ax[i] + std::sin(arc[4]) * ay[i]);
    t.Point(centre);
    t.Point(start);
    double u[3], w[3], normal[3];
    t.Vector(ax, u);
    t.Vector(ay, w);
    Vec_Cross_R8(u, w, normal, 3);
    if (!Unit(normal)) {
        for (int i = 0; i < 3; ++i) normal[i] = n[i];
        Unit(normal);
    }
    double frame[9];
    DXF_Arbitrary_Axis(normal, frame);
    double d[3] = {start[0] - centre[0], start[1] - centre[1], start[2] - centre[2]};
    double angle = std::atan2(Dot(d, frame + 3), Dot(d, frame));
    if (angle < 0) angle += 2 * PI_R8;
    if (angle < 1e-10 || 2 * PI_R8 - angle < 1e-10) angle = 0;
    arc[0] = Dot(centre, frame);
    arc[1] = Dot(centre, frame + 3);
    arc[2] = Dot(centre, frame + 6);
    arc[3] = r * t.Largest;
    arc[4] = circle ? 0.0 : angle;
    arc[5] = circle ? 2 * PI_R8 : angle + sweep;
    for (int i = 0; i < 3; ++i) arc[6 + i] = normal[i];
}

void Place_Added(const Placement& t, const Counts& from) {
    for (std::int32_t i = from.nPoint + 1; i <= DXF.Point.nPoint; ++i) t.Point(DXF.Point.Data.At(3 * i - 2));
    for (std::int32_t i = from.nLine + 1; i <= DXF.Line.nLine; ++i) {
        t.Point(DXF.Line.Data.At(6 * i - 5));
        t.Point(DXF.Line.Data.At(6 * i - 2));
    }
    for (std::int32_t i = from.nArc + 1; i <= DXF.Arc.nArc; ++i)
        Place_Arc(t, DXF.Arc.Data.At(9 * i - 8), false);
    for (std::int32_t i = from.nCircle + 1; i <= DXF.Circle.nCircle; ++i)
        Place_Arc(t, DXF.Circle.Data.At(9 * i - 8), true);
    // B-splines follow an affine map of their control points; the knots stay.
    for (std::int32_t i = from.nSpline + 1; i <= DXF.Spline.nSpline; ++i) {
        const std::int32_t first = DXF.Spline.First_Data(i);
        for (std::int32_t c = 0; c < DXF.Spline.nCPS(i); ++c) {
            const std::int32_t at = first + 3 * c;
            if (at < 1 || at + 2 > DXF.Spline.Data.Count()) break;
            t.Point(DXF.Spline.Data.At(at));
        }
    }
}

// Entity readers a block's group 0 names lead to.
void Read_Block_Entity(DXF_File& file, std::string& text, std::int32_t& row, std::string_view word) {
    if (word == "POINT")
        DXF_Entity_Point(file, text, row, "R");
    else if (word == "LINE")
        DXF_Entity_Line(file, text, row, "R");
    else if (word == "ARC")
        DXF_Entity_Arc(file, text, row, "R");
    else if (word == "CIRCLE")
        DXF_Entity_Circle(file, text, row, "R");
    else if (word == "POLYLINE")
        DXF_Entity_Polyline(file, text, row);
    else if (word == "LWPOLYLINE")
        DXF_Entity_LWPolyline(file, text, row);
    else if (word == "SPLINE")
        DXF_Entity_Spline(file, text, row);
}

} // namespace

void DXF_Read_Insert(DXF_File& file, std::string& text, std::int32_t& row) {
    if (row < 0) return;
    double values[DXF_Insert_Stride] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    Fixed_Text<DXF_Text_Length> name;
    bool skip = false;
    std::int32_t code = 0;
    if (!DXF_Read_Code(file, code, row)) return;
    while (code != 0) {
        std::int32_t type = 0;
        DXF_Group_Code_Type(code, type);
        int slot = -1;
        if (type == 2) {
            static constexpr std::int32_t codes[DXF_Insert_Stride] = {10, 20, 30,  41,  42,
                                                                      43, 50, 210, 220, 230};
            for (int i = 0; i < DXF_Insert_Stride; ++i)
                if (codes[i] == code) slot = i;
        }
        if (slot >= 0) {
            if (!DXF_Read_Real(file, text, values[slot], row)) return;
        } else {
            if (!DXF_Read_Line(file, text, row)) return;
            if (type == 3 && code == 2) {
                const std::string_view value = DXF_Trim(text);
                if (DXF_Starts(value, "*D") || DXF_Starts(value, "*X")) skip = true;
                name.Set(value);
            }
        }
        if (!DXF_Read_Code(file, code, row)) return;
    }
    if (!DXF_Step_Back(file, row)) return;
    // Without a block name there is nothing to expand.
    if (skip || name.View().empty()) return;
    DXF_Insert_Group& g = DXF.Insert;
    const std::int32_t n = g.nInsert + 1;
    if (n > g.Block_Name.Count()) DXF_Resize_Insert(g, n + 100);
    g.nInsert = n;
    g.Block_Name(n) = name;
    for (int i = 0; i < DXF_Insert_Stride; ++i) g.Data(DXF_Insert_Stride * (n - 1) + 1 + i) = values[i];
}

void DXF_Expand_Block(DXF_File& file, std::string& text, std::int32_t k, std::int32_t& row,
                      std::int32_t& done) {
    done = 0;
    if (row < 0 || k < 1 || k > DXF.Insert.nInsert) return;
    const Counts start = Take_Counts();
    const Fixed_Text<DXF_Text_Length> wanted = DXF.Insert.Block_Name(k);
    double base[3] = {0, 0, 0};
    // Only the BLOCK record's own groups (the header, up to the first entity) name the block, give
    // its base point and its layer; the groups of entities that no reader takes are passed over.
    bool header = true, matched = false, skip = false;
    std::string value;
    for (;;) {
        std::int32_t code = 0;
        if (!DXF_Read_Code(file, code, row)) return;
        std::int32_t type = 0;
        DXF_Group_Code_Type(code, type);
        if (code == 0) {
            if (!DXF_Read_Line(file, text, row)) return;
            if (DXF_Starts(text, "ENDBLK")) break;
            const std::string_view word = DXF_Trim(text);
            if (word == "BLOCK") {
                header = true;
                matched = skip = false;
                base[0] = base[1] = base[2] = 0;
                continue;
            }
            header = false;
            // A definition cut short by the end of its section adds nothing.
            if (word == "ENDSEC" || DXF_Starts(text, "EOF")) {
                Restore_Counts(start);
                return;
            }
            if (matched && !skip) {
                Read_Block_Entity(file, text, row, word);
                if (row < 0) return;
            }
            continue;
        }
        if (header && type == 2 && (code == 10 || code == 20 || code == 30)) {
            if (!DXF_Read_Real(file, value, base[code / 10 - 1], row)) return;
            continue;
        }
        if (!DXF_Read_Line(file, value, row)) return;
        if (!header || type != 3) continue;
        if (code == 2 || code == 3) {
            const Fixed_Text<DXF_Text_Length> name(DXF_Trim(value));
            if (name.View().empty()) continue;
            if (name.View() == wanted.View()) {
                matched = true;
            } else if (!skip) {
                return;
            }
        } else if (code == 8 && !skip && DXF.Layer.nLayer > 0 && DXF_Layer_Off(DXF, value)) {
            skip = true;
        }
    }
    if (!matched || skip) {
        Restore_Counts(start);
        return;
    }
    const Placement t = Make_Placement(k, base);
    Place_Added(t, start);
    done = 1;
}

void DXF_Expand_Inserts(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (row < 0 || mode != "R" || DXF.Insert.nInsert <= 0) return;
    const std::int32_t n = DXF.Insert.nInsert;
    for (std::int32_t k = 1; k <= n; ++k) {
        DXF_Rewind(file);
        row = 0;
        text.clear();
        while (!DXF_Starts(text, "EOF")) {
            if (!DXF_Read_Line(file, text, row)) return;
            text = std::string(DXF_Trim(text));
            if (!DXF_Starts(text, "BLOCK")) continue;
            std::int32_t done = 0;
            DXF_Expand_Block(file, text, k, row, done);
            if (row < 0) return;
            if (done == 1) break;
        }
    }
}
