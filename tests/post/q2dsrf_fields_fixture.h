// The fixture of the 2-D field reader tests: a small result file of one step written with the
// test writer's record layer (q2d_test::Records), holding only the sections a test names, and the
// unit's step tables set as the step-directory look-up leaves them (record table, index tables N
// and NQ, node count, step time, RANGES, DIEINFO). PST is reset with two workpiece bodies (the
// readers write the last), and the file is removed afterwards.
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
#include <vector>

// What the file of one step holds.
struct Q2D_Fields_Step {
    std::int32_t NUMNP = 0;
    std::map<int, std::vector<double>> N;  // N section k, reals
    std::map<int, std::vector<double>> NQ; // NQ section k, reals (the NQ table is written too)
    std::map<int, std::int32_t> N_Length;  // section lengths written over the true ones (a lying table)
    std::map<int, std::int32_t> Table;     // record-table words written over the placed ones
    std::vector<std::vector<double>> Die_Temperatures; // entry e at [e - 1]
    double Time = 2.5;
    std::int32_t Record_Bytes = 256;
    bool NQ_Table = true; // false: record-table word 22 names no record in the file
};

class Q2DSRF_Fields_Test : public ::testing::Test {
protected:
    void SetUp() override {
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 2);
        PST.Time = -1;
    }
    void TearDown() override {
        Q2DSRF_Close(unit);
        PST_Reset(PST);
        for (const std::string& p : paths) std::filesystem::remove(p);
    }

    // Writes the step to the file `name` and loads its tables into the unit, with RANGES pair p
    // (-p, 10 p). Another name is another file, for which the unit's messages start afresh.
    void Load(const Q2D_Fields_Step& step, const std::string& name = "step") {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q2dsrf_fields_" + std::to_string(::getpid()) + "_" + name + ".q2dsrf"))
                                     .string();
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
        Q2DSRF_Close(unit);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        q2d_test::Records rec(f, step.Record_Bytes);
        Q2DSRF_Step_Header h;
        rec.Block(std::vector<std::int32_t>(64, 0)); // record 1, no reader looks at it here
        h.N[1] = 1;
        for (int k = 1; k < 40; ++k) {
            const auto s = step.N.find(k);
            std::int32_t length = s == step.N.end() ? 0 : static_cast<std::int32_t>(s->second.size());
            if (s != step.N.end()) h.Table[100 + k] = rec.Block_Reals(s->second);
            if (const auto l = step.N_Length.find(k); l != step.N_Length.end()) length = l->second;
            h.N[k + 1] = h.N[k] + length;
        }
        std::vector<std::int32_t> nq(30, 0);
        nq[0] = 1;
        for (int k = 1; k < 30; ++k) {
            const auto s = step.NQ.find(k);
            const std::int32_t length = s == step.NQ.end() ? 0 : static_cast<std::int32_t>(s->second.size());
            if (s != step.NQ.end()) h.Table[150 + k] = rec.Block_Reals(s->second);
            nq[static_cast<std::size_t>(k)] = nq[static_cast<std::size_t>(k - 1)] + length;
        }
        h.Table[22] = step.NQ_Table ? rec.Block(nq) : 100000;
        h.DIEINFO[1] = static_cast<std::int32_t>(step.Die_Temperatures.size());
        for (std::size_t e = 1; e <= step.Die_Temperatures.size(); ++e) {
            h.DIEINFO[1 + e] = static_cast<std::int32_t>(step.Die_Temperatures[e - 1].size());
            h.Table[706 + 5 * e] = rec.Block_Reals(step.Die_Temperatures[e - 1]);
        }
        for (const auto& [w, v] : step.Table) h.Table[w] = v;
        ASSERT_TRUE(rec.Ok());
        ASSERT_EQ(std::fclose(f), 0);
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
        unit.Record_Bytes = step.Record_Bytes; // the file has no directory to tell it by
        h.Step = 10;
        h.Entry = 2;
        h.NUMNP = step.NUMNP;
        h.Time[1] = step.Time;
        unit.Head = h;
        for (int p = 1; p <= Q2DSRF_RANGE_PAIRS; ++p) {
            unit.Range_Table[2 * p - 1] = -p;
            unit.Range_Table[2 * p] = 10 * p;
        }
    }

    Q2DSRF_Unit unit;
    std::vector<std::string> paths;
};

using Q2D_Field_Reader = void (*)(Q2DSRF_Unit&, std::int32_t, std::int32_t);

// Both value lists of a body n long and filled with v, its ranges v .. v: what a refused read must
// not leave shown.
inline void Q2D_Fields_Stale(Model& body, int n, double v) {
    body.R1.Val1.Resize(n);
    body.R1.Val2.Resize(n);
    std::fill(body.R1.Val1.begin(), body.R1.Val1.end(), v);
    std::fill(body.R1.Val2.begin(), body.R1.Val2.end(), v);
    body.R1.nVal = n / 3;
    body.Value_Min = body.Value_Max = v;
}

// No box when `check` is nullptr, else exactly one, opening with the check text, task-modal error.
inline void Q2D_Fields_Expect_Box(const Hook_Recorder& hooks, const char* check) {
    if (check == nullptr) {
        EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes[0].Text;
        return;
    }
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text.rfind(check, 0), 0u) << hooks.Boxes[0].Text;
    EXPECT_NE(hooks.Boxes[0].Text.find("\r\rPlease contact local sales representative or developer"),
              std::string::npos);
    EXPECT_EQ(hooks.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
}

// The first n values of the body.
inline std::vector<double> Q2D_Fields_Values(const Model& body, int n) {
    return std::vector<double>(body.R1.Val1.begin(),
                               body.R1.Val1.begin() + std::min(n, body.R1.Val1.Count()));
}

// A field refused: no valued node, the first 3 n values 0, the body range 0 .. 0.
inline void Q2D_Fields_Expect_Refused(const Model& body, int n) {
    EXPECT_EQ(body.R1.nVal, 0);
    EXPECT_EQ(body.Value_Min, 0.0);
    EXPECT_EQ(body.Value_Max, 0.0);
    for (int i = 0; i < 3 * n && i < body.R1.Val1.Count(); ++i) ASSERT_EQ(body.R1.Val1.Data()[i], 0.0) << i;
}
