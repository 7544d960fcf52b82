// The "Reset" page: what is reset at the start of the stage, by value or by distribution table.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit).
//
// Each of the four rows (effective strain, temperature, damage, grain size) keeps the quantity
// ("NONE"), resets it to the value typed beside the list ("Reset to") or to a table of (position,
// value) rows by radius ("horizontal") or by height ("Vertical"); a choice is stored in the working
// record the moment it is made. The row's "Advanced" button edits the table in the distribution
// dialog, the fifth row's the friction-compensation constants; both are copied back only when the
// dialog ends with OK. The friction-compensation choice itself is shown, never changed, here.
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

constexpr int RESET_TAB_QUANTITIES = 4; // rows 0 .. 3; row 4 is the friction compensation

class Forming_Reset_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Reset_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Reset_Values Values() const;

    // Row k = 0 .. 4 (strain, temperature, damage, grain size, friction compensation).
    QGroupBox* Group(int k) const { return groups_[k]; }
    QComboBox* List(int k) const { return lists_[k]; }
    QPushButton* Button(int k) const { return buttons_[k]; }
    QLineEdit* Value_Edit(int k) const { return k < RESET_TAB_QUANTITIES ? edits_[k] : nullptr; }
    // The unit list of the temperature (1) and grain-size (3) rows; nullptr for the others.
    QComboBox* Unit_List(int k) const { return k < RESET_TAB_QUANTITIES ? units_[k] : nullptr; }

    // The reset code of a list entry and the entry of a code: 0 "NONE", 1 "Reset to", 2 the separator
    // (code 0), 3 "horizontal" (code 2), 4 "Vertical" (code 3).
    static int Code_Of_Entry(int entry);
    static int Entry_Of_Code(int code);

private:
    void Fill();
    void Row_Changed(int k, int entry);
    void Open_Popup(int k);

    Zaveduv& working_;
    QGroupBox* groups_[RESET_TAB_QUANTITIES + 1] = {};
    QComboBox* lists_[RESET_TAB_QUANTITIES + 1] = {};
    QPushButton* buttons_[RESET_TAB_QUANTITIES + 1] = {};
    QLineEdit* edits_[RESET_TAB_QUANTITIES] = {};
    QComboBox* units_[RESET_TAB_QUANTITIES] = {};
};
