// The model of a grid over a table of numbers in a record the grid does not own (the force table of a
// die type, the motion table of a press), for the in-place cell editor (ui/common/inplace_grid.h). It reads
// the record on every paint; a committed text goes at once into the record through the table's own
// routine, and the cell shows the text as typed until the table is filled again. Rows show only while
// the table is listed. A table supplies its row count, the text of a stored value, the commit and the
// colours of its cells.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QVariant>

#include <string>

class QAbstractItemView;

class Typed_Table_Model : public QAbstractTableModel {
public:
    // `columns` value columns; cells open for editing only when `editable`.
    Typed_Table_Model(int columns, bool editable, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Shows the record's rows when `listed`, none otherwise; texts typed earlier are forgotten.
    void Fill(bool listed);
    bool Listed() const { return listed_; }
    // The record has one row more at its end (an unlisted table is listed).
    void Row_Added();
    // Row s of the record has gone; the texts typed below it move up with their rows.
    void Row_Deleted(int s);

protected:
    // The record's rows while listed.
    virtual int Rows() const = 0;
    // The stored value of a cell as text (row and column from 0).
    virtual QString Value_Text(int row, int column) const = 0;
    // Stores a committed text into the record: row from 0, column from 1. False when the text is no
    // number: nothing is stored, the grid refuses the cell naming it by its column and row.
    virtual bool Commit(int row, int column, const std::string& text) = 0;
    // The background of a tinted cell, invalid for a cell in the table's own colours; tinted cells
    // are written in black.
    virtual QVariant Background(int row, int column) const = 0;

private:
    int Key(int r, int c) const { return r * columns_ + c; }

    int columns_;
    bool editable_;
    bool listed_ = false;
    QHash<int, QString> typed_;
};

// The first selected row (from 0) of a grid over such a table, -1 when none.
int Typed_Table_Selected_Row(const QAbstractItemView& grid);
