/*
 * Builds the modal browser window, fills its tree from the global list LIB and turns the user's
 * actions into calls of the callbacks in kind_. The constructor makes only the frame; a derived
 * browser must then call Set_Preview or Set_Previews, which connect the tabs and run the first
 * Reload. From there a tree selection goes through Selected to kind_.Select, which reports whether
 * the preview shows. Home and Browse change the folder slot and reload. Both ways of ending, and
 * the destructor as a fallback, go through Close_Steps, which releases LIB's list once.
 */
#include "ui/libraries/library_browser.h"

#include "base/message_box.h"
#include "model/conditions/library_list.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "platform/folders.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/libraries/folder_slot_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A new QPixmap has undefined content, so it is cleared to transparent before an icon is drawn on
// it.
QPixmap Library_Browser_Blank_16() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Three books standing side by side.
QIcon Root_Icon() {
    QPixmap pixmap = Library_Browser_Blank_16();
    QPainter p(&pixmap);
    const QColor spines[3] = {QColor(180, 50, 50), QColor(50, 100, 170), QColor(60, 140, 70)};
    for (int k = 0; k < 3; ++k) {
        p.setPen(QColor(40, 40, 40));
        p.setBrush(spines[k]);
        // A one-pixel pen makes the outline one pixel larger than the given size, so the books
        // touch at x = 2, 6 and 10. The middle one starts 2 lower and is 2 shorter (4 + 10 against
        // 2 + 12), so all three stand on y = 14.
        p.drawRect(2 + 4 * k, 2 + (k == 1 ? 2 : 0), 3, 12 - (k == 1 ? 2 : 0));
    }
    p.drawLine(1, 14, 14, 14);
    return QIcon(pixmap);
}

// Leaves its pen, brush and switched-off antialiasing set on the painter; Browse_Icon sets its own
// pen and brush before it adds the dots.
void Draw_Folder(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(1, 3, 6, 3);
    p.drawRect(1, 5, 13, 8);
}

QIcon Folder_Icon() {
    QPixmap pixmap = Library_Browser_Blank_16();
    QPainter p(&pixmap);
    Draw_Folder(p);
    return QIcon(pixmap);
}

// A sheet with a flow curve in the colour of its group.
QIcon File_Icon(const QColor& curve) {
    QPixmap pixmap = Library_Browser_Blank_16();
    QPainter p(&pixmap);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 11, 13);
    // Switched on only after the sheet is drawn, which keeps the sheet's straight edges sharp
    // while the curve is smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(curve, 1.6));
    QPainterPath path(QPointF(4, 12));
    path.cubicTo(QPointF(5, 6), QPointF(7, 5), QPointF(11.5, 4));
    p.drawPath(path);
    return QIcon(pixmap);
}

QIcon Home_Icon() {
    QPixmap pixmap = Library_Browser_Blank_16();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 70, 60));
    const QPointF roof[3] = {QPointF(1.5, 8), QPointF(8, 1.5), QPointF(14.5, 8)};
    p.drawPolygon(roof, 3);
    p.setBrush(QColor(235, 225, 200));
    p.drawRect(QRectF(3.5, 8, 9, 6.5));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(7, 10, 2.5, 4.5));
    return QIcon(pixmap);
}

QIcon Browse_Icon() {
    QPixmap pixmap = Library_Browser_Blank_16();
    QPainter p(&pixmap);
    Draw_Folder(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    for (int k = 0; k < 3; ++k) p.drawRect(4 + 3 * k, 10, 2, 2);
    return QIcon(pixmap);
}

QString Library_Browser_Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// True when the list holds a library file: an entry that is neither the root nor a folder.
bool Holds_File(const LIB_Module& lib) {
    // Entries count from 1. The smaller of the list length and the icon array's size is the limit,
    // so a list length beyond the array is not followed.
    const int n = std::min(lib.nList, lib.Icon.Count());
    for (int i = 1; i <= n; ++i)
        if (lib.Icon(i) != LIB_ICON_ROOT && lib.Icon(i) != LIB_ICON_FOLDER) return true;
    return false;
}

} // namespace

std::array<QIcon, 4> Library_Tree_Icons() {
    return {Root_Icon(), Folder_Icon(), File_Icon(QColor(40, 90, 200)), File_Icon(QColor(210, 50, 40))};
}

QIcon Library_Root_Icon() { return Root_Icon(); }
QIcon Library_Folder_Icon() { return Folder_Icon(); }

