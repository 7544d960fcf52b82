/*
 * Builds the pane with the variable tree above and the play toolbar and step list below, and keeps
 * them in line with the shared PST record. Clicks, keys, buttons and menu choices go out through
 * Pst_ functions or acts_.Command, after which the step list is drawn again from PST. The
 * constructor makes the widgets before it labels and fills them, because those methods use them
 * without null checks. While the tree is refilled or the columns are fitted, signals are blocked
 * or sizing_ is set, so that this is not taken for the user's choice. An event filter on the step
 * list adds the key commands and the dragging of the current step.
 */
#include "ui/post_view/post_pane.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "model/workspace/result_step_models.h"
#include "model/workspace/workspace_drop.h"
#include "post/post_pane_layout.h"
#include "post/post_pane_menus.h"
#include "post/post_play.h"
#include "post/post_step_drag.h"
#include "post/post_variable_tree.h"
#include "ui/common/cursors.h"
#include "ui/common/kind_picture.h"
#include "ui/post_view/post_tree_pictures.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The pane built last. The pointer turns null by itself when that pane is destroyed, so
// Post_Pane_Current then returns null.
QPointer<Post_Pane> Post_Pane_Shown;

// The length comes from the view, so the text needs no terminating zero; its bytes are read as
// UTF-8.
QString Post_Pane_Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The toolbar's pictures: 0 first, 1 previous, 2 backward play, 3 stop, 4 forward play, 5 next,
// 6 last, 7 repeat off, 8 repeat on, 9 window position.
QIcon Post_Pane_Picture(std::int32_t image) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(32, 64, 160));
    // x0 is the left edge whichever way the triangle points; it is 6 pixels wide and runs from y 3
    // to 13. With right false and x0 = 6, the tip is at (6, 8) and the upright side at x = 12.
    const auto triangle = [&p](bool right, int x0) {
        const QPointF pts[3] = {right ? QPointF(x0, 3) : QPointF(x0 + 6, 3),
                                right ? QPointF(x0, 13) : QPointF(x0 + 6, 13),
                                right ? QPointF(x0 + 6, 8) : QPointF(x0, 8)};
        p.drawPolygon(pts, 3);
    };
    switch (image) {
    case 0:
        p.drawRect(3, 3, 2, 10);
        triangle(false, 6);
        break;
    case 1:
        triangle(false, 4);
        triangle(false, 9);
        break;
    case 2:
        triangle(false, 5);
        break;
    case 3:
        p.drawRect(4, 4, 8, 8);
        break;
    case 4:
        triangle(true, 5);
        break;
    case 5:
        triangle(true, 3);
        triangle(true, 8);
        break;
    case 6:
        triangle(true, 4);
        p.drawRect(11, 3, 2, 10);
        break;
    case 7:
    case 8:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(image == 8 ? QColor(0, 140, 0) : QColor(128, 128, 128), 2));
        // Qt counts arc angles in sixteenths of a degree: the arc starts at 30 degrees and runs
        // through 300, which leaves a gap of 60 degrees on the right.
        p.drawArc(3, 3, 10, 10, 30 * 16, 300 * 16);
        break;
    default:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(32, 64, 160), 1));
        p.drawRect(2, 3, 11, 10);
        p.fillRect(2, 3, 12, 3, QColor(32, 64, 160));
        break;
    }
    return QIcon(pixmap);
}

// An invalid colour as result means the list's own colour, which Paint_Rows turns into an empty
// value. `text` matters for Default alone, where it chooses between the palette's text and base
// colours.
QColor Post_Pane_Colour(Pst_Colour colour, std::uint32_t rgb, const QPalette& palette, bool text) {
    switch (colour) {
    case Pst_Colour::Fixed:
        // Red is the high byte of the three and anything above them is ignored: 0xFF0000 gives an
        // opaque red.
        return QColor::fromRgb(rgb);
    case Pst_Colour::Default:
        return text ? palette.color(QPalette::Text) : palette.color(QPalette::Base);
    case Pst_Colour::Highlight_Text:
        return palette.color(QPalette::HighlightedText);
    case Pst_Colour::Active_Caption:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case Pst_Colour::Inactive_Gradient:
        return QColor(215, 228, 242); // the inactive caption's gradient colour of a common desktop
    case Pst_Colour::Active_Gradient:
        return QColor(185, 209, 234);
    case Pst_Colour::Button_Face:
        return palette.color(QPalette::Button);
    case Pst_Colour::Menu_Highlight:
        return palette.color(QPalette::Inactive, QPalette::Highlight).darker(110);
    case Pst_Colour::List:
    default:
        return {};
    }
}

