// Writes 2-D result files (q2dsrf) for tests and benchmarks, from the file layout itself: key record
// KEY_DT (keyed layout, version 60) or none (older files, the directory at record 1 with the version
// in its word 1001 and the unit system in 1501), the step directory STEPDIR with step numbers, record
// tables and kind words, and per step its record table RECTAB with every fixed block (N, NE, die
// blocks A and B, the boundary-condition index BC, the word-6 block, STEPHEAD, the die count word,
// STEPTIME, RANGES in the last entry, NQ, DIEINFO and DIEDATA in the current or the older die layout)
// and the sections: any N or NQ section by k with its reals, any boundary-condition section by k with
// its integers, the analysis block (symmetry kind), the element connectivity, the die real and
// integer tables and the die temperature meshes; and, when asked, the global header with the flow net
// of the reference state.
// Records of 256 or 1024 bytes; only the first 64 words of a record carry data, and every block is
// padded to whole records. The overrides let a test write a file that lies: a word of the key
// record, the directory, a record table, an index table, a fixed block or a die row, the node,
// element and die counts, or a file cut short.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct Q2D_Test_Segment {
    std::int32_t Kind = 3; // 3 straight, 1 arc counter-clockwise, 2 arc clockwise
    double Radius = 0, Cx = 0, Cy = 0, Sx = 0, Sy = 0, Fx = 0, Fy = 0;
};

// One die body row. Kind 3 with words 5 = 7 = 1, word 6 = 1, words 11 = 12 = 1 make an analysable die.
// Words and reals are numbered from 1 here (a row position counted from 0, plus 1).
struct Q2D_Test_Die {
    std::int32_t Kind = 3;
    double Ref_X = 0, Ref_Y = 0;
    double L_Min = 0.01;
    std::vector<std::array<double, 2>> Points; // word 51 points (at most 66: reals 1001 .. 1200)
    std::vector<Q2D_Test_Segment> Segments;    // word 53 segments
    // Wear points (x, y, wear): word 27 their count, reals 2201 + 2j and 2202 + 2j the point j (from
    // 0), real 2401 + j its wear; at most 100 (more only through the overrides).
    std::vector<std::array<double, 3>> Wear;
    std::map<int, std::int32_t> Int_Words; // words of the integer row written over the above
    std::map<int, double> Real_Words;      // reals of the real row written over the above; the rows
                                           // grow to hold the highest word given
};

// A real die of the rectangle x0 .. x1, y0 .. y1: its two corners measure it and four lines run round
// it counter-clockwise from (x0, y0).
inline Q2D_Test_Die Q2D_Test_Rectangle_Die(double x0, double y0, double x1, double y1) {
    Q2D_Test_Die d;
    d.Points = {{x0, y0}, {x1, y1}};
    const double c[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        Q2D_Test_Segment s;
        s.Sx = c[i][0];
        s.Sy = c[i][1];
        s.Fx = c[(i + 1) % 4][0];
        s.Fy = c[(i + 1) % 4][1];
        d.Segments.push_back(s);
    }
    return d;
}

// One die temperature entry of DIEINFO: its mesh and temperatures.
struct Q2D_Test_Die_Mesh {
    std::vector<double> XY;          // x, y per node (RECTAB word 705 + 5j)
    std::vector<double> Temperature; // one real per node (word 706 + 5j); empty: none written
    std::vector<std::int32_t> Quads; // four node numbers (from 1) per quadrilateral (word 746 + 5j)
    std::optional<std::int32_t> Nodes, Quad_Count; // DIEINFO counts; none: those of XY and Quads
};

// The most die temperature entries a step can hold without its words colliding: the temperatures of
// entry j + 8 would share RECTAB word 746 + 5j with the quadrilaterals of entry j.
constexpr std::size_t Q2D_TEST_DIE_MESHES = 8;
constexpr std::size_t Q2D_TEST_OLD_DIE_MESHES = 5; // the older die layout's room

