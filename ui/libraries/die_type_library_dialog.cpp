/*
 * Sets up the die-type library browser on the Library_Browser frame, with a tree picture for each
 * die kind and one page that previews the picked file. A pick goes through TypeDIES_Select, which
 * reads the file into LIB.TypeDIES, converted to the workspace's unit, and switches the page to
 * the layout of its kind. Load then copies that record into the caller's `work`. The page is built
 * on the same LIB record, so the pick, the preview and Load all work on one shared copy.
 */
#include "ui/libraries/die_type_library_dialog.h"

#include "files/die_type_library_file.h"
#include "model/conditions/die_type_checks.h"
#include "model/conditions/library_list.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_module.h"
#include "model/workspace/library_copy_to.h"
#include "ui/conditions/die_type_page.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/libraries/library_copy_to_popup.h"
#include "ui/process/forming_page_common.h"

#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

#include <string>

namespace {

constexpr int TYPEDIES_LIBRARY_SLOT = 6;

bool Read_TypeDIES_File(const std::string& path) { return Open_Library_TypeDIES(path, "R"); }

Library_Browser_Pick TypeDIES_Select(std::int32_t entry, QWidget* preview) {
    // The tree counts entries from 0 and the lists in LIB from 1, so entry 0 is list row 1. An
    // entry of -1 becomes 0 and is turned away as no pick.
    const int i = entry + 1;
    if (i < 1 || i > LIB.nList || i > LIB.Icon.Count()) return Library_Browser_Pick::None;
    const std::int32_t icon = LIB.Icon(i);
    if (icon == LIB_ICON_ROOT || icon == LIB_ICON_FOLDER) {
        // Emptying the record keeps the file picked before from staying behind while a folder is
        // selected.
        TypeDIES_Clear(LIB.TypeDIES);
        return Library_Browser_Pick::Hidden;
    }
    // A file gone or changed since the scan leaves nothing picked.
    if (!TypeDIES_Library_Pick(LIB_Entry_Path(LIB, i), LIB_Entry_Name(LIB, i), Read_TypeDIES_File,
                               WSP.Info.Unit))
        return Library_Browser_Pick::Hidden;
    auto* page = static_cast<TypeDIES_Page*>(preview);
    const int kind = LIB.TypeDIES.TypeDIESModel;
    // A kind the page has no layout for shows nothing rather than the last file's layout.
    if (!page || kind < 1 || kind > TYPEDIES_KIND_COUNT) return Library_Browser_Pick::Hidden;
    // The page was built on LIB.TypeDIES, which the pick has just filled, so choosing the layout
    // is the one step left.
    page->Select_Kind(kind);
    return Library_Browser_Pick::Shown;
}

QPixmap Die_Type_Library_Dialog_Blank_16() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A die block with the sign of its kind: a spring, a back-pressure arrow over a time or distance
// tick, a limit bar, sliding arrows, a sticking cross, a binder's clamp.
QIcon Kind_Icon(int kind) {
    QPixmap pixmap = Die_Type_Library_Dialog_Blank_16();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(50, 50, 50), die(150, 160, 180), red(200, 40, 40), blue(40, 90, 170);
    p.setPen(ink);
    p.setBrush(die);
    // Half-pixel coordinates put the one-pixel outline exactly on whole pixels, which keeps it
    // sharp under antialiasing.
    p.drawRect(QRectF(1.5, 1.5, 13, 5));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case 1: {
        p.setPen(QPen(blue, 1.3));
        const QPointF zig[6] = {{8, 7}, {11, 9}, {5, 10.5}, {11, 12}, {5, 13.5}, {8, 15}};
        p.drawPolyline(zig, 6);
        break;
    }
    // Kinds 2 to 4 share the upward arrow and differ in the sign added last: a circle, a short
    // tick at the lower right or a bar across the arrow's head.
    case 2:
    case 3:
    case 4:
        p.setPen(QPen(red, 1.5));
        p.drawLine(QPointF(8, 15), QPointF(8, 8.5));
        p.setBrush(red);
        p.setPen(Qt::NoPen);
        {
            // The braces give `head` its own scope, as C++ allows no jump to a later case label
            // past an initialised variable.
            const QPointF head[3] = {{8, 7}, {5.5, 10}, {10.5, 10}};
            p.drawPolygon(head, 3);
        }
        p.setPen(QPen(ink, 1.2));
        if (kind == 2) p.drawEllipse(QPointF(12.5, 12.5), 2.2, 2.2); // a clock face
        if (kind == 3) p.drawLine(QPointF(11, 14.5), QPointF(15, 14.5));
        if (kind == 4) p.drawLine(QPointF(3, 8.5), QPointF(13, 8.5));
        break;
    case 5:
        p.setPen(QPen(red, 1.4));
        p.drawLine(QPointF(2, 10), QPointF(14, 10));
        p.drawLine(QPointF(2, 10), QPointF(4.5, 8));
        p.drawLine(QPointF(2, 10), QPointF(4.5, 12));
        p.drawLine(QPointF(14, 10), QPointF(11.5, 8));
        p.drawLine(QPointF(14, 10), QPointF(11.5, 12));
        break;
    case 6:
        p.setPen(QPen(red, 1.8));
        p.drawLine(QPointF(4, 8), QPointF(12, 15));
        p.drawLine(QPointF(4, 15), QPointF(12, 8));
        break;
    case 7:
    case 8:
        p.setPen(ink);
        p.setBrush(QColor(235, 170, 70));
        p.drawRect(QRectF(1.5, 7.5, 13, 2));
        p.setBrush(die);
        p.drawRect(QRectF(1.5, 10.5, 4, 4));
        p.drawRect(QRectF(10.5, 10.5, 4, 4));
        p.setPen(QPen(red, 1.2));
        p.drawLine(QPointF(8, 10.5), QPointF(8, 15));
        // The ring is all that tells kind 7 from kind 8.
        if (kind == 7) p.drawEllipse(QPointF(8, 12.8), 1.6, 1.6);
        break;
    // A kind outside 1 to 8 gets the bare die block, so a new kind needs a case here to be told
    // apart in the tree.
    default:
        break;
    }
    return QIcon(pixmap);
}

