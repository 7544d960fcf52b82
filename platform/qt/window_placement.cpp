#include "platform/qt/window_placement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

void Center_Window_Over(QWidget* window, QWidget* reference) {
    if (!window) return;
    QScreen* screen = window->screen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect ref = reference ? reference->frameGeometry() : area;
    const QRect own = window->frameGeometry();
    int left = ref.left() + (ref.width() - own.width()) / 2;
    int top = ref.top() + (ref.height() - own.height()) / 2;
    if (left < area.left())
        left = area.left();
    else if (left + own.width() > area.right() + 1)
        left = area.right() + 1 - own.width();
    if (top < area.top())
        top = area.top();
    else if (top + own.height() > area.bottom() + 1)
        top = area.bottom() + 1 - own.height();
    window->move(left, top);
}