struct Q2D_Test_Step {
    std::int32_t Number = 1;
    std::int32_t Kind = 1; // the packed kind and stage word (STEPDIR 1001 + i), as the solver writes it
    std::vector<Q2D_Test_Die> Dies;
    std::vector<double> XY;          // x, y per workpiece node: N section 1
    std::vector<double> Stress;      // interfacial stress, two per node: N section 19; empty: none
    std::vector<std::int32_t> Touch; // per node, BC section 2 (RECTAB word 402); empty: none
    std::vector<std::int32_t> Body;  // body touched per node (2 or more: die body - 1), BC section 8 (408)
    // Sections by k, c values per node node after node: N (RECTAB word 100 + k; 2 axes, 3 velocity, 6
    // force, 8 temperature, 12 damage, 15 pressure, 16 strain-rate tensor, 17 stress tensor (5 each),
    // 18 effective strain, 27 die velocity, 35 flow lines), NQ (150 + k; 11 .. 14) and BC (400 + k; 1
    // fixed-DOF codes, two per node). XY, Stress, Touch and Body are sections N 1, N 19, BC 2 and BC 8
    // unless these maps give them.
    std::map<int, std::vector<double>> N_Sections;
    std::map<int, std::vector<double>> NQ_Sections;
    std::map<int, std::vector<std::int32_t>> C_Sections;
    std::vector<std::int32_t> Elements; // four node numbers per element (RECTAB word 503); empty: none
    std::int32_t Symmetry = 1;          // analysis block (word 501) word 2: 1 axisymmetric, 2 plane strain
    std::vector<double> Time = {0.0};   // STEPTIME reals (the solver writes 5 from version 20, 4 before)
    std::vector<double> Ranges;         // RANGES, 60 reals; written when given, and always (zero when
                                        // not given) in the last entry of the file
    std::vector<Q2D_Test_Die_Mesh> Die_Meshes; // DIEINFO entries
    bool Old_Die_Layout = false;               // DIEINFO of 11 words and DIEDATA of 60
    std::vector<std::int32_t> Die_Data;        // DIEDATA words; none: zero
    bool NE_Short = false;                     // NE of 20 words, as older files hold it

    // Overrides, word numbers from 1: index words N(k), NQ(k), NE(k), BC(k), die blocks A(k) and B(k),
    // record table words (records), STEPHEAD, DIEINFO, the analysis block and the word-6 block.
    std::map<int, std::int32_t> N_Words, NQ_Words, NE_Words, C_Words;
    std::map<int, std::int32_t> Table_Words;
    std::map<int, std::int32_t> A_Words, B_Words;
    std::map<int, std::int32_t> Head_Words, Die_Info_Words, Analysis_Words, W6_Words;
    std::optional<std::int32_t> NUMNP;      // STEPHEAD word 1; none: the node count of N section 1
    std::optional<std::int32_t> NUMEL;      // STEPHEAD word 2; none: the element count of Elements
    std::optional<std::int32_t> Body_Count; // die count word; none: the number of dies
    // A RECTAB word whose block is written again after every other block of the step and named
    // there, so that a file cut inside that copy ends inside that block (0: none).
    int Last_Word = 0;
};

// The flow net of the reference state, stored once per file in the global block that follows the
// global header (the directory of 2021 words in the keyed layout, then the header blocks, the 19th of
// the 80 short ones the grid words IGRID; NRECG at record 2920, or 398 in older files): the grid
// section (integer section 10: kind, points, cells, nI, nJ and any further words), the reference
// coordinates (real section 35) and the cells (integer section 3), with the index tables NG and NIG.
struct Q2D_Test_Flow_Net {
    std::int32_t Kind = 2;                  // 1 cells and edges, 2 a grid of nI x nJ intervals
    std::int32_t nI = 0, nJ = 0;            // grid section words 4 and 5
    std::optional<std::int32_t> Points;     // word 2; none: the points of XY
    std::optional<std::int32_t> Cell_Count; // word 3; none: the cells of Cells
    std::vector<double> XY;                 // reference x, y per point
    std::vector<std::int32_t> Cells;        // four point numbers per cell; empty: no section
    std::vector<std::int32_t> Grid_Extra;   // grid section words after word 5
    std::optional<std::size_t> Grid_Length; // words of the grid section; none: 5 and the extra ones
    std::map<int, std::int32_t> NG_Words, NIG_Words, NRECG_Words; // written over the computed words
};

