/*
 * Turns heat records into the texts of their dialog pages and checks those texts on the way back.
 * The _Show functions format a record. Each page check compares a text with the same format of
 * `shown`, keeps the stored double where the two agree and parses the text otherwise.
 * HeatWPCS_Advanced_Check writes phase times and on/off marks, which HeatWPCS_Set_Steps turns into
 * step counts and divisions. HeatWPCS_Dwelling_Check builds on that result: with the analysis on,
 * it needs a phase that is already on in `work`.
 */
#include "model/conditions/heat_conditions.h"

#include "base/vector.h"
#include "model/conditions/condition_dialog_use.h"
#include "model/conditions/record_units.h"
#include "model/shell/typed_number.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double STEP_FACTOR = 0.8333333333333334; // times 10: steps per second, one per 0.12 s
constexpr double STEPS_MIN = 10;
constexpr double STEPS_MAX = HEATWPCS_STEPS_MAX;
constexpr double TIME_MIN = 0.0001; // s

// A typed coefficient or time; a text that is no number reads as 0, which the checks refuse as not
// positive.
double Heat_Number_Of(const std::string& text) { return Typed_Number_Value(text).value_or(0.0); }

// A time below the tolerance opens the sub-dialog as 1 s.
double Shown_Time(double time) { return time < EPS_R8 ? 1.0 : time; }

// A typed value: the value shown while the text reads as the page wrote it, else what it spells.
// A stored value that is no number shows as 0 and is never kept.
bool Untouched(const std::string& text, double shown, std::string (*show)(double)) {
    // Comparing texts saves the digits that a page cannot show: a stored 2.951234e-6 is written as
    // "2.95123E-06", and that text gives back the stored value, not 2.95123e-6. `show` has to be
    // the function that filled the edit, or an unedited text counts as typed.
    return std::isfinite(shown) && text == show(shown);
}
// A stored coefficient that is not finite shows as "0", fails Untouched and is parsed as 0, so the
// page is refused until a positive value is typed.
double Coefficient_Of(const std::string& text, double shown) {
    return Untouched(text, shown, Heat_Coefficient_Text) ? shown : Heat_Number_Of(text);
}
// Zero is a valid temperature and cannot stand for a bad text as it does for coefficients, so the
// empty optional carries the failure to the caller.
std::optional<double> Temperature_Of(const std::string& text, double shown, std::string (*show)(double)) {
    if (Untouched(text, shown, show)) return shown;
    return Heat_Typed_Number(text);
}

// The three values of a workpiece heat page, read and checked; `phase` 0 forming, 1 dwelling.
struct Heat_Texts {
    // These refer to the page's own strings and are valid only as long as that page is; the checks
    // build the struct as a temporary within one call.
    const std::string& Ambient;
    const std::string& Convection;
    const std::string& Radiation;
};
struct Heat_Messages {
    const char* Ambient;
    const char* Convection;
    const char* Radiation;
};
bool Read_Heat_Page(const Heat_Texts& page, const HeatWPCS& shown, int phase, const Heat_Messages& says,
                    double values[3]) {
    const std::optional<double> ambient =
        Temperature_Of(page.Ambient, shown.Ambient[phase], Heat_Temperature_Text);
    if (!ambient) {
        Condition_Refuse(says.Ambient);
        return false;
    }
    const double convection = Coefficient_Of(page.Convection, shown.Convection[phase]);
    if (convection < EPS_R8) {
        Condition_Refuse(says.Convection);
        return false;
    }
    const double radiation = Coefficient_Of(page.Radiation, shown.Radiation[phase]);
    if (radiation < EPS2_R8) {
        Condition_Refuse(says.Radiation);
        return false;
    }
    // Filled only here, past every refusal, so that no caller can store a half-read page.
    values[0] = *ambient, values[1] = convection, values[2] = radiation;
    return true;
}

void Store_Heat_Page(const double values[3], int phase, HeatWPCS& work) {
    work.Ambient[phase] = values[0];
    work.Convection[phase] = values[1];
    work.Radiation[phase] = values[2];
}

void Clear_Phase(HeatWPCS& work, int k) {
    work.PhaseTime[k] = 0.0;
    work.PhaseOn[k] = 0;
    work.PhaseDivision[k] = 0;
}

// Phases 1 to 3 that are off, and the fourth, lose their times, steps and divisions.
void Clear_Off_Phases(HeatWPCS& work) {
    // PhaseOn at 0 or -1 means off; a positive value is either the plain mark 1 or a step count.
    for (int k = 0; k < 3; ++k)
        if (work.PhaseOn[k] <= 0) Clear_Phase(work, k);
    Clear_Phase(work, 3);
}

