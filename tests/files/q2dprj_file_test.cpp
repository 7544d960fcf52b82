/*
 * Saves and reads the .q2dprj and .q2dslf files through Open_QUELM2D_Q2DPRJ and
 * Open_QUELM2D_Q2DSLF in a scratch folder. A write takes the member names from save slots 4 to 7
 * and its first two lines from the problem and the dies; a successful read sets the problem,
 * File_Kind and slots 2 to 8 of both name tables. These records are global, so the test class
 * resets the names around a test and puts the saved problem back. Boxes go to a
 * Scoped_Hook_Recorder and log lines to log_, which tells a silent refusal from a reported one.
 */
#include "files/q2dprj_file.h"

#include "model/records/process_settings.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

File_Name_Entry& Q2dprj_File_Open_Slot(int s) { return File_Names.Table[FILE_NAME_TABLE_PROJECT][s]; }
File_Name_Entry& Q2dprj_File_Save_Slot(int s) { return File_Names.Table[2][s]; }

class Q2DPRJ_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The name tables are global, so a test must not start with names that another test left
        // in them.
        File_Names_Reset(0);
        saved_problem_ = PRJ_Scratch.Info.Problem;
        Log_Capture(&log_);
    }
    void TearDown() override {
        // The capture was given the address of log_, a member of this object, so it is ended
        // before the object is destroyed.
        Log_Capture(nullptr);
        File_Names_Reset(0);
        // The dies and the stage count live in the global PM2D and would otherwise still be
        // counted by a later save.
        PM2D.SIF.Die_Data.Free();
        PM2D.SIF.nDie = 0;
        PM2D.SCF.nStage = 0;
        PRJ_Scratch.Info.Problem = saved_problem_;
    }
    // Fills slot 1 of the open table with the chosen file. The tests do this before a read that
    // should succeed, because slots 2, 3 and 8 are expected to carry the chosen base name with
    // other extensions.
    void Choose(const std::string& name) {
        Q2dprj_File_Open_Slot(1).Name.Set(name);
        Q2dprj_File_Open_Slot(1).Folder.Set(dir_.Folder());
        Q2dprj_File_Open_Slot(1).Flag = 1;
    }
    void Save_Members(const std::string& base) {
        const char* ext[] = {"q2dscf", "q2dsif", "q2dsrf", "q2dspf"};
        for (int s = 4; s <= 7; ++s) {
            Q2dprj_File_Save_Slot(s).Name.Set(base + "." + ext[s - 4]);
            Q2dprj_File_Save_Slot(s).Folder.Set(dir_.Folder());
            Q2dprj_File_Save_Slot(s).Flag = 1;
        }
    }
    // Dies of the 2-D process model: the stage of each, over `stages` stages.
    static void Dies(const std::vector<int>& stage_of_die, int stages) {
        PM2D.SCF.nStage = stages;
        const int n = static_cast<int>(stage_of_die.size());
        PM2D.SIF.nDie = n;
        PM2D.SIF.Die_Data.Resize(n);
        // Die_Data counts from 1 and the vector from 0, so die k takes element k - 1. An empty
        // vector leaves nDie at 0 and skips the loop.
        for (int k = 1; k <= n; ++k) PM2D.SIF.Die_Data(k).Stage_No = stage_of_die[k - 1];
    }

    Scratch_Folder dir_{"q2dprj_file"};
    std::vector<std::string> log_;
    std::int32_t saved_problem_ = 0;
};

