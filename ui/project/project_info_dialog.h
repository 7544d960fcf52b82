// The project-information dialog ("Process Information"): the title and file of a project and its
// classification, chosen in a process-type tree and five groups of choices (cold or hot, the
// simulation, the system of units with its "?" button to the units dialog, the problem, the
// deformation model), and whether the choices become the defaults of new projects.
//
// It works on a copy: the choices live in the dialog until OK, which commits them into the record
// it was given (model/project/project_info_commit.h: PRJ_Info_Dialog_Commit) and answers 1. Cancel, Esc and
// the close box answer 0 and leave the record and every other record as they were.
#pragma once

#include "model/project/project_info_commit.h"
#include "model/records/project_info.h"

#include <QDialog>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class PRJ_Info_Dialog : public QDialog {
    Q_OBJECT
public:
    // Opens on `working`, which it writes only on OK; centred on the owner.
    PRJ_Info_Dialog(PRJ_Info& working, QWidget* owner);

    QLineEdit* Title_Edit() const { return title_; }
    QLineEdit* File_Edit() const { return file_; }
    QTreeWidget* Class_Tree() const { return tree_; }
    QGroupBox* Title_Group() const { return group_; }
    QRadioButton* Zaveduv_Button(int i) const { return zaveduv_[i]; }
    QRadioButton* Simulation_Button(int i) const { return simulation_[i]; }
    QRadioButton* Unit_Button(int i) const { return unit_[i]; }
    QRadioButton* Problem_Button(int i) const { return problem_[i]; }
    QRadioButton* Plastic_Button(int i) const { return plastic_[i]; }
    QPushButton* Units_Button() const { return units_; }
    QCheckBox* Save_Box() const { return save_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    // The dialog's choices as its controls hold them.
    PRJ_Info_Choice Choice() const;

    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Set_Texts();
    void Fill_Tree();
    void Show_Choice();
    void Read_Controls();
    void Class_Selected();
    void Simulation_Clicked(int simulation);
    void Units_Clicked();
    void Closing_Steps();

    PRJ_Info& working_;
    PRJ_Info_Choice choice_;
    int w_ = 0; // width of a control
    int h_ = 0; // height of a row
    bool filling_ = false;

    QGroupBox* group_ = nullptr;
    QLabel* title_label_ = nullptr;
    QLabel* file_label_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* file_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    std::array<QLabel*, 5> headings_{};
    std::array<QFrame*, 5> rules_{};
    std::array<QRadioButton*, 2> zaveduv_{};
    std::array<QRadioButton*, 4> simulation_{};
    std::array<QRadioButton*, 2> unit_{};
    std::array<QRadioButton*, 3> problem_{};
    std::array<QRadioButton*, 3> plastic_{};
    QPushButton* units_ = nullptr;
    QFrame* bottom_rule_ = nullptr;
    QCheckBox* save_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally over `owner` on `working`: 1 after OK (the choices committed), else 0
// with nothing changed.
int PRJ_Info_Dialog_Run(PRJ_Info& working, QWidget* owner);