// The history blocks at the head of the file, after the directory. Version 60 (keyed): a block of
// 200 words, the history count (1 word), the history block (71000 words: reals 1 .. 1000 the abscissa
// of rows 1 .. 1000, reals 2001 + 16 (r - 1) + (d - 1) the YY load and 18001 + ... the XX load of die
// place d of row r, reals 34001 + (r - 1) the volume, words 70001 + (r - 1) the step word), the die
// history block (96300 words: torque, power and energy of die place d of row r at reals
// 1 + 16 (r - 1) + (d - 1), 16001 + ..., 32001 + ...) and blocks of 2000, 600 and 510 words. Older
// files: the history count (1 word) and the history block (21000 words: reals 1 .. 1000 the abscissa,
// 1001 + 8 (r - 1) + (d - 1) the YY load, 9002 + (k - 1) the volume of step k). Unset places are 0.
struct Q2D_Test_History {
    std::int32_t Count = 0;
    std::map<std::int64_t, double> Reals;       // history block reals by position from 1
    std::map<std::int64_t, std::int32_t> Words; // history block words by position from 1, after the reals
    std::map<std::int64_t, double> Die_Reals;   // die history block reals by position from 1 (keyed)
};

namespace q2d_test {
// Places in the history blocks (from 1) of row r (from 1) and die place d (from 1).
inline std::int64_t History_YY(bool keyed, int r, int d) {
    return keyed ? 2001 + 16 * (r - 1) + (d - 1) : 1001 + 8 * (r - 1) + (d - 1);
}
inline std::int64_t History_XX(int r, int d) { return 18001 + 16 * (r - 1) + (d - 1); }
inline std::int64_t History_Volume(bool keyed, int r) { return keyed ? 34001 + (r - 1) : 9002 + (r - 1); }
inline std::int64_t History_Step_Word(int r) { return 70001 + (r - 1); }
// family 0 torque, 1 power, 2 energy
inline std::int64_t History_Die(int family, int r, int d) {
    return 1 + 16000 * family + 16 * (r - 1) + (d - 1);
}
} // namespace q2d_test

struct Q2D_Test_File {
    std::int32_t Record_Bytes = 256;
    bool Current_Layout = true;          // KEY_DT with the layout code and version, directory at record 2
    std::int32_t Layout_Code = 1;        // KEY_DT word 1
    std::optional<std::int32_t> Version; // none: 60 in the keyed layout, 59 in older files
    std::int32_t Unit_System = 1;        // 1 kgf and mm, else N and mm
    std::vector<Q2D_Test_Step> Steps;
    std::int64_t Entries = -1;     // STEPDIR word 1; -1: the steps + 1 (entry 1 is the initial state)
    std::int32_t Initial_Step = 0; // step number of entry 1
    std::map<int, std::int32_t> Key_Words, Directory_Words; // written over the computed words
    std::int64_t Cut_Bytes = 0;                             // bytes dropped from the end of the file
    std::optional<Q2D_Test_Flow_Net> Flow_Net;              // none: no global header and block
    std::optional<Q2D_Test_History> History; // none: no history blocks unless the flow net's (zero)
};

namespace q2d_test {

// Records written straight to the file, 64 words each padded to the record length; blocks placed
// before their contents are known are written over later.
class Records {
public:
    Records(std::FILE* f, std::int32_t record_bytes) : f_(f), bytes_(record_bytes) {}
    // Appends a block of words on fresh records; its first record.
    std::int32_t Block(const std::vector<std::int32_t>& words) {
        const std::int32_t first = count_ + 1;
        const std::size_t n = words.empty() ? 1 : (words.size() + 63) / 64;
        std::vector<char> out(n * static_cast<std::size_t>(bytes_), 0);
        for (std::size_t r = 0; r < n; ++r) {
            const std::size_t k = std::min<std::size_t>(64, words.size() - std::min(words.size(), r * 64));
            if (k > 0) std::memcpy(out.data() + r * bytes_, words.data() + r * 64, k * 4);
        }
        ok_ = ok_ && std::fwrite(out.data(), 1, out.size(), f_) == out.size();
        count_ += static_cast<std::int32_t>(n);
        records_of_[first] = static_cast<std::int32_t>(n);
        return first;
    }
    // Appends a copy of the block written at `first`; its new first record (0 for no such block).
    std::int32_t Copy(std::int32_t first) {
        const auto it = records_of_.find(first);
        if (it == records_of_.end()) return 0;
        std::vector<char> bytes(static_cast<std::size_t>(it->second) * static_cast<std::size_t>(bytes_));
        ok_ = ok_ && std::fseek(f_, static_cast<long>(first - 1) * bytes_, SEEK_SET) == 0 &&
              std::fread(bytes.data(), 1, bytes.size(), f_) == bytes.size() &&
              std::fseek(f_, 0, SEEK_END) == 0 &&
              std::fwrite(bytes.data(), 1, bytes.size(), f_) == bytes.size();
        const std::int32_t copy = count_ + 1;
        count_ += it->second;
        records_of_[copy] = it->second;
        return copy;
    }
    std::int32_t Block_Reals(const std::vector<double>& reals) {
        std::vector<std::int32_t> words(reals.size() * 2);
        if (!reals.empty()) std::memcpy(words.data(), reals.data(), reals.size() * 8);
        return Block(words);
    }
    std::int32_t Reserve(std::size_t words) { return Block(std::vector<std::int32_t>(words, 0)); }
    // Writes a block over the records from `first` on.
    void Put(std::int32_t first, const std::vector<std::int32_t>& words) {
        for (std::size_t r = 0; r * 64 < words.size(); ++r) {
            const std::size_t k = std::min<std::size_t>(64, words.size() - r * 64);
            ok_ = ok_ && std::fseek(f_, static_cast<long>((first - 1 + r) * bytes_), SEEK_SET) == 0 &&
                  std::fwrite(words.data() + r * 64, 4, k, f_) == k;
        }
        ok_ = ok_ && std::fseek(f_, 0, SEEK_END) == 0;
    }
    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }

private:
    std::FILE* f_;
    std::int32_t bytes_;
    std::int32_t count_ = 0;
    bool ok_ = true;
    std::map<std::int32_t, std::int32_t> records_of_; // first record -> records of each block
};

