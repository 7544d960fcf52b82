/*
 * Works out window positions inside a screen's free area and carries the last dialog's place from
 * one dialog to the next through the shared Dialog_Placement.
 */
#include "ui/common/screen_place.h"

#include "model/shell/shell_settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint Screen_Place(const QRect& frame, const QScreen* screen) {
    QPoint at = frame.topLeft();
    if (!screen) return at;
    const QRect free = screen->availableGeometry();
    // The + 1 is there because QRect::right() is the last pixel inside. With a free area of 0 to
    // 1919 and a frame 400 wide, x = 1700 becomes 1520. The max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())));
    at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())));
    return at;
}

void Keep_On_Screen(QWidget* window) {
    if (!window) return;
    // A window neither shown nor placed yet is placed when it shows (a dialog over its owner), on
    // the screen; moved here it would open at the screen's corner.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Moved)) return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    window->move(Screen_Place(window->frameGeometry(), screen));
}

void Move_To_Last_Dialog_Place(QWidget* dialog) {
    // Only both coordinates at 0 mean no place; a dialog closed at 0, 50 is still followed.
    if (!dialog || (Dialog_Placement.Rect[0] == 0 && Dialog_Placement.Rect[1] == 0)) return;
    dialog->move(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]);
}

void Move_To_Last_Dialog_Place(QWidget* dialog, const QScreen* screen) {
    if (!dialog || (Dialog_Placement.Rect[0] == 0 && Dialog_Placement.Rect[1] == 0)) return;
    const QRect frame(QPoint(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]), dialog->size());
    dialog->move(Screen_Place(frame, screen ? screen : QGuiApplication::primaryScreen()));
}

void Record_Dialog_Frame(const QWidget& window) {
    // The frame's corner is kept, not the client area's, because move() places a window by its
    // frame.
    const QRect r = window.frameGeometry();
    Dialog_Placement.Rect[0] = r.left();
    Dialog_Placement.Rect[1] = r.top();
    Dialog_Placement.Rect[2] = r.right() + 1;
    Dialog_Placement.Rect[3] = r.bottom() + 1;
}
