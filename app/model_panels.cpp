#include "app/model_panel_install.h"

#include "app/document_windows.h"
#include "app/frame_window.h"
#include "app/shell.h"
#include "app/window_keys.h"
#include "base/dialog_font.h"
#include "model/auto_grid.h"
#include "model/auto_layer.h"
#include "model/autoedit_state.h"
#include "model/model_information.h"
#include "model/model_window.h"
#include "model/panel_pages.h"
#include "model/window_table.h"
#include "ui/auto_grid_dialog.h"
#include "ui/auto_layer_dialog.h"
#include "ui/auto_shape_dialog.h"
#include "ui/autoedit_dialog.h"
#include "ui/model_panel.h"

#include <algorithm>

namespace {

// Panels belong to the windows of project workpieces and dies and of workspace models.
Window_Key Create_Panel(std::int32_t doc) {
    if (AutoEdit_Family_Of(doc) == AUTOEDIT_NONE) return 0;
    Document_Window* window = Document_Window_Of(doc);
    QWidget* host = window ? window->View()->Panel_Host() : nullptr;
    if (!host) return 0;
    auto* panel = new Model_Panel(Window_Key_Of(window), host);
    const Window_Key key = Window_Key_Of(panel);
    Dialog_Font_Apply(key);
    return key;
}

} // namespace

Model_Panel* Model_Panel_Of(std::int32_t doc) {
    if (!AutoEdit_Is_Document(doc)) return nullptr;
    return qobject_cast<Model_Panel*>(Widget_Of(MDI.MDI_Table(doc).hWnd_Panel));
}

void Model_Panel_Refresh_Document(std::int32_t doc) {
    if (Model_Panel* panel = Model_Panel_Of(doc)) panel->Fill_Info();
}

void Model_Panel_Install() {
    PRJ_Set_Model_Panel_Hook(Create_Panel);
    Model_Panel_Pages pages;
    pages.AutoEdit_Open = [](std::int32_t doc) { Model_Panel_Open_AutoEdit(doc, Frame()); };
    pages.AutoEdit_Heat_Open = [](std::int32_t doc) { Model_Panel_Open_AutoEdit_Heat(doc, Frame()); };
    pages.AutoShape_Edit = [](std::int32_t doc) {
        Panel_AutoShape_Edit(doc, [] { return AutoShape_Dimension_Dialog(Frame()); });
    };
    // The two modal pages read and write their hand-over records; the panel stores the answer.
    pages.AutoLayer = [](std::int32_t doc, std::int8_t& exponent) {
        AutoLayer_Request.Document = doc;
        AutoLayer_Request.Exponent = exponent;
        const int answer = AutoLayer_Dialog_Run(Frame());
        if (answer != 0) exponent = AutoLayer_Request.Exponent;
        return answer;
    };
    pages.AutoGrid = [](std::int32_t doc, std::int32_t(&counts)[4]) {
        AutoGrid_Request.Document = doc;
        std::copy(counts, counts + 4, AutoGrid_Request.Counts);
        const int answer = AutoGrid_Dialog_Run(Frame());
        if (answer != 0) std::copy(AutoGrid_Request.Counts, AutoGrid_Request.Counts + 4, counts);
        return answer;
    };
    Model_Panel_Set_Pages(std::move(pages));
    Model_Panel_Set_Close_Modeless(Close_Modeless_Dialogs);
    AutoEdit_Set_Window_Sinks(Redraw_Document, [](std::int32_t) {
        std::int32_t doc = 0;
        if (!Panel_Refresh_AutoEdit_Document(doc)) return;
        if (Model_Panel* panel = Model_Panel_Of(doc)) panel->Set_Info(Panel_Info_AutoEdit);
    });
}
