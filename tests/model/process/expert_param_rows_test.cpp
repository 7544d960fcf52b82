// The rows of the expert-parameter grids: what a typed text stores and what the cell shows after it,
// the value texts, the descriptions per dimension and the Default buttons.
#include "model/process/expert_param_rows.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A typed text is a number or it is refused with the grid, the row and its range named; the cell then
// shows the stored value, which stays.
TEST(Expert_Rows, TypedIntegerIsAWholeNumberOrRefused) {
    const struct {
        const char* Typed;
        bool Two_D;
        int Row;
        std::int32_t Stored;
        const char* Refusal;
    } cases[] = {
        {"-5", false, 2, -5, ""},
        {"  +42 ", false, 2, 42, ""},
        {"007", false, 2, 7, ""},
        {"-2147483648", false, 2, -2147483647 - 1, ""},
        {"", false, 2, 11, ""},    // empty: the value stays
        {"   ", false, 2, 11, ""}, // blank: the same
        {"11", false, 2, 11, ""},
        {"3.7", false, 2, 11, "I Default 2 (Microstructure model) must be a whole number."},
        {"abc", false, 2, 11, "I Default 2 (Microstructure model) must be a whole number."},
        {"2,5", false, 2, 11, "I Default 2 (Microstructure model) must be a whole number."},
        {"7 8", false, 2, 11, "I Default 2 (Microstructure model) must be a whole number."},
        {"99999999999", false, 2, 11, "I Default 2 (Microstructure model) must be a whole number."},
        {"12", false, 20, 12, ""},
        {"x", false, 20, 11, "I Default 20 must be a whole number."}, // a row without a description
        // The 2-D number of local mesh density controls is a count; in 3-D the row is a plain code.
        {"-7", true, 15, 11,
         "I Default 15 (Number of local mesh density controls) must be a whole number of 0 or more."},
        {"4", true, 15, 4, ""},
        {"-7", false, 15, -7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Process work;
        work.Expert_I[c.Row - 1] = 11;
        const Process before = work;
        std::string refusal = "left over";
        const std::string shown = Expert_Int_Commit(work, c.Row, c.Typed, c.Two_D, LANGUAGE_ENGLISH, refusal);
        EXPECT_EQ(work.Expert_I[c.Row - 1], c.Stored);
        EXPECT_EQ(shown, std::to_string(c.Stored)) << "the cell shows what is stored";
        EXPECT_EQ(refusal, c.Refusal);
        if (*c.Refusal) {
            EXPECT_EQ(work, before);
        }
    }
    Process work;
    std::string refusal;
    // In Korean the refusal names the cell as the grid shows it, in English.
    Expert_Int_Commit(work, 1, "x", false, LANGUAGE_KOREAN, refusal);
    EXPECT_EQ(refusal,
              "I Default 1 (Treat bulging at the rigid region: -50< I1 <+50) 값은 정수이어야 합니다.");
}

TEST(Expert_Rows, TypedRealIsANumberOrRefused) {
    const struct {
        const char* Typed;
        double Stored;
        bool Refused;
        const char* Shown; // the cell afterwards: seven decimals at most, trailing zeros dropped
    } cases[] = {
        {"2.50", 2.5, false, "2.5"},
        {"-0.125", -0.125, false, "-0.125"},
        {"1e7", 1.0e7, false, "10000000"},
        {".5", 0.5, false, "0.5"},
        {"0.123456789", 0.123456789, false, "0.1234568"}, // stored in full, shown with seven decimals
        {"0.00000004", 0.00000004, false, "0"},
        {"", 4.25, false, "4.25"},
        {"abc", 4.25, true, "4.25"},
        {" -0.125x", 4.25, true, "4.25"},
        {"2,5", 4.25, true, "4.25"}, // a decimal comma is not a point, whatever the user's locale
        {"inf", 4.25, true, "4.25"},
        {"nan", 4.25, true, "4.25"},
        {"1e999", 4.25, true, "4.25"}, // no finite number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Process work;
        work.Expert_R[30 - 1] = 4.25;
        std::string refusal;
        const std::string shown = Expert_Real_Commit(work, 30, c.Typed, true, LANGUAGE_ENGLISH, refusal);
        EXPECT_EQ(work.Expert_R[30 - 1], c.Stored);
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(refusal, c.Refused ? "R Default 30 must be a number." : "");
    }
}

// Walking through the cells commits each one as it shows: the stored values stay whole.
TEST(Expert_Rows, UnchangedCellsKeepTheirValuesExactly) {
    Process work;
    for (int r = 1; r <= EXPERT_ROW_COUNT; ++r) {
        work.Expert_R[r - 1] = 1.0 / (3.0 * r) + 1e-9;
        work.Expert_I[r - 1] = -r * 1000003;
    }
    const Process before = work;
    std::string refusal;
    for (int r = 1; r <= EXPERT_ROW_COUNT; ++r) {
        Expert_Real_Commit(work, r, Expert_Real_Text(work.Expert_R[r - 1]), false, 0, refusal);
        EXPECT_EQ(refusal, "");
        Expert_Int_Commit(work, r, Expert_Int_Text(work.Expert_I[r - 1]), true, 0, refusal);
        EXPECT_EQ(refusal, "") << r;
    }
    EXPECT_EQ(work, before);
}

TEST(Expert_Rows, DamageRowAndRowsOutsideTheGridAreNotWritten) {
    Process work;
    work.Expert_I[EXPERT_DAMAGE_ROW - 1] = 5;
    std::string refusal;
    EXPECT_EQ(Expert_Int_Commit(work, EXPERT_DAMAGE_ROW, "8", false, 0, refusal), "5");
    EXPECT_EQ(work.Expert_I[EXPERT_DAMAGE_ROW - 1], 5);
    const Process before = work;
    EXPECT_EQ(Expert_Int_Commit(work, 0, "8", false, 0, refusal), "");
    EXPECT_EQ(Expert_Int_Commit(work, 31, "8", false, 0, refusal), "");
    EXPECT_EQ(Expert_Real_Commit(work, 31, "8", false, 0, refusal), "");
    EXPECT_EQ(work, before);
}

TEST(Expert_Rows, ValueTexts) {
    EXPECT_EQ(Expert_Real_Text(10.0), "10");
    EXPECT_EQ(Expert_Real_Text(0.01), "0.01");
    EXPECT_EQ(Expert_Real_Text(0.0), "0");
    EXPECT_EQ(Expert_Real_Text(-0.00000001), "0");
    EXPECT_EQ(Expert_Real_Text(-2.5), "-2.5");
    EXPECT_EQ(Expert_Int_Text(-1), "-1");
}

TEST(Expert_Rows, DescriptionsFollowTheDimension) {
    EXPECT_EQ(Expert_Int_Description(10, true), "Workpiece alignment just after each stage");
    EXPECT_EQ(Expert_Int_Description(10, false), "Workpiece alignments just after each stage");
    EXPECT_EQ(Expert_Int_Description(6, false), "Damage model");
    EXPECT_EQ(Expert_Int_Description(23, true), "");
    EXPECT_EQ(Expert_Int_Description(23, false), "Workpiece rocking prevention scheme");
    EXPECT_EQ(Expert_Real_Description(2, true), "Allowable peneratration depth between workpieces");
    EXPECT_EQ(Expert_Real_Description(2, false), "");
    EXPECT_EQ(Expert_Real_Description(25, true), "");
    EXPECT_EQ(Expert_Real_Description(25, false), "Limit of sticking node(%): 10-20");
    EXPECT_EQ(Expert_Real_Description(0, true), "");
    EXPECT_EQ(Expert_Real_Description(31, false), "");
}

// The descriptions and the name a refused cell goes by read in English in every language, as the grid
// shows them; a row without a description has none.
TEST(Expert_Rows, DescriptionsAndRefusalsByLanguage) {
    struct Case {
        std::int32_t language;
        const char* int_10_2d;
        const char* real_25_3d;
        const char* refused_real_1;
        const char* refused_int_2;
    };
    const char* const english_int_10 = "Workpiece alignment just after each stage";
    const char* const english_real_25 = "Limit of sticking node(%): 10-20";
    const char* const english_real_1 = "R Default 1 (Critical aspect ratio)";
    const char* const english_int_2 = "I Default 2 (Microstructure model)";
    const Case cases[] = {
        {LANGUAGE_ENGLISH, english_int_10, english_real_25, english_real_1, english_int_2},
        {LANGUAGE_CHINESE_SIMPLIFIED, english_int_10, english_real_25, english_real_1, english_int_2},
        {LANGUAGE_CHINESE_TRADITIONAL, english_int_10, english_real_25, english_real_1, english_int_2},
        {LANGUAGE_JAPANESE, english_int_10, english_real_25, english_real_1, english_int_2},
        {LANGUAGE_KOREAN, english_int_10, english_real_25, english_real_1, english_int_2},
        {77, english_int_10, english_real_25, english_real_1, english_int_2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(Expert_Int_Description(10, true), c.int_10_2d);
        EXPECT_EQ(Expert_Real_Description(25, false), c.real_25_3d);
        EXPECT_EQ(Expert_Real_Description(25, true), "");
        Process work{};
        std::string refusal;
        Expert_Real_Commit(work, 1, "abc", true, c.language, refusal);
        EXPECT_NE(refusal.find(c.refused_real_1), std::string::npos) << refusal;
        Expert_Int_Commit(work, 2, "1.5", true, c.language, refusal);
        EXPECT_NE(refusal.find(c.refused_int_2), std::string::npos) << refusal;
    }
}

TEST(Expert_Rows, DefaultsPerDimension) {
    for (bool two_d : {true, false}) {
        SCOPED_TRACE(two_d ? "2-D" : "3-D");
        Process work;
        for (auto& v : work.Expert_I) v = 77;
        for (auto& v : work.Expert_R) v = 77.0;
        for (auto& v : work.Damage_Constant) v = 77.0;
        work.First_Step = 5;

        Expert_Int_Default(work, two_d);
        for (int row = 1; row <= EXPERT_ROW_COUNT; ++row) {
            SCOPED_TRACE(row);
            int expected = 0;
            if (row == 3 || row == 4 || row == 6) expected = 1;
            if (row == 9) expected = -1;
            if (row == 29) expected = 10;
            if (row == 23 && !two_d) expected = -1;
            EXPECT_EQ(work.Expert_I[row - 1], expected);
        }
        const double constants[] = {1.0, 0, 0, 0, 0, 3.9, 0, 0.427, 0, 0};
        for (int k = 0; k < 10; ++k) EXPECT_EQ(work.Damage_Constant[k], constants[k]);
        EXPECT_EQ(work.Expert_R[0], 77.0); // the real grid's Default is its own

        Expert_Real_Default(work, two_d);
        // Rows with a default other than 0: row, 2-D value, 3-D value.
        const struct {
            int Row;
            double Two_D, Three_D;
        } set[] = {{1, 10.0, 0.0},   {2, 1.0, 0.0},      {3, 2.0, 2.0},   {4, 0.5, 0.0},
                   {21, 0.01, 0.01}, {27, 1.0e7, 1.0e7}, {29, 10.0, 10.0}};
        for (int row = 1; row <= EXPERT_ROW_COUNT; ++row) {
            SCOPED_TRACE(row);
            double expected = 0;
            for (const auto& r : set)
                if (r.Row == row) expected = two_d ? r.Two_D : r.Three_D;
            EXPECT_EQ(work.Expert_R[row - 1], expected);
        }
        EXPECT_EQ(work.First_Step, 5);
    }
}

// Korean in Korean, English in every other language.
TEST(Expert_Rows, DefaultLabelByLanguage) {
    EXPECT_EQ(Expert_Default_Label(0), "Defa&ult");
    EXPECT_EQ(Expert_Default_Label(LANGUAGE_JAPANESE), "Defa&ult");
    EXPECT_EQ(Expert_Default_Label(LANGUAGE_CHINESE_SIMPLIFIED), "Defa&ult");
    EXPECT_EQ(Expert_Default_Label(LANGUAGE_CHINESE_TRADITIONAL), "Defa&ult");
    EXPECT_EQ(Expert_Default_Label(9), "Defa&ult");
    EXPECT_EQ(Expert_Default_Label(LANGUAGE_KOREAN), "초기화(&U)");
}

} // namespace
