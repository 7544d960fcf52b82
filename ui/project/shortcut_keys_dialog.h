// The key help of the Help menu ("&Shortcut / Function Keys"): a modal dialog with two read-only
// tables, the mouse gestures and keyboard shortcuts above and the function keys below, each with the
// columns "Keys" and "Description", in the same English texts whatever the interface language. They
// follow the bindings the program has (the view's mouse handlers, the key routing of the message loop
// and the menus' accelerators): the wheel turned forward zooms in.
//
// The help table exists only while the dialog is open: 100 rows from 1, rows 1 to 17 shown in the
// first table and rows 51 to 67 in the second, the others blank and never shown.
#pragma once

#include "base/typed_array.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QGroupBox;
class QTableWidget;

constexpr int HELP_KEYS_ROWS = 100;

struct Help_Key_Row {
    std::string Key;         // the key or gesture
    std::string Description; // what it does
    std::int32_t List = 0;   // 1 shortcut table, 2 function-key table, 0 not shown
};

// The help table (rows 1..Count(); empty while the dialog is closed).
extern Typed_Array<Help_Key_Row> Help_Keys;

// Makes the 100 rows and fills rows 1 to 17 and 51 to 67; the rest stay blank with list 0.
void Help_Keys_Build_Table();
// Releases the rows (the count becomes 0).
void Help_Keys_Release_Table();
// Builds the table and fills the two tables from it in row order: columns "Keys" and "Description",
// the first half the list's width in whole tenths, the second the same less a scroll bar's width.
void Help_Keys_Fill_Lists(QTableWidget* shortcuts, QTableWidget* function_keys);

class Help_Keys_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Help_Keys_Dialog(QWidget* owner);
    ~Help_Keys_Dialog() override;

    QTableWidget* Shortcut_List() const { return shortcuts_; }
    QTableWidget* Function_Key_List() const { return function_keys_; }
    QGroupBox* Shortcut_Group() const { return shortcut_group_; }
    QGroupBox* Function_Key_Group() const { return function_group_; }

    // Every way out (Esc, the close box) releases the help table and ends with 0.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QGroupBox* shortcut_group_ = nullptr;
    QGroupBox* function_group_ = nullptr;
    QTableWidget* shortcuts_ = nullptr;
    QTableWidget* function_keys_ = nullptr;
};

// The Help menu's command: runs the dialog modally over `owner` (the frame); returns 0.
int Mouse_Help_Dialog_Proc(QWidget* owner);
