#include "frame_fixture.h"

#include "app/frame_layout.h"
#include "app/splitters.h"
#include "model/records/post_record.h"
#include "platform/qt/window_keys.h"
#include "platform/system_metrics.h"

#include <QDockWidget>
#include <QMainWindow>

#include <array>

namespace {

// A 1000 x 700 client area with a 26-pixel toolbar row, a 25-pixel panel column and a 20-pixel
// status bar.
Frame_Furniture Furniture(std::initializer_list<int> shown = {}) {
    Frame_Furniture f;
    f.Client_Width = 1000;
    f.Client_Height = 700;
    f.Top_Row = 26;
    f.Left_Column = 25;
    f.Status_Height = 20;
    for (int pane : shown) f.Shown[pane] = true;
    return f;
}

std::array<int, 4> Rect(int window) {
    const Window_Record& r = Window[window];
    return {r.X, r.Y, r.Width, r.Height};
}

class Layout_Rules : public ::testing::Test {
protected:
    void SetUp() override {
        for (Window_Record& w : Window) w = Window_Record{};
        PST.Layout = PST_Layout_Record{};
        Reset_System_Metrics();
    }
};

} // namespace

TEST_F(Layout_Rules, LeftPanesKeepAFittingWidthAndRepairTheRest) {
    struct Case {
        int width;
        int expected;
    } const cases[] = {{300, 300}, {0, 200}, {901, 200}, {900, 900}};
    for (const Case& c : cases) {
        Window[WINDOW_PROJECT].Width = c.width;
        Layout_Pane_PRJ(Furniture());
        EXPECT_EQ(Rect(WINDOW_PROJECT), (std::array<int, 4>{25, 26, c.expected, 654})) << c.width;
    }
    // The workspace pane stands right of a shown project pane; a shown job pane shortens both.
    Window[WINDOW_PROJECT].Width = 180;
    Window[WINDOW_WORKSPACE].Width = 0;
    Window[WINDOW_JOB].Height = 100;
    Layout_Pane_WSP(Furniture({WINDOW_PROJECT, WINDOW_JOB}));
    EXPECT_EQ(Rect(WINDOW_WORKSPACE), (std::array<int, 4>{205, 26, 200, 654 - 160}));
    // A client area of height 0 also gives the default width.
    Window[WINDOW_PROJECT].Width = 300;
    Frame_Furniture flat = Furniture();
    flat.Client_Height = 0;
    Layout_Pane_PRJ(flat);
    EXPECT_EQ(Window[WINDOW_PROJECT].Width, 200);
}

TEST_F(Layout_Rules, ThePostProcessingPaneTakesTheRightEdgeAndMovesItsDivider) {
    Window[WINDOW_POSTPROCESSING].Width = 901; // would leave less than 100 pixels
    Layout_Pane_PST(Furniture());
    EXPECT_EQ(Rect(WINDOW_POSTPROCESSING), (std::array<int, 4>{765, 26, 235, 654}));
    Window[WINDOW_POSTPROCESSING].Width = 300;
    Layout_Pane_PST(Furniture());
    EXPECT_EQ(Rect(WINDOW_POSTPROCESSING), (std::array<int, 4>{700, 26, 300, 654}));

    // A free divider at the bottom stays at the bottom when the pane gets taller.
    PST.Layout.Split = 640;
    Frame_Furniture taller = Furniture();
    taller.Client_Height = 800;
    Layout_Pane_PST(taller);
    EXPECT_EQ(PST.Layout.Show_State, 1);
    EXPECT_EQ(PST.Layout.Split, 754 - 32);
    // A divider placed by the window-state popup (3 or 6) is left alone; 9 becomes free again.
    for (std::uint8_t state : {3, 6}) {
        PST.Layout.Show_State = state, PST.Layout.Split = 5000;
        Layout_Pane_PST(Furniture());
        EXPECT_EQ(PST.Layout.Show_State, state);
        EXPECT_EQ(PST.Layout.Split, 5000);
    }
    PST.Layout.Show_State = 9, PST.Layout.Split = -4;
    Layout_Pane_PST(Furniture());
    EXPECT_EQ(PST.Layout.Show_State, 1);
    EXPECT_EQ(PST.Layout.Split, 0);
}

