// The section plane dialog driven as a user drives it: the slider, the position box, the lists, OK,
// Cancel and the close box, and the opener that keeps one window.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/post_view/post_services.h"
#include "model/post_view/section_settings.h"
#include "model/process/forming_commit.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/post_view/section_plane_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// One solid workpiece whose box spans z from -10 to 40.
void Add_Workpiece() {
    PST_Resize_WPCS(PST.WPCS, 1);
    Model& body = PST.WPCS(1);
    const double box[6] = {-5, 5, -5, 5, -10, 40};
    std::copy(box, box + 6, body.Range);
    body.T4.nPoly = 1;
}

void Clear_Post() {
    PST_Reset(PST);
    PST_Free_WPCS(PST.WPCS);
    PST_Free_Upper_Die(PST.UDIE);
    PST_Free_Lower_Die(PST.LDIE);
    PST_Free_Model_Array4(PST.SYMM);
    PST.Kind = 0;
    PST.Cut_Word = 0;
    PST.Cut_Section_Only = 0;
    PST.Cut_Slider_Code = 0;
    CUT_Reset(CUT);
}

// The centre of the slider's handle.
QPoint Handle_Centre(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = false;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

class Section_Plane_Dialog_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
        Clear_Post();
        Add_Workpiece();
        PST.Kind = 3;
        PST.Cut.Kind = Model_Word(1, 1);
        PST.Cut.Option = 1;
        codes_.clear();
        images_.clear();
        views_ = closed_others_ = 0;
        Post_Service_Hooks post;
        post.Open_View = [this] { ++views_; };
        post.Update_Sections = [this](std::int32_t, char what) {
            codes_.push_back(PST.Cut_Slider_Code);
            EXPECT_EQ(what, 'C');
            // As the section cutting does: nothing is cut while the thumb is dragged.
            if (PST.Cut_Slider_Code != 5 && CUT.nWPCS >= 1) CUT.WPCS(1).T3.nFace = 7;
        };
        saved_hooks_ = Set_Post_Service_Hooks(post);
        saved_sinks_ = Section_Plane_Set_Sinks({
            .Close_Modeless = [this] { ++closed_others_; },
            .Slice_Button_Image = [this](int image) { images_.push_back(image); },
        });
        CUT_Resize_Array1(CUT.WPCS, 1);
        CUT.WPCS(1).T3.nFace = 7;
    }
    void TearDown() override {
        if (Dialog_PST_CUT* d = Section_Plane_Dialog()) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Set_Post_Service_Hooks(saved_hooks_);
        Section_Plane_Set_Sinks(saved_sinks_);
        Clear_Post();
        Language_Index = LANGUAGE_ENGLISH;
    }

    // Opens the dialog through the opener and waits until it shows.
    Dialog_PST_CUT* Open() {
        Section_Plane_Open(nullptr);
        Dialog_PST_CUT* d = Section_Plane_Dialog();
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        }
        return d;
    }
    // Types a text into the position box and presses a key there.
    static void Type(Dialog_PST_CUT* d, const QString& text, Qt::Key key = Qt::Key_Return) {
        d->Position_Box()->setFocus();
        d->Position_Box()->setText(text);
        QTest::keyClick(d->Position_Box(), key);
    }
    static int Dialogs() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Dialog_PST_CUT*>(w) && w->isVisible()) ++n;
        return n;
    }

    Scoped_Hook_Recorder hooks;
    Post_Service_Hooks saved_hooks_;
    Section_Plane_Sinks saved_sinks_;
    std::vector<std::int32_t> codes_; // slider code at each cut request
    int views_ = 0;
    int closed_others_ = 0;
    std::vector<int> images_;
};

} // namespace

