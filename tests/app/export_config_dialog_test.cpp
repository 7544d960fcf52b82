// The export configuration dialog takes the user's choices only from an OK that passed every check:
// a rejected OK followed by Cancel leaves the export settings as they were, and a picture larger
// than the off-screen picture can hold is refused with a message that says so.
#include "../qt_test_app.h"

#include "app/export_config_dialog.h"
#include "base/message_box.h"
#include "model/post_view/export_steps.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "tests/shots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture for the export configuration dialog. The dialog works on the global File_Names and PST
// records, so SetUp puts both into one known state, Change_Everything moves the dialog's controls
// away from it, and Expect_Settings_Unchanged compares File_Names with it again. A new setting
// belongs in all three, or a value that leaks out of a refused OK goes unnoticed.
class Export_Config_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because Qt needs its application object before any widget is constructed.
        Test_Application();
        Init_MsgBox(false);
        File_Names_Reset(0);
        PST.Step.nStep = 10;
        PST.Step.Current = 4;
        // The step array is indexed from 1, so ten entries take the indices 1 to 10 and have to
        // match nStep above.
        PST.Step.Stage_Word.Alloc(10);
        for (int i = 1; i <= 10; ++i) PST.Step.Stage_Word(i) = 1;
        // An animated GIF of the whole result, 320 by 200, opaque, with its title.
        File_Names.File_Kind = 11;
        File_Names.Step_Select = 11;
        File_Names.Step_Range = 0;
        File_Names.Image_Size = EXPORT_IMAGE_SIZE_CURRENT;
        File_Names.Picture_Width = 320;
        File_Names.Picture_Height = 200;
        File_Names.Background = 1;
        File_Names.Show_Title = 1;
        File_Names.Run_Time = 10;
    }
    // The records are global and outlive the test. The step count goes back to 0 together with the
    // freed array, so that no later reader counts on ten entries that are gone.
    void TearDown() override {
        File_Names_Reset(0);
        PST.Step.Stage_Word.Free();
        PST.Step.nStep = 0;
        PST.Step.Current = 0;
    }
    // Every choice of the dialog changed from the settings above.
    static void Change_Everything(Export_Config_Dialog& d) {
        // Each value here differs from its SetUp value, for instance 640 by 480 against 320 by 200
        // and a runtime of 4 against 10, so one setting written too early is enough to fail the
        // comparison.
        d.Transparent->setChecked(true);
        d.Hide_Title->setChecked(true);
        // click() rather than setChecked(), because only a click also emits the button's clicked
        // signal, as a user's press does.
        d.Step_IDs->click();
        d.Step_ID_Field->setText("2-5");
        d.Size_List->setCurrentIndex(EXPORT_IMAGE_SIZE_USER);
        d.X_Field->setText("640");
        d.Y_Field->setText("480");
        d.Runtime_Field->setText("4");
    }
    static void Expect_Settings_Unchanged() {
        EXPECT_EQ(File_Names.Background, 1);
        EXPECT_EQ(File_Names.Show_Title, 1);
        EXPECT_EQ(File_Names.Step_Range, 0);
        EXPECT_EQ(File_Names.Step_Select, 11);
        // SetUp does not assign the step list or the flags: both are empty from File_Names_Reset.
        // The flags get entries only when an OK is taken.
        EXPECT_EQ(File_Names.Step_ID.View(), "");
        EXPECT_EQ(File_Names.Step_Flag.Count(), 0);
        EXPECT_EQ(File_Names.Image_Size, EXPORT_IMAGE_SIZE_CURRENT);
        EXPECT_EQ(File_Names.Picture_Width, 320);
        EXPECT_EQ(File_Names.Picture_Height, 200);
        EXPECT_EQ(File_Names.Run_Time, 10);
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it collects the
    // boxes of the whole test. Tests that loop over cases therefore empty it before each one.
    Scoped_Hook_Recorder rec_;
};

} // namespace