TEST_F(Layout_Rules, TheJobPaneIsAtLeast160HighAndStaysInTheClientArea) {
    struct Case {
        int height;
        bool pst_shown;
        int contents; // the least height of the pane's contents in its font
        std::array<int, 4> expected;
    } const cases[] = {
        {100, false, 0, {25, 700 - 160 - 20, 1001 - 25, 160}}, // too low: the least height
        {250, false, 0, {25, 700 - 250 - 20, 976, 250}},       // kept
        {2000, false, 0, {25, 0 - 20, 976, 700}},              // taller than the client area
        {250, true, 0, {25, 700 - 250 - 20, 976 - 235, 250}},  // beside the post-processing pane
        {160, false, 150, {25, 700 - 160 - 20, 976, 160}},     // a font that needs less: 160 still
        {160, false, 172, {25, 700 - 172 - 20, 976, 172}},     // a taller font: what it needs
        {100, false, 172, {25, 700 - 172 - 20, 976, 172}},     // too low for either
        {250, false, 172, {25, 700 - 250 - 20, 976, 250}},     // kept
    };
    for (const Case& c : cases) {
        Window[WINDOW_JOB].Height = c.height;
        Window[WINDOW_POSTPROCESSING].Width = 235;
        Frame_Furniture f = c.pst_shown ? Furniture({WINDOW_POSTPROCESSING}) : Furniture();
        f.Job_Contents_Height = c.contents;
        Layout_Pane_JOB(f);
        EXPECT_EQ(Rect(WINDOW_JOB), c.expected) << c.height << " " << c.contents;
    }
    // The left panes stand above the pane at the height it takes.
    Frame_Furniture f = Furniture({WINDOW_PROJECT, WINDOW_JOB});
    f.Job_Contents_Height = 172;
    Window[WINDOW_JOB].Height = 160;
    Layout_Pane_PRJ(f);
    EXPECT_EQ(Window[WINDOW_PROJECT].Height, 700 - 26 - 20 - 172);
}

TEST_F(Layout_Rules, TheDocumentAreaTakesWhatThePanesLeave) {
    // No pane: the client area less the panel column, the toolbar row and the status bar.
    EXPECT_TRUE(Layout_MDI_Client(Furniture()));
    EXPECT_EQ(Rect(WINDOW_MDI_CLIENT), (std::array<int, 4>{25, 26, 975, 654}));
    EXPECT_FALSE(Layout_MDI_Client(Furniture()));

    // Project and job panes: right of the project pane, down to the job pane's top.
    Window[WINDOW_PROJECT].Width = 200;
    Window[WINDOW_JOB].Height = 200;
    Window[WINDOW_POSTPROCESSING].Width = 250;
    const Frame_Furniture f = Furniture({WINDOW_PROJECT, WINDOW_JOB, WINDOW_POSTPROCESSING});
    Layout_Pane_PRJ(f);
    Layout_Pane_PST(f);
    Layout_Pane_JOB(f);
    Layout_MDI_Client(f);
    EXPECT_EQ(Rect(WINDOW_MDI_CLIENT),
              (std::array<int, 4>{225, 26, 975 - 200 - 250, Window[WINDOW_JOB].Y - 26}));

    // Without the panel column the area starts at 0, so every layout is a fresh one.
    Frame_Furniture bare = Furniture();
    bare.Left_Column = 0;
    Layout_MDI_Client(bare);
    EXPECT_EQ(Window[WINDOW_MDI_CLIENT].X, 0);
    EXPECT_TRUE(Layout_MDI_Client(bare));
    EXPECT_TRUE(Layout_MDI_Client(bare));
}

TEST_F(Layout_Rules, TheShortcutColumnNarrowsTheDocumentAreaOnItsSide) {
    Window[WINDOW_PROJECT].Width = 200;
    Window[WINDOW_POSTPROCESSING].Width = 250;
    Frame_Furniture f = Furniture({WINDOW_PROJECT, WINDOW_POSTPROCESSING});
    Layout_Pane_PRJ(f);
    Layout_Pane_PST(f);
    Layout_MDI_Client(f);
    const std::array<int, 4> without = Rect(WINDOW_MDI_CLIENT);
    f.Shortcut_Left = 60; // beside the left panes
    Layout_MDI_Client(f);
    EXPECT_EQ(Rect(WINDOW_MDI_CLIENT),
              (std::array<int, 4>{without[0] + 60, without[1], without[2] - 60, without[3]}));
    f.Shortcut_Left = 0; // beside the post-processing pane
    f.Shortcut_Right = 60;
    Layout_MDI_Client(f);
    EXPECT_EQ(Rect(WINDOW_MDI_CLIENT),
              (std::array<int, 4>{without[0], without[1], without[2] - 60, without[3]}));
}

TEST_F(Layout_Rules, RectanglesAreShiftedOntoTheScreenWithoutChangingSize) {
    Reset_System_Metrics();
    const int cx = Get_System_Metric(SM_CXFULLSCREEN), cy = Get_System_Metric(SM_CYFULLSCREEN);
    std::int32_t wide[4] = {-50, 10, cx + 100, 60};
    Clamp_Rect_To_Screen(wide);
    EXPECT_EQ((std::array<int, 4>{wide[0], wide[1], wide[2], wide[3]}),
              (std::array<int, 4>{-150, 10, cx, 60}));
    std::int32_t low[4] = {10, cy - 10, 110, cy + 40};
    Clamp_Rect_To_Screen(low);
    EXPECT_EQ((std::array<int, 4>{low[0], low[1], low[2], low[3]}),
              (std::array<int, 4>{10, cy - 50, 110, cy}));
}

