/*
 * Edits the shared positioner state while the user works, and arms mouse dragging through the
 * Select record. Nearly every control ends in Command, which copies widget values into the state
 * at once or starts an operation; the state, not the widgets, is what the tools work from. The
 * constructor must fill the widgets first, because arming a drag reads the pitch back from them.
 * OK applies the moves and Cancel reverts them, then Close_Window resets the state but carries the
 * user's settings over to the next dialog.
 */
#include "ui/tools/positioner_dialog.h"

#include "base/message_box.h"
#include "base/text_helpers.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/positioner_runs.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/process/forming_page_common.h"
#include "ui/tools/transform_pages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <span>

namespace {

QPointer<Positioner_Dialog> positioner_dialog_current;

// Returns a reference, so assignments through it change the one global state; Close_Window needs
// an explicit copy to keep old values.
Tool_Positioner& State() { return Tool.Positioner_State; }

// The values index POSITIONER_DIALOG_TEXTS, so Pitch, number 9, reads the tenth pair. An entry
// added to only one of the two shifts every later text. The tab titles have their own entries even
// where the words equal a group title.
enum class Positioner_Dialog_Text_Id {
    Caption,
    Direction,
    Chain,
    Upper,
    Lower,
    Positioning,
    Tolerance,
    Translation,
    Rotation,
    Pitch,
    Advanced,
    Basic,
    Apply,
    OK,
    Cancel,
    Tab_Translation,
    Tab_Rotation,
    Tab_Mirror,
};

struct Positioner_Dialog_Text_Pair {
    const char* English;
    const char* Korean;
};

// In Positioner_Dialog_Text_Id order.
constexpr Positioner_Dialog_Text_Pair POSITIONER_DIALOG_TEXTS[] = {
    {"Positioner", "포지셔너"}, {"Direction / Axis set", "방향 / 축 설정"},
    {"Chain", "연동"},          {"Upper", "상부"},
    {"Lower", "하부"},          {"Positioning", "위치 결정"},
    {"Tolerance", "허용오차"},  {"Translation", "이동"},
    {"Rotation", "회전"},       {"Pitch", "피치"},
    {"&Advanced", "고급(&A)"},  {"&Basic", "기본(&B)"},
    {"A&pply", "적용(&P)"},     {"&OK", "확인(&O)"},
    {"&Cancel", "취소(&C)"},    {"Translation", "이동"},
    {"Rotation", "회전"},       {"Mirror", "미러"},
};

// Korean in Korean, English in every other language.
QString Positioner_Dialog_Text(Positioner_Dialog_Text_Id id) {
    const Positioner_Dialog_Text_Pair& t = POSITIONER_DIALOG_TEXTS[static_cast<int>(id)];
    return QString::fromUtf8(English_Or_Korean(t.English, t.Korean, Language_Index));
}

// The unit vectors of the direction codes 1 to 6: +X, +Y, +Z, -X, -Y, -Z.
constexpr double POSITIONER_DIALOG_DIRECTIONS[6][3] = {{1, 0, 0},  {0, 1, 0},  {0, 0, 1},
                                                       {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
constexpr const char* DIRECTION_TEXTS[6] = {"+X", "+Y", "+Z", "-X", "-Y", "-Z"};

// Expects a code from 1 to 6, since code - 1 indexes the table without a check. Code 5 gives (0,
// -1, 0). The axis point always returns to the origin, so choosing a direction also drops an axis
// placed elsewhere.
void Set_Direction_Code(int code) {
    State().Direction_Code = code;
    for (int j = 0; j < 3; ++j) {
        State().Axis_Point[j] = 0.0;
        State().Direction[j] = POSITIONER_DIALOG_DIRECTIONS[code - 1][j];
    }
}

// These two replace one half of a packed word and keep the other. With low 1 and high 0,
// With_High(word, 1) gives low 1 and high 1, so one setting can change without touching its
// neighbour.
std::int32_t With_Low(std::int32_t word, std::int16_t low) { return Model_Word(low, Model_Word_High(word)); }
std::int32_t With_High(std::int32_t word, std::int16_t high) {
    return Model_Word(Model_Word_Low(word), high);
}

// A packed half of 0 unchecks the box, 1 checks it, anything else leaves it.
void Show_Half(QCheckBox* box, std::int16_t half) {
    if (half == 0) box->setChecked(false);
    if (half == 1) box->setChecked(true);
}

// The pictures of the bitmap controls, drawn in code.
enum class Picture { Axes, Auto, Drop, Translation, Rotation };

// Draws a line with a filled head 6 long and 6 wide in the pen's colour. From (0, 0) to (10, 0), u
// is (1, 0) and n is (0, 1), so the head has its tip at (10, 0) and its corners at (4, 3) and (4,
// -3).
void Positioner_Dialog_Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double l = std::hypot(d.x(), d.y());
    // A shorter line gets no head; this also keeps the division below away from a zero length.
    if (l < 1) return;
    const QPointF u = d / l, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - 6 * u + 3 * n);
    head.lineTo(to - 6 * u - 3 * n);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

QPixmap Positioner_Dialog_Draw_Picture(Picture which, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QPointF c(w / 2, h / 2);
    switch (which) {
    case Picture::Axes: {
        // Y up, X towards the lower right, Z towards the lower left; the negative halves dashed.
        const QPointF ends[3] = {{w - 4, h - 6}, {w / 2, 4}, {4, h - 6}};
        const QColor colours[3] = {QColor(200, 30, 30), QColor(30, 150, 30), QColor(30, 60, 200)};
        for (int k = 0; k < 3; ++k) {
            p.setPen(QPen(colours[k], 1.0, Qt::DashLine));
            // The negative half is the end mirrored through the centre: X ending at (66, 64) gives
            // a dashed line to (4, 6).
            p.drawLine(c, c - (ends[k] - c));
            p.setPen(QPen(colours[k], 2.0));
            Positioner_Dialog_Arrow(p, c, ends[k]);
        }
        break;
    }
    case Picture::Auto: {
        // Two dies closing on a block.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 200));
        p.drawRect(QRectF(2, 1, w - 4, 3));
        p.drawRect(QRectF(2, h - 4, w - 4, 3));
        p.setBrush(QColor(220, 140, 40));
        p.drawRect(QRectF(w / 2 - 3, h / 2 - 2, 6, 4));
        p.setPen(QPen(Qt::black, 1.2));
        Positioner_Dialog_Arrow(p, QPointF(w / 4, 5), QPointF(w / 4, h / 2 - 1));
        Positioner_Dialog_Arrow(p, QPointF(3 * w / 4, h - 5), QPointF(3 * w / 4, h / 2 + 1));
        break;
    }
    case Picture::Drop: {
        // A block dropped onto a base.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 200));
        p.drawRect(QRectF(2, h - 4, w - 4, 3));
        p.setBrush(QColor(220, 140, 40));
        p.drawRect(QRectF(w / 2 - 4, 1, 8, 4));
        p.setPen(QPen(Qt::black, 1.2));
        Positioner_Dialog_Arrow(p, QPointF(w / 2, 5), QPointF(w / 2, h - 5));
        break;
    }
    case Picture::Translation:
        p.setPen(QPen(Qt::black, 1.4));
        Positioner_Dialog_Arrow(p, c, QPointF(w - 2, h / 2));
        Positioner_Dialog_Arrow(p, c, QPointF(2, h / 2));
        break;
    case Picture::Rotation: {
        p.setPen(QPen(Qt::black, 1.4));
        // A circle centred in the picture: at 24 x 16 it is 12 wide and starts at (6, 2).
        const QRectF r(w / 2 - h / 2 + 2, 2, h - 4, h - 4);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right. The
        // arc runs from 30 to 310 degrees and leaves a gap at the right for the arrow.
        p.drawArc(r, 30 * 16, 280 * 16);
        Positioner_Dialog_Arrow(p, QPointF(r.center().x() + r.width() / 2 * std::cos(0.9), r.top() + 2),
                                QPointF(r.right(), r.center().y() - 1));
        break;
    }
    }
    return pixmap;
}

// Tooltips, in English in every language.
constexpr const char* TIP_AUTO =
    "Upper/lower dies move along +Y/-Y direction until it has reached its initial contact "
    "position relative to workpiece";
constexpr const char* TIP_DROP =
    "The selected die move along direction set until it has reached its initial contact "
    "position relative to workpiece";
constexpr const char* TIP_TOLERANCE = "The maximum allowable penetration depth of the dies/workpiece";
constexpr const char* TIP_TRANSLATION =
    "Translate an object along direction set whenever it has reached its pitch "
    "using mouse drag";
constexpr const char* TIP_ROTATION = "Rotate an object along axis set whenever it has reached its pitch "
                                     "using mouse drag";

// Cuts the text at 261 characters, the same limit the fields are given as their maximum length.
std::string Positioner_Dialog_Text_Of(const QLineEdit* edit) { return edit->text().left(261).toStdString(); }

// A field that is on and holds no number, as the reader of typed numbers judges it (an empty
// tolerance stands for its default): the box that names the field, the focus back on it, true. The
// value in use stays.
bool Typed_Field_Refused(const QCheckBox* box, QLineEdit* edit, Positioner_Dialog_Text_Id label,
                         bool empty_allowed = false) {
    // A value that is switched off is not in use, so bad text in it must not block an operation.
    if (!box->isChecked() || !edit->isEnabled()) return false;
    const std::string text = Positioner_Dialog_Text_Of(edit);
    // Only the tolerance passes empty_allowed. A field of spaces counts as empty here, so it is
    // not refused.
    if (empty_allowed && text.find_first_not_of(' ') == std::string::npos) return false;
    const Typed_Field field{Positioner_Dialog_Text(label).toStdString(), Typed_Any()};
    const Typed_Number reading = Typed_Number_Read(text, field, Language_Index);
    if (reading) return false;
    Typed_Refusal_Show(reading.Refusal);
    // The focus moves after the message has been shown, and the whole text is selected so that the
    // next typing replaces it.
    edit->setFocus();
    edit->selectAll();
    return true;
}

void Show_Failure(const Fatal_Stop_Error& e) {
    Hook_Message_Box(e.what(), MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

} // namespace

std::string Positioner_Number_Text(double value) { return Trimmed_Fixed_Text(value, 5); }

std::optional<double> Positioner_Read_Number(const std::string& text) { return Typed_Number_Value(text); }

Positioner_Dialog* Positioner_Dialog_Current() { return positioner_dialog_current.data(); }

Positioner_Dialog::Positioner_Dialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Dialog_Positioner");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    // Set at the start of construction, so code called from the rest of the constructor can
    // already reach the dialog through Positioner_Dialog_Current.
    positioner_dialog_current = this;

    // The direction group: the picture with the six buttons around it.
    direction_group_ = new QGroupBox(this);
    auto* dg = new QGridLayout(direction_group_);
    picture_ = new QLabel(direction_group_);
    picture_->setPixmap(Positioner_Dialog_Draw_Picture(Picture::Axes, QSize(70, 70)));
    picture_->setAlignment(Qt::AlignCenter);
    for (int k = 0; k < 6; ++k) {
        direction_[k] = new QRadioButton(QString::fromLatin1(DIRECTION_TEXTS[k]), direction_group_);
        // The six identifiers are consecutive and follow the order of the direction table, so k
        // alone links button, identifier and vector.
        connect(direction_[k], &QRadioButton::clicked, this, [this, k] { Command(ID_DIRECTION_FIRST + k); });
    }
    dg->addWidget(direction_[1], 0, 1, Qt::AlignCenter);  // +Y
    dg->addWidget(direction_[3], 1, 0);                   // -X
    // The picture spans two rows so that opposite directions face each other across it: +X at the
    // lower right, -X at the upper left, as the axes are drawn.
    dg->addWidget(picture_, 1, 1, 2, 1, Qt::AlignCenter); // the axes
    dg->addWidget(direction_[5], 1, 2);                   // -Z
    dg->addWidget(direction_[2], 2, 0);                   // +Z
    dg->addWidget(direction_[0], 2, 2);                   // +X
    dg->addWidget(direction_[4], 3, 1, Qt::AlignCenter);  // -Y

    chain_group_ = new QGroupBox(this);
    auto* cg = new QHBoxLayout(chain_group_);
    chain_upper_ = new QCheckBox(chain_group_);
    chain_lower_ = new QCheckBox(chain_group_);
    cg->addWidget(chain_upper_);
    cg->addWidget(chain_lower_);
    connect(chain_upper_, &QCheckBox::clicked, this, [this] { Command(ID_CHAIN_UPPER); });
    connect(chain_lower_, &QCheckBox::clicked, this, [this] { Command(ID_CHAIN_LOWER); });

    auto picture_button = [this](Picture which) {
        auto* b = new QPushButton(this);
        b->setIcon(QIcon(Positioner_Dialog_Draw_Picture(which, QSize(24, 16))));
        b->setIconSize(QSize(24, 16));
        return b;
    };
    auto tool_button = [this](Picture which) {
        auto* b = new QToolButton(this);
        b->setIcon(QIcon(Positioner_Dialog_Draw_Picture(which, QSize(24, 16))));
        b->setIconSize(QSize(24, 16));
        // Checkable, unlike the buttons above, because these two show which drag is armed;
        // Show_Drag_Buttons sets the mark.
        b->setCheckable(true);
        return b;
    };
    auto edit = [this]() {
        auto* e = new QLineEdit(this);
        e->setMaxLength(261);
        e->setFixedWidth(70);
        return e;
    };

    positioning_group_ = new QGroupBox(this);
    auto* pg = new QGridLayout(positioning_group_);
    auto_ = picture_button(Picture::Auto);
    drop_ = picture_button(Picture::Drop);
    tolerance_box_ = new QCheckBox(this);
    tolerance_ = edit();
    tolerance_unit_ = new QLabel(QStringLiteral(" mm"), this);
    pg->addWidget(auto_, 0, 0);
    pg->addWidget(drop_, 0, 1);
    pg->addWidget(tolerance_box_, 1, 0);
    pg->addWidget(tolerance_, 1, 1);
    pg->addWidget(tolerance_unit_, 1, 2);
    connect(auto_, &QPushButton::clicked, this, [this] { Command(ID_AUTO); });
    connect(drop_, &QPushButton::clicked, this, [this] { Command(ID_DROP); });
    connect(tolerance_box_, &QCheckBox::clicked, this, [this] { Command(ID_TOLERANCE_BOX); });
    // Each keystroke updates the state quietly; a text that is no number is reported only when
    // editing ends, so half-typed numbers raise no message.
    connect(tolerance_, &QLineEdit::textEdited, this, [this] { Command(ID_TOLERANCE); });
    // Leaving a field with a text that is no number tells it there and then.
    connect(tolerance_, &QLineEdit::editingFinished, this, [this] {
        // A closing dialog takes the focus from its fields, which can end the editing; closing_
        // keeps a message from appearing then.
        if (!closing_)
            Typed_Field_Refused(tolerance_box_, tolerance_, Positioner_Dialog_Text_Id::Tolerance, true);
    });

    translation_group_ = new QGroupBox(this);
    auto* tg = new QHBoxLayout(translation_group_);
    translation_ = tool_button(Picture::Translation);
    pitch_trans_box_ = new QCheckBox(this);
    pitch_trans_ = edit();
    pitch_trans_unit_ = new QLabel(QStringLiteral(" mm"), this);
    tg->addWidget(translation_);
    tg->addWidget(pitch_trans_box_);
    tg->addWidget(pitch_trans_);
    tg->addWidget(pitch_trans_unit_);
    connect(translation_, &QToolButton::clicked, this, [this] { Command(ID_TRANSLATION); });
    connect(pitch_trans_box_, &QCheckBox::clicked, this, [this] { Command(ID_PITCH_TRANS_BOX); });
    connect(pitch_trans_, &QLineEdit::textEdited, this, [this] { Command(ID_PITCH_TRANS); });
    connect(pitch_trans_, &QLineEdit::editingFinished, this, [this] {
        if (!closing_) Typed_Field_Refused(pitch_trans_box_, pitch_trans_, Positioner_Dialog_Text_Id::Pitch);
    });

    rotation_group_ = new QGroupBox(this);
    auto* rg = new QHBoxLayout(rotation_group_);
    rotation_ = tool_button(Picture::Rotation);
    pitch_rotate_box_ = new QCheckBox(this);
    pitch_rotate_ = edit();
    pitch_rotate_unit_ = new QLabel(QString::fromUtf8(" °"), this);
    rg->addWidget(rotation_);
    rg->addWidget(pitch_rotate_box_);
    rg->addWidget(pitch_rotate_);
    rg->addWidget(pitch_rotate_unit_);
    connect(rotation_, &QToolButton::clicked, this, [this] { Command(ID_ROTATION); });
    connect(pitch_rotate_box_, &QCheckBox::clicked, this, [this] { Command(ID_PITCH_ROTATE_BOX); });
    connect(pitch_rotate_, &QLineEdit::textEdited, this, [this] { Command(ID_PITCH_ROTATE); });
    connect(pitch_rotate_, &QLineEdit::editingFinished, this, [this] {
        if (!closing_)
            Typed_Field_Refused(pitch_rotate_box_, pitch_rotate_, Positioner_Dialog_Text_Id::Pitch);
    });

    layout_ = new QPushButton(this);
    apply_ = new QPushButton(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    layout_->setAutoDefault(false);
    apply_->setAutoDefault(false);
    connect(layout_, &QPushButton::clicked, this, [this] { Command(ID_LAYOUT); });
    connect(ok_, &QPushButton::clicked, this, [this] { Command(ID_OK); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command(ID_CANCEL); });

    tabs_ = new QTabWidget(this);
    for (int k = 0; k < 3; ++k) {
        // Pages are created with the numbers 1 to 3, while tabs and pages_ count from 0.
        pages_[k] = new Transform_Page(k + 1);
        tabs_->addTab(pages_[k], QString());
        // A page's close request keeps the moves: it passes false, so nothing is reverted.
        connect(pages_[k], &Transform_Page::Close_Requested, this, [this] { Close_Window(false); });
    }
    // With Menu_Height at 22 or less this is 8 * 22 + 40 = 216.
    tabs_->setMinimumHeight(8 * std::max(Menu_Height, 22) + 40);

    auto* top = new QGridLayout();
    top->addWidget(direction_group_, 0, 0, 3, 1);
    top->addWidget(positioning_group_, 0, 1);
    top->addWidget(translation_group_, 1, 1);
    top->addWidget(rotation_group_, 2, 1);
    top->addWidget(chain_group_, 3, 0);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(layout_);
    buttons->addStretch(1);
    buttons->addWidget(apply_);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(5, 5, 5, 5);
    all->addLayout(top);
    all->addLayout(buttons);
    all->addWidget(tabs_);
    // The dialog follows its layout's size hint, so hiding or showing the tabs in Switch_Layout
    // shrinks or enlarges it without further code.
    all->setSizeConstraint(QLayout::SetFixedSize);

    Set_Texts();
    auto_->setToolTip(QString::fromUtf8(TIP_AUTO));
    drop_->setToolTip(QString::fromUtf8(TIP_DROP));
    tolerance_box_->setToolTip(QString::fromUtf8(TIP_TOLERANCE));
    translation_->setToolTip(QString::fromUtf8(TIP_TRANSLATION));
    rotation_->setToolTip(QString::fromUtf8(TIP_ROTATION));

    Move_To_Last_Dialog_Place(this);
    // Saved before any drag is armed, so that Close_Window can put back the mouse setting found at
    // opening.
    saved_mouse_ = Select.Mouse;

    // Must come before the commands below: they read check boxes and fields back into the state,
    // and unfilled widgets would overwrite the kept settings.
    Fill_Values();
    // The start: +Y, page 0, the layout last shown, the translation drag armed.
    Set_Direction_Code(2);
    direction_[1]->setChecked(true);
    // setChecked emits no clicked, so the command is sent by hand; ID_DIRECTION_FIRST + 1 gives
    // code 2, which is +Y.
    Command(ID_DIRECTION_FIRST + 1);
    current_page_ = 0;
    tabs_->setCurrentIndex(0);
    // Connected after the start page is set, so that page is handled once, by the explicit call
    // that follows.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { Page_Changed(tab); });
    Page_Changed(0);
    layout_->setEnabled(true);
    apply_->setEnabled(false);
    // Reduces the value to -1 or 1, with 0 becoming 1. The value names the layout that
    // Switch_Layout will show next: 1 shows the tabs, -1 hides them.
    State().Advanced = State().Advanced < 0 ? -1 : 1;
    Switch_Layout();
    // Runs after the page calls above, which arm picking for a page, so the translation drag is
    // what stays armed at the start.
    Arm_Drag(false);
    State().Active = 1;
    // Drawn after Active is set, so the redraw already finds the positioner in use.
    Positioner_Redraw_Stage();
}

Positioner_Dialog::~Positioner_Dialog() {
    // Clears the pointer only while it still names this dialog, so a newer dialog keeps its entry.
    if (positioner_dialog_current == this) positioner_dialog_current = nullptr;
}

void Positioner_Dialog::Set_Texts() {
    setWindowTitle(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Caption));
    direction_group_->setTitle(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Direction));
    chain_group_->setTitle(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Chain));
    chain_upper_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Upper));
    chain_lower_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Lower));
    positioning_group_->setTitle(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Positioning));
    tolerance_box_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Tolerance));
    translation_group_->setTitle(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Translation));
    rotation_group_->setTitle(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Rotation));
    pitch_trans_box_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Pitch));
    pitch_rotate_box_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Pitch));
    apply_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Apply));
    ok_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::OK));
    cancel_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Cancel));
    tabs_->setTabText(0, Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Tab_Translation));
    tabs_->setTabText(1, Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Tab_Rotation));
    tabs_->setTabText(2, Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Tab_Mirror));
    for (Transform_Page* p : pages_) p->Set_Texts();
}

