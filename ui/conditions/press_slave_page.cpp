/*
 * Adds the stroke control below the motion table and carries the stop distance between the record
 * and its box. Refresh fills the table through the base class and then reads the distance afresh,
 * while Values only reads the controls and leaves storing to its caller.
 */
#include "ui/conditions/press_slave_page.h"

#include "ui/conditions/press_table_grid.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Press_Slave_Page::Press_Slave_Page(Press& record, bool editable, bool project, QWidget* parent)
    : Press_Motion_Page(record, PRESS_ENTRY_SLAVE, editable, parent) {
    stroke_ = new QGroupBox(Forming_Text("Stroke Control", "스트로크 제어"), this);
    criterion_label_ = new QLabel(Forming_Text(" Stop Criterion", " 정지 조건"), this);
    criterion_ = new QComboBox(this);
    criterion_->addItem(Forming_Text("Distance", "거리"));
    direction_ = new QComboBox(this);
    direction_->addItem(Forming_Text("Y-direction", "Y 방향"));
    distance_ = new QLineEdit(this);
    pick_ = new QPushButton(QStringLiteral("..."), this);
    pick_->setAutoDefault(false);
    const bool picks = editable && project;
    distance_->setEnabled(picks);
    pick_->setEnabled(picks);
    if (picks) connect(pick_, &QPushButton::clicked, this, &Press_Slave_Page::Pick_Requested);
    shown_ = Press_Slave_Shown(record_);
    distance_->setText(QString::fromStdString(shown_.Distance.Text));
    // The base constructor skips its own fill for this entry, so an editable page gets its rows
    // here, once the controls that Refresh writes to exist.
    if (editable) Refresh();
}

void Press_Slave_Page::Refresh() {
    Press_Motion_Page::Refresh();
    shown_ = Press_Slave_Shown(record_);
    distance_->setText(QString::fromStdString(shown_.Distance.Text));
}

Press_Slave_Values Press_Slave_Page::Values() const {
    // Starts from the values last shown, so whatever is not overwritten below comes back as it was
    // read.
    Press_Slave_Values v = shown_;
    v.Distance.Text = distance_->text().toStdString();
    v.Distance.Name = direction_->currentText().toStdString();
    return v;
}

void Press_Slave_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int h = h_, r = width(), b = height();
    // Calling QWidget's handler above instead of the base page's avoids placing the table over the
    // full height first. With b = 400 and h = 20 the list ends at 325, the table group at 330, and
    // the stroke group takes 340 to 400.
    Place_Table(b - 3 * h - 10, b - 3 * h - 15);
    const int right = editable_ ? r - w_ - 5 : r - 5;
    const int w = editable_ ? (r - w_ - 15) / 5 : (r - 10) / 5;
    stroke_->setGeometry(0, b - 3 * h, r, 3 * h);
    criterion_label_->setGeometry(5, b - 3 * h + 15, 2 * w, h);
    criterion_->setGeometry(2 * w + 5, b - 3 * h + 15, right - 2 * w - 5, h);
    direction_->setGeometry(5, b - 2 * h + 15, 2 * w, h);
    distance_->setGeometry(2 * w + 5, b - 2 * h + 15, right - h - 2 * w - 5, h);
    pick_->setGeometry(right - h, b - 2 * h + 15, h, h);
}
