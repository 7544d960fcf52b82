#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_records.h"

#include "base/message_box.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Temp_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q2dsrf_records_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A file of `records` records whose word k of record r holds r * 1000 + k, each record padded to
// `record_bytes` with a different pattern (so that reading the padding shows).
std::string Pattern_File(const std::string& name, int records, int record_bytes) {
    const std::string path = Temp_Path(name);
    std::vector<std::int32_t> out;
    for (int r = 1; r <= records; ++r) {
        for (int k = 1; k <= 64; ++k) out.push_back(r * 1000 + k);
        for (int k = 64; k < record_bytes / 4; ++k) out.push_back(-7);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    std::fwrite(out.data(), 4, out.size(), f);
    std::fclose(f);
    return path;
}

struct Record_Case {
    const char* Name;
    std::int32_t First, Count;
    std::int32_t Status, Record_After;
    std::int32_t Last_Word_Delivered; // the word before which the run stops (its index from 1), 0: none
};

} // namespace

// A run of words over consecutive records: the record number advances past the run, a run that
// reaches beyond the end delivers what lies before it and names the first missing record. Records of
// 256 and 1024 bytes read alike.
TEST(Q2DSRF_Record_IO, RunsOverRecordsOfEitherLength) {
    const Record_Case cases[] = {
        {"no words", 3, 0, 1, 3, 0},
        {"one record", 1, 64, 1, 2, 64},
        {"one word into the second", 1, 65, 1, 3, 65},
        {"2021 words from record 2", 2, 2021, 1, 34, 2021},
        {"past the end", 38, 200, 0, 41, 3 * 64},
        {"record 0", 0, 10, 0, 0, 0},
    };
    for (int bytes : {256, 1024}) {
        Q2DSRF_Unit unit;
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(Pattern_File("pattern" + std::to_string(bytes), 40, bytes), unit, error), 1);
        unit.Record_Bytes = bytes; // the pattern has no directory to tell it by
        for (const Record_Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", records of " + std::to_string(bytes));
            std::vector<std::int32_t> words(static_cast<std::size_t>(std::max(c.Count, 1)), 0);
            std::int32_t record = c.First, status = -1;
            Q2DSRF_Record_IO(unit, record, words.data(), c.Count, 2, status);
            EXPECT_EQ(status, c.Status);
            EXPECT_EQ(record, c.Record_After);
            for (std::int32_t k = 1; k <= c.Last_Word_Delivered; ++k) {
                const std::int32_t r = c.First + (k - 1) / 64, w = (k - 1) % 64 + 1;
                ASSERT_EQ(words[static_cast<std::size_t>(k - 1)], r * 1000 + w) << "word " << k;
            }
        }
        std::int32_t record = 1, status = -1, word = 0;
        Q2DSRF_Record_IO(unit, record, &word, 1, 1, status); // the file is only read
        EXPECT_EQ(status, 0);
        std::filesystem::remove(unit.Path);
    }
}

namespace {

Q2D_Test_Step Small_Step(std::int32_t number, int nodes) {
    Q2D_Test_Step st;
    st.Number = number;
    for (int c = 0; c < nodes; ++c) {
        st.XY.push_back(c);
        st.XY.push_back(-1.0 * number);
    }
    st.Dies.push_back(Q2D_Test_Die{});
    st.Dies.back().Points = {{0, 0}, {1, 0}, {1, 1}};
    st.Dies.back().Segments = {{3, 0, 0, 0, 0, 0, 1, 0}};
    return st;
}

} // namespace

// The record length and the directory's place come from the file itself: both record lengths, in
// the current layout and in older files, give the same steps and step headers.
TEST(Q2DSRF_Read_Step_Directory, SameStepsFromEitherRecordLengthAndLayout) {
    struct Layout_Case {
        std::int32_t Bytes;
        bool Current;
    } cases[] = {{256, true}, {1024, true}, {256, false}, {1024, false}};
    for (const Layout_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Bytes) + (c.Current ? " current" : " older"));
        Q2D_Test_File file;
        file.Record_Bytes = c.Bytes;
        file.Current_Layout = c.Current;
        file.Steps = {Small_Step(10, 3), Small_Step(-20, 70), Small_Step(30, 5)};
        const std::string path = Temp_Path("layout");
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        Q2DSRF_Unit unit;
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
        EXPECT_EQ(unit.Record_Bytes, c.Bytes);
        std::int32_t status = -1;
        Q2DSRF_Check_Capacity(unit, status);
        ASSERT_EQ(status, 0) << unit.Fault;
        EXPECT_EQ(unit.Steps.Directory_Record, c.Current ? 2 : 1);
        ASSERT_EQ(unit.Steps.nEntry, 4);
        EXPECT_EQ(unit.Steps.Step[1], 10);
        EXPECT_EQ(unit.Steps.Step[2], -20);
        std::int32_t answer = 0;
        Q2DSRF_Read_Step_Directory(unit, -20, answer);
        ASSERT_EQ(answer, 1) << unit.Fault;
        EXPECT_EQ(unit.Head.Step, -20);
        EXPECT_EQ(unit.Head.Entry, 3);
        EXPECT_EQ(unit.Head.NUMNP, 70);
        EXPECT_EQ(unit.Head.N[2] - unit.Head.N[1], 140);
        EXPECT_EQ(unit.Head.Body_Count, 1);
        // The node coordinates, read from their section: node 70 at (69, 20).
        std::vector<double> xy(140);
        std::int32_t record = unit.Head.N_Record(1);
        Q2DSRF_Record_IO(unit, record, xy.data(), 280, 2, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(xy[138], 69.0);
        EXPECT_EQ(xy[139], 20.0);
        std::filesystem::remove(path);
    }
}

