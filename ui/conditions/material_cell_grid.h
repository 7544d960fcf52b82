// A table of the material dialog edited in place: the flow-stress table of the Plastic page or a
// thermal table of the Heat page, read from and committed into the working record as
// model/conditions/material_cells.h says. The record's value columns are the grid's columns (the first data
// column is the grid's column 0); the rows carry no numbers.
#pragma once

#include "model/records/library_records.h"
#include "ui/common/inplace_grid.h"

#include <QStringList>

class Material_Cell_Model;

class Material_Cell_Grid : public Inplace_Grid {
    Q_OBJECT
public:
    // table: MATERIAL_CELLS_FLOW, _CONDUCTIVITY or _CAPACITY.
    Material_Cell_Grid(Material& work, int table, QWidget* parent = nullptr);

    // Shows the record's rows and columns anew (after its model or counts changed), with these
    // column titles; a cell in edit is committed first.
    void Refill(const QStringList& titles);
    void Refill();
    // Selects a row without moving the current cell; -1 clears the selection.
    void Select_Row(int row);
    // The selected row, -1 when none.
    int Selected_Row() const;

private:
    Material_Cell_Model* model_ = nullptr;
};