inline void Put_Real(std::vector<double>& row, int p, double v) { row[static_cast<std::size_t>(p - 1)] = v; }

inline void Put_Words(std::vector<std::int32_t>& block, const std::map<int, std::int32_t>& words) {
    for (const auto& [k, v] : words)
        if (k >= 1 && static_cast<std::size_t>(k) <= block.size()) block[static_cast<std::size_t>(k - 1)] = v;
}

// An index table of `words` entries over the sections by k: word 1 is 1 and word k + 1 closes
// section k, so that section k spans its values' count.
template <class T>
std::vector<std::int32_t> Index_Table(int words, const std::map<int, std::vector<T>>& sections) {
    std::vector<std::int32_t> index(static_cast<std::size_t>(words), 1);
    for (int k = 1; k < words; ++k) {
        const auto s = sections.find(k);
        index[static_cast<std::size_t>(k)] =
            index[static_cast<std::size_t>(k - 1)] +
            static_cast<std::int32_t>(s == sections.end() ? 0 : s->second.size());
    }
    return index;
}

// The die real and integer tables of a step (RECTAB words 301 and 601): a row per die and one more,
// every die's real row holding its points from real 1001 and segments from 1201.
inline void Die_Tables(const std::vector<Q2D_Test_Die>& dies, std::vector<double>& reals,
                       std::vector<std::int32_t>& ints) {
    std::size_t most_segments = 0;
    int rb = 1200, ib = 200;
    for (const Q2D_Test_Die& d : dies) {
        most_segments = std::max(most_segments, d.Segments.size());
        if (!d.Wear.empty()) rb = std::max(rb, 2500);
        if (!d.Real_Words.empty()) rb = std::max(rb, d.Real_Words.rbegin()->first);
        if (!d.Int_Words.empty()) ib = std::max(ib, d.Int_Words.rbegin()->first);
    }
    rb = std::max(rb, 1200 + 7 * static_cast<int>(most_segments));
    ib = std::max(ib, 200 + static_cast<int>(most_segments));
    const std::size_t rows = dies.size() + 1;
    reals.assign(rows * static_cast<std::size_t>(rb), 0.0);
    ints.assign(rows * static_cast<std::size_t>(ib), 0);
    for (std::size_t b = 0; b < dies.size(); ++b) {
        const Q2D_Test_Die& d = dies[b];
        std::vector<double> row(static_cast<std::size_t>(rb), 0.0);
        std::vector<std::int32_t> irow(static_cast<std::size_t>(ib), 0);
        Put_Real(row, 1, d.Ref_X);
        Put_Real(row, 2, d.Ref_Y);
        Put_Real(row, 155, d.L_Min);
        for (std::size_t j = 0; j < d.Points.size() && j < 66; ++j) {
            Put_Real(row, 1001 + 3 * static_cast<int>(j), d.Points[j][0]);
            Put_Real(row, 1002 + 3 * static_cast<int>(j), d.Points[j][1]);
        }
        for (std::size_t k = 0; k < d.Segments.size(); ++k) {
            const Q2D_Test_Segment& s = d.Segments[k];
            const double v[7] = {s.Radius, s.Cx, s.Cy, s.Sx, s.Sy, s.Fx, s.Fy};
            for (int a = 0; a < 7; ++a) Put_Real(row, 1201 + 7 * static_cast<int>(k) + a, v[a]);
            irow[200 + k] = s.Kind;
        }
        irow[1] = d.Kind;
        irow[4] = irow[6] = 1;
        irow[5] = 1;
        irow[10] = irow[11] = 1;
        irow[50] = static_cast<std::int32_t>(std::min<std::size_t>(d.Points.size(), 66));
        irow[52] = static_cast<std::int32_t>(d.Segments.size());
        const std::size_t wear = std::min<std::size_t>(d.Wear.size(), 100);
        for (std::size_t j = 0; j < wear; ++j) {
            row[2200 + 2 * j] = d.Wear[j][0];
            row[2201 + 2 * j] = d.Wear[j][1];
            row[2400 + j] = d.Wear[j][2];
        }
        irow[26] = static_cast<std::int32_t>(wear);
        for (const auto& [w, v] : d.Int_Words) irow[static_cast<std::size_t>(w - 1)] = v;
        for (const auto& [p, v] : d.Real_Words) row[static_cast<std::size_t>(p - 1)] = v;
        std::copy(row.begin(), row.end(), reals.begin() + static_cast<std::ptrdiff_t>(b * rb));
        std::copy(irow.begin(), irow.end(), ints.begin() + static_cast<std::ptrdiff_t>(b * ib));
    }
}

