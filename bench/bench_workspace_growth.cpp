// Growing the workspace one body at a time, as the STL and Bulk Data imports do: the body array is
// resized to count + 1, the new record is filled with a triangulated body of 1,000 triangles, and
// the body gets its row in the workspace list (the columns grown only when too short). Argument: the
// number of bodies. The array keeps spare storage and records move when it grows, so a step costs
// amortised constant time, never a copy of the other bodies' lists.
//
// The second benchmark grows an array the way a deep-copying container would (every kept body
// copied with all its lists on each resize), for comparison at smaller sizes.
#include <benchmark/benchmark.h>

#include <string>

#include "mesh/color_module.h"
#include "model/records/workspace_module.h"

namespace {

// A flat 20 x 25 grid of quads split into 1,000 triangles, with its vertex and triangle lists filled.
const Model& Template_Body() {
    static Model body;
    static bool made = false;
    if (made) return body;
    constexpr int nx = 25, ny = 20; // quads along x and y
    Model_Reset(body);
    Model_Import_Defaults(body, MODEL_KIND_SURFACE, 1);
    body.V3.nXYZ = (nx + 1) * (ny + 1);
    Model_Resize_V3(body, body.V3.nXYZ);
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            const int v = j * (nx + 1) + i + 1;
            body.V3.XYZ(3 * v - 2) = i * 2.0;
            body.V3.XYZ(3 * v - 1) = j * 2.0;
            body.V3.XYZ(3 * v) = 0.0;
            body.V3.Type(v) = 1;
        }
    body.T3.nFace = 2 * nx * ny;
    Model_Resize_T3(body, body.T3.nFace);
    int f = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int a = j * (nx + 1) + i + 1, b = a + 1, c = a + nx + 2, d = a + nx + 1;
            const int corners[2][3] = {{a, b, c}, {a, c, d}};
            for (const auto& t : corners) {
                ++f;
                for (int k = 0; k < 3; ++k) body.T3.Face(3 * f - 2 + k) = t[k];
                body.T3.Norm(3 * f) = 1.0;
                body.T3.Type(f) = 1;
            }
        }
    WSP_Range(body);
    made = true;
    return body;
}

// One import: a new body record filled from the template and its list row.
void Import_One(const Model& source) {
    WSP_Resize_Model(WSP_Model, WSP.nModel + 1);
    Model& body = WSP_Model(WSP.nModel);
    WSP_Copy_Model(source, body);
    Import_Color_Bytes(WSP.nModel, body.Color);
    body.Name.Set("Body-" + std::to_string(WSP.nModel));

    WSP_List_Record& list = WSP.WSP_List;
    if (list.Kind.Count() < list.nList + 1) WSP_Resize_List(list, list.nList + 1);
    const int r = list.nList + 1;
    list.Name(r) = body.Name;
    list.Kind(r) = 30;
    list.Index(r) = WSP.nModel;
    list.Note(r).Set("STL");
    list.Type(r).Set("Model");
    list.nList = r;
}

void BM_Workspace_Growth(benchmark::State& state) {
    Init_Module_Color(0);
    const Model& source = Template_Body();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) Import_One(source);
        benchmark::DoNotOptimize(WSP_Model.begin());
        state.PauseTiming();
        WSP_Free_List(WSP.WSP_List);
        WSP_Free_Model(WSP_Model);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Workspace_Growth)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same growth with every kept body deep-copied into a new array on each resize.
void BM_Workspace_Growth_Deep_Copy(benchmark::State& state) {
    Init_Module_Color(0);
    const Model& source = Template_Body();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Model_Array bodies;
        std::int32_t count = 0;
        for (int i = 0; i < n; ++i) {
            Model_Array grown;
            std::int32_t grown_count = 0;
            Model_Array_Resize(grown, grown_count, count + 1);
            for (int k = 1; k <= count; ++k) SRF_Copy_Model(bodies(k), grown(k));
            SRF_Copy_Model(source, grown(count + 1));
            bodies = std::move(grown);
            count = grown_count;
        }
        benchmark::DoNotOptimize(bodies.begin());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Workspace_Growth_Deep_Copy)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
