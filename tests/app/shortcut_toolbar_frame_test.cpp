// The shortcut toolbar in the frame: its first place beside the panes, the place kept when the user
// moves it, and a fresh palette after the project closed.
#include "frame_fixture.h"

#include "app/frame_layout.h"
#include "model/project_record.h"
#include "model/project_tree_view.h"
#include "model/shell_settings.h"
#include "model/shortcut_toolbar.h"
#include "ui/shortcut_toolbar.h"

#include <QDockWidget>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

class Frame_Palette : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        std::copy(Pane_Layout.Toolbar_Show, Pane_Layout.Toolbar_Show + 4, saved_.begin());
        std::fill(Pane_Layout.Toolbar_Show, Pane_Layout.Toolbar_Show + 4, 0);
        PRJ.Info.Problem = 3;
    }
    void TearDown() override {
        Frame_Fixture::TearDown();
        std::copy(saved_.begin(), saved_.end(), Pane_Layout.Toolbar_Show);
    }
    static std::array<std::int32_t, 4> Saved_Place() {
        const std::int32_t* r = Pane_Layout.Toolbar_Show;
        return {r[0], r[1], r[2], r[3]};
    }

private:
    std::array<std::int32_t, 4> saved_{};
};

TEST_F(Frame_Palette, AFirstPaletteStandsBesideTheWorkspacePane) {
    Frame_Window& frame = Make_Frame();
    // Away from the screen's corner, so that frame and screen coordinates differ.
    frame.setGeometry(60, 40, 1000, 700);
    QTest::qWait(50);
    Pane_Create(WINDOW_WORKSPACE);
    Pane_Show(WINDOW_WORKSPACE, true);
    Relayout_Frame();
    QCoreApplication::processEvents();

    QWidget* palette = Toolbar_Show_Window();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    const QDockWidget* pane = Pane_Dock(WINDOW_WORKSPACE);
    const QPoint corner = pane->mapToGlobal(QPoint(0, 0));
    EXPECT_NEAR(palette->pos().x(), corner.x() + pane->width() + 10, 6);
    EXPECT_NEAR(palette->pos().y(), corner.y() + 200, 6);

    // Moved by the user: the place is kept, and the next palette comes back there.
    const QPoint target = frame.mapToGlobal(QPoint(500, 300));
    palette->move(target);
    QTest::qWait(100);
    EXPECT_EQ(Saved_Place()[0], palette->frameGeometry().left());
    EXPECT_EQ(Saved_Place()[1], palette->frameGeometry().top());
    EXPECT_EQ(Saved_Place()[2], palette->frameGeometry().right() + 1);
    EXPECT_EQ(palette->pos(), target);

    // Closing the project destroys it; its buttons start afresh next time.
    std::int32_t handled = 0;
    Toolbar_Show_Dropdown_Choice(5152, 2, handled);
    Toolbar_Show_Close();
    EXPECT_EQ(Toolbar_Show_Window(), nullptr);
    EXPECT_FALSE(Toolbar_Show_Palette.Exists);
    QCoreApplication::processEvents();
    Relayout_Frame();
    QCoreApplication::processEvents();
    ASSERT_NE(Toolbar_Show_Window(), nullptr);
    EXPECT_EQ(Toolbar_Show_Window()->pos(), target);
    EXPECT_EQ(Toolbar_Show_Image(5152), 20);
}

TEST_F(Frame_Palette, ALayoutShowsAHiddenPaletteWithTheHeatButtonsReEvaluated) {
    Make_Frame();
    Pane_Create(WINDOW_PROJECT);
    Pane_Show(WINDOW_PROJECT, true);
    Relayout_Frame();
    auto* palette = static_cast<Shortcut_Palette*>(Toolbar_Show_Window());
    ASSERT_NE(palette, nullptr);
    // As when the online pane opens a case: every button disabled and the palette hidden.
    PRJ.Info.Problem = 2;
    Toolbar_Show_States(TOOLBAR_SHOW_DISABLE_ALL);
    palette->hide();
    Relayout_Frame();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(palette->Button(5154)->isEnabled());
    EXPECT_FALSE(palette->Button(5150)->isEnabled());
}

} // namespace
