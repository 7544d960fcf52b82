#include "ui/tools/transform_point_table.h"

#include "model/bodies/rotation_axis_edit.h"
#include "model/dxf/autoedit_texts.h"
#include "model/records/tool_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "model/tools/model_transform_points.h"
#include "ui/common/inplace_grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QSet>
#include <QStyle>

#include <algorithm>

// The point set as the table shows it, read from the Tool record on every paint.
class Transform_Point_Model : public QAbstractTableModel {
public:
    explicit Transform_Point_Model(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : POINT_TABLE_COLUMNS;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        if (role == Qt::DisplayRole) {
            static const char* const titles[POINT_TABLE_COLUMNS] = {"", "", "X", "Y", "Z"};
            return section >= 0 && section < POINT_TABLE_COLUMNS ? QString(titles[section]) : QString();
        }
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int r = index.row(), c = index.column();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Text(r, c);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (c == 1) return QApplication::palette().color(QPalette::Button);
            return Banded(r) ? QVariant(Tint(c)) : QVariant();
        case Qt::ForegroundRole:
            if (c == 1) return QApplication::palette().color(QPalette::ButtonText);
            return Banded(r) ? QVariant(QColor(Qt::black)) : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid() || index.column() == 0) return Qt::NoItemFlags;
        if (index.column() == 1) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        const int c = index.column();
        if (role != Qt::EditRole || !index.isValid() || c < POINT_TABLE_FIRST_VALUE) return false;
        const QString text = value.toString();
        const int axis = c - POINT_TABLE_FIRST_VALUE;
        if (text.isEmpty()) {
            Transform_Point_Type_Empty(index.row(), axis);
            emptied_.insert(Key(index.row(), c));
        } else {
            const std::optional<double> typed = Typed_Number_Value(text.toStdString());
            if (!typed) {
                // No number: refused naming the cell, which keeps its value and opens again.
                const QByteArray name = (headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() +
                                         QStringLiteral(" (%1)").arg(index.row() + 1))
                                            .toUtf8();
                if (auto* grid = qobject_cast<Inplace_Grid*>(QObject::parent()))
                    grid->Refuse_Cell(index.row(), c,
                                      Typed_Refusal_Text(name.toStdString(), Typed_Any(), Language_Index));
                return false;
            }
            Transform_Point_Type_In(index.row(), axis, *typed);
            emptied_.remove(Key(index.row(), c));
        }
        // The point is now defined: its other cells show too.
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), POINT_TABLE_COLUMNS - 1));
        return true;
    }

    void Setup(std::int32_t page, std::int32_t option) {
        beginResetModel();
        rows_ = Transform_Point_Rows(page, option);
        labelled_ = !(page == TRANSFORM_PAGE_MOVE && option == TRANSFORM_MOVE_DISPLACEMENT);
        emptied_.clear();
        endResetModel();
    }

    void Refresh() {
        emptied_.clear();
        if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, POINT_TABLE_COLUMNS - 1));
    }

    int Rows() const { return rows_; }

private:
    static int Key(int r, int c) { return r * POINT_TABLE_COLUMNS + c; }
    static bool Banded(int r) { return (r / 5) % 2 == 0; }
    static QColor Tint(int c) {
        if (c == 2) return GRID_BAND_BLUE;
        if (c == 3) return GRID_BAND_YELLOW;
        return GRID_BAND_RED;
    }

    QString Text(int r, int c) const {
        if (c == 1) return labelled_ ? QStringLiteral("P%1").arg(r + 1) : QString();
        if (c < POINT_TABLE_FIRST_VALUE || r < 0 || r > 2 || emptied_.contains(Key(r, c))) return {};
        const Tool_Positioner& t = Tool.Positioner_State;
        if (t.Pick_Node[r] <= 0) return {};
        return QString::fromStdString(AutoEdit_Real_Text(t.Pick_XYZ[3 * r + c - POINT_TABLE_FIRST_VALUE]));
    }

    int rows_ = 0;
    bool labelled_ = true;
    QSet<int> emptied_; // cells committed empty since the last showing
};

Transform_Point_Table::Transform_Point_Table(QWidget* parent) : Inplace_Grid(parent) {
    model_ = new Transform_Point_Model(this);
    setModel(model_);
    Set_Key_Columns(POINT_TABLE_FIRST_VALUE, POINT_TABLE_COLUMNS - 1);
    Show_Row_Numbers(false);
    setColumnHidden(0, true);
    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    for (int c = POINT_TABLE_FIRST_VALUE; c < POINT_TABLE_COLUMNS; ++c)
        header->setSectionResizeMode(c, QHeaderView::Interactive);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Set_Edit_Hooks([this](int, int) { emit Edit_Started(); }, {});
}

void Transform_Point_Table::Setup(std::int32_t page, std::int32_t option) {
    Commit_Edit();
    model_->Setup(page, option);
    Fit_Columns();
}

void Transform_Point_Table::Show_Values() { model_->Refresh(); }

int Transform_Point_Table::Rows() const { return model_->Rows(); }

QString Transform_Point_Table::Cell_Text(int row, int column) const {
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

void Transform_Point_Table::resizeEvent(QResizeEvent* event) {
    Inplace_Grid::resizeEvent(event);
    Fit_Columns();
}

void Transform_Point_Table::Fit_Columns() {
    // A seventh of the width for the labels, the rest in three; Z takes what is left beside the frame.
    const int w = viewport()->width();
    const int w1 = w / 7, w2 = (w - w1) / 3;
    const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    setColumnWidth(1, std::max(w1, 1));
    setColumnWidth(2, std::max(w2, 1));
    setColumnWidth(3, std::max(w2, 1));
    setColumnWidth(4, std::max(w - w1 - 2 * w2 - edge, 1));
}
