#include "files/dxf_count.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/vector.h"
#include "platform/log.h"

namespace {

// A segment is a line when the bulge of the vertex it starts from is zero, else an arc.
void Count_Segment(double bulge, std::int32_t& nLine, std::int32_t& nArc) {
    if (std::fabs(bulge) < EPS_R8)
        ++nLine;
    else
        ++nArc;
}

// Group 8 of a polyline: marks it off when its layer is off in the record's table.
void Layer_Test(std::string_view layer, bool& off) {
    if (!off && DXF.Layer.nLayer > 0 && DXF_Layer_Off(DXF, layer)) off = true;
}

// Reads the value of code into text, as an integer for flags when asked; false after a failure.
bool Read_Header_Value(DXF_File& file, std::string& text, std::int32_t code, std::int32_t& flags, bool& off,
                       std::int32_t& row) {
    std::int32_t type = 0;
    DXF_Group_Code_Type(code, type);
    if (type == 1 && code == 70) return DXF_Read_Int(file, text, flags, row);
    if (!DXF_Read_Line(file, text, row)) return false;
    if (type == 1 && code >= 71 && code <= 74) flags = 999;
    if (code == 8) Layer_Test(text, off);
    return true;
}

void Log_Array(std::string_view label, int allocated, std::int32_t count) {
    Log_Write(std::string(label) + " allocated = " + std::to_string(allocated) +
              "  count = " + std::to_string(count));
}

} // namespace

void DXF_Count_Polyline(DXF_File& file, std::string& text, std::int32_t& row, std::int32_t& nLine,
                        std::int32_t& nArc, std::int32_t& nPLine) {
    std::int32_t flags = 0;
    bool off = false;
    std::int32_t code = 0;
    if (!DXF_Read_Code(file, code, row)) return;
    while (code != 0) {
        if (!Read_Header_Value(file, text, code, flags, off, row)) return;
        if (!DXF_Read_Code(file, code, row)) return;
    }
    if (!DXF_Step_Back(file, row)) return;
    flags = DXF_Polyline_Shape(flags);
    if ((flags != 0 && flags != 1) || off) return;

    ++nPLine;
    DXF_Vertex current, previous, first;
    std::int32_t v = 0;
    text.clear();
    std::string value;
    while (!DXF_Starts(text, "SEQEND")) {
        if (!DXF_Read_Code(file, code, row)) return;
        if (code != 0) {
            if (!DXF_Read_Line(file, value, row)) return;
            continue;
        }
        if (!DXF_Read_Line(file, text, row)) return;
        if (DXF_Trim(text) != "VERTEX") continue;
        ++v;
        previous = current;
        current.Bulge = 0;
        DXF_Read_Vertex(file, value, current, row, "R");
        if (row < 0) return;
        if (v == 1) {
            previous = current;
            first = current;
        } else {
            Count_Segment(previous.Bulge, nLine, nArc);
        }
    }
    if (flags == 1) {
        previous = current;
        current = first;
        Count_Segment(previous.Bulge, nLine, nArc);
    } else {
        --nPLine;
    }
}

void DXF_Count_LWPolyline(DXF_File& file, std::string& text, std::int32_t& row, std::int32_t& nLine,
                          std::int32_t& nArc, std::int32_t& nPLine) {
    std::int32_t flags = 0;
    bool off = false;
    std::int32_t code = 0;
    if (!DXF_Read_Code(file, code, row)) return;
    // Header up to the first vertex. A group 0 here ends an entity without vertices: nothing to count,
    // and the next entity stays for the main scan.
    while (code != 10) {
        if (code == 0) {
            DXF_Step_Back(file, row);
            return;
        }
        if (!Read_Header_Value(file, text, code, flags, off, row)) return;
        if (!DXF_Read_Code(file, code, row)) return;
    }
    flags = DXF_Polyline_Shape(flags);
    const bool counted = (flags == 0 || flags == 1) && !off;
    if (counted) ++nPLine;

    DXF_Vertex current, previous, first;
    std::int32_t v = -1;
    while (code != 0) {
        std::int32_t type = 0;
        DXF_Group_Code_Type(code, type);
        double* target = nullptr;
        if (counted) {
            if (code == 10) {
                ++v;
                if (v == 1) {
                    previous = current;
                    first = current;
                } else if (v > 1) {
                    Count_Segment(previous.Bulge, nLine, nArc);
                    previous = current;
                }
                current = DXF_Vertex();
                target = &current.X;
            } else if (code == 20) {
                target = &current.Y;
            } else if (code == 30) {
                target = &current.Z;
            } else if (code == 42) {
                target = &current.Bulge;
            }
        }
        if (target) {
            if (!DXF_Read_Real(file, text, *target, row)) return;
        } else if (!DXF_Read_Line(file, text, row)) {
            return;
        }
        if (!DXF_Read_Code(file, code, row)) return;
    }
    if (!DXF_Step_Back(file, row)) return;
    if (!counted) return;
    if (v > 0) {
        Count_Segment(previous.Bulge, nLine, nArc);
        previous = current;
    }
    if (flags == 1) {
        previous = current;
        current = first;
        Count_Segment(previous.Bulge, nLine, nArc);
    } else {
        --nPLine;
    }
}

