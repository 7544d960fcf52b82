// The friction dialog ("Friction / Touch Limit..."): four picture buttons choose the friction model
// (Coulomb, constant shear, sticking, hybrid), the value edits of the model (Coulomb coefficient mu,
// friction factor m) are shown below them, and two radio buttons choose whether the touch limit is
// generated automatically or given by the user (the record keeps that choice in the touch limit's
// sign). Texts in English and Korean (Language_Index 5).
//
// Friction_Page holds the controls and fills them from any Friction record, so that a library
// browser can show a record in it without reading anything back; Friction_Property_Dialog (the
// system's Friction_Dialog procedure, which the project items reach through Friction_Dialog() of
// model/tree/condition_item_commands.h) puts it over OK and Cancel and works on a working record, which
// only an accepted OK writes (model/conditions/friction_dialog_check.h). Cancel, Esc and the close box answer
// 0 and write nothing.
#pragma once

#include "model/conditions/condition_dialog_use.h"
#include "model/conditions/friction_dialog_check.h"
#include "model/records/library_records.h"

#include <QDialog>
#include <QWidget>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Friction_Page : public QWidget {
    Q_OBJECT
public:
    explicit Friction_Page(QWidget* parent = nullptr);

    // Checks the record's model and touch-limit mode and fills the edits (Friction_Dialog_Show).
    void Show_Record(const Friction& record);
    // The controls as they stand.
    Friction_Dialog_Values Values() const;

    QPushButton* Model_Button(int model) const { return models_[model - 1]; } // 1 to 4
    QGroupBox* Coulomb_Frame() const { return coulomb_frame_; }
    QGroupBox* Shear_Frame() const { return shear_frame_; }
    QLabel* Coulomb_Label() const { return coulomb_label_; }
    QLineEdit* Coulomb_Edit() const { return coulomb_; }
    QLineEdit* Factor_Edit() const { return factor_; }
    // "Automatic Generation" and "User Defined".
    QRadioButton* Touch_Automatic() const { return touch_automatic_; }
    QRadioButton* Touch_User() const { return touch_user_; }
    QLineEdit* Touch_Edit() const { return touch_; }
    QLabel* Touch_Unit() const { return touch_unit_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Model_Chosen(int model);
    void Touch_Chosen();
    void Coulomb_Typed(const QString& text);
    void Factor_Typed(const QString& text);

    QGroupBox* model_frame_ = nullptr;
    std::array<QPushButton*, 4> models_{};
    QButtonGroup* model_group_ = nullptr;
    QGroupBox* coulomb_frame_ = nullptr;
    QLabel* coulomb_label_ = nullptr;
    QLineEdit* coulomb_ = nullptr;
    QGroupBox* shear_frame_ = nullptr;
    QLabel* shear_label_ = nullptr;
    QLineEdit* factor_ = nullptr;
    QGroupBox* touch_frame_ = nullptr;
    QButtonGroup* touch_group_ = nullptr;
    QRadioButton* touch_automatic_ = nullptr;
    QRadioButton* touch_user_ = nullptr;
    QLineEdit* touch_ = nullptr;
    QLabel* touch_unit_ = nullptr;
};

// The page inside the friction library browser (Friction_Library_Page_Proc): the browser fills it
// from its record with Show_Record (Friction_Library_Show); the model buttons still show their
// fields, nothing is read back and Enter on it does nothing.
class Friction_Library_Page : public Friction_Page {
    Q_OBJECT
public:
    explicit Friction_Library_Page(QWidget* parent = nullptr);
};

class Friction_Property_Dialog : public QDialog {
    Q_OBJECT
public:
    // Opens on `work` at the place of the last property dialog; `use` gives the unit stamped on OK
    // and what takes the focus back after closing.
    Friction_Property_Dialog(Friction& work, Condition_Dialog_Use use, QWidget* owner = nullptr);

    Friction_Page* Page() const { return page_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    // OK: the check; accepted, the working record is written and the dialog ends with 1, else it
    // stays open.
    void accept() override;
    // Cancel, Esc and the close box: 0, nothing written.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Closing_Steps();

    Friction& work_;
    const Friction shown_;
    Condition_Dialog_Use use_;
    Friction_Page* page_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally over `owner` on `work`: 1 after an accepted OK, else 0 with `work` as it was.
int Friction_Dialog_Run(Friction& work, Condition_Dialog_Use use, QWidget* owner);
