#include "ui/tools/centering_dialog.h"

#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/tools/centering_tool.h"
#include "model/tools/pick_handlers.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

QPointer<Centering_Dialog> current;

enum class Text_Id { Caption, OK, Cancel, Apply, Preview, Undo, Mode1, Mode2, Mode3 };

struct Centering_Dialog_Text_Pair {
    const char* English;
    const char* Korean;
};

// In Text_Id order.
constexpr Centering_Dialog_Text_Pair CENTERING_DIALOG_TEXTS[] = {
    {"Centering", "센터링"},
    {"&OK", "확인(&O)"},
    {"&Cancel", "취소(&C)"},
    {"&Apply", "적용(&A)"},
    {"&Preview", "미리보기(&P)"},
    {"&Undo", "되돌리기(&U)"},
    {"Center to Origin", "중심점을 원점으로"},
    {"Axis to Y-Axis", "축을 Y-축으로"},
    {"Plane to XY-Plane", "면을 XY-면으로"},
};

// The dialog's own texts read in English in every language but Korean.
QString Centering_Dialog_Text(Text_Id id) {
    const Centering_Dialog_Text_Pair& t = CENTERING_DIALOG_TEXTS[static_cast<int>(id)];
    return QString::fromUtf8(English_Or_Korean(t.English, t.Korean, Language_Index));
}

constexpr int CENTERING_DIALOG_PICTURE_W = 142, CENTERING_DIALOG_PICTURE_H = 140;

int Centering_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 21; }

void Centering_Dialog_Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double l = std::hypot(d.x(), d.y());
    if (l < 1) return;
    const QPointF u = d / l, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - 7 * u + 3.5 * n);
    head.lineTo(to - 7 * u - 3.5 * n);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

void Label(QPainter& p, QPointF at, const char* text, const QColor& colour) {
    p.setPen(colour);
    p.drawText(at, QString::fromLatin1(text));
}

// The picture of a mode: the axes in the middle (Y up, X right, Z to the lower left), what the mode
// moves in blue, where it lands in red.
QPixmap Mode_Picture(std::int32_t mode) {
    QPixmap pixmap(CENTERING_DIALOG_PICTURE_W, CENTERING_DIALOG_PICTURE_H);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    const QPointF o(62, 84);
    const QColor axis(90, 90, 90), moved(30, 70, 200), landed(200, 40, 40);
    p.setPen(QPen(axis, 1.2));
    Centering_Dialog_Arrow(p, o, {o.x() + 66, o.y()});
    Centering_Dialog_Arrow(p, o, {o.x(), 8});
    Centering_Dialog_Arrow(p, o, {o.x() - 44, o.y() + 40});
    Label(p, {o.x() + 60, o.y() - 5}, "X", axis);
    Label(p, {o.x() + 5, 16}, "Y", axis);
    Label(p, {o.x() - 52, o.y() + 38}, "Z", axis);
    if (mode == CENTERING_TO_ORIGIN) {
        // A box off the origin, its centre carried onto the origin.
        const QRectF box(84, 20, 44, 34);
        p.setPen(QPen(moved, 1.4, Qt::DashLine));
        p.drawRect(box);
        p.setPen(QPen(landed, 1.6));
        p.drawRect(QRectF(o.x() - 22, o.y() - 17, 44, 34));
        p.setPen(QPen(moved, 1.2));
        Centering_Dialog_Arrow(p, box.center(), {o.x() + 3, o.y() - 3});
        p.setBrush(landed);
        p.drawEllipse(o, 3, 3);
        Label(p, {o.x() - 14, o.y() + 14}, "C", landed);
    } else if (mode == CENTERING_AXIS_TO_Y) {
        // A slanted axis P1-P2 turned onto the Y axis.
        const QPointF p1(98, 100), p2(128, 50);
        p.setPen(QPen(moved, 1.6, Qt::DashLine));
        p.drawLine(p1, p2);
        p.setPen(QPen(landed, 2.2));
        p.drawLine(QPointF(o.x(), o.y() - 8), QPointF(o.x(), o.y() - 62));
        p.setBrush(moved);
        p.setPen(Qt::NoPen);
        p.drawEllipse(p1, 3, 3);
        p.drawEllipse(p2, 3, 3);
        Label(p, {p1.x() + 5, p1.y() + 12}, "P1", moved);
        Label(p, {p2.x() - 22, p2.y() - 4}, "P2", moved);
        p.setPen(QPen(moved, 1.0));
        Centering_Dialog_Arrow(p, {p2.x() - 8, p2.y() - 10}, {o.x() + 6, o.y() - 58});
    } else if (mode == CENTERING_PLANE_TO_XY) {
        // The plane of P1, P2, P3 turned into the XY plane.
        p.setPen(QPen(landed, 1.4));
        p.setBrush(QColor(200, 40, 40, 40));
        p.drawRect(QRectF(o.x(), o.y() - 62, 62, 62));
        const QPointF q1(84, 116), q2(112, 100), q3(124, 124);
        QPainterPath tri;
        tri.moveTo(q1);
        tri.lineTo(q2);
        tri.lineTo(q3);
        tri.closeSubpath();
        p.setPen(QPen(moved, 1.4, Qt::DashLine));
        p.setBrush(QColor(30, 70, 200, 40));
        p.drawPath(tri);
        Label(p, {q1.x() - 14, q1.y() + 12}, "P1", moved);
        Label(p, {q2.x() + 5, q2.y() + 4}, "P2", moved);
        Label(p, {q3.x() - 14, q3.y() + 12}, "P3", moved);
    }
    return pixmap;
}

} // namespace