TEST_F(Q2DPRJ_File_Test, ProjectAndListFilesWriteTheSameLinesAndReadBack) {
    Scoped_Hook_Recorder rec;
    Save_Members("Ring");
    PRJ_Scratch.Info.Problem = 2;
    Dies({1, 2, 2, 1, 2}, 2); // the largest stage holds three dies
    ASSERT_TRUE(Open_QUELM2D_Q2DPRJ(dir_.Path("Ring.q2dprj"), "W"));
    ASSERT_TRUE(Open_QUELM2D_Q2DSLF(dir_.Path("Ring.q2dslf"), "W"));
    const std::string expected =
        "4\r\nc\r\nRing.q2dscf\r\nRing.q2dsif\r\nRing.q2dsrf\r\nRing.q2dspf\r\n3\r\n";
    EXPECT_EQ(Read_Raw(dir_.Path("Ring.q2dprj")), expected);
    EXPECT_EQ(Read_Raw(dir_.Path("Ring.q2dslf")), expected) << "the list file equals the project file";
    EXPECT_EQ(File_Names.File_Kind, 1);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());

    for (const char* file : {"Ring.q2dprj", "Ring.q2dslf"}) {
        // The names are cleared and the problem set to 1 before each read, so the values checked
        // below can come only from the file and from the chosen name.
        File_Names_Reset(0);
        PRJ_Scratch.Info.Problem = 1;
        Choose(file);
        const bool read = std::string(file).ends_with("q2dprj") ? Open_QUELM2D_Q2DPRJ(dir_.Path(file), "R")
                                                                : Open_QUELM2D_Q2DSLF(dir_.Path(file), "R");
        ASSERT_TRUE(read) << file;
        EXPECT_EQ(PRJ_Scratch.Info.Problem, 3) << file;
        EXPECT_EQ(File_Names.File_Kind, 1);
        const char* names[] = {"Ring.q2dprj", "Ring.sh",     "Ring.q2dscf", "Ring.q2dsif",
                               "Ring.q2dsrf", "Ring.q2dspf", "Ring.q2dslf"};
        // Slot 2 is the project file and slot 8 the list file whichever of the two was read. The
        // save table must match the open table, so that a later save goes to the same files.
        for (int s = 2; s <= 8; ++s) {
            EXPECT_EQ(Q2dprj_File_Open_Slot(s).Name.View(), names[s - 2]) << file << " " << s;
            EXPECT_EQ(Q2dprj_File_Open_Slot(s).Folder.View(), dir_.Folder()) << s;
            EXPECT_EQ(Q2dprj_File_Open_Slot(s).Flag, 1) << s;
            EXPECT_TRUE(Q2dprj_File_Save_Slot(s).Name == Q2dprj_File_Open_Slot(s).Name) << s;
            EXPECT_TRUE(Q2dprj_File_Save_Slot(s).Folder == Q2dprj_File_Open_Slot(s).Folder) << s;
            EXPECT_EQ(Q2dprj_File_Save_Slot(s).Flag, 1) << s;
        }
    }
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(Q2DPRJ_File_Test, EveryCoupledAnalysisCountsItsBodies) {
    struct Case {
        int problem;
        std::vector<int> die_stages;
        int stages;
        const char* head; // lines 1 and 2
        int read_back;
    };
    const Case cases[] = {
        {1, {1, 1, 1}, 1, "1\r\nf\r\n", 1},    // a flow analysis is "1", "f" whatever the stages hold
        {2, {1, 1}, 1, "3\r\nc\r\n", 3},       // coupled workpiece: counted too
        {2, {}, 0, "1\r\nc\r\n", 2},           // no stages: largest count 0
        {3, {1, 2}, 2, "2\r\nc\r\n", 3},       // one die per stage
        {3, {1, 3, 9, 1}, 1, "3\r\nc\r\n", 3}, // dies outside the stages are not counted
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        File_Names_Reset(0);
        Save_Members("ring");
        PRJ_Scratch.Info.Problem = c.problem;
        Dies(c.die_stages, c.stages);
        ASSERT_TRUE(Open_QUELM2D_Q2DSLF(dir_.Path("ring.q2dslf"), "W")) << c.problem;
        // Six characters cover the first two lines: one digit or letter and a CR LF for each.
        EXPECT_EQ(Read_Raw(dir_.Path("ring.q2dslf")).substr(0, 6), c.head) << c.problem;
        Choose("ring.q2dslf");
        ASSERT_TRUE(Open_QUELM2D_Q2DSLF(dir_.Path("ring.q2dslf"), "R")) << c.problem;
        EXPECT_EQ(PRJ_Scratch.Info.Problem, c.read_back) << c.problem;
        EXPECT_TRUE(rec.Boxes.empty());
    }
}

TEST_F(Q2DPRJ_File_Test, ReadingTakesTheLetterAndTheNamesAsTheyStand) {
    struct Case {
        const char* what;
        std::string content;
        int problem;
        const char* scf_name;
    };
    const Case cases[] = {
        {"C", "2\nC\nA.Q2DSCF\nb\nc\nd\n3\n", 3, "A.Q2DSCF"},
        {" c ", "1\n c \na\nb\nc\nd\n", 2, "a"},
        {"coupled", "2\ncoupled\na\nb\nc\nd\n", 1, "a"},
        {"x", "2\nx\na\nb\nc\nd\n", 1, "a"},
        {"empty letter", "2\n\n  other.q2dscf  \nb\nc\nd\n", 1, "other.q2dscf"},
        {"empty name", "2\nc\n   \nb\nc\nd\n", 3, ""},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        File_Names_Reset(0);
        Choose("case"); // no point: the members are still "case.<extension>"
        Write_Raw(dir_.Path("case"), c.content);
        ASSERT_TRUE(Open_QUELM2D_Q2DPRJ(dir_.Path("case"), "R")) << c.what;
        EXPECT_EQ(PRJ_Scratch.Info.Problem, c.problem) << c.what;
        EXPECT_EQ(Q2dprj_File_Open_Slot(4).Name.View(), c.scf_name) << c.what;
        EXPECT_EQ(Q2dprj_File_Open_Slot(2).Name.View(), "case.q2dprj") << c.what;
        EXPECT_EQ(Q2dprj_File_Open_Slot(8).Name.View(), "case.q2dslf") << c.what;
        EXPECT_TRUE(rec.Boxes.empty()) << c.what;
    }
}