std::vector<QStandardItem*> Library_Tree_Fill(QStandardItemModel& model, LIB_Module& lib,
                                              const QString& root_text, const std::array<QIcon, 4>& icons) {
    return Library_Tree_Fill(model, lib, root_text, std::vector<QIcon>(icons.begin(), icons.end()));
}

// Works in two passes because a parent's item must exist before a child can be appended to it.
// With 1 the root, 2 a folder in 1, 3 a file in 2 and 4 a folder in 2, the first pass makes 1, 2
// and 4, the second makes 3; under 2 the rows are then 4, 3. The list's order is kept within each
// pass. The model owns the items once the root is appended, so the returned pointers end with the
// next clear().
std::vector<QStandardItem*> Library_Tree_Fill(QStandardItemModel& model, LIB_Module& lib,
                                              const QString& root_text, const std::vector<QIcon>& icons) {
    model.clear();
    const int n =
        std::min({lib.nList, lib.File.Count(), lib.Icon.Count(), lib.Parent.Count(), lib.hItem.Count()});
    if (n < 1) return {};
    // The items are built outside the model and handed to it in one insertion.
    std::vector<QStandardItem*> items(static_cast<std::size_t>(n) + 1, nullptr);
    QStandardItem* root = nullptr;
    auto make = [&](int i, const QString& text) {
        auto* item = new QStandardItem(text);
        const std::int32_t icon = lib.Icon(i);
        // The entry's icon number is the index into the images, so the order of the images
        // matters; a number outside them leaves the item without a picture.
        if (icon >= 0 && icon < static_cast<std::int32_t>(icons.size())) item->setIcon(icons[icon]);
        // Stored counted from 0, as kind_.Select expects: entry 1, normally the root, carries 0.
        item->setData(i - 1, Qt::UserRole);
        item->setEditable(false);
        items[static_cast<std::size_t>(i)] = item;
        lib.hItem(i) = reinterpret_cast<Window_Key>(item);
        const std::int32_t above = lib.Parent(i);
        // A parent must have a smaller entry number and an item already made. Otherwise the entry
        // becomes the top item if there is none yet, or is dropped; entries below a dropped folder
        // find no parent and are dropped too.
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
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i <= n; ++i) {
            const std::int32_t icon = lib.Icon(i);
            const bool folder = icon == LIB_ICON_ROOT || icon == LIB_ICON_FOLDER;
            // Pass 0 takes the root and folders, pass 1 the remaining entries.
            if (folder != (pass == 0)) continue;
            if (icon == LIB_ICON_ROOT)
                make(i, root_text);
            else
                make(i, Library_Browser_Utf8(LIB_Display_Name(LIB_Entry_Name(lib, i))));
        }
    }
    if (root) model.appendRow(root);
    return items;
}

