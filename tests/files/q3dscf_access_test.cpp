/*
 * Tests the file routine Open_QUELM3D_Q3DSCF, which saves the global record PM3D.SCF to disk or
 * loads it back according to a mode string. The fixture puts the globals aside, gives each test an
 * empty folder and captures log lines, while a hook recorder in each test collects message boxes
 * and progress calls. A test fills a small record, calls the routine, then compares its return
 * value with the file, the record, the log and the boxes. A refused call must leave both the
 * record and an existing file as they were.
 */
#include "files/q3dscf_access.h"

#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" visible to the comparisons. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string Q3dscf_Access_Read_File(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Q3dscf_Access_Write_Raw(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Array elements count from 1, so {0, 44} puts 0 in a(1) and 44 in a(2).
void Resize_I4(Array_I4& a, std::initializer_list<std::int32_t> v) {
    Array_Resize_I4(a, static_cast<int>(v.size()));
    int i = 1;
    for (std::int32_t x : v) a(i++) = x;
}

class Q3DSCF_Access_Test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = PM3D.SCF;
        saved_problem_ = PRJ_Scratch.Info.Problem;
        PRJ_Scratch.Info.Problem = 1;
        // The process id keeps test programs running side by side apart. Tests within one process
        // share the name, hence the removal before the folder is created.
        folder_ = fs::temp_directory_path() / ("q3dscf_access_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Log_Capture(&log_);
    }
    void TearDown() override {
        // Capture must end here, because log_ dies with the fixture object.
        Log_Capture(nullptr);
        fs::remove_all(folder_);
        PM3D.SCF = saved_;
        PRJ_Scratch.Info.Problem = saved_problem_;
    }

    // A small two-stage record as a save fills it.
    static void Fill_Record() {
        Q3DSCF_Reset();
        SCF& r = PM3D.SCF;
        r.Title.Set("Gear blank");
        // Deliberately not 60: a save must replace it, and a refused read must leave it at 17.
        r.Version = 17;
        r.nStage = 2;
        Resize_I4(r.Forming_Subtype, {0, 44});
        Resize_I4(r.Stroke_Control_Type, {1, 60});
    }

    std::size_t Files_In_Folder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
    std::vector<std::string> log_;

private:
    SCF saved_;
    std::int32_t saved_problem_ = 0;
};

TEST_F(Q3DSCF_Access_Test, SavingWritesTheCurrentVersionAfterTheTitle) {
    Scoped_Hook_Recorder rec;
    Fill_Record();
    const fs::path p = folder_ / "case.q3dscf";
    // The trailing blank is part of the test: "W " has to save just as "W" does.
    ASSERT_TRUE(Open_QUELM3D_Q3DSCF(p.string(), "W "));
    EXPECT_EQ(PM3D.SCF.Version, 60) << "the version in memory stays the current one";
    const std::string text = Q3dscf_Access_Read_File(p);
    // rfind with position 0 matches only at the start of the text. The numbers are right-aligned
    // in eight columns: six blanks and 60, then seven blanks and 0.
    EXPECT_EQ(text.rfind("Gear blank\r\n      60       0", 0), 0u) << text.substr(0, 40);
    EXPECT_TRUE(rec.Boxes.empty());
    ASSERT_FALSE(rec.Progress_Calls.empty());
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "Q3DSCF Writting...");
}

TEST_F(Q3DSCF_Access_Test, UnknownSubtypeRefusesTheSaveAndKeepsTheOldFile) {
    Scoped_Hook_Recorder rec;
    Fill_Record();
    PM3D.SCF.Forming_Subtype(2) = 45;
    const fs::path p = folder_ / "case.q3dscf";
    Q3dscf_Access_Write_Raw(p, "old file\r\n");
    EXPECT_FALSE(Open_QUELM3D_Q3DSCF(p.string(), "W"));
    EXPECT_EQ(Q3dscf_Access_Read_File(p), "old file\r\n");
    EXPECT_EQ(Files_In_Folder(), 1u) << "no temporary file is left";
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "Unsupported subtype 45");
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Unsupported subtype 45");
    EXPECT_EQ(rec.Boxes[0].Style, static_cast<unsigned>(MB_TASKMODAL | MB_ICONERROR));
    EXPECT_EQ(PM3D.SCF.Forming_Subtype(2), 45) << "the record is not touched";
}