// Dragging the thumb moves the plane with the sections emptied (slider code 5); releasing it cuts
// them again (code 4).
TEST_F(Section_Plane_Dialog_Fixture, SliderDragRecutsOnlyOnRelease) {
    PST.Cut_Word = 1;
    Dialog_PST_CUT* d = Open();
    ASSERT_NE(d, nullptr);
    QSlider* slider = d->Slider();
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->value(), 20); // position 0 in -10 .. 40
    codes_.clear();

    const QPoint start = Handle_Centre(slider);
    Mouse(slider, QEvent::MouseButtonPress, start, Qt::LeftButton);
    ASSERT_TRUE(slider->isSliderDown());
    const int views_before = views_;
    Mouse(slider, QEvent::MouseMove, start + QPoint(30, 0), Qt::LeftButton);
    Mouse(slider, QEvent::MouseMove, start + QPoint(60, 0), Qt::LeftButton);
    ASSERT_FALSE(codes_.empty()) << "the plane follows the thumb";
    for (std::int32_t code : codes_) EXPECT_EQ(code, 5);
    EXPECT_EQ(CUT.WPCS(1).T3.nFace, 0) << "no section while the thumb moves";
    EXPECT_GT(views_, views_before);
    const int dragged = slider->sliderPosition();
    EXPECT_GT(dragged, 20);
    EXPECT_EQ(d->Spin()->value(), dragged);
    EXPECT_EQ(PST.Cut.Range[3], -10 + dragged / 100.0 * 50);
    EXPECT_EQ(d->Position_Box()->text(), QString::fromStdString(Forming_Real_Text(PST.Cut.Range[3], 3)));

    codes_.clear();
    Mouse(slider, QEvent::MouseButtonRelease, start + QPoint(60, 0), Qt::NoButton);
    EXPECT_EQ(codes_, std::vector<std::int32_t>{4});
    EXPECT_EQ(PST.Cut_Slider_Code, 4);
    EXPECT_EQ(CUT.WPCS(1).T3.nFace, 7) << "cut again once released";

    // The spin's arrows move by one step, the slider with them.
    codes_.clear();
    d->Spin()->stepUp();
    EXPECT_EQ(slider->value(), dragged + 1);
    EXPECT_EQ(codes_, std::vector<std::int32_t>{4});
    d->close();
    EXPECT_EQ(PST.Cut_Slider_Code, 0);
}

// The slider's keys and the mouse wheel move the plane with the thumb: whatever moves the slider, the
// position, its box and the spin follow it and the bodies are cut again.
TEST_F(Section_Plane_Dialog_Fixture, SliderKeysAndWheelMoveThePlane) {
    PST.Cut_Word = 1;
    const struct {
        const char* name;
        std::function<void(QSlider*)> act;
        int step; // the slider's step afterwards, from 20
    } cases[] = {
        {"Right", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Right); }, 21},
        {"Left", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Left); }, 19},
        {"Page Down", [](QSlider* s) { QTest::keyClick(s, Qt::Key_PageDown); }, 10},
        {"End", [](QSlider* s) { QTest::keyClick(s, Qt::Key_End); }, 100},
        {"wheel up",
         [](QSlider* s) {
             const QPointF at = QPointF(s->rect().center());
             QWheelEvent wheel(at, s->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(s, &wheel);
         },
         23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PST.Cut_Word = 1;
        Dialog_PST_CUT* d = Open();
        ASSERT_NE(d, nullptr);
        QSlider* slider = d->Slider();
        ASSERT_EQ(slider->value(), 20); // position 0 in -10 .. 40
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        slider->setFocus();
        ASSERT_TRUE(slider->hasFocus());
        codes_.clear();
        c.act(slider);
        EXPECT_EQ(slider->value(), c.step);
        EXPECT_EQ(d->Spin()->value(), c.step);
        EXPECT_DOUBLE_EQ(PST.Cut.Range[3], -10 + c.step / 100.0 * 50);
        EXPECT_EQ(d->Position_Box()->text(), QString::fromStdString(Forming_Real_Text(PST.Cut.Range[3], 3)));
        EXPECT_FALSE(codes_.empty()) << "the bodies are cut again";
    }
}

