/*
 * Shows and reads back the values of a hammer press, and draws its picture. Whether the analysis
 * is coupled decides the number of rows, and the constructor, Refresh, Values and the layout all
 * follow that one flag. Refresh leaves in shown_ what it displayed, and Values lays the current
 * texts and selections over that copy without writing the record.
 */
#include "ui/conditions/press_hammer_page.h"

#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

// coupled_ is settled here, before any row is added: Problem 1 gives seven rows, Problem 2 gives
// nine. Rows 7 and 8 must not be asked for while it is false.
Press_Hammer_Page::Press_Hammer_Page(Press& record, const Press_Dialog_Context& context, bool editable,
                                     QWidget* parent)
    : Press_Value_Page(record, editable, Press_Draw_Hammer, parent), coupled_(context.Problem >= 2) {
    Add_Group(0, Forming_Text("Hammer", "해머"));
    const QStringList speed = {QStringLiteral("mm/s")};
    Add_Row(Forming_Text(" X-dir. Velocity", " X방향 속도"), speed);
    Add_Row(Forming_Text(" Y-dir. Velocity", " Y방향 속도"), speed);
    Add_Row(Forming_Text(" Z-dir. Velocity", " Z방향 속도"), speed);
    Add_Row(Forming_Text(" Mass", " 질량"), {QStringLiteral("kgm")});
    Add_Row(Forming_Text(" Load (Pneumatic Load+Deadweight)", " 하중 (공압 하중+자중)"),
            {context.Unit <= 1 ? QStringLiteral("kgf") : QStringLiteral("N")});
    // Two units make this row a choice, read through Unit_Box(5); inserting a row before it would
    // shift that index.
    Add_Row(Forming_Text(" Energy Efficiency", " 에너지 효율"),
            {QStringLiteral("%"), QStringLiteral("mm^2")});
    Add_Row(Forming_Text(" Formability Limit", " 성형 한계"), {QStringLiteral("%")});
    if (coupled_) {
        Add_Group(1, Forming_Text("Workpiece Position for Heat Transfer Analysis between Each Blows",
                                  "타격 사이의 열전달 해석을 위한 소재 위치"));
        Add_Row(Forming_Text(" Time Interval", " 시간"), {QStringLiteral("s")});
        // This row counts only through its selection, so the loops over the boxes stop at row 7.
        Add_Row(Forming_Text(" Workpiece Position", " 소재 위치"),
                {Forming_Text("On the Lower Die", "하부금형 위"), Forming_Text("In the Air", "공중")}, false);
    }
    if (editable) Refresh();
}

void Press_Hammer_Page::Refresh() {
    // Only the distinction between coupled and not is passed on: a Problem of 3 also arrives as 2.
    Press_Hammer_Values v = Press_Hammer_Shown(record_, coupled_ ? 2 : 1);
    // 3 is the kind of a hammer. For other kinds both Index and Shown take the box's current
    // selection, so the setCurrentIndex calls below change nothing and the stored pair agrees.
    if (record_.PressModel != 3) {
        // Another kind shows zeros; the selections stay as they are.
        v.Efficiency_Unit.Index = v.Efficiency_Unit.Shown = Unit_Box(5)->currentIndex();
        if (coupled_) v.Position.Index = v.Position.Shown = Unit_Box(8)->currentIndex();
    }
    for (int k = 0; k < (coupled_ ? 8 : 7); ++k) Edit(k)->setText(QString::fromStdString(v.Value[k].Text));
    Unit_Box(5)->setCurrentIndex(v.Efficiency_Unit.Index);
    if (coupled_) Unit_Box(8)->setCurrentIndex(v.Position.Index);
    // Stored last, so that the copy includes the selections kept above.
    shown_ = v;
}

Press_Hammer_Values Press_Hammer_Page::Values() const {
    // Starting from the copy preserves what the boxes do not hold, such as the Shown index beside
    // the Index read below.
    Press_Hammer_Values v = shown_;
    for (int k = 0; k < (coupled_ ? 8 : 7); ++k) {
        v.Value[k].Text = Edit(k)->text().toStdString();
        v.Value[k].Name = Label(k)->text().trimmed().toStdString();
    }
    v.Efficiency_Unit.Index = Unit_Box(5)->currentIndex();
    if (coupled_) v.Position.Index = Unit_Box(8)->currentIndex();
    return v;
}

void Press_Hammer_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int h = h_;
    Place_Picture();
    Place_Group(0, h + 15, 7 * h + 20);
    Place_Rows(0, 6, 2 * h + 10);
    if (coupled_) {
        // The second group takes the height that is left and ends 5 pixels above the page's
        // bottom. With h = 22 the first group ends at 211, this one starts at 223 and its rows at
        // 240.
        Place_Group(1, 9 * h + 25, height() - 9 * h - 30);
        Place_Rows(7, 8, 10 * h + 20);
    }
}

void Press_Draw_Hammer(QPainter& p, const QRect& area) {
    const QRectF a = QRectF(area).adjusted(4, 4, -4, -4);
    const double x0 = a.left(), w = a.width(), y0 = a.top(), hgt = a.height();
    auto X = [&](double f) { return x0 + f * w; };
    auto Y = [&](double f) { return y0 + f * hgt; };
    const QColor steel(120, 130, 145), dark(60, 64, 72), ram(70, 110, 170), die(150, 150, 160),
        work(225, 130, 60);
    p.setPen(QPen(dark, 1.2));
    // Base and anvil.
    p.setBrush(steel);
    p.drawRect(QRectF(X(0.05), Y(0.88), w * 0.90, hgt * 0.10));
    p.drawRect(QRectF(X(0.22), Y(0.76), w * 0.56, hgt * 0.12));
    // Two columns and the crown.
    p.drawRect(QRectF(X(0.08), Y(0.06), w * 0.12, hgt * 0.82));
    p.drawRect(QRectF(X(0.80), Y(0.06), w * 0.12, hgt * 0.82));
    p.drawRect(QRectF(X(0.05), Y(0.00), w * 0.90, hgt * 0.08));
    // The ram with its upper die, the lower die and the workpiece between them.
    p.setBrush(ram);
    p.drawRect(QRectF(X(0.27), Y(0.22), w * 0.46, hgt * 0.24));
    p.setBrush(die);
    // The upper die ends at 0.51 and the workpiece begins at 0.62, which leaves the gap the blow
    // crosses. The lower die ends at 0.76, where the anvil begins.
    p.drawRect(QRectF(X(0.32), Y(0.46), w * 0.36, hgt * 0.05));
    p.drawRect(QRectF(X(0.32), Y(0.70), w * 0.36, hgt * 0.06));
    p.setBrush(work);
    p.drawRoundedRect(QRectF(X(0.38), Y(0.62), w * 0.24, hgt * 0.08), 3, 3);
    // The blow: an arrow down through the ram's rod.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, 2.0));
    p.drawLine(QPointF(X(0.5), Y(0.09)), QPointF(X(0.5), Y(0.22)));
    QPainterPath head;
    // The tip at 0.58 stays short of the workpiece, and the base at 0.53 meets the end of the red
    // shaft.
    head.moveTo(X(0.5), Y(0.58));
    head.lineTo(X(0.45), Y(0.53));
    head.lineTo(X(0.55), Y(0.53));
    head.closeSubpath();
    p.setPen(QPen(QColor(200, 30, 30), 1.5));
    p.drawLine(QPointF(X(0.5), Y(0.28)), QPointF(X(0.5), Y(0.53)));
    p.fillPath(head, QColor(200, 30, 30));
}
