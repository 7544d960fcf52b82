// The program's widget style: the toolkit's own, but a group box's frame has its top line run through
// the middle of the title, broken behind it, as the dialogs laid out in fixed pixels expect it: the
// rows they place just below a title clear the frame, and a title in a taller font (a Chinese,
// Japanese or Korean fallback under a Latin dialog font) never runs into the line. Drawn below the
// title's room, as the toolkit draws it, the line ran through those rows.
#pragma once

#include <QProxyStyle>

class Group_Box_Title_Style : public QProxyStyle {
    Q_OBJECT
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

    // Where the title of a box `box` (in its own coordinates) stands, the frame broken behind it: at the
    // top left, 6 pixels in, or less where the box is too narrow for that.
    static QRect Title_Rect(const QRect& box, const QFontMetrics& metrics, const QString& title);
};

// Makes the style above the application's (which then owns it); once is enough.
void Group_Box_Title_Style_Install();
