// The "Air / Oil Trapping" page: the trapping analysis and its constants.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit). The analysis can be switched on in 2-D projects only; the
// pressure and the bulk modulus are shown as stored, in the project's stress unit.
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

class Forming_Trapping_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Trapping_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Trapping_Values Values() const;
    // The working record went to another unit system (`before` is what it held): the pressure and
    // the bulk modulus left as shown show the converted values, their unit lists the new unit.
    void Show_Converted(const Zaveduv_Carried& before);

    QComboBox* Analysis_List() const { return analysis_; }
    // Minimum volume, initial pressure, bulk modulus, maximum pressure ratio.
    QLineEdit* Value_Edit(int k) const { return k >= 0 && k < 4 ? values_[k] : nullptr; }
    // The unit lists of the minimum volume, the initial pressure and the bulk modulus.
    QComboBox* Unit_List(int k) const { return k >= 0 && k < 3 ? units_[k] : nullptr; }

private:
    void Enable_Values();

    Zaveduv& working_;
    QComboBox* analysis_ = nullptr;
    QLineEdit* values_[4] = {};
    QComboBox* units_[3] = {};
};
