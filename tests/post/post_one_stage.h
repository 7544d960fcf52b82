// A shown step of stage 1 whose one model entry is workpiece body 1, for the tests of what is
// prepared over the bodies of a step.
#pragma once

#include "model/records/post_record.h"

inline void Post_Test_One_Stage_Step() {
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.nStep = PST.Step.Current = 1;
    PST.Step.Stage_Word(1) = Model_Word(1, 0);
    PST_Resize_PROC(PST.PROC, 1);
    PST_Resize_Model_List(PST.PROC(1).Models, 1);
    PST.PROC(1).nMODL = 1;
    PST.PROC(1).Models(1).Kind = 30;
    PST.PROC(1).Models(1).Index = 1;
}
