/*
 * Shows one table of a material record in an editable grid and writes typed cells straight back
 * into that record. The model keeps no copy of the values: painting reads them from the record,
 * and an edit goes through setData to the commit function, which answers with the text to show
 * and, if need be, a refusal. Only the row and column counts, the titles and the set of emptied
 * cells are cached, so code that changes the record's shape must call Refill afterwards.
 */
#include "ui/conditions/material_cell_grid.h"

#include "model/conditions/material_cells.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>

namespace {

// Unpacks a 0xRRGGBB number: 0xFF8000 gives red 255, green 128, blue 0.
QColor Colour_Of(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

} // namespace

// The record's table as the grid shows it. The shape is taken when the table is refilled, the values
// are read on every paint. A cell emptied by the user shows empty until the next refill.
class Material_Cell_Model : public QAbstractTableModel {
public:
    // Holds the record by reference, so the record must outlive the model.
    Material_Cell_Model(Material& work, int table, QObject* parent)
        : QAbstractTableModel(parent), work_(work), table_(table) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : columns_;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        // The cell functions count value columns from 1, the view from 0: grid column 0 is record
        // column 1.
        const int r = index.row(), c = index.column() + 1;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (blank_.contains(Key(r, c))) return QString();
            return QString::fromStdString(Material_Cells_Text(work_, table_, r, c));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            const Material_Cell_Colour colour = Material_Cells_Colour(work_, table_, r, c);
            // An invalid value leaves an untinted cell to the view's own colours.
            if (!colour.Tinted) return {};
            return Colour_Of(role == Qt::BackgroundRole ? colour.Background : colour.Foreground);
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        return section < titles_.size() ? titles_.at(section) : QString();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid()) return false;
        const int r = index.row(), c = index.column() + 1;
        const std::string typed = value.toString().toStdString();
        std::string refusal;
        // An empty answer marks the cell as blank, so data() stops asking the record for its text;
        // any other answer lifts the mark.
        const std::string shown = Material_Cells_Commit(work_, table_, r, c, typed, &refusal);
        if (shown.empty())
            blank_.insert(Key(r, c));
        else
            blank_.remove(Key(r, c));
        // Sent after a refusal too, so the cell is repainted with what now stands for it.
        emit dataChanged(index, index);
        if (!refusal.empty())
            if (auto* grid = qobject_cast<Inplace_Grid*>(parent()))
                grid->Refuse_Cell(index.row(), index.column(), refusal);
        return refusal.empty();
    }

    // Null titles keep the present ones. The blank marks go because they are stored by position
    // and would land on other cells once rows move.
    void Reset(const QStringList* titles) {
        beginResetModel();
        if (titles) titles_ = *titles;
        rows_ = Material_Cells_Rows(work_, table_);
        columns_ = Material_Cells_Columns(work_, table_);
        blank_.clear();
        endResetModel();
    }

private:
    // Unique while c runs from 1 to 8: row 2, column 3 gives 19, but a ninth column of row 0 would
    // share 9 with row 1, column 1.
    int Key(int r, int c) const { return r * 8 + c; }

    Material& work_;
    int table_;
    int rows_ = 0;
    int columns_ = 0;
    QStringList titles_;
    QSet<int> blank_;
};

Material_Cell_Grid::Material_Cell_Grid(Material& work, int table, QWidget* parent) : Inplace_Grid(parent) {
    // The grid must be the model's parent: setData casts parent() to reach Refuse_Cell.
    model_ = new Material_Cell_Model(work, table, this);
    setModel(model_);
    Show_Row_Numbers(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Refill();
}

void Material_Cell_Grid::Refill(const QStringList& titles) {
    // Commits before the reset, while the open cell's row and column still match the shape it was
    // opened in.
    Commit_Edit();
    model_->Reset(&titles);
}

void Material_Cell_Grid::Refill() {
    Commit_Edit();
    model_->Reset(nullptr);
}

void Material_Cell_Grid::Select_Row(int row) {
    QItemSelectionModel* s = selectionModel();
    if (!s) return;
    if (row < 0 || row >= model_->rowCount()) {
        s->clearSelection();
        return;
    }
    // Goes through the selection model because setting the current index would move the current
    // cell as well.
    s->select(model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int Material_Cell_Grid::Selected_Row() const {
    const QItemSelectionModel* s = selectionModel();
    if (!s) return -1;
    // selectedRows counts only rows selected across all their columns, so a single selected cell
    // gives -1.
    const QModelIndexList rows = s->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}
