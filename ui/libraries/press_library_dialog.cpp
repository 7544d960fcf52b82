#include "ui/libraries/press_library_dialog.h"

#include "files/press_library_file.h"
#include "model/conditions/library_list.h"
#include "model/conditions/press_pages.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "model/workspace/library_copy_to.h"
#include "model/workspace/press_list_commands.h"
#include "ui/conditions/press_crank_page.h"
#include "ui/conditions/press_dialog.h"
#include "ui/conditions/press_hammer_page.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/conditions/press_motion_page.h"
#include "ui/conditions/press_slave_page.h"
#include "ui/libraries/library_copy_to_popup.h"
#include "ui/process/forming_page_common.h"

#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

#include <string>

namespace {

constexpr int PRESS_LIBRARY_SLOT = 3;

bool Read_Press_File(const std::string& path) { return Open_Library_Press(path, "R"); }

// The page that shows a kind; -1 for the kinds that have none (0, -1).
int Preview_Entry_Of_Kind(int kind) {
    switch (kind) {
    case 1:
    case 2:
        return PRESS_ENTRY_TABULAR;
    case -2:
        return PRESS_ENTRY_PERIODIC;
    case 3:
        return PRESS_ENTRY_HAMMER;
    case 4:
        return PRESS_ENTRY_CRANK;
    case 102:
        return PRESS_ENTRY_SLAVE;
    default:
        return -1;
    }
}

Library_Browser_Pick Press_Select(std::int32_t entry, QWidget* preview) {
    const int i = entry + 1;
    if (i < 1 || i > LIB.nList || i > LIB.Icon.Count()) return Library_Browser_Pick::None;
    const std::int32_t icon = LIB.Icon(i);
    if (icon == LIB_ICON_ROOT || icon == LIB_ICON_FOLDER) {
        Press_Clear(LIB.Press);
        return Library_Browser_Pick::Hidden;
    }
    // A refused file leaves nothing picked.
    if (!Press_Library_Pick(LIB_Entry_Path(LIB, i))) return Library_Browser_Pick::Hidden;
    // The pages show the press in the workspace's units, in which the hammer page labels its load.
    const Press read = LIB.Press;
    WSP_Press_Take_Library(read, LIB.Press);

    auto* host = static_cast<Press_Kind_Host*>(preview);
    const int shown = Preview_Entry_Of_Kind(LIB.Press.PressModel);
    if (!host || shown < 0) return Library_Browser_Pick::Hidden;
    // Every page shows the record as its kind does (another kind's values as 0), the kind's own
    // page in front.
    host->Tabular_Page()->Refresh();
    host->Periodic_Page()->Refresh();
    host->Slave_Page()->Refresh();
    host->Hammer_Page()->Refresh();
    host->Crank_Page()->Refresh();
    host->Select_Entry(shown);
    return Library_Browser_Pick::Shown;
}

QPixmap Press_Library_Dialog_Blank_16() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A press frame with its ram over the bolster; a turning press has a red turn arrow on its crown.
QIcon Press_File_Icon(bool turns) {
    QPixmap pixmap = Press_Library_Dialog_Blank_16();
    QPainter p(&pixmap);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(120, 140, 170));
    p.drawRect(1, 1, 13, 3); // crown
    p.drawRect(1, 4, 2, 10); // columns
    p.drawRect(12, 4, 2, 10);
    p.drawRect(1, 12, 13, 2); // bed
    p.setBrush(QColor(230, 170, 60));
    p.drawRect(5, 5, 5, 3); // ram
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(5, 10, 5, 1); // bolster
    if (turns) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(210, 40, 40), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(9.5, 7.5, 6, 6), 30 * 16, 280 * 16);
        const QPointF head[3] = {QPointF(15.5, 8.5), QPointF(15.5, 11.5), QPointF(13, 10)};
        p.setBrush(QColor(210, 40, 40));
        p.setPen(Qt::NoPen);
        p.drawPolygon(head, 3);
    }
    return QIcon(pixmap);
}

Library_Browser_Kind Press_Kind(Press& work) {
    Library_Browser_Kind k;
    k.Slot = PRESS_LIBRARY_SLOT;
    k.Home_Folder = "Library_Press";
    k.Object_Name = QStringLiteral("Dialog_Press");
    k.Control_Prefix = QStringLiteral("Press_Library");
    k.Caption = Library_Frame_Text("Press Library", "프레스 라이브러리");
    k.Load = Library_Frame_Text("&Load", "가져오기(&L)");
    k.Close = Library_Frame_Text("&Close", "닫기(&C)");
    k.Tab = Library_Frame_Text("Press", "프레스");
    k.Root_Text = k.Caption;
    k.Status_Text = Forming_Text("Press Library >> Press", "프레스 라이브러리 >> 프레스").toStdString();
    k.Nothing_Picked = Forming_Text("Please Pick a Press", "프레스를 선택하십시오").toStdString();
    k.Icons = Press_Library_Tree_Icons();
    // 9 columns by 16 rows: the tab holds the kind pages as the press dialog does.
    k.W = Press_Column_Width();
    k.H = Press_Row_Height();
    k.Columns = 9, k.Extra_W = 32, k.Rows = 16, k.Extra_H = 17;
    k.Scan = [](const std::string& folder) { Press_Library_Scan(folder, 1, Read_Press_File); };
    k.Select = Press_Select;
    k.Picked = Library_Press_Picked;
    // The unit is stamped after the copy: the file's own unit never reaches the workspace.
    k.Take = [&work] { WSP_Press_Take_Library(LIB.Press, work); };
    k.Clear = [] { Press_Clear(LIB.Press); };
    k.Popup = Library_Press_Copy_To_Popup;
    k.Copy_To = Library_Press_Copy_To;
    k.Double_Click_Command = LIB_COPY_TO_DIES;
    return k;
}

} // namespace

std::array<QIcon, 4> Press_Library_Tree_Icons() {
    return {Library_Root_Icon(), Library_Folder_Icon(), Press_File_Icon(false), Press_File_Icon(true)};
}

Press_Library_Dialog::Press_Library_Dialog(Press& work, QWidget* owner)
    : Library_Browser(Press_Kind(work), owner) {
    host_ = new Press_Kind_Host(LIB.Press, Press_Workspace_Context(), false, Tabs());
    host_->hide();
    Set_Preview(host_);
}

int Press_Library_Dialog_Run(Press& work, QWidget* owner) {
    Press_Library_Dialog dialog(work, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
