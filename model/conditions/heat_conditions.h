// The heat-condition dialogs without widgets: what the workpiece heat dialog's two pages ("Zaveduv"
// and "Dwelling / Transfer") and its "Advanced..." sub-dialog show of a HeatWPCS record, the checks
// of their OK, the rule that turns the phase times into time steps, and the same for the die heat
// dialog's one page ("Condition") and its HeatDIES record. The pages fill the value structs below
// with their texts as they stand; the tests drive the checks with them directly.
//
// Every check reads its page's texts into the working record only when the whole page passed, and
// a text that still reads as the page showed it keeps the value shown, unrounded, so an OK without
// edits changes no stored value. A temperature is refused only when its text is empty or starts with
// no number (0 C and below are real temperatures); a coefficient must be positive (a radiation
// coefficient at least the squared tolerance, real ones are about 4e-14). Messages go through the
// message-box hook (model/conditions/condition_dialog_use.h), only the first failure of a check is told.
//
// Other names of these routines: HeatWPCS_Check_Forming (HeatWPCS_Forming_Check),
// HeatWPCS_Check_Dwelling (HeatWPCS_Dwelling_Check), HeatWPCS_Dialog_Accept (HeatWPCS_Dialog_Check),
// Heat_Advanced_Check (HeatWPCS_Advanced_Check), HeatWPCS_Time_Steps (HeatWPCS_Set_Steps),
// HeatWPCS_Show_Forming, HeatWPCS_Show_Dwelling and Heat_Advanced_Show (the _Show routines).
#pragma once

#include "model/records/library_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts of the pages. A temperature (and a phase time) in fixed point with five decimals, a
// die heat value with ten, trailing zeros and a bare point removed (80 -> "80", 2.5 -> "2.5"); a
// workpiece heat coefficient in scientific form with five decimals, shown whole (2.95e-6 ->
// "2.95000E-06"). Written without the user's locale.
std::string Heat_Temperature_Text(double value);
std::string Heat_Coefficient_Text(double value);
std::string Heat_Time_Text(double value);
std::string HeatDIES_Value_Text(double value);

// The number a typed text is (the typed-number reader's rule); nothing for any other text ("",
// "abc", "12abc", "2,5", "-", "1e999").
std::optional<double> Heat_Typed_Number(std::string_view text);

// The "Zaveduv" page: edits of the ambient temperature, the heat-transfer and the radiation
// coefficient of the forming phase (Ambient[0], Convection[0], Radiation[0]).
struct HeatWPCS_Forming_Values {
    std::string Ambient;    // 20531
    std::string Convection; // 20532
    std::string Radiation;  // 20533
};

// The "Dwelling / Transfer" page: the "Analysis" check box and the three values of dwelling and
// transfer (Ambient[1], Convection[1], Radiation[1]).
struct HeatWPCS_Dwelling_Values {
    bool Analysis = false; // 20545
    std::string Ambient;
    std::string Convection;
    std::string Radiation;
};

// The "Advanced..." sub-dialog: per phase (dwelling before forging, dwelling after forging,
// transfer after dwelling) its check box and its time in seconds. The fourth phase has no row.
struct HeatWPCS_Advanced_Values {
    bool On[3] = {};     // 20591 .. 20593
    std::string Time[3]; // 20571 .. 20573
};

// The die heat page: initial die temperature and heat-transfer coefficient to the workpiece.
struct HeatDIES_Values {
    std::string Initial;    // 20531
    std::string Convection; // 20532
};

// What the pages show of a record. The dwelling page ticks "Analysis" when one of phases 1 to 3 is
// on (PhaseOn above 0); the sub-dialog ticks the rows that are on and shows a time below the
// tolerance as 1 (second), without writing it into the record.
HeatWPCS_Forming_Values HeatWPCS_Forming_Show(const HeatWPCS& record);
HeatWPCS_Dwelling_Values HeatWPCS_Dwelling_Show(const HeatWPCS& record);
HeatWPCS_Advanced_Values HeatWPCS_Advanced_Show(const HeatWPCS& record);
HeatDIES_Values HeatDIES_Page_Show(const HeatDIES& record);

