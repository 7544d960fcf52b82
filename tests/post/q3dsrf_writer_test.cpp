// The test writer of 3-D result files against byte places worked out by hand from the layout.
#include "q3dsrf_writer.h"

#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

// Reads the 32-bit word at byte offset `at` (from 0), lowest byte first, whatever the byte order
// of the host. An offset past the end is reported as a test failure and answers 0, so the
// remaining checks of the test still run.
std::int32_t Q3D_Writer_Test_Word(const std::vector<char>& bytes, std::int64_t at) {
    EXPECT_LE(at + 4, static_cast<std::int64_t>(bytes.size()));
    if (at + 4 > static_cast<std::int64_t>(bytes.size())) return 0;
    // Unsigned bytes keep a byte of 128 or more from spreading its sign into the bytes above it:
    // FD FF FF FF reads as -3, and 67 00 00 00 as 103.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                     (static_cast<std::uint32_t>(b[3]) << 24));
}

// A double is two words, the low half first. Each half goes through an unsigned 32-bit value,
// since a low half with its top bit set would otherwise be sign-extended over the high half.
double Q3D_Writer_Test_Real(const std::vector<char>& bytes, std::int64_t at) {
    const auto lo = static_cast<std::uint32_t>(Q3D_Writer_Test_Word(bytes, at));
    const auto hi = static_cast<std::uint32_t>(Q3D_Writer_Test_Word(bytes, at + 4));
    return std::bit_cast<double>((static_cast<std::uint64_t>(hi) << 32) | lo);
}

// A plain (version 17) file of one step whose only sections are a 65-word W5 section 1 and the
// element block: record table at 25 (after the 24 directory records), the fixed blocks at 41 .. 54
// (the range table two records, 50 and 51), the W5 section at 55 and 56, the element block at 57.
Q3D_Test_File Q3D_Writer_Test_Plain(std::int32_t record_bytes) {
    // The header counts 11 and 3 match no mesh here; they are only values to be found again in the
    // header count block.
    Q3D_Test_File file;
    file.Version = 17;
    file.Unit_System = 1;
    file.Record_Bytes = record_bytes;
    Q3D_Test_Step step;
    step.Step_Number = 7;
    step.Header[0] = 2.5;
    step.NUMNP = 11;
    step.NUMEL = 3;
    // A record carries 64 words (256 bytes), so 65 is the shortest section that runs into a second
    // record. Word n holds n, which makes a misplaced word show its own number.
    step.W5[1].resize(65);
    for (int i = 0; i < 65; ++i) step.W5[1][static_cast<std::size_t>(i)] = i + 1;
    file.Steps.push_back(step);
    return file;
}

