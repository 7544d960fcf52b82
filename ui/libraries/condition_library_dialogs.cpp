/*
 * Sets up the library browsers for workpiece heat, friction and die heat, each by filling a
 * Library_Browser_Kind with texts, sizes and callbacks for the Library_Browser base class. A pick
 * runs Select, which reads the file into the kind's record in the shared LIB and fills the pages
 * from it; Take hands that record on to the caller's `work`, and Clear empties it. The kind is
 * built before the base class and so before the pages, which the dialog constructors add
 * afterwards through Set_Previews. The Run functions open a dialog modally and turn its result
 * into 1 or 0.
 */
#include "ui/libraries/condition_library_dialogs.h"

#include "files/die_heat_library_file.h"
#include "files/friction_library_file.h"
#include "files/heat_library_file.h"
#include "model/conditions/condition_library_select.h"
#include "model/conditions/library_list.h"
#include "model/records/library_browser.h"
#include "model/workspace/library_copy_to.h"
#include "ui/conditions/friction_dialog.h"
#include "ui/conditions/heat_condition_page.h"
#include "ui/conditions/heat_dies_dialog.h"
#include "ui/conditions/heat_wpcs_dialog.h"
#include "ui/libraries/library_copy_to_popup.h"
#include "ui/process/forming_page_common.h"

#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

#include <string>
#include <utility>

