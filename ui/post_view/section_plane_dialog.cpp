/*
 * Runs the window that edits the section-plane record PST.Cut and redraws the post view as it
 * changes. Section_Plane_Open saves the state and has Section_Plane_Proc build the dialog, whose
 * Start fills the controls from the record before marking it open. User actions arrive as Command,
 * Slider_Event, Spin_Event or a key of the position box, and run inside Guarded, which puts the
 * record back if the work fails. A move of the plane writes the record, then the controls, then
 * calls Recut. Set_Step keeps the slider, the spin and step_ in line, and Close_Window resets the
 * shared flags and schedules the deletion.
 */
#include "ui/post_view/section_plane_dialog.h"

#include "base/message_box.h"
#include "base/vector.h"
#include "model/bodies/rotation_axis_edit.h"
#include "model/post_view/post_services.h"
#include "model/post_view/post_view_texts.h"
#include "model/post_view/section_plane_range.h"
#include "model/post_view/section_settings.h"
#include "model/process/forming_commit.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr int Section_Plane_Dialog_Margin = 5;
constexpr int Spin_Width = 18;
constexpr unsigned ERROR_BOX = MB_TASKMODAL | MB_ICONERROR; // 8208
// Counted in bytes of the UTF-8 text; what is typed beyond that is cut off before the number is
// read.
constexpr std::size_t POSITION_TEXT_MAX = 260;
// A typed position this close to the current one changes nothing.
constexpr double POSITION_TOLERANCE = 1e-05;

// Notification codes of the slider, as the section drawing reads them from PST.Cut_Slider_Code.
constexpr std::int32_t SLIDER_LINE_UP = 0;
constexpr std::int32_t SLIDER_LINE_DOWN = 1;
constexpr std::int32_t SLIDER_PAGE_UP = 2;
constexpr std::int32_t SLIDER_PAGE_DOWN = 3;
// The spin arrows report this code too, so a spin step counts as a finished move, not as a drag.
constexpr std::int32_t SLIDER_THUMB_POSITION = 4;
// The one code for which Slider_Event empties the sections.
constexpr std::int32_t SLIDER_THUMB_TRACK = 5;
constexpr std::int32_t SLIDER_TOP = 6;
constexpr std::int32_t SLIDER_BOTTOM = 7;

// A QPointer, so it turns null by itself when the owner destroys the dialog without Close_Window
// having run.
QPointer<Dialog_PST_CUT> Instance;
Section_Plane_Sinks Sinks;

// Both texts are UTF-8. In a Qt label a single & marks the Alt key and && shows one ampersand.
struct Text_Pair {
    const char* English;
    const char* Korean;
};

constexpr Text_Pair SECTION_PLANE_DIALOG_CAPTION = {"Customize Cutting...", "절단면 설정"};
constexpr Text_Pair SECTION_PLANE_DIALOG_TYPE_GROUP = {"Type && Direction", "타입 && 방향"};
constexpr Text_Pair RANGE_GROUP = {"Range", "영역"};
constexpr Text_Pair FLIP = {"&Flip Direction", "방향 뒤집기(&F)"};
constexpr Text_Pair SECTION_ONLY = {"Show Only &Section Data", "단면만 보기(&S)"};
constexpr Text_Pair MORE = {"...", "..."};
constexpr Text_Pair SECTION_PLANE_DIALOG_OK = {"&OK", "확인(&O)"};
constexpr Text_Pair SECTION_PLANE_DIALOG_CANCEL = {"&Cancel", "취소(&C)"};
constexpr Text_Pair APPLY = {"&Apply", "적용(&A)"};
constexpr Text_Pair DEFAULT = {"Defa&ult", "초기화(&U)"};
// The list index is the kind's value less one; Fill_Directions and Command rely on this order.
constexpr Text_Pair KINDS[2] = {{"Translation", "평행이동"}, {"Rotation", "회전이동"}};
// Indexed by kind less one, then direction less one: kind 2 with direction 3 is "+Z Axis".
constexpr Text_Pair DIRECTIONS[2][3] = {
    {{"+XY Plane", "+XY 평면"}, {"+YZ Plane", "+YZ 평면"}, {"+ZX Plane", "+ZX 평면"}},
    {{"+X Axis", "+X 축"}, {"+Y Axis", "+Y 축"}, {"+Z Axis", "+Z 축"}},
};