void Positioner_Dialog::Fill_Values() {
    // The sign of the stored tolerance is its on/off mark, so the field shows the magnitude: -0.5
    // appears as 0.5 with the box unchecked.
    tolerance_->setText(QString::fromStdString(Positioner_Number_Text(std::abs(State().Tolerance))));
    pitch_trans_->setText(QString::fromStdString(Positioner_Number_Text(State().PitchTrans)));
    pitch_rotate_->setText(QString::fromStdString(Positioner_Number_Text(State().PitchRotate)));
    // A zero or negative tolerance, and a positive one below this limit, counts as off.
    const bool on = State().Tolerance >= 4.5341508325691393e-13;
    tolerance_box_->setChecked(on);
    tolerance_->setEnabled(on);
    tolerance_unit_->setEnabled(on);
    // Pitch holds the translation switch in its low half and the rotation switch in its high half;
    // Chain holds Lower in the low half and Upper in the high half.
    Show_Half(pitch_trans_box_, Model_Word_Low(State().Pitch));
    Show_Half(pitch_rotate_box_, Model_Word_High(State().Pitch));
    Show_Half(chain_upper_, Model_Word_High(State().Chain));
    Show_Half(chain_lower_, Model_Word_Low(State().Chain));
    // Taken from the boxes and not from the packed halves, because Show_Half may leave a box as it
    // was.
    pitch_trans_->setEnabled(pitch_trans_box_->isChecked());
    pitch_trans_unit_->setEnabled(pitch_trans_box_->isChecked());
    pitch_rotate_->setEnabled(pitch_rotate_box_->isChecked());
    pitch_rotate_unit_->setEnabled(pitch_rotate_box_->isChecked());
}

