// The limits dialog without widgets: the mode it opens in, what choosing the automatic mode
// computes, what OK stores, and that nothing reaches the working record before OK.
#include "model/conditions/material_limits.h"

#include "model/conditions/material_range.h"

#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using Six = std::array<double, MATERIAL_LIMIT_ROWS>;

Six Of(const double (&v)[MATERIAL_LIMIT_ROWS]) {
    Six s;
    std::copy(std::begin(v), std::end(v), s.begin());
    return s;
}

bool Material_Limits_Same(const Material& a, const Material& b) {
    return Of(a.Limits) == Of(b.Limits) && Of(a.LimitsShown) == Of(b.LimitsShown) &&
           a.LimitsAuto == b.LimitsAuto &&
           std::equal(std::begin(a.PlotRange), std::end(a.PlotRange), std::begin(b.PlotRange));
}

// A cold-forging formula material whose stored limits the user typed in.
Material User_Limits() {
    Material m;
    Material_Clear(m);
    m.PlasticityModel = 1;
    m.Unit = 2;
    m.FormConstants[0] = 10.0, m.FormConstants[1] = 0.2, m.FormConstants[2] = 0.01;
    m.LimitsAuto = 0;
    const double limits[6] = {1.5, 950.123456, 0.00012345678912, 3.5, 20.0, 1200.0};
    std::copy(std::begin(limits), std::end(limits), m.Limits);
    std::copy(std::begin(limits), std::end(limits), m.LimitsShown);
    return m;
}

// The automatic limits of that material, worked out by hand: the lowest flow stress is K = 10 (at no
// strain), the highest flow stress five times that raised to the floor of 100000, the strain range
// the default 0.0001 to 3 of a law that names none, and no temperatures (the law has none).
const Six AUTOMATIC = {10.0, 100000.0, 0.0001, 3.0, 0.0, 0.0};

TEST(MaterialLimits, OpensInTheRecordsModeShowingItsLimits) {
    // User defined: the shown limits (not the assigned ones), the record untouched.
    Material work = User_Limits();
    work.Limits[1] = 777.0;
    const Material before = work;
    Material_Limits_Edit edit;
    Material_Limits_Open(work, edit);
    EXPECT_EQ(edit.Mode, MATERIAL_LIMITS_USER);
    EXPECT_EQ(edit.Shown, Of(before.LimitsShown));
    EXPECT_EQ(Material_Limits_Texts_Of(edit)[1], "950.12346");

    // Automatic: computed before they are shown, in the copy only.
    work = User_Limits();
    work.LimitsAuto = 1;
    work.LimitsShown[1] = 5.0;
    const Material automatic = work;
    Material_Limits_Open(work, edit);
    EXPECT_EQ(edit.Mode, MATERIAL_LIMITS_AUTOMATIC);
    EXPECT_EQ(edit.Shown, AUTOMATIC);
    EXPECT_TRUE(Material_Limits_Same(work, automatic));
}

// Choosing the automatic mode changes only the dialog's copy; without OK the record stays as it was.
TEST(MaterialLimits, NothingReachesTheRecordBeforeOk) {
    Material work = User_Limits();
    const Material before = work;
    Material_Limits_Edit edit;
    Material_Limits_Open(work, edit);
    Material_Limits_Choose(edit, MATERIAL_LIMITS_AUTOMATIC);
    EXPECT_EQ(edit.Mode, MATERIAL_LIMITS_AUTOMATIC);
    EXPECT_EQ(edit.Record.LimitsAuto, 1);
    EXPECT_EQ(edit.Shown, AUTOMATIC);
    Material_Limits_Choose(edit, 7); // no such mode
    EXPECT_EQ(edit.Mode, MATERIAL_LIMITS_AUTOMATIC);
    EXPECT_TRUE(Material_Limits_Same(work, before));
}

