// The contour-levels dialog as the user drives it from the contour menu's "Customize...": the radio
// buttons grey and free the user fields, OK refuses "abc" and a minimum not below the maximum naming
// the field and stays open, OK without edits keeps the user range to the bit, Cancel, Escape and the
// close box store nothing; in English and Korean, and pictures of it in every language.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "mesh/model_record.h"
#include "model/post_view/contour_levels.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/post_view/contour_levels_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int CONTOUR_TEST_CODE = 61;

struct Contour_Levels_Dialog_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    Post_Service_Hooks saved_hooks;
    std::int32_t saved_variable = PST.Variable;
    std::int32_t saved_mode = PST.Contour_Mode[CONTOUR_TEST_CODE];
    double saved_range[6] = {};
    std::vector<std::string> calls;

    static double* Range(int k) {
        double* tables[6] = {PST.Local_Min,  PST.Local_Max, PST.Global_Min,
                             PST.Global_Max, PST.User_Min,  PST.User_Max};
        return &tables[k][CONTOUR_TEST_CODE];
    }

    void SetUp() override {
        Test_Application();
        Language_Index = 0;
        Post_Service_Hooks hooks;
        hooks.Update = [this](char mode) { calls.push_back(std::string("Update ") + mode); };
        saved_hooks = Set_Post_Service_Hooks(hooks);
        for (int k = 0; k < 6; ++k) saved_range[k] = *Range(k);
        Seed();
    }
    // Code 61 shown (after a step change), its global range in use.
    void Seed() {
        PST.Variable = Model_Word(-CONTOUR_TEST_CODE, 0);
        const double range[6] = {2.5, 3, 0, 1234.567891, 1.0 / 3.0, 2.0 / 3.0};
        for (int k = 0; k < 6; ++k) *Range(k) = range[k];
        PST.Contour_Mode[CONTOUR_TEST_CODE] = PST_CONTOUR_GLOBAL;
    }
    void TearDown() override {
        for (int k = 0; k < 6; ++k) *Range(k) = saved_range[k];
        PST.Contour_Mode[CONTOUR_TEST_CODE] = saved_mode;
        PST.Variable = saved_variable;
        Set_Post_Service_Hooks(saved_hooks);
        Language_Index = 0;
    }

    // Chooses "Customize..." and lets `act` drive the dialog once it shows; the dialog's result.
    int Customize(const std::function<void(Dialog_PST_Contour&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Dialog_PST_Contour*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // A dialog the steps left open fails the test rather than hanging it.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                dialog->reject();
            }
        });
        return Pst_Contour_Customize(
            Pst_Contour_Dialog_Acts(nullptr, [this] { calls.push_back("Close modeless"); }));
    }

    static void Type(QLineEdit* field, const char* text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromUtf8(text));
    }
};

std::uint64_t Contour_Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

} // namespace

