// Stage groups of the DXF window: the profiles of a drawing sorted into forming stages, one record per
// stage with the numbers of its profiles and the rectangle the stage takes in the drawing. The array is
// DXF.Stage_Frame; its counts DXF.nStage_Frame (stages in use) and DXF.kStage_Frame (stages the
// numbering may use without resizing) are set by the operations below.
#pragma once

#include <cstdint>

#include "base/typed_array.h"

// A new stage has no Profile list, nProfile 0, kProfile 0 and a zero Frame. kProfile is always the
// length of Profile (0 without a list): the numbering appends without growing while nProfile stays
// within it.
struct DXF_Stage {
    Array_I4 Profile;          // profile numbers of the stage, entries 1 .. nProfile valid
    std::int32_t nProfile = 0; // valid entries of Profile
    std::int32_t kProfile = 0; // length of Profile
    double Frame[4] = {};      // xmin, xmax, ymin, ymax of the stage in drawing coordinates
};

using DXF_Stage_Array = Typed_Array<DXF_Stage>;

// Releases every stage's list, then the array; both DXF counts become 0.
void DXF_Free_Stage(DXF_Stage_Array& stages);

// Gives the array exactly n stages, keeping stages 1 .. min(old, n) with their lists and adding new
// stages. The current length changes nothing, counts included; n <= 0 releases. Otherwise both DXF
// counts become n.
void DXF_Resize_Stage(DXF_Stage_Array& stages, int n);

// Removes stages first .. last and closes the gap; nStage_Frame becomes the new length and
// kStage_Frame 0, so the next numbering sizes the array afresh (both 0 when the array is released).
// A released array stays released with counts 0; a range that does not fit the array (first < 1,
// last < first, last beyond the end) changes nothing.
void DXF_Delete_Stage(DXF_Stage_Array& stages, int first, int last);

// Copies one stage: nProfile, Frame and the whole Profile list when the source has one (kProfile then
// the list's length); a source without a list leaves the destination without one and kProfile 0.
void DXF_Copy_Stage(const DXF_Stage& source, DXF_Stage& destination);
