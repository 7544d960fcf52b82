// Slot 4 of a porous project: the reset of the relative density and its limits.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit).
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

class Forming_Density_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Density_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Density_Values Values() const;

    // "NONE" or "Reset to": stored into the working record as soon as it changes.
    QComboBox* Reset_List() const { return reset_list_; }
    QLineEdit* Reset_Edit() const { return reset_edit_; }
    QLineEdit* Lower_Edit() const { return lower_edit_; }
    QLineEdit* Upper_Edit() const { return upper_edit_; }

private:
    Zaveduv& working_;
    QComboBox* reset_list_ = nullptr;
    QLineEdit* reset_edit_ = nullptr;
    QLineEdit* lower_edit_ = nullptr;
    QLineEdit* upper_edit_ = nullptr;
};
