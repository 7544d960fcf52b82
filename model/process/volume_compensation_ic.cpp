/*
 * Decides whether volume compensation in the first stage forces a first run off continuation code
 * -3, and writes 0 in its place. The test is separate from the change, and the project-level entry
 * only chooses which process record receives it.
 */
#include "model/process/volume_compensation_ic.h"

#include "model/records/project_record.h"

#include <cmath>

namespace {

// How far from 1 a factor may lie and still mean "no compensation".
constexpr double FACTOR_TOLERANCE = 4.5341508325691393e-13;

} // namespace

bool Volume_Compensation_Resets_IC(const Zaveduv_Carried& first_stage, const Process& process) {
    return first_stage.Volume_Compensation_Direction != 0 &&
           std::abs(first_stage.Volume_Compensation_Factor - 1.0) > FACTOR_TOLERANCE &&
           process.First_Step == 1 && process.Control.Stage_Control == -3;
}

// Applying it twice is harmless, because the new code 0 no longer meets the condition.
void Volume_Compensation_Apply(const Zaveduv_Carried* first_stage, Process& process) {
    if (first_stage && Volume_Compensation_Resets_IC(*first_stage, process))
        process.Control.Stage_Control = 0;
}

const Zaveduv* PRJ_First_Forming() {
    // The stage count and the array bounds must both admit entry 1 before it is indexed.
    if (PRJ.nForming < 1 || PRJ.Zaveduv.Lower() > 1 || PRJ.Zaveduv.Upper() < 1) return nullptr;
    return &PRJ.Zaveduv(1);
}

void Forming_Check_Initial_Condition(int mode) {
    if (mode == -1)
        Volume_Compensation_Apply(PRJ_First_Forming(), Process_Edit);
    else if (mode == 1)
        Volume_Compensation_Apply(PRJ_First_Forming(), PRJ.Process);
}
