/*
 * Checks how Open_QUELM3D_Q3DSIF reads a file, by editing a small valid one line by line and
 * looking at the PM3D.SIF record that results. A test takes the lines of Small_File, replaces,
 * erases or inserts some by index, and hands them to the fixture's Read, which writes a temporary
 * file and opens it in mode "R". The record and the version are global, so the fixture resets them
 * around each test, and a test that reads repeatedly sets the record anew before the next read.
 * Refusals are checked through the message box, whose row is the number of the failing read
 * statement, not of the text line.
 */
#include "files/q3dsif_access.h"
#include "model/assembly/q3dsif_fix_up.h"
#include "model/records/process_settings.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/q3dsif_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace q3dsif_test;

namespace {

// A current-layout file of a forming run: a kind 4 workpiece, one die with its model block and a
// one-row press, no symmetry plane. The read statements are numbered in the comments.
std::vector<std::string> Small_File() {
    // Blank lines take an index in this list but no statement number, so the two counts drift
    // apart: the node line at index 14 is read by statement 9. The tests below address lines by
    // index and expect rows by statement, so adding or removing a line here shifts both sets of
    // numbers.
    return {
        "",
        "       1       4       0", // 1
        "",
        "       1     100     100     100      20      20      20", // 2
        "",
        "",
        "       1", // 3
        "",
        "",
        "      -1       1       1       1       1",         // 4 (index 9)
        "         0.0 0.0 0.0",                             // 5
        "         1.0 1.0 1.0",                             // 6
        "       3       1",                                 // 7 (index 12)
        "       1 0.0 0.0 0.0",                             // 8
        "       2 1.0 0.0 0.0",                             // 9 (index 14)
        "       3 0.0 1.0 0.0",                             // 10
        "       1       1       2       3       0",         // 11 (index 16)
        "       3       1    5000        upper die",        // 12
        "       1 0.0 0.0 0.0",                             // 13
        "       2 1.0 0.0 0.0",                             // 14
        "       3 0.0 1.0 0.0",                             // 15
        "       1       3       2       1       0",         // 16 (index 21)
        "         0.1 0.0 0.0 1.0E+07 1.0E+15        fric", // 17
        "       1        press one",                        // 18 (index 23)
        "       1 0.0 6.0 0.0 0.0 0.0",                     // 19
        "",
        "         150.0 210000.0 0.3 1.2E-05        SKD61", // 20 (index 26)
        "",
        "",
        "       0", // 21 (index 29)
        "",
    };
}

// Ends every line with CR LF, the last one included, which is also the line ending the writer
// produces.
std::string Q3dsif_Reader_Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

class Q3DSIF_Reader : public ::testing::Test {
protected:
    // The version has to be set after the reset and before a read, because a version above 60
    // makes the routine refuse the file without reading it.
    void SetUp() override {
        Q3DSIF_Reset();
        PM3D.SCF.Version = 60;
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Q3DSIF_Reset();
    }

    // The result is stored before the temporary file is removed, so the file goes away whether the
    // read succeeded or was refused.
    bool Read(const std::vector<std::string>& lines) {
        const std::string path = Temp_File("q3dsif_reader_test.q3dsif", Q3dsif_Reader_Join(lines));
        const bool ok = Open_QUELM3D_Q3DSIF(path, "R");
        std::filesystem::remove(path);
        return ok;
    }