namespace {

// Each kind has a slot of its own, so that a folder chosen in one browser leaves the folders of
// the others as they are.
constexpr int FRICTION_LIBRARY_SLOT = 2;
constexpr int HEATWPCS_LIBRARY_SLOT = 4;
constexpr int HEATDIES_LIBRARY_SLOT = 5;

// The tab labels. The friction one is shown as written, both ampersands: the tab bar would take one
// pair as one ampersand.
QString HeatWPCS_Forming_Tab() { return Library_Frame_Text("Zaveduv", "성형"); }
QString HeatWPCS_Dwelling_Tab() { return Library_Frame_Text("Dwelling / Transfer", "체류 / 이송"); }
QString Friction_Tab() {
    // Every ampersand is doubled to get past the tab bar: "Friction && Touch Limit" becomes
    // "Friction &&&& Touch Limit" and is drawn with two. The Korean text has none and passes
    // through unchanged.
    return Library_Frame_Text("Friction && Touch Limit", "마찰 / 접촉한계")
        .replace(QLatin1Char('&'), QStringLiteral("&&"));
}
QString HeatDIES_Tab() { return Library_Frame_Text("Condition", "조건"); }
// The status-bar texts read in English in every language.
constexpr const char* HEATWPCS_FORMING_STATUS = "HeatWPCS Library >> Zaveduv";
constexpr const char* HEATWPCS_DWELLING_STATUS = "HeatWPCS Library >> Dwelling & Transfer";
constexpr const char* HEATDIES_STATUS = "HeatDIES Library";

// Fixing the second argument gives the readers the one-argument form that the scan and select
// functions take; both get the same reader for a kind.
bool Read_Friction(const std::string& path) { return Open_Library_Friction(path, "R"); }
bool Read_HeatWPCS(const std::string& path) { return Open_Library_HeatWPCS(path, "R"); }
bool Read_HeatDIES(const std::string& path) { return Open_Library_HeatDIES(path, "R"); }

// Any value other than None and Loaded falls to Hidden, even one added to the enum later, so that
// the pages show just what was really loaded.
Library_Browser_Pick Shown_If(Condition_Library_Pick pick) {
    switch (pick) {
    case Condition_Library_Pick::None:
        return Library_Browser_Pick::None;
    case Condition_Library_Pick::Loaded:
        return Library_Browser_Pick::Shown;
    default:
        return Library_Browser_Pick::Hidden;
    }
}

QPixmap Blank_16() {
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined contents, so it must be filled before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A sheet, the ground of every file picture.
void Sheet(QPainter& p) {
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    // With a one-pixel pen the outline reaches one pixel past the given size: 1 + 13 = 14, which
    // leaves a margin of one pixel on each side of the 16.
    p.drawRect(1, 1, 13, 13);
}

// A hot workpiece giving off heat to the air.
QIcon HeatWPCS_File_Icon() {
    QPixmap pixmap = Blank_16();
    QPainter p(&pixmap);
    Sheet(p);
    p.setPen(QColor(150, 60, 20));
    p.setBrush(QColor(240, 120, 40));
    p.drawRect(3, 8, 6, 5);
    // Smoothing starts after the sheet and the block, whose straight edges stay sharp without it;
    // the slanted heat lines need it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 120, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 2; ++k) {
        const qreal x = 10.5 + 2.2 * k;
        p.drawLine(QPointF(x, 12), QPointF(x - 1, 9.5));
        p.drawLine(QPointF(x - 1, 9.5), QPointF(x, 7));
        p.drawLine(QPointF(x, 7), QPointF(x - 1, 4.5));
    }
    return QIcon(pixmap);
}

// A die with the heat going into it from a hot workpiece.
QIcon HeatDIES_File_Icon() {
    QPixmap pixmap = Blank_16();
    QPainter p(&pixmap);
    Sheet(p);
    p.setPen(QColor(70, 70, 70));
    p.setBrush(QColor(160, 165, 175));
    p.drawRect(3, 9, 9, 4);
    p.setPen(QColor(150, 60, 20));
    p.setBrush(QColor(240, 120, 40));
    p.drawRect(5, 3, 5, 3);
    p.setPen(QPen(QColor(200, 40, 30), 1));
    p.drawLine(7, 6, 7, 8);
    p.drawLine(6, 7, 8, 7);
    return QIcon(pixmap);
}

// A workpiece on a die and how the two hold each other: 1 Coulomb friction (a force against the
// sliding), 2 constant shear (a sheared layer), 3 sticking (a bonded face), 4 both of 1 and 2.
QIcon Friction_File_Icon(int model) {
    QPixmap pixmap = Blank_16();
    QPainter p(&pixmap);
    Sheet(p);
    p.setPen(QColor(70, 70, 70));
    p.setBrush(QColor(160, 165, 175));
    p.drawRect(2, 10, 11, 3);
    p.setBrush(QColor(90, 140, 210));
    p.drawRect(4, 5, 6, 4);
    // Model 4 passes this test and the arrow's test below, and so gets both signs. A model outside
    // 1 to 4 shows the workpiece and die alone.
    if (model == 2 || model == 4) {
        p.setPen(QColor(210, 120, 20));
        for (int x = 4; x <= 10; x += 2) p.drawLine(x, 10, x + 1, 9);
    }
    if (model == 3) {
        p.setPen(QPen(QColor(200, 40, 30), 2));
        p.drawLine(4, 10, 10, 10);
    }
    if (model == 1 || model == 4) {
        p.setPen(QPen(QColor(200, 40, 30), 1));
        p.drawLine(3, 3, 10, 3);
        p.drawLine(3, 3, 5, 2);
        p.drawLine(3, 3, 5, 4);
    }
    return QIcon(pixmap);
}

// The frame size all three share: the tab holds a page of the heat dialogs' size beside the tree.
void Frame_Size(Library_Browser_Kind& k) {
    k.W = Condition_Cell_Width();
    k.H = Condition_Row_Height();
    k.Columns = 8, k.Extra_W = 37, k.Rows = 13, k.Extra_H = 30;
}

// `pages` is still empty when this runs, as the kind is an argument of the base class constructor.
// The Select callback therefore keeps the shared pointer and looks up the pages at each pick.
Library_Browser_Kind HeatWPCS_Kind(HeatWPCS& work,
                                   const std::shared_ptr<HeatWPCS_Library_Dialog::Pages>& pages) {
    Library_Browser_Kind k;
    k.Slot = HEATWPCS_LIBRARY_SLOT;
    k.Home_Folder = "Library_HeatWPCS";
    k.Object_Name = QStringLiteral("HeatWPCS_Library_Dialog");
    k.Control_Prefix = QStringLiteral("HeatWPCS_Library");
    k.Caption = Library_Frame_Text("HeatWPCS Library", "소재온도 라이브러리");
    k.Load = Library_Frame_Text("&Load", "가져오기(&L)");
    k.Close = Library_Frame_Text("&Close", "닫기(&C)");
    k.Tab = HeatWPCS_Forming_Tab();
    k.Root_Text = k.Caption;
    k.Status_Text = HEATWPCS_FORMING_STATUS;
    k.Nothing_Picked = Forming_Text("Please Pick a HeatWPCS", "소재온도를 선택하십시오").toStdString();
    k.More_Icons = HeatWPCS_Library_Tree_Icons();
    Frame_Size(k);
    k.Scan = [](const std::string& folder) { HeatWPCS_Library_Scan(folder, 1, Read_HeatWPCS); };
    // The preview widget passed in is ignored, because this kind has two pages to fill. Until the
    // dialog constructor has set both pointers, a pick loads the record but fills nothing.
    k.Select = [pages](std::int32_t entry, QWidget*) {
        const Condition_Library_Pick pick = HeatWPCS_Library_Select(entry, Read_HeatWPCS);
        // Both pages are filled, so that the other tab shows the same file at once.
        if (pick == Condition_Library_Pick::Loaded && pages->Forming && pages->Dwelling) {
            pages->Forming->Show_Record(LIB.HeatWPCS);
            pages->Dwelling->Show_Record(LIB.HeatWPCS);
        }
        return Shown_If(pick);
    };
    k.Picked = Library_HeatWPCS_Picked;
    // `work` is captured by reference and must outlive the dialog. It is written when Take runs,
    // not at a pick, so browsing through files leaves it alone.
    k.Take = [&work] { HeatWPCS_Library_Take(LIB.HeatWPCS, work); };
    k.Clear = [] { HeatWPCS_Clear(LIB.HeatWPCS); };
    k.Popup = Library_HeatWPCS_Copy_To_Popup;
    k.Copy_To = Library_HeatWPCS_Copy_To;
    k.Double_Click_Command = LIB_COPY_TO_WORKPIECES;
    return k;
}

Library_Browser_Kind Friction_Kind(Friction& work) {
    Library_Browser_Kind k;
    k.Slot = FRICTION_LIBRARY_SLOT;
    k.Home_Folder = "Library_Friction";
    k.Object_Name = QStringLiteral("Friction_Library_Dialog");
    k.Control_Prefix = QStringLiteral("Friction_Library");
    k.Caption = Library_Frame_Text("Firction Library", "마찰 라이브러리");
    k.Load = Library_Frame_Text("&Load", "가져오기(&L)");
    k.Close = Library_Frame_Text("&Close", "닫기(&C)");
    k.Tab = Friction_Tab();
    k.Root_Text = Library_Frame_Text("Friction Library", "마찰 라이브러리");
    // The friction browser sets no status text.
    k.Nothing_Picked = Forming_Text("Please Pick a Friction", "마찰을 선택하십시오").toStdString();
    k.More_Icons = Friction_Library_Tree_Icons();
    Frame_Size(k);
    k.Scan = [](const std::string& folder) { Friction_Library_Scan(folder, 1, Read_Friction); };
    k.Select = [](std::int32_t entry, QWidget* preview) {
        const Condition_Library_Pick pick = Friction_Library_Select(entry, Read_Friction);
        // The preview arrives as a plain QWidget; the cast holds because the friction dialog
        // registers a Friction_Library_Page and no other page. With a null preview the record is
        // loaded all the same.
        if (pick == Condition_Library_Pick::Loaded && preview)
            static_cast<Friction_Library_Page*>(preview)->Show_Record(LIB.Friction);
        return Shown_If(pick);
    };
    k.Picked = Library_Friction_Picked;
    k.Take = [&work] { Friction_Library_Take(LIB.Friction, work); };
    k.Clear = [] { Friction_Clear(LIB.Friction); };
    k.Popup = Library_Friction_Copy_To_Popup;
    k.Copy_To = Library_Friction_Copy_To;
    k.Double_Click_Command = LIB_COPY_TO_DIES;
    return k;
}

Library_Browser_Kind HeatDIES_Kind(HeatDIES& work) {
    Library_Browser_Kind k;
    k.Slot = HEATDIES_LIBRARY_SLOT;
    k.Home_Folder = "Library_HeatDIES";
    k.Object_Name = QStringLiteral("HeatDIES_Library_Dialog");
    k.Control_Prefix = QStringLiteral("HeatDIES_Library");
    k.Caption = Library_Frame_Text("HeatDIES Library", "금형온도 라이브러리");
    k.Load = Library_Frame_Text("&Load", "가져오기(&L)");
    k.Close = Library_Frame_Text("&Close", "닫기(&C)");
    k.Tab = HeatDIES_Tab();
    k.Root_Text = k.Caption;
    k.Status_Text = HEATDIES_STATUS;
    k.Nothing_Picked = Forming_Text("Please Pick a HeatDIES", "금형온도를 선택하십시오").toStdString();
    k.More_Icons = HeatDIES_Library_Tree_Icons();
    Frame_Size(k);
    k.Scan = [](const std::string& folder) { HeatDIES_Library_Scan(folder, 1, Read_HeatDIES); };
    k.Select = [](std::int32_t entry, QWidget* preview) {
        const Condition_Library_Pick pick = HeatDIES_Library_Select(entry, Read_HeatDIES);
        // The cast depends on the page type that the HeatDIES_Library_Dialog constructor
        // registers, so the two must change together.
        if (pick == Condition_Library_Pick::Loaded && preview)
            static_cast<HeatDIES_Library_Page*>(preview)->Show_Record(LIB.HeatDIES);
        return Shown_If(pick);
    };
    k.Picked = Library_HeatDIES_Picked;
    k.Take = [&work] { HeatDIES_Library_Take(LIB.HeatDIES, work); };
    k.Clear = [] { HeatDIES_Clear(LIB.HeatDIES); };
    k.Popup = Library_HeatDIES_Copy_To_Popup;
    k.Copy_To = Library_HeatDIES_Copy_To;
    k.Double_Click_Command = LIB_COPY_TO_DIES;
    return k;
}

// The caller names Dialog and the compiler deduces Record from `work`. The dialog lives on the
// stack and takes its child pages with it on return; any result of exec() other than 1 counts as
// not loaded.
template <class Dialog, class Record> int Run(Record& work, QWidget* owner) {
    Dialog dialog(work, owner);
    return dialog.exec() == 1 ? 1 : 0;
}

} // namespace

