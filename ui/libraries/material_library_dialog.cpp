/*
 * Describes the material library to the shared browser frame and runs it as a modal dialog.
 * Material_Kind fills one record with texts, sizes and callbacks, which the constructor passes to
 * Library_Browser before it creates the plot page. The callbacks work on the global LIB.Material:
 * Select loads into it and refreshes the plot, Take copies it to the caller's material, and Clear
 * empties it.
 */
#include "ui/libraries/material_library_dialog.h"

#include "files/material_library_file.h"
#include "model/conditions/library_list.h"
#include "model/conditions/material_library_select.h"
#include "model/records/library_browser.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/library_copy_to.h"
#include "ui/conditions/material_plot_page.h"
#include "ui/libraries/library_copy_to_popup.h"
#include "ui/process/forming_page_common.h"

#include <QTabWidget>

#include <string>

namespace {

constexpr int MATERIAL_LIBRARY_SLOT = 1;

// Caption, Load, Close and the tab, by Language_Index (0, 2, 3, 4, 5; anything else English).
struct Frame_Texts {
    const char* Caption;
    const char* Load;
    const char* Close;
    const char* Tab;
};
constexpr Frame_Texts MATERIAL_LIBRARY_DIALOG_TEXTS[5] = {
    {"Material Library", "&Load", "&Close", "Plot"},
    {"工件库", "导入(&L)", "取消(&C)", "绘图"},
    {"工件庫", "導入(&L)", "取消(&C)", "繪圖"},
    {"材料 ライブラリー", "外部ファイルから取り込む(&L)", "ﾌｧｲﾙを閉じる(&C)", "表示"},
    {"소재 라이브러리", "가져오기(&L)", "닫기(&C)", "그래프"},
};

// The language number is not the row number: 2 gives row 1 and 5 gives row 4, while 0, 1 or an
// unknown number falls to the English row 0.
const Frame_Texts& Material_Library_Dialog_Texts() {
    switch (Language_Index) {
    case 2:
        return MATERIAL_LIBRARY_DIALOG_TEXTS[1];
    case 3:
        return MATERIAL_LIBRARY_DIALOG_TEXTS[2];
    case 4:
        return MATERIAL_LIBRARY_DIALOG_TEXTS[3];
    case 5:
        return MATERIAL_LIBRARY_DIALOG_TEXTS[4];
    default:
        return MATERIAL_LIBRARY_DIALOG_TEXTS[0];
    }
}

bool Read_Material_File(const std::string& path) { return Open_Library_Material(path, "R"); }

Library_Browser_Kind Material_Kind(Material& work) {
    // The row height must be set up before k.H is taken from it below; otherwise the fallback of
    // 21 would be used.
    if (Menu_Height < 1) Setup_Menu_Height();
    const Frame_Texts& t = Material_Library_Dialog_Texts();
    Library_Browser_Kind k;
    k.Slot = MATERIAL_LIBRARY_SLOT;
    k.Home_Folder = "Library_Material";
    k.Object_Name = QStringLiteral("Dialog_Material");
    k.Control_Prefix = QStringLiteral("Material_Library");
    k.Caption = QString::fromUtf8(t.Caption);
    k.Load = QString::fromUtf8(t.Load);
    k.Close = QString::fromUtf8(t.Close);
    k.Tab = QString::fromUtf8(t.Tab);
    // The tree's root and the status text read the same in every language, as the other library
    // browsers' status texts do; the nothing-picked message is in the user's language.
    k.Root_Text = QStringLiteral("Material Library");
    k.Status_Text = "Material Library >> Plot";
    k.Nothing_Picked = Forming_Text("Please Pick a Material", "소재를 선택하십시오").toStdString();
    k.Icons = Library_Tree_Icons();
    // The client area is 10 cells by 22 rows.
    k.W = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
    k.H = Menu_Height > 0 ? Menu_Height : 21;
    k.Columns = 10, k.Extra_W = 45, k.Rows = 22, k.Extra_H = 40;
    k.Scan = [](const std::string& folder) { Material_Library_Scan(folder, 1, Read_Material_File); };
    // Translates the material result into the frame's own. Cleared and Failed both end as Hidden,
    // so a file that can't be read leaves no old plot on view.
    k.Select = [](std::int32_t entry, QWidget* preview) {
        switch (Material_Library_Select(entry, Read_Material_File)) {
        case Material_Library_Pick::None:
            return Library_Browser_Pick::None;
        case Material_Library_Pick::Loaded:
            // The cast is unchecked, so the widget given to Set_Preview must be a
            // Material_Plot_Page.
            static_cast<Material_Plot_Page*>(preview)->Fill();
            return Library_Browser_Pick::Shown;
        case Material_Library_Pick::Cleared:
        case Material_Library_Pick::Failed:
            break;
        }
        return Library_Browser_Pick::Hidden;
    };
    k.Picked = Library_Material_Picked;
    // The capture refers to the caller's material, not to a local of this function, so it stays
    // valid after the return but needs that material to outlive the dialog.
    k.Take = [&work] { Material_Copy(LIB.Material, work); };
    k.Clear = [] { Material_Clear(LIB.Material); };
    k.Popup = Library_Material_Copy_To_Popup;
    k.Copy_To = Library_Material_Copy_To;
    k.Double_Click_Command = LIB_COPY_TO_WORKPIECES;
    return k;
}

} // namespace

Material_Library_Dialog::Material_Library_Dialog(Material& work, QWidget* owner)
    : Library_Browser(Material_Kind(work), owner) {
    // The base class is complete by now, so its tab widget can be the page's parent.
    page_ = new Material_Plot_Page(LIB.Material, 20, Tabs());
    Set_Preview(page_);
}

int Material_Library_Dialog_Run(Material& work, QWidget* owner) {
    Material_Library_Dialog dialog(work, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
