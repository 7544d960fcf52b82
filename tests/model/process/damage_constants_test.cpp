// The damage models of expert parameter I6: their names, the popup's model list, how constants are
// shown and read, and what the popup's OK commits into a process record.
#include "model/process/damage_constants.h"

#include "model/records/process_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

// A field read to its 260th character: the number at 260 is beyond what OK reads.
const std::string BLANKS_259_5 = std::string(259, ' ') + "5";
const std::string BLANKS_260_5 = std::string(260, ' ') + "5";

constexpr double DEFAULT_CONSTANTS[PROCESS_DAMAGE_SIZE] = {1.0, 0, 0, 0, 0, 3.9, 0, 0.427, 0, 0};

Process Record_With(std::int32_t code) {
    Process p;
    PRJ_Process_Default_Expert(p, 2);
    p.Expert_I[DAMAGE_MODEL_EXPERT_I - 1] = code;
    // Constants that differ from the defaults, so that a reset or a read shows.
    for (int k = 0; k < PROCESS_DAMAGE_SIZE; ++k) p.Damage_Constant[k] = 10.0 + k;
    return p;
}

TEST(Damage_Codes, NamesAndListEntriesPerCode) {
    struct Case {
        std::int32_t code;
        const char* name;
        int entry;
    };
    const std::vector<Case> cases = {
        {0, "Cockroft & Latham Normalized", 0},
        {1, "Cockroft & Latham Normalized", 0},
        {2, "Cockroft & Latham", -1},
        {3, "Brozzo, Deluca & Rendina", 2},
        {4, "Freudenthal", -1},
        {5, "McClintock", 1},
        {6, "Oyane, Okimoto & Shima", 3},
        {7, "Norris, Reaugh, Moran & Quinnones", -1},
        {8, "Rice & Tracy", 4},
        {9, "Unknown", 0},
        {12, "Unknown", 0},
        {-1, "Unknown", 0},
        {INT_MIN, "Unknown", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Damage_Model_Name(c.code), c.name) << c.code;
        EXPECT_EQ(Damage_Model_Entry_Of(c.code), c.entry) << c.code;
    }
    // The list's entries and the codes they store; the list spells "Rice & Tracey".
    const std::vector<std::pair<std::int32_t, std::string>> list = {{0, "Cockroft & Latham Normalized"},
                                                                    {5, "McClintock"},
                                                                    {3, "Brozzo, Deluca & Rendina"},
                                                                    {6, "Oyane, Okimoto & Shima"},
                                                                    {8, "Rice & Tracey"}};
    for (int k = 0; k < DAMAGE_MODEL_ENTRIES; ++k) {
        EXPECT_EQ(Damage_Model_List_Entry(k).Code, list[k].first) << k;
        EXPECT_EQ(Damage_Model_List_Entry(k).Text, list[k].second) << k;
        // Every entry stands for the code it stores.
        EXPECT_EQ(Damage_Model_Entry_Of(list[k].first), k);
    }
}

TEST(Damage_Codes, ConstantText) {
    const std::vector<std::pair<double, std::string>> shown = {
        {3.9, "3.9"},         {0.427, "0.427"},          {1.0, "1"}, {0.0, "0"}, {-2.5, "-2.5"},
        {1.0e8, "100000000"}, {1.0e-11, "0.00000000001"}};
    for (const auto& [value, text] : shown) EXPECT_EQ(Damage_Constant_Text(value), text) << value;
}