// The opener keeps one window: opening again while it is open brings the same one back on screen.
TEST_F(Section_Plane_Dialog_Fixture, ReopeningShowsTheOneWindowAgain) {
    Dialog_PST_CUT* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(PST.Cut.Flag, 1);
    EXPECT_EQ(closed_others_, 1);
    EXPECT_EQ(images_, std::vector<int>{SLICE_IMAGE_ON});

    d->hide();
    d->move(-5000, -5000);
    PST.Cut.Range[3] = 17; // a change made while open: the new opening saves it
    Section_Plane_Open(nullptr);
    EXPECT_EQ(Section_Plane_Dialog(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(closed_others_, 1) << "the other dialogs are closed only when it is created";
    const QRect free = d->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(d->frameGeometry().topLeft())) << "back on the screen";
    EXPECT_EQ(Section_Settings_Saved.Range[3], 17.0);
    EXPECT_EQ(images_, std::vector<int>{SLICE_IMAGE_ON}) << "the sections were on already";
}

// OK keeps the state, Cancel puts back that of the opening (but not "section only"), the close box
// keeps every change; each closes the window and stores its place.
TEST_F(Section_Plane_Dialog_Fixture, WaysOfClosing) {
    const struct {
        const char* name;
        int how; // 0 OK, 1 Cancel, 2 close box, 3 Esc
        bool restored;
    } cases[] = {{"OK", 0, false}, {"Cancel", 1, true}, {"close box", 2, false}, {"Esc", 3, true}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        hooks.Clear();
        PST.Cut.Range[3] = 3;
        const PST_Cut_Settings before = PST.Cut;
        Dialog_Placement.Rect[0] = Dialog_Placement.Rect[2] = 0;
        Dialog_PST_CUT* d = Open();
        ASSERT_NE(d, nullptr) << c.name;
        d->Kind_List()->setCurrentIndex(1);
        d->Command(IDC_CUT_KIND);
        d->Flip_Box()->click();
        d->Section_Only_Box()->click();
        Type(d, "90");
        ASSERT_EQ(PST.Cut.Range[3], 90.0) << c.name;
        CUT.WPCS(1).T3.nFace = 7;

        if (c.how == 0) QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
        if (c.how == 1) QTest::mouseClick(d->Cancel_Button(), Qt::LeftButton);
        if (c.how == 2) d->close();
        if (c.how == 3) QTest::keyClick(d->Flip_Box(), Qt::Key_Escape);
        EXPECT_EQ(Section_Plane_Dialog(), nullptr) << c.name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Dialogs(), 0) << c.name;
        EXPECT_EQ(PST.Cut.Flag, 0) << c.name;
        EXPECT_EQ(PST.Cut_Section_Only, 1) << c.name;
        EXPECT_GT(Dialog_Placement.Rect[2], Dialog_Placement.Rect[0]) << c.name;
        EXPECT_EQ(hooks.Status_Texts, std::vector<std::string>{""}) << c.name;
        EXPECT_TRUE(hooks.Boxes.empty()) << c.name;
        if (c.restored) {
            EXPECT_EQ(PST.Cut.Kind, before.Kind) << c.name;
            EXPECT_EQ(PST.Cut.Option, before.Option) << c.name;
            EXPECT_EQ(PST.Cut.Range[3], 3.0) << c.name;
            EXPECT_EQ(PST.Cut_Word, 0) << c.name << ": the sections were off before";
            EXPECT_EQ(CUT.nWPCS, 0) << c.name << ": sections released";
            EXPECT_EQ(images_, (std::vector<int>{SLICE_IMAGE_ON, SLICE_IMAGE_OFF})) << c.name;
        } else {
            EXPECT_EQ(PST.Cut.Kind, Model_Word(2, 1)) << c.name;
            EXPECT_EQ(PST.Cut.Option, 0) << c.name;
            EXPECT_EQ(PST.Cut.Range[3], 90.0) << c.name;
            EXPECT_EQ(Model_Word_Low(PST.Cut_Word), 1) << c.name;
            EXPECT_EQ(images_, std::vector<int>{SLICE_IMAGE_ON}) << c.name;
        }
    }
}

