// The heat-condition dialogs' checks on the texts their pages hold, and the rule that turns phase
// times into time steps: what is refused and with which message, that real temperatures of 0 C and
// below pass, that a failed check stores nothing, and that what the user left alone stays exactly.
#include "model/conditions/heat_conditions.h"

#include "base/vector.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

HeatWPCS Heat() {
    HeatWPCS h;
    for (int p = 0; p < 2; ++p) h.Ambient[p] = 80.0, h.Convection[p] = 2.95e-6, h.Radiation[p] = 3.9683e-14;
    for (int k = 0; k < 4; ++k) h.PhaseTime[k] = 1.0, h.PhaseOn[k] = -1, h.PhaseDivision[k] = 1;
    h.Unit = 1;
    return h;
}

// Field by field: the records have padding that a byte compare would read.
bool Same(const HeatWPCS& a, const HeatWPCS& b) {
    auto same = [](const auto& x, const auto& y) {
        return std::equal(std::begin(x), std::end(x), std::begin(y));
    };
    return a.Name.View() == b.Name.View() && a.FromLibrary == b.FromLibrary &&
           a.HeatWPCSModel == b.HeatWPCSModel && a.Unit == b.Unit && same(a.Ambient, b.Ambient) &&
           same(a.Convection, b.Convection) && same(a.Radiation, b.Radiation) &&
           same(a.PhaseTime, b.PhaseTime) && same(a.PhaseOn, b.PhaseOn) &&
           same(a.PhaseDivision, b.PhaseDivision);
}

std::vector<std::string> Texts(const Hook_Recorder& r) {
    std::vector<std::string> texts;
    for (const Recorded_Message_Box& b : r.Boxes) {
        EXPECT_EQ(b.Style, MB_TASKMODAL | MB_ICONERROR | MB_OK);
        texts.push_back(b.Text);
    }
    return texts;
}

// One table for both pages of the workpiece heat dialog: the forming messages name "Zaveduv", the
// dwelling ones "Dwelling & Transfer" (whose page has "Analysis" ticked and phase 1 on).
TEST(HeatConditions, PageValuesAndMessages) {
    struct Case {
        const char *ambient, *convection, *radiation;
        int missing; // 0 none, 1 ambient, 2 convection, 3 radiation
        double stored_ambient;
    };
    const Case cases[] = {
        {"0", "2.95E-06", "3.9683E-14", 0, 0.0},
        {"-20", "1e-5", "4e-14", 0, -20.0},
        {"25", "1e-12", "3e-25", 0, 25.0},
        {"25 C", "1e-12", "3e-25", 1, 0}, // a temperature with a unit is no number
        {"20", "1e-5x", "4e-14", 2, 0},
        {"20", "1e-5", "4e-14abc", 3, 0},
        {"", "1e-5", "4e-14", 1, 0},
        {"abc", "1e-5", "4e-14", 1, 0},
        {"-", "1e-5", "4e-14", 1, 0},
        {"1e999", "1e-5", "4e-14", 1, 0},
        {"20", "0", "4e-14", 2, 0},
        {"20", "", "4e-14", 2, 0},
        {"20", "4e-13", "1e-13", 2, 0},
        {"20", "-1e-5", "4e-14", 2, 0},
        {"20", "1e-5", "1e-26", 3, 0},
        {"20", "1e-5", "1e-25", 3, 0},
        {"20", "1e-5", "1e-24", 0, 20.0},
    };
    const char* const forming[] = {"Enter Ambient Temperature for Zaveduv...!",
                                   "Enter Heat Transfer Coefficient to Ambient for Zaveduv...!",
                                   "Enter Heat Radiation Coefficient to Ambient for Zaveduv...!"};
    const char* const dwelling[] = {"Enter Ambient Temperature for Dwelling & Transfer...!",
                                    "Enter Heat Transfer Coefficient to Ambient Dwelling & Transfer...!",
                                    "Enter Heat Radiation Coefficient to Ambient Dwelling & Transfer...!"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ambient) + " / " + c.convection + " / " + c.radiation);
        HeatWPCS shown = Heat();
        shown.PhaseOn[0] = 10;
        for (int page = 0; page < 2; ++page) {
            Scoped_Hook_Recorder recorder;
            HeatWPCS work = shown;
            const int result =
                page == 0
                    ? HeatWPCS_Forming_Check({c.ambient, c.convection, c.radiation}, shown, work)
                    : HeatWPCS_Dwelling_Check({true, c.ambient, c.convection, c.radiation}, shown, work);
            EXPECT_EQ(result, c.missing == 0 ? 1 : 0);
            const std::vector<std::string> expected =
                c.missing == 0 ? std::vector<std::string>{}
                               : std::vector<std::string>{(page == 0 ? forming : dwelling)[c.missing - 1]};
            EXPECT_EQ(Texts(recorder), expected);
            if (c.missing != 0) {
                EXPECT_TRUE(Same(work, shown)) << "a refused page stores nothing";
            } else {
                EXPECT_EQ(work.Ambient[page], c.stored_ambient);
                EXPECT_EQ(work.Ambient[1 - page], 80.0);
            }
        }
    }
}

