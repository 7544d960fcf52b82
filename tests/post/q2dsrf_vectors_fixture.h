// The fixture of the 2-D vector, boundary-condition and die wear reader tests: one step of a 2-D
// result file written with the test records (key record, directory, record table, the index
// tables N and BC, die blocks A and B, STEPHEAD, the die count word, STEPTIME and the sections the
// test gives), loaded into a unit through the step-directory read, and PST reset with one workpiece
// body whose value lists hold a marker, so that what a reader leaves shows.
#pragma once

#include "../q2dsrf_test_file.h"

#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

// Writes the step as step Q2DVEC_STEP of the file at `path`; false when it cannot be written.
inline bool Q2dvec_Write(const std::string& path, const Q2dvec_Step& st) {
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
    // Index tables: consecutive sections from value 1 on, each section written where it is given.
    std::vector<std::int32_t> N(40, 0), C(20, 0);
    auto index = [&](std::vector<std::int32_t>& index, const auto& given,
                     const std::map<int, std::int64_t>& stated, int base) {
        index[0] = 1;
        for (int k = 1; k < static_cast<int>(index.size()); ++k) {
            const auto it = given.find(k);
            const std::int64_t written = it == given.end() ? 0 : static_cast<std::int64_t>(it->second.size());
            const auto s = stated.find(k);
            index[k] = index[k - 1] + static_cast<std::int32_t>(s == stated.end() ? written : s->second);
            if (it == given.end()) continue;
            if constexpr (std::is_same_v<typename std::decay_t<decltype(it->second)>::value_type, double>) {
                table[base + k - 1] = rec.Block_Reals(it->second);
            } else {
                table[base + k - 1] = rec.Block(it->second);
            }
        }
    };
    index(N, st.N, st.N_Length, 100);
    index(C, st.BC, st.BC_Length, 400);
    std::vector<std::int32_t> A(10, 1), B(10, 1);
    A[1] = 1 + static_cast<std::int32_t>(st.Die_Reals.size());
    B[1] = 1 + static_cast<std::int32_t>(st.Die_Ints.size());
    if (!st.Die_Reals.empty()) table[300] = rec.Block_Reals(st.Die_Reals);
    if (!st.Die_Ints.empty()) table[600] = rec.Block(st.Die_Ints);
    std::vector<std::int32_t> head(104, 0);
    head[0] = st.NUMNP;
    std::vector<double> time(5, 0.0);
    time[0] = st.Time;
    table[1] = rec.Block(N);
    table[2] = rec.Block(std::vector<std::int32_t>(30, 0)); // NE
    table[3] = rec.Block(A);
    table[4] = rec.Block(C);
    table[5] = rec.Block(std::vector<std::int32_t>(20, 0)); // word-6 block
    table[6] = rec.Block(B);
    table[7] = rec.Block(head);
    table[10] = rec.Block({st.Body_Count});
    table[11] = rec.Block_Reals(time);
    for (const auto& [w, v] : st.Table_Words) table[static_cast<std::size_t>(w - 1)] = v;
    rec.Put(table_first, table);
    std::vector<std::int32_t> dir(1521, 0);
    dir[0] = 2;
    dir[2] = Q2DVEC_STEP;
    dir[501] = table_first;
    rec.Put(dir_first, dir);
    const bool ok = rec.Ok();
    return std::fclose(f) == 0 && ok;
}

class Q2dvec_Test : public ::testing::Test {
protected:
    void SetUp() override {
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.Time = -1;
    }
    void TearDown() override {
        Q2DSRF_Close(unit);
        PST_Reset(PST);
        for (const std::string& p : paths) std::filesystem::remove(p);
    }
    // Writes the step and loads it; the workpiece body's lists then hold 99 in 3 * NUMNP places.
    void Load(const Q2dvec_Step& st, const std::string& name) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q2dvec_" + std::to_string(::getpid()) + "_" + name + ".q2dsrf"))
                                     .string();
        paths.push_back(path);
        ASSERT_TRUE(Q2dvec_Write(path, st));
        Q2DSRF_Clear_State(unit);
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
        std::int32_t status = -1;
        Q2DSRF_Check_Capacity(unit, status);
        ASSERT_EQ(status, 0) << unit.Fault;
        Q2DSRF_Read_Step_Directory(unit, Q2DVEC_STEP, status);
        ASSERT_EQ(status, 1) << unit.Fault;
        ASSERT_EQ(unit.Head.NUMNP, st.NUMNP);
        // STEPTIME and the unit system as the full read of the step takes them.
        if (unit.Head.Time[1] == 0.0) unit.Head.Time[1] = st.Time;
        if (unit.Steps.Unit_System == 0) unit.Steps.Unit_System = st.Unit_System;
        Model& body = PST.WPCS(1);
        body.R1.Val1.Resize(3 * std::max(st.NUMNP, 1));
        body.R1.Val2.Resize(3 * std::max(st.NUMNP, 1));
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
