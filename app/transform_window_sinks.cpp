/*
 * Hands the transform code three callbacks that map window keys to document records, where record
 * 0 means none.
 */
#include "app/transform_window_sinks.h"

#include "app/document_windows.h"
#include "app/shell.h"
#include "gl/facing_flags.h"
#include "model/model_transform_points.h"

void Transform_Window_Sinks_Install() {
    Transform_Set_Window_Sinks({[](Window_Key w) { return Document_Record_Of(w) != 0; },
                                [](Window_Key w) {
                                    // A key without a record is skipped, so nothing is redrawn.
                                    if (const std::int32_t id = Document_Record_Of(w)) Redraw_Document(id);
                                },
                                [](std::int32_t id) { PRE_Update_Face_Facing(id); }});
}
