#include "ui/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint Screen_Place(const QRect& frame, const QScreen* screen) {
    QPoint at = frame.topLeft();
    if (!screen) return at;
    const QRect free = screen->availableGeometry();
    at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())));
    at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())));
    return at;
}

void Keep_On_Screen(QWidget* window) {
    if (!window) return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    window->move(Screen_Place(window->frameGeometry(), screen));
}