// The dialog's own texts: Korean in Korean, English in every other language.
QString Section_Plane_Dialog_Text(const Text_Pair& t) {
    return QString::fromUtf8(English_Or_Korean(t.English, t.Korean, Language_Index));
}

// Must hold before DIRECTIONS is indexed: a record whose kind is 0 would otherwise read in front
// of the table.
bool Known_Kind(std::int32_t kind) { return kind == SECTION_TRANSLATION || kind == SECTION_ROTATION; }
bool Known_Direction(std::int32_t d) { return d >= SECTION_DIRECTION_1 && d <= SECTION_DIRECTION_3; }

// PST.Cut.Kind packs two values: the kind in its low word, the direction in its high word. Command
// can therefore change one and carry the other over.
std::int32_t Kind_Of_Record() { return Model_Word_Low(PST.Cut.Kind); }
std::int32_t Direction_Of_Record() { return Model_Word_High(PST.Cut.Kind); }
void Store_Kind(std::int32_t kind, std::int32_t direction) {
    PST.Cut.Kind = Model_Word(static_cast<std::int16_t>(kind), static_cast<std::int16_t>(direction));
}

// A number as the range labels and the position box show it: three decimals, trimmed.
QString Number_Text(double value) { return QString::fromStdString(Forming_Real_Text(value, 3)); }

// Row height and width unit are read anew at each call and fall back to defaults while unset. With
// Menu_Height 22 and Dialog_Placement.W 80 the client area is 3 * 80 + 10 = 250 wide and 10 * 22 +
// 25 = 245 high.
int Section_Plane_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 20; }
int Width_Unit() { return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT; }

void Show_Error(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(ERROR_BOX);
    Show_Message_Box(MsgBox);
}

void Slice_Button_Image(int image) {
    if (Sinks.Slice_Button_Image) Sinks.Slice_Button_Image(image);
}

// While the thumb is dragged no section is shown: each one is emptied, its storage kept.
void Empty_Sections() {
    for (CUT_Section_Array* list : {&CUT.WPCS, &CUT.UDIE, &CUT.LDIE})
        for (CUT_Section& section : *list) {
            section.IP.nIP = 0;
            section.V3.nXYZ = 0;
            section.E2.nEdge = 0;
            section.T3.nFace = 0;
        }
}

} // namespace

Section_Plane_Sinks Section_Plane_Set_Sinks(Section_Plane_Sinks sinks) {
    return std::exchange(Sinks, std::move(sinks));
}

