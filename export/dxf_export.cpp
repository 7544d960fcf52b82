/*
 * Turns the hidden-line drawing in HDN, or the graph of a shown history curve, into the text of a
 * DXF file. DXF_Export_File runs DXF_Write_Sections on a replacing file; the section and entity
 * writers send their values through DXF_Export_Pair and the real writers down to DXF_Export_Line.
 * Lines gather in a DXF_Export_Out and reach the file in chunks. The writers share `row`: from
 * zero up it is the number of the last line written, and once negative it names the failing line
 * and makes the later calls here do nothing. HDN has to be collected before the export starts.
 */
#include "export/dxf_export.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "export/export_frame.h"
#include "files/dxf_write.h"
#include "mesh/hidden_line_records.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/safe_file.h"

// The colour table is set up here and released in the destructor, so it lives exactly as long as
// one output.
DXF_Export_Out::DXF_Export_Out(Writer writer, std::size_t chunk) : Write(std::move(writer)), Chunk(chunk) {
    DXF_Init_Color_Table(Colors);
}

DXF_Export_Out::~DXF_Export_Out() { DXF_Free_Color_Table(Colors); }

namespace {

// Hands the waiting lines on once a chunk has gathered (or at once when forced).
bool DXF_Export_Hand_On(DXF_Export_Out& out, std::int32_t& row, bool force) {
    // A line writer that left row negative stops here, before its text can reach the file.
    if (row < 0) return false;
    if (!force && out.Lines.Out.size() < out.Chunk) return true;
    if (out.Lines.Out.empty()) return true;
    // Without a writer the gathered lines are dropped and count as handed on.
    const int error = out.Write ? out.Write(out.Lines.Out) : 0;
    out.Lines.Out.clear();
    if (error != 0) {
        out.Error = error;
        row = -out.First;
        return false;
    }
    // The next chunk begins after the last line just handed on; a later failure is reported from
    // this number.
    out.First = row + 1;
    return true;
}

} // namespace

bool DXF_Export_Line(DXF_Export_Out& out, std::string_view text, std::int32_t& row) {
    if (row < 0) return false;
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; })) {
        DXF_Write_Line(out.Lines, text, row);
    } else {
        // A line break inside a value would end the line and shift every pair after it.
        std::string one_line(text);
        // Each break character becomes one blank, so a CR LF pair leaves two blanks and the value
        // stays on one line.
        std::replace_if(
            one_line.begin(), one_line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        DXF_Write_Line(out.Lines, one_line, row);
    }
    return DXF_Export_Hand_On(out, row, false);
}

namespace {

using DXF_Export_Frame_Routine = void (*)(DXF_File&, std::string&, std::int32_t&, std::string_view);

// The section frames of the drawing writer ("0" / "SECTION", "0" / "ENDSEC", "0" / "EOF").
bool DXF_Export_Frame(DXF_Export_Out& out, DXF_Export_Frame_Routine frame, std::int32_t& row) {
    if (row < 0) return false;
    std::string text;
    // The frame routine adds its lines to the same buffer as the pairs do, which keeps them in
    // order; `text` is only its working string.
    frame(out.Lines, text, row, "W");
    return DXF_Export_Hand_On(out, row, false);
}

bool DXF_Export_Section(DXF_Export_Out& out, std::string_view name, std::int32_t& row) {
    return DXF_Export_Frame(out, DXF_Write_Section_Start, row) && DXF_Export_Pair(out, 2, name, row);
}

bool DXF_Export_Section_End(DXF_Export_Out& out, std::int32_t& row) {
    return DXF_Export_Frame(out, DXF_Write_Section_End, row);
}

} // namespace

// A DXF pair is two lines, the group code and then its value: code 0 with "LINE" gives "0" and
// "LINE". Both have to be written, or a reader would take values for codes from there on.
bool DXF_Export_Pair(DXF_Export_Out& out, std::int32_t code, std::string_view text, std::int32_t& row) {
    if (row < 0) return false;
    return DXF_Export_Line(out, std::to_string(code), row) && DXF_Export_Line(out, text, row);
}