    // Collects the message boxes over the whole test, so a test that counts them after several
    // reads has to clear the list before each counted read.
    Scoped_Hook_Recorder rec;
};

TEST_F(Q3DSIF_Reader, small_file_reads_die_model_and_names) {
    ASSERT_TRUE(Read(Small_File()));
    const PM3D_SIF& sif = PM3D.SIF;
    EXPECT_EQ(sif.nWorkpiece, 1);
    EXPECT_EQ(sif.Workpiece_Data(1).Kind, 4);
    ASSERT_EQ(sif.nDie, 1);
    const Q3DSIF_Die& d = sif.Die_Data(1);
    // The minus sign on the die line announces a model block of the die's own, and the sign stays
    // in the record.
    EXPECT_EQ(d.Index, -1);
    EXPECT_EQ(d.Name.View(), "upper die");
    EXPECT_EQ(d.Name_Set, 1);
    EXPECT_EQ(d.Model_Opt2, 5000);
    // Tells the two surfaces apart: the model element is listed as 3 2 1 and the contact element
    // as 1 2 3, so a 3 in first place can come from the model block alone.
    EXPECT_EQ(d.Model_Conn(1), 3);
    EXPECT_EQ(d.Friction_Name.View(), "fric");
    EXPECT_EQ(d.Press_Name.View(), "press one");
    EXPECT_EQ(d.Material_Name.View(), "SKD61");
    EXPECT_EQ(d.Material[1], 210000.0);
    // The press moves, so the references stay; Model_Ref is a copy of Ref.
    EXPECT_EQ(d.Ref[3], 1.0);
    EXPECT_EQ(d.Model_Ref[3], 1.0);
}

// With 1 instead of -1 on the die line, the five lines at indices 17 to 21 must be absent, and the
// reader copies the three nodes and one element of the contact surface into the model lists. The
// die name and the 5000 stood on the removed count line, so Name_Set and Model_Opt2 stay 0. The
// friction name proves that reading went on at the right line.
TEST_F(Q3DSIF_Reader, die_block_with_a_positive_first_number_takes_its_contact_surface_as_model) {
    std::vector<std::string> lines = Small_File();
    lines[9] = "       1       1       1       1       1";
    lines.erase(lines.begin() + 17, lines.begin() + 22); // the model block
    ASSERT_TRUE(Read(lines));
    const Q3DSIF_Die& d = PM3D.SIF.Die_Data(1);
    EXPECT_EQ(d.Index, 1);
    EXPECT_EQ(d.nModel_Node, 3);
    EXPECT_EQ(d.nModel_Elem, 1);
    EXPECT_EQ(d.Model_Conn(1), 1);
    // Coordinates lie in one flat list counted from 1, three to a node, so entry 4 is the x of
    // node 2.
    EXPECT_EQ(d.Model_XYZ(4), 1.0);
    EXPECT_EQ(d.Model_Opt2, 0);
    EXPECT_EQ(d.Name_Set, 0);
    EXPECT_EQ(d.Friction_Name.View(), "fric");
}

TEST_F(Q3DSIF_Reader, press_kinds_read_like_kind_2_or_nothing_by_their_code) {
    // A kind the layout does not list keeps nothing of its press line, neither its kind nor its name.
    struct Case {
        const char* kind_line;
        std::vector<std::string> press_lines;
        std::int32_t rows;
        std::int32_t kind;
        const char* name;
    };
    // Kinds 23 and 12 are followed by a row count and that many rows, unlike kind 1 of Small_File,
    // whose single row follows directly. The other codes have no press lines at all, so the reader
    // must take the material line as the next one.
    const Case cases[] = {
        {"      23    ram",
         {"       2", "       1 0.0 1.0 0.0 0.0 0.0", "       2 1.0 2.0 0.0 0.0 0.0"},
         2,
         23,
         "ram"},
        {"      12", {"       1", "       1 0.0 1.0 0.0 0.0 0.0"}, 1, 12, ""},
        {"       5    odd press", {}, 0, 0, ""},
        {"       7    odd press", {}, 0, 0, ""},
        {"      11", {}, 0, 0, ""},
        {"      -1    odd press", {}, 0, 0, ""},
        {"       0", {}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind_line);
        std::vector<std::string> lines = Small_File();
        lines[23] = c.kind_line;
        // The row of the kind 1 press goes first, since the new kind either brings its own count
        // and rows or has none.
        lines.erase(lines.begin() + 24);
        lines.insert(lines.begin() + 24, c.press_lines.begin(), c.press_lines.end());
        Q3DSIF_Reset();
        PM3D.SCF.Version = 60;
        ASSERT_TRUE(Read(lines));
        const Q3DSIF_Die& d = PM3D.SIF.Die_Data(1);
        EXPECT_EQ(d.Press_Kind, c.kind);
        EXPECT_EQ(d.Press_Name.View(), c.name);
        EXPECT_EQ(d.Press_Name_Set, c.name[0] != '\0' ? 1 : 0);
        EXPECT_EQ(d.nPress_Row, c.rows);
        EXPECT_EQ(d.Press_Col[1].Count(), c.rows);
        // The material line comes right after the press, so its name is right only if the reader
        // consumed exactly the lines that belong to the press kind.
        EXPECT_EQ(d.Material_Name.View(), "SKD61");
    }
}

// Each case damages one place and expects the refusal at the statement that reads it. Counts are
// judged on their own line: 2000000000 nodes fail at row 7, where the count stands, and not at the
// first node that is missing.
TEST_F(Q3DSIF_Reader, malformed_or_truncated_files_are_refused_with_their_row_and_keep_the_record) {
    struct Case {
        const char* what;
        int index; // line replaced (or, with a null text, the first line cut off)
        const char* text;
        int row;
    };
    const Case cases[] = {
        {"node number beyond the count", 14, "       4 1.0 0.0 0.0", 9},
        {"node number 0", 14, "       0 1.0 0.0 0.0", 9},
        {"element node beyond the nodes", 16, "       1       1       2       7       0", 11},
        {"model element with node 0 first", 21, "       1       0       2       1       0", 16},
        {"element number beyond the count", 16, "       2       1       2       3       0", 11},
        {"negative node count", 12, "      -1       1", 7},
        {"node count beyond the file", 12, "2000000000       1", 7},
        {"die count beyond the limit", 6, "   20000", 3},
        {"workpiece list beyond the limit", 1, "       1 2010000       0", 1},
        {"negative symmetry count", 29, "      -1", 21},
        {"text in place of a number", 22, "         0.1 x 0.0 1.0E+07 1.0E+15", 17},
        {"hammer count not a number", 23, "       3", 20},
        {"truncated inside the model nodes", 20, nullptr, 15},
        {"truncated before the press row", 24, nullptr, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = Small_File();
        // Cutting at an index keeps the lines before it. With index 20 the last line left is read
        // by statement 14, so statement 15 finds the end of the file.
        if (c.text)
            lines[c.index] = c.text;
        else
            lines.resize(c.index);
        // A kind 3 press has two lines of its own ahead of its rows. The kind is read by statement
        // 18 and these two by 19 and 20, so the word "seven" at the end of the second fails at row
        // 20.
        if (std::string(c.what) == "hammer count not a number")
            lines.insert(lines.begin() + 24, {"         1.0 2.0", "         1.0 2.0 3.0 4.0 5.0 seven"});

        PM3D.SIF = Sample_SIF();
        // The copy is taken after the fix-up, so the comparison below also holds a refused read to
        // the completed record: a further fix-up during that read must not alter it.
        Q3DSIF_Fix_Up();
        const PM3D_SIF before = PM3D.SIF;
        std::vector<std::string> log;
        Log_Capture(&log);
        rec.Boxes.clear();

        EXPECT_FALSE(Read(lines));
        // The capture was given the address of a vector local to this loop body. It ends here
        // because a failing ASSERT below leaves the body and destroys that vector.
        Log_Capture(nullptr);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find("severe : Q3DSIF file is illegal"), std::string::npos);
        EXPECT_NE(rec.Boxes[0].Text.find("Check on " + std::to_string(c.row) + " row"), std::string::npos)
            << rec.Boxes[0].Text;
        const std::string log_line = " Error at Column(Open_QUELM3D_Q3DSIF) -" + std::to_string(c.row);
        EXPECT_NE(std::find(log.begin(), log.end(), log_line), log.end());
        Expect_Same(before, PM3D.SIF);
    }
}

// Codes 0, 8 and -3 name no workpiece, yet a control line of seven numbers may still follow the
// header. The reader has to drop it when it is there and must not swallow the die count when it is
// not. The checks on nDie and the material name after each read show that it kept its place.
TEST_F(Q3DSIF_Reader, header_without_workpiece_drops_a_following_control_line_of_any_writer) {
    struct Case {
        const char* header;
        bool control_line; // the control line after the header is kept in the file
    };
    const Case cases[] = {
        {"       1       0       0", true},  {"       1       8       0", true},
        {"       1      -3       0", true},  {"       1       0       0", false},
        {"       1      75       0", false}, // kind 7 from a sub-kind code: one record without lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.header << (c.control_line ? " with" : " without"));
        std::vector<std::string> lines = Small_File();
        lines[1] = c.header;
        if (!c.control_line) lines.erase(lines.begin() + 3);
        Q3DSIF_Reset();
        PM3D.SCF.Version = 60;
        // Code 75 splits into kind 7 and sub-kind 5, just as 63 stands for kind 6 and sub-kind 3.
        // It still announces one record, so the control line belongs to that record and is kept,
        // while the file's Workpiece_Kind falls back to 0.
        if (std::string(c.header).find("75") != std::string::npos) {
            // One record of an unknown kind: its control line is the one the file holds.
            lines.insert(lines.begin() + 3, "       2       3       4       5       6       7       8");
            ASSERT_TRUE(Read(lines));
            ASSERT_EQ(PM3D.SIF.nWorkpiece, 1);
            EXPECT_EQ(PM3D.SIF.Workpiece_Kind, 0);
            EXPECT_EQ(PM3D.SIF.Workpiece_Data(1).Kind, 7);
            // Ctrl counts from 0 and holds the seven numbers of the control line, here 2 to 8, so
            // entry 6 is the last of them.
            EXPECT_EQ(PM3D.SIF.Workpiece_Data(1).Ctrl[6], 8);
        } else {
            ASSERT_TRUE(Read(lines));
            EXPECT_EQ(PM3D.SIF.nWorkpiece, 0);
            EXPECT_EQ(PM3D.SIF.Workpiece_Kind, 0);
        }
        ASSERT_EQ(PM3D.SIF.nDie, 1);
        EXPECT_EQ(PM3D.SIF.Die_Data(1).Material_Name.View(), "SKD61");
    }
}

TEST_F(Q3DSIF_Reader, workpiece_list_reads_records_with_and_without_their_index_line) {
    // Three records: kind 4 with "i Kind", a record written as its control line alone, and a
    // kind 2 record with its geometry.
    std::vector<std::string> lines = Small_File();
    // Code 10300 announces a list of three records, and every record but the second starts with a
    // line giving its number and kind.
    lines[1] = "       1   10300       0";
    lines.erase(lines.begin() + 3);
    lines.insert(lines.begin() + 3, {
                                        "       1       4",
                                        "       1     100     100     100      20      20      20",
                                        "       2       2       2       2       2       2       2",
                                        "       3       2",
                                        "         5.00000000E+00        round bar",
                                        "       1 0.5 0.25",
                                        "         0.0 0.0 0.0",
                                        "         1.0 0.0 0.0",
                                        "         0.0 1.0 0.0",
                                        "       3       3       3       3       3       3       3",
                                    });
    ASSERT_TRUE(Read(lines)) << (rec.Boxes.empty() ? "" : rec.Boxes[0].Text);
    const PM3D_SIF& sif = PM3D.SIF;
    ASSERT_EQ(sif.nWorkpiece, 3);
    EXPECT_EQ(sif.Workpiece_Data(1).Kind, 4);
    EXPECT_EQ(sif.Workpiece_Data(1).Ctrl[1], 100);
    // The second record's line begins with 2 2, which would also pass for an index line of record
    // 2 with kind 2. Its seven numbers make it a control line, so the kind stays 0 and all seven
    // values land in Ctrl.
    EXPECT_EQ(sif.Workpiece_Data(2).Kind, 0);
    EXPECT_EQ(sif.Workpiece_Data(2).Ctrl[6], 2);
    EXPECT_EQ(sif.Workpiece_Data(3).Kind, 2);
    EXPECT_EQ(sif.Workpiece_Data(3).Dim0, 5.0);
    EXPECT_EQ(sif.Workpiece_Data(3).Name.View(), "round bar");
    // The frame is three lines of three numbers stored in sequence from 0, so entry 7 is the
    // middle number of the third line, 0.0 1.0 0.0.
    EXPECT_EQ(sif.Workpiece_Data(3).Frame[7], 1.0);
    EXPECT_EQ(sif.Workpiece_Data(3).Ctrl[0], 3);
    ASSERT_EQ(sif.nDie, 1);
    EXPECT_EQ(sif.Die_Data(1).Name.View(), "upper die");

    // A record's index line that names another record is refused at that line.
    lines[6] = "       2       2";
    Q3DSIF_Reset();
    PM3D.SCF.Version = 60;
    EXPECT_FALSE(Read(lines));
    // The first read succeeded and the list of boxes was not cleared, so the last box is the one
    // of the second read. Statement 5 is the index line: the header, two lines of record 1 and one
    // line of record 2 come before it.
    ASSERT_FALSE(rec.Boxes.empty());
    EXPECT_NE(rec.Boxes.back().Text.find("Check on 5 row"), std::string::npos) << rec.Boxes.back().Text;
}

TEST_F(Q3DSIF_Reader, newer_version_is_refused_without_reading) {
    // The sample is deliberately left without a fix-up here, so the comparison at the end would
    // also notice a fix-up run by the refused call.
    PM3D.SIF = Sample_SIF();
    const PM3D_SIF before = PM3D.SIF;
    PM3D.SCF.Version = 61;
    const std::string path = Temp_File("q3dsif_newer.q3dsif", Q3dsif_Reader_Join(Small_File()));
    EXPECT_FALSE(Open_QUELM3D_Q3DSIF(path, "R"));
    std::filesystem::remove(path);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Q3DSCF is HIGHER than current version");
    EXPECT_EQ(PM3D.SCF.Version, 61);
    // Neither read nor completed: the record is exactly as before, references included.
    Expect_Same(before, PM3D.SIF);
}

TEST_F(Q3DSIF_Reader, other_modes_do_nothing) {
    PM3D.SIF = Sample_SIF();
    const std::string path = Temp_File("q3dsif_mode.q3dsif", "keep");
    // Mode letters are case-sensitive: "r" does not read. The four bytes of the file and the
    // unchanged die count show that neither a write nor a read took place.
    EXPECT_FALSE(Open_QUELM3D_Q3DSIF(path, "r"));
    EXPECT_FALSE(Open_QUELM3D_Q3DSIF(path, "X"));
    EXPECT_EQ(PM3D.SIF.nDie, -8);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(std::filesystem::file_size(path), 4u);
    std::filesystem::remove(path);
}

} // namespace