// Typed positions are clamped into the range and move the slider; the box keeps what was typed.
TEST_F(Section_Plane_Dialog_Fixture, TypedPositions) {
    Dialog_PST_CUT* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Low_Label()->text(), "-10");
    EXPECT_EQ(d->High_Label()->text(), "40");
    const struct {
        const char* text;
        double position;
        int step;
    } cases[] = {
        {"1e9", 40, 100}, {"-1e9", -10, 0}, {"  +12.5e0 ", 12.5, 45}, {"0", 0, 20}, {"39.99", 39.99, 99},
    };
    for (const auto& c : cases) {
        Type(d, c.text);
        EXPECT_EQ(PST.Cut.Range[3], c.position) << c.text;
        EXPECT_EQ(d->Slider()->value(), c.step) << c.text;
        EXPECT_EQ(d->Spin()->value(), c.step) << c.text;
        EXPECT_EQ(d->Position_Box()->text(), c.text) << c.text;
    }
    EXPECT_TRUE(hooks.Boxes.empty());
    // A position that is no number is refused naming the field; the plane stays where it was.
    for (const char* text : {"abc", "  +12.5e0xyz", "2,5"}) {
        hooks.Clear();
        Type(d, text);
        ASSERT_EQ(hooks.Boxes.size(), 1u) << text;
        EXPECT_EQ(hooks.Boxes[0].Text, "Position must be a number.");
        EXPECT_EQ(PST.Cut.Range[3], 39.99) << text;
    }
    hooks.Clear();
    d->Position_Box()->setText("39.99");

    // Esc shows the position again; Tab does nothing.
    d->Position_Box()->setText("7");
    QTest::keyClick(d->Position_Box(), Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Position_Box()->text(), "39.99");
    d->activateWindow();
    if (QTest::qWaitForWindowActive(d)) {
        d->Position_Box()->setFocus();
        QTest::keyClick(d->Position_Box(), Qt::Key_Tab);
        EXPECT_TRUE(d->Position_Box()->hasFocus());
    }

    // An empty box is refused, on Enter and on OK.
    codes_.clear();
    Type(d, "");
    QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    ASSERT_EQ(hooks.Boxes.size(), 2u);
    for (const Recorded_Message_Box& box : hooks.Boxes) {
        EXPECT_EQ(box.Text, "Enter range value...!");
        EXPECT_EQ(box.Style, 8208u);
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(PST.Cut.Range[3], 39.99);
    EXPECT_TRUE(codes_.empty());

    // A value within 1e-05 of the position changes nothing, and OK takes it.
    d->Position_Box()->setText("39.990004");
    QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    EXPECT_TRUE(codes_.empty());
    EXPECT_EQ(PST.Cut.Range[3], 39.99);
    EXPECT_EQ(Section_Plane_Dialog(), nullptr);
}