// Builds the frame without pages and without reading the folder, since the preview widget comes
// from the derived class and needs tabs_ as its parent. The kind argument has been moved from by
// the time the body runs, so the body must read kind_.
Library_Browser::Library_Browser(Library_Browser_Kind kind, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      kind_(std::move(kind)) {
    setObjectName(kind_.Object_Name);
    setModal(true);
    setWindowTitle(kind_.Caption);
    const QString& prefix = kind_.Control_Prefix;

    model_ = new QStandardItemModel(this);
    tree_ = new QTreeView(this);
    tree_->setObjectName(prefix + QStringLiteral("_Tree"));
    tree_->setHeaderHidden(true);
    tree_->setModel(model_);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setIconSize(QSize(16, 16));
    // Has to follow setModel, which gives the view the selection model connected here.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { Selected(current); });
    connect(tree_, &QTreeView::doubleClicked, this, &Library_Browser::Double_Clicked);
    connect(tree_, &QTreeView::customContextMenuRequested, this, &Library_Browser::Context_Menu);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(prefix + QStringLiteral("_Tabs"));
    // A child of the tab widget but not one of its pages, so no layout places it; Place_Empty_Note
    // does that by hand.
    empty_ = new QLabel(tabs_);
    empty_->setObjectName(prefix + QStringLiteral("_Empty"));
    empty_->setTextFormat(Qt::PlainText);
    empty_->setWordWrap(true);
    empty_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    empty_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    empty_->hide();

    path_ = new QLineEdit(this);
    path_->setObjectName(prefix + QStringLiteral("_Path"));
    path_->setReadOnly(true);

    home_ = new QToolButton(this);
    home_->setObjectName(prefix + QStringLiteral("_Home"));
    home_->setIcon(Home_Icon());
    browse_ = new QToolButton(this);
    browse_->setObjectName(prefix + QStringLiteral("_Browse"));
    browse_->setIcon(Browse_Icon());
    for (QToolButton* b : {home_, browse_}) {
        b->setIconSize(QSize(16, 16));
        // A click on these buttons leaves the keyboard focus where it was; they are still reached
        // with Tab.
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(home_, &QToolButton::clicked, this, &Library_Browser::Home);
    connect(browse_, &QToolButton::clicked, this, &Library_Browser::Browse);

    load_ = new QPushButton(kind_.Load, this);
    load_->setObjectName(prefix + QStringLiteral("_Load"));
    load_->setDefault(true);
    load_->setAutoDefault(true);
    close_ = new QPushButton(kind_.Close, this);
    close_->setObjectName(prefix + QStringLiteral("_Close"));
    // An auto-default button takes Enter while it has the focus. With this off, Enter on Close
    // still goes to Load.
    close_->setAutoDefault(false);
    connect(load_, &QPushButton::clicked, this, &Library_Browser::accept);
    connect(close_, &QPushButton::clicked, this, &Library_Browser::reject);

    // The user can't resize the frame. It opens where the last property dialog closed, kept on the
    // screen.
    setFixedSize(kind_.Columns * kind_.W + kind_.Extra_W, kind_.Rows * kind_.H + kind_.Extra_H);
    Move_To_Last_Dialog_Place(this, owner ? owner->screen() : nullptr);
}

// Covers a browser destroyed without accept or reject. The derived class's members are already
// gone here, so kind_.Clear must not rely on them.
Library_Browser::~Library_Browser() { Close_Steps(); }

namespace {

// Keeps the user's keys, clicks and wheel away from a control of a page that only shows a record; the
// browser itself still sets it.
class Shown_Only_Filter : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true stops the event before the control sees it. Setting a value from code sends
    // none of these events, so the program's own changes still go through, as do painting and
    // other events.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

// Works on the controls that exist at the time of the call, at any depth; ones added to the page
// later stay editable, so call it after the page is built.
void Library_Page_Shown_Only(QWidget* page) {
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        // A combo box's own line (an editable one) goes with its box.
        if (!qobject_cast<QComboBox*>(edit->parentWidget())) edit->setReadOnly(true);
    }
    for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>())
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The page is the filter's parent, so the filter lives as long as the controls it watches.
    auto* filter = new Shown_Only_Filter(page);
    const auto hold = [filter](QWidget* w) {
        w->installEventFilter(filter);
        w->setFocusPolicy(Qt::NoFocus);
    };
    for (QComboBox* box : page->findChildren<QComboBox*>()) hold(box);
    for (QCheckBox* box : page->findChildren<QCheckBox*>()) hold(box);
}

// Leaves pages_ empty, which is how Selected and Tab_Changed recognise a one-tab browser. Adding
// the first tab makes it current before the signal is connected, so Tab_Changed(0) is called
// directly to set the status text.
void Library_Browser::Set_Preview(QWidget* preview) {
    preview_ = preview;
    tabs_->addTab(preview_, kind_.Tab);
    connect(tabs_, &QTabWidget::currentChanged, this, &Library_Browser::Tab_Changed);
    Tab_Changed(0);
    Reload();
}

// An empty list returns before Reload, so no tree is built. pages_ must be filled before
// Tab_Changed runs, since it looks up the tab there. kind_.Select is given the first page
// whichever tab is chosen.
void Library_Browser::Set_Previews(const std::vector<Library_Browser_Tab>& tabs) {
    if (tabs.empty()) return;
    pages_ = tabs;
    preview_ = tabs.front().Page;
    for (const Library_Browser_Tab& tab : tabs) tabs_->addTab(tab.Page, tab.Label);
    connect(tabs_, &QTabWidget::currentChanged, this, &Library_Browser::Tab_Changed);
    tabs_->setCurrentIndex(0);
    Tab_Changed(0);
    Reload();
}

// Places the controls by hand from the kind's units. With W = 100, H = 24 and a frame of 500 by
// 400, m is 400 - 36 = 364: the tree is 300 wide and 359 high from (5, 5), the tabs start at x =
// 310 and are 185 wide, and the button row runs from y = 371 to 395.
void Library_Browser::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = kind_.W, h = kind_.H;
    const int l = 5, t = 5, r = width() - 5, b = height();
    const int m = static_cast<int>(static_cast<float>(b) - 1.5f * static_cast<float>(h));
    // Load and Close touch at the right end; a text longer than the cell (Japanese) widens its
    // button and the path box gives way.
    const int close_w = std::max(w + 10, close_->sizeHint().width());
    const int load_w = std::max(w, load_->sizeHint().width());
    // Laid out from the right edge inwards. In the same example, when no text needs more room,
    // Close is 110 wide at x = 385, Load 100 wide at 285, and the path box gets the 229 left from
    // x = 56.
    const int close_x = r - close_w, load_x = close_x - load_w;
    tree_->setGeometry(l, t, 3 * w, m - t);
    tabs_->setGeometry(l + 3 * w + 5, t, r - (l + 3 * w + 5), m - t);
    home_->setGeometry(l, b - h - 5, h, h);
    browse_->setGeometry(l + h, b - h - 5, h, h);
    // The path box ends where the buttons end; a font taller than the row (Japanese) makes it grow
    // upwards, so that no descender (an underscore of the path) is cut.
    const int path_h = std::max(h - 5, path_->sizeHint().height());
    path_->setGeometry(l + 2 * h + 3, b - 5 - path_h, load_x - (l + 2 * h + 3), path_h);
    load_->setGeometry(load_x, b - h - 5, load_w, h);
    close_->setGeometry(close_x, b - h - 5, close_w, h);
    Place_Empty_Note();
}