TEST_F(Q2DPRJ_File_Test, MalformedFilesAreRefusedWithTheRowAndTheTablesStay) {
    // The row is the line that could not be used. A file of five lines fails at row 6, the first
    // missing one, and the name with a parent folder stands on row 4 as the second member.
    struct Case {
        const char* what;
        std::string content;
        int row;
    };
    const Case cases[] = {
        {"five lines", "1\nc\na\nb\nc\n", 6},
        {"first line not a number", "c\nc\na\nb\nc\nd\n3\n", 1},
        {"name leading out of the folder", "1\nc\na\n..\\b\nc\nd\n", 4},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        log_.clear();
        File_Names_Reset(0);
        Choose("old.q2dprj");
        // Each slot gets a name of its own, and File_Kind and the problem get values that a
        // successful read would replace, so a partly applied read shows up below.
        for (int s = 2; s <= 8; ++s) {
            Q2dprj_File_Open_Slot(s).Name.Set("open" + std::to_string(s));
            Q2dprj_File_Save_Slot(s).Name.Set("save" + std::to_string(s));
        }
        File_Names.File_Kind = 7;
        PRJ_Scratch.Info.Problem = 2;
        // The copy is taken after the marker values are set and before the read, so it is the
        // state that a refused read has to leave.
        const File_Names_Module before = File_Names;
        const std::string path = dir_.Path("bad.q2dprj");
        Write_Raw(path, c.content);
        EXPECT_FALSE(Open_QUELM2D_Q2DPRJ(path, "R")) << c.what;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("Q2DPRJ", path, c.row)) << c.what;
        EXPECT_EQ(rec.Boxes[0].Style, 8208u);
        ASSERT_EQ(log_.size(), 1u) << c.what;
        EXPECT_EQ(log_[0], " Error at Column(Open_QUELM2D_Q2DPRJ) -" + std::to_string(c.row)) << c.what;
        EXPECT_EQ(PRJ_Scratch.Info.Problem, 2) << c.what;
        EXPECT_EQ(File_Names.File_Kind, 7) << c.what;
        for (int t = 1; t <= 2; ++t) {
            for (int s = 0; s < FILE_NAME_ENTRIES; ++s) {
                EXPECT_TRUE(File_Names.Table[t][s].Name == before.Table[t][s].Name) << c.what << " " << s;
                EXPECT_EQ(File_Names.Table[t][s].Flag, before.Table[t][s].Flag) << c.what << " " << s;
            }
        }
    }
    Scoped_Hook_Recorder rec;
    // One line makes the list file fail at row 2. Box and log must name Q2DSLF here, which shows
    // that the two entry points report under their own names. log_ still holds a line from the
    // loop, hence back().
    Write_Raw(dir_.Path("bad.q2dslf"), "1\n");
    EXPECT_FALSE(Open_QUELM2D_Q2DSLF(dir_.Path("bad.q2dslf"), "R"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("Q2DSLF", dir_.Path("bad.q2dslf"), 2));
    EXPECT_EQ(log_.back(), " Error at Column(Open_QUELM2D_Q2DSLF) -2");
}

TEST_F(Q2DPRJ_File_Test, AFailedSaveKeepsTheOldFile) {
    Save_Members("plate");
    PRJ_Scratch.Info.Problem = 1;
    const std::string path = dir_.Path("plate.q2dprj");
    Write_Raw(path, "old content\r\n");
    {
        Scoped_Hook_Recorder rec;
        // The mode is case sensitive: "w" is refused without a box and must leave the file alone.
        EXPECT_FALSE(Open_QUELM2D_Q2DPRJ(path, "w"));
        EXPECT_TRUE(rec.Boxes.empty());
    }
    Scoped_Hook_Recorder rec;
    {
        // The failure is forced at the rename, when the new content has already been prepared. The
        // old project file must survive it, and a list file that did not exist before must not
        // appear. The inner block limits the forced failure to these two saves.
        Failing_Replace fail(Replace_Step::Rename);
        EXPECT_FALSE(Open_QUELM2D_Q2DPRJ(path, "W"));
        EXPECT_FALSE(Open_QUELM2D_Q2DSLF(dir_.Path("plate.q2dslf"), "W"));
    }
    EXPECT_EQ(rec.Boxes.size(), 2u) << "each failure is shown";
    EXPECT_EQ(Read_Raw(path), "old content\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir_.Path("plate.q2dslf")));
}

} // namespace