// What opening shows, and when it recomputes the plane.
TEST_F(Section_Plane_Dialog_Fixture, OpeningState) {
    const struct {
        const char* name;
        std::int32_t kind_word, slice_word;
        double position;
        int kind_entry, direction_entry;
        const char* low;
        const char* high;
        const char* shown;
        bool cut_at_opening;
    } cases[] = {
        {"translation, sections off", Model_Word(1, 1), 0, 12, 0, 0, "-10", "40", "0", true},
        {"translation, sections on", Model_Word(1, 1), 1, 12, 0, 0, "-10", "40", "0", false},
        {"rotation about +Z", Model_Word(2, 3), 0, 200, 1, 2, "0", "360", "0", true},
        {"no kind yet: from the result", 0, 0, 5, 0, 0, "-10", "40", "0", true},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        PST.Cut.Kind = c.kind_word;
        PST.Cut_Word = c.slice_word;
        PST.Cut.Range[3] = c.position;
        codes_.clear();
        Dialog_PST_CUT* d = Open();
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(d->Kind_List()->currentIndex(), c.kind_entry) << c.name;
        EXPECT_EQ(d->Direction_List()->count(), 3) << c.name;
        EXPECT_EQ(d->Direction_List()->currentIndex(), c.direction_entry) << c.name;
        EXPECT_EQ(d->Low_Label()->text(), c.low) << c.name;
        EXPECT_EQ(d->High_Label()->text(), c.high) << c.name;
        EXPECT_EQ(d->Position_Box()->text(), c.shown) << c.name;
        EXPECT_EQ(codes_.size(), c.cut_at_opening ? 1u : 0u) << c.name;
        EXPECT_TRUE(d->Flip_Box()->isChecked() == (PST.Cut.Option == 1)) << c.name;
    }
}

// Switching the kind keeps the position where it fits the new range and recentres it where not.
TEST_F(Section_Plane_Dialog_Fixture, KindAndDirectionChanges) {
    PST_Resize_WPCS(PST.WPCS, 1);
    const double box[6] = {0, 1, 0, 1, 0, 100};
    std::copy(box, box + 6, PST.WPCS(1).Range);
    Dialog_PST_CUT* d = Open();
    ASSERT_NE(d, nullptr);
    Type(d, "12.5");
    d->Kind_List()->setCurrentIndex(1);
    d->Command(IDC_CUT_KIND);
    EXPECT_EQ(PST.Cut.Kind, Model_Word(2, 1));
    EXPECT_EQ(d->Direction_List()->itemText(0), "+X Axis");
    EXPECT_EQ(d->Direction_List()->currentIndex(), 0);
    EXPECT_EQ(d->Position_Box()->text(), "12.5");
    EXPECT_EQ(d->High_Label()->text(), "360");
    EXPECT_EQ(d->Slider()->maximum(), 360);
    EXPECT_EQ(d->Slider()->value(), 12);

    d->Direction_List()->setCurrentIndex(2);
    d->Command(IDC_CUT_DIRECTION);
    EXPECT_EQ(PST.Cut.Kind, Model_Word(2, 3));
    EXPECT_EQ(d->Position_Box()->text(), "12.5");
    d->Direction_List()->setCurrentIndex(0);
    d->Command(IDC_CUT_DIRECTION);
    Type(d, "200");
    d->Kind_List()->setCurrentIndex(0);
    d->Command(IDC_CUT_KIND);
    EXPECT_EQ(PST.Cut.Kind, Model_Word(1, 1));
    EXPECT_EQ(d->Direction_List()->itemText(2), "+ZX Plane");
    EXPECT_EQ(d->High_Label()->text(), "100");
    EXPECT_EQ(d->Position_Box()->text(), "50");
    EXPECT_EQ(d->Slider()->maximum(), 100);
    EXPECT_EQ(d->Slider()->value(), 50);

    d->Direction_List()->setCurrentIndex(2);
    d->Command(IDC_CUT_DIRECTION);
    EXPECT_EQ(PST.Cut.Kind, Model_Word(1, 3));
    EXPECT_EQ(d->High_Label()->text(), "1"); // the body's y extent
    EXPECT_EQ(d->Position_Box()->text(), "0.5");
}

