// The "Remeshing" page of the process-control dialog: the remeshing method, the five criteria that
// trigger a remeshing (distortion angle, relative distortion, penetration, boundary stretching or
// surface expansion, steps after the last remeshing), in 2-D the folding and self-intersection
// check, "Save as Default Value" and a Default button. Texts, methods and range hints differ between
// 2-D and 3-D projects. The page only shows the working record; the dialog reads it back with
// Values() on OK and applies the bounds there.
//
// In 3-D the distortion angle is shown read-only: the solver always gets 179.99999 there. With the
// method "NONE" every criterion is read-only.
#pragma once

#include "model/process/process_page_values.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

constexpr int REMESH_CRITERIA_ROWS = 5;

class Remesh_Criteria_Page : public QWidget {
    Q_OBJECT
public:
    // Texts in the language (Language_Index values: Korean for 5, English otherwise).
    Remesh_Criteria_Page(const Process& work, bool two_d, int language, QWidget* parent = nullptr);

    // The page as OK reads it: the selected method (-1 for none), the five typed texts, the folding
    // check (never in 3-D) and the save flag.
    Remeshing_Page_Values Values() const;

    QComboBox* Method_List() const { return method_list_; }
    QGroupBox* Criteria_Group() const { return group_; }
    // Row k = 0 .. 4: angle, distortion, penetration, expansion, steps after the last remeshing.
    QLabel* Row_Label(int k) const { return names_[k]; }
    QLabel* Row_Range(int k) const { return ranges_[k]; }
    QLineEdit* Row_Edit(int k) const { return edits_[k]; }
    QComboBox* Angle_Unit() const { return angle_unit_; }
    QComboBox* Depth_Unit() const { return depth_unit_; } // hidden in 3-D
    QCheckBox* Folding_Box() const { return folding_; }   // hidden in 3-D
    QCheckBox* Save_Default_Box() const { return save_default_; }
    QPushButton* Default_Button() const { return default_; }

private:
    // "NONE" makes every criterion read-only; the 3-D angle always is.
    void Method_Changed();
    // Default: the dimension's usual method and criteria in the fields; the record and the check
    // boxes stay as they are.
    void Defaults();

    bool two_d_ = false;
    QComboBox* method_list_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLabel* names_[REMESH_CRITERIA_ROWS] = {};
    QLabel* ranges_[REMESH_CRITERIA_ROWS] = {};
    QLineEdit* edits_[REMESH_CRITERIA_ROWS] = {};
    QComboBox* angle_unit_ = nullptr;
    QComboBox* depth_unit_ = nullptr;
    QCheckBox* folding_ = nullptr;
    QCheckBox* save_default_ = nullptr;
    QPushButton* default_ = nullptr;
};
