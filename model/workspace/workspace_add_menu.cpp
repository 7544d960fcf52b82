#include "model/workspace/workspace_add_menu.h"

#include "model/records/project_info.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/tree/item_command_notes.h"
#include "model/workspace/auto_shape_checks.h"
#include "model/workspace/auto_shape_models.h"
#include "model/workspace/record_openers.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <utility>

namespace {

using Entry = WSP_Insert_Popup_Entry;

constexpr std::array<std::string_view, 5> MANUAL = {"&Manual", "手动输入(&M)", "手動輸入(&M)",
                                                    "ユーザー入力(&M)", "사용자 입력(&M)"};
constexpr std::array<std::string_view, 5> FROM_LIBRARY = {
    "From &Library", "从库(&L)", "從庫(&L)", "ライブラリーから(&L)", "라이브러리에서 가져오기(&L)"};

constexpr Entry MODEL_ITEMS[] = {
    {0,
     WSP_INSERT_MODEL_FILE,
     "From &File",
     {"From &File", "从文件导入(&F)", "從文檔導入(&F)", "ファイルから(&F)", "파일에서 가져오기(&F)"},
     {}},
    {1,
     WSP_INSERT_AUTO_SHAPE,
     "&Auto Shape",
     {"&Auto Shape", "自动形状定义(&A)", "自動形狀定義(&A)", "自動形状作成(&A)", "자동형상 작성(&A)"},
     {}},
};
constexpr Entry MATERIAL_ITEMS[] = {{0, WSP_INSERT_MATERIAL, "&Manual", MANUAL, {}},
                                    {1, WSP_INSERT_MATERIAL_LIBRARY, "From &Library", FROM_LIBRARY, {}}};
constexpr Entry PRESS_ITEMS[] = {{0, WSP_INSERT_PRESS, "&Manual", MANUAL, {}},
                                 {1, WSP_INSERT_PRESS_LIBRARY, "From &Library", FROM_LIBRARY, {}}};
constexpr Entry FRICTION_ITEMS[] = {{0, WSP_INSERT_FRICTION, "&Manual", MANUAL, {}},
                                    {1, WSP_INSERT_FRICTION_LIBRARY, "From &Library", FROM_LIBRARY, {}}};
constexpr Entry HEATWPCS_ITEMS[] = {{0, WSP_INSERT_HEATWPCS, "&Manual", MANUAL, {}},
                                    {1, WSP_INSERT_HEATWPCS_LIBRARY, "From &Library", FROM_LIBRARY, {}}};
constexpr Entry HEATDIES_ITEMS[] = {{0, WSP_INSERT_HEATDIES, "&Manual", MANUAL, {}},
                                    {1, WSP_INSERT_HEATDIES_LIBRARY, "From &Library", FROM_LIBRARY, {}}};
constexpr Entry HEAT_ITEMS[] = {
    {0, 0, "&Workpiece", {"&Workpiece", "工件(&W)", "工件(&W)", "素材(&W)", "소재(&W)"}, HEATWPCS_ITEMS},
    {1, 0, "&Die", {"&Die", "模具(&D)", "模具(&D)", "金型(&D)", "금형(&D)"}, HEATDIES_ITEMS},
};
constexpr Entry TYPEDIES_ITEMS[] = {{0, WSP_INSERT_TYPEDIES, "&Manual", MANUAL, {}},
                                    {1, WSP_INSERT_TYPEDIES_LIBRARY, "From &Library", FROM_LIBRARY, {}}};

constexpr Entry WORKSPACE_ADD_MENU_POPUP[] = {
    {0, 0, "&Model", {"Mod&el", "模型(&O)", "模型(&E)", "模型(&O)", "모델(&O)"}, MODEL_ITEMS},
    {1,
     0,
     "&Material",
     {"&Material", "工件特性(&M)", "工件特性(&M)", "材料物性値(&M)", "재료물성치(&M)"},
     MATERIAL_ITEMS},
    {2, 0, "&Press", {"&Press", "压力机(&P)", "壓力機(&P)", "プレス(&P)", "프레스(&P)"}, PRESS_ITEMS},
    {3, 0, "&Friction", {"&Friction", "摩擦(&F)", "摩擦(&F)", "摩擦(&F)", "마찰(&F)"}, FRICTION_ITEMS},
    {4, 0, "&Heat", {"&Heat", "热(&H)", "熱(&H)", "熱(&H)", "열(&H)"}, HEAT_ITEMS},
    {5,
     0,
     "DieType",
     {"&DieType", "模具类型(&D)", "模具類型(&D)", "金型タイプ(&D)", "금형속성(&D)"},
     TYPEDIES_ITEMS},
};

struct Workspace_Add_Menu_Hooks {
    std::function<void()> Insert_Model_Dialog;
    std::function<void()> Close_Modeless;
    std::function<void(bool)> Toolbar_Enable;
    WSP_AutoShape_Hooks AutoShape;
};
Workspace_Add_Menu_Hooks& Workspace_Add_Menu_The_Hooks() {
    static Workspace_Add_Menu_Hooks hooks;
    return hooks;
}

// The shortcut toolbar's window stays disabled while a command runs.
class Toolbar_Off {
public:
    Toolbar_Off() { Enable(false); }
    ~Toolbar_Off() { Enable(true); }
    Toolbar_Off(const Toolbar_Off&) = delete;
    Toolbar_Off& operator=(const Toolbar_Off&) = delete;

private:
    static void Enable(bool on) {
        if (Workspace_Add_Menu_The_Hooks().Toolbar_Enable) Workspace_Add_Menu_The_Hooks().Toolbar_Enable(on);
    }
};

std::int32_t Workspace_Add_Menu_Rows() { return std::max(0, WSP.WSP_List.nList); }

} // namespace

