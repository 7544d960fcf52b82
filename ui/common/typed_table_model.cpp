/*
 * Serves a grid from two sources: texts typed since the last fill, kept by cell in a hash, and
 * behind them the stored values of the record. An edit passes through setData to the table's own
 * Commit, and a typed text is remembered just when the commit took it. Since the record changes
 * outside the model, Row_Added and Row_Deleted are called after the record has changed, to bring
 * the views and the typed texts into step.
 */
#include "ui/common/typed_table_model.h"

#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "ui/common/inplace_grid.h"

#include <QAbstractItemView>
#include <QColor>
#include <QItemSelectionModel>

Typed_Table_Model::Typed_Table_Model(int columns, bool editable, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), editable_(editable) {}

int Typed_Table_Model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !listed_ ? 0 : Rows();
}

int Typed_Table_Model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant Typed_Table_Model::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const auto typed = typed_.constFind(Key(r, c));
        if (typed != typed_.constEnd()) return *typed;
        return Value_Text(r, c);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return Background(r, c);
    case Qt::ForegroundRole:
        return Background(r, c).isValid() ? QVariant(QColor(Qt::black)) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags Typed_Table_Model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_) f |= Qt::ItemIsEditable;
    return f;
}

bool Typed_Table_Model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !editable_) return false;
    const QString text = value.toString();
    // A cell left as it showed the stored value keeps that value exactly.
    if (!typed_.contains(Key(index.row(), index.column())) && text == Value_Text(index.row(), index.column()))
        return true;
    if (!Commit(index.row(), index.column() + 1, text.toStdString())) {
        // An earlier typed text goes too, so the cell falls back to the stored value.
        typed_.remove(Key(index.row(), index.column()));
        emit dataChanged(index, index);
        QString title = headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
        if (title.isEmpty()) title = QString::number(index.column() + 1);
        // Rows are named from 1: row index 2 under the title "F" gives "F (3)", and under a blank
        // title in the first column "1 (3)".
        const QByteArray name = (title + QStringLiteral(" (%1)").arg(index.row() + 1)).toUtf8();
        if (auto* grid = qobject_cast<Inplace_Grid*>(QObject::parent()))
            grid->Refuse_Cell(index.row(), index.column(),
                              Typed_Refusal_Text(name.toStdString(), Typed_Any(), Language_Index));
        return false;
    }
    typed_.insert(Key(index.row(), index.column()), text);
    emit dataChanged(index, index);
    return true;
}

void Typed_Table_Model::Fill(bool listed) {
    beginResetModel();
    listed_ = listed;
    typed_.clear();
    endResetModel();
}

void Typed_Table_Model::Row_Added() {
    if (!listed_) {
        Fill(true);
        return;
    }
    // The record has grown already, so the last row counted is the new one: with 4 rows now, r is
    // 3.
    const int r = rowCount() - 1;
    beginInsertRows(QModelIndex(), r, r);
    endInsertRows();
}

void Typed_Table_Model::Row_Deleted(int s) {
    beginRemoveRows(QModelIndex(), s, s);
    QHash<int, QString> kept;
    for (auto i = typed_.constBegin(); i != typed_.constEnd(); ++i) {
        // Keys are split back into row and column. With 2 columns and row 1 deleted, key 5 (row 2,
        // column 1) moves to key 3, while the old keys 2 and 3 are dropped.
        const int r = i.key() / columns_, c = i.key() % columns_;
        if (r < s) kept.insert(i.key(), i.value());
        if (r > s) kept.insert(Key(r - 1, c), i.value());
    }
    typed_ = kept;
    endRemoveRows();
}

int Typed_Table_Selected_Row(const QAbstractItemView& grid) {
    const QItemSelectionModel* s = grid.selectionModel();
    if (!s) return -1;
    // selectedRows() promises no order, so the smallest row is searched for.
    int first = -1;
    for (const QModelIndex& i : s->selectedRows())
        if (first < 0 || i.row() < first) first = i.row();
    return first;
}