// isVisibleTo leaves the dialog's own visibility out, so the answer also holds before the dialog
// is shown.
bool Positioner_Dialog::Advanced_Shown() const { return tabs_->isVisibleTo(this); }

void Positioner_Dialog::Read_Direction() {
    for (int k = 0; k < 6; ++k)
        if (direction_[k]->isChecked()) {
            Set_Direction_Code(k + 1);
            return;
        }
    // With no button checked, the direction falls back to +Y.
    Set_Direction_Code(2);
}

// Entry point for the controls and for code that acts in their place. Commands for boxes and
// fields read the current widget values, so calling one again only copies the same values once
// more; Arm_Drag relies on this.
void Positioner_Dialog::Command(int id) {
    Tool_Positioner& t = State();
    switch (id) {
    case ID_AUTO:
        // Stops before the operation starts, which would otherwise run with the last valid
        // tolerance instead of the text in the field.
        if (Typed_Field_Refused(tolerance_box_, tolerance_, Positioner_Dialog_Text_Id::Tolerance, true))
            return;
        Run_Operation(Show_Failure, [] { Positioner_Auto(); });
        return;
    case ID_DROP:
        if (Typed_Field_Refused(tolerance_box_, tolerance_, Positioner_Dialog_Text_Id::Tolerance, true))
            return;
        // Takes the direction from the checked button again and puts the axis point back at the
        // origin before the drop.
        Read_Direction();
        Run_Operation(Show_Failure, [] { Positioner_Drop_Selected(); });
        return;
    case ID_TRANSLATION:
        Arm_Drag(false);
        return;
    case ID_ROTATION:
        Arm_Drag(true);
        return;
    case ID_TOLERANCE_BOX: {
        const bool on = tolerance_box_->isChecked();
        // Switching off keeps the magnitude for later: 0.5 becomes -0.5, and checking the box
        // again gives 0.5.
        t.Tolerance = on ? std::abs(t.Tolerance) : -std::abs(t.Tolerance);
        tolerance_->setEnabled(on);
        tolerance_unit_->setEnabled(on);
        return;
    }
    case ID_TOLERANCE: {
        const std::string text = Positioner_Dialog_Text_Of(tolerance_);
        if (text.empty()) {
            // An emptied field stands for 0.001, which is also why an empty tolerance is not
            // refused.
            t.Tolerance = 0.001;
            return;
        }
        // A text that is no number (yet) keeps the tolerance in use.
        const std::optional<double> typed = Positioner_Read_Number(text);
        if (!typed) return;
        // The typed sign is dropped because the stored sign means on or off: typing -0.2 with the
        // tolerance on stores 0.2.
        const double v = std::abs(*typed);
        t.Tolerance = t.Tolerance < 0 ? -v : v;
        return;
    }
    case ID_PITCH_TRANS_BOX:
    case ID_PITCH_ROTATE_BOX: {
        Read_Direction();
        const bool trans = id == ID_PITCH_TRANS_BOX;
        QCheckBox* box = trans ? pitch_trans_box_ : pitch_rotate_box_;
        const std::int16_t half = box->isChecked() ? 1 : 0;
        // Writes only the half of this drag, so the other pitch stays switched as it was.
        t.Pitch = trans ? With_Low(t.Pitch, half) : With_High(t.Pitch, half);
        (trans ? pitch_trans_ : pitch_rotate_)->setEnabled(half == 1);
        (trans ? pitch_trans_unit_ : pitch_rotate_unit_)->setEnabled(half == 1);
        return;
    }
    case ID_PITCH_TRANS:
        Read_Direction();
        // A text that is not yet a number, such as a lone minus sign, leaves the pitch in use
        // unchanged.
        t.PitchTrans = Positioner_Read_Number(Positioner_Dialog_Text_Of(pitch_trans_)).value_or(t.PitchTrans);
        return;
    case ID_PITCH_ROTATE:
        Read_Direction();
        t.PitchRotate =
            Positioner_Read_Number(Positioner_Dialog_Text_Of(pitch_rotate_)).value_or(t.PitchRotate);
        return;
    case ID_CHAIN_UPPER:
        t.Chain = With_High(t.Chain, chain_upper_->isChecked() ? 1 : 0);
        return;
    case ID_CHAIN_LOWER:
        t.Chain = With_Low(t.Chain, chain_lower_->isChecked() ? 1 : 0);
        return;
    case ID_LAYOUT:
        Switch_Layout();
        return;
    case ID_OK:
    case IDOK:
        // The moves are applied while the state is intact, since Close_Window resets it.
        Positioner_Apply();
        Close_Window(false);
        return;
    case ID_CANCEL:
    case IDCANCEL:
        // Reverted here, so Close_Window is told false and does not revert a second time.
        Positioner_Revert();
        Close_Window(false);
        return;
    default:
        // Maps the consecutive identifiers to codes 1 to 6: ID_DIRECTION_FIRST + 4 gives code 5,
        // which is -Y.
        if (id >= ID_DIRECTION_FIRST && id < ID_DIRECTION_FIRST + 6)
            Set_Direction_Code(id - ID_DIRECTION_FIRST + 1);
        return; // "A&pply" and anything else: nothing
    }
}

