#include "files/dxf_sections.h"

#include <algorithm>
#include <limits>

#include "base/text_helpers.h"
#include "files/dxf_blocks.h"
#include "files/dxf_same.h"
#include "files/dxf_text_code.h"
#include "files/dxf_write.h"
#include "platform/log.h"

namespace {

bool Known_Mode(std::int32_t row, std::string_view mode) { return row >= 0 && (mode == "R" || mode == "W"); }

// One group pair: the code, its value type (0 for a code outside the known ranges) and the value
// line in text.
bool Read_Pair_Type(DXF_File& file, std::int32_t& code, std::int32_t& type, std::string& text,
                    std::int32_t& row) {
    if (!DXF_Read_Code(file, code, row)) return false;
    type = 0;
    DXF_Group_Code_Type(code, type);
    return DXF_Read_Line(file, text, row);
}

} // namespace

void DXF_Read_Sections(DXF_File& file, std::int32_t& row) {
    DXF.Check_Same = 1;
    DXF_Same_Reset();
    std::string text;
    while (row >= 0 && !DXF_Starts(text, "EOF")) {
        std::int32_t code = 0, type = 0;
        if (!Read_Pair_Type(file, code, type, text, row)) break;
        if (type != 3) continue;
        const std::string_view name = DXF_Trim(text);
        const DXF_Item_Scope item(file, DXF_TEXT_ITEM_SECTION, std::string(name));
        if (name == "HEADER")
            DXF_Section_Header(file, text, row, "R");
        else if (name == "TABLES")
            DXF_Section_Tables(file, text, row, "R");
        else if (name == "BLOCKS")
            DXF_Section_Blocks(file, text, row, "R");
        else if (name == "ENTITIES")
            DXF_Section_Entities(file, text, row, "R");
        else if (name == "CLASSES" || name == "OBJECTS")
            DXF_Skip_Section(file, text, row, "R");
    }
    // The duplicate search is over: its grids are not needed any longer.
    DXF_Same_Reset();
    if (row >= 0 && DXF.Insert.nInsert >= 1) {
        // Block copies must not be dropped as duplicates of each other.
        DXF.Check_Same = 0;
        DXF_Expand_Inserts(file, text, row, "R");
    }
    DXF_Log_Counts();
}

void DXF_Section_Header(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (!Known_Mode(row, mode)) return;
    if (mode == "W") {
        DXF_Write_Pair(file, 2, "HEADER", row);
        return;
    }
    if (DXF_Starts(text, "ENDSEC")) return;
    for (;;) {
        if (!DXF_Read_Line(file, text, row)) return;
        if (DXF_Starts(text, "ENDSEC")) return;
        if (DXF_Trim(text) != "$ACADVER") continue;
        if (!DXF_Read_Line(file, text, row) || !DXF_Read_Line(file, text, row)) return;
        text = std::string(DXF_Trim(text));
        if (!DXF_Starts(text, "AC")) continue;
        const std::string digits = text.substr(2);
        const std::optional<int> version = Str_Read_Int(std::span<const char>(digits.data(), digits.size()));
        if (!version || *version < std::numeric_limits<std::int16_t>::min() ||
            *version > std::numeric_limits<std::int16_t>::max()) {
            row = -row;
            DXF_Fault(file, "$ACADVER", DXF_Fault_Text(DXF_TEXT_EXPECT_RELEASE), text);
            return;
        }
        DXF.Version = static_cast<std::int16_t>(*version);
        Log_Write("$ACADVER " + text);
    }
}

void DXF_Section_Tables(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (!Known_Mode(row, mode)) return;
    if (mode == "W") {
        if (DXF_Write_Pair(file, 2, "TABLES", row) && DXF.Layer.nLayer > 0)
            DXF_Table_Layer(file, text, row, "W");
        return;
    }
    if (DXF_Starts(text, "ENDSEC")) return;
    std::int32_t code = 0, type = 0;
    while (Read_Pair_Type(file, code, type, text, row)) {
        if (DXF_Starts(text, "ENDSEC")) return;
        if (type == 3 && DXF_Trim(text) == "LAYER") {
            const DXF_Item_Scope item(file, DXF_TEXT_ITEM_LAYER_ENTRY);
            DXF_Table_Layer(file, text, row, "R");
            if (row < 0) return;
        }
    }
}

