/*
 * Edits a table of doubles directly in the caller's array: the model holds only pointers to the
 * count and the values, so both must outlive the grid. Typed cells go through the model's
 * setData(), while row changes go through the Division functions and then a model reset. Each row
 * change keeps one order: read the selection, commit the open cell, change the array, reset the
 * model, emit Changed(), open the next cell.
 */
#include "ui/process/forming_value_grid.h"

#include "base/message_box.h"
#include "model/process/division_generators.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>

#include <algorithm>
#include <utility>

// The caller's table as the grid shows it, read from the array on every paint. A cell emptied by the
// user shows empty (its value kept) until the table is shown again.
class Forming_Value_Model : public QAbstractTableModel {
public:
    Forming_Value_Model(std::int32_t* rows, double* values, int per_row, int max_rows, QStringList headers,
                        QObject* parent)
        : QAbstractTableModel(parent), rows_(rows), values_(values), per_row_(per_row), max_rows_(max_rows),
          headers_(std::move(headers)) {}

    // A count beyond the array's rows shows only the rows the array holds.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A null count pointer or a negative count gives an empty table. A valid parent gives 0
        // because cells have no children.
        return parent.isValid() || !rows_ ? 0 : std::clamp<int>(*rows_, 0, max_rows_);
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : per_row_;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int r = index.row(), c = index.column();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (blank_.contains(Key(r, c))) return QString();
            // Rows lie one after another: with two values per row, row 3, column 1 is values_[7].
            return QString::fromStdString(Division_Cell_Text(values_[per_row_ * r + c]));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return Grid_Band_Background(r, c);
        case Qt::ForegroundRole:
            return Grid_Band_Foreground(r, c);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return section + 1;
        // A column without a title gets an empty one.
        return section < headers_.size() ? headers_.at(section) : QString();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    // Takes the text of a closed editor. Empty text only marks the cell blank; a refused text
    // leaves the stored value alone, is reported through the grid and makes the call return false.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid()) return false;
        const int r = index.row(), c = index.column();
        const std::string typed = value.toString().toStdString();
        std::string refusal;
        if (typed.empty()) {
            blank_.insert(Key(r, c)); // the stored value stays
        } else {
            // A cell left as it showed keeps its value exactly; a typed one must be a number.
            double& cell = values_[per_row_ * r + c];
            // The refusal names the cell by its trimmed title and a row counted from 1: " Load" in
            // row 0 becomes "Load (1)".
            const QByteArray title =
                headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed().toUtf8();
            const std::string name = title.toStdString() + " (" + std::to_string(r + 1) + ")";
            // The reader gets the shown text and the exact value, so that unchanged text does not
            // round the cell: 0.123456789 shows as 0.12346 and stays 0.123456789.
            const Typed_Number v =
                Typed_Number_Read(typed, Division_Cell_Text(cell), cell, {name, Typed_Any()}, Language_Index);
            if (v)
                cell = v.Value;
            else
                refusal = v.Refusal;
            // Done after a refusal as well, so the cell shows its stored value again.
            blank_.remove(Key(r, c));
        }
        // Sent for emptied and refused cells too, so the grid's Changed() does not prove that a
        // number differs.
        emit dataChanged(index, index);
        if (!refusal.empty())
            if (auto* grid = qobject_cast<Inplace_Grid*>(QObject::parent())) grid->Refuse_Cell(r, c, refusal);
        return refusal.empty();
    }

    // Blank marks are positions, not values, so they must go when rows move. With two values per
    // row, a mark on row 1, column 0 has key 2; after an insert at the top, key 2 would blank the
    // former row 0.
    void Reset() {
        beginResetModel();
        blank_.clear();
        endResetModel();
    }

private:
    int Key(int r, int c) const { return r * per_row_ + c; }

    std::int32_t* rows_;
    double* values_;
    int per_row_;
    int max_rows_;
    QStringList headers_;
    QSet<int> blank_;
};

// At least one value per row is assumed, which keeps the key column range 0 to per_row_ - 1 valid.
// A null message becomes empty text, since a std::string cannot be built from null.
Forming_Value_Grid::Forming_Value_Grid(std::int32_t* rows, double* values, int per_row, int max_rows,
                                       QStringList headers, const char* limit_message, QWidget* parent)
    : Inplace_Grid(parent), rows_(rows), values_(values), per_row_(std::max(per_row, 1)), max_rows_(max_rows),
      limit_message_(limit_message ? limit_message : "") {
    // The grid is the model's parent: it deletes the model, and setData() finds it through
    // parent() to report a refusal.
    model_ = new Forming_Value_Model(rows, values, per_row_, max_rows_, std::move(headers), this);
    setModel(model_);
    Set_Key_Columns(0, per_row_ - 1);
    Show_Row_Numbers(true);
    verticalHeader()->setMinimumWidth(35);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A model reset sends no dataChanged, which is why inserting and deleting emit Changed()
    // themselves.
    connect(model_, &QAbstractItemModel::dataChanged, this, &Forming_Value_Grid::Changed);
}

// Counts only rows selected across all columns. Their order is not guaranteed, so the smallest is
// taken: rows 4 and 2 give 2.
int Forming_Value_Grid::Selected_Row() const {
    const QItemSelectionModel* s = selectionModel();
    if (!s) return -1;
    const QModelIndexList rows = s->selectedRows();
    if (rows.isEmpty()) return -1;
    int first = rows.first().row();
    for (const QModelIndex& i : rows) first = std::min(first, i.row());
    return first;
}

void Forming_Value_Grid::Insert_Row() {
    const int s = Selected_Row();
    Insert_At(s < 0 ? 0 : s);
}

void Forming_Value_Grid::Add_Row() {
    const int s = Selected_Row();
    // Without a selection the count itself is the position after the last row: 4 rows give 4. With
    // row 1 selected the new row goes to 2.
    Insert_At(s < 0 ? *rows_ : s + 1);
}

void Forming_Value_Grid::Insert_At(int at) {
    Commit_Edit(); // a cell still open keeps what was typed into it
    // A refused insert shows the notice and ends here, with no reset and no Changed().
    if (!Division_Insert_Row(Division_Table{rows_, values_, per_row_, max_rows_}, at)) {
        MsgBox_Set_Text(MsgBox.Text, limit_message_);
        MsgBox.Style = MB_TASKMODAL | MB_ICONINFORMATION;
        Show_Message_Box(MsgBox);
        return;
    }
    Rebuild();
    emit Changed();
    Start_Edit(std::clamp(at, 0, *rows_ - 1), 0, 1);
}

void Forming_Value_Grid::Delete_Row() {
    const int s = Selected_Row();
    if (s < 0) return;
    // Must come before the delete, or the open cell's text would be written to whichever row has
    // moved into its place.
    Commit_Edit();
    const int next = Division_Delete_Row(Division_Table{rows_, values_, per_row_, max_rows_}, s);
    // -2 means that nothing was deleted, so view and listeners are left alone; any other negative
    // result only means there is no row to open.
    if (next == -2) return;
    Rebuild();
    emit Changed();
    if (next >= 0) Start_Edit(next, 0, 1);
}

void Forming_Value_Grid::Rebuild() {
    // The reset closes any open editor, so its text is taken first.
    Commit_Edit();
    model_->Reset();
}

bool Forming_Value_Grid::Editing() const { return Editor() != nullptr; }