// A menu of the pane from its items: an action per item with the item as data, a separator for item 0.
std::unique_ptr<QMenu> Post_Pane_Menu(const std::vector<Pst_Popup_Item>& items, QWidget* parent) {
    // Both the parent and the returned pointer can delete the menu, so the pointer must let go
    // first: a destroyed menu leaves its parent, but a destroyed parent takes the menu with it.
    auto menu = std::make_unique<QMenu>(parent);
    for (const Pst_Popup_Item& item : items) {
        if (item.Item == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(Post_Pane_Text(item.Text));
        a->setData(item.Item);
        if (item.Checked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
    return menu;
}

// Shows `menu` at `global`, owned by `owner`, which is brought to the front first; the chosen item,
// 0 when none (or the menu has no items).
std::int32_t Post_Pane_Menu_Choice(QMenu& menu, QWidget* owner, const QPoint& global) {
    // Tested before the window is activated, so an empty menu changes nothing on the screen.
    if (menu.actions().isEmpty()) return 0;
    if (owner && owner->window()) owner->window()->activateWindow();
    // Waits until the menu closes and gives null when it was dismissed. Item 0 is a separator, so
    // 0 is free to mean no choice.
    const QAction* chosen = menu.exec(global);
    return chosen ? chosen->data().toInt() : 0;
}

// In toolbar order. The first eight find their picture by the distance from 5221: 5226 gives 5,
// next. 5229 takes picture 9, because 8 is the second picture of the repeat button, 5228.
constexpr std::int32_t POST_PANE_COMMANDS[] = {5221, 5222, 5223, 5224, 5225, 5226, 5227, 5228, 5229};

} // namespace

QPixmap Step_Drag_Picture(const QFontMetrics& metrics) {
    // The smallest of the three counts, so that neither list is read past its end when they differ
    // in length.
    const std::int32_t n = std::min({PST.Extract.nItem, PST.Extract.Name.Count(), PST.Extract.Kind.Count()});
    // At least 18 pixels, so that the 16 pixels allowed for a kind picture fit. A font 14 pixels
    // high gives lines of 18, and three items a picture 3 * 18 + 2 = 56 high.
    const int line = std::max(metrics.height() + 2, 18);
    QPixmap picture(200, line * std::max(n, 0) + 2);
    picture.fill(QColor(255, 255, 255, 200));
    QPainter p(&picture);
    p.setPen(Qt::black);
    for (std::int32_t j = 1; j <= n; ++j) {
        // Items count from 1: with lines of 18 the first starts at y = 1 and the second at 19.
        const int top = 1 + (j - 1) * line;
        p.drawPixmap(2, top + (line - 16) / 2, Project_Kind_Picture(PST.Extract.Kind(j)));
        p.drawText(QRect(22, top, 176, line), Qt::AlignLeft | Qt::AlignVCenter,
                   Post_Pane_Text(PST.Extract.Name(j).View()));
    }
    return picture;
}

// Turns a key into the toolbar command that does the same, such as Home into 5221, first. 0 means
// no play key, and the event filter then leaves the key to the list.
std::int32_t Post_Pane_Key_Command(int qt_key) {
    switch (qt_key) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        return 5222;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 5226;
    case Qt::Key_Home:
        return 5221;
    case Qt::Key_End:
        return 5227;
    default:
        return 0;
    }
}

Post_Pane* Post_Pane_Current() { return Post_Pane_Shown.data(); }

Post_Pane::Post_Pane(Post_Pane_Acts acts, QWidget* parent) : QWidget(parent), acts_(std::move(acts)) {
    setObjectName("Post_Pane");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName("Post_Pane_Splitter");
    splitter_->setHandleWidth(2);
    splitter_->setChildrenCollapsible(true);
    layout->addWidget(splitter_);

    tree_ = new QTreeWidget(splitter_);
    tree_->setObjectName("Post_Variable_Tree");
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setDragDropMode(QAbstractItemView::NoDragDrop);
    tree_->setAllColumnsShowFocus(true);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setIconSize(QSize(PST_TREE_PICTURE_SIZE, PST_TREE_PICTURE_SIZE));
    // The point arrives in the coordinates of the viewport, not of the tree, so the viewport must
    // map it to the screen.
    connect(tree_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { Tree_Popup(tree_->viewport()->mapToGlobal(at)); });
    // An item's data is its row less 1, so the first row gives 0 and -1 is free to mean no item.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        const std::int32_t new_data = now ? now->data(0, Qt::UserRole).toInt() : -1;
        const std::int32_t old_data = before ? before->data(0, Qt::UserRole).toInt() : -1;
        Pst_Variable_Tree_Selected(old_data, new_data);
    });
    // A click on the highlighted item shows it when it is not what the view shows (the default item
    // after a refill is highlighted without being chosen).
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        // A click that moves the highlight reaches both handlers, Pst_Variable_Tree_Selected first
        // and then this one, because the item is already current when the click is reported.
        if (item && item == tree_->currentItem())
            Pst_Variable_Tree_Clicked(item->data(0, Qt::UserRole).toInt());
    });

    auto* lower = new QWidget(splitter_);
    auto* lower_layout = new QVBoxLayout(lower);
    lower_layout->setContentsMargins(1, 2, 0, 0);
    lower_layout->setSpacing(1);
    bar_ = new QToolBar(lower);
    bar_->setObjectName("Post_Play_Toolbar");
    bar_->setIconSize(QSize(16, 16));
    bar_->setFixedHeight(25);
    bar_->setContentsMargins(0, 0, 0, 0);
    bar_->setStyleSheet("QToolBar { spacing: 0px; padding: 0px; } QToolButton { padding: 1px; }");
    for (std::int32_t command : POST_PANE_COMMANDS) {
        if (command == 5229) bar_->addSeparator();
        QAction* a = bar_->addAction(Post_Pane_Picture(command == 5229 ? 9 : command - 5221), QString());
        a->setData(command);
        connect(a, &QAction::triggered, this, [this, command] { Run_Command(command); });
    }
    lower_layout->addWidget(bar_);

    steps_ = new QTableWidget(lower);
    steps_->setObjectName("Post_Step_List");
    steps_->setColumnCount(5);
    steps_->setSelectionMode(QAbstractItemView::NoSelection); // the current row shows by its colours
    steps_->setSelectionBehavior(QAbstractItemView::SelectRows);
    steps_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    steps_->setWordWrap(false);
    steps_->setSortingEnabled(false);
    steps_->setShowGrid(false);
    steps_->verticalHeader()->hide();
    steps_->verticalHeader()->setDefaultSectionSize(steps_->fontMetrics().height() + 4);
    steps_->horizontalHeader()->setSectionsClickable(false);
    steps_->horizontalHeader()->setHighlightSections(false);
    steps_->horizontalHeader()->setMinimumSectionSize(0);
    steps_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    steps_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    steps_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(steps_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { Play_Popup(steps_->viewport()->mapToGlobal(at)); });
    // Keys and the list's resizing arrive at the list itself, mouse events at its viewport, so
    // eventFilter has to watch both.
    steps_->installEventFilter(this);
    steps_->viewport()->installEventFilter(this);
    connect(steps_, &QTableWidget::cellClicked, this, [this](int row, int) { Step_Clicked(row); });
    connect(steps_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Step_Clicked(row); });
    connect(steps_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                // Widths set by code are the result of a fit. Stored here, they would replace the
                // widths from which the next fit starts.
                if (sizing_) return;
                if (column == 0) {
                    // Column 0 never takes a width.
                    if (size != 0) {
                        // Keeps this correction from calling the handler again.
                        const QSignalBlocker hold(steps_->horizontalHeader());
                        steps_->setColumnWidth(0, 0);
                    }
                    return;
                }
                // Resizing one column stores all four widths: columns 1 to 4 go to Widths[0] to
                // Widths[3].
                for (int k = 1; k <= 4; ++k) PST.Play.Widths[k - 1] = steps_->columnWidth(k);
            });
    lower_layout->addWidget(steps_);

    // Minimised, the lower part keeps the toolbar and a sliver of the list: its layout's minimum
    // would keep more.
    lower->setMinimumHeight(1);
    steps_->setMinimumHeight(0);
    tree_->setMinimumHeight(0);
    // Both are already children of the splitter. Adding them again fixes their order, tree first,
    // on which the two sizes in Relayout depend.
    splitter_->addWidget(tree_);
    splitter_->addWidget(lower);
    connect(splitter_, &QSplitter::splitterMoved, this, [](int pos, int) {
        // A tree 148 pixels high is stored as Split 150. Dragging the divider sets Show_State to
        // 1, whatever it was before.
        PST.Layout.Split = pos + 2; // the divider stands 2 pixels below the tree
        PST.Layout.Show_State = 1;
    });

    // Set before the first fill, so that Post_Pane_Current already gives this pane while the fills
    // run. A pane built later takes its place.
    Post_Pane_Shown = this;
    Relabel();
    Rebuild_Tree();
    Rebuild_Steps();
    Show_Repeat();
}

