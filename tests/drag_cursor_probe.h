// A drag as the user makes it, with the mouse on a list's viewport: the left button pressed at a
// point and moved with the button held until the drag starts; while it runs, what cursor shows is
// noted and the drag is cancelled with Esc.
#pragma once

#include "ui/common/cursors.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <vector>

struct Drag_Cursor_Seen {
    bool Started = false;  // a drag of the panes ran
    bool Hand = false;     // the hand showed while it ran
    bool Restored = false; // afterwards the cursor was put back
};

inline Drag_Cursor_Seen Drag_Cursor_Probe(QWidget* viewport, QPoint from, const std::vector<QPoint>& moves) {
    Drag_Cursor_Seen seen;
    // Runs inside the drag's own event loop, the first time it looks at its events.
    QTimer::singleShot(0, viewport, [&seen, viewport] {
        seen.Started = Cursor_Depth() > 0;
        if (const QCursor* c = QApplication::overrideCursor())
            seen.Hand =
                c->shape() == Qt::PointingHandCursor ||
                (c->shape() == Qt::BitmapCursor && c->pixmap().toImage() == Hand_Cursor_Picture().toImage());
        QTest::keyClick(viewport, Qt::Key_Escape);
    });
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (const QPoint& at : moves) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QCoreApplication::processEvents();
    seen.Restored = Cursor_Depth() == 0 && QApplication::overrideCursor() == nullptr;
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, moves.empty() ? from : moves.back());
    return seen;
}
