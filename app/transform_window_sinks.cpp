#include "app/transform_window_sinks.h"

#include "app/shell.h"
#include "gl/facing_flags.h"
#include "model/model_transform_points.h"
#include "model/window_table.h"

#include <algorithm>

namespace {

// The document id of a window key, 0 when no record holds it.
std::int32_t Document_Of(Window_Key window) {
    if (window == 0) return 0;
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Upper()); ++id)
        if (MDI.MDI_Table(id).hWnd == window) return id;
    return 0;
}

} // namespace

void Transform_Window_Sinks_Install() {
    Transform_Set_Window_Sinks({[](Window_Key w) { return Document_Of(w) != 0; },
                                [](Window_Key w) {
                                    if (const std::int32_t id = Document_Of(w)) Redraw_Document(id);
                                },
                                [](std::int32_t id) { PRE_Update_Face_Facing(id); }});
}