// Offsets count from 0 and follow (record - 1) * record bytes + 4 * (word - 1). Table word 501,
// for example, has index 500 = 7 * 64 + 52, so with the table at record 25 it lies in record 32 at
// byte 31 * 256 + 52 * 4.
TEST(Q3dsrfWriter, WordsLandAtTheirHandCountedBytes) {
    Q3D_Test_File keyed;
    keyed.Kind_Code = 103;
    keyed.Unit_System = 1;
    // One step gives two directory entries, because entry 1 is the initial state; the step's own
    // values therefore stand in the second place of each directory list.
    keyed.Steps.push_back(Q3D_Test_Step{});
    keyed.Steps[0].Step_Number = 40;
    keyed.Steps[0].Packed_Kind = 203;
    keyed.Steps[0].Flag = 9;
    const auto k = Q3D_Test_Bytes(keyed);
    const auto plain = Q3D_Test_Bytes(Q3D_Writer_Test_Plain(256));
    const auto wide = Q3D_Test_Bytes(Q3D_Writer_Test_Plain(1024));

    struct Case {
        const char* what;
        const std::vector<char>& bytes;
        std::int64_t at;
        std::int32_t value;
    } cases[] = {
        // Keyed: key record, then the wide directory at record 2 (bytes 256 on).
        {"key word 1, kind", k, 0, 103},
        {"key word 2, version", k, 4, 20},
        {"key word 4, unit system", k, 12, 1},
        {"directory word 1, entries", k, 256, 2},
        {"directory word 3, step of entry 2", k, 256 + 8, 40},
        // word 502: index 501 = record 2 + 7, word 53 of it; the table follows the 32 directory records.
        {"directory word 502, table of entry 2", k, 8 * 256 + 53 * 4, 34},
        {"directory word 1003, kind of entry 2", k, 16 * 256 + 42 * 4, 203},
        {"directory word 1523, flag of entry 2", k, 24 * 256 + 50 * 4, 9},
        {"directory word 1001 free in keyed files", k, 16 * 256 + 40 * 4, 0},
        // Plain: directory at record 1; words 1001 and 1501 hold version and unit system.
        {"plain word 1001, version", plain, 15 * 256 + 40 * 4, 17},
        {"plain word 1501, unit system", plain, 23 * 256 + 28 * 4, 1},
        {"plain word 502, table record", plain, 7 * 256 + 53 * 4, 25},
        // Record-table word 401 (index 400: record 25 + 6, word 16) names the W5 section.
        {"table word 401", plain, 30 * 256 + 16 * 4, 55},
        {"table word 8, header counts", plain, 24 * 256 + 7 * 4, 47},
        {"table word 501, element block", plain, 31 * 256 + 52 * 4, 57},
        {"header counts NUMNP", plain, 46 * 256, 11},
        {"header counts NUMEL", plain, 46 * 256 + 4, 3},
        {"W5 pointer table W5(1)", plain, 43 * 256, 1},
        {"W5 pointer table W5(2)", plain, 43 * 256 + 4, 66},
        {"W5 pointer table W5(20)", plain, 43 * 256 + 19 * 4, 66},
        // The 65-word section: 64 words in record 55, word 65 first in record 56.
        {"word 64 of the block", plain, 54 * 256 + 63 * 4, 64},
        {"word 65 of the block", plain, 55 * 256, 65},
        {"rest of its last record", plain, 55 * 256 + 4, 0},
        {"element type, word 5 of the block", plain, 56 * 256 + 16, 1},
        // 1024-byte records: the same words at 1024 bytes per record, the rest of a record zero.
        {"1024: word 1001, version", wide, 15 * 1024 + 40 * 4, 17},
        {"1024: table word 401", wide, 30 * 1024 + 16 * 4, 55},
        {"1024: word 65 of the block", wide, 55 * 1024, 65},
        {"1024: byte 256 of record 1 unused", wide, 256, 0},
        {"1024: word 64 of the block", wide, 54 * 1024 + 63 * 4, 64},
    };
    // The case text is printed on a mismatch, as the offsets alone would not tell which word of
    // the layout is wrong.
    for (const auto& c : cases) EXPECT_EQ(Q3D_Writer_Test_Word(c.bytes, c.at), c.value) << c.what;
    EXPECT_EQ(Q3D_Writer_Test_Real(plain, 48 * 256), 2.5) << "step time, record-table word 12";
    EXPECT_EQ(Q3D_Writer_Test_Real(wide, 48 * 1024), 2.5);
    // 24 directory records, 16 of the record table (25 to 40), 14 of fixed blocks (41 to 54), two
    // of the W5 section and one element block make 57. The exact size also shows that the last
    // record is written whole.
    EXPECT_EQ(plain.size(), 57u * 256);
    EXPECT_EQ(wide.size(), 57u * 1024);
    // With 1024-byte records the 768 bytes behind the data of each record must stay zero. ASSERT
    // ends the test at the first wrong byte instead of reporting thousands.
    for (std::size_t r = 0; r < 57; ++r)
        for (std::size_t b = r * 1024 + 256; b < (r + 1) * 1024; ++b)
            ASSERT_EQ(wide[b], 0) << "record " << r + 1 << " byte " << b - r * 1024;
    // The tests that cut or damage files rely on these record numbers, so they are held against
    // the same hand count as the bytes: 55 is the W5 section and 50 the first of the range table's
    // two records.
    const auto plain_file = Q3D_Writer_Test_Plain(256);
    EXPECT_EQ(Q3D_Test_Table_Record(plain_file, 1), 25);
    EXPECT_EQ(Q3D_Test_Block_Record(plain_file, 1, 401), 55);
    EXPECT_EQ(Q3D_Test_Block_Record(plain_file, 1, 13), 50);
    EXPECT_EQ(Q3D_Test_Block_Record(plain_file, 1, 15), 52);
}