// The Zaveduv page's check; `shown` is the record the page was filled from. Refusals, in this order:
// "Enter Ambient Temperature for Zaveduv...!" (empty or non-numeric), "Enter Heat Transfer
// Coefficient to Ambient for Zaveduv...!" (not above the tolerance), "Enter Heat Radiation
// Coefficient to Ambient for Zaveduv...!" (below the squared tolerance). Returns 1 and stores the
// three values when they pass, 0 with `work` unchanged otherwise.
int HeatWPCS_Forming_Check(const HeatWPCS_Forming_Values& page, const HeatWPCS& shown, HeatWPCS& work);

// The Dwelling / Transfer page's check. "Analysis" off: phases 1 to 3 are switched off and cleared
// with the fourth (HeatWPCS_Set_Steps), nothing is read, 1. On: the three values as on the Zaveduv
// page ("... for Dwelling & Transfer...!", "Enter Heat Transfer Coefficient to Ambient Dwelling &
// Transfer...!", "Enter Heat Radiation Coefficient to Ambient Dwelling & Transfer...!"), then at least
// one phase must be on ("All Items are Turned Off...!" and "Please Check A Dwelling/Transfer Time").
// On success the values are stored, the phases that are on keep their times, steps and divisions as
// the sub-dialog left them and the phases that are off are cleared (time, steps and division 0).
int HeatWPCS_Dwelling_Check(const HeatWPCS_Dwelling_Values& page, const HeatWPCS& shown, HeatWPCS& work);

// The workpiece heat dialog's OK: the Zaveduv check, then the Dwelling / Transfer check, then the
// unit byte stamped with `unit` (HeatWPCS_Set_Unit; no value converted). 1 when the dialog may close.
int HeatWPCS_Dialog_Check(const HeatWPCS_Forming_Values& forming, const HeatWPCS_Dwelling_Values& dwelling,
                          const HeatWPCS& shown, HeatWPCS& work, std::int32_t unit);

// The sub-dialog's OK; `shown` is the record it was opened on. Every ticked row needs a time ("Enter
// Dwelling Time before Forging...!", "Enter Dwelling Time after Forging...!", "Enter Transfer Time
// after Dwelling...!" for an empty edit) of at least 0.0001 s ("The Dwelling Time before Forging is too
// small...!" and so on; a text without a number reads 0). Every row is checked before anything is
// stored: on a refusal `work` is unchanged and 0 is returned. Then each ticked row takes its time and
// is switched on, each other row is switched off, HeatWPCS_Set_Steps runs and 1 is returned.
int HeatWPCS_Advanced_Check(const HeatWPCS_Advanced_Values& page, const HeatWPCS& shown, HeatWPCS& work);

// The time steps of the phases, about 8.33 per second (0.12 s a step): a phase that is on (PhaseOn
// above 0) gets round(|time| / 0.12), at least 10; when the longest phase that is on needs more than
// 3000, every phase that is on is scaled by 3000 over that count and rounded (halves away from
// zero). A phase that is on then holds its count in PhaseOn (at most 3000) and round(sqrt(count)) in
// PhaseDivision. A phase that is off, or whose count rounds to 0 in the scaling, gets time, steps and
// division 0; so does the fourth phase always. Phases that are off never scale the others.
void HeatWPCS_Set_Steps(HeatWPCS& work);

// The die heat dialog's OK; `shown` is the record the page was filled from. "Enter Initial
// Temperature...!" for an empty or non-numeric temperature, "Enter Heat Transfer Coefficient to
// Workpiece...!" for a coefficient not above the tolerance. On success both values are stored, the
// unit byte is stamped with `unit` (HeatDIES_Set_Unit; nothing converted) and 1 is returned; else 0
// with `work` unchanged.
int HeatDIES_Check(const HeatDIES_Values& page, const HeatDIES& shown, HeatDIES& work, std::int32_t unit);
