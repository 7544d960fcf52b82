/*
 * Shows and edits the table of a press record in a grid. The record holds the numbers and is only
 * referenced, so it must outlive the grid; the model adds the typed texts and the flag that says
 * whether rows are listed. Row operations keep one order: commit the open editor, change the
 * record, then tell the model, which works out its rows from the changed record.
 */
#include "ui/press_table_grid.h"

#include "model/forming_commit.h"
#include "model/press_pages.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

// The record's table as the grid shows it, read from the record on every paint; cells committed since
// the last fill show the text typed into them.
class Press_Table_Model : public QAbstractTableModel {
public:
    Press_Table_Model(Press& record, bool editable, QObject* parent)
        : QAbstractTableModel(parent), record_(record), editable_(editable) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // Unlisted, the grid shows no rows even when the record has some. A valid parent gets 0
        // because the table is flat.
        return parent.isValid() || !listed_ ? 0 : Press_Table_Rows(record_);
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : PRESS_TABLE_COLUMNS;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int r = index.row(), c = index.column();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            // Typed text wins over the record's number, so a cell entered as 1.50 keeps reading
            // 1.50 until the next Fill.
            const auto typed = typed_.constFind(Key(r, c));
            if (typed != typed_.constEnd()) return *typed;
            return QString::fromStdString(Forming_Real_Text(record_.PressTable[PRESS_TABLE_COLUMNS * r + c]));
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return Tinted(r, c) ? QVariant(Tint(c)) : QVariant();
        case Qt::ForegroundRole:
            return Tinted(r, c) ? QVariant(QColor(Qt::black)) : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable_) f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid() || !editable_) return false;
        const QString text = value.toString();
        // The commit counts rows from 0 but columns from 1, hence the + 1 on the column alone.
        Press_Table_Commit(record_, index.row(), index.column() + 1, text.toStdString());
        typed_.insert(Key(index.row(), index.column()), text);
        emit dataChanged(index, index);
        return true;
    }

    // Forgetting the typed texts makes every cell show the record's number in its standard form
    // again. The model reset also drops the view's selection.
    void Fill(bool listed) {
        beginResetModel();
        listed_ = listed;
        typed_.clear();
        endResetModel();
    }
    bool Listed() const { return listed_; }

    // The record has one row more at its end.
    void Row_Added() {
        // An unlisted model has reported 0 rows, so announcing one inserted row would not match a
        // record that already had others; a full reset does.
        if (!listed_) {
            Fill(true);
            return;
        }
        // The record has already grown: going from 3 rows to 4, the new one is row 3.
        const int r = Press_Table_Rows(record_) - 1;
        beginInsertRows(QModelIndex(), r, r);
        endInsertRows();
    }

    // Row s of the record has gone; the texts typed below it move up with their rows.
    void Row_Deleted(int s) {
        beginRemoveRows(QModelIndex(), s, s);
        QHash<int, QString> kept;
        for (auto i = typed_.constBegin(); i != typed_.constEnd(); ++i) {
            const int r = i.key() / PRESS_TABLE_COLUMNS, c = i.key() % PRESS_TABLE_COLUMNS;
            if (r < s) kept.insert(i.key(), i.value());
            if (r > s) kept.insert(Key(r - 1, c), i.value());
        }
        typed_ = kept;
        endRemoveRows();
    }

private:
    // Row-major, like PressTable itself; since c is below the column count, division and remainder
    // give row and column back.
    static int Key(int r, int c) { return r * PRESS_TABLE_COLUMNS + c; }
    // Bands of five rows: the time and velocity columns of even bands, the angular velocity of odd ones.
    static bool Tinted(int r, int c) {
        const bool even = (r / 5) % 2 == 0;
        return c == 1 ? !even : even;
    }
    static QColor Tint(int c) {
        if (c == 0) return QColor(230, 230, 255);
        if (c == 1) return QColor(255, 255, 190);
        return QColor(255, 230, 230);
    }

    Press& record_;
    bool editable_;
    bool listed_ = false;
    QHash<int, QString> typed_;
};

Press_Table_Grid::Press_Table_Grid(Press& record, bool editable, QWidget* parent)
    : Inplace_Grid(parent), record_(record) {
    model_ = new Press_Table_Model(record, editable, this);
    setModel(model_);
    Set_Key_Columns(0, PRESS_TABLE_COLUMNS - 1);
    Show_Row_Numbers(false);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Press_Table_Grid::Fill(bool listed) {
    // An open editor must reach the record before the reset, which would otherwise discard its
    // text.
    Commit_Edit();
    model_->Fill(listed);
    // A new row count can bring or remove the vertical scroll bar, which changes the room for the
    // columns.
    Fit_Columns();
}

bool Press_Table_Grid::Listed() const { return model_->Listed(); }

void Press_Table_Grid::Add_Row() {
    Commit_Edit(); // a cell still open keeps what was typed into it
    if (!Press_Table_Add_Row(record_)) return;
    model_->Row_Added();
    // The first row of a table is added without opening a cell; with nRow = 3 the edit starts on
    // row 2.
    if (record_.nRow >= 2) Start_Edit(record_.nRow - 1, 0, 1);
}

// The row is noted before the commit, so the deletion applies to the row selected at the call. A
// result of -2 leaves the model untouched; another negative one means the row went but none is to
// be selected; from 0 up it is the row to go on with.
void Press_Table_Grid::Delete_Row() {
    const int s = Selected_Row();
    if (s < 0) return;
    Commit_Edit();
    const int next = Press_Table_Delete_Row(record_, s);
    if (next == -2) return;
    model_->Row_Deleted(s);
    if (next < 0) return;
    selectRow(next);
    Start_Edit(next, 0, 1);
}

// The topmost of the fully selected rows, as selectedRows() gives no promise of order; -1 when
// there is none.
int Press_Table_Grid::Selected_Row() const {
    const QItemSelectionModel* s = selectionModel();
    if (!s) return -1;
    int first = -1;
    for (const QModelIndex& i : s->selectedRows())
        if (first < 0 || i.row() < first) first = i.row();
    return first;
}

// Columns count from 1 here, so column 1 reads model column 0.
QString Press_Table_Grid::Cell_Text(int row, int column) const {
    return model_->data(model_->index(row, column - 1), Qt::DisplayRole).toString();
}

void Press_Table_Grid::resizeEvent(QResizeEvent* event) {
    Inplace_Grid::resizeEvent(event);
    Fit_Columns();
}

void Press_Table_Grid::Fit_Columns() {
    // Two columns of a fifth of the width, three narrower by a third of a vertical scroll bar each,
    // so that the five fit beside the scroll bar.
    const int l = viewport()->width() + (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
    const int v = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // With l = 500 and v = 18 the first two columns get 100 and the other three 94, together 482,
    // which leaves exactly the 18 of the bar. The floor of 10 keeps columns visible in a very
    // narrow grid.
    for (int c = 0; c < PRESS_TABLE_COLUMNS; ++c)
        setColumnWidth(c, std::max(c < 2 ? l / 5 : l / 5 - v / 3, 10));
}
