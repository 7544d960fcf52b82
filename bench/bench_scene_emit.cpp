// Filling a frame's arrays for a result body, with no OpenGL and no display: the per-frame processor
// work of drawing a body with banded contours (every node transformed by the view, the body and each
// face culled against the window, the faces that face the viewer written with their normals and
// contour-texture coordinates) and of its outline edges. Run as
//   ./bench/bench_scene_emit
// and, for the time on one core, as
//   taskset -c 0 ./bench/bench_scene_emit
//
// The body is the die of the frame benchmark (die_body.h) at about 10^4, 10^5 and 10^6 triangles,
// with a result field on its nodes, seen from the isometric view and fitted into a 1280 x 1024 window.
// Emission is spread over the cores for large bodies.
// The CPU column is the processor time of all threads together per frame: the time one core would
// need for it; the Time column is the elapsed time.
#include "die_body.h"
#include "gl/facing_flags.h"
#include "gl/frame_list.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "platform/memory_status.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 1024;

int Size_Made = 0;

// A project window showing the die with its result as workpiece 1, fitted in the isometric view, its
// facing flags up to date, and the legend spread over the result's range.
Window_View& Result_Window(int triangles) {
    if (Size_Made != triangles) {
        Keep_Frame_Blocks_In_Heap();
        Model body = die_body::Die_Body(triangles);
        die_body::Die_Result(body, 1);
        die_body::Show_In_Project_Window(std::move(body), WIDTH, HEIGHT);
        View_Set_Orientation(1, VIEW_ISO, 0, 0, 0);
        View_Zoom(1, 2);
        View_Update_Face_Facing(1);
        die_body::Spread_Legend(PRJ.WPCS(1));
        Size_Made = triangles;
        std::fprintf(stderr, "die of %d triangles, %d nodes, %d edges\n", PRJ.WPCS(1).T3.nFace,
                     PRJ.WPCS(1).V3.nXYZ, PRJ.WPCS(1).E2.nEdge);
    }
    return MDI.MDI_Table(1);
}

// One frame's emission of the body: banded faces, then the outline edges over them.
void Emit_Result(const Window_View& view, const Model& body, Frame_List& list) {
    list.Clear();
    list.Begin(Frame_Primitive::Triangles, true, true);
    GL_Model_Faces(view, body, 'T', "CULL", list);
    list.End();
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edge_Vertices(view, body, 'S', "CULL", list);
    list.End();
}

void BM_Emit_Result(benchmark::State& state) {
    const Window_View& view = Result_Window(static_cast<int>(state.range(0)));
    const Model& body = PRJ.WPCS(1);
    Frame_List list;
    for (auto _ : state) {
        Emit_Result(view, body, list);
        benchmark::DoNotOptimize(list.Vertex.data());
    }
    state.counters["vertices"] = list.Vertex_Count();
}

// The facing refresh that precedes the emission after every change of view.
void BM_Facing(benchmark::State& state) {
    Result_Window(static_cast<int>(state.range(0)));
    for (auto _ : state) View_Update_Face_Facing(1);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {10000, 100000, 1000000}) b->Args({n});
    b->Unit(benchmark::kMillisecond)->ArgNames({"tri"})->MeasureProcessCPUTime();
}

BENCHMARK(BM_Emit_Result)->Apply(Sizes)->Iterations(36);
BENCHMARK(BM_Facing)->Apply(Sizes)->Iterations(36);

} // namespace