void DXF_Table_Layer(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (!Known_Mode(row, mode)) return;
    DXF_Layer_Group& g = DXF.Layer;
    if (mode == "W") {
        std::int32_t named = 0;
        for (std::int32_t i = 1; i <= g.nLayer; ++i)
            if (!g.Layer_Name(i).View().empty()) ++named;
        if (!DXF_Write_Pair(file, 0, "TABLE", row) || !DXF_Write_Pair(file, 2, "LAYER", row) ||
            !DXF_Write_Int_Pair(file, 70, named, row))
            return;
        // The nameless first entry of a table read from a file (the table header) is no layer.
        for (std::int32_t i = 1; i <= g.nLayer; ++i) {
            const std::string_view name = g.Layer_Name(i).View();
            if (name.empty()) continue;
            if (!DXF_Write_Pair(file, 0, "LAYER", row) || !DXF_Write_Handle(file, row) ||
                !DXF_Write_Pair(file, 2, DXF_Encode_Text(name), row) || !DXF_Write_Pair(file, 70, "0", row) ||
                !DXF_Write_Pair(file, 62, "7", row) || !DXF_Write_Pair(file, 6, "CONTINUOUS", row))
                return;
        }
        DXF_Write_Pair(file, 0, "ENDTAB", row);
        return;
    }
    std::int32_t code = 0;
    if (!DXF_Read_Code(file, code, row)) return;
    const std::int32_t n = g.nLayer + 1;
    const int room = std::min(g.Layer_Name.Count(), g.Show.Count());
    if (n > room) DXF_Resize_Layer(g, DXF_Grown_Capacity(n, room));
    g.nLayer = n;
    while (code != 0) {
        std::int32_t type = 0;
        DXF_Group_Code_Type(code, type);
        if (code == 62 || code == 70) {
            std::int32_t value = 0;
            if (!DXF_Read_Int(file, text, value, row)) return;
            if (code == 62) g.Show(n) = value >= 1 ? 1 : -1;
        } else {
            if (!DXF_Read_Line(file, text, row)) return;
            if (code == 2) g.Layer_Name(n).Set(DXF_Decode_Text(DXF_Trim(text)));
        }
        if (!DXF_Read_Code(file, code, row)) return;
    }
    DXF_Step_Back(file, row);
}

void DXF_Section_Blocks(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (!Known_Mode(row, mode)) return;
    if (mode == "W") {
        if (DXF_Write_Pair(file, 2, "BLOCKS", row)) DXF_Write_Plan_Block(file, row);
        return;
    }
    // Block entities enter the record only placed by their inserts (the expansion after the pass);
    // here their definitions are only noted.
    DXF_Index_Blocks(file, text, row);
}

void DXF_Section_Entities(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (!Known_Mode(row, mode)) return;
    if (mode == "W") {
        if (!DXF_Write_Pair(file, 2, "ENTITIES", row)) return;
        DXF_Entity_Point(file, text, row, "W");
        DXF_Entity_Line(file, text, row, "W");
        DXF_Entity_Arc(file, text, row, "W");
        DXF_Entity_Circle(file, text, row, "W");
        DXF_Write_Plan_Polylines(file, row);
        return;
    }
    if (DXF_Starts(text, "ENDSEC")) return;
    std::int32_t code = 0, type = 0;
    while (Read_Pair_Type(file, code, type, text, row)) {
        if (DXF_Starts(text, "ENDSEC")) return;
        // Entity names stand only after a group 0 (a text or layer called "LINE" is no entity).
        if (code != 0) continue;
        const std::string_view name = DXF_Trim(text);
        const DXF_Item_Scope item(file, DXF_TEXT_ITEM_ENTITY, std::string(name));
        if (name == "POINT")
            DXF_Entity_Point(file, text, row, "R");
        else if (name == "LINE")
            DXF_Entity_Line(file, text, row, "R");
        else if (name == "ARC")
            DXF_Entity_Arc(file, text, row, "R");
        else if (name == "CIRCLE")
            DXF_Entity_Circle(file, text, row, "R");
        else if (name == "POLYLINE")
            DXF_Entity_Polyline(file, text, row);
        else if (name == "LWPOLYLINE")
            DXF_Entity_LWPolyline(file, text, row);
        else if (name == "SPLINE")
            DXF_Entity_Spline(file, text, row);
        else if (name == "INSERT")
            DXF_Read_Insert(file, text, row);
        if (row < 0) return;
    }
}

void DXF_Log_Counts() {
    Log_Write_Values(" DXF.Layer.nLayer    =", {static_cast<double>(DXF.Layer.nLayer)});
    Log_Write_Values(" DXF.Insert.nInsert  =", {static_cast<double>(DXF.Insert.nInsert)});
    Log_Write_Values(" DXF.Point.nPoint    =", {static_cast<double>(DXF.Point.nPoint)});
    Log_Write_Values(" DXF.Line.nLine      =", {static_cast<double>(DXF.Line.nLine)});
    Log_Write_Values(" DXF.Arc.nArc        =", {static_cast<double>(DXF.Arc.nArc)});
    Log_Write_Values(" DXF.Circle.nCircle  =", {static_cast<double>(DXF.Circle.nCircle)});
    Log_Write_Values(" DXF.PLine.nPLine    =", {static_cast<double>(DXF.PLine.nPLine)});
    Log_Write_Values(" DXF.Spline.nSpline  =", {static_cast<double>(DXF.Spline.nSpline)});
}
