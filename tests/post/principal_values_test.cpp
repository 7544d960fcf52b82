// Principal, mean, maximum shear and von Mises values of the shown step as the 2-D and the 3-D step
// read leave them in the workpiece body, for tensors whose principal values are equal or nearly
// equal (and whose mean is not exact in binary), beside well-separated ones. The expected values are
// those the tensors were built from: R diag(l) R^T in long double, rounded to the doubles the file
// holds, so that they are independent of how the reader finds them.
#include "../principal_test_tensors.h"
#include "../q2dsrf_test_file.h"
#include "q3dsrf_writer.h"

#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q2dsrf_driver.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_entry.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Principal_Road_Case {
    const char* Name;
    long double Mean, Spread;         // values Mean + Spread |Mean| Shape(k)
    std::array<long double, 3> Shape; // the third lies along z in the 2-D results
    bool Rotated;
};

// Eight cases, one per node of the 3-D block: the issue's tensor (XX = YY = ZZ, no shear), the
// same turned (its rounding puts noise into every component), spreads from 1e-16 to 1 with double
// values among them, under means of pressures, strains and stresses in pascals.
const Principal_Road_Case PRINCIPAL_ROAD_CASES[] = {
    {"equal, no shear", -1.5211477102136715L, 0, {0, 0, 0}, false},
    {"equal, turned", -1.5211477102136715L, 0, {0, 0, 0}, true},
    {"spread 1e-16", -1.5211477102136715L, 1e-16L, {1, 0.4L, -0.7L}, true},
    {"double, spread 1e-12", 0.1L, 1e-12L, {1, 1, -1}, true},
    {"double, spread 1e-10", 2.718281828459045e8L, 1e-10L, {-1, 0.5L, 0.5L}, true},
    {"double, spread 1e-8", -3.3e-4L, 1e-8L, {0.9L, -0.2L, -0.2L}, true},
    {"spread 1e-3", 2.718281828459045e8L, 1e-3L, {1, -1, 0.3L}, true},
    {"well separated", -1.5211477102136715L, 1, {0.8L, -0.5L, 0.1L}, true},
};
constexpr int PRINCIPAL_ROAD_NODES = 8;

// The case's principal values.
std::array<long double, 3> Principal_Values_Of(const Principal_Road_Case& c) {
    std::array<long double, 3> l;
    for (int k = 0; k < 3; ++k) l[k] = c.Mean + c.Spread * std::fabs(c.Mean) * c.Shape[k];
    return l;
}

// The case's tensor XX, YY, ZZ, XY, YZ, ZX: turned about three axes, or (plane) about z alone.
std::array<double, 6> Principal_Tensor_Of(const Principal_Road_Case& c, bool plane) {
    Principal_Test_Matrix r = Principal_Test_Turn(0, 2);
    if (c.Rotated)
        r = plane ? Principal_Test_Turn(0.7L, 2)
                  : Principal_Test_Product(
                        Principal_Test_Product(Principal_Test_Turn(0.7L, 0), Principal_Test_Turn(-1.1L, 1)),
                        Principal_Test_Turn(0.4L, 2));
    return Principal_Test_Tensor(r, Principal_Values_Of(c));
}

// Derived value d (1 largest, 2 middle, 3 smallest, 4 mean, 5 maximum shear, 6 von Mises) of the
// case's principal values.
long double Principal_Expected(const Principal_Road_Case& c, int d) {
    std::array<long double, 3> l = Principal_Values_Of(c);
    std::sort(l.begin(), l.end(), [](long double a, long double b) { return a > b; });
    switch (d) {
    case 1:
    case 2:
    case 3:
        return l[d - 1];
    case 4:
        return (l[0] + l[1] + l[2]) / 3;
    case 5:
        return (l[0] - l[2]) / 2;
    default:
        return std::sqrt(
            ((l[0] - l[1]) * (l[0] - l[1]) + (l[1] - l[2]) * (l[1] - l[2]) + (l[2] - l[0]) * (l[2] - l[0])) /
            2);
    }
}

// The values of the workpiece body after the read of field code `code` (derived value d) against
// the built ones: the symmetric tensor's values are known to a few roundings of its size, whatever
// their spread, so the bound is a small multiple of the rounding of the largest value.
void Principal_Expect_Body(const Model& body, int d, bool plane) {
    ASSERT_GE(body.R1.nVal, PRINCIPAL_ROAD_NODES);
    for (int i = 1; i <= PRINCIPAL_ROAD_NODES; ++i) {
        const Principal_Road_Case& c = PRINCIPAL_ROAD_CASES[i - 1];
        SCOPED_TRACE(c.Name);
        const std::array<long double, 3> l = Principal_Values_Of(c);
        long double size = 0;
        for (long double x : l) size = std::max(size, std::fabs(x));
        const double bound = static_cast<double>(16 * DBL_EPSILON * size);
        const double want = static_cast<double>(Principal_Expected(c, d));
        EXPECT_NEAR(body.R1.Val1(i), want, bound)
            << (plane ? "2-D" : "3-D") << " node " << i << " value " << d;
        if (d <= 3) {
            const double len =
                std::hypot(body.R1.Val2(3 * i - 2), body.R1.Val2(3 * i - 1), body.R1.Val2(3 * i));
            EXPECT_NEAR(len, std::fabs(want), bound) << "the direction times the value, node " << i;
        }
    }
}

