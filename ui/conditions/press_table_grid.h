// The motion table of a press in a grid: five value columns (time, angular velocity, translational
// velocity x, y, z) over nRow and PressTable of one record (model/conditions/press_pages.h), without headers.
// Rows are coloured in bands of five: in even bands the time column and the three velocity columns,
// in odd bands the angular-velocity column.
//
// Editable, it is the one in-place cell editor of the program (ui/common/inplace_grid.h): a click or a
// double click opens the editor on a cell, Enter or a change of focus commits it, Esc drops it, Tab,
// Up and Down commit and walk the table cyclically. A committed text is stored at once in the record
// (empty 0, otherwise its leading number) and the cell shows the text as typed until the list is
// filled again. Add and Delete change the rows; read-only, clicks open nothing.
#pragma once

#include "model/records/library_records.h"
#include "ui/common/inplace_grid.h"

#include <QString>

class Press_Table_Model;

class Press_Table_Grid : public Inplace_Grid {
    Q_OBJECT
public:
    Press_Table_Grid(Press& record, bool editable, QWidget* parent = nullptr);

    // Shows the record's rows when `listed`, none otherwise; texts typed earlier are forgotten.
    void Fill(bool listed);
    bool Listed() const;

    // Add: a row of zeros at the end, or the message at the limit of rows; with two rows or more the
    // editor opens on the new row's time. Delete: the selected row goes, the row now in its place (or
    // the new last row) is selected and its time opened; nothing without a selected row.
    void Add_Row();
    void Delete_Row();

    // The selected row (from 0), -1 when none.
    int Selected_Row() const;
    // The text of a cell as shown: row from 0, value column 1 to 5.
    QString Cell_Text(int row, int column) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit_Columns();

    Press& record_;
    Press_Table_Model* model_ = nullptr;
};