// The directory takes 24 records in the plain layout and 32 in the wide one, so the first record
// table is at 25 or 33. The keyed layout puts its key record before the 32, which gives 34.
TEST(Q3dsrfWriter, VersionsChooseTheDirectoryAndTheFixedBlocks) {
    struct Case {
        std::int32_t version;
        std::int32_t table_record; // the first record after the directory
        std::int64_t dc_words;     // words written at record-table word 11
        bool die_table;
    } cases[] = {
        {13, 25, 3, false}, {14, 25, 4, true}, {18, 33, 4, true}, {19, 33, 4, true}, {20, 34, 4, true}};
    for (const auto& c : cases) {
        Q3D_Test_File file;
        file.Version = c.version;
        Q3D_Test_Step step;
        // Four different values show which count is left out when only three words are written.
        step.DC[0] = 5;
        step.DC[1] = 6;
        step.DC[2] = 7;
        step.DC[3] = 8;
        file.Steps.push_back(step);
        const auto bytes = Q3D_Test_Bytes(file);
        EXPECT_EQ(Q3D_Test_Table_Record(file, 1), c.table_record) << c.version;
        // Record numbers count from 1, hence the - 1. The stride 256 holds because Record_Bytes
        // keeps its default here.
        const std::int64_t dc = (Q3D_Test_Block_Record(file, 1, 11) - 1) * 256;
        // Row 0 is the three-word form: it leaves out DC[1], so 5, 6, 7, 8 is stored as 5, 7, 8,
        // and the fourth word read is the zero rest of the record. Row 1 stores all four in order.
        const std::int32_t expect[2][4] = {{5, 7, 8, 0}, {5, 6, 7, 8}};
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(Q3D_Writer_Test_Word(bytes, dc + 4 * w), expect[c.dc_words == 4][w])
                << c.version << " " << w;
        // A block that was not written answers record 0, so a nonzero number means that the die
        // table exists.
        EXPECT_EQ(Q3D_Test_Block_Record(file, 1, 701) != 0, c.die_table) << c.version;
    }
}

// After each appended step the file on disk must equal the bytes of a description cut to the steps
// so far. A writer that moved a block, or left the directory behind, would differ at that step and
// not only at the end.
TEST(Q3dsrfWriter, AppendingStepsKeepsWhatIsWrittenAndEndsAsTheWholeFile) {
    Q3D_Test_File file;
    file.Record_Bytes = 1024;
    const auto mesh = Q3D_Test_Hex_Block(2, 1, 1, 1.0);
    for (int s = 1; s <= 3; ++s) {
        auto step = Q3D_Test_Mesh_Step(mesh, 10 * s, 0.5 * s);
        // The values depend on s, so a step written in the place of another one shows in the byte
        // comparison.
        step.N[18].assign(static_cast<std::size_t>(mesh.NUMNP), 0.1 * s);
        file.Steps.push_back(step);
    }
    // The process number in the name keeps test processes running at the same time from writing to
    // one file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("q3dsrf_writer_test_" + std::to_string(::getpid())))
            .string();
    // Opens the path anew at each call while the writer still holds its own descriptor, so the
    // comparisons see what has reached the file and not what the writer keeps in memory.
    auto read_all = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    Q3D_Test_Writer writer;
    Q3D_Test_File head = file;
    // The steps must go from the copy because it is also given to Q3D_Test_Bytes, which would
    // write them; the file just opened holds none.
    head.Steps.clear();
    ASSERT_TRUE(writer.Open(path, head));
    EXPECT_EQ(read_all(), Q3D_Test_Bytes(head));
    std::vector<char> before;
    for (int s = 1; s <= 3; ++s) {
        // Both calls are needed before the comparison: Append_Step adds the records of the step,
        // and only Write_Directory lists it in the directory.
        ASSERT_TRUE(writer.Append_Step(file.Steps[static_cast<std::size_t>(s - 1)]));
        ASSERT_TRUE(writer.Write_Directory());
        Q3D_Test_File part = file;
        part.Steps.resize(static_cast<std::size_t>(s));
        const auto now = read_all();
        EXPECT_EQ(now, Q3D_Test_Bytes(part)) << s;
        EXPECT_EQ(writer.Table_Record(s), Q3D_Test_Table_Record(part, s));
        // Past the directory every byte written before stays.
        const std::size_t directory_end = 33 * 1024;
        // Must stop the test when it fails, since std::equal below takes no end for `now` and
        // reads as many bytes from it as `before` holds.
        ASSERT_GE(now.size(), before.size());
        // In the first round there is no earlier step to compare with. The directory itself is
        // left out of the comparison because it is rewritten for each step.
        if (!before.empty()) {
            EXPECT_TRUE(std::equal(before.begin() + directory_end, before.end(), now.begin() + directory_end))
                << s;
        }
        // After the loop this is the complete file of three steps, which is then compared with the
        // file written in one go.
        before = now;
    }
    EXPECT_TRUE(writer.Close());
    Q3D_Test_Write(path + ".whole", file);
    std::ifstream whole(path + ".whole", std::ios::binary);
    EXPECT_EQ(std::vector<char>((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>()),
              before);
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".whole");
    // /dev/null is no directory, so nothing can be created below it; the failure has to come back
    // as false and not as an exception.
    EXPECT_FALSE(Q3D_Test_Write("/dev/null/cannot", file));
}

