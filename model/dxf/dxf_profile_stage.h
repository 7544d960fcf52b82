// Stages from the layout of a DXF drawing: a multi-stage forming drawing shows one column of profiles
// per stage (the profiles of a stage above one another, the stages side by side). The profiles are
// grouped into columns; the stage table DXF.Stage_Frame lists each stage's profiles with its extent
// for the DXF window, and the stage role of each profile (DXF_Profile_Role: low half the stage, high
// half the position code) tells the import which body every profile becomes.
//
// Position codes: -1 the reference profile (the one numbered 0, always in stage 1), 1 a profile in
// the upper part of its stage, 2 one in the lower part.
#pragma once

#include <cstdint>
#include <vector>

// The column grouping shared by the stage table and the stage roles, for profiles 1 .. DXF.nModel.
struct Profile_Columns {
    std::vector<std::int32_t> Column; // per profile (entry i - 1 for profile i): 1 .. Count, 0 reference
    std::vector<std::int32_t> Stage;  // per profile: its stage 1 .. Count (the reference profile 1)
    std::int32_t Count = 0;           // number of columns, and of stages
    std::int32_t Reference = 0;       // the reference profile, 0 when no identifier is exactly 0
};

// Groups the profiles into columns. The reference profile (the first with identifier 0, when 0 is the
// smallest) stands apart. The others form columns of overlapping x-ranges, each range widened by a
// margin of 1 % of the mean profile width on both sides; the columns are numbered left to right and
// one pass merges every column of fewer than two profiles into a neighbour: the first into the second,
// the last into the one before it, any other into the nearer neighbour. Stages follow the identifiers:
// stage 1 is the leftmost column when the largest identifier lies right of the smallest, else the
// rightmost. Without profiles the result is empty.
Profile_Columns Profile_Group_Columns();

// Rebuilds the stage table: DXF.nStage_Frame = the number of stages (0 without profiles; the stages in
// hand, DXF.kStage_Frame, are reused while they suffice, else the array is sized to the number), each stage's
// Profile list the profiles of the stage in array order (a full list grows by 11), its Frame the x-extent of
// its profiles and the y-extent of all profiles.
void Profile_Renumber();

// Writes the stage role of every profile (DXF_Profile_Role, exactly nModel entries): its stage and its
// position code. A single profile of a stage is upper when its y-centre is at least the reference
// height (the reference profile's y-centre, else 0); of two, the higher one is upper (equal centres:
// the first is lower); of three or more, each is upper when at least the reference height, which,
// without a reference profile, becomes the middle of that stage's y-extent from then on.
void Profile_Assign_Stages();
