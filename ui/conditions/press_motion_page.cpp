/*
 * Builds the table part shared by the press motion pages and lays it out by pixel arithmetic from
 * one column width and row height. The constructor makes the controls and wires both buttons
 * straight to the grid, Refresh decides whether the record's rows are listed, and a resize places
 * everything again. The page holds a reference to the record, which therefore has to outlive it.
 */
#include "ui/conditions/press_motion_page.h"

#include "model/conditions/press_pages.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/conditions/press_table_grid.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// A read-only page is left unfilled here, so its rows appear only after a call of Refresh.
Press_Motion_Page::Press_Motion_Page(Press& record, int entry, bool editable, QWidget* parent)
    : QWidget(parent), record_(record), entry_(entry), editable_(editable), w_(Press_Column_Width()),
      h_(Press_Row_Height()) {
    group_ = new QGroupBox(Forming_Text("Angular / Translational Velocity", "각속도 / 병진속도"), this);
    const char* const headings[3][2] = {
        {"Time", "시간"}, {"RPM", "RPM"}, {"Translational Velocity (x,y,z)", "병진속도 (x,y,z)"}};
    const char* const units[3] = {"s", "rev/min", "mm/s"};
    for (int k = 0; k < 3; ++k) {
        headings_[k] = new QLabel(Forming_Text(headings[k][0], headings[k][1]), this);
        headings_[k]->setAlignment(Qt::AlignCenter);
        units_[k] = new QComboBox(this);
        units_[k]->addItem(QString::fromUtf8(units[k]));
        units_[k]->setCurrentIndex(0);
    }
    grid_ = new Press_Table_Grid(record_, editable_, this);
    add_ = new QPushButton(Forming_Text("&Add", "추가(&A)"), this);
    delete_ = new QPushButton(Forming_Text("&Delete", "삭제(&D)"), this);
    for (QPushButton* b : {add_, delete_}) {
        b->setAutoDefault(false);
        b->setVisible(editable_);
    }
    connect(add_, &QPushButton::clicked, grid_, &Press_Table_Grid::Add_Row);
    connect(delete_, &QPushButton::clicked, grid_, &Press_Table_Grid::Delete_Row);
    // The list set-up ends with the page's list fill (the slave page fills its own at its end).
    if (entry_ != PRESS_ENTRY_SLAVE && editable_) Press_Motion_Page::Refresh();
}

void Press_Motion_Page::Refresh() {
    const bool listed = Press_Entry_Lists_Kind(entry_, record_.PressModel);
    // Comes before the fill, which shows the rows the record has by then. A record whose kind the
    // page does not list is not prepared.
    if (listed) Press_Table_Prepare(record_);
    grid_->Fill(listed);
}

void Press_Motion_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place_Table(height(), height() - 5);
}

void Press_Motion_Page::Place_Table(int group_bottom, int list_bottom) {
    const int w = w_, h = h_, r = width();
    const int top = h + 15;
    // The table part ends short of the button column in the editable pages.
    const int right = editable_ ? r - w - 5 : r - 5;
    // At width 500 and w = 80 an editable page has right = 415 and cw = 81, so the columns start
    // at 5, 86 and 167, and the last one takes 248 pixels to end at 415.
    const int cw = editable_ ? (r - w - 15) / 5 : (r - 10) / 5;
    group_->setGeometry(0, top, r, group_bottom - top);
    headings_[0]->setGeometry(5, 2 * h + 10, cw, h);
    units_[0]->setGeometry(5, 3 * h + 10, cw, h);
    headings_[1]->setGeometry(cw + 5, 2 * h + 10, cw, h);
    units_[1]->setGeometry(cw + 5, 3 * h + 10, cw, h);
    headings_[2]->setGeometry(2 * cw + 5, 2 * h + 10, right - 2 * cw - 5, h);
    units_[2]->setGeometry(2 * cw + 5, 3 * h + 10, right - 2 * cw - 5, h);
    grid_->setGeometry(5, 4 * h + 10, right - 5, list_bottom - 4 * h - 10);
    if (editable_) {
        add_->setGeometry(r - w, 4 * h + 10, w - 5, h);
        delete_->setGeometry(r - w, 6 * h + 10, w - 5, h);
    }
}
