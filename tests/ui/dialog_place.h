// Where a modal property dialog opens, as a person sees it: over the middle of its owner while no
// dialog has closed yet (the last place is still 0, 0), never at the screen's corner over the owner's
// menu; once one has closed, where that one stood.
#pragma once

#include "model/shell/shell_settings.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

// Opens the dialog through `run` (its opener, with the owner given) over an owner window at (160,
// 120), first with no last place and then with one, and checks where it stands each time.
inline void
Expect_Dialog_Opens_Over_Its_Owner_Then_At_The_Last_Place(const std::function<int(QWidget*)>& run) {
    QWidget owner;
    owner.setGeometry(160, 120, 1000, 700);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const Dialog_Placement_Record saved = Dialog_Placement;
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "a dialog has closed at 300, 250" : "no dialog has closed yet");
        Dialog_Placement.Rect[0] = placed ? 300 : 0;
        Dialog_Placement.Rect[1] = placed ? 250 : 0;
        QRect place;
        QTimer::singleShot(0, [&place] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            place = dialog->frameGeometry();
            if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
        });
        run(&owner);
        const std::string at = std::to_string(place.x()) + "," + std::to_string(place.y());
        if (placed) {
            EXPECT_EQ(place.topLeft(), QPoint(300, 250)) << at;
            continue;
        }
        const QRect over = owner.frameGeometry();
        EXPECT_TRUE(over.contains(place)) << at << " " << place.width() << "x" << place.height();
        // Over the middle of the owner (the toolkit allows for a title bar it guesses).
        EXPECT_LE(std::abs(place.center().x() - over.center().x()), 50) << at;
        EXPECT_LE(std::abs(place.center().y() - over.center().y()), 50) << at;
    }
    Dialog_Placement = saved;
}