std::span<const WSP_Insert_Popup_Entry> WSP_Insert_Popup_Entries() { return WORKSPACE_ADD_MENU_POPUP; }

std::string_view WSP_Insert_Popup_Text(const WSP_Insert_Popup_Entry& entry) {
    switch (Language_Index) {
    case LANGUAGE_ENGLISH:
        return entry.Text[0];
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return entry.Text[1];
    case LANGUAGE_CHINESE_TRADITIONAL:
        return entry.Text[2];
    case LANGUAGE_JAPANESE:
        return entry.Text[3];
    case LANGUAGE_KOREAN:
        return entry.Text[4];
    default:
        return entry.Start_Text;
    }
}

bool WSP_Insert_Popup_Heat_Enabled() { return WSP.Info.Problem >= 2; }

void WSP_Insert_Command(std::int32_t& command) {
    Toolbar_Off off;
    switch (command) {
    case WSP_INSERT_MODEL_FILE:
        WSP_Insert_Model_From_File();
        return;
    case WSP_INSERT_AUTO_SHAPE:
        WSP_AutoShape_Open();
        return;
    case WSP_INSERT_MATERIAL:
        WSP_New_Material();
        return;
    case WSP_INSERT_MATERIAL_LIBRARY:
        WSP_New_Material_From_Library();
        return;
    case WSP_INSERT_PRESS:
        WSP_New_Press();
        return;
    case WSP_INSERT_PRESS_LIBRARY:
        WSP_New_Press_From_Library();
        return;
    case WSP_INSERT_FRICTION:
        WSP_New_Friction();
        return;
    case WSP_INSERT_FRICTION_LIBRARY:
        WSP_New_Friction_From_Library();
        return;
    case WSP_INSERT_HEATWPCS:
        WSP_New_HeatWPCS();
        return;
    case WSP_INSERT_HEATWPCS_LIBRARY:
        WSP_New_HeatWPCS_From_Library();
        return;
    case WSP_INSERT_HEATDIES:
        WSP_New_HeatDIES();
        return;
    case WSP_INSERT_HEATDIES_LIBRARY:
        WSP_New_HeatDIES_From_Library();
        return;
    case WSP_INSERT_TYPEDIES:
        WSP_New_TypeDIES();
        return;
    case WSP_INSERT_TYPEDIES_LIBRARY:
        WSP_New_TypeDIES_From_Library();
        return;
    default:
        return;
    }
}

