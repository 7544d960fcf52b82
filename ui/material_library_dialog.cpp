/*
 * Shows the material library folder as a tree beside a plot of the selected material, and hands
 * that material to the caller on Load. Reload scans the folder into the global LIB list, sorts it
 * and builds the tree; a change of the current item then runs Selected, which loads or clears
 * LIB.Material and shows or hides the page. Load, double click and the popup all work from that
 * one loaded record. Every way out passes through Close_Steps, which empties the shared list and
 * record, so anything to be kept must be copied before it.
 */
#include "ui/material_library_dialog.h"

#include "base/message_box.h"
#include "files/material_library_file.h"
#include "model/display_state.h"
#include "model/file_names.h"
#include "model/library_copy_to.h"
#include "model/library_list.h"
#include "model/material_library_select.h"
#include "model/shell_settings.h"
#include "platform/folders.h"
#include "platform/hooks.h"
#include "ui/folder_slot_dialog.h"
#include "ui/library_copy_to_popup.h"
#include "ui/material_plot_page.h"
#include "ui/screen_place.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int MATERIAL_LIBRARY_SLOT = 1;
constexpr const char* ROOT_TEXT = "Material Library";
constexpr const char* STATUS_PLOT = "Material Library >> Plot";
constexpr const char* NOTHING_PICKED = "Please Pick a Material";

// Caption, Load, Close and the tab, by Language_Index (0, 2, 3, 4, 5; anything else English).
struct Frame_Texts {
    const char* Caption;
    const char* Load;
    const char* Close;
    const char* Tab;
};
// The rows are picked by position in Texts, so a new language needs both a row here and a case
// there.
constexpr Frame_Texts TEXTS[5] = {
    {"Material Library", "&Load", "&Close", "Plot"},
    {"工件库", "导入(&L)", "取消(&C)", "绘图"},
    {"工件庫", "導入(&L)", "取消(&C)", "繪圖"},
    {"材料 ライブラリー", "外部ファイルから取り込む(&L)", "ﾌｧｲﾙを閉じる(&C)", "表示"},
    {"소재 라이브러리", "가져오기(&L)", "닫기(&C)", "그래프"},
};

const Frame_Texts& Texts() {
    switch (Language_Index) {
    case 2:
        return TEXTS[1];
    case 3:
        return TEXTS[2];
    case 4:
        return TEXTS[3];
    case 5:
        return TEXTS[4];
    default:
        return TEXTS[0];
    }
}

bool Read_Material_File(const std::string& path) { return Open_Library_Material(path, "R"); }

// Width and height of one layout cell. The constructor sizes the window from them and resizeEvent
// places the controls with them, so both must use the same fallbacks.
int Cell_W() { return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT; }
int Cell_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// A new pixmap has undefined contents until it is filled, so the transparent fill must come before
// any drawing.
QPixmap Blank_16() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Three books standing side by side.
QIcon Root_Icon() {
    QPixmap pixmap = Blank_16();
    QPainter p(&pixmap);
    const QColor spines[3] = {QColor(180, 50, 50), QColor(50, 100, 170), QColor(60, 140, 70)};
    for (int k = 0; k < 3; ++k) {
        p.setPen(QColor(40, 40, 40));
        p.setBrush(spines[k]);
        // The middle book is 2 pixels shorter but stands on the same shelf: for k = 1 the top is 4
        // and the height 10, for the others 2 and 12, so each ends at 14, where the line is drawn.
        p.drawRect(2 + 4 * k, 2 + (k == 1 ? 2 : 0), 3, 12 - (k == 1 ? 2 : 0));
    }
    p.drawLine(1, 14, 14, 14);
    return QIcon(pixmap);
}

void Draw_Folder(QPainter& p) {
    // Antialiasing is off to keep the rectangle edges sharp at this size. The painter keeps this
    // setting and the colours for whatever the caller draws next.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(1, 3, 6, 3);
    p.drawRect(1, 5, 13, 8);
}

