// The anchor of the hidden-line benchmark: the OpenGL renderer drawing the faces that the hidden-line
// drawing of the two tori collects (bench/hidden_line_tori.h) into a 2048 x 2048 depth buffer and
// reading the depth values back, which is what a depth-buffer answer to the same question costs. Run
// beside bench_hidden_line, on one core, under a display, for instance
//   LIBGL_ALWAYS_SOFTWARE=1 taskset -c 0 xvfb-run -a -s "-screen 0 1280x1024x24"
//       ./bench/bench_hidden_line_gl --benchmark_repetitions=3
// (one command).
// One iteration is one depth picture: clear, draw, read back. The faces stand in float client arrays
// built beforehand.
#include "hidden_line_tori.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "gl_offscreen.h"

namespace {

constexpr int DEPTH_SIZE = 2048;

// An off-screen surface of DEPTH_SIZE x DEPTH_SIZE with a 24-bit depth buffer, current for the run.
bool Hidden_Line_Gl_Ready(benchmark::State& state) {
    static const bool made = Gl_Offscreen_Make_Current(DEPTH_SIZE, DEPTH_SIZE);
    if (!made) state.SkipWithError("no off-screen GLX buffer (run under xvfb-run)");
    return made;
}

void BM_Mesa_Depth_Buffer(benchmark::State& state) {
    if (!Hidden_Line_Gl_Ready(state)) return;
    const hidden_line_tori::Scene scene(static_cast<int>(state.range(0)));
    hidden_line_tori::Collect(scene);
    std::vector<float> xyz(HDN.V3.XYZ.begin(), HDN.V3.XYZ.begin() + 3 * HDN.V3.nXYZ);
    std::vector<GLuint> corners;
    for (int i = 1; i <= 3 * HDN.T3.nFace; ++i) corners.push_back(static_cast<GLuint>(HDN.T3.Face(i) - 1));
    const double* box = HDN.Range;
    const double margin = 0.01 * (box[5] - box[4]) + 1e-6;
    std::vector<float> depth(static_cast<std::size_t>(DEPTH_SIZE) * DEPTH_SIZE);

    glViewport(0, 0, DEPTH_SIZE, DEPTH_SIZE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // View z grows toward the viewer: the nearest point lies at the near plane.
    glOrtho(box[0], box[1], box[2], box[3], -(box[5] + margin), -(box[4] - margin));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, xyz.data());
    for (auto _ : state) {
        glClear(GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(corners.size()), GL_UNSIGNED_INT, corners.data());
        glReadPixels(0, 0, DEPTH_SIZE, DEPTH_SIZE, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        benchmark::DoNotOptimize(depth.data());
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    long covered = 0;
    for (float d : depth) covered += d < 1.0f;
    state.counters["triangles"] = scene.Triangles();
    state.counters["faces"] = HDN.T3.nFace;
    state.counters["covered_pixels"] = static_cast<double>(covered);
    HDN_Clear(HDN);
}

} // namespace

BENCHMARK(BM_Mesa_Depth_Buffer)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
