// The 2-D simulation information file in the layouts of older releases, read from small fixtures:
// the layout before version 60 and the version-60 dies without model lines.
#include "files/q2dsif_access.h"
#include "files/q2dsif_reader.h"
#include "model/records/process_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void Q2dsif_Old_Layout_Read_Old(const std::string& text) {
    PM2D_Free_SIF();
    std::istringstream in(text);
    std::int32_t row = 0;
    Q2DSIF_Read_Old(in, row);
    ASSERT_GT(row, 0);
}

void Read_Current(const std::string& text) {
    PM2D_Free_SIF();
    std::istringstream in(text);
    std::int32_t row = 0;
    Q2DSIF_Read(in, row);
    ASSERT_GT(row, 0);
}

std::vector<double> Q2dsif_Old_Layout_Values(const Array_R8& a) {
    return std::vector<double>(a.begin(), a.end());
}
std::vector<std::int32_t> Q2dsif_Old_Layout_Values(const Array_I4& a) {
    return std::vector<std::int32_t>(a.begin(), a.end());
}

// A coupled axisymmetric file before version 60: one workpiece given by points, the workpiece
// material tables, and four dies: with model lines and a two-column press table; without model
// lines and a one-row press; a hammer of kind 17 (no die-type lines then); a periodic press (no
// press lines then) of die kind 16 with its table.
const char* const PRE_60 = "\n"
                           "       2       4       1\n"
                           "\n"
                           "       3     100    1000        Round bar\n"
                           "       1  0.0  0.0  0.0   1   2\n"
                           "       2  10.0  0.0  0.0   3   4\n"
                           "       3  10.0  5.0  0.0   5   6\n"
                           "      11      12      13      14\n"
                           "\n"
                           "       1\n"
                           "       1  20.0  0.045\n"
                           "\n"
                           "       1\n"
                           "       1  20.0  0.0035\n"
                           "\n"
                           "       4\n"
                           "\n"
                           "      -1       1       1       1       0       2\n"
                           "       1  0.0  1.0  0.0\n"
                           "      -2  5.0  1.0  0.0\n"
                           "       3     100    1000        Punch\n"
                           "       1  0.0  1.0  0.0   3   4\n"
                           "       2  5.0  1.0  0.0   5   6\n"
                           "       3  5.0  9.0  0.0   7   8\n"
                           "        0.1 0.0 0.0 1.0E7 1.0E15        Fric\n"
                           "       2        Screw press\n"
                           "       1\n"
                           "       1  5.0  7.0\n"
                           "\n"
                           "        150.0 210000.0 0.3 1.2E-5        SKD61\n"
                           "       1\n"
                           "       1  20.0  0.025\n"
                           "       0\n"
                           "\n"
                           "       1  0.02        Die heat\n"
                           "\n"
                           "       2       1       2       1       0       5\n"
                           "       1  -0.3  0.0  0.0\n"
                           "       2  4.0  0.0  0.0\n"
                           "       3  4.0  3.0  0.0\n"
                           "       4  4.00005  3.0  0.0\n"
                           "       5  0.0  3.0  0.0\n"
                           "        0.1 0.0 0.0 1.0E7 1.0E15\n"
                           "       1        One row\n"
                           "        5.0  7.0\n"
                           "\n"
                           "        150.0 210000.0 0.3 1.2E-5        SKD61\n"
                           "       0\n"
                           "       0\n"
                           "\n"
                           "       1  0.02\n"
                           "\n"
                           "       3       1       2      17       0       1\n"
                           "       1  0.0  0.0  0.0\n"
                           "        0.1 0.0 0.0 1.0E7 1.0E15\n"
                           "       3        Hammer\n"
                           "        2500.0  0.75\n"
                           "        1.0  2.0  3.0  4.0  5.0  7  3\n"
                           "\n"
                           "        1.0 2.0 3.0 4.0\n"
                           "       0\n"
                           "       0\n"
                           "\n"
                           "       1  0.0\n"
                           "\n"
                           "      -4       1       2      16       0       1\n"
                           "       1  0.0  0.0  0.0\n"
                           "       0     100    1000\n"
                           "        0.1 0.0 0.0 1.0E7 1.0E15\n"
                           "      -2        Periodic\n"
                           "        1.0 -2.0 3.0 4.0        Spring\n"
                           "               1       1\n"
                           "               1  0.5  100.0\n"
                           "\n"
                           "        1.0 2.0 3.0 4.0\n"
                           "       0\n"
                           "       0\n"
                           "\n"
                           "       1  0.0\n";

