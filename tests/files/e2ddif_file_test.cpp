/*
 * Checks the mesh file that Open_QUELM2D_E2DDIF writes from E2D.Die_Run: reference point, nodes,
 * quadrilaterals with their material, and two closing zero rows. Each test fills the global run,
 * opens the path in mode W and compares the raw bytes, or the message box and log line when the
 * write fails. The fixture empties E2D before and after, so counts and arrays from one test can't
 * reach the next.
 */
#include "files/e2ddif_file.h"

#include "mesh/analysis_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class E2DDIF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        E2D_Clear(E2D);
        Log_Capture(&log_);
    }
    void TearDown() override {
        // Detached here because log_ goes away with the fixture while the log itself stays.
        Log_Capture(nullptr);
        E2D_Clear(E2D);
    }
    Scratch_Folder dir_{"e2ddif_file"};
    std::vector<std::string> log_;
};

// A die mesh of two quadrilaterals over six nodes with the material the 2-D dialog sets.
void Two_Quad_Die(E2D_Run& run) {
    run.Reference_X = 12.5;
    run.Reference_Y = -3.0;
    // Six x, y pairs, node 1 first. Node 6 sits at (2, 1.5) rather than (2, 1), so a swapped
    // coordinate or a wrong node order shows in the expected text.
    const double xy[] = {0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1.5};
    run.Node_Count = 6;
    Array_Alloc_R8(run.Nodes, 12);
    std::copy(xy, xy + 12, run.Nodes.Data());
    // Four node numbers for each quadrilateral, counted from 1 and running counter-clockwise: 1,
    // 2, 5, 4 is the unit square (0, 0), (1, 0), (1, 1), (0, 1). The two share the edge between
    // nodes 2 and 5.
    const std::int32_t quads[] = {1, 2, 5, 4, 2, 3, 6, 5};
    run.Quad_Count = 2;
    Array_Alloc_I4(run.Quads, 8);
    std::copy(quads, quads + 8, run.Quads.Data());
    run.Young_Modulus = 210000.0;
    run.Poisson_Ratio = 0.3;
    run.Thermal_Expansion = 0.000011;
    run.Material_Factor_1 = run.Material_Factor_2 = 1.0;
}

TEST_F(E2DDIF_File_Test, TheDieMeshAndItsMaterialThenTheTwoClosingLines) {
    Scoped_Hook_Recorder rec;
    Two_Quad_Die(E2D.Die_Run);
    E2D.Spring_Run.Node_Count = 0; // the die file reads the die run only
    const std::string path = dir_.Path("die1.e2ddif");
    ASSERT_TRUE(Open_QUELM2D_E2DDIF(path, "W"));
    // Real values fill columns of 20 with eleven decimals, after a lead of ten characters that is
    // blank or holds the node number. Each quadrilateral takes two rows, its number with a 1 and
    // then its four nodes.
    EXPECT_EQ(Read_Raw(path), "                12.50000000000      -3.00000000000\r\n"
                              " \r\n"
                              "         6\r\n"
                              "         1       0.00000000000       0.00000000000\r\n"
                              "         2       1.00000000000       0.00000000000\r\n"
                              "         3       2.00000000000       0.00000000000\r\n"
                              "         4       0.00000000000       1.00000000000\r\n"
                              "         5       1.00000000000       1.00000000000\r\n"
                              "         6       2.00000000000       1.50000000000\r\n"
                              "         2         1\r\n"
                              "         1\r\n"
                              "            210000.00000000000       0.30000000000       0.00001100000\r\n"
                              "                 1.00000000000       1.00000000000       0.00000000000\r\n"
                              "                 0.00000000000       0.00000000000       0.00000000000\r\n"
                              "                 0.00000000000       0.00000000000\r\n"
                              "         1         1\r\n"
                              "         1         2         5         4\r\n"
                              "         2         1\r\n"
                              "         2         3         6         5\r\n"
                              "         0\r\n"
                              "         0\r\n");
    ASSERT_FALSE(rec.Progress_Calls.empty());
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "E2DDIF Writting...");
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());
}

TEST_F(E2DDIF_File_Test, AMeshWithoutQuadrilateralsHasNoMaterialBlock) {
    E2D_Run& run = E2D.Die_Run;
    run.Node_Count = 1;
    // Just the x value is set below; the expected row shows y as zero, so the test relies on the
    // allocation giving zeroed values.
    Array_Alloc_R8(run.Nodes, 2);
    run.Nodes.Data()[0] = 123456789.0; // wider than its field: widened, a blank before it
    // Set although there are no quadrilaterals, to show that the material rows depend on the
    // quadrilateral count and not on the material values.
    run.Young_Modulus = 210000.0;
    ASSERT_TRUE(Open_QUELM2D_E2DDIF(dir_.Path("die1.e2ddif"), "W"));
    EXPECT_EQ(Read_Raw(dir_.Path("die1.e2ddif")), "                 0.00000000000       0.00000000000\r\n"
                                                  " \r\n"
                                                  "         1\r\n"
                                                  "         1 123456789       0.00000000000\r\n"
                                                  "         0         0\r\n"
                                                  "         0\r\n"
                                                  "         0\r\n");
}

TEST_F(E2DDIF_File_Test, AQuadrilateralCountBeyondItsListFailsAtItsLine) {
    Scoped_Hook_Recorder rec;
    Two_Quad_Die(E2D.Die_Run);
    // The list still holds 8 numbers, enough for two quadrilaterals, while a count of 3 would need
    // 12.
    E2D.Die_Run.Quad_Count = 3;
    const std::string path = dir_.Path("die1.e2ddif");
    Write_Raw(path, "old\r\n");
    EXPECT_FALSE(Open_QUELM2D_E2DDIF(path, "W"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    // The reported line is the one with the quadrilateral count: reference point, blank row and
    // node count make 3, six node rows bring it to 9, and the count row is 10. The log entry
    // carries the same number, negated.
    EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("E2DDIF", path, 10));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], " Error at Column(Open_QUELM2D_E2DDIF) -10");
    // The failed write must not touch the file that was already there.
    EXPECT_EQ(Read_Raw(path), "old\r\n");
}

} // namespace