Centering_Dialog* Centering_Dialog_Current() { return current.data(); }

void Centering_Dialog_Sinks_Install() {
    Centering_Set_Buttons_Sink([] {
        if (current) current->Show_State();
    });
    // The tool's node picks (pick mode 6) go to the centering tool itself.
    Centering_Set_Pick_Handler(Centering_Pick_Node);
}

Centering_Dialog::Centering_Dialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Dialog_Centering");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    current = this;

    picture_ = new QLabel(this);
    picture_->setFrameShape(QFrame::Box);
    list_ = new QComboBox(this);
    separator_ = new QFrame(this);
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    group_ = new QGroupBox(this);
    preview_ = new QPushButton(this);
    undo_ = new QPushButton(this);
    apply_ = new QPushButton(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    ok_->setDefault(true);
    for (QPushButton* b : {preview_, undo_, apply_, ok_, cancel_}) b->setAutoDefault(false);
    ok_->setDefault(true);
    // The group frames the two buttons; they sit above it in the stacking order.
    group_->lower();
    picture_->lower();

    connect(ok_, &QPushButton::clicked, this, [this] { Command(ID_OK); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command(ID_CANCEL); });
    connect(apply_, &QPushButton::clicked, this, [this] { Command(ID_APPLY); });
    connect(preview_, &QPushButton::clicked, this, [this] { Command(ID_PREVIEW); });
    connect(undo_, &QPushButton::clicked, this, [this] { Command(ID_UNDO); });

    Set_Texts();
    // The last mode of the run, the first item at the first opening.
    list_->setCurrentIndex(std::clamp(Centering_Pick.Mode - 1, 0, 2));
    connect(list_, &QComboBox::currentIndexChanged, this, [this](int) { Command(ID_MODE_LIST); });

    setFixedSize(305, Centering_Dialog_Row_Height() + 165);
    Move_To_Last_Dialog_Place(this);
    Keep_On_Screen(this);
    Place_Controls();

    Centering_Open(list_->currentIndex() + 1);
    Show_State();
}

Centering_Dialog::~Centering_Dialog() {
    if (current == this) current = nullptr;
}

QPushButton* Centering_Dialog::Button(int id) const {
    switch (id) {
    case ID_OK:
        return ok_;
    case ID_CANCEL:
        return cancel_;
    case ID_APPLY:
        return apply_;
    case ID_PREVIEW:
        return preview_;
    case ID_UNDO:
        return undo_;
    default:
        return nullptr;
    }
}

