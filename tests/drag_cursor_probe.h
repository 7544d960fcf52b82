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

#include <cstdlib>

#include <vector>

struct Drag_Cursor_Seen {
    bool Started = false;      // a drag of the panes ran
    bool Hand = false;         // the hand showed while it ran
    bool Restored = false;     // afterwards the cursor was put back
    bool Tip_At_Point = false; // the hand's fingertip is the point the cursor stands for (its hot spot)
};

// Whether the topmost drawn pixel of a cursor's picture lies at its hot spot (within 2 pixels): the
// point a drop lands on is where the finger points.
inline bool Drag_Cursor_Tip_At_Hot_Spot(const QCursor& cursor) {
    const QImage picture = cursor.pixmap().toImage();
    const QPoint hot = cursor.hotSpot();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 128)
                return std::abs(y - hot.y()) <= 2 && std::abs(x - hot.x()) <= 2;
    return false;
}

inline Drag_Cursor_Seen Drag_Cursor_Probe(QWidget* viewport, QPoint from, const std::vector<QPoint>& moves) {
    Drag_Cursor_Seen seen;
    // Runs inside the drag's own event loop, the first time it looks at its events.
    QTimer::singleShot(0, viewport, [&seen, viewport] {
        seen.Started = Cursor_Depth() > 0;
        if (const QCursor* c = QApplication::overrideCursor()) {
            const bool system_hand = c->shape() == Qt::PointingHandCursor;
            const bool picture =
                c->shape() == Qt::BitmapCursor && c->pixmap().toImage() == Hand_Cursor_Picture().toImage();
            seen.Hand = system_hand || picture;
            seen.Tip_At_Point = system_hand || (picture && Drag_Cursor_Tip_At_Hot_Spot(*c));
        }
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
