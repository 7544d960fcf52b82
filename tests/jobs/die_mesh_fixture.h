// Dies and result files for the die mesh generation tests: polygon and segment dies written into
// 2-D result files by the test writer (tests/q2dsrf_test_file.h), the records the generation reads
// and fills put back to their start state, and the geometry pass run on one step of a file.
#pragma once

#include "../q2dsrf_test_file.h"

#include "jobs/die_density.h"
#include "jobs/die_outline.h"
#include "mesh/analysis_records.h"
#include "mesh/density_regions.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using Die_Corners = std::vector<std::array<double, 2>>;

inline std::string Die_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("die_mesh_" + std::to_string(::getpid()) + "_" + name + ".q2dsrf"))
        .string();
}

inline Q2D_Test_Segment Die_Line(double sx, double sy, double fx, double fy) {
    return {3, 0, 0, 0, sx, sy, fx, fy};
}

// An arc of radius r about (cx, cy) from polar angle a to b (degrees); kind 1 counter-clockwise,
// 2 clockwise.
inline Q2D_Test_Segment Die_Arc(int kind, double cx, double cy, double r, double a, double b) {
    const double pi = 3.141592653589793;
    return {kind,
            r,
            cx,
            cy,
            cx + r * std::cos(a * pi / 180),
            cy + r * std::sin(a * pi / 180),
            cx + r * std::cos(b * pi / 180),
            cy + r * std::sin(b * pi / 180)};
}

// A die bounded by straight sides through the corners in order; its outline points are the corners.
inline Q2D_Test_Die Polygon_Die(const Die_Corners& corners, double ref_x = 0, double ref_y = 0) {
    Q2D_Test_Die d;
    d.Ref_X = ref_x;
    d.Ref_Y = ref_y;
    d.Points = corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& s = corners[i];
        const auto& f = corners[(i + 1) % corners.size()];
        d.Segments.push_back(Die_Line(s[0], s[1], f[0], f[1]));
    }
    return d;
}

// The 40 x 20 block die, counter-clockwise from its lower left corner, translated by (dx, dy).
inline Q2D_Test_Die Block_Die(double dx = 0, double dy = 0) {
    return Polygon_Die({{dx, dy}, {dx + 40, dy}, {dx + 40, dy + 20}, {dx, dy + 20}}, dx + 1, dy + 2);
}

// Every record the generation reads or fills back to its start state.
inline void Die_Mesh_Reset() {
    DIE2_Clear(DIE2);
    std::fill(std::begin(DIE2.Die_Box), std::end(DIE2.Die_Box), 0.0);
    E2D_Clear(E2D);
    Density.BD = DENSITY_BD_UNSET;
}

// The die run of E2D set up as the analysis dialog leaves it: the steps offered, the range as
// positions, the die and the target element count.
inline void Die_Run_Setup(const std::vector<std::int32_t>& steps, std::int32_t first, std::int32_t last,
                          std::int32_t die = 1, std::int32_t elements = 500) {
    E2D_Run& run = E2D.Die_Run;
    run.Step_List.Alloc(static_cast<int>(steps.size()));
    for (std::size_t i = 0; i < steps.size(); ++i) run.Step_List(static_cast<int>(i) + 1) = steps[i];
    run.nStep = static_cast<std::int32_t>(steps.size());
    run.Setting.Step_First = first;
    run.Setting.Step_Last = last;
    run.Setting.Body_Index_Copy = die;
    run.Setting.Elem_Count = elements;
}

// Writes `file` at `path`, opens it into `unit` and loads the directory of `step`.
inline void Die_Open_Step(const std::string& path, const Q2D_Test_File& file, std::int32_t step,
                          Q2DSRF_Unit& unit) {
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    int error = 0;
    EXPECT_EQ(Q2DSRF_Open(path, unit, error), 1);
    std::int32_t status = 0, answer = 0;
    Q2DSRF_Check_Capacity(unit, status);
    Q2DSRF_Read_Step_Directory(unit, step, answer);
    EXPECT_EQ(answer, 1) << unit.Fault;
}

// Writes `file`, opens it and runs the geometry pass at `step` with base size `bd`; false (with the
// refusal in `fault`) when the file is refused.
inline bool Die_Geometry_Pass(const Q2D_Test_File& file, std::int32_t step, double bd,
                              std::string* fault = nullptr) {
    const std::string path = Die_Test_Path("outline");
    Q2DSRF_Unit unit;
    Die_Open_Step(path, file, step, unit);
    Density.BD = bd;
    DIE2.Pass = 0;
    const bool ok = DIE2_Gather_Die_Mesh(unit);
    if (fault) *fault = unit.Fault;
    std::filesystem::remove(path);
    return ok;
}

inline Q2D_Test_File One_Die_File(const Q2D_Test_Die& die, std::int32_t record_bytes = 256) {
    Q2D_Test_File file;
    file.Record_Bytes = record_bytes;
    Q2D_Test_Step st;
    st.Number = 5;
    st.Dies = {die};
    file.Steps = {st};
    return file;
}

// Workpiece nodes along y = 0 at the given x, each touching body `body` (die body - 1 ... see the
// file layout: a body number b of 2 or more is die b - 1) with indicator `touch` and the interfacial
// stress (sx, sy).
inline void Add_Contact_Nodes(Q2D_Test_Step& st, const std::vector<double>& xs, std::int32_t touch,
                              std::int32_t body, double sx = 3.0, double sy = 4.0) {
    for (double x : xs) {
        st.XY.push_back(x);
        st.XY.push_back(0.0);
        st.Stress.push_back(sx);
        st.Stress.push_back(sy);
        st.Touch.push_back(touch);
        st.Body.push_back(body);
    }
}

// Writes `file`, runs the geometry pass at position `first` of the step list with base size 1 and
// the density pass over first .. last; false (with the refusal in `fault`) when the file is refused.
inline bool Die_Density_Pass(const Q2D_Test_File& file, std::int32_t first, std::int32_t last,
                             std::string* fault = nullptr) {
    const std::string path = Die_Test_Path("density");
    Q2DSRF_Unit unit;
    Die_Open_Step(path, file, E2D.Die_Run.Step_List(first), unit);
    Density.BD = 1.0;
    DIE2.Pass = 0;
    const bool ok = DIE2_Gather_Die_Mesh(unit) && DIE2_Extract_Density(unit, first, last);
    if (fault) *fault = unit.Fault;
    std::filesystem::remove(path);
    return ok;
}
