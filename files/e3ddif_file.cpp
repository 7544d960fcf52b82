/*
 * Writes the 3-D elastic input files, one entry per body of a run, and can first replace the mesh
 * of the symmetry plane entries by a plain rectangle. The die and springback files share
 * E3D_Input_Write, which passes each body to Write_Entry and stops at the first failed line.
 * E3D_Plane_Rectangles edits the run in place, so it has to come before the write to show in the
 * file. It works through the shared Current_Plane, which Find_Plane must set before the extents
 * are measured.
 */
#include "files/e3ddif_file.h"

#include "base/current_plane.h"
#include "base/plane_range.h"
#include "base/vector.h"
#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

constexpr int E3DDIF_FILE_INT_COLUMNS = 10;
constexpr int E3DDIF_FILE_REAL_COLUMNS = 20;
constexpr int E3DDIF_FILE_DECIMALS = 11;

const File_Kind E3DDIF_KIND{"E3DDIF", "Open_QUELM3D_E3DDIF", false, true, true};
const File_Kind E3DSIF_KIND{"E3DSIF", "Open_QUELM3D_E3DSIF", false, true, true};

// A blank line of these files holds one blank.
constexpr std::string_view BLANK_LINE = " ";

File_Line E3ddif_File_Ints(std::initializer_list<std::int64_t> values) {
    File_Line line;
    for (std::int64_t v : values) line.I(v, E3DDIF_FILE_INT_COLUMNS);
    return line;
}

File_Line& Fixed(File_Line& line, double v, std::string_view name) {
    return line.R(v, File_Format_Fixed(v, E3DDIF_FILE_REAL_COLUMNS, E3DDIF_FILE_DECIMALS), name);
}

// Ten blanks and three reals.
File_Line Vector_Line(const double* v, std::string_view name) {
    // The name goes to the line as a whole and the three reals pass an empty one, so it stands for
    // the vector and not for a component.
    File_Line line(name);
    line.X(E3DDIF_FILE_INT_COLUMNS);
    for (int k = 0; k < 3; ++k) Fixed(line, v[k], {});
    return line;
}

// True when a list of `held` values can back `count` items: 5 points of 3 values need 15. A
// negative count fails, and the 64-bit arguments keep the product of a 32-bit count from
// overflowing.
bool Count_Held(std::int64_t count, std::int64_t per_item, std::int64_t held) {
    return count >= 0 && count * per_item <= held;
}

// Puts one body: header and two vectors, points, triangles, contact values, then the table. Each
// list is checked before its count is put, because the loops read through Data() by plain offsets.
bool Write_Entry(File_Line_Writer& out, const Analysis_Body& b) {
    if (!out.Put_Text(BLANK_LINE) ||
        !out.Put(E3ddif_File_Ints(
            {b.Plane_Number, b.Plane_Option_1, b.Plane_Kind, b.Plane_Option_2, b.Plane_Option_3})) ||
        !out.Put(Vector_Line(b.Plane_Vector_1, "Plane_Vector_1")) ||
        !out.Put(Vector_Line(b.Plane_Vector_2, "Plane_Vector_2")))
        return false;

    if (!Count_Held(b.Point_Count, 3, b.Points.Count())) return out.Refuse({});
    if (!out.Put(E3ddif_File_Ints({b.Point_Count}))) return false;
    for (int i = 1; i <= b.Point_Count; ++i) {
        const double* p = b.Points.Data() + 3 * (i - 1);
        File_Line line("Points");
        line.I(i, E3DDIF_FILE_INT_COLUMNS);
        for (int k = 0; k < 3; ++k) Fixed(line, p[k], {});
        if (!out.Put(line)) return false;
    }

    if (!Count_Held(b.Triangle_Count, 4, b.Triangles.Count())) return out.Refuse({});
    if (!out.Put(E3ddif_File_Ints({b.Triangle_Count}))) return false;
    for (int i = 1; i <= b.Triangle_Count; ++i) {
        const std::int32_t* t = b.Triangles.Data() + 4 * (i - 1);
        if (!out.Put(E3ddif_File_Ints({i, t[0], t[1], t[2], t[3]}))) return false;
    }

    File_Line contact;
    contact.X(E3DDIF_FILE_INT_COLUMNS);
    Fixed(contact, b.Plane_Touch_Limit, "Plane_Touch_Limit");
    Fixed(contact, b.Plane_Value_2, "Plane_Value_2");
    Fixed(contact, b.Plane_Value_3, "Plane_Value_3");
    // The last two contact values use the exponent form, the three before them fixed point.
    contact.R(b.Plane_Value_4, E3D_Exponent_Field(b.Plane_Value_4), "Plane_Value_4");
    contact.R(b.Plane_Value_5, E3D_Exponent_Field(b.Plane_Value_5), "Plane_Value_5");
    if (!out.Put(contact)) return false;

    const int rows = b.Plane_Table_Rows;
    // All five columns must reach the last row, since each table line takes one value from every
    // column.
    const bool held = std::all_of(b.Plane_Table, b.Plane_Table + 5,
                                  [&](const Array_R8& column) { return rows <= column.Count(); });
    if (!held) return out.Refuse({});
    // Kind 2 puts a row holding 2 and then the row count, kind 1 the count alone, and other kinds
    // neither; the table rows follow in each case.
    if (b.Plane_Table_Kind == 2 && !out.Put(E3ddif_File_Ints({2}))) return false;
    if ((b.Plane_Table_Kind == 1 || b.Plane_Table_Kind == 2) && !out.Put(E3ddif_File_Ints({rows})))
        return false;
    for (int i = 1; i <= rows; ++i) {
        File_Line line("Plane_Table");
        line.I(i, E3DDIF_FILE_INT_COLUMNS);
        for (const Array_R8& column : b.Plane_Table) Fixed(line, column.Data()[i - 1], {});
        if (!out.Put(line)) return false;
    }
    return true;
}

