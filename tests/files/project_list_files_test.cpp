/*
 * Checks the reading and writing of the project file and the list file, which share one text form
 * of seven lines: a count, a letter, four member names and a closing 0. A write takes the names
 * from the save table and the analysis kind and dies from PRJ_Scratch and PM3D; a read fills both
 * name tables and sets the kind again. All of this is global state, so the fixture resets it
 * around each test. Boxes and log lines are captured, so a test can also demand that a call stays
 * silent.
 */
#include "files/project_list_files.h"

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

// Hands out a reference into the global table, so tests both prepare and inspect through it. Slot
// 1 is the chosen file; a read fills 2 (project), 3 (batch), 4 to 7 (the four members) and 8 (list
// file).
File_Name_Entry& Open_Slot(int s) { return File_Names.Table[FILE_NAME_TABLE_PROJECT][s]; }
File_Name_Entry& Save_Slot(int s) { return File_Names.Table[2][s]; }

class Project_List_Files_Test : public ::testing::Test {
protected:
    void SetUp() override {
        File_Names_Reset(0);
        Q3DSIF_Reset();
        // Kept here and put back in TearDown, so the analysis kind a test sets does not reach
        // tests that run later.
        saved_problem_ = PRJ_Scratch.Info.Problem;
        Log_Capture(&log_);
    }
    void TearDown() override {
        // The capture was given the address of log_, which dies with the fixture, so it has to be
        // detached before that.
        Log_Capture(nullptr);
        File_Names_Reset(0);
        Q3DSIF_Reset();
        PRJ_Scratch.Info.Problem = saved_problem_;
    }
    // The project file as the open command chooses it.
    void Choose(const std::string& name) {
        // Only slot 1 is filled: the read has to derive the other names and folders from it and
        // from the file's lines.
        Open_Slot(1).Name.Set(name);
        Open_Slot(1).Folder.Set(dir_.Folder());
        Open_Slot(1).Flag = 1;
    }
    // Save members as the save command builds them.
    void Save_Members(const std::string& base) {
        const char* ext[] = {"q3dscf", "q3dsif", "q3dsrf", "q3dspf"};
        for (int s = 4; s <= 7; ++s) {
            Save_Slot(s).Name.Set(base + "." + ext[s - 4]);
            Save_Slot(s).Folder.Set(dir_.Folder());
            Save_Slot(s).Flag = 1;
        }
    }
    // Dies of the simulation model: the stage of each, over `stages` stages.
    static void Dies(std::vector<int> stage_of_die, int stages, bool with_flash = false) {
        PM3D.SCF.nStage = stages;
        const int n = static_cast<int>(stage_of_die.size());
        // A negative count marks a model with flash: four dies are stored as -4, while four
        // records are still allocated.
        PM3D.SIF.nDie = with_flash ? -n : n;
        PM3D.SIF.Die_Data.Resize(n);
        // The records count from 1 and the vector from 0, hence k - 1.
        for (int k = 1; k <= n; ++k) PM3D.SIF.Die_Data(k).Stage = stage_of_die[k - 1];
    }

    Scratch_Folder dir_{"project_list_files"};
    std::vector<std::string> log_;
    std::int32_t saved_problem_ = 0;
};

