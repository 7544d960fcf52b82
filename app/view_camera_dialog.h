// The View Camera dialog: four camera slots that keep document view orientations for the whole run.
// In Store mode a click on a camera copies the active document's view into it; in Action mode a
// click on a camera that holds a view turns the active document to it. Opened from the view
// toolbar; a second request shows the open dialog again.
#pragma once

#include <QDialog>

#include <cstdint>

class QRadioButton;
class QToolButton;

// Control identifiers of the dialog.
constexpr std::int32_t CAMERA_BUTTON_FIRST = -41; // camera k is -40 - k, k = 1 to 4
constexpr std::int32_t CAMERA_ACTION = -45;
constexpr std::int32_t CAMERA_STORE = -46;
constexpr int CAMERA_SLOTS = 4;
constexpr int CAMERA_BUTTON_SIZE = 22;

struct Camera_Slot {
    std::int32_t Flag = 0; // > 0 while the slot holds a view
    double View[16] = {};  // a copy of a document's view matrix
};

// The slots live for the whole run, across closing the dialog and across documents; never saved.
extern Camera_Slot View_Camera_Slots[CAMERA_SLOTS];
// 1 from the dialog's set-up until it closes.
extern std::int32_t View_Camera_Open;

class View_Camera_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit View_Camera_Dialog(QWidget* frame);
    ~View_Camera_Dialog() override;

    // A command of the dialog: a camera button, Action, Store, or IDCANCEL (closes).
    void Command(std::int32_t id);
    QToolButton* Camera_Button(int k) const { return cameras_[k - 1]; } // k = 1 to 4
    QRadioButton* Action_Button() const { return action_; }
    QRadioButton* Store_Button() const { return store_; }

    // Esc, the close box and close() close the dialog for good.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The least client size that shows the buttons and the whole caption.
    QSize View_Camera_Least_Size() const;
    void Camera_Click(int k);
    void Action_Mode();
    void Store_Mode();
    void Mark_Closed();

    QToolButton* cameras_[CAMERA_SLOTS] = {};
    QRadioButton* action_ = nullptr;
    QRadioButton* store_ = nullptr;
};

// The dialog's client rectangle (left, top, right, bottom, screen pixels) for a frame whose outer
// top-left corner is (frame_left, frame_top) and the dialogs' cell width w: 56 pixels high, 2w - 46
// wide, centred 560 pixels right of the frame's left edge and 92 pixels below its top. The dialog
// widens it about its centre where its buttons or its caption need more room.
void View_Camera_Client_Rect(int frame_left, int frame_top, int w, std::int32_t rect[4]);

// The open dialog, nullptr while none is open.
View_Camera_Dialog* Dialog_Toolbar_Camera();
// Opens the dialog beside the frame, or shows the open one again.
void View_Camera_Dialog_Show();

class QLineEdit;
class QPushButton;

// The "Rotate to User Direction" tool window (DIALOG_TOOLBAR_USER): the label "  Angle(0,0,0)", one
// edit field for three angles in degrees and the "Rotate" button, which turns the active document to
// the typed angles (x, then y, then x again) and repaints it. Bad text shows "Angle is invalid" in the
// status bar and turns nothing.
class View_User_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit View_User_Dialog(QWidget* frame);
    ~View_User_Dialog() override;

    QLineEdit* Angles_Edit() const { return edit_; }
    QPushButton* Rotate_Button() const { return rotate_; }
    // The "Rotate" button.
    void Rotate();

private:
    QLineEdit* edit_ = nullptr;
    QPushButton* rotate_ = nullptr;
};

// The open tool window, nullptr while none is open.
View_User_Dialog* Dialog_Toolbar_User();
// Opens the tool window beside the frame, or shows the open one again.
void View_User_Dialog_Show();
// The typed angles of the open tool window applied to the active document, its facing flags refreshed:
// ok := 1 when applied, else 0 (no tool window, bad text or no document).
void Camera_Apply_Angles(std::int32_t& ok);