void E3DDIF_Write(std::ostream& unit, std::int32_t& row) { E3D_Input_Write(unit, row, E3D.Die_Run); }
void E3DSIF_Write(std::ostream& unit, std::int32_t& row) { E3D_Input_Write(unit, row, E3D.Spring_Run); }

// Sets Current_Plane from the model's first triangle in use with a usable stored normal, through its
// first vertex; false when none has one.
bool Find_Plane(const Model& m) {
    std::fill(Current_Plane.W, Current_Plane.W + 3, 0.0);
    for (int t = 1; t <= m.T3.nFace; ++t) {
        // A triangle with a negative Type is not in use.
        if (m.T3.Type.Data()[t - 1] < 0) continue;
        const std::int32_t first = m.T3.Face.Data()[3 * (t - 1)];
        if (first < 1 || first > m.V3.nXYZ) continue;
        Plane_Set(m.T3.Norm.Data() + 3 * (t - 1), m.V3.XYZ.Data() + 3 * (first - 1), Current_Plane);
        const double* w = Current_Plane.W;
        // The normal is judged after Plane_Set has stored it; when no component exceeds EPS_R8,
        // the search goes on and the next candidate overwrites the plane.
        if (std::max({std::fabs(w[0]), std::fabs(w[1]), std::fabs(w[2])}) > EPS_R8) return true;
    }
    return false;
}

// The extent of every workpiece, upper die and lower die in Current_Plane.
void Bodies_Range(double& u_min, double& u_max, double& v_min, double& v_max) {
    // The limits start inverted so that the first box replaces them. With no body they would stay
    // so, which is why E3D_Plane_Rectangles returns early without a workpiece.
    u_min = v_min = HUGE_R8;
    u_max = v_max = -HUGE_R8;
    const std::pair<const Model_Array*, std::int32_t> groups[] = {
        {&PRJ_WPCS, PRJ.nWPCS}, {&PRJ_UDIE, PRJ.nUDIE}, {&PRJ_LDIE, PRJ.nLDIE}};
    for (const auto& [bodies, count] : groups) {
        const int n = std::min<int>(count, bodies->Count());
        for (int i = 1; i <= n; ++i) Plane_Range_Box((*bodies)(i).Range, u_min, u_max, v_min, v_max);
    }
}

// Replaces the entry's mesh by two triangles over an enlarged rectangle in the model's plane.
// Every test comes before the first change, so an entry that cannot be fitted keeps its points and
// triangles.
void Fit_Rectangle(Analysis_Body& entry, const Model& m) {
    const int nv = m.V3.nXYZ, nt = m.T3.nFace;
    if (nv <= 2 || nt < 1) return;
    // Dividing the list sizes instead of multiplying the counts avoids overflow for a large count.
    if (nv > m.V3.XYZ.Count() / 3 || nt > m.T3.Face.Count() / 3 || nt > m.T3.Norm.Count() / 3 ||
        nt > m.T3.Type.Count())
        return;
    if (!Find_Plane(m)) return;

    double u_min, u_max, v_min, v_max;
    Bodies_Range(u_min, u_max, v_min, v_max);
    // Twice the extent about its centre.
    const double uc = (u_min + u_max) / 2, us = u_max - u_min;
    const double vc = (v_min + v_max) / 2, vs = v_max - v_min;
    // Half the new width is the whole old one: an extent of 10 to 30 has centre 20 and size 20,
    // and becomes 0 to 40.
    u_min = uc - us;
    u_max = uc + us;
    v_min = vc - vs;
    v_max = vc + vs;

    // The sizes match what Write_Entry expects: 4 points of 3 values make 12, 2 triangles of 4
    // numbers make 8.
    entry.Point_Count = 4;
    entry.Triangle_Count = 2;
    Array_Resize_R8(entry.Points, 12);
    Array_Resize_I4(entry.Triangles, 8);
    Plane_Range_Rectangle(u_min, u_max, v_min, v_max, entry.Points.Data(), entry.Triangles.Data());
}

} // namespace