TEST_F(Project_List_Files_Test, ProjectAndListFilesWriteTheSevenLinesAndReadBack) {
    Scoped_Hook_Recorder rec;
    Save_Members("plate");
    PRJ_Scratch.Info.Problem = 3;
    // The expected first line is 4: the three dies of stage 1 plus one. Neither the stage 2 die
    // nor the flash sign adds to it.
    Dies({1, 1, 2, 1}, 2, true); // three dies in stage 1 and one in stage 2, with flash
    ASSERT_TRUE(Open_QUELM3D_Q3DPRJ(dir_.Path("plate.q3dprj"), "W"));
    ASSERT_TRUE(Open_QUELM3D_Q3DSLF(dir_.Path("plate.q3dslf"), "W"));
    const std::string expected =
        "4\r\nc\r\nplate.q3dscf\r\nplate.q3dsif\r\nplate.q3dsrf\r\nplate.q3dspf\r\n0\r\n";
    EXPECT_EQ(Read_Raw(dir_.Path("plate.q3dprj")), expected);
    EXPECT_EQ(Read_Raw(dir_.Path("plate.q3dslf")), expected) << "the list file equals the project file";
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());
    for (const auto& p : rec.Progress_Calls) EXPECT_EQ(p.Code, PROGRESS_CLOSE) << "no progress caption";

    // Open as a fresh run would: only the chosen file is known.
    File_Names_Reset(0);
    // Differs from the 3 that was saved, so the 3 checked after the read can only come from the
    // file's letter c and count 4.
    PRJ_Scratch.Info.Problem = 1;
    Choose("plate.q3dprj");
    ASSERT_TRUE(Open_QUELM3D_Q3DPRJ(dir_.Path("plate.q3dprj"), "R"));
    EXPECT_EQ(PRJ_Scratch.Info.Problem, 3);
    EXPECT_EQ(File_Names.File_Kind, 1);
    const char* names[] = {"plate.q3dprj", "plate.sh",     "plate.q3dscf", "plate.q3dsif",
                           "plate.q3dsrf", "plate.q3dspf", "plate.q3dslf"};
    for (int s = 2; s <= 8; ++s) {
        EXPECT_EQ(Open_Slot(s).Name.View(), names[s - 2]) << s;
        EXPECT_EQ(Open_Slot(s).Folder.View(), dir_.Folder()) << s;
        EXPECT_EQ(Open_Slot(s).Flag, 1) << s;
        EXPECT_TRUE(Save_Slot(s).Name == Open_Slot(s).Name) << s;
        EXPECT_TRUE(Save_Slot(s).Folder == Open_Slot(s).Folder) << s;
        EXPECT_EQ(Save_Slot(s).Flag, 1) << s;
    }
    // Written again from what was read, the file is the same.
    ASSERT_TRUE(Open_QUELM3D_Q3DPRJ(dir_.Path("again.q3dprj"), "W"));
    // The count is 4 again because the dies set above are still in PM3D; the file itself carries
    // no die records.
    EXPECT_EQ(Read_Raw(dir_.Path("again.q3dprj")), expected);
}

TEST_F(Project_List_Files_Test, TheAnalysisKindSurvivesTheRoundTrip) {
    struct Case {
        int problem;
        std::vector<int> die_stages;
        int stages;
        const char* head; // lines 1 and 2
        // The reader sees only the letter and the count, so a kind can change: problem 3 without
        // dies is written as count 1 with c, which reads as 2.
        int read_back;
    };
    // Last case traced: of the stages 1, 3, 9, 1 only the two dies of stage 1 lie within the
    // single stage, and two plus one gives 3.
    const Case cases[] = {
        {0, {}, 1, "1\r\nf\r\n", 1},           // below 1 reads as flow analysis
        {1, {1, 1}, 1, "1\r\nf\r\n", 1},       // dies count only for problem 3
        {2, {1, 1}, 1, "1\r\nc\r\n", 2},       // coupled workpiece
        {3, {}, 2, "1\r\nc\r\n", 2},           // no die records: reads back as 2
        {3, {1, 2}, 2, "2\r\nc\r\n", 3},       // one die per stage
        {3, {1, 3, 9, 1}, 1, "3\r\nc\r\n", 3}, // dies outside the stages are not counted
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        File_Names_Reset(0);
        Save_Members("ring");
        PRJ_Scratch.Info.Problem = c.problem;
        Dies(c.die_stages, c.stages);
        ASSERT_TRUE(Open_QUELM3D_Q3DSLF(dir_.Path("ring.q3dslf"), "W")) << c.problem;
        // Six characters are exactly the first two lines: a digit, a letter and two CR LF pairs.
        EXPECT_EQ(Read_Raw(dir_.Path("ring.q3dslf")).substr(0, 6), c.head) << c.problem;
        Choose("ring.q3dslf");
        ASSERT_TRUE(Open_QUELM3D_Q3DSLF(dir_.Path("ring.q3dslf"), "R")) << c.problem;
        EXPECT_EQ(PRJ_Scratch.Info.Problem, c.read_back) << c.problem;
        EXPECT_TRUE(rec.Boxes.empty());
    }
}

