#include "ui/tree/springback_dialog.h"

#include "files/project_save.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/tree/analysis_case_names.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

Springback_Dialog::Springback_Dialog(bool two_d, QWidget* parent)
    : Elastic_Dialog_Frame(two_d ? E2D.Advanced : E3D.Advanced, Frame_Languages::English_Or_Korean, parent),
      two_d_(two_d) {
    setWindowTitle(QString::fromUtf8(Frame_Text("Spring Back Analysis", "스프링백 해석")));
    third_->setTitle(QString::fromUtf8(Frame_Text("Residual Stress", "잔류응력")));
    third_first_->setText(QString::fromUtf8(Frame_Text("&Consider", "고려(&C)")));
    third_second_->setText(QString::fromUtf8(Frame_Text("&Neglect", "무시(&N)")));
    for (QWidget* w : {static_cast<QWidget*>(touch_), static_cast<QWidget*>(auto_touch_),
                       static_cast<QWidget*>(user_touch_), static_cast<QWidget*>(touch_edit_),
                       static_cast<QWidget*>(length_unit_)})
        w->setEnabled(false);
    connect(run_, &QPushButton::clicked, this, &Springback_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &Springback_Dialog::reject);
    if (two_d)
        Set_Up(work_2_, E2D.Spring_Run);
    else
        Set_Up(work_3_, E3D.Spring_Run);
}

template <class Run> void Springback_Dialog::Set_Up(Run& work, Run& record) {
    work = record;
    if (two_d_) {
        const std::string_view result = PST.File.View();
        Set_Up_Case(work.File_Name, work.File_Path, Path_Folder_Of(result), Path_Stem_Of(result),
                    work.Stage_Number, false, work.Step_List, work.nStep);
    } else {
        const File_Name_Entry& project = File_Names.Table[PROJECT_OPEN_TABLE][PROJECT_FILE_ENTRY];
        Set_Up_Case(work.File_Name, work.File_Path, project.Folder.View(), Path_Stem_Of(project.Name.View()),
                    work.Stage_Number, false, work.Step_List, work.nStep);
    }
    Analysis_Setting& s = work.Setting;
    s.Set_Flag = Analysis_Result_Unit();
    stress_unit_->addItem(s.Set_Flag == 2 ? QStringLiteral("MPa") : QStringLiteral("kgf/mm^2"));
    s.Young = s.Set_Flag == 2 ? 210000.0 : two_d_ ? 21406.72782 : 21406.72783;
    s.Poisson = two_d_ ? 0.2 : 0.3;
    s.Thermal_Expansion = 0.000011;
    s.Material_Factor_1 = s.Material_Factor_2 = s.Material_Factor_3 = 1.0;
    Show_Values(work.File_Name.View(), work.File_Path.View(), s.Young, s.Poisson, s.Touch_Limit);

    if (two_d_) {
        // The 2-D solver reads 0, which takes the residual stresses into account.
        s.Run_Kind = 0;
        third_first_->setChecked(true);
        third_first_->setEnabled(false);
        third_second_->setEnabled(false);
    } else {
        (s.Run_Kind != 0 ? third_second_ : third_first_)->setChecked(true);
    }
    Open_Frame(work.nStep > 0 ? work.Step_List.At(1) : nullptr, work.nStep);
}

bool Springback_Dialog::Check() {
    auto check = [this](auto next, auto& record) {
        Analysis_Setting& s = next.Setting;
        if (!Read_Name(next.File_Name, next.File_Path.View()) ||
            !Read_Steps(next.Step_List, next.nStep, false, s) || !Read_Constants(s.Young, s.Poisson))
            return false;
        // The touch limit is always the proposed one.
        auto_touch_->setChecked(true);
        if (!Read_Touch(s)) return false;
        s.Run_Kind = two_d_ || third_first_->isChecked() ? 0 : -1;
        record = std::move(next);
        return true;
    };
    return two_d_ ? check(work_2_, E2D.Spring_Run) : check(work_3_, E3D.Spring_Run);
}

void Springback_Dialog::accept() {
    if (Check()) Elastic_Dialog_Frame::accept();
}

std::int32_t E3D_Springback_Dialog_Run(QWidget* owner) {
    Springback_Dialog dialog(false, owner);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

std::int32_t E2D_Springback_Dialog_Run(QWidget* owner) {
    Springback_Dialog dialog(true, owner);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
