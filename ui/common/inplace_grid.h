// The one in-place cell editor of the program's grids: a table whose value cells are typed into where
// they stand. A click (or a double click) on an editable cell opens a line edit over it; Enter or a
// change of focus commits the text through the model's setData, Esc drops it. Tab and Shift+Tab,
// Up and Down commit the cell and open the editor on the next editable cell along the row or the
// column, wrapping around the table (Grid_Next_Cell of model/shell/grid_walk.h). Rows show their numbers
// in the vertical header unless the table shows them itself; the models colour their cells in bands
// of five rows with Grid_Band_Background and Grid_Band_Foreground.
//
// Only one cell in the whole program is in edit at a time: Cell_Editor names it, and opening an
// editor on any grid first commits the one open elsewhere.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVariant>

#include <functional>
#include <string>

class Inplace_Grid;

// The cell now in edit in the program. Row and Column count from 0; -1 when no cell is in edit.
// Mode: 0 none, 1 opened by a click (or a key or the program), 2 by a double click. Grid stays
// recorded after the edit ends, until that grid goes.
struct Cell_Editor_State {
    QPointer<Inplace_Grid> Grid;
    int Row = -1;
    int Column = -1;
    int Mode = 0;
};

extern Cell_Editor_State Cell_Editor;

// Commits and closes the cell in edit anywhere in the program, if any: for a dialog's OK reached
// without the focus leaving the cell (a shortcut key).
void Cell_Editor_Commit();

// The colours of a grid's data cells: rows form bands of five (rows 0-4 band 0, 5-9 band 1, ...);
// in even bands the even columns, in odd bands the odd columns are tinted. Invalid for the cells
// that keep the table's own colours.
QVariant Grid_Band_Background(int row, int column);
QVariant Grid_Band_Foreground(int row, int column);
// The same cells with a table's own colours: even_band for the tinted cells of rows 0-4, 10-14, ...,
// odd_band for those of rows 5-9, 15-19, ... The die-type tables tint their odd bands light yellow
// (Grid_Band_Background(row, column, GRID_BAND_BLUE, GRID_BAND_YELLOW)).
inline const QColor GRID_BAND_BLUE{230, 230, 255};
inline const QColor GRID_BAND_RED{255, 230, 230};
inline const QColor GRID_BAND_YELLOW{255, 255, 190};
QVariant Grid_Band_Background(int row, int column, const QColor& even_band, const QColor& odd_band);

// The editor's delegate: a line edit over the cell; the moving keys go to the grid.
class Inplace_Grid_Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit Inplace_Grid_Delegate(Inplace_Grid* grid);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // Commits the editor's text and closes it.
    void Finish(QWidget* editor);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Inplace_Grid* grid_;
};

class Inplace_Grid : public QTableView {
    Q_OBJECT
public:
    explicit Inplace_Grid(QWidget* parent = nullptr);
    ~Inplace_Grid() override;

    // The columns the keys walk through, first to last (model columns). Without a call the keys
    // reach every column.
    void Set_Key_Columns(int first, int last);
    // Row numbers 1 .. n in the vertical header (the default), or no vertical header for a table
    // that shows its own numbers.
    void Show_Row_Numbers(bool show);
    // A cell that opens something other than the line edit (a popup, say): the hook runs, with
    // Cell_Editor naming the cell, when that cell is clicked or reached by a key, and returns true
    // when it took the cell; Cell_Editor is idle again afterwards and no editor opens.
    void Set_Open_Hook(std::function<bool(int row, int column)> hook);
    // Called as an editor opens on (row, column) and after it has closed, committed or not.
    void Set_Edit_Hooks(std::function<void(int row, int column)> opened, std::function<void()> closed);

    // Opens the editor on (row, column) as a click (mode 1) or a double click (mode 2) does. False
    // when the cell is not editable and no open hook took it.
    bool Start_Edit(int row, int column, int mode = 1);
    // The line edit open on this grid, nullptr when none.
    QLineEdit* Editor() const;
    // Commits and closes the editor open on this grid, if any.
    void Commit_Edit();
    // A moving key (AUTOEDIT_KEY_TAB, _UP or _DOWN of model/dxf/autoedit.h) in the cell in edit: commits
    // it, whether or not the model took the text, and opens the next cell.
    void Move_Edit(int key, bool shift);
    // A typed text that the model refused for (row, column) (its setData keeps the stored value): once
    // the edit has ended, the editor open elsewhere is committed, the message shown and the editor
    // opened again on the refused cell.
    void Refuse_Cell(int row, int column, const std::string& message);

private:
    friend class Inplace_Grid_Delegate;
    void Editor_Opened(int row, int column);
    void Editor_Closed();

    Inplace_Grid_Delegate* delegate_ = nullptr;
    QPointer<QLineEdit> editor_; // the line edit open on this grid
    int first_key_column_ = 0;
    int last_key_column_ = -1; // -1: the model's last column
    std::function<bool(int, int)> open_hook_;
    std::function<void(int, int)> opened_hook_;
    std::function<void()> closed_hook_;
};