// The display forms, and an OK without edits keeping every value exactly (also ones the display
// rounds); a value typed in place of one keeps the others.
TEST(HeatConditions, ShownFormsKeptWithoutEdits) {
    EXPECT_EQ(Heat_Temperature_Text(80.0), "80");
    EXPECT_EQ(Heat_Temperature_Text(1200.125), "1200.125");
    EXPECT_EQ(Heat_Temperature_Text(80.1234567), "80.12346");
    EXPECT_EQ(Heat_Coefficient_Text(2.95e-6), "2.95000E-06");
    EXPECT_EQ(Heat_Coefficient_Text(3.9683e-14), "3.96830E-14");
    EXPECT_EQ(Heat_Coefficient_Text(1e-10), "1.00000E-10");
    EXPECT_EQ(Heat_Time_Text(2.5), "2.5");
    EXPECT_EQ(HeatDIES_Value_Text(0.03), "0.03");
    EXPECT_EQ(HeatDIES_Value_Text(0.00000000001), "0");

    HeatWPCS shown = Heat();
    shown.Ambient[0] = 80.1234567, shown.Convection[0] = 2.9512345678e-6,
    shown.Radiation[0] = 4.123456789e-14;
    shown.Ambient[1] = -12.3456789, shown.Convection[1] = 1.23456789e-5, shown.Radiation[1] = 3.33333333e-14;
    shown.PhaseOn[1] = 17, shown.PhaseTime[1] = 2.0, shown.PhaseDivision[1] = 4;
    {
        Scoped_Hook_Recorder recorder;
        HeatWPCS work = shown;
        ASSERT_EQ(HeatWPCS_Dialog_Check(HeatWPCS_Forming_Show(shown), HeatWPCS_Dwelling_Show(shown), shown,
                                        work, 2),
                  1);
        EXPECT_TRUE(recorder.Boxes.empty());
        HeatWPCS expected = shown;
        expected.Unit = 2;
        for (int k : {0, 2, 3})
            expected.PhaseTime[k] = 0, expected.PhaseOn[k] = 0, expected.PhaseDivision[k] = 0;
        EXPECT_TRUE(Same(work, expected)) << "only the unit and the phases that are off change";
    }
    {
        // Retyping one value changes that one alone.
        HeatWPCS_Forming_Values page = HeatWPCS_Forming_Show(shown);
        page.Ambient = "20";
        HeatWPCS work = shown;
        ASSERT_EQ(HeatWPCS_Forming_Check(page, shown, work), 1);
        EXPECT_EQ(work.Ambient[0], 20.0);
        EXPECT_EQ(work.Convection[0], shown.Convection[0]);
        EXPECT_EQ(work.Radiation[0], shown.Radiation[0]);
    }
    {
        // A stored value that is no number shows as 0 and is refused, not kept.
        HeatWPCS bad = shown;
        bad.Convection[0] = std::nan("");
        Scoped_Hook_Recorder recorder;
        HeatWPCS work = bad;
        EXPECT_EQ(HeatWPCS_Forming_Check(HeatWPCS_Forming_Show(bad), bad, work), 0);
        EXPECT_EQ(recorder.Boxes.size(), 1u);
    }
}

