/*
 * Opens, moves and closes the single cell editor that the grids share through the global
 * Cell_Editor. A click reaches Start_Edit, which commits the open cell, offers the new one to the
 * open hook and otherwise asks the view to edit. The view calls the delegate, whose createEditor
 * and destroyEditor keep editor_ and Cell_Editor in step through Editor_Opened and Editor_Closed.
 * Keys come back from the delegate's event filter to Move_Edit, which commits, finds the next cell
 * and starts again.
 */
#include "ui/common/inplace_grid.h"

#include "model/shell/grid_walk.h"
#include "model/shell/typed_number.h"

#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

Cell_Editor_State Cell_Editor;

namespace {

// Grid stays set, so a later Cell_Editor_Commit still reaches the last grid, where it does nothing
// if no editor is open.
void Cell_Editor_Idle() {
    Cell_Editor.Row = -1;
    Cell_Editor.Column = -1;
    Cell_Editor.Mode = 0;
}

// Bands are five rows high and the tinted columns alternate between them: rows 0 to 4 tint columns
// 0, 2, 4, rows 5 to 9 tint columns 1, 3, 5.
bool Tinted(int row, int column) {
    if (row < 0 || column < 0) return false;
    const bool even_band = (row / 5) % 2 == 0;
    return even_band ? column % 2 == 0 : column % 2 == 1;
}

} // namespace

void Cell_Editor_Commit() {
    if (Cell_Editor.Grid) Cell_Editor.Grid->Commit_Edit();
}

QVariant Grid_Band_Background(int row, int column) {
    return Grid_Band_Background(row, column, GRID_BAND_BLUE, GRID_BAND_RED);
}

QVariant Grid_Band_Background(int row, int column, const QColor& even_band, const QColor& odd_band) {
    // An invalid variant means no colour of its own, so the view paints the cell as usual.
    if (!Tinted(row, column)) return {};
    return (row / 5) % 2 == 0 ? even_band : odd_band;
}

QVariant Grid_Band_Foreground(int row, int column) {
    if (!Tinted(row, column)) return {};
    return QColor(Qt::black);
}

// ---------------------------------------------------------------------------------------------
// Delegate

Inplace_Grid_Delegate::Inplace_Grid_Delegate(Inplace_Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

// Called by the view while it opens a cell. An editor that is not a line edit is still returned,
// but editor_ is then null.
QWidget* Inplace_Grid_Delegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line) {
        line->setMaxLength(260);
        const QVariant align = index.data(Qt::TextAlignmentRole);
        if (align.isValid()) line->setAlignment(align.value<Qt::Alignment>());
    }
    // Set before Editor_Opened, so that the opened hook can already reach the line edit through
    // Editor().
    grid_->editor_ = line;
    grid_->Editor_Opened(index.row(), index.column());
    return editor;
}

void Inplace_Grid_Delegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Only the editor on record is forgotten; closing an older one must not clear the pointer to
    // its successor.
    if (grid_->editor_ == editor) grid_->editor_ = nullptr;
    grid_->Editor_Closed();
    QStyledItemDelegate::destroyEditor(editor, index);
}