void Positioner_Dialog::Page_Changed(int tab) {
    // QTabWidget reports -1 when no tab is current, and pages_ has entries 0 to 2 only.
    if (tab < 0 || tab > 2) return;
    current_page_ = tab;
    // Points picked for the previous page are cleared before picking is armed for the new page and
    // its chosen option.
    Transform_Points_Clear();
    Transform_Arm_Picking(tab, pages_[tab]->Option_Box()->currentIndex());
    Show_Drag_Buttons();
}

void Positioner_Dialog::Switch_Layout() {
    Tool_Positioner& t = State();
    // The button names the layout it leads to, not the one on screen: with the tabs hidden it
    // reads Advanced, with them shown Basic.
    if (t.Advanced < 1) {
        tabs_->hide();
        layout_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Advanced));
    } else {
        tabs_->show();
        layout_->setText(Positioner_Dialog_Text(Positioner_Dialog_Text_Id::Basic));
        Transform_Arm_Picking(current_page_, pages_[current_page_]->Option_Box()->currentIndex());
        Show_Drag_Buttons();
    }
    // Turns the sign so that the next call shows the other layout. While the tabs are visible the
    // value is therefore -1.
    t.Advanced = -t.Advanced;
}

void Positioner_Dialog::Arm_Drag(bool rotation) {
    // A pitch that is no number is told before the drag is armed (the drag would move by the old one).
    if (Typed_Field_Refused(rotation ? pitch_rotate_box_ : pitch_trans_box_,
                            rotation ? pitch_rotate_ : pitch_trans_, Positioner_Dialog_Text_Id::Pitch)) {
        // A click has already toggled the tool button by itself; this sets both marks back to the
        // drag that is really armed.
        Show_Drag_Buttons();
        return;
    }
    Tool_Positioner& t = State();
    // A page's transform still in progress is ended first: its window is invalidated, the low half
    // of the mode is cleared while the high half stays, and the points are published again.
    if (Model_Word_Low(t.Transform_Mode) != 0) {
        if (Transform_Window_Alive(t.Drag_Window.Window)) Transform_Invalidate(t.Drag_Window.Window);
        t.Transform_Mode = Model_Word(0, Model_Word_High(t.Transform_Mode));
        Transform_Points_Publish();
    }
    Read_Direction();
    // Runs the box and field commands as if the user had used them, so the drag starts with the
    // pitch and switch the dialog shows.
    Command(rotation ? ID_PITCH_ROTATE_BOX : ID_PITCH_TRANS_BOX);
    Command(rotation ? ID_PITCH_ROTATE : ID_PITCH_TRANS);
    // The selection state is reset first, and the pick mode is set after it. Tool 0 leaves the
    // mode, 8888 for translation or 9999 for rotation, to say which drag is armed.
    Set_Select_State(0);
    Select.Pick_Mode = rotation ? 9999 : 8888;
    Select.Pick_Tool = 0;
    Show_Drag_Buttons();
}

