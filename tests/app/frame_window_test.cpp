/*
 * Tests how the frame routes commands: an identifier goes to the handler of the menu on show, and
 * what that handler does not take reaches the active document as its Command signal. Which menu is
 * shown also decides whether closing asks about saving. Posted commands and zero-delay timers wait
 * for a pass of the event loop, which a test supplies through processEvents, Message_Loop_Step or
 * a progress step. Much of the state is global (Window, MDI, Tool, the menus, the installed
 * hooks), so several tests put back by hand what they changed.
 */
#include "frame_fixture.h"

#include "app/frame_menu.h"
#include "app/message_loop.h"
#include "app/status_bar.h"
#include "app/toolbars.h"
#include "mesh/analysis_records.h"
#include "mesh/density_regions.h"
#include "mesh/quad/remesh_2d.h"
#include "model/records/tool_module.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_toolbar.h"
#include "platform/qt/window_keys.h"
#include "tests/mesh/remesh_die_fixture.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QTimer>

#include <string>

#include <vector>

using Frame_Routing = Frame_Fixture;

TEST_F(Frame_Routing, TheFrameHoldsItsRecordsAndLetsGoOfThemWhenItGoes) {
    {
        // The block keeps this reference from outliving the window, which frame_.reset() destroys
        // below.
        Frame_Window& frame = Make_Frame(false);
        EXPECT_EQ(Frame(), &frame);
        EXPECT_EQ(frame.windowTitle(), "QUELM_2014_SP0");
        EXPECT_EQ(Widget_Of(Window[WINDOW_FRAME].hWnd), &frame);
        EXPECT_EQ(Widget_Of(Window[WINDOW_MDI_CLIENT].hWnd), frame.Mdi_Area());
        EXPECT_EQ(Shell_Frame_Handle, Window[WINDOW_FRAME].hWnd);
        EXPECT_EQ(Frame_Shown_Menu(), 0);
    }
    frame_.reset();
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(Window[WINDOW_FRAME].hWnd, 0);
    EXPECT_EQ(Shell_Frame_Handle, 0);
    // Without a frame nothing is shown and commands find no window.
    Frame_Show_Menu(Make_Menu(1110));
    EXPECT_EQ(Frame_Shown_Menu(), 0);
    // No expectation follows: returning normally with no frame to address is the whole check.
    Frame_Command(9000);
}

TEST_F(Frame_Routing, CommandsGoToTheShownMenusHandlerAndWhatNoneTakesToTheActiveDocument) {
    Make_Frame();
    const std::int32_t id = Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 300, 200), "Post");
    Document_Window* w = Document_Window_Of(id);
    ASSERT_NE(w, nullptr);
    std::vector<std::int32_t> received;
    // Records only what reaches the document. A command taken by a menu handler leaves no entry,
    // which is how the test tells the two routes apart.
    QObject::connect(w, &Document_Window::Command,
                     [&received](std::int32_t word) { received.push_back(word); });

    Menu_MDI = Make_Menu(2940);
    Menu_Frame = Make_Menu(1110);
    Frame_Show_Menu(Menu_MDI);
    EXPECT_EQ(Frame_Shown_Menu(), Menu_MDI);
    ASSERT_EQ(frame_->menuBar()->actions().size(), 1);

    // 2940 (background) is the document menu's own; 9000 is nobody's and goes on to the document.
    const std::uint8_t background = Tool.Background_Mode;
    // The handler's only visible trace is the changed background mode, so a difference from the
    // saved value proves that it ran.
    Frame_Command(2940);
    EXPECT_NE(Tool.Background_Mode, background);
    Frame_Command(9000);
    // An accelerator goes straight to the document, never to a menu handler.
    Frame_Command((1 << 16) | 2940);
    // The first 2940 is absent because the menu handler took it. The accelerator arrives as the
    // whole word, 65536 + 2940 = 68476, with its upper half intact.
    EXPECT_EQ(received, (std::vector<std::int32_t>{9000, (1 << 16) | 2940}));

    // Under the frame menu the same identifier is not the document menu's.
    Frame_Show_Menu(Menu_Frame);
    const std::uint8_t before = Tool.Background_Mode;
    Frame_Command(2940);
    EXPECT_EQ(Tool.Background_Mode, before);
    EXPECT_EQ(received.back(), 2940);

    // A queued command runs from the event loop.
    received.clear();
    Frame_Post_Command(9001);
    EXPECT_TRUE(received.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(received, std::vector<std::int32_t>{9001});
    // Tool outlives the frame, so the mode that 2940 changed is restored for later tests.
    Tool.Background_Mode = background;
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Frame_Routing, AMenuChoiceOnTheBarReachesTheHandler) {
    Make_Frame();
    const std::int32_t id = Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 300, 200), "Post");
    std::vector<std::int32_t> received;
    QObject::connect(Document_Window_Of(id), &Document_Window::Command,
                     [&received](std::int32_t word) { received.push_back(word); });
    Menu_Frame = Make_Menu(9100);
    Frame_Show_Menu(Menu_Frame);
    // The mirror finds the Qt drop-down that belongs to a menu handle; position 0 is the first
    // drop-down of the bar, whose first item carries 9100.
    QMenu* drop = frame_->Menu_Mirror()->Drop_Down(Menu_Sub_Menu(Menu_Frame, 0));
    ASSERT_NE(drop, nullptr);
    drop->actions().first()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(received, std::vector<std::int32_t>{9100});
}

