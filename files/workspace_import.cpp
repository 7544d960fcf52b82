#include "files/workspace_import.h"

#include "base/message_box.h"
#include "files/bdf_file.h"
#include "files/open_by_extension.h"
#include "files/stl_file.h"
#include "files/stl_texts.h"
#include "mesh/bdf_record.h"
#include "mesh/bdf_to_model.h"
#include "mesh/bdf_topology.h"
#include "mesh/stl_record.h"
#include "mesh/stl_to_model.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_dialog_names.h"
#include "model/workspace/imported_models.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The file's name with its extension, for the names of its models.
std::string File_Name_Of(std::string_view path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end())).filename().string();
}

// An internal check that stopped a conversion: shown, nothing of the file added.
void Workspace_Import_Show_Stop(const Fatal_Stop_Error& e) {
    Set_Progress(PROGRESS_CLOSE);
    Set_Wait_Cursor(false);
    Hook_Message_Box(e.what(), MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void Tell(const std::string& text) {
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

} // namespace

bool Import_STL_File(std::string_view path) {
    // Every solid is converted before anything joins the workspace, so a stop on the way leaves the
    // workspace as it was.
    std::vector<Model> models;
    bool read = false;
    const bool ran = Run_Operation(Workspace_Import_Show_Stop, [&] {
        if (!Open_STL_File(path, "R")) return;
        read = true;
        // A solid without a triangle (an empty file reads as one) makes no model.
        std::vector<std::int32_t> solids;
        for (std::int32_t i = 1; i <= STL.nModel; ++i)
            if (STL.Model(i).T3.nFace > 0 && STL.Model(i).V3.nXYZ > 0) solids.push_back(i);
        // None kept: the user cancelled at the question about several solids (no model then), or the
        // file holds no facet that the compaction kept, which is said.
        if (solids.empty()) {
            if (STL.nModel > 0)
                Tell(STL_Text(STL_TEXT_NO_MODEL) + "\n" + std::string(path) + "\n" +
                     STL_Text(STL_TEXT_NO_FACET));
            return;
        }
        const auto n = static_cast<std::int32_t>(solids.size());
        const std::string file = File_Name_Of(path);
        models.resize(solids.size());
        for (std::int32_t i = 1; i <= n; ++i) {
            Model& m = models[static_cast<std::size_t>(i - 1)];
            Model_Reset(m);
            // The surface's lists go as they are copied: the two are never held whole at once.
            STL_Move_To_Model(STL.Model(solids[static_cast<std::size_t>(i - 1)]), m, WSP.nModel + i);
            m.Name.Set(WSP_Imported_Model_Name("MODL", i, n, file));
            m.Name_Flag = 1;
        }
    });
    STL_Clear(STL);
    if (!ran || !read || models.empty()) return false;
    if (!WSP_Imported_Models_Finite(models, path)) return false;
    Log_Write(" Import: " + std::to_string(models.size()) + " STL models " + std::string(path));
    return WSP_Append_Imported_Models(models, "STL File") > 0;
}

bool Import_BDF_File(std::string_view path) {
    std::vector<Model> models;
    bool read = false;
    const bool ran = Run_Operation(Workspace_Import_Show_Stop, [&] {
        if (!Open_BDF_File(path, "R")) return;
        read = true;
        BDF_Topology();
        if (BDF.V3.nXYZ <= 0 || BDF.T3.nFace <= 0) return;
        models.resize(1);
        Model& m = models.front();
        Model_Reset(m);
        BDF_To_Model(BDF, m, WSP.nModel + 1);
        m.Name.Set(WSP_Imported_Model_Name("MODL", 1, File_Name_Of(path)));
        m.Name_Flag = 1;
    });
    if (!ran) {
        BDF_Clear(BDF);
        return false;
    }
    if (!read) return false;
    // Element cards that make no face are named, so that a deck of them never passes for an empty one
    // nor a model that lacks them for the whole deck; a deck that gives no model always says why.
    const std::string skipped = BDF_Skipped_Elements_Text(BDF);
    if (models.empty()) {
        std::string why = skipped;
        if (why.empty())
            why = BDF_Import_Text(BDF_Element_Count(BDF) == 0 ? BDF_TEXT_NO_ELEMENT : BDF_TEXT_NO_FACE);
        Tell(BDF_Import_Text(BDF_TEXT_NO_MODEL) + "\n" + std::string(path) + "\n" + why);
        return false;
    }
    BDF_Clear(BDF);
    if (!WSP_Imported_Models_Finite(models, path)) return false;
    Log_Write(" Import: Bulk Data model " + std::string(path));
    if (WSP_Append_Imported_Models(models, "BDF File") == 0) return false;
    if (!skipped.empty()) Tell(std::string(path) + "\n" + skipped);
    return true;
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