TEST(Q3dsrfWriter, OverridesAndShortFormsWriteWhatTheTestAsks) {
    auto file = Q3D_Writer_Test_Plain(256);
    // Version 14 keeps the plain directory of 24 records but already holds a die table, which the
    // old form below needs.
    file.Version = 14;
    auto& step = file.Steps[0];
    step.NE[3] = {1.0, 2.0};
    step.Short_NE = true;
    step.Old_Die_Table = true;
    // Mesh 1 stays empty on purpose, so that the zero words of a mesh without nodes can be checked
    // next to mesh 2 with its 3 nodes and 2 tetrahedra.
    step.Die_Meshes.resize(2);
    step.Die_Meshes[1].XYZ.assign(9, 1.0);
    step.Die_Meshes[1].Tetra.assign(16, 1);
    step.Die_Meshes[1].Temperature.assign(3, 20.0);
    // Changes only the word in the record table; the block itself is still laid where the writer
    // chose. Without the override W5(2) below would likewise be 66, one past the 65 words of
    // section 1.
    step.Table_Override[15] = 9999;
    step.Pointer_Override[{static_cast<int>(Q3D_Test_Family::W5), 2}] = 40;
    file.Entry_Count_Override = 501;
    file.Directory_Override[1521] = -3;
    const auto bytes = Q3D_Test_Bytes(file);
    // Record and word both count from 1, as in the layout tables, so the checks can use those
    // numbers unchanged.
    auto at = [&](std::int32_t record, int word) {
        return Q3D_Writer_Test_Word(bytes, (record - 1) * 256 + 4 * (word - 1));
    };
    const std::int32_t table = Q3D_Test_Table_Record(file, 1);
    // The record table runs over several records of 64 words. Word 701 has index 700 = 10 * 64 +
    // 60, so it is word 61 of the tenth record after the first.
    auto table_word = [&](int w) { return at(table + (w - 1) / 64, (w - 1) % 64 + 1); };
    EXPECT_EQ(at(1, 1), 501);
    // Directory word 1521 has index 1520 = 23 * 64 + 48, which is word 49 of record 24.
    EXPECT_EQ(at(24, 49), -3) << "directory word 1521";
    EXPECT_EQ(table_word(15), 9999);
    EXPECT_EQ(table_word(701), Q3D_Test_Block_Record(file, 1, 701));
    const std::int32_t ne = table_word(3);
    // Pointer entries are running starts from 1: sections 1 and 2 are empty, so NE(3) is still 1,
    // and the two values of section 3 move NE(4) and all later entries to 3.
    EXPECT_EQ(at(ne, 4), 3) << "NE(4) - NE(3) = 2";
    EXPECT_EQ(at(ne, 20), 3);
    EXPECT_EQ(at(ne, 21), 0) << "the 20-word form leaves the rest of its record zero";
    EXPECT_EQ(at(table_word(5), 2), 40);
    const std::int32_t die = table_word(701);
    // Word 1 is the mesh count. The node counts start at word 2 (0 for mesh 1, 3 for mesh 2) and
    // the tetrahedron counts at word 7 (0, then 2).
    const std::int32_t old_form[12] = {2, 0, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0};
    for (int w = 1; w <= 12; ++w) EXPECT_EQ(at(die, w), old_form[w - 1]) << "old die table word " << w;
    // The 11 words of the old die table fit in one record, so the next block starts in the record
    // right after it.
    EXPECT_EQ(table_word(702), die + 1);
    // Meshes count from j = 1, so mesh 2 has its coordinates at word 705 + 10, its temperatures at
    // 716 and its tetrahedra at 746 + 10 = 756.
    EXPECT_EQ(table_word(705 + 10), Q3D_Test_Block_Record(file, 1, 715));
    EXPECT_EQ(Q3D_Writer_Test_Real(bytes, (table_word(716) - 1) * 256), 20.0);
    EXPECT_EQ(at(table_word(756), 16), 1);
    EXPECT_EQ(table_word(705 + 5), 0) << "mesh 1 holds no nodes";

    // What the file cannot hold is refused, not written somewhere.
    auto beyond = Q3D_Writer_Test_Plain(256);
    beyond.Steps[0].N[40] = {1.0};
    EXPECT_THROW(Q3D_Test_Bytes(beyond), std::invalid_argument);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("q3dsrf_writer_beyond_" + std::to_string(::getpid())))
            .string();
    // The same bad description that throws from Q3D_Test_Bytes answers false here, so a caller of
    // Q3D_Test_Write needs no handler for it.
    EXPECT_FALSE(Q3D_Test_Write(path, beyond));
    // Harmless when no file was left behind: remove then returns false without an error.
    std::filesystem::remove(path);
    // Starts from a fresh description, since the section left over from the case above would throw
    // by itself and hide whether the override is refused.
    beyond = Q3D_Writer_Test_Plain(256);
    // The 16 records of the table have room for 1024 words, yet word 1001 is refused: the limit is
    // the length of the table, not the space in its records.
    beyond.Steps[0].Table_Override[1001] = 1;
    EXPECT_THROW(Q3D_Test_Bytes(beyond), std::invalid_argument);
}