// Every case builds a new dialog, changes all its choices and then spoils one field. In the
// runtime cases the step list and both sides are already valid when the refusal comes, so a dialog
// that stored each field as it read it would leave "2-5" or 640 behind.
TEST_F(Export_Config_Test, ARejectedOkThenCancelLeavesEverySettingAsItWas) {
    // Each rejection comes from a different check, after the fields before it were read.
    struct Case {
        const char* Name;
        const char* X;
        const char* Y;
        const char* Runtime;
        const char* Box; // the error box
    };
    const std::string side = "a whole number from 1 to " + std::to_string(EXPORT_PICTURE_MAX_SIDE) + ".";
    const std::string width = "Horizontal size must be " + side;
    const std::string height = "Vertical size must be " + side;
    const char* runtime = "Runtime must be a whole number of 1 or more.";
    // The rows keep bare pointers into width and height, so those strings must outlive the table
    // and not be modified. Each row has exactly one bad field, which makes the expected box
    // unambiguous. A number with something after it is refused whole: "640px" is not taken as 640,
    // nor "2,5" as 2.
    const Case cases[] = {
        {"no width", "", "480", "4", width.c_str()},
        {"width 0", "0", "480", "4", width.c_str()},
        {"width letters", "abc", "480", "4", width.c_str()},
        {"width with a comma", "2,5", "480", "4", width.c_str()},
        {"width with a unit", "640px", "480", "4", width.c_str()},
        {"width -7", "-7", "480", "4", width.c_str()},
        {"height 0", "640", "0", "4", height.c_str()},
        {"height 12.5", "640", "12.5", "4", height.c_str()},
        {"runtime 0", "640", "480", "0", runtime},
        {"runtime letters", "640", "480", "ten", runtime},
        {"no runtime", "640", "480", "", runtime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        rec_.Boxes.clear();
        Export_Config_Dialog dialog;
        Change_Everything(dialog);
        dialog.X_Field->setText(c.X);
        dialog.Y_Field->setText(c.Y);
        dialog.Runtime_Field->setText(c.Runtime);
        dialog.accept();
        // A QDialog's result is Rejected from construction on, so this shows that accept() did not
        // end in Accepted; the recorded box shows that the refusal was told.
        EXPECT_EQ(dialog.result(), QDialog::Rejected); // still open
        if (c.Box) {
            ASSERT_EQ(rec_.Boxes.size(), 1u);
            EXPECT_EQ(rec_.Boxes[0].Text, c.Box);
        } else {
            EXPECT_TRUE(rec_.Boxes.empty());
        }
        dialog.reject();
        Expect_Settings_Unchanged();
    }

    // Opening and cancelling changes nothing either, not even an unset background.
    File_Names.Background = 0;
    {
        // The inner block destroys the dialog before the check, so closing and destruction are
        // both covered.
        Export_Config_Dialog dialog;
        dialog.reject();
    }
    EXPECT_EQ(File_Names.Background, 0);
}

// A step list or multiple the dialog cannot read is told in a box in the user's language, with what
// the field takes, and not in the status line alone; the dialog stays open with the focus on the
// field, and the settings stay.
TEST_F(Export_Config_Test, AStepListThatDoesNotReadIsRefusedWithABox) {
    const std::int32_t saved = Language_Index;
    // Multiple picks the field under test: the step multiple when true, the step list when false.
    // One unreadable part refuses the whole list, so "1,x3" does not pass as step 1. An empty list
    // and a multiple of 0 are refused too.
    const struct {
        std::int32_t Language;
        bool Multiple;
        const char* Typed;
        const char* Box;
    } cases[] = {
        {LANGUAGE_ENGLISH, false, "1,x3",
         "Invalid value for Step IDs\r\rEnter step IDs and/or step ID ranges,\rseparated by commas or "
         "spaces. "
         "\rFor example 1,3,5-12 or 1 3 5-12"},
        {LANGUAGE_CHINESE_TRADITIONAL, false, "1,x3",
         "步號的值無效\r\r輸入步號和/或步號範圍，\r以逗號或空格分隔。\r例如 1,3,5-12 或 1 3 5-12"},
        {LANGUAGE_KOREAN, false, "",
         "스텝 번호 값이 잘못되었습니다\r\r스텝 번호와/또는 스텝 번호 범위를\r쉼표나 공백으로 구분하여 "
         "입력합니다.\r예: 1,3,5-12 또는 1 3 5-12"},
        {LANGUAGE_CHINESE_TRADITIONAL, true, "x", "倍數的值無效"},
        {LANGUAGE_KOREAN, true, "0", "배수 값이 잘못되었습니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Language) + " " + c.Typed);
        Language_Index = c.Language;
        rec_.Clear();
        Export_Config_Dialog dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit* field = c.Multiple ? dialog.Multiple_Field : dialog.Step_ID_Field;
        (c.Multiple ? dialog.Multiple : dialog.Step_IDs)->click();
        field->setText(QString::fromUtf8(c.Typed));
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected); // still open
        ASSERT_EQ(rec_.Boxes.size(), 1u);
        EXPECT_EQ(rec_.Boxes[0].Text, c.Box);
        // Style carries other bits besides the icon, so the mask isolates the icon before the
        // comparison.
        EXPECT_EQ(rec_.Boxes[0].Style & MB_ICONMASK, MB_ICONERROR);
        // The dialog's own focusWidget() names the focused child within that window, so the check
        // does not depend on the desktop making the window active.
        EXPECT_EQ(dialog.focusWidget(), field);
        dialog.reject();
        Expect_Settings_Unchanged();
    }
    Language_Index = saved;
}

// The counterpart of the refused cases: the same changes with nothing spoiled must all arrive in
// File_Names.
TEST_F(Export_Config_Test, AnAcceptedOkTakesEveryChoice) {
    Export_Config_Dialog dialog;
    Change_Everything(dialog);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(File_Names.Background, -1);
    EXPECT_EQ(File_Names.Show_Title, 0);
    EXPECT_EQ(File_Names.Step_Range, 2);
    EXPECT_EQ(File_Names.Step_ID.View(), "2-5");
    // The flags hold one entry per step of the result, ten here, and not one per step chosen.
    // "2-5" includes both ends and marks steps 2, 3, 4 and 5, hence the count of 4.
    EXPECT_EQ(File_Names.Step_Flag.Count(), 10);
    EXPECT_EQ(Export_Marked_Count(File_Names.Step_Flag), 4);
    EXPECT_EQ(File_Names.Image_Size, EXPORT_IMAGE_SIZE_USER);
    EXPECT_EQ(File_Names.Picture_Width, 640);
    EXPECT_EQ(File_Names.Picture_Height, 480);
    EXPECT_EQ(File_Names.Run_Time, 4);
}

TEST_F(Export_Config_Test, APictureLargerThanTheOffScreenPictureIsRefusedWithItsLimit) {
    const std::string most = std::to_string(EXPORT_PICTURE_MAX_SIDE);
    const std::string beyond = std::to_string(EXPORT_PICTURE_MAX_SIDE + 1);
    struct Case {
        std::string X, Y;
        bool Accepted;
    };
    // The accepted row must stay last: it stores its size in File_Names, while each refused row
    // expects to find 320 by 200 there still. 2000000000 fits a 32-bit integer, so it is the limit
    // that refuses it and not a failed conversion. The limit itself is allowed, and one more is
    // the first refused value.
    const Case cases[] = {
        {"2000000000", "480", false}, {"640", "2000000000", false}, {beyond, "480", false},
        {"640", beyond, false},       {most, most, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.X + " x " + c.Y);
        rec_.Boxes.clear();
        Export_Config_Dialog dialog;
        dialog.Size_List->setCurrentIndex(EXPORT_IMAGE_SIZE_USER);
        dialog.X_Field->setText(QString::fromStdString(c.X));
        dialog.Y_Field->setText(QString::fromStdString(c.Y));
        EXPECT_EQ(dialog.Export_Config_Apply(), c.Accepted);
        if (c.Accepted) {
            EXPECT_TRUE(rec_.Boxes.empty());
            EXPECT_EQ(File_Names.Picture_Width, EXPORT_PICTURE_MAX_SIDE);
        } else {
            ASSERT_EQ(rec_.Boxes.size(), 1u);
            // A typed side names its field and the limit.
            EXPECT_EQ(rec_.Boxes[0].Text, std::string(c.X == "640" ? "Vertical" : "Horizontal") +
                                              " size must be a whole number from 1 to " + most + ".");
            EXPECT_EQ(File_Names.Picture_Width, 320);
            EXPECT_EQ(File_Names.Picture_Height, 200);
        }
    }
}

// The dialog in each language, sized as the program opens it: caption, groups, lists and help in
// that language, nothing English in a translated one, nothing cut; a refused size names its field in
// the language too.
TEST_F(Export_Config_Test, TextsInEveryLanguage) {
    const std::int32_t saved = Language_Index;
    const struct {
        std::int32_t language;
        const char *caption, *size_group, *user_defined, *white, *field_refusal;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Exports Animated GIF File...", "Image Size", "User defined...", "White",
         "Horizontal size"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "导出 GIF 动画文件...", "图像大小", "用户定义...", "白色", "水平尺寸"},
        {LANGUAGE_CHINESE_TRADITIONAL, "導出 GIF 動畫文檔...", "圖像大小", "用戶定義...", "白色", "水平尺寸"},
        {LANGUAGE_JAPANESE, "アニメーション GIF ファイルのエクスポート...", "画像サイズ", "ユーザ定義...",
         "白", "横サイズ"},
        {LANGUAGE_KOREAN, "애니메이션 GIF 파일 내보내기...", "이미지 크기", "사용자 정의...", "흰색",
         "가로 크기"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        Export_Config_Dialog dialog;
        // expandedTo takes the larger value in each direction, so a hint of 600 by 300 gives 600
        // by 352. Longer translated texts widen the window instead of being measured in one too
        // small for them.
        dialog.resize(dialog.sizeHint().expandedTo(QSize(538, 352)));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption);
        QStringList groups;
        // The group boxes are found by type at any depth, and the title is looked for among them
        // all, so their order and nesting may change.
        for (const QGroupBox* g : dialog.findChildren<QGroupBox*>()) groups << g->title();
        EXPECT_TRUE(groups.contains(QString::fromUtf8(c.size_group))) << groups.join('|').toStdString();
        EXPECT_EQ(dialog.Size_List->itemText(EXPORT_IMAGE_SIZE_USER).toStdString(), c.user_defined);
        EXPECT_EQ(dialog.Background_List->itemText(1).toStdString(), c.white);
        shots::Expect_Drawn_Translated(dialog, std::string("export_config_") + std::to_string(c.language));
        rec_.Boxes.clear();
        dialog.Size_List->setCurrentIndex(EXPORT_IMAGE_SIZE_USER);
        dialog.X_Field->setText("x");
        EXPECT_FALSE(dialog.Export_Config_Apply());
        // The table holds just the field's name in each language, so the box is searched for it
        // and not compared whole.
        ASSERT_EQ(rec_.Boxes.size(), 1u);
        EXPECT_NE(rec_.Boxes[0].Text.find(c.field_refusal), std::string::npos) << rec_.Boxes[0].Text;
        dialog.reject();
    }
    Language_Index = saved;
}
