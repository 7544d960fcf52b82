/*
 * Drives the keyboard routing, the steps of the message loop and the post-processing play. Most
 * tests build a Key_Message, hand it to one of the Route functions and check two things: the
 * returned flag, which tells whether the key was taken or goes on, and the commands caught by the
 * key sink in `posted`. The result depends on the active document, the menu shown and globals such
 * as PST, Modeless_Dialogs and Key_Routes, so the tests set these first and the fixture resets
 * them. The filter test sends real key events through Qt instead, and the last test needs no
 * frame.
 */
#include "../qt_test_app.h"

#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/toolbars.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "platform/qt/window_keys.h"
#include "platform/recorder.h"
#include "post/post_play.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// One command as the sink received it. The comparison lets whole vectors be checked with
// EXPECT_EQ, order included, and the stream operator below makes a failure readable; it stands in
// the type's own namespace, where googletest finds it.
struct Posted {
    Key_Post_Target Target;
    std::int32_t Command;
    bool operator==(const Posted& o) const { return Target == o.Target && Command == o.Command; }
};

std::ostream& operator<<(std::ostream& os, const Posted& p) { return os << p.Target << ":" << p.Command; }

// Control stands for the left Ctrl key here, so a test of the other one has to clear Left_Ctrl
// afterwards. F10_Down follows from the key alone, whatever the modifiers.
Key_Message Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Key_Message m;
    m.Key = key;
    m.Shift = (mods & Qt::ShiftModifier) != 0;
    m.Ctrl = m.Left_Ctrl = (mods & Qt::ControlModifier) != 0;
    m.Alt = (mods & Qt::AltModifier) != 0;
    m.F10_Down = key == Qt::Key_F10;
    return m;
}

// A frame with three documents: a project window, a post-processing window and a graph.
class Message_Loop_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        // Menus are made only when the program has none, and the flag makes the tear-down destroy
        // only what was made here.
        made_menus_ = Menu_Frame == 0;
        if (made_menus_) Menus_Create();
        frame = std::make_unique<Frame_Window>();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        MDI_Init(MDI);
        const std::int32_t kinds[] = {MDI_KIND_PROJECT, MDI_KIND_POSTPROCESSING, MDI_KIND_GRAPH_FIRST};
        for (std::int32_t kind : kinds) {
            QMdiSubWindow* sub = frame->Mdi_Area()->addSubWindow(new QWidget);
            sub->show();
            subs.push_back(sub);
            // The resize also moves nMDI on, so the next two lines write the new last record.
            // Record n therefore belongs to subs[n - 1]: 1 is the project, 2 the post-processing
            // window, 3 the graph.
            MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
            MDI.MDI_Table(MDI.nMDI).Kind = kind;
            MDI.MDI_Table(MDI.nMDI).hWnd = Window_Key_Of(sub);
        }
        PST.Play.State = 0;
        PST.Fit_Mode = 0;
        // The sink writes into this fixture object, so the tear-down removes it before the object
        // goes.
        Set_Key_Post_Sink([this](Key_Post_Target t, std::int32_t c) { posted.push_back({t, c}); });
    }
    void TearDown() override {
        Set_Key_Post_Sink(nullptr);
        // Slots and routes can hold callbacks that refer to local variables of the finished test;
        // they are replaced so that no later key reaches them.
        for (auto& slot : Modeless_Dialogs) slot = Modeless_Dialog_Slot{};
        Key_Routes = Key_Route_Targets{};
        PST.Play.State = 0;
        PST_Reset_Step_Directory(PST.Step);
        // The records go before the windows they name, which the frame takes with it on the next
        // line.
        MDI_Init(MDI);
        frame.reset();
        // A later test finds the menus as this one found them.
        if (made_menus_) Menus_Destroy();
    }
    // Takes the record's number, counted from 1. The check makes sure that the window's activation
    // has reached the MDI table, because the routing asks for the active document there.
    void Activate(int id) {
        frame->Mdi_Area()->setActiveSubWindow(subs[static_cast<std::size_t>(id - 1)]);
        ASSERT_EQ(Get_Active_MDI_ID(), id);
    }

    std::unique_ptr<Frame_Window> frame;
    // Owned by the frame's MDI area, not by this list.
    std::vector<QMdiSubWindow*> subs;
    std::vector<Posted> posted;
    bool made_menus_ = false;
};

} // namespace