// Builds the controls and their connections but leaves PST alone; the texts, ranges and values
// come in Start. The size is set last, when the controls that resizeEvent places exist.
Dialog_PST_CUT::Dialog_PST_CUT(QWidget* owner) : QDialog(owner) {
    setObjectName("Dialog_PST_CUT");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);

    type_group_ = new QGroupBox(this);
    kind_ = new QComboBox(type_group_);
    direction_ = new QComboBox(type_group_);
    range_group_ = new QGroupBox(this);
    low_ = new QLabel(range_group_);
    position_ = new QLineEdit(range_group_);
    spin_ = new QSpinBox(range_group_);
    high_ = new QLabel(range_group_);
    slider_ = new QSlider(Qt::Horizontal, range_group_);
    flip_ = new QCheckBox(this);
    section_only_ = new QCheckBox(this);
    default_ = new QPushButton(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    more_ = new QPushButton(this);
    apply_ = new QPushButton(this);
    more_->hide();
    apply_->hide();

    low_->setAlignment(Qt::AlignCenter);
    high_->setAlignment(Qt::AlignCenter);
    // The spin shows only its arrows; its steps are the slider's, wrapping at the ends.
    spin_->setWrapping(true);
    // Clicking the arrows leaves the focus where it is, for example in the position box.
    spin_->setFocusPolicy(Qt::NoFocus);
    // The slider must be able to take the focus, by the wheel as well: Slider_Event undoes line
    // and page steps that arrive without it.
    slider_->setFocusPolicy(Qt::WheelFocus);
    slider_->setPageStep(10);
    ok_->setDefault(true);
    // In a QDialog an auto-default button becomes the default while it has the focus. With that
    // off, Enter keeps meaning OK.
    for (QPushButton* b : {default_, cancel_, more_, apply_}) b->setAutoDefault(false);

    // The signals activated and clicked come from the user only, not from setCurrentIndex or
    // setChecked. Fill_Directions and Show_Record can thus set these controls without running a
    // command.
    connect(kind_, &QComboBox::activated, this, [this] { Command(IDC_CUT_KIND); });
    connect(direction_, &QComboBox::activated, this, [this] { Command(IDC_CUT_DIRECTION); });
    connect(flip_, &QCheckBox::clicked, this, [this] { Command(IDC_CUT_FLIP); });
    connect(section_only_, &QCheckBox::clicked, this, [this] { Command(IDC_CUT_SECTION_ONLY); });
    connect(default_, &QPushButton::clicked, this, [this] { Command(IDC_CUT_DEFAULT); });
    connect(ok_, &QPushButton::clicked, this, [this] { Command(IDC_CUT_OK); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command(IDC_CUT_CANCEL); });
    connect(apply_, &QPushButton::clicked, this, [this] { Command(IDC_CUT_APPLY); });
    // Qt emits actionTriggered when sliderPosition already holds the new step but value still the
    // old one. Slider_Event therefore reads sliderPosition, and can still take the move back.
    connect(slider_, &QSlider::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            Slider_Event(SLIDER_LINE_UP, 0);
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            Slider_Event(SLIDER_LINE_DOWN, 0);
            break;
        case QAbstractSlider::SliderPageStepSub:
            Slider_Event(SLIDER_PAGE_UP, 0);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            Slider_Event(SLIDER_PAGE_DOWN, 0);
            break;
        case QAbstractSlider::SliderToMinimum:
            Slider_Event(SLIDER_TOP, 0);
            break;
        case QAbstractSlider::SliderToMaximum:
            Slider_Event(SLIDER_BOTTOM, 0);
            break;
        case QAbstractSlider::SliderMove:
            // The thumb dragged, or the mouse wheel's steps, which move it line by line.
            if (slider_->isSliderDown())
                Slider_Event(SLIDER_THUMB_TRACK, slider_->sliderPosition());
            else if (slider_->sliderPosition() != step_)
                Slider_Event(slider_->sliderPosition() < step_ ? SLIDER_LINE_UP : SLIDER_LINE_DOWN, 0);
            break;
        default:
            break;
        }
    });
    // The release ends a drag with the thumb-position code, so the last Recut of the drag no
    // longer runs under the tracking code.
    connect(slider_, &QSlider::sliderReleased, this,
            [this] { Slider_Event(SLIDER_THUMB_POSITION, slider_->sliderPosition()); });
    connect(spin_, &QSpinBox::valueChanged, this, [this](int value) { Spin_Event(value); });

    // Client area 3 w + 10 by 10 h + 25 at the place of the last dialog (over the owner before any has
    // closed); kept on the screen when shown.
    setFixedSize(3 * Width_Unit() + 10, 10 * Section_Plane_Dialog_Row_Height() + 25);
    Move_To_Last_Dialog_Place(this);
}

Dialog_PST_CUT::~Dialog_PST_CUT() {
    // A dialog destroyed with its owner, without closing, leaves the record closed all the same.
    if (!closing_) {
        PST.Cut.Flag = 0;
        PST.Cut_Slider_Code = 0;
    }
}