TEST_F(Layout_Rules, SplittersHoldTheEdgesToTheirLimits) {
    Frame_Furniture f = Furniture({WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_JOB});
    Splitter_Panes panes;
    panes.Exists[WINDOW_PROJECT] = panes.Exists[WINDOW_WORKSPACE] = panes.Exists[WINDOW_JOB] = true;
    Window[WINDOW_PROJECT] = {};
    Window[WINDOW_PROJECT].X = 25;
    Window[WINDOW_PROJECT].Width = 200;
    Window[WINDOW_WORKSPACE].X = 225;
    Window[WINDOW_WORKSPACE].Width = 200;

    // The project pane's edge dragged to the far left stops 100 pixels from the frame's side; the
    // workspace pane keeps its right edge.
    Splitter_Drop_At(SPLITTER_PRJ, 0, f, panes);
    EXPECT_EQ(Window[WINDOW_PROJECT].Width, 75);
    EXPECT_EQ(Window[WINDOW_WORKSPACE].X, 100);
    EXPECT_EQ(Window[WINDOW_WORKSPACE].Width, 325);
    // ... and to the right no closer than 100 pixels to the workspace pane's right edge.
    Splitter_Drop_At(SPLITTER_PRJ, 999, f, panes);
    EXPECT_EQ(Window[WINDOW_PROJECT].X + Window[WINDOW_PROJECT].Width, 325);
    // With the workspace pane hidden only its position follows.
    f.Shown[WINDOW_WORKSPACE] = false;
    Window[WINDOW_WORKSPACE].Width = 200;
    Splitter_Drop_At(SPLITTER_PRJ, 300, f, panes);
    EXPECT_EQ(Window[WINDOW_WORKSPACE].X, 300);
    EXPECT_EQ(Window[WINDOW_WORKSPACE].Width, 200);

    // The job pane's top dragged onto the status bar leaves it 160 high above the status bar, and
    // the left panes take what it gave up.
    Window[WINDOW_JOB].Y = 400;
    Window[WINDOW_JOB].Height = 280;
    Window[WINDOW_PROJECT].Height = 374;
    Splitter_Drop_At(SPLITTER_JOB, 690, f, panes);
    EXPECT_EQ(Window[WINDOW_JOB].Height, 160);
    EXPECT_EQ(Window[WINDOW_JOB].Y, 700 - 20 - 160);
    EXPECT_EQ(Window[WINDOW_PROJECT].Height, 374 + 120);
    Splitter_Drop_At(SPLITTER_JOB, 300, f, panes);
    EXPECT_EQ(Window[WINDOW_JOB].Y, 300);
    EXPECT_EQ(Window[WINDOW_JOB].Height, 380);
    // In a font whose job row needs a taller pane, the edge stops at that height.
    f.Job_Contents_Height = 172;
    std::int32_t low = 0, high = 0;
    Splitter_Limits(SPLITTER_JOB, f, panes, low, high);
    EXPECT_EQ(high, 700 - 20 - 172);
    Splitter_Drop_At(SPLITTER_JOB, 690, f, panes);
    EXPECT_EQ(Window[WINDOW_JOB].Height, 172);
    EXPECT_EQ(Window[WINDOW_JOB].Y, 700 - 20 - 172);
    f.Job_Contents_Height = 0;

    // The post-processing pane's edge moves the pane and widens the job pane by as much.
    panes.Exists[WINDOW_POSTPROCESSING] = true;
    Window[WINDOW_POSTPROCESSING].X = 765;
    Window[WINDOW_POSTPROCESSING].Width = 235;
    Window[WINDOW_JOB].Width = 740;
    Splitter_Drop_At(SPLITTER_PST, 865, f, panes);
    EXPECT_EQ(Window[WINDOW_POSTPROCESSING].X, 865);
    EXPECT_EQ(Window[WINDOW_POSTPROCESSING].Width, 135);
    EXPECT_EQ(Window[WINDOW_JOB].Width, 840);
    Splitter_Drop_At(SPLITTER_PST, 5000, f, panes);
    EXPECT_EQ(Window[WINDOW_POSTPROCESSING].X, 900);
}

using Frame_Panes = Frame_Fixture;