void WSP_Insert_Model_From_File() {
    if (!Workspace_Add_Menu_The_Hooks().Insert_Model_Dialog) {
        Tell_Not_Available("The insert-model dialog");
        return;
    }
    const std::int32_t before = Workspace_Add_Menu_Rows();
    File_Names.File_Kind = PRJ_Type_Is_2D(WSP.Info.Type) ? 2 : 1;
    Workspace_Add_Menu_The_Hooks().Insert_Model_Dialog();
    if (File_Names.File_Kind == 0) return;
    // Exactly the rows the imports added end selected.
    WSP_List_Select_Rows(before + 1, Workspace_Add_Menu_Rows());
}

void WSP_AutoShape_Open() {
    AutoShape_Record& a = AutoShape;
    if (PRJ_Type_Is_2D(WSP.Info.Type)) {
        a.Dimension = 2;
        a.Sweep1 = a.Sweep2 = 0.0;
    } else {
        a.Dimension = 3;
    }
    a.Mode = 0;
    const WSP_AutoShape_Hooks& hooks = Workspace_Add_Menu_The_Hooks().AutoShape;
    if (Workspace_Add_Menu_The_Hooks().Close_Modeless) Workspace_Add_Menu_The_Hooks().Close_Modeless();
    if (!hooks.Dialog) {
        Tell_Not_Available("The automatic shape dialog");
        return;
    }
    if (hooks.Dialog() == 0) return;
    switch (a.Shape) {
    case AUTOSHAPE_CIRCULAR_CYLINDER:
    case AUTOSHAPE_CYLINDRICAL_PIPE:
    case AUTOSHAPE_BOX:
        AutoShape_Add_WSP(a.X1, a.Y1, a.X2, a.Y2, a.Mode, a.Dimension, a.Sweep1, a.Sweep2, a.Origin, a.Axis1,
                          a.Axis2);
        break;
    case AUTOSHAPE_SPHERE:
        AutoShape_Add_WSP_1(a.Radius, a.Mode, a.Dimension, a.Sweep1, a.Sweep2, a.Origin, a.Axis1, a.Axis2);
        break;
    case AUTOSHAPE_ELLIPTIC_CYLINDER:
        AutoShape_Add_WSP_2(a.X1, a.Y1, a.X2, a.Y2, a.Mode, a.Dimension, a.Sweep1, a.Sweep2, a.Origin,
                            a.Axis1, a.Axis2);
        break;
    default:
        break;
    }
    WSP_List_Deselect_All();
    WSP.SelRow = Workspace_Add_Menu_Rows();
    WSP_List_Reselect();
}

namespace {
const Hook_Registration WSP_Set_Insert_Hooks_Registration(
    "WSP_Set_Insert_Hooks",
    [] {
        return Hooks_Set(Workspace_Add_Menu_The_Hooks().Insert_Model_Dialog,
                         Workspace_Add_Menu_The_Hooks().Close_Modeless,
                         Workspace_Add_Menu_The_Hooks().Toolbar_Enable);
    },
    [] { Workspace_Add_Menu_The_Hooks() = {}; });
} // namespace

void WSP_Set_Insert_Hooks(std::function<void()> insert_model_dialog, std::function<void()> close_modeless,
                          std::function<void(bool enabled)> toolbar_enable) {
    Workspace_Add_Menu_The_Hooks().Insert_Model_Dialog = std::move(insert_model_dialog);
    Workspace_Add_Menu_The_Hooks().Close_Modeless = std::move(close_modeless);
    Workspace_Add_Menu_The_Hooks().Toolbar_Enable = std::move(toolbar_enable);
}

namespace {
const Hook_Registration WSP_Set_AutoShape_Hooks_Registration(
    "WSP_Set_AutoShape_Hooks",
    [] { return static_cast<bool>(Workspace_Add_Menu_The_Hooks().AutoShape.Dialog); },
    [] { Workspace_Add_Menu_The_Hooks().AutoShape.Dialog = {}; });
} // namespace

void WSP_Set_AutoShape_Hooks(WSP_AutoShape_Hooks hooks) {
    Workspace_Add_Menu_The_Hooks().AutoShape = std::move(hooks);
}
