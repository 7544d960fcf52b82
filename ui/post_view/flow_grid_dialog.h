// The flow-line grid options dialog of two-dimensional results: pattern (Full or Boundary), the
// horizontal and vertical line families with their counts, and in its advanced part the line width
// and the line pattern. The logic lives in model/post_view/flow_grid_options.h; the widgets mirror a
// Flow_Grid_Form. OK writes the form into the record after its checks (an empty count keeps the
// dialog open); Cancel, Escape and the close box restore the record from Flow_Grid_Backup. The
// dialog opens at the remembered dialog position and stores its rectangle there when it closes.
#pragma once

#include "model/post_view/flow_grid_options.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class Flow_Grid_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Flow_Grid_Dialog(PST_Flow_2D& grid, QWidget* parent = nullptr);

    QComboBox* Pattern_List() const { return pattern_; }
    QCheckBox* Direction_Box(int k) const { return check_[k]; }
    QLineEdit* Count_Edit(int k) const { return count_[k]; }
    QToolButton* Spin_Up(int k) const { return up_[k]; }
    QPushButton* Advanced_Button() const { return advanced_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    QWidget* Advanced_Part() const { return lower_; }
    QRadioButton* Automatic_Radio() const { return automatic_; }
    QRadioButton* User_Radio() const { return user_; }
    QLineEdit* Width_Edit() const { return width_; }
    QRadioButton* Pattern_Radio(int k) const { return line_[k]; }

    // The controls as a form, as OK reads them.
    Flow_Grid_Form Form() const;

    void accept() override;
    void reject() override;
    void done(int result) override;

private:
    void Show_Form(const Flow_Grid_Form& form);
    void Show_Pictures();
    void Toggle_Layout();
    void Step(QLineEdit* edit, int delta, int low, int high);

    PST_Flow_2D& grid_;
    Flow_Grid_Form shown_;
    QComboBox* pattern_ = nullptr;
    QGroupBox* group_[3] = {};
    QCheckBox* check_[3] = {};
    QLineEdit* count_[3] = {};
    QToolButton* up_[3] = {};
    QToolButton* down_[3] = {};
    QPushButton* advanced_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QWidget* lower_ = nullptr;
    QLabel* picture_ = nullptr;
    QRadioButton* automatic_ = nullptr;
    QRadioButton* user_ = nullptr;
    QLineEdit* width_ = nullptr;
    QToolButton* width_up_ = nullptr;
    QToolButton* width_down_ = nullptr;
    QRadioButton* line_[3] = {};
    bool closed_ = false;
};

// The post-processing panel's flow-line command for a 2-D result: the modeless tool dialogs are the
// caller's to close; PST.Flow2D is saved into Flow_Grid_Backup and the dialog runs modally over
// parent. 1 after OK, 0 otherwise.
int Flow_Grid_Dialog_Run(QWidget* parent);
