// The point-tracking dialog of the post view ("Define Tracking Points"): a modeless tool window, at
// most one, open while the user follows material points through a 2-D forming result. While it is
// open the tracking pick (Select.Pick_Tool 12) adds every point picked on a workpiece face to
// PST.Track; Tracking attaches the points to the shown step's flow net (post/post_tracking.h), after
// which every step read moves them with their cells. Close asks first when a point was picked after
// the last Tracking; closing by any way ends the pick and releases the points. On a 3-D forming result
// the picked points are only marked: Tracking stays greyed with a tip that says why, and Close does
// not ask. The dialog opens at the left and top of Dialog_Placement.Rect and stores its frame there
// when it closes.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

class Dialog_PST_Tracking : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_PST_Tracking(QWidget* owner);
    ~Dialog_PST_Tracking() override;

    // Tracking_Dialog_Refresh: 0 after creation (type "+1", Add chosen, the pick on), 1 after Reset
    // and after Tracking, 2 after a pick took a point (Tracking enabled). The post view is redrawn
    // unless the dialog was just created with no points.
    void Refresh(std::int32_t mode);
    // IDOK runs Tracking, IDCANCEL the close check (Enter and Esc of the message loop).
    void Command(int command);
    // Tracking_Reset: every point released, Tracking disabled.
    void Reset();

    QPushButton* Tracking_Button() const { return tracking_; }
    QPushButton* Close_Button() const { return close_; }
    QPushButton* Reset_Button() const { return reset_; }
    QComboBox* Type_List() const { return type_; }
    QSpinBox* Count_Field() const { return count_; }
    QRadioButton* Add_Radio() const { return add_; }
    QRadioButton* Moving_Radio() const { return moving_; }
    QRadioButton* Fixed_Radio() const { return fixed_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void accept() override;
    void reject() override;

private:
    void Run_Tracking();
    void Close_Check();
    void Type_Changed(int item);

    QGroupBox *pick_group_ = nullptr, *show_group_ = nullptr, *type_group_ = nullptr;
    QRadioButton *add_ = nullptr, *moving_ = nullptr, *fixed_ = nullptr;
    QComboBox* type_ = nullptr;
    QSpinBox* count_ = nullptr;
    QPushButton *reset_ = nullptr, *tracking_ = nullptr, *close_ = nullptr, *advanced_ = nullptr;
    QCheckBox *lines_ = nullptr, *graph_ = nullptr;
    bool closed_ = false;
};

// Opens the dialog beside `owner`, or brings the open one back onto the screen; the dialog.
Dialog_PST_Tracking* Tracking_Dialog_Show(QWidget* owner);
// The open dialog, or nullptr.
Dialog_PST_Tracking* Tracking_Dialog();
// Told of the dialog when it opens and of nullptr when it closes (the modeless dialog slot).
void Tracking_Dialog_Set_Open_Sink(std::function<void(Dialog_PST_Tracking*)> sink);