// The loop codes of a boundary (BC section 2): (L - 1) * numnp + p at the node at position p (from 1)
// of loop L, 0 on no loop; loops list node numbers from 1.
inline std::vector<std::int32_t> Loop_Codes(std::int32_t numnp,
                                            const std::vector<std::vector<std::int32_t>>& loops) {
    std::vector<std::int32_t> codes(static_cast<std::size_t>(std::max(numnp, 0)), 0);
    for (std::size_t l = 0; l < loops.size(); ++l)
        for (std::size_t p = 0; p < loops[l].size(); ++p) {
            const std::int32_t node = loops[l][p];
            if (node >= 1 && node <= numnp)
                codes[static_cast<std::size_t>(node - 1)] =
                    static_cast<std::int32_t>(l) * numnp + static_cast<std::int32_t>(p) + 1;
        }
    return codes;
}

// DIEINFO, DIEDATA and the die temperature meshes of a step into its record table; false when the
// step holds more entries than its layout has room for.
inline bool Die_Meshes(Records& rec, const Q2D_Test_Step& st, std::vector<std::int32_t>& table) {
    const std::size_t c = st.Die_Meshes.size();
    if (c > (st.Old_Die_Layout ? Q2D_TEST_OLD_DIE_MESHES : Q2D_TEST_DIE_MESHES)) return false;
    std::vector<std::int32_t> info(st.Old_Die_Layout ? 11 : 41, 0);
    info[0] = static_cast<std::int32_t>(c);
    for (std::size_t j = 1; j <= c; ++j) {
        const Q2D_Test_Die_Mesh& m = st.Die_Meshes[j - 1];
        const std::int32_t nodes = m.Nodes.value_or(static_cast<std::int32_t>(m.XY.size() / 2));
        const std::int32_t quads = m.Quad_Count.value_or(static_cast<std::int32_t>(m.Quads.size() / 4));
        info[j] = nodes;                                // word 1 + j
        info[(st.Old_Die_Layout ? 5 : 20) + j] = quads; // word 6 + j, or 21 + j
        const std::size_t w = 5 * j;
        if (!m.XY.empty()) table[704 + w] = rec.Block_Reals(m.XY);                   // word 705 + 5j
        if (!m.Temperature.empty()) table[705 + w] = rec.Block_Reals(m.Temperature); // word 706 + 5j
        if (!m.Quads.empty()) table[745 + w] = rec.Block(m.Quads);                   // word 746 + 5j
    }
    Put_Words(info, st.Die_Info_Words);
    table[700] = rec.Block(info); // word 701
    std::vector<std::int32_t> data(st.Old_Die_Layout ? 60 : 240, 0);
    std::copy_n(st.Die_Data.begin(), std::min(st.Die_Data.size(), data.size()), data.begin());
    table[701] = rec.Block(data); // word 702
    return true;
}