TEST_F(Q3DSCF_Access_Test, MalformedAndNewerFilesAreRefusedAndTheRecordKept) {
    struct Case {
        const char* name;
        std::string text;
        std::string box_end; // end of the box text
        const char* log;     // the log line, or nullptr for none
    };
    // Even an empty file is reported at row 2, not at the title row. The box shows the row as a
    // positive number, the log as a negative one. Version 61 is just above the current 60 and
    // gives a box without a log line.
    const std::vector<Case> cases = {
        {"empty", "", "Check on 2 row", " Error at Column(Open_QUELM3D_Q3DSCF) -2"},
        {"short version line", "Title\r\n60 1 2\r\n", "Check on 2 row",
         " Error at Column(Open_QUELM3D_Q3DSCF) -2"},
        {"letters in row 3", "Title\r\n      60       3       2       1\r\n   abc\r\n", "Check on 3 row",
         " Error at Column(Open_QUELM3D_Q3DSCF) -3"},
        {"newer", "Title\r\n      61       3       2       1\r\n", "Q3DSCF is HIGHER than current version",
         nullptr},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        // The recorder is new in each pass, but log_ belongs to the fixture and would carry lines
        // over from the previous case.
        log_.clear();
        Fill_Record();
        const fs::path p = folder_ / "bad.q3dscf";
        Q3dscf_Access_Write_Raw(p, c.text);
        EXPECT_FALSE(Open_QUELM3D_Q3DSCF(p.string(), "R")) << c.name;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.name;
        const std::string& box = rec.Boxes[0].Text;
        EXPECT_TRUE(box.size() >= c.box_end.size() && box.ends_with(c.box_end)) << c.name << ": " << box;
        if (c.log) {
            EXPECT_EQ(box.rfind("severe : Q3DSCF file is illegal\r\rfile : " + p.string() + "\r\r", 0), 0u)
                << c.name;
            ASSERT_EQ(log_.size(), 1u) << c.name;
            EXPECT_EQ(log_[0], c.log) << c.name;
        } else {
            EXPECT_TRUE(log_.empty()) << c.name;
        }
        EXPECT_EQ(PM3D.SCF.Title.View(), "Gear blank") << c.name;
        EXPECT_EQ(PM3D.SCF.Version, 17) << c.name;
        EXPECT_EQ(PM3D.SCF.nStage, 2) << c.name;
        ASSERT_FALSE(rec.Progress_Calls.empty());
        // The closing progress call is required on refusal too, so that no progress display stays
        // open.
        EXPECT_EQ(rec.Progress_Calls.back().Code, -999) << c.name << ": progress closed";
    }
}

TEST_F(Q3DSCF_Access_Test, OtherModesOpenNothing) {
    Scoped_Hook_Recorder rec;
    Fill_Record();
    const fs::path p = folder_ / "none.q3dscf";
    // Mode letters are case-sensitive, and an unknown or empty mode fails silently, without box or
    // log line.
    for (const char* mode : {"X", "r", "w", ""}) EXPECT_FALSE(Open_QUELM3D_Q3DSCF(p.string(), mode)) << mode;
    EXPECT_FALSE(fs::exists(p));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(PM3D.SCF.Version, 17);
}

TEST_F(Q3DSCF_Access_Test, ASavedFileOpensAgain) {
    Scoped_Hook_Recorder rec;
    Fill_Record();
    const fs::path p = folder_ / "again.q3dscf";
    ASSERT_TRUE(Open_QUELM3D_Q3DSCF(p.string(), "W"));
    // Changed in memory only, so "Gear blank" below can come only from the file.
    PM3D.SCF.Title.Set("changed");
    ASSERT_TRUE(Open_QUELM3D_Q3DSCF(p.string(), "R"));
    EXPECT_EQ(PM3D.SCF.Title.View(), "Gear blank");
    EXPECT_EQ(PM3D.SCF.Version, 60);
    EXPECT_EQ(PM3D.SCF.nStage, 2);
    EXPECT_TRUE(rec.Boxes.empty());
}

} // namespace
