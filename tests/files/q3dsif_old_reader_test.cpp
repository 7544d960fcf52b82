/*
 * Feeds handwritten file texts of versions 11, 12, 13 and 15 to the reader and checks what arrives
 * in the shared PM3D.SIF. The fixture's Read sets the version, writes the text to a temporary
 * file, opens it and deletes it again. The reader goes by line position, so a line added to or
 * dropped from a text shifts the meaning of those after it. Message boxes raised on the way are
 * collected in rec, which the tests use to check refusals and to explain unexpected ones.
 */
#include "files/q3dsif_access.h"
#include "model/records/process_settings.h"
#include "platform/recorder.h"
#include "tests/files/q3dsif_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace q3dsif_test;

namespace {

// The reader leaves its result in the global PM3D.SIF, so it is reset on both sides of each test
// to keep one test's dies from showing up in the next.
class Q3DSIF_Old_Reader : public ::testing::Test {
protected:
    void SetUp() override { Q3DSIF_Reset(); }
    void TearDown() override { Q3DSIF_Reset(); }

    // Returns only whether the file was accepted; the data is then found in PM3D.SIF. The version
    // must be set before the open, since the texts do not contain it and it decides which lines
    // are expected.
    bool Read(std::int32_t version, const std::string& text) {
        PM3D.SCF.Version = version;
        const std::string path = Temp_File("q3dsif_old_reader_test.q3dsif", text);
        const bool ok = Open_QUELM3D_Q3DSIF(path, "R");
        // Runs for accepted and refused files alike, before any assertion can leave the test.
        std::filesystem::remove(path);
        return ok;
    }