// "Analysis" off clears phases 1 to 3 without reading the page; on, it needs a phase that is on; a
// refused dwelling page after a passed forming page stamps no unit.
TEST(HeatConditions, DwellingAnalysisAndDialogOk) {
    HeatWPCS shown = Heat();
    shown.PhaseOn[0] = 10, shown.PhaseDivision[0] = 3, shown.PhaseTime[3] = 5.0, shown.PhaseOn[3] = 4;
    {
        Scoped_Hook_Recorder recorder;
        HeatWPCS work = shown;
        ASSERT_EQ(HeatWPCS_Dwelling_Check({false, "", "", ""}, shown, work), 1);
        EXPECT_TRUE(recorder.Boxes.empty());
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(work.PhaseTime[k], 0.0);
            EXPECT_EQ(work.PhaseOn[k], 0);
            EXPECT_EQ(work.PhaseDivision[k], 0);
        }
        EXPECT_EQ(work.Ambient[1], 80.0) << "the page is not read";
        EXPECT_FALSE(HeatWPCS_Dwelling_Show(work).Analysis);
    }
    {
        Scoped_Hook_Recorder recorder;
        HeatWPCS off = Heat();
        HeatWPCS work = off;
        EXPECT_EQ(HeatWPCS_Dwelling_Check({true, "20", "1e-5", "4e-14"}, off, work), 0);
        EXPECT_EQ(Texts(recorder),
                  (std::vector<std::string>{
                      "All Items are Turned Off...!\r\rPlease Check A Dwelling/Transfer Time"}));
        EXPECT_TRUE(Same(work, off));
    }
    {
        // The forming page passes, the dwelling page does not: no unit stamped.
        Scoped_Hook_Recorder recorder;
        HeatWPCS work = shown;
        EXPECT_EQ(HeatWPCS_Dialog_Check({"30", "1e-5", "4e-14"}, {true, "", "1e-5", "4e-14"}, shown, work, 2),
                  0);
        EXPECT_EQ(Texts(recorder),
                  (std::vector<std::string>{"Enter Ambient Temperature for Dwelling & Transfer...!"}));
        EXPECT_EQ(work.Unit, 1);
        // A refused forming page never reaches the dwelling page.
        recorder.Clear();
        EXPECT_EQ(HeatWPCS_Dialog_Check({"", "1e-5", "4e-14"}, {true, "", "", ""}, shown, work, 2), 0);
        EXPECT_EQ(Texts(recorder), (std::vector<std::string>{"Enter Ambient Temperature for Zaveduv...!"}));
    }
}

