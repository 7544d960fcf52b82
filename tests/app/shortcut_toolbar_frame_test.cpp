// The shortcut toolbar in the frame: a column of its own beside the panes that covers neither a pane
// nor the document area with its views, before and after the project is closed and opened again, and
// beside the post-processing pane when no left pane shows; a fresh palette after the project closed.
#include "frame_fixture.h"

#include "app/frame_layout.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/tree/project_tree_view.h"
#include "ui/project/shortcut_toolbar.h"

#include <QDockWidget>
#include <QMdiArea>
#include <QToolButton>

namespace {

class Frame_Palette : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Shortcut_Palette_Sinks_Install();
        PRJ.Info.Problem = 3;
    }
    void TearDown() override {
        Toolbar_Set_Show_Changed_Sink(nullptr);
        Toolbar_Set_Show_States_Sink(nullptr);
        Frame_Fixture::TearDown();
    }
    // A widget's rectangle in the frame's coordinates.
    QRect In_Frame(const QWidget* w) const { return QRect(w->mapTo(frame_.get(), QPoint(0, 0)), w->size()); }
    void Show_Panes(std::initializer_list<int> shown) {
        for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING}) {
            if (std::find(shown.begin(), shown.end(), pane) == shown.end()) {
                Pane_Show(pane, false);
                continue;
            }
            Pane_Create(pane);
            Pane_Show(pane, true);
        }
        Relayout_Frame();
        QTest::qWait(50);
    }
    // The column shows, stands right beside `beside` (or left of it) and covers no pane and no view.
    void Expect_Beside(int beside, bool right_of) {
        QWidget* column = Toolbar_Show_Window();
        ASSERT_NE(column, nullptr);
        Shortcut_Palette* palette = Toolbar_Show_Palette_Widget();
        ASSERT_NE(palette, nullptr);
        EXPECT_TRUE(column->isVisible());
        EXPECT_TRUE(palette->isVisible());
        const QRect own = In_Frame(column);
        const QRect pane = In_Frame(Pane_Dock(beside));
        if (right_of)
            EXPECT_NEAR(own.left(), pane.right() + 1, 8);
        else
            EXPECT_NEAR(own.right() + 1, pane.left(), 8);
        // The palette stands 200 pixels below the panes' top, inside its column.
        EXPECT_NEAR(In_Frame(palette).top(), pane.top() + 200, 6);
        EXPECT_TRUE(own.contains(In_Frame(palette)));
        for (int other : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING}) {
            if (Pane_Visible(other)) {
                EXPECT_FALSE(own.intersects(In_Frame(Pane_Dock(other)))) << other;
            }
        }
        EXPECT_FALSE(own.intersects(In_Frame(frame_->Mdi_Area())));
        for (std::int32_t id = 1; id <= MDI.nMDI; ++id) {
            if (QWidget* view = Document_Window_Of(id)) {
                EXPECT_FALSE(own.intersects(In_Frame(view))) << id;
            }
        }
    }
};

TEST_F(Frame_Palette, TheColumnStandsBesideThePanesAndCoversNothingBeforeAndAfterAReopen) {
    Frame_Window& frame = Make_Frame();
    frame.setGeometry(60, 40, 1000, 700);
    QTest::qWait(50);
    Show_Panes({WINDOW_PROJECT, WINDOW_WORKSPACE});
    Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 600, 400), "view");
    Expect_Beside(WINDOW_WORKSPACE, true);
    // The workspace pane hidden: the column follows to the project pane.
    Show_Panes({WINDOW_PROJECT});
    Expect_Beside(WINDOW_PROJECT, true);
    // The document area's record takes what the column leaves (the docks' separators aside).
    EXPECT_NEAR(Window[WINDOW_MDI_CLIENT].X, In_Frame(Toolbar_Show_Window()).right() + 1, 8);

    // Closing the project destroys the column; its buttons start afresh with the next project, which
    // docks it beside the panes again, away from the view.
    std::int32_t handled = 0;
    Toolbar_Show_Dropdown_Choice(5152, 2, handled);
    Toolbar_Show_Close();
    EXPECT_EQ(Toolbar_Show_Window(), nullptr);
    EXPECT_FALSE(Toolbar_Show_Palette.Exists);
    Close_All_Documents();
    for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE}) Pane_Destroy(pane);
    QTest::qWait(50);
    Show_Panes({WINDOW_PROJECT, WINDOW_WORKSPACE});
    Open_Document(MDI_KIND_WORKSPACE, QRect(0, 0, 600, 400), "view again");
    Expect_Beside(WINDOW_WORKSPACE, true);
    EXPECT_EQ(Toolbar_Show_Image(5152), 20);
}

TEST_F(Frame_Palette, WithOnlyThePostProcessingPaneTheColumnStandsLeftOfIt) {
    Make_Frame().setGeometry(60, 40, 1000, 700);
    QTest::qWait(50);
    Show_Panes({WINDOW_POSTPROCESSING});
    Expect_Beside(WINDOW_POSTPROCESSING, false);
}

TEST_F(Frame_Palette, ALayoutShowsAHiddenPaletteWithTheHeatButtonsReEvaluated) {
    Make_Frame();
    Show_Panes({WINDOW_PROJECT});
    Shortcut_Palette* palette = Toolbar_Show_Palette_Widget();
    ASSERT_NE(palette, nullptr);
    // As when the online pane opens a case: every button disabled and the column hidden.
    PRJ.Info.Problem = 2;
    Toolbar_Show_States(TOOLBAR_SHOW_DISABLE_ALL);
    Toolbar_Show_Window()->hide();
    Relayout_Frame();
    EXPECT_TRUE(Toolbar_Show_Window()->isVisible());
    EXPECT_TRUE(palette->Button(5154)->isEnabled());
    EXPECT_FALSE(palette->Button(5150)->isEnabled());
}

} // namespace