TEST(Q3dsrfWriter, LeadInAndGridFollowTheDirectory) {
    // Version 20 with L1(1) = 2: the blocks after L3 take 2 * L3(3) and L3(54) words.
    const auto blocks = Q3D_Test_Lead_In(20, 2, 3, 4);
    const std::vector<std::size_t> lengths = {2,   108002, 96300, 10000, 5000, 2000, 600, 50,
                                              100, 103,    51,    102,   6,    4,    51,  153000};
    // Has to stop the test on a mismatch, because the loop and the checks after it index the
    // blocks by these positions.
    ASSERT_EQ(blocks.size(), lengths.size());
    for (std::size_t b = 0; b < lengths.size(); ++b) EXPECT_EQ(blocks[b].size(), lengths[b]) << b;
    // With two dies, L3(dies + 1) is L3(3) at index 2 and L3(52 + dies) is L3(54) at index 53. The
    // lengths 6 = 2 * 3 and 4 above follow from these two words.
    EXPECT_EQ(blocks[9][0], 2);
    EXPECT_EQ(blocks[11][2], 3);
    EXPECT_EQ(blocks[11][53], 4);
    EXPECT_EQ(Q3D_Test_Lead_In(0).size(), 5u);
    EXPECT_EQ(Q3D_Test_Lead_In(0)[0].size(), 1u);
    EXPECT_EQ(Q3D_Test_Lead_In(18).size(), 8u);
    EXPECT_EQ(Q3D_Test_Lead_In(19).size(), 10u);

    // Keyed: directory records 2 .. 33; a 2-word block at 34, an empty block takes no record, a
    // 65-word block at 35 and 36, the grid header at 37, the grid record table at 38 .. 53.
    Q3D_Test_File file;
    file.Grid.Present = true;
    // The three blocks hold different values, so the words at records 34 and 35 show that the
    // empty one in between took no record.
    file.Grid.Lead_In = {std::vector<std::int32_t>(2, 1), {}, std::vector<std::int32_t>(65, 2)};
    file.Grid.XYZ = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    // Four words per cell give 2 cells, and the 12 coordinates give 4 points, the two counts
    // expected in the grid header. The zero fourth word marks triangles.
    file.Grid.Cells = {1, 2, 3, 0, 1, 3, 4, 0};
    const auto bytes = Q3D_Test_Bytes(file);
    EXPECT_EQ(Q3D_Writer_Test_Word(bytes, 33 * 256), 1);
    EXPECT_EQ(Q3D_Writer_Test_Word(bytes, 34 * 256), 2);
    EXPECT_EQ(Q3D_Writer_Test_Word(bytes, 35 * 256), 2);
    EXPECT_EQ(Q3D_Writer_Test_Word(bytes, 36 * 256 + 4), 2) << "grid header word 2, NUMELORG";
    EXPECT_EQ(Q3D_Writer_Test_Word(bytes, 36 * 256 + 8), 4) << "grid header word 3, NUMNPORG";
    const std::int64_t grid_table = 37 * 256;
    const std::int32_t n_table = Q3D_Writer_Test_Word(bytes, grid_table + 4); // word 2
    EXPECT_EQ(n_table, 54);
    // N(37) and N(38) of the grid's N table differ by the 12 coordinates.
    EXPECT_EQ(Q3D_Writer_Test_Word(bytes, (n_table - 1) * 256 + 37 * 4) -
                  Q3D_Writer_Test_Word(bytes, (n_table - 1) * 256 + 36 * 4),
              12);
    // Word 137 is 100 + 37, N section 37. Its index 136 = 2 * 64 + 8 puts it in the third record
    // of the table; the real read from the section next is x of point 3.
    const std::int32_t xyz = Q3D_Writer_Test_Word(bytes, grid_table + 2 * 256 + 8 * 4); // word 137
    EXPECT_EQ(Q3D_Writer_Test_Real(bytes, (xyz - 1) * 256 + 6 * 8), 1.0);
    // Word 510 is 500 + 10, W6 section 10, at index 509 = 7 * 64 + 61. The sixth word of the cells
    // is the second point of triangle 2.
    const std::int32_t cells = Q3D_Writer_Test_Word(bytes, grid_table + 7 * 256 + 61 * 4); // word 510
    EXPECT_EQ(Q3D_Writer_Test_Word(bytes, (cells - 1) * 256 + 5 * 4), 3);
}

