// The contour-levels choice without the dialog: what the fields show, what OK stores or refuses
// (naming the field), OK without edits, and the contour menu's refresh after OK only.
#include "model/post_view/contour_levels.h"

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "tests/post_view_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Contour_Levels_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    static constexpr int C = 61;

    void SetUp() override {
        post_view::Reset_Post_Records();
        Language_Index = 0;
        PST.Variable = Model_Word(-C, 118); // a step change and a history curve: code 61 all the same
        PST.Local_Min[C] = 2.5, PST.Local_Max[C] = 3;
        PST.Global_Min[C] = 0, PST.Global_Max[C] = 1234.567891;
        PST.User_Min[C] = -0.25, PST.User_Max[C] = 0.1 + 0.2; // 0.30000000000000004
        PST.Contour_Mode[C] = PST_CONTOUR_USER;
    }
    void TearDown() override {
        post_view::Reset_Post_Records();
        Language_Index = 0;
    }
};

} // namespace

TEST_F(Contour_Levels_Test, TheFieldsShowTheRangesWithFiveDecimals) {
    const Pst_Contour_Form form = Pst_Contour_Form_Load(PST);
    EXPECT_EQ(form.Code, C);
    const std::vector<std::string> shown = {"2.5", "3", "0", "1234.56789", "-0.25", "0.3"};
    for (int k = 0; k < PST_CONTOUR_FIELDS; ++k) {
        EXPECT_EQ(form.Text[k], shown[static_cast<std::size_t>(k)]);
        EXPECT_EQ(form.Shown[k], form.Text[k]);
    }
    EXPECT_EQ(form.Mode, PST_CONTOUR_USER);
    EXPECT_TRUE(Pst_Contour_User_Enabled(form));
    PST.Contour_Mode[C] = PST_CONTOUR_GLOBAL;
    EXPECT_FALSE(Pst_Contour_User_Enabled(Pst_Contour_Form_Load(PST)));
    PST.Contour_Mode[C] = 7; // none of the three: Local
    EXPECT_EQ(Pst_Contour_Form_Load(PST).Mode, PST_CONTOUR_LOCAL);
}

TEST_F(Contour_Levels_Test, OKStoresOrRefusesNamingTheField) {
    struct Case {
        const char* what;
        std::int32_t mode;
        std::string min, max;
        std::int32_t language;
        const char* refusal; // nullptr: stored
        int refused;
        double user_min, user_max; // the user range afterwards
    };
    const double keep_min = -0.25, keep_max = 0.1 + 0.2;
    const std::vector<Case> cases = {
        {"local keeps the user range", PST_CONTOUR_LOCAL, "9", "1", 0, nullptr, -1, keep_min, keep_max},
        {"global", PST_CONTOUR_GLOBAL, "", "", 0, nullptr, -1, keep_min, keep_max},
        {"user", PST_CONTOUR_USER, "-1.5", " 2e1 ", 0, nullptr, -1, -1.5, 20},
        {"user, one field untouched", PST_CONTOUR_USER, "-0.25", "7", 0, nullptr, -1, keep_min, 7},
        {"empty minimum first", PST_CONTOUR_USER, "", "", 0, "Enter Minimum Value...!", PST_CONTOUR_USER_MIN,
         keep_min, keep_max},
        {"empty maximum", PST_CONTOUR_USER, "1", "", 0, "Enter Maximum Value...!", PST_CONTOUR_USER_MAX,
         keep_min, keep_max},
        {"letters", PST_CONTOUR_USER, "abc", "5", 0, "User Min must be a number.", PST_CONTOUR_USER_MIN,
         keep_min, keep_max},
        {"letters after a number", PST_CONTOUR_USER, "1", "5x", 0, "User Max must be a number.",
         PST_CONTOUR_USER_MAX, keep_min, keep_max},
        {"minimum above maximum", PST_CONTOUR_USER, "10", "5", 0, "User Max must be a number above 10.",
         PST_CONTOUR_USER_MAX, keep_min, keep_max},
        {"equal ends", PST_CONTOUR_USER, "5", "5", 0, "User Max must be a number above 5.",
         PST_CONTOUR_USER_MAX, keep_min, keep_max},
        {"a minimum above the untouched maximum", PST_CONTOUR_USER, "0.5", "0.3", 0,
         "User Max must be a number above 0.5.", PST_CONTOUR_USER_MAX, keep_min, keep_max},
        {"Korean", PST_CONTOUR_USER, "abc", "1", 5, "사용자 최소 값은 수이어야 합니다.", PST_CONTOUR_USER_MIN,
         keep_min, keep_max},
        {"Korean, inverted", PST_CONTOUR_USER, "3", "2", 5, "사용자 최대 값은 3보다 큰 수이어야 합니다.",
         PST_CONTOUR_USER_MAX, keep_min, keep_max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scoped_Hook_Recorder boxes;
        SetUp();
        Language_Index = c.language;
        Pst_Contour_Form form = Pst_Contour_Form_Load(PST);
        form.Mode = c.mode;
        form.Text[PST_CONTOUR_USER_MIN] = c.min;
        form.Text[PST_CONTOUR_USER_MAX] = c.max;
        int refused = -1;
        const bool stored = Pst_Contour_OK(PST, form, &refused);
        EXPECT_EQ(stored, c.refusal == nullptr);
        EXPECT_EQ(refused, c.refused);
        if (c.refusal) {
            ASSERT_EQ(boxes.Boxes.size(), 1u);
            EXPECT_EQ(boxes.Boxes[0].Text, c.refusal);
            EXPECT_EQ(PST.Contour_Mode[C], PST_CONTOUR_USER); // nothing stored
        } else {
            EXPECT_TRUE(boxes.Boxes.empty());
            EXPECT_EQ(PST.Contour_Mode[C], c.mode);
        }
        EXPECT_EQ(std::bit_cast<std::uint64_t>(PST.User_Min[C]), std::bit_cast<std::uint64_t>(c.user_min));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(PST.User_Max[C]), std::bit_cast<std::uint64_t>(c.user_max));
    }
}

