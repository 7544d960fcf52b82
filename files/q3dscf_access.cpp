#include "files/q3dscf_access.h"

#include "base/message_box.h"
#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "files/q3dscf_reader.h"
#include "files/q3dscf_reader_old.h"
#include "files/q3dscf_writer.h"
#include "model/records/process_settings.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/number_text.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::int32_t Q3DSCF_CURRENT_VERSION = 60;

const File_Kind Q3DSCF_KIND{"Q3DSCF", "Open_QUELM3D_Q3DSCF"};

// Takes the version from the second line, rewinds, and hands the file to the reader of the
// version's range; the reader reads it again from its first line, counting rows from 1.
void Read_Q3DSCF(std::istream& unit, std::int32_t& row) {
    Q3DSCF_Reset();
    std::int32_t version = 0;
    {
        File_Line_Reader in(unit, row);
        std::string title;
        if (!in.Text(title)) return; // row 1: an end of the file is no failure here
        std::int32_t v2 = 0, v3 = 0, v4 = 0;
        if (!in.Read({version, v2, v3, v4})) return; // row 2
    }
    unit.clear();
    unit.seekg(0);
    if (!unit) {
        row = -row;
        return;
    }
    row = 0;
    if (version > Q3DSCF_CURRENT_VERSION) {
        row = FILE_ROW_NEWER_VERSION;
        return;
    }
    if (version == 11)
        Read_Q3DSCF_V11(unit, row);
    else if (version == 12)
        Read_Q3DSCF_V12(unit, row);
    else if (version <= 14)
        Read_Q3DSCF_V13(unit, row);
    else if (version <= 16)
        Read_Q3DSCF_V15(unit, row);
    else if (version <= 19)
        Read_Q3DSCF_V17(unit, row);
    else
        Q3DSCF_Read_V20(unit, row);
}

void Write_Q3DSCF(std::ostream& unit, std::int32_t& row) {
    PM3D.SCF.Version = Q3DSCF_CURRENT_VERSION;
    Q3DSCF_Write(unit, row);
}

std::string_view Without_Trailing_Blanks(std::string_view text) {
    const std::size_t n = text.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string_view() : text.substr(0, n + 1);
}

// Refuses a record with an unknown repositioning code before a save touches the file: logged as the
// solver's input check logs it, then shown like every other refused save.
bool Refuse_Unknown_Subtype() {
    std::int32_t code = 0;
    if (Q3DSCF_Unsupported_Subtype(PM3D.SCF, code) == 0) return false;
    Log_Write_Values("Unsupported subtype", {static_cast<double>(code)});
    MsgBox_Set_Text(MsgBox.Text, "Unsupported subtype " + Format_Shortest(code));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
    return true;
}

} // namespace

bool Open_QUELM3D_Q3DSCF(std::string_view path, std::string_view mode) {
    const std::string_view m = Without_Trailing_Blanks(mode);
    if (m == "R") return File_Read_Keeping(Q3DSCF_KIND, path, PM3D.SCF, Read_Q3DSCF);
    if (m == "W" && Refuse_Unknown_Subtype()) return false;
    return File_Open(Q3DSCF_KIND, path, mode, Read_Q3DSCF, Write_Q3DSCF);
}
