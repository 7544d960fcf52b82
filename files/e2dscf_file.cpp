/*
 * Puts the condition rows shared with the 2-D die file, with row 3 taken from the springback run's
 * own Run_Kind, then two rows of 0. The zeros go out only when all the shared rows did.
 */
#include "files/e2dscf_file.h"

#include "files/e2ddcf_file.h"
#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"

namespace {

// No progress caption of its own.
const File_Kind E2DSCF_KIND{"E2DSCF", "Open_QUELM2D_E2DSCF", false, false, true};

} // namespace

void Write_QUELM2D_E2DSCF(std::ostream& unit, std::int32_t& row) {
    File_Line_Writer out(unit, row);
    File_Line zero;
    zero.I(0, 10);
    Analysis_Setting_Rows(out, E2D.Spring_Run.Setting, E2D.Spring_Run.Setting.Run_Kind) && out.Put(zero) &&
        out.Put(zero);
}

bool Open_QUELM2D_E2DSCF(std::string_view path, std::string_view mode) {
    return File_Open(
        E2DSCF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, Write_QUELM2D_E2DSCF);
}