// OK without edits keeps every stored value to the bit, though the fields show only five decimals.
TEST_F(Contour_Levels_Test, OKWithoutEditsKeepsTheStoredValues) {
    PST.User_Min[C] = 1.0 / 3.0;
    PST.User_Max[C] = 2.0 / 3.0;
    const Pst_Contour_Form form = Pst_Contour_Form_Load(PST);
    EXPECT_EQ(form.Text[PST_CONTOUR_USER_MIN], "0.33333");
    ASSERT_TRUE(Pst_Contour_OK(PST, form));
    EXPECT_EQ(PST.User_Min[C], 1.0 / 3.0);
    EXPECT_EQ(PST.User_Max[C], 2.0 / 3.0);
    EXPECT_EQ(PST.Contour_Mode[C], PST_CONTOUR_USER);
    EXPECT_EQ(PST.Contour_Done, 1);
}

// Codes outside the tables have no levels: the form names none, OK stores nothing, the menu runs no
// dialog; codes 1 and 150 are the tables' ends.
TEST_F(Contour_Levels_Test, CodesOutsideTheTablesOpenNothing) {
    std::vector<std::string> calls;
    Post_Service_Hooks hooks;
    hooks.Update = [&calls](char mode) { calls.push_back(std::string("Update ") + mode); };
    const Post_Service_Hooks saved = Set_Post_Service_Hooks(hooks);
    Pst_Contour_Menu_Acts acts;
    int answer = 1;
    acts.Close_Modeless = [&calls] { calls.push_back("Close"); };
    acts.Run_Dialog = [&calls, &answer] {
        calls.push_back("Dialog");
        return answer;
    };
    for (const std::int16_t code : {0, 151, -151, 32767, -32768}) {
        SCOPED_TRACE(code);
        PST.Variable = Model_Word(code, 0);
        Pst_Contour_Form form = Pst_Contour_Form_Load(PST);
        EXPECT_EQ(form.Code, 0);
        form.Code = code; // a form handed back with a code past the tables
        EXPECT_FALSE(Pst_Contour_OK(PST, form));
        EXPECT_EQ(Pst_Contour_Customize(acts), 0);
    }
    EXPECT_TRUE(calls.empty());
    for (const std::int16_t code : {1, -150}) {
        PST.Variable = Model_Word(code, 0);
        EXPECT_EQ(Pst_Contour_Form_Load(PST).Code, std::abs(code));
    }
    // OK refreshes the view; Cancel does not.
    EXPECT_EQ(Pst_Contour_Customize(acts), 1);
    answer = 0;
    EXPECT_EQ(Pst_Contour_Customize(acts), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"Close", "Dialog", "Update U", "Close", "Dialog"}));
    Set_Post_Service_Hooks(saved);
}