void Centering_Dialog::Set_Texts() {
    setWindowTitle(Centering_Dialog_Text(Text_Id::Caption));
    group_->setTitle(Centering_Dialog_Text(Text_Id::Caption));
    ok_->setText(Centering_Dialog_Text(Text_Id::OK));
    cancel_->setText(Centering_Dialog_Text(Text_Id::Cancel));
    apply_->setText(Centering_Dialog_Text(Text_Id::Apply));
    preview_->setText(Centering_Dialog_Text(Text_Id::Preview));
    undo_->setText(Centering_Dialog_Text(Text_Id::Undo));
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItem(Centering_Dialog_Text(Text_Id::Mode1));
    list_->addItem(Centering_Dialog_Text(Text_Id::Mode2));
    list_->addItem(Centering_Dialog_Text(Text_Id::Mode3));
}

void Centering_Dialog::Show_State() {
    const Centering_Buttons_Record& b = Centering_Buttons;
    ok_->setEnabled(b.OK);
    cancel_->setEnabled(b.Cancel);
    apply_->setEnabled(b.Apply);
    preview_->setEnabled(b.Preview);
    undo_->setEnabled(b.Undo);
    const std::int32_t mode = Centering_Pick.Mode;
    if (mode != shown_mode_ && mode >= CENTERING_TO_ORIGIN && mode <= CENTERING_PLANE_TO_XY) {
        shown_mode_ = mode;
        picture_->setPixmap(Mode_Picture(mode));
        const QSignalBlocker quiet(list_);
        list_->setCurrentIndex(mode - 1);
    }
}

void Centering_Dialog::Command(int id) {
    if (closing_) return;
    switch (id) {
    case ID_OK:
    case IDOK:
        Centering_OK();
        Close_Window();
        return;
    case ID_CANCEL:
    case IDCANCEL:
        Centering_Cancel();
        Close_Window();
        return;
    case ID_APPLY:
        Centering_Apply();
        break;
    case ID_PREVIEW:
        Centering_Preview();
        break;
    case ID_UNDO:
        Centering_Undo();
        break;
    case ID_MODE_LIST:
        Centering_Set_Mode(list_->currentIndex() + 1);
        break;
    default:
        return;
    }
    Show_State();
}

void Centering_Dialog::Close_Window() {
    if (closing_) return;
    closing_ = true;
    Record_Dialog_Frame(*this);
    if (current == this) current = nullptr;
    emit Closed();
    close();
}

void Centering_Dialog::closeEvent(QCloseEvent* event) {
    // The close box is Cancel: previews the project does not hold never stay on screen.
    if (!closing_) {
        event->ignore();
        Command(IDCANCEL);
        return;
    }
    QDialog::closeEvent(event);
}

void Centering_Dialog::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc reach the dialog through the program's key routing; without it they act the same.
    if (event->key() == Qt::Key_Escape) {
        Command(IDCANCEL);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Command(IDOK);
        return;
    }
    QDialog::keyPressEvent(event);
}

void Centering_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Place_Controls();
}

void Centering_Dialog::Place_Controls() {
    if (picture_ == nullptr) return;
    const int L = 5, T = 5, R = width() - 5, B = height() - 5;
    const int S = Centering_Dialog_Row_Height(), W = 70;
    picture_->setGeometry(L, T, CENTERING_DIALOG_PICTURE_W, CENTERING_DIALOG_PICTURE_H);
    separator_->setGeometry(L, T + 145, R - L, 2);
    list_->setGeometry(L + 147, T, R - L - 147, S);
    group_->setGeometry(L + 147, T + 137 - 3 * S, R - L - 147, 3 * S + 3);
    preview_->setGeometry(L + 152, T + 135 - 2 * S, R - 5 - (L + 152), S);
    undo_->setGeometry(L + 152, T + 135 - S, R - 5 - (L + 152), S);
    // The three buttons touch at the right end; a text longer than its button (Japanese) widens it
    // to the left, into the free row.
    const int cancel_w = std::max(W + 5, cancel_->sizeHint().width());
    const int ok_w = std::max(W, ok_->sizeHint().width());
    const int apply_w = std::max(W + 5, apply_->sizeHint().width());
    cancel_->setGeometry(R - cancel_w, B - S, cancel_w, S);
    ok_->setGeometry(R - cancel_w - ok_w, B - S, ok_w, S);
    apply_->setGeometry(R - cancel_w - ok_w - apply_w, B - S, apply_w, S);
}