// The order matters. Section_Plane_Init runs while the open flag is not yet set by this dialog,
// which lets Section_Plane_Show_Range leave out the first Recut when the sections were already
// shown. The keys of the position box are taken last, once there is a position to show.
void Dialog_PST_CUT::Start() {
    Section_Plane_Init();
    PST.Cut.Flag = 1;
    position_->installEventFilter(this);
    subclassed_ = true;
}

// Also serves Default, so the kind list is cleared before it is filled; otherwise its entries
// would double.
void Dialog_PST_CUT::Section_Plane_Init() {
    setWindowTitle(Section_Plane_Dialog_Text(SECTION_PLANE_DIALOG_CAPTION));
    type_group_->setTitle(Section_Plane_Dialog_Text(SECTION_PLANE_DIALOG_TYPE_GROUP));
    range_group_->setTitle(Section_Plane_Dialog_Text(RANGE_GROUP));
    flip_->setText(Section_Plane_Dialog_Text(FLIP));
    section_only_->setText(Section_Plane_Dialog_Text(SECTION_ONLY));
    more_->setText(Section_Plane_Dialog_Text(MORE));
    ok_->setText(Section_Plane_Dialog_Text(SECTION_PLANE_DIALOG_OK));
    cancel_->setText(Section_Plane_Dialog_Text(SECTION_PLANE_DIALOG_CANCEL));
    apply_->setText(Section_Plane_Dialog_Text(APPLY));
    default_->setText(Section_Plane_Dialog_Text(DEFAULT));
    kind_->clear();
    for (const Text_Pair& k : KINDS) kind_->addItem(Section_Plane_Dialog_Text(k));

    std::int32_t kind = Kind_Of_Record();
    std::int32_t direction = Direction_Of_Record();
    double* r = PST.Cut.Range;
    // A known kind keeps its range until Section_Plane_Show_Range sets it anew. An unknown one, as
    // after Default has stored 0, gets the default kind, direction and flip and an inverted range,
    // low end above high end. Either way the position is put to 0 first.
    if (Known_Kind(kind)) {
        r[3] = 0.0;
    } else {
        Section_Plane_Default_Kind(kind, direction, PST.Cut.Option);
        r[0] = HUGE_R8, r[1] = -HUGE_R8, r[2] = HUGE_R8, r[3] = 0.0;
    }
    // Stored before the range is shown, because Recut works from the record and not from these
    // local values.
    Store_Kind(kind, direction);

    Fill_Directions(kind, direction);
    Section_Plane_Show_Range(kind, direction);
    flip_->setChecked(PST.Cut.Option == 1);
    section_only_->setChecked(PST.Cut_Section_Only == 1);
}

// The direction texts depend on the kind, so the list is rebuilt with it. An unknown kind leaves
// the list empty; an unknown direction leaves nothing selected.
void Dialog_PST_CUT::Fill_Directions(std::int32_t kind, std::int32_t direction) {
    direction_->clear();
    if (!Known_Kind(kind)) return;
    for (const Text_Pair& d : DIRECTIONS[kind - 1]) direction_->addItem(Section_Plane_Dialog_Text(d));
    kind_->setCurrentIndex(kind - 1);
    direction_->setCurrentIndex(Known_Direction(direction) ? direction - 1 : -1);
}

// Range[0] is the low end, Range[1] the high end, Range[2] the span the steps are spread over and
// Range[3] the position. The labels are read after Section_Plane_Set_Range, which may change all
// of them.
void Dialog_PST_CUT::Section_Plane_Show_Range(std::int32_t kind, std::int32_t direction) {
    Section_Plane_Set_Range(kind, direction);
    const double* r = PST.Cut.Range;
    low_->setText(Number_Text(r[0]));
    high_->setText(Number_Text(r[1]));
    Show_Position();
    const int steps = Section_Plane_Steps(kind);
    {
        // Shrinking a range clamps the old value and would emit valueChanged: a spin at 300 cut
        // down to 180 steps would call Spin_Event and overwrite the position just set.
        const QSignalBlocker block_slider(slider_), block_spin(spin_);
        slider_->setRange(0, steps);
        spin_->setRange(0, steps);
    }
    // Comes after setRange, since setValue clamps to the range in force.
    Set_Step(Section_Plane_Step(r[3], r[0], r[2], steps), true, true);
    // At creation the plane stays as it was while the sections were already shown.
    if (PST.Cut.Flag != 0 || Model_Word_Low(Section_Slice_Word_Saved) != 1) Recut();
}

