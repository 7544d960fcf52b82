#include "files/e3dslf_file.h"

#include "files/e3ddlf_file.h"
#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"

#include <string>

namespace {

const File_Kind E3DSLF_KIND{"E3DSLF", "", false, false, true};

} // namespace

void E3DSLF_Write(std::ostream& unit, std::int32_t& row) {
    Elastic_Case_List_Write(unit, row, E3D.Spring_Run.File_Name.View(), Case_List_Project_Result(), "e3ds");
}

bool Open_QUELM3D_E3DSLF(std::string_view path, std::string_view mode) {
    return File_Open(
        E3DSLF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E3DSLF_Write);
}