void DXF_Count_Entities(DXF_File& file, std::int32_t& row) {
    std::int32_t nLayer = 0, nInsert = 0, nPoint = 0, nLine = 0, nArc = 0, nCircle = 0, nPLine = 0,
                 nSpline = 0;
    // The lines are looked at where they lie, without copying them; text is the polyline counts'
    // buffer.
    std::string text;
    std::string_view line;
    const auto next = [&]() {
        ++row;
        if (file.Next >= file.Lines.size()) {
            row = -row;
            DXF_Fault_End(file, DXF_Fault_Text(DXF_TEXT_END_EOF));
            return false;
        }
        if ((file.Next & 0xFFFF) == 0 && file.Next > 0) DXF_Show_Progress(file);
        line = file.Lines[file.Next++].substr(0, DXF_TEXT_LINE);
        return true;
    };
    if (!next()) {
        DXF_Rewind(file);
        return;
    }
    while (!DXF_Starts(line, "EOF")) {
        const std::string_view word = DXF_Trim(line);
        // Codes and numbers, most of the lines, name no keyword.
        const bool named = !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
        if (!named) {
        } else if (word == "LAYER") {
            ++nLayer;
        } else if (word == "INSERT") {
            ++nInsert;
        } else if (word == "POINT") {
            ++nPoint;
        } else if (word == "LINE") {
            ++nLine;
        } else if (word == "ARC") {
            ++nArc;
        } else if (word == "CIRCLE") {
            ++nCircle;
        } else if (word == "SPLINE") {
            ++nSpline;
        } else if (word == "POLYLINE") {
            const DXF_Item_Scope item(file, DXF_TEXT_ITEM_ENTITY, "POLYLINE");
            DXF_Count_Polyline(file, text, row, nLine, nArc, nPLine);
        } else if (word == "LWPOLYLINE") {
            const DXF_Item_Scope item(file, DXF_TEXT_ITEM_ENTITY, "LWPOLYLINE");
            DXF_Count_LWPolyline(file, text, row, nLine, nArc, nPLine);
        }
        if (row < 0 || !next()) {
            DXF_Rewind(file);
            return;
        }
    }

    Log_Write("nLayer  " + std::to_string(nLayer));
    Log_Write("nInsert " + std::to_string(nInsert));
    Log_Write("nPoint  " + std::to_string(nPoint));
    Log_Write("nLine   " + std::to_string(nLine));
    Log_Write("nArc    " + std::to_string(nArc));
    Log_Write("nCircle " + std::to_string(nCircle));
    Log_Write("nPLine  " + std::to_string(nPLine));
    Log_Write("nSpline " + std::to_string(nSpline));

    // The lists grow with what is really stored: sized here they would follow the keywords.
    DXF.Layer.nLayer = 0;
    DXF.Insert.nInsert = 0;
    DXF.Point.nPoint = 0;
    DXF.Line.nLine = 0;
    DXF.Arc.nArc = 0;
    DXF.Circle.nCircle = 0;
    DXF.PLine.nPLine = 0;
    DXF.Spline.nSpline = 0;
    DXF_Allocate_Entities(DXF);
    // The member and spline value pools start empty; their readers grow them.
    Array_Free_R8(DXF.PLine.Member);
    DXF.PLine.Member_Kind.Free();
    DXF.PLine.nMember = 0;
    DXF.PLine.kMember = 0;
    Array_Free_R8(DXF.Spline.Data);
    DXF.Spline.nData = 0;
    DXF.Spline.kData = 0;

    Log_Array(" DXF.Layer.Layer_Name  ", DXF.Layer.Layer_Name.Count(), DXF.Layer.nLayer);
    Log_Array(" DXF.Insert.Block_Name ", DXF.Insert.Block_Name.Count(), DXF.Insert.nInsert);
    Log_Array(" DXF.Point.Data        ", DXF.Point.Data.Count(), DXF.Point.nPoint);
    Log_Array(" DXF.Line.Data         ", DXF.Line.Data.Count(), DXF.Line.nLine);
    Log_Array(" DXF.Arc.Data          ", DXF.Arc.Data.Count(), DXF.Arc.nArc);
    Log_Array(" DXF.Circle.Data       ", DXF.Circle.Data.Count(), DXF.Circle.nCircle);
    Log_Array(" DXF.PLine.First_Member", DXF.PLine.First_Member.Count(), DXF.PLine.nPLine);
    Log_Array(" DXF.Spline.First_Data ", DXF.Spline.First_Data.Count(), DXF.Spline.nSpline);
    DXF_Rewind(file);
}