// Finds a button by the command number in its data; null when the toolbar has none with that
// number.
QAction* Post_Pane::Button(std::int32_t command) const {
    for (QAction* a : bar_->actions())
        if (a->data().toInt() == command) return a;
    return nullptr;
}

// Lets the core refill PST.Tree, then makes the widget items anew from it. nodes_ has to be
// renewed in the same pass, since clearing the tree deletes the items it points to.
void Post_Pane::Rebuild_Tree() {
    Pst_Fill_Variable_Tree();
    // Stays 1 until the inner block has ended and the tree sends signals again.
    PST.Tree.Busy = 1;
    {
        // Neither the deletion of the old current item nor the default item reaches the choice.
        const QSignalBlocker hold(tree_);
        tree_->setUpdatesEnabled(false);
        tree_->clear();
        PST_Tree_Items& t = PST.Tree;
        const std::int32_t n =
            std::max(std::min({t.nItem, t.Code.Count(), t.Parent.Count(), t.Node.Count()}), 0);
        // Keys run from 1 to n, so slot 0 is unused and stays null.
        nodes_.assign(static_cast<std::size_t>(n) + 1, nullptr);
        // Headings first, then the inner headings, then the variables: under one parent the inner
        // headings stand before the variables whatever their place in the rows.
        for (const std::int32_t row : Pst_Variable_Tree_Order()) {
            if (row < 1 || row > n) continue;
            // A parent outside 1 to n, or one not made yet, puts the item at the top level. The
            // order must therefore bring a heading before the items under it.
            const std::int32_t parent = t.Parent(row);
            QTreeWidgetItem* above =
                parent >= 1 && parent <= n ? nodes_[static_cast<std::size_t>(parent)] : nullptr;
            QTreeWidgetItem* item = above ? new QTreeWidgetItem(above) : new QTreeWidgetItem(tree_);
            item->setText(0, Post_Pane_Text(Pst_Variable_Tree_Label(row - 1)));
            // Rows count from 1 and this data from 0: row 5 carries 4. Relabel and the selection
            // handlers hand this number back to the core.
            item->setData(0, Qt::UserRole, row - 1);
            item->setIcon(0, Pst_Tree_Picture(t.Code(row)));
            nodes_[static_cast<std::size_t>(row)] = item;
            // The key kept for a row is the row number itself; Make_Row_Current finds the item
            // through it.
            t.Node(row) = row;
        }
        // Comes before the shown row is made current, because it collapses the whole tree. The
        // other way round, the headings just opened above that row could be closed again.
        Tree_Default_View();
        // The tree highlights what the view shows, whatever the rebuild found shown.
        Make_Row_Current(Pst_Variable_Tree_Shown_Row());
        tree_->setUpdatesEnabled(true);
    }
    PST.Tree.Busy = 0;
}

