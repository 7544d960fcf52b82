// Writes 2-D result files (q2dsrf) for tests and benchmarks, from the file layout itself: key
// record, step directory, and per step its record table, the index tables N and BC, the die blocks
// A and B, STEPHEAD, the die count word and the sections the die mesh generation reads (node
// coordinates, interfacial stress, contact indicator, body touched, die real and integer tables).
// Records of 256 or 1024 bytes; only the first 64 words of a record carry data. The overrides let a
// test write a file that lies: a word of a die row, an index word, a record table entry, the node
// count, the directory's entry count, or a file cut short.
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
struct Q2D_Test_Die {
    std::int32_t Kind = 3;
    double Ref_X = 0, Ref_Y = 0;
    double L_Min = 0.01;
    std::vector<std::array<double, 2>> Points; // word 51 points (at most 66: reals 1001 .. 1200)
    std::vector<Q2D_Test_Segment> Segments;    // word 53 segments
    std::map<int, std::int32_t> Int_Words;     // words of the integer row written over the above
    std::map<int, double> Real_Words;          // reals of the real row written over the above
};

struct Q2D_Test_Step {
    std::int32_t Number = 1;
    std::vector<Q2D_Test_Die> Dies;
    std::vector<double> XY;                  // x, y per workpiece node
    std::vector<double> Stress;              // two components per node; empty: no interfacial stress section
    std::vector<std::int32_t> Touch;         // contact indicator per node; empty: no contact sections
    std::vector<std::int32_t> Body;          // body touched per node (2 or more: die body - 1)
    std::map<int, std::int32_t> N_Words;     // index words N(k) written over the computed ones
    std::map<int, std::int32_t> C_Words;     // index words BC(k)
    std::map<int, std::int32_t> Table_Words; // record table words (records)
    std::map<int, std::int32_t> A_Words, B_Words;
    std::optional<std::int32_t> NUMNP;      // STEPHEAD word 1; none: the node count of XY
    std::optional<std::int32_t> Body_Count; // die count word; none: the number of dies
};

struct Q2D_Test_File {
    std::int32_t Record_Bytes = 256;
    bool Current_Layout = true; // KEY_DT word 1 = 1, word 2 = 60, directory at record 2
    std::vector<Q2D_Test_Step> Steps;
    std::int64_t Entries = -1;  // STEPDIR word 1; -1: the steps + 1 (entry 1 is the initial state)
    std::int64_t Cut_Bytes = 0; // bytes dropped from the end of the file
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
        return first;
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

private:
    std::FILE* f_;
    std::int32_t bytes_;
    std::int32_t count_ = 0;
    bool ok_ = true;
};

inline void Put_Real(std::vector<double>& row, int p, double v) { row[static_cast<std::size_t>(p - 1)] = v; }

} // namespace q2d_test

