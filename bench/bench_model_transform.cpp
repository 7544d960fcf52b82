// One rigid transform of a triangulated body by kind (move, rotate, mirror), as the positioner's
// pages and drags apply it: bodies of about 10^4, 10^5 and 10^6 triangles (a square grid, two
// triangles a cell, with a profile list of its border).
#include "base/matrix_transform.h"
#include "mesh/model_record.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Builds a nearly flat square sheet whose size only approximates the request: n cells a side give
// 2 * n * n triangles. For 10000, sqrt(5000) is about 70.7, so n is 71 and the body has 10082.
Model Grid_Body(int triangles) {
    const int n = std::max(1, static_cast<int>(std::lround(std::sqrt(triangles / 2.0))));
    Model m;
    const int nv = (n + 1) * (n + 1);
    Model_Resize_V3(m, nv);
    m.V3.nXYZ = nv;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            // Vertices are numbered from 1, row by row, so vertex v has its coordinates at 3v - 2,
            // 3v - 1 and 3v.
            const int v = j * (n + 1) + i + 1;
            m.V3.XYZ(3 * v - 2) = i;
            m.V3.XYZ(3 * v - 1) = j;
            m.V3.XYZ(3 * v) = 0.01 * ((i * j) % 7);
            m.V3.Type(v) = 1;
        }
    Model_Resize_T3(m, 2 * n * n);
    m.T3.nFace = 2 * n * n;
    int f = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Corners a, b, c, d run counter-clockwise seen from +z, and both triangles share the
            // diagonal a-c. This order agrees with the +z normal set below.
            const int a = j * (n + 1) + i + 1, b = a + 1, c = a + n + 2, d = a + n + 1;
            const int tris[2][3] = {{a, b, c}, {a, c, d}};
            for (const auto& t : tris) {
                ++f;
                for (int k = 0; k < 3; ++k) {
                    m.T3.Face(3 * f - 2 + k) = t[k];
                    m.T3.Edge(3 * f - 2 + k) = f;
                }
                m.T3.Norm(3 * f) = 1.0;
                m.T3.Type(f) = 1;
            }
        }
    Model_Resize_Line(m, 4 * n);
    m.Line.nLine = 4 * n;
    for (int k = 1; k <= 4 * n; ++k) m.Line.Line_Val(3 * k - 2) = k;
    return m;
}

void BM_Model_Transform(benchmark::State& state) {
    Model m = Grid_Body(static_cast<int>(state.range(0)));
    const auto kind = static_cast<std::int32_t>(state.range(1));
    double M[16];
    // The axis already has unit length: 0.36 + 0.64 = 1.
    const double centre[3] = {1, 2, 3}, axis[3] = {0.6, 0, 0.8};
    if (kind == MODEL_TRANSFORM_MOVE) {
        Mat_Identity4(M);
        // The translation sits in the last column of a row-major 4x4 matrix.
        M[3] = 0.5, M[7] = -0.25, M[11] = 1e-3;
    } else if (kind == MODEL_TRANSFORM_ROTATE) {
        Mat_Rotation(2, centre, axis, 0.5, M);
    } else {
        Mat_Identity4(M); // the plane x = 0
        M[0] = -1;
    }
    // The body is built once, outside the timed loop, and is not rebuilt between iterations.
    for (auto _ : state) {
        Model_Transform(m, M, kind);
        benchmark::DoNotOptimize(m.V3.XYZ.Data());
        benchmark::ClobberMemory();
    }
    // Throughput counts the triangles really built, not the number requested.
    state.SetItemsProcessed(state.iterations() * m.T3.nFace);
    state.counters["triangles"] = m.T3.nFace;
}
BENCHMARK(BM_Model_Transform)
    ->ArgsProduct({{10000, 100000, 1000000},
                   {MODEL_TRANSFORM_MOVE, MODEL_TRANSFORM_ROTATE, MODEL_TRANSFORM_MIRROR}})
    ->ArgNames({"triangles", "kind"})
    ->Unit(benchmark::kMillisecond);

} // namespace
