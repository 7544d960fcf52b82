/*
 * Writes PM3D_SIF records with Open_QUELM3D_Q3DSIF, reads them back and compares the result with
 * what a read should give. A read does not return the written record unchanged, so As_Read first
 * turns the original into the expected form. Two tests also compare the start of the text or all
 * of it, which catches an error that writer and reader share. The last tests cover saving that
 * goes wrong: a failed replacement of the file, and a record whose counts do not fit its lists.
 */
#include "files/q3dsif_access.h"
#include "model/assembly/q3dsif_fix_up.h"
#include "model/records/process_settings.h"
#include "platform/fatal.h"
#include "platform/folders.h"
#include "platform/recorder.h"
#include "tests/files/q3dsif_fixture.h"
#include "tests/platform/failing_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace q3dsif_test;

namespace {

class Q3DSIF_Round_Trip : public ::testing::Test {
protected:
    void SetUp() override { Q3DSIF_Reset(); }
    void TearDown() override { Q3DSIF_Reset(); }

    // Writes `sif` through the file routine, empties the record and reads the file back.
    PM3D_SIF Save_And_Open(const PM3D_SIF& sif, const std::string& name) {
        // The process number in the name keeps test programs running at the same time from using
        // each other's file.
        const std::string path = Temp_Folder() + std::to_string(::getpid()) + "_" + name;
        PM3D.SIF = sif;
        // An older version is set on purpose: the write has to raise it to 60, which is also a
        // version the following read accepts.
        PM3D.SCF.Version = 33;
        EXPECT_TRUE(Open_QUELM3D_Q3DSIF(path, "W"));
        EXPECT_EQ(PM3D.SCF.Version, 60);
        // Empties the record between the two calls, so that nothing left over from the write can
        // pass for data that was read.
        Q3DSIF_Free_Stages();
        EXPECT_TRUE(Open_QUELM3D_Q3DSIF(path, "R"));
        std::filesystem::remove(path);
        return PM3D.SIF;
    }