// Writes the file with `count` steps, step i (from 0) made by step_of(i) when it is written, so that
// large files need not be held in memory (file.Steps is not read); false when it cannot be written.
inline bool Q2D_Write_Test_File(const std::string& path, const Q2D_Test_File& file, std::size_t count,
                                const std::function<Q2D_Test_Step(std::size_t)>& step_of) {
    using namespace q2d_test;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    Records rec(f, file.Record_Bytes);
    std::vector<std::int32_t> dir(1521, 0);
    std::int32_t dir_first = 1;
    if (file.Current_Layout) {
        std::vector<std::int32_t> key(20, 0);
        key[0] = 1;
        key[1] = 60;
        key[3] = 1;
        rec.Block(key);
        dir_first = rec.Reserve(1521);
    } else {
        dir_first = rec.Reserve(1521); // older files: the directory starts at record 1
    }
    const std::size_t n = count + 1;
    dir[0] = static_cast<std::int32_t>(file.Entries >= 0 ? file.Entries : static_cast<std::int64_t>(n));
    for (std::size_t e = 2; e <= n && e <= 500; ++e) {
        const Q2D_Test_Step st = step_of(e - 2);
        const std::int32_t numnp = static_cast<std::int32_t>(st.XY.size() / 2);
        std::vector<std::int32_t> table(1000, 0);
        const std::int32_t table_first = rec.Reserve(1000);

        // Die rows: every die's real row holds its points from real 1001 and segments from 1201.
        std::size_t most_segments = 0;
        for (const Q2D_Test_Die& d : st.Dies) most_segments = std::max(most_segments, d.Segments.size());
        const int rb = 1200 + 7 * static_cast<int>(most_segments);
        const int ib = 200 + static_cast<int>(most_segments);
        const std::size_t rows = st.Dies.size() + 1;
        std::vector<double> reals(rows * static_cast<std::size_t>(rb), 0.0);
        std::vector<std::int32_t> ints(rows * static_cast<std::size_t>(ib), 0);
        for (std::size_t b = 0; b < st.Dies.size(); ++b) {
            const Q2D_Test_Die& d = st.Dies[b];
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
            for (const auto& [w, v] : d.Int_Words) irow[static_cast<std::size_t>(w - 1)] = v;
            for (const auto& [p, v] : d.Real_Words) row[static_cast<std::size_t>(p - 1)] = v;
            std::copy(row.begin(), row.end(), reals.begin() + static_cast<std::ptrdiff_t>(b * rb));
            std::copy(irow.begin(), irow.end(), ints.begin() + static_cast<std::ptrdiff_t>(b * ib));
        }
        table[300] = rec.Block_Reals(reals); // word 301
        table[600] = rec.Block(ints);        // word 601

        // Node sections, in reals: coordinates (N(1) .. N(2)) and interfacial stress (N(19) .. N(20)).
        std::vector<std::int32_t> N(40, 0);
        N[0] = 1;
        N[1] = 1 + 2 * numnp;
        for (int k = 3; k <= 19; ++k) N[k - 1] = N[1];
        N[19] = N[18] + static_cast<std::int32_t>(st.Stress.size());
        for (int k = 21; k <= 40; ++k) N[k - 1] = N[19];
        table[100] = rec.Block_Reals(st.XY);                             // word 101
        if (!st.Stress.empty()) table[118] = rec.Block_Reals(st.Stress); // word 119
        // Boundary-condition sections, in integers: contact indicator (C(2) .. C(3)) and body
        // touched (C(8) .. C(9)).
        std::vector<std::int32_t> C(20, 0);
        C[0] = C[1] = 1;
        C[2] = C[1] + static_cast<std::int32_t>(st.Touch.size());
        for (int k = 4; k <= 8; ++k) C[k - 1] = C[2];
        C[8] = C[7] + static_cast<std::int32_t>(st.Body.size());
        for (int k = 10; k <= 20; ++k) C[k - 1] = C[8];
        if (!st.Touch.empty()) table[401] = rec.Block(st.Touch); // word 402
        if (!st.Body.empty()) table[407] = rec.Block(st.Body);   // word 408
        for (const auto& [k, v] : st.N_Words) N[static_cast<std::size_t>(k - 1)] = v;
        for (const auto& [k, v] : st.C_Words) C[static_cast<std::size_t>(k - 1)] = v;

        std::vector<std::int32_t> A(10, 0), B(10, 0);
        A[0] = 1;
        for (int k = 2; k <= 10; ++k) A[k - 1] = 1 + static_cast<std::int32_t>(reals.size());
        B[0] = 1;
        for (int k = 2; k <= 10; ++k) B[k - 1] = 1 + static_cast<std::int32_t>(ints.size());
        for (const auto& [k, v] : st.A_Words) A[static_cast<std::size_t>(k - 1)] = v;
        for (const auto& [k, v] : st.B_Words) B[static_cast<std::size_t>(k - 1)] = v;
        std::vector<std::int32_t> head(104, 0);
        head[0] = st.NUMNP.value_or(numnp);
        table[1] = rec.Block(N);    // word 2
        table[3] = rec.Block(A);    // word 4
        table[4] = rec.Block(C);    // word 5
        table[6] = rec.Block(B);    // word 7
        table[7] = rec.Block(head); // word 8
        table[10] = rec.Block({st.Body_Count.value_or(static_cast<std::int32_t>(st.Dies.size()))});
        for (const auto& [w, v] : st.Table_Words) table[static_cast<std::size_t>(w - 1)] = v;
        rec.Put(table_first, table);
        dir[e] = st.Number;         // word 1 + e
        dir[499 + e] = table_first; // word 500 + e
    }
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
