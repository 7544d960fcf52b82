/*
 * Takes Open_QUELM2D_Q2DSCF through whole files on disk: writing, reading back, and the ways in
 * which either can be refused. The record is the global PM2D.SCF, filled by Fill_Two_Stage_Record,
 * and a refused read must leave it as it was. The test class sets a coupled analysis, since the
 * thermal part of the file exists only for that, and gives each test an empty folder. Message
 * boxes, progress calls and wait cursor changes are caught by a Scoped_Hook_Recorder, so the order
 * of the calls to the user interface is checked along with the data.
 */
#include "files/q2dscf_access.h"

#include "base/io_status.h"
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

std::string Q2dscf_Access_Read_File(const fs::path& p) {
    // Binary mode keeps the CR LF pairs, so two files compare byte for byte. A file that cannot be
    // opened gives an empty string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Q2dscf_Access_Write_Raw(const fs::path& p, const std::string& text) {
    // The stream closes at the end of the function, so the text is on disk before the caller opens
    // the file for reading.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A two-stage coupled project with two bodies per stage, every section carrying values.
void Fill_Two_Stage_Record() {
    // Starting from a freed record makes repeated calls give the same content; the tests call this
    // again after reads and changes.
    PM2D_Free_SCF();
    SCF& r = PM2D.SCF;
    r.Title.Set("Two stage ring");
    r.Class_Code = 4;
    r.Solver = 2;
    r.Unit = 2;
    r.Velocity_Pressure_Error = 1.0e-3;
    r.Angle_Max = 30.0;
    r.After_Remeshing = 20;
    r.Control_Int_9 = -123456789; // wider than its field
    r.Contact_R1 = 1.0e-300;      // beyond two exponent digits
    // The sixth expert integer picks the damage model, and the file carries the constant of that
    // model. Model 5 therefore goes with Damage_Constant[5 - 1]; a value set for another model
    // would not come back from a read.
    r.Expert_I[6 - 1] = 5;
    r.Damage_Constant[5 - 1] = 0.25;
    r.Solver_Real[2] = 7.5;
    r.nStage = 2;
    r.Workpiece_Count = 2;
    Array_Resize_I4(r.Forming_Subtype, 2);
    Array_Resize_I4(r.Stroke_Control_Type, 2);
    Array_Resize_R8(r.Stroke_Control_Value, 2);
    Array_Resize_I4(r.Storage_Mode, 2);
    Array_Resize_I4(r.Storage_Count, 2);
    // The output list has 100 places per stage, so 200 serve two stages and stage 2 starts at 100
    // * (2 - 1) + 1 = 101.
    Array_Resize_R8(r.Storage_List, 200);
    r.Stroke_Control_Type(1) = 1;
    r.Stroke_Control_Value(1) = 0.5;
    r.Stroke_Control_Type(2) = 2;
    r.Stroke_Control_Value(2) = 12.0;
    r.Storage_Mode(2) = -2;
    r.Storage_Count(2) = 2;
    r.Storage_List(101) = 3.0;
    r.Storage_List(102) = 6.0;
    // Body arrays run over the bodies of all stages: 2 stages of 2 bodies make 4. Constants take
    // 12 places per body and block A takes 10, hence 48 and 40.
    r.Material_Name.Resize(4);
    Array_Resize_I4(r.Material_Model, 4);
    Array_Resize_I4(r.Material_Flag, 4);
    Array_Resize_R8(r.Material_Constant, 48);
    Array_Resize_R8(r.Material_Block_A, 40);
    for (int o = 1; o <= 4; ++o) {
        r.Material_Model(o) = 1;
        // For body 4 this is place 12 * 3 + 1 = 37 with the value 400, which the round trip test
        // looks up again.
        r.Material_Constant(12 * (o - 1) + 1) = 100.0 * o;
        r.Material_Constant(12 * (o - 1) + 2) = 0.2;
        r.Material_Constant(12 * (o - 1) + 3) = 0.01;
        r.Material_Block_A(10 * (o - 1) + 1) = 2.1e5;
    }
    r.Material_Name(4).Set("S45C");
    Array_Resize_I4(r.Stage_Code, 2);
    r.Stage_Code(2) = 41;
    Array_Resize_I4(r.Stage_Option_5, 2);
    r.Stage_Option_5(2) = 9;
    r.Heat_Real_2 = 1100.0;
    r.Heat_Name.Resize(2);
    r.Heat_Name(2).Set("Air cooling");
    Array_Resize_R8(r.Heat_Forming_1, 2);
    r.Heat_Forming_1(2) = 25.0;
}

class Q2DSCF_Access_Test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_problem_ = PRJ_Scratch.Info.Problem;
        PRJ_Scratch.Info.Problem = 2;
        // The process number keeps test programs running at the same time apart. The folder is
        // removed first because an earlier process may have had the same number.
        folder_ = fs::temp_directory_path() / ("q2dscf_access_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        fs::remove_all(folder_);
        PM2D_Free_SCF();
        PRJ_Scratch.Info.Problem = saved_problem_;
    }
    std::string Path(const char* name) const { return (folder_ / name).string(); }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // The order of a directory listing is unspecified, so a comparison with a fixed list holds
        // only while the folder has one entry.
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path folder_;
    std::vector<std::string> log_;
    std::int32_t saved_problem_ = 0;
};

