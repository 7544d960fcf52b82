// The boxes the forming-condition sub-dialogs show when they refuse what the user did, in the five
// languages: an empty constant or angle, distribution positions out of order, a full table, and the
// generator's and the order check's refusals of the user-division dialog.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "base/message_box.h"
#include "model/records/project_conditions.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/process/crack_options_popup.h"
#include "ui/process/friction_comp_popup.h"
#include "ui/process/output_steps_popup.h"
#include "ui/process/reset_profile_popup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The interface language is a global, so TearDown puts English back even when a failed ASSERT ends
// the test halfway through the languages; otherwise the next test would start in the language that
// failed.
class Forming_Boxes_Test : public testing::Test {
protected:
    void SetUp() override { Test_Application(); }
    void TearDown() override { Language_Index = LANGUAGE_ENGLISH; }
};

// A failed wait is recorded but does not return early, so the caller still goes on to press its
// button.
void Forming_Boxes_Show(QWidget& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

// One refusal: what the user does in a freshly opened sub-dialog over `z`, and the box it gives in
// English and in Japanese.
struct Forming_Box_Case {
    const char* name;
    // Builds the dialog on its own stack, so the dialog is gone when this returns; the box is
    // checked afterwards from the recorder, and `z` must outlive the call.
    std::function<void(Zaveduv& z)> act;
    const char* english;
    const char* japanese;
};

TEST_F(Forming_Boxes_Test, RefusalsSpeakTheInterfaceLanguage) {
    const Forming_Box_Case cases[] = {
        {"empty friction constant",
         [](Zaveduv& z) {
             Friction_Comp_Popup p(z, nullptr);
             Forming_Boxes_Show(p);
             // The index counts from 0, so field 1 is the one the box calls C2.
             p.Edit(1)->clear();
             p.OK_Button()->click();
         },
         "Enter C2 Value...!", "C2 の値を入力してください...!"},
        {"empty bonding angle",
         [](Zaveduv& z) {
             Crack_Options_Popup p(z);
             Forming_Boxes_Show(p);
             p.Bonding_Angle_Edit()->clear();
             p.Ok_Button()->click();
         },
         "Enter Bonding Angle...!", "接合角度を入力してください...!"},
        {"empty smoothing angle",
         [](Zaveduv& z) {
             Crack_Options_Popup p(z);
             Forming_Boxes_Show(p);
             p.Smoothing_Angle_Edit()->clear();
             p.Ok_Button()->click();
         },
         "Enter Smoothing Angle...!", "平滑化角度を入力してください...!"},
        {"full distribution",
         [](Zaveduv& z) {
             // The key packs two numbers: 3 in the bits from 16 up, the RESET_PROFILE_DAMAGE kind
             // below them.
             z.Popup_Key = (3 << 16) | RESET_PROFILE_DAMAGE;
             z.Popup_Rows = RESET_PROFILE_MAX_ROWS;
             // Only the even slots are filled, with rising values: row 3 puts 3 in slot 6. The
             // table is then at its limit, and one press of Add must be refused.
             for (int i = 0; i < RESET_PROFILE_MAX_ROWS; ++i) z.Popup_Table[2 * i] = i;
             Reset_Profile_Popup p(z, nullptr);
             Forming_Boxes_Show(p);
             p.Add_Button()->click();
         },
         "Maximum # of Items should be <= 20...!", "項目数は 20 以下にしてください...!"},
        {"full output table",
         [](Zaveduv& z) {
             z.User_Division_Edit_Count = 100;
             for (int i = 0; i < 100; ++i) z.User_Division_Edit_Values[i] = i;
             Output_Steps_Popup p(z, true);
             Forming_Boxes_Show(p);
             p.Add_Button()->click();
         },
         "Maximum # of Items should be <= 100...!", "項目数は 100 以下にしてください...!"},
        {"no minimum time",
         [](Zaveduv& z) {
             // The second argument picks the wording: true gives the Time text here, false the
             // Distance text in the next case.
             Output_Steps_Popup p(z, true);
             Forming_Boxes_Show(p);
             p.Minimum_Edit()->clear();
             p.Reset_Button()->click();
         },
         "Min. Time is not valid", "最小時間が無効です"},
        {"no maximum distance",
         [](Zaveduv& z) {
             Output_Steps_Popup p(z, false);
             Forming_Boxes_Show(p);
             // Covers text that is not a number, where the case before covers an empty field.
             p.Maximum_Edit()->setText("abc");
             p.Reset_Button()->click();
         },
         "Max. Distance is not valid", "最大距離が無効です"},
    };
    for (const Forming_Box_Case& c : cases) {
        // Kept across the languages of one case. English has to come first in shots::LANGUAGES, or
        // the later comparison would be against an empty string and prove nothing.
        std::string english_box;
        for (const shots::Language& language : shots::LANGUAGES) {
            SCOPED_TRACE(std::string(c.name) + " " + language.Tag);
            // Set before `act` runs, because the dialog is both built and refused inside it.
            Language_Index = language.Index;
            Zaveduv z;
            z.Crack_Popup_Bonding_Angle = 45;
            z.Crack_Popup_Smoothing_Angle = 60;
            // A new recorder for each language, so the count of one below covers this run alone.
            // The ASSERT leaves the whole test, not just this language, which keeps Boxes[0] from
            // being read when there is none.
            Scoped_Hook_Recorder recorder;
            c.act(z);
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            const std::string& text = recorder.Boxes[0].Text;
            // The mask keeps only the icon bits of the style. The two full tables are told as
            // information, the other refusals as errors. Wrapping the literal in std::string makes
            // == compare the characters rather than two pointers.
            EXPECT_EQ(recorder.Boxes[0].Style & MB_ICONMASK,
                      c.name == std::string("full distribution") || c.name == std::string("full output table")
                          ? MB_ICONINFORMATION
                          : MB_ICONERROR);
            if (language.Index == LANGUAGE_ENGLISH) {
                EXPECT_EQ(text, c.english);
                english_box = text;
                continue;
            }
            EXPECT_NE(text, english_box);
            EXPECT_EQ(text.find('%'), std::string::npos) << text; // every value is put in
            // An empty join means no English word was found; on failure the leftover words are
            // printed with the text.
            EXPECT_EQ(shots::English_Words(QString::fromStdString(text)).join(' ').toStdString(), "") << text;
            // Japanese alone is compared word for word; the other translations only have to pass
            // the three general checks above.
            if (language.Index == LANGUAGE_JAPANESE) {
                EXPECT_EQ(text, c.japanese);
            }
        }
    }
}

} // namespace