// handled stays 0 for a refused text, and Command takes that as the sign not to close. It becomes
// 1 for Esc and for an accepted number, even one that changes nothing.
void Dialog_PST_CUT::Section_Plane_Key(int key, int& handled) {
    handled = 0;
    if (!subclassed_) return;
    if (key == Qt::Key_Escape) {
        Show_Position();
        handled = 1;
        return;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const std::string text = position_->text().toStdString().substr(0, POSITION_TEXT_MAX);
    if (text.empty()) {
        Show_Error(Post_View_Text("Enter range value...!", "영역 값을 입력하십시오...!", Language_Index));
        return;
    }
    // A position that is no number is refused naming the field.
    const std::optional<double> typed = Typed_Number_Value(text);
    if (!typed) {
        Show_Error(Typed_Refusal_Text(Post_View_Text("Position", "위치", Language_Index), Typed_Any(),
                                      Language_Index));
        return;
    }
    const double value = *typed;
    double* r = PST.Cut.Range;
    if (std::abs(r[3] - value) > POSITION_TOLERANCE) {
        // Clamped to the range: in a range from -50 to 150, typing 400 gives 150 and typing -80
        // gives -50.
        r[3] = std::max(std::min(value, r[1]), r[0]);
        Set_Step(Section_Plane_Step(r[3], r[0], r[2], Section_Plane_Steps(Kind_Of_Record())), true, true);
        Recut();
    }
    handled = 1;
}

// Entry point for the buttons, lists and check boxes and for accept and reject. The whole command
// runs in Guarded, so a failure halfway leaves the old record and the controls showing it.
void Dialog_PST_CUT::Command(int id) {
    Guarded([&] {
        switch (id) {
        case IDC_CUT_KIND: {
            const std::int32_t kind = kind_->currentIndex() == 1 ? SECTION_ROTATION : SECTION_TRANSLATION;
            const std::int32_t direction = Direction_Of_Record();
            // The direction number carries over to the new kind: "+YZ Plane" becomes "+Y Axis",
            // both being direction 2.
            Store_Kind(kind, direction);
            Section_Plane_Show_Range(kind, direction);
            Fill_Directions(kind, direction);
            break;
        }
        case IDC_CUT_DIRECTION: {
            const int entry = direction_->currentIndex();
            // Entry 0 and an empty selection (-1) both give direction 1.
            const std::int32_t direction = entry == 1 ? 2 : entry == 2 ? 3 : 1;
            const std::int32_t kind = Kind_Of_Record();
            Store_Kind(kind, direction);
            Section_Plane_Show_Range(kind, direction);
            break;
        }
        case IDC_CUT_FLIP:
            PST.Cut.Option = flip_->isChecked() ? 1 : 0;
            Recut();
            break;
        case IDC_CUT_SECTION_ONLY:
            PST.Cut_Section_Only = section_only_->isChecked() ? 1 : 0;
            // Only what is drawn changes, not the plane, so the view is redrawn without
            // Section_Plane_Range.
            Pst_Open_View();
            break;
        case IDC_CUT_DEFAULT:
            // Kind 0 is no known kind, which makes Section_Plane_Init take its default branch.
            PST.Cut.Kind = 0;
            Section_Plane_Init();
            break;
        case IDC_CUT_OK:
        case IDOK: {
            int handled = 0;
            // OK first takes the typed position as Enter would. An empty box or a text that is no
            // number leaves handled at 0, and the dialog stays open for correction.
            Section_Plane_Key(Qt::Key_Return, handled);
            if (handled == 1) close();
            break;
        }
        case IDC_CUT_CANCEL:
        case IDCANCEL:
            // The record is put back before the redraw, so the view shows the restored state. The
            // "off" picture is set when Section_Settings_Cancel returns false.
            if (!Section_Settings_Cancel()) Slice_Button_Image(SLICE_IMAGE_OFF);
            Pst_Open_View();
            close();
            break;
        default: // Apply and the hidden controls do nothing
            break;
        }
    });
}

// The step passed in counts only for the two thumb codes; the others read it from the slider. The
// code is stored first because the section drawing reads it during the redraw.
void Dialog_PST_CUT::Slider_Event(int code, int step) {
    Guarded([&] {
        PST.Cut_Slider_Code = code;
        if (code == SLIDER_THUMB_TRACK) {
            Empty_Sections();
        } else if (code != SLIDER_THUMB_POSITION) {
            if (!slider_->hasFocus()) {
                // Nothing moves without the focus: the slider goes back to the step shown.
                Set_Step(step_, true, false);
                return;
            }
            step = slider_->sliderPosition();
        }
        const double* r = PST.Cut.Range;
        // Position = low end + step / steps * span. With low end -50, span 200 and 100 steps, step
        // 25 gives -50 + 0.25 * 200 = 0. The cast matters: an integer division would give 0 for
        // each step below the last.
        PST.Cut.Range[3] = r[0] + static_cast<double>(step) / Section_Plane_Steps(Kind_Of_Record()) * r[2];
        Show_Position();
        // The slider is left out, as it is moving itself; only the spin has to follow.
        Set_Step(step, false, true);
        Recut();
    });
}

// The counterpart of Slider_Event for the arrows: same formula, but here the slider has to follow.
// No focus is asked for, since the spin cannot take it.
void Dialog_PST_CUT::Spin_Event(int step) {
    Guarded([&] {
        PST.Cut_Slider_Code = SLIDER_THUMB_POSITION;
        const double* r = PST.Cut.Range;
        PST.Cut.Range[3] = r[0] + static_cast<double>(step) / Section_Plane_Steps(Kind_Of_Record()) * r[2];
        Show_Position();
        Set_Step(step, true, false);
        Recut();
    });
}

// The signals are blocked while a value is set. Without this the spin's valueChanged would call
// Spin_Event, which would compute the position again from the rounded step and replace a typed one
// lying between two steps.
void Dialog_PST_CUT::Set_Step(int step, bool slider, bool spin) {
    step_ = step;
    if (slider) {
        const QSignalBlocker block(slider_);
        slider_->setValue(step);
    }
    if (spin) {
        const QSignalBlocker block(spin_);
        spin_->setValue(step);
    }
}

void Dialog_PST_CUT::Show_Position() { position_->setText(Number_Text(PST.Cut.Range[3])); }

// The plane is computed before the view is redrawn; in the other order the view would show the
// previous position.
void Dialog_PST_CUT::Recut() {
    Section_Plane_Range();
    Pst_Open_View();
}

// Takes copies of the record and the slider code before the work. After a failure they go back
// first, then Show_Record sets the controls from them, and the message comes last, so the dialog
// behind the box already shows the restored state.
bool Dialog_PST_CUT::Guarded(const std::function<void()>& work) {
    const PST_Cut_Settings before = PST.Cut;
    const std::int32_t slider_code = PST.Cut_Slider_Code;
    std::string failure;
    const bool ran = Run_Operation([&](const Fatal_Stop_Error& e) { failure = e.what(); }, work);
    if (ran) return true;
    PST.Cut = before;
    PST.Cut_Slider_Code = slider_code;
    Show_Record();
    Show_Error(failure);
    return false;
}

// Unlike Section_Plane_Show_Range it neither sets the range nor recuts. It runs after a failure,
// where repeating that work could fail again outside Guarded.
void Dialog_PST_CUT::Show_Record() {
    const std::int32_t kind = Kind_Of_Record();
    Fill_Directions(kind, Direction_Of_Record());
    const double* r = PST.Cut.Range;
    low_->setText(Number_Text(r[0]));
    high_->setText(Number_Text(r[1]));
    Show_Position();
    const int steps = Section_Plane_Steps(kind);
    {
        const QSignalBlocker block_slider(slider_), block_spin(spin_);
        slider_->setRange(0, steps);
        spin_->setRange(0, steps);
    }
    Set_Step(Section_Plane_Step(r[3], r[0], r[2], steps), true, true);
    flip_->setChecked(PST.Cut.Option == 1);
    section_only_->setChecked(PST.Cut_Section_Only == 1);
}

// True means the key is used up. Otherwise Enter would go on from the line edit to the dialog and
// press OK, and Esc would cancel, closing the dialog instead of only taking or resetting the
// position.
bool Dialog_PST_CUT::Section_Plane_Edit_Proc(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return && key != Qt::Key_Enter &&
        key != Qt::Key_Escape)
        return false;
    // The box never sees these keys; Tab does nothing.
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        Guarded([&] {
            int handled = 0;
            Section_Plane_Key(key, handled);
        });
    return true;
}

