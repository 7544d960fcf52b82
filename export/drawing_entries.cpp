#include "export/drawing_entries.h"

#include "export/dxf_export.h"
#include "export/dxf_view.h"
#include "export/export_frame.h"
#include "export/hdn_collect.h"
#include "export/hdn_visible.h"
#include "export/model_cut_common.h"
#include "export/stl_export.h"
#include "mesh/hidden_line_records.h"
#include "platform/hooks.h"
#include "platform/safe_file.h"

#include <vector>

namespace {

// Releases the hidden-line drawing when a DXF export ends, however it ends (a failed file or a check
// that stopped it included): the drawing lives only as long as the export.
struct Dxf_Entry_Drawing_Release {
    Dxf_Entry_Drawing_Release() = default;
    Dxf_Entry_Drawing_Release(const Dxf_Entry_Drawing_Release&) = delete;
    Dxf_Entry_Drawing_Release& operator=(const Dxf_Entry_Drawing_Release&) = delete;
    ~Dxf_Entry_Drawing_Release() { HDN_Clear(HDN); }
};

constexpr const char* DXF_ENTRY_CAPTION = "Saving File: DXF...";

// Hands the file's share of the export's progress to the visibility pass while it lives.
struct Dxf_Entry_Progress_Share {
    Dxf_Entry_Progress_Share() {
        int first = 0, last = 0;
        Export_Frame_File_Share(first, last);
        HDN_Set_Progress_Share(first, last);
    }
    ~Dxf_Entry_Progress_Share() { HDN_Set_Progress_Share(0, 0); }
    Dxf_Entry_Progress_Share(const Dxf_Entry_Progress_Share&) = delete;
    Dxf_Entry_Progress_Share& operator=(const Dxf_Entry_Progress_Share&) = delete;
};

// One DXF export. A model window's one drawing gets the window's facing flags first; a history
// curve needs no view drawing; in the step loop a step read has had its display data and facing
// flags rebuilt by the frame, so each step's drawing is collected just before its file.
bool Dxf_Entry_Run(const char* name, bool two_d, const std::string& path, char mode, std::int32_t window_id) {
    const Dxf_Entry_Drawing_Release release;
    Export_Frame_Entry entry{name, ".dxf", DXF_ENTRY_CAPTION, two_d, true, nullptr};
    entry.Curve_Once = true; // a shown history curve is one graph
    entry.Write = [](const std::string& file, std::int32_t id, bool single) {
        const Window_View* window = MODL_Cut_Window(id);
        if (!window) return false;
        const bool model = window->Kind == MDI_KIND_PROJECT || window->Kind == MDI_KIND_WORKSPACE ||
                           window->Kind == MDI_KIND_PREPROCESSING;
        if (model || !single) {
            // The strip shows while the drawing is prepared; the visibility pass fills the file's
            // share of it.
            if (single) {
                Set_Progress(999, DXF_ENTRY_CAPTION);
                HDN_Update_Face_Facing(id);
            }
            const Dxf_Entry_Progress_Share share;
            DXF_Prepare_View(id);
        }
        return DXF_Export_File(file, *window, single);
    };
    return Export_Frame_Run(entry, path, mode, window_id);
}

constexpr const char* STL_ENTRY_CAPTION = "Saving File: STL...";

// One STL export: the form and whether the view shows the section cut are those at its start. The
// bodies of every chosen step are written, also while a history curve is shown. A cut file takes
// its section faces from the sections of the step it writes, so each step read is cut anew before
// its file.
bool Stl_Entry_Run(const char* name, bool two_d, const std::string& path, char mode, std::int32_t window_id) {
    const STL_Export_Form form = STL_Export_Chosen_Form();
    const Window_View* window = MODL_Cut_Window(window_id);
    const bool cut_shown = window && window->Kind == MDI_KIND_POSTPROCESSING && MODL_Cut_Mode() == 1;
    Export_Frame_Entry entry{name, ".stl", STL_ENTRY_CAPTION, two_d, cut_shown, nullptr};
    entry.Write = [form](const std::string& file, std::int32_t id, bool single) {
        const char* caption = single ? STL_ENTRY_CAPTION : nullptr;
        std::vector<STL_Export_Body> bodies;
        bool cut = false;
        // A window of another kind has no bodies of its own: its file is created and stays empty.
        if (!STL_Export_Window_Bodies(id, bodies, cut))
            return Export_Write_Table_File(file, caption, "STL", [](Table_Sink&) { return Export_Held{}; });
        const STL_Cut_Plane plane = STL_Cut_Plane_Of_View();
        return STL_Export_File(file, form, bodies, cut ? &plane : nullptr, single, caption);
    };
    return Export_Frame_Run(entry, path, mode, window_id);
}

} // namespace

bool File_QUELM3D_DXF(const std::string& path, char mode, std::int32_t window_id) {
    return Dxf_Entry_Run("File_QUELM3D_DXF", false, path, mode, window_id);
}

bool File_QUELM2D_DXF(const std::string& path, char mode, std::int32_t window_id) {
    return Dxf_Entry_Run("File_QUELM2D_DXF", true, path, mode, window_id);
}

bool File_QUELM3D_STL(const std::string& path, char mode, std::int32_t window_id) {
    return Stl_Entry_Run("File_QUELM3D_STL", false, path, mode, window_id);
}

bool File_QUELM2D_STL(const std::string& path, char mode, std::int32_t window_id) {
    return Stl_Entry_Run("File_QUELM2D_STL", true, path, mode, window_id);
}