TEST(Q3dsrfWriter, SurfaceAndDieSectionsPutTheirWordsInTheirSlices) {
    Q3D_Test_Surface plane;
    plane.Kind = 5;
    plane.Ref_Length = 0.25;
    plane.XYZ = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    plane.Tri = {1, 2, 3, 1, 3, 4};
    plane.Table = {0, 0, 0, 0, 1e-12};
    Q3D_Test_Step step;
    // The minimum of 2047 reals is far more than these surfaces need, so it sets the slice size.
    // The first surface has no nodes or triangles, yet takes a slice as large as the second.
    Q3D_Test_Add_Symmetry_Surfaces(step, {Q3D_Test_Surface{}, plane}, 2047);
    EXPECT_EQ(step.DC[2], 2);
    ASSERT_EQ(step.D[6].size(), 3u * 2047);
    ASSERT_EQ(step.E[6].size(), 3u * 20 + 3 * 8);
    // The layout counts words from 1 and the vectors from 0, so B2(n) is B[sI + n - 1] and A2(n)
    // is A[sR + n - 1], each one slice past the first surface.
    const std::size_t sR = 2047, sI = 28; // 20 + 4 * nF
    const auto& A = step.D[6];
    const auto& B = step.E[6];
    EXPECT_EQ(B[sI + 1], 5);                    // B2(2) kind
    EXPECT_EQ(B[sI + 3], 4);                    // B2(4) nN
    EXPECT_EQ(B[sI + 4], 2);                    // B2(5) nF
    EXPECT_EQ(B[sI + 9], 1);                    // B2(10) nT
    EXPECT_EQ(B[sI + 4 * 2 + 16 + 2], 4);       // B2(4k + 19) of triangle 2: its third node
    EXPECT_EQ(A[sR + 17], 0.25);                // A2(18)
    // Node p starts at A2(18 + 3p), so these four nodes end at A2(32), below the table rows from
    // A2(48) on. A tenth node would start at A2(48) and overwrite row 1.
    EXPECT_EQ(A[sR + 18 + 3 * 3 - 1 + 1], 1.0); // A2(18 + 3p + 1) = y of node 3
    EXPECT_EQ(A[sR + 47 + 5 - 1], 1e-12);       // A2(47 + 5r), r = 1
    EXPECT_EQ(B[1], 1) << "the first surface, kind 1";

    Q3D_Test_Die_Block die;
    die.Upper = false;
    die.Build = 3;
    die.Tol = 0.01;
    die.XYZ = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    die.Tri = {1, 2, 3};
    die.Real_XYZ = {5, 5, 5, 6, 5, 5, 5, 6, 5, 6, 6, 5};
    die.Real_Tri = {1, 2, 3, 2, 4, 3};
    die.Motion = {0, 0.5, 0, 0, 0};
    die.Int_Words[30] = -4;
    // The step already carries the symmetry surfaces; the die surfaces use section 1 and DC(1) and
    // so do not touch section 6 or DC(3).
    Q3D_Test_Add_Die_Surfaces(step, {die, die});
    EXPECT_EQ(step.DC[0], 2);
    // NR = 3000 + 2 * 12, NI = 500 + 2 * 8; the real die from (NR - 3000) / 2 + 1000 and (NI - 500) / 2 +
    // 500.
    const std::size_t NR = 3024, NI = 516;
    // The real die is the larger mesh, with 12 reals and 8 words, and the room is doubled to hold
    // both meshes. Half of it puts the real die at R[1012] and I[508].
    ASSERT_EQ(step.D[1].size(), 3 * NR);
    ASSERT_EQ(step.E[1].size(), 3 * NI);
    const auto& R = step.D[1];
    const auto& I = step.E[1];
    // Both dies are the same, so reading the second block checks that its words are moved by a
    // whole slice of NI or NR.
    const std::size_t block2 = 1; // the second block's words
    EXPECT_EQ(I[NI * block2 + 1], 1);
    EXPECT_EQ(I[NI * block2 + 4], 3);
    EXPECT_EQ(I[NI * block2 + 5], 0);
    EXPECT_EQ(I[NI * block2 + 6], 3);
    EXPECT_EQ(I[NI * block2 + 10], 3);
    EXPECT_EQ(I[NI * block2 + 13], 2);
    EXPECT_EQ(I[NI * block2 + 21], 1);
    EXPECT_EQ(I[NI * block2 + 30], -4);
    EXPECT_EQ(I[NI * block2 + 502], 3);
    EXPECT_EQ(I[NI * block2 + 508 + 4 + 1], 4); // real die triangle 2, second node
    EXPECT_EQ(R[NR * block2 + 20], 0.01);
    EXPECT_EQ(R[NR * block2 + 1003], 1.0);
    EXPECT_EQ(R[NR * block2 + 1012 + 9], 6.0); // real die node 4, x
    // The motion table starts at R[1024], right behind the real die's last coordinate at R[1023];
    // the slice size leaves no overlap between them.
    EXPECT_EQ(R[NR * block2 + NR - 2000 + 1], 0.5);
}

