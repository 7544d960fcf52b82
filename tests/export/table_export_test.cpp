#include "export/table_export.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"
#include "post/q3dsrf_entry.h"
#include "tests/export/table_fixture.h"
#include "tests/post/q3dsrf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

TEST(Table_Export_Names, PerStepNamesKeepFoldersAndWidenLargeSteps) {
    struct Case {
        const char* Path;
        std::int32_t Step, Chosen;
        const char* Extension;
        const char* Name;
    };
    const Case cases[] = {
        {"/w/part.txt", 20, 2, ".txt", "/w/part_000020.txt"},
        {"/w/part.txt", 140, 5, ".txt", "/w/part_000140.txt"},
        {"/w/part.txt", 20, 1, ".txt", "/w/part.txt"},                 // one step: the path itself
        {"/w/part.dat", 20, 1, ".txt", "/w/part.dat"},                 // even with another extension
        {"/w/part.dat", 20, 3, ".txt", "/w/part_000020.txt"},          // the export's extension
        {"/w/run.v2/part", 7, 2, ".csv", "/w/run.v2/part_000007.csv"}, // a dotted folder
        {"/w/run.v2/part.x.txt", 7, 2, ".txt", "/w/run.v2/part.x_000007.txt"},
        {"/w/part", 7, 2, ".txt", "/w/part_000007.txt"}, // no dot: appended
        {"/w/.txt", 7, 2, ".txt", "/w/.txt_000007.txt"}, // a name that opens with its dot
        {"/w/part.txt", 999999, 2, ".txt", "/w/part_999999.txt"},
        {"/w/part.txt", 1000000, 2, ".txt", "/w/part_1000000.txt"}, // wider, never cut
        {"/w/part.txt", 2147483647, 2, ".txt", "/w/part_2147483647.txt"},
        {"/w/part.txt", 0, 2, ".txt", "/w/part_000000.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Export_Step_File_Name(c.Path, c.Step, c.Chosen, c.Extension), c.Name)
            << c.Path << " " << c.Step;
}

namespace {

// A post-processing window over a result of five steps (numbers 10 to 50) showing field 40, with a
// step reader that records what it is asked and loads one workpiece, or none for the steps that
// "fail".
class Table_Export_Test : public ::testing::Test {
protected:
    struct Read {
        std::int32_t Entry;
        bool Bodies; // the field code was negative: the step's bodies too
        bool Busy;
        bool Two_D;
    };

    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("table_export_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        reads_.clear();
        facing_.clear();
        facing_current_ = 0;
        failing_entry_ = 0;
        on_read_ = nullptr;
        PST_Reset(PST);
        PST_Resize_Step_Directory(PST.Step, 5);
        PST.Step.nStep = 5;
        for (std::int32_t i = 1; i <= 5; ++i) PST.Step.Step_Number(i) = 10 * i;
        PST.Step.Current = 3;
        PST.File.Set("/results/case.q3dsrf");
        PST.Variable = Model_Word(40, 0);
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.nWPCS = 1;
        MDI_Resize(MDI.MDI_Table, 2);
        MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
        MDI.MDI_Table(2).Kind = MDI_KIND_POSTPROCESSING;
        File_Names.Step_Flag.Resize(5);
        for (std::int32_t i = 1; i <= 5; ++i) File_Names.Step_Flag(i) = 0;

        Export_Frame_Services services;
        services.Read_Step = [this](const std::string& path, bool two_d) {
            EXPECT_EQ(path, "/results/case.q3dsrf");
            const std::int32_t entry = PST.Step.Current;
            reads_.push_back({entry, Model_Word_Low(PST.Variable) < 0, Busy_Marked(), two_d});
            PST.nWPCS = failing_entry_ == entry ? 0 : 1;
            if (on_read_) on_read_(entry);
        };
        services.Face_Facing = [this](std::int32_t id) {
            facing_.push_back(id);
            facing_current_ = PST.Step.Current;
        };
        previous_ = Export_Frame_Set_Services(std::move(services));
    }

    void TearDown() override {
        Replace_Fail_At(Replace_Step::None, 0);
        Export_Frame_Set_Services(std::move(previous_));
        MDI_Resize(MDI.MDI_Table, 0);
        File_Names.Step_Flag.Resize(0);
        PST_Reset(PST);
        fs::remove_all(dir_);
    }

    // A fresh fixture for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }

    void Choose(std::initializer_list<std::int32_t> entries) {
        for (std::int32_t i : entries) File_Names.Step_Flag(i) = 1;
    }

    std::vector<std::int32_t> Read_Entries() const {
        std::vector<std::int32_t> entries;
        for (const Read& r : reads_) entries.push_back(r.Entry);
        return entries;
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    static std::string Content(const std::string& path) { return table_fixture::File_Content(path); }

    fs::path dir_;
    std::vector<Read> reads_;
    std::vector<std::int32_t> facing_;
    std::int32_t facing_current_ = 0;
    std::int32_t failing_entry_ = 0;
    std::function<void(std::int32_t entry)> on_read_; // after each recorded read
    Export_Frame_Services previous_;
};

} // namespace

TEST_F(Table_Export_Test, EachChosenStepIsReadOnceAndTheShownStepPutBack) {
    struct Case {
        std::vector<std::int32_t> Chosen;
        std::vector<std::int32_t> Reads; // the entries read, the last read of the shown one included
        std::vector<std::string> Files;
    };
    const Case cases[] = {
        {{3, 5}, {5, 3}, {"part_000030.txt", "part_000050.txt"}},
        {{1, 3, 5}, {1, 3, 5, 3}, {"part_000010.txt", "part_000030.txt", "part_000050.txt"}},
        {{1, 3}, {1, 3}, {"part_000010.txt", "part_000030.txt"}},
        {{4}, {4, 3}, {"part.txt"}}, // one step: under the path itself
        {{3}, {}, {"part.txt"}},
        {{}, {}, {}}, // nothing chosen: no file, and still the display rebuilt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Chosen));
        Restart();
        for (std::int32_t i : c.Chosen) File_Names.Step_Flag(i) = 1;
        Scoped_Hook_Recorder rec;
        const bool written = File_QUELM3D_TXT(Path("part.txt"), 'W', 2);
        EXPECT_EQ(written, !c.Chosen.empty());
        EXPECT_EQ(Read_Entries(), c.Reads);
        for (const Read& r : reads_) {
            EXPECT_TRUE(r.Bodies) << r.Entry; // every read loads the step's bodies
            EXPECT_TRUE(r.Busy) << r.Entry;
            EXPECT_FALSE(r.Two_D);
        }
        EXPECT_EQ(Files(), c.Files);
        EXPECT_EQ(PST.Step.Current, 3);
        EXPECT_EQ(facing_, std::vector<std::int32_t>{2});
        EXPECT_EQ(facing_current_, 3); // the facing flags come after the shown step is back
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_FALSE(Busy_Marked());
        ASSERT_FALSE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Progress_Calls.front().Code, 999);
        EXPECT_EQ(rec.Progress_Calls.front().Caption, "Saving File: TXT...");
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
        EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    }
}

TEST_F(Table_Export_Test, ProgressCaptionsEachFileAndCountsPastNineHundredNinetyNine) {
    Choose({1, 3, 5});
    {
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(File_QUELM3D_CSV(Path("part.csv"), 'W', 2));
        std::vector<std::pair<int, std::string>> calls;
        for (const Recorded_Progress& p : rec.Progress_Calls) calls.emplace_back(p.Code, p.Caption);
        const std::vector<std::pair<int, std::string>> expected = {{999, "Saving File: CSV..."},
                                                                   {888, "Saving File: CSV... 001/003"},
                                                                   {33, ""},
                                                                   {888, "Saving File: CSV... 002/003"},
                                                                   {66, ""},
                                                                   {888, "Saving File: CSV... 003/003"},
                                                                   {100, ""},
                                                                   {PROGRESS_CLOSE, ""}};
        EXPECT_EQ(calls, expected);
    }
    EXPECT_EQ(Files(), (std::vector<std::string>{"part_000010.csv", "part_000030.csv", "part_000050.csv"}));

    // A thousand and two chosen steps: the counts widen rather than wrap.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    PST_Resize_Step_Directory(PST.Step, 1002);
    PST.Step.nStep = 1002;
    File_Names.Step_Flag.Resize(1002);
    for (std::int32_t i = 1; i <= 1002; ++i) {
        PST.Step.Step_Number(i) = i;
        File_Names.Step_Flag(i) = 1;
    }
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM3D_DAT(Path("many.dat"), 'W', 2));
    std::vector<std::string> captions;
    for (const Recorded_Progress& p : rec.Progress_Calls)
        if (p.Code == 888) captions.push_back(p.Caption);
    ASSERT_EQ(captions.size(), 1002u);
    EXPECT_EQ(captions[998], "Saving File: DAT... 999/1002");
    EXPECT_EQ(captions[1001], "Saving File: DAT... 1002/1002");
    EXPECT_EQ(Files().size(), 1002u);
    EXPECT_TRUE(fs::exists(dir_ / "many_001002.dat"));
}

TEST_F(Table_Export_Test, OneFileWithoutReadsForModelWindowsAndHistoryCurves) {
    Choose({1, 5});
    // One point of each curve shown.
    PST.nUDIE = 1;
    table_fixture::Fill(PST.Torque_History.X, {0.5});
    table_fixture::Fill(PST.Torque_History.V, {2.0});
    PST.Torque_History.nRow = 1;
    PST.nTorque_Curves = 1;
    table_fixture::Fill(PST.Volume_History.X, {0.5});
    table_fixture::Fill(PST.Volume_History.V, {-0.1});
    PST.Volume_History.nRow = 1;
    PST.nVolume_Curves = 1;
    struct Case {
        std::int32_t Window;
        std::int32_t Variable;
    };
    const Case cases[] = {
        {1, Model_Word(40, 0)},    // a project window: the step choice is not looked at
        {2, Model_Word(5, 118)},   // a history curve: written as the records hold it
        {2, Model_Word(-5, -121)}, // codes by their absolute value
    };
    for (const Case& c : cases) {
        PST.Variable = c.Variable;
        fs::remove(dir_ / "one.txt");
        Scoped_Hook_Recorder rec;
        EXPECT_TRUE(File_QUELM3D_TXT(Path("one.txt"), 'W', c.Window)) << c.Window;
        EXPECT_EQ(Files(), std::vector<std::string>{"one.txt"});
        EXPECT_TRUE(reads_.empty());
        EXPECT_TRUE(facing_.empty()); // nothing of the post view changed
        EXPECT_EQ(PST.Variable, c.Variable);
        ASSERT_FALSE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Progress_Calls.front().Code, 999);
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
}

// A graph, plot or stage window has no table of its own: with a history curve shown its one file
// under the path, with a field one file per chosen step, each created and left empty (an old file
// replaced), in every table form, with no box.
TEST_F(Table_Export_Test, WindowsOfAnotherKindGiveEmptyFiles) {
    using Entry = bool (*)(const std::string&, char, std::int32_t);
    for (const std::int32_t kind : {20, 21, 22, 30, 40})
        for (const Entry entry : {File_QUELM3D_TXT, File_QUELM3D_CSV, File_QUELM2D_TXT, File_QUELM2D_CSV}) {
            SCOPED_TRACE(kind);
            Restart();
            MDI.MDI_Table(2).Kind = kind;
            Choose({1, 5});
            Scoped_Hook_Recorder rec;
            PST.Variable = Model_Word(5, 116);
            std::ofstream(Path("out.csv"), std::ios::binary) << "OLD";
            EXPECT_TRUE(entry(Path("out.csv"), 'W', 2));
            EXPECT_EQ(Files(), std::vector<std::string>{"out.csv"});
            EXPECT_EQ(Content(Path("out.csv")), "");
            fs::remove(Path("out.csv"));
            PST.Variable = Model_Word(40, 0);
            EXPECT_TRUE(entry(Path("out.csv"), 'W', 2));
            const std::vector<std::string> files = Files();
            ASSERT_EQ(files.size(), 2u);
            for (const std::string& name : files) EXPECT_EQ(Content((dir_ / name).string()), "") << name;
            EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes[0].Text;
        }
}

TEST_F(Table_Export_Test, NoWindowOrAnotherModeWritesNothing) {
    Choose({1, 5});
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(File_QUELM3D_TXT(Path("a.txt"), 'W', 0)); // no document window
    EXPECT_FALSE(File_QUELM3D_TXT(Path("a.txt"), 'W', 3)); // past the table
    EXPECT_FALSE(File_QUELM3D_TXT(Path("a.txt"), 'X', 2));
    EXPECT_FALSE(File_QUELM2D_TXT(Path("a.txt"), 'R', 2)); // logs, and the program goes on
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(reads_.empty());
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(rec.Progress_Calls.empty());
}

TEST_F(Table_Export_Test, TwoDimensionalExportReadsWithTheTwoDimensionalReader) {
    Choose({2, 4});
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM2D_TXT(Path("flat.txt"), 'W', 2));
    ASSERT_EQ(reads_.size(), 3u);
    for (const Read& r : reads_) EXPECT_TRUE(r.Two_D);
    EXPECT_EQ(Files(), (std::vector<std::string>{"flat_000020.txt", "flat_000040.txt"}));
}

