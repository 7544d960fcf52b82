#include "files/dxf_open.h"

#include <iterator>
#include <sstream>
#include <string>

#include "files/dxf_count.h"
#include "files/dxf_file.h"
#include "files/dxf_sections.h"
#include "files/dxf_write.h"
#include "files/formatted_file.h"

namespace {

const File_Kind DXF_Kind{"DXF", "", false, true};

// The file's text: taken over from the frame's string stream where it is one, else copied.
std::string Whole_Text(std::istream& unit) {
    if (auto* text = dynamic_cast<std::istringstream*>(&unit)) return std::move(*text).str();
    return std::string(std::istreambuf_iterator<char>(unit), std::istreambuf_iterator<char>());
}

void Read_DXF(std::istream& unit, std::int32_t& row) {
    DXF_File file;
    std::string text = Whole_Text(unit);
    if (DXF_Is_Binary(text)) {
        File_Illegal_Detail(DXF_Fault_Text(DXF_TEXT_BINARY), false);
        row = -1;
        return;
    }
    DXF_File_Load(file, std::move(text));
    // Progress: the counting pass, the section pass, then the inserts (from 80 percent).
    file.Progress_Base = 0;
    file.Progress_Span = 20;
    row = 0;
    DXF_Count_Entities(file, row);
    if (row >= 0) {
        file.Progress_Base = 20;
        file.Progress_Span = 60;
        row = 0;
        DXF_Read_Sections(file, row);
    }
    if (row < 0) File_Illegal_Detail(file.Fault, file.Fault_At_Row);
}

void Write_DXF(std::ostream& unit, std::int32_t& row) {
    DXF_File file;
    row = 0;
    DXF_Write_File(file, row);
    if (row >= 0)
        unit << file.Out;
    else
        File_Illegal_Detail(file.Fault);
}

} // namespace

bool Open_DXF_File(std::string_view path, std::string_view mode) {
    const std::string name = File_Path_Text(path);
    bool ok = false;
    if (mode == "R") {
        // Nothing of an earlier drawing (layers that would filter, entities, profiles) may survive.
        DXF_Free(DXF);
        ok = File_Read(DXF_Kind, name, Read_DXF);
    } else if (mode == "W") {
        ok = File_Write(DXF_Kind, name, Write_DXF);
    } else {
        return false;
    }
    if (!ok) DXF_Free(DXF);
    return ok;
}
