#include "files/dxf_open.h"

#include <iterator>
#include <string>

#include "files/dxf_count.h"
#include "files/dxf_file.h"
#include "files/dxf_sections.h"
#include "files/dxf_write.h"
#include "files/formatted_file.h"

namespace {

const File_Kind DXF_Kind{"DXF", "", false, false};

void Read_DXF(std::istream& unit, std::int32_t& row) {
    DXF_File file;
    DXF_File_Load(file, std::string(std::istreambuf_iterator<char>(unit), std::istreambuf_iterator<char>()));
    row = 0;
    DXF_Count_Entities(file, row);
    if (row < 0) return;
    row = 0;
    DXF_Read_Sections(file, row);
}

void Write_DXF(std::ostream& unit, std::int32_t& row) {
    DXF_File file;
    row = 0;
    DXF_Write_File(file, row);
    if (row >= 0) unit << file.Out;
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
