/*
 * Shows a friction record as model buttons, value edits and a touch limit, and on OK hands the
 * texts to a check that decides whether the working record changes. The page keeps no record: it
 * fills its controls from one and gives their state back as plain values. Clicks on the model and
 * touch groups decide which edits are visible, while typing in one value edit can refill the
 * other. The dialog puts the page under OK and Cancel and either closes or focuses the field the
 * check refused. Accepting and rejecting share the same closing steps, run before the window is
 * hidden.
 */
#include "ui/conditions/friction_dialog.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/common/typed_field_refusal.h"
#include "ui/conditions/heat_condition_page.h"
#include "ui/process/forming_page_common.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <string>

namespace {

QString FRICTION_DIALOG_Q(const std::string& text) { return QString::fromStdString(text); }

// The picture of a model button: a workpiece pressed on a die, and how the two hold each other:
// Coulomb friction a force against the sliding, constant shear a sheared layer, sticking a bonded
// face, hybrid both.
QPixmap Friction_Picture(int model, QSize size) {
    // The transparent ground lets the button's own face show around the drawing, also while the
    // button is checked. The workpiece spans 0.22 h to 0.62 h, so its lower edge falls exactly on
    // the die's top: at h = 100 both are at 62.
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const QRectF die(2, h * 0.62, w - 4, h * 0.34);
    const QRectF piece(w * 0.12, h * 0.22, w * 0.46, h * 0.4);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(die);
    p.setBrush(QColor(90, 140, 210));
    p.drawRect(piece);
    const qreal face = die.top();
    if (model == 2 || model == 4) {
        // The sheared layer under the workpiece.
        p.setPen(QPen(QColor(200, 120, 30), 1));
        for (qreal x = piece.left(); x < piece.right(); x += 4)
            p.drawLine(QPointF(x, face), QPointF(x + 3, face - 4));
    }
    // Sticking has no sliding, so it gets the bonded line with cross ticks and neither arrow. The
    // other models, hybrid included, get both arrows.
    if (model == 3) {
        p.setPen(QPen(QColor(190, 40, 40), 2));
        p.drawLine(QPointF(piece.left(), face), QPointF(piece.right(), face));
        for (qreal x = piece.left() + 2; x < piece.right(); x += 5)
            p.drawLine(QPointF(x, face - 3), QPointF(x, face + 3));
    } else {
        // The friction force against the sliding to the right.
        p.setPen(QPen(QColor(190, 40, 40), 2));
        const qreal y = face - 2;
        const QPointF tip(piece.left() - 1, y), tail(piece.left() + piece.width() * 0.7, y);
        p.drawLine(tail, tip);
        p.drawLine(tip, tip + QPointF(4, -3));
        p.drawLine(tip, tip + QPointF(4, 3));
        // The sliding.
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        const qreal top = piece.top() - 4;
        p.drawLine(QPointF(piece.left(), top), QPointF(piece.right(), top));
        p.drawLine(QPointF(piece.right(), top), QPointF(piece.right() - 4, top - 3));
        p.drawLine(QPointF(piece.right(), top), QPointF(piece.right() - 4, top + 3));
    }
    const char* symbol = model == 1 ? "\u03bc" : model == 2 ? "m" : model == 3 ? "" : "\u03bc,m";
    if (*symbol) {
        QFont font = p.font();
        // The hybrid symbol is longer and gets a smaller font: at h = 60 it is 13 pixels high, the
        // others 15. The floor of 8 takes over on small buttons: at h = 30 the hybrid size would
        // be 6.
        font.setPixelSize(std::max(8, static_cast<int>(h * (model == 4 ? 0.22 : 0.26))));
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(20, 20, 20));
        p.drawText(QRectF(piece.right(), h * 0.15, w - piece.right(), h * 0.45), Qt::AlignCenter,
                   QString::fromUtf8(symbol));
    }
    return picture;
}

} // namespace

