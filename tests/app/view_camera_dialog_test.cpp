#include "../qt_test_app.h"

#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/toolbars.h"
#include "app/view_camera_dialog.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/qt/window_keys.h"
#include "tests/shots.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

class View_Camera_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        for (Camera_Slot& s : View_Camera_Slots) s = Camera_Slot{};
        frame = std::make_unique<Frame_Window>();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        MDI_Init(MDI);
    }
    void TearDown() override {
        if (View_Camera_Dialog* d = Dialog_Toolbar_Camera()) delete d;
        MDI_Init(MDI);
        frame.reset();
        for (Camera_Slot& s : View_Camera_Slots) s = Camera_Slot{};
    }
    // A document whose view matrix holds `base`, base + 1, ...
    void Add_Document(double base) {
        QMdiSubWindow* sub = frame->Mdi_Area()->addSubWindow(new QWidget);
        sub->show();
        subs.push_back(sub);
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = MDI_KIND_PROJECT;
        v.hWnd = Window_Key_Of(sub);
        for (int i = 0; i < 16; ++i) v.View_Matrix[i] = base + i;
    }
    std::unique_ptr<Frame_Window> frame;
    std::vector<QMdiSubWindow*> subs;
};

} // namespace

TEST(View_Camera_Client_Rect, FollowsTheDialogCellWidth) {
    std::int32_t r[4];
    View_Camera_Client_Rect(0, 0, 100, r);
    EXPECT_EQ(r[0], 483);
    EXPECT_EQ(r[2], 637);
    EXPECT_EQ(r[1], 92);
    EXPECT_EQ(r[3], 148);
    View_Camera_Client_Rect(10, 20, 88, r); // half = (176 - 45) / 2 = 65
    EXPECT_EQ(r[0], 10 + 560 - 65);
    EXPECT_EQ(r[2] - r[0], 130);
    EXPECT_EQ(r[1], 112);
}

TEST_F(View_Camera_Fixture, StoresAViewAndTurnsAnotherDocumentToIt) {
    Toolbar_Camera_Dialog_Proc(VIEW_CAMERA);
    View_Camera_Dialog* d = Dialog_Toolbar_Camera();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(View_Camera_Open, 1);
    // At least the designed size, and room for the whole caption and the radio buttons' texts.
    EXPECT_EQ(d->height(), 56);
    EXPECT_GE(d->width(), 2 * ((2 * Dialog_Placement.W - 45) / 2));
    EXPECT_GT(d->width(), d->fontMetrics().horizontalAdvance(d->windowTitle()) + 40);
    EXPECT_LE(d->Store_Button()->geometry().left() + d->Store_Button()->sizeHint().width(), d->width());
    // No camera holds a view: Store mode, every camera enabled.
    EXPECT_TRUE(d->Store_Button()->isChecked());
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(d->Camera_Button(k)->isEnabled());

    // Storing with no active document stores nothing but goes back to Action mode.
    d->Camera_Button(1)->click();
    EXPECT_EQ(View_Camera_Slots[0].Flag, 0);
    EXPECT_TRUE(d->Action_Button()->isChecked());
    EXPECT_FALSE(d->Camera_Button(1)->isEnabled());

    // Store document 1's view in camera 2.
    Add_Document(100.0);
    Add_Document(200.0);
    frame->Mdi_Area()->setActiveSubWindow(subs[0]);
    ASSERT_EQ(Get_Active_MDI_ID(), 1);
    d->Store_Button()->click();
    d->Camera_Button(2)->click();
    EXPECT_GT(View_Camera_Slots[1].Flag, 0);
    EXPECT_EQ(View_Camera_Slots[1].View[15], 115.0);
    EXPECT_TRUE(d->Action_Button()->isChecked());
    EXPECT_TRUE(d->Camera_Button(2)->isEnabled());
    EXPECT_FALSE(d->Camera_Button(3)->isEnabled());

    // Restore it into document 2.
    frame->Mdi_Area()->setActiveSubWindow(subs[1]);
    ASSERT_EQ(Get_Active_MDI_ID(), 2);
    d->Camera_Button(2)->click();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(MDI.MDI_Table(2).View_Matrix[i], 100.0 + i);

    // A second request shows the same dialog; closing keeps the cameras, and the next dialog opens in
    // Action mode.
    Toolbar_Camera_Dialog_Proc(VIEW_CAMERA);
    EXPECT_EQ(Dialog_Toolbar_Camera(), d);
    Key_Message esc;
    esc.Key = Qt::Key_Escape;
    EXPECT_TRUE(Route_Dialog_Keys(esc, d->Camera_Button(1)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dialog_Toolbar_Camera(), nullptr);
    EXPECT_EQ(View_Camera_Open, 0);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_TOOLBAR_CAMERA].Open, 0);
    View_Camera_Dialog_Show();
    ASSERT_NE(Dialog_Toolbar_Camera(), nullptr);
    EXPECT_TRUE(Dialog_Toolbar_Camera()->Action_Button()->isChecked());
    EXPECT_GT(View_Camera_Slots[1].Flag, 0);

    // Closed with the other tool windows, the cameras still kept.
    Toolbar_Dialogs_Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dialog_Toolbar_Camera(), nullptr);
    EXPECT_EQ(View_Camera_Open, 0);
    EXPECT_GT(View_Camera_Slots[1].Flag, 0);
}