// A result of an unknown kind gives no plane to choose: the opening and Default fail with the
// internal error's text and leave everything as it was.
TEST_F(Section_Plane_Dialog_Fixture, UnknownResultKindIsAFailedCommand) {
    PST.Kind = 7;
    PST.Cut.Kind = 0;
    PST.Cut.Range[3] = 4;
    const PST_Cut_Settings before = PST.Cut;
    Section_Plane_Open(nullptr);
    EXPECT_EQ(Section_Plane_Dialog(), nullptr);
    EXPECT_EQ(Dialogs(), 0);
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text, "nLow == 0");
    EXPECT_EQ(PST.Cut.Kind, before.Kind);
    EXPECT_EQ(PST.Cut.Range[3], 4.0);
    EXPECT_EQ(PST.Cut.Flag, 0);
    EXPECT_EQ(PST.Cut_Word, 0);
    EXPECT_EQ(images_, (std::vector<int>{SLICE_IMAGE_ON, SLICE_IMAGE_OFF}));

    // Open on a 3-D result, then Default after the result kind became unknown.
    PST.Kind = 3;
    Dialog_PST_CUT* d = Open();
    ASSERT_NE(d, nullptr);
    Type(d, "30");
    PST.Kind = 7;
    QTest::mouseClick(d->Default_Button(), Qt::LeftButton);
    ASSERT_EQ(hooks.Boxes.size(), 2u);
    EXPECT_EQ(hooks.Boxes[1].Text, "nLow == 0");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(PST.Cut.Kind, Model_Word(1, 1));
    EXPECT_EQ(PST.Cut.Range[3], 30.0);
    EXPECT_EQ(d->Kind_List()->currentIndex(), 0);
    EXPECT_EQ(d->Position_Box()->text(), "30");

    // On a known result Default chooses the kind again.
    PST.Kind = Model_Word(2, 1);
    QTest::mouseClick(d->Default_Button(), Qt::LeftButton);
    EXPECT_EQ(PST.Cut.Kind, Model_Word(2, 2));
    EXPECT_EQ(d->Direction_List()->currentText(), "+Y Axis");
}

// The texts in the five languages, every one whole inside the dialog; with QUELM_SCREENSHOTS naming
// a folder the pictures are kept there.
TEST_F(Section_Plane_Dialog_Fixture, TextsAndPictures) {
    const struct {
        std::int32_t language;
        const char* caption;
        const char* flip;
        const char* kind;
        const char* direction;
        const char* cancel;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Customize Cutting...", "&Flip Direction", "Translation", "+XY Plane", "&Cancel"},
        // English in both Chinese and Japanese, as the dialog's table has them.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Customize Cutting...", "&Flip Direction", "Translation", "+XY Plane",
         "&Cancel"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Customize Cutting...", "&Flip Direction", "Translation", "+XY Plane",
         "&Cancel"},
        {LANGUAGE_JAPANESE, "Customize Cutting...", "&Flip Direction", "Translation", "+XY Plane", "&Cancel"},
        {LANGUAGE_KOREAN, "절단면 설정", "방향 뒤집기(&F)", "평행이동", "+XY 평면", "취소(&C)"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Language_Index = c.language;
        Dialog_PST_CUT* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(d->Flip_Box()->text().toStdString(), c.flip);
        EXPECT_EQ(d->Kind_List()->currentText().toStdString(), c.kind);
        EXPECT_EQ(d->Direction_List()->currentText().toStdString(), c.direction);
        EXPECT_EQ(d->Cancel_Button()->text().toStdString(), c.cancel);
        EXPECT_EQ(d->size(), QSize(3 * Dialog_Placement.W + 10, 10 * 20 + 25));
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->parentWidget() != d) continue;
            EXPECT_TRUE(d->rect().contains(w->geometry())) << w->metaObject()->className();
        }
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(d->Flip_Box()),
                                   static_cast<QAbstractButton*>(d->Section_Only_Box()),
                                   static_cast<QAbstractButton*>(d->Default_Button()),
                                   static_cast<QAbstractButton*>(d->OK_Button()),
                                   static_cast<QAbstractButton*>(d->Cancel_Button())})
            EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        if (c.language == LANGUAGE_KOREAN) {
            shots::Expect_Drawn_Translated(*d, "section_plane_dialog_" + std::to_string(c.language));
        } else {
            EXPECT_EQ(shots::Texts_Not_Drawn(*d), "");
            shots::Save_Shot(*d, QString("section_plane_dialog_%1").arg(c.language));
        }
    }
}
