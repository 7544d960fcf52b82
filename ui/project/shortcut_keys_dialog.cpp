/*
 * Shows the key help in a modal dialog with two read-only lists. Constant arrays hold the texts;
 * Help_Keys_Build_Table copies them into the shared Help_Keys table, and Help_Keys_Fill_Lists
 * appends each row to the list its List number names. The constructor must size the dialog and
 * place the controls before filling them, because the column widths come from the widths of the
 * lists. The table is released when the dialog ends; the lists hold their own copies of the texts.
 */
#include "ui/project/shortcut_keys_dialog.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

Typed_Array<Help_Key_Row> Help_Keys;

namespace {

// Row is the 1-based place in Help_Keys. The list a row belongs to is not stored here; it follows
// from the array the row stands in.
struct Help_Text {
    int Row;
    const char* Key;
    const char* Description;
};

// What the views' mouse and key handling does (gl/view_gestures.h, app/message_loop.cpp), nothing
// more: Alt plays no part in the mouse gestures, so row 5 stays empty. The wheel rows follow the
// view's wheel handler: turned forward (away from the user) it zooms in.
constexpr Help_Text SHORTCUT_ROWS[] = {
    {1, "Mouse wheel for forward", "Zoom in"},
    {2, "Mouse wheel for backward", "Zoom out"},
    {3, "Middle mouse button", "Pan"},
    {4, "Left mouse button + left CTRL", "3D orbit"},
    {6, "Left mouse button + left SHIFT", "Pan"},
    {7, "Left mouse button + left SHIFT + left CTRL", "Dynamic zoom"},
    {8, "Right mouse button + left CTRL", "Dynamic zoom"},
    {9, "Right mouse button + left SHIFT", "Zoom window"},
    {10, "Left CTRL + E", "Zoom extents for workpiece/dies"},
    {11, "Left CTRL + F", "Zoom extents for workpiece"},
    {12, "Left CTRL + R", "3D orbit"},
    {13, "Left CTRL + N", "New project"},
    {14, "Left CTRL + O", "Open project"},
    {15, "Left CTRL + W", "Close project"},
    {16, "Left CTRL + S", "Save project"},
    {17, "Left CTRL + X", "Exit"},
};

// Numbered from 51 to stay clear of the shortcut rows: this array is copied last, so a number used
// in both would keep the function key alone.
constexpr Help_Text FUNCTION_KEY_ROWS[] = {
    {51, "F2", "+X view"},
    {52, "F2 + left SHIFT", "-X view"},
    {53, "F3", "+Y view"},
    {54, "F3 + left SHIFT", "-Y view"},
    {55, "F4", "+Z view"},
    {56, "F4 + left SHIFT", "-Z view"},
    {57, "F5", "+ISO view"},
    {58, "F5 + left SHIFT", "-ISO view"},
    {59, "F6", "+Rotate to left direction"},
    {60, "F6 + left SHIFT", "-Rotate to right direction"},
    {61, "F7", "+Rotate to upper direction"},
    {62, "F7 + left SHIFT", "-Rotate to lower direction"},
    {63, "F8", "+Rotate to CCW direction"},
    {64, "F8 + left SHIFT", "-Rotate to CW direction"},
    {65, "F9", "Zoom extents for workpiece/dies"},
    {66, "F10", "3D orbit"},
    {67, "F12", "Save as project"},
};

// The dialog's texts are the same fixed English texts in every interface language.
QString Help_Keys_Text(const std::string& english) { return QString::fromStdString(english); }

// The dialog-size setting: a cell width and a row height (88 and 21 when not set).
int Shortcut_Keys_Dialog_Cell_Width() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Shortcut_Keys_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 21; }

// Updates stay off from here until Show_List, so rows are added without a repaint for each. The
// column count comes before the header labels because labels go only to columns that exist.
void Prepare_List(QTableWidget* list) {
    list->setUpdatesEnabled(false);
    list->clear();
    list->setRowCount(0);
    list->setColumnCount(2);
    list->setHorizontalHeaderLabels({Help_Keys_Text("Keys"), Help_Keys_Text("Description")});
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    // List-view rows: a line of text with a little room, not the taller default of item views.
    list->verticalHeader()->setMinimumSectionSize(1);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The remainder of the division by ten is dropped: a list 596 wide with a 1 pixel frame has w
    // = 594 and half = 5 * 59 = 295. The second column gives up a scroll bar's width to leave room
    // for a vertical bar.
    const int w = std::max(0, list->width() - 2 * list->frameWidth());
    const int half = 5 * (w / 10);
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setColumnWidth(0, half);
    list->setColumnWidth(1, std::max(0, half - bar));
}