std::vector<QIcon> HeatWPCS_Library_Tree_Icons() {
    return {Library_Root_Icon(), Library_Folder_Icon(), HeatWPCS_File_Icon()};
}

std::vector<QIcon> Friction_Library_Tree_Icons() {
    std::vector<QIcon> icons{Library_Root_Icon(), Library_Folder_Icon()};
    // The picture of a model stands at position model + 1, after root (0) and folder (1): model 3
    // is at position 4. The tree finds pictures by entry icon, so the order matters.
    for (int model = 1; model <= 4; ++model) icons.push_back(Friction_File_Icon(model));
    return icons;
}

std::vector<QIcon> HeatDIES_Library_Tree_Icons() {
    return {Library_Root_Icon(), Library_Folder_Icon(), HeatDIES_File_Icon()};
}

// The Pages object is made here and passed on, because the base class needs the kind, and the kind
// needs Pages, before the member pages_ is initialised.
HeatWPCS_Library_Dialog::HeatWPCS_Library_Dialog(HeatWPCS& work, QWidget* owner)
    : HeatWPCS_Library_Dialog(work, std::make_shared<Pages>(), owner) {}

// The base class is initialised first, so the kind's callback has taken its own copy of the
// pointer by the time std::move empties `pages`. Callback and dialog then share one Pages object.
HeatWPCS_Library_Dialog::HeatWPCS_Library_Dialog(HeatWPCS& work, std::shared_ptr<Pages> pages, QWidget* owner)
    : Library_Browser(HeatWPCS_Kind(work, pages), owner), pages_(std::move(pages)) {
    // Tabs() belongs to the base class and is ready at this point. Filling the shared object is
    // what lets the Select callback find the pages.
    pages_->Forming = new HeatWPCS_Forming_Page_LIB(Tabs());
    pages_->Dwelling = new HeatWPCS_Dwelling_Page_LIB(LIB.HeatWPCS, Tabs());
    Library_Page_Shown_Only(pages_->Forming);
    Library_Page_Shown_Only(pages_->Dwelling);
    // The first tab has the same label and status text as the kind itself; the second brings its
    // own.
    Set_Previews({{pages_->Forming, HeatWPCS_Forming_Tab(), HEATWPCS_FORMING_STATUS},
                  {pages_->Dwelling, HeatWPCS_Dwelling_Tab(), HEATWPCS_DWELLING_STATUS}});
}

