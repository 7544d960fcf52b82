#include "frame_fixture.h"

#include "gl/view_navigation.h"
#include "model/records/tool_module.h"
#include "model/shell/view_pixel_scale.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/qt/window_keys.h"
#include "ui/common/pixel_format.h"

#include <QImage>
#include <QMdiArea>
#include <QWindow>

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

using Document_Windows = Frame_Fixture;

TEST_F(Document_Windows, ANewWindowIsBoundToItsRecordAndOpensMaximisedLikeTheActiveOne) {
    Make_Frame();
    const std::int32_t first = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 320, 240), "프로젝트->ビレット");
    Document_Window* w1 = Document_Window_Of(first);
    ASSERT_NE(w1, nullptr);
    EXPECT_EQ(MDI.MDI_Table(first).hWnd, Window_Key_Of(w1));
    EXPECT_EQ(Widget_Of(MDI.MDI_Table(first).hGLRC), w1->View());
    EXPECT_EQ(w1->windowTitle(), QString::fromUtf8("프로젝트->ビレット"));
    EXPECT_TRUE(w1->isMaximized()); // nothing was active
    EXPECT_EQ(Active_Document_Window(), Window_Key_Of(w1));

    const std::int32_t second = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 320, 240), "second");
    EXPECT_TRUE(Document_Window_Of(second)->isMaximized()); // the active one was maximised

    // With a normal active window: a positive kind opens normal with the size asked for, a
    // post-processing view at exactly its rectangle.
    Document_Window_Of(second)->showNormal();
    QCoreApplication::processEvents();
    const std::int32_t third = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 330, 250), "third");
    EXPECT_FALSE(Document_Window_Of(third)->isMaximized());
    EXPECT_EQ(Document_Window_Of(third)->size(), QSize(330, 250));
    Document_Window_Of(third)->showNormal();
    QCoreApplication::processEvents();
    const std::int32_t post = Open_Document(MDI_KIND_POSTPROCESSING, QRect(20, 30, 300, 200), "post");
    EXPECT_EQ(Document_Window_Of(post)->geometry(), QRect(20, 30, 300, 200));
    EXPECT_EQ(Document_Windows_In_Order().size(), 4);

    // A record outside the table opens nothing.
    EXPECT_FALSE(Set_MDI_Title(MDI.nMDI + 1, "none"));
}

TEST_F(Document_Windows, PositiveKindsKeepTheirPanelStripBelowTheView) {
    Make_Frame();
    const std::int32_t project = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 300, 300), "project");
    const std::int32_t post = Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 300, 300), "post");
    Document_Window_Of(project)->View()->resize(300, 400);
    Document_Window_Of(post)->View()->resize(300, 400);
    const Window_View& p = MDI.MDI_Table(project);
    EXPECT_EQ((std::vector<int>{p.Viewport[0], p.Viewport[1], p.Viewport[2], p.Viewport[3]}),
              (std::vector<int>{0, MDI_PANEL_HEIGHT, 300, 310}));
    EXPECT_EQ(p.Client_Area[3], 310);
    QWidget* panel = Document_Window_Of(project)->View()->Panel_Host();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(0, 310, 300, MDI_PANEL_HEIGHT));
    const Window_View& q = MDI.MDI_Table(post);
    EXPECT_EQ((std::vector<int>{q.Viewport[0], q.Viewport[1], q.Viewport[2], q.Viewport[3]}),
              (std::vector<int>{0, 0, 300, 400}));
    EXPECT_EQ(Document_Window_Of(post)->View()->Panel_Host(), nullptr);
}

TEST_F(Document_Windows, AViewShowsTheBackgroundColour) {
    Make_Frame();
    const std::uint8_t saved[3] = {Tool.Background_RGB[0], Tool.Background_RGB[1], Tool.Background_RGB[2]};
    Tool.Background_RGB[0] = 30;
    Tool.Background_RGB[1] = 60;
    Tool.Background_RGB[2] = 200;
    const std::uint8_t saved_mode = Tool.Background_Mode;
    Tool.Background_Mode = 1; // the flat background shows the colour
    const std::int32_t id = Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 200, 150), "post");
    const QImage image = Document_Window_Of(id)->View()->grabFramebuffer();
    std::copy(saved, saved + 3, Tool.Background_RGB);
    Tool.Background_Mode = saved_mode;
    ASSERT_FALSE(image.isNull());
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_EQ(c.red(), 30);
    EXPECT_EQ(c.green(), 60);
    EXPECT_EQ(c.blue(), 200);
}

