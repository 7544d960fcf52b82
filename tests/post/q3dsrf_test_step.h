// Opening a written 3-D result and loading one of its steps, as the tests of the readers do.
#pragma once

#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// Opens the file at `path` into `unit` and loads the tables of step `step`; false (with a failed
// expectation saying why) when either fails. The file stays open.
inline bool Q3D_Test_Open_Step(const std::string& path, Q3DSRF_Unit& unit, std::int32_t step) {
    int error = 0;
    const int opened = Q3DSRF_Open(path, unit, error);
    EXPECT_EQ(opened, 1) << path << ": errno " << error;
    if (opened != 1) return false;
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(unit, step, status);
    EXPECT_EQ(status, 1) << unit.Fault;
    return status == 1;
}