namespace {

// The value line of a real that is no number is the failing line: no reader takes "nan" or "inf".
bool DXF_Export_Refuse(DXF_Export_Out& out, std::int32_t code, std::int32_t& row) {
    out.Lines.Out.clear();
    row = -(row + 1);
    if (out.Lines.Fault.empty())
        out.Lines.Fault = "group code " + std::to_string(code) + " is not a finite number";
    return false;
}

} // namespace

bool DXF_Export_Real(DXF_Export_Out& out, std::int32_t code, double value, std::int32_t& row) {
    if (!DXF_Export_Line(out, std::to_string(code), row)) return false;
    if (!std::isfinite(value)) return DXF_Export_Refuse(out, code, row);
    return DXF_Export_Line(out, DXF_Format_Real(value), row);
}

bool DXF_Export_Real4(DXF_Export_Out& out, std::int32_t code, float value, std::int32_t& row) {
    if (!DXF_Export_Line(out, std::to_string(code), row)) return false;
    if (!std::isfinite(value)) return DXF_Export_Refuse(out, code, row);
    return DXF_Export_Line(out, DXF_Format_Real4(value), row);
}

// Needed once after the last line, because a remainder shorter than a chunk would otherwise stay
// in the buffer.
bool DXF_Export_Flush(DXF_Export_Out& out, std::int32_t& row) { return DXF_Export_Hand_On(out, row, true); }

// Gives seven significant digits in fixed form from 0.1 up to below 1e7, and a mantissa with seven
// decimals outside that range, zero included. So 123.456 becomes "123.4560", 0.25 becomes
// "0.2500000", 0.015625 becomes "1.5625000E-02" and 0 becomes "0.0000000E+00".
std::string DXF_Format_Real4(float x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    char buf[64];
    const double v = x;
    const double a = std::fabs(v);
    if (a >= 0.1 && a < 1e7) {
        // Digits before the point; the lone zero of a value below 1 does not count, so such values
        // get all seven decimals.
        const int digits = a < 1 ? 0 : static_cast<int>(std::floor(std::log10(a))) + 1;
        int decimals = std::max(0, 7 - digits);
        auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
        std::string text(buf, written.ptr);
        // A carry into a new leading digit (9.9999999 -> 10.000000) takes one decimal fewer.
        const std::size_t point = text.find('.');
        const std::size_t lead = text[0] == '-' ? 1 : 0;
        const int printed = text[lead] == '0' ? 0 : static_cast<int>(point - lead);
        // A value of seven whole digits is written with no decimals and so has no point; the check
        // for npos keeps `printed` out of use then.
        if (point != std::string::npos && printed > digits && decimals > 0) {
            written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals - 1);
            text.assign(buf, written.ptr);
        }
        return text;
    }
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 7);
    std::string text(buf, written.ptr);
    const std::size_t e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

std::string DXF_Color_Number_Text(const DXF_Color_Table& table, std::uint8_t r, std::uint8_t g,
                                  std::uint8_t b) {
    std::int32_t number = 0;
    DXF_Nearest_Color(table, r, g, b, number);
    char text[16];
    // Padded with zeros to three digits: colour 7 gives "007".
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(number));
    return text;
}

std::string DXF_Die_Name(bool upper, std::int32_t number) {
    char digits[16];
    // At least two digits: 3 gives "Upper_Die_03" or "Lower_Die_03", and 120 keeps its three.
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(number));
    return std::string(upper ? "Upper_Die_" : "Lower_Die_") + digits;
}

std::int32_t DXF_Shown_History_Code() {
    // The code is the upper half of PST.Variable, read as a signed 16-bit number whose sign is
    // then dropped: an upper half of 0x0075 and one of 0xFF8B (-117) both give 117. Codes outside
    // 115 to 123 give 0, no history curve.
    const std::int32_t h = std::abs(
        static_cast<std::int32_t>(static_cast<std::int16_t>(static_cast<std::uint32_t>(PST.Variable) >> 16)));
    return h >= 115 && h <= 123 ? h : 0;
}

