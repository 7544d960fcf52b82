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

// What the --upset option adds, as an upsetting leaves it: the effective strain of node i of the
// strip at step s, growing with the stroke and from the strip's left end to its right so that a
// contour shows bands; the stroke (the strip's loss of height) and the upper die's load (kgf) at
// step s.
inline double Fake_Q2D_Solver_Strain(int n, int s, int i) {
    return 0.05 * s * (1.0 + static_cast<double>(i) / n);
}
inline double Fake_Q2D_Solver_Stroke(int s) { return 0.05 * s; }
inline double Fake_Q2D_Solver_Load(int s) { return 1000.0 * s * s; }

// Step s with the effective strain of each node, the strain range of the run so far and the two
// plates; its time is the stroke it has reached, the measure a forming run counts its steps and its
// load history in.
inline Q2D_Test_Step Fake_Q2D_Solver_Upset_Step(int n, int s) {
    Q2D_Test_Step step = Fake_Q2D_Solver_Step(n, s);
    step.Time[0] = Fake_Q2D_Solver_Stroke(s);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i <= n; ++i) step.N_Sections[18].push_back(Fake_Q2D_Solver_Strain(n, s, i));
    step.Ranges.assign(60, 0.0);
    step.Ranges[1] = Fake_Q2D_Solver_Strain(n, s, n);
    // The plates: the upper one on the strip's top, the lower one under it, each a little wider.
    const double top = 1.0 - 0.05 * s;
    step.Dies = {Q2D_Test_Rectangle_Die(-0.5, top, n + 0.5, top + 0.5),
                 Q2D_Test_Rectangle_Die(-0.5, -0.5, n + 0.5, 0.0)};
    step.Dies[1].Int_Words = {{6, 0}}; // a lower die
    return step;
}

// The load history of the first `steps` steps: one row a step, its stroke, the upper die's load and
// the step's number.
inline Q2D_Test_History Fake_Q2D_Solver_History(int steps) {
    Q2D_Test_History h;
    h.Count = steps;
    for (int s = 1; s <= steps; ++s) {
        h.Reals[s] = Fake_Q2D_Solver_Stroke(s);
        h.Reals[q2d_test::History_YY(true, s, 1)] = Fake_Q2D_Solver_Load(s);
        h.Words[q2d_test::History_Step_Word(s)] = 10 * s;
    }
    return h;
}

// The records that hold the key record and the step directory at the head of the file: the solver
// rewrites them to list a step.
inline long Fake_Q2D_Solver_Head_Bytes(std::int32_t record_bytes) {
    return (1 + (1521 + 63) / 64) * static_cast<long>(record_bytes); // KEY_DT, then STEPDIR of 1521 words
}
