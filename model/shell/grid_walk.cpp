/*
 * Moves a cell position one step through a table, in place through the references row and column:
 * Tab goes in row order, Up and Down in column order, and a step past an end wraps to the other. A
 * key other than these three leaves the position as it was.
 */
#include "model/shell/grid_walk.h"

void Grid_Next_Cell(int key, bool shift, int first_column, int last_column, int last_row, int& row,
                    int& column) {
    // Must come before the wraps, which would otherwise hand back row 0 of an empty table.
    if (last_row < 0) {
        row = column = -1;
        return;
    }
    // One step along the rows (forward or back), moving to the neighbouring column at the wrap.
    auto along_column = [&](bool forward) {
        if (forward) {
            // With last_row 4 and columns 1 .. 3, a forward step from (4, 3) gives (0, 1).
            if (++row > last_row) {
                row = 0;
                column = column + 1 > last_column ? first_column : column + 1;
            }
        } else {
            if (--row < 0) {
                row = last_row;
                column = column <= first_column ? last_column : column - 1;
            }
        }
    };
    if (key == AUTOEDIT_KEY_TAB) {
        if (!shift) {
            if (column + 1 <= last_column) {
                ++column;
            } else {
                column = first_column;
                row = row + 1 > last_row ? 0 : row + 1;
            }
        } else {
            if (column >= first_column + 1) {
                --column;
            } else {
                column = last_column;
                row = row - 1 < 0 ? last_row : row - 1;
            }
        }
    } else if (key == AUTOEDIT_KEY_UP) {
        along_column(shift);
    } else if (key == AUTOEDIT_KEY_DOWN) {
        along_column(!shift);
    }
}