QIcon Folder_Icon() {
    QPixmap pixmap = Blank_16();
    QPainter p(&pixmap);
    Draw_Folder(p);
    return QIcon(pixmap);
}

// A sheet with a flow curve in the colour of its group.
QIcon File_Icon(const QColor& curve) {
    QPixmap pixmap = Blank_16();
    QPainter p(&pixmap);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 11, 13);
    // Switched on only after the sheet is drawn, so its border stays sharp and just the curve is
    // smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(curve, 1.6));
    QPainterPath path(QPointF(4, 12));
    path.cubicTo(QPointF(5, 6), QPointF(7, 5), QPointF(11.5, 4));
    p.drawPath(path);
    return QIcon(pixmap);
}

QIcon Home_Icon() {
    QPixmap pixmap = Blank_16();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 70, 60));
    const QPointF roof[3] = {QPointF(1.5, 8), QPointF(8, 1.5), QPointF(14.5, 8)};
    // The roof comes first, then the wall from its lower edge at 8 down to 14.5, and last the
    // door, which would vanish under the wall if it were drawn earlier.
    p.drawPolygon(roof, 3);
    p.setBrush(QColor(235, 225, 200));
    p.drawRect(QRectF(3.5, 8, 9, 6.5));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(7, 10, 2.5, 4.5));
    return QIcon(pixmap);
}

QIcon Browse_Icon() {
    QPixmap pixmap = Blank_16();
    QPainter p(&pixmap);
    Draw_Folder(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // Three dots at x = 4, 7 and 10 on the folder's front tell this button from the plain folder
    // image.
    for (int k = 0; k < 3; ++k) p.drawRect(4 + 3 * k, 10, 2, 2);
    return QIcon(pixmap);
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

} // namespace

// The order is fixed by the icon numbers in the library list, which Library_Tree_Fill uses as
// indexes into this array.
std::array<QIcon, 4> Library_Tree_Icons() {
    return {Root_Icon(), Folder_Icon(), File_Icon(QColor(40, 90, 200)), File_Icon(QColor(210, 50, 40))};
}

// Entries count from 1, so the returned vector has an unused null at 0 and item i belongs to list
// entry i. An entry that found no place is null too, and callers must test for it. The model owns
// the items, so the pointers hold only until the model is next cleared.
std::vector<QStandardItem*> Library_Tree_Fill(QStandardItemModel& model, LIB_Module& lib,
                                              const QString& root_text, const std::array<QIcon, 4>& icons) {
    model.clear();
    // Only entries present in all the lists are used: with nList 5 but 4 parents, n is 4 and the
    // fifth entry is left out.
    const int n =
        std::min({lib.nList, lib.File.Count(), lib.Icon.Count(), lib.Parent.Count(), lib.hItem.Count()});
    if (n < 1) return {};
    // The items are built outside the model and handed to it in one insertion.
    std::vector<QStandardItem*> items(static_cast<std::size_t>(n) + 1, nullptr);
    QStandardItem* root = nullptr;
    auto make = [&](int i, const QString& text) {
        auto* item = new QStandardItem(text);
        const std::int32_t icon = lib.Icon(i);
        if (icon >= 0 && icon < static_cast<std::int32_t>(icons.size())) item->setIcon(icons[icon]);
        // The item stores the entry counted from 0, so entry 1 carries 0; Selected passes this
        // number on to Material_Library_Select.
        item->setData(i - 1, Qt::UserRole);
        item->setEditable(false);
        items[static_cast<std::size_t>(i)] = item;
        lib.hItem(i) = reinterpret_cast<Window_Key>(item);
        const std::int32_t above = lib.Parent(i);
        // A parent must have a smaller number than its child, which rules out an entry being its
        // own parent and any loop. The slot may still be null, when the parent was dropped or is a
        // file not yet made; the entry then counts as parentless.
        QStandardItem* parent = above >= 1 && above < i ? items[static_cast<std::size_t>(above)] : nullptr;
        if (parent)
            parent->appendRow(item);
        else if (!root)
            root = item;
        else {
            delete item; // an entry without its parent has no place in the tree
            items[static_cast<std::size_t>(i)] = nullptr;
            lib.hItem(i) = 0;
        }
    };
    // Folders are made in the first pass and files in the second, so under each parent the
    // subfolders stand above the files, and every folder exists before a file looks for it.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i <= n; ++i) {
            const std::int32_t icon = lib.Icon(i);
            const bool folder = icon == LIB_ICON_ROOT || icon == LIB_ICON_FOLDER;
            if (folder != (pass == 0)) continue;
            if (icon == LIB_ICON_ROOT)
                make(i, root_text);
            else
                make(i, Utf8(LIB_Display_Name(LIB_Entry_Name(lib, i))));
        }
    }
    if (root) model.appendRow(root);
    return items;
}

