// The slave-motion page of the press dialog: the motion table of the motion pages (a slave press
// moves its die by a time table of velocities) and, below it, the stroke control of the press: the
// stop criterion ("Distance" in the "Y-direction"), the stop distance and "...", which picks the two
// stroke-control nodes P1 and P2 on the dies.
//
// In the project's press dialog the distance is edited and "..." asks for the picking (the dialog then
// closes and the picking dialog opens, ui/conditions/press_dialog.h). The workspace's dialog shows the stored
// distance disabled and "..." does nothing; the library browser's preview takes no edits at all.
#pragma once

#include "model/conditions/press_pages.h"
#include "ui/conditions/press_motion_page.h"

class QLineEdit;

class Press_Slave_Page : public Press_Motion_Page {
    Q_OBJECT
public:
    // `project`: the project's dialog (distance and "..." enabled); only with `editable`.
    Press_Slave_Page(Press& record, bool editable, bool project, QWidget* parent = nullptr);

    // Lists the rows of a slave (as the motion pages do) and shows its stop distance; a record of
    // another kind lists nothing and shows 0.
    void Refresh() override;

    // The distance box as OK reads it.
    Press_Slave_Values Values() const;

    QGroupBox* Stroke_Group() const { return stroke_; }
    QComboBox* Criterion_Box() const { return criterion_; }
    QComboBox* Direction_Box() const { return direction_; }
    QLineEdit* Distance_Edit() const { return distance_; }
    QPushButton* Pick_Button() const { return pick_; }

signals:
    // "..." in the project's dialog.
    void Pick_Requested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QGroupBox* stroke_ = nullptr;
    QLabel* criterion_label_ = nullptr;
    QComboBox* criterion_ = nullptr;
    QComboBox* direction_ = nullptr;
    QLineEdit* distance_ = nullptr;
    QPushButton* pick_ = nullptr;
    Press_Slave_Values shown_; // what the distance box was given by the last Refresh
};