// What the step-directory read refuses, with the sentence the malformed-file box shows; the capacity
// check keeps 500 entries of a longer directory and says so.
TEST(Q2DSRF_Read_Step_Directory, RefusesWhatTheFileDoesNotHold) {
    struct Refusal_Case {
        const char* Name;
        std::function<void(Q2D_Test_File&)> Spoil;
        std::int32_t Step;
        const char* Fault;
    };
    const Refusal_Case cases[] = {
        {"a step the directory lacks", [](Q2D_Test_File&) {}, 40, "Step 40 is not in the file."},
        {"the initial state is no step", [](Q2D_Test_File& f) { f.Steps[0].Number = 0; }, 0,
         "Step 0 is not in the file."},
        {"STEPHEAD beyond the end", [](Q2D_Test_File& f) { f.Steps[1].Table_Words[8] = 99999; }, 20,
         "Step 20: STEPHEAD at record 99999 runs past the end of the file."},
        {"record 0 for the index table", [](Q2D_Test_File& f) { f.Steps[1].Table_Words[2] = 0; }, 20,
         "Step 20: N at record 0 runs past the end of the file."},
        {"a file cut inside the last step", [](Q2D_Test_File& f) { f.Cut_Bytes = 300; }, 20,
         "Step 20: RECTAB(11) at record"},
    };
    for (const Refusal_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file;
        file.Steps = {Small_Step(10, 3), Small_Step(20, 3)};
        c.Spoil(file);
        const std::string path = Temp_Path("refusal");
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        Q2DSRF_Unit unit;
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
        std::int32_t status = -1, answer = -1;
        Q2DSRF_Check_Capacity(unit, status);
        ASSERT_EQ(status, 0);
        Q2DSRF_Read_Step_Directory(unit, c.Step, answer);
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(unit.Head.Step, 0);
        EXPECT_EQ(unit.Fault.rfind(c.Fault, 0), 0u) << unit.Fault;
        EXPECT_EQ(Q2DSRF_Illegal_Message(unit),
                  "severe : Q2DSRF file is illegal\r\rfile : " + path + "\r\r" + unit.Fault);
        std::filesystem::remove(path);
    }
}

TEST(Q2DSRF_Check_Capacity, KeepsFiveHundredEntriesAndSaysSo) {
    Scoped_Hook_Recorder recorder;
    Q2D_Test_File file;
    file.Steps = {Small_Step(10, 3), Small_Step(20, 3)};
    file.Entries = 612;
    const std::string path = Temp_Path("capacity");
    ASSERT_TRUE(Q2D_Write_Test_File(path, file));
    Q2DSRF_Unit unit;
    int error = 0;
    ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
    std::int32_t status = -1, answer = 0;
    Q2DSRF_Check_Capacity(unit, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(unit.Steps.nEntry, 500);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(
        recorder.Boxes[0].Text,
        "The number of stored data exceeds 500\r\rPlease contact local sales representative or developer");
    EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
    Q2DSRF_Read_Step_Directory(unit, 20, answer);
    EXPECT_EQ(answer, 1);

    // A directory that does not fit in the file is refused.
    std::filesystem::resize_file(path, 3 * 256);
    ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
    Q2DSRF_Check_Capacity(unit, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(unit.Fault, "The step directory runs past the end of the file (record 2).");
    std::filesystem::remove(path);

    // No file, or a folder: nothing opened.
    EXPECT_EQ(Q2DSRF_Open(path, unit, error), 0);
    EXPECT_EQ(Q2DSRF_Open(std::filesystem::temp_directory_path().string(), unit, error), 0);
}
