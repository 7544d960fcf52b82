// The die structural analysis dialog "Die Structural Analysis", opened from the popup of an upper or
// a lower die: the case name and folder, the result steps whose loads are applied, the element count
// of the die mesh (proposed or typed, with a slider in thousands), Young's modulus and Poisson's
// ratio of the die and the touch limit.
//
// In a 3-D project it works on E3D.Die_Run and is modal: Run ends it with 1 and the opener starts
// the analysis. In a 2-D project it works on E2D.Die_Run and is modeless (E2D.Dialog_Open 1 while it
// exists; a second opening raises it): Run closes it, passes the edition gate, starts the 2-D launch
// and clears E2D; Cancel and every other closing clear E2D. Both keep E2D's and E3D's Advanced word,
// the Basic / Advanced layout memory.
//
// The dialog sets its case up on a copy of the run when it opens: the folder and the name from the
// result shown in post-processing (base name, "_stage", the stage in two digits, "_" and the die name
// the popup left), the steps of the die's stage (in 2-D its forming steps only), the unit system and
// the proposed constants. Run checks every value and stores the copy only when all pass: a number that
// is no number or lies outside its range is refused with a message naming the field (Young's modulus
// above 0, Poisson's ratio from 0 to below 0.5, the touch limit 0.0001 or more, at least one element),
// and a field whose text was not changed keeps its value exactly.
#pragma once

#include "mesh/analysis_records.h"
#include "ui/tree/elastic_dialog_frame.h"

#include <functional>
#include <string>

class QCloseEvent;
class QSlider;

class Die_Analysis_Dialog : public Elastic_Dialog_Frame {
    Q_OBJECT
public:
    Die_Analysis_Dialog(bool two_d, QWidget* parent = nullptr);

    QRadioButton* Auto_Elements() const { return third_first_; }
    QRadioButton* User_Elements() const { return third_second_; }
    QLineEdit* Elements_Edit() const { return elements_; }
    QSlider* Elements_Slider() const { return slider_; }
    QWidget* Elements_Picture() const { return picture_; }

    // Run (IDOK, Enter) and Cancel (IDCANCEL, Esc), as the buttons and the key routing give them.
    void Command(int id);
    // Checks the values and stores them in the run; true when every value passed and was stored.
    bool Check();

    // The case as the dialog set it up on opening (the copy Run stores).
    const E3D_Run& Set_Up_3D() const { return work_3_; }
    const E2D_Run& Set_Up_2D() const { return work_2_; }

    void reject() override;

protected:
    void Lay_Out() override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Work; // the fields of the set-up run the dialog shows, whichever dimension
    Work Fields();
    void Set_Up();
    void Elements_Typed(const QString& text);
    void Elements_Slid(int position);
    void Close_2D(bool cleared);

    bool two_d_;
    E3D_Run work_3_;
    E2D_Run work_2_;
    QLineEdit* elements_ = nullptr;
    QSlider* slider_ = nullptr;
    QWidget* picture_ = nullptr; // the element the die is meshed with
    std::string elements_shown_;
    bool sliding_ = false;
    bool closed_ = false;
};

// Largest element counts of the die mesh; the slider runs in thousands up to them.
constexpr std::int32_t DIE_ELEMENTS_MAX_3D = 500000;
constexpr std::int32_t DIE_ELEMENTS_MAX_2D = 10000;

// Shows the modal 3-D dialog over `owner` on E3D.Die_Run: 1 after Run, 0 otherwise.
std::int32_t E3D_Die_Analysis_Dialog_Run(QWidget* owner);

// Opens the modeless 2-D dialog over `owner` on E2D.Die_Run, or raises the open one; gives the
// dialog.
Die_Analysis_Dialog* E2D_Die_Analysis_Open(QWidget* owner);
// The open 2-D dialog; nullptr when none.
Die_Analysis_Dialog* E2D_Die_Analysis_Open_Dialog();
// The launch the 2-D dialog's Run starts once the edition gate lets it: the program installs
// E2D_Die_Analysis_Launch (jobs/analysis_launch.h).
void E2D_Die_Analysis_Set_Launch(std::function<void(std::int32_t& ok)> launch);
// Told of the 2-D dialog when it opens and with nullptr when it closes (the key routing and the
// closing of modeless dialogs keep it).
void E2D_Die_Analysis_Set_Open_Sink(std::function<void(Die_Analysis_Dialog* dialog)> sink);