bool Dialog_PST_CUT::eventFilter(QObject* watched, QEvent* event) {
    if (watched == position_ && subclassed_ && Section_Plane_Edit_Proc(event)) return true;
    return QDialog::eventFilter(watched, event);
}

// Neither calls the QDialog version, which would hide the window without Close_Window. Both go
// through Command, and the dialog closes by close().
void Dialog_PST_CUT::accept() { Command(IDOK); }
void Dialog_PST_CUT::reject() { Command(IDCANCEL); }

// The base closeEvent is left out on purpose: QDialog's own calls reject(), which would make the
// close box act as Cancel and drop the changes.
void Dialog_PST_CUT::closeEvent(QCloseEvent* event) {
    Close_Window();
    event->accept();
}

void Dialog_PST_CUT::Close_Window() {
    if (closing_) return;
    // Besides stopping a second run, this keeps the destructor away from PST.Cut. Deletion is
    // deferred, and a new dialog may have set the open flag by then.
    closing_ = true;
    // Stored while the window is still shown, before hide().
    Record_Dialog_Frame(*this);
    PST.Cut.Flag = 0;
    PST.Cut_Slider_Code = 0;
    Set_Status_Text(std::string());
    position_->removeEventFilter(this);
    subclassed_ = false;
    // Cleared now and not at the deletion, so that opening again creates a new dialog instead of
    // showing this one.
    if (Instance == this) Instance = nullptr;
    hide();
    // Deferred because closing by OK or Cancel happens inside this object's own Command and
    // Guarded, which still have to return.
    deleteLater();
}