TEST_F(Message_Loop_Fixture, FunctionKeysAndZoomKeysReachTheViewAndDisplayToolbars) {
    // The document is part of each case because the same key can differ by window: Ctrl+Q is left
    // alone in the project window and zooms in the graph. Shift+F2 to Shift+F4 give 24 to 26; the
    // 25 of Shift+F3 is checked in the filter test. A case with an empty list also demands that
    // nothing was posted.
    struct Case {
        int document;
        int key;
        Qt::KeyboardModifiers mods;
        bool taken;
        std::vector<Posted> posted;
    } cases[] = {
        {1, Qt::Key_F2, Qt::NoModifier, true, {{KEY_POST_VIEW_TOOLBAR, 21}}},
        {1, Qt::Key_F2, Qt::ShiftModifier, true, {{KEY_POST_VIEW_TOOLBAR, 24}}},
        {1, Qt::Key_F4, Qt::ShiftModifier, true, {{KEY_POST_VIEW_TOOLBAR, 26}}},
        {1, Qt::Key_F5, Qt::NoModifier, true, {{KEY_POST_VIEW_TOOLBAR, 27}}},
        {1, Qt::Key_F8, Qt::ShiftModifier, true, {{KEY_POST_VIEW_TOOLBAR, 34}}},
        {1, Qt::Key_F3, Qt::AltModifier, true, {{KEY_POST_VIEW_TOOLBAR, 22}}},
        {1, Qt::Key_F4, Qt::AltModifier, false, {}}, // Alt+F4 closes the frame as usual
        {1, Qt::Key_F9, Qt::NoModifier, true, {{KEY_POST_DISPLAY_TOOLBAR, DISPLAY_ZOOM_EXTENTS}}},
        {1, Qt::Key_E, Qt::ControlModifier, true, {{KEY_POST_DISPLAY_TOOLBAR, DISPLAY_ZOOM_EXTENTS}}},
        {1, Qt::Key_E, Qt::NoModifier, false, {}},
        {1, Qt::Key_Q, Qt::ControlModifier, false, {}},
        {3, Qt::Key_Q, Qt::ControlModifier, true, {{KEY_POST_DISPLAY_TOOLBAR, DISPLAY_ZOOM_EXTENTS}}},
        {1, Qt::Key_R, Qt::ControlModifier, true, {{KEY_POST_DISPLAY_TOOLBAR, DISPLAY_3D_ORBIT}}},
        {1, Qt::Key_F10, Qt::NoModifier, true, {{KEY_POST_DISPLAY_TOOLBAR, DISPLAY_3D_ORBIT}}},
        {2, Qt::Key_F, Qt::ControlModifier, true, {{KEY_POST_DISPLAY_TOOLBAR, DISPLAY_ZOOM_EXTENTS}}},
    };
    for (const Case& c : cases) {
        Activate(c.document);
        posted.clear();
        EXPECT_EQ(Route_View_Keys(Key(c.key, c.mods)), c.taken) << c.key << " " << c.mods;
        EXPECT_EQ(posted, c.posted) << c.key << " " << c.mods;
    }
    // Ctrl+E and Ctrl+F set the zoom scope of the active document.
    Activate(1);
    // Ctrl+F comes first so that Ctrl+E has a 1 to clear; the other way round its 0 could be the
    // value from the start.
    Route_View_Keys(Key(Qt::Key_F, Qt::ControlModifier));
    EXPECT_EQ(MDI.MDI_Table(1).Fit_Workpiece_Only, 1);
    Route_View_Keys(Key(Qt::Key_E, Qt::ControlModifier));
    EXPECT_EQ(MDI.MDI_Table(1).Fit_Workpiece_Only, 0);
}

