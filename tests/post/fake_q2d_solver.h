// What the fake 2-D solver (fake_q2d_solver) writes, shared with the tests that read it back: a strip
// of workpiece nodes that is pressed a little flatter with every step.
#pragma once

#include "../q2dsrf_test_file.h"

#include <cstdint>

// Step s (from 1): number 10 s, n + 1 by 2 nodes of a strip of width n and height 1 - 0.05 s.
inline Q2D_Test_Step Fake_Q2D_Solver_Step(int n, int s) {
    Q2D_Test_Step step;
    step.Number = 10 * s;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i <= n; ++i) {
            step.XY.push_back(i);
            step.XY.push_back(row * (1.0 - 0.05 * s));
        }
    return step;
}

// The records that hold the key record and the step directory at the head of the file: the solver
// rewrites them to list a step.
inline long Fake_Q2D_Solver_Head_Bytes(std::int32_t record_bytes) {
    return (1 + (1521 + 63) / 64) * static_cast<long>(record_bytes); // KEY_DT, then STEPDIR of 1521 words
}
