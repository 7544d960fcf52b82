// The 3-D result file's layout on hand-made files: words placed by record and word number, as the
// solver lays them out, so that these tests pin the layout independently of any writer.
#include "post/q3dsrf_file.h"

#include "base/message_box.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A file image by record and word (both from 1); records of 256 or 1024 bytes, of which the first
// 256 carry the words (the rest is filled with a pattern that shows when read).
struct Q3DF_Image {
    std::vector<std::int32_t> Words; // 64 per record

    void Put(int record, int word, std::int32_t v) {
        const std::size_t at = static_cast<std::size_t>(record - 1) * 64 + static_cast<std::size_t>(word - 1);
        if (Words.size() <= at) Words.resize((at / 64 + 1) * 64, 0);
        Words[at] = v;
    }
    // A block of words from word 1 of `record` on, over the following records.
    void Put_Block(int record, const std::vector<std::int32_t>& block) {
        for (std::size_t i = 0; i < block.size(); ++i)
            Put(record + static_cast<int>(i / 64), static_cast<int>(i % 64) + 1, block[i]);
    }
    void Put_Doubles(int record, const std::vector<double>& values) {
        std::vector<std::int32_t> block(values.size() * 2);
        std::memcpy(block.data(), values.data(), values.size() * 8);
        Put_Block(record, block);
    }
    int Records() const { return static_cast<int>(Words.size() / 64); }

    std::string Write(const std::string& name, int record_bytes = 256) const {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q3dsrf_file_" + std::to_string(::getpid()) + "_" + name))
                                     .string();
        std::vector<std::int32_t> out;
        for (int r = 0; r < Records(); ++r) {
            out.insert(out.end(), Words.begin() + r * 64, Words.begin() + (r + 1) * 64);
            for (int k = 64; k < record_bytes / 4; ++k) out.push_back(-7);
        }
        std::FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        std::fwrite(out.data(), 4, out.size(), f);
        std::fclose(f);
        return path;
    }
};

// Directory words (from 1) of entry lists: step number, table record, packed kind, flag.
void Q3DF_Put_Entry(Q3DF_Image& image, int dir_record, int entry, std::int32_t step, std::int32_t table,
                    std::int32_t kind, std::int32_t flag, bool wide) {
    auto word = [&](int w, std::int32_t v) { image.Put(dir_record + (w - 1) / 64, (w - 1) % 64 + 1, v); };
    word(1 + entry, step);
    if (entry >= 2) word(500 + entry, table);
    word(1001 + entry, kind);
    if (wide) word(1521 + entry, flag);
}

// A file of one layout with `steps` steps after the initial state; each step's record table at its
// own record with the fixed blocks after it. Returns the image; the first table record is 100.
struct Q3DF_Layout {
    int Version = 20;
    int Steps = 2;
    int Entries = -1; // written entry count; -1: Steps + 1
};

constexpr int Q3DF_FIRST_TABLE = 100;
constexpr int Q3DF_TABLE_SPAN = 40; // records per step: table (16) and blocks

int Q3DF_Table_Record(int s) { return Q3DF_FIRST_TABLE + (s - 1) * Q3DF_TABLE_SPAN; }

Q3DF_Image Q3DF_Build(const Q3DF_Layout& layout) {
    Q3DF_Image image;
    const bool keyed = layout.Version >= 20;
    const bool wide = layout.Version >= 18;
    const int dir = keyed ? 2 : 1;
    if (keyed) {
        image.Put(1, 1, 103);
        image.Put(1, 2, layout.Version);
        image.Put(1, 4, 1);
    }
    auto dir_word = [&](int w, std::int32_t v) { image.Put(dir + (w - 1) / 64, (w - 1) % 64 + 1, v); };
    dir_word(1, layout.Entries >= 0 ? layout.Entries : layout.Steps + 1);
    if (!keyed) {
        dir_word(1001, layout.Version);
        dir_word(1501, 1);
    }
    Q3DF_Put_Entry(image, dir, 1, 0, 0, 0, 0, wide);
    for (int s = 1; s <= layout.Steps; ++s) {
        const int t = Q3DF_Table_Record(s);
        Q3DF_Put_Entry(image, dir, s + 1, 10 * s, t, s, 100 + s, wide);
        // Record table: blocks in the records after it.
        const int b = t + 16;
        for (int w : {2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 15})
            image.Put(t + (w - 1) / 64, (w - 1) % 64 + 1, b + w);
        // N: sections 1.. of 3 per node for 4 nodes.
        std::vector<std::int32_t> n(40);
        for (int k = 0; k < 40; ++k) n[k] = 1 + 12 * k;
        image.Put_Block(b + 2, n);
        std::vector<std::int32_t> ne(30, 0);
        for (int k = 0; k < 20; ++k) ne[k] = 1 + k;
        image.Put_Block(b + 3, ne);
        image.Put_Block(b + 8, {4 + s, 1, 0, 0});
        image.Put_Block(b + 11, {3, 7, 9, 11});
        image.Put_Doubles(b + 12, {0.5 * s, 0, 0, 0, 0});
        std::vector<double> range(60);
        for (int p = 0; p < 60; ++p) range[p] = 100.0 * s + p;
        image.Put_Doubles(b + 13, range);
        image.Put_Block(b + 15, {8, 1});
    }
    return image;
}