// The 2-D ".csv" and ".dat" entries run the same frame with the 2-D reader, their own extension
// and caption: chosen steps numbered 5, 10 and 15 in a dotted folder under a dotless name; a step
// that cannot be read; a file that cannot be opened at the second step; a failed write.
TEST_F(Table_Export_Test, TwoDimensionalCsvAndDatRunTheStepFrame) {
    struct Entry {
        bool (*Run)(const std::string&, char, std::int32_t);
        const char* Word;
        const char* Extension;
    };
    const auto steps_5_10_15 = [this] {
        PST.Step.Step_Number(1) = 5;
        PST.Step.Step_Number(2) = 10;
        PST.Step.Step_Number(4) = 15;
        Choose({1, 2, 4});
    };
    const auto names = [](const fs::path& folder) {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    for (const Entry& e : {Entry{File_QUELM2D_CSV, "CSV", ".csv"}, Entry{File_QUELM2D_DAT, "DAT", ".dat"}}) {
        SCOPED_TRACE(e.Word);
        const std::string ext = e.Extension;
        const std::string caption = std::string("Saving File: ") + e.Word + "...";
        {
            Restart();
            steps_5_10_15();
            fs::create_directories(dir_ / "run.2");
            Scoped_Hook_Recorder rec;
            ASSERT_TRUE(e.Run(Path("run.2/out"), 'W', 2));
            EXPECT_EQ(names(dir_ / "run.2"),
                      (std::vector<std::string>{"out_000005" + ext, "out_000010" + ext, "out_000015" + ext}));
            std::vector<std::pair<int, std::string>> calls;
            for (const Recorded_Progress& p : rec.Progress_Calls) calls.emplace_back(p.Code, p.Caption);
            const std::vector<std::pair<int, std::string>> expected = {
                {999, caption}, {888, caption + " 001/003"}, {33, ""},  {888, caption + " 002/003"},
                {66, ""},       {888, caption + " 003/003"}, {100, ""}, {PROGRESS_CLOSE, ""}};
            EXPECT_EQ(calls, expected);
            EXPECT_EQ(Read_Entries(), (std::vector<std::int32_t>{1, 2, 4, 3}));
            for (const Read& r : reads_) EXPECT_TRUE(r.Two_D) << r.Entry;
            EXPECT_EQ(PST.Step.Current, 3);
            EXPECT_EQ(facing_, std::vector<std::int32_t>{2});
            EXPECT_TRUE(rec.Boxes.empty());
        }
        {
            Restart();
            steps_5_10_15();
            failing_entry_ = 2;
            Scoped_Hook_Recorder rec;
            EXPECT_FALSE(e.Run(Path("part.csv"), 'W', 2));
            EXPECT_EQ(Files(), (std::vector<std::string>{"part_000005" + ext, "part_000015" + ext}));
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_NE(rec.Boxes[0].Text.find("could not be read"), std::string::npos) << rec.Boxes[0].Text;
            EXPECT_NE(rec.Boxes[0].Text.find("10"), std::string::npos) << rec.Boxes[0].Text;
            EXPECT_EQ(PST.Step.Current, 3);
        }
        for (const Replace_Step failing : {Replace_Step::Open, Replace_Step::Write}) {
            SCOPED_TRACE(static_cast<int>(failing));
            Restart();
            steps_5_10_15();
            std::ofstream(Path(("part_000010" + ext).c_str()), std::ios::binary) << "old";
            on_read_ = [failing](std::int32_t entry) {
                if (entry == 2) Replace_Fail_At(failing, failing == Replace_Step::Open ? EACCES : ENOSPC);
            };
            Scoped_Hook_Recorder rec;
            EXPECT_FALSE(e.Run(Path("part.csv"), 'W', 2));
            Replace_Fail_At(Replace_Step::None, 0);
            EXPECT_EQ(Files(), (std::vector<std::string>{"part_000005" + ext, "part_000010" + ext}));
            EXPECT_EQ(Content(Path(("part_000010" + ext).c_str())), "old");
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_NE(rec.Boxes[0].Text.find("part_000010" + ext), std::string::npos) << rec.Boxes[0].Text;
            EXPECT_EQ(Read_Entries(), (std::vector<std::int32_t>{1, 2, 3}));
            EXPECT_EQ(PST.Step.Current, 3);
            EXPECT_EQ(facing_, std::vector<std::int32_t>{2});
            EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
        }
    }
}

// An entry with a writer of its own (a binary file written through the Replacing_File itself) and
// the display data rebuilt after each step's read, as the drawing export needs: the rebuild comes
// before each step's file, and once more after the shown step is back; a writer that reports a
// failed write gets one box naming its file, and the old file stays.
TEST_F(Table_Export_Test, AnEntryWithAWriterOfItsOwnRunsTheSameFrame) {
    std::vector<std::int32_t> facing_at_write;
    int fail_with = 0;
    Export_Frame_Entry entry{"File_Test_BIN", ".bin", "Saving File: BIN...", false, true, nullptr};
    entry.Write = [&](const std::string& name, std::int32_t window_id, bool single) {
        EXPECT_EQ(window_id, 2);
        EXPECT_FALSE(single);
        facing_at_write.push_back(static_cast<std::int32_t>(facing_.size()));
        return Export_Write_Replacing(name, nullptr, [&](Replacing_File& file) {
            const char bytes[3] = {'\0', static_cast<char>(PST.Step.Current), '\xff'};
            const int error = file.Write(std::string_view(bytes, 3));
            return error != 0 ? error : fail_with;
        });
    };
    Choose({1, 5});
    {
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(Export_Frame_Run(entry, Path("part.bin"), 'W', 2));
        EXPECT_TRUE(rec.Boxes.empty());
    }
    EXPECT_EQ(facing_at_write, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(facing_.size(), 3u);
    EXPECT_EQ(Content(Path("part_000010.bin")), std::string("\0\1\xff", 3));
    EXPECT_EQ(Content(Path("part_000050.bin")), std::string("\0\5\xff", 3));

    std::ofstream(Path("part_000010.bin"), std::ios::binary) << "old";
    fail_with = ENOSPC;
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(Export_Frame_Run(entry, Path("part.bin"), 'W', 2));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("part_000010.bin"), std::string::npos) << rec.Boxes[0].Text;
    EXPECT_EQ(Content(Path("part_000010.bin")), "old");
    EXPECT_EQ(PST.Step.Current, 3);
}

TEST_F(Table_Export_Test, AStepThatCannotBeReadGetsNoFileAndIsTold) {
    Choose({1, 2, 5});
    failing_entry_ = 2;
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(File_QUELM3D_TXT(Path("part.txt"), 'W', 2));
    EXPECT_EQ(Read_Entries(), (std::vector<std::int32_t>{1, 2, 5, 3}));
    EXPECT_EQ(Files(), (std::vector<std::string>{"part_000010.txt", "part_000050.txt"}));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("could not be read"), std::string::npos) << rec.Boxes[0].Text;
    EXPECT_NE(rec.Boxes[0].Text.find("20"), std::string::npos);
    EXPECT_EQ(PST.Step.Current, 3);
    EXPECT_EQ(facing_.size(), 1u);
}

