// Driving a popup menu that runs its own event loop (QMenu::exec) from a test: a choice or a dismissal
// queued before the popup opens, and pictures of a popup for a person to look at.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QMenu>
#include <QPoint>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Once the popup is up, chooses its action `index` with the keyboard; a negative index dismisses it
// with Esc.
inline void Choose_Popup_Action_Later(int index) {
    QTimer::singleShot(200, [index] {
        QWidget* w = QApplication::activePopupWidget();
        if (!w) return;
        auto* m = qobject_cast<QMenu*>(w);
        if (index < 0 || !m) {
            QTest::keyClick(w, Qt::Key_Escape);
            return;
        }
        m->setActiveAction(m->actions().at(index));
        QTest::keyClick(m, Qt::Key_Return);
    });
}

// Shows `menu` and saves its picture as `name` in the folder QUELM_SCREENSHOTS names, else in a
// temporary folder; then closes it.
inline void Save_Popup_Shot(QMenu& menu, const char* name) {
    QTemporaryDir scratch;
    QByteArray out = qgetenv("QUELM_SCREENSHOTS");
    if (out.isEmpty()) out = scratch.path().toLocal8Bit();
    menu.popup(QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::qWait(50);
    EXPECT_TRUE(menu.grab().save(QDir(QString::fromLocal8Bit(out)).filePath(name)));
    menu.close();
}