TEST(Q3dsrfWriter, MeshesHoldTheirNodesAndCells) {
    const auto hex = Q3D_Test_Hex_Block(2, 2, 2, 0.5);
    EXPECT_EQ(hex.NUMNP, 27);
    EXPECT_EQ(hex.NUMEL, 8);
    ASSERT_EQ(hex.Cells.size(), 64u);
    // With 3 nodes in a row and 9 in a layer, a step in x adds 1, in y 3 and in z 9. The bottom
    // face 1, 2, 5, 4 therefore repeats as 10, 11, 14, 13 on top.
    const std::vector<std::int32_t> first = {1, 2, 5, 4, 10, 11, 14, 13};
    EXPECT_EQ(std::vector<std::int32_t>(hex.Cells.begin(), hex.Cells.begin() + 8), first);
    EXPECT_EQ(hex.XYZ[3 * 26], 1.0);
    EXPECT_EQ(hex.XYZ[3 * 26 + 2], 1.0);

    const auto tet = Q3D_Test_Tet_Cube(2.0);
    ASSERT_EQ(tet.Cells.size(), 48u);
    double volume = 0;
    int flagged = 0;
    for (int e = 0; e < 6; ++e) {
        const std::int32_t* c = &tet.Cells[static_cast<std::size_t>(8 * e)];
        // Coordinate k of corner n of the current tetrahedron; node numbers count from 1, hence
        // the - 1.
        auto x = [&](int n, int k) { return tet.XYZ[static_cast<std::size_t>(3 * (c[n] - 1) + k)]; };
        double u[3], v[3], w[3];
        for (int k = 0; k < 3; ++k) {
            u[k] = x(1, k) - x(0, k);
            v[k] = x(2, k) - x(0, k);
            w[k] = x(3, k) - x(0, k);
        }
        // The triple product of the edges from the first node is six times the signed volume. It
        // must be positive for each element, so that all have the same node order, and the sixths
        // must add up to the cube, 2 * 2 * 2 = 8.
        const double det = u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
                           u[2] * (v[0] * w[1] - v[1] * w[0]);
        EXPECT_GT(det, 0) << e;
        volume += det / 6;
        flagged += c[4] + c[5] + c[6] + c[7];
    }
    EXPECT_DOUBLE_EQ(volume, 8.0);
    EXPECT_EQ(flagged, 12) << "two triangles on each face of the cube";

    const auto step = Q3D_Test_Mesh_Step(hex, 4, 1.5);
    EXPECT_EQ(step.N.at(1), hex.XYZ);
    EXPECT_EQ(step.W6.at(3), hex.Cells);
    EXPECT_EQ(step.W5.at(14).size(), 81u);
    int inner = 0;
    // Counts the nodes whose flag is 0, the value of a node off the surface of the block.
    for (std::int32_t f : step.W5.at(2)) inner += f == 0;
    EXPECT_EQ(inner, 1) << "only the middle node of the 3 x 3 x 3 nodes is inside";
    EXPECT_EQ(step.Header[0], 1.5);
}

} // namespace