TEST_F(Table_Export_Test, AMissingResultFileEndsTheExportWithoutAFile) {
    // The real 3-D reader: a result file that is gone takes the step list with it.
    Export_Frame_Services services = Export_Frame_Set_Services({});
    services.Read_Step = nullptr;
    Export_Frame_Set_Services(std::move(services));
    PST.File.Set(Path("gone.q3dsrf"));
    Choose({1, 5});
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(File_QUELM3D_TXT(Path("part.txt"), 'W', 2));
    EXPECT_TRUE(Files().empty());
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("10"), std::string::npos) << rec.Boxes[0].Text;
    EXPECT_EQ(facing_.size(), 1u);
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
}

TEST_F(Table_Export_Test, AFailedFileKeepsTheOldOneStopsAndTellsOnce) {
    struct Case {
        Replace_Step Step;
        int Error;
    };
    const Case cases[] = {{Replace_Step::Open, EACCES},  {Replace_Step::Write, ENOSPC},
                          {Replace_Step::Flush, EIO},    {Replace_Step::Close, EIO},
                          {Replace_Step::Rename, EXDEV}, {Replace_Step::None, 0}};
    for (const Case& c : cases) {
        for (const bool per_step : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.Step)) + (per_step ? " per step" : " one file"));
            Restart();
            const std::string name = per_step ? Path("part_000010.txt") : Path("part.txt");
            std::ofstream(name, std::ios::binary) << "old";
            Choose({1, 5});
            std::string target = Path("part.txt");
            if (c.Step == Replace_Step::None) {
                // A path under a regular file.
                std::ofstream(Path("plain"), std::ios::binary) << "x";
                target = Path("plain/part.txt");
            } else {
                Replace_Fail_At(c.Step, c.Error);
            }
            const std::string failed =
                c.Step == Replace_Step::None ? (per_step ? Path("plain/part_000010.txt") : target) : name;
            Scoped_Hook_Recorder rec;
            EXPECT_FALSE(File_QUELM3D_TXT(target, 'W', per_step ? 2 : 1));
            Replace_Fail_At(Replace_Step::None, 0);
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_NE(rec.Boxes[0].Text.find(failed), std::string::npos) << rec.Boxes[0].Text;
            EXPECT_NE(rec.Boxes[0].Style & MB_ICONERROR, 0u);
            EXPECT_EQ(Content(name), "old");
            // Nothing after the failed file, no temporary file left, the progress closed.
            EXPECT_FALSE(fs::exists(dir_ / "part_000050.txt"));
            const std::size_t expected_files = c.Step == Replace_Step::None ? 2 : 1;
            EXPECT_EQ(Files().size(), expected_files) << ::testing::PrintToString(Files());
            ASSERT_FALSE(rec.Progress_Calls.empty());
            EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
            EXPECT_EQ(PST.Step.Current, 3);
            if (per_step) {
                EXPECT_EQ(Read_Entries(), (std::vector<std::int32_t>{1, 3}));
                EXPECT_EQ(facing_.size(), 1u);
            } else {
                EXPECT_TRUE(reads_.empty());
            }
        }
    }
}