// The results of the single steps are ignored on purpose: a failure stays in row, the following
// steps then write nothing, and the final flush returns false.
bool DXF_Write_Sections(DXF_Export_Out& out, std::int32_t progress, std::int32_t& row,
                        const Window_View& window) {
    if (row < 0) return false;
    // HEADER and BLOCKS hold nothing but their names; the layer tables write the name of TABLES.
    DXF_Export_Section(out, "HEADER", row) && DXF_Export_Section_End(out, row);
    if (DXF_Export_Frame(out, DXF_Write_Section_Start, row)) {
        if (window.Kind == MDI_KIND_POSTPROCESSING)
            DXF_Write_Layer_Table_Post(out, progress, row, window);
        else
            DXF_Write_Layer_Table(out, progress, row, window);
        DXF_Write_Style_Table(out, row);
        DXF_Export_Section_End(out, row);
    }
    DXF_Export_Section(out, "BLOCKS", row) && DXF_Export_Section_End(out, row);
    // The entity writers write the name of ENTITIES.
    if (DXF_Export_Frame(out, DXF_Write_Section_Start, row)) {
        DXF_Write_Entities(out, progress, row, window);
        DXF_Export_Section_End(out, row);
    }
    DXF_Export_Frame(out, DXF_Write_EOF, row);
    return DXF_Export_Flush(out, row);
}

void DXF_Write_Entities(DXF_Export_Out& out, std::int32_t progress, std::int32_t& row,
                        const Window_View& window) {
    if (row < 0) return;
    const std::int32_t kind = window.Kind;
    const bool model_kind =
        kind == MDI_KIND_PROJECT || kind == MDI_KIND_WORKSPACE || kind == MDI_KIND_PREPROCESSING;
    // Every section carries its name (readers refuse a section without one); a window of another
    // kind has no drawing of its own and gets an empty one.
    if (!DXF_Export_Pair(out, 2, "ENTITIES", row)) return;
    if (!model_kind && kind != MDI_KIND_POSTPROCESSING) return;
    // Model windows get 0 whatever the post record holds, so they reach the line drawing below.
    const std::int32_t h = kind == MDI_KIND_POSTPROCESSING ? DXF_Shown_History_Code() : 0;
    switch (h) {
    case 115:
    case 116:
    case 117:
        DXF_Graph_Load(out, row);
        return;
    case 118:
    case 119:
    case 120:
        DXF_Graph_Power_Energy_Torque(out, row);
        return;
    case 121:
        DXF_Graph_Volume_Change(out, row);
        return;
    case 122:
        DXF_Graph_Node_Element(out, row);
        return;
    case 123:
        DXF_Graph_Time_Step(out, row);
        return;
    default:
        break;
    }
    if (progress == 1) Set_Progress(999, "Entities, Writting...");
    DXF_Write_Line_Entities(out, progress, row);
    // Also reached when the line writer stopped early, so the progress strip does not stay open.
    if (progress == 1) Set_Progress(PROGRESS_CLOSE);
    if (kind == MDI_KIND_POSTPROCESSING) DXF_Write_Text_Entities(out, row);
}

namespace {

// The colour number text of an entity's R, G, B (three bytes at rgb).
const std::string& DXF_Export_Color(DXF_Export_Out& out, const std::uint8_t* rgb) {
    // Neighbouring entities often share a colour, so the nearest-colour search runs only when the
    // packed value changes; (255, 128, 0) packs to 0xFF8000. The returned reference holds the text
    // until a call with another colour replaces it.
    const std::int32_t key = rgb[0] << 16 | rgb[1] << 8 | rgb[2];
    if (key != out.Last_RGB) {
        out.Last_Color = DXF_Color_Number_Text(out.Colors, rgb[0], rgb[1], rgb[2]);
        out.Last_RGB = key;
    }
    return out.Last_Color;
}

} // namespace

