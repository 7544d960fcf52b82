#include "post/q3dsrf_scalars.h"
#include "q3dsrf_field_fixture.h"
#include "q3dsrf_writer.h"

#include "model/records/post_record.h"
#include "post/q3dsrf_entry.h"

#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include <cmath>
#include <vector>

TEST(Q3DSRF_Scalars_Hardness, FromTheEffectiveStrain) {
    EXPECT_DOUBLE_EQ(Q3DSRF_Hardness(0.0), 120.8);
    EXPECT_NEAR(Q3DSRF_Hardness(1.0), 205.7, 1e-12);
    EXPECT_DOUBLE_EQ(Q3DSRF_Hardness(-0.5), 120.8);
    EXPECT_NEAR(Q3DSRF_Hardness(2.0), 84.9 * std::pow(2.0, 0.4) + 120.8, 1e-12);
}

// The variables without data and the readers with the Mother Ring switch on show zeros over the
// mesh shown; the legend ranges go to every workpiece body (damage: pair 3 of the range table).
TEST(Q3DSRF_Scalars_Readers, ZerosWithoutDataAndOnTheMotherRing) {
    struct Case {
        const char* Name;
        Q3D_Field_Reader Read;
        int Ring;
        int Zeroed; // values cleared
        double Legend_Min, Legend_Max;
    };
    const Case cases[] = {
        {"microstructure", Q3DSRF_Read_Microstructure, 0, 4, 0, 0},
        {"microstructure, Mother Ring", Q3DSRF_Read_Microstructure, 1, 3 * 3, 0, 0},
        {"die wear", Q3DSRF_Read_Die_Wear, 0, 3 * 4, 0, 0},
        {"die wear, Mother Ring", Q3DSRF_Read_Die_Wear, 1, 3 * 3, 0, 0},
        {"minimum distance", Q3DSRF_Read_Minimum_Distance, 0, 3 * 4, 0, 0},
        {"minimum distance, Mother Ring", Q3DSRF_Read_Minimum_Distance, 1, 3 * 3, 0, 0},
        {"damage, Mother Ring", Q3DSRF_Read_Damage, 1, 3 * 3, 0.5, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3D_Field_Test_Reset(3);
        PST.Ring_Switch = c.Ring;
        Model& body = PST.WPCS(3);
        Q3D_Field_Test_Stale(body, 48, 7.0);
        for (int b = 1; b <= 3; ++b) PST.WPCS(b).Range_Max = 9.0;
        Q3DSRF_Unit unit;
        unit.Head.NUMNP = 4;
        unit.Head.NUMNPRING = 3;
        unit.Head.Header[1] = 1.5;
        unit.Range_Table[5] = 0.5;
        unit.Range_Table[6] = 0.75;
        std::int32_t s = 1, comp = 1;
        c.Read(unit, s, comp);
        for (int i = 1; i <= c.Zeroed; ++i) EXPECT_DOUBLE_EQ(body.R1.Val1(i), 0.0) << "value " << i;
        EXPECT_DOUBLE_EQ(body.R1.Val1(c.Zeroed + 1), 7.0);
        EXPECT_DOUBLE_EQ(body.Value_Min, 0.0);
        EXPECT_DOUBLE_EQ(body.Value_Max, 0.0);
        for (int b = 1; b <= 3; ++b) {
            EXPECT_DOUBLE_EQ(PST.WPCS(b).Range_Min, c.Legend_Min);
            EXPECT_DOUBLE_EQ(PST.WPCS(b).Range_Max, c.Legend_Max);
        }
        EXPECT_DOUBLE_EQ(PST.Time, 1.5);
    }
}

// The porous values are not shown on the Mother Ring mesh: the body stays as it is.
TEST(Q3DSRF_Scalars_Readers, PorousLeavesTheRingBody) {
    Q3D_Field_Test_Reset(1);
    PST.Ring_Switch = 1;
    Model& body = PST.WPCS(1);
    Q3D_Field_Test_Stale(body, 6, 7.0);
    body.R1.nVal = 2;
    Q3DSRF_Unit unit;
    unit.Head.NUMNP = 4;
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Crack_Possibility(unit, s, c);
    Q3DSRF_Read_Relative_Density(unit, s, c);
    EXPECT_EQ(body.R1.nVal, 2);
    EXPECT_EQ(body.R1.Val1.Count(), 6);
    EXPECT_DOUBLE_EQ(body.R1.Val1(1), 7.0);

    // No workpiece body: nothing to write.
    Q3D_Field_Test_Reset(0);
    Q3DSRF_Read_Damage(unit, s, c);
    EXPECT_EQ(PST.nWPCS, 0);
}

namespace {

// A 2 x 2 x 2 hexahedral block (27 nodes) with damage 0.01 i, effective strain 0.1 (i - 1) and the
// four porous sections 10 k + i at node i (k = 11 .. 14); the range table's pairs 1 and 3 set.
Q3D_Test_File Scalars_File_Test_Block() {
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 2, 2, 1.0);
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 1, 0.5);
    for (int i = 1; i <= mesh.NUMNP; ++i) {
        step.N[12].push_back(0.01 * i);
        step.N[18].push_back(0.1 * (i - 1));
        for (int k = 11; k <= 14; ++k) step.NQ[k].push_back(10.0 * k + i);
    }
    Q3D_Test_File file;
    file.Steps = {step};
    file.Range_Table[0] = -0.01; // effective strain
    file.Range_Table[1] = 2.0;
    file.Range_Table[4] = 0.125; // damage
    file.Range_Table[5] = 0.5;
    return file;
}

} // namespace