TEST_F(Table_Export_Test, ANameTooLongIsRefusedBeforeAnyRead) {
    Choose({1, 5});
    // A path of 257 characters fits; its per-step names (seven more) do not.
    const std::string folder = dir_.string() + "/" + std::string(242 - dir_.string().size() - 1, 'a');
    const std::string path = folder + "/ppppppppp.txt";
    ASSERT_LE(path.size(), EXPORT_PATH_MAX);
    ASSERT_GT(Export_Step_File_Name(path, 10, 2, ".txt").size(), EXPORT_PATH_MAX);
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(File_QUELM3D_TXT(path, 'W', 2));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("ppppppppp_000010.txt"), std::string::npos);
    EXPECT_TRUE(reads_.empty());
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
}

TEST_F(Table_Export_Test, RealStepsAreReadFromTheResultAndTheShownOneComesBack) {
    // A result of three steps (numbers 5, 6, 7 at times 0.25, 0.5, 0.75) of one hexahedron; the
    // effective stress of a node is the step number times its x.
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
    for (int s = 0; s < 3; ++s) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 5 + s, 0.25 * (s + 1));
        std::vector<double> stress(7 * static_cast<std::size_t>(mesh.NUMNP), 0.0);
        for (int i = 0; i < mesh.NUMNP; ++i) stress[7 * i + 6] = (5 + s) * mesh.XYZ[3 * i];
        step.N[17] = stress;
        file.Steps.push_back(step);
    }
    file.Range_Table[33] = 10.0;
    const std::string result = Path("case.q3dsrf");
    ASSERT_TRUE(Q3D_Test_Write(result, file));
    PST_Reset(PST);
    PST.File.Set(result);
    ASSERT_TRUE(Q3DSRF_Open_Result(result));
    ASSERT_EQ(PST.Step.nStep, 3);
    PST.Step.Current = 2;
    PST.Variable = Model_Word(-61, 0);
    Read_QUELM3D_Q3DSRF(result, "R");
    ASSERT_DOUBLE_EQ(PST.Time, 0.5);
    table_fixture::Choose_Steps({1, 3});

    // The program's reader, watched: which entry each read loaded and the step time it found.
    std::vector<std::pair<std::int32_t, double>> loaded;
    Export_Frame_Services services = Export_Frame_Set_Services({});
    services.Read_Step = [&loaded](const std::string& path, bool two_d) {
        ASSERT_FALSE(two_d);
        Read_QUELM3D_Q3DSRF(path, "R");
        loaded.emplace_back(PST.Step.Current, PST.Time);
    };
    Export_Frame_Set_Services(std::move(services));
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM3D_TXT(Path("part.txt"), 'W', 2));
    const std::vector<std::pair<std::int32_t, double>> expected = {{1, 0.25}, {3, 0.75}, {2, 0.5}};
    EXPECT_EQ(loaded, expected);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(PST.Step.Current, 2);
    EXPECT_DOUBLE_EQ(PST.Time, 0.5);
    ASSERT_GE(PST.nWPCS, 1);
    EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 8);
    EXPECT_EQ(facing_, std::vector<std::int32_t>{2});
    EXPECT_FALSE(fs::exists(dir_ / "part_000006.txt"));
    // Each file holds its own step: the nodes at x = 1 carry the step number.
    for (const auto& [name, own, other] : {std::tuple{"part_000005.txt", "5.0000000E+00", "7.0000000E+00"},
                                           std::tuple{"part_000007.txt", "7.0000000E+00", "5.0000000E+00"}})
        table_fixture::Expect_Step_File(
            Path(name),
            "title QUELM3D to TECPLOT(EFFECTIVE STRESS)\nvariables X|Y|Z|EFFECTIVE "
            "STRESS\nzone Workpiece_01 FEBRICK 8 1 4\n",
            own, other);
}