// Creates the controls as children of the page, so Qt deletes them with it. Nothing is placed
// here, since resizeEvent does that, and which edits are visible is settled by the first
// Show_Record or click.
Friction_Page::Friction_Page(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Friction_Page"));
    // Frames first: the controls they frame lie above them.
    model_frame_ = new QGroupBox(this);
    coulomb_frame_ = new QGroupBox(this);
    shear_frame_ = new QGroupBox(this);
    touch_frame_ = new QGroupBox(this);
    model_group_ = new QButtonGroup(this);
    model_group_->setExclusive(true);
    for (int k = 0; k < 4; ++k) {
        models_[k] = new QPushButton(this);
        models_[k]->setCheckable(true);
        // Without this a focused model button inside a dialog would take Enter for itself instead
        // of leaving it to the default button.
        models_[k]->setAutoDefault(false);
        models_[k]->setObjectName(QStringLiteral("Friction_Model_%1").arg(k + 1));
        // The group id is the model number 1 to 4, one more than the array index, so checkedId
        // gives the model directly.
        model_group_->addButton(models_[k], k + 1);
    }
    coulomb_label_ = new QLabel(this);
    coulomb_ = new QLineEdit(this);
    coulomb_->setObjectName(QStringLiteral("Friction_Coulomb"));
    shear_label_ = new QLabel(this);
    factor_ = new QLineEdit(this);
    factor_->setObjectName(QStringLiteral("Friction_Factor"));
    touch_group_ = new QButtonGroup(this);
    touch_group_->setExclusive(true);
    touch_automatic_ = new QRadioButton(this);
    touch_automatic_->setObjectName(QStringLiteral("Friction_Touch_Automatic"));
    touch_user_ = new QRadioButton(this);
    touch_user_->setObjectName(QStringLiteral("Friction_Touch_User"));
    // The ids are the mode constants themselves, so Show_Record can look a button up by the
    // record's mode and Values can read it back without a table.
    touch_group_->addButton(touch_automatic_, FRICTION_TOUCH_AUTOMATIC);
    touch_group_->addButton(touch_user_, FRICTION_TOUCH_USER);
    touch_ = new QLineEdit(this);
    touch_->setObjectName(QStringLiteral("Friction_Touch_Limit"));
    touch_unit_ = new QLabel(QStringLiteral("mm"), this);

    model_frame_->setTitle(Condition_Frame_Text("Friction Model", "마찰 모델"));
    coulomb_frame_->setTitle(Condition_Frame_Text("Coulomb Friction", "쿨롱 마찰"));
    shear_frame_->setTitle(Condition_Frame_Text("Constant Shear Friction", "일정전단 마찰"));
    touch_frame_->setTitle(Condition_Frame_Text("Touch Limit", "접촉한계"));
    touch_automatic_->setText(Condition_Frame_Text("Automatic Generation", "자동생성"));
    touch_user_->setText(Condition_Frame_Text("User Defined", "사용자 정의"));

    // idClicked comes from user clicks and not from setChecked, which is why Show_Record calls the
    // two handlers itself.
    connect(model_group_, &QButtonGroup::idClicked, this, &Friction_Page::Model_Chosen);
    connect(touch_group_, &QButtonGroup::idClicked, this, &Friction_Page::Touch_Chosen);
    // Typing only: a text the page writes itself moves nothing.
    connect(coulomb_, &QLineEdit::textEdited, this, &Friction_Page::Coulomb_Typed);
    connect(factor_, &QLineEdit::textEdited, this, &Friction_Page::Factor_Typed);
}

void Friction_Page::Show_Record(const Friction& record) {
    const Friction_Dialog_Values v = Friction_Dialog_Show(record);
    if (v.Model >= 1 && v.Model <= 4) {
        models_[v.Model - 1]->setChecked(true);
        Model_Chosen(v.Model);
    } else {
        // A model the dialog does not know checks no button.
        model_group_->setExclusive(false);
        // An exclusive group refuses to uncheck its checked button, so exclusivity is off during
        // this loop. Afterwards checkedId is -1 and Values reports model 0.
        for (QPushButton* b : models_) b->setChecked(false);
        model_group_->setExclusive(true);
    }
    // A mode without a button gives null here, and the touch choice then stays as it was.
    if (QAbstractButton* mode = touch_group_->button(v.Touch)) {
        mode->setChecked(true);
        Touch_Chosen();
    }
    // setText does not emit textEdited, so both values appear as the record gives them and neither
    // is recalculated from the other.
    coulomb_->setText(FRICTION_DIALOG_Q(v.Coulomb));
    factor_->setText(FRICTION_DIALOG_Q(v.Factor));
    touch_->setText(FRICTION_DIALOG_Q(v.Touch_Limit));
}

// Texts are returned as typed, hidden edits included, and judging them is left to the caller. A
// group with nothing checked has id -1, which is raised to 0.
Friction_Dialog_Values Friction_Page::Values() const {
    Friction_Dialog_Values v;
    v.Model = std::max(0, model_group_->checkedId());
    v.Touch = std::max(0, touch_group_->checkedId());
    v.Coulomb = coulomb_->text().toStdString();
    v.Factor = factor_->text().toStdString();
    v.Touch_Limit = touch_->text().toStdString();
    return v;
}

