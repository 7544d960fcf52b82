/*
 * Dispatches display, label and axis commands by the Kind of the window, then rebuilds the check
 * marks from the state the handlers have left. For workspace windows, the handlers here find the
 * body with WSP_Window_Model and rewrite its Display_Word or Label_Word, the same words that
 * Body_Marks decodes. Marks are built in two layers: View_Plain_Marks clears the display and label
 * items and sets the axis items, then Body_Marks adds those of the body.
 */
#include "app/view_commands.h"

#include "app/project_window_display.h"
#include "app/shell.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::int32_t ITEM_DISPLAY_FIRST = 2361; // Shade ... Wireframe, Transparency, Swap Visibility
constexpr std::int32_t ITEM_TRANSPARENCY = 2366;
constexpr std::int32_t ITEM_SWAP_VISIBILITY = 2367;
constexpr std::int32_t ITEM_NODES = 2381;
constexpr std::int32_t ITEM_ELEMENTS = 2382;
constexpr std::int32_t ITEM_AXIS_FIRST = 2391; // Axis Directions, Axis Range, Center Line

// The body a workspace window shows: item kinds 30 to 33 with an ordinal within the workspace.
Model* WSP_Window_Model(std::int32_t id) {
    const Window_View* view = MDI_Record(id);
    if (!view || view->Sub_Kind < 30 || view->Sub_Kind > 33) return nullptr;
    // Index counts from 1 and must lie within both the workspace's count and the stored array:
    // with nModel 5 and three stored models, index 4 gives nullptr.
    if (view->Index < 1 || view->Index > std::min(WSP.nModel, WSP_Model.Count())) return nullptr;
    return &WSP_Model(view->Index);
}

// Only adds marks, so View_Plain_Marks must have run first or marks of the previous window would
// remain.
void Body_Marks(const Model& body, Menu_Handle menu) {
    // The low half of Display_Word carries two things: its absolute value is the display mode, its
    // sign the swapped visibility. A low half of -3 checks 2363 and 2367; a mode outside 1 to 5
    // checks no mode item.
    const int low = Model_Word_Low(body.Display_Word);
    const int mode = std::abs(low);
    if (mode >= 1 && mode <= 5) Menu_Check_Item_Mode(menu, ITEM_DISPLAY_FIRST + mode - 1, 1);
    if (Model_Word_High(body.Display_Word) > 0) Menu_Check_Item_Mode(menu, ITEM_TRANSPARENCY, 1);
    if (low < 0) Menu_Check_Item_Mode(menu, ITEM_SWAP_VISIBILITY, 1);
    if (Model_Word_Low(body.Label_Word) == 1) Menu_Check_Item_Mode(menu, ITEM_NODES, 1);
    if (Model_Word_High(body.Label_Word) == 1) Menu_Check_Item_Mode(menu, ITEM_ELEMENTS, 1);
}

} // namespace

std::int32_t Menu_Check_Item_Mode(Menu_Handle menu, std::int32_t id, std::int32_t mode) {
    // The state is read before any change, so the return value tells how the item stood on entry,
    // and an item already in the wanted state is not touched.
    const std::int32_t state = Menu_Item_State(menu, id, MENU_BY_COMMAND);
    if (state == MENU_NOT_FOUND) return 0;
    // The check mark alone decides, so a greyed item loses a mark that no longer holds.
    const bool checked = (state & MENU_CHECKED) != 0;
    if (mode == 1) {
        if (!checked) Menu_Check_Item(menu, id, MENU_BY_COMMAND | MENU_CHECKED);
    } else if (mode == -1) {
        if (checked) Menu_Check_Item(menu, id, MENU_BY_COMMAND | MENU_UNCHECKED);
    }
    return checked ? 1 : 0;
}

void Menu_Check_Item(std::int32_t command, bool checked) {
    Menu_Check_Item_Mode(Menu_MDI, command, checked ? 1 : -1);
}

void View_Plain_Marks(Menu_Handle menu) {
    for (std::int32_t item = ITEM_DISPLAY_FIRST; item <= ITEM_SWAP_VISIBILITY; ++item)
        Menu_Check_Item_Mode(menu, item, -1);
    Menu_Check_Item_Mode(menu, ITEM_NODES, -1);
    Menu_Check_Item_Mode(menu, ITEM_ELEMENTS, -1);
    // Axis flags are shared by the windows, not kept in a body, so these marks are set here in
    // both directions and Body_Marks leaves them alone.
    for (int k = 0; k < 3; ++k) Menu_Check_Item_Mode(menu, ITEM_AXIS_FIRST + k, MDI.Axis[k] == 1 ? 1 : -1);
}

void View_Menu_Marks_PRJ(std::int32_t id, Menu_Handle menu) {
    View_Plain_Marks(menu);
    // Without a body to show, the plain marks stand: no display or label item is checked.
    if (const Model* body = PRJ_Window_Model(id, true)) Body_Marks(*body, menu);
}

