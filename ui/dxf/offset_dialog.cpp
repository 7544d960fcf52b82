/*
 * Builds and runs the modal dialog that edits one profile's offset. The constructor creates the
 * controls, loads them from DXF and the language texts, and fixes the window's size and place,
 * while resizeEvent gives the controls their rectangles. Both use the units u_ and h_, copied
 * once, so that size and layout agree. An accepted OK and a cancel both pass through Closing_Steps
 * before done; a refused OK does neither and leaves the dialog open.
 */
#include "ui/dxf/offset_dialog.h"

#include "model/dxf/dxf_module.h"
#include "model/dxf/profile_offset.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The dialog's picture, 115 x 100: a profile, its copy shifted along x, and the offset between them.
QPixmap Offset_Picture() {
    // The outline is 40 wide and spans y 14 to 82, with y growing downward. Drawn at x 8 and x 60
    // it shows an offset of 52, which is the length of the dimension line.
    QPixmap picture(115, 100);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 48), blue(52, 101, 164), pale(220, 232, 246), green(78, 154, 6);
    auto profile = [](double x) {
        QPainterPath path;
        path.moveTo(x, 82);
        path.lineTo(x + 40, 82);
        path.lineTo(x + 40, 52);
        path.quadTo(x + 40, 36, x + 26, 30);
        path.lineTo(x + 26, 14);
        path.lineTo(x, 14);
        path.closeSubpath();
        return path;
    };
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawPath(profile(8));
    p.setPen(QPen(blue, 1.5));
    p.setBrush(pale);
    p.drawPath(profile(60));
    // The dimension line from the first profile's left side to the copy's.
    p.setPen(QPen(green, 1));
    p.drawLine(QPointF(8, 86), QPointF(8, 96));
    p.drawLine(QPointF(60, 86), QPointF(60, 96));
    p.drawLine(QPointF(8, 92), QPointF(60, 92));
    QPainterPath head;
    head.moveTo(60, 92);
    head.lineTo(54, 89);
    head.lineTo(54, 95);
    head.closeSubpath();
    p.fillPath(head, green);
    return picture;
}

// The rectangle is used as left, top, width and height, not as two corners.
void Place(QWidget* w, int control, int width, int height, int u, int h) {
    int r[4];
    DXF_Offset_Control_Rect(control, width, height, u, h, r);
    w->setGeometry(r[0], r[1], r[2], r[3]);
    w->show();
}

} // namespace

DXF_Offset_Dialog::DXF_Offset_Dialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Dialog_DXF_Offset"));
    setModal(true);
    // This must come before h_ is copied, because the client size and the control rectangles are
    // computed from that copy.
    if (Menu_Height < 1) Setup_Menu_Height();
    u_ = Dialog_Placement.W;
    h_ = Menu_Height;

    // Group boxes first: the controls they frame lie above them.
    id_group_ = new QGroupBox(this);
    offset_group_ = new QGroupBox(this);
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setPixmap(Offset_Picture());
    separator_ = new QFrame(this);
    separator_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    id_text_ = new QLabel(this);
    id_text_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    id_text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit_ = new QLineEdit(this);
    ok_ = new QPushButton(this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(this);
    // Without this, Cancel would become the default button while it has the focus, and Enter would
    // press it.
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &DXF_Offset_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &DXF_Offset_Dialog::reject);

    const DXF_Offset_Texts& t = DXF_Offset_Dialog_Texts(Language_Index);
    setWindowTitle(QString::fromUtf8(t.Caption));
    id_group_->setTitle(QString::fromUtf8(t.ID_Group));
    offset_group_->setTitle(QString::fromUtf8(t.Offset_Group));
    ok_->setText(QString::fromUtf8(t.OK));
    cancel_->setText(QString::fromUtf8(t.Cancel));
    id_text_->setText(QString::fromStdString(DXF_Offset_ID_Text(DXF.Offset_ID)));
    edit_->setText(QString::fromStdString(DXF_Offset_Value_Text(DXF.Offset_Value)));

    int width = 0, height = 0;
    DXF_Offset_Client_Size(u_, h_, width, height);
    setFixedSize(width, height);
    // At the saved place of the last dialog, kept on the screen.
    QPoint at(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]);
    // screenAt gives null when the saved point lies on no screen, for instance after a monitor was
    // unplugged; the primary screen then serves.
    if (const QScreen* screen = QGuiApplication::screenAt(at) ? QGuiApplication::screenAt(at)
                                                              : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // QRect's right() is left + width - 1, hence the + 1: an area of 0 to 1919 and a width of
        // 400 allow x up to 1520. The max keeps the upper bound from falling below the lower one,
        // which std::clamp requires; a dialog wider than the area sits at its left edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - width)));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height)));
    }
    move(at);
    edit_->setFocus();
    edit_->selectAll();
}

// Qt delivers a resize event before the first show, so the controls get their first geometry here
// and not in the constructor.
void DXF_Offset_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    Place(picture_, OFFSET_PICTURE, w, h, u_, h_);
    Place(separator_, OFFSET_SEPARATOR, w, h, u_, h_);
    Place(id_group_, OFFSET_ID_GROUP, w, h, u_, h_);
    Place(id_text_, OFFSET_ID_TEXT, w, h, u_, h_);
    Place(offset_group_, OFFSET_VALUE_GROUP, w, h, u_, h_);
    Place(edit_, OFFSET_VALUE_EDIT, w, h, u_, h_);
    Place(ok_, OFFSET_OK, w, h, u_, h_);
    Place(cancel_, OFFSET_CANCEL, w, h, u_, h_);
}

void DXF_Offset_Dialog::accept() {
    // The byte array has to stay a named local, since the check receives only a view into it.
    const QByteArray text = edit_->text().toUtf8();
    if (!DXF_Offset_Accept(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))) {
        edit_->setFocus();
        return;
    }
    Closing_Steps();
    done(1);
}

void DXF_Offset_Dialog::reject() {
    Closing_Steps();
    done(0);
}

// Runs before done, which hides the dialog.
void DXF_Offset_Dialog::Closing_Steps() {
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
}

int DXF_Offset_Dialog_Run(QWidget* owner) {
    DXF_Offset_Dialog dialog(owner);
    return dialog.exec() == 1 ? 1 : 0;
}