// The history blocks that open the global header (zero without file.History).
inline void Write_History_Head(Records& rec, const Q2D_Test_File& file) {
    const Q2D_Test_History none;
    const Q2D_Test_History& h = file.History ? *file.History : none;
    auto block = [](std::size_t words, const std::map<std::int64_t, double>& reals,
                    const std::map<std::int64_t, std::int32_t>& ints) {
        std::vector<std::int32_t> out(words, 0);
        for (const auto& [p, v] : reals)
            if (p >= 1 && static_cast<std::size_t>(2 * p) <= words)
                std::memcpy(out.data() + 2 * (p - 1), &v, 8);
        for (const auto& [p, v] : ints)
            if (p >= 1 && static_cast<std::size_t>(p) <= words) out[static_cast<std::size_t>(p - 1)] = v;
        return out;
    };
    if (file.Current_Layout) {
        rec.Reserve(200);
        rec.Block({h.Count});
        rec.Block(block(71000, h.Reals, h.Words));
        rec.Block(block(96300, h.Die_Reals, {}));
        rec.Reserve(2000);
        rec.Reserve(600);
        rec.Reserve(510);
    } else {
        rec.Block({h.Count});
        rec.Block(block(21000, h.Reals, h.Words));
    }
}

// The global header and the global block with the flow net, after the directory and the history
// blocks that open the header.
inline void Write_Flow_Net(Records& rec, const Q2D_Test_File& file, const Q2D_Test_Flow_Net& net) {
    static const std::vector<std::size_t> keyed = {
        200, 1,   71000, 96300, 2000, 600, 510, 6,  3,  3,   124, 16,   20,  40, 65,  40,  2,    5,
        4,   8,   2,     32,    3,    8,   5,   3,  2,  162, 100, 80,   800, 20, 800, 20,  1200, 20,
        80,  1,   4,     101,   20,   320, 40,  20, 20, 1,   41,  3840, 92,  1,  20,  200, 3,    80,
        160, 41,  13,    40,    40,   61,  280, 2,  20, 20,  2,   80,   280, 21, 241, 2,   6,    1,
        1,   220, 4,     18,    80,   2,   1,   1,  32, 16,  81,  2,    40,  5};
    static const std::vector<std::size_t> older = {1, 21000, 40, 2000, 600};
    const std::int32_t points = net.Points.value_or(static_cast<std::int32_t>(net.XY.size() / 2));
    const std::int32_t cells = net.Cell_Count.value_or(static_cast<std::int32_t>(net.Cells.size() / 4));
    std::vector<std::int32_t> grid = {net.Kind, points, cells, net.nI, net.nJ};
    grid.insert(grid.end(), net.Grid_Extra.begin(), net.Grid_Extra.end());
    grid.resize(net.Grid_Length.value_or(grid.size()), 0);
    const std::vector<std::size_t>& blocks = file.Current_Layout ? keyed : older;
    for (std::size_t b = file.Current_Layout ? 7 : 2; b < blocks.size(); ++b) {
        if (file.Current_Layout && b == 6 + 18) // IGRID: kind, cells, points, nI, nJ
            rec.Block({net.Kind, cells, points, net.nI, net.nJ});
        else
            rec.Reserve(blocks[b]);
    }
    std::vector<std::int32_t> nrecg(1000, 0);
    const std::int32_t nrecg_first = rec.Reserve(1000);
    std::map<int, std::vector<double>> reals;
    if (!net.XY.empty()) reals.emplace(35, net.XY);
    std::map<int, std::vector<std::int32_t>> ints;
    if (!net.Cells.empty()) ints.emplace(3, net.Cells);
    if (!grid.empty()) ints.emplace(10, grid);
    std::vector<std::int32_t> NG = Index_Table(40, reals);
    std::vector<std::int32_t> NIG = Index_Table(20, ints);
    Put_Words(NG, net.NG_Words);
    Put_Words(NIG, net.NIG_Words);
    nrecg[1] = rec.Block(NG);  // word 2
    nrecg[5] = rec.Block(NIG); // word 6
    // The coordinates last, so that a file cut short ends inside them.
    if (!grid.empty()) nrecg[509] = rec.Block(grid);           // word 510
    if (!net.Cells.empty()) nrecg[502] = rec.Block(net.Cells); // word 503
    if (!net.XY.empty()) nrecg[134] = rec.Block_Reals(net.XY); // word 135
    Put_Words(nrecg, net.NRECG_Words);
    rec.Put(nrecg_first, nrecg);
}

} // namespace q2d_test

