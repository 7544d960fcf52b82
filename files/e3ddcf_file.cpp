/*
 * Both 3-D condition files consist of the rows that Analysis_Setting_Rows puts for the 2-D die
 * file, each filled from its own run in E3D. Row 3 is passed separately because the two differ
 * there: the die file gives the constant DIE_ROW_3, the springback file its run's Run_Kind. A
 * change to the shared rows therefore reaches both files.
 */
#include "files/e3ddcf_file.h"

#include "files/e2ddcf_file.h"
#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"

namespace {

const File_Kind E3DDCF_KIND{"E3DDCF", "Open_QUELM3D_E3DDCF", false, true, true};
const File_Kind E3DSCF_KIND{"E3DSCF", "Open_QUELM3D_E3DSCF", false, true, true};

// The die structural file states 1 on row 3 whatever the record holds.
constexpr std::int32_t DIE_ROW_3 = 1;

} // namespace

void E3DDCF_Write(std::ostream& unit, std::int32_t& row) {
    File_Line_Writer out(unit, row);
    Analysis_Setting_Rows(out, E3D.Die_Run.Setting, DIE_ROW_3);
}

void E3DSCF_Write(std::ostream& unit, std::int32_t& row) {
    File_Line_Writer out(unit, row);
    Analysis_Setting_Rows(out, E3D.Spring_Run.Setting, E3D.Spring_Run.Setting.Run_Kind);
}

bool Open_QUELM3D_E3DDCF(std::string_view path, std::string_view mode) {
    return File_Open(
        E3DDCF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E3DDCF_Write);
}

bool Open_QUELM3D_E3DSCF(std::string_view path, std::string_view mode) {
    return File_Open(
        E3DSCF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E3DSCF_Write);
}