Friction_Library_Dialog::Friction_Library_Dialog(Friction& work, QWidget* owner)
    : Library_Browser(Friction_Kind(work), owner) {
    page_ = new Friction_Library_Page(Tabs());
    Library_Page_Shown_Only(page_);
    // The empty status text matches the friction kind, which leaves Status_Text unset.
    Set_Previews({{page_, Friction_Tab(), std::string()}});
}

HeatDIES_Library_Dialog::HeatDIES_Library_Dialog(HeatDIES& work, QWidget* owner)
    : Library_Browser(HeatDIES_Kind(work), owner) {
    page_ = new HeatDIES_Library_Page(Tabs());
    Library_Page_Shown_Only(page_);
    // This page comes back to the kind's Select as its preview argument, so the callback needs no
    // pointer of its own.
    Set_Previews({{page_, HeatDIES_Tab(), HEATDIES_STATUS}});
}

int HeatWPCS_Library_Dialog_Run(HeatWPCS& work, QWidget* owner) {
    return Run<HeatWPCS_Library_Dialog>(work, owner);
}
int Friction_Library_Dialog_Run(Friction& work, QWidget* owner) {
    return Run<Friction_Library_Dialog>(work, owner);
}
int HeatDIES_Library_Dialog_Run(HeatDIES& work, QWidget* owner) {
    return Run<HeatDIES_Library_Dialog>(work, owner);
}