// Writes the file with `count` steps, step i (from 0) made by step_of(i) when it is written, so that
// large files need not be held in memory (file.Steps is not read); false when it cannot be written.
inline bool Q2D_Write_Test_File(const std::string& path, const Q2D_Test_File& file, std::size_t count,
                                const std::function<Q2D_Test_Step(std::size_t)>& step_of) {
    using namespace q2d_test;
    std::FILE* f = std::fopen(path.c_str(), "w+b");
    if (!f) return false;
    Records rec(f, file.Record_Bytes);
    const std::int32_t version = file.Version.value_or(file.Current_Layout ? 60 : 59);
    std::vector<std::int32_t> dir(1521, 0);
    std::int32_t dir_first = 1;
    if (file.Current_Layout) {
        std::vector<std::int32_t> key(20, 0);
        key[0] = file.Layout_Code;
        key[1] = version;
        key[3] = file.Unit_System;
        Put_Words(key, file.Key_Words);
        rec.Block(key);
        // The global header walks 2021 words.
        dir_first = rec.Reserve(file.Flow_Net || file.History ? 2021 : 1521);
    } else {
        dir_first = rec.Reserve(1521); // older files: the directory starts at record 1
        dir[1000] = version;           // word 1001
        dir[1500] = file.Unit_System;  // word 1501
    }
    if (file.Flow_Net || file.History) Write_History_Head(rec, file);
    if (file.Flow_Net) Write_Flow_Net(rec, file, *file.Flow_Net);
    const std::size_t n = count + 1;
    dir[0] = static_cast<std::int32_t>(file.Entries >= 0 ? file.Entries : static_cast<std::int64_t>(n));
    dir[1] = file.Initial_Step;
    for (std::size_t e = 2; e <= n && e <= 500; ++e) {
        const Q2D_Test_Step st = step_of(e - 2);
        std::vector<std::int32_t> table(1000, 0);
        const std::int32_t table_first = rec.Reserve(1000);

        std::vector<double> reals;
        std::vector<std::int32_t> ints;
        Die_Tables(st.Dies, reals, ints);
        table[300] = rec.Block_Reals(reals); // word 301
        table[600] = rec.Block(ints);        // word 601

        // Sections, each at record table word base + k, with the index tables that span them.
        std::map<int, std::vector<double>> n_sections = st.N_Sections;
        if (!st.XY.empty()) n_sections.emplace(1, st.XY);
        if (!st.Stress.empty()) n_sections.emplace(19, st.Stress);
        std::map<int, std::vector<std::int32_t>> c_sections = st.C_Sections;
        if (!st.Touch.empty()) c_sections.emplace(2, st.Touch);
        if (!st.Body.empty()) c_sections.emplace(8, st.Body);
        for (const auto& [k, v] : n_sections)
            if (k >= 1 && k < 40 && !v.empty()) table[static_cast<std::size_t>(99 + k)] = rec.Block_Reals(v);
        for (const auto& [k, v] : st.NQ_Sections)
            if (k >= 1 && k < 30 && !v.empty()) table[static_cast<std::size_t>(149 + k)] = rec.Block_Reals(v);
        for (const auto& [k, v] : c_sections)
            if (k >= 1 && k < 20 && !v.empty()) table[static_cast<std::size_t>(399 + k)] = rec.Block(v);
        std::vector<std::int32_t> N = Index_Table(40, n_sections);
        std::vector<std::int32_t> NQ = Index_Table(30, st.NQ_Sections);
        std::vector<std::int32_t> C = Index_Table(20, c_sections);
        std::vector<std::int32_t> NE(st.NE_Short ? 20 : 30, 1);
        Put_Words(N, st.N_Words);
        Put_Words(NQ, st.NQ_Words);
        Put_Words(NE, st.NE_Words);
        Put_Words(C, st.C_Words);

        std::vector<std::int32_t> analysis(12, 0);
        analysis[1] = st.Symmetry;
        Put_Words(analysis, st.Analysis_Words);
        table[500] = rec.Block(analysis);                              // word 501
        if (!st.Elements.empty()) table[502] = rec.Block(st.Elements); // word 503

        std::vector<std::int32_t> A(10, 0), B(10, 0);
        A[0] = 1;
        for (int k = 2; k <= 10; ++k) A[k - 1] = 1 + static_cast<std::int32_t>(reals.size());
        B[0] = 1;
        for (int k = 2; k <= 10; ++k) B[k - 1] = 1 + static_cast<std::int32_t>(ints.size());
        Put_Words(A, st.A_Words);
        Put_Words(B, st.B_Words);
        const auto first_section = n_sections.find(1);
        const std::int32_t numnp = static_cast<std::int32_t>(
            first_section == n_sections.end() ? 0 : first_section->second.size() / 2);
        std::vector<std::int32_t> head(104, 0);
        head[0] = st.NUMNP.value_or(numnp);
        head[1] = st.NUMEL.value_or(static_cast<std::int32_t>(st.Elements.size() / 4));
        Put_Words(head, st.Head_Words);
        std::vector<std::int32_t> w6(20, 0);
        Put_Words(w6, st.W6_Words);
        // The blocks every step read takes last (the index tables, STEPHEAD and the die count word)
        // end the step, so that a file cut short loses them first.
        table[2] = rec.Block(NE);             // word 3
        table[5] = rec.Block(w6);             // word 6
        table[11] = rec.Block_Reals(st.Time); // word 12
        if (!st.Ranges.empty() || e == n) {
            std::vector<double> ranges(60, 0.0);
            std::copy_n(st.Ranges.begin(), std::min<std::size_t>(st.Ranges.size(), 60), ranges.begin());
            table[12] = rec.Block_Reals(ranges); // word 13
        }
        table[21] = rec.Block(NQ); // word 22
        if (!Die_Meshes(rec, st, table)) rec.Fail();
        table[1] = rec.Block(N);                                                                    // word 2
        table[3] = rec.Block(A);                                                                    // word 4
        table[4] = rec.Block(C);                                                                    // word 5
        table[6] = rec.Block(B);                                                                    // word 7
        table[7] = rec.Block(head);                                                                 // word 8
        table[10] = rec.Block({st.Body_Count.value_or(static_cast<std::int32_t>(st.Dies.size()))}); // word 11
        if (st.Last_Word >= 1 && st.Last_Word <= 1000 &&
            table[static_cast<std::size_t>(st.Last_Word - 1)] > 0)
            table[static_cast<std::size_t>(st.Last_Word - 1)] =
                rec.Copy(table[static_cast<std::size_t>(st.Last_Word - 1)]);
        Put_Words(table, st.Table_Words);
        rec.Put(table_first, table);
        dir[e] = st.Number;         // word 1 + e
        dir[499 + e] = table_first; // word 500 + e
        // Word 1001 + e; in older files word 1501 is the unit system.
        if (file.Current_Layout || e < 500) dir[1000 + e] = st.Kind;
    }
    Put_Words(dir, file.Directory_Words);
    rec.Put(dir_first, dir);
    const bool ok = rec.Ok() && std::fflush(f) == 0;
    const long size = std::ftell(f);
    if (std::fclose(f) != 0 || !ok) return false;
    if (file.Cut_Bytes > 0) {
        std::error_code error;
        std::filesystem::resize_file(
            path, static_cast<std::uintmax_t>(std::max<long>(0, size - file.Cut_Bytes)), error);
        if (error) return false;
    }
    return true;
}

// Writes the file with the steps of file.Steps.
inline bool Q2D_Write_Test_File(const std::string& path, const Q2D_Test_File& file) {
    return Q2D_Write_Test_File(path, file, file.Steps.size(), [&](std::size_t i) { return file.Steps[i]; });
}

// A file of `steps` steps (numbered 10, 20, ...) of two nodes each, as the watch tests write it.
inline Q2D_Test_File Q2D_Test_Two_Node_File(int steps) {
    Q2D_Test_File file;
    for (int s = 1; s <= steps; ++s) {
        Q2D_Test_Step step;
        step.Number = 10 * s;
        step.XY = {0, 0, 1, 0};
        file.Steps.push_back(step);
    }
    return file;
}
