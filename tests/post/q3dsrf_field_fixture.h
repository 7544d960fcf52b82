// The fixture of the field reader tests: the post record reset with two workpiece bodies (the
// readers write the last), a result file written by the test writer with its step loaded into a
// unit of the test's own, and the files removed afterwards.
#pragma once

#include "q3dsrf_writer.h"

#include "model/records/post_record.h"
#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class Q3DSRF_Field_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 2);
        PST.Time = -1;
    }
    void TearDown() override {
        Q3DSRF_Close(unit);
        PST_Reset(PST);
        for (const std::string& p : paths) std::filesystem::remove(p);
    }
    // Writes the file and loads its step `step` (the step time of the test's own is then shown).
    void Load(const Q3D_Test_File& file, const std::string& name, std::int32_t step = 10) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q3dsrf_field_" + std::to_string(::getpid()) + "_" + name + ".q3dsrf"))
                                     .string();
        paths.push_back(path);
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        int error = 0;
        ASSERT_EQ(Q3DSRF_Open(path, unit, error), 1);
        std::int32_t status = -1;
        Q3DSRF_Check_Capacity(unit, status);
        ASSERT_EQ(status, 0) << unit.Fault;
        Q3DSRF_Read_Step_Directory(unit, step, status);
        ASSERT_EQ(status, 1) << unit.Fault;
    }
    Q3DSRF_Unit unit;
    std::vector<std::string> paths;
};

// A result range table whose pair p is (-p, 10 p).
inline void Q3DSRF_Field_Test_Ranges(Q3D_Test_File& file) {
    for (int p = 1; p <= 30; ++p) {
        file.Range_Table[2 * p - 2] = -p;
        file.Range_Table[2 * p - 1] = 10 * p;
    }
}
