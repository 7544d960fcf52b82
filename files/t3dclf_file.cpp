/*
 * Composes the converter's list of names from the shared T3D_Files record, which must be filled
 * before a write. File_Open calls the line writer, and an empty reader stands in for reading.
 */
#include "files/t3dclf_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "model/post_view/t3d_files.h"

namespace {

// No log line and no progress caption of its own.
const File_Kind T3DCLF_KIND{"T3DCLF", "", false, false, true};

} // namespace

std::string T3DCLF_Target_Line(std::string_view source_folder, std::string_view target_folder,
                               std::string_view target_name) {
    // With folder "/a/" for both and name "r.q3d" the line is "r.q3d"; with target "/b/" it is
    // "/b/r.q3d". No separator is inserted, so the folder text must end in one.
    if (target_folder == source_folder) return std::string(target_name);
    return std::string(target_folder) + std::string(target_name);
}

std::string T3DCLF_Part_Name(std::string_view list_name) {
    const std::size_t dot = list_name.rfind('.');
    // Without a dot rfind gives npos and substr keeps the whole name; "a.b.lst" becomes
    // "a.b.t3dcpf".
    return std::string(list_name.substr(0, dot)) + ".t3dcpf";
}

void T3DCLF_Write_Lines(std::ostream& unit, std::int32_t& row) {
    const T3D_Files_Record& f = T3D_Files;
    const std::string lines[4] = {
        std::string(f.Control_Name.View()), std::string(f.Source_Name.View()),
        T3DCLF_Target_Line(f.Source_Folder.View(), f.Target_Folder.View(), f.Target_Name.View()),
        T3DCLF_Part_Name(f.List_Name.View())};
    File_Line_Writer out(unit, row);
    for (const std::string& line : lines)
        if (!out.Put_List_Line(line)) return;
}

bool Open_QUELM2D_T3DCLF(std::string_view path, std::string_view mode) {
    return File_Open(
        T3DCLF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, T3DCLF_Write_Lines);
}
