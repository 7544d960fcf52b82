#include "app/view_commands.h"

#include "app/project_window_display.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/display_state.h"
#include "model/post_record.h"
#include "model/preprocessor_module.h"
#include "model/project_record.h"
#include "model/window_table.h"
#include "model/workspace_module.h"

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
    if (view->Index < 1 || view->Index > std::min(WSP.nModel, WSP_Model.Count())) return nullptr;
    return &WSP_Model(view->Index);
}

void Body_Marks(const Model& body, Menu_Handle menu) {
    const int low = Model_Word_Low(body.Display_Word);
    const int mode = std::abs(low);
    if (mode >= 1 && mode <= 5) Menu_Check_Item_Mode(menu, ITEM_DISPLAY_FIRST + mode - 1, 1);
    if (Model_Word_High(body.Display_Word) > 0) Menu_Check_Item_Mode(menu, ITEM_TRANSPARENCY, 1);
    if (low < 0) Menu_Check_Item_Mode(menu, ITEM_SWAP_VISIBILITY, 1);
    if (Model_Word_Low(body.Label_Word) == 1) Menu_Check_Item_Mode(menu, ITEM_NODES, 1);
    if (Model_Word_High(body.Label_Word) == 1) Menu_Check_Item_Mode(menu, ITEM_ELEMENTS, 1);
}

// The stage records a pre-processing window shows.
template <class Visit> void For_PRE_Stages(std::int32_t id, Visit visit) {
    for (int s = 1; s <= std::min(PRE.nPROC, PRE.PROC.Count()); ++s) {
        PROC& stage = PRE.PROC(s);
        if (stage.iMDI != id) continue;
        for (int e = 1; e <= std::max(0, std::min(stage.nMODL, stage.Models.Count())); ++e)
            visit(stage.Models(e));
    }
}

bool Is_Workpiece(std::int32_t kind) { return kind >= 30 && kind <= 33; }
bool Is_Die(std::int32_t kind) { return kind >= 34 && kind <= 41; }

// Visibility commands of the project-tree popups (modes 8 to 12) on one stage entry.
std::int32_t Visibility_For_Mode(const PRE_Stage_Model& entry, std::int32_t mode) {
    bool shown = true;
    switch (mode) {
    case 8:
        shown = entry.Select != 0;
        break;
    case 9:
        shown = entry.Select == 0;
        break;
    case 10:
        shown = Is_Workpiece(entry.Kind);
        break;
    case 11:
        shown = Is_Die(entry.Kind);
        break;
    default:
        break;
    }
    const int style = std::max(1, std::abs(static_cast<int>(Model_Word_Low(entry.Display_Word))));
    return Model_Word(static_cast<std::int16_t>(shown ? style : -style), Model_Word_High(entry.Display_Word));
}

// The body arrays of one module by family: workpieces, upper dies, lower dies.
struct Family_Arrays {
    Model_Array* Bodies[3];
    std::int32_t Counts[3];
};
Family_Arrays PST_Bodies() { return {{&PST.WPCS, &PST.UDIE, &PST.LDIE}, {PST.nWPCS, PST.nUDIE, PST.nLDIE}}; }
Family_Arrays PRE_Copies() { return {{&PRE.WPCS, &PRE.UDIE, &PRE.LDIE}, {PRE.nWPCS, PRE.nUDIE, PRE.nLDIE}}; }
Family_Arrays PRJ_Bodies() { return {{&PRJ.WPCS, &PRJ.UDIE, &PRJ.LDIE}, {PRJ.nWPCS, PRJ.nUDIE, PRJ.nLDIE}}; }

// The body of a stage entry of kind 30 to 41 with number `index`; nullptr beyond the array's count.
Model* Family_Body(const Family_Arrays& arrays, std::int32_t kind, std::int32_t index) {
    if (kind < 30 || kind > 41) return nullptr;
    const int f = (kind - 30) / 4;
    Model_Array& bodies = *arrays.Bodies[f];
    if (index < 1 || index > std::min(arrays.Counts[f], bodies.Count())) return nullptr;
    return &bodies(index);
}

// The highlighted entries of pre-processing stage s.
template <class Visit> void For_PRE_Entries(int s, Visit visit) {
    PROC& stage = PRE.PROC(s);
    for (int e = 1; e <= std::max(0, std::min(stage.nMODL, stage.Models.Count())); ++e)
        if (stage.Models(e).Select != 0) visit(stage.Models(e));
}

// The first project window that shows the body of tree kind `kind` and number `index`; 0 when none.
std::int32_t Project_Window_Of(std::int32_t kind, std::int32_t index) {
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++id) {
        const Window_View& v = MDI.MDI_Table(id);
        if (v.Kind == MDI_KIND_PROJECT && v.Sub_Kind == kind && v.Index == index) return id;
    }
    return 0;
}

bool Tree_Has_Selection() { return Project_Tree_Selected_Entry && Project_Tree_Selected_Entry() != 0; }

} // namespace

std::int32_t Menu_Check_Item_Mode(Menu_Handle menu, std::int32_t id, std::int32_t mode) {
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
    for (int k = 0; k < 3; ++k) Menu_Check_Item_Mode(menu, ITEM_AXIS_FIRST + k, MDI.Axis[k] == 1 ? 1 : -1);
}

void View_Menu_Marks_PRJ(std::int32_t id, Menu_Handle menu) {
    View_Plain_Marks(menu);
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
        View_Plain_Marks(menu);
        break;
    default:
        break;
    }
}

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
    body->Display_Word = Display_Word_For_Mode(body->Display_Word, mode);
    Redraw_Document(id);
}

