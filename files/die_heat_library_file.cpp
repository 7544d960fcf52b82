/*
 * Reads and writes the current die heat record, LIB.HeatDIES, as keyword lines each followed by
 * one value. Open_Library_HeatDIES passes Library_File_Open the record, its clearing routine and
 * two callbacks, Read_Sections and Write_Body, which reach the record through LIB instead of an
 * argument. A keyword changed in one callback must change in the other, or written values are
 * passed over on reading.
 */
#include "files/die_heat_library_file.h"

#include "files/file_lines.h"
#include "files/library_file.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int MODEL = 1;

const Library_File_Kind KIND{
    "HeatDIES", "Open_Library_HeatDIES", "*HeatDIESLibrary", LIBRARY_KEYWORD_COLUMNS, {"*Convection"}};

void Read_Sections(File_Keyword_Reader& in) {
    HeatDIES& h = LIB.HeatDIES;
    std::vector<double> r;
    std::string line;
    // No branch depends on an earlier one, so sections may come in any order.
    while (in.Line(line)) {
        const std::string_view key = File_Keyword(line, LIBRARY_KEYWORD_COLUMNS);
        if (key == "*Version") {
            if (!in.Whole(1, true, r)) return;
        } else if (key == "*Unit") {
            if (!in.Whole(1, true, r)) return;
            // The range is checked before the cast, since a byte would turn 258 into 2.
            if (r[0] < 0 || r[0] > 2) return void(in.Fail()); // no unit system
            h.Unit = static_cast<std::uint8_t>(r[0]);
        } else if (key == "*HeatDIESModel") {
            if (!in.Whole(1, true, r)) return;
            // The low byte is taken as signed: 257 becomes 1, 255 becomes -1.
            h.HeatDIESModel =
                static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::int64_t>(r[0]) & 0xFF));
        } else if (key == "*Initial") { // Initial_Temperature
            if (!in.Whole(1, false, r)) return;
            h.InitialTemp = r[0];
        } else if (key == "*Convection") { // Heat_Transfer_Coefficient
            if (!in.Whole(1, false, r)) return;
            h.ContactCoefficient = r[0];
        }
    }
}

bool Die_Heat_Library_File_Put_Real(File_Line_Writer& out, std::string_view key, std::string_view field,
                                    double v) {
    return out.Put_Text(key) && out.Put(File_Line(field).X(5).R(v, File_Format_Scientific(v, 14, 7)));
}

// The && chain stops at the first line that fails, so nothing is put after it.
void Write_Body(File_Line_Writer& out) {
    const HeatDIES& h = LIB.HeatDIES;
    (void)(out.Put_Text("*Version" + std::string(52, ' ')) &&
           out.Put(File_Line().X(2).I(LIBRARY_FILE_VERSION, 5)) && out.Put_Text("*HeatDIESModel") &&
           out.Put(File_Line().X(2).I(MODEL, 5)) &&
           Die_Heat_Library_File_Put_Real(out, "*Initial", "InitialTemp", h.InitialTemp) &&
           Die_Heat_Library_File_Put_Real(out, "*Convection", "ContactCoefficient", h.ContactCoefficient));
}

} // namespace

bool Open_Library_HeatDIES(std::string_view path, std::string_view mode) {
    return Library_File_Open(KIND, path, mode, LIB.HeatDIES, HeatDIES_Clear, Read_Sections, Write_Body);
}