// The scalar and porous readers on a written block: values, step range, legend ranges of both
// workpiece bodies, step time.
TEST(Q3DSRF_Scalars_File, ReadersOnAWrittenBlock) {
    const std::string path = Q3D_Field_Test_Path("block.q3dsrf");
    ASSERT_TRUE(Q3D_Test_Write(path, Scalars_File_Test_Block()));
    struct Case {
        const char* Name;
        Q3D_Field_Reader Read;
        double Value1, Value27, Min, Max, Legend_Min, Legend_Max;
    };
    const double h26 = Q3DSRF_Hardness(2.6);
    const Case cases[] = {
        {"damage", Q3DSRF_Read_Damage, 0.01, 0.27, 0.01, 0.27, 0.125, 0.5},
        {"hardness", Q3DSRF_Read_Hardness, 120.8, h26, 120.8, h26, 120.8, Q3DSRF_Hardness(2.0)},
        {"relative density", Q3DSRF_Read_Relative_Density, 111, 137, 111, 137, 111, 137},
        {"volumetric strain rate", Q3DSRF_Read_Volumetric_Strain_Rate, 121, 147, 121, 147, 121, 147},
        {"volumetric strain", Q3DSRF_Read_Volumetric_Strain, 131, 157, 131, 157, 131, 157},
        {"crack possibility", Q3DSRF_Read_Crack_Possibility, 141, 167, 141, 167, 141, 167},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3D_Field_Test_Reset(2);
        Q3DSRF_Unit unit;
        ASSERT_TRUE(Q3D_Field_Test_Open(path, unit));
        std::int32_t s = 1, comp = 1;
        c.Read(unit, s, comp);
        Q3DSRF_Close(unit);
        const Model& body = PST.WPCS(2);
        EXPECT_EQ(body.R1.nVal, 27);
        EXPECT_NEAR(body.R1.Val1(1), c.Value1, 1e-12);
        EXPECT_NEAR(body.R1.Val1(27), c.Value27, 1e-12);
        Q3D_Field_Test_Expect_Ranges(body, c.Min, c.Max, c.Legend_Min, c.Legend_Max, 2, 0.5);
    }
    std::remove(path.c_str());
}