TEST_F(Frame_Panes, PanesAreDocksCreatedHiddenAndShownWhereTheyBelong) {
    Frame_Window& frame = Make_Frame();
    for (int pane : {WINDOW_JOB, WINDOW_WORKSPACE, WINDOW_PROJECT, WINDOW_POSTPROCESSING}) {
        EXPECT_FALSE(Pane_Exists(pane));
        EXPECT_TRUE(Pane_Create(pane));
        EXPECT_TRUE(Pane_Exists(pane));
        EXPECT_FALSE(Pane_Visible(pane));
        EXPECT_EQ(Widget_Of(Window[pane].hWnd), Pane_Dock(pane));
        ASSERT_NE(Pane_Contents(pane), nullptr);
        Pane_Show(pane, true);
    }
    EXPECT_FALSE(Pane_Create(WINDOW_FRAME));
    const QDockWidget* prj = Pane_Dock(WINDOW_PROJECT);
    EXPECT_EQ(frame.dockWidgetArea(Pane_Dock(WINDOW_PROJECT)), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame.dockWidgetArea(Pane_Dock(WINDOW_WORKSPACE)), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame.dockWidgetArea(Pane_Dock(WINDOW_POSTPROCESSING)), Qt::RightDockWidgetArea);
    EXPECT_EQ(frame.dockWidgetArea(Pane_Dock(WINDOW_JOB)), Qt::BottomDockWidgetArea);

    Window[WINDOW_PROJECT].Width = 180;
    Window[WINDOW_WORKSPACE].Width = 0; // repaired to 200
    Window[WINDOW_JOB].Height = 170;
    Relayout_Frame();
    QCoreApplication::processEvents();
    EXPECT_EQ(Window[WINDOW_WORKSPACE].Width, 200);
    EXPECT_EQ(Window[WINDOW_POSTPROCESSING].Width, 235);
    // The project pane stands left of the workspace pane although it came later; the job pane runs
    // below both and ends at the post-processing pane.
    const QDockWidget* wsp = Pane_Dock(WINDOW_WORKSPACE);
    const QDockWidget* pst = Pane_Dock(WINDOW_POSTPROCESSING);
    const QDockWidget* job = Pane_Dock(WINDOW_JOB);
    EXPECT_LT(prj->geometry().left(), wsp->geometry().left());
    EXPECT_NEAR(prj->width(), 180, 6);
    EXPECT_NEAR(wsp->width(), 200, 6);
    EXPECT_NEAR(pst->width(), 235, 6);
    EXPECT_NEAR(job->height(), 170, 6);
    EXPECT_GE(job->geometry().top(), prj->geometry().bottom());
    EXPECT_LE(job->geometry().right(), pst->geometry().left());
    EXPECT_LE(pst->geometry().top(), prj->geometry().top());

    Pane_Destroy(WINDOW_JOB);
    EXPECT_FALSE(Pane_Exists(WINDOW_JOB));
    EXPECT_EQ(Window[WINDOW_JOB].hWnd, 0);
    EXPECT_EQ(Window[WINDOW_JOB].Height, 170); // the size comes back with the pane
    Pane_Show(WINDOW_JOB, true);               // nothing to show
}

TEST_F(Frame_Panes, TheFrameRecordFollowsTheFrameAndTheShortcutToolbarComesWithAPane) {
    Frame_Window& frame = Make_Frame();
    frame.resize(900, 650);
    QCoreApplication::processEvents();
    EXPECT_EQ(Window[WINDOW_FRAME].Width, frame.frameGeometry().width());
    EXPECT_EQ(Window[WINDOW_FRAME].Height, frame.frameGeometry().height());
    EXPECT_GT(Window[WINDOW_MDI_CLIENT].Width, 0);

    EXPECT_EQ(Toolbar_Show_Window(), nullptr);
    Pane_Create(WINDOW_PROJECT);
    Relayout_Frame();
    QWidget* host = Toolbar_Show_Window();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isVisible()); // with the project column's buttons
}

TEST_F(Frame_Panes, WindowHelpersPlaceAndActivate) {
    Make_Frame();
    Reset_System_Metrics();
    QWidget dialog(nullptr, Qt::Dialog);
    std::int32_t rect[4] = {40, 50, 340, 250};
    Fit_Window_To_Client(&dialog, rect);
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    EXPECT_EQ(rect[0], 40);
    EXPECT_EQ(rect[1], 50);
    EXPECT_GE(rect[2] - rect[0], 300);
    EXPECT_GE(Get_Menu_Bar_Height(frame_.get()), 0);

    Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 200, 150), "one");
    Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 200, 150), "two");
    Activate_MDI(Document_Window_Of(1));
    EXPECT_EQ(Active_Document_Window(), MDI.MDI_Table(1).hWnd);
    Document_Window_Of(2)->showMinimized();
    Activate_MDI(Document_Window_Of(2));
    EXPECT_FALSE(Document_Window_Of(2)->isMinimized());
}
