// What the fake 3-D solver (fake_q3d_solver) writes, shared with the tests that read it back: a
// block of hexahedra that is pressed a little flatter with every step, its effective strain and
// temperature growing with the step.
#pragma once

#include "q3dsrf_writer.h"

#include <cstdint>

inline Q3D_Test_File Fake_Q3D_Solver_Head(std::int32_t version, std::int32_t record_bytes) {
    Q3D_Test_File head;
    head.Version = version;
    head.Record_Bytes = record_bytes;
    head.Range_Table[0] = 0.0; // effective strain, over the run
    head.Range_Table[1] = 1.0;
    return head;
}

// Step s (from 1) of a block of n x n x n hexahedra of edge 1.
inline Q3D_Test_Step Fake_Q3D_Solver_Step(int n, int s) {
    Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(n, n, n, 1.0);
    for (std::size_t i = 2; i < mesh.XYZ.size(); i += 3) mesh.XYZ[i] *= 1.0 - 0.05 * s;
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, s, 0.1 * s);
    step.N[18].resize(static_cast<std::size_t>(mesh.NUMNP));
    for (std::size_t p = 0; p < step.N[18].size(); ++p)
        step.N[18][p] = 0.001 * s * static_cast<double>(p + 1);
    step.N[8].assign(static_cast<std::size_t>(mesh.NUMNP), 20.0 + s);
    return step;
}

// The whole file after `steps` steps.
inline Q3D_Test_File Fake_Q3D_Solver_File(std::int32_t version, std::int32_t record_bytes, int n, int steps) {
    Q3D_Test_File file = Fake_Q3D_Solver_Head(version, record_bytes);
    for (int s = 1; s <= steps; ++s) file.Steps.push_back(Fake_Q3D_Solver_Step(n, s));
    return file;
}
