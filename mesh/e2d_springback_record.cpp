/*
 * Copies a meshed 2-D body and the elastic constants of the run's settings into the springback
 * record of the same run. The old record is emptied first, then the quadrilaterals are checked,
 * and only after that are lists allocated and counts set, so a rejected body leaves an empty
 * record.
 */
#include "mesh/e2d_springback_record.h"

#include <algorithm>

namespace {

// run.Setting is left alone, because the fill reads the constants from it afterwards.
void Empty_File_Part(E2D_Run& run) {
    run.Reference_X = run.Reference_Y = 0;
    run.Node_Count = 0;
    Array_Free_R8(run.Nodes);
    run.Quad_Count = 0;
    Array_Free_I4(run.Quads);
    run.Young_Modulus = run.Poisson_Ratio = run.Thermal_Expansion = 0;
    run.Material_Factor_1 = run.Material_Factor_2 = 0;
    std::fill(std::begin(run.Material_Value), std::end(run.Material_Value), 0.0);
}

} // namespace

bool E2D_Springback_Fill_Record(E2D_Run& run, const Model& body) {
    Empty_File_Part(run);
    // A count larger than its list is cut to what the list holds: 100 vertices over 240
    // coordinates give 80.
    const int nodes = std::clamp(body.V3.nXYZ, 0, body.V3.XYZ.Count() / 3);
    const int faces = std::clamp(body.Q4.nFace, 0, body.Q4.Face.Count() / 4);
    int quads = 0;
    auto in_use = [&](int f) {
        const Array_I4& type = body.Q4.Type;
        // A face beyond the end of the Type list counts as in use.
        return type.Count() < f || type(type.Lower() + f - 1) >= 0;
    };
    for (int f = 1; f <= faces; ++f) {
        if (!in_use(f)) continue;
        for (int c = 0; c < 4; ++c) {
            const int v = body.Q4.Face(body.Q4.Face.Lower() + 4 * (f - 1) + c);
            if (v < 1 || v > nodes) return false;
        }
        ++quads;
    }
    if (nodes > 0) {
        Array_Alloc_R8(run.Nodes, 2 * nodes);
        for (int i = 0; i < nodes; ++i) {
            run.Nodes(1 + 2 * i) = body.V3.XYZ(body.V3.XYZ.Lower() + 3 * i);
            run.Nodes(2 + 2 * i) = body.V3.XYZ(body.V3.XYZ.Lower() + 3 * i + 1);
        }
    }
    if (quads > 0) {
        Array_Alloc_I4(run.Quads, 4 * quads);
        int k = 0;
        for (int f = 1; f <= faces; ++f) {
            if (!in_use(f)) continue;
            for (int c = 0; c < 4; ++c)
                run.Quads(1 + 4 * k + c) = body.Q4.Face(body.Q4.Face.Lower() + 4 * (f - 1) + c);
            // k advances only for faces taken, so the list has no gaps: with face 2 unused, face 3
            // fills positions 5 to 8.
            ++k;
        }
    }
    run.Node_Count = nodes;
    run.Quad_Count = quads;
    run.Young_Modulus = run.Setting.Young;
    run.Poisson_Ratio = run.Setting.Poisson;
    run.Thermal_Expansion = run.Setting.Thermal_Expansion;
    run.Material_Factor_1 = run.Setting.Material_Factor_1;
    run.Material_Factor_2 = run.Setting.Material_Factor_2;
    return true;
}
