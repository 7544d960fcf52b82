/*
 * Both list files go through one writer, Elastic_Case_List_Write; the two write functions differ
 * only in the run that supplies the case name and in the prefix, "e2dd" or "e2ds". The read
 * callback handed to File_Open is empty, so mode "R" leaves the records as they are.
 */
#include "files/e2ddlf_file.h"

#include "files/e3ddlf_file.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"

namespace {

// No progress caption and no log line.
const File_Kind E2DDLF_KIND{"E2DDLF", "", false, false, true};
const File_Kind E2DSLF_KIND{"E2DSLF", "", false, false, true};

} // namespace

void E2DDLF_Write(std::ostream& unit, std::int32_t& row) {
    Elastic_Case_List_Write(unit, row, E2D.Die_Run.File_Name.View(), Case_List_Project_Result(), "e2dd");
}

void E2DSLF_Write(std::ostream& unit, std::int32_t& row) {
    Elastic_Case_List_Write(unit, row, E2D.Spring_Run.File_Name.View(), Case_List_Project_Result(), "e2ds");
}

bool Open_QUELM2D_E2DDLF(std::string_view path, std::string_view mode) {
    return File_Open(
        E2DDLF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E2DDLF_Write);
}

bool Open_QUELM2D_E2DSLF(std::string_view path, std::string_view mode) {
    return File_Open(
        E2DSLF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E2DSLF_Write);
}