// A short section refuses the field with the box once per file; an empty one clears it without a
// box while the other members of the family still read.
TEST(Q3DSRF_Scalars_File, ShortAndEmptySections) {
    struct Case {
        const char* Name;
        Q3D_Field_Reader Read;
        bool Porous;
        int Section, Cut; // values left out; -1 empty
        const char* Box;
    };
    const Case cases[] = {
        {"damage short", Q3DSRF_Read_Damage, false, 12, 1, "N(13) - N(12) < NUMNP"},
        {"damage empty", Q3DSRF_Read_Damage, false, 12, -1, nullptr},
        {"hardness short", Q3DSRF_Read_Hardness, false, 18, 5, "N(19) - N(18) < NUMNP"},
        {"crack possibility short", Q3DSRF_Read_Crack_Possibility, true, 14, 1, "NQ(15) - NQ(14) < NUMNP"},
        {"crack possibility empty", Q3DSRF_Read_Crack_Possibility, true, 14, -1, nullptr},
        {"relative density short", Q3DSRF_Read_Relative_Density, true, 11, 26, "NQ(12) - NQ(11) < NUMNP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3D_Test_File written = Scalars_File_Test_Block();
        auto& list = c.Porous ? written.Steps[0].NQ[c.Section] : written.Steps[0].N[c.Section];
        list.resize(c.Cut < 0 ? 0 : list.size() - c.Cut);
        const std::string path = Q3D_Field_Test_Path("cut.q3dsrf");
        ASSERT_TRUE(Q3D_Test_Write(path, written));
        Scoped_Hook_Recorder hooks;
        Q3D_Field_Test_Reset(1);
        Model& body = PST.WPCS(1);
        Q3DSRF_Unit unit;
        ASSERT_TRUE(Q3D_Field_Test_Open(path, unit));
        for (int pass = 0; pass < 2; ++pass) {
            Q3D_Field_Test_Stale(body, 81, 7.0);
            body.R1.nVal = 27;
            std::int32_t s = 1, comp = 1;
            c.Read(unit, s, comp);
            EXPECT_EQ(body.R1.nVal, 0);
            for (int i = 1; i <= 27; ++i) ASSERT_NE(body.R1.Val1(i), 7.0) << "value " << i;
        }
        if (c.Porous && c.Cut < 0) {
            // The other members of the family still read.
            std::int32_t s = 1, comp = 1;
            Q3DSRF_Read_Volumetric_Strain(unit, s, comp);
            EXPECT_EQ(body.R1.nVal, 27);
            EXPECT_DOUBLE_EQ(body.R1.Val1(1), 131.0);
        }
        Q3DSRF_Close(unit);
        Q3D_Field_Test_Expect_Box(hooks, c.Box);
        std::remove(path.c_str());
    }
}

// Hardness on the Mother Ring mesh: one strain per ring element, averaged to the nodes through the
// body's hexahedra; a short element section refuses the field.
TEST(Q3DSRF_Scalars_File, RingHardnessFromElementStrains) {
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 2, 2, 1.0);
    for (int cut : {0, 1}) {
        SCOPED_TRACE(cut);
        Q3D_Test_File written = Scalars_File_Test_Block();
        Q3D_Test_Step& step = written.Steps[0];
        step.NUMNPRING = mesh.NUMNP;
        step.NUMELRING = mesh.NUMEL;
        for (int e = 1; e <= mesh.NUMEL - cut; ++e) step.NE[13].push_back(0.1 * e);
        const std::string path = Q3D_Field_Test_Path("ring.q3dsrf");
        ASSERT_TRUE(Q3D_Test_Write(path, written));
        Scoped_Hook_Recorder hooks;
        Q3D_Field_Test_Reset(1);
        PST.Ring_Switch = 1;
        Model& body = PST.WPCS(1);
        Model_Resize_H8(body, mesh.NUMEL);
        for (int i = 0; i < 8 * mesh.NUMEL; ++i) body.H8.Poly(i + 1) = mesh.Cells[i];
        body.H8.nPoly = mesh.NUMEL;
        Q3D_Field_Test_Stale(body, 81, 7.0);
        Q3DSRF_Unit unit;
        ASSERT_TRUE(Q3D_Field_Test_Open(path, unit));
        std::int32_t s = 1, comp = 1;
        Q3DSRF_Read_Hardness(unit, s, comp);
        Q3DSRF_Close(unit);
        std::remove(path.c_str());
        if (cut == 1) {
            EXPECT_EQ(body.R1.nVal, 0);
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_EQ(hooks.Boxes[0].Text.rfind("NE(14) - NE(13) < NUMELRING", 0), 0u);
            for (int i = 1; i <= 81; ++i) ASSERT_NE(body.R1.Val1(i), 7.0);
            continue;
        }
        EXPECT_TRUE(hooks.Boxes.empty());
        EXPECT_EQ(body.R1.nVal, 27);
        // Node 1 is a corner of element 1 only; node 14, the centre, belongs to all eight.
        EXPECT_NEAR(body.R1.Val1(1), Q3DSRF_Hardness(0.1), 1e-12);
        EXPECT_NEAR(body.R1.Val1(14), Q3DSRF_Hardness(0.45), 1e-12);
        EXPECT_DOUBLE_EQ(body.R1.Val2(14), 8.0);
        EXPECT_NEAR(body.Value_Min, Q3DSRF_Hardness(0.1), 1e-12);
        EXPECT_NEAR(body.Value_Max, Q3DSRF_Hardness(0.8), 1e-12);
        EXPECT_NEAR(body.Range_Max, Q3DSRF_Hardness(2.0), 1e-12);
    }
}

// The variables without data on a result that holds no Mother Ring mesh, shown with "Mother Ring: On":
// die wear and minimum distance have no node count test there, so their legend (0 .. 0) and the step
// time follow the step; microstructure stops at the empty ring and keeps both.
TEST(Q3DSRF_Scalars_File, WithoutDataOnAResultWithoutMotherRing) {
    const std::string path = Q3D_Field_Test_Path("no_ring.q3dsrf");
    Q3D_Test_File file;
    file.Steps = {Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 10, 0.75)};
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    struct Case {
        std::int16_t Code;
        bool Follows;
    };
    const Case cases[] = {{93, true}, {92, true}, {102, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Scoped_Hook_Recorder hooks;
        PST_Reset(PST);
        PST.File.Set(path);
        Read_QUELM3D_Q3DSRF(path, "R");
        ASSERT_EQ(PST.Step.nStep, 1);
        PST.Variable = Model_Word(-40, 0);
        Read_QUELM3D_Q3DSRF(path, "R");
        ASSERT_GE(PST.nWPCS, 1);
        PST.Ring_Switch = 1;
        PST.Time = -1;
        PST.WPCS(PST.nWPCS).Range_Min = -5;
        PST.WPCS(PST.nWPCS).Range_Max = 5;
        PST.Variable = Model_Word(c.Code, 0);
        Read_QUELM3D_Q3DSRF(path, "R");
        EXPECT_DOUBLE_EQ(PST.Time, c.Follows ? 0.75 : -1.0);
        EXPECT_DOUBLE_EQ(PST.WPCS(PST.nWPCS).Range_Min, c.Follows ? 0.0 : -5.0);
        EXPECT_DOUBLE_EQ(PST.WPCS(PST.nWPCS).Range_Max, c.Follows ? 0.0 : 5.0);
        EXPECT_TRUE(hooks.Boxes.empty());
    }
    PST_Reset(PST);
    std::remove(path.c_str());
}
