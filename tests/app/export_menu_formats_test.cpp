// The export formats without a writer in the frame's document menu: greyed on screen in every
// language, their reason in the tooltip and on the status bar, and their commands doing nothing.
#include "frame_fixture.h"

#include "app/frame_menu.h"
#include "app/mdi_menu.h"
#include "app/mdi_menu_command.h"
#include "app/status_bar.h"
#include "model/shell/shell_settings.h"
#include "tests/shots.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <string>

namespace {

class Export_Menu_Formats : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        saved_language_ = Language_Index;
    }
    void TearDown() override {
        QToolTip::hideText();
        Language_Index = saved_language_;
        Frame_Fixture::TearDown();
    }

    // The drawn sub-menu of File, Export at `position` (2 Image, 3 Movie), its File drop-down opened.
    QMenu* Export_Sub_Menu(int position) {
        QMenu* file = frame_->Menu_Mirror()->Drop_Down(Menu_Sub_Menu(Menu_MDI, MDI_MENU_FILE));
        if (!file) return nullptr;
        emit file->aboutToShow();
        QMenu* exports = file->actions().value(8) ? file->actions().value(8)->menu() : nullptr;
        if (!exports) return nullptr;
        QAction* sub = exports->actions().value(position);
        return sub ? sub->menu() : nullptr;
    }
    static QAction* Command_Action(QMenu* menu, std::int32_t id) {
        for (QAction* a : menu->actions())
            if (Qt_Menu_Action_Command(a) == id) return a;
        return nullptr;
    }

    std::int32_t saved_language_ = LANGUAGE_ENGLISH;
};

TEST_F(Export_Menu_Formats, GreyedWithTheirReasonInEveryLanguage) {
    Make_Frame();
    Menus_Create();
    const struct {
        int Sub_Menu;
        std::int32_t Id;
    } unwritten[] = {{2, 2174}, {2, 2175}, {2, 2176}, {3, 2178}};
    bool shown = false;
    for (const shots::Language& language : shots::LANGUAGES) {
        SCOPED_TRACE(language.Tag);
        Language_Index = language.Index;
        MDI_Menu_Refresh();
        if (!shown) Frame_Show_Menu(Menu_MDI);
        shown = true;
        for (const auto& u : unwritten) {
            QMenu* menu = Export_Sub_Menu(u.Sub_Menu);
            ASSERT_NE(menu, nullptr);
            QAction* action = Command_Action(menu, u.Id);
            ASSERT_NE(action, nullptr) << u.Id;
            const QString reason =
                QString::fromStdString(Mdi_Menu_Unwritten_Format_Reason(u.Id, language.Index));
            EXPECT_FALSE(action->isEnabled()) << u.Id;
            EXPECT_EQ(action->toolTip(), reason) << u.Id;
            EXPECT_TRUE(menu->toolTipsVisible());

            // On screen: the tooltip over the greyed item says why; highlighting it puts the reason on
            // the status bar, another item takes it away.
            menu->popup(frame_->mapToGlobal(QPoint(40, 40)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            const QPoint at = menu->actionGeometry(action).center();
            QHelpEvent help(QEvent::ToolTip, at, menu->mapToGlobal(at));
            QApplication::sendEvent(menu, &help);
            EXPECT_TRUE(QToolTip::isVisible()) << u.Id;
            EXPECT_EQ(QToolTip::text(), reason) << u.Id;
            emit menu->hovered(action);
            EXPECT_EQ(QString::fromStdString(Status_Bar_Text()), reason) << u.Id;
            emit menu->hovered(menu->actions().value(0));
            EXPECT_EQ(Status_Bar_Text(), "") << u.Id;
            emit menu->hovered(action);
            menu->hide();
            EXPECT_EQ(Status_Bar_Text(), "") << u.Id;
            QToolTip::hideText();
        }
        // The written formats carry no such tooltip.
        QMenu* image = Export_Sub_Menu(2);
        ASSERT_NE(image, nullptr);
        for (std::int32_t id : {2171, 2172, 2173}) {
            QAction* action = Command_Action(image, id);
            ASSERT_NE(action, nullptr);
            EXPECT_TRUE(action->isEnabled()) << id;
            EXPECT_EQ(action->toolTip(), action->text().remove('&')) << id;
        }
    }
}

// A command that still arrives (a key, a script) writes nothing and shows nothing.
TEST_F(Export_Menu_Formats, ChosenAnywayTheyWriteAndShowNothing) {
    Make_Frame();
    Scoped_Hook_Recorder& rec = hooks_;
    const QWidgetList before = QApplication::topLevelWidgets();
    for (std::int32_t id : {2174, 2175, 2176, 2178}) {
        std::int32_t result = -1;
        Mdi_Menu_Command(0, id, result);
        EXPECT_EQ(result, 0) << id;
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(rec.Boxes.empty());
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w)) ++shown;
    EXPECT_EQ(shown, 0);
}

} // namespace
