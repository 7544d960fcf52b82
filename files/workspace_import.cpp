#include "files/workspace_import.h"

#include "base/message_box.h"
#include "files/bdf_file.h"
#include "files/dxf_open.h"
#include "files/open_by_extension.h"
#include "files/stl_file.h"
#include "model/file_dialog_names.h"
#include "model/program_texts.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <string>

namespace {

// note: a further line of the message (what the read left out), if any.
bool Not_Available(std::string_view what, std::string_view path, const std::string& note = {}) {
    Log_Write(" Import: " + std::string(what) + " not added to the workspace in this build " +
              std::string(path));
    Hook_Message_Box(Program_Text(TEXT_IMPORT_NOT_AVAILABLE, what) + "\n" + std::string(path) +
                         (note.empty() ? "" : "\n" + note),
                     MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

} // namespace

bool Import_STL_File(std::string_view path) {
    if (!Open_STL_File(path, "R")) return false;
    return Not_Available("STL models", path);
}

bool Import_DXF_File(std::string_view path) {
    if (!Open_DXF_File(path, "R")) return false;
    return Not_Available("DXF profiles", path);
}

bool Import_BDF_File(std::string_view path) {
    if (!Open_BDF_File(path, "R")) return false;
    // Elements of kinds that are not read are named, so a deck of them never passes for an empty one.
    return Not_Available("Bulk Data meshes", path, BDF_Skipped_Elements_Text(BDF));
}

bool Import_SRF_File(std::string_view path, std::int32_t dimension) {
    return Not_Available(dimension == 2 ? "the workpiece of a 2-D result" : "the workpiece of a 3-D result",
                         path);
}

Import_Kind Import_Kind_Of(std::string_view path, std::int32_t& kind) {
    kind = 0;
    // Only the extension after the last dot of the file name counts, as when a file is opened.
    const std::string ext = File_Extension_Lower(path);
    if (ext == "stl") {
        kind = 3;
        return Import_Kind::STL;
    }
    if (ext == "dxf") {
        kind = 2;
        return Import_Kind::DXF;
    }
    if (ext == "bdf") {
        kind = 3;
        return Import_Kind::BDF;
    }
    if (ext.size() >= 3 && ext.compare(ext.size() - 3, 3, "srf") == 0) {
        kind = ext == "q3dsrf" ? 3 : 2;
        return Import_Kind::SRF;
    }
    return Import_Kind::None;
}

bool Import_Model_File(std::string_view path) {
    std::int32_t kind = 0;
    const Import_Kind what = Import_Kind_Of(path, kind);
    if (what == Import_Kind::None) return false;
    if (Open_Analysis_Kind_Unset()) Open_Set_Analysis_Kind(kind);
    switch (what) {
    case Import_Kind::STL:
        return Import_STL_File(path);
    case Import_Kind::DXF:
        return Import_DXF_File(path);
    case Import_Kind::BDF:
        return Import_BDF_File(path);
    case Import_Kind::SRF:
        return Import_SRF_File(path, kind);
    case Import_Kind::None:
        break;
    }
    return false;
}
