// The test writer of 3-D result files: lays every block and section of the description into
// records of its own and writes them little-endian, 64 words at the start of each record.
#include "q3dsrf_writer.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// A record carries 64 words, 256 bytes, whatever its length in the file. With a longer
// `Record_Bytes` the bytes after word 64 stay zero, so a length below 256 would not hold the
// words.
constexpr std::int64_t Q3D_Writer_Record_Words = 64;
// A record table of 1000 words fills 16 records: 15 full ones and 40 words of the last.
constexpr std::int32_t Q3D_Writer_Table_Words = 1000;

// Rounds up to whole records: 0 words need 0, 64 need 1 and 65 need 2.
std::int64_t Q3D_Writer_Records(std::int64_t words) {
    return (words + Q3D_Writer_Record_Words - 1) / Q3D_Writer_Record_Words;
}

// From version 20 a key record comes first, which moves the directory to record 2 and takes the
// version and the unit system out of the directory words.
bool Q3D_Writer_Keyed(const Q3D_Test_File& file) { return file.Version >= 20; }
// Must agree with the order in Q3D_Writer_Lay_Head, because Write_Directory uses this number to
// overwrite the directory without laying the file out again. The key's 20 words fit in one record,
// hence 2.
std::int32_t Q3D_Writer_Directory_Record(const Q3D_Test_File& file) { return Q3D_Writer_Keyed(file) ? 2 : 1; }
// The 500 further words from version 18 on are the list of flags at words 1522 to 2021. The length
// depends on the version and not on the number of steps: 32 records for 2021 words, 24 for 1521.
std::int32_t Q3D_Writer_Directory_Words(const Q3D_Test_File& file) {
    return file.Version >= 18 ? 2021 : 1521;
}

// A block of the file at its first record: small blocks held here, sections pointing into the
// description (which outlives the writing).
struct Q3D_Writer_Block {
    // Counted from 1; Q3D_Writer_Layout::Take sets it, and 0 means not yet placed.
    std::int64_t Record = 0;
    std::vector<std::int32_t> Own;
    // A block has one source of values: Reals wins over Ints, and Own counts when both pointers
    // are null. The pointers are not owned, so their arrays must live until the block has been
    // put.
    const std::int32_t* Ints = nullptr;
    const double* Reals = nullptr;
    std::int64_t Count = 0; // values of Ints or Reals
    // The length in 32-bit words, the unit of all record arithmetic here; a double counts as two.
    std::int64_t Words() const {
        return Reals ? 2 * Count : (Ints ? Count : static_cast<std::int64_t>(Own.size()));
    }
};

