/*
 * Builds the converter's control lines from the shared T3D_Files record and passes that writer to
 * File_Open with an empty reader, so the record must be filled before a write is asked for.
 */
#include "files/t3dccf_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "model/post_view/t3d_files.h"

namespace {

constexpr int T3DCCF_FILE_INT_COLUMNS = 10;
constexpr int T3DCCF_FILE_REAL_COLUMNS = 20;
constexpr int T3DCCF_FILE_DECIMALS = 7;

// No log line of its own.
const File_Kind T3DCCF_KIND{"T3DCCF", "", false, true, true};

File_Line Int_Line(std::int64_t v) {
    File_Line line;
    line.I(v, T3DCCF_FILE_INT_COLUMNS);
    return line;
}

} // namespace

void T3DCCF_Write(std::ostream& unit, std::int32_t& row) {
    const T3D_Files_Record& f = T3D_Files;
    File_Line pair;
    pair.I(1, T3DCCF_FILE_INT_COLUMNS).I(1, T3DCCF_FILE_INT_COLUMNS);
    File_Line angle;
    angle.R(f.Angle, File_Format_Fixed(f.Angle, T3DCCF_FILE_REAL_COLUMNS, T3DCCF_FILE_DECIMALS), "Angle");
    File_Line_Writer out(unit, row);
    // The && chain ends at the first Put that fails, so no later line follows a refused one; the
    // angle, the one real number, comes last.
    out.Put(Int_Line(60)) && out.Put(Int_Line(-1)) && out.Put(Int_Line(1)) && out.Put(pair) &&
        out.Put(Int_Line(f.Segments)) && out.Put(angle);
}

bool Open_QUELM2D_T3DCCF(std::string_view path, std::string_view mode) {
    return File_Open(
        T3DCCF_KIND, path, mode, [](std::istream&, std::int32_t&) {}, T3DCCF_Write);
}