// Controls inside a group box are placed relative to that box, so title, the height of its
// caption, is their top. The other controls use the dialog's coordinates.
void Dialog_PST_CUT::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    const int unit = Section_Plane_Dialog_Row_Height();
    const int button = std::max(Width_Unit(), 60);
    const int title = fontMetrics().height();
    const int inner = w - 2 * Section_Plane_Dialog_Margin;

    // The two lists side by side.
    const int type_height = title + unit + 2 + Section_Plane_Dialog_Margin;
    type_group_->setGeometry(Section_Plane_Dialog_Margin, Section_Plane_Dialog_Margin, inner, type_height);
    // Three margins: left, between and right. With inner 240 each list gets (240 - 15) / 2 = 112,
    // and the direction list takes the odd pixel, 113.
    const int list = (inner - 3 * Section_Plane_Dialog_Margin) / 2;
    kind_->setGeometry(Section_Plane_Dialog_Margin, title, list, unit + 2);
    direction_->setGeometry(2 * Section_Plane_Dialog_Margin + list, title,
                            inner - 3 * Section_Plane_Dialog_Margin - list, unit + 2);

    // Low end, position with its spin, high end; the slider under them.
    const int range_top = 2 * Section_Plane_Dialog_Margin + type_height;
    const int range_height = title + 2 * (unit + 2) + 2 * Section_Plane_Dialog_Margin;
    range_group_->setGeometry(Section_Plane_Dialog_Margin, range_top, inner, range_height);
    // The two labels share what the box, the spin and four margins leave: with inner 240 and a box
    // of 80 that is (240 - 10 - 80 - 18 - 10) / 2 = 61 each. The spin touches the box without a
    // gap.
    const int box = Width_Unit();
    const int label =
        (inner - 2 * Section_Plane_Dialog_Margin - box - Spin_Width - 2 * Section_Plane_Dialog_Margin) / 2;
    low_->setGeometry(Section_Plane_Dialog_Margin, title, label, unit + 2);
    position_->setGeometry(2 * Section_Plane_Dialog_Margin + label, title, box, unit + 2);
    spin_->setGeometry(2 * Section_Plane_Dialog_Margin + label + box, title, Spin_Width, unit + 2);
    high_->setGeometry(3 * Section_Plane_Dialog_Margin + label + box + Spin_Width, title, label, unit + 2);
    slider_->setGeometry(Section_Plane_Dialog_Margin, title + unit + 2 + Section_Plane_Dialog_Margin,
                         inner - 2 * Section_Plane_Dialog_Margin, unit + 2);

    // From the bottom up: SECTION_PLANE_DIALOG_OK and Cancel, section only, flip with Default at its right.
    const int ok_top = h - Section_Plane_Dialog_Margin - unit - 2;
    // With height 245 and rows of 22 the tops are 216 for OK and Cancel, 189 for the section-only
    // box and 160 for Default.
    cancel_->setGeometry(w - Section_Plane_Dialog_Margin - button, ok_top, button, unit + 2);
    ok_->setGeometry(w - Section_Plane_Dialog_Margin - 2 * button, ok_top, button, unit + 2);
    const int only_top = ok_top - Section_Plane_Dialog_Margin - unit;
    section_only_->setGeometry(Section_Plane_Dialog_Margin, only_top, inner, unit);
    const int flip_top = only_top - Section_Plane_Dialog_Margin - unit - 2;
    default_->setGeometry(w - Section_Plane_Dialog_Margin - button, flip_top, button, unit + 2);
    flip_->setGeometry(Section_Plane_Dialog_Margin, flip_top + 1,
                       inner - button - Section_Plane_Dialog_Margin, unit);
}