std::string Illegal_Text(const std::string& path, int row) {
    return "severe : Q2DSCF file is illegal\r\rfile : " + path + "\r\rCheck on " + std::to_string(row) +
           " row";
}

TEST_F(Q2DSCF_Access_Test, WriteThenReadGivesTheSameRecord) {
    Scoped_Hook_Recorder rec;
    Fill_Two_Stage_Record();
    // The writer's caller has to replace this value: after the save the record must say 60,
    // whatever it held before.
    PM2D.SCF.Version = 12;
    const std::string path = Path("ring.q2dscf");
    ASSERT_TRUE(Open_QUELM2D_Q2DSCF(path, "W"));
    EXPECT_EQ(PM2D.SCF.Version, 60);
    EXPECT_EQ(Files(), std::vector<std::string>{"ring.q2dscf"}) << "no temporary file is left";
    const std::string first = Q2dscf_Access_Read_File(path);

    // The record is emptied and given another title, so the values checked below must come from
    // the file.
    PM2D_Free_SCF();
    PM2D.SCF.Title.Set("something else");
    // The blank after the R is deliberate: a mode padded with blanks is accepted.
    ASSERT_TRUE(Open_QUELM2D_Q2DSCF(path, "R "));
    EXPECT_TRUE(rec.Boxes.empty());
    const SCF& r = PM2D.SCF;
    EXPECT_EQ(r.Title.View(), "Two stage ring");
    EXPECT_EQ(r.Version, 60);
    EXPECT_EQ(r.nStage, 2);
    EXPECT_EQ(r.Workpiece_Count, 2);
    EXPECT_EQ(r.Damage_Constant[5 - 1], 0.25);
    // This value and the next do not fit their usual fields, yet must come back exactly.
    EXPECT_EQ(r.Control_Int_9, -123456789);
    EXPECT_EQ(r.Contact_R1, 1.0e-300);
    EXPECT_EQ(r.Solver_Real[2], 7.5);
    EXPECT_EQ(r.Storage_List(102), 6.0);
    EXPECT_EQ(r.Material_Constant(12 * 3 + 1), 400.0);
    EXPECT_EQ(r.Material_Name(4).View(), "S45C");
    EXPECT_EQ(r.Stage_Code(2), 41);
    EXPECT_EQ(r.Stage_Option_5(2), 9);
    EXPECT_EQ(r.Heat_Real_2, 1100.0);
    EXPECT_EQ(r.Heat_Name(2).View(), "Air cooling");

    // Writing what was read gives the same file.
    ASSERT_TRUE(Open_QUELM2D_Q2DSCF(path, "W"));
    EXPECT_TRUE(Q2dscf_Access_Read_File(path) == first) << "the second file differs from the first";
    // Three accesses make two progress calls each: index 0 starts the first write, 2 starts the
    // read and 5 closes the second write. The wait cursor likewise goes on and off once per
    // access.
    ASSERT_EQ(rec.Progress_Calls.size(), 6u);
    EXPECT_EQ(rec.Progress_Calls[0].Code, 999);
    EXPECT_EQ(rec.Progress_Calls[0].Caption, "Q2DSCF Writting...");
    EXPECT_EQ(rec.Progress_Calls[2].Caption, "Q2DSCF Reading...");
    EXPECT_EQ(rec.Progress_Calls[5].Code, PROGRESS_CLOSE);
    EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(Q2DSCF_Access_Test, FailedWriteKeepsTheOldFileAndTellsTheCaller) {
    Scoped_Hook_Recorder rec;
    Fill_Two_Stage_Record();
    PM2D.SCF.Version = 12;
    const std::string missing_folder = Path("no_such_folder/ring.q2dscf");
    EXPECT_FALSE(Open_QUELM2D_Q2DSCF(missing_folder, "W"));
    // Version is raised only after the file has been opened, so a save that fails at the open must
    // leave the 12.
    EXPECT_EQ(PM2D.SCF.Version, 12) << "a failed open leaves the version";
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text,
              IOSTAT_File_Box_Text(missing_folder, ENOENT, IO_Operation::Open, IO_Purpose::Write));
    EXPECT_TRUE(log_.empty()) << "a failed open writes no log line";
    // The close call is made even though no progress was started, so a caller need not close it
    // after a failure.
    ASSERT_EQ(rec.Progress_Calls.size(), 1u);
    EXPECT_EQ(rec.Progress_Calls[0].Code, PROGRESS_CLOSE);

    // A folder where the file should be is refused, and an existing file is not touched.
    rec.Clear();
    fs::create_directory(Path("taken.q2dscf"));
    EXPECT_FALSE(Open_QUELM2D_Q2DSCF(Path("taken.q2dscf"), "W"));
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_TRUE(fs::is_directory(Path("taken.q2dscf")));
}