TEST_F(Message_Loop_Fixture, ZoomKeysDuringTheAnimationSetThePlayFitInstead) {
    Activate(2);
    // The low half is the running play, the high half the repeat flag: 0x00010004 is play 4 with
    // repeat 1.
    PST.Play.State = 0x00010004; // forward, repeat on
    const std::pair<int, std::int32_t> keys[] = {{Qt::Key_E, 1}, {Qt::Key_F, 2}, {Qt::Key_Q, 0}};
    for (auto [key, mode] : keys) {
        // 7 is none of the expected modes, so a key that leaves the field alone fails the check.
        // The keys set the mode and still answer false, and no toolbar command is posted.
        PST.Fit_Mode = 7;
        EXPECT_FALSE(Route_View_Keys(Key(key, Qt::ControlModifier)));
        EXPECT_EQ(PST.Fit_Mode, mode);
    }
    EXPECT_TRUE(posted.empty());

    // Esc stops the play and keeps the repeat half; a second Esc goes on down the chain.
    QWidget* focus = nullptr;
    // Clears the low half only: 0x00010004 becomes 0x00010000. The second Esc then finds no play
    // running and is not taken.
    EXPECT_TRUE(Route_Play_Keys(Key(Qt::Key_Escape), focus));
    EXPECT_EQ(PST.Play.State, 0x00010000);
    EXPECT_FALSE(Route_Play_Keys(Key(Qt::Key_Escape), focus));
}

TEST_F(Message_Loop_Fixture, NoDocumentLeavesTheFunctionKeysAlone) {
    // Empties the table while the windows stay, so there is no active document although subwindows
    // still show.
    MDI_Init(MDI);
    EXPECT_FALSE(Route_View_Keys(Key(Qt::Key_F2)));
    EXPECT_TRUE(posted.empty());
}

TEST_F(Message_Loop_Fixture, StepKeysMoveThePostProcessingStepWithoutAFocusWindow) {
    ASSERT_TRUE(Pane_Create(WINDOW_POSTPROCESSING));
    PST_Resize_Step_Directory(PST.Step, 5);
    PST.Step.nStep = 5;
    PST.Step.Current = 2;
    // Each key starts from the step the one before it left: 2, 3, 4, 3, 5, 5, 1. Down at step 5 of
    // 5 cannot move but is still taken.
    const std::pair<int, std::int32_t> keys[] = {{Qt::Key_PageDown, 3}, {Qt::Key_Right, 4},
                                                 {Qt::Key_Up, 3},       {Qt::Key_End, 5},
                                                 {Qt::Key_Down, 5},     {Qt::Key_Home, 1}};
    for (auto [key, current] : keys) {
        // Goes in as null and comes back as the post-processing window, which shows that the route
        // finds the window by itself when nothing has the focus.
        QWidget* focus = nullptr;
        EXPECT_TRUE(Route_Play_Keys(Key(key), focus)) << key;
        EXPECT_EQ(focus, subs[1]);
        EXPECT_EQ(PST.Step.Current, current) << key;
    }
    // The focus in a project window is not a post-processing window: the keys go on.
    QWidget* focus = subs[0];
    EXPECT_FALSE(Route_Play_Keys(Key(Qt::Key_PageDown), focus));
    Pane_Destroy(WINDOW_POSTPROCESSING);
}