TEST_F(Q3DSIF_Reader, table_rows_go_where_their_numbers_put_them) {
    // A coupled run: the workpiece heat tables after the workpiece, the die's heat tables and heat
    // line after its material line, each table written last row first.
    std::vector<std::string> lines = Small_File();
    lines[1] = "       2       4       0";
    // The die's lines go in before the workpiece tables, because inserting at index 5 first would
    // move index 27.
    lines.insert(lines.begin() + 27, {
                                         "       2",
                                         "       2 500.0 0.03",
                                         "       1 20.0 0.02",
                                         "       2",
                                         "       2 500.0 4.5",
                                         "       1 20.0 3.5",
                                         "",
                                         "       1 0.005        die heat",
                                     });
    lines.insert(lines.begin() + 5, {
                                        "       3",
                                        "       3 900.0 0.033",
                                        "       1 20.0 0.016",
                                        "       2 500.0 0.025",
                                        "",
                                        "       1",
                                        "       1 20.0 3.6",
                                    });
    ASSERT_TRUE(Read(lines)) << (rec.Boxes.empty() ? "" : rec.Boxes[0].Text);
    const PM3D_SIF& sif = PM3D.SIF;
    ASSERT_EQ(sif.nMat_Table1, 3);
    // The rows arrive as 3, 1, 2 and each begins with its row number, so 20.0 ends up in row 1
    // although it is read second.
    EXPECT_EQ(sif.Mat_Table1_X(1), 20.0);
    EXPECT_EQ(sif.Mat_Table1_X(2), 500.0);
    EXPECT_EQ(sif.Mat_Table1_Y(3), 0.033);
    EXPECT_EQ(sif.Mat_Table2_Y(1), 3.6);
    const Q3DSIF_Die& d = sif.Die_Data(1);
    EXPECT_EQ(d.Mat1_X(1), 20.0);
    EXPECT_EQ(d.Mat1_Y(2), 0.03);
    EXPECT_EQ(d.Mat2_Y(1), 3.5);
    EXPECT_EQ(d.Heat_Name.View(), "die heat");

    // A row number outside its table is refused at that row: the third read of the first table.
    lines[7] = "       4 20.0 0.016";
    Q3DSIF_Reset();
    PM3D.SCF.Version = 60;
    rec.Boxes.clear();
    EXPECT_FALSE(Read(lines));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("Check on 5 row"), std::string::npos) << rec.Boxes[0].Text;
}