    // gtest creates a new fixture object for each test, so the box list starts empty there. A test
    // that reads several files has to clear it between them.
    Scoped_Hook_Recorder rec;
};

TEST_F(Q3DSIF_Old_Reader, version_11_reads_tetrahedra_dies_with_and_without_model_and_symmetry) {
    // Version 11 starts directly with the workpiece's node count and name; there is no line with
    // problem and workpiece kind. The sign of a die's first number tells whether a model block
    // follows its reference points.
    const std::string text = Lines({
        "       4        old block",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 1.0 0.0",
        "       4 0.0 0.0 1.0",
        "       1       1",
        "       1       2",
        "       1       1       1       2       3       4",
        "       2",
        // die 1: positive first number, spring with a table
        "       1       1       1      16       1",
        "       3",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 1.0 0.0",
        "       1",
        "       1       1       2       3       0",
        "   0.0 0.0 0.0",
        "   1.0 1.0 1.0",
        "   0.1 0.0 0.0 1.0E+07 1.0E+15    fric one",
        "       1    press one",
        "       1 0.0 6.0 0.0 0.0 0.0",
        "   1.0 -2.0 0.0 0.0 0.0    spring",
        "       1       2",
        "       1 0.0 10.0",
        "       2 1.0 20.0",
        // die 2: negative first number, model block, hammer press
        "      -2       1       2       1       1",
        "       3",
        "       1 0.0 0.0 5.0",
        "       2 1.0 0.0 5.0",
        "       3 0.0 1.0 5.0",
        "       1",
        "       1       3       2       1       0",
        "   0.0 0.0 5.0",
        "   1.0 1.0 6.0",
        "       3    lower model",
        "       1 0.0 0.0 5.5",
        "       2 1.0 0.0 5.5",
        "       3 0.0 1.0 5.5",
        "       1",
        "       1       1       2       3       0",
        "   0.2 0.0 0.0 1.0E+07 1.0E+15",
        "       3    hammer",
        "   10.0 20.0 30.0",
        "   1.0 2.0 3.0 4.0 5.0 6 7",
        "       1",
        // symmetry plane, press kind 2
        "       1       1       1       1       1",
        "       3",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 0.0 1.0",
        "       1",
        "       1       1       2       3       0",
        "   0.0 0.0 0.0",
        "   1.0 0.0 1.0",
        "   0.01 0.0 0.0 1.0E+07 1.0E+15",
        "       2",
        "       2",
        "       1 0.0 0.5 0.0 0.0 0.0",
        "       2 1.0 0.5 0.0 0.0 0.0",
    });
    ASSERT_TRUE(Read(11, text));
    const PM3D_SIF& sif = PM3D.SIF;
    // Neither number is in the text: a version 11 file is taken as problem 1 with a tetrahedral
    // workpiece, kind 6.
    EXPECT_EQ(sif.Problem, 1);
    EXPECT_EQ(sif.Workpiece_Kind, 6);
    ASSERT_EQ(sif.nWorkpiece, 1);
    const Q3DSIF_Workpiece& wp = sif.Workpiece_Data(1);
    EXPECT_EQ(wp.Kind, 6);
    EXPECT_EQ(wp.Name.View(), "old block");
    EXPECT_EQ(wp.nElem, 1);
    // The nodes are the last four numbers of the element line "1 1 1 2 3 4", so Conn(4) is 4.
    EXPECT_EQ(wp.Conn(4), 4);
    // The text has no control line, so these seven values are the reader's defaults.
    const std::int32_t ctrl[7] = {1, 100, 100, 100, 20, 20, 20};
    EXPECT_TRUE(std::equal(ctrl, ctrl + 7, wp.Ctrl));

    ASSERT_EQ(sif.nDie, 2);
    const Q3DSIF_Die& spring = sif.Die_Data(1);
    // Die 1 has no model block, and its contact surface of three nodes serves as the model too.
    EXPECT_EQ(spring.nModel_Node, 3);
    EXPECT_EQ(spring.Model_Conn(3), 3);
    // The die name stands on the first line of the model block, so a die without that block has
    // none.
    EXPECT_EQ(spring.Name_Set, 0);
    EXPECT_EQ(spring.Friction_Name.View(), "fric one");
    EXPECT_EQ(spring.nPress_Row, 1);
    // A press row starts with its row number, followed by the five columns: in "1 0.0 6.0 0.0 0.0
    // 0.0" the 6.0 belongs to column 1.
    EXPECT_EQ(spring.Press_Col[1](1), 6.0);
    EXPECT_EQ(spring.Type_Name.View(), "spring");
    // The line "1 2" after the spring values holds two numbers: Type16_N is 1 and the table has 2
    // rows.
    EXPECT_EQ(spring.Type16_N, 1);
    EXPECT_EQ(spring.nType_Row, 2);
    EXPECT_EQ(spring.Type_Y(2), 20.0);
    EXPECT_EQ(spring.Material_Name_Set, 0);

    const Q3DSIF_Die& hammer = sif.Die_Data(2);
    // The sign that announces the model block stays in Index.
    EXPECT_EQ(hammer.Index, -2);
    EXPECT_EQ(hammer.Name.View(), "lower model");
    // Element 3 is the z of the first node. The model has 5.5 there and the contact surface 5.0,
    // so this shows that the second block was used.
    EXPECT_EQ(hammer.Model_XYZ(3), 5.5);
    EXPECT_EQ(hammer.Model_Ref[5], 6.0); // a copy of Ref, kept because a hammer moves
    EXPECT_EQ(hammer.Press_A[1], 20.0);
    // The text has 30.0 here, but version 11 takes only the first two values of this line. In the
    // same way the second line "1.0 2.0 3.0 4.0 5.0 6 7" counts up to 4.0, and the interval and
    // counts stay 0.
    EXPECT_EQ(hammer.Press_A[2], 0.0);
    EXPECT_EQ(hammer.Press_B[3], 4.0);
    EXPECT_EQ(hammer.Press_B[4], 0.0);
    EXPECT_EQ(hammer.Press_N1, 0);

    ASSERT_EQ(sif.nSymm, 1);
    EXPECT_EQ(sif.Symmetry_Data(1).nPress_Row, 2);
    // The last of the six reference values, from the line "1.0 0.0 1.0". This plane has 0.5 in its
    // press rows and keeps its references; the version 13 test covers one with zeros, where they
    // are cleared.
    EXPECT_EQ(sif.Symmetry_Data(1).Model_Ref[5], 1.0);
}

TEST_F(Q3DSIF_Old_Reader, version_12_reads_a_coupled_surface_run_without_die_type_17_lines) {
    // The first line gives problem 2 and workpiece kind 5. Die kind 17 has no lines of its own in
    // this version, so the material line comes right after the press line; type lines placed there
    // would be taken for material data.
    const std::string text = Lines({
        "       2       5       0",
        // surface workpiece: counts on lines of their own, then a dropped line
        "       3    skin",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 1.0 0.0",
        "       1",
        "       1       3       2       1",
        "      77",
        // material tables (Problem is not 1)
        "       1",
        "       1 20.0 0.045",
        "       2",
        "       1 20.0 0.0036",
        "       2 600.0 0.0048",
        "      -1",
        "      -1       1       1      17       1",
        "       3",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 1.0 0.0",
        "       1",
        "       1       1       2       3       0",
        "   0.0 0.0 0.0",
        "   1.0 1.0 1.0",
        "       3    binder die",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 1.0 0.0",
        "       1",
        "       1       1       2       3       0",
        "   0.1 0.0 0.0 1.0E+07 1.0E+15    fric",
        "      12    press twelve",
        "   150.0 210000.0 0.3 1.2E-05    SKD61",
        "       1",
        "       1 20.0 0.025",
        "       0",
        "       2 0.0035    die heat",
        "       0",
    });
    ASSERT_TRUE(Read(12, text));
    const PM3D_SIF& sif = PM3D.SIF;
    EXPECT_EQ(sif.Problem, 2);
    EXPECT_EQ(sif.Workpiece_Kind, 5);
    const Q3DSIF_Workpiece& wp = sif.Workpiece_Data(1);
    EXPECT_EQ(wp.Name.View(), "skin");
    // The element line "1 3 2 1" starts with the element number, so the first node is 3.
    EXPECT_EQ(wp.Conn(1), 3);
    // Version 12 has no control line in this text either, and the default is filled in.
    EXPECT_EQ(wp.Ctrl[1], 100);
    EXPECT_EQ(sif.nMat_Table2, 2);
    // Row 2 of the second table, "2 600.0 0.0048": row number, X, Y.
    EXPECT_EQ(sif.Mat_Table2_Y(2), 0.0048);
    // A negative die count is kept with its sign, while Die_Data still holds one record.
    ASSERT_EQ(sif.nDie, -1);
    const Q3DSIF_Die& d = sif.Die_Data(1);
    EXPECT_EQ(d.Name.View(), "binder die");
    EXPECT_EQ(d.Press_Kind, 12);
    EXPECT_EQ(d.nPress_Row, 0); // version 12 reads nothing more for kind 12
    // Without type lines these fields keep their zero values although the die is of kind 17.
    EXPECT_EQ(d.nType_Row, 0);
    EXPECT_EQ(d.Type17[0], 0.0);
    EXPECT_EQ(d.Material_Name.View(), "SKD61");
    EXPECT_EQ(d.nMat_Row1, 1);
    // A table with count 0 has no rows, so the heat line follows at once.
    EXPECT_EQ(d.nMat_Row2, 0);
    EXPECT_EQ(d.Heat_Int, 2);
    EXPECT_EQ(d.Heat_Name.View(), "die heat");
    EXPECT_EQ(sif.nSymm, 0);
}

TEST_F(Q3DSIF_Old_Reader, version_13_reads_references_first_hammer_tokens_and_kind_23) {
    // From this version on, the two reference lines of a die or symmetry plane come right after
    // its first line, ahead of the nodes; in the version 11 and 12 texts they follow the faces.
    const std::string text = Lines({
        "       1      63       0",
        // tetrahedral workpiece of sub-kind 3 in the older form
        "       4    blank",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 1.0 0.0",
        "       4 0.0 0.0 1.0",
        "       1       0",
        "       1       1       1       2       3       4",
        "       5",
        // no material tables in a forming run
        "       2",
        // die 1: references first, hammer with tokens
        "      -1       1       1       1       1",
        "   0.0 0.0 0.0",
        "   1.0 1.0 1.0",
        "       3",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 1.0 0.0",
        "       1",
        "       1       1       2       3       0",
        "       4    model one",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 1.0 1.0 0.0",
        "       4 0.0 1.0 0.0",
        "       1",
        "       1       1       2       3       4",
        "   0.1 0.0 0.0 1.0E+07 1.0E+15",
        "       3    hammer",
        "   10.0 20.0 30.0",
        "   1.0 2.0 3.0 4.0 5.0 0 -1",
        // a forming run of this version has no die material line: die 2 follows
        // die 2: kind 23 read like kind 2
        "       2       1       2       1       1",
        "   0.0 0.0 0.0",
        "   0.0 0.0 0.0",
        "       3",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 1.0 0.0",
        "       1",
        "       1       1       2       3       0",
        "   0.1 0.0 0.0 1.0E+07 1.0E+15",
        "      23",
        "       2",
        "       1 0.0 1.0 0.0 0.0 0.0",
        "       2 1.0 1.0 0.0 0.0 0.0",
        // symmetry plane with references first
        "       1",
        "       1       1       1       1       1",
        "   2.0 0.0 0.0",
        "   3.0 0.0 1.0",
        "       3",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 0.0 1.0",
        "       1",
        "       1       1       2       3       0",
        "   0.01 0.0 0.0 1.0E+07 1.0E+15",
        "       1",
        "       1 0.0 0.0 0.0 0.0 0.0",
    });
    // A refused file puts its message box text into the failure output, which names the row where
    // reading stopped.
    ASSERT_TRUE(Read(13, text)) << (rec.Boxes.empty() ? "" : rec.Boxes[0].Text);
    const PM3D_SIF& sif = PM3D.SIF;
    // The 63 on the first line holds two numbers: 6 is the kind and 3 the sub-kind.
    EXPECT_EQ(sif.Workpiece_Kind, 6);
    EXPECT_EQ(sif.Workpiece_Subkind, 3);
    EXPECT_EQ(sif.Workpiece_Data(1).Name.View(), "blank");
    EXPECT_EQ(sif.nMat_Table1, 0);
    ASSERT_EQ(sif.nDie, 2);
    const Q3DSIF_Die& hammer = sif.Die_Data(1);
    EXPECT_EQ(hammer.Name.View(), "model one");
    EXPECT_EQ(hammer.Model_Conn(4), 4); // a quadrilateral face
    // The six references are stored in file order, so index 3 is the first value of the second
    // line.
    EXPECT_EQ(hammer.Ref[3], 1.0);
    // The third value, 30.0, is still ignored as in version 11, but the interval 5.0 on the next
    // line is now read.
    EXPECT_EQ(hammer.Press_A[2], 0.0);
    EXPECT_EQ(hammer.Press_B[4], 5.0);
    // The text has 0 and -1. Counts below 1 are replaced by the defaults 10 and 5.
    EXPECT_EQ(hammer.Press_N1, 10);
    EXPECT_EQ(hammer.Press_N2, 5);
    EXPECT_EQ(hammer.Material_Name_Set, 0);
    const Q3DSIF_Die& table = sif.Die_Data(2);
    EXPECT_EQ(table.nModel_Node, 3); // no model block: the contact surface
    // Kind 23 brings a row count and that many table rows. If it were read without them, the two
    // rows would be taken for the symmetry data.
    EXPECT_EQ(table.nPress_Row, 2);
    // No material line exists in this forming run, so the value stays 0.
    EXPECT_EQ(table.Material[1], 0.0);
    ASSERT_EQ(sif.nSymm, 1);
    // A still symmetry plane has its references cleared by the fix-up.
    EXPECT_EQ(sif.Symmetry_Data(1).Model_Ref[0], 0.0);
    EXPECT_EQ(sif.Symmetry_Data(1).nModel_Elem, 1);
}

TEST_F(Q3DSIF_Old_Reader, older_files_carry_the_die_material_line_only_in_a_coupled_run) {
    // A version 15 file: a kind 8 header (no workpiece, no line follows), two dies. A forming run
    // (problem 1) has no die material line; a coupled run (problem 2) has it, with the die's two heat
    // tables and its heat line after it.
    auto file = [](int problem, bool material_lines) {
        const bool coupled = problem == 2;
        std::vector<std::string> lines = {"       " + std::to_string(problem) + "       8       0"};
        if (coupled) lines.insert(lines.end(), {"       0", "       0"}); // the workpiece tables
        // Called once after each die's press. With material_lines false it adds nothing, which
        // also drops the heat lines; in a coupled run it adds two empty tables, a blank line and
        // the heat line after the material line.
        auto material = [&](const char* line) {
            if (!material_lines) return;
            lines.push_back(line);
            if (coupled) lines.insert(lines.end(), {"       0", "       0", "", "       1  5.0    heat"});
        };
        // Die 1 has a negative first number and therefore a model block, whose first line gives
        // the name checked below.
        for (const char* l : {
                 "       2",
                 "      -1       1       1       1       1",
                 "   0.0 0.0 0.0",
                 "   0.0 0.0 1.0",
                 "       3",
                 "       1 0.0 0.0 0.0",
                 "       2 1.0 0.0 0.0",
                 "       3 0.0 1.0 0.0",
                 "       1",
                 "       1       1       2       3       0",
                 "       3    model one",
                 "       1 0.0 0.0 0.0",
                 "       2 1.0 0.0 0.0",
                 "       3 1.0 1.0 0.0",
                 "       1",
                 "       1       1       2       3       0",
                 "   0.1 0.0 0.0 1.0E+07 1.0E+15    fric",
                 "       2    press",
                 "       1",
                 "       1 0.0 3.0 0.0 0.0 0.0",
                 "",
             })
            lines.push_back(l);
        // Written without decimal points or a name. The values must still arrive as reals: 150 in
        // Material[0] and 1 in Material[3].
        material("     150  210000       0       1");
        // Die 2 has a positive first number and no model block. If the reader expects a material
        // line for die 1 and finds none, it meets this line instead.
        for (const char* l : {
                 "       2       1       2       1       1",
                 "   0.0 0.0 0.0",
                 "   0.0 0.0 0.0",
                 "       3",
                 "       1 0.0 0.0 0.0",
                 "       2 1.0 0.0 0.0",
                 "       3 0.0 1.0 0.0",
                 "       1",
                 "       1       1       2       3       0",
                 "   0.1 0.0 0.0 1.0E+07 1.0E+15",
                 "       1    still",
                 "       1 0.0 0.0 0.0 0.0 0.0",
             })
            lines.push_back(l);
        material("   150.0 210000.0 0.3 1.2E-05    SKD61");
        lines.push_back("");
        // The count of symmetry planes, which ends the file.
        lines.push_back("       0");
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        return text;
    };
    // Reads is the expected outcome: true where the material lines are present exactly when the
    // problem is 2, false for the two mismatched combinations.
    struct Case {
        int Problem;
        bool Material_Lines;
        bool Reads;
    };
    for (const Case c :
         {Case{1, false, true}, Case{1, true, false}, Case{2, true, true}, Case{2, false, false}}) {
        SCOPED_TRACE("problem " + std::to_string(c.Problem) + (c.Material_Lines ? " with" : " without") +
                     " material lines");
        Q3DSIF_Reset();
        // Boxes from an earlier refused case would otherwise still be in the list, and the check
        // for exactly one box would fail.
        rec.Clear();
        const bool read = Read(15, file(c.Problem, c.Material_Lines));
        ASSERT_EQ(read, c.Reads) << (rec.Boxes.empty() ? "" : rec.Boxes[0].Text);
        if (!read) {
            EXPECT_EQ(rec.Boxes.size(), 1u); // refused with its row
            continue;
        }
        const PM3D_SIF& sif = PM3D.SIF;
        // Workpiece kind 8 on the first line means that no workpiece records follow.
        EXPECT_EQ(sif.nWorkpiece, 0);
        ASSERT_EQ(sif.nDie, 2);
        const Q3DSIF_Die& first = sif.Die_Data(1);
        const Q3DSIF_Die& second = sif.Die_Data(2);
        // Die 2 is checked through its press name and row count here because those lines come
        // after die 1's optional material line and would be misread if the reader lost its place.
        EXPECT_EQ(first.Name.View(), "model one");
        EXPECT_EQ(first.nPress_Row, 1);
        EXPECT_EQ(second.Press_Name.View(), "still");
        EXPECT_EQ(sif.nSymm, 0);
        if (c.Problem == 1) {
            // With no material line in a forming run, the numbers stay 0 and the name flag stays
            // cleared.
            EXPECT_EQ(first.Material[1], 0.0);
            EXPECT_EQ(second.Material_Name_Set, 0);
        } else {
            EXPECT_EQ(first.Material[0], 150.0);
            EXPECT_EQ(first.Material[3], 1.0);
            EXPECT_EQ(second.Material_Name.View(), "SKD61");
            EXPECT_EQ(second.Material[1], 210000.0);
            // Taken from "1  5.0    heat", the last line of the group: a whole number, the value,
            // then the name.
            EXPECT_EQ(second.Heat_Name.View(), "heat");
            EXPECT_EQ(second.Heat_Value, 5.0);
        }
    }
}

TEST_F(Q3DSIF_Old_Reader, older_layouts_refuse_bad_numbers_with_their_row) {
    // Version 11, node line 3 of a workpiece of two nodes: the fourth read statement.
    EXPECT_FALSE(Read(11, Lines({"       2    w", "       1 0.0 0.0 0.0", "       3 1.0 0.0 0.0"})));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    // The second node line carries number 3 where 2 is due. It is the third line of the text, and
    // the message names that row.
    EXPECT_NE(rec.Boxes[0].Text.find("Check on 3 row"), std::string::npos);
    // The workpiece that was being read when the error came up is not kept.
    EXPECT_EQ(PM3D.SIF.nWorkpiece, 0);
}

} // namespace
