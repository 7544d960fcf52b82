/*
 * Edits one layer exponent in a fixed-size modal window beside a drawn picture of a layered plate.
 * The constructor copies the exponent from AutoLayer_Request, and accept writes it back only after
 * the check has passed. resizeEvent places the children and redraws the picture to fit its label.
 * Every way out runs through Close, which records the window's frame once before ending the modal
 * loop.
 */
#include "ui/bodies/auto_layer_dialog.h"

#include "model/bodies/auto_layer.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/common/typed_field_refusal.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int Auto_Layer_Dialog_Margin = 5;

QString Auto_Layer_Dialog_Text(AutoLayer_Text_Id id) {
    return QString::fromUtf8(AutoLayer_Text(id, Language_Index).data());
}

int Auto_Layer_Dialog_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
// A menu height that is not positive gives rows of 20 pixels, which keeps every height computed
// from it usable.
int Auto_Layer_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 20; }

// A thin plate seen from above at an angle, its front and side faces showing the layers through the
// thickness, which is marked beside it.
QPixmap Layer_Picture(QSize size) {
    // At least one pixel each way, since a painter cannot draw on an empty pixmap.
    QPixmap pixmap(std::max(size.width(), 1), std::max(size.height(), 1));
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pixmap.width(), h = pixmap.height();
    const int layers = 4;
    // The plate's top face: a parallelogram; its front face: a band of the layers.
    const double left = 0.08 * w, right = 0.72 * w, skew = 0.14 * w;
    const double top = 0.08 * h, front = 0.5 * h, thick = 0.42 * h;
    // The corners run round the top face: back left, back right, front right, front left. The skew
    // moves the back edge to the right.
    const QPointF a(left + skew, top), b(right + skew, top), c(right, front), d(left, front);
    QPainterPath face;
    face.moveTo(a);
    face.lineTo(b);
    face.lineTo(c);
    face.lineTo(d);
    face.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(205, 220, 240));
    p.drawPath(face);
    const QColor shades[2] = {QColor(120, 160, 210), QColor(170, 200, 235)};
    for (int k = 0; k < layers; ++k) {
        // Each layer takes an equal share of the thickness. At h = 200 the front face starts at
        // 100 and is 84 high, so layer 0 spans 100 to 121 and layer 3 spans 163 to 184.
        const double y0 = front + thick * k / layers, y1 = front + thick * (k + 1) / layers;
        p.setBrush(shades[k % 2]);
        p.drawRect(QRectF(QPointF(left, y0), QPointF(right, y1)));
        // The side face of the same layer.
        QPainterPath side;
        // The far edge is shifted by the same skew and rise as the top face's right edge, so the
        // side joins the top without a gap.
        side.moveTo(right, y0);
        side.lineTo(right + skew, y0 - (front - top));
        side.lineTo(right + skew, y1 - (front - top));
        side.lineTo(right, y1);
        side.closeSubpath();
        p.setBrush(shades[k % 2].darker(115));
        p.drawPath(side);
    }
    // The thickness, divided into the layers.
    const double x = right + skew + 0.06 * w;
    // The side face's far edge runs from top to top + thick, so the scale beside it has the same
    // height and its ticks meet the layer borders there.
    const double y0 = top, y1 = top + thick; // along the side face
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
    // One tick more than there are layers, because both ends are marked: five ticks for four
    // layers.
    for (int k = 0; k <= layers; ++k) {
        const double y = y0 + thick * k / layers;
        p.drawLine(QPointF(x - 4, y), QPointF(x + 4, y));
    }
    return pixmap;
}

} // namespace

Dialog_AutoLayer::Dialog_AutoLayer(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    group_ = new QGroupBox(this);
    label_ = new QLabel(this);
    edit_ = new QLineEdit(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &Dialog_AutoLayer::accept);
    connect(cancel_, &QPushButton::clicked, this, &Dialog_AutoLayer::reject);

    setWindowTitle(Auto_Layer_Dialog_Text(AutoLayer_Text_Id::Caption));
    group_->setTitle(Auto_Layer_Dialog_Text(AutoLayer_Text_Id::Group));
    label_->setText(Auto_Layer_Dialog_Text(AutoLayer_Text_Id::Label));
    ok_->setText(Auto_Layer_Dialog_Text(AutoLayer_Text_Id::OK));
    cancel_->setText(Auto_Layer_Dialog_Text(AutoLayer_Text_Id::Cancel));
    exponent_ = AutoLayer_Request.Exponent;
    // The 8-bit value is promoted to int here, so the field shows digits and not a character.
    edit_->setText(QString::number(exponent_));

    // Client area 3 w by 7 h + 76 at the place of the last property dialog, kept on the screen.
    setFixedSize(3 * Auto_Layer_Dialog_Unit_W(), 7 * Auto_Layer_Dialog_Row_Height() + 76);
    Move_To_Last_Dialog_Place(this);
    Keep_On_Screen(this);
}

void Dialog_AutoLayer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int L = Auto_Layer_Dialog_Margin, T = Auto_Layer_Dialog_Margin,
              R = width() - Auto_Layer_Dialog_Margin, B = height() - Auto_Layer_Dialog_Margin;
    const int H = Auto_Layer_Dialog_Row_Height();
    const int w2 = (R - L - 10) / 2, w3 = (R - L) / 2;
    // The picture ends where the group box begins, so that the box's title never lies over it.
    const int group_top = B - 4 * H + 10;
    picture_->setGeometry(L, T, R - L, std::max(group_top - Auto_Layer_Dialog_Margin - T, 1));
    // Taken after setGeometry, because the drawing is made at the label's new size and is not
    // scaled.
    picture_->setPixmap(Layer_Picture(picture_->size()));
    group_->setGeometry(L, group_top, R - L, 3 * H - 20);
    label_->setGeometry(L + 5, B - 4 * H + 25, w2, H);
    edit_->setGeometry(R - w2 - 5, B - 4 * H + 25, w2, H);
    ok_->setGeometry(L, B - H, w3, H);
    cancel_->setGeometry(L + w3, B - H, R - L - w3, H);
}

void Dialog_AutoLayer::accept() {
    // The check reads the text into exponent_. When it refuses, the field gets the focus back, the
    // window stays open and the request keeps its old value.
    if (!AutoLayer_Check_Input(edit_->text().toStdString(), exponent_)) {
        Typed_Field_Focus(edit_);
        return;
    }
    AutoLayer_Request.Exponent = exponent_;
    Close(1);
}

void Dialog_AutoLayer::reject() { Close(0); }

void Dialog_AutoLayer::closeEvent(QCloseEvent* event) {
    Close(0);
    event->accept();
}

// The frame has to be recorded before done hides the window; closed_ limits this to the first
// call.
void Dialog_AutoLayer::Close(int result) {
    if (!closed_) {
        closed_ = true;
        Record_Dialog_Frame(*this);
        Set_Status_Text(std::string());
    }
    done(result);
}

int AutoLayer_Dialog_Run(QWidget* owner) {
    // The dialog lives only for this call, so the caller reads the new exponent from
    // AutoLayer_Request and not from the dialog.
    Dialog_AutoLayer dialog(owner);
    return dialog.exec() == 1 ? 1 : 0;
}