// Gives a value five digits before the point and seven after, right-aligned in 20 columns. 210000
// has the digits 210000000000 and exponent 5; moving the point four places leaves exponent 1,
// hence 21000.0000000E+01. The longest result, with a minus sign and a three-digit exponent, has
// 19 characters, so a finite value keeps a blank before it.
std::string E3D_Exponent_Field(double value) {
    // A value that is not finite: the line refuses it, naming it.
    if (!std::isfinite(value))
        return File_Format_Fixed(value, E3DDIF_FILE_REAL_COLUMNS, E3DDIF_FILE_DECIMALS);
    std::string digits(12, '0');
    // Starting at 4 cancels the shift below, so zero shows exponent 0.
    int exponent = 4; // zero: 00000.0000000E+00
    if (value != 0) {
        char buf[64];
        const auto res =
            std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 11);
        const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf)); // d.ddddddddddde+xx
        // Drops the point at index 1, leaving twelve digits: one before it and the eleven asked
        // for.
        digits = std::string(1, s[0]) + std::string(s.substr(2, 11));
        exponent = std::atoi(std::string(s.substr(s.find('e') + 1)).c_str());
    }
    // Four more digits stand before the point, so the exponent falls by four: 0.3 is 3.0e-01 and
    // becomes 30000.0000000E-05.
    const int shown = exponent - 4;
    std::string e = std::to_string(std::abs(shown));
    if (e.size() < 2) e.insert(0, 1, '0');
    // The sign comes from a comparison with 0, so negative zero shows no minus.
    std::string text = (value < 0 ? "-" : "") + digits.substr(0, 5) + "." + digits.substr(5) + "E" +
                       (shown < 0 ? "-" : "+") + e;
    if (text.size() < static_cast<std::size_t>(E3DDIF_FILE_REAL_COLUMNS))
        text.insert(0, E3DDIF_FILE_REAL_COLUMNS - text.size(), ' ');
    return text;
}

// Puts two blank lines, the body count and another blank line, then the bodies in order. A count
// the list cannot back is refused before it is put.
void E3D_Input_Write(std::ostream& unit, std::int32_t& row, const E3D_Run& run) {
    File_Line_Writer out(unit, row);
    if (!out.Put_Text(BLANK_LINE) || !out.Put_Text(BLANK_LINE)) return;
    if (!Count_Held(run.nBody, 1, run.Body.Count())) {
        out.Refuse({});
        return;
    }
    if (!out.Put(E3ddif_File_Ints({run.nBody})) || !out.Put_Text(BLANK_LINE)) return;
    for (int e = 1; e <= run.nBody; ++e)
        if (!Write_Entry(out, run.Body(run.Body.Lower() + e - 1))) return;
}

bool Open_QUELM3D_E3DDIF(std::string_view path, std::string_view mode) {
    return File_Open(
        E3DDIF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E3DDIF_Write);
}

bool Open_QUELM3D_E3DSIF(std::string_view path, std::string_view mode) {
    return File_Open(
        E3DSIF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E3DSIF_Write);
}

// Pairs entry e of the run with symmetry plane e, so the planes must be the first entries, in
// project order. Entries beyond the number of planes are left alone.
void E3D_Plane_Rectangles(E3D_Run& run) {
    if (std::min<int>(PRJ.nWPCS, PRJ_WPCS.Count()) < 1) return;
    const int planes = std::min<int>(PRJ.nSYMM, PRJ_SYMM.Count());
    const int entries = std::min<int>(run.nBody, run.Body.Count());
    for (int e = 1; e <= std::min(planes, entries); ++e)
        Fit_Rectangle(run.Body(run.Body.Lower() + e - 1), PRJ_SYMM(e));
}