namespace {

// A result of one step (number 4) of a 2 x 1 x 1 block of hexahedra, written by the test writer, whose
// effective stress at node i is `stress(i, x)`; read into the post records through the program's
// reader, with the reader installed for the export.
void Table_Export_Stress_Result(const std::string& result, const std::function<double(int, double)>& stress,
                                Q3D_Test_Mesh& mesh) {
    Q3D_Test_File file;
    mesh = Q3D_Test_Hex_Block(2, 1, 1, 0.5);
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 4, 0.125);
    std::vector<double> values(7 * static_cast<std::size_t>(mesh.NUMNP), 0.0);
    for (int i = 0; i < mesh.NUMNP; ++i) values[7 * i + 6] = stress(i, mesh.XYZ[3 * i]);
    step.N[17] = values;
    file.Steps.push_back(step);
    file.Range_Table[33] = 10.0;
    ASSERT_TRUE(Q3D_Test_Write(result, file));
    PST_Reset(PST);
    PST.File.Set(result);
    ASSERT_TRUE(Q3DSRF_Open_Result(result));
    PST.Step.Current = 1;
    PST.Variable = Model_Word(-61, 0);
    Read_QUELM3D_Q3DSRF(result, "R");
    table_fixture::Choose_Steps({1});
    Export_Frame_Services services = Export_Frame_Set_Services({});
    services.Read_Step = [](const std::string& path, bool) { Read_QUELM3D_Q3DSRF(path, "R"); };
    Export_Frame_Set_Services(std::move(services));
}