// The commit must come first, because the view can read the value only while the editor still
// belongs to its cell.
void Inplace_Grid_Delegate::Finish(QWidget* editor) {
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool Inplace_Grid_Delegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key_event = static_cast<QKeyEvent*>(event);
        bool shift = key_event->modifiers() & Qt::ShiftModifier;
        int key = 0;
        switch (key_event->key()) {
        case Qt::Key_Tab:
            key = AUTOEDIT_KEY_TAB;
            break;
        case Qt::Key_Backtab:
            // The toolkit reports Shift+Tab as a key of its own, so it is turned back into Tab
            // with shift.
            key = AUTOEDIT_KEY_TAB;
            shift = true;
            break;
        case Qt::Key_Up:
            key = AUTOEDIT_KEY_UP;
            break;
        case Qt::Key_Down:
            key = AUTOEDIT_KEY_DOWN;
            break;
        case Qt::Key_Escape:
            Cell_Editor.Mode = 0; // abandoned: the closing editor stores nothing
            break;
        default:
            break;
        }
        // Keys that move the edit stop here, before the base class applies its own Tab handling.
        // Escape leaves key at 0 and goes on to the base class, which closes the editor without a
        // commit.
        if (key != 0) {
            grid_->Move_Edit(key, shift);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// ---------------------------------------------------------------------------------------------
// Grid

Inplace_Grid::Inplace_Grid(QWidget* parent) : QTableView(parent) {
    delegate_ = new Inplace_Grid_Delegate(this);
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // opened by the clicks below
    setShowGrid(true);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    rows->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows->setHighlightSections(true);
    rows->setSectionsClickable(false);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& i) { Start_Edit(i.row(), i.column(), 1); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { Start_Edit(i.row(), i.column(), 2); });
}

Inplace_Grid::~Inplace_Grid() {
    // Cell_Editor holds a plain reference to the grid, so it is cleared before a later
    // Cell_Editor_Commit could call a destroyed one.
    if (Cell_Editor.Grid == this) Cell_Editor = Cell_Editor_State{};
}

void Inplace_Grid::Set_Key_Columns(int first, int last) {
    first_key_column_ = first;
    last_key_column_ = last;
}

void Inplace_Grid::Show_Row_Numbers(bool show) { verticalHeader()->setVisible(show); }

void Inplace_Grid::Set_Open_Hook(std::function<bool(int, int)> hook) { open_hook_ = std::move(hook); }

void Inplace_Grid::Set_Edit_Hooks(std::function<void(int, int)> opened, std::function<void()> closed) {
    opened_hook_ = std::move(opened);
    closed_hook_ = std::move(closed);
}

QLineEdit* Inplace_Grid::Editor() const { return editor_.data(); }

void Inplace_Grid::Commit_Edit() {
    if (QLineEdit* editor = Editor()) delegate_->Finish(editor);
}

// Returns true when the hook took the cell or a line edit opened. The mode is 1 for a click and 2
// for a double click.
bool Inplace_Grid::Start_Edit(int row, int column, int mode) {
    // One cell in edit in the program: the one open anywhere is committed first.
    Cell_Editor_Commit();
    QAbstractItemModel* m = model();
    if (!m || row < 0 || column < 0 || row >= m->rowCount() || column >= m->columnCount()) {
        Cell_Editor.Mode = 0;
        return false;
    }
    const QModelIndex index = m->index(row, column);
    Cell_Editor.Grid = this;
    // The hook is asked before the editable flag is tested, so it can also take read-only cells.
    // During the call Cell_Editor describes the cell; afterwards it is idle again, even if the
    // hook declined.
    if (open_hook_) {
        Cell_Editor.Row = row;
        Cell_Editor.Column = column;
        Cell_Editor.Mode = mode;
        setCurrentIndex(index);
        const bool taken = open_hook_(row, column);
        Cell_Editor_Idle();
        if (taken) {
            setFocus();
            return true;
        }
    }
    if (!(m->flags(index) & Qt::ItemIsEditable)) {
        Cell_Editor.Mode = 0;
        return false;
    }
    // Set before edit(), because Editor_Opened runs inside that call and replaces only a mode of
    // 0.
    Cell_Editor.Mode = mode;
    setFocus();
    setCurrentIndex(index);
    scrollTo(index);
    // Opens the cell despite NoEditTriggers, which holds back only the view's own triggers.
    edit(index);
    return Editor() != nullptr;
}

void Inplace_Grid::Move_Edit(int key, bool shift) {
    if (Cell_Editor.Grid != this) return;
    // Copied before the commit, since closing the editor sets both to -1 through Editor_Closed.
    int row = Cell_Editor.Row, column = Cell_Editor.Column;
    if (QLineEdit* editor = Editor()) delegate_->Finish(editor);
    QAbstractItemModel* m = model();
    if (!m || row < 0) return;
    // A negative last key column stands for the model's last one, taken afresh at each move: with
    // 6 columns it is 5.
    const int last_column = last_key_column_ < 0 ? m->columnCount() - 1 : last_key_column_;
    Grid_Next_Cell(key, shift, first_key_column_, last_column, m->rowCount() - 1, row, column);
    Cell_Editor.Mode = 0;
    // Grid_Next_Cell changes row and column in place; a negative row ends the editing.
    if (row >= 0) Start_Edit(row, column, 1);
}

// The grid is the timer's context, so the call is dropped if the grid is destroyed first.
void Inplace_Grid::Refuse_Cell(int row, int column, const std::string& message) {
    // Not from within the commit: the delegate is still closing the editor there.
    QTimer::singleShot(0, this, [this, row, column, message] {
        // By now Move_Edit may have opened the next cell; that one is closed before the message
        // and the return to the refused cell.
        Commit_Edit();
        Typed_Refusal_Show(message);
        setCurrentIndex(model() ? model()->index(row, column) : QModelIndex());
        setFocus(Qt::OtherFocusReason);
        Start_Edit(row, column);
        if (QLineEdit* edit = Editor()) edit->selectAll();
    });
}

void Inplace_Grid::Editor_Opened(int row, int column) {
    Cell_Editor.Grid = this;
    Cell_Editor.Row = row;
    Cell_Editor.Column = column;
    // An edit that did not come through Start_Edit counts as a single click.
    if (Cell_Editor.Mode == 0) Cell_Editor.Mode = 1;
    if (opened_hook_) opened_hook_(row, column);
}

// The state goes idle before the closed hook runs, so the hook finds row and column at -1. Another
// grid's state is left alone.
void Inplace_Grid::Editor_Closed() {
    if (Cell_Editor.Grid == this) Cell_Editor_Idle();
    if (closed_hook_) closed_hook_();
}
