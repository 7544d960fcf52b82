// The mirror settings dialog "Customize Mirror..." of the post view: for the workpiece, the upper
// die and the lower die the number of mirrored or rotated copies ("&Full", "&Half" or a "&User"
// count), and whether the copies are flipped. The logic lives in model/post_view/post_mirror_settings.h; the
// widgets mirror a Pst_Mirror_Form. The dialog edits the live mirror settings: OK stores the
// choice, Defa&ult writes the default choice at once, Cancel and Escape put back the backup the
// mirror menu took, and the close box only closes. It opens at the remembered dialog position and
// stores its frame there when it closes.
#pragma once

#include "model/post_view/post_mirror_settings.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class Dialog_PST_Mirror : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_PST_Mirror(PST_Mirror_Settings& mirror, QWidget* parent = nullptr);

    // kind: PST_MIRROR_WORKPIECE, _UPPER_DIE, _LOWER_DIE; mode 0 Full, 1 Half, 2 User.
    QRadioButton* Radio(int kind, int mode) const { return radio_[kind][mode]; }
    QLineEdit* Count_Edit(int kind) const { return count_[kind]; }
    QToolButton* Spin_Up(int kind) const { return up_[kind]; }
    QToolButton* Spin_Down(int kind) const { return down_[kind]; }
    QGroupBox* Group(int kind) const { return group_[kind]; }
    QLabel* Max_Value() const { return max_value_; }
    QCheckBox* Flip_Box() const { return flip_; }
    QPushButton* Default_Button() const { return default_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    // The controls as OK reads them.
    Pst_Mirror_Form Form() const;

    void accept() override;
    void reject() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Show_Form(const Pst_Mirror_Form& form);

    PST_Mirror_Settings& mirror_;
    Pst_Mirror_Form shown_;
    QLabel* max_value_ = nullptr;
    QGroupBox* group_[PST_MIRROR_KINDS] = {};
    QButtonGroup* choice_[PST_MIRROR_KINDS] = {};
    QRadioButton* radio_[PST_MIRROR_KINDS][3] = {};
    QLineEdit* count_[PST_MIRROR_KINDS] = {};
    QToolButton* up_[PST_MIRROR_KINDS] = {};
    QToolButton* down_[PST_MIRROR_KINDS] = {};
    QCheckBox* flip_ = nullptr;
    QPushButton* default_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closed_ = false;
};

// Runs the dialog modally over owner on PST.Mirror: 1 after OK, 0 otherwise. The backup
// (PST_Mirror_Backup) is the opener's, as the mirror menu takes it.
int Pst_Mirror_Dialog_Proc(QWidget* owner);

// What the mirror menu (Pst_Mirror_Menu) needs to run the dialog over owner.
Pst_Mirror_Menu_Acts Pst_Mirror_Dialog_Acts(QWidget* owner, std::function<void()> close_modeless);