// The values of the rows the reference reader printed with the given tag ("node", "cell").
std::vector<std::vector<double>> Table_Export_Printed(const std::string& report, const std::string& tag) {
    std::vector<std::vector<double>> rows;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(tag + " ", 0) != 0) continue;
        std::vector<double> row;
        std::istringstream values(line.substr(tag.size() + 1));
        for (std::string v; std::getline(values, v, '|');) row.push_back(std::stod(v));
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// The ".csv" export of a field through the command: every row after the two header lines is values
// joined by ", " that Python's csv module reads as separate columns, and every value read back is the
// node's coordinate or stress and every corner the cell's node.
TEST_F(Table_Export_Test, CsvRowsReadBackValueForValueByACsvReader) {
    const std::string result = Path("case.q3dsrf");
    Q3D_Test_Mesh mesh;
    Table_Export_Stress_Result(
        result, [](int i, double x) { return 100.0 * x + 0.25 * i; }, mesh);
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM3D_CSV(Path("part.csv"), 'W', 2));
    EXPECT_TRUE(rec.Boxes.empty());
    const std::string text = Content(Path("part.csv"));
    const std::string report = table_fixture::Reference_Parse(text, "table_reference.py", true);
    ASSERT_EQ(report.find("status"), std::string::npos) << report;
    EXPECT_EQ(report.substr(0, report.find("\nnode")),
              "title QUELM3D to EXCEL(EFFECTIVE STRESS)\nvariables X|Y|Z|EFFECTIVE STRESS");
    EXPECT_NE(report.find("zone Workpiece_01 FEBRICK 12 2 4\n"), std::string::npos) << report;
    const auto nodes = Table_Export_Printed(report, "node");
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(mesh.NUMNP));
    for (int i = 0; i < mesh.NUMNP; ++i) {
        SCOPED_TRACE("node " + std::to_string(i + 1));
        const double* xyz = &mesh.XYZ[3 * static_cast<std::size_t>(i)];
        EXPECT_EQ(nodes[i], (std::vector<double>{xyz[0], xyz[1], xyz[2], 100.0 * xyz[0] + 0.25 * i}));
    }
    const auto cells = Table_Export_Printed(report, "cell");
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(mesh.NUMEL));
    // Each cell's corners, in whatever order the reader turns them: the nodes of the stored cell.
    for (int e = 0; e < mesh.NUMEL; ++e) {
        std::vector<double> read = cells[e],
                            stored(mesh.Cells.begin() + 8 * e, mesh.Cells.begin() + 8 * e + 8);
        std::sort(read.begin(), read.end());
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(read, stored) << "cell " << e + 1;
    }
    // No row carries a blank of its own: a spreadsheet splits each at its commas.
    std::istringstream rows(text);
    std::string row;
    for (int k = 0; std::getline(rows, row); ++k)
        if (k >= 2) {
            EXPECT_EQ(row.find("  "), std::string::npos) << row;
        }
}