TEST_F(Message_Loop_Fixture, PaneKeysReachTheProjectAndWorkspacePanes) {
    QTreeWidget tree, list;
    // A child of the tree's viewport, where an item view keeps its in-place editors. Return on the
    // tree itself arrives as VK_ITEM_ENTER, but in the editor as VK_RETURN; Esc is taken in the
    // editor and goes on when the tree has the focus.
    auto* editor = new QLineEdit(tree.viewport());
    Key_Routes.Project_Tree = &tree;
    Key_Routes.Workspace_List = &list;
    std::vector<std::tuple<int, int, QWidget*>> got;
    Key_Routes.Tree_Key = [&](int pane, int key, QWidget* source) { got.emplace_back(pane, key, source); };

    // Only while a project is open.
    Frame_Show_Menu(Menu_Frame);
    EXPECT_FALSE(Route_Tree_Keys(Key(Qt::Key_Return), &tree));
    Frame_Show_Menu(Menu_MDI);
    EXPECT_TRUE(Route_Tree_Keys(Key(Qt::Key_Return), &tree));
    EXPECT_TRUE(Route_Tree_Keys(Key(Qt::Key_Enter), &list));
    EXPECT_TRUE(Route_Tree_Keys(Key(Qt::Key_Escape), editor));
    EXPECT_TRUE(Route_Tree_Keys(Key(Qt::Key_Return), editor));
    EXPECT_TRUE(Route_Tree_Keys(Key(Qt::Key_Delete), &list));
    EXPECT_TRUE(Route_Tree_Keys(Key(Qt::Key_F2), &tree));
    EXPECT_FALSE(Route_Tree_Keys(Key(Qt::Key_Escape), &tree));
    const std::vector<std::tuple<int, int, QWidget*>> expected = {
        {WINDOW_PROJECT, VK_ITEM_ENTER, &tree}, {WINDOW_WORKSPACE, VK_ITEM_ENTER, &list},
        {WINDOW_PROJECT, VK_ESCAPE, editor},    {WINDOW_PROJECT, VK_RETURN, editor},
        {WINDOW_WORKSPACE, VK_DELETE, &list},   {WINDOW_PROJECT, VK_F2, &tree}};
    EXPECT_EQ(got, expected);
    Frame_Show_Menu(Menu_Frame);
}

TEST_F(Message_Loop_Fixture, EscAndEnterGoToTheFirstOpenToolDialogOnly) {
    QWidget forming, positioner, tracking;
    auto* in_forming = new QLineEdit(&forming);
    auto* in_positioner = new QLineEdit(&positioner);
    std::vector<std::pair<int, int>> got; // dialog, command
    // Fills a slot as an open dialog would: the flag, the window that must hold the focus, and the
    // receiver of commands. The index is captured by value because the callback runs after this
    // helper has returned.
    auto open = [&](Modeless_Dialog_Index i, QWidget* w) {
        Modeless_Dialogs[i].Open = 1;
        Modeless_Dialogs[i].Window = w;
        Modeless_Dialogs[i].Command = [&got, i](int c) { got.emplace_back(i, c); };
    };
    open(MODELESS_FORMING, &forming);
    open(MODELESS_POSITIONER, &positioner);
    // The forming dialog comes first and does not hold the focus: nothing happens.
    EXPECT_FALSE(Route_Dialog_Keys(Key(Qt::Key_Escape), in_positioner));
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(Route_Dialog_Keys(Key(Qt::Key_Escape), in_forming));
    EXPECT_TRUE(Route_Dialog_Keys(Key(Qt::Key_Return), in_forming));
    EXPECT_FALSE(Route_Dialog_Keys(Key(Qt::Key_Delete), in_forming));
    // Point tracking takes Enter as Cancel.
    open(MODELESS_PST_TRACKING, &tracking);
    EXPECT_TRUE(Route_Dialog_Keys(Key(Qt::Key_Return), &tracking));
    const std::vector<std::pair<int, int>> expected = {
        {MODELESS_FORMING, IDCANCEL}, {MODELESS_FORMING, IDOK}, {MODELESS_PST_TRACKING, IDCANCEL}};
    EXPECT_EQ(got, expected);
}

