#include "files/dxf_write.h"

#include "files/dxf_sections.h"

namespace {

void Write_Frame(DXF_File& file, std::int32_t& row, std::string_view mode, std::string_view word) {
    if (row < 0 || mode != "W") return;
    DXF_Write_Pair(file, 0, word, row);
}

using Section_Routine = void (*)(DXF_File&, std::string&, std::int32_t&, std::string_view);

} // namespace

void DXF_Write_Section_Start(DXF_File& file, std::string&, std::int32_t& row, std::string_view mode) {
    Write_Frame(file, row, mode, "SECTION");
}

void DXF_Write_Section_End(DXF_File& file, std::string&, std::int32_t& row, std::string_view mode) {
    Write_Frame(file, row, mode, "ENDSEC");
}

void DXF_Write_EOF(DXF_File& file, std::string&, std::int32_t& row, std::string_view mode) {
    Write_Frame(file, row, mode, "EOF");
}

void DXF_Write_File(DXF_File& file, std::int32_t& row) {
    struct Step {
        std::string_view Name;
        Section_Routine Routine;
    };
    static const Step steps[] = {{"HEADER", DXF_Section_Header},
                                 {"TABLES", DXF_Section_Tables},
                                 {"BLOCKS", DXF_Section_Blocks},
                                 {"ENTITIES", DXF_Section_Entities}};
    std::string text;
    DXF_Plan_Write(file);
    for (const Step& step : steps) {
        text = step.Name;
        DXF_Write_Section_Start(file, text, row, "W");
        step.Routine(file, text, row, "W");
        DXF_Write_Section_End(file, text, row, "W");
        if (row < 0) return;
    }
    text = "EOF";
    DXF_Write_EOF(file, text, row, "W");
    if (row < 0) return;
    DXF_Log_Counts();
}
