// The user-division table dialog of the output divisions page.
#pragma once

#include "model/records/project_conditions.h"

#include <QDialog>

#include <string>

class Forming_Value_Grid;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QLabel;

// Runs the modal dialog on the working record's exchange table (User_Division_Edit_Count and
// User_Division_Edit_Values); the page copies the table in before and back after a result of 1.
// time_based: the values are times in seconds, else distances in mm.
int Output_Steps_Popup_Run(Zaveduv& working, bool time_based, QWidget* owner);

// The dialog: the table edited in place with Insert, Add and Delete, and a generator that rebuilds
// the whole table from a minimum, a maximum and a number of outputs or a step. Every change goes
// straight into the exchange table; OK takes the table as it stands. OK and Cancel do
// nothing while a cell is open.
class Output_Steps_Popup : public QDialog {
    Q_OBJECT
public:
    Output_Steps_Popup(Zaveduv& working, bool time_based, QWidget* owner = nullptr);

    // Checks the generator's inputs and rebuilds the table (the Reset button).
    void Generate();
    // The generator mode chosen, DIVISION_EVEN_COUNT .. DIVISION_INVERSE_EXPONENTIAL.
    int Mode() const;

    void accept() override;
    void reject() override;
    void done(int result) override;

    Forming_Value_Grid* Grid() const { return grid_; }
    QPushButton* Insert_Button() const { return insert_; }
    QPushButton* Add_Button() const { return add_; }
    QPushButton* Delete_Button() const { return delete_; }
    QPushButton* Reset_Button() const { return reset_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    // mode DIVISION_EVEN_COUNT .. DIVISION_INVERSE_EXPONENTIAL
    QRadioButton* Mode_Button(int mode) const;
    QLineEdit* Minimum_Edit() const { return minimum_; }
    QLineEdit* Maximum_Edit() const { return maximum_; }
    QLineEdit* Count_Edit() const { return count_; }
    QLineEdit* Delta_Edit() const { return delta_; }

protected:
    // The caption's close button ends the dialog with 0 even while a cell is open.
    void closeEvent(QCloseEvent* event) override;

private:
    void Mode_Chosen();
    void Preset_Inputs();
    void Show_Error(const std::string& text);

    Zaveduv& working_;
    bool time_based_;
    Forming_Value_Grid* grid_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QRadioButton* modes_[4] = {};
    QLabel* count_label_ = nullptr;
    QLabel* delta_label_ = nullptr;
    QLineEdit* minimum_ = nullptr;
    QLineEdit* maximum_ = nullptr;
    QLineEdit* count_ = nullptr;
    QLineEdit* delta_ = nullptr;
};
