// The point-tracking dialog as a user meets it, in English and Korean: what it shows on opening, the
// pick it switches on, Tracking enabled by a pick, the question of Close, and what every closing
// releases.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/tools/pick_dispatch.h"
#include "model/tools/tracking_pick.h"
#include "platform/qt/window_keys.h"
#include "platform/recorder.h"
#include "ui/post_view/tracking_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

class Tracking_Dialog_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        PST_Reset(PST);
        PST.Track.Dialog_State[0] = 0;
        Select = {};
        Post_Service_Hooks post;
        post.Update = [this](char mode) { updates_ += mode; };
        saved_ = Set_Post_Service_Hooks(post);
    }
    void TearDown() override {
        if (Dialog_PST_Tracking* d = Tracking_Dialog()) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Set_Post_Service_Hooks(saved_);
        PST_Reset(PST);
        Select = {};
        Language_Index = LANGUAGE_ENGLISH;
    }
    // One picked point, not located yet, as the pick appends it.
    static void Add_Point() {
        PST_Track& t = PST.Track;
        t.nPoint = 1;
        Array_Resize_I4(t.Location, 1);
        Array_Resize_R8(t.Point_Real, 2);
        Array_Resize_R8(t.Point, 3);
        Array_Resize_I4(t.Point_Word, 1);
        Array_Resize_R8(t.Value, 1);
        t.Location(1) = 0;
    }
    std::string updates_;
    Post_Service_Hooks saved_;
};

TEST_F(Tracking_Dialog_Fixture, OpensWithThePickOnInEveryLanguage) {
    const struct {
        std::int32_t Language;
        const char *Caption, *Pick, *Tracking, *Close, *Moving;
    } languages[] = {
        {LANGUAGE_ENGLISH, "Define Tracking Points", "Pick in Post Window", "&Tracking", "&Close", "&Moving"},
        // The dialog's own texts read in English in Chinese and Japanese.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Define Tracking Points", "Pick in Post Window", "&Tracking", "&Close",
         "&Moving"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Define Tracking Points", "Pick in Post Window", "&Tracking", "&Close",
         "&Moving"},
        {LANGUAGE_JAPANESE, "Define Tracking Points", "Pick in Post Window", "&Tracking", "&Close",
         "&Moving"},
        {LANGUAGE_KOREAN, "트랙킹 점 설정", "포스트 윈도우에서 선택", "추적(&T)", "닫기(&C)", "이동"},
    };
    for (const auto& l : languages) {
        Language_Index = l.Language;
        updates_.clear();
        Dialog_Placement.Rect[0] = 120, Dialog_Placement.Rect[1] = 90;
        Dialog_PST_Tracking* d = Tracking_Dialog_Show(nullptr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        EXPECT_EQ(Tracking_Dialog_Show(nullptr), d) << "one dialog at a time";
        EXPECT_EQ(d->windowTitle().toStdString(), l.Caption);
        EXPECT_EQ(d->findChildren<QGroupBox*>().front()->title().toStdString(), l.Pick);
        EXPECT_EQ(d->Tracking_Button()->text().toStdString(), l.Tracking);
        EXPECT_EQ(d->Close_Button()->text().toStdString(), l.Close);
        EXPECT_EQ(d->Moving_Radio()->text().toStdString(), l.Moving);
        shots::Expect_Drawn_Translated(*d, QString("tracking_dialog_open_%1").arg(l.Language));
        // "+1" chosen, Add and Moving checked, Fixed greyed, the count hidden, Tracking greyed.
        EXPECT_EQ(d->Type_List()->currentText().toStdString(), "+1");
        EXPECT_TRUE(d->Add_Radio()->isChecked());
        EXPECT_TRUE(d->Moving_Radio()->isChecked());
        EXPECT_FALSE(d->Fixed_Radio()->isEnabled());
        EXPECT_FALSE(d->Count_Field()->isVisible());
        EXPECT_FALSE(d->Tracking_Button()->isEnabled());
        EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_TRACKING);
        EXPECT_EQ(Select.Pick_Mode, 1);
        EXPECT_EQ(PST.Track.Dialog_State[0], 1);
        EXPECT_EQ(updates_, "") << "no points: no redraw on opening";
        // "+Multiple" shows the count and starts the end points afresh.
        Tracking_Pick.nEnd = 2;
        d->Type_List()->setCurrentIndex(1);
        EXPECT_TRUE(d->Count_Field()->isVisible());
        EXPECT_EQ(Tracking_Pick.Tracking_Type, 1);
        EXPECT_EQ(Tracking_Pick.nEnd, 0);
        d->Type_List()->setCurrentIndex(0);
        EXPECT_EQ(Tracking_Pick.Tracking_Type, 0);
        shots::Save_Shot(*d, QString("tracking_dialog_%1").arg(l.Language));
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Tracking_Dialog(), nullptr);
    }
}