TEST_F(Frame_Routing, AnInternalStopInACommandIsShownAndTheProgramGoesOn) {
    Make_Frame();
    const std::int32_t id = Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 300, 200), "Post");
    Menu_MDI = Make_Menu(2940);
    Frame_Show_Menu(Menu_MDI);
    // The active window has lost its record while another document is open.
    const Window_Key key = MDI.MDI_Table(id).hWnd;
    // With the handle zeroed, the active window no longer matches its record, so the command stops
    // at the lookup named in the expected text. The key saved above is written back once the box
    // has been checked.
    MDI.MDI_Table(id).hWnd = 0;
    Frame_Command(2940);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text, "ID == 0 (Get_MDI_ID)");
    EXPECT_EQ(hooks_.Boxes[0].Style & MB_ICONMASK, MB_ICONERROR);
    MDI.MDI_Table(id).hWnd = key;
    EXPECT_EQ(Frame(), frame_.get());
}

TEST_F(Frame_Routing, ClosingWithoutAProjectEndsAtOnceAndWithOneAsksFirst) {
    Make_Frame();
    Menu_MDI = Make_Menu(2940);
    Menu_Frame = Make_Menu(1110);

    // A project is open: Cancel at the save question keeps everything.
    Frame_Show_Menu(Menu_MDI);
    // One Cancel for each of the two ways to close: the widget's own close() and
    // Frame_Close_Request. Each must ask once, which takes the box count to 1 and then 2.
    hooks_.Script_Buttons({IDCANCEL, IDCANCEL});
    EXPECT_FALSE(frame_->close());
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(Frame(), frame_.get());
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Style & MB_TYPEMASK, MB_YESNOCANCEL);
    Frame_Close_Request();
    EXPECT_EQ(hooks_.Boxes.size(), 2u);
    EXPECT_TRUE(frame_->isVisible());

    // No project: no question, the frame goes.
    Frame_Show_Menu(Menu_Frame);
    EXPECT_TRUE(frame_->close());
    EXPECT_EQ(hooks_.Boxes.size(), 2u);
    // The fixture still owns the object, so it can be asked whether it was destroyed, while
    // Frame() already gives null.
    EXPECT_TRUE(frame_->Destroyed());
    EXPECT_FALSE(frame_->isVisible());
    EXPECT_EQ(Frame(), nullptr);
}

TEST_F(Frame_Routing, TheWindowMenuListsTheDocumentsWithTheActiveOneChecked) {
    Make_Frame();
    // A document menu with its "&Window" drop-down at the sixth place.
    const Menu_Handle bar = Menu_Create();
    Menu_Handle window_menu = 0;
    // Six drop-downs with the items 3010 to 3015; the one at k = 5, holding 3015, is the window
    // menu.
    for (int k = 0; k < 6; ++k) {
        const Menu_Handle drop = Menu_Create();
        Menu_Append_Popup(bar, drop, k == 5 ? "&Window" : "&Other");
        Menu_Append_Item(drop, 3010 + k, "Item");
        if (k == 5) window_menu = drop;
    }
    Menu_MDI = bar;
    Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 300, 200), "Project->Workpiece: billet");
    Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 300, 200), "프로젝트");
    Frame_Show_Menu(Menu_MDI);
    QMenu* drop = frame_->Menu_Mirror()->Drop_Down(window_menu);
    ASSERT_NE(drop, nullptr);
    // The menu is never opened on screen, so the signal on which the document list is filled is
    // sent by hand.
    emit drop->aboutToShow();
    const QList<QAction*> items = drop->actions();
    // Four entries: the menu's own item 3015, a separator and the two documents. The one opened
    // last is active and therefore checked.
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "&1 Project->Workpiece: billet");
    EXPECT_EQ(items[3]->text(), QString::fromUtf8("&2 프로젝트"));
    EXPECT_TRUE(items[3]->isChecked());
    items[2]->trigger();
    EXPECT_EQ(frame_->Mdi_Area()->currentSubWindow(), Document_Window_Of(1));
    Menu_Destroy(bar);
}