// Null for a key outside 1 to n, and for a row that got no item.
QTreeWidgetItem* Post_Pane::Tree_Node(std::int32_t key) const {
    if (key < 1 || key >= static_cast<std::int32_t>(nodes_.size())) return nullptr;
    return nodes_[static_cast<std::size_t>(key)];
}

void Post_Pane::Rebuild_Steps() {
    // Rows whose step numbers still match the directory stay (Pst_Step_List_Rows_Kept); the rest is
    // written again, so a result that grows under a running solver keeps its list.
    std::vector<std::int32_t> listed;
    for (int r = 0; r < steps_->rowCount(); ++r) {
        const QTableWidgetItem* item = steps_->item(r, 2);
        // Column 2 holds the step number as text; a missing cell counts as 0.
        listed.push_back(item ? item->text().toInt() : 0);
    }
    const std::int32_t kept = Pst_Step_List_Rows_Kept(listed);
    const std::int32_t n = Pst_Play_Step_Count();
    sizing_ = true;
    steps_->setUpdatesEnabled(false);
    // Cuts the list down to the rows that still match. With 10 rows listed, 8 kept and 12 steps in
    // the directory, rows 8 to 11 (counted from 0) are written anew.
    steps_->setRowCount(kept);
    for (std::int32_t r = kept; r < n; ++r) {
        const std::array<std::string, 4> texts = Pst_Step_List_Fill(r);
        steps_->insertRow(r);
        steps_->setItem(r, 0, new QTableWidgetItem());
        for (int c = 1; c <= 4; ++c) {
            auto* item = new QTableWidgetItem(Post_Pane_Text(texts[static_cast<std::size_t>(c - 1)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            steps_->setItem(r, c, item);
        }
    }
    // The blow column of rows kept follows the directory too (its blows may have become non-zero).
    for (std::int32_t r = 0; r < std::min(kept, n); ++r)
        if (QTableWidgetItem* item = steps_->item(r, 4))
            item->setText(Post_Pane_Text(Pst_Step_List_Fill(r)[3]));
    steps_->setUpdatesEnabled(true);
    sizing_ = false;
    // Comes after the rows are written, because the fit measures the texts in the cells.
    Size_Columns();
    Show_Current_Step();
}

void Post_Pane::Show_Current_Step() {
    // Steps count from 1 and rows from 0. With Current 0 the row is -1, and no row is made
    // current.
    const int row = PST.Step.Current - 1;
    {
        const QSignalBlocker hold(steps_);
        if (row >= 0 && row < steps_->rowCount()) {
            // Column 1 and not 0, as column 0 is kept at no width.
            steps_->setCurrentCell(row, 1);
            steps_->scrollToItem(steps_->item(row, 1));
        } else {
            steps_->clearSelection();
        }
    }
    // Needed in either case: the list allows no selection, so these colours are what marks the
    // current row, and an earlier mark has to go.
    Paint_Rows();
}

void Post_Pane::Paint_Rows() {
    const QPalette palette = steps_->palette();
    for (int r = 0; r < steps_->rowCount(); ++r)
        for (int c = 0; c <= 4; ++c) {
            QTableWidgetItem* item = steps_->item(r, c);
            if (!item) continue;
            const Pst_Cell_Colours colours = Pst_Step_Cell_Colours(r, c);
            const QColor text = Post_Pane_Colour(colours.Text, colours.Text_RGB, palette, true);
            const QColor back = Post_Pane_Colour(colours.Back, colours.Back_RGB, palette, false);
            // An empty value takes the cell's own colour away, so a row that is no longer current
            // can fall back to the list's colours.
            item->setData(Qt::ForegroundRole, text.isValid() ? QVariant(QBrush(text)) : QVariant());
            item->setData(Qt::BackgroundRole, back.isValid() ? QVariant(QBrush(back)) : QVariant());
        }
}

// Renews headings, tips and tree labels in place, so the tree's items, open headings and current
// row stay as they are. In the constructor it runs before the first fill, when the tree is still
// empty.
void Post_Pane::Relabel() {
    QStringList headings{QString()};
    for (int c = 1; c <= 4; ++c) headings << Post_Pane_Text(Pst_Step_Column_Title(c));
    steps_->setHorizontalHeaderLabels(headings);
    Size_Columns(); // the headings of another language may need other widths
    for (QAction* a : bar_->actions()) {
        const std::int32_t command = a->data().toInt();
        // A separator carries no data and reads as 0.
        if (command == 0) continue;
        // The repeat button's tip depends on its picture; the other commands pass 0.
        const std::int32_t image = command == 5228 ? Pst_Repeat_Image() : 0;
        a->setToolTip(Post_Pane_Text(Pst_Toolbar_Tip(command, image)));
    }
    QTreeWidgetItemIterator it(tree_);
    for (; *it; ++it)
        (*it)->setText(0, Post_Pane_Text(Pst_Variable_Tree_Label((*it)->data(0, Qt::UserRole).toInt())));
}

void Post_Pane::Show_Repeat() {
    if (QAction* a = Button(5228)) {
        // Read once for both uses, so the picture and the tip agree.
        const std::int32_t image = Pst_Repeat_Image();
        a->setIcon(Post_Pane_Picture(image));
        a->setToolTip(Post_Pane_Text(Pst_Toolbar_Tip(5228, image)));
    }
}

void Post_Pane::Relayout() {
    const int h = splitter_->height();
    // Without a height there is nothing to divide, and the stored Split stays untouched.
    if (h <= 0) return;
    // An unset divider, or one the pane's height no longer holds, is placed again.
    Pst_Pane_Split_Start(PST.Layout.Show_State, PST.Layout.Split, h);
    const Pst_Pane_Geometry g = Pst_Pane_Layout(PST.Layout.Show_State, PST.Layout.Split, h);
    const QSignalBlocker hold(splitter_);
    // With h = 400, a tree of 148 and a handle of 2, the lower part gets 250. The lower bound of 0
    // covers a tree that takes the whole height.
    splitter_->setSizes({g.Tree_Height, std::max(h - g.Tree_Height - splitter_->handleWidth(), 0)});
    Size_Columns();
}

void Post_Pane::Size_Columns() {
    if (steps_->columnCount() != 5) return;
    // The list's outer width; its frame and scroll bar are handed on separately as room. A list
    // whose viewport has no width yet counts as 0.
    const int width = steps_->viewport()->width() > 0 ? steps_->width() : 0;
    // The same whether or not the scroll bar is showing: a bar of 16 and a frame of 1 give 16 + 2
    // * 1 = 18.
    const int room = style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                     2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // A column needs room for its heading and for its cells ("Dwelling" in the stage column).
    std::array<std::int32_t, 4> needed{};
    // The cast is needed because sizeHintForColumn is public in QAbstractItemView but protected in
    // QTableView. A negative hint is raised to 0.
    for (int k = 1; k <= 4; ++k)
        needed[static_cast<std::size_t>(k - 1)] =
            std::max({steps_->horizontalHeader()->sectionSizeHint(k),
                      static_cast<const QAbstractItemView*>(steps_)->sizeHintForColumn(k), 0});
    const std::array<std::int32_t, 4> c =
        Pst_Step_Column_Fit(Pst_Step_Column_Widths(PST.Play.Widths, width, room), needed);
    sizing_ = true;
    steps_->setColumnWidth(0, 0);
    for (int k = 1; k <= 4; ++k) steps_->setColumnWidth(k, c[static_cast<std::size_t>(k - 1)]);
    sizing_ = false;
}

void Post_Pane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void Post_Pane::Run_Command(std::int32_t command) {
    // The handler may be empty. It may also destroy or replace this pane, so the members are used
    // afterwards only if this is still the pane shown.
    if (acts_.Command) acts_.Command(command);
    // The pane shows what its command did, whatever the program hooked to the play commands.
    if (Post_Pane_Shown == this) {
        Show_Current_Step();
        Show_Repeat();
    }
}

// The list follows PST.Step.Current and not the clicked row: if the pick leaves the step as it
// was, the mark goes back to the old row.
void Post_Pane::Step_Clicked(int row) {
    Pst_Pick_Step_Row(row);
    Show_Current_Step();
}

// Signals are not blocked here, so a change of item also reaches Pst_Variable_Tree_Selected, as if
// the user had chosen it.
void Post_Pane::Select_Code(std::int32_t code) { Make_Row_Current(Pst_Variable_Tree_Row_Of_Code(code)); }

// Does nothing when the row has no item. Whether the core hears of the change is up to the caller:
// Rebuild_Tree blocks the tree's signals, Select_Code does not.
void Post_Pane::Make_Row_Current(std::int32_t row) {
    QTreeWidgetItem* item =
        row >= 1 && row <= PST.Tree.Node.Count() ? Tree_Node(PST.Tree.Node(row)) : nullptr;
    if (!item) return;
    // Expanding one item does not open those above it, so the whole chain up to the top level is
    // opened.
    for (QTreeWidgetItem* above = item->parent(); above; above = above->parent()) above->setExpanded(true);
    tree_->setCurrentItem(item);
    // A tree not laid out yet would scroll the item to its top and hide the rows above it.
    if (tree_->isVisible()) tree_->scrollToItem(item);
}

void Post_Pane::Tree_Collapse_All() { tree_->collapseAll(); }

void Post_Pane::Tree_Expand_All() { tree_->expandAll(); }

// Closes all levels, then opens the top headings that the core names; inner headings stay closed.
void Post_Pane::Tree_Default_View() {
    tree_->collapseAll();
    for (int k = 0; k < tree_->topLevelItemCount(); ++k) {
        QTreeWidgetItem* heading = tree_->topLevelItem(k);
        if (Pst_Variable_Tree_Default_Open(heading->data(0, Qt::UserRole).toInt()))
            heading->setExpanded(true);
    }
}

std::unique_ptr<QMenu> Post_Pane::Tree_Popup_Build(QWidget* parent) {
    return Post_Pane_Menu(Pst_Tree_Popup_Items(), parent);
}

std::unique_ptr<QMenu> Post_Pane::Play_Popup_Build(QWidget* parent) {
    return Post_Pane_Menu(Pst_Play_Popup_Items(), parent);
}

void Post_Pane::Tree_Popup(const QPoint& global) {
    std::int32_t item = 0;
    {
        // The inner block destroys the menu before the choice is acted on.
        const std::unique_ptr<QMenu> menu = Tree_Popup_Build(this);
        item = Post_Pane_Menu_Choice(*menu, this, global);
    }
    switch (item) {
    case PST_TREE_POPUP_COLLAPSE_ALL:
        Tree_Collapse_All();
        break;
    case PST_TREE_POPUP_EXPAND_ALL:
        Tree_Expand_All();
        break;
    case PST_TREE_POPUP_DEFAULT:
        Tree_Default_View();
        break;
    default:
        break;
    }
}

void Post_Pane::Play_Popup(const QPoint& global) {
    std::int32_t item = 0;
    {
        const std::unique_ptr<QMenu> menu = Play_Popup_Build(this);
        item = Post_Pane_Menu_Choice(*menu, this, global);
    }
    // The menu item becomes a toolbar command and runs as its button would; 0 runs nothing.
    if (const std::int32_t command = Pst_Play_Popup_Command(item)) Run_Command(command);
}

void Post_Pane::contextMenuEvent(QContextMenuEvent* event) {
    // The tree and the step list open their menus themselves; every other part gives the play menu.
    Play_Popup(event->globalPos());
    event->accept();
}

bool Post_Pane::Drag_Hits_Current_Row(const QPoint& at) const {
    const int row = PST.Step.Current - 1;
    // Without the test for a negative row, having no current step (-1) would match the -1 that
    // rowAt gives below the last row.
    if (row < 0 || steps_->rowAt(at.y()) != row) return false;
    // Space to the right of the last column does not count. If column 4 starts at 150 and is 50
    // wide, x from 0 to 199 hits the row.
    return at.x() >= 0 && at.x() < steps_->columnViewportPosition(4) + steps_->columnWidth(4);
}

// Prepares the current step for dragging. The data carries just the step number as decimal text,
// such as 12, while the contents stay in PST. Null means no drag, with nothing left to release;
// any other result must be followed by End_Step_Drag.
std::unique_ptr<QMimeData> Post_Pane::Begin_Step_Drag() {
    const std::int32_t n = PST.Step.nStep;
    if (PST.Step.Current < 1 || PST.Step.Current > n) return nullptr;
    PST_Fill_Step_Extract_Lists();
    if (PST.Extract.nItem <= 0) return nullptr;
    if (!Pst_Drag_Read_Step_Bodies()) {
        // The lists were filled just above, and End_Step_Drag does not run after a null result, so
        // they are freed here.
        PST_Free_Extract_Lists(PST.Extract);
        return nullptr;
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(PST_STEP_MIME_TYPE), QByteArray::number(PST.Step.Current));
    return data;
}

// Undoes Begin_Step_Drag when the drop was not taken. After an accepted drop the extract lists are
// left filled.
void Post_Pane::End_Step_Drag(bool accepted) {
    if (!accepted) {
        const std::int16_t analysis = Model_Word_Low(PST.Kind);
        // For these two values of the low word, SRF is reset too, before the lists are freed.
        if (analysis == 2 || analysis == -2) SRF_Reset(SRF);
        PST_Free_Extract_Lists(PST.Extract);
    }
}

// Returning true keeps an event from the list, false lets the list handle it as well.
bool Post_Pane::eventFilter(QObject* watched, QEvent* event) {
    // The columns share the list's own width, which the layout sets after the pane has been resized.
    if (watched == steps_ && event->type() == QEvent::Resize) {
        Size_Columns();
        return false;
    }
    if (watched == steps_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::int32_t command = Post_Pane_Key_Command(key->key());
        if (command == 0) return false;
        // With no steps nothing runs, but the key is still consumed, so it does not move the
        // list's own current cell.
        if (PST.Step.nStep > 0) {
            Run_Command(command);
            Show_Current_Step();
        }
        return true;
    }
    if (watched != steps_->viewport()) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The press is only noted and still goes to the list, so an ordinary click keeps working.
        drag_start_ = mouse->position().toPoint();
        drag_armed_ = mouse->button() == Qt::LeftButton;
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        drag_armed_ = false;
        return false;
    }
    if (event->type() == QEvent::MouseMove && drag_armed_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton)) return false;
        const QPoint moved = mouse->position().toPoint() - drag_start_;
        // Small moves are swallowed while the drag stays armed, so the list does not act on them
        // and a later move can still start the drag.
        if (!Pst_Drag_Beyond_Start(moved.x(), moved.y(), QApplication::startDragDistance())) return true;
        // Cleared before anything can fail, so one press gives at most one attempt.
        drag_armed_ = false;
        // Only the current row drags.
        if (!Drag_Hits_Current_Row(drag_start_)) return true;
        std::unique_ptr<QMimeData> data = Begin_Step_Drag();
        if (!data) return true;
        auto* drag = new QDrag(this);
        // The drag takes ownership of the data, hence the release.
        drag->setMimeData(data.release());
        drag->setPixmap(Step_Drag_Picture(steps_->fontMetrics()));
        // The negative hot spot places the picture 20 pixels to the right of the cursor and 35
        // below it.
        drag->setHotSpot(QPoint(-20, -35));
        const Qt::DropAction done = Hand_Cursor_Drag(*drag, Qt::CopyAction, Qt::CopyAction);
        // Any result but a copy counts as refused and releases what Begin_Step_Drag prepared.
        End_Step_Drag(done == Qt::CopyAction);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
