// The mirror settings dialog as the user drives it from the post view's mirror menu: OK stores the
// choice and the menu refreshes the view, Cancel puts back the backup after Defa&ult, the close box
// only closes, the count boxes and spins, and pictures of it for a person to look at.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "mesh/model_record.h"
#include "model/post_view/post_mirror_settings.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/post_view/mirror_settings_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Mirror_Settings_Dialog_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    PST_Mirror_Settings saved;
    std::int32_t saved_on = PST.Mirror.On;
    std::int32_t saved_variable = PST.Variable;
    Post_Service_Hooks saved_hooks;
    std::function<void(std::int32_t)> saved_sink;
    std::vector<std::string> calls;

    void SetUp() override {
        Test_Application();
        Language_Index = 0;
        Pst_Copy_Mirror_Settings(PST.Mirror, saved);
        Post_Service_Hooks hooks;
        hooks.Update = [this](char mode) { calls.push_back(std::string("Update ") + mode); };
        saved_hooks = Set_Post_Service_Hooks(hooks);
        saved_sink = Pst_Set_Mirror_Button_Sink(
            [this](std::int32_t image) { calls.push_back("Button " + std::to_string(image)); });
        PST_Mirror_Settings& m = PST.Mirror;
        m = PST_Mirror_Settings();
        m.nMax = 8;
        m.Angl = 45;
        m.WPCS = Model_Word(PST_MIRROR_FULL, 8);
        m.UDIE = Model_Word(PST_MIRROR_USER, 3);
        m.LDIE = Model_Word(PST_MIRROR_HALF, 4);
        m.On = 0;
        PST.Variable = Model_Word(12, 0);
    }
    void TearDown() override {
        Pst_Copy_Mirror_Settings(saved, PST.Mirror);
        PST.Mirror.On = saved_on;
        PST.Variable = saved_variable;
        Set_Post_Service_Hooks(saved_hooks);
        Pst_Set_Mirror_Button_Sink(saved_sink);
        Language_Index = 0;
    }

    // Chooses "Customize..." of the mirror menu and lets `act` drive the dialog once it shows.
    void Customize(const std::function<void(Dialog_PST_Mirror&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Dialog_PST_Mirror*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        Pst_Mirror_Menu(3, Pst_Mirror_Dialog_Acts(nullptr, [this] { calls.push_back("Close modeless"); }));
    }
};

} // namespace

