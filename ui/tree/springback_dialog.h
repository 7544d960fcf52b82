// The springback analysis dialog "Spring Back Analysis", opened modally from the popup of a
// workpiece: the case name and folder, the forming steps to analyse, whether the residual stresses
// of the forming result count, and Young's modulus and Poisson's ratio of the workpiece. The touch
// limit is the proposed one; its group stays greyed.
//
// In a 3-D project it works on E3D.Spring_Run (the case folder and stem from the open project's
// file), in a 2-D project on E2D.Spring_Run (from the result shown in post-processing). The 2-D
// solver always takes the residual stresses into account: the 2-D dialog shows "&Consider" chosen and
// greyed and stores 0. Run ends the dialog with 1 after every check has passed and the copy it set
// up on opening is stored; the checks refuse as the die analysis dialog's do.
#pragma once

#include "mesh/analysis_records.h"
#include "ui/tree/elastic_dialog_frame.h"

class Springback_Dialog : public Elastic_Dialog_Frame {
    Q_OBJECT
public:
    Springback_Dialog(bool two_d, QWidget* parent = nullptr);

    QRadioButton* Consider() const { return third_first_; }
    QRadioButton* Neglect() const { return third_second_; }

    // Checks the values and stores them in the run; true when every value passed and was stored.
    bool Check();
    void accept() override;

private:
    template <class Run> void Set_Up(Run& work, Run& record);

    bool two_d_;
    E3D_Run work_3_;
    E2D_Run work_2_;
};

// Shows the modal springback dialog over `owner`: 1 after Run, 0 otherwise.
std::int32_t E3D_Springback_Dialog_Run(QWidget* owner);
std::int32_t E2D_Springback_Dialog_Run(QWidget* owner);
