/*
 * Checks the springback mesh file and the step that fills its record from a model.
 * E2D_Springback_Fill_Record copies nodes and quadrilaterals in use from a model into
 * E2D.Spring_Run, and Open_QUELM2D_E2DSIF then writes that run as text: reference point, nodes,
 * elements and elastic constants. The tests compare whole files, then show that counts larger than
 * their lists, or a failing replacement, leave the old file as it was. The run is global, so the
 * fixture clears it around each test.
 */
#include "files/e2dsif_file.h"

#include "mesh/analysis_records.h"
#include "mesh/e2d_springback_record.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class E2DSIF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        E2D_Clear(E2D);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        E2D_Clear(E2D);
    }
    Scratch_Folder dir_{"e2dsif_file"};
    std::vector<std::string> log_;
};

// A workpiece of two quadrilaterals over six vertices, a third quadrilateral disabled.
Model Two_Quads() {
    Model m;
    m.Dim = 2;
    // Three coordinates per vertex, so vertex 6 is (2, 1.5, 0). The record arrays are indexed from
    // 1, hence the i + 1 when copying from a C++ array.
    const double xyz[] = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1.5, 0};
    Array_Alloc_R8(m.V3.XYZ, 18);
    for (int i = 0; i < 18; ++i) m.V3.XYZ(i + 1) = xyz[i];
    m.V3.nXYZ = 6;
    // Four corner numbers per quadrilateral, counted from 1. The third one names existing
    // vertices, so its type of -1 is the sole reason for leaving it out.
    const int face[] = {1, 2, 5, 4, 2, 3, 6, 5, 1, 2, 3, 4};
    Array_Alloc_I4(m.Q4.Face, 12);
    for (int i = 0; i < 12; ++i) m.Q4.Face(i + 1) = face[i];
    Array_Alloc_I4(m.Q4.Type, 3);
    m.Q4.Type(1) = 1;
    m.Q4.Type(2) = 1;
    m.Q4.Type(3) = -1;
    m.Q4.nFace = 3;
    return m;
}

TEST_F(E2DSIF_File_Test, TheResetRecordWritesTheFourLinesOfTheEmptyForm) {
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("workpiece.e2dsif");
    ASSERT_TRUE(Open_QUELM2D_E2DSIF(path, "W"));
    // The first row has 10 blank columns and then two fields of 20 columns with eleven decimals.
    // Row 3 is the node count and row 4 starts with the element count.
    EXPECT_EQ(Read_Raw(path), "                 0.00000000000       0.00000000000\r\n"
                              "\r\n"
                              "         0\r\n"
                              "         0         0\r\n");
    ASSERT_FALSE(rec.Progress_Calls.empty());
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "E2DSIF Writting...");
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(E2DSIF_File_Test, NodesWithoutElementsEndAfterTheCountLine) {
    E2D.Spring_Run.Reference_X = -2.5;
    E2D.Spring_Run.Node_Count = 1;
    Array_Alloc_R8(E2D.Spring_Run.Nodes, 2);
    E2D.Spring_Run.Nodes(1) = 12.25;
    E2D.Spring_Run.Nodes(2) = -0.5;
    // With no quadrilaterals the file must stop after "0 0", so this modulus must not show up
    // anywhere in the text.
    E2D.Spring_Run.Young_Modulus = 210000.0; // constants only with elements
    ASSERT_TRUE(Open_QUELM2D_E2DSIF(dir_.Path("a.e2dsif"), "W"));
    EXPECT_EQ(Read_Raw(dir_.Path("a.e2dsif")), "                -2.50000000000       0.00000000000\r\n"
                                               "\r\n"
                                               "         1\r\n"
                                               "         1      12.25000000000      -0.50000000000\r\n"
                                               "         0         0\r\n");
}

