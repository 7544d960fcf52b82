// The units dialog ("Units..."), opened modally from the "?" button of the project-information
// dialog: a read-only table of twelve quantities with the unit each has under the chosen system, and
// a drop-down of the two systems ("kgf", "Newton"). Changing the system refills the table; OK (or
// Enter) answers 1 with the chosen system, Esc and the close box answer 0 and change nothing.
#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QPushButton;
class QTableWidget;

class Unit_Labels_Dialog : public QDialog {
    Q_OBJECT
public:
    // Opens on the system of `unit` (Newton above 1, else kgf), centred on the owner.
    Unit_Labels_Dialog(std::int32_t unit, QWidget* owner);

    QTableWidget* Table() const { return table_; }
    QComboBox* System_List() const { return systems_; }
    QPushButton* OK_Button() const { return ok_; }

    // The Unit code of the chosen system: 1 kgf, 2 Newton.
    std::int32_t Chosen_Unit() const;

    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();
    int Row_Height() const;

    int w_ = 0; // width of a control
    int h_ = 0; // height of a control
    QTableWidget* table_ = nullptr;
    QComboBox* systems_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Runs the dialog over `owner`; on OK `unit` takes the chosen system and the answer is 1, else
// `unit` stays and the answer is 0.
int Unit_Labels_Dialog_Run(std::int32_t& unit, QWidget* owner);