// The work material is held by reference and written only on Load, so it must outlive the dialog.
Material_Library_Dialog::Material_Library_Dialog(Material& work, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      work_(work), icons_(Library_Tree_Icons()) {
    setObjectName(QStringLiteral("Dialog_Material"));
    setModal(true);
    // Must run before the window is sized below, because Cell_H would otherwise give its fallback.
    if (Menu_Height < 1) Setup_Menu_Height();
    const Frame_Texts& t = Texts();
    setWindowTitle(QString::fromUtf8(t.Caption));

    model_ = new QStandardItemModel(this);
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("Material_Library_Tree"));
    tree_->setHeaderHidden(true);
    tree_->setModel(model_);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without this policy the view does not send the request signal that opens the copy-to popup.
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setIconSize(QSize(16, 16));
    // The selection model comes with setModel, so this connection has to follow it; a later
    // setModel would bring a new selection model and leave this one unheard.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { Selected(current); });
    connect(tree_, &QTreeView::doubleClicked, this, &Material_Library_Dialog::Double_Clicked);
    connect(tree_, &QTreeView::customContextMenuRequested, this, &Material_Library_Dialog::Context_Menu);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Material_Library_Tabs"));
    page_ = new Material_Plot_Page(LIB.Material, 20, tabs_);
    tabs_->addTab(page_, QString::fromUtf8(t.Tab));
    // Connected after the tab is added, so the first tab becoming current is not reported here;
    // Tab_Changed is called by hand at the end instead.
    connect(tabs_, &QTabWidget::currentChanged, this, &Material_Library_Dialog::Tab_Changed);

    path_ = new QLineEdit(this);
    path_->setObjectName(QStringLiteral("Material_Library_Path"));
    path_->setReadOnly(true);

    home_ = new QToolButton(this);
    home_->setObjectName(QStringLiteral("Material_Library_Home"));
    home_->setIcon(Home_Icon());
    browse_ = new QToolButton(this);
    browse_->setObjectName(QStringLiteral("Material_Library_Browse"));
    browse_->setIcon(Browse_Icon());
    for (QToolButton* b : {home_, browse_}) {
        b->setIconSize(QSize(16, 16));
        // The buttons take the focus by the Tab key but not by a click, so the tree keeps it while
        // the mouse is used.
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(home_, &QToolButton::clicked, this, &Material_Library_Dialog::Home);
    connect(browse_, &QToolButton::clicked, this, &Material_Library_Dialog::Browse);

    load_ = new QPushButton(QString::fromUtf8(t.Load), this);
    load_->setObjectName(QStringLiteral("Material_Library_Load"));
    load_->setDefault(true);
    load_->setAutoDefault(true);
    close_ = new QPushButton(QString::fromUtf8(t.Close), this);
    close_->setObjectName(QStringLiteral("Material_Library_Close"));
    // Close never takes over as the default button, so Enter loads even while Close has the focus.
    close_->setAutoDefault(false);
    connect(load_, &QPushButton::clicked, this, &Material_Library_Dialog::accept);
    connect(close_, &QPushButton::clicked, this, &Material_Library_Dialog::reject);

    // The client area is 10 cells by 22 rows; the user can't resize it. It opens where the last
    // property dialog closed, kept on the screen.
    const int w = Cell_W(), h = Cell_H();
    // With cells of 80 by 21 this gives 845 by 502. The size must be set before the frame below is
    // formed from size().
    setFixedSize(10 * w + 45, 22 * h + 40);
    const QRect frame(QPoint(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]), size());
    const QScreen* s = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    move(Screen_Place(frame, s));

    Tab_Changed(0);
    // Comes last, since it selects the root and so runs Selected, which needs the page.
    Reload();
}