TEST_F(E2DSIF_File_Test, TheRunReceivesTheWorkpieceMeshAndItsElasticConstants) {
    E2D_Run& run = E2D.Spring_Run;
    run.Setting.Young = 210000.0;
    run.Setting.Poisson = 0.2;
    run.Setting.Thermal_Expansion = 0.000011;
    // The constants have to be in the settings before this call, since it carries them into the
    // run along with the mesh.
    ASSERT_TRUE(E2D_Springback_Fill_Record(run, Two_Quads()));
    EXPECT_EQ(run.Node_Count, 6);
    EXPECT_EQ(run.Quad_Count, 2) << "the disabled quadrilateral is left out";
    ASSERT_TRUE(Open_QUELM2D_E2DSIF(dir_.Path("b.e2dsif"), "W"));
    const std::string text = Read_Raw(dir_.Path("b.e2dsif"));
    // Nodes keep x and y and lose z. After the count row and a row holding 1 come the eleven
    // constants, in rows of three, three, three and two values. Each quadrilateral then takes two
    // rows: its number with a 1, and its four corners.
    const std::string expected_tail =
        "         6\r\n"
        "         1       0.00000000000       0.00000000000\r\n"
        "         2       1.00000000000       0.00000000000\r\n"
        "         3       2.00000000000       0.00000000000\r\n"
        "         4       0.00000000000       1.00000000000\r\n"
        "         5       1.00000000000       1.00000000000\r\n"
        "         6       2.00000000000       1.50000000000\r\n"
        "         2         1\r\n"
        "         1\r\n"
        "            210000.00000000000       0.20000000000       0.00001100000\r\n"
        "                 1.00000000000       1.00000000000       0.00000000000\r\n"
        "                 0.00000000000       0.00000000000       0.00000000000\r\n"
        "                 0.00000000000       0.00000000000\r\n"
        "         1         1\r\n"
        "         1         2         5         4\r\n"
        "         2         1\r\n"
        "         2         3         6         5\r\n";
    EXPECT_EQ(text, "                 0.00000000000       0.00000000000\r\n\r\n" + expected_tail);

    // A body whose quadrilateral names a missing vertex leaves the record empty.
    Model bad = Two_Quads();
    // Entry 3 is the third corner of the first quadrilateral, and the model has only six vertices.
    // The run still holds the mesh filled above, so the failed call must also empty what was there
    // before.
    bad.Q4.Face(3) = 7;
    EXPECT_FALSE(E2D_Springback_Fill_Record(run, bad));
    EXPECT_EQ(run.Node_Count, 0);
    EXPECT_EQ(run.Quad_Count, 0);
    EXPECT_FALSE(run.Nodes.Allocated());
}

TEST_F(E2DSIF_File_Test, CountsTheListsCannotBackFailAtTheirLineAndKeepTheOldFile) {
    struct Case {
        const char* what;
        int nodes, node_values, quads, quad_values;
        int row;
    };
    // A node needs two values, so two nodes over two values fail at the node count on row 3. The
    // last case has one valid node, which takes row 4 and moves the element count to row 5.
    const Case cases[] = {
        {"node count beyond the list", 2, 2, 0, 0, 3},
        {"negative node count", -1, 0, 0, 0, 3},
        {"quadrilateral count beyond the list", 1, 2, 1, 0, 5},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        log_.clear();
        // Clears the counts and lists of the previous case, which would otherwise mix with the new
        // ones.
        E2D_Clear(E2D);
        E2D_Run& run = E2D.Spring_Run;
        run.Node_Count = c.nodes;
        Array_Alloc_R8(run.Nodes, c.node_values);
        run.Quad_Count = c.quads;
        Array_Alloc_I4(run.Quads, c.quad_values);
        const std::string path = dir_.Path("bad.e2dsif");
        Write_Raw(path, "old\r\n");
        EXPECT_FALSE(Open_QUELM2D_E2DSIF(path, "W")) << c.what;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("E2DSIF", path, c.row)) << c.what;
        ASSERT_EQ(log_.size(), 1u) << c.what;
        // The log states the row as a negative number, for example "-3" for the node count.
        EXPECT_EQ(log_[0], " Error at Column(Open_QUELM2D_E2DSIF) -" + std::to_string(c.row)) << c.what;
        EXPECT_EQ(Read_Raw(path), "old\r\n") << c.what;
    }
}

TEST_F(E2DSIF_File_Test, ReadingReadsNothingAndAWriteIntoAReadOnlyFolderFails) {
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("c.e2dsif");
    Write_Raw(path, "anything\n");
    E2D.Spring_Run.Reference_Y = 4.0;
    EXPECT_TRUE(Open_QUELM2D_E2DSIF(path, "R"));
    EXPECT_EQ(E2D.Spring_Run.Reference_Y, 4.0);
    EXPECT_EQ(Read_Raw(path), "anything\n");
    EXPECT_FALSE(Open_QUELM2D_E2DSIF(dir_.Path("missing.e2dsif"), "R"));
    EXPECT_EQ(rec.Boxes.size(), 1u) << "the failed open is explained";
    // An unknown mode is refused without a box: the total of two below comes from the missing file
    // and the failed write.
    EXPECT_FALSE(Open_QUELM2D_E2DSIF(path, "X"));
    // Forces the write to fail while flushing, so the test does not depend on the access rights of
    // a real folder.
    Failing_Replace fail(Replace_Step::Flush);
    EXPECT_FALSE(Open_QUELM2D_E2DSIF(path, "W"));
    EXPECT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(Read_Raw(path), "anything\n");
}

} // namespace