// On failure the dialog is deleted at once, as it has not been shown, and the message comes after
// the cleanup. The caller owns nothing; a dialog that opened deletes itself on closing.
Dialog_PST_CUT* Section_Plane_Proc(QWidget* owner) {
    auto* dialog = new Dialog_PST_CUT(owner);
    Instance = dialog;
    std::string failure;
    if (!Run_Operation([&](const Fatal_Stop_Error& e) { failure = e.what(); }, [&] { dialog->Start(); })) {
        Instance = nullptr;
        delete dialog;
        PST.Cut.Flag = 0;
        Show_Error(failure);
        return nullptr;
    }
    dialog->show();
    Keep_On_Screen(dialog);
    return dialog;
}

void Section_Plane_Open(QWidget* frame) {
    // Must come first: Section_Plane_Show_Range reads the slice word saved here, and the rollback
    // at the end needs the saved record.
    const bool was_off = Section_Settings_Open();
    if (was_off) Slice_Button_Image(SLICE_IMAGE_ON);
    if (Dialog_PST_CUT* open = Instance.data()) {
        PST.Cut.Flag = 1;
        open->show();
        Keep_On_Screen(open);
        open->raise();
        open->activateWindow();
        return;
    }
    // Reached only when a new dialog is to be created; an open one has returned above and is not
    // asked to close.
    if (Sinks.Close_Modeless) Sinks.Close_Modeless();
    if (Section_Plane_Proc(frame)) return;
    // Nothing opened: the sections and the record as they were.
    Section_Plane_Copy(Section_Settings_Saved, PST.Cut);
    PST.Cut_Word = Section_Slice_Word_Saved;
    // Only undone if this call switched the picture on; sections already shown before keep theirs.
    if (was_off) Slice_Button_Image(SLICE_IMAGE_OFF);
}

Dialog_PST_CUT* Section_Plane_Dialog() { return Instance.data(); }