TEST_F(Project_List_Files_Test, ReadingTakesTheLetterTheCountAndTheNamesAsTheyStand) {
    // 261 characters in all, so the last one is dropped and the name read ends in "xy".
    const std::string long_name = std::string(258, 'n') + "xyz"; // only 260 columns count
    struct Case {
        const char* what;
        std::string content;
        int problem;
        std::string scf_name; // slot 4 after the read
    };
    // The kind follows from two lines. Only a lone c or C, blanks around it ignored, means
    // coupled: then a count above 1 gives 3 and any other count here gives 2. Every other letter
    // line, a blank one included, gives 1 whatever the count. Blank lines are skipped before the
    // count only; later ones stand for an empty value.
    const Case cases[] = {
        {"C with 3 bodies", "3\r\nC\r\na.q3dscf\r\nb\r\nc\r\nd\r\n0\r\n", 3, "a.q3dscf"},
        {"c with 1 body", "1\nc\na\nb\nc\nd\n", 2, "a"},
        {"c with a negative count", "-2\nc\na\nb\nc\nd\n0\n", 2, "a"},
        {"blanks around", "  2  trailing words\n c \n  a name with blanks  \nb\nc\nd", 3,
         "a name with blanks"},
        {"cc", "2\ncc\na\nb\nc\nd\n", 1, "a"},
        {"coupled", "2\ncoupled\na\nb\nc\nd\n", 1, "a"},
        {"F", "2\nF\na\nb\nc\nd\n", 1, "a"},
        {"blank letter", "2\n   \na\nb\nc\nd\n", 1, "a"},
        {"empty lines before the count", "\n\n  \n2\nc\na\nb\nc\nd\n", 3, "a"},
        {"no line 7", "1\nf\na\nb\nc\nd", 1, "a"},
        {"long name", "1\nf\n" + long_name + "\nb\nc\nd\n", 1, std::string(258, 'n') + "xy"},
        {"empty name", "1\nf\n   \nb\nc\nd\n", 1, ""},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        File_Names_Reset(0);
        Choose("case.q3dprj");
        Write_Raw(dir_.Path("case.q3dprj"), c.content);
        ASSERT_TRUE(Open_QUELM3D_Q3DPRJ(dir_.Path("case.q3dprj"), "R")) << c.what;
        EXPECT_EQ(PRJ_Scratch.Info.Problem, c.problem) << c.what;
        EXPECT_EQ(Open_Slot(4).Name.View(), c.scf_name) << c.what;
        // The last name is checked in the save table: "d" shows that the lines stayed in step and
        // that both tables were filled.
        EXPECT_EQ(Save_Slot(7).Name.View(), "d") << c.what;
        EXPECT_TRUE(rec.Boxes.empty()) << c.what;
    }
}

TEST_F(Project_List_Files_Test, ChosenNamesWithoutAPointStillGiveNameDotExtension) {
    Scoped_Hook_Recorder rec;
    struct Case {
        const char* chosen;
        const char* project;
        const char* batch;
    };
    const Case cases[] = {
        {"plate", "plate.q3dprj", "plate.sh"},
        {"Plate.Old.q3dprj", "Plate.Old.q3dprj", "Plate.Old.sh"}, // cut after the last point, case kept
        {"", "q3dprj", "sh"},
    };
    for (const Case& c : cases) {
        File_Names_Reset(0);
        Choose(c.chosen);
        Write_Raw(dir_.Path("x.q3dprj"), "1\nf\na\nb\nc\nd\n0\n");
        // The path read is x.q3dprj in every case, so the names expected below come from the
        // chosen entry in slot 1 and not from the path.
        ASSERT_TRUE(Open_QUELM3D_Q3DPRJ(dir_.Path("x.q3dprj"), "R")) << c.chosen;
        EXPECT_EQ(Open_Slot(2).Name.View(), c.project) << c.chosen;
        EXPECT_EQ(Open_Slot(3).Name.View(), c.batch) << c.chosen;
        // Names are ended by a NUL, as the tables keep them.
        EXPECT_EQ(Open_Slot(2).Name.C[std::string_view(c.project).size()], '\0') << c.chosen;
    }
}