void WSP_Window_Labels(std::int32_t id, std::int32_t which) {
    Model* body = WSP_Window_Model(id);
    if (!body) return;
    body->Label_Word = Label_Word_Toggled(body->Label_Word, which);
    Redraw_Document(id);
}

void WSP_Window_Toggle_Flag(std::int32_t, std::int32_t which) { MDI_Toggle_Axis(which); }

void WSP_Window_Model_Color(std::int32_t id) {
    Model* body = WSP_Window_Model(id);
    if (!body) return;
    Current_Color_Bytes(body->Color);
    Redraw_Document(id);
}

void PRE_Window_Display_Mode(std::int32_t id, std::int32_t mode, Window_Key) {
    For_PRE_Stages(id, [mode](PRE_Stage_Model& entry) {
        if (mode >= 8 && mode <= 12)
            entry.Display_Word = Visibility_For_Mode(entry, mode);
        else if (entry.Select != 0)
            entry.Display_Word = Display_Word_For_Mode(entry.Display_Word, mode);
    });
    Redraw_Document(id);
}

void PRE_Window_Labels(std::int32_t id, std::int32_t which, Window_Key) {
    For_PRE_Stages(id, [which](PRE_Stage_Model& entry) {
        if (entry.Select != 0) entry.Label_Word = Label_Word_Toggled(entry.Label_Word, which);
    });
    Redraw_Document(id);
}

void PRE_Window_Toggle_Flag(std::int32_t, std::int32_t which) { MDI_Toggle_Axis(which); }

void PRE_Window_Model_Color(std::int32_t id) {
    std::uint8_t rgba[4];
    Current_Color_Bytes(rgba);
    For_PRE_Stages(id, [&rgba](PRE_Stage_Model& entry) {
        if (entry.Select != 0) std::copy(rgba, rgba + 4, entry.Color);
    });
    Redraw_Document(id);
}

void PST_Window_Display_Mode(std::int32_t id, std::int32_t mode, Window_Key) {
    if (mode < 1 || mode > 7) return;
    for (int s = 1; s <= std::min(PST.nPROC, PST.PROC.Count()); ++s) {
        PST_Stage& stage = PST.PROC(s);
        if (stage.iMDI != id) continue;
        for (int e = 1; e <= PST_Stage_Model_Count(stage); ++e) {
            PST_Stage_Model& entry = stage.Models(e);
            entry.Display_Word = Display_Word_For_Mode(entry.Display_Word, mode);
        }
    }
    Redraw_Document(id);
}

void PST_Window_Labels(std::int32_t, std::int32_t which, Window_Key) {
    if (!Tree_Has_Selection()) return;
    for (int s = 1; s <= std::min(PST.nPROC, PST.PROC.Count()); ++s) {
        PST_Stage& stage = PST.PROC(s);
        for (int e = 1; e <= PST_Stage_Model_Count(stage); ++e) {
            PST_Stage_Model& entry = stage.Models(e);
            if (entry.Reserved == 0) continue;
            entry.Display_Word_3 = Label_Word_Toggled(entry.Display_Word_3, which);
            if (Model* body = Family_Body(PST_Bodies(), entry.Kind, entry.Index))
                body->Label_Word = entry.Display_Word_3;
        }
    }
}

void PST_Window_Toggle_Flag(std::int32_t, std::int32_t which) { MDI_Toggle_Axis(which); }

void PST_Window_Model_Color(std::int32_t) {
    std::uint8_t rgba[4];
    Current_Color_Bytes(rgba);
    for (int s = 1; s <= std::min(PST.nPROC, PST.PROC.Count()); ++s) {
        PST_Stage& stage = PST.PROC(s);
        for (int e = 1; e <= PST_Stage_Model_Count(stage); ++e) {
            PST_Stage_Model& entry = stage.Models(e);
            if (entry.Reserved == 0) continue;
            std::copy(rgba, rgba + 3, entry.Color);
            entry.Flag = rgba[3];
            if (Model* body = Family_Body(PST_Bodies(), entry.Kind, entry.Index))
                std::copy(rgba, rgba + 4, body->Color);
        }
    }
    const int stages = std::min(PRE.nPROC, PRE.PROC.Count());
    for (int s = 1; s <= stages; ++s)
        For_PRE_Entries(s, [&rgba](PRE_Stage_Model& entry) {
            std::copy(rgba, rgba + 4, entry.Color);
            if (Model* copy = Family_Body(PRE_Copies(), entry.Kind, entry.Index))
                std::copy(rgba, rgba + 4, copy->Color);
        });
    // The project's models follow their entries; their own windows and the stage windows repaint.
    for (int s = 1; s <= stages; ++s) {
        bool highlighted = false;
        For_PRE_Entries(s, [&highlighted](PRE_Stage_Model& entry) {
            highlighted = true;
            Model* body = Family_Body(PRJ_Bodies(), entry.Kind, entry.Index);
            if (!body) return;
            std::copy(entry.Color, entry.Color + 4, body->Color);
            if (const std::int32_t id = Project_Window_Of(entry.Kind, entry.Index)) Redraw_Document(id);
        });
        const std::int32_t window = PRE.PROC(s).iMDI;
        if (highlighted && window >= 1 && window <= MDI.nMDI) Redraw_Document(window);
    }
}