TEST_F(Document_Windows, ClosingTheSecondOfThreeRenumbersTheRest) {
    Make_Frame();
    for (const char* title : {"one", "two", "three"})
        Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 200, 150), title);
    Document_Window* third = Document_Window_Of(3);
    std::vector<std::string> log;
    Log_Capture(&log);
    Document_Close(2);
    Log_Capture(nullptr);
    EXPECT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(Document_Window_Of(2), third);
    EXPECT_EQ(third->property("MDI_ID").toInt(), 2);
    EXPECT_EQ(Document_Window_ID(Window_Key_Of(third)), 2);
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[0], "WM_CLOSE");
    EXPECT_EQ(log[1], "MemCut_MDI, WM_CLOSE 1");
    EXPECT_EQ(log[2], "MemCut_MDI, WM_CLOSE 3 2");
    EXPECT_EQ(log[3], "MemCut_MDI, WM_CLOSE 2 2");
    EXPECT_EQ(log[4], "MemCut_MDI, WM_CLOSE T");
    QCoreApplication::processEvents(); // the closed window goes
    EXPECT_EQ(frame_->Mdi_Area()->subWindowList().size(), 2);

    // The exit form (the item shown was removed) does the same.
    Document_Exit(1);
    EXPECT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(Document_Window_Of(1), third);
    EXPECT_EQ(third->property("MDI_ID").toInt(), 1);
}

TEST_F(Document_Windows, ALookupGivesZeroWithoutDocumentsAndStopsForAStrangerAmongThem) {
    EXPECT_EQ(Document_Window_ID(0), 0);
    EXPECT_EQ(Document_Window_ID(12345), 0);
    Make_Frame();
    const std::int32_t id = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 200, 150), "one");
    EXPECT_EQ(Document_Window_ID(MDI.MDI_Table(id).hWnd), id);
    EXPECT_THROW(Document_Window_ID(Window_Key_Of(frame_.get())), Fatal_Stop_Error);
}

TEST_F(Document_Windows, TheCloseBoxWithoutAProjectClosesTheDocument) {
    Make_Frame();
    Menu_Frame = Make_Menu(1110);
    Menu_MDI = 0;
    Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 200, 150), "post");
    Frame_Show_Menu(Menu_Frame);
    EXPECT_FALSE(Document_Window_Of(1)->close()); // the window goes through its record's removal
    EXPECT_EQ(MDI.nMDI, 0);
}

TEST_F(Document_Windows, ActivatingADocumentPutsTheDocumentMenuOnTheFrame) {
    Make_Frame();
    Menu_Frame = Make_Menu(1110);
    Menu_MDI = Make_Menu(2940);
    Frame_Show_Menu(Menu_Frame);
    Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 200, 150), "one");
    EXPECT_EQ(Frame_Shown_Menu(), Menu_MDI);

    // The pixel sizes that markers and picks read follow the window made active, before it repaints.
    const std::int32_t two = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 200, 150), "two");
    QMdiArea* area = Document_Window_Of(two)->mdiArea();
    // Side by side, so that the activation resizes neither.
    Document_Window_Of(1)->showNormal();
    Document_Window_Of(two)->showNormal();
    area->setActiveSubWindow(Document_Window_Of(1));
    QCoreApplication::processEvents();
    Window_View& second = MDI.MDI_Table(two);
    const double box_two[6] = {0, 0, 700, 700, -1, 1};
    std::copy_n(box_two, 6, second.View_Box);
    View_Pixel_Scale(second);
    const double second_size = Pixel_Size;
    View_Pixel_Scale(MDI.MDI_Table(1));
    ASSERT_NE(Pixel_Size, second_size);
    area->setActiveSubWindow(Document_Window_Of(two));
    EXPECT_EQ(Pixel_Size, second_size);
}

TEST(Pixel_Format, TheWindowAndPictureFormatsCanBeMade) {
    Test_Application();
    const QSurfaceFormat window = Pixel_Format_Window();
    EXPECT_EQ(window.profile(), QSurfaceFormat::CompatibilityProfile);
    EXPECT_EQ(window.swapBehavior(), QSurfaceFormat::DoubleBuffer);
    EXPECT_EQ(window.depthBufferSize(), 16);
    EXPECT_EQ(window.stencilBufferSize(), 0);
    // Every window of the program is made with the format the check asks for.
    EXPECT_EQ(QSurfaceFormat::defaultFormat(), window);
    EXPECT_EQ(Pixel_Format_Offscreen(24).alphaBufferSize(), 0);
    EXPECT_EQ(Pixel_Format_Offscreen(32).alphaBufferSize(), 8);
    Scoped_Hook_Recorder hooks;
    EXPECT_TRUE(Pixel_Format_Set());
    EXPECT_TRUE(Pixel_Format_Set_Offscreen(32));
    EXPECT_TRUE(hooks.Boxes.empty());
}