// Derives both marks from Select.Pick_Mode, so neither button is marked once picking has been
// armed for something else.
void Positioner_Dialog::Show_Drag_Buttons() {
    translation_->setChecked(Select.Pick_Mode == 8888);
    rotation_->setChecked(Select.Pick_Mode == 9999);
}

void Positioner_Dialog::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc reach the dialog through the program's key routing; without it they act the same.
    if (event->key() == Qt::Key_Escape) {
        // The key is not passed on, so QDialog does not act on Esc a second time.
        Command(IDCANCEL);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Command(IDOK);
        return;
    }
    QDialog::keyPressEvent(event);
}

void Positioner_Dialog::closeEvent(QCloseEvent* event) {
    // The title-bar close discards the moves, as Cancel does.
    if (!closing_) {
        event->ignore();
        Close_Window(true);
        return;
    }
    QDialog::closeEvent(event);
}

void Positioner_Dialog::Close_Window(bool revert) {
    // The shutdown runs once; further requests return here.
    if (closing_) return;
    // Reverting comes first, while the positioner's state has not yet been reset.
    if (revert) Positioner_Revert();
    closing_ = true;
    Record_Dialog_Frame(*this);
    Init_Module_Select(0);
    Set_Status_Text(std::string());
    State().Active = 0;
    State().Dialog_Window = 0;
    // Must precede the reset below, while the state still names the window of the drag; that
    // window may already be gone, hence the check.
    if (Transform_Window_Alive(State().Drag_Window.Window)) Transform_Invalidate(State().Drag_Window.Window);
    Select.Mouse = saved_mouse_;
    // The persisted values survive the reset of the positioner's state; the layout is kept as the one
    // shown last.
    const Tool_Positioner kept = State();
    Tool_Reset_Positioner(Tool);
    // The sign is turned back from the next layout to the one on screen: with the tabs visible the
    // value is -1, so 1 is kept, and the next dialog's first Switch_Layout shows the tabs again.
    State().Advanced = -kept.Advanced;
    State().Chain = kept.Chain;
    State().Pitch = kept.Pitch;
    State().PitchRotate = kept.PitchRotate;
    State().PitchTrans = kept.PitchTrans;
    // Kept with its sign, so a tolerance that was switched off stays off in the next dialog.
    State().Tolerance = kept.Tolerance;
    if (positioner_dialog_current == this) positioner_dialog_current = nullptr;
    // Emitted after the state is reset and before close(), so receivers see the final state while
    // the dialog still exists.
    emit Closed();
    close();
}
