/*
 * Builds small menu records, draws them in a Qt menu bar through Qt_Menu_Mirror or as a popup
 * through Qt_Menu_Exec, and checks what the user would see and choose. Record changes reach the
 * bar through Sync or when a drop-down opens. A chosen command id comes back through the mirror's
 * sink, or as the return value of Qt_Menu_Exec. Each test calls Test_Application first, because Qt
 * widgets need a running application object.
 */
#include "../qt_test_app.h"

#include "platform/menu.h"
#include "platform/qt/qt_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// File (New, separator, greyed Recent, checked Status Bar) and a greyed Help drop-down.
struct Sample_Menu {
    Menu_Handle Bar = Menu_Create();
    Menu_Handle File = Menu_Create();
    Menu_Handle Help = Menu_Create();
    Sample_Menu() {
        Menu_Append_Popup(Bar, File, "&File");
        Menu_Append_Item(File, 1110, "&New     \tCtrl+N");
        Menu_Append_Separator(File);
        Menu_Append_Item(File, 1140, "Recent Files", MENU_GRAYED);
        Menu_Append_Item(File, 1170, "Status &Bar", MENU_CHECKED);
        Menu_Append_Popup(Bar, Help, "&Help");
        Menu_Append_Item(Help, 1310, "&About");
        // Help was appended without a command id, so it is addressed by its zero-based place in
        // the bar: File is 0, Help is 1.
        Menu_Enable_Item(Bar, 1, MENU_BY_POSITION | MENU_GRAYED);
    }
    ~Sample_Menu() { Menu_Destroy(Bar); }
};

QList<QAction*> Drop_Downs(QMenuBar& bar) { return bar.actions(); }

// Searches only the menu's own actions, not nested menus, and gives nullptr when none carries the
// id.
QAction* Command_Action(QMenu* menu, std::int32_t id) {
    for (QAction* a : menu->actions())
        if (Qt_Menu_Action_Command(a) == id) return a;
    return nullptr;
}

} // namespace

TEST(Qt_Menu_Mirror, DrawsTheRecordAndRedrawsOnlyWhenItChanges) {
    Test_Application();
    Sample_Menu m;
    QMenuBar bar;
    std::vector<std::int32_t> chosen;
    Qt_Menu_Mirror mirror(&bar, [&chosen](std::int32_t id) { chosen.push_back(id); });
    mirror.Show(m.Bar);

    ASSERT_EQ(Drop_Downs(bar).size(), 2);
    EXPECT_EQ(Drop_Downs(bar)[0]->text(), "&File");
    EXPECT_TRUE(Drop_Downs(bar)[0]->isEnabled());
    EXPECT_FALSE(Drop_Downs(bar)[1]->isEnabled());
    QMenu* file = mirror.Drop_Down(m.File);
    ASSERT_NE(file, nullptr);
    const QList<QAction*> items = file->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(Qt_Menu_Action_Command(items[0]), 1110);
    EXPECT_EQ(items[0]->text(), "&New     \tCtrl+N");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_FALSE(items[2]->isEnabled());
    EXPECT_TRUE(items[3]->isChecked());
    EXPECT_FALSE(items[0]->isCheckable());

    // Nothing has changed since Show, so Sync must report that it redrew nothing.
    EXPECT_FALSE(mirror.Sync());
    // Relabelling comes out enabled and unchecked; the bar follows the record.
    Menu_Modify_By_Position(m.Bar, 0, 0, "文件(&F)");
    // Positions count the separator: New 0, separator 1, Recent Files 2, Status Bar 3.
    Menu_Modify_By_Position(m.File, 3, 1170, "状态栏(&B)");
    EXPECT_TRUE(mirror.Sync());
    EXPECT_EQ(Drop_Downs(bar)[0]->text(), QString::fromUtf8("文件(&F)"));
    // Looked up afresh by id, since the pointers in items were taken before the redraw.
    QAction* status = Command_Action(mirror.Drop_Down(m.File), 1170);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QString::fromUtf8("状态栏(&B)"));
    EXPECT_FALSE(status->isChecked());
    EXPECT_FALSE(mirror.Sync());

    // A choice reaches the sink only after the menu has closed.
    Command_Action(mirror.Drop_Down(m.File), 1110)->trigger();
    // trigger() runs its handlers synchronously, so an empty list here proves that the id is held
    // back until the event loop runs.
    EXPECT_TRUE(chosen.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(chosen, std::vector<std::int32_t>{1110});

    // A destroyed record leaves an empty bar.
    Menu_Destroy(m.Bar);
    // Keeps ~Sample_Menu from passing the destroyed handle to Menu_Destroy again.
    m.Bar = 0;
    EXPECT_TRUE(mirror.Sync());
    EXPECT_TRUE(bar.actions().isEmpty());
}

TEST(Qt_Menu_Mirror, OpeningADropDownRedrawsItsItemsAndAddsTheExtras) {
    Test_Application();
    Sample_Menu m;
    QMenuBar bar;
    Qt_Menu_Mirror mirror(&bar, nullptr);
    int extras = 0;
    mirror.Set_Extra(m.File, [&extras](QMenu* menu) {
        ++extras;
        menu->addAction("1 Project->Workpiece: billet");
    });
    // The extra is registered before this first drawing, which therefore already runs it once.
    mirror.Show(m.Bar);
    QMenu* file = mirror.Drop_Down(m.File);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(extras, 1);
    // No Sync follows, so the greyed state can only arrive through aboutToShow.
    Menu_Enable_Item(m.File, 1110, MENU_GRAYED);
    emit file->aboutToShow();
    emit file->aboutToShow();
    EXPECT_EQ(extras, 3);
    ASSERT_EQ(file->actions().size(), 5); // drawn again, not added twice
    EXPECT_FALSE(Command_Action(file, 1110)->isEnabled());
    EXPECT_EQ(file->actions().last()->text(), "1 Project->Workpiece: billet");
}

TEST(Qt_Menu_Exec, ReturnsTheChosenCommandOrZero) {
    Test_Application();
    Sample_Menu m;
    struct Case {
        std::vector<int> keys;
        std::int32_t expected;
    } const cases[] = {
        {{Qt::Key_Down, Qt::Key_Return}, 1110},               // New
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 1170}, // past the greyed item
        {{Qt::Key_Escape}, 0},                                // dismissed
    };
    for (const Case& c : cases) {
        // Armed before Qt_Menu_Exec, which blocks until the menu closes; the keys are sent from
        // inside that wait.
        QTimer::singleShot(50, [&c] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup) return;
            for (int key : c.keys) QTest::keyClick(popup, static_cast<Qt::Key>(key));
        });
        EXPECT_EQ(Qt_Menu_Exec(m.File, QPoint(100, 100)), c.expected);
    }
    // No timer is armed here, so a popup opened for handle 0 would have nothing to close it.
    EXPECT_EQ(Qt_Menu_Exec(0, QPoint(100, 100)), 0);
}