// Covers a dialog destroyed without Load or Close; after either of them the call does nothing.
Material_Library_Dialog::~Material_Library_Dialog() { Close_Steps(); }

void Material_Library_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = Cell_W(), h = Cell_H();
    const int l = 5, t = 5, r = width() - 5, b = height();
    // The lower edge of tree and tabs, one and a half rows above the bottom: with a height of 502
    // and rows of 21 it is 470, while the buttons start at 476.
    const int m = static_cast<int>(static_cast<float>(b) - 1.5f * static_cast<float>(h));
    // Load and Close touch at the right end; a text longer than the cell (Japanese) widens its
    // button and the path box gives way.
    const int close_w = std::max(w + 10, close_->sizeHint().width());
    const int load_w = std::max(w, load_->sizeHint().width());
    const int close_x = r - close_w, load_x = close_x - load_w;
    tree_->setGeometry(l, t, 3 * w, m - t);
    tabs_->setGeometry(l + 3 * w + 5, t, r - (l + 3 * w + 5), m - t);
    home_->setGeometry(l, b - h - 5, h, h);
    browse_->setGeometry(l + h, b - h - 5, h, h);
    // The box takes what is left between Browse and Load. It starts 5 lower than the buttons and
    // is 5 less high, so their bottom edges line up.
    path_->setGeometry(l + 2 * h + 3, b - h, load_x - (l + 2 * h + 3), h - 5);
    load_->setGeometry(load_x, b - h - 5, load_w, h);
    close_->setGeometry(close_x, b - h - 5, close_w, h);
}

// Also used to start afresh after Home and Browse: whatever was loaded is dropped, because the
// root ends up selected.
void Material_Library_Dialog::Reload() {
    Library_Folder_Index = MATERIAL_LIBRARY_SLOT;
    const std::string folder(Library_Folder[MATERIAL_LIBRARY_SLOT].View());
    path_->setText(Utf8(folder));
    LIB_List_Reset(LIB, folder);
    Material_Library_Scan(folder, 1, Read_Material_File);
    // Sorting must come before the fill, as the items store entry positions that a later sort
    // would make wrong.
    LIB_Sort_List(LIB);

    // The tree and the page are redrawn once, after the fill.
    tree_->setUpdatesEnabled(false);
    page_->setUpdatesEnabled(false);
    items_ = Library_Tree_Fill(*model_, LIB, QString::fromUtf8(ROOT_TEXT), icons_);
    const QModelIndex root = model_->index(0, 0);
    // Only the root is opened, so the user first sees its direct entries with all subfolders
    // closed.
    tree_->collapseAll();
    tree_->expand(root);
    page_->setUpdatesEnabled(true);
    tree_->setUpdatesEnabled(true);
    // Selecting the root clears the material and hides the page; the model's reset has left no
    // current item, so the selection always changes.
    tree_->setCurrentIndex(root);
    // In an empty tree the current index was invalid and stays so, which sends no signal; the
    // record is therefore cleared and the page hidden by a direct call.
    if (!root.isValid()) Selected(root);
}

// Takes an entry number counted from 1. Zero, a number past the end and an entry without an item
// give an invalid index.
QModelIndex Material_Library_Dialog::Index_Of(int i) const {
    if (i < 1 || i >= static_cast<int>(items_.size()) || !items_[static_cast<std::size_t>(i)]) return {};
    return model_->indexFromItem(items_[static_cast<std::size_t>(i)]);
}