void View_Menu_Marks_WSP(std::int32_t id, Menu_Handle menu) {
    View_Plain_Marks(menu);
    if (const Model* body = WSP_Window_Model(id)) Body_Marks(*body, menu);
}

void View_Kind_Marks(std::int32_t id, Menu_Handle menu) {
    const Window_View* view = MDI_Record(id);
    if (!view) return;
    switch (view->Kind) {
    case MDI_KIND_PROJECT:
        View_Menu_Marks_PRJ(id, menu);
        break;
    case MDI_KIND_WORKSPACE:
        View_Menu_Marks_WSP(id, menu);
        break;
    case MDI_KIND_PREPROCESSING:
    case MDI_KIND_POSTPROCESSING:
        // No body is looked up for these two kinds, so their display and label items stay
        // unchecked.
        View_Plain_Marks(menu);
        break;
    default:
        break;
    }
}

// An unknown id or another kind returns before the marks are touched. The tree key matters only to
// the pre- and post-processing handlers.
void View_Display_Mode_Command(std::int32_t id, std::int32_t mode, Window_Key tree, Menu_Handle menu) {
    const Window_View* view = MDI_Record(id);
    if (!view) return;
    switch (view->Kind) {
    case MDI_KIND_PROJECT:
        PRJ_Window_Display_Mode(id, mode);
        break;
    case MDI_KIND_WORKSPACE:
        WSP_Window_Display_Mode(id, mode);
        break;
    case MDI_KIND_PREPROCESSING:
        PRE_Window_Display_Mode(id, mode, tree);
        break;
    case MDI_KIND_POSTPROCESSING:
        PST_Window_Display_Mode(id, mode, tree);
        break;
    default:
        return;
    }
    // Must follow the handler, since the marks are decoded from the words it has just changed.
    View_Kind_Marks(id, menu);
}

void View_Label_Command(std::int32_t id, std::int32_t which, Window_Key tree, Menu_Handle menu) {
    const Window_View* view = MDI_Record(id);
    if (!view) return;
    switch (view->Kind) {
    case MDI_KIND_PROJECT:
        PRJ_Window_Labels(id, which);
        break;
    case MDI_KIND_WORKSPACE:
        WSP_Window_Labels(id, which);
        break;
    case MDI_KIND_PREPROCESSING:
        PRE_Window_Labels(id, which, tree);
        break;
    case MDI_KIND_POSTPROCESSING:
        PST_Window_Labels(id, which, tree);
        break;
    default:
        return;
    }
    View_Kind_Marks(id, menu);
}

// Needs no tree key, unlike the display and label commands, because none of the four toggles takes
// one.
void View_Axis_Command(std::int32_t id, std::int32_t which, Menu_Handle menu) {
    const Window_View* view = MDI_Record(id);
    if (!view) return;
    switch (view->Kind) {
    case MDI_KIND_PROJECT:
        PRJ_Window_Toggle_Flag(id, which);
        break;
    case MDI_KIND_WORKSPACE:
        WSP_Window_Toggle_Flag(id, which);
        break;
    case MDI_KIND_PREPROCESSING:
        PRE_Window_Toggle_Flag(id, which);
        break;
    case MDI_KIND_POSTPROCESSING:
        PST_Window_Toggle_Flag(id, which);
        break;
    default:
        return;
    }
    View_Kind_Marks(id, menu);
}

// The shell's short form fills in the project tree's window key and the document menu.
void View_Display_Mode_Command(std::int32_t id, std::int32_t mode) {
    View_Display_Mode_Command(id, mode, Window[WINDOW_PROJECT].hWnd, Menu_MDI);
}

void View_Label_Command(std::int32_t id, std::int32_t label) {
    View_Label_Command(id, label, Window[WINDOW_PROJECT].hWnd, Menu_MDI);
}

void View_Axis_Command(std::int32_t id, std::int32_t axis) { View_Axis_Command(id, axis, Menu_MDI); }

void WSP_Window_Display_Mode(std::int32_t id, std::int32_t mode) {
    Model* body = WSP_Window_Model(id);
    if (!body) return;
    // The new word is worked out from the old one, as the same word also holds the transparency
    // and swap states.
    body->Display_Word = Display_Word_For_Mode(body->Display_Word, mode);
    Redraw_Document(id);
}

void WSP_Window_Labels(std::int32_t id, std::int32_t which) {
    Model* body = WSP_Window_Model(id);
    if (!body) return;
    body->Label_Word = Label_Word_Toggled(body->Label_Word, which);
    Redraw_Document(id);
}

// The window id plays no part because the axis flags are shared.
void WSP_Window_Toggle_Flag(std::int32_t, std::int32_t which) { MDI_Toggle_Axis(which); }

// Touches neither Display_Word nor Label_Word, so no check marks need refreshing afterwards.
void WSP_Window_Model_Color(std::int32_t id) {
    Model* body = WSP_Window_Model(id);
    if (!body) return;
    Current_Color_Bytes(body->Color);
    Redraw_Document(id);
}