// The time-step rule: 0.12 s a step, at least 10, the longest phase that is on limited to 3000 and
// the others scaled with it; Division = round(sqrt(Step)); off phases and the fourth cleared and
// never part of the scaling.
TEST(HeatConditions, TimeStepRule) {
    struct Case {
        const char* what;
        double time[4];
        int on[4]; // above 0 on
        int steps[4];
        double time_after[4];
    };
    const Case cases[] = {
        {"1 s", {1, 1, 1, 1}, {1, -1, -1, -1}, {10, 0, 0, 0}, {1, 0, 0, 0}},
        {"10 s", {10, 0, 0, 0}, {1, -1, -1, -1}, {83, 0, 0, 0}, {10, 0, 0, 0}},
        {"400 s alone", {400, 0, 0, 0}, {1, 0, 0, 0}, {3000, 0, 0, 0}, {400, 0, 0, 0}},
        {"1, 10 and 400 s", {1, 10, 400, 0}, {1, 1, 1, 0}, {9, 75, 3000, 0}, {1, 10, 400, 0}},
        {"1 and 2 s, third off", {1, 2, 3, 0}, {1, 1, -1, -1}, {10, 17, 0, 0}, {1, 2, 0, 0}},
        {"12, 2.5 and 0.6 s", {12, 2.5, 0.6, 0}, {1, 1, 1, -1}, {100, 21, 10, 0}, {12, 2.5, 0.6, 0}},
        {"600 and 60 s", {600, 60, 0, 0}, {1, 1, -1, -1}, {3000, 300, 0, 0}, {600, 60, 0, 0}},
        {"400 and 100 s", {400, 100, 0, 0}, {1, 1, 0, 0}, {3000, 750, 0, 0}, {400, 100, 0, 0}},
        {"600 beside 1 s", {600, 1, 0, 0}, {1, 1, 0, 0}, {3000, 6, 0, 0}, {600, 1, 0, 0}},
        {"an off phase of 1000 s scales nothing",
         {1000, 100, 0, 0},
         {-1, 1, -1, -1},
         {0, 833, 0, 0},
         {0, 100, 0, 0}},
        {"nor does the fourth", {100, 0, 0, 1000}, {1, -1, -1, 8333}, {833, 0, 0, 0}, {100, 0, 0, 0}},
        {"rounded to nothing: off", {8000, 0.0001, 0, 0}, {1, 1, -1, -1}, {3000, 0, 0, 0}, {8000, 0, 0, 0}},
        {"held counts recomputed", {10, 0, 0, 0}, {500, 0, 0, 0}, {83, 0, 0, 0}, {10, 0, 0, 0}},
        {"all off", {5, 5, 5, 5}, {-1, 0, -1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeatWPCS h = Heat();
        for (int k = 0; k < 4; ++k)
            h.PhaseTime[k] = c.time[k], h.PhaseOn[k] = c.on[k], h.PhaseDivision[k] = 99;
        HeatWPCS_Set_Steps(h);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_EQ(h.PhaseOn[k], c.steps[k]);
            EXPECT_EQ(h.PhaseDivision[k], std::lround(std::sqrt(c.steps[k])));
            EXPECT_EQ(h.PhaseTime[k], c.time_after[k]);
        }
    }
}

// The sub-dialog: every row is checked before anything is stored, so a refusal leaves the working
// record as it was; the accepted times become steps at once.
TEST(HeatConditions, AdvancedRows) {
    struct Case {
        const char* what;
        bool on[3];
        const char* time[3];
        const char* message; // nullptr: accepted
        int steps[3];
    };
    const Case cases[] = {
        {"accepted", {true, true, false}, {"1", "2", ""}, nullptr, {10, 17, 0}},
        {"0.0001 is enough", {true, false, false}, {"0.0001", "", ""}, nullptr, {10, 0, 0}},
        {"0.00009 is not",
         {true, false, false},
         {"0.00009", "", ""},
         "The Dwelling Time before Forging is too small...!",
         {}},
        {"row 2 empty after a good row 1",
         {true, true, true},
         {"5", "", "3"},
         "Enter Dwelling Time after Forging...!",
         {}},
        {"row 3 not a number",
         {true, true, true},
         {"5", "6", "abc"},
         "The Transfer Time after Dwelling is too small...!",
         {}},
        {"row 3 empty", {false, false, true}, {"", "", ""}, "Enter Transfer Time after Dwelling...!", {}},
        {"all rows off", {false, false, false}, {"1", "1", "1"}, nullptr, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scoped_Hook_Recorder recorder;
        HeatWPCS shown = Heat();
        shown.PhaseTime[0] = 7.0, shown.PhaseOn[0] = 58, shown.PhaseDivision[0] = 8;
        HeatWPCS work = shown;
        HeatWPCS_Advanced_Values page;
        for (int k = 0; k < 3; ++k) page.On[k] = c.on[k], page.Time[k] = c.time[k];
        const int result = HeatWPCS_Advanced_Check(page, shown, work);
        if (c.message) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Texts(recorder), (std::vector<std::string>{c.message}));
            EXPECT_TRUE(Same(work, shown)) << "no phase is stored before every phase passed";
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(recorder.Boxes.empty());
        for (int k = 0; k < 3; ++k) EXPECT_EQ(work.PhaseOn[k], c.steps[k]);
        EXPECT_EQ(work.PhaseOn[3], 0);
    }

    // What opens: the rows that are on ticked, a time below the tolerance as 1 without storing it;
    // an OK without edits keeps the times exactly.
    HeatWPCS shown = Heat();
    shown.PhaseTime[0] = 12.3456789, shown.PhaseOn[0] = 103, shown.PhaseTime[1] = 0.0;
    const HeatWPCS_Advanced_Values page = HeatWPCS_Advanced_Show(shown);
    EXPECT_TRUE(page.On[0]);
    EXPECT_FALSE(page.On[1]);
    EXPECT_EQ(page.Time[0], "12.34568");
    EXPECT_EQ(page.Time[1], "1");
    EXPECT_EQ(shown.PhaseTime[1], 0.0);
    HeatWPCS work = shown;
    HeatWPCS_Advanced_Values ticked = page;
    ticked.On[1] = true;
    ASSERT_EQ(HeatWPCS_Advanced_Check(ticked, shown, work), 1);
    EXPECT_EQ(work.PhaseTime[0], 12.3456789);
    EXPECT_EQ(work.PhaseTime[1], 1.0);
    EXPECT_EQ(work.PhaseOn[0], 103);
    EXPECT_EQ(work.PhaseOn[1], 10);
}

// The die heat page: 0 C and below are real temperatures, the coefficient must be positive; the
// unit is stamped only on success; untouched values stay even where the display rounds them to 0.
TEST(HeatConditions, DieHeatCheck) {
    struct Case {
        const char *initial, *convection;
        const char* message;
        double stored;
    };
    const Case cases[] = {
        {"0", "0.03", nullptr, 0.0},
        {"-20", "0.03", nullptr, -20.0},
        {"", "0.03", "Enter Initial Temperature...!", 0},
        {"hot", "0.03", "Enter Initial Temperature...!", 0},
        {"150", "0", "Enter Heat Transfer Coefficient to Workpiece...!", 0},
        {"150", "-0.03", "Enter Heat Transfer Coefficient to Workpiece...!", 0},
        {"", "0", "Enter Initial Temperature...!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.initial) + " / " + c.convection);
        Scoped_Hook_Recorder recorder;
        HeatDIES shown;
        shown.InitialTemp = 150.0, shown.ContactCoefficient = 0.03, shown.Unit = 1;
        HeatDIES work = shown;
        const int result = HeatDIES_Check({c.initial, c.convection}, shown, work, 2);
        EXPECT_EQ(result, c.message ? 0 : 1);
        EXPECT_EQ(Texts(recorder),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(work.InitialTemp, c.message ? 150.0 : c.stored);
        EXPECT_EQ(work.Unit, c.message ? 1 : 2);
    }
    HeatDIES tiny;
    tiny.InitialTemp = 1e-11, tiny.ContactCoefficient = 1e-11;
    const HeatDIES_Values page = HeatDIES_Page_Show(tiny);
    EXPECT_EQ(page.Initial, "0");
    EXPECT_EQ(page.Convection, "0");
    Scoped_Hook_Recorder recorder;
    HeatDIES work = tiny;
    ASSERT_EQ(HeatDIES_Check(page, tiny, work, 1), 1);
    EXPECT_EQ(work.InitialTemp, 1e-11);
    EXPECT_EQ(work.ContactCoefficient, 1e-11);
}

} // namespace
