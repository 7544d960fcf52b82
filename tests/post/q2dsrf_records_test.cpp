#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_records.h"

#include "base/message_box.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Q2d_Records_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q2dsrf_records_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A file of `records` records whose word k of record r holds r * 1000 + k, each record padded to
// `record_bytes` with a different pattern (so that reading the padding shows).
std::string Q2d_Records_Pattern(const std::string& name, int records, int record_bytes) {
    const std::string path = Q2d_Records_Path(name);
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

struct Q2d_Records_IO_Case {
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
    const Q2d_Records_IO_Case cases[] = {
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
        ASSERT_EQ(Q2DSRF_Open(Q2d_Records_Pattern("pattern" + std::to_string(bytes), 40, bytes), unit, error),
                  1);
        unit.Record_Bytes = bytes; // the pattern has no directory to tell it by
        for (const Q2d_Records_IO_Case& c : cases) {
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

Q2D_Test_Step Q2d_Records_Step(std::int32_t number, int nodes) {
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
        file.Unit_System = c.Current ? 1 : 2;
        file.Steps = {Q2d_Records_Step(10, 3), Q2d_Records_Step(-20, 70), Q2d_Records_Step(30, 5)};
        file.Steps[0].Kind = 1;
        file.Steps[1].Kind = -102;
        file.Steps[2].Kind = 203;
        const std::string path = Q2d_Records_Path("layout");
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
        EXPECT_EQ(unit.Steps.nEntry_File, 4);
        EXPECT_EQ(unit.Steps.Keyed, c.Current);
        EXPECT_EQ(unit.Steps.JVERSION, c.Current ? 60 : 59);
        EXPECT_EQ(unit.Steps.Unit_System, c.Current ? 1 : 2);
        EXPECT_EQ(unit.Steps.Step, (std::vector<std::int32_t>{0, 10, -20, 30}));
        EXPECT_EQ(unit.Steps.Kind, (std::vector<std::int32_t>{0, 1, -102, 203}));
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

namespace {

// Writes `file`, opens it into `unit` and runs the capacity check; its status.
std::int32_t Q2d_Records_Load(const std::string& path, const Q2D_Test_File& file, Q2DSRF_Unit& unit) {
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    int error = 0;
    EXPECT_EQ(Q2DSRF_Open(path, unit, error), 1);
    std::int32_t status = -9;
    Q2DSRF_Check_Capacity(unit, status);
    return status;
}

// A value that tells section, node and component apart.
double Q2d_Records_Value(int k, int node, int component) { return k * 1000.0 + node + component / 10.0; }

} // namespace

// The writer puts every section where the step's record table and index tables say, and the
// section reads find it there: the nodal sections of N and NQ with their reals per node, the
// boundary-condition sections, the analysis block, the element connectivity and the die temperature
// meshes, in records of either length.
TEST(Q2DSRF_Test_File, EverySectionLiesWhereTheRecordTableSays) {
    struct Q2d_Records_Section {
        Q2DSRF_Family Family;
        int K, C;
    };
    using F = Q2DSRF_Family;
    const Q2d_Records_Section sections[] = {
        {F::N, 1, 2},  {F::N, 2, 2},   {F::N, 3, 2},   {F::N, 6, 2},   {F::N, 8, 1},   {F::N, 12, 1},
        {F::N, 15, 1}, {F::N, 16, 5},  {F::N, 17, 5},  {F::N, 18, 1},  {F::N, 19, 2},  {F::N, 27, 2},
        {F::N, 35, 2}, {F::NQ, 11, 1}, {F::NQ, 12, 1}, {F::NQ, 13, 1}, {F::NQ, 14, 1},
    };
    const int nodes = 40; // more than a record of reals in every section
    for (int bytes : {256, 1024}) {
        SCOPED_TRACE("records of " + std::to_string(bytes));
        Q2D_Test_Step st;
        st.Number = 5;
        for (const Q2d_Records_Section& s : sections) {
            std::vector<double> v;
            for (int i = 1; i <= nodes; ++i)
                for (int j = 1; j <= s.C; ++j) v.push_back(Q2d_Records_Value(s.K, i, j));
            (s.Family == F::N ? st.N_Sections : st.NQ_Sections)[s.K] = v;
        }
        for (int i = 1; i <= nodes; ++i) {
            st.C_Sections[1].push_back(i % 3); // fixed DOF 1 and 2
            st.C_Sections[1].push_back(i % 2);
            st.C_Sections[2].push_back(i % 5);      // loop code
            st.C_Sections[8].push_back(i % 4 + 10); // contact body
        }
        for (int e = 1; e <= 10; ++e) st.Elements.insert(st.Elements.end(), {e, e + 1, e + 2, e + 3});
        st.Symmetry = 2;
        st.Die_Meshes = {{{0, 0, 1, 0, 1, 1, 0, 1}, {20, 21, 22, 23}, {1, 2, 3, 4}, {}, {}},
                         {{0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1},
                          {30, 31, 32, 33, 34, 35},
                          {1, 2, 5, 4, 2, 3, 6, 5},
                          {},
                          {}}};
        Q2D_Test_File file;
        file.Record_Bytes = bytes;
        file.Steps = {st};
        Q2DSRF_Unit unit;
        const std::string path = Q2d_Records_Path("sections");
        ASSERT_EQ(Q2d_Records_Load(path, file, unit), 0) << unit.Fault;
        EXPECT_EQ(unit.Record_Bytes, bytes);
        std::int32_t answer = 0;
        Q2DSRF_Read_Step_Directory(unit, 5, answer);
        ASSERT_EQ(answer, 1) << unit.Fault;
        EXPECT_EQ(unit.Head.NUMNP, nodes);
        EXPECT_EQ(unit.Head.NUMEL, 10);
        EXPECT_TRUE(unit.Head.NQ_Loaded);
        for (const Q2d_Records_Section& s : sections) {
            SCOPED_TRACE((s.Family == F::N ? "N " : "NQ ") + std::to_string(s.K));
            EXPECT_EQ(Q2DSRF_Section_Length(unit, s.Family, s.K), s.C * nodes);
            std::vector<double> v;
            ASSERT_EQ(Q2DSRF_Read_Reals(unit, s.Family, s.K, s.C * nodes, "", v), Result_Section::Read);
            EXPECT_EQ(v.front(), Q2d_Records_Value(s.K, 1, 1));
            EXPECT_EQ(v.back(), Q2d_Records_Value(s.K, nodes, s.C));
            EXPECT_EQ(v[static_cast<std::size_t>(s.C * 33)], Q2d_Records_Value(s.K, 34, 1));
        }
        std::vector<std::int32_t> w;
        ASSERT_EQ(Q2DSRF_Read_Words(unit, F::C, 1, 2 * nodes, "", w), Result_Section::Read);
        EXPECT_EQ(w, st.C_Sections[1]);
        ASSERT_EQ(Q2DSRF_Read_Words(unit, F::C, 2, nodes, "", w), Result_Section::Read);
        EXPECT_EQ(w, st.C_Sections[2]);
        ASSERT_EQ(Q2DSRF_Read_Words(unit, F::C, 8, nodes, "", w), Result_Section::Read);
        EXPECT_EQ(w, st.C_Sections[8]);
        EXPECT_EQ(Q2DSRF_Section_Length(unit, F::C, 3), 0); // no section written there
        ASSERT_EQ(Q2DSRF_Read_Words_At(unit, 501, 12, w), Result_Section::Read);
        EXPECT_EQ(w[1], 2);
        ASSERT_EQ(Q2DSRF_Read_Words_At(unit, 503, 40, w), Result_Section::Read);
        EXPECT_EQ(w, st.Elements);
        // The die temperature entries: counts in DIEINFO, meshes and temperatures at 705, 706 and 746
        // + 5j.
        EXPECT_EQ(unit.Head.DIEINFO[1], 2);
        for (int j = 1; j <= 2; ++j) {
            SCOPED_TRACE("die temperature entry " + std::to_string(j));
            const Q2D_Test_Die_Mesh& m = st.Die_Meshes[static_cast<std::size_t>(j - 1)];
            const std::int32_t nn = unit.Head.DIEINFO[1 + j], nq = unit.Head.DIEINFO[21 + j];
            EXPECT_EQ(nn, static_cast<std::int32_t>(m.XY.size() / 2));
            EXPECT_EQ(nq, static_cast<std::int32_t>(m.Quads.size() / 4));
            std::vector<double> r;
            ASSERT_EQ(Q2DSRF_Read_Reals_At(unit, 705 + 5 * j, 2 * nn, r), Result_Section::Read);
            EXPECT_EQ(r, m.XY);
            ASSERT_EQ(Q2DSRF_Read_Reals_At(unit, 706 + 5 * j, nn, r), Result_Section::Read);
            EXPECT_EQ(r, m.Temperature);
            ASSERT_EQ(Q2DSRF_Read_Words_At(unit, 746 + 5 * j, 4 * nq, w), Result_Section::Read);
            EXPECT_EQ(w, m.Quads);
        }
        // A section shorter than the reader needs is refused with its check text, once per file.
        Scoped_Hook_Recorder recorder;
        std::vector<double> v;
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_EQ(Q2DSRF_Read_Reals(unit, F::N, 17, 5 * nodes + 1, "N(18) - N(17) < NUMNP * 5", v),
                      Result_Section::Short);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "N(18) - N(17) < NUMNP * 5\r\rPlease contact local sales "
                                          "representative or developer\r\rDeveloper contact information");
        std::filesystem::remove(path);
    }
}

// What each version reads of the fixed blocks: STEPTIME of five reals from version 20 on (four
// before), DIEINFO from version 12 on (a file of version 11 has no die data even when it holds
// DIEINFO), and NE of 30 words unless its words 21 .. 30 are empty.
TEST(Q2DSRF_Read_Step_Directory, FixedBlocksByVersion) {
    struct Q2d_Records_Version_Case {
        const char* Name;
        bool Current;
        std::int32_t Version;
        bool NE_Short;
        double Time_5;            // the fifth real of STEPTIME as read
        std::int32_t Die_Entries; // DIEINFO word 1 as read
    } cases[] = {
        {"keyed, version 60", true, 60, false, 5.0, 1},
        {"older, version 59, NE of 20 words", false, 59, true, 5.0, 1},
        {"version 20", false, 20, false, 5.0, 1},
        {"version 19: STEPTIME of four reals", false, 19, false, 0.0, 1},
        {"version 12", false, 12, true, 0.0, 1},
        {"version 11: no die data", false, 11, false, 0.0, 0},
        {"version 0", false, 0, false, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file;
        file.Current_Layout = c.Current;
        file.Version = c.Version;
        file.Steps = {Q2d_Records_Step(10, 3)};
        Q2D_Test_Step& st = file.Steps[0];
        st.Time = {1.5, 2, 3, 4, 5};
        st.NE_Short = c.NE_Short;
        st.NE_Words = {{1, 1}, {2, 7}, {20, 9}};
        st.Die_Meshes = {{{0, 0, 1, 0, 1, 1, 0, 1}, {}, {1, 2, 3, 4}, {}, {}}};
        st.W6_Words = {{1, 61}, {20, 620}};
        st.Head_Words = {{3, 33}, {104, 1040}};
        Q2DSRF_Unit unit;
        const std::string path = Q2d_Records_Path("version");
        ASSERT_EQ(Q2d_Records_Load(path, file, unit), 0) << unit.Fault;
        EXPECT_EQ(unit.Steps.JVERSION, c.Version);
        std::int32_t answer = 0;
        Q2DSRF_Read_Step_Directory(unit, 10, answer);
        ASSERT_EQ(answer, 1) << unit.Fault;
        const Q2DSRF_Step_Header& h = unit.Head;
        EXPECT_EQ(h.Time[1], 1.5);
        EXPECT_EQ(h.Time[4], 4.0);
        EXPECT_EQ(h.Time[5], c.Time_5);
        EXPECT_EQ(h.DIEINFO[1], c.Die_Entries);
        EXPECT_EQ(h.DIEINFO[2], c.Die_Entries ? 4 : 0);
        EXPECT_EQ(h.DIEINFO[22], c.Die_Entries ? 1 : 0);
        EXPECT_EQ(h.NE_Words, c.NE_Short ? 20 : 30);
        EXPECT_EQ(h.NE[2], 7);
        EXPECT_EQ(h.NE[20], 9);
        EXPECT_EQ(h.NE[30], c.NE_Short ? 0 : 1);
        EXPECT_EQ(h.W6[1], 61);
        EXPECT_EQ(h.W6[20], 620);
        EXPECT_EQ(h.Head_Words[1], 3);
        EXPECT_EQ(h.Head_Words[3], 33);
        EXPECT_EQ(h.Head_Words[104], 1040);
        std::filesystem::remove(path);
    }
}

// DIEINFO and DIEDATA in either die layout, as the readers see them: the current one as it stands,
// the older one (five entries, quadrilateral counts in words 7 .. 11, DIEDATA of 60 words) moved into
// the current places; a current table whose first entry is empty is not taken for the older form.
TEST(Q2DSRF_Read_Step_Directory, DieInformationInEitherLayout) {
    struct Q2d_Records_Die_Case {
        const char* Name;
        bool Old;
        std::vector<std::array<std::int32_t, 2>> Entries; // node and quadrilateral counts
        std::vector<std::int32_t> Nodes, Quads;           // DIEINFO words 2 .. and 22 .. as read
        std::vector<std::array<std::int32_t, 2>> Data;    // DIEDATA (word, value) as read
    };
    const Q2d_Records_Die_Case cases[] = {
        {"current, two entries",
         false,
         {{30, 12}, {20, 8}},
         {30, 20, 0},
         {12, 8, 0},
         {{1, 1001}, {31, 1031}, {121, 1121}, {240, 1240}}},
        {"older, three entries",
         true,
         {{40, 10}, {20, 5}, {10, 2}},
         {40, 20, 10, 0, 0, 0},
         {10, 5, 2, 0},
         {{1, 1001}, {30, 1030}, {31, 0}, {60, 0}, {121, 1031}, {150, 1060}, {151, 0}}},
        {"current, the first entry empty",
         false,
         {{0, 0}, {20, 8}, {10, 4}},
         {0, 20, 10, 0},
         {0, 8, 4, 0},
         {{1, 0}}},
    };
    for (const Q2d_Records_Die_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file;
        file.Steps = {Q2d_Records_Step(10, 3)};
        Q2D_Test_Step& st = file.Steps[0];
        st.Old_Die_Layout = c.Old;
        for (const auto& [nn, nq] : c.Entries) {
            Q2D_Test_Die_Mesh m;
            m.XY.assign(static_cast<std::size_t>(2 * nn), 0.5);
            m.Quads.assign(static_cast<std::size_t>(4 * nq), 1);
            st.Die_Meshes.push_back(m);
        }
        for (int w = 1; w <= (c.Old ? 60 : 240); ++w) st.Die_Data.push_back(1000 + w);
        Q2DSRF_Unit unit;
        const std::string path = Q2d_Records_Path("dieinfo");
        ASSERT_EQ(Q2d_Records_Load(path, file, unit), 0) << unit.Fault;
        std::int32_t answer = 0;
        Q2DSRF_Read_Step_Directory(unit, 10, answer);
        ASSERT_EQ(answer, 1) << unit.Fault;
        const Q2DSRF_Step_Header& h = unit.Head;
        EXPECT_EQ(h.DIEINFO[1], static_cast<std::int32_t>(c.Entries.size()));
        for (std::size_t j = 0; j < c.Nodes.size(); ++j)
            EXPECT_EQ(h.DIEINFO[2 + j], c.Nodes[j]) << "word " << 2 + j;
        for (std::size_t j = 0; j < c.Quads.size(); ++j)
            EXPECT_EQ(h.DIEINFO[22 + j], c.Quads[j]) << "word " << 22 + j;
        for (const auto& [w, v] : c.Data) EXPECT_EQ(h.DIEDATA[w], v) << "DIEDATA word " << w;
        std::filesystem::remove(path);
    }
}

// RANGES is read with the directory's last entry only; a read of another step leaves the pairs of
// the last read as they are.
TEST(Q2DSRF_Read_Step_Directory, RangesOnlyFromTheLastEntry) {
    Q2D_Test_File file;
    file.Steps = {Q2d_Records_Step(10, 3), Q2d_Records_Step(20, 3), Q2d_Records_Step(30, 3)};
    file.Steps[0].Ranges.assign(60, -1.0); // written in a step that is not the last: never read
    for (int p = 1; p <= 60; ++p) file.Steps[2].Ranges.push_back(p * 1.5);
    Q2DSRF_Unit unit;
    const std::string path = Q2d_Records_Path("ranges");
    ASSERT_EQ(Q2d_Records_Load(path, file, unit), 0) << unit.Fault;
    std::int32_t answer = 0;
    Q2DSRF_Read_Step_Directory(unit, 20, answer);
    ASSERT_EQ(answer, 1) << unit.Fault;
    EXPECT_FALSE(unit.Range_Loaded);
    EXPECT_EQ(unit.Range_Table[1], 0.0);
    for (std::int32_t step : {30, 10, 20}) {
        SCOPED_TRACE("after step " + std::to_string(step));
        Q2DSRF_Read_Step_Directory(unit, step, answer);
        ASSERT_EQ(answer, 1) << unit.Fault;
        EXPECT_TRUE(unit.Range_Loaded);
        EXPECT_EQ(unit.Range_Table[1], 1.5);   // effective strain, minimum
        EXPECT_EQ(unit.Range_Table[28], 42.0); // pair 14, temperature maximum
        EXPECT_EQ(unit.Range_Table[60], 90.0);
    }
    std::filesystem::remove(path);
}

// What the step-directory read refuses, with the sentence the malformed-file box shows; after a
// refusal nothing of the step read before it stands.
TEST(Q2DSRF_Read_Step_Directory, RefusesWhatTheFileDoesNotHold) {
    struct Q2d_Records_Refusal {
        const char* Name;
        std::function<void(Q2D_Test_File&)> Spoil;
        std::int32_t Step;
        const char* Fault;
    };
    const Q2d_Records_Refusal cases[] = {
        {"a step the directory lacks", [](Q2D_Test_File&) {}, 40, "Step 40 is not in the file."},
        {"the initial state is no step", [](Q2D_Test_File& f) { f.Initial_Step = 7; }, 7,
         "Step 7 is not in the file."},
        {"a record table beyond the end", [](Q2D_Test_File& f) { f.Directory_Words[503] = 99999; }, 20,
         "Step 20: RECTAB at record 99999 runs past the end of the file."},
        {"STEPHEAD beyond the end", [](Q2D_Test_File& f) { f.Steps[1].Table_Words[8] = 99999; }, 20,
         "Step 20: STEPHEAD at record 99999 runs past the end of the file."},
        {"record 0 for the index table", [](Q2D_Test_File& f) { f.Steps[1].Table_Words[2] = 0; }, 20,
         "Step 20: N at record 0 runs past the end of the file."},
        {"NE beyond the end", [](Q2D_Test_File& f) { f.Steps[1].Table_Words[3] = 99999; }, 20,
         "Step 20: NE at record 99999 runs past the end of the file."},
        {"no word-6 block", [](Q2D_Test_File& f) { f.Steps[1].Table_Words[6] = 0; }, 20,
         "Step 20: RECTAB(6) at record 0 runs past the end of the file."},
        {"STEPTIME beyond the end", [](Q2D_Test_File& f) { f.Steps[1].Table_Words[12] = 99999; }, 20,
         "Step 20: STEPTIME at record 99999 runs past the end of the file."},
        {"no RANGES in the last entry", [](Q2D_Test_File& f) { f.Steps[1].Table_Words[13] = 0; }, 20,
         "Step 20: RANGES at record 0 runs past the end of the file."},
        {"no DIEINFO", [](Q2D_Test_File& f) { f.Steps[1].Table_Words[701] = 0; }, 20,
         "Step 20: DIEINFO at record 0 runs past the end of the file."},
        {"DIEINFO naming 21 entries", [](Q2D_Test_File& f) { f.Steps[1].Die_Info_Words[1] = 21; }, 20,
         "Step 20: DIEINFO(1) is 21, outside 0 to 20."},
        {"a negative DIEINFO count", [](Q2D_Test_File& f) { f.Steps[1].Die_Info_Words[1] = -3; }, 20,
         "Step 20: DIEINFO(1) is -3, outside 0 to 20."},
        {"DIEDATA beyond the end",
         [](Q2D_Test_File& f) {
             f.Steps[1].Die_Meshes = {{{0, 0, 1, 0, 1, 1, 0, 1}, {}, {1, 2, 3, 4}, {}, {}}};
             f.Steps[1].Table_Words[702] = 99999;
         },
         20, "Step 20: DIEDATA at record 99999 runs past the end of the file."},
        {"a file cut inside the last step", [](Q2D_Test_File& f) { f.Cut_Bytes = 300; }, 20,
         "Step 20: RECTAB(11) at record"},
    };
    for (const Q2d_Records_Refusal& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file;
        file.Steps = {Q2d_Records_Step(10, 3), Q2d_Records_Step(20, 3)};
        file.Steps[0].Time = {0.25};
        c.Spoil(file);
        Q2DSRF_Unit unit;
        const std::string path = Q2d_Records_Path("refusal");
        ASSERT_EQ(Q2d_Records_Load(path, file, unit), 0) << unit.Fault;
        std::int32_t answer = -1;
        Q2DSRF_Read_Step_Directory(unit, 10, answer);
        ASSERT_EQ(answer, 1) << unit.Fault;
        Q2DSRF_Read_Step_Directory(unit, c.Step, answer);
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(unit.Fault.rfind(c.Fault, 0), 0u) << unit.Fault;
        EXPECT_EQ(Q2DSRF_Illegal_Message(unit),
                  "severe : Q2DSRF file is illegal\r\rfile : " + path + "\r\r" + unit.Fault);
        // Nothing of step 10 stands.
        const Q2DSRF_Step_Header& h = unit.Head;
        EXPECT_EQ(h.Step, 0);
        EXPECT_EQ(h.Entry, 0);
        EXPECT_EQ(h.NUMNP, 0);
        EXPECT_EQ(h.Table[2], 0);
        EXPECT_EQ(h.N[2], 0);
        EXPECT_EQ(h.Time[1], 0.0);
        EXPECT_EQ(h.Head_Words[1], 0);
        EXPECT_EQ(Q2DSRF_Section_Record(unit, Q2DSRF_Family::N, 1), 0);
        std::filesystem::remove(path);
    }
}

// The layout and version the reader accepts: the keyed layout at version 60 only, older files of
// versions 0 to 59. A later or unknown version is refused, never read as an older file, and leaves
// no steps.
TEST(Q2DSRF_Check_Capacity, AcceptsTheVersionsItKnows) {
    struct Q2d_Records_Layout_Case {
        const char* Name;
        std::function<void(Q2D_Test_File&)> Make;
        std::int32_t Status;
        std::int32_t Directory_Record, Version;
        const char* Fault;
    };
    const Q2d_Records_Layout_Case cases[] = {
        {"keyed, layout code 102", [](Q2D_Test_File& f) { f.Layout_Code = 102; }, 0, 2, 60, ""},
        {"keyed, a later version", [](Q2D_Test_File& f) { f.Version = 61; }, -1, 0, 0,
         "The file is of version 61, which this program does not read."},
        {"older, claiming version 60",
         [](Q2D_Test_File& f) {
             f.Current_Layout = false;
             f.Version = 60;
         },
         -1, 0, 0, "The file is of version 60, which this program does not read."},
        {"older, a negative version",
         [](Q2D_Test_File& f) {
             f.Current_Layout = false;
             f.Version = -4;
         },
         -1, 0, 0, "The file is of version -4, which this program does not read."},
        // Word 1 (two entries) modulo 100 is 2 and word 2 (the initial state's step) 59: still an
        // older file, its directory at record 1.
        {"older, looking keyed but for version 59",
         [](Q2D_Test_File& f) {
             f.Current_Layout = false;
             f.Initial_Step = 59;
             f.Version = 40;
         },
         0, 1, 40, ""},
    };
    for (const Q2d_Records_Layout_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file;
        file.Steps = {Q2d_Records_Step(10, 3)};
        c.Make(file);
        Q2DSRF_Unit unit;
        const std::string path = Q2d_Records_Path("versions");
        EXPECT_EQ(Q2d_Records_Load(path, file, unit), c.Status);
        EXPECT_EQ(unit.Fault, c.Fault);
        std::int32_t answer = -1;
        Q2DSRF_Read_Step_Directory(unit, 10, answer);
        EXPECT_EQ(answer, c.Status == 0 ? 1 : 0);
        if (c.Status == 0) {
            EXPECT_EQ(unit.Steps.Directory_Record, c.Directory_Record);
            EXPECT_EQ(unit.Steps.JVERSION, c.Version);
            EXPECT_EQ(unit.Head.NUMNP, 3);
        } else {
            // Nothing stands of a step read before the file was refused.
            Q2D_Test_File good;
            good.Steps = {Q2d_Records_Step(10, 3)};
            EXPECT_EQ(Q2d_Records_Load(path, good, unit), 0);
            Q2DSRF_Read_Step_Directory(unit, 10, answer);
            ASSERT_EQ(answer, 1);
            EXPECT_EQ(Q2d_Records_Load(path, file, unit), c.Status);
            EXPECT_EQ(unit.Head.Step, 0);
            EXPECT_EQ(unit.Head.NUMNP, 0);
            EXPECT_EQ(unit.Steps.nEntry, 0);
            EXPECT_TRUE(unit.Steps.Step.empty());
            EXPECT_EQ(unit.Fault, c.Fault);
        }
        std::filesystem::remove(path);
    }
}

TEST(Q2DSRF_Check_Capacity, KeepsFiveHundredEntriesAndSaysSoOnce) {
    for (std::int64_t entries : {501, 612}) {
        SCOPED_TRACE(std::to_string(entries) + " entries");
        Scoped_Hook_Recorder recorder;
        Q2D_Test_File file;
        file.Steps = {Q2d_Records_Step(10, 3), Q2d_Records_Step(20, 3)};
        file.Entries = entries;
        Q2DSRF_Unit unit;
        const std::string path = Q2d_Records_Path("capacity");
        EXPECT_EQ(Q2d_Records_Load(path, file, unit), 0);
        EXPECT_EQ(unit.Steps.nEntry, 500);
        EXPECT_EQ(unit.Steps.nEntry_File, entries);
        EXPECT_EQ(unit.Steps.Step.size(), 500u);
        std::int32_t status = -1, answer = 0;
        Q2DSRF_Check_Capacity(unit, status); // the watch checks again: no second box
        EXPECT_EQ(status, 0);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text,
                  "The number of stored data exceeds 500\r\rPlease contact local "
                  "sales representative or developer\r\rDeveloper contact information");
        EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
        Q2DSRF_Read_Step_Directory(unit, 20, answer);
        EXPECT_EQ(answer, 1) << unit.Fault;
        EXPECT_EQ(recorder.Boxes.size(), 1u);
        std::filesystem::remove(path);
    }
}

// A directory of more entries than the 500 kept: its last kept entry is not the file's last and holds
// no RANGES, and its step is read all the same, leaving the ranges as they were.
TEST(Q2DSRF_Check_Capacity, LastKeptEntryOfACutDirectoryReadsWithoutRanges) {
    Scoped_Hook_Recorder recorder;
    Q2D_Test_File file;
    file.Entries = 501;
    const std::string path = Q2d_Records_Path("cut_ranges");
    ASSERT_TRUE(Q2D_Write_Test_File(path, file, 499, [](std::size_t i) {
        Q2D_Test_Step st = Q2d_Records_Step(static_cast<std::int32_t>(10 * (i + 1)), 2);
        if (i == 498) st.Table_Words[13] = 0; // the entry holds no RANGES
        return st;
    }));
    Q2DSRF_Unit unit;
    int error = 0;
    ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
    std::int32_t status = -1, answer = 0;
    Q2DSRF_Check_Capacity(unit, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(unit.Steps.nEntry, 500);
    Q2DSRF_Read_Step_Directory(unit, 4990, answer);
    EXPECT_EQ(answer, 1) << unit.Fault;
    EXPECT_EQ(unit.Head.Entry, 500);
    EXPECT_FALSE(unit.Range_Loaded);
    std::filesystem::remove(path);
}

TEST(Q2DSRF_Check_Capacity, RefusesADirectoryOutsideTheFile) {
    Q2D_Test_File file;
    file.Steps = {Q2d_Records_Step(10, 3)};
    Q2DSRF_Unit unit;
    const std::string path = Q2d_Records_Path("short");
    ASSERT_EQ(Q2d_Records_Load(path, file, unit), 0);
    std::filesystem::resize_file(path, 3 * 256);
    int error = 0;
    ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(unit, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(unit.Fault, "The step directory runs past the end of the file (record 2).");
    EXPECT_EQ(unit.Steps.nEntry, 0);
    std::filesystem::resize_file(path, 60); // not even the key record
    ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
    Q2DSRF_Check_Capacity(unit, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(unit.Fault, "The step directory runs past the end of the file (record 1).");
    std::filesystem::remove(path);

    // No file, or a folder: nothing opened.
    EXPECT_EQ(Q2DSRF_Open(path, unit, error), 0);
    EXPECT_EQ(Q2DSRF_Open(std::filesystem::temp_directory_path().string(), unit, error), 0);
}

// A solver appends steps to the open file: the step look-up reads the directory again and finds
// the new step without another capacity check.
TEST(Q2DSRF_Read_Step_Directory, FindsAStepAppendedSinceTheOpen) {
    Q2D_Test_File file;
    file.Steps = {Q2d_Records_Step(10, 3), Q2d_Records_Step(20, 4)};
    Q2DSRF_Unit unit;
    const std::string path = Q2d_Records_Path("growing");
    ASSERT_EQ(Q2d_Records_Load(path, file, unit), 0);
    EXPECT_EQ(unit.Steps.nEntry, 3);
    file.Steps.push_back(Q2d_Records_Step(30, 5));
    ASSERT_TRUE(Q2D_Write_Test_File(path, file)); // the same file, written over in place
    std::int32_t answer = 0;
    Q2DSRF_Read_Step_Directory(unit, 30, answer);
    ASSERT_EQ(answer, 1) << unit.Fault;
    EXPECT_EQ(unit.Steps.nEntry, 4);
    EXPECT_EQ(unit.Head.NUMNP, 5);
    std::filesystem::remove(path);
}

namespace {

// A result file built byte by byte, independent of the test writer: records of `bytes` bytes whose
// 64 data words start zero and whose unused rest is 0x5A, so that reading past a record's data shows.
class Q2d_Records_Byte_File {
public:
    explicit Q2d_Records_Byte_File(int record_bytes) : bytes_(record_bytes) {}
    void Word(int record, int word, std::int32_t value) {
        Grow(record);
        const std::size_t at =
            static_cast<std::size_t>(record - 1) * bytes_ + static_cast<std::size_t>(word - 1) * 4;
        const std::uint32_t v = static_cast<std::uint32_t>(value);
        for (int b = 0; b < 4; ++b) data_[at + b] = static_cast<unsigned char>((v >> (8 * b)) & 0xFF);
    }
    // Word w of a block that starts at record `first`.
    void Block_Word(int first, int w, std::int32_t value) {
        Word(first + (w - 1) / 64, (w - 1) % 64 + 1, value);
    }
    void Real(int record, int word, double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, 8);
        Word(record, word, static_cast<std::int32_t>(bits & 0xFFFFFFFFu)); // lower word first
        Word(record, word + 1, static_cast<std::int32_t>(bits >> 32));
    }
    void Grow(int records) {
        while (static_cast<int>(data_.size()) < records * bytes_) {
            const std::size_t r = data_.size();
            data_.resize(r + static_cast<std::size_t>(bytes_), 0x5A);
            std::fill(data_.begin() + static_cast<std::ptrdiff_t>(r),
                      data_.begin() + static_cast<std::ptrdiff_t>(r + 256), 0);
        }
    }
    void Save(const std::string& path) const {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::fwrite(data_.data(), 1, data_.size(), f), data_.size());
        std::fclose(f);
    }

private:
    int bytes_;
    std::vector<unsigned char> data_;
};

} // namespace

// Hand-made files pin the layer: the key record, the directory at record 2 (keyed) or 1 (older),
// the record table and the fixed blocks at the records it names, in 256- and 1024-byte records told
// apart from the file alone.
TEST(Q2DSRF_Open, TellsTheRecordLengthOfAHandMadeFile) {
    struct Q2d_Records_Byte_Case {
        int Bytes;
        bool Keyed;
    } cases[] = {{256, true}, {1024, true}, {256, false}, {1024, false}};
    for (const Q2d_Records_Byte_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Bytes) + (c.Keyed ? " keyed" : " older"));
        Q2d_Records_Byte_File b(c.Bytes);
        const int dir = c.Keyed ? 2 : 1;
        const int table = dir + 24; // the directory holds 1521 words: 24 records
        const int zeros = table + 16, head = zeros + 2, time = head + 2;
        if (c.Keyed) {
            b.Word(1, 1, 201); // layout code: 201 modulo 100 is 1
            b.Word(1, 2, 60);
            b.Word(1, 4, 1);
        } else {
            b.Block_Word(dir, 1001, 19); // version 19: STEPTIME of eight words
            b.Block_Word(dir, 1501, 1);
        }
        b.Block_Word(dir, 1, 2); // entries: the initial state and one step
        b.Block_Word(dir, 3, 7); // step number of entry 2
        b.Block_Word(dir, 502, table);
        b.Block_Word(dir, 1003, 104); // kind word of entry 2
        for (int w : {2, 3, 4, 5, 6, 7, 11, 13, 701}) b.Block_Word(table, w, zeros);
        b.Block_Word(table, 8, head);
        b.Block_Word(table, 12, time);
        b.Word(head, 1, 7);       // NUMNP
        b.Word(head, 2, 3);       // NUMEL
        b.Word(head + 1, 40, 99); // STEPHEAD word 104
        b.Real(time, 1, 2.5);
        b.Real(time, 9, 4.0); // the fifth real, read from version 20 on
        b.Grow(time);
        const std::string path = Q2d_Records_Path("bytes");
        b.Save(path);

        Q2DSRF_Unit unit;
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
        EXPECT_EQ(unit.Record_Bytes, c.Bytes);
        std::int32_t status = -1, answer = 0;
        Q2DSRF_Check_Capacity(unit, status);
        ASSERT_EQ(status, 0) << unit.Fault;
        EXPECT_EQ(unit.Steps.Keyed, c.Keyed);
        EXPECT_EQ(unit.Steps.JVERSION, c.Keyed ? 60 : 19);
        EXPECT_EQ(unit.Steps.Unit_System, 1);
        EXPECT_EQ(unit.Steps.Step, (std::vector<std::int32_t>{0, 7}));
        EXPECT_EQ(unit.Steps.Kind, (std::vector<std::int32_t>{0, 104}));
        Q2DSRF_Read_Step_Directory(unit, 7, answer);
        ASSERT_EQ(answer, 1) << unit.Fault;
        EXPECT_EQ(unit.Head.NUMNP, 7);
        EXPECT_EQ(unit.Head.NUMEL, 3);
        EXPECT_EQ(unit.Head.Head_Words[104], 99);
        EXPECT_EQ(unit.Head.Time[1], 2.5);
        EXPECT_EQ(unit.Head.Time[5], c.Keyed ? 4.0 : 0.0);
        EXPECT_EQ(unit.Head.NE_Words, 20); // its words 21 .. 30 are empty
        EXPECT_EQ(unit.Head.DIEINFO[1], 0);
        EXPECT_FALSE(unit.Head.NQ_Loaded);
        EXPECT_TRUE(unit.Range_Loaded);
        std::filesystem::remove(path);
    }
}

// The die rows as the die readers count them (positions from 0 in a row of the real and the integer
// table, one row per die and one more): kind, points, segments and wear points where the die layout
// puts them; and the loop codes of a boundary of two loops.
TEST(Q2DSRF_Test_File, DieRowsAndLoopCodesWhereTheLayoutPutsThem) {
    Q2D_Test_File file;
    file.Steps = {Q2d_Records_Step(10, 6)};
    Q2D_Test_Step& st = file.Steps[0];
    st.Dies.push_back(st.Dies[0]);
    st.Dies[1].Kind = 4;
    st.Dies[1].Segments.push_back({1, 2.0, 1, 1, 3, 1, 1, 3});
    st.Dies[1].Wear = {{1, 2, 0.5}, {3, 4, 0.25}, {5, 6, 0.125}};
    st.C_Sections[2] = q2d_test::Loop_Codes(6, {{1, 2, 3, 4}, {6, 5}});
    EXPECT_EQ(st.C_Sections[2], (std::vector<std::int32_t>{1, 2, 3, 4, 8, 7}));
    Q2DSRF_Unit unit;
    const std::string path = Q2d_Records_Path("dierows");
    ASSERT_EQ(Q2d_Records_Load(path, file, unit), 0) << unit.Fault;
    std::int32_t answer = 0;
    Q2DSRF_Read_Step_Directory(unit, 10, answer);
    ASSERT_EQ(answer, 1) << unit.Fault;
    const Q2DSRF_Step_Header& h = unit.Head;
    EXPECT_EQ(h.Body_Count, 2);
    std::vector<double> reals;
    std::vector<std::int32_t> ints;
    ASSERT_EQ(Q2DSRF_Read_Reals_At(unit, 301, h.R[2] - h.R[1], reals), Result_Section::Read);
    ASSERT_EQ(Q2DSRF_Read_Words_At(unit, 601, h.I[2] - h.I[1], ints), Result_Section::Read);
    ASSERT_EQ(reals.size() % 3, 0u);
    ASSERT_EQ(ints.size() % 3, 0u);
    const std::size_t rl = reals.size() / 3, il = ints.size() / 3;
    EXPECT_GE(rl, 2500u);
    const double* r2 = reals.data() + rl;
    const std::int32_t* i1 = ints.data();
    const std::int32_t* i2 = ints.data() + il;
    EXPECT_EQ(i1[1], 3);
    EXPECT_EQ(i2[1], 4);
    EXPECT_EQ(i2[50], 3);     // points
    EXPECT_EQ(i2[52], 2);     // segments
    EXPECT_EQ(i2[201], 1);    // the second segment's kind
    EXPECT_EQ(r2[1003], 1.0); // point 2 (from 1): x at 1000 + 3
    EXPECT_EQ(r2[1207], 2.0); // the second segment's radius
    EXPECT_EQ(r2[1213], 3.0); // its end point's y
    EXPECT_EQ(i1[26], 0);
    EXPECT_EQ(i2[26], 3); // wear points
    EXPECT_EQ(r2[2200], 1.0);
    EXPECT_EQ(r2[2205], 6.0);
    EXPECT_EQ(r2[2400], 0.5);
    EXPECT_EQ(r2[2402], 0.125);
    std::vector<std::int32_t> loops;
    ASSERT_EQ(Q2DSRF_Read_Words(unit, Q2DSRF_Family::C, 2, 6, "", loops), Result_Section::Read);
    EXPECT_EQ(loops, st.C_Sections[2]);
    std::filesystem::remove(path);
}
