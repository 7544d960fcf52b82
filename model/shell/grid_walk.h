// The walk of the cell editor over an in-place grid: which cell Tab, Up and Down move to. The contour
// editor's corner table, the material grids and every other in-place grid of the dialogs share it.
#pragma once

// Keys that move the cell editor: Tab, Up, Down. With shift, Tab goes back and Up and Down swap.
enum AutoEdit_Key : int { AUTOEDIT_KEY_TAB = 1, AUTOEDIT_KEY_UP = 4, AUTOEDIT_KEY_DOWN = 5 };

// The cell the editor moves to from (row, column) in a grid whose keys reach columns first_column ..
// last_column and whose last row is last_row: Tab runs along a row and on to the next row, Up and
// Down run along a column and on to the neighbouring column, both wrapping around the table; row -1
// and column -1 come back when the table has no row.
void Grid_Next_Cell(int key, bool shift, int first_column, int last_column, int last_row, int& row,
                    int& column);
