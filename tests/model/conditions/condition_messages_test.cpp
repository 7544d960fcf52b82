// The boxes of the condition dialogs' checks in the five languages, through the checks themselves.
#include "model/conditions/condition_messages.h"
#include "model/conditions/friction_dialog_check.h"
#include "model/conditions/library_list.h"
#include "model/records/library_browser.h"
#include "model/shell/shell_settings.h"

#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The checker hands back its findings as text, so an empty string means no faults and a failure
// prints what it found.
TEST(ConditionMessages, EveryRowHasEveryLanguage) { EXPECT_EQ(Condition_Message_Faults(), ""); }

// The friction check's refusal of an empty touch limit, and its question about a Coulomb friction of
// zero (the question's last line too), read in the user's language; unknown languages read English.
TEST(ConditionMessages, TheFrictionChecksBoxesFollowTheLanguage) {
    struct Case {
        std::int32_t language;
        const char *refusal, *question;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Enter value for touch limit\r",
         "Coulomb friction is nearly zero.\r\rIf you want to continue, press [YES]."},
        {LANGUAGE_CHINESE_SIMPLIFIED, "请输入接触极限值\r", "库仑摩擦接近于零。\r\r如果要继续，请按 [是]。"},
        {LANGUAGE_CHINESE_TRADITIONAL, "請輸入接觸極限值\r", "庫侖摩擦接近於零。\r\r如果要繼續，請按 [是]。"},
        {LANGUAGE_JAPANESE, "接触限界の値を入力してください\r",
         "クーロン摩擦がほぼゼロです。\r\r続行する場合は [はい] を押してください。"},
        {LANGUAGE_KOREAN, "접촉한계 값을 입력하십시오\r",
         "쿨롱 마찰이 거의 0입니다.\r\r계속하려면 [예]를 누르십시오."},
        {9, "Enter value for touch limit\r",
         "Coulomb friction is nearly zero.\r\rIf you want to continue, press [YES]."},
    };
    Friction shown;
    shown.FrictionModel = 1, shown.TouchLimit = 0.1, shown.Coulomb = 0.1, shown.ShearFactor = 0.2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        // Built anew for each language, so Boxes starts empty and seen holds just this pass's two
        // texts.
        Scoped_Hook_Recorder recorder;
        // The buttons are used in order: OK closes the refusal raised by the first check, No
        // answers the question raised by the second.
        recorder.Script_Buttons({IDOK, IDNO});
        Friction work = shown;
        EXPECT_EQ(Friction_Dialog_Check({1, 2, "0.1", "0.2", ""}, shown, work, 1), 0);
        // The last text is empty here too, yet just the question appears: No ends the check with 0
        // before an empty touch limit can add a third box.
        EXPECT_EQ(Friction_Dialog_Check({1, 1, "0", "0", ""}, shown, work, 1), 0);
        std::vector<std::string> seen;
        for (const Recorded_Message_Box& b : recorder.Boxes) seen.push_back(b.Text);
        EXPECT_EQ(seen, (std::vector<std::string>{c.refusal, c.question}));
        // After No the typed 0 is not stored; Coulomb keeps the 0.1 copied from shown.
        EXPECT_DOUBLE_EQ(work.Coulomb, 0.1);
    }
    // Language_Index is global and outlives the test, so English is put back for whatever runs
    // next in the process.
    Language_Index = LANGUAGE_ENGLISH;
}

// A library scan refused for want of a folder says so in the user's language, reading nothing.
TEST(ConditionMessages, ALibraryScanWithoutAFolderIsRefusedInTheUsersLanguage) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {LANGUAGE_ENGLISH, "No library folder is given...!\r\rPlease choose one with Browse."},
        {LANGUAGE_JAPANESE,
         "ライブラリフォルダが指定されていません...!\r\r参照でフォルダを選択してください。"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "未指定库文件夹...!\r\r请用浏览选择一个文件夹。"},
        {LANGUAGE_KOREAN, "라이브러리 폴더가 지정되지 않았습니다...!\r\r찾아보기로 폴더를 선택하십시오."},
    };
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        Language_Index = language;
        int reads = 0;
        // Counts its calls and returns true through the comma operator, so a scan that got past
        // the folder check would show in reads.
        const Library_Scan_Kind kind{[&reads](const std::string&) { return ++reads, true; },
                                     [] { return LIB_ICON_FILE; }, "Material Library Reading..."};
        Scoped_Hook_Recorder recorder;
        LIB_List_Reset(LIB, "");
        Library_Scan(LIB, "", 1, kind);
        EXPECT_EQ(reads, 0);
        // Must stop on a wrong count, because the next line reads the first box.
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, text);
    }
    Language_Index = LANGUAGE_ENGLISH;
    // The lookup takes the language as an argument, so it gives Japanese although Language_Index
    // is English again.
    EXPECT_EQ(Condition_Message("TypeDIES Library Reading...", LANGUAGE_JAPANESE),
              "金型タイプライブラリ読み込み中...");
}

TEST(ConditionMessages, ATextTheTableDoesNotHoldStaysAsItIs) {
    EXPECT_EQ(Condition_Message("Something else...!", LANGUAGE_JAPANESE), "Something else...!");
    EXPECT_EQ(Condition_Message("Enter Mass...!", LANGUAGE_KOREAN), "질량을 입력하십시오...!");
    // Language 1 gets the English text back although the table holds this message, as the Korean
    // lookup above shows.
    EXPECT_EQ(Condition_Message("Enter Mass...!", 1), "Enter Mass...!");
}

} // namespace