// Splits each double into two words, the low half first. 1.0 has the bits 0x3FF0000000000000 and
// becomes the words 0 and 0x3FF00000.
std::vector<std::int32_t> Q3D_Writer_Real_Words(const double* values, std::int64_t n) {
    std::vector<std::int32_t> words(static_cast<std::size_t>(2 * n));
    for (std::int64_t i = 0; i < n; ++i) {
        const auto bits = std::bit_cast<std::uint64_t>(values[i]);
        words[2 * i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        words[2 * i + 1] = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
    }
    return words;
}

// Shifts instead of a memory copy, so that the bytes come out little-endian on a host of either
// byte order.
void Q3D_Writer_Put_Word(char* at, std::uint32_t w) {
    at[0] = static_cast<char>(w & 0xff);
    at[1] = static_cast<char>((w >> 8) & 0xff);
    at[2] = static_cast<char>((w >> 16) & 0xff);
    at[3] = static_cast<char>((w >> 24) & 0xff);
}

// The bytes of a block's records (the unused rest of each record zero).
std::vector<char> Q3D_Writer_Encode(const Q3D_Writer_Block& block, std::int32_t record_bytes) {
    const std::int64_t words = block.Words();
    // Sized in whole records and zeroed first, so the padding needs no step of its own: 65 words
    // with 256-byte records give 512 bytes.
    std::vector<char> out(static_cast<std::size_t>(Q3D_Writer_Records(words) * record_bytes), 0);
    auto place = [&](std::int64_t i) {
        // Word i, counted from 0, goes to its record first and then to its place within the
        // record. Word 70 with 256-byte records lands at 256 + 6 * 4 = 280, with 512-byte records
        // at 512 + 24 = 536.
        return out.data() + (i / Q3D_Writer_Record_Words) * record_bytes + (i % Q3D_Writer_Record_Words) * 4;
    };
    if (block.Reals) {
        // 64 words per record is even: a double never straddles two records.
        for (std::int64_t i = 0; i < block.Count; ++i) {
            const auto bits = std::bit_cast<std::uint64_t>(block.Reals[i]);
            char* at = place(2 * i);
            Q3D_Writer_Put_Word(at, static_cast<std::uint32_t>(bits));
            Q3D_Writer_Put_Word(at + 4, static_cast<std::uint32_t>(bits >> 32));
        }
    } else {
        // An empty Own may give a null pointer here, but `words` is then 0 and the loop does not
        // run.
        const std::int32_t* src = block.Ints ? block.Ints : block.Own.data();
        for (std::int64_t i = 0; i < words; ++i)
            Q3D_Writer_Put_Word(place(i), static_cast<std::uint32_t>(src[i]));
    }
    return out;
}

// Where the blocks go: a byte vector or an open file.
struct Q3D_Writer_Sink {
    // When set, it takes precedence over Fd and grows as blocks arrive.
    std::vector<char>* Bytes = nullptr;
    int Fd = -1;
    std::int32_t Record_Bytes = 256;
    // Writes one block at the place its record number gives, so blocks can be put in any order. An
    // empty block counts as written, since it has no record.
    bool Put(const Q3D_Writer_Block& block) const {
        if (block.Words() <= 0) return true;
        const std::vector<char> data = Q3D_Writer_Encode(block, Record_Bytes);
        // Record numbers start at 1: record 1 is at offset 0, and record 3 with 256-byte records
        // at 512.
        const std::int64_t offset = (block.Record - 1) * Record_Bytes;
        if (Bytes) {
            const auto end = static_cast<std::size_t>(offset) + data.size();
            // Grows only, so putting a block before the current end keeps what follows it; a gap
            // left before a later block reads as zeros.
            if (Bytes->size() < end) Bytes->resize(end, 0);
            std::memcpy(Bytes->data() + offset, data.data(), data.size());
            return true;
        }
        std::size_t done = 0;
        // pwrite may take fewer bytes than asked, so the rest is sent again from `done`. An
        // interrupted call is repeated, while a result of 0 counts as a failure, since the loop
        // could otherwise spin without progress.
        while (done < data.size()) {
            const ssize_t n = ::pwrite(Fd, data.data() + done, data.size() - done, offset + done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
};

// Blocks laid one after the other from `Next`, each at word 1 of a fresh record; an empty block
// takes no record (place 0).
struct Q3D_Writer_Layout {
    // Grows with each Take, which may move the elements. Code that comes back to a block later
    // keeps its index, not a reference.
    std::vector<Q3D_Writer_Block> Blocks;
    // The first free record, also the place of the next block that is not empty.
    std::int64_t Next = 1;
    // Gives the block the next free records and answers its first record number, the value that
    // goes into a record table. An empty block answers 0 and leaves Next alone.
    std::int32_t Take(Q3D_Writer_Block block) {
        const std::int64_t words = block.Words();
        if (words <= 0) return 0;
        // Tests the block's last record, before anything changes, because tables store record
        // numbers in signed 32-bit words. The layout is as it was when this throws.
        if (Next + Q3D_Writer_Records(words) - 1 > INT32_MAX)
            throw std::length_error("q3dsrf writer: record numbers past 32 bits");
        block.Record = Next;
        Next += Q3D_Writer_Records(words);
        Blocks.push_back(std::move(block));
        return static_cast<std::int32_t>(Blocks.back().Record);
    }
    // Keeps the words in the block itself, for values built on the spot that have no other owner.
    std::int32_t Own(std::vector<std::int32_t> words) {
        Q3D_Writer_Block b;
        b.Own = std::move(words);
        return Take(std::move(b));
    }
    // Keeps only the pointer: the caller's array must stay unmoved and unchanged until the sink
    // has encoded the block.
    std::int32_t Reals(const double* values, std::int64_t n) {
        Q3D_Writer_Block b;
        b.Reals = values;
        b.Count = n;
        return n > 0 ? Take(std::move(b)) : 0;
    }
    std::int32_t Ints(const std::int32_t* values, std::int64_t n) {
        Q3D_Writer_Block b;
        b.Ints = values;
        b.Count = n;
        return n > 0 ? Take(std::move(b)) : 0;
    }
};

struct Q3D_Writer_Family_Info {
    int Table_Word; // record-table word of the pointer table
    int Entries;    // pointer table entries; sections 1 .. Entries - 1
    int Base;       // section k at record-table word Base + k
    bool Real;
};

// Ties a family to its words of the record table. The section ranges do not meet: N has words 101
// to 139, NQ 151 to 179, NE 201 to 229, D 301 to 309, W5 401 to 419, W6 501 to 519 and E 601 to
// 609. `short_ne` shortens the NE table to 20 entries and leaves its base alone.
Q3D_Writer_Family_Info Q3D_Writer_Family(Q3D_Test_Family family, bool short_ne) {
    switch (family) {
    case Q3D_Test_Family::N:
        return {2, 40, 100, true};
    case Q3D_Test_Family::NE:
        return {3, short_ne ? 20 : 30, 200, true};
    case Q3D_Test_Family::NQ:
        return {22, 30, 150, true};
    case Q3D_Test_Family::D:
        return {4, 10, 300, true};
    case Q3D_Test_Family::W5:
        return {5, 20, 400, false};
    case Q3D_Test_Family::W6:
        return {6, 20, 500, false};
    case Q3D_Test_Family::E:
        return {7, 10, 600, false};
    }
    return {0, 0, 0, false};
}

// A section of the description by number.
struct Q3D_Writer_View {
    // At most one of the two pointers is set. The view does not own the values, so the vector it
    // was made from must outlive it and keep its size.
    const double* Reals = nullptr;
    const std::int32_t* Ints = nullptr;
    std::int64_t Count = 0;
};
using Q3D_Writer_Views = std::map<int, Q3D_Writer_View>;

// Copies no values, so the views are valid only as long as the map given. An empty section stays
// in the result with Count 0 and later gets record 0.
Q3D_Writer_Views Q3D_Writer_View_Of(const std::map<int, std::vector<double>>& sections) {
    Q3D_Writer_Views v;
    for (const auto& [k, values] : sections)
        v[k] = {values.data(), nullptr, static_cast<std::int64_t>(values.size())};
    return v;
}
Q3D_Writer_Views Q3D_Writer_View_Of(const std::map<int, std::vector<std::int32_t>>& sections) {
    Q3D_Writer_Views v;
    for (const auto& [k, values] : sections)
        v[k] = {nullptr, values.data(), static_cast<std::int64_t>(values.size())};
    return v;
}

// The pointer table of a family from its section lengths (first entry 1), with the overrides.
std::vector<std::int32_t>
Q3D_Writer_Pointer_Table(const Q3D_Writer_Views& sections, Q3D_Test_Family family,
                         const Q3D_Writer_Family_Info& info,
                         const std::map<std::pair<int, int>, std::int32_t>& overrides) {
    // Entry k, from 0, is 1 plus the lengths of sections 1 to k, so section k runs from entry k -
    // 1 up to but not including entry k. With 24 values in section 1, none in 2 and 8 in 3 the
    // table starts 1, 25, 25, 33 and stays at 33; two equal neighbours mark an empty section.
    std::vector<std::int32_t> table(static_cast<std::size_t>(info.Entries), 0);
    std::int64_t at = 1;
    table[0] = 1;
    // Only a section with values is refused, since an empty one adds nothing to the pointers. The
    // check also protects Q3D_Writer_Lay_Sections, which forms table words from these numbers.
    for (const auto& [k, view] : sections)
        if (view.Count > 0 && (k < 1 || k >= info.Entries))
            throw std::invalid_argument("q3dsrf writer: section number outside its pointer table");
    // Runs over all entries, not just the sections given, because a missing section must repeat
    // the running total.
    for (int k = 1; k < info.Entries; ++k) {
        const auto it = sections.find(k);
        at += it == sections.end() ? 0 : it->second.Count;
        if (at > INT32_MAX) throw std::length_error("q3dsrf writer: pointer table past 32 bits");
        table[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(at);
    }
    // Keys are the family and an entry counted from 1; those of other families or outside the
    // table are passed over. Only the pointer changes: the sections stay where their true lengths
    // put them.
    for (const auto& [key, value] : overrides)
        if (key.first == static_cast<int>(family) && key.second >= 1 && key.second <= info.Entries)
            table[static_cast<std::size_t>(key.second - 1)] = value;
    return table;
}

// Lays the pointer tables of the families given and their sections; `table` receives the
// record-table words (1-based).
struct Q3D_Writer_Families {
    // The map's key order is also the order in which Q3D_Writer_Lay_Sections places the sections,
    // so it takes part in fixing the record numbers.
    std::map<Q3D_Test_Family, Q3D_Writer_Views> Sections;
};

// Must run before Q3D_Writer_Lay_Sections for the same families, because building a pointer table
// is what checks the section numbers. A family in the map without sections still gets a table,
// with 1 in each entry before overrides.
void Q3D_Writer_Lay_Tables(Q3D_Writer_Layout& layout, const Q3D_Writer_Families& families, bool short_ne,
                           const std::map<std::pair<int, int>, std::int32_t>& overrides, std::int32_t* table,
                           const std::vector<int>& table_words_first) {
    // Pointer tables in the order of their record-table words, then the caller's fixed blocks come
    // between (table_words_first lists the words whose tables go first).
    for (int word : table_words_first)
        for (const auto& [family, views] : families.Sections) {
            // The outer loop over words sets the order in the file; a listed word whose family is
            // not in the map lays nothing.
            const auto info = Q3D_Writer_Family(family, short_ne);
            if (info.Table_Word == word)
                table[word] = layout.Own(Q3D_Writer_Pointer_Table(views, family, info, overrides));
        }
}

// Places each section's values and notes the record at Base + k, for example word 303 for section
// 3 of D. An empty section leaves 0 there.
void Q3D_Writer_Lay_Sections(Q3D_Writer_Layout& layout, const Q3D_Writer_Families& families, bool short_ne,
                             std::int32_t* table) {
    for (const auto& [family, views] : families.Sections) {
        const auto info = Q3D_Writer_Family(family, short_ne);
        for (const auto& [k, view] : views)
            table[info.Base + k] =
                view.Reals ? layout.Reals(view.Reals, view.Count) : layout.Ints(view.Ints, view.Count);
    }
}

// One step laid out: its record table first, the fixed blocks, the sections, the die meshes.
struct Q3D_Writer_Step_Layout {
    std::int32_t Table_Record = 0;
    // Indexed from 1 like the record-table words, with element 0 unused. It keeps the true places
    // even when the written table is given other values.
    std::int32_t Placed[Q3D_Writer_Table_Words + 1] = {}; // where the writer put each block
    // Kept here and not in a local variable because a block points into it; this object must live
    // until the step's blocks have been put.
    std::vector<std::int32_t> Element_Block;              // W6 section 1 when the step gives none
};

// Lays the record table as zeros, then the blocks in a fixed order while noting their records, and
// fills the table last, when the places are known. The blocks point into `step` and `out`, so both
// must outlive the writing.
void Q3D_Writer_Lay_Step(Q3D_Writer_Layout& layout, const Q3D_Test_File& file, const Q3D_Test_Step& step,
                         Q3D_Writer_Step_Layout& out) {
    // An index, since the blocks added below may move the table's own block in memory.
    const std::size_t table_block = layout.Blocks.size();
    out.Table_Record = layout.Own(std::vector<std::int32_t>(Q3D_Writer_Table_Words, 0));
    std::int32_t* placed = out.Placed;

    Q3D_Writer_Families families;
    families.Sections[Q3D_Test_Family::N] = Q3D_Writer_View_Of(step.N);
    families.Sections[Q3D_Test_Family::NE] = Q3D_Writer_View_Of(step.NE);
    families.Sections[Q3D_Test_Family::D] = Q3D_Writer_View_Of(step.D);
    families.Sections[Q3D_Test_Family::W5] = Q3D_Writer_View_Of(step.W5);
    families.Sections[Q3D_Test_Family::W6] = Q3D_Writer_View_Of(step.W6);
    families.Sections[Q3D_Test_Family::E] = Q3D_Writer_View_Of(step.E);
    families.Sections[Q3D_Test_Family::NQ] = Q3D_Writer_View_Of(step.NQ);
    // Supplies the 12-word section with the element type in its fifth word. It has to happen
    // before the pointer tables are built, so that W6 counts these words and section 2 starts at
    // 13. A section 1 given by the step is used as it stands, and Element_Type then goes unused.
    if (!step.W6.count(1)) {
        out.Element_Block.assign(12, 0);
        out.Element_Block[4] = step.Element_Type;
        families.Sections[Q3D_Test_Family::W6][1] = {nullptr, out.Element_Block.data(), 12};
    }
    // Word 22 is left out here because the pointer table of NQ follows the fixed blocks. Moving it
    // would shift the records of all that comes after.
    Q3D_Writer_Lay_Tables(layout, families, step.Short_NE, step.Pointer_Override, placed, {2, 3, 4, 5, 6, 7});
    placed[8] = layout.Own({step.NUMNP, step.NUMEL, 0, 0});
    // Before version 14 the block has three words and leaves out DC[1], so the later counts sit
    // one word earlier.
    if (file.Version >= 14)
        placed[11] = layout.Own({step.DC[0], step.DC[1], step.DC[2], step.DC[3]});
    else
        placed[11] = layout.Own({step.DC[0], step.DC[2], step.DC[3]});
    placed[12] = layout.Own(Q3D_Writer_Real_Words(step.Header, 5));
    placed[13] = layout.Own(Q3D_Writer_Real_Words(file.Range_Table, 60));
    placed[15] = layout.Own({step.NUMNPRING, step.NUMELRING});
    Q3D_Writer_Lay_Tables(layout, families, step.Short_NE, step.Pointer_Override, placed, {22});

    const auto meshes = static_cast<std::int32_t>(step.Die_Meshes.size());
    // The die table has fixed room per mesh: 1 + 5 + 5 words in the old form, 1 + 20 + 20 in the
    // other.
    if (meshes > (step.Old_Die_Table ? 5 : 20))
        throw std::invalid_argument("q3dsrf writer: more die meshes than the die table holds");
    if (file.Version >= 14) {
        std::vector<std::int32_t> die_table(step.Old_Die_Table ? 11 : 41, 0);
        // Node counts start at index 1 and tetrahedron counts at index 6 or 21. In the longer form
        // mesh 2 has its nodes at index 2 and its tetrahedra at index 22, and mesh 20 ends at
        // index 40, the last one.
        const int second = step.Old_Die_Table ? 6 : 21; // word of the first tetrahedron count - 1
        die_table[0] = meshes;
        for (std::int32_t j = 1; j <= meshes; ++j) {
            const auto& mesh = step.Die_Meshes[static_cast<std::size_t>(j - 1)];
            // Three coordinates make a node and eight words a tetrahedron, so the table gets
            // numbers of nodes and tetrahedra, not lengths in values.
            die_table[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(mesh.XYZ.size() / 3);
            die_table[static_cast<std::size_t>(second + j - 1)] =
                static_cast<std::int32_t>(mesh.Tetra.size() / 8);
        }
        placed[701] = layout.Own(std::move(die_table));
        // Twelve zero words for each mesh the table has room for, not for each mesh present;
        // without meshes word 702 stays 0.
        if (meshes > 0) placed[702] = layout.Own(std::vector<std::int32_t>(step.Old_Die_Table ? 60 : 240, 0));
    }

    Q3D_Writer_Lay_Sections(layout, families, step.Short_NE, placed);

    // Die meshes: for j of 9 and more the temperature word of mesh j is the element word of mesh
    // j - 8; the later block (the temperatures) takes the word.
    for (std::int32_t j = 1; j <= meshes; ++j) {
        const auto& mesh = step.Die_Meshes[static_cast<std::size_t>(j - 1)];
        // Mesh 1 uses words 710 and 751, mesh 20 words 805 and 846.
        placed[705 + 5 * j] = layout.Reals(mesh.XYZ.data(), static_cast<std::int64_t>(mesh.XYZ.size()));
        placed[746 + 5 * j] = layout.Ints(mesh.Tetra.data(), static_cast<std::int64_t>(mesh.Tetra.size()));
    }
    // A loop of its own, so that all element words are set before any temperature word. With nine
    // meshes, word 751 first holds the tetrahedra of mesh 1 and ends with the temperature place of
    // mesh 9.
    for (std::int32_t j = 1; j <= meshes; ++j) {
        const auto& mesh = step.Die_Meshes[static_cast<std::size_t>(j - 1)];
        placed[706 + 5 * j] =
            layout.Reals(mesh.Temperature.data(), static_cast<std::int64_t>(mesh.Temperature.size()));
    }

    // Lays a second copy of the chosen block at the end of the step and points the table at it, so
    // that this block is the last one of the step. The first copy stays in its place, and a word
    // without a block changes nothing.
    if (step.Last_Word >= 1 && step.Last_Word <= Q3D_Writer_Table_Words && placed[step.Last_Word] > 0)
        for (std::size_t b = table_block; b < layout.Blocks.size(); ++b)
            if (layout.Blocks[b].Record == placed[step.Last_Word]) {
                // The copy is made before Take adds to the vector it comes from. The break after
                // it is needed: the loop would otherwise reach the new block, match its record and
                // copy it again without end.
                placed[step.Last_Word] = layout.Take(Q3D_Writer_Block(layout.Blocks[b]));
                break;
            }

    // A reference is all right from here on, because no more blocks are added to the layout in
    // this call.
    auto& table = layout.Blocks[table_block].Own;
    for (int w = 1; w <= Q3D_Writer_Table_Words; ++w) table[static_cast<std::size_t>(w - 1)] = placed[w];
    // Applied to the written words only, after the true places are in, so Placed still tells where
    // the blocks are.
    for (const auto& [w, value] : step.Table_Override) {
        if (w < 1 || w > Q3D_Writer_Table_Words)
            throw std::invalid_argument("q3dsrf writer: record-table word outside 1..1000");
        table[static_cast<std::size_t>(w - 1)] = value;
    }
}

// The lead-in, the grid header (version 19 and later) and the grid's record table with its blocks.
void Q3D_Writer_Lay_Grid(Q3D_Writer_Layout& layout, const Q3D_Test_File& file, std::int32_t* placed) {
    const Q3D_Test_Grid& grid = file.Grid;
    // Without a grid the lead-in is left out too, and the first step's table follows the directory
    // at once.
    if (!grid.Present) return;
    // Lead-in blocks given by the description replace the version's own as a whole; the two are
    // not merged.
    const auto blocks = grid.Lead_In.empty() ? Q3D_Test_Lead_In(file.Version) : grid.Lead_In;
    // Own takes a copy, which is needed because `blocks` is gone when this function returns,
    // before anything is written.
    for (const auto& block : blocks) layout.Own(block);
    // Cells have 4 words and nodes 3 coordinates, so 24 cell words and 24 coordinates give the
    // words 0, 6, 8, 0, 0, 0.
    if (file.Version >= 19)
        layout.Own({0, static_cast<std::int32_t>(grid.Cells.size() / 4),
                    static_cast<std::int32_t>(grid.XYZ.size() / 3), 0, 0, 0});
    const std::size_t table_block = layout.Blocks.size();
    // The record number is not kept, and the directory gets no entry for it: the place follows
    // from the sizes of the blocks before it.
    layout.Own(std::vector<std::int32_t>(Q3D_Writer_Table_Words, 0));

    Q3D_Writer_Families families;
    // Entered even without coordinates, so that the N pointer table is laid in any case; W6 below
    // is treated the same way.
    families.Sections[Q3D_Test_Family::N] = {};
    // The grid's coordinates go into section 37 of N and its cells into section 10 of W6, whereas
    // Q3D_Test_Mesh_Step uses sections 1 and 3 for a step.
    if (!grid.XYZ.empty())
        families.Sections[Q3D_Test_Family::N][37] = {grid.XYZ.data(), nullptr,
                                                     static_cast<std::int64_t>(grid.XYZ.size())};
    families.Sections[Q3D_Test_Family::W6] = {};
    if (!grid.Cells.empty())
        families.Sections[Q3D_Test_Family::W6][10] = {nullptr, grid.Cells.data(),
                                                      static_cast<std::int64_t>(grid.Cells.size())};
    families.Sections[Q3D_Test_Family::D] = Q3D_Writer_View_Of(grid.D);
    families.Sections[Q3D_Test_Family::E] = Q3D_Writer_View_Of(grid.E);
    Q3D_Writer_Lay_Tables(layout, families, false, {}, placed, {2, 4, 6, 7});
    Q3D_Writer_Lay_Sections(layout, families, false, placed);
    auto& table = layout.Blocks[table_block].Own;
    for (int w = 1; w <= Q3D_Writer_Table_Words; ++w) table[static_cast<std::size_t>(w - 1)] = placed[w];
}

// The key record (keyed layout), the directory's place and the lead-in with the grid; answers the
// index of the directory block, whose words the caller fills.
std::size_t Q3D_Writer_Lay_Head(Q3D_Writer_Layout& layout, const Q3D_Test_File& file) {
    // The key is laid first because it must take record 1; the directory then falls on the record
    // that Q3D_Writer_Directory_Record answers.
    if (Q3D_Writer_Keyed(file)) {
        std::vector<std::int32_t> key(20, 0);
        key[0] = file.Kind_Code;
        key[1] = file.Version;
        key[3] = file.Unit_System;
        layout.Own(std::move(key));
    }
    const std::size_t directory = layout.Blocks.size();
    // Reserves the directory at its full size with zeros. Since its length does not depend on the
    // steps, it can be filled at the end without moving any block.
    layout.Own(std::vector<std::int32_t>(static_cast<std::size_t>(Q3D_Writer_Directory_Words(file)), 0));
    // Needed only while the grid is laid: Q3D_Writer_Lay_Grid copies it into the grid's own table
    // block.
    std::int32_t grid_table[Q3D_Writer_Table_Words + 1] = {};
    Q3D_Writer_Lay_Grid(layout, file, grid_table);
    return directory;
}

// The directory words for the entries after entry 1.
std::vector<std::int32_t> Q3D_Writer_Directory(const Q3D_Test_File& file,
                                               const std::vector<Q3D_Test_Directory_Entry>& steps) {
    const std::int32_t words = Q3D_Writer_Directory_Words(file);
    // One element more than the directory, so that the indices below equal the word numbers;
    // element 0 is dropped on return.
    std::vector<std::int32_t> d(static_cast<std::size_t>(words) + 1, 0); // 1-based
    // Entry 1 belongs to no step, so the count is one more than the steps and step s is entry s +
    // 1.
    const auto entries = static_cast<std::int32_t>(steps.size()) + 1;
    // A negative override means the true count; 0 or more is written as given, even when it
    // differs from the entries present.
    d[1] = file.Entry_Count_Override >= 0 ? file.Entry_Count_Override : entries;
    d[2] = file.Initial_Step;
    // Each list has room up to entry 500. The first step is entry 2 and uses words 3, 502, 1003
    // and 1523; entry 500 uses words 501, 1000, 1501 and 2021.
    for (std::int32_t i = 2; i <= std::min<std::int32_t>(entries, 500); ++i) {
        const auto& e = steps[static_cast<std::size_t>(i - 2)];
        d[static_cast<std::size_t>(1 + i)] = e.Step_Number;
        d[static_cast<std::size_t>(501 + i - 1)] = e.Table_Record;
        d[static_cast<std::size_t>(1001 + i)] = e.Packed_Kind;
        // The shorter directory ends at word 1521, so the flags have no place in it and are left
        // out.
        if (words > 1521) d[static_cast<std::size_t>(1521 + i)] = e.Flag;
    }
    // Entry 501's record table (list 2, place 500) has a place only in keyed files.
    if (entries >= 501 && Q3D_Writer_Keyed(file)) d[1001] = steps[499].Table_Record;
    for (int p = 0; p < 20; ++p) d[static_cast<std::size_t>(1502 + p)] = file.Params[p];
    // Has to follow the loop over the entries: word 1501 is also the kind of entry 500, and in
    // files without a key the unit system takes it.
    if (!Q3D_Writer_Keyed(file)) {
        d[1001] = file.Version;
        d[1501] = file.Unit_System;
    }
    // Comes last, so that an override wins over any word derived above.
    for (const auto& [w, value] : file.Directory_Override) {
        if (w < 1 || w > words)
            throw std::invalid_argument("q3dsrf writer: directory word outside the directory");
        d[static_cast<std::size_t>(w)] = value;
    }
    return std::vector<std::int32_t>(d.begin() + 1, d.end());
}

struct Q3D_Writer_Plan {
    Q3D_Writer_Layout Layout;
    // Index of the directory block in the layout, which stays valid as blocks are added.
    std::size_t Directory = 0;
    std::vector<Q3D_Writer_Step_Layout> Steps;
};

// Lays the whole file without writing it. Head, steps and directory go in this order because the
// directory needs the table records of the steps. The plan points into `file` and must not outlive
// it.
void Q3D_Writer_Plan_File(const Q3D_Test_File& file, Q3D_Writer_Plan& plan) {
    plan.Directory = Q3D_Writer_Lay_Head(plan.Layout, file);
    // Sized once before any step is laid, so the step layouts, into which blocks may point, are
    // not moved later.
    plan.Steps.resize(file.Steps.size());
    std::vector<Q3D_Test_Directory_Entry> entries;
    for (std::size_t s = 0; s < file.Steps.size(); ++s) {
        Q3D_Writer_Lay_Step(plan.Layout, file, file.Steps[s], plan.Steps[s]);
        const auto& st = file.Steps[s];
        entries.push_back({st.Step_Number, plan.Steps[s].Table_Record, st.Packed_Kind, st.Flag});
    }
    plan.Layout.Blocks[plan.Directory].Own = Q3D_Writer_Directory(file, entries);
}

} // namespace

// Builds the file in memory, ending on a whole record. Errors in the description come out as
// exceptions here, while the appending writer turns them into false.
std::vector<char> Q3D_Test_Bytes(const Q3D_Test_File& file) {
    Q3D_Writer_Plan plan;
    Q3D_Writer_Plan_File(file, plan);
    std::vector<char> bytes;
    Q3D_Writer_Sink sink;
    sink.Bytes = &bytes;
    sink.Record_Bytes = file.Record_Bytes;
    // The result of Put can be left aside, since writing to a byte vector answers true.
    for (const auto& block : plan.Layout.Blocks) sink.Put(block);
    return bytes;
}

// Goes through the appending writer but lays head and steps in the same order as Q3D_Test_Bytes,
// so the record numbers agree. If a step fails, the directory in the file is still the one written
// with the head, which names no step.
bool Q3D_Test_Write(const std::string& path, const Q3D_Test_File& file) {
    Q3D_Test_Writer writer;
    if (!writer.Open(path, file)) return false;
    for (const auto& step : file.Steps)
        if (!writer.Append_Step(step)) return false;
    return writer.Write_Directory() && writer.Close();
}

// Plans the whole file again to learn the record, so nothing need have been written. Steps count
// from 1, and a number outside them gives 0.
std::int32_t Q3D_Test_Table_Record(const Q3D_Test_File& file, int s) {
    Q3D_Writer_Plan plan;
    Q3D_Writer_Plan_File(file, plan);
    if (s < 1 || s > static_cast<int>(plan.Steps.size())) return 0;
    return plan.Steps[static_cast<std::size_t>(s - 1)].Table_Record;
}

// Answers the true place of a block even when Table_Override wrote another value into the table. 0
// means a step or word out of range, or a word without a block.
std::int32_t Q3D_Test_Block_Record(const Q3D_Test_File& file, int s, int word) {
    Q3D_Writer_Plan plan;
    Q3D_Writer_Plan_File(file, plan);
    if (s < 1 || s > static_cast<int>(plan.Steps.size()) || word < 1 || word > Q3D_Writer_Table_Words)
        return 0;
    return plan.Steps[static_cast<std::size_t>(s - 1)].Placed[word];
}

// ---- the writer that appends

Q3D_Test_Writer::~Q3D_Test_Writer() { Close(); }

// When the head fails the file stays open, until Close, another Create or the destructor.
bool Q3D_Test_Writer::Open(const std::string& path, const Q3D_Test_File& head) {
    return Create(path) && Write_Head(head);
}

// Closes a file still open before taking the new one, so the descriptor is not lost. The new file
// is empty until Write_Head, and an existing file at the path is cut to nothing.
bool Q3D_Test_Writer::Create(const std::string& path) {
    Close();
    Fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return Fd >= 0;
}

bool Q3D_Test_Writer::Write_Head(const Q3D_Test_File& head) {
    if (Fd < 0) return false;
    // The copy serves all later calls, which need its version, record length and directory values.
    // The layout below must use it and not the argument's steps, since those arrive through
    // Append_Step.
    Head = head;
    Head.Steps.clear();
    Entries.clear();
    try {
        Q3D_Writer_Layout layout;
        Q3D_Writer_Lay_Head(layout, Head);
        // Taken before the blocks are written: the first record after the head, where the first
        // step will start.
        Next = layout.Next;
        Q3D_Writer_Sink sink;
        sink.Fd = Fd;
        sink.Record_Bytes = Head.Record_Bytes;
        for (const auto& block : layout.Blocks)
            if (!sink.Put(block)) return false;
        // The directory block put above holds zeros; this overwrites it with the real words, with
        // an entry count of 1 unless overridden.
        return Write_Directory();
    } catch (const std::exception&) {
        return false;
    }
}

// Writes the step's blocks after what is there, but not the directory: a reader that goes by the
// directory finds the step only after Write_Directory.
bool Q3D_Test_Writer::Append_Step(const Q3D_Test_Step& step) {
    if (Fd < 0) return false;
    try {
        Q3D_Writer_Layout layout;
        layout.Next = Next;
        // Must stay alive until the loop of Put is done, because the W6 block may point at its
        // Element_Block.
        Q3D_Writer_Step_Layout placed;
        Q3D_Writer_Lay_Step(layout, Head, step, placed);
        Q3D_Writer_Sink sink;
        sink.Fd = Fd;
        sink.Record_Bytes = Head.Record_Bytes;
        for (const auto& block : layout.Blocks)
            if (!sink.Put(block)) return false;
        // Next and Entries change only when all blocks are written. After a failure the next
        // attempt starts at the same record and overwrites the partial step.
        Next = layout.Next;
        Entries.push_back({step.Step_Number, placed.Table_Record, step.Packed_Kind, step.Flag});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Overwrites the directory in place with the steps appended so far. Its size is fixed by the
// version, so no block behind it is touched, and it can be called after each step.
bool Q3D_Test_Writer::Write_Directory() {
    if (Fd < 0) return false;
    try {
        Q3D_Writer_Block block;
        block.Record = Q3D_Writer_Directory_Record(Head);
        block.Own = Q3D_Writer_Directory(Head, Entries);
        Q3D_Writer_Sink sink;
        sink.Fd = Fd;
        sink.Record_Bytes = Head.Record_Bytes;
        return sink.Put(block);
    } catch (const std::exception&) {
        return false;
    }
}

// Lets the directory name a step before its blocks exist, as a solver in the middle of writing
// would. The table record given is Next, just where Append_Step puts the table when this step is
// appended next.
bool Q3D_Test_Writer::Announce_Step(const Q3D_Test_Step& step) {
    if (Next > INT32_MAX) return false;
    Entries.push_back({step.Step_Number, static_cast<std::int32_t>(Next), step.Packed_Kind, step.Flag});
    const bool written = Write_Directory();
    // Taken back whether or not the write succeeded, so that a later Append_Step does not list the
    // step twice. The file keeps the announced entry until the directory is written again.
    Entries.pop_back();
    return written;
}

// True when nothing is open, so it can be called again and from the destructor.
bool Q3D_Test_Writer::Close() {
    if (Fd < 0) return true;
    const int fd = Fd;
    // Cleared before the call, so a failing close is not tried again on a descriptor that may
    // already belong to another file.
    Fd = -1;
    return ::close(fd) == 0;
}

// Covers appended steps only, counted from 1; an announced step is not among them and gives 0.
std::int32_t Q3D_Test_Writer::Table_Record(int s) const {
    if (s < 1 || s > static_cast<int>(Entries.size())) return 0;
    return Entries[static_cast<std::size_t>(s - 1)].Table_Record;
}

// ---- lead-in, surfaces, dies, meshes

std::vector<std::vector<std::int32_t>> Q3D_Test_Lead_In(std::int32_t version, std::int32_t dies,
                                                        std::int32_t l3_first, std::int32_t l3_second) {
    // Lengths in words of the version's blocks, in file order. Block 0 holds a count, block 1 the
    // step or load values and, from version 16 on, block 2 the torques; the two functions below
    // rely on these places.
    std::vector<std::int32_t> lengths;
    lengths.push_back(version == 0 ? 1 : 2);
    if (version == 0)
        lengths.insert(lengths.end(), {21000, 40, 2000, 600});
    else if (version == 10)
        lengths.insert(lengths.end(), {29002, 40, 2000, 600});
    else if (version >= 16 && version <= 18)
        lengths.insert(lengths.end(), {29502, 24300, 40, 2000, 600, 20, 40});
    else if (version == 19)
        lengths.insert(lengths.end(), {29502, 24300, 10000, 5000, 40, 2000, 600, 50, 100});
    else if (version >= 20)
        lengths.insert(lengths.end(), {108002, 96300, 10000, 5000, 2000, 600, 50, 100, 103, 51, 102});
    else
        lengths.insert(lengths.end(), {29502, 24300, 40, 2000, 600});
    std::vector<std::vector<std::int32_t>> blocks;
    for (std::int32_t n : lengths) blocks.emplace_back(static_cast<std::size_t>(n), 0);
    if (version >= 20) {
        // Keeps both L3 places inside its 102 words: the largest count, 50, uses indices 50 and
        // 101. Older versions ignore the three arguments.
        if (dies < 0 || dies > 50) throw std::invalid_argument("q3dsrf writer: L1(1) outside 0..50");
        // Counted from the back of the list as it stands here, before the four further blocks are
        // added: the third from last has 103 words and the last 102.
        blocks[blocks.size() - 3][0] = dies; // L1
        // This reference is good only until the next emplace_back, which may move the blocks, so
        // both words are set first.
        auto& l3 = blocks.back();
        l3[static_cast<std::size_t>(dies)] = l3_first;       // L3(dies + 1)
        l3[static_cast<std::size_t>(51 + dies)] = l3_second; // L3(52 + dies)
        // The sizes of the next two blocks follow from the L3 words: 10 and 7 give 20 and 7 words.
        // Zero or a negative number gives an empty block, which takes no record.
        blocks.emplace_back(static_cast<std::size_t>(2 * std::max(0, l3_first)), 0);
        blocks.emplace_back(static_cast<std::size_t>(std::max(0, l3_second)), 0);
        blocks.emplace_back(51, 0);
        blocks.emplace_back(153000, 0);
    }
    return blocks;
}

// Puts the values as doubles at the start of block 1 and their number into block 0. A count of 0
// or more replaces the true number, so a test can state one that does not match the values.
std::vector<std::vector<std::int32_t>>
Q3D_Test_Time_Step_Lead_In(std::int32_t version, const std::vector<double>& values, std::int32_t count) {
    auto blocks = Q3D_Test_Lead_In(version);
    auto& block = blocks[1];
    // The limit is the block's length at two words a value: 14501 values for version 10 with its
    // 29002 words.
    if (values.size() * 2 > block.size())
        throw std::invalid_argument("q3dsrf writer: more time steps than the value block holds");
    blocks[0][0] = count >= 0 ? count : static_cast<std::int32_t>(values.size());
    const auto words = Q3D_Writer_Real_Words(values.data(), static_cast<std::int64_t>(values.size()));
    std::copy(words.begin(), words.end(), block.begin());
    return blocks;
}

std::vector<std::vector<std::int32_t>> Q3D_Test_Load_Lead_In(std::int32_t version,
                                                             const Q3D_Test_Load_History& history) {
    auto blocks = Q3D_Test_Lead_In(version);
    auto& block = blocks[1];
    const bool current = version >= 20;
    // The block holds columns of fixed size, so a short history leaves zeros between its parts and
    // does not move them.
    const std::size_t points = current ? 1000 : 500, columns = current ? 16 : 8;
    // Words from one load point to the next within a table: one double for each die column.
    const std::size_t row = current ? 32 : 16;
    // Word offsets from 0. Each table is points * row words long, so from version 20 they start at
    // 8002, 40002 and 72002 and end at 104002, where the volumes begin; in the older layout they
    // are 8000 words apart.
    std::int64_t table[3] = {current ? 8002 : 4002, current ? 40002 : 12002, current ? 72002 : 20002};
    // Version 0 has just the middle table; -1 marks the others, and loads given for them are
    // refused below.
    if (version == 0) table[0] = table[2] = -1, table[1] = 2000;
    // The stage numbers follow the 2 * points words of the volumes. Version 10 ends at word 29002,
    // just where they would begin, so there and in version 0 they are not written.
    const std::int64_t stage = current ? 106002 : version == 0 || version == 10 ? -1 : 29002;
    if (history.Stroke.size() > points)
        throw std::invalid_argument("q3dsrf writer: more load points than the layout");
    // Uses `at`, so a word past the end of the block throws and does not write outside it.
    auto put_real = [&block](std::int64_t word, double v) {
        const auto w = Q3D_Writer_Real_Words(&v, 1);
        block.at(static_cast<std::size_t>(word)) = w[0];
        block.at(static_cast<std::size_t>(word + 1)) = w[1];
    };
    for (std::size_t i = 0; i < history.Stroke.size(); ++i) {
        put_real(static_cast<std::int64_t>(2 * i), history.Stroke[i]);
        // Stage numbers go with strokes: those past the last stroke are ignored, and a stroke
        // without one keeps 0.
        if (stage >= 0 && i < history.Stage.size())
            block.at(static_cast<std::size_t>(stage) + i) = history.Stage[i];
    }
    for (int d = 0; d < 3; ++d) {
        const auto& loads = history.Loads[d];
        if (loads.size() > columns)
            throw std::invalid_argument("q3dsrf writer: more die columns than the layout");
        if (!loads.empty() && table[d] < 0) throw std::invalid_argument("q3dsrf writer: no such load table");
        // One inner list is one die column over the load points. Column 3 of point 2 in the first
        // table of version 20 is at 8002 + 32 * 2 + 2 * 3 = 8072. Points past the layout's number
        // are left out.
        for (std::size_t c = 0; c < loads.size(); ++c)
            for (std::size_t i = 0; i < loads[c].size() && i < points; ++i)
                put_real(table[d] + static_cast<std::int64_t>(row * i + 2 * c), loads[c][i]);
    }
    if (history.Volume.size() > points)
        throw std::invalid_argument("q3dsrf writer: more volumes than the layout");
    const std::int64_t volume = current ? 104002 : version == 0 ? 18000 : 28002;
    for (std::size_t i = 0; i < history.Volume.size(); ++i)
        put_real(volume + static_cast<std::int64_t>(2 * i), history.Volume[i]);
    const bool work_block = version >= 16;
    // Distance between two quantities, in doubles: points * columns, 1000 * 16 or 500 * 8.
    const std::int64_t quantity = current ? 16000 : 4000;
    for (int q = 0; q < 3; ++q) {
        const auto& work = history.Work[q];
        if (work.empty()) continue;
        if (!work_block) throw std::invalid_argument("q3dsrf writer: no torque block in this version");
        if (work.size() > columns)
            throw std::invalid_argument("q3dsrf writer: more die columns than the layout");
        auto& torque = blocks[2];
        for (std::size_t c = 0; c < work.size(); ++c) {
            if (work[c].size() > points)
                throw std::invalid_argument("q3dsrf writer: more points than the layout");
            for (std::size_t i = 0; i < work[c].size(); ++i) {
                const auto w = Q3D_Writer_Real_Words(&work[c][i], 1);
                // Reckoned in doubles and doubled at the end to give words. From version 20,
                // quantity 1, point 2, column 3 is at 2 * (16000 + 32 + 3) = 32070.
                const std::size_t at = static_cast<std::size_t>(2 * (quantity * q + row / 2 * i + c));
                torque.at(at) = w[0];
                torque.at(at + 1) = w[1];
            }
        }
    }
    blocks[0][0] = history.Count >= 0 ? history.Count : static_cast<std::int32_t>(history.Stroke.size());
    return blocks;
}

// Two squares of side 5 in the planes y = 0 and x = 0, each of two triangles with nodes counted
// from 1. The node order makes the normals point to -y and -x, away from the quarter where x and y
// are positive.
std::vector<Q3D_Test_Surface> Q3D_Test_Quarter_Planes() {
    Q3D_Test_Surface y0, x0;
    y0.XYZ = {0, 0, 0, 5, 0, 0, 5, 0, 5, 0, 0, 5};
    y0.Tri = {3, 4, 1, 2, 3, 1};
    x0.XYZ = {0, 0, 0, 0, 5, 0, 0, 5, 5, 0, 0, 5};
    x0.Tri = {3, 2, 1, 4, 3, 1};
    return {y0, x0};
}

// Gives each surface a slice of sR doubles and one of sI integers, all equally long, so surface i
// starts at a multiple of the slice length. The two planes of Q3D_Test_Quarter_Planes with zero
// minimums give sR = 47 and sI = 28.
Q3D_Test_Surface_Sections Q3D_Test_Symmetry_Sections(const std::vector<Q3D_Test_Surface>& surfaces,
                                                     std::int32_t min_real, std::int32_t min_int) {
    Q3D_Test_Surface_Sections out;
    std::int64_t sR = std::max<std::int64_t>(20, min_real), sI = std::max<std::int64_t>(20, min_int);
    for (const auto& s : surfaces) {
        const auto nN = static_cast<std::int64_t>(s.XYZ.size() / 3);
        const auto nF = static_cast<std::int64_t>(s.Tri.size() / 3);
        const auto nT = static_cast<std::int64_t>(s.Table.size() / 5);
        // The last coordinate is A(20 + 3 * nN) and the last table value A(47 + 5 * nT), so the
        // slice must reach the larger of the two for each surface.
        sR = std::max({sR, 20 + 3 * nN, 47 + 5 * nT});
        sI = std::max(sI, 20 + 4 * nF);
    }
    const auto m = static_cast<std::int64_t>(surfaces.size());
    out.sR = static_cast<std::int32_t>(sR);
    out.sI = static_cast<std::int32_t>(sI);
    // One slice more than there are surfaces; the last one stays zero.
    out.D.assign(static_cast<std::size_t>(sR * (m + 1)), 0.0);
    out.E.assign(static_cast<std::size_t>(sI * (m + 1)), 0);
    for (std::int64_t i = 1; i <= m; ++i) {
        const auto& s = surfaces[static_cast<std::size_t>(i - 1)];
        // A(k) and B(k) of surface i, k from 1.
        auto A = [&](std::int64_t k) -> double& {
            return out.D[static_cast<std::size_t>(sR * (i - 1) + k - 1)];
        };
        auto B = [&](std::int64_t k) -> std::int32_t& {
            return out.E[static_cast<std::size_t>(sI * (i - 1) + k - 1)];
        };
        const auto nN = static_cast<std::int32_t>(s.XYZ.size() / 3);
        const auto nF = static_cast<std::int32_t>(s.Tri.size() / 3);
        const auto nT = static_cast<std::int32_t>(s.Table.size() / 5);
        B(2) = s.Kind;
        // A count of 0 or more in the description is written instead of the true one. The slices
        // and the loops below go on using the true sizes.
        B(4) = s.nN >= 0 ? s.nN : nN;
        B(5) = s.nF >= 0 ? s.nF : nF;
        B(10) = s.nT >= 0 ? s.nT : nT;
        // Four words for each triangle from B(21) on: three nodes and a fourth word left 0.
        for (std::int32_t k = 1; k <= nF; ++k)
            for (int c = 0; c < 3; ++c) B(4 * k + 17 + c) = s.Tri[static_cast<std::size_t>(3 * (k - 1) + c)];
        A(18) = s.Ref_Length;
        // Row 1 starts at A(48), which is also where node 10 starts. The coordinates are written
        // afterwards and win where the two areas meet.
        for (std::int32_t r = 1; r <= nT; ++r)
            for (int c = 0; c < 5; ++c)
                A(43 + 5 * r + c) = s.Table[static_cast<std::size_t>(5 * (r - 1) + c)];
        for (std::int32_t p = 1; p <= nN; ++p)
            for (int c = 0; c < 3; ++c) A(18 + 3 * p + c) = s.XYZ[static_cast<std::size_t>(3 * (p - 1) + c)];
    }
    return out;
}

namespace {
// Die sections k of a step from a builder's slices, with their count in DC(dc + 1).
template <class Sections>
void Q3D_Writer_Put_Die_Sections(Q3D_Test_Step& step, int k, Sections sections, int dc, std::size_t count) {
    // D and E carry the same section number k, and the slices of one die lie at the same position
    // in both.
    step.D[k] = std::move(sections.D);
    step.E[k] = std::move(sections.E);
    step.DC[dc] = static_cast<std::int32_t>(count);
}
} // namespace

// Symmetry surfaces use die section 6 and the count DC(3); the die surfaces below use section 1
// and DC(1), so a step can have both. An earlier section 6 of the step is replaced.
void Q3D_Test_Add_Symmetry_Surfaces(Q3D_Test_Step& step, const std::vector<Q3D_Test_Surface>& surfaces,
                                    std::int32_t min_real, std::int32_t min_int) {
    Q3D_Writer_Put_Die_Sections(step, 6, Q3D_Test_Symmetry_Sections(surfaces, min_real, min_int), 2,
                                surfaces.size());
}

// The grid form sets the two sections only; it writes no count of surfaces.
void Q3D_Test_Add_Symmetry_Surfaces(Q3D_Test_Grid& grid, const std::vector<Q3D_Test_Surface>& surfaces,
                                    std::int32_t min_real, std::int32_t min_int) {
    auto sections = Q3D_Test_Symmetry_Sections(surfaces, min_real, min_int);
    grid.D[6] = std::move(sections.D);
    grid.E[6] = std::move(sections.E);
}

Q3D_Test_Die_Sections Q3D_Test_Die_Surface_Sections(const std::vector<Q3D_Test_Die_Block>& dies,
                                                    std::int32_t min_real, std::int32_t min_int) {
    // The analysis die's nodes from R[1000], the real die's from the middle of what lies between
    // R[1000] and the motion table at NR - 2000; the triangles likewise from I[500].
    std::int64_t node_room = 0, tri_room = 0;
    // The largest need of either mesh of any die sets the room, because all dies share one slice
    // length. A triangle takes four integers though three are given.
    for (const auto& d : dies) {
        node_room = std::max<std::int64_t>({node_room, static_cast<std::int64_t>(d.XYZ.size()),
                                            static_cast<std::int64_t>(d.Real_XYZ.size())});
        tri_room = std::max<std::int64_t>({tri_room, static_cast<std::int64_t>(d.Tri.size() / 3 * 4),
                                           static_cast<std::int64_t>(d.Real_Tri.size() / 3 * 4)});
    }
    // 1000 doubles ahead of the nodes, room for two meshes and 2000 for the motion table. Four
    // nodes in the larger mesh are 12 doubles and give NR = 3024.
    std::int64_t NR = std::max<std::int64_t>(3000 + 2 * node_room, min_real);
    std::int64_t NI = std::max<std::int64_t>(500 + 2 * tri_room, min_int);
    Q3D_Test_Die_Sections out;
    out.NR = static_cast<std::int32_t>(NR);
    out.NI = static_cast<std::int32_t>(NI);
    const auto m = static_cast<std::int64_t>(dies.size());
    out.D.assign(static_cast<std::size_t>(NR * (m + 1)), 0.0);
    out.E.assign(static_cast<std::size_t>(NI * (m + 1)), 0);
    // Start of the real die's triangles and nodes. NR = 3024 gives BR = 1012, right after the 12
    // doubles from 1000, and the motion table follows at 1024. Larger minimum sizes move the
    // starts apart, so they have to be derived from NR and NI.
    const std::int64_t BI = (NI - 500) / 2 + 500, BR = (NR - 3000) / 2 + 1000;
    for (std::int64_t k = 0; k < m; ++k) {
        const auto& d = dies[static_cast<std::size_t>(k)];
        // Words count from 0 here, unlike A(k) and B(k) of the symmetry surfaces, which count from
        // 1.
        auto R = [&](std::int64_t w) -> double& { return out.D[static_cast<std::size_t>(NR * k + w)]; };
        auto I = [&](std::int64_t w) -> std::int32_t& { return out.E[static_cast<std::size_t>(NI * k + w)]; };
        I(1) = d.Kind;
        I(4) = d.Build;
        I(5) = d.Upper ? 1 : 0;
        I(6) = d.Build;
        I(10) = static_cast<std::int32_t>(d.XYZ.size() / 3);
        I(11) = static_cast<std::int32_t>(d.Tri.size() / 3);
        I(12) = static_cast<std::int32_t>(d.Real_XYZ.size() / 3);
        I(13) = static_cast<std::int32_t>(d.Real_Tri.size() / 3);
        I(21) = static_cast<std::int32_t>(d.Motion.size() / 5);
        R(20) = d.Tol;
        auto put_mesh = [&](const std::vector<double>& xyz, const std::vector<std::int32_t>& tri,
                            std::int64_t r0, std::int64_t i0) {
            // Coordinates lie without gaps, triangles four words apart with the fourth left 0.
            for (std::size_t v = 0; v < xyz.size(); ++v) R(r0 + static_cast<std::int64_t>(v)) = xyz[v];
            for (std::size_t t = 0; t < tri.size() / 3; ++t)
                for (int c = 0; c < 3; ++c)
                    I(i0 + 4 * static_cast<std::int64_t>(t) + c) = tri[3 * t + static_cast<std::size_t>(c)];
        };
        put_mesh(d.XYZ, d.Tri, 1000, 500);
        put_mesh(d.Real_XYZ, d.Real_Tri, BR, BI);
        // The motion table ends with the slice: at most 2000 values, 400 rows of five, are
        // written, so that nothing runs into the next die.
        for (std::size_t v = 0; v < d.Motion.size() && NR - 2000 + static_cast<std::int64_t>(v) < NR; ++v)
            R(NR - 2000 + static_cast<std::int64_t>(v)) = d.Motion[v];
        // Single words come last and so replace counts and values set above, which
        // Q3D_Test_Profile_Block relies on. Offsets outside the slice are ignored.
        for (const auto& [w, value] : d.Int_Words)
            if (w >= 0 && w < NI) I(w) = value;
        for (const auto& [w, value] : d.Real_Words)
            if (w >= 0 && w < NR) R(w) = value;
    }
    return out;
}

void Q3D_Test_Add_Die_Surfaces(Q3D_Test_Step& step, const std::vector<Q3D_Test_Die_Block>& dies,
                               std::int32_t min_real, std::int32_t min_int) {
    Q3D_Writer_Put_Die_Sections(step, 1, Q3D_Test_Die_Surface_Sections(dies, min_real, min_int), 0,
                                dies.size());
}

// Describes a 2-D profile through single words, leaving the block's mesh lists alone.
// Q3D_Test_Die_Surface_Sections applies these words at the end, so they prevail over what it
// derives from the mesh.
Q3D_Test_Die_Block Q3D_Test_Profile_Block(const Q3D_Test_Profile_Die& die) {
    Q3D_Test_Die_Block block;
    block.Kind = die.Kind;
    block.Upper = die.Upper;
    block.Build = die.Build;
    block.Motion = die.Motion;
    const auto nodes = static_cast<std::int32_t>(die.Nodes.size() / 2);
    for (std::int32_t i = 0; i < nodes; ++i) {
        // Three doubles a node with the third not set. The nodes start at word 0, so up to 51 of
        // them stay clear of word 154, set further down.
        block.Real_Words[3 * i] = die.Nodes[static_cast<std::size_t>(2 * i)];
        block.Real_Words[3 * i + 1] = die.Nodes[static_cast<std::size_t>(2 * i + 1)];
    }
    // Words 10 to 12 replace the node and triangle counts that the section builder takes from the
    // mesh lists; a Node_Count of 0 or more stands in for the true number.
    block.Int_Words[10] = die.Node_Count >= 0 ? die.Node_Count : nodes;
    block.Int_Words[11] = 1;
    block.Int_Words[12] = static_cast<std::int32_t>(die.Segments.size());
    for (std::size_t q = 0; q < die.Segments.size(); ++q) {
        const auto& g = die.Segments[q];
        // Seven doubles for each segment from word 200: segment 0 has words 200 to 206 and segment
        // 1 starts at 207. The type goes among the integers, at 100 + q.
        const int w = 200 + 7 * static_cast<int>(q);
        block.Int_Words[100 + static_cast<int>(q)] = g.Type;
        const double words[7] = {g.Radius,   g.Centre[0], g.Centre[1], g.Start[0],
                                 g.Start[1], g.End[0],    g.End[1]};
        for (int c = 0; c < 7; ++c) block.Real_Words[w + c] = words[c];
    }
    block.Real_Words[154] = die.Shortest;
    for (int c = 0; c < 3; ++c) {
        block.Real_Words[175 + c] = die.Abscissa[c];
        block.Real_Words[191 + c] = die.P1[c];
        block.Real_Words[194 + c] = die.P2[c];
    }
    return block;
}

// Joins the corners, given as pairs, by one segment each and keeps a new segment's own type,
// radius and centre.
Q3D_Test_Profile_Die Q3D_Test_Polygon_Profile(const std::vector<double>& corners) {
    Q3D_Test_Profile_Die die;
    die.Nodes = corners;
    const std::size_t n = corners.size() / 2;
    for (std::size_t q = 0; q < n; ++q) {
        Q3D_Test_Profile_Segment g;
        // Wraps round to close the polygon: with four corners the last segment runs from corner 3
        // to corner 0. Without corners the loop does not run, so there is no division by zero.
        const std::size_t t = (q + 1) % n;
        g.Start[0] = corners[2 * q];
        g.Start[1] = corners[2 * q + 1];
        g.End[0] = corners[2 * t];
        g.End[1] = corners[2 * t + 1];
        die.Segments.push_back(g);
    }
    return die;
}

Q3D_Test_Mesh Q3D_Test_Hex_Block(int nx, int ny, int nz, double h) {
    Q3D_Test_Mesh mesh;
    const std::int64_t px = nx + 1, py = ny + 1, pz = nz + 1;
    mesh.XYZ.reserve(static_cast<std::size_t>(3 * px * py * pz));
    // x runs fastest, then y, then z; `node` below depends on this order.
    for (std::int64_t k = 0; k < pz; ++k)
        for (std::int64_t j = 0; j < py; ++j)
            for (std::int64_t i = 0; i < px; ++i)
                mesh.XYZ.insert(mesh.XYZ.end(), {h * static_cast<double>(i), h * static_cast<double>(j),
                                                 h * static_cast<double>(k)});
    // Node number from 1 for a grid position. For a 2 x 1 x 1 block px = 3 and py = 2, so node(1,
    // 1, 1) = 1 + 1 + 3 * (1 + 2) = 11 of 12.
    auto node = [&](std::int64_t i, std::int64_t j, std::int64_t k) {
        return static_cast<std::int32_t>(1 + i + px * (j + py * k));
    };
    // The cast stands first so that the product is formed in the wide type.
    mesh.Cells.reserve(static_cast<std::size_t>(8) * nx * ny * nz);
    for (std::int64_t k = 0; k < nz; ++k)
        for (std::int64_t j = 0; j < ny; ++j)
            for (std::int64_t i = 0; i < nx; ++i)
                mesh.Cells.insert(mesh.Cells.end(),
                                  {node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k), node(i, j + 1, k),
                                   node(i, j, k + 1), node(i + 1, j, k + 1), node(i + 1, j + 1, k + 1),
                                   node(i, j + 1, k + 1)});
    mesh.NUMNP = static_cast<std::int32_t>(px * py * pz);
    mesh.NUMEL = nx * ny * nz;
    return mesh;
}

Q3D_Test_Mesh Q3D_Test_Tet_Cube(double h) {
    Q3D_Test_Mesh mesh;
    // The cube's corners numbered as a hexahedron's nodes.
    const double corner[8][3] = {{0, 0, 0}, {h, 0, 0}, {h, h, 0}, {0, h, 0},
                                 {0, 0, h}, {h, 0, h}, {h, h, h}, {0, h, h}};
    for (const auto& c : corner) mesh.XYZ.insert(mesh.XYZ.end(), {c[0], c[1], c[2]});
    // Six tetrahedra about the diagonal from corner 1 to corner 7, each of positive volume (the
    // sense of the hexahedra's node order).
    const int tets[6][4] = {{1, 2, 3, 7}, {1, 2, 6, 7}, {1, 4, 3, 7},
                            {1, 4, 8, 7}, {1, 5, 6, 7}, {1, 5, 8, 7}};
    // Turns a corner number, counted from 1 as in the cells, into an index.
    auto at = [&](int n, int c) { return corner[n - 1][c]; };
    for (const auto& t : tets) {
        int a = t[0], b = t[1], c = t[2], d = t[3];
        double u[3], v[3], w[3];
        for (int q = 0; q < 3; ++q) {
            u[q] = at(b, q) - at(a, q);
            v[q] = at(c, q) - at(a, q);
            w[q] = at(d, q) - at(a, q);
        }
        // The triple product of the three edges from the first node, six times the signed volume.
        // For {1, 2, 6, 7} it is -h * h * h.
        const double det = u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
                           u[2] * (v[0] * w[1] - v[1] * w[0]);
        // Exchanging two nodes turns the sign: {1, 2, 6, 7} becomes {1, 6, 2, 7}. It must come
        // before the face flags, which belong to the final node order.
        if (det < 0) std::swap(b, c);
        // A face lies on the cube when its three corners share a coordinate at 0 or h.
        auto on_cube = [&](int p, int q, int r) {
            // Exact comparison works because the coordinates are copies of 0 and h. For {1, 2, 3,
            // 7} the flags are 1, 0, 1, 0: the faces 1-2-3 and 7-3-2 lie on the cube.
            for (int k = 0; k < 3; ++k)
                if (at(p, k) == at(q, k) && at(q, k) == at(r, k)) return 1;
            return 0;
        };
        mesh.Cells.insert(mesh.Cells.end(), {a, b, c, d, on_cube(a, b, c), on_cube(d, b, a), on_cube(d, c, b),
                                             on_cube(d, a, c)});
    }
    mesh.NUMNP = 8;
    mesh.NUMEL = 6;
    return mesh;
}

// Makes a step from a mesh with coordinates in N section 1 and cells in W6 section 3. W6 section 1
// is not set, so Q3D_Writer_Lay_Step supplies it from Element_Type.
Q3D_Test_Step Q3D_Test_Mesh_Step(const Q3D_Test_Mesh& mesh, std::int32_t step_number, double time,
                                 std::int32_t element_type) {
    Q3D_Test_Step step;
    step.Step_Number = step_number;
    step.Header[0] = time;
    step.NUMNP = mesh.NUMNP;
    step.NUMEL = mesh.NUMEL;
    step.Element_Type = element_type;
    step.N[1] = mesh.XYZ;
    step.W6[3] = mesh.Cells;
    // Node flags: 1 on the mesh's bounding box (its outer surface for the block and the cube).
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    for (std::size_t i = 0; i + 2 < mesh.XYZ.size(); i += 3)
        for (int c = 0; c < 3; ++c) {
            // The first node sets both bounds, so a mesh that does not reach the origin still gets
            // its own box.
            lo[c] = i == 0 ? mesh.XYZ[i + c] : std::min(lo[c], mesh.XYZ[i + c]);
            hi[c] = i == 0 ? mesh.XYZ[i + c] : std::max(hi[c], mesh.XYZ[i + c]);
        }
    std::vector<std::int32_t> flags(static_cast<std::size_t>(std::max(mesh.NUMNP, 0)), 0);
    // Limited by the node count and by the coordinates, in case the mesh states more nodes than it
    // has; the remaining flags stay 0.
    for (std::size_t p = 0; p < flags.size() && 3 * p + 2 < mesh.XYZ.size(); ++p)
        for (int c = 0; c < 3; ++c)
            if (mesh.XYZ[3 * p + c] == lo[c] || mesh.XYZ[3 * p + c] == hi[c]) flags[p] = 1;
    step.W5[2] = std::move(flags);
    // Three zero integers for each node; a negative node count gives an empty section.
    step.W5[14].assign(static_cast<std::size_t>(3 * std::max(mesh.NUMNP, 0)), 0);
    return step;
}
