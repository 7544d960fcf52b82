// The fixture of the 2-D vector, boundary-condition and die wear reader tests: one step of a 2-D
// result file with the sections the test gives (written by the test writer, the lengths its index
// tables state chosen by the test; or with die rows of the test's own, which the writer lays out
// itself), loaded into a unit through the step-directory read, and PST reset with one workpiece
// body whose value lists hold a marker, so that what a reader leaves shows.
#pragma once

#include "../q2dsrf_test_file.h"

#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

// One step of a 2-D result: its node count, sections and blocks.
struct Q2dvec_Step {
    std::int32_t NUMNP = 0;
    std::map<int, std::vector<double>> N;        // N section k: its reals
    std::map<int, std::vector<std::int32_t>> BC; // boundary-condition block k: its integers
    std::map<int, std::int64_t> N_Length;        // lengths the index table states, over the reals written
    std::map<int, std::int64_t> BC_Length;
    std::map<int, std::int32_t> Table_Words; // record-table words (records) written over the computed ones
    std::vector<double> Die_Reals;           // die real table (record-table word 301)
    std::vector<std::int32_t> Die_Ints;
    std::int32_t Body_Count = 0;
    std::int32_t Unit_System = 2; // KEY_DT word 4: 1 kgf and mm
    double Time = 2.5;
};

constexpr std::int32_t Q2DVEC_STEP = 7;

// The index table of `words` entries over the sections given, each spanning its values' count or the
// length stated for it.
template <class T>
std::map<int, std::int32_t> Q2dvec_Index(int words, const std::map<int, std::vector<T>>& given,
                                         const std::map<int, std::int64_t>& stated) {
    std::map<int, std::int32_t> index{{1, 1}};
    for (int k = 1; k < words; ++k) {
        const auto it = given.find(k);
        const auto s = stated.find(k);
        const std::int64_t length = s != stated.end() ? s->second : it == given.end() ? 0 : it->second.size();
        index[k + 1] = index[k] + static_cast<std::int32_t>(length);
    }
    return index;
}

// The step as step Q2DVEC_STEP of a file of the test writer (the die tables the writer's own, from
// `dies`).
inline Q2D_Test_File Q2dvec_File(const Q2dvec_Step& st, const std::vector<Q2D_Test_Die>& dies = {}) {
    Q2D_Test_File file;
    file.Unit_System = st.Unit_System;
    Q2D_Test_Step s;
    s.Number = Q2DVEC_STEP;
    s.N_Sections = st.N;
    s.C_Sections = st.BC;
    s.N_Words = Q2dvec_Index(40, st.N, st.N_Length);
    s.C_Words = Q2dvec_Index(20, st.BC, st.BC_Length);
    s.Table_Words = st.Table_Words;
    s.NUMNP = st.NUMNP;
    s.Time = {st.Time, 0, 0, 0, 0};
    s.Dies = dies;
    if (!dies.empty()) s.Body_Count = st.Body_Count;
    file.Steps.push_back(s);
    return file;
}

