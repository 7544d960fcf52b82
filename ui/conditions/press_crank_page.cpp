/*
 * Sets up the six value rows of a crank press, moves them between record and boxes, and draws the
 * press's picture. The order of the Add_Row calls fixes the index that Edit(k), Label(k) and
 * Value[k] share. Refresh fills the boxes and keeps a copy in shown_; Values starts from that copy
 * and replaces its texts, leaving the record itself unwritten.
 */
#include "ui/conditions/press_crank_page.h"

#include "ui/process/forming_page_common.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

Press_Crank_Page::Press_Crank_Page(Press& record, bool editable, QWidget* parent)
    : Press_Value_Page(record, editable, Press_Draw_Crank, parent) {
    Add_Group(0, Forming_Text("Crank Press", "크랭크 프레스"));
    const QStringList mm = {QStringLiteral("mm")}, percent = {QStringLiteral("%")};
    Add_Row(Forming_Text(" SPM (Strokes Per Minute)", " SPM (분당 행정수)"), {QStringLiteral("rev/min")});
    Add_Row(Forming_Text(" Crank Diameter (D=2R)", " 크랭크 직경 (D=2R)"), mm);
    Add_Row(Forming_Text(" Rod Length (L)", " 로드 길이 (L)"), mm);
    Add_Row(Forming_Text(" Stroke (S)", " 행정 (S)"), mm);
    Add_Row(Forming_Text(" Speed Deceleration Factor", " 속도 감속 계수"), percent);
    Add_Row(Forming_Text(" Mininum Allowable Velocity Factor", " 최소 허용 속도 계수"), percent);
    // A read-only page is not filled here; it waits for a call of Refresh from outside.
    if (editable) Refresh();
}

void Press_Crank_Page::Refresh() {
    shown_ = Press_Crank_Shown(record_);
    for (int k = 0; k < 6; ++k) Edit(k)->setText(QString::fromStdString(shown_.Value[k].Text));
}

Press_Crank_Values Press_Crank_Page::Values() const {
    Press_Crank_Values v = shown_;
    for (int k = 0; k < 6; ++k) {
        v.Value[k].Text = Edit(k)->text().toStdString();
        // The caption goes along as the value's name, without the leading space it was added with:
        // " Stroke (S)" becomes "Stroke (S)".
        v.Value[k].Name = Label(k)->text().trimmed().toStdString();
    }
    return v;
}

void Press_Crank_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int h = h_;
    Place_Picture();
    // With h = 22 the frame runs from 37 to 189, and six rows starting at 54 end at 186, just
    // inside it.
    Place_Group(0, h + 15, 6 * h + 20);
    Place_Rows(0, 5, 2 * h + 10);
}

void Press_Draw_Crank(QPainter& p, const QRect& area) {
    const QRectF a = QRectF(area).adjusted(4, 4, -4, -4);
    const double x0 = a.left(), w = a.width(), y0 = a.top(), hgt = a.height();
    auto X = [&](double f) { return x0 + f * w; };
    auto Y = [&](double f) { return y0 + f * hgt; };
    const QColor steel(120, 130, 145), dark(60, 64, 72), slide(70, 110, 170), die(150, 150, 160),
        work(225, 130, 60);
    p.setPen(QPen(dark, 1.2));
    // Bed, columns and crown.
    p.setBrush(steel);
    p.drawRect(QRectF(X(0.05), Y(0.88), w * 0.90, hgt * 0.10));
    p.drawRect(QRectF(X(0.05), Y(0.30), w * 0.10, hgt * 0.58));
    p.drawRect(QRectF(X(0.85), Y(0.30), w * 0.10, hgt * 0.58));
    // The crank wheel with its pin at radius R, turned a little past the top.
    const QPointF centre(X(0.5), Y(0.16));
    // The wheel is sized by the width alone, so it stays round in any area. The angle is in
    // radians clockwise from the top: for w = 200 the pin lies about 14 right of and 23 above the
    // centre, the cosine being subtracted because y grows downwards.
    const double wheel = w * 0.22, radius = wheel * 0.62, angle = 0.55;
    p.setBrush(QColor(200, 205, 215));
    p.drawEllipse(centre, wheel, wheel);
    const QPointF pin(centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle));
    p.setPen(QPen(dark, 2.0));
    p.drawLine(centre, pin);
    // The connecting rod down to the slide.
    const QPointF wrist(X(0.5), Y(0.52));
    p.setPen(QPen(dark, 3.0));
    p.drawLine(pin, wrist);
    p.setPen(QPen(dark, 1.2));
    p.setBrush(dark);
    p.drawEllipse(centre, 3, 3);
    p.drawEllipse(pin, 3, 3);
    // The slide with its upper die, the lower die and the workpiece.
    p.setBrush(slide);
    p.drawRect(QRectF(X(0.17), Y(0.50), w * 0.66, hgt * 0.12));
    p.setBrush(die);
    p.drawRect(QRectF(X(0.30), Y(0.62), w * 0.40, hgt * 0.05));
    p.drawRect(QRectF(X(0.30), Y(0.80), w * 0.40, hgt * 0.08));
    p.setBrush(work);
    p.drawRoundedRect(QRectF(X(0.38), Y(0.72), w * 0.24, hgt * 0.08), 3, 3);
    p.setBrush(dark);
    // Drawn last because the slide, whose top edge is at 0.50, would otherwise cover the wrist at
    // 0.52.
    p.drawEllipse(wrist, 3, 3);
}
