// The "Crack" page: the crack analysis mode, its criteria and weights.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit). Only the crack settings reach the working record from here:
// "Advanced" edits them in a modal popup and they are copied back when it ends with OK.
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

class Forming_Crack_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Crack_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Crack_Values Values() const;

    // Rows of the mode list that only separate its groups.
    static bool Is_Separator_Row(int row) { return row == 1 || row == 4 || row == 7; }

    QComboBox* Mode_List() const { return mode_; }
    // Critical damage, critical normalized stress, weights W1 to W5.
    QLineEdit* Value_Edit(int k) const { return k >= 0 && k < 7 ? values_[k] : nullptr; }
    QPushButton* Advanced_Button() const { return advanced_; }

    // Runs the crack settings popup over the working record's exchange fields; returns its result.
    int Open_Settings();

private:
    void Enable_Values();

    Zaveduv& working_;
    QComboBox* mode_ = nullptr;
    QLineEdit* values_[7] = {};
    QPushButton* advanced_ = nullptr;
};
