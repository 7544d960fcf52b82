// The section plane dialog of the post view ("Customize Cutting..."): a modeless tool window, at most
// one, in which the user sets the cutting plane's kind (a coordinate plane moved along its normal or
// a plane turned about a coordinate axis), its direction, its position (typed, with the slider or the
// spin arrows), the flip and whether only the section is drawn. Every change acts at once on the one
// section-plane record PST.Cut: the plane is recomputed (Section_Plane_Range) and the view redrawn
// (Pst_Open_View). While the slider's thumb is dragged the slider code is 5 and the sections are
// emptied; they are cut again when the thumb is released.
//
// The opener saves the record and the slice word each time it runs (Section_Settings_Open), so OK
// keeps the state, Cancel returns to that of the last opening, and the close box keeps every change.
// Opening again while the dialog is open moves it back onto the screen. Whichever way it closes, the
// dialog stores its frame in Dialog_Placement, where it and the next property dialog open.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

// Control identifiers of the dialog, its commands.
constexpr int IDC_CUT_KIND = 28611;
constexpr int IDC_CUT_DIRECTION = 28612;
constexpr int IDC_CUT_POSITION = 28622;
constexpr int IDC_CUT_SPIN = 28623;
constexpr int IDC_CUT_SLIDER = 28651;
constexpr int IDC_CUT_FLIP = 28641;
constexpr int IDC_CUT_SECTION_ONLY = 28642;
constexpr int IDC_CUT_OK = 28661;
constexpr int IDC_CUT_CANCEL = 28662;
constexpr int IDC_CUT_APPLY = 28663;
constexpr int IDC_CUT_DEFAULT = 28664;

// Pictures of the post toolbar's slice button (command 5241): off and on.
constexpr int SLICE_BUTTON_COMMAND = 5241;
constexpr int SLICE_IMAGE_OFF = 10;
constexpr int SLICE_IMAGE_ON = 11;

// What the dialog asks of the frame: closing the other modeless tool dialogs before it opens, and
// changing the picture of the post toolbar's slice button. Either may be empty (nothing happens).
struct Section_Plane_Sinks {
    std::function<void()> Close_Modeless;
    std::function<void(int image)> Slice_Button_Image;
};
// Installs the sinks; returns the ones replaced.
Section_Plane_Sinks Section_Plane_Set_Sinks(Section_Plane_Sinks sinks);

class Dialog_PST_CUT : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_PST_CUT(QWidget* owner);
    ~Dialog_PST_CUT() override;

    // Texts, kind and direction, lists, range controls and check boxes, as at creation and Default.
    void Section_Plane_Init();
    // Range and controls for a kind and direction; recomputes the plane once the dialog is open, or
    // at creation when the sections had been off.
    void Section_Plane_Show_Range(std::int32_t kind, std::int32_t direction);
    // Enter (accepts the typed position) and Esc (shows the position again) of the position box;
    // handled 1 when the key was used.
    void Section_Plane_Key(int key, int& handled);
    // A command by its control identifier (IDC_CUT_..., IDOK, IDCANCEL).
    void Command(int id);

    QComboBox* Kind_List() const { return kind_; }
    QComboBox* Direction_List() const { return direction_; }
    QLabel* Low_Label() const { return low_; }
    QLabel* High_Label() const { return high_; }
    QLineEdit* Position_Box() const { return position_; }
    QSpinBox* Spin() const { return spin_; }
    QSlider* Slider() const { return slider_; }
    QCheckBox* Flip_Box() const { return flip_; }
    QCheckBox* Section_Only_Box() const { return section_only_; }
    QPushButton* Default_Button() const { return default_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override; // Enter outside the position box: OK
    void reject() override; // Esc outside the position box: Cancel

protected:
    // The position box's keys: Tab, Enter and Esc go to the dialog (Section_Plane_Edit_Proc).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // the close box: keeps every change
    void resizeEvent(QResizeEvent* event) override;

private:
    friend Dialog_PST_CUT* Section_Plane_Proc(QWidget* owner);
    bool Section_Plane_Edit_Proc(QEvent* event);
    // Creation's second half: fills the dialog, marks it open and takes the position box's keys.
    void Start();
    void Slider_Event(int code, int step);
    void Spin_Event(int step);
    void Set_Step(int step, bool slider, bool spin);
    void Show_Position();
    void Fill_Directions(std::int32_t kind, std::int32_t direction);
    void Recut();
    // Runs a step that may meet an internal error; on one the record goes back to what it was, the
    // controls show it and the error is shown. False after an error.
    bool Guarded(const std::function<void()>& work);
    void Show_Record();
    void Close_Window();

    QGroupBox* type_group_ = nullptr;
    QComboBox* kind_ = nullptr;
    QComboBox* direction_ = nullptr;
    QGroupBox* range_group_ = nullptr;
    QLabel* low_ = nullptr;
    QLineEdit* position_ = nullptr;
    QSpinBox* spin_ = nullptr;
    QLabel* high_ = nullptr;
    QSlider* slider_ = nullptr;
    QCheckBox* flip_ = nullptr;
    QCheckBox* section_only_ = nullptr;
    QPushButton* default_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* more_ = nullptr;  // "...": never shown
    QPushButton* apply_ = nullptr; // never shown
    int step_ = 0;                 // the step the slider and the spin show
    bool subclassed_ = false;      // the position box's keys come to the dialog
    bool closing_ = false;
};

// Creates the dialog owned by `owner` (the frame) and shows it: the single instance, open flag 1.
// When filling it meets an internal error the error is shown, no dialog stays and the result is
// nullptr.
Dialog_PST_CUT* Section_Plane_Proc(QWidget* owner);

// The post view's command that opens the dialog: saves the record and the slice word, switches the
// sections on (the slice button's "on" picture when they were off), then creates the dialog after
// closing the other modeless dialogs, or, when it is open, moves it back onto the screen and shows
// it. When the dialog cannot be created the record and the slice word go back as they were.
void Section_Plane_Open(QWidget* frame);

// The open dialog, nullptr when none.
Dialog_PST_CUT* Section_Plane_Dialog();