// In English and Korean: the texts, the fields, the user row freed by "&User", the refusals naming
// the field with the dialog open and nothing stored, then a user range stored and the view refreshed.
TEST_F(Contour_Levels_Dialog_Test, UserRangeRefusedNamingTheFieldThenStored) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* user;
        const char* min;
        const char* abc_refusal;
        const char* inverted_refusal;
    };
    const Case cases[] = {
        {0, "Customize Contour Levels...", "&User", "Min:", "User Min must be a number.",
         "User Max must be a number above 10."},
        {5, "등고선 레벨 설정", "사용자", "최소:", "사용자 최소 값은 수이어야 합니다.",
         "사용자 최대 값은 10보다 큰 수이어야 합니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Seed();
        calls.clear();
        rec.Boxes.clear();
        Language_Index = c.language;
        const int result = Customize([&c, this](Dialog_PST_Contour& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(d.Radio(PST_CONTOUR_USER)->text(), QString::fromUtf8(c.user));
            EXPECT_EQ(d.Min_Label(PST_CONTOUR_USER)->text(), QString::fromUtf8(c.min));
            EXPECT_TRUE(d.Radio(PST_CONTOUR_GLOBAL)->isChecked());
            EXPECT_EQ(d.Field(PST_CONTOUR_LOCAL_MIN)->text(), "2.5");
            EXPECT_EQ(d.Field(PST_CONTOUR_LOCAL_MAX)->text(), "3");
            EXPECT_EQ(d.Field(PST_CONTOUR_GLOBAL_MAX)->text(), "1234.56789");
            EXPECT_EQ(d.Field(PST_CONTOUR_USER_MIN)->text(), "0.33333");
            EXPECT_TRUE(d.Field(PST_CONTOUR_GLOBAL_MIN)->isReadOnly());
            EXPECT_FALSE(d.Field(PST_CONTOUR_USER_MIN)->isEnabled());
            QTest::mouseClick(d.Radio(PST_CONTOUR_USER), Qt::LeftButton);
            EXPECT_TRUE(d.Field(PST_CONTOUR_USER_MIN)->isEnabled());
            EXPECT_TRUE(d.Field(PST_CONTOUR_USER_MAX)->isEnabled());
            QTest::mouseClick(d.Radio(PST_CONTOUR_LOCAL), Qt::LeftButton);
            EXPECT_FALSE(d.Field(PST_CONTOUR_USER_MAX)->isEnabled());
            QTest::mouseClick(d.Radio(PST_CONTOUR_USER), Qt::LeftButton);

            Type(d.Field(PST_CONTOUR_USER_MIN), "abc");
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, c.abc_refusal);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), d.Field(PST_CONTOUR_USER_MIN));

            Type(d.Field(PST_CONTOUR_USER_MIN), "10");
            Type(d.Field(PST_CONTOUR_USER_MAX), "5");
            QTest::keyClick(d.Field(PST_CONTOUR_USER_MAX), Qt::Key_Return); // Enter is OK
            ASSERT_EQ(rec.Boxes.size(), 2u);
            EXPECT_EQ(rec.Boxes[1].Text, c.inverted_refusal);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(PST.Contour_Mode[CONTOUR_TEST_CODE], PST_CONTOUR_GLOBAL);
            EXPECT_EQ(PST.User_Min[CONTOUR_TEST_CODE], 1.0 / 3.0);

            Type(d.Field(PST_CONTOUR_USER_MAX), "12.5");
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(PST.Contour_Mode[CONTOUR_TEST_CODE], PST_CONTOUR_USER);
        EXPECT_EQ(PST.User_Min[CONTOUR_TEST_CODE], 10.0);
        EXPECT_EQ(PST.User_Max[CONTOUR_TEST_CODE], 12.5);
        EXPECT_EQ(calls, (std::vector<std::string>{"Close modeless", "Update U"}));
        EXPECT_EQ(rec.Status_Texts.back(), "");
    }
}

// OK without edits, in user mode and after switching to it: every stored value to the bit, though the
// fields show five decimals.
TEST_F(Contour_Levels_Dialog_Test, OKWithoutEditsKeepsEveryValue) {
    for (const std::int32_t language : {0, 5}) {
        SCOPED_TRACE(language);
        Language_Index = language;
        for (const std::int32_t mode : {PST_CONTOUR_USER, PST_CONTOUR_LOCAL}) {
            PST.Contour_Mode[CONTOUR_TEST_CODE] = mode;
            std::uint64_t before[6];
            for (int k = 0; k < 6; ++k) before[k] = Contour_Bits(*Range(k));
            const int result = Customize([](Dialog_PST_Contour& d) {
                if (!d.Radio(PST_CONTOUR_USER)->isChecked())
                    QTest::mouseClick(d.Radio(PST_CONTOUR_USER), Qt::LeftButton);
                QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
            });
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(rec.Boxes.empty());
            EXPECT_EQ(PST.Contour_Mode[CONTOUR_TEST_CODE], PST_CONTOUR_USER);
            for (int k = 0; k < 6; ++k) EXPECT_EQ(Contour_Bits(*Range(k)), before[k]) << k;
        }
    }
}

