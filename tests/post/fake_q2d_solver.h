// What the fake 2-D solver (fake_q2d_solver) writes, shared with the tests that read it back: a strip
// of workpiece nodes that is pressed a little flatter with every step.
#pragma once

#include "../q2dsrf_test_file.h"

#include <cstdint>

// Step s (from 1): number 10 s, a strip of n quadrilaterals of width 1 and height 1 - 0.05 s (its
// n + 1 by 2 nodes all on the boundary loop), the step time 0.1 s.
inline Q2D_Test_Step Fake_Q2D_Solver_Step(int n, int s) {
    Q2D_Test_Step step;
    step.Number = 10 * s;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i <= n; ++i) {
            step.XY.push_back(i);
            step.XY.push_back(row * (1.0 - 0.05 * s));
        }
    for (std::int32_t i = 1; i <= n; ++i)
        step.Elements.insert(step.Elements.end(), {i, i + 1, i + n + 2, i + n + 1});
    step.C_Sections[2].assign(2 * static_cast<std::size_t>(n + 1), 1);
    step.Time = {0.1 * s, 0.1 * s, 0, 0, 0};
    return step;
}

// The records that hold the key record and the step directory at the head of the file: the solver
// rewrites them to list a step.
inline long Fake_Q2D_Solver_Head_Bytes(std::int32_t record_bytes) {
    return (1 + (1521 + 63) / 64) * static_cast<long>(record_bytes); // KEY_DT, then STEPDIR of 1521 words
}