Q3DSRF_Unit& Q3DF_Open(Q3DSRF_Unit& unit, const std::string& path) {
    int error = 0;
    EXPECT_EQ(Q3DSRF_Open(path, unit, error), 1) << path;
    return unit;
}

} // namespace

// Layout detection: the version decides where the directory is and how wide it is; the version and
// unit system come from the key record or from directory words 1001 and 1501. Versions the reader
// does not know are refused, never read as another. Records of 256 and 1024 bytes read alike.
TEST(Q3DSRF_Layout, DirectoryPlacesPerVersionAndRecordLength) {
    struct Case {
        int Version;
        bool Keyed, Wide;
        int Directory_Record;
        std::int32_t Flag_2; // step flag of entry 2
    };
    const Case cases[] = {
        {20, true, true, 2, 101}, {19, false, true, 1, 101}, {18, false, true, 1, 101},
        {17, false, false, 1, 0}, {13, false, false, 1, 0},
    };
    for (int bytes : {256, 1024}) {
        for (const Case& c : cases) {
            Q3DF_Layout layout;
            layout.Version = c.Version;
            const std::string path = Q3DF_Build(layout).Write("layout", bytes);
            Q3DSRF_Unit unit;
            Q3DF_Open(unit, path);
            EXPECT_EQ(unit.Record_Bytes, bytes);
            std::int32_t status = -9;
            Q3DSRF_Check_Capacity(unit, status);
            SCOPED_TRACE("version " + std::to_string(c.Version) + ", " + std::to_string(bytes) + " bytes");
            ASSERT_EQ(status, 0) << unit.Fault;
            EXPECT_EQ(unit.Dir.JVERSION, c.Version);
            EXPECT_EQ(unit.Dir.Keyed, c.Keyed);
            EXPECT_EQ(unit.Dir.Wide, c.Wide);
            EXPECT_EQ(unit.Dir.Directory_Record, c.Directory_Record);
            EXPECT_EQ(unit.Dir.Unit_System, 1);
            EXPECT_EQ(unit.Dir.nEntry, 3);
            EXPECT_EQ(unit.Dir.Step[2], 10);
            EXPECT_EQ(unit.Dir.Step[3], 20);
            EXPECT_EQ(unit.Dir.Table[3], Q3DF_Table_Record(2));
            EXPECT_EQ(unit.Dir.Kind[3], 2);
            EXPECT_EQ(unit.Dir.Flag[2], c.Flag_2);
            std::filesystem::remove(path);
        }
    }
}

