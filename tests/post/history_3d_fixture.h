// What the 3-D history reader tests share: a result of one step whose history section holds a test
// history, the post record showing a history code of it, and what they check of a refused file.
#pragma once

#include "q3dsrf_opened_file.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <string>

// A result of `version` with one step and `history` in its history section.
inline Q3D_Test_File History_3D_Test_File(std::int32_t version, const Q3D_Test_Load_History& history,
                                          std::int32_t unit_system = 2) {
    Q3D_Test_File file;
    file.Version = version;
    file.Unit_System = unit_system;
    file.Grid.Present = true;
    file.Grid.Lead_In = Q3D_Test_Load_Lead_In(version, history);
    Q3D_Test_Step step;
    step.Step_Number = 1;
    file.Steps.push_back(step);
    return file;
}

// The post record after a reset, showing history code `code` of a 3-D result of one step (result time
// 77) with `upper` and `lower` dies and `copies` sections; the graph switches at their start values.
inline void History_3D_Test_Post(std::int32_t code, std::int32_t upper, std::int32_t lower,
                                 std::int32_t copies = 0) {
    PST_Reset(PST);
    PST.Kind = Model_Word(3, 0);
    PST.Variable = Model_Word(5, static_cast<std::int16_t>(code));
    PST.File_Time = 77;
    PST.Step.nStep = 1;
    PST.nUDIE = upper;
    PST.nLDIE = lower;
    PST.Mirror.nMax = copies;
}

// The malformed-file box shown once for `opened`, its reason naming `reason`.
inline void History_3D_Expect_Refused(const Scoped_Hook_Recorder& recorder,
                                      const Q3D_Test_Opened_File& opened, const char* reason) {
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, Q3DSRF_Illegal_Message(opened.Unit));
    EXPECT_NE(opened.Unit.Fault.find(reason), std::string::npos) << opened.Unit.Fault;
}
