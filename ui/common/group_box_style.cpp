/*
 * Draws titled group boxes itself and leaves other controls, and boxes without a title, to the
 * base style. Title_Rect gives one rectangle that serves both to break the frame and to place the
 * text, so the two agree.
 */
#include "ui/common/group_box_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionGroupBox>

#include <algorithm>

void Group_Box_Title_Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                               QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty())
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    // The title at the top left, the frame's top line through its middle, broken behind it.
    const QFontMetrics& metrics = box->fontMetrics;
    const QRect title = Title_Rect(box->rect, metrics, box->text);
    const QRect frame = box->rect.adjusted(0, metrics.height() / 2, -1, -1);
    painter->save();
    // The clip leaves the title's rectangle out, which breaks the line; it must be restored before
    // the text is drawn there.
    painter->setClipRegion(QRegion(box->rect).subtracted(QRegion(title)));
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(box->palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->restore();
    proxy()->drawItemText(painter, title.adjusted(2, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette,
                          (box->state & State_Enabled) != 0, box->text, QPalette::WindowText);
}

QRect Group_Box_Title_Style::Title_Rect(const QRect& box, const QFontMetrics& metrics, const QString& title) {
    const int width = metrics.horizontalAdvance(title) + 4;
    // With a title width of 64, a box 100 wide gives 6, one 68 wide gives 2 and one 60 wide gives
    // 0.
    const int in = std::clamp(box.width() - width - 2, 0, 6);
    return QRect(box.left() + in, box.top(), width, metrics.height());
}

void Group_Box_Title_Style_Install() {
    if (qobject_cast<Group_Box_Title_Style*>(QApplication::style())) return;
    QApplication::setStyle(new Group_Box_Title_Style);
}