namespace {

// The writer's files as the reader's layer reads them: two readings of the layout agree.
TEST(Q3dsrfWriter, TheReaderReadsWhatTheWriterWrote) {
    // The rows cover the plain (13, 17), wide (19) and keyed (20) directories, both record sizes
    // and both lengths of NE.
    struct Case {
        std::int32_t version, record_bytes;
        bool short_ne;
    } cases[] = {{13, 256, false}, {17, 1024, true}, {19, 256, false}, {20, 256, true}, {20, 1024, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + ", " + std::to_string(c.record_bytes) +
                     " bytes");
        Q3D_Test_File file;
        file.Version = c.version;
        file.Record_Bytes = c.record_bytes;
        file.Unit_System = 1;
        // Index 1 from 0 is the maximum of the first pair; the reader's arrays count from 1, so it
        // comes back as Range_Table[2]. The same shift holds for Header and DC below.
        file.Range_Table[1] = 3.5;
        const auto mesh = Q3D_Test_Hex_Block(3, 2, 2, 0.5);
        for (int s = 1; s <= 2; ++s) {
            auto step = Q3D_Test_Mesh_Step(mesh, 5 * s, 0.25 * s);
            // Stays below 100, so in the packed form of version 20 it means kind 0 and stage s,
            // and one expected value serves all versions.
            step.Packed_Kind = s;
            step.NE[13] = {1.0 * s, 2.0 * s};
            step.Short_NE = c.short_ne;
            step.DC[0] = 2;
            step.DC[2] = 1;
            step.DC[3] = 4;
            step.NUMNPRING = 7;
            step.Die_Meshes.resize(1);
            step.Die_Meshes[0].XYZ.assign(12, 1.0);
            step.Die_Meshes[0].Tetra.assign(8, 1);
            file.Steps.push_back(step);
        }
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q3dsrf_writer_read_" + std::to_string(::getpid()) + ".q3dsrf"))
                                     .string();
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        // A new unit for each case keeps the directory and head read for one version from passing
        // the checks of the next.
        auto unit = std::make_unique<Q3DSRF_Unit>();
        int error = 0;
        ASSERT_EQ(Q3DSRF_Open(path, *unit, error), 1);
        std::int32_t status = 0;
        Q3DSRF_Read_Step_Directory(*unit, 10, status);
        ASSERT_EQ(status, 1) << unit->Fault;
        EXPECT_EQ(unit->Dir.JVERSION, c.version);
        EXPECT_EQ(unit->Dir.Unit_System, 1);
        // Two steps and the initial state make three entries, so index 3 is the second step:
        // number 10, kind 2, time 0.5.
        EXPECT_EQ(unit->Dir.nEntry, 3);
        EXPECT_EQ(unit->Dir.Step[3], 10);
        EXPECT_EQ(unit->Dir.Kind[3], 2);
        EXPECT_EQ(unit->Dir.Table[3], Q3D_Test_Table_Record(file, 2));
        EXPECT_EQ(unit->Head.NUMNP, mesh.NUMNP);
        EXPECT_EQ(unit->Head.NUMEL, mesh.NUMEL);
        EXPECT_EQ(unit->Head.Header[1], 0.5);
        // DC[1] of the description is neither set nor checked, as version 13 does not store it;
        // the other three counts must come back in the same places from the three-word and the
        // four-word form.
        EXPECT_EQ(unit->Head.DC[1], 2);
        EXPECT_EQ(unit->Head.DC[3], 1);
        EXPECT_EQ(unit->Head.DC[4], 4);
        EXPECT_EQ(unit->Head.NUMNPRING, 7);
        EXPECT_EQ(unit->Head.NE_Words, c.short_ne ? 20 : 30);
        EXPECT_TRUE(unit->Range_Loaded);
        EXPECT_EQ(unit->Range_Table[2], 3.5);
        // Version 13 has no die table. From 14 on, the full form starts the tetrahedron counts at
        // word 22, not at word 7 as the old form does: 12 coordinates are 4 nodes and 8 words one
        // tetrahedron.
        if (c.version >= 14) {
            EXPECT_EQ(unit->Head.Die_Table[1], 1);
            EXPECT_EQ(unit->Head.Die_Table[2], 4);
            EXPECT_EQ(unit->Head.Die_Table[22], 1);
        }
        std::vector<double> xyz, ne;
        std::vector<std::int32_t> cells;
        EXPECT_EQ(Q3DSRF_Read_Reals(*unit, Q3DSRF_Family::N, 1, 3 * mesh.NUMNP, "N", xyz),
                  Q3DSRF_Section::Read);
        EXPECT_EQ(xyz, mesh.XYZ);
        EXPECT_EQ(Q3DSRF_Read_Words(*unit, Q3DSRF_Family::W6, 3, 8 * mesh.NUMEL, "W6", cells),
                  Q3DSRF_Section::Read);
        EXPECT_EQ(cells, mesh.Cells);
        // Expects 2 and 4, the values of the second step; 1 and 2 would mean that the sections of
        // the first step were read.
        EXPECT_EQ(Q3DSRF_Read_Reals(*unit, Q3DSRF_Family::NE, 13, 2, "NE", ne), Q3DSRF_Section::Read);
        EXPECT_EQ(ne, (std::vector<double>{2.0, 4.0}));
        Q3DSRF_Close(*unit);
        std::filesystem::remove(path);
    }
}

} // namespace