struct Phase_Messages {
    const char* Empty;
    const char* Too_Small;
};
// Indexed by phase. The fourth phase has no entry, so a loop that uses this table must stop after
// three.
constexpr Phase_Messages PHASE_MESSAGES[3] = {
    {"Enter Dwelling Time before Forging...!", "The Dwelling Time before Forging is too small...!"},
    {"Enter Dwelling Time after Forging...!", "The Dwelling Time after Forging is too small...!"},
    {"Enter Transfer Time after Dwelling...!", "The Transfer Time after Dwelling is too small...!"},
};

} // namespace

std::string Heat_Temperature_Text(double value) { return Forming_Real_Text(value, 5); }
std::string Heat_Time_Text(double value) { return Forming_Real_Text(value, 5); }
std::string HeatDIES_Value_Text(double value) { return Forming_Real_Text(value, 10); }

// std::to_chars ignores the locale, so the decimal sign is a point on any system. The longest
// text, such as -1.23456e-308, has 13 characters and fits the buffer.
std::string Heat_Coefficient_Text(double value) {
    if (!std::isfinite(value)) return "0";
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 5);
    if (written.ec != std::errc()) return "0";
    std::string result(text, written.ptr);
    for (char& c : result)
        if (c == 'e') c = 'E';
    return result;
}

std::optional<double> Heat_Typed_Number(std::string_view text) { return Typed_Number_Value(text); }

HeatWPCS_Forming_Values HeatWPCS_Forming_Show(const HeatWPCS& r) {
    return {Heat_Temperature_Text(r.Ambient[0]), Heat_Coefficient_Text(r.Convection[0]),
            Heat_Coefficient_Text(r.Radiation[0])};
}

HeatWPCS_Dwelling_Values HeatWPCS_Dwelling_Show(const HeatWPCS& r) {
    const bool on = r.PhaseOn[0] > 0 || r.PhaseOn[1] > 0 || r.PhaseOn[2] > 0;
    return {on, Heat_Temperature_Text(r.Ambient[1]), Heat_Coefficient_Text(r.Convection[1]),
            Heat_Coefficient_Text(r.Radiation[1])};
}

HeatWPCS_Advanced_Values HeatWPCS_Advanced_Show(const HeatWPCS& r) {
    HeatWPCS_Advanced_Values v;
    for (int k = 0; k < 3; ++k) {
        // The test is for above 0, not for 1, because a phase that is on normally holds its step
        // count here.
        v.On[k] = r.PhaseOn[k] > 0;
        v.Time[k] = Heat_Time_Text(Shown_Time(r.PhaseTime[k]));
    }
    return v;
}

HeatDIES_Values HeatDIES_Page_Show(const HeatDIES& r) {
    return {HeatDIES_Value_Text(r.InitialTemp), HeatDIES_Value_Text(r.ContactCoefficient)};
}

int HeatWPCS_Forming_Check(const HeatWPCS_Forming_Values& page, const HeatWPCS& shown, HeatWPCS& work) {
    double values[3];
    if (!Read_Heat_Page({page.Ambient, page.Convection, page.Radiation}, shown, 0,
                        {"Enter Ambient Temperature for Zaveduv...!",
                         "Enter Heat Transfer Coefficient to Ambient for Zaveduv...!",
                         "Enter Heat Radiation Coefficient to Ambient for Zaveduv...!"},
                        values))
        return 0;
    Store_Heat_Page(values, 0, work);
    return 1;
}

int HeatWPCS_Dwelling_Check(const HeatWPCS_Dwelling_Values& page, const HeatWPCS& shown, HeatWPCS& work) {
    if (!page.Analysis) {
        // The -1 marks make HeatWPCS_Set_Steps pass over and clear all three phases, which
        // therefore end at 0. The ambient, convection and radiation values in `work` stay as they
        // were.
        for (int k = 0; k < 3; ++k) work.PhaseOn[k] = -1;
        HeatWPCS_Set_Steps(work);
        return 1;
    }
    double values[3];
    if (!Read_Heat_Page({page.Ambient, page.Convection, page.Radiation}, shown, 1,
                        {"Enter Ambient Temperature for Dwelling & Transfer...!",
                         "Enter Heat Transfer Coefficient to Ambient Dwelling & Transfer...!",
                         "Enter Heat Radiation Coefficient to Ambient Dwelling & Transfer...!"},
                        values))
        return 0;
    // This looks at `work`, not `shown`, because HeatWPCS_Advanced_Check writes its phases there.
    // It stands before Store_Heat_Page, so this refusal stores nothing either.
    if (work.PhaseOn[0] <= 0 && work.PhaseOn[1] <= 0 && work.PhaseOn[2] <= 0) {
        Condition_Refuse("All Items are Turned Off...!\r\rPlease Check A Dwelling/Transfer Time");
        return 0;
    }
    Store_Heat_Page(values, 1, work);
    Clear_Off_Phases(work);
    return 1;
}

