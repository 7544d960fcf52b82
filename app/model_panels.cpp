/*
 * Makes a document's panel inside its window and later finds it again through the key in the MDI
 * table's hWnd_Panel. The creation only returns the key and does not enter it in the table, so a
 * refresh does nothing until the table holds it.
 */
#include "app/model_panels.h"

#include "app/document_windows.h"
#include "app/shell.h"
#include "base/dialog_font.h"
#include "model/dxf/autoedit_state.h"
#include "model/shell/window_table.h"
#include "platform/qt/window_keys.h"
#include "ui/bodies/model_panel.h"

Window_Key Model_Panel_Create(std::int32_t doc) {
    if (AutoEdit_Family_Of(doc) == AUTOEDIT_NONE) return 0;
    Document_Window* window = Document_Window_Of(doc);
    QWidget* host = window ? window->View()->Panel_Host() : nullptr;
    if (!host) return 0;
    auto* panel = new Model_Panel(Window_Key_Of(window), host);
    const Window_Key key = Window_Key_Of(panel);
    Dialog_Font_Apply(key);
    return key;
}

Model_Panel* Model_Panel_Of(std::int32_t doc) {
    // Checked before the table is indexed, so a number that is no document never reaches it.
    if (!AutoEdit_Is_Document(doc)) return nullptr;
    return qobject_cast<Model_Panel*>(Widget_Of(MDI.MDI_Table(doc).hWnd_Panel));
}

void Model_Panel_Refresh_Document(std::int32_t doc) {
    if (Model_Panel* panel = Model_Panel_Of(doc)) panel->Fill_Info();
}

void Model_Panel_Refresh_All_Document(std::int32_t doc) {
    if (Model_Panel* panel = Model_Panel_Of(doc)) panel->Refresh();
}
