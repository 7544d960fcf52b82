// "AutoGrid...": the modal dialog of the model panel that edits the four automatic-grid counts of a
// 2-D workpiece (horizontal and vertical flow lines, horizontal and vertical regular grid lines) and
// whether they are "Automatic" or "User Defined". It opens on AutoGrid_Request and edits a copy: the
// counts of a project workpiece in automatic mode are worked out afresh from the model
// (AutoGrid_Defaults, model/bodies/auto_grid.h), user-defined ones are shown as stored. Automatic counts are
// shown read-only. "Defa&ult" puts back the default counts and the automatic rule. OK runs
// AutoGrid_Check_Input and only an accepted check writes the request; Cancel, Esc and the close box
// leave it as it was. The dialog opens where the last property dialog was closed and stores its own
// frame there when it closes, by any path.
#pragma once

#include <QDialog>

#include <cstdint>

class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Dialog_AutoGrid : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_AutoGrid(QWidget* owner);

    QComboBox* Mode_List() const { return mode_; }
    QGroupBox* Flow_Group() const { return flow_group_; }
    QGroupBox* Grid_Group() const { return grid_group_; }
    // k = 0 .. 3 in the order of the counts.
    QLabel* Count_Label(int k) const { return label_[k]; }
    QLineEdit* Count_Edit(int k) const { return edit_[k]; }
    QPushButton* Default_Button() const { return default_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override; // Enter and OK: the check
    void reject() override; // Esc and Cancel

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Labels();
    void Mode_Changed();
    void Close(int result);

    std::int32_t document_ = 0;
    std::int32_t counts_[4] = {}; // the dialog's copy of the counts
    bool closed_ = false;
    QComboBox* mode_ = nullptr;
    QGroupBox* flow_group_ = nullptr;
    QGroupBox* grid_group_ = nullptr;
    QLabel* label_[4] = {};
    QLineEdit* edit_[4] = {};
    QPushButton* default_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally over owner (the frame) on AutoGrid_Request: 1 after an accepted OK (the
// request's Counts then hold the new counts), 0 after Cancel or closing.
int AutoGrid_Dialog_Run(QWidget* owner);