// Model 1 shows the Coulomb part, 2 the shear part and 4 both. Model 3 borrows the Coulomb frame
// and label without the edit, so the titles must be set again on each choice: going from 3 to 1
// would otherwise leave "Sticking" above the coefficient. Hidden edits keep their text.
void Friction_Page::Model_Chosen(int model) {
    const bool coulomb = model == 1 || model == 4, shear = model == 2 || model == 4, sticking = model == 3;
    if (coulomb) {
        coulomb_frame_->setTitle(Condition_Frame_Text("Coulomb Friction", "쿨롱 마찰"));
        coulomb_label_->setText(Condition_Frame_Text(" Frictional Coefficient", " 마찰 계수"));
    }
    if (shear) {
        // Korean: the shorter title a model button gives, as the system has it.
        shear_frame_->setTitle(Condition_Frame_Text("Constant Shear Friction", "일정전단"));
        shear_label_->setText(Condition_Frame_Text(" Friction Factor", " 마찰 상수"));
    }
    if (sticking) {
        coulomb_frame_->setTitle(Condition_Frame_Text("Sticking", "접착"));
        coulomb_label_->setText(Condition_Frame_Text(" Sticking", " 접착"));
    }
    coulomb_frame_->setVisible(coulomb || sticking);
    coulomb_label_->setVisible(coulomb || sticking);
    coulomb_->setVisible(coulomb);
    shear_frame_->setVisible(shear);
    shear_label_->setVisible(shear);
    factor_->setVisible(shear);
}

// Reads the radio button instead of taking an id, so the button must be checked before the call,
// as it is after a click and in Show_Record.
void Friction_Page::Touch_Chosen() {
    const bool user = touch_user_->isChecked();
    touch_->setVisible(user);
    touch_unit_->setVisible(user);
}

void Friction_Page::Coulomb_Typed(const QString& text) {
    if (text.isEmpty()) return;
    // A text that is no number yet leaves the partner as it is.
    const std::string partner = Friction_Factor_For(text.toStdString());
    // The factor is refilled even while its edit is hidden, so a later switch to the shear model
    // shows the value belonging to the typed coefficient. As setText is no typing, Factor_Typed is
    // not called back.
    if (!partner.empty()) factor_->setText(FRICTION_DIALOG_Q(partner));
}

void Friction_Page::Factor_Typed(const QString& text) {
    // In the hybrid model the two values are independent.
    if (text.isEmpty() || models_[3]->isChecked()) return;
    const std::string partner = Friction_Coulomb_For(text.toStdString());
    if (!partner.empty()) coulomb_->setText(FRICTION_DIALOG_Q(partner));
}

void Friction_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int H = Condition_Row_Height();
    const int L = 5, T = 5, R = width() - 5;
    // The 25 pixels are a margin of 5 at both ends and three gaps of 5. At a page width of 335, R
    // - L is 325 and w is 75: the buttons start at 10, 90, 170 and 250, and the last ends at 325,
    // 5 before R.
    const int w = (R - L - 25) / 4;
    // In a frame 2 * H high the fields start 17 below its top, so this height leaves 7 below them.
    // Rows lower than 22 fall back to 20.
    const int field = std::max(2 * H - 24, 20);
    model_frame_->setGeometry(L, T, R - L, 3 * H + 5);
    // The picture is 10 smaller than the button each way and is drawn again at every resize, so it
    // is never a scaled copy. The floor of 8 keeps the pixmap from getting an empty size on a very
    // small page.
    const QSize picture(std::max(w - 10, 8), std::max(3 * H - 25, 8));
    for (int k = 0; k < 4; ++k) {
        models_[k]->setGeometry(L + 5 + k * (w + 5), T + 15, w, 3 * H - 15);
        models_[k]->setIcon(QIcon(Friction_Picture(k + 1, picture)));
        models_[k]->setIconSize(picture);
    }
    coulomb_frame_->setGeometry(L, T + 3 * H + 10, R - L, 2 * H);
    // The label ends at R - 95, exactly where the edit begins. Label and edit share this place
    // with the sticking text, which uses the label alone.
    coulomb_label_->setGeometry(L + 5, T + 3 * H + 27, R - 100 - L, field);
    coulomb_->setGeometry(R - 95, T + 3 * H + 27, 65, field);
    shear_frame_->setGeometry(L, T + 5 * H + 15, R - L, 2 * H);
    shear_label_->setGeometry(L + 5, T + 5 * H + 32, R - 100 - L, field);
    factor_->setGeometry(R - 95, T + 5 * H + 32, 65, field);
    // The two choices one above the other, the user's limit and its unit beside the second.
    touch_frame_->setGeometry(L, T + 7 * H + 20, R - L, 3 * H);
    touch_automatic_->setGeometry(L + 5, T + 7 * H + 37, R - L - 10, field);
    // Ends at R - 100, short of the limit edit, so the radio button does not reach under it.
    touch_user_->setGeometry(L + 5, T + 8 * H + 37, R - L - 105, field);
    touch_->setGeometry(R - 95, T + 8 * H + 37, 65, field);
    touch_unit_->setGeometry(R - 30, T + 8 * H + 37, 25, field);
}