TEST(Q2DSIF_Old_Layout, FileBeforeVersion60) {
    Q2dsif_Old_Layout_Read_Old(PRE_60);
    const PM2D_SIF& s = PM2D.SIF;
    EXPECT_EQ(s.Problem, 2);
    EXPECT_EQ(s.Workpiece_Kind, 4);
    ASSERT_EQ(s.nWorkpiece, 1);
    const PM2D_Workpiece& p = s.Workpiece_Data(1);
    EXPECT_EQ(p.Kind, 4);
    EXPECT_EQ(p.Name.View(), "Round bar");
    EXPECT_EQ(Q2dsif_Old_Layout_Values(p.Point_XYZ), (std::vector<double>{0, 0, 0, 10, 0, 0, 10, 5, 0}));
    EXPECT_EQ(Q2dsif_Old_Layout_Values(p.Point_Flag),
              (std::vector<std::int32_t>{1, 2, 0, 0, 3, 4, 0, 0, 5, 6, 0, 0}));
    EXPECT_EQ(p.Ctrl_I[3], 14);
    EXPECT_EQ(p.Ctrl_R[2], 20.0);
    EXPECT_EQ(Q2dsif_Old_Layout_Values(s.Mat_Table2_Y), (std::vector<double>{0.0035}));
    ASSERT_EQ(s.nDie, 4);

    // Model lines with two flags per node; a two-column table fills columns 1 and 4.
    const PM2D_Die& a = s.Die_Data(1);
    EXPECT_EQ(a.Index, -1);
    EXPECT_EQ(a.Die_Ctrl[0], 0); // no settings line before version 60
    EXPECT_EQ(Q2dsif_Old_Layout_Values(a.Outline_ID), (std::vector<std::int32_t>{1, -2}));
    EXPECT_EQ(a.Name.View(), "Punch");
    EXPECT_EQ(Q2dsif_Old_Layout_Values(a.Model_Flag),
              (std::vector<std::int32_t>{3, 4, 0, 100, 5, 6, 0, 100, 7, 8, 0, 100}));
    EXPECT_EQ(a.Press_Kind, 2);
    ASSERT_EQ(a.nPress_Row, 1);
    EXPECT_EQ(a.Press_Col[0](1), 5.0);
    EXPECT_EQ(a.Press_Col[1](1), 0.0);
    EXPECT_EQ(a.Press_Col[2](1), 0.0);
    EXPECT_EQ(a.Press_Col[3](1), 7.0);
    EXPECT_EQ(Q2dsif_Old_Layout_Values(a.Mat1_Y), (std::vector<double>{0.025}));
    EXPECT_EQ(a.Heat_Name.View(), "Die heat");

    // No model lines, axisymmetric: the point at x -0.3 is put on the axis, the third point,
    // 0.00005 from the fourth, is dropped. The one-row press fills columns 3 and 4.
    const PM2D_Die& b = s.Die_Data(2);
    EXPECT_EQ(b.Index, 2);
    EXPECT_EQ(b.nModel_Node, 4);
    EXPECT_EQ(Q2dsif_Old_Layout_Values(b.Model_XYZ),
              (std::vector<double>{0, 0, 0, 4, 0, 0, 4.00005, 3, 0, 0, 3, 0}));
    EXPECT_EQ(Q2dsif_Old_Layout_Values(b.Model_Flag),
              (std::vector<std::int32_t>{100, 1, 0, 100, 100, 1, 0, 100, 100, 1, 0, 100, 100, 1, 0, 100}));
    EXPECT_EQ(b.Model_Option1, 100);
    EXPECT_EQ(b.Model_Option2, 1000);
    EXPECT_EQ(b.Name_Set, 0);
    EXPECT_EQ(b.Press_Col[2](1), 5.0);
    EXPECT_EQ(b.Press_Col[3](1), 7.0);
    EXPECT_EQ(b.Press_Col[0](1), 0.0);
    EXPECT_EQ(b.Heat_Name_Set, 0);

    // Hammer: the first four values of its second line; a die of kind 17 has no die-type lines.
    const PM2D_Die& c = s.Die_Data(3);
    EXPECT_EQ(c.Press_A[0], 2500.0);
    EXPECT_EQ(c.Press_B[3], 4.0);
    EXPECT_EQ(c.Press_B[4], 0.0);
    EXPECT_EQ(c.Press_N1, 0);
    EXPECT_EQ(c.Type_Name_Set, 0);
    EXPECT_EQ(c.Material[3], 4.0);

    // A periodic press has no lines; the die-type table of kind 16 follows at once.
    const PM2D_Die& d = s.Die_Data(4);
    EXPECT_EQ(d.Press_Kind, -2);
    EXPECT_EQ(d.nPress_Row, 0);
    EXPECT_EQ(d.nModel_Node, 0);
    EXPECT_EQ(d.Type_Name.View(), "Spring");
    EXPECT_EQ(Q2dsif_Old_Layout_Values(d.Type_Y), (std::vector<double>{100.0}));
    EXPECT_EQ(d.Heat_Int, 1);
}