    Scoped_Hook_Recorder rec;
};

// What a read gives back of a written record: dies keep their index negated, the hammer counts
// their defaults, and the fix-up has run.
PM3D_SIF As_Read(PM3D_SIF sif) {
    // Works on its own copy of the record. Press kind 3 is the hammer, and a count of zero or less
    // becomes 10 or 5, while a positive count is kept.
    for (Q3DSIF_Die& d : sif.Die_Data) {
        d.Index = -d.Index;
        if (d.Press_Kind == 3) {
            if (d.Press_N1 <= 0) d.Press_N1 = 10;
            if (d.Press_N2 <= 0) d.Press_N2 = 5;
        }
    }
    // The fix-up works on the global record, so that one is moved aside and put back afterwards.
    // This makes the function usable next to Save_And_Open in one argument list, where the order
    // of evaluation is not fixed.
    PM3D_SIF kept = std::move(PM3D.SIF);
    PM3D.SIF = std::move(sif);
    Q3DSIF_Fix_Up();
    PM3D_SIF out = std::move(PM3D.SIF);
    PM3D.SIF = std::move(kept);
    return out;
}

// The die material tables and heat data, which only a coupled run carries.
void Drop_Coupled_Die_Data(Q3DSIF_Die& d) {
    d.nMat_Row1 = d.nMat_Row2 = 0;
    d.Mat1_X.Free();
    d.Mat1_Y.Free();
    d.Mat2_X.Free();
    d.Mat2_Y.Free();
    d.Heat_Name.Clear();
    d.Heat_Name_Set = 0;
    // Heat_Int goes to 1 and not to 0, since this is the value expected in a die that was read
    // without heat data.
    d.Heat_Int = 1;
    d.Heat_Value = 0;
}

TEST_F(Q3DSIF_Round_Trip, every_workpiece_kind_press_kind_and_die_type_reads_back_field_by_field) {
    const PM3D_SIF sample = Sample_SIF();
    const PM3D_SIF read = Save_And_Open(sample, "q3dsif_round_trip_all.q3dsif");
    Expect_Same(As_Read(sample), read);
    EXPECT_TRUE(rec.Boxes.empty());
    // The fix-up cleared the references of the still dies and kept those of the moving ones.
    EXPECT_EQ(read.Die_Data(7).Ref[1], 0.0);
    EXPECT_EQ(read.Die_Data(1).Ref[1], 1.25);
    EXPECT_EQ(read.Symmetry_Data(1).Model_Ref[0], 0.0);
    EXPECT_EQ(read.Symmetry_Data(2).Model_Ref[0], 2.0);
}

// Kind 6 and sub-kind 3 are joined into the code 63 in the header. The sample dies carry coupled
// data, which a run with Problem 1 does not write, so it is dropped first; otherwise the record
// read back could not match.
TEST_F(Q3DSIF_Round_Trip, forming_run_with_one_sub_kind_workpiece_writes_its_code_and_reads_back) {
    const PM3D_SIF sample = Sample_SIF();
    PM3D_SIF sif;
    sif.Problem = 1;
    sif.nWorkpiece = 1;
    sif.Workpiece_Kind = 6;
    sif.Workpiece_Subkind = 3;
    sif.Workpiece_Data.Alloc(1);
    sif.Workpiece_Data(1) = sample.Workpiece_Data(6);
    sif.nDie = 2;
    sif.Die_Data.Alloc(2);
    sif.Die_Data(1) = sample.Die_Data(1);
    sif.Die_Data(2) = sample.Die_Data(4);
    for (Q3DSIF_Die& d : sif.Die_Data) Drop_Coupled_Die_Data(d);

    const std::string text = Write_Text(sif);
    // 28 characters are the empty first line with its CR LF, three numbers of eight columns each,
    // and the CR LF after them.
    EXPECT_EQ(text.substr(0, 28), "\r\n       1      63       0\r\n");
    // The hammer's missing counts are written as their defaults.
    EXPECT_NE(text.find("      10       5\r\n"), std::string::npos);

    Expect_Same(As_Read(sif), Save_And_Open(sif, "q3dsif_round_trip_one.q3dsif"));
}

TEST_F(Q3DSIF_Round_Trip, zero_one_and_several_workpieces_read_back_by_their_header_code) {
    const PM3D_SIF sample = Sample_SIF();
    struct Case {
        std::vector<int> from;  // sample workpieces, in order
        std::int32_t kind;      // Workpiece_Kind of the record written
        std::string header;     // the header line written
        std::int32_t kind_read; // Workpiece_Kind read back
    };
    const Case cases[] = {
        {{}, 0, "       1       0       0", 0},
        {{5, 4}, 10200, "       1   10200       0", 10200},
        {{1}, 1, "       1       1       0", 1},
        // A single workpiece without a kind has no geometry: code 0, its control line, which is read
        // and dropped.
        {{4}, 0, "       1       0       0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        PM3D_SIF sif;
        sif.Problem = 1;
        sif.Workpiece_Kind = c.kind;
        sif.nWorkpiece = static_cast<std::int32_t>(c.from.size());
        sif.Workpiece_Data.Alloc(sif.nWorkpiece);
        for (int i = 1; i <= sif.nWorkpiece; ++i)
            sif.Workpiece_Data(i) = sample.Workpiece_Data(c.from[i - 1]);
        // The sample workpiece brings its own kind, which has to be cleared to make the record one
        // without geometry.
        if (c.kind == 0 && sif.nWorkpiece == 1) sif.Workpiece_Data(1).Kind = 0;
        sif.nDie = 1;
        sif.Die_Data.Alloc(1);
        sif.Die_Data(1) = sample.Die_Data(2);
        Drop_Coupled_Die_Data(sif.Die_Data(1));

        const std::string text = Write_Text(sif);
        EXPECT_EQ(text.substr(2, c.header.size() + 2), c.header + "\r\n");
        PM3D_SIF expected = As_Read(sif);
        expected.Workpiece_Kind = c.kind_read;
        // Header code 0 means no workpiece to the reader, so the single record written does not
        // come back, and the expected record must lose both its count and its data.
        if (c.kind == 0 && sif.nWorkpiece == 1) {
            expected.nWorkpiece = 0;
            expected.Workpiece_Data.Free();
        }
        Expect_Same(expected, Save_And_Open(sif, "q3dsif_round_trip_count.q3dsif"));
    }
}

TEST_F(Q3DSIF_Round_Trip, kind_4_run_without_dies_writes_the_exact_text) {
    PM3D_SIF sif;
    sif.nWorkpiece = 1;
    sif.Workpiece_Kind = 4;
    sif.Workpiece_Data.Alloc(1);
    sif.Workpiece_Data(1).Kind = 4;
    const std::int32_t ctrl[7] = {1, 100, 100, 100, 20, 20, 20};
    std::copy(ctrl, ctrl + 7, sif.Workpiece_Data(1).Ctrl);

    sif.Problem = 1;
    std::int32_t row = 0;
    EXPECT_EQ(Write_Text(sif, &row), Lines({"", "       1       4       0", "",
                                            "       1     100     100     100      20      20      20", "",
                                            "", "       0", "", "", "", "       0", ""}));
    // The row counter of the writer counts text lines, blank ones included: the list above has 12
    // entries. The row in a reader's message counts read statements instead.
    EXPECT_EQ(row, 12);

    // A coupled run adds the two workpiece heat tables ahead of the die count. Both are empty
    // here, so two more lines holding 0 appear, each followed by a blank line.
    sif.Problem = 2;
    EXPECT_EQ(
        Write_Text(sif),
        Lines({"", "       2       4       0", "", "       1     100     100     100      20      20      20",
               "", "       0", "", "       0", "", "       0", "", "", "", "       0", ""}));
}

TEST_F(Q3DSIF_Round_Trip, a_failed_save_keeps_the_old_file) {
    const std::filesystem::path folder =
        std::filesystem::path(Temp_Folder()) / ("q3dsif_failed_save_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process number may have left, since the number of
    // files in this folder is checked below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "case.q3dsif").string();

    PM3D.SIF = Sample_SIF();
    ASSERT_TRUE(Open_QUELM3D_Q3DSIF(path, "W"));
    std::stringstream before;
    before << std::ifstream(path, std::ios::binary).rdbuf();

    // Changes what would be written, so that a second save reaching the file would show up as
    // different bytes.
    PM3D.SIF.Problem = 1;
    {
        // The failure is confined to this block, so replacing files works again for whatever
        // follows.
        Failing_Replace fail(Replace_Step::Rename);
        EXPECT_FALSE(Open_QUELM3D_Q3DSIF(path, "W"));
    }
    EXPECT_FALSE(rec.Boxes.empty());
    // One entry means that the old file is there and no half-finished new one was left beside it.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);

    std::stringstream after;
    after << std::ifstream(path, std::ios::binary).rdbuf();
    EXPECT_EQ(before.str(), after.str());
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

TEST(Q3DSIF_Write_Check, a_mesh_list_shorter_than_its_count_stops_the_write) {
    PM3D_SIF sif = Sample_SIF();
    // Nine nodes need 27 coordinates where 12 are held. The write must stop with the fatal error
    // instead of running past the end of the list.
    sif.Die_Data(1).nNode = 9; // four coordinates triples held
    EXPECT_THROW(Write_Text(sif), Fatal_Stop_Error);
    // This test has no fixture to reset the global record for it.
    Q3DSIF_Reset();
}

} // namespace