// The base constructor has already built the controls and set its own object name, which is
// replaced here.
Friction_Library_Page::Friction_Library_Page(QWidget* parent) : Friction_Page(parent) {
    setObjectName(QStringLiteral("Friction_Library_Page"));
    Library_Page_Ignore_Enter(this);
}

// work_ refers to the caller's record, which must outlive the dialog, while shown_ is a copy taken
// at opening that stays unchanged for the check on OK.
Friction_Property_Dialog::Friction_Property_Dialog(Friction& work, Condition_Dialog_Use use, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      work_(work), shown_(work), use_(use) {
    setObjectName(QStringLiteral("Dialog_Friction"));
    setModal(true);
    if (Menu_Height < 1) Setup_Menu_Height();
    setWindowTitle(Condition_Frame_Text("Friction / Touch Limit...", "마찰 / 접촉한계..."));
    page_ = new Friction_Page(this);
    ok_ = new QPushButton(Condition_Frame_Text("&OK", "확인(&O)"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(Condition_Frame_Text("&Cancel", "취소(&C)"), this);
    // With autoDefault off, Enter still goes to OK when Cancel has the focus.
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &Friction_Property_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &Friction_Property_Dialog::reject);
    page_->Show_Record(work);

    const int W = Condition_Cell_Width(), H = Condition_Row_Height();
    // The size is fixed before the dialog is moved, so it is placed at its final size.
    setFixedSize(3 * W - 10, 13 * H - 3);
    Move_To_Last_Dialog_Place(this, owner ? owner->screen() : nullptr);
}

void Friction_Property_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int H = Condition_Row_Height();
    // The page fills the whole dialog. The buttons were created after it and so lie above it, over
    // the strip its frames leave free: at H = 24 the touch frame ends at 265 and the buttons start
    // at 280.
    page_->setGeometry(0, 0, width(), height());
    const int L = 5, R = width() - 5, B = height() - 5;
    ok_->setGeometry(L, B - H, (R - L) / 2, H);
    // Cancel takes what is left of the width, so an odd pixel is not lost: 301 splits into 150 and
    // 151.
    cancel_->setGeometry(L + (R - L) / 2, B - H, R - L - (R - L) / 2, H);
}

// A check result of 0 keeps the dialog open with the user's texts untouched and moves the focus by
// the refused field's number, or passes null when it matches none of the three.
void Friction_Property_Dialog::accept() {
    int refused = 0;
    if (Friction_Dialog_Check(page_->Values(), shown_, work_, Condition_Dialog_Unit(use_), &refused) == 0) {
        Typed_Field_Focus(refused == FRICTION_FIELD_COULOMB       ? page_->Coulomb_Edit()
                          : refused == FRICTION_FIELD_FACTOR      ? page_->Factor_Edit()
                          : refused == FRICTION_FIELD_TOUCH_LIMIT ? page_->Touch_Edit()
                                                                  : nullptr);
        return;
    }
    // The frame has to be recorded while the window is still up, so this precedes done, which
    // hides it. Condition_Dialog_Closed follows once the dialog is gone from the screen.
    Closing_Steps();
    done(1);
    Condition_Dialog_Closed(use_);
}

// Qt sends Esc and the close box here as well, so they go through the same steps as the Cancel
// button.
void Friction_Property_Dialog::reject() {
    Closing_Steps();
    done(0);
    Condition_Dialog_Closed(use_);
}

void Friction_Property_Dialog::Closing_Steps() {
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
}

// The dialog lives on the stack and exec blocks until done is called, so `work` is referred to
// only during this call.
int Friction_Dialog_Run(Friction& work, Condition_Dialog_Use use, QWidget* owner) {
    Friction_Property_Dialog dialog(work, use, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