void Material_Library_Dialog::Selected(const QModelIndex& current) {
    if (!current.isValid()) {
        Material_Clear(LIB.Material);
        page_->hide();
        return;
    }
    switch (Material_Library_Select(current.data(Qt::UserRole).toInt(), Read_Material_File)) {
    // Nothing was selected by this entry number, so the page stays as it is.
    case Material_Library_Pick::None:
        break;
    case Material_Library_Pick::Cleared:
    case Material_Library_Pick::Failed:
        page_->hide();
        break;
    case Material_Library_Pick::Loaded:
        // The curves are filled in before the page is shown, so the previous material does not
        // appear.
        page_->Fill();
        page_->show();
        break;
    }
}

void Material_Library_Dialog::Double_Clicked(const QModelIndex&) {
    // The first click has already made the entry current and loaded it, so the index is not
    // needed. On the root or a folder nothing is loaded and the double click only has the tree's
    // own effect.
    if (Library_Material_Picked()) Library_Material_Copy_To(staged_row_, LIB_COPY_TO_WORKPIECES);
}

void Material_Library_Dialog::Context_Menu(const QPoint& at) {
    const QModelIndex hit = tree_->indexAt(at);
    // Runs Selected at once, so the popup is greyed by the entry under the mouse and not by the
    // one before. A click on empty space keeps the current entry.
    if (hit.isValid()) tree_->setCurrentIndex(hit);
    // The position is relative to the viewport, not to the tree widget, so the viewport has to
    // convert it.
    Library_Material_Copy_To_Popup(this, tree_->viewport()->mapToGlobal(at));
}

void Material_Library_Dialog::Home() {
    const std::string home = Library_Home_Folder(Executable_Folder(), "Library_Material");
    // A folder the slot cannot hold whole is not stored cut.
    if (home.size() <= static_cast<std::size_t>(LIB_PATH_MAX))
        Library_Folder[MATERIAL_LIBRARY_SLOT].Set(home);
    // Runs even when the path was too long to store, and then rescans the folder already in the
    // slot.
    Reload();
}

void Material_Library_Dialog::Browse() {
    // The folder dialog is given no slot as an argument, so the shared index is set first. A
    // result of 0 leaves the tree and the loaded material alone.
    Library_Folder_Index = MATERIAL_LIBRARY_SLOT;
    if (Select_Library_Folder(this) != 0) Reload();
}

void Material_Library_Dialog::Tab_Changed(int tab) {
    if (tab != 0) return;
    Set_Status_Text(STATUS_PLOT);
    page_->update();
}

// With nothing loaded, the message is shown and the return without done keeps the dialog open for
// another choice.
void Material_Library_Dialog::accept() {
    if (!Library_Material_Picked()) {
        MsgBox_Set_Text(MsgBox.Text, NOTHING_PICKED);
        MsgBox.Style = MB_OK | MB_ICONERROR | MB_TASKMODAL;
        Show_Message_Box(MsgBox);
        return;
    }
    // Must precede Close_Steps, which clears LIB.Material; the other way round the caller would
    // get an empty record.
    Material_Copy(LIB.Material, work_);
    Close_Steps();
    done(1);
}

// Escape and the window's close box also arrive here, as QDialog routes both to reject.
void Material_Library_Dialog::reject() {
    Close_Steps();
    done(0);
}

// Runs once per dialog: the flag is set first, so the destructor's call after Load or Close
// neither records the frame again nor clears a list that another dialog may have filled since.
void Material_Library_Dialog::Close_Steps() {
    if (closed_) return;
    closed_ = true;
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
    LIB_Free_List(LIB);
    Material_Clear(LIB.Material);
}

// Only accept ends with 1, and only accept writes to work, so a return of 0 means work is
// unchanged.
int Material_Library_Dialog_Run(Material& work, QWidget* owner) {
    Material_Library_Dialog dialog(work, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
