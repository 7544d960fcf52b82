// The flow-line settings page "Customize Flow Line..." of 3-D results: the seed body of the flow
// (grain flow) lines, which of its three line families are shown with how many lines each, and in
// its Advanced layout the line width and pattern. The logic lives in model/post_view/flow_line_settings.h;
// the widgets mirror a Flow_Line_Form. A family box takes effect at once; OK takes the rest after
// its checks (an empty count keeps the page open) and re-reads the flow lines when the seed body
// changed; Cancel and Escape put back the fields of the backup; the close box only closes. The page
// opens at the remembered dialog position, in the layout it was last closed in.
#pragma once

#include "model/post_view/flow_line_settings.h"

#include <QDialog>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class Dialog_PST_Flow : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_PST_Flow(PST_Flow_3D& flow, QWidget* parent = nullptr);

    // family 1..3.
    QComboBox* Shape_List() const { return shape_; }
    QGroupBox* Family_Group(int family) const { return group_[family - 1]; }
    QCheckBox* Direction_Box(int family) const { return check_[family - 1]; }
    QLineEdit* Count_Edit(int family) const { return count_[family - 1]; }
    QToolButton* Spin_Up(int family) const { return up_[family - 1]; }
    QToolButton* Spin_Down(int family) const { return down_[family - 1]; }
    QPushButton* Layout_Button() const { return layout_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    QWidget* Advanced_Part() const { return lower_; }
    QRadioButton* Automatic_Radio() const { return automatic_; }
    QRadioButton* User_Radio() const { return user_; }
    QLineEdit* Width_Edit() const { return width_; }
    QToolButton* Width_Up() const { return width_up_; }
    QRadioButton* Pattern_Radio(int pattern) const { return pattern_[pattern]; }
    bool Advanced() const { return advanced_; }

    // The controls as OK reads them.
    Flow_Line_Form Form() const;

    void accept() override;
    void reject() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Texts of the language and the control values of the record, once while the page opens.
    void Flow_Line_Page_Fill();
    void Show_Form(const Flow_Line_Form& form);
    void Show_Pictures();
    void Show_Layout(bool advanced);
    void Step(int family, int delta);

    PST_Flow_3D& flow_;
    Flow_Line_Form shown_;
    bool advanced_ = true;
    QComboBox* shape_ = nullptr;
    QGroupBox* group_[3] = {};
    QCheckBox* check_[3] = {};
    QLineEdit* count_[3] = {};
    QToolButton* up_[3] = {};
    QToolButton* down_[3] = {};
    QPushButton* layout_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QWidget* lower_ = nullptr;
    QLabel* options_ = nullptr;
    QGroupBox* width_group_ = nullptr;
    QGroupBox* pattern_group_ = nullptr;
    QRadioButton* automatic_ = nullptr;
    QRadioButton* user_ = nullptr;
    QWidget* width_box_ = nullptr;
    QLineEdit* width_ = nullptr;
    QToolButton* width_up_ = nullptr;
    QToolButton* width_down_ = nullptr;
    QRadioButton* pattern_[3] = {};
    bool closed_ = false;
};

// Runs the page modally over owner on PST.Flow3D: 1 after OK, 0 otherwise. The backup
// (PST_Flow_Lines_Backup into PST_Flow_3D_Backup) is the opener's to take first.
int Flow_Line_Page_Proc(QWidget* owner);

// The post panel's "Customize..." of a 3-D result: keeps the backup, then runs the page. What the
// panel shows afterwards (the flow-surface or flow-line variable) is the panel's.
int Flow_Line_Page_Run(QWidget* owner);
