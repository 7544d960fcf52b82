// The friction-compensation dialog of the Reset page: the five constants C1 to C5, handed over in the
// first five elements of the working record's Popup_Table. OK refuses an empty field ("Enter C1
// Value...!", the first empty one only) and otherwise stores the five and ends with 1; the page
// copies them back only then. Cancel, Esc and the close box end with 0.
//
// A field shows its constant with up to five decimals, whole however large. A field left as shown
// keeps its constant exactly (a constant with more decimals than shown is not rounded by OK).
#pragma once

#include "model/records/project_conditions.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

constexpr int FRICTION_COMP_CONSTANTS = 5;

class Friction_Comp_Popup : public QDialog {
    Q_OBJECT
public:
    Friction_Comp_Popup(Zaveduv& working, QWidget* owner);

    QLineEdit* Edit(int k) const { return edits_[k]; } // k = 0 .. 4: C1 .. C5
    QLabel* Label(int k) const { return labels_[k]; }
    QGroupBox* Group() const { return group_; }
    QLabel* Picture() const { return picture_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override;
    void done(int result) override;

private:
    Zaveduv& working_;
    QGroupBox* group_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* labels_[FRICTION_COMP_CONSTANTS] = {};
    QLineEdit* edits_[FRICTION_COMP_CONSTANTS] = {};
    QString shown_[FRICTION_COMP_CONSTANTS]; // the texts the fields were given
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The picture beside the constants: a workpiece pressed between two dies, with the friction forces
// along both contact faces; 150 x 140 pixels.
QPixmap Friction_Comp_Picture();
