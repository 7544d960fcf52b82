// The rows of the expert-parameter grids: what a typed text stores and what the cell shows after it,
// the value texts, the descriptions per dimension and the Default buttons.
#include "model/expert_param_rows.h"
#include "model/shell_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Expert_Rows, TypedIntegerStoresItsLeadingNumberAndShowsIt) {
    const struct {
        const char* Typed;
        std::int32_t Stored;
        const char* Shown;
    } cases[] = {
        {"3.7", 3, "3"},                           // the cell shows what was stored, not the text typed
        {"abc", 0, "0"},                           //
        {"x12", 0, "0"},                           //
        {"-5", -5, "-5"},                          //
        {"  +42", 42, "42"},                       // leading blanks and a plus sign
        {"7 8", 7, "7"},                           // the number ends at the blank
        {"007", 7, "7"},                           //
        {"--3", 0, "0"},                           // a second sign is no number
        {"99999999999", 2147483647, "2147483647"}, // beyond 32 bits: the nearest bound
        {"-99999999999", -2147483647 - 1, "-2147483648"},
        {"", 11, "11"},    // empty: the value stays
        {"   ", 11, "11"}, // blank: the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Process work;
        work.Expert_I[2 - 1] = 11;
        EXPECT_EQ(Expert_Int_Commit(work, 2, c.Typed), c.Shown);
        EXPECT_EQ(work.Expert_I[2 - 1], c.Stored);
    }
}

TEST(Expert_Rows, TypedRealStoresItsLeadingNumberAndShowsIt) {
    const struct {
        const char* Typed;
        double Stored;
        const char* Shown;
    } cases[] = {
        {"2.50", 2.5, "2.5"},
        {"abc", 0.0, "0"},
        {" -0.125x", -0.125, "-0.125"},
        {"1e7", 1.0e7, "10000000"},
        {".5", 0.5, "0.5"},
        {"0.123456789", 0.123456789, "0.1234568"}, // stored in full, shown with seven decimals
        {"0.00000004", 0.00000004, "0"},
        {"2,5", 2.0, "2"}, // a decimal comma is not a point, whatever the user's locale
        {"inf", 0.0, "0"},
        {"nan", 0.0, "0"},
        {"1e999", 0.0, "0"}, // no finite number
        {"", 4.25, "4.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Process work;
        work.Expert_R[30 - 1] = 4.25;
        EXPECT_EQ(Expert_Real_Commit(work, 30, c.Typed), c.Shown);
        EXPECT_EQ(work.Expert_R[30 - 1], c.Stored);
    }
}

TEST(Expert_Rows, DamageRowAndRowsOutsideTheGridAreNotWritten) {
    Process work;
    work.Expert_I[EXPERT_DAMAGE_ROW - 1] = 5;
    EXPECT_EQ(Expert_Int_Commit(work, EXPERT_DAMAGE_ROW, "8"), "5");
    EXPECT_EQ(work.Expert_I[EXPERT_DAMAGE_ROW - 1], 5);
    const Process before = work;
    EXPECT_EQ(Expert_Int_Commit(work, 0, "8"), "");
    EXPECT_EQ(Expert_Int_Commit(work, 31, "8"), "");
    EXPECT_EQ(Expert_Real_Commit(work, 31, "8"), "");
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

TEST(Expert_Rows, DefaultLabelByLanguage) {
    EXPECT_EQ(Expert_Default_Label(0), "Defa&ult");
    EXPECT_EQ(Expert_Default_Label(4), "Defa&ult");
    EXPECT_EQ(Expert_Default_Label(LANGUAGE_KOREAN), "초기화(&U)");
}

} // namespace