TEST_F(Q2DSCF_Access_Test, MalformedFilesReportTheirRowAndKeepTheRecord) {
    Fill_Two_Stage_Record();
    const std::string good = Path("good.q2dscf");
    {
        Scoped_Hook_Recorder quiet;
        ASSERT_TRUE(Open_QUELM2D_Q2DSCF(good, "W"));
    }
    const std::string text = Q2dscf_Access_Read_File(good);
    // Cut after line H10: the title is statement 3 (after the two probe statements), so H11 is 13.
    const std::string cut = text.substr(0, [&] {
        std::size_t p = 0;
        // Each turn moves p past one line end, so after ten turns it is the length of the first
        // ten lines. The lambda is called on the spot.
        for (int k = 0; k < 10; ++k) p = text.find('\n', p) + 1;
        return p;
    }());
    struct Case {
        const char* name;
        std::string content;
        int row; // 0: the row is past the probe
    };
    const Case cases[] = {
        {"empty.q2dscf", "", 2},
        {"letters.q2dscf", "Title\r\n  sixty 1 2\r\n", 2},
        {"two_ints.q2dscf", "Title\r\n      60       1\r\n", 2},
        {"truncated.q2dscf", cut, 13},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        log_.clear();
        Fill_Two_Stage_Record();
        // The title differs from the one in the truncated file, so a read that stored its header
        // before failing would be noticed.
        PM2D.SCF.Title.Set("previous project");
        const std::string path = Path(c.name);
        Q2dscf_Access_Write_Raw(path, c.content);
        EXPECT_FALSE(Open_QUELM2D_Q2DSCF(path, "R")) << c.name;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.name;
        EXPECT_EQ(rec.Boxes[0].Style, 8208u);
        ASSERT_EQ(log_.size(), 1u) << c.name;
        if (c.row > 0) {
            EXPECT_EQ(rec.Boxes[0].Text, Illegal_Text(path, c.row)) << c.name;
            EXPECT_EQ(log_[0], " Error at Column(Open_QUELM2D_Q2DSCF) -" + std::to_string(c.row));
        } else {
            EXPECT_EQ(rec.Boxes[0].Text.rfind(Illegal_Text(path, 0).substr(0, 40), 0), 0u);
            EXPECT_EQ(rec.Boxes[0].Text.find("Check on 1 row"), std::string::npos);
            EXPECT_EQ(rec.Boxes[0].Text.find("Check on 2 row"), std::string::npos);
        }
        EXPECT_EQ(PM2D.SCF.Title.View(), "previous project") << c.name;
        EXPECT_EQ(PM2D.SCF.nStage, 2) << c.name;
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
}

TEST_F(Q2DSCF_Access_Test, NewerVersionsMissingFilesAndOtherModes) {
    Fill_Two_Stage_Record();
    PM2D.SCF.Title.Set("previous project");
    const std::string newer = Path("newer.q2dscf");
    // Version 61 is one above the 60 that this program writes. The line is well formed, so the
    // refusal rests on the version alone and has its own text without a row.
    Q2dscf_Access_Write_Raw(newer, "Title\r\n      61       4       0       0\r\n");
    {
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_QUELM2D_Q2DSCF(newer, "R"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "Q2DSCF is HIGHER than current version");
        EXPECT_EQ(rec.Boxes[0].Style, 8208u);
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
        EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
        EXPECT_EQ(PM2D.SCF.Title.View(), "previous project");
    }
    {
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_QUELM2D_Q2DSCF(Path("missing.q2dscf"), "R"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text,
                  IOSTAT_File_Box_Text(Path("missing.q2dscf"), ENOENT, IO_Operation::Open, IO_Purpose::Read));
        EXPECT_EQ(PM2D.SCF.Title.View(), "previous project");
    }
    // Modes are case sensitive and "RW" is not taken as "R". Such a call returns false with no box
    // and no progress, but still switches the wait cursor on and off.
    for (const char* mode : {"r", "w", "", "RW"}) {
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_QUELM2D_Q2DSCF(Path("other.q2dscf"), mode));
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_TRUE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
        EXPECT_FALSE(fs::exists(Path("other.q2dscf")));
    }
}

TEST_F(Q2DSCF_Access_Test, ThePathEndsAtItsFirstNul) {
    Scoped_Hook_Recorder rec;
    const std::string path = Path("empty.q2dscf");
    Q2dscf_Access_Write_Raw(path, "");
    // The text after the NUL would name a different file. The row 2 failure shows that the empty
    // file was found and opened, and the path in the box must end before the NUL.
    std::string padded = path + std::string(1, '\0') + "  rest";
    EXPECT_FALSE(Open_QUELM2D_Q2DSCF(padded, "R"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, Illegal_Text(path, 2));
}

} // namespace
