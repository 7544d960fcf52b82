// The deformation scale dialog in each of the five languages: its caption and choices in English in
// every language but Korean, every text drawn whole, and a refused or missing factor told in the
// user's language.
#include "ui/post_view/scale_dialog.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Scale_Dialog_Test : ::testing::Test {
    void SetUp() override {
        Test_Application();
        saved_ = PST.Scale;
        PST.Scale.Mode = 1;
        PST.Scale.Factor = 2.5;
    }
    void TearDown() override {
        PST.Scale = saved_;
        Language_Index = LANGUAGE_ENGLISH;
    }
    PST_Scale_Group saved_;
};

TEST_F(Scale_Dialog_Test, EveryLanguageIsDrawnAndARefusalNamesTheFieldInIt) {
    const struct {
        std::int32_t Language;
        const char* Tag;
        const char *Caption, *Group, *User, *Cancel, *Empty;
    } cases[] = {
        {LANGUAGE_ENGLISH, "en", "Customize Deformation Scale Factor...", "Scale Factor", "&User Defined...",
         "&Cancel", "Enter scale factor...!"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "zh", "Customize Deformation Scale Factor...", "Scale Factor",
         "&User Defined...", "&Cancel", "请输入比例系数...!"},
        {LANGUAGE_CHINESE_TRADITIONAL, "tw", "Customize Deformation Scale Factor...", "Scale Factor",
         "&User Defined...", "&Cancel", "請輸入比例係數...!"},
        {LANGUAGE_JAPANESE, "ja", "Customize Deformation Scale Factor...", "Scale Factor", "&User Defined...",
         "&Cancel", "倍率を入力してください...!"},
        {LANGUAGE_KOREAN, "ko", "스케일 설정", "스케일", "사용자 정의(&U)", "취소(&C)",
         "스케일 값을 입력하십시오...!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tag);
        Language_Index = c.Language;
        Dialog_PST_Scale d(nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_EQ(d.windowTitle().toStdString(), c.Caption);
        EXPECT_EQ(d.findChild<QGroupBox*>()->title().toStdString(), c.Group);
        EXPECT_EQ(d.User_Button()->text().toStdString(), c.User);
        EXPECT_EQ(d.Cancel_Button()->text().toStdString(), c.Cancel);
        shots::Expect_Drawn_Translated(d, std::string("scale_dialog_") + c.Tag,
                                       kept_words::English_But_Korean_Words(d, c.Language));

        // A factor that is no number is refused naming the field as the dialog names it.
        Scoped_Hook_Recorder recorder;
        d.Value_Box()->setText("abc");
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find(c.Group), std::string::npos) << recorder.Boxes[0].Text;
        EXPECT_EQ(PST.Scale.Factor, 2.5);
        // An empty box, on OK and on Enter, is told in the language and keeps the factor.
        recorder.Boxes.clear();
        d.Value_Box()->clear();
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        QTest::keyClick(d.Value_Box(), Qt::Key_Return);
        ASSERT_EQ(recorder.Boxes.size(), 2u);
        for (const auto& box : recorder.Boxes) EXPECT_EQ(box.Text, c.Empty);
        EXPECT_EQ(PST.Scale.Factor, 2.5);
        d.hide();
    }
}

} // namespace
