/*
 * Chooses the reader of the simulation information file by the version held in the condition part,
 * and hands the chosen read or write step to the shared file frame. Because that version comes
 * from PM3D.SCF, the condition file must be read first.
 */
#include "files/q3dsif_access.h"

#include "files/formatted_file.h"
#include "files/q3dsif_layout.h"
#include "files/q3dsif_reader.h"
#include "files/q3dsif_reader_old.h"
#include "files/q3dsif_writer.h"
#include "model/assembly/q3dsif_fix_up.h"
#include "model/records/process_settings.h"

#include <cstdint>
#include <istream>
#include <ostream>

namespace {

const File_Kind Q3DSIF_KIND{"Q3DSIF", "Open_QUELM3D_Q3DSIF"};

// The exact versions 11 and 12 are tested before the range, so the branch below 20 takes 13 to 19
// and also 10 or less.
void Read_By_Version(std::istream& unit, std::int32_t& row) {
    Q3DSIF_Free_Stages();
    const std::int32_t version = PM3D.SCF.Version;
    if (version == 11)
        Q3DSIF_Read_V11(unit, row);
    else if (version == 12)
        Q3DSIF_Read_V12(unit, row);
    else if (version < 20)
        Q3DSIF_Read_V13(unit, row);
    else
        Q3DSIF_Read_V20(unit, row);
}

void Q3dsif_Access_Write_Current(std::ostream& unit, std::int32_t& row) {
    PM3D.SCF.Version = Q3DSIF_CURRENT_VERSION;
    Q3DSIF_Write(unit, row);
}

// Lets a blank-padded mode such as "R  " count as "R"; leading blanks are kept.
std::string_view Q3dsif_Access_Without_Trailing_Blanks(std::string_view text) {
    const std::size_t n = text.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string_view() : text.substr(0, n + 1);
}

} // namespace

bool Open_QUELM3D_Q3DSIF(std::string_view path, std::string_view mode) {
    if (Q3dsif_Access_Without_Trailing_Blanks(mode) == "R") {
        // The version belongs to the forming condition file, the partner read just before.
        if (PM3D.SCF.Version > Q3DSIF_CURRENT_VERSION) {
            File_Refuse_Newer("Q3DSCF");
            return false;
        }
        const bool ok = File_Read_Keeping(Q3DSIF_KIND, path, PM3D.SIF, Read_By_Version);
        Q3DSIF_Fix_Up();
        return ok;
    }
    return File_Open(Q3DSIF_KIND, path, mode, Read_By_Version, Q3dsif_Access_Write_Current);
}