// Writes the step with die tables of the test's own rows (Die_Reals, Die_Ints): the key record, the
// directory and the record table with the blocks the die readers take.
inline bool Q2dvec_Write_Die_Rows(const std::string& path, const Q2dvec_Step& st) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    q2d_test::Records rec(f, 256);
    std::vector<std::int32_t> key(20, 0);
    key[0] = 1;
    key[1] = 60;
    key[3] = st.Unit_System;
    rec.Block(key);
    const std::int32_t dir_first = rec.Reserve(1521);
    const std::int32_t table_first = rec.Reserve(1000);
    std::vector<std::int32_t> table(1000, 0);
    std::vector<std::int32_t> A(10, 1), B(10, 1);
    A[1] = 1 + static_cast<std::int32_t>(st.Die_Reals.size());
    B[1] = 1 + static_cast<std::int32_t>(st.Die_Ints.size());
    if (!st.Die_Reals.empty()) table[300] = rec.Block_Reals(st.Die_Reals);
    if (!st.Die_Ints.empty()) table[600] = rec.Block(st.Die_Ints);
    std::vector<std::int32_t> head(104, 0);
    head[0] = st.NUMNP;
    const std::vector<std::int32_t> zeros(40, 0);
    table[1] = rec.Block(zeros);                           // N
    table[2] = rec.Block(zeros);                           // NE
    table[3] = rec.Block(A);                               // die block A
    table[4] = rec.Block(zeros);                           // BC
    table[5] = rec.Block(zeros);                           // the word-6 block
    table[6] = rec.Block(B);                               // die block B
    table[7] = rec.Block(head);                            // STEPHEAD
    table[10] = rec.Block({st.Body_Count});                // die count word
    table[11] = rec.Block_Reals({st.Time, 0, 0, 0, 0});    // STEPTIME
    table[12] = rec.Block_Reals(std::vector<double>(60));  // RANGES
    table[21] = rec.Block(zeros);                          // NQ
    table[700] = rec.Block(std::vector<std::int32_t>(41)); // DIEINFO
    table[701] = rec.Block(std::vector<std::int32_t>(240));
    for (const auto& [w, v] : st.Table_Words) table[static_cast<std::size_t>(w - 1)] = v;
    rec.Put(table_first, table);
    std::vector<std::int32_t> dir(1521, 0);
    dir[0] = 2;
    dir[2] = Q2DVEC_STEP;
    dir[501] = table_first;
    dir[1002] = 1;
    rec.Put(dir_first, dir);
    const bool ok = rec.Ok();
    return std::fclose(f) == 0 && ok;
}

class Q2dvec_Test : public ::testing::Test {
protected:
    void SetUp() override {
        PST_Reset(PST);
        PST.Die_Mode = 0; // the real dies, whatever an earlier test chose
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.Time = -1;
    }
    void TearDown() override {
        Q2DSRF_Close(unit);
        PST_Reset(PST);
        for (const std::string& p : paths) std::filesystem::remove(p);
    }
    // Writes the file and loads its step; the workpiece body's lists then hold 99 in 3 * NUMNP
    // places.
    void Load(const Q2D_Test_File& file, const std::string& name) {
        Load_With([&](const std::string& path) { return Q2D_Write_Test_File(path, file); }, name);
    }
    void Load(const Q2dvec_Step& st, const std::string& name) { Load(Q2dvec_File(st), name); }
    // The same with die tables of the test's own rows.
    void Load_Die_Rows(const Q2dvec_Step& st, const std::string& name) {
        Load_With([&](const std::string& path) { return Q2dvec_Write_Die_Rows(path, st); }, name);
    }
    void Load_With(const std::function<bool(const std::string&)>& write, const std::string& name) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q2dvec_" + std::to_string(::getpid()) + "_" + name + ".q2dsrf"))
                                     .string();
        paths.push_back(path);
        ASSERT_TRUE(write(path));
        Q2DSRF_Clear_State(unit);
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
        std::int32_t status = -1;
        Q2DSRF_Check_Capacity(unit, status);
        ASSERT_EQ(status, 0) << unit.Fault;
        Q2DSRF_Read_Step_Directory(unit, Q2DVEC_STEP, status);
        ASSERT_EQ(status, 1) << unit.Fault;
        const std::int32_t n = std::clamp(unit.Head.NUMNP, 1, 1000);
        Model& body = PST.WPCS(1);
        body.R1.Val1.Resize(3 * n);
        body.R1.Val2.Resize(3 * n);
        std::fill(body.R1.Val1.begin(), body.R1.Val1.end(), 99.0);
        std::fill(body.R1.Val2.begin(), body.R1.Val2.end(), 99.0);
        body.Value_Min = body.Value_Max = body.Range_Min = body.Range_Max = 99.0;
        PST.Time = -1;
    }
    Model& Body() { return PST.WPCS(1); }
    // Vector value j (from 0) of the body, and scalar i.
    double Vec(int j) { return Body().R1.Val2.Data()[j]; }
    double Val(int i) { return Body().R1.Val1.Data()[i]; }

    Q2DSRF_Unit unit;
    std::vector<std::string> paths;
};