int HeatWPCS_Dialog_Check(const HeatWPCS_Forming_Values& forming, const HeatWPCS_Dwelling_Values& dwelling,
                          const HeatWPCS& shown, HeatWPCS& work, std::int32_t unit) {
    if (HeatWPCS_Forming_Check(forming, shown, work) == 0) return 0;
    if (HeatWPCS_Dwelling_Check(dwelling, shown, work) == 0) return 0;
    // Stamped last, so a refusal by either page leaves the unit as it was.
    HeatWPCS_Set_Unit(unit, work);
    return 1;
}

int HeatWPCS_Advanced_Check(const HeatWPCS_Advanced_Values& page, const HeatWPCS& shown, HeatWPCS& work) {
    // The times wait here until all rows have passed; written directly, a bad third row would
    // leave the first two changed in `work`.
    double time[3] = {};
    for (int k = 0; k < 3; ++k) {
        if (!page.On[k]) continue;
        if (page.Time[k].empty()) {
            Condition_Refuse(PHASE_MESSAGES[k].Empty);
            return 0;
        }
        // A stored time of 0 was shown as "1". If its row is ticked and the text left alone, the
        // phase takes that 1 s, not the stored 0.
        const double before = Shown_Time(shown.PhaseTime[k]);
        time[k] = Untouched(page.Time[k], before, Heat_Time_Text) ? before : Heat_Number_Of(page.Time[k]);
        if (time[k] < TIME_MIN) {
            Condition_Refuse(PHASE_MESSAGES[k].Too_Small);
            return 0;
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (page.On[k]) work.PhaseTime[k] = time[k];
        // The 1 is just a mark that HeatWPCS_Set_Steps replaces with the count. For 2 s this is 2
        // * 8.333 = 16.67, rounded to 17 steps, with a division of round(sqrt(17)) = 4.
        work.PhaseOn[k] = page.On[k] ? 1 : -1;
    }
    HeatWPCS_Set_Steps(work);
    return 1;
}

// Counts come from PhaseTime, and PhaseOn is read just as on or off, so a second run on the same
// record gives the same result.
void HeatWPCS_Set_Steps(HeatWPCS& work) {
    double steps[3] = {};
    double longest = 0.0;
    for (int k = 0; k < 3; ++k) {
        if (work.PhaseOn[k] <= 0) continue;
        // A time that is not finite counts as 0 and so gets the minimum of 10 steps.
        const double t = std::isfinite(work.PhaseTime[k]) ? std::fabs(work.PhaseTime[k]) : 0.0;
        // Held below any count that could overflow; such a phase is the longest anyway.
        steps[k] = std::max(std::round(std::min(t * STEP_FACTOR * 10.0, 1e15)), STEPS_MIN);
        longest = std::max(longest, steps[k]);
    }
    // A phase of 600 s needs 5000 steps, so the factor is 3000 / 5000 = 0.6: it gets 3000, and a
    // phase at the minimum of 10 gets 6. The minimum holds before the scaling, not after it.
    if (longest > STEPS_MAX)
        for (double& s : steps) s = std::round(s * (STEPS_MAX / longest));
    for (int k = 0; k < 3; ++k) {
        const double count = std::min(steps[k], STEPS_MAX);
        if (work.PhaseOn[k] > 0 && count > 0) {
            work.PhaseOn[k] = static_cast<std::int32_t>(count);
            work.PhaseDivision[k] = static_cast<std::int32_t>(std::lround(std::sqrt(count)));
        } else {
            // Also reached by a phase that was on: beside one of 100000 s (833333 steps), 10 steps
            // scale to 0.036 and round to 0.
            Clear_Phase(work, k);
        }
    }
    Clear_Phase(work, 3);
}

int HeatDIES_Check(const HeatDIES_Values& page, const HeatDIES& shown, HeatDIES& work, std::int32_t unit) {
    const std::optional<double> initial =
        Temperature_Of(page.Initial, shown.InitialTemp, HeatDIES_Value_Text);
    if (!initial) {
        Condition_Refuse("Enter Initial Temperature...!");
        return 0;
    }
    // Compared with the fixed-point text of this page. Coefficient_Of compares with the scientific
    // form and would take an unedited text for a typed one.
    const double convection = Untouched(page.Convection, shown.ContactCoefficient, HeatDIES_Value_Text)
                                  ? shown.ContactCoefficient
                                  : Heat_Number_Of(page.Convection);
    if (convection < EPS_R8) {
        Condition_Refuse("Enter Heat Transfer Coefficient to Workpiece...!");
        return 0;
    }
    work.InitialTemp = *initial;
    work.ContactCoefficient = convection;
    HeatDIES_Set_Unit(unit, work);
    return 1;
}
