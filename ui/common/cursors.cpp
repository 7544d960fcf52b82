#include "ui/common/cursors.h"

#include "platform/hooks.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <vector>

namespace {

// Which kind each pending On was, newest last: the wait cursor goes through the program's hook
// (message boxes show the arrow over it), the hand cursor straight to the application.
enum class Kind { Wait, Hand };
std::vector<Kind> pending;

void Off(Kind kind) {
    // The newest pending On of this kind; an Off without one changes nothing.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (*it != kind) continue;
        pending.erase(std::next(it).base());
        if (kind == Kind::Wait)
            Set_Wait_Cursor(false);
        else if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
}

// A hand with the index finger raised, black outline on white. The drag manager makes the picture's
// centre the point the cursor stands for, so the hand is drawn with its fingertip there: the drop
// lands where the finger points, not half a hand below it.
constexpr int HAND_PICTURE = 64;
constexpr double FINGERTIP_X = 12.5, FINGERTIP_Y = 2; // in the hand's own 32 x 32 drawing

QPixmap Draw_Hand() {
    QPixmap picture(HAND_PICTURE, HAND_PICTURE);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(HAND_PICTURE / 2 - FINGERTIP_X, HAND_PICTURE / 2 - FINGERTIP_Y);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(10, 2, 5, 16), 2.5, 2.5);   // index finger
    hand.addRoundedRect(QRectF(15, 11, 4.5, 9), 2.2, 2.2); // the folded fingers
    hand.addRoundedRect(QRectF(19.5, 12, 4.5, 9), 2.2, 2.2);
    hand.addRoundedRect(QRectF(24, 13.5, 4, 8), 2, 2);
    hand.addRoundedRect(QRectF(10, 16, 18, 13), 4, 4); // palm
    QPainterPath thumb;
    thumb.moveTo(11, 24);
    thumb.lineTo(5, 17);
    thumb.quadTo(3, 14.5, 6, 14.5);
    thumb.lineTo(11, 19);
    hand = hand.united(thumb.united(QPainterPath()).simplified());
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand.simplified());
    return picture;
}

} // namespace

void Wait_Cursor_On() {
    pending.push_back(Kind::Wait);
    Set_Wait_Cursor(true);
}

void Wait_Cursor_Off() { Off(Kind::Wait); }

void Hand_Cursor_On() {
    pending.push_back(Kind::Hand);
    QApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
}

void Hand_Cursor_Off() { Off(Kind::Hand); }

int Cursor_Depth() { return static_cast<int>(pending.size()); }

const QPixmap& Hand_Cursor_Picture() {
    static const QPixmap picture = Draw_Hand();
    return picture;
}

Qt::DropAction Hand_Cursor_Drag(QDrag& drag, Qt::DropActions actions, Qt::DropAction preferred) {
    // The drag manager puts its own cursor for each drop action over the one shown when the drag
    // starts: every action shows the hand, so it stays from start to end.
    for (Qt::DropAction a : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction, Qt::IgnoreAction})
        drag.setDragCursor(Hand_Cursor_Picture(), a);
    Hand_Cursor_On();
    const Qt::DropAction done = drag.exec(actions, preferred);
    Hand_Cursor_Off();
    return done;
}
