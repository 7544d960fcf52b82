// The fixture of the field reader tests: the post record reset with two workpiece bodies (the
// readers write the last), a result file written by the test writer with its step loaded into a
// unit of the test's own, and the files removed afterwards. Beside it the free helpers of the
// table-driven tests: a temporary result path, the opening of a written result at a step, PST with
// workpiece and rigid bodies, value lists filled with a marker (so that what a reader leaves shows),
// and the checks of the section-length box and the ranges.
#pragma once

#include "q3dsrf_writer.h"

#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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

using Q3D_Field_Reader = void (*)(Q3DSRF_Unit&, std::int32_t&, std::int32_t&);

inline std::string Q3D_Field_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q3dsrf_field_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// Opens the written result and loads the tables of `step`; false when either fails.
inline bool Q3D_Field_Test_Open(const std::string& path, Q3DSRF_Unit& unit, std::int32_t step = 1) {
    int error = 0;
    if (Q3DSRF_Open(path, unit, error) != 1) return false;
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(unit, step, status);
    return status == 1;
}

// PST with `bodies` workpiece bodies (the last one takes the values) and `rigid` upper dies.
inline void Q3D_Field_Test_Reset(int bodies, int rigid = 0) {
    PST_Reset(PST);
    PST_Resize_WPCS(PST.WPCS, bodies);
    PST_Resize_Upper_Die(PST.UDIE, rigid);
}

// Both value lists of a body n long and filled with v, its step range v .. v.
inline void Q3D_Field_Test_Stale(Model& body, int n, double v) {
    body.R1.Val1.Resize(n);
    body.R1.Val2.Resize(n);
    std::fill(body.R1.Val1.begin(), body.R1.Val1.end(), v);
    std::fill(body.R1.Val2.begin(), body.R1.Val2.end(), v);
    body.Value_Min = body.Value_Max = v;
}

// No box when `check` is nullptr, else exactly one, opening with the check text.
inline void Q3D_Field_Test_Expect_Box(const Hook_Recorder& hooks, const char* check) {
    if (check == nullptr) {
        EXPECT_TRUE(hooks.Boxes.empty());
        return;
    }
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text.rfind(check, 0), 0u) << hooks.Boxes[0].Text;
}

// The step range of the value body, the legend range of workpiece bodies 1 .. bodies, the step time.
inline void Q3D_Field_Test_Expect_Ranges(const Model& body, double min, double max, double legend_min,
                                         double legend_max, int bodies, double time) {
    EXPECT_NEAR(body.Value_Min, min, 1e-12);
    EXPECT_NEAR(body.Value_Max, max, 1e-12);
    for (int b = 1; b <= bodies; ++b) {
        EXPECT_NEAR(PST.WPCS(b).Range_Min, legend_min, 1e-12) << "body " << b;
        EXPECT_NEAR(PST.WPCS(b).Range_Max, legend_max, 1e-12) << "body " << b;
    }
    EXPECT_DOUBLE_EQ(PST.Time, time);
}