// A keyed file takes its version from the key record whatever word 1001 of record 1 holds; a file
// whose first word is 3 modulo 100 but whose second is no version is a plain directory; unknown
// versions are refused with the version named.
TEST(Q3DSRF_Layout, KeyRecordAgainstPlainDirectory) {
    {
        Q3DF_Image image = Q3DF_Build({});
        image.Put(16, 41, 17); // word 1001 of record 1 onwards (record 16, word 41)
        const std::string path = image.Write("keyed");
        Q3DSRF_Unit unit;
        Q3DF_Open(unit, path);
        std::int32_t status = -9;
        Q3DSRF_Check_Capacity(unit, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(unit.Dir.JVERSION, 20);
        EXPECT_TRUE(unit.Dir.Keyed);
        std::filesystem::remove(path);
    }
    {
        Q3DF_Layout layout;
        layout.Version = 17;
        layout.Entries = 3; // word 1 = 3: 3 mod 100 = 3, word 2 (entry 1's step) 0
        const std::string path = Q3DF_Build(layout).Write("plain3");
        Q3DSRF_Unit unit;
        Q3DF_Open(unit, path);
        std::int32_t status = -9;
        Q3DSRF_Check_Capacity(unit, status);
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(unit.Dir.Keyed);
        EXPECT_EQ(unit.Dir.JVERSION, 17);
        std::filesystem::remove(path);
    }
    // A version past the newest is refused; version 0 and any below it are plain directories read
    // as the oldest files are.
    for (int version : {21, 0, -3}) {
        Q3DF_Layout layout;
        layout.Version = version;
        Q3DF_Image image = Q3DF_Build(layout);
        if (version < 20) image.Put(16, 41, version); // word 1001 of a plain directory
        const std::string path = image.Write("unknown");
        Q3DSRF_Unit unit;
        Q3DF_Open(unit, path);
        std::int32_t status = -9;
        Q3DSRF_Check_Capacity(unit, status);
        if (version > 20) {
            EXPECT_EQ(status, -1) << version;
            EXPECT_EQ(unit.Fault, "The file is of version " + std::to_string(version) +
                                      ", which this program does not read.");
        } else {
            EXPECT_EQ(status, 0) << version;
            EXPECT_EQ(unit.Fault, "") << version;
            EXPECT_EQ(unit.Dir.JVERSION, version);
            EXPECT_FALSE(unit.Dir.Keyed);
            EXPECT_FALSE(unit.Dir.Wide);
        }
        std::filesystem::remove(path);
    }
}

// The lists hold 500 entries: a directory of more keeps 500 and says so once per file.
TEST(Q3DSRF_Layout, DirectoryOfMoreThanFiveHundredEntries) {
    struct Case {
        int Entries, Kept;
        std::size_t Boxes;
    };
    for (const Case& c :
         {Case{0, 0, 0}, Case{1, 1, 0}, Case{500, 500, 0}, Case{501, 500, 1}, Case{1001, 500, 1}}) {
        Scoped_Hook_Recorder recorder;
        const Support_Contact_Record kept_contact = Support_Contact;
        Support_Contact.Telephone = "Tel 0";
        Support_Contact.Email = "help@example.org";
        Q3DF_Layout layout;
        layout.Entries = c.Entries;
        const std::string path = Q3DF_Build(layout).Write("capacity");
        Q3DSRF_Unit unit;
        Q3DF_Open(unit, path);
        std::int32_t status = -9;
        Q3DSRF_Check_Capacity(unit, status);
        Q3DSRF_Check_Capacity(unit, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(unit.Dir.nEntry, c.Kept) << c.Entries;
        ASSERT_EQ(recorder.Boxes.size(), c.Boxes) << c.Entries;
        if (c.Boxes) {
            EXPECT_EQ(
                recorder.Boxes[0].Text,
                "The number of stored data exceeds 500\r\rPlease contact local sales "
                "representative or developer\r\rDeveloper contact information\rTel 0\rhelp@example.org");
        }
        Support_Contact = kept_contact;
        std::filesystem::remove(path);
    }
}

// A step's record table with its blocks: the counts, the step header, the Mother Ring counts, the die
// count block; the range table only with the directory's last step, kept when an earlier step is read
// after it and copied into the legends' global ranges by the shown result's reader alone.
TEST(Q3DSRF_Step_Directory, LoadsTheStepsBlocks) {
    const std::string path = Q3DF_Build({}).Write("blocks");
    PST.Global_Min[40] = PST.Global_Max[61] = -1.0;
    {
        // A reader state of its own (an import, a question of the project tree) leaves the shown
        // result's legends alone.
        Q3DSRF_Unit own;
        Q3DF_Open(own, path);
        std::int32_t status = -9;
        Q3DSRF_Read_Step_Directory(own, 20, status);
        ASSERT_EQ(status, 1);
        EXPECT_EQ(own.Range_Table[1], 200.0);
        EXPECT_EQ(PST.Global_Min[40], -1.0);
    }
    Q3DSRF_Unit& unit = Q3DSRF_Reader();
    Q3DSRF_Clear_State(unit);
    Q3DF_Open(unit, path);
    std::int32_t status = -9;
    Q3DSRF_Read_Step_Directory(unit, 20, status);
    ASSERT_EQ(status, 1) << unit.Fault;
    EXPECT_EQ(unit.Head.Step, 20);
    EXPECT_EQ(unit.Head.Entry, 3);
    EXPECT_EQ(unit.Head.NUMNP, 6);
    EXPECT_EQ(unit.Head.NUMEL, 1);
    EXPECT_EQ(unit.Head.Header[1], 1.0);
    EXPECT_EQ(unit.Head.NUMNPRING, 8);
    EXPECT_EQ(unit.Head.NUMELRING, 1);
    EXPECT_EQ(unit.Head.DC[1], 3);
    EXPECT_EQ(unit.Head.DC[4], 11);
    EXPECT_EQ(unit.Head.N[2], 13);
    EXPECT_EQ(unit.Head.NE_Words, 20); // words 21 to 30 are zero: the short form
    EXPECT_TRUE(unit.Range_Loaded);
    EXPECT_EQ(unit.Range_Table[1], 200.0);
    EXPECT_EQ(PST.Global_Min[40], 200.0);
    EXPECT_EQ(PST.Global_Max[61], 233.0); // pair 17 of the stress section: effective stress
    // The earlier step keeps the range table of the last one.
    Q3DSRF_Read_Step_Directory(unit, 10, status);
    ASSERT_EQ(status, 1);
    EXPECT_EQ(unit.Head.Header[1], 0.5);
    EXPECT_EQ(unit.Range_Table[1], 200.0);
    EXPECT_EQ(PST.Global_Min[40], 200.0);
    Q3DSRF_Close(unit);
    Q3DSRF_Clear_State(unit);
    std::filesystem::remove(path);
}

// Steps that cannot be loaded leave nothing of the step read before: the initial state, a step the
// directory does not hold, a record table or block past the end of the file (a step cut while it was
// written).
TEST(Q3DSRF_Step_Directory, RefusedStepsLeaveNoTables) {
    struct Case {
        const char* Name;
        std::int32_t Step;
        int Cut_Records; // 0: whole file
        const char* Fault;
    };
    const Case cases[] = {
        {"initial state", 0, 0, "Step 0 is the initial state of the run and holds no results."},
        {"missing step", 15, 0, "Step 15 is not in the file."},
        {"table past the end", 20, Q3DF_Table_Record(2) + 4,
         "Step 20: RECTAB at record 140 runs past the end"},
        {"block past the end", 20, Q3DF_Table_Record(2) + 27,
         "Step 20: RECTAB(12) at record 168 runs past the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Q3DF_Build({}).Write("refused");
        if (c.Cut_Records)
            std::filesystem::resize_file(path, static_cast<std::uintmax_t>(c.Cut_Records) * 256);
        Q3DSRF_Unit unit;
        Q3DF_Open(unit, path);
        std::int32_t status = -9;
        Q3DSRF_Read_Step_Directory(unit, 10, status);
        ASSERT_EQ(status, 1);
        Q3DSRF_Read_Step_Directory(unit, c.Step, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(unit.Head.Step, 0);
        EXPECT_EQ(unit.Head.NUMNP, 0);
        EXPECT_EQ(unit.Head.Table[2], 0);
        EXPECT_EQ(unit.Head.N[2], 0);
        EXPECT_EQ(unit.Fault.rfind(c.Fault, 0), 0u) << unit.Fault;
        std::filesystem::remove(path);
    }
}

// The forms older files hold: a three-word die count block before version 14, the old die table of
// five meshes moved into the current form, a die table naming more meshes than it holds refused.
TEST(Q3DSRF_Step_Directory, OldFormsAndDieTable) {
    {
        Q3DF_Layout layout;
        layout.Version = 13;
        const std::string path = Q3DF_Build(layout).Write("dc3");
        Q3DSRF_Unit unit;
        Q3DF_Open(unit, path);
        std::int32_t status = -9;
        Q3DSRF_Read_Step_Directory(unit, 10, status);
        ASSERT_EQ(status, 1) << unit.Fault;
        EXPECT_EQ(unit.Head.DC[1], 3);
        EXPECT_EQ(unit.Head.DC[2], 0);
        EXPECT_EQ(unit.Head.DC[3], 7);
        EXPECT_EQ(unit.Head.DC[4], 9);
        EXPECT_FALSE(unit.Head.Die_Table_Loaded);
        std::filesystem::remove(path);
    }
    struct Case {
        const char* Name;
        std::vector<std::int32_t> Table; // words of record-table word 701
        int Status;
        std::int32_t Word_2, Word_22, Word_7;
    };
    // A die table of the current form: count, node counts from word 2, element counts from word 22.
    auto current = [](std::int32_t count, std::vector<std::int32_t> nodes,
                      std::vector<std::int32_t> elements) {
        std::vector<std::int32_t> t(41, 0);
        t[0] = count;
        for (std::size_t j = 0; j < nodes.size(); ++j) t[1 + j] = nodes[j];
        for (std::size_t j = 0; j < elements.size(); ++j) t[21 + j] = elements[j];
        return t;
    };
    const Case cases[] = {
        {"old form", {3, 10, 11, 12, 0, 0, 40, 41, 42, 0, 0}, 1, 10, 40, 0},
        {"current form", current(2, {10, 11}, {40, 41}), 1, 10, 40, 0},
        {"current form, first mesh empty", current(3, {0, 11, 12}, {0, 41, 42}), 1, 0, 0, 0},
        {"current form of six meshes, first empty",
         current(6, {0, 11, 12, 13, 14, 15}, {0, 41, 42, 43, 44, 45}), 1, 0, 0, 15},
        {"too many meshes", {21, 10}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3DF_Image image = Q3DF_Build({});
        const int t = Q3DF_Table_Record(1);
        image.Put(t + 10, 61, 90); // word 701: record 90
        image.Put(t + 10, 62, 92); // word 702: record 92 (240 words: 4 records)
        image.Put_Block(90, c.Table);
        std::vector<std::int32_t> block(240);
        for (int i = 0; i < 240; ++i) block[i] = i + 1;
        image.Put_Block(92, block);
        const std::string path = image.Write("dies");
        Q3DSRF_Unit unit;
        Q3DF_Open(unit, path);
        std::int32_t status = -9;
        Q3DSRF_Read_Step_Directory(unit, 10, status);
        EXPECT_EQ(status, c.Status) << unit.Fault;
        if (c.Status == 1) {
            EXPECT_EQ(unit.Head.Die_Table[2], c.Word_2);
            EXPECT_EQ(unit.Head.Die_Table[22], c.Word_22);
            EXPECT_EQ(unit.Head.Die_Table[7], c.Word_7);
        } else {
            EXPECT_EQ(unit.Fault, "Step 10: the die table names 21 die meshes, more than the 20 it holds.");
        }
        if (std::string(c.Name) == "old form") {
            EXPECT_EQ(unit.Head.Die_Block[30], 30);
            EXPECT_EQ(unit.Head.Die_Block[31], 0);
            EXPECT_EQ(unit.Head.Die_Block[121], 31);
        }
        std::filesystem::remove(path);
    }
}

// Sections by their pointer tables: a section that holds what the reader needs is read whole; an
// empty one reads nothing and says nothing; a short one is refused with the section-length box, once
// per file; one whose records lie past the end of the file is refused without a box.
TEST(Q3DSRF_Sections, ReadEmptyShortAndPastTheEnd) {
    Q3DF_Image image = Q3DF_Build({});
    const int t = Q3DF_Table_Record(1);
    image.Put(t + 1, 37, 60); // record-table word 101: N section 1 at record 60
    std::vector<double> xyz(12);
    for (int i = 0; i < 12; ++i) xyz[i] = i + 0.25;
    image.Put_Doubles(60, xyz);
    image.Put(t + 1, 38, 5000); // N section 2 past the end of the file
    const std::string path = image.Write("sections");
    Scoped_Hook_Recorder recorder;
    Q3DSRF_Unit unit;
    Q3DF_Open(unit, path);
    std::int32_t status = -9;
    Q3DSRF_Read_Step_Directory(unit, 10, status);
    ASSERT_EQ(status, 1);
    std::vector<double> values;
    EXPECT_EQ(Q3DSRF_Section_Length(unit, Q3DSRF_Family::N, 1), 12);
    EXPECT_EQ(Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 1, 12, "N(2) - N(1) < NUMNP * 3", values),
              Q3DSRF_Section::Read);
    EXPECT_EQ(values, xyz);
    EXPECT_EQ(Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 1, 9, "", values), Q3DSRF_Section::Read);
    EXPECT_EQ(values.size(), 9u);
    EXPECT_EQ(Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 2, 12, "", values), Q3DSRF_Section::Failed);
    EXPECT_EQ(Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 0, 12, "", values), Q3DSRF_Section::Empty);
    EXPECT_EQ(Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 40, 12, "", values), Q3DSRF_Section::Empty);
    EXPECT_TRUE(recorder.Boxes.empty());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 1, 18, "N(2) - N(1) < NUMNP * 3", values),
                  Q3DSRF_Section::Short);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text,
              "N(2) - N(1) < NUMNP * 3\r\rPlease contact local sales representative or "
              "developer\r\rDeveloper contact information");
    EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
    // Another file of the same name is a new file: the box shows again, with the support contact's
    // lines that the settings give.
    Support_Contact = {"Tel: 0100", "E-mail: help@example.com"};
    Q3DSRF_Clear_State(unit);
    Q3DF_Open(unit, path);
    Q3DSRF_Read_Step_Directory(unit, 10, status);
    EXPECT_EQ(Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 1, 18, "N(2) - N(1) < NUMNP * 3", values),
              Q3DSRF_Section::Short);
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_EQ(recorder.Boxes[1].Text,
              "N(2) - N(1) < NUMNP * 3\r\rPlease contact local sales representative or "
              "developer\r\rDeveloper contact information\rTel: 0100\rE-mail: help@example.com");
    Support_Contact = {};
    std::filesystem::remove(path);
}