// A field code's derived value: 28 .. 33 (strain or strain rate) and 68 .. 73 (stress).
int Principal_Code_Value(int code) { return code >= 68 ? code - 67 : code - 27; }

std::string Principal_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("principal_values_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

void Principal_Test_Reset() {
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.Mirror = PST_Mirror_Settings();
}

} // namespace

// The 3-D result: one hexahedron whose eight nodes hold the cases in the strain and in the stress
// section; the result opened as the program opens it, then each code read as the shown variable.
TEST(Principal_Values_Of_The_Shown_Step, ThreeDimensionalResult) {
    Q3D_Test_File file;
    file.Version = 20;
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 10, 0.75);
    std::vector<double> section;
    for (const Principal_Road_Case& c : PRINCIPAL_ROAD_CASES) {
        const std::array<double, 6> t = Principal_Tensor_Of(c, false);
        section.insert(section.end(), t.begin(), t.end());
        section.push_back(1.0); // the effective value, not used
    }
    step.N[16] = step.N[17] = section;
    file.Steps = {step};
    const std::string path = Principal_Test_Path("3d.q3dsrf");
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    Scoped_Hook_Recorder hooks;
    Principal_Test_Reset();
    PST.File.Set(path);
    Read_QUELM3D_Q3DSRF(path, "R");
    ASSERT_EQ(PST.Step.nStep, 1);
    for (int code : {-28, 29, 30, 31, 32, 33, 68, 69, 70, 71, 72, 73}) {
        SCOPED_TRACE(code);
        PST.Variable = Model_Word(static_cast<std::int16_t>(code), 0);
        Read_QUELM3D_Q3DSRF(path, "R");
        ASSERT_GE(PST.nWPCS, 1);
        Principal_Expect_Body(PST.WPCS(PST.nWPCS), Principal_Code_Value(std::abs(code)), false);
    }
    EXPECT_TRUE(hooks.Boxes.empty());
    std::filesystem::remove(path);
}

// The 2-D result: eight workpiece nodes (two rows of four, three quadrilaterals) holding the cases turned in
// their plane (XX, YY, ZZ, XY; the axisymmetric file holds YY third and ZZ second) in the strain-rate and in
// the stress section; the directory loaded as the program loads it, then each code read as the shown
// variable.
TEST(Principal_Values_Of_The_Shown_Step, TwoDimensionalResult) {
    for (const std::int32_t symmetry : {2, 1}) {
        SCOPED_TRACE(symmetry == 2 ? "plane strain" : "axisymmetric");
        Q2D_Test_File file;
        Q2D_Test_Step step;
        step.Number = 10;
        step.Symmetry = symmetry;
        std::vector<double> section;
        for (int i = 0; i < PRINCIPAL_ROAD_NODES; ++i) {
            step.XY.push_back(i % 4);
            step.XY.push_back(i / 4);
            const std::array<double, 6> t = Principal_Tensor_Of(PRINCIPAL_ROAD_CASES[i], true);
            const double second = symmetry == 2 ? t[1] : t[2], third = symmetry == 2 ? t[2] : t[1];
            section.insert(section.end(), {t[0], second, third, t[3], 1.0});
        }
        step.Elements = {1, 2, 6, 5, 2, 3, 7, 6, 3, 4, 8, 7};
        step.N_Sections[16] = step.N_Sections[17] = section;
        file.Steps = {step};
        const std::string path = Principal_Test_Path("2d_" + std::to_string(symmetry) + ".q2dsrf");
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        Scoped_Hook_Recorder hooks;
        Principal_Test_Reset();
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        PST.File.Set(path);
        PST.Variable = 0;
        Open_QUELM2D_Q2DSRF(path);
        ASSERT_EQ(PST.Step.nStep, 1);
        PST.Step.nStep_Previous = PST.Step.nStep;
        for (int code : {-28, 29, 30, 31, 32, 33, 68, 69, 70, 71, 72, 73}) {
            SCOPED_TRACE(code);
            PST.Variable = Model_Word(static_cast<std::int16_t>(code), 0);
            Open_QUELM2D_Q2DSRF(path);
            ASSERT_GE(PST.nWPCS, 1);
            Principal_Expect_Body(PST.WPCS(PST.nWPCS), Principal_Code_Value(std::abs(code)), true);
        }
        EXPECT_TRUE(hooks.Boxes.empty());
        std::filesystem::remove(path);
    }
}
