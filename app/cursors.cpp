#include "app/cursors.h"

#include "app/shell.h"
#include "platform/hooks.h"

#include <QApplication>
#include <QCursor>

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