// User defined: each typed field must be a number, flow stresses and strains 0 or more, temperatures
// above absolute zero; a refused field names itself and its range, and nothing is stored.
TEST(MaterialLimits, OkInTheUserModeStoresTheFields) {
    struct Case {
        int row;
        const char* text;
        double value;        // stored when taken
        const char* refusal; // "" taken
    };
    const Case cases[] = {
        {1, "2.5e2", 250.0, ""},
        {4, "-20", -20.0, ""},
        {3, " 4 ", 4.0, ""},
        {0, "", 0, "Minimum Flow Stress must be a number of 0 or more."},
        {4, "12abc", 0, "Minimum Temperature must be a number above -273.15."},
        {5, "abc", 0, "Maximum Temperature must be a number above -273.15."},
        {3, "  -4", 0, "Maximum Effective Strain must be a number of 0 or more."},
    };
    const Six stored = Of(User_Limits().LimitsShown);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Scoped_Hook_Recorder rec;
        Material work = User_Limits();
        Material_Limits_Edit edit;
        Material_Limits_Open(work, edit);
        Material_Limits_Texts typed = Material_Limits_Texts_Of(edit);
        typed[static_cast<std::size_t>(c.row)] = c.text;
        EXPECT_EQ(Material_Limits_OK(edit, typed, work), *c.refusal ? c.row : -1);
        Six expected = stored; // the untouched fields keep their values unrounded
        if (!*c.refusal) expected[static_cast<std::size_t>(c.row)] = c.value;
        EXPECT_EQ(Of(work.LimitsShown), expected);
        if (*c.refusal) {
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, c.refusal);
        } else {
            EXPECT_EQ(Of(work.Limits), expected);
            EXPECT_EQ(work.LimitsAuto, 0);
        }
    }
}

TEST(MaterialLimits, OkKeepsTheComputedLimits) {
    // Automatic: flag 1 and the limits as computed, whatever the disabled fields hold.
    Material work = User_Limits();
    Material_Limits_Edit edit;
    Material_Limits_Open(work, edit);
    Material_Limits_Choose(edit, MATERIAL_LIMITS_AUTOMATIC);
    Material_Limits_OK(edit, Material_Limits_Texts{"1", "2", "3", "4", "5", "6"}, work);
    EXPECT_EQ(work.LimitsAuto, 1);
    EXPECT_EQ(Of(work.Limits), AUTOMATIC);
    EXPECT_EQ(Of(work.LimitsShown), AUTOMATIC);

    // Automatic, then user defined with the computed texts untouched: exactly the computed values, as
    // the user's own.
    work = User_Limits();
    Material_Limits_Open(work, edit);
    Material_Limits_Choose(edit, MATERIAL_LIMITS_AUTOMATIC);
    const Material_Limits_Texts texts = Material_Limits_Texts_Of(edit);
    Material_Limits_Choose(edit, MATERIAL_LIMITS_USER);
    Material_Limits_OK(edit, texts, work);
    EXPECT_EQ(work.LimitsAuto, 0);
    EXPECT_EQ(Of(work.Limits), AUTOMATIC);
    EXPECT_EQ(Of(work.LimitsShown), AUTOMATIC);
}

TEST(MaterialLimits, TextsUnitsAndWords) {
    struct Case {
        int row;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1, 100000.0, "100000"},    {0, 1.25, "1.25"}, {2, 0.0001, "0.0001"}, {3, 0.0, "0"},
        {2, 1e-10, "0.0000000001"}, {3, 1e-10, "0"},   {5, -0.000001, "0"},   {4, 1200.000004, "1200"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Material_Limits_Text(c.row, c.value), c.text) << c.row << " " << c.value;

    const char* units_kgf[] = {"kgf/mm^2", "kgf/mm^2", "", "", "°C", "°C"};
    for (int row = 0; row < MATERIAL_LIMIT_ROWS; ++row) {
        EXPECT_EQ(Material_Limits_Unit(row, 0), units_kgf[row]) << row;
        EXPECT_EQ(Material_Limits_Unit(row, 1), units_kgf[row]) << row;
        EXPECT_EQ(Material_Limits_Unit(row, 2), row < 2 ? "MPa" : units_kgf[row]) << row;
    }

    EXPECT_EQ(Material_Limits_Words_Of(0).Caption, "Assign Limits");
    EXPECT_EQ(Material_Limits_Words_Of(0).Modes[1], "USER defined...");
    EXPECT_EQ(Material_Limits_Words_Of(0).Cancel, "&Cancel");
    EXPECT_EQ(Material_Limits_Words_Of(9).Caption, "Assign Limits");
    // Both Chinese and Japanese read the English texts; Cancel reads the same in every language.
    EXPECT_EQ(Material_Limits_Words_Of(4).Modes[0], "Automatic Update from TABLE");
    EXPECT_EQ(Material_Limits_Words_Of(4).Cancel, "&Cancel");
    EXPECT_EQ(Material_Limits_Words_Of(2).Modes[1], "USER defined...");
    EXPECT_EQ(Material_Limits_Words_Of(3).Rows[3], " Maximum Effective Strain");
    EXPECT_EQ(Material_Limits_Words_Of(5).Cancel, "&Cancel");
    EXPECT_EQ(Material_Limits_Words_Of(5).Caption, "최소 / 최대치 정의");
    EXPECT_EQ(Material_Limits_Words_Of(5).Rows[2], " 최소 변형률속도");
    EXPECT_EQ(Material_Limits_Words_Of(5).OK, "확인(&O)");
}

} // namespace
