#include "files/e3ddlf_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"

#include <string>

namespace {

// No progress caption and no log line.
const File_Kind E3DDLF_KIND{"E3DDLF", "", false, false, true};

constexpr int RESULT_SLOT = 6; // result file of the open project (File_Kind 1 + member 5)

} // namespace

void Elastic_Case_List_Write(std::ostream& unit, std::int32_t& row, std::string_view name,
                             std::string_view result, std::string_view prefix) {
    File_Names.File_Kind = 1;
    const std::size_t sep = result.find_last_of("/\\");
    const std::string result_name(sep == std::string_view::npos ? result : result.substr(sep + 1));
    const std::string stem = std::string(name) + "." + std::string(prefix);
    File_Line_Writer out(unit, row);
    for (const std::string& line : {std::string("1"), std::string("d"), stem + "cf", stem + "if", result_name,
                                    stem + "rf", stem + "pf", std::string("3")})
        if (!out.Put_List_Line(line)) return;
}

std::string_view Case_List_Project_Result() {
    return File_Names.Table[FILE_NAME_TABLE_PROJECT][RESULT_SLOT].Name.View();
}

void E3DDLF_Write(std::ostream& unit, std::int32_t& row) {
    Elastic_Case_List_Write(unit, row, E3D.Die_Run.File_Name.View(), PST.File.View(), "e3dd");
}

bool Open_QUELM3D_E3DDLF(std::string_view path, std::string_view mode) {
    return File_Open(
        E3DDLF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E3DDLF_Write);
}