TEST_F(Message_Loop_Fixture, FileShortcutsPostMenuCommandsForTheLeftCtrlOnly) {
    // Two independent paths can answer one key. The frame post depends on the left Ctrl and the
    // menu shown: Ctrl+X gives 2200 under Menu_MDI and 1160 under Menu_Frame. The accelerator
    // carries the command in its low half and 1 in its high half, the Win32 mark of an
    // accelerator, and stays 1140 for both menus. Ctrl+W has only the first path, Ctrl+O only the
    // second.
    struct Case {
        Menu_Handle menu;
        int key;
        bool left_ctrl;
        std::vector<Posted> posted;
    } cases[] = {
        {Menu_MDI, Qt::Key_S, true, {{KEY_POST_FRAME, 2140}, {KEY_SEND_ACCELERATOR, 2140 | 0x10000}}},
        {Menu_MDI, Qt::Key_S, false, {{KEY_SEND_ACCELERATOR, 2140 | 0x10000}}},
        {Menu_MDI, Qt::Key_W, true, {{KEY_POST_FRAME, 2130}}},
        {Menu_MDI, Qt::Key_X, true, {{KEY_POST_FRAME, 2200}, {KEY_SEND_ACCELERATOR, 1140 | 0x10000}}},
        {Menu_Frame, Qt::Key_X, true, {{KEY_POST_FRAME, 1160}, {KEY_SEND_ACCELERATOR, 1140 | 0x10000}}},
        {Menu_Frame, Qt::Key_N, true, {{KEY_POST_FRAME, 1110}, {KEY_SEND_ACCELERATOR, 1110 | 0x10000}}},
        {Menu_MDI, Qt::Key_O, true, {{KEY_SEND_ACCELERATOR, 1120 | 0x10000}}},
        {Menu_Frame, Qt::Key_S, true, {{KEY_SEND_ACCELERATOR, 2140 | 0x10000}}},
        {Menu_Frame, Qt::Key_A, true, {{KEY_SEND_ACCELERATOR, 2150 | 0x10000}}},
    };
    MDI_Init(MDI); // no view keys in the way
    for (const Case& c : cases) {
        Frame_Show_Menu(c.menu);
        posted.clear();
        Key_Message k = Key(c.key, Qt::ControlModifier);
        // Ctrl itself stays down, so a false here means that the other Ctrl key is held.
        k.Left_Ctrl = c.left_ctrl;
        Message_Loop_Route_Key(k, nullptr);
        EXPECT_EQ(posted, c.posted) << c.key << " left " << c.left_ctrl << " menu " << c.menu;
    }
    Frame_Show_Menu(Menu_MDI);
    posted.clear();
    // F12 posts its command and still answers false, so the key also goes on to its usual
    // receiver.
    EXPECT_FALSE(Message_Loop_Route_Key(Key(Qt::Key_F12), nullptr));
    EXPECT_EQ(posted, (std::vector<Posted>{{KEY_POST_FRAME, 2150}}));
    Frame_Show_Menu(Menu_Frame);
}

