// A numeric table of the working forming record edited in place: rows of one or more values kept
// in a caller's array with the row count beside it, at most a given number of rows. The row number
// is shown as a row header; value cells show five decimals and take typed numbers through the
// typed-number reader (a text that is no number is refused naming the column and the row, a cell left
// as it showed keeps its value exactly, an emptied cell keeps its value). Tab, Shift+Tab, Up and Down move
// the editor through the value cells, wrapping; Insert, Add and Delete change the rows, with a notice at the
// limit.
#pragma once

#include "ui/common/inplace_grid.h"

#include <QStringList>

#include <cstdint>
#include <string>

class Forming_Value_Model;

class Forming_Value_Grid : public Inplace_Grid {
    Q_OBJECT
public:
    // rows: the row count field; values: the table, row i (from 1) in values[per_row*(i-1) ..
    // per_row*i - 1]; headers: the titles of the value columns; limit_message: the notice shown when
    // Insert or Add meets max_rows.
    Forming_Value_Grid(std::int32_t* rows, double* values, int per_row, int max_rows, QStringList headers,
                       const char* limit_message, QWidget* parent = nullptr);

    // The host's buttons. Insert puts a zero row at the selected row (the top without a selection),
    // Add after it (the end without one); both open the editor on the new row's first value. Delete
    // removes the selected row and selects and opens the one now in its place or before it.
    void Insert_Row();
    void Add_Row();
    void Delete_Row();
    // Shows the table again after the caller changed it.
    void Rebuild();
    // A cell is open: the host's OK and Cancel do nothing then.
    bool Editing() const;

    // The selected row (from 0), -1 when none.
    int Selected_Row() const;
    int Per_Row() const { return per_row_; }
    int Max_Rows() const { return max_rows_; }

signals:
    // A value or the row count changed (a cell taken, a row inserted or deleted).
    void Changed();

private:
    void Insert_At(int at);

    Forming_Value_Model* model_ = nullptr;
    std::int32_t* rows_ = nullptr;
    double* values_ = nullptr;
    int per_row_ = 1;
    int max_rows_ = 0;
    std::string limit_message_;
};
