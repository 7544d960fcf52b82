// Driving a popup menu that runs its own event loop (QMenu::exec) from a test: a choice or a dismissal
// queued before the popup opens, and what a person looks for in a popup's picture.
#pragma once

#include "tests/shots.h"

#include <QApplication>
#include <QMenu>
#include <QPoint>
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

// Shows `menu` and checks that every item is drawn with real glyphs; its picture is kept as `name`
// when QUELM_SCREENSHOTS names a folder. Then closes it.
inline void Expect_Popup_Drawn(QMenu& menu, const QString& name) {
    EXPECT_EQ(shots::Menu_Texts_Not_Drawn(menu, name), "") << name.toStdString();
}