TEST_F(Message_Loop_Fixture, TheFilterRoutesKeysBeforeQtShortcuts) {
    Hook_Recorder recorder;
    // Installed before the loop starts, because the loop puts its own hooks over those it finds
    // and gives them back when it stops, which is checked below.
    Install_Hooks(&recorder);
    Message_Loop_Start();
    int shortcut_runs = 0;
    QAction save(frame.get());
    save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    frame->addAction(&save);
    QObject::connect(&save, &QAction::triggered, [&] { ++shortcut_runs; });
    frame->activateWindow();
    // Qt runs a window's shortcut only while that window is active. Without this wait a count of 0
    // would prove nothing about the filter.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    Activate(1);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
    QTest::keyClick(target, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    Message_Loop_Stop();
    EXPECT_EQ(&Installed_Hooks(), &recorder);
    Install_Hooks(nullptr);
    EXPECT_EQ(shortcut_runs, 0);
    // Guards front() and back(), which must not be called on an empty vector. Only the first and
    // last entries are compared, so a frame post for Ctrl+S may stand between them.
    ASSERT_GE(posted.size(), 2u);
    EXPECT_EQ(posted.front(), (Posted{KEY_POST_VIEW_TOOLBAR, 25}));
    EXPECT_EQ(posted.back(), (Posted{KEY_SEND_ACCELERATOR, 2140 | 0x10000}));
}

TEST_F(Message_Loop_Fixture, AStepRunsPendingWorkMarkedBusyAndThenTheIdleWork) {
    Hook_Recorder recorder;
    Install_Hooks(&recorder);
    Message_Loop_Start();
    ASSERT_TRUE(Pane_Create(WINDOW_POSTPROCESSING));
    PST_Resize_Step_Directory(PST.Step, 3);
    PST.Step.nStep = 3;
    PST.Step.Current = 2;
    PST.Play.State = 4; // forward, no repeat
    bool busy_seen = false;
    // A zero timer is pending work that the next step runs. It reads the busy flag from inside the
    // step; after the step the flag must be down again. The idle work of the same step then plays
    // forward from 2 to 3.
    QTimer::singleShot(0, [&] { busy_seen = Message_Loop_Busy(); });
    Message_Loop_Step();
    EXPECT_TRUE(busy_seen);
    EXPECT_FALSE(Message_Loop_Busy());
    EXPECT_EQ(PST.Step.Current, 3);
    Message_Loop_Step(); // the last step: the play stops there
    EXPECT_EQ(PST.Step.Current, 3);
    // Step 3 of 3 without repeat has nowhere to go, so the low half, the running play, drops to 0.
    EXPECT_EQ(PST.Play.State & 0xFFFF, 0);
    // Mouse drags keep the idle work from the animation.
    PST.Play.State = 3;
    const std::int32_t saved_mouse = Select.Mouse;
    // The shift binds tighter than the |, so this is 0x30001: mode 3 in the high half, a press in
    // the low half. With the press the backward play stays at 3; with the mode alone it moves on
    // to 2.
    Select.Mouse = 3 << 16 | 1; // a press in progress in the rotation mode
    Idle_Work();
    EXPECT_EQ(PST.Step.Current, 3);
    Select.Mouse = 3 << 16; // the mode alone
    Idle_Work();
    Select.Mouse = saved_mouse;
    EXPECT_EQ(PST.Step.Current, 2);
    Pane_Destroy(WINDOW_POSTPROCESSING);
    Message_Loop_Stop();
    Install_Hooks(nullptr);
}

// The loop's hooks hand the question whether to stop to the program's own hooks.
TEST_F(Message_Loop_Fixture, TheStopQuestionReachesTheInstalledHooks) {
    Hook_Recorder recorder;
    Install_Hooks(&recorder);
    Message_Loop_Start();
    // This is the first question and it already reaches the recorder. With Cancel_At at 2 the
    // second one is answered true, and the count of 2 shows that both passed through the loop's
    // hooks.
    EXPECT_FALSE(Progress_Cancelled());
    recorder.Cancel_At = 2;
    EXPECT_TRUE(Progress_Cancelled());
    EXPECT_EQ(recorder.Cancel_Calls, 2);
    Message_Loop_Stop();
    Install_Hooks(nullptr);
}

TEST(Pst_Play_Step, StepsStayInTheDirectoryAndRepeatStartsOver) {
    // In a directory of 4 steps, play 4 moves one step on and play 3 one step back. At the end
    // 0x10004 wraps from 4 to 1 and 0x10003 from 1 to 4, while the same moves without repeat stay
    // put and leave the state 0. 5227 jumps from 2 to 4 and sets state 6. 5224 stops: it clears
    // the low half, keeps the repeat and does not move.
    struct Case {
        std::int32_t state, current, command, current_after, state_after;
    } cases[] = {
        {0, 3, 5221, 1, 1}, // a move sets the play state of its command
        {0, 1, 5222, 1, 0}, // no move: nothing changes
        {0, 4, 5226, 4, 0},
        {0, 2, 5227, 4, 6},
        {4, 2, 5225, 3, 4},
        {4, 4, 5225, 4, 0},
        {0x10004, 4, 5225, 1, 0x10004},
        {3, 1, 5223, 1, 0},
        {0x10003, 1, 5223, 4, 0x10003},
        {0x10004, 2, 5224, 2, 0x10000},
    };
    PST_Resize_Step_Directory(PST.Step, 4);
    PST.Step.nStep = 4;
    for (const Case& c : cases) {
        // State and step are both set for each case, so no case depends on the one before it.
        PST.Play.State = c.state;
        PST.Step.Current = c.current;
        std::int32_t scratch = 0;
        Pst_Play_Step(c.command, scratch);
        EXPECT_EQ(PST.Step.Current, c.current_after) << c.command << " from " << c.current;
        EXPECT_EQ(PST.Play.State, c.state_after) << c.command << " from " << c.current;
    }
    // No fixture cleans up after this test, so it stops the play and empties the directory itself.
    PST.Play.State = 0;
    PST_Reset_Step_Directory(PST.Step);
}
