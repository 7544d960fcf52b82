// The colour chooser: the dialog offers the basic colours of the Color module in their rows, starts
// from the current colour, and whatever the user chooses, a basic colour or any other, becomes the
// current colour; cancelling changes nothing.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "mesh/color_module.h"
#include "model/shell/shell_settings.h"
#include "ui/common/color_chooser.h"

#include "platform/recorder.h"

#include <QApplication>
#include <QByteArray>
#include <QColorDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

namespace {

std::array<int, 4> Current() { return {Color.Red, Color.Green, Color.Blue, Color.Index}; }

// Once the dialog is up, hands it to `answer`.
void Answer_Later(std::function<void(QColorDialog&)> answer) {
    QTimer::singleShot(100, [answer] {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        answer(*d);
    });
}

class Color_Chooser : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_ = Color;
        Init_Module_Color(0);
    }
    void TearDown() override { Color = saved_; }
    const std::int32_t rect_[4] = {100, 100, 358, 400};
    Color_Module saved_;
};

TEST_F(Color_Chooser, TheDialogShowsTheBasicColoursRowByRowAndWhiteCustomColours) {
    Color_Chooser_Prepare();
    // The toolkit counts its well column by column, six colours to a column.
    struct Case {
        int Row, Column;
        QColor Expected;
    };
    for (const Case& c :
         {Case{0, 0, QColor(255, 128, 128)}, Case{0, 1, QColor(255, 255, 128)}, Case{1, 0, QColor(255, 0, 0)},
          Case{5, 7, QColor(255, 255, 255)}, Case{4, 6, QColor(64, 0, 64)}})
        EXPECT_EQ(QColorDialog::standardColor(c.Row + 6 * c.Column), c.Expected) << c.Row << "," << c.Column;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::white));
}

TEST_F(Color_Chooser, AnyChosenColourBecomesCurrentAndCancelChangesNothing) {
    QColor offered;
    // A colour that is none of the basic ones: applied, its number kept.
    Answer_Later([&](QColorDialog& d) {
        offered = d.currentColor();
        shots::Save_Shot(d, "color_chooser");
        d.setCurrentColor(QColor(0x12, 0x34, 0x56));
        d.accept();
    });
    EXPECT_EQ(Color_Chooser_Proc(rect_, nullptr), 1);
    EXPECT_EQ(offered, QColor(0, 255, 0)); // the dialog starts from the current colour
    EXPECT_EQ(Current(), (std::array<int, 4>{0x12, 0x34, 0x56, 28}));
    EXPECT_EQ(Color.Chosen, 1);

    // A basic colour: applied with its number.
    Answer_Later([](QColorDialog& d) {
        d.setCurrentColor(QColor(128, 0, 255));
        d.accept();
    });
    EXPECT_EQ(Color_Chooser_Proc(rect_, nullptr), 1);
    EXPECT_EQ(Current(), (std::array<int, 4>{128, 0, 255, 41}));

    Scoped_Hook_Recorder recorder;
    Answer_Later([](QColorDialog& d) {
        d.setCurrentColor(QColor(1, 2, 3));
        d.reject();
    });
    EXPECT_EQ(Color_Chooser_Proc(rect_, nullptr), 0);
    EXPECT_EQ(Current(), (std::array<int, 4>{128, 0, 255, 41}));
    EXPECT_EQ(Color.Chosen, 0);
    ASSERT_FALSE(recorder.Status_Texts.empty());
    EXPECT_EQ(recorder.Status_Texts.back(), "");
}

// The dialog's caption speaks the interface language.
TEST_F(Color_Chooser, TheCaptionIsInTheInterfaceLanguage) {
    const std::pair<std::int32_t, const char*> captions[] = {{LANGUAGE_ENGLISH, "Color"},
                                                             {LANGUAGE_CHINESE_SIMPLIFIED, "颜色"},
                                                             {LANGUAGE_CHINESE_TRADITIONAL, "色彩"},
                                                             {LANGUAGE_JAPANESE, "色の設定"},
                                                             {LANGUAGE_KOREAN, "색"}};
    for (const auto& [language, caption] : captions) {
        SCOPED_TRACE(language);
        Language_Index = language;
        QString shown;
        Answer_Later([&shown](QColorDialog& d) {
            shown = d.windowTitle();
            d.reject();
        });
        EXPECT_EQ(Color_Chooser_Proc(rect_, nullptr), 0);
        EXPECT_EQ(shown.toStdString(), caption);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