// Reset carries the picture of discarding every pick, a red cross on a sheet, beside its word, on
// the row of the pick.
TEST_F(Tracking_Dialog_Fixture, ResetShowsTheClearPicture) {
    Dialog_PST_Tracking* d = Tracking_Dialog_Show(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    QPushButton* reset = d->findChild<QPushButton*>("Bitmap_Clear");
    ASSERT_EQ(reset, d->Reset_Button());
    EXPECT_EQ(reset->parentWidget(), d->findChildren<QGroupBox*>().front()) << "in Pick in Post Window";
    EXPECT_TRUE(reset->isVisible());
    EXPECT_EQ(reset->text().toStdString(), "&Reset");
    const QImage shot = reset->grab().toImage();
    int red = 0, red_left = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) {
                ++red;
                if (x < shot.width() / 2) ++red_left;
            }
        }
    EXPECT_GT(red, 20) << "the red cross is drawn";
    EXPECT_EQ(red_left, red) << "the picture stands before the word";
    d->close();
}

// A pick enables Tracking; Close then asks, No keeps the dialog and its point; the close box closes
// without asking and releases the points, the pick and the open flag; Reset releases the points.
TEST_F(Tracking_Dialog_Fixture, CloseAsksForUnlocatedPointsAndClosingReleasesThem) {
    PST.Kind = 2; // 2-D forming
    Dialog_PST_Tracking* d = Tracking_Dialog_Show(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    Add_Point();
    d->Refresh(2);
    EXPECT_TRUE(d->Tracking_Button()->isEnabled());
    EXPECT_TRUE(d->Tracking_Button()->toolTip().isEmpty());
    EXPECT_EQ(updates_, "U");
    {
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons({IDNO});
        QTest::mouseClick(d->Close_Button(), Qt::LeftButton);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text,
                  "Some points were added after last tracking...\r\r\nIf you want to continue, press [YES].");
        EXPECT_EQ(recorder.Boxes[0].Owner, Window_Key_Of(d)) << "the question stands over the dialog";
        EXPECT_EQ(Tracking_Dialog(), d);
        EXPECT_EQ(PST.Track.nPoint, 1);
    }
    // Reset: no points, Tracking greyed, the pick still on.
    QTest::mouseClick(d->Reset_Button(), Qt::LeftButton);
    EXPECT_EQ(PST.Track.nPoint, 0);
    EXPECT_FALSE(d->Tracking_Button()->isEnabled());
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_TRACKING);
    Add_Point();
    {
        Scoped_Hook_Recorder recorder;
        d->close(); // the close box
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(recorder.Boxes.empty());
    }
    EXPECT_EQ(Tracking_Dialog(), nullptr);
    EXPECT_EQ(PST.Track.nPoint, 0);
    EXPECT_EQ(PST.Track.Dialog_State[0], 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
    EXPECT_EQ(Dialog_Placement.Rect[2] > Dialog_Placement.Rect[0], true);
}

// Tracking on a die structural analysis releases every point; Yes to the question closes.
TEST_F(Tracking_Dialog_Fixture, TrackingADieAnalysisReleasesThePoints) {
    Dialog_PST_Tracking* d = Tracking_Dialog_Show(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    PST.Kind = -2;
    Add_Point();
    d->Refresh(2);
    QTest::mouseClick(d->Tracking_Button(), Qt::LeftButton);
    EXPECT_EQ(PST.Track.nPoint, 0);
    EXPECT_FALSE(d->Tracking_Button()->isEnabled());
    Add_Point();
    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDYES});
    d->Command(IDCANCEL); // Enter and Esc
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(Tracking_Dialog(), nullptr);
}

// A 3-D forming result (analysis kind 3, and 0 of a result read before any project): a pick marks
// its point and Tracking stays greyed with the reason in its tip, in English, Korean and Japanese; Enter
// tracks nothing and Close closes at once without asking about the point.
TEST_F(Tracking_Dialog_Fixture, AThreeDResultKeepsTrackingGreyedAndClosesWithoutAsking) {
    const struct {
        std::int32_t Kind;
        std::int32_t Language;
        const char* Tip;
    } cases[] = {
        {3, LANGUAGE_ENGLISH,
         "Tracking follows the points through the steps of a 2-D forming result; on this result the picked "
         "points are marked where they were picked."},
        {0, LANGUAGE_KOREAN,
         "추적은 2차원 성형 결과에서 점을 스텝마다 따라갑니다. 이 결과에서는 선택한 점을 선택한 위치에 "
         "표시합니다."},
        {3, LANGUAGE_JAPANESE,
         "追跡は2次元成形結果で点をステップごとに追います。この結果では、選んだ点を選んだ位置に表示します。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        PST.Kind = c.Kind;
        Language_Index = c.Language;
        Dialog_PST_Tracking* d = Tracking_Dialog_Show(nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        EXPECT_EQ(d->Tracking_Button()->toolTip().toStdString(), c.Tip);
        Add_Point();
        PST.Track.Point(3) = 7.5;
        d->Refresh(2);
        EXPECT_FALSE(d->Tracking_Button()->isEnabled());
        EXPECT_EQ(d->Tracking_Button()->toolTip().toStdString(), c.Tip);
        Scoped_Hook_Recorder recorder;
        d->Command(IDOK); // Enter
        ASSERT_EQ(PST.Track.nPoint, 1) << "the point stays marked";
        EXPECT_EQ(PST.Track.Point(3), 7.5);
        QTest::mouseClick(d->Close_Button(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(recorder.Boxes.empty());
        EXPECT_EQ(Tracking_Dialog(), nullptr);
        EXPECT_EQ(PST.Track.nPoint, 0);
    }
}

} // namespace