void DXF_Write_Line_Entities(DXF_Export_Out& out, std::int32_t progress, std::int32_t& row) {
    if (row < 0) return;
    // Only segments the lists hold: a count beyond them is not trusted.
    const std::int32_t n =
        std::min({HDN.L2.nLine, HDN.L2.Segment.Upper() / 4, HDN.L2.Segment_RGB.Upper() / 3});
    Progress_Steps steps;
    // The lists count from 1, with four coordinates and three colour bytes per segment: segment 2
    // uses coordinates 5 to 8 and bytes 4 to 6. Codes 10 and 20 take the start point, 11 and 21
    // the end point. With n at 0 the loop is skipped, and with it the division by n.
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::uint8_t* rgb = HDN.L2.Segment_RGB.At(3 * i - 2);
        const bool ok = DXF_Export_Pair(out, 0, "LINE", row) && DXF_Export_Pair(out, 8, "0", row) &&
                        DXF_Export_Pair(out, 6, "CONTINUOUS", row) &&
                        DXF_Export_Pair(out, 62, DXF_Export_Color(out, rgb), row) &&
                        DXF_Export_Real(out, 10, HDN.L2.Segment(4 * i - 3), row) &&
                        DXF_Export_Real(out, 20, HDN.L2.Segment(4 * i - 2), row) &&
                        DXF_Export_Real(out, 11, HDN.L2.Segment(4 * i - 1), row) &&
                        DXF_Export_Real(out, 21, HDN.L2.Segment(4 * i), row);
        if (!ok) return;
        if (progress == 1) steps.Show(100LL * i / n);
    }
}

void DXF_Write_Text_Entities(DXF_Export_Out& out, std::int32_t& row) {
    if (row < 0) return;
    // The shortest list decides, as for the segments: 5 labels with only 12 entries in Label_Value
    // give 4 texts. Each label holds x, y and the text height (code 40).
    const std::int32_t n = std::min(
        {HDN.nLabel, HDN.Label_Value.Upper() / 3, HDN.Label_Flag.Upper() / 3, HDN.Label_Text.Upper()});
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::uint8_t* rgb = HDN.Label_Flag.At(3 * i - 2);
        const bool ok = DXF_Export_Pair(out, 0, "TEXT", row) && DXF_Export_Pair(out, 8, "0", row) &&
                        DXF_Export_Real4(out, 10, HDN.Label_Value(3 * i - 2), row) &&
                        DXF_Export_Real4(out, 20, HDN.Label_Value(3 * i - 1), row) &&
                        DXF_Export_Real4(out, 40, HDN.Label_Value(3 * i), row) &&
                        DXF_Export_Pair(out, 1, HDN.Label_Text(i).View(), row) &&
                        DXF_Export_Pair(out, 62, DXF_Export_Color(out, rgb), row);
        if (!ok) return;
    }
}

bool DXF_Export_File(const std::string& name, const Window_View& window, bool single) {
    return Export_Write_Replacing(name, single ? "Saving File: DXF..." : nullptr, [&](Replacing_File& file) {
        // The output refers to `file` and is destroyed before this function returns, so neither it
        // nor its colour table outlives the open file.
        DXF_Export_Out out([&file](std::string_view chunk) { return file.Write(chunk); });
        std::int32_t row = 0;
        if (DXF_Write_Sections(out, single ? 1 : 0, row, window)) return 0;
        // A recorded refusal is told with its item and field, and its status is returned in place
        // of the log entry below.
        if (out.Refused_Line != 0)
            return Export_Tell_Not_Finite(name, "DXF", out.Refused_Line, out.Refused_Item, out.Refused_Field,
                                          out.Refused_Found);
        // The box names the file and why; the log keeps the line it stopped at.
        Log_Write(" DXF file is illegal : " + name + " Check on " + std::to_string(-row) + " row" +
                  (out.Lines.Fault.empty() ? std::string() : ": " + out.Lines.Fault));
        // A refused value leaves no write error, so EINVAL stands in: 0 would report the file as
        // written.
        return out.Error != 0 ? out.Error : EINVAL;
    });
}