// The tool window in each language: caption, radio buttons and the cameras' tips, nothing English in
// a translated one, nothing cut.
// The four memory buttons stand in two rows of two, 22 pixels square, each picture a camera with its
// slot's number large enough to read: light strokes on the dark body, and no two pictures alike.
TEST_F(View_Camera_Fixture, TheFourCamerasShowTheirNumbers) {
    Toolbar_Camera_Dialog_Proc(VIEW_CAMERA);
    View_Camera_Dialog* d = Dialog_Toolbar_Camera();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    std::vector<QImage> pictures;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const QToolButton* b = d->findChild<QToolButton*>(QStringLiteral("Camera_%1").arg(k));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->geometry(), QRect(5 + (k - 1) % 2 * 24, 5 + (k - 1) / 2 * 24, 22, 22));
        const QImage picture = b->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        int light = 0, dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.alpha() < 200) continue;
                if (c.lightness() > 200) ++light;
                if (c.lightness() < 110) ++dark;
            }
        EXPECT_GE(light, 10) << "the number";
        EXPECT_GE(dark, 60) << "the camera's body";
        for (const QImage& other : pictures) EXPECT_NE(picture, other);
        pictures.push_back(picture);
    }
    delete d;
}

TEST_F(View_Camera_Fixture, TextsInEveryLanguage) {
    const std::int32_t saved = Language_Index;
    const struct {
        std::int32_t language;
        const char *caption, *store, *camera_3;
    } cases[] = {
        {LANGUAGE_ENGLISH, "View Camera", "Store", "Camera 3"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "视图相机", "存储", "相机 3"},
        {LANGUAGE_CHINESE_TRADITIONAL, "視圖相機", "儲存", "相機 3"},
        {LANGUAGE_JAPANESE, "ビューカメラ", "保存", "カメラ 3"},
        {LANGUAGE_KOREAN, "뷰 카메라", "저장", "카메라 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        Toolbar_Camera_Dialog_Proc(VIEW_CAMERA);
        View_Camera_Dialog* d = Dialog_Toolbar_Camera();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        EXPECT_EQ(d->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(d->Store_Button()->text().toStdString(), c.store);
        EXPECT_EQ(d->findChild<QToolButton*>("Camera_3")->toolTip().toStdString(), c.camera_3);
        EXPECT_GT(d->width(), d->fontMetrics().horizontalAdvance(d->windowTitle()) + 40);
        shots::Expect_Drawn_Translated(*d, std::string("view_camera_") + std::to_string(c.language));
        delete d;
    }
    Language_Index = saved;
}
