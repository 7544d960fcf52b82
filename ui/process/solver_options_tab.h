// The "Solver" page of the process-control dialog: the equation solver, the number of cores of the
// parallel direct solver, the incompressibility treatment, the two convergence error limits, the
// node-separation criteria of the contact treatment, "Save as Default Value" and a Default button.
// The page only shows the working record; the dialog reads it back with Values() on OK and applies
// the bounds there.
//
// The cores field offers the powers of two from 1 up to the largest that is not above the machine's
// processor count (model/process/core_steps.h); it can be changed for the direct solver only. The
// incompressibility treatment is always the Lagrange multiplier: "Penalty" is shown disabled.
#pragma once

#include "model/process/process_page_values.h"

#include <QSpinBox>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The cores field: a spin box that steps only through the offered powers of two, with the arrows;
// its text can't be typed into.
class Core_Spin_Box : public QSpinBox {
    Q_OBJECT
public:
    Core_Spin_Box(int processors, QWidget* parent = nullptr);

    void stepBy(int steps) override;
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    int valueFromText(const QString& text) const override;

private:
    int processors_ = 1;
};

class Solver_Options_Tab : public QWidget {
    Q_OBJECT
public:
    // Texts in the language (Language_Index values: Korean for 5, English otherwise). `processors`
    // is the machine's processor count; a 2-D page offers the serial solver only.
    Solver_Options_Tab(const Process& work, bool two_d, int processors, int language,
                       QWidget* parent = nullptr);

    // The page as OK reads it: the selected solver row, the cores, the typed texts and the two
    // choices.
    Solver_Page_Values Values() const;

    QComboBox* Solver_List() const { return solver_list_; }
    QGroupBox* Cores_Group() const { return cores_group_; }
    QLabel* Cores_Label() const { return cores_label_; }
    Core_Spin_Box* Cores_Box() const { return cores_; }
    QGroupBox* Method_Group() const { return method_group_; }
    QRadioButton* Method_Button() const { return method_; }
    QRadioButton* Penalty_Button() const { return penalty_; }
    QRadioButton* Lagrange_Button() const { return lagrange_; }
    QLineEdit* Velocity_Pressure_Edit() const { return edits_[0]; }
    QLineEdit* FE_Error_Edit() const { return edits_[1]; }
    QLineEdit* Node_Step_Edit() const { return edits_[2]; }
    QLineEdit* Contact_R1_Edit() const { return edits_[3]; }
    QLineEdit* Contact_R2_Edit() const { return edits_[4]; }
    QCheckBox* Save_Default_Box() const { return save_default_; }
    QPushButton* Default_Button() const { return default_; }

private:
    // Names the chosen solver and its method, and enables the cores for the direct solver only.
    void Solver_Changed();
    // Default: the first solver, the Lagrange multiplier, the stored error limits again and the
    // node-separation defaults of a cold or hot project; the cores stay.
    void Defaults();

    bool two_d_ = false;
    int processors_ = 1;
    int language_ = 0;
    Solver_Page_Values filled_; // what the page showed when it was made
    QComboBox* solver_list_ = nullptr;
    QGroupBox* cores_group_ = nullptr;
    QLabel* cores_label_ = nullptr;
    Core_Spin_Box* cores_ = nullptr;
    QGroupBox* method_group_ = nullptr;
    QRadioButton* method_ = nullptr;
    QRadioButton* penalty_ = nullptr;
    QRadioButton* lagrange_ = nullptr;
    QLineEdit* edits_[5] = {};
    QCheckBox* save_default_ = nullptr;
    QPushButton* default_ = nullptr;
};