TEST_F(Contour_Levels_Dialog_Test, CancelEscapeAndTheCloseBoxStoreNothing) {
    const std::vector<std::function<void(Dialog_PST_Contour&)>> ends = {
        [](Dialog_PST_Contour& d) { QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton); },
        [](Dialog_PST_Contour& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](Dialog_PST_Contour& d) { d.close(); },
    };
    for (std::size_t i = 0; i < ends.size(); ++i) {
        SCOPED_TRACE(i);
        calls.clear();
        const int result = Customize([&ends, i](Dialog_PST_Contour& d) {
            QTest::mouseClick(d.Radio(PST_CONTOUR_USER), Qt::LeftButton);
            Type(d.Field(PST_CONTOUR_USER_MIN), "-7");
            ends[i](d);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(PST.Contour_Mode[CONTOUR_TEST_CODE], PST_CONTOUR_GLOBAL);
        EXPECT_EQ(PST.User_Min[CONTOUR_TEST_CODE], 1.0 / 3.0);
        EXPECT_EQ(calls, std::vector<std::string>{"Close modeless"}); // no refresh
        EXPECT_EQ(rec.Status_Texts.back(), "");
    }

    // Opened without a variable (the menu never does so), OK has nothing to set and closes as Cancel.
    PST.Variable = 0;
    Dialog_PST_Contour d(PST);
    d.show();
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(PST.Contour_Mode[CONTOUR_TEST_CODE], PST_CONTOUR_GLOBAL);
}

// In each of the five languages the dialog's texts are drawn with real glyphs, in English in both
// Chinese and Japanese and in Korean only in Korean; the pictures are kept for a person when
// QUELM_SCREENSHOTS names a folder.
TEST_F(Contour_Levels_Dialog_Test, EveryLanguageIsDrawn) {
    PST.Contour_Mode[CONTOUR_TEST_CODE] = PST_CONTOUR_USER;
    struct Texts {
        const char *Caption, *Group, *Local, *Global, *User, *Min, *Max, *OK, *Cancel;
    };
    const Texts english = {"Customize Contour Levels...",
                           "Contour Levels",
                           "&Local",
                           "&Global",
                           "&User",
                           "Min:",
                           "Max:",
                           "&OK",
                           "&Cancel"};
    const Texts korean = {"등고선 레벨 설정", "등고선 레벨", "지역", "전역", "사용자", "최소:", "최대:",
                          "확인(&O)",         "취소(&C)"};
    for (const shots::Language& l : shots::LANGUAGES) {
        SCOPED_TRACE(l.Tag);
        Language_Index = l.Index;
        Dialog_PST_Contour dialog(PST);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(50);
        EXPECT_TRUE(dialog.Field(PST_CONTOUR_USER_MAX)->isEnabled());
        EXPECT_EQ(dialog.Field(PST_CONTOUR_USER_MAX)->text(), "0.66667");
        const Texts& t = l.Index == LANGUAGE_KOREAN ? korean : english;
        EXPECT_EQ(dialog.windowTitle().toStdString(), t.Caption);
        EXPECT_EQ(dialog.Group()->title().toStdString(), t.Group);
        EXPECT_EQ(dialog.Radio(PST_CONTOUR_LOCAL)->text().toStdString(), t.Local);
        EXPECT_EQ(dialog.Radio(PST_CONTOUR_GLOBAL)->text().toStdString(), t.Global);
        EXPECT_EQ(dialog.Radio(PST_CONTOUR_USER)->text().toStdString(), t.User);
        for (const QLabel* label : dialog.Group()->findChildren<QLabel*>()) {
            const std::string text = label->text().toStdString();
            EXPECT_TRUE(text == t.Min || text == t.Max) << text;
        }
        EXPECT_EQ(dialog.OK_Button()->text().toStdString(), t.OK);
        EXPECT_EQ(dialog.Cancel_Button()->text().toStdString(), t.Cancel);
        shots::Expect_Drawn_Translated(dialog, QString("contour_levels_%1").arg(l.Tag),
                                       kept_words::English_But_Korean_Words(dialog, l.Index));
        dialog.done(0);
    }
}