// A value that is no finite number (a stress of NaN or infinity in the result, a NaN volume change
// in the history) is never written: the export refuses the table in one malformed-file box naming
// the file, the row, the zone or table and the node or point and column, in the user's language,
// and the old file stays with no other file beside it.
TEST_F(Table_Export_Test, ANonFiniteValueRefusesTheTableAndKeepsTheOldFile) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* Name;
        bool (*Export)(const std::string&, char, std::int32_t);
        int Node; // the node whose stress is `Bad`; 0: a NaN volume change at point 2 instead
        double Bad;
        std::int32_t Language;
        const char* Box; // after the path
    };
    const Case cases[] = {
        {"part.txt", File_QUELM3D_TXT, 3, nan, LANGUAGE_ENGLISH,
         "\r\rCheck on 6 row\r\rWorkpiece_01, node 3 (EFFECTIVE STRESS): expected a finite number, "
         "found \"NAN\""},
        {"part.csv", File_QUELM3D_CSV, 12, inf, LANGUAGE_ENGLISH,
         "\r\rCheck on 15 row\r\rWorkpiece_01, node 12 (EFFECTIVE STRESS): expected a finite number, "
         "found \"INF\""},
        {"part.csv", File_QUELM3D_CSV, 1, nan, LANGUAGE_JAPANESE,
         "\r\rCheck on 4 row\r\rWorkpiece_01、節点 1 (EFFECTIVE STRESS)：有限の数値 が必要ですが \"NAN\" "
         "でした"},
        {"part.txt", File_QUELM3D_TXT, 0, nan, LANGUAGE_ENGLISH,
         "\r\rCheck on 5 row\r\rVOLUME_CHANGE, point 2 (Volume Change(%)): expected a finite number, "
         "found \"NAN\""},
        {"part.csv", File_QUELM3D_CSV, 0, nan, LANGUAGE_KOREAN,
         "\r\rCheck on 5 row\r\rVOLUME_CHANGE, 점 2 (Volume Change(%)): 유한한 숫자이(가) 필요하지만 "
         "\"NAN\"입니다"},
    };
    const std::int32_t saved_language = Language_Index;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " node " + std::to_string(c.Node));
        Restart();
        Q3D_Test_Mesh mesh;
        Table_Export_Stress_Result(
            Path("case.q3dsrf"), [&c](int i, double x) { return i + 1 == c.Node ? c.Bad : x; }, mesh);
        if (c.Node == 0) {
            PST.Variable = Model_Word(5, 121);
            PST_Volume_History& volume = PST.Volume_History;
            table_fixture::Fill(volume.X, {0.0, 0.5, 1.0});
            table_fixture::Fill(volume.V, {0.0, c.Bad, 1.5});
            volume.nRow = 3;
            PST.nVolume_Curves = 1;
        }
        std::ofstream(Path(c.Name), std::ios::binary) << "old";
        Language_Index = c.Language;
        Scoped_Hook_Recorder rec;
        const bool written = c.Export(Path(c.Name), 'W', 2);
        Language_Index = saved_language;
        EXPECT_FALSE(written);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        const std::string word = std::string(c.Name).substr(5) == "csv" ? "CSV" : "TXT";
        EXPECT_EQ(rec.Boxes[0].Text,
                  "severe : " + word + " file is illegal\r\rfile : " + Path(c.Name) + c.Box);
        EXPECT_NE(rec.Boxes[0].Style & MB_ICONERROR, 0u);
        EXPECT_EQ(Content(Path(c.Name)), "old");
        EXPECT_EQ(Files(), (std::vector<std::string>{"case.q3dsrf", c.Name}));
        ASSERT_FALSE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
}
