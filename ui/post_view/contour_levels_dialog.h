// The contour-levels dialog "Customize Contour Levels..." of the post view: for the shown variable, the
// legend spans its local range, its global range or a user range typed into the third row. The
// logic lives in model/post_view/contour_levels.h; the widgets mirror a Pst_Contour_Form. OK stores the
// choice after its checks (a refused field keeps the dialog open with the focus on it), Cancel,
// Escape and the close box store nothing. It opens at the remembered dialog position and stores its
// frame there when it closes.
#pragma once

#include "model/post_view/contour_levels.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Dialog_PST_Contour : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_PST_Contour(PST_Module& pst, QWidget* parent = nullptr);

    // mode: PST_CONTOUR_LOCAL, _GLOBAL, _USER; field: PST_CONTOUR_LOCAL_MIN .. PST_CONTOUR_USER_MAX.
    QRadioButton* Radio(int mode) const { return radio_[mode]; }
    QLineEdit* Field(int field) const { return field_[field]; }
    QLabel* Min_Label(int mode) const { return min_label_[mode]; }
    QLabel* Max_Label(int mode) const { return max_label_[mode]; }
    QGroupBox* Group() const { return group_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    // The controls as OK reads them.
    Pst_Contour_Form Form() const;

    void accept() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Show_Form(const Pst_Contour_Form& form);

    PST_Module& pst_;
    Pst_Contour_Form shown_;
    QGroupBox* group_ = nullptr;
    QButtonGroup* choice_ = nullptr;
    QRadioButton* radio_[3] = {};
    QLabel* min_label_[3] = {};
    QLabel* max_label_[3] = {};
    QLineEdit* field_[PST_CONTOUR_FIELDS] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closed_ = false;
};

// Runs the dialog modally over owner on PST: 1 after OK, 0 otherwise.
int Pst_Contour_Dialog_Proc(QWidget* owner);

// What the contour menu (Pst_Contour_Customize) needs to run the dialog over owner.
Pst_Contour_Menu_Acts Pst_Contour_Dialog_Acts(QWidget* owner, std::function<void()> close_modeless);