Library_Browser_Kind TypeDIES_Kind(TypeDIES& work) {
    Library_Browser_Kind k;
    k.Slot = TYPEDIES_LIBRARY_SLOT;
    k.Home_Folder = "Library_TypeDIES";
    k.Object_Name = QStringLiteral("Dialog_TypeDIES");
    k.Control_Prefix = QStringLiteral("TypeDIES_Library");
    k.Caption = Library_Frame_Text("TypeDIES Library", "금형속성 라이브러리");
    k.Load = Library_Frame_Text("&Load", "가져오기(&L)");
    k.Close = Library_Frame_Text("&Close", "닫기(&C)");
    k.Tab = Library_Frame_Text("TypeDIES", "금형속성");
    k.Root_Text = k.Caption;
    k.Status_Text = "TypeDIES Library >> TypeDIES"; // in English in every language
    k.Nothing_Picked = Forming_Text("Please Pick a TypeDIES", "금형속성을 선택하십시오").toStdString();
    // These four are the same pictures in the same order as the first four of
    // TypeDIES_Library_Tree_Icons, so a change of order concerns both.
    k.Icons = {Library_Root_Icon(), Library_Folder_Icon(), Kind_Icon(1), Kind_Icon(2)};
    k.More_Icons = TypeDIES_Library_Tree_Icons();
    // The tab holds the die-type page at the size the die-type dialog gives it.
    k.W = Press_Column_Width();
    k.H = Press_Row_Height();
    k.Columns = 9, k.Extra_W = 40, k.Rows = 17, k.Extra_H = 24;
    k.Scan = [](const std::string& folder) { TypeDIES_Library_Scan(folder, 1, Read_TypeDIES_File); };
    k.Select = TypeDIES_Select;
    k.Picked = Library_TypeDIES_Picked;
    // The record is in the workspace's units already: the pick converted it.
    k.Take = [&work] { TypeDIES_Record_Copy(LIB.TypeDIES, work); };
    k.Clear = [] { TypeDIES_Clear(LIB.TypeDIES); };
    k.Popup = Library_TypeDIES_Copy_To_Popup;
    k.Copy_To = Library_TypeDIES_Copy_To;
    k.Double_Click_Command = LIB_COPY_TO_DIES;
    return k;
}

} // namespace

std::vector<QIcon> TypeDIES_Library_Tree_Icons() {
    std::vector<QIcon> icons = {Library_Root_Icon(), Library_Folder_Icon()};
    // Kind 1 lands at position 2, behind root and folder, and each further kind one position
    // later.
    for (int kind = 1; kind <= TYPEDIES_KIND_COUNT; ++kind) icons.push_back(Kind_Icon(kind));
    return icons;
}

TypeDIES_Library_Dialog::TypeDIES_Library_Dialog(TypeDIES& work, QWidget* owner)
    : Library_Browser(TypeDIES_Kind(work), owner) {
    // The page needs Tabs() from the base class as its parent, so it is made in the body, after
    // the kind. TypeDIES_Select gets it later as its preview and casts it back to TypeDIES_Page.
    page_ = new TypeDIES_Page(LIB.TypeDIES, WSP.Info.Unit, false, Tabs());
    // Nothing is picked yet, so there is no kind to lay out.
    page_->hide();
    Library_Page_Shown_Only(page_);
    Set_Preview(page_);
}

int TypeDIES_Library_Dialog_Run(TypeDIES& work, QWidget* owner) {
    TypeDIES_Library_Dialog dialog(work, owner);
    // Any result other than 1 is returned as 0.
    return dialog.exec() == 1 ? 1 : 0;
}
