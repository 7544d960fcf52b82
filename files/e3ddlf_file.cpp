#include "files/e3ddlf_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"

#include <string>

namespace {

constexpr std::size_t LINE_COLUMNS = 260;

// No progress caption and no log line.
const File_Kind E3DDLF_KIND{"E3DDLF", "", false, false};

// A line cut to 260 characters, never inside a UTF-8 character.
std::string Cut_Line(std::string text) {
    if (text.size() <= LINE_COLUMNS) return text;
    std::size_t n = LINE_COLUMNS;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text.resize(n);
    return text;
}

bool Put(File_Line_Writer& out, const std::string& text) { return out.Put(File_Line().A(Cut_Line(text))); }

} // namespace

void E3D_Case_List_Write(std::ostream& unit, std::int32_t& row, std::string_view name,
                         std::string_view result, std::string_view prefix) {
    File_Names.File_Kind = 1;
    const std::size_t sep = result.find_last_of("/\\");
    const std::string result_name(sep == std::string_view::npos ? result : result.substr(sep + 1));
    const std::string stem = std::string(name) + "." + std::string(prefix);
    File_Line_Writer out(unit, row);
    Put(out, "1") && Put(out, "d") && Put(out, stem + "cf") && Put(out, stem + "if") &&
        Put(out, result_name) && Put(out, stem + "rf") && Put(out, stem + "pf") && Put(out, "3");
}

void E3DDLF_Write(std::ostream& unit, std::int32_t& row) {
    E3D_Case_List_Write(unit, row, E3D.Die_Run.File_Name.View(), PST.File.View(), "e3dd");
}

bool Open_QUELM3D_E3DDLF(std::string_view path, std::string_view mode) {
    return File_Open(
        E3DDLF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E3DDLF_Write);
}