TEST_F(Frame_Routing, TheStatusBarStartsWithTheEditionsWebAddress) {
    Make_Frame(false);
    EXPECT_EQ(Status_Bar_Text(), Web_Site_Offline);
    ASSERT_NE(Status_Bar_Label(), nullptr);
    EXPECT_EQ(Status_Bar_Label()->text().toStdString(), Web_Site_Offline);
}

TEST_F(Frame_Routing, WithoutAProjectOnlyNewAndOpenOfTheFileToolbarCanBeUsed) {
    Make_Frame(false);
    // Masking both bits demands that enabled is set and indeterminate is clear; for buttons 3 to 6
    // below, neither may be set.
    EXPECT_EQ(Toolbar_Get_State(Toolbar_File, 1) & (BUTTON_ENABLED | BUTTON_INDETERMINATE), BUTTON_ENABLED);
    EXPECT_EQ(Toolbar_Get_State(Toolbar_File, 2) & (BUTTON_ENABLED | BUTTON_INDETERMINATE), BUTTON_ENABLED);
    for (std::int32_t id : {3, 4, 5, 6})
        EXPECT_EQ(Toolbar_Get_State(Toolbar_File, id) & (BUTTON_ENABLED | BUTTON_INDETERMINATE), 0) << id;
}

TEST_F(Frame_Routing, EveryButtonOfTheFileToolbarShowsItsPicture) {
    Make_Frame(false);
    Qt_Toolbar* bar = Toolbar_Widget(Toolbar_File);
    ASSERT_NE(bar, nullptr);
    for (std::int32_t id : {1, 2, 3, 4, 5, 6}) {
        ASSERT_NE(bar->Action_Of(id), nullptr) << id;
        EXPECT_FALSE(bar->Action_Of(id)->icon().isNull()) << id;
    }
}

TEST_F(Frame_Routing, WhileALongComputationRunsCommandsThatChangeTheProjectAndClosingAreRefused) {
    Make_Frame();
    Hook_Recorder recorder;
    Install_Hooks(&recorder);
    // From here until Message_Loop_Stop the program counts as busy, and what would change the
    // project or close it is refused with a beep.
    Message_Loop_Start();
    Menu_Frame = Make_Menu(1160);
    Frame_Show_Menu(Menu_Frame);
    // Exit (1160) and a close request arrive while the computation keeps the window alive.
    Frame_Post_Command(1160);
    QTimer::singleShot(0, [] { Frame_Close_Request(); });
    Message_Loop_Step();
    EXPECT_FALSE(frame_->Destroyed());
    // One beep for the posted Exit and one for the close request, both delivered by the single
    // step above.
    EXPECT_EQ(recorder.Beeps, 2);
    // View commands are not refused.
    EXPECT_FALSE(Command_Changes_Project(2323));
    EXPECT_FALSE(Command_Changes_Project(2402));
    EXPECT_TRUE(Command_Changes_Project(2140));
    Message_Loop_Stop();
    Install_Hooks(nullptr);
}

// Hooks whose progress steps run the pending events, as the program's progress dialog does.
class Progress_Pumping_Recorder : public Hook_Recorder {
public:
    // Records the call first and then runs what is waiting. User input is held back, but posted
    // commands and timers are delivered, which lets a queued Exit arrive in the middle of a
    // computation.
    void Progress(int code, const std::string& caption) override {
        Hook_Recorder::Progress(code, caption);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

TEST_F(Frame_Routing, ClosingTheProgramWhileADieIsRemeshedIsRefused) {
    Make_Frame();
    Progress_Pumping_Recorder recorder;
    Install_Hooks(&recorder);
    Menu_Frame = Make_Menu(1160);
    Frame_Show_Menu(Menu_Frame);
    // The remeshing records are global: they are emptied here so that the square is the only die,
    // and again at the end for later tests.
    Remesh_Reset_Records();
    Die_Square(10.0, 1.0);
    Density.BD = 1.0;
    // Exit and a close request wait in the queue; the first progress step of the remeshing runs them,
    // outside any keep-alive step: only the run's own busy mark refuses them.
    Frame_Post_Command(1160);
    QTimer::singleShot(0, [] { Frame_Close_Request(); });
    int status = 0;
    Remesh_Failure failure;
    Remesh_2D(100, status, failure);
    // On failure the message carries the run's own log text, so the cause can be read from the
    // test output.
    EXPECT_EQ(status, 1) << Remesh_Failure_Log_Text(failure);
    EXPECT_GT(E2D.Die_Run.Quad_Count, 0);
    EXPECT_FALSE(frame_->Destroyed());
    EXPECT_EQ(recorder.Beeps, 2); // the two refusals; the square meshes without an alert
    // The run has to clear its busy mark itself; if it stayed set, closing would still be refused
    // after the work was done.
    EXPECT_FALSE(Message_Loop_Busy());
    Install_Hooks(nullptr);
    Remesh_Reset_Records();
}
