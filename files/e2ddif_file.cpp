/*
 * Puts the input rows shared with the springback file, filled from the die run, then two rows of
 * 0. The && chain stops at the first failure, so the zeros never follow an incomplete list.
 */
#include "files/e2ddif_file.h"

#include "files/e2dsif_file.h"
#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"

namespace {

const File_Kind E2DDIF_KIND{"E2DDIF", "Open_QUELM2D_E2DDIF", false, true, true};

} // namespace

void E2DDIF_Write(std::ostream& unit, std::int32_t& row) {
    File_Line_Writer out(unit, row);
    File_Line zero;
    zero.I(0, 10);
    E2D_Input_Rows(out, E2D.Die_Run, " ") && out.Put(zero) && out.Put(zero);
}

bool Open_QUELM2D_E2DDIF(std::string_view path, std::string_view mode) {
    return File_Open(
        E2DDIF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E2DDIF_Write);
}
