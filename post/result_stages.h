// The stage model lists of a result, shared by the 2-D and the 3-D reader.
//
// After the bodies of a step are read, the stage of the current step (the low half of its step kind
// word) gets a record in PST.PROC and its model list one entry for every workpiece, upper-die and
// lower-die body of the step: entries already there keep their colours and display words, missing
// ones are appended after them (workpieces, then upper dies, then lower dies), each with the default
// display word and colour, which its body takes too. The dies of the stage then take the colours
// their pre-processing dies have. When entries were appended, the project tree below its selected
// item is refreshed (PRJ_Tree_Refresh_Icons, model/stages/tree_highlight.h), so the new entries carry
// the tree's highlight. A step without a stage registers nothing.
#pragma once

#include <cstdint>

// How a registration went.
enum class Result_Stage_Outcome : int {
    No_Step,    // the step list does not hold the current step, or its stage is negative
    Stage_Zero, // the current step names stage 0: malformed, nothing registered
    Unchanged,  // the stage lists every body already
    Added,      // entries were appended (a new stage among them)
};

// Registers the bodies of the current step in the stage list PST.PROC; PST.JD becomes its stage.
Result_Stage_Outcome Result_Register_Stage();