TEST_F(Mirror_Settings_Dialog_Test, OKStoresTheChoiceAndTheMenuSwitchesTheDisplayOnAndRereads) {
    Customize([this](Dialog_PST_Mirror& d) {
        EXPECT_EQ(PST.Mirror.Open, 1);
        EXPECT_FALSE(Pst_Mirror_Menu_Available(PST.Mirror));
        // A second request while open runs no second dialog.
        Pst_Mirror_Menu(3, Pst_Mirror_Dialog_Acts(nullptr, [this] { calls.push_back("Close modeless"); }));
        EXPECT_EQ(d.Max_Value()->text(), "8");
        EXPECT_TRUE(d.Radio(PST_MIRROR_WORKPIECE, 0)->isChecked());
        EXPECT_FALSE(d.Count_Edit(PST_MIRROR_WORKPIECE)->isEnabled());
        EXPECT_TRUE(d.Radio(PST_MIRROR_UPPER_DIE, 2)->isChecked());
        EXPECT_TRUE(d.Count_Edit(PST_MIRROR_UPPER_DIE)->isEnabled());
        EXPECT_EQ(d.Count_Edit(PST_MIRROR_UPPER_DIE)->text(), "3");
        EXPECT_TRUE(d.Radio(PST_MIRROR_LOWER_DIE, 1)->isChecked());
        EXPECT_EQ(d.Count_Edit(PST_MIRROR_LOWER_DIE)->text(), "4");

        d.Radio(PST_MIRROR_WORKPIECE, 1)->click(); // Half of 8
        EXPECT_EQ(d.Count_Edit(PST_MIRROR_WORKPIECE)->text(), "4");
        EXPECT_EQ(PST.Mirror.WPCS, Model_Word(PST_MIRROR_FULL, 8)); // not before OK
        d.Spin_Up(PST_MIRROR_UPPER_DIE)->click();                   // 3 -> 4
        d.Radio(PST_MIRROR_LOWER_DIE, 2)->click();                  // User with the count shown
        d.Count_Edit(PST_MIRROR_LOWER_DIE)->setText("99");
        d.Flip_Box()->click();
        d.OK_Button()->click();
        // 99 copies of 8: refused naming the die and the range, the dialog open, nothing stored.
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "Lower Die must be a whole number from 1 to 8.");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(PST.Mirror.Open, 1);
        d.Count_Edit(PST_MIRROR_LOWER_DIE)->setText("8");
        d.OK_Button()->click();
    });
    const PST_Mirror_Settings& m = PST.Mirror;
    EXPECT_EQ(m.WPCS, Model_Word(PST_MIRROR_HALF, 4));
    EXPECT_EQ(m.UDIE, Model_Word(PST_MIRROR_USER, 4));
    EXPECT_EQ(m.LDIE, Model_Word(PST_MIRROR_USER, 8));
    EXPECT_EQ(m.Flip, 1);
    EXPECT_EQ(m.Open, 0);
    EXPECT_EQ(Model_Word_Low(m.On), 1);
    EXPECT_EQ(Model_Word_Low(PST.Variable), -12);
    EXPECT_EQ(calls, (std::vector<std::string>{"Close modeless", "Update R"}));
    EXPECT_EQ(rec.Status_Texts.back(), "");
}

