#include "files/q2dsif_access.h"

#include "files/formatted_file.h"
#include "files/q2dsif_layout.h"
#include "files/q2dsif_reader.h"
#include "files/q2dsif_writer.h"
#include "model/records/process_settings.h"
#include "platform/hooks.h"

#include <cstdint>
#include <istream>
#include <ostream>

namespace {

constexpr File_Kind Q2DSIF_KIND{"Q2DSIF", "Open_QUELM2D_Q2DSIF"};

void Write_Current(std::ostream& unit, std::int32_t& row) {
    PM2D.SCF.Version = Q2DSIF_CURRENT_VERSION;
    Q2DSIF_Write(unit, row);
}

} // namespace

bool Open_QUELM2D_Q2DSIF(std::string_view path, std::string_view mode) {
    std::string_view m = mode;
    while (!m.empty() && m.back() == ' ') m.remove_suffix(1);
    if (m != "R") return File_Open(Q2DSIF_KIND, path, mode, File_Reader(), Write_Current);

    const std::int32_t version = PM2D.SCF.Version;
    if (version >= Q2DSIF_NEWER_VERSION) {
        Wait_Cursor_Scope wait;
        File_Refuse_Newer(Q2DSIF_KIND.Word);
        return false;
    }
    return File_Read_Keeping(Q2DSIF_KIND, path, PM2D.SIF, [version](std::istream& unit, std::int32_t& row) {
        PM2D_Free_SIF();
        if (version < Q2DSIF_CURRENT_VERSION)
            Q2DSIF_Read_Old(unit, row);
        else
            Q2DSIF_Read(unit, row);
    });
}
