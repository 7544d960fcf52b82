/*
 * Keeps the stage array and its two counts in step. The counts are written to the global DXF
 * whichever array is passed, so these operations belong to DXF.Stage_Frame.
 */
#include "model/dxf/dxf_stage_groups.h"

#include "model/dxf/dxf_module.h"

namespace {

void Set_Counts(int n) {
    DXF.nStage_Frame = n;
    DXF.kStage_Frame = n;
}

} // namespace

void DXF_Free_Stage(DXF_Stage_Array& stages) {
    stages.Free();
    Set_Counts(0);
}

void DXF_Resize_Stage(DXF_Stage_Array& stages, int n) {
    if (stages.Allocated() && stages.Count() == n) return;
    if (n <= 0) {
        DXF_Free_Stage(stages);
        return;
    }
    // Kept stages move with their lists; new ones start as new stage records.
    stages.Resize(n);
    Set_Counts(n);
}

void DXF_Delete_Stage(DXF_Stage_Array& stages, int first, int last) {
    if (!stages.Allocated()) {
        DXF_Free_Stage(stages);
        return;
    }
    const int length = stages.Count();
    // Checked before anything is touched, so a bad range leaves array and counts alone.
    if (first < 1 || length < first || length < last || last < first) return;
    const int remaining = length - (last - first + 1);
    if (remaining <= 0) {
        DXF_Free_Stage(stages);
        return;
    }
    stages.Delete(first, last);
    // The next numbering sizes the array afresh.
    DXF.nStage_Frame = remaining;
    // Deleting stages 2 to 3 of 5 leaves nStage_Frame 3 and kStage_Frame 0.
    DXF.kStage_Frame = 0;
}

void DXF_Copy_Stage(const DXF_Stage& source, DXF_Stage& destination) {
    if (&source == &destination) return;
    destination.nProfile = source.nProfile;
    for (int c = 0; c < 4; ++c) destination.Frame[c] = source.Frame[c];
    destination.Profile = source.Profile;
    // Taken from the copied list, not from the source's field, so it matches the real length.
    destination.kProfile = destination.Profile.Count();
}
