// Driving a popup menu that runs its own event loop (QMenu::exec) from a test: a choice or a dismissal
// queued before the popup opens, and what a person looks for in a popup's picture.
#pragma once

#include "tests/shots.h"

#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

// Once the popup is up, chooses its action `index` with the keyboard; a negative index dismisses it
// with Esc. It looks for the popup whenever the event loop runs, so a loop the code spins before its
// popup opens does not use the choice up. A look still pending when the next choice is queued, or
// when its test has ended, stops: a choice queued for a popup that never opened acts on no later one.
// `look`, when given, sees the menu first, as it stands before the choice.
inline void Choose_Popup_Action_Later(int index, std::function<void(const QMenu&)> look = {}) {
    static unsigned queued = 0;
    struct Look {
        static void Again(int index, unsigned mine, const ::testing::TestInfo* test,
                          std::function<void(const QMenu&)> look) {
            QTimer::singleShot(10, [index, mine, test, look] {
                if (mine != queued || ::testing::UnitTest::GetInstance()->current_test_info() != test) return;
                QWidget* w = QApplication::activePopupWidget();
                if (!w) return Again(index, mine, test, look);
                auto* m = qobject_cast<QMenu*>(w);
                if (m && look) look(*m);
                if (index < 0 || !m) {
                    QTest::keyClick(w, Qt::Key_Escape);
                    return;
                }
                m->setActiveAction(m->actions().at(index));
                QTest::keyClick(m, Qt::Key_Return);
            });
        }
    };
    Look::Again(index, ++queued, ::testing::UnitTest::GetInstance()->current_test_info(), std::move(look));
}

// Shows `menu` and checks that every item is drawn with real glyphs; its picture is kept as `name`
// when QUELM_SCREENSHOTS names a folder. Then closes it.
inline void Expect_Popup_Drawn(QMenu& menu, const QString& name) {
    EXPECT_EQ(shots::Menu_Texts_Not_Drawn(menu, name), "") << name.toStdString();
}