void Library_Browser::Place_Empty_Note() {
    // Where the tab's page shows, below the tab bar (the page stays hidden while nothing is picked).
    const int bar = tabs_->tabBar() ? tabs_->tabBar()->sizeHint().height() : 0;
    // The coordinates are the tab widget's own; the note keeps a margin of 8 pixels on each side
    // and is raised above the widget's other children.
    empty_->setGeometry(QRect(0, bar, tabs_->width(), tabs_->height() - bar).adjusted(8, 8, -8, -8));
    empty_->raise();
}

// The order matters: the list is reset and scanned, then sorted, and only then are items made,
// because an item stores its entry's position and a later sort would make it point at another
// entry.
void Library_Browser::Reload() {
    Library_Folder_Index = kind_.Slot;
    const std::string folder(Library_Folder[kind_.Slot].View());
    path_->setText(Library_Browser_Utf8(folder));
    LIB_List_Reset(LIB, folder);
    if (kind_.Scan) kind_.Scan(folder);
    LIB_Sort_List(LIB);

    // The tree and the preview are redrawn once, after the fill.
    tree_->setUpdatesEnabled(false);
    if (preview_) preview_->setUpdatesEnabled(false);
    for (const Library_Browser_Tab& tab : pages_) tab.Page->setUpdatesEnabled(false);
    items_ = kind_.More_Icons.empty() ? Library_Tree_Fill(*model_, LIB, kind_.Root_Text, kind_.Icons)
                                      : Library_Tree_Fill(*model_, LIB, kind_.Root_Text, kind_.More_Icons);
    const QModelIndex root = model_->index(0, 0);
    tree_->collapseAll();
    tree_->expand(root);
    for (const Library_Browser_Tab& tab : pages_) tab.Page->setUpdatesEnabled(true);
    if (preview_) preview_->setUpdatesEnabled(true);
    tree_->setUpdatesEnabled(true);
    // Selecting the root clears the record and hides the preview; the model's reset has left no
    // current item, so the selection always changes.
    tree_->setCurrentIndex(root);
    // An empty list gives no root. The current index then stays invalid and no signal comes, so
    // the record is cleared and the preview hidden by a direct call.
    if (!root.isValid()) Selected(root);
    // A folder without a library file of the kind says so, and where it was looked for.
    const bool empty = !Holds_File(LIB);
    empty_->setText(empty ? Library_Browser_Utf8(Program_Text(TEXT_LIBRARY_FOLDER_EMPTY, folder))
                          : QString());
    Place_Empty_Note();
    empty_->setVisible(empty);
}

// For 3 entries items_ has 4 elements, so 1 to 3 are accepted. An entry that got no item in the
// tree also gives an invalid index.
QModelIndex Library_Browser::Index_Of(int i) const {
    if (i < 1 || i >= static_cast<int>(items_.size()) || !items_[static_cast<std::size_t>(i)]) return {};
    return model_->indexFromItem(items_[static_cast<std::size_t>(i)]);
}