void Append(QTableWidget* list, const Help_Key_Row& row) {
    const int r = list->rowCount();
    list->insertRow(r);
    list->setItem(r, 0, new QTableWidgetItem(Help_Keys_Text(row.Key)));
    list->setItem(r, 1, new QTableWidgetItem(Help_Keys_Text(row.Description)));
}

void Show_List(QTableWidget* list) {
    list->setUpdatesEnabled(true);
    list->viewport()->update();
}

} // namespace

void Help_Keys_Build_Table() {
    Help_Keys.Free();
    Help_Keys.Alloc(HELP_KEYS_ROWS);
    for (const Help_Text& t : SHORTCUT_ROWS) Help_Keys(t.Row) = {t.Key, t.Description, 1};
    for (const Help_Text& t : FUNCTION_KEY_ROWS) Help_Keys(t.Row) = {t.Key, t.Description, 2};
}

void Help_Keys_Release_Table() { Help_Keys.Free(); }

void Help_Keys_Fill_Lists(QTableWidget* shortcuts, QTableWidget* function_keys) {
    Help_Keys_Build_Table();
    Prepare_List(shortcuts);
    Prepare_List(function_keys);
    // A row with List 0 matches neither test. Row 5 is such a row, so rows 1 to 17 give the first
    // list 16 lines, while rows 51 to 67 give the second 17.
    for (int r = 1; r <= Help_Keys.Count(); ++r) {
        const Help_Key_Row& row = Help_Keys(r);
        if (row.List == 1) Append(shortcuts, row);
        if (row.List == 2) Append(function_keys, row);
    }
    Show_List(shortcuts);
    Show_List(function_keys);
}

Help_Keys_Dialog::Help_Keys_Dialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Dialog_Help_Keys"));
    setModal(true);
    setWindowTitle(Help_Keys_Text("Shortcut & Function Keys"));
    shortcut_group_ = new QGroupBox(Help_Keys_Text("Shortcut Keys"), this);
    function_group_ = new QGroupBox(Help_Keys_Text("Function Keys"), this);
    shortcuts_ = new QTableWidget(this);
    function_keys_ = new QTableWidget(this);
    shortcuts_->setObjectName(QStringLiteral("Shortcut_List"));
    function_keys_->setObjectName(QStringLiteral("Function_Key_List"));

    // Each half-size of 7 cells by 25 rows taken in whole pixels: 616 x 524 with 88 and 21.
    const int width = 2 * (7 * Shortcut_Keys_Dialog_Cell_Width() / 2);
    // Halving before doubling keeps the size even: 25 * 21 = 525, half of it is 262 in whole
    // pixels, and the height becomes 524.
    const int height = 2 * (25 * Shortcut_Keys_Dialog_Row_Height() / 2);
    setFixedSize(width, height);
    if (owner != nullptr) {
        const QRect frame = owner->frameGeometry();
        move(frame.center() - QPoint(width / 2, height / 2));
    }
    // The lists take their widths from the laid-out controls.
    resize(width, height);
    // Qt holds back the resize event of a widget that is not yet shown, so the layout is run by
    // hand. Without it Prepare_List would read the lists' default widths.
    resizeEvent(nullptr);
    Help_Keys_Fill_Lists(shortcuts_, function_keys_);
}

// Covers a dialog destroyed without passing through done; after done it releases a table that is
// already empty.
Help_Keys_Dialog::~Help_Keys_Dialog() { Help_Keys_Release_Table(); }

// QDialog sends accept and reject through done, so this one override catches both. The result
// passed in is dropped and 0 handed on.
void Help_Keys_Dialog::done(int) {
    Help_Keys_Release_Table();
    QDialog::done(0);
}

void Help_Keys_Dialog::resizeEvent(QResizeEvent* event) {
    if (event != nullptr) QDialog::resizeEvent(event);
    // The client rectangle inset by 5 pixels, halved at m.
    const int l = 5, t = 5, r = width() - 5, b = height() - 5;
    const int m = b / 2;
    // Takes edges, not sizes, with right and bottom exclusive; a negative extent becomes 0.
    auto place = [](QWidget* w, int left, int top, int right, int bottom) {
        w->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
        w->show();
    };
    place(shortcut_group_, l, t, r, m);
    place(function_group_, l, m + 5, r, b);
    // Both lists start 18 pixels below the top of their group, which leaves its title visible. At
    // 616 x 524, b = 519 and m = 259, so the upper list runs from y = 23 to 254 and the lower from
    // 282 to 514.
    place(shortcuts_, l + 5, t + 18, r - 5, m - 5);
    place(function_keys_, l + 5, m + 23, r - 5, b - 5);
    // The tables lie over their group boxes.
    shortcuts_->raise();
    function_keys_->raise();
}

int Mouse_Help_Dialog_Proc(QWidget* owner) {
    Help_Keys_Dialog dialog(owner);
    dialog.exec();
    return 0;
}