TEST_F(Project_List_Files_Test, MalformedFilesAreRefusedAndTheTablesStayAsTheyWere) {
    struct Case {
        const char* what;
        std::string content;
        // The line at which reading stops, counted from 1. A file that ends early reports the
        // first line it lacks: four lines give 5.
        int row;
    };
    const Case cases[] = {
        {"empty", "", 1},
        {"count not a number", "one\nc\na\nb\nc\nd\n0\n", 1},
        {"ends after the letter", "1\r\nc\r\n", 3},
        {"ends early", "1\nc\na\nb\n", 5},
        {"ends before the letter", "1\n", 2},
        {"name leading out of the folder", "1\nc\n../a.q3dscf\nb\nc\nd\n", 3},
        {"absolute name", "1\nc\na\nb\n/etc/passwd\nd\n", 5},
        {"backslash name", "1\nc\na\nb\nc\nsub\\d\n", 6},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        // The log lives as long as the test while the box recorder is new per case; without
        // clearing, the size check of 1 would fail from the second case on.
        log_.clear();
        File_Names_Reset(0);
        Choose("old.q3dprj");
        // Each slot gets its own text, so a single overwritten or swapped entry shows up in the
        // comparison.
        for (int s = 2; s <= 8; ++s) {
            Open_Slot(s).Name.Set("open" + std::to_string(s));
            Save_Slot(s).Name.Set("save" + std::to_string(s));
        }
        // A successful read leaves 1 here, so 7 reveals a read that stored its results before
        // refusing the file.
        File_Names.File_Kind = 7;
        PRJ_Scratch.Info.Problem = 2;
        const File_Names_Module before = File_Names;
        const std::string path = dir_.Path("bad.q3dprj");
        Write_Raw(path, c.content);
        EXPECT_FALSE(Open_QUELM3D_Q3DPRJ(path, "R")) << c.what;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("Q3DPRJ", path, c.row)) << c.what;
        EXPECT_EQ(rec.Boxes[0].Style, 8208u);
        ASSERT_EQ(log_.size(), 1u) << c.what;
        EXPECT_EQ(log_[0], " Error at Column(Open_QUELM3D_Q3DPRJ) -" + std::to_string(c.row)) << c.what;
        EXPECT_EQ(PRJ_Scratch.Info.Problem, 2) << c.what;
        EXPECT_EQ(File_Names.File_Kind, 7) << c.what;
        for (int t = 1; t <= 2; ++t) {
            for (int s = 0; s < FILE_NAME_ENTRIES; ++s) {
                EXPECT_TRUE(File_Names.Table[t][s].Name == before.Table[t][s].Name) << c.what << " " << s;
                EXPECT_TRUE(File_Names.Table[t][s].Folder == before.Table[t][s].Folder) << c.what << " " << s;
                EXPECT_EQ(File_Names.Table[t][s].Flag, before.Table[t][s].Flag) << c.what << " " << s;
            }
        }
    }
    // The list file's texts are its own.
    Scoped_Hook_Recorder rec;
    Write_Raw(dir_.Path("bad.q3dslf"), "1\n");
    EXPECT_FALSE(Open_QUELM3D_Q3DSLF(dir_.Path("bad.q3dslf"), "R"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("Q3DSLF", dir_.Path("bad.q3dslf"), 2));
    // The log still holds the entry of the last case above, so only the newest line is looked at.
    EXPECT_EQ(log_.back(), " Error at Column(Open_QUELM3D_Q3DSLF) -2");
}

TEST_F(Project_List_Files_Test, AFailedSaveKeepsTheOldFileAndOtherModesDoNothing) {
    Save_Members("plate");
    PRJ_Scratch.Info.Problem = 1;
    const std::string path = dir_.Path("plate.q3dprj");
    Write_Raw(path, "old content\r\n");
    {
        Scoped_Hook_Recorder rec;
        // The mode is case-sensitive: a small w counts as unknown, returns false without a box and
        // leaves the file alone.
        EXPECT_FALSE(Open_QUELM3D_Q3DPRJ(path, "w"));
        EXPECT_FALSE(Open_QUELM3D_Q3DPRJ(path, "X"));
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_EQ(Read_Raw(path), "old content\r\n");
    }
    Scoped_Hook_Recorder rec;
    {
        // Replacement fails only while this object lives, so both writes have to stay inside the
        // block.
        Failing_Replace fail(Replace_Step::Open);
        EXPECT_FALSE(Open_QUELM3D_Q3DPRJ(path, "W"));
        EXPECT_FALSE(Open_QUELM3D_Q3DSLF(dir_.Path("plate.q3dslf"), "W"));
    }
    EXPECT_EQ(rec.Boxes.size(), 2u) << "each failure is shown";
    EXPECT_EQ(Read_Raw(path), "old content\r\n");
    // This file did not exist before, so a failed save must not leave an empty or partial one
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir_.Path("plate.q3dslf")));
}

} // namespace
