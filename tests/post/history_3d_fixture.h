// What the 3-D history reader tests check of a refused file.
#pragma once

#include "q3dsrf_opened_file.h"

#include "platform/recorder.h"
#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <string>

// The malformed-file box shown once for `opened`, its reason naming `reason`.
inline void History_3D_Expect_Refused(const Scoped_Hook_Recorder& recorder,
                                      const Q3D_Test_Opened_File& opened, const char* reason) {
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, Q3DSRF_Illegal_Message(opened.Unit));
    EXPECT_NE(opened.Unit.Fault.find(reason), std::string::npos) << opened.Unit.Fault;
}