TEST_F(Mirror_Settings_Dialog_Test, CancelAfterDefaultRestoresTheBackup) {
    Customize([](Dialog_PST_Mirror& d) {
        d.Flip_Box()->click();
        d.Default_Button()->click();
        // Defa&ult goes into the settings at once and shows them: dies User with 180 / 45 copies.
        EXPECT_EQ(PST.Mirror.UDIE, Model_Word(PST_MIRROR_USER, 4));
        EXPECT_EQ(PST.Mirror.LDIE, Model_Word(PST_MIRROR_USER, 4));
        EXPECT_TRUE(d.Radio(PST_MIRROR_LOWER_DIE, 2)->isChecked());
        EXPECT_EQ(d.Count_Edit(PST_MIRROR_LOWER_DIE)->text(), "4");
        EXPECT_FALSE(d.Flip_Box()->isChecked());
        d.Cancel_Button()->click();
    });
    const PST_Mirror_Settings& m = PST.Mirror;
    EXPECT_EQ(m.WPCS, Model_Word(PST_MIRROR_FULL, 8));
    EXPECT_EQ(m.UDIE, Model_Word(PST_MIRROR_USER, 3));
    EXPECT_EQ(m.LDIE, Model_Word(PST_MIRROR_HALF, 4));
    EXPECT_EQ(m.Open, 0);
    EXPECT_EQ(m.On, 0);
    // The display was off: the pane's mirror button shows its off picture; nothing is re-read.
    EXPECT_EQ(calls, (std::vector<std::string>{"Close modeless", "Button 1"}));

    // Escape is Cancel too.
    Customize([](Dialog_PST_Mirror& d) {
        d.Default_Button()->click();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(PST.Mirror.UDIE, Model_Word(PST_MIRROR_USER, 3));
}

TEST_F(Mirror_Settings_Dialog_Test, TheCloseBoxOnlyCloses) {
    Customize([](Dialog_PST_Mirror& d) {
        d.Default_Button()->click();
        d.close();
    });
    EXPECT_EQ(PST.Mirror.UDIE, Model_Word(PST_MIRROR_USER, 4)); // what Defa&ult wrote stays
    EXPECT_EQ(PST.Mirror.Open, 0);
    EXPECT_EQ(PST.Mirror.On, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"Close modeless"});
    EXPECT_TRUE(Pst_Mirror_Menu_Available(PST.Mirror));
}

TEST_F(Mirror_Settings_Dialog_Test, CountBoxesAndSpins) {
    Customize([](Dialog_PST_Mirror& d) {
        d.Radio(PST_MIRROR_WORKPIECE, 2)->click();
        QLineEdit* wpcs = d.Count_Edit(PST_MIRROR_WORKPIECE);
        wpcs->clear();
        QTest::keyClicks(wpcs, "a1-2b");
        EXPECT_EQ(wpcs->text(), "12"); // the workpiece box takes digits only
        QLineEdit* udie = d.Count_Edit(PST_MIRROR_UPPER_DIE);
        udie->clear();
        QTest::keyClicks(udie, "-x");
        EXPECT_EQ(udie->text(), "-x"); // the die boxes take any text
        // The arrow keys in a box step its spin, wrapping at the ends (1 to 8).
        QLineEdit* ldie = d.Count_Edit(PST_MIRROR_LOWER_DIE);
        d.Radio(PST_MIRROR_LOWER_DIE, 2)->click();
        ldie->setText("8");
        QTest::keyClick(ldie, Qt::Key_Up);
        EXPECT_EQ(ldie->text(), "1");
        QTest::keyClick(ldie, Qt::Key_Down);
        EXPECT_EQ(ldie->text(), "8");
        // Full and Half disable the box and its spin again.
        d.Radio(PST_MIRROR_LOWER_DIE, 0)->click();
        EXPECT_FALSE(ldie->isEnabled());
        EXPECT_FALSE(d.Spin_Up(PST_MIRROR_LOWER_DIE)->isEnabled());
        EXPECT_EQ(ldie->text(), "8");
        // 12 copies of 8 and "-x" are refused, one after the other, naming the kind.
        d.OK_Button()->click();
        wpcs->setText("8");
        d.OK_Button()->click();
        udie->setText("1");
        d.OK_Button()->click();
    });
    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(rec.Boxes[0].Text, "Workpiece must be a whole number from 1 to 8.");
    EXPECT_EQ(rec.Boxes[1].Text, "Upper Die must be a whole number from 1 to 8.");
    EXPECT_EQ(PST.Mirror.WPCS, Model_Word(PST_MIRROR_USER, 8));
    EXPECT_EQ(PST.Mirror.UDIE, Model_Word(PST_MIRROR_USER, 1));
    EXPECT_EQ(PST.Mirror.LDIE, Model_Word(PST_MIRROR_FULL, 8));
}

TEST_F(Mirror_Settings_Dialog_Test, TextsOfTheLanguage) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* workpiece;
        const char* user;
        const char* deflt;
    };
    const Case cases[] = {
        {0, "Customize Mirror...", "Workpiece", "&User", "Defa&ult"},
        // Both Chinese and Japanese read the English texts.
        {2, "Customize Mirror...", "Workpiece", "&User", "Defa&ult"},
        {3, "Customize Mirror...", "Workpiece", "&User", "Defa&ult"},
        {4, "Customize Mirror...", "Workpiece", "&User", "Defa&ult"},
        {5, "미러 설정", "소재", "사용자", "초기화(&U)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        Dialog_PST_Mirror d(PST.Mirror);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(d.Group(PST_MIRROR_WORKPIECE)->title(), QString::fromUtf8(c.workpiece));
        EXPECT_EQ(d.Radio(PST_MIRROR_LOWER_DIE, 2)->text(), QString::fromUtf8(c.user));
        EXPECT_EQ(d.Default_Button()->text(), QString::fromUtf8(c.deflt));
        d.done(0);
    }
}

// In each of the five languages the dialog's texts are drawn with real glyphs; the pictures are kept
// for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Mirror_Settings_Dialog_Test, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Dialog_PST_Mirror dialog(PST.Mirror);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(50);
        shots::Expect_Drawn_Translated(dialog, QString("mirror_settings_%1").arg(l.Tag),
                                       kept_words::English_But_Korean_Words(dialog, l.Index));
        dialog.done(0);
    }
}
