// The motion pages of the press dialog: the tabular and the periodic motion page show the motion table
// of the record ("Angular / Translational Velocity": time in "s", angular velocity in "rev/min",
// translational velocity x, y, z in "mm/s"; the unit lists hold that one entry each and convert
// nothing) in the in-place table of ui/conditions/press_table_grid.h, with Add and Delete beside it. The
// slave-motion page (ui/conditions/press_slave_page.h) is built on the same page.
//
// A page lists the rows only while the record's Kind is its own (1 or 2 tabular, -2 periodic, 102
// slave); its list is filled when it is made and whenever the host shows it for the user's choice.
// Read-only (the library browser), the table takes no edits and Add and Delete are not shown.
#pragma once

#include "model/records/library_records.h"

#include <QWidget>

class Press_Table_Grid;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class Press_Motion_Page : public QWidget {
    Q_OBJECT
public:
    // entry: PRESS_ENTRY_TABULAR, PRESS_ENTRY_PERIODIC or PRESS_ENTRY_SLAVE.
    Press_Motion_Page(Press& record, int entry, bool editable, QWidget* parent = nullptr);

    // Lists the record's rows when its Kind belongs to the page (a table without rows first gets one
    // row of zeros), else none.
    virtual void Refresh();

    Press_Table_Grid* Grid() const { return grid_; }
    QPushButton* Add_Button() const { return add_; }
    QPushButton* Delete_Button() const { return delete_; }
    QGroupBox* Table_Group() const { return group_; }
    // The unit lists of time, angular velocity and translational velocity (0, 1, 2).
    QComboBox* Unit_Box(int k) const { return units_[k]; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Places the table's controls below the host's band: the group down to `group_bottom`, the list
    // down to `list_bottom`, the buttons (editable pages) in the column at the right.
    void Place_Table(int group_bottom, int list_bottom);

    Press& record_;
    int entry_;
    bool editable_;
    int w_ = 0; // column width, kept when the page is made
    int h_ = 0; // row height
    QGroupBox* group_ = nullptr;
    QLabel* headings_[3] = {};
    QComboBox* units_[3] = {};
    Press_Table_Grid* grid_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
};