// Starts from Hidden, so an invalid index or a kind without a Select callback hides the page. None
// returns early and leaves the page's visibility as it was.
void Library_Browser::Selected(const QModelIndex& current) {
    Library_Browser_Pick pick = Library_Browser_Pick::Hidden;
    if (!current.isValid()) {
        if (kind_.Clear) kind_.Clear();
    } else if (kind_.Select) {
        pick = kind_.Select(current.data(Qt::UserRole).toInt(), preview_);
    }
    if (!preview_ || pick == Library_Browser_Pick::None) return;
    // With several tabs the chosen tab's page shows or hides; the tab widget keeps the others hidden.
    QWidget* page = pages_.empty() ? preview_ : tabs_->currentWidget();
    if (page) page->setVisible(pick == Library_Browser_Pick::Shown);
}

// The first click has already moved the selection, so the record belongs to the item clicked; on a
// folder or the root nothing is picked and nothing is copied. staged_row_ goes by reference, so a
// row that Copy_To sets there is passed again at the next double click.
void Library_Browser::Double_Clicked(const QModelIndex&) {
    if (kind_.Picked && kind_.Picked() && kind_.Copy_To)
        kind_.Copy_To(staged_row_, kind_.Double_Click_Command);
}

// The entry under the pointer is selected first, so that the popup acts on it. A click on empty
// space keeps the current selection and still opens the popup. The point is in viewport
// coordinates, hence the mapping through viewport().
void Library_Browser::Context_Menu(const QPoint& at) {
    const QModelIndex hit = tree_->indexAt(at);
    if (hit.isValid()) tree_->setCurrentIndex(hit);
    if (kind_.Popup) kind_.Popup(this, tree_->viewport()->mapToGlobal(at));
}

void Library_Browser::Home() {
    // The library base folder found at start (slot 10: the folder the caption's environment variable
    // names, else the program folder); the program folder when none was found.
    std::string base(Library_Folder[10].View());
    if (base.empty()) base = Executable_Folder();
    const std::string home = Library_Home_Folder(base, kind_.Home_Folder);
    // A folder the slot cannot hold whole is not stored cut.
    if (home.size() <= static_cast<std::size_t>(LIB_PATH_MAX)) Library_Folder[kind_.Slot].Set(home);
    // Also runs when the home path was too long to store; the tree is then rebuilt from the folder
    // the slot already held.
    Reload();
}

void Library_Browser::Browse() {
    // Set before each choice, since Select_Library_Folder works on this global and a cancelled
    // choice leaves it at 0. After a cancel the tree and its selection stay as they are.
    Library_Folder_Index = kind_.Slot;
    if (Select_Library_Folder(this) != 0) Reload();
}

void Library_Browser::Tab_Changed(int tab) {
    if (!pages_.empty()) {
        // QTabWidget reports -1 when no tab is left, so the index is checked before it is used.
        if (tab < 0 || tab >= static_cast<int>(pages_.size())) return;
        const Library_Browser_Tab& shown = pages_[static_cast<std::size_t>(tab)];
        // The tab widget has just shown the chosen page; it stays hidden while nothing is picked.
        if (!kind_.Picked || !kind_.Picked()) shown.Page->setVisible(false);
        if (!shown.Status_Text.empty()) Set_Status_Text(shown.Status_Text);
        return;
    }
    if (tab != 0) return;
    Set_Status_Text(kind_.Status_Text);
    if (preview_) preview_->update();
}

// Without a pick the function returns before done(), which keeps the dialog open after the
// message.
void Library_Browser::accept() {
    if (!kind_.Picked || !kind_.Picked()) {
        MsgBox_Set_Text(MsgBox.Text, kind_.Nothing_Picked);
        MsgBox.Style = MB_OK | MB_ICONERROR | MB_TASKMODAL;
        Show_Message_Box(MsgBox);
        return;
    }
    if (kind_.Take) kind_.Take();
    // Must come after Take, because Close_Steps clears the record that Take copies from.
    Close_Steps();
    done(1);
}

void Library_Browser::reject() {
    Close_Steps();
    done(0);
}

// Runs once: after accept or reject the destructor calls it again and returns at the flag. Without
// the flag that second call would free LIB's list and clear the record again, although another
// browser may have filled them by then.
void Library_Browser::Close_Steps() {
    if (closed_) return;
    closed_ = true;
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
    LIB_Free_List(LIB);
    if (kind_.Clear) kind_.Clear();
}

// The language is read at the time of the call; a text already handed out does not follow a later
// change of Language_Index.
QString Library_Frame_Text(const char* english, const char* korean) {
    return QString::fromUtf8(English_Or_Korean(english, korean, Language_Index));
}