// The picture a user framed stays framed when the frame is resized: at every size the framed part
// stands whole in the view, and back at the first size the view is as it was, however narrow or low
// the frame was in between. A zoom chosen in between is the framing kept from then on.
TEST_F(Document_Windows, AFramedPictureStaysFramedThroughResizesOfTheFrame) {
    Frame_Window& frame = Make_Frame();
    frame.resize(1000, 700);
    QTest::qWait(20);
    const std::int32_t id = Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 400, 300), "post");
    Document_Window_Of(id)->showMaximized();
    QTest::qWait(20);
    Window_View& v = MDI.MDI_Table(id);
    const auto box = [&v] { return std::vector<double>(v.View_Box, v.View_Box + 4); };
    const auto frame_to = [&](int w, int h) {
        frame.resize(w, h);
        QTest::qWait(20);
        QCoreApplication::processEvents();
    };
    // What the user framed: a part 100 wide and 100 high about the origin, fitted to the view.
    const double part[4] = {-50, -50, 50, 50};
    std::copy_n(part, 4, v.View_Box);
    View_Fit_Aspect(id);
    const std::vector<double> framed = box();
    const int first_width = v.Viewport[2], first_height = v.Viewport[3];
    ASSERT_GT(first_width, 0);

    const QSize sizes[] = {{620, 700}, {1000, 420}, {640, 460}, {1000, 700}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        frame_to(size.width(), size.height());
        ASSERT_GT(v.Viewport[2], 0);
        // The view has the window's shape and the framed part stands whole in it.
        EXPECT_NEAR((v.View_Box[2] - v.View_Box[0]) / (v.View_Box[3] - v.View_Box[1]),
                    double(v.Viewport[2]) / v.Viewport[3], 1e-9);
        EXPECT_LE(v.View_Box[0], part[0] + 1e-9);
        EXPECT_LE(v.View_Box[1], part[1] + 1e-9);
        EXPECT_GE(v.View_Box[2], part[2] - 1e-9);
        EXPECT_GE(v.View_Box[3], part[3] - 1e-9);
    }
    // Back at the first size: the same view, so the part shows at the size it had.
    EXPECT_EQ(v.Viewport[2], first_width);
    EXPECT_EQ(v.Viewport[3], first_height);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(box()[k], framed[k], 1e-9) << k;

    // A zoom in: that framing is kept through the next resizes.
    View_Zoom(id, 3);
    const std::vector<double> zoomed = box();
    frame_to(620, 460);
    frame_to(1000, 700);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(box()[k], zoomed[k], 1e-9) << k;
}

// The picture the window shows after the frame has grown or shrunk is drawn for its new size: the
// background reaches every corner. (The window used to show the picture of its old size, anchored
// at the lower left, until something else repainted it.) The pixels are read from what the view last
// drew, without drawing again.
TEST_F(Document_Windows, AResizedWindowShowsItsPictureAtTheNewSizeAtOnce) {
    Frame_Window& frame = Make_Frame();
    frame.resize(800, 600);
    QTest::qWait(20);
    const std::uint8_t saved[3] = {Tool.Background_RGB[0], Tool.Background_RGB[1], Tool.Background_RGB[2]};
    const std::uint8_t saved_mode = Tool.Background_Mode;
    Tool.Background_RGB[0] = 30;
    Tool.Background_RGB[1] = 60;
    Tool.Background_RGB[2] = 200;
    Tool.Background_Mode = 1; // flat: the background in the viewport, white outside it
    const std::int32_t id = Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 300, 200), "post");
    Document_Window_Of(id)->showMaximized();
    QTest::qWait(20);
    Document_View* view = Document_Window_Of(id)->View();
    // What the view shows now: the colour of its last frame at a point some pixels in from a corner.
    const auto shown = [view](int x, int y) {
        view->makeCurrent();
        unsigned char rgba[4] = {};
        glReadPixels(x, view->height() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        view->doneCurrent();
        return QColor(rgba[0], rgba[1], rgba[2]);
    };
    for (const QSize size : {QSize(1100, 850), QSize(700, 500), QSize(900, 700)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        frame.resize(size);
        QTest::qWait(20);
        QCoreApplication::processEvents();
        const int w = view->width(), h = view->height();
        ASSERT_EQ(MDI.MDI_Table(id).Viewport[2], w);
        for (const QPoint p :
             {QPoint(3, 3), QPoint(w - 4, 3), QPoint(3, h - 4), QPoint(w - 4, h - 4), QPoint(w / 2, h / 2)})
            EXPECT_EQ(shown(p.x(), p.y()), QColor(30, 60, 200)) << p.x() << ", " << p.y();
    }
    std::copy(saved, saved + 3, Tool.Background_RGB);
    Tool.Background_Mode = saved_mode;
}

// The frame's window on the screen stays the one it was when the first document window, the first
// drawing surface in it, opens: it used to be made again then, which could move it on the screen.
TEST_F(Document_Windows, TheFirstDocumentWindowLeavesTheFramesWindowAsItWas) {
    Frame_Window& frame = Make_Frame();
    QTest::qWait(20);
    const WId shown = frame.windowHandle() ? frame.windowHandle()->winId() : 0;
    ASSERT_NE(shown, 0u);
    const std::int32_t id = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 300, 200), "project");
    ASSERT_NE(Document_Window_Of(id), nullptr);
    QTest::qWait(20);
    QCoreApplication::processEvents();
    ASSERT_NE(frame.windowHandle(), nullptr);
    EXPECT_EQ(frame.windowHandle()->winId(), shown);
}