TEST(Damage_Codes, TextsByLanguage) {
    struct Case {
        std::int32_t language;
        const char *group, *default_label, *cancel, *rice;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Damage Model", "Defa&ult", "&Cancel", " Rice && Tracey Constant (A)"},
        // Both Chinese and Japanese read the English texts.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Damage Model", "Defa&ult", "&Cancel", " Rice && Tracey Constant (A)"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Damage Model", "Defa&ult", "&Cancel", " Rice && Tracey Constant (A)"},
        {LANGUAGE_JAPANESE, "Damage Model", "Defa&ult", "&Cancel", " Rice && Tracey Constant (A)"},
        {LANGUAGE_KOREAN, "손상 모델", "초기화(&U)", "&Cancel", " Rice && Tracey 상수 (A)"},
        {99, "Damage Model", "Defa&ult", "&Cancel", " Rice && Tracey Constant (A)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(Damage_Popup_Text(DAMAGE_TEXT_GROUP, c.language), c.group);
        EXPECT_EQ(Damage_Popup_Text(DAMAGE_TEXT_DEFAULT, c.language), c.default_label);
        EXPECT_EQ(Damage_Popup_Text(DAMAGE_TEXT_CANCEL, c.language), c.cancel);
        EXPECT_EQ(Damage_Constant_Label(4, c.language), c.rice);
    }
    EXPECT_EQ(Damage_Popup_Text(DAMAGE_TEXT_CAPTION, LANGUAGE_KOREAN), "Damage Model...");
    EXPECT_EQ(Damage_Constant_Label(1, LANGUAGE_ENGLISH), " Strain Hardening Coefficient (n)");
    EXPECT_EQ(Damage_Constant_Label(3, LANGUAGE_ENGLISH), " Oyane Constant (c)");
    for (int entry : {0, 2, -1, 5})
        EXPECT_TRUE(Damage_Constant_Label(entry, LANGUAGE_ENGLISH).empty()) << entry;
}

// The popup's copy, changed as a user would, then OK: the code, the constants and what the read-only
// n keeps.
TEST(Damage_Commit, OkCommitsTheChoice) {
    struct Case {
        const char* what;
        std::int32_t code;       // the record's code on opening
        std::optional<int> pick; // entry the user picks, none: left as opened
        bool use_default;        // Default pressed (after the pick)
        const char* field;       // the field's text on OK
        std::int32_t stored_code;
        int changed_position; // constant position the field goes to, 0 none
        double changed_value;
    };
    const std::vector<Case> cases = {
        {"code 1 stays on its entry and becomes 0", 1, std::nullopt, false, "", 0, 0, 0},
        {"a code the list lacks survives OK", 7, std::nullopt, false, "", 7, 0, 0},
        {"an unknown code becomes 0", 12, std::nullopt, false, "", 0, 0, 0},
        {"Oyane stores c", 0, 3, false, " 4.2 ", 6, 6, 4.2},
        {"Rice & Tracey stores A", 5, 4, false, "0.5", 8, 8, 0.5},
        {"a field 259 blanks into its text is read", 5, 4, false, BLANKS_259_5.c_str(), 8, 8, 5},
        {"McClintock never reads n back", 6, 1, false, "9", 5, 0, 0},
        {"Brozzo has no constant", 8, 2, false, "9", 3, 0, 0},
    };
    for (const Case& c : cases) {
        const Process before = Record_With(c.code);
        Process record = before;
        Damage_Popup_Work popup = Damage_Popup_Open(record);
        if (c.pick) popup.Entry = *c.pick;
        EXPECT_EQ(Damage_Popup_Commit(popup, c.field, record, LANGUAGE_ENGLISH), "") << c.what;
        EXPECT_EQ(Damage_Model_Code(record), c.stored_code) << c.what;
        for (int k = 1; k <= PROCESS_DAMAGE_SIZE; ++k) {
            const double want = k == c.changed_position ? c.changed_value : before.Damage_Constant[k - 1];
            EXPECT_DOUBLE_EQ(record.Damage_Constant[k - 1], want) << c.what << " position " << k;
        }
        // Nothing else of the record changes.
        Process rest = record;
        rest.Expert_I[DAMAGE_MODEL_EXPERT_I - 1] = before.Expert_I[DAMAGE_MODEL_EXPERT_I - 1];
        std::copy(std::begin(before.Damage_Constant), std::end(before.Damage_Constant), rest.Damage_Constant);
        EXPECT_EQ(rest, before) << c.what;
    }
}

TEST(Damage_Commit, DefaultResetsTheConstantsAndPicksMcClintock) {
    Process record = Record_With(8);
    Damage_Popup_Work popup = Damage_Popup_Open(record);
    EXPECT_EQ(popup.Entry, 4);
    Damage_Popup_Default(popup);
    EXPECT_EQ(popup.Entry, 1);
    // The record is untouched until OK.
    EXPECT_EQ(Damage_Model_Code(record), 8);
    EXPECT_DOUBLE_EQ(record.Damage_Constant[0], 10.0);
    EXPECT_EQ(Damage_Popup_Commit(popup, "123", record, LANGUAGE_ENGLISH), "");
    EXPECT_EQ(Damage_Model_Code(record), 5);
    for (int k = 0; k < PROCESS_DAMAGE_SIZE; ++k)
        EXPECT_DOUBLE_EQ(record.Damage_Constant[k], DEFAULT_CONSTANTS[k]) << k;
    // The same in a 3-D project: the constants do not depend on the dimension.
    Process three_d;
    PRJ_Process_Default_Expert(three_d, 3);
    for (int k = 0; k < PROCESS_DAMAGE_SIZE; ++k)
        EXPECT_DOUBLE_EQ(three_d.Damage_Constant[k], DEFAULT_CONSTANTS[k]);
}

// A typed constant is a number above 0, or the commit is refused with the constant named and the
// record left as it was; a field left as it showed keeps the constant exactly.
TEST(Damage_Commit, TypedConstantIsAPositiveNumberOrRefused) {
    const struct {
        const char* Field;
        int Entry;
        std::int32_t Language;
        const char* Refusal;
    } cases[] = {
        {"abc", 3, LANGUAGE_ENGLISH, "Oyane Constant (c) must be a number above 0."},
        {"4.2abc", 3, LANGUAGE_ENGLISH, "Oyane Constant (c) must be a number above 0."},
        {"2,5", 4, LANGUAGE_ENGLISH, "Rice & Tracey Constant (A) must be a number above 0."},
        {"-0.5", 4, LANGUAGE_ENGLISH, "Rice & Tracey Constant (A) must be a number above 0."},
        {"0", 3, LANGUAGE_ENGLISH, "Oyane Constant (c) must be a number above 0."},
        {"", 3, LANGUAGE_ENGLISH, "Oyane Constant (c) must be a number above 0."},
        {BLANKS_260_5.c_str(), 3, LANGUAGE_ENGLISH, "Oyane Constant (c) must be a number above 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        const Process before = Record_With(1);
        Process record = before;
        Damage_Popup_Work popup = Damage_Popup_Open(record);
        popup.Entry = c.Entry;
        EXPECT_EQ(Damage_Popup_Commit(popup, c.Field, record, c.Language), c.Refusal);
        EXPECT_EQ(record, before);
    }
    // Unchanged: the constant as stored, though the field shows it rounded to eleven decimals.
    Process record = Record_With(6);
    record.Damage_Constant[6 - 1] = 1.0 / 3.0;
    const Process before = record;
    const Damage_Popup_Work popup = Damage_Popup_Open(record);
    EXPECT_EQ(Damage_Popup_Commit(popup, Damage_Constant_Text(1.0 / 3.0), record, LANGUAGE_ENGLISH), "");
    EXPECT_EQ(record, before);
}

} // namespace
