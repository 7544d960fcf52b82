/*
 * Turns an E2D_Run into the lines of a 2-D mesh input file, giving up at the first line that
 * fails. E2D_Input_Rows takes the run and the text of the second line as arguments because the die
 * input file uses it too; E2DSIF_Write hands it the springback run and an empty text. Each count
 * is checked against the stored values before the loop that reads them.
 */
#include "files/e2dsif_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"
#include "platform/number_text.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int E2DSIF_FILE_INT_COLUMNS = 10;
constexpr std::size_t REAL_WIDTH = 20;
constexpr int E2DSIF_FILE_DECIMALS = 11;

const File_Kind E2DSIF_KIND{"E2DSIF", "Open_QUELM2D_E2DSIF", false, true, true};

// Fixed point with eleven decimals in 20 columns ("       0.00000000000"); a value the field cannot
// hold, in its shortest exact form with one blank before it.
std::string E2dsif_File_Fixed_Field(double v) {
    return File_Format_Fixed(v, static_cast<int>(REAL_WIDTH), E2DSIF_FILE_DECIMALS);
}

// 10 blanks and the given reals.
File_Line E2dsif_File_Reals(std::initializer_list<double> values) {
    File_Line line;
    line.X(E2DSIF_FILE_INT_COLUMNS);
    for (double v : values) line.R(v, E2dsif_File_Fixed_Field(v));
    return line;
}

File_Line E2dsif_File_Ints(std::initializer_list<std::int64_t> values) {
    File_Line line;
    for (std::int64_t v : values) line.I(v, E2DSIF_FILE_INT_COLUMNS);
    return line;
}

} // namespace

bool E2D_Input_Rows(File_Line_Writer& out, const E2D_Run& r, std::string_view blank_line) {
    if (!out.Put(E2dsif_File_Reals({r.Reference_X, r.Reference_Y})) || !out.Put_Text(blank_line))
        return false;
    // A count the record cannot back fails the write at the count's own line, before it is written.
    const int nodes = r.Node_Count;
    // A node takes two values, x then y, so 3 nodes need at least 6. The product is formed in 64
    // bits so that a huge count cannot overflow and pass the test.
    if (nodes < 0 || static_cast<std::int64_t>(nodes) * 2 > r.Nodes.Count()) return out.Refuse({});
    if (!out.Put(E2dsif_File_Ints({nodes}))) return false;
    for (int i = 1; i <= nodes; ++i) {
        File_Line line = E2dsif_File_Ints({i});
        // Indices start at Lower(): node 1 reads Lower and Lower + 1, node 3 reads Lower + 4 and
        // Lower + 5.
        const double x = r.Nodes(r.Nodes.Lower() + 2 * i - 2), y = r.Nodes(r.Nodes.Lower() + 2 * i - 1);
        line.R(x, E2dsif_File_Fixed_Field(x)).R(y, E2dsif_File_Fixed_Field(y));
        if (!out.Put(line)) return false;
    }
    const int quads = r.Quad_Count;
    if (quads < 0 || static_cast<std::int64_t>(quads) * 4 > r.Quads.Count()) return out.Refuse({});
    if (!out.Put(E2dsif_File_Ints({quads, quads > 0 ? 1 : 0}))) return false;
    // Without quadrilaterals the material lines are left out too, so the list ends on the row 0,
    // 0.
    if (quads == 0) return true;
    const double* m = r.Material_Value;
    if (!out.Put(E2dsif_File_Ints({1})) ||
        !out.Put(E2dsif_File_Reals({r.Young_Modulus, r.Poisson_Ratio, r.Thermal_Expansion})) ||
        !out.Put(E2dsif_File_Reals({r.Material_Factor_1, r.Material_Factor_2, m[0]})) ||
        !out.Put(E2dsif_File_Reals({m[1], m[2], m[3]})) || !out.Put(E2dsif_File_Reals({m[4], m[5]})))
        return false;
    for (int k = 1; k <= quads; ++k) {
        // Four node numbers per quadrilateral: the second one starts at Lower + 4.
        const int q = r.Quads.Lower() + 4 * (k - 1);
        if (!out.Put(E2dsif_File_Ints({k, 1})) ||
            !out.Put(E2dsif_File_Ints({r.Quads(q), r.Quads(q + 1), r.Quads(q + 2), r.Quads(q + 3)})))
            return false;
    }
    return true;
}

void E2DSIF_Write(std::ostream& unit, std::int32_t& row) {
    File_Line_Writer out(unit, row);
    E2D_Input_Rows(out, E2D.Spring_Run, {});
}

bool Open_QUELM2D_E2DSIF(std::string_view path, std::string_view mode) {
    return File_Open(
        E2DSIF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E2DSIF_Write);
}