TEST(Q2DSIF_Old_Layout, Version60DieWithoutModelLinesPlaneStrain) {
    Read_Current("       1       2       2\n"
                 "        25.0        Bar of three words\n"
                 "       0       0       0       0\n"
                 "       1\n"
                 "       2       1       1       1       0       4\n"
                 "       1       0       0       0       0       0\n"
                 "       1  -1.0  0.0  0.0\n"
                 "       2  4.0  0.0  0.0\n"
                 "       3  4.0  0.00005  0.0\n"
                 "      -4  0.0  3.0  0.0\n"
                 "        0.1 0.0 0.0 1.0E7 1.0E15\n"
                 "       4        Crank\n"
                 "        1 2 3 4 5 6\n"
                 "\n"
                 "        1.0 2.0 3.0 4.0        Steel\n");
    const PM2D_SIF& s = PM2D.SIF;
    EXPECT_EQ(s.Workpiece_Data(1).Dim0, 25.0);
    EXPECT_EQ(s.Workpiece_Data(1).Name.View(), "Bar of three words");
    const PM2D_Die& d = s.Die_Data(1);
    EXPECT_EQ(d.Index, 2);
    EXPECT_EQ(d.nModel_Node, 4); // plane strain keeps every point as it is
    EXPECT_EQ(Q2dsif_Old_Layout_Values(d.Model_XYZ),
              (std::vector<double>{-1, 0, 0, 4, 0, 0, 4, 0.00005, 0, 0, 3, 0}));
    EXPECT_EQ(d.Model_Flag(5), 100);
    EXPECT_EQ(d.Model_Option1, 100);
    EXPECT_EQ(d.Outline_ID(4), -4);
    EXPECT_EQ(d.Press_C[5], 6.0);
    EXPECT_EQ(d.nPress_Row, 1);
    EXPECT_EQ(d.Material_Name.View(), "Steel");
}

TEST(Q2DSIF_Old_Layout, ReaderIsChosenByTheControlFileVersion) {
    // The same pre-60 text read through the entry point: accepted as version 50, refused as a
    // current file (its die block has no settings line, so the lines fall out of step).
    Scoped_Hook_Recorder rec;
    const std::string path = testing::TempDir() + "q2dsif_old_" + std::to_string(::getpid()) + ".q2dsif";
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(PRE_60, f);
        std::fclose(f);
    }
    PM2D_Free();
    PM2D.SCF.Version = 50;
    EXPECT_TRUE(Open_QUELM2D_Q2DSIF(path, "R"));
    EXPECT_EQ(PM2D.SIF.nDie, 4);
    PM2D.SCF.Version = 60;
    EXPECT_FALSE(Open_QUELM2D_Q2DSIF(path, "R"));
    EXPECT_EQ(PM2D.SIF.nDie, 4); // kept from the good read
    EXPECT_EQ(rec.Boxes.size(), 1u);
    std::remove(path.c_str());
    PM2D_Free();
}

} // namespace
