#include "files/e3dslf_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "mesh/analysis_records.h"
#include "model/file_names.h"

#include <string>

namespace {

constexpr std::size_t LINE_COLUMNS = 260;
constexpr int RESULT_SLOT = 6; // result file of the open project (File_Kind 1 + member 5)

const File_Kind E3DSLF_KIND{"E3DSLF", "", false, false};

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

void E3DSLF_Write(std::ostream& unit, std::int32_t& row) {
    File_Names.File_Kind = 1;
    const std::string name(E3D.Spring_Run.File_Name.View());
    const std::string_view result = File_Names.Table[FILE_NAME_TABLE_PROJECT][RESULT_SLOT].Name.View();
    const std::size_t sep = result.find_last_of("/\\");
    const std::string result_name(sep == std::string_view::npos ? result : result.substr(sep + 1));
    File_Line_Writer out(unit, row);
    Put(out, "1") && Put(out, "d") && Put(out, name + ".e3dscf") && Put(out, name + ".e3dsif") &&
        Put(out, result_name) && Put(out, name + ".e3dsrf") && Put(out, name + ".e3dspf") && Put(out, "3");
}

bool Open_QUELM3D_E3DSLF(std::string_view path, std::string_view mode) {
    return File_Open(
        E3DSLF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, E3DSLF_Write);
}
