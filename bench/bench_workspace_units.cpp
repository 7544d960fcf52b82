// Converting a whole workspace to the other unit system, as accepting a changed project information
// does: 1,000 condition records (400 materials of the stress-carrying flow-stress models with full
// flow tables, 300 die types, 75 each of frictions, presses, workpiece heat and die heat), each with
// its list row; the material rows are composed anew from their converted records and the friction
// defaults follow the forming kind. Each iteration switches the workspace to the other unit.
#include <benchmark/benchmark.h>

#include "model/module_init.h"
#include "model/records/library_records.h"
#include "model/records/project_info.h"
#include "model/records/workspace_module.h"
#include "model/workspace/workspace_units.h"

#include <string>

namespace {

void Add_Row(std::int32_t kind, std::int32_t index, const std::string& name) {
    WSP_List_Record& l = WSP.WSP_List;
    const int r = l.nList + 1;
    if (l.Kind.Count() < r) WSP_Resize_List(l, r + 255);
    l.Kind(r) = kind;
    l.Index(r) = index;
    l.Name(r).Set(name);
    l.nList = r;
}

void Fill_Workspace() {
    Init_Module_WSP(0);
    WSP.Info.Unit = 1;
    const int models[] = {1, 4, 5, 6, 7, 8, 13, 16};
    const int types[] = {1, 2, 3, 4, 7, 8};
    constexpr int materials = 400, die_types = 300, others = 75;

    WSP_Resize_Material(WSP.Material, WSP.nMaterial, materials);
    for (int i = 1; i <= materials; ++i) {
        Material& m = WSP.Material(i);
        m.PlasticityModel = static_cast<std::int8_t>(models[i % 8]);
        m.Unit = 1;
        m.YoungsModulus = 21000.0;
        for (int k = 0; k < 6; ++k) m.FormConstants[k] = 10.0 + k, m.Limits[k] = 1.0 + k;
        for (int k = 0; k < MATERIAL_FLOW_TABLE_SIZE; ++k) m.FlowTable[k] = 0.01 * k;
        m.nRow = MATERIAL_FLOW_TABLE_SIZE / 6;
        Add_Row(50, i, "material");
    }
    WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, die_types);
    for (int i = 1; i <= die_types; ++i) {
        TypeDIES& d = WSP.TypeDIES(i);
        d.TypeDIESModel = static_cast<std::int8_t>(types[i % 6]);
        d.Unit = 1;
        d.nRow = TYPEDIES_ROWS_MAX;
        for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) d.ForceTable[r][1] = 100.0 + r;
        Add_Row(90, i, "die type");
    }
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, others);
    WSP_Resize_Press(WSP.Press, WSP.nPress, others);
    WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, others);
    WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, others);
    for (int i = 1; i <= others; ++i) {
        WSP.Friction(i).TouchLimit = 0.1;
        Add_Row(70, i, "friction");
        Add_Row(64, i, "press");
        Add_Row(80, i, "heat");
        Add_Row(81, i, "die heat");
    }
}

void BM_Workspace_Units_1000_Records(benchmark::State& state) {
    Fill_Workspace();
    PRJ_Info info;
    info.Zaveduv = 2;
    for (auto _ : state) {
        WSP.Info.Unit = WSP.Info.Unit == 1 ? 2 : 1;
        WSP_Convert_Units_All(info);
        benchmark::DoNotOptimize(WSP.Material(1).YoungsModulus);
    }
    state.counters["records"] = static_cast<double>(WSP.nMaterial + WSP.nTypeDIES + WSP.nFriction +
                                                    WSP.nPress + WSP.nHeatWPCS + WSP.nHeatDIES);
    Init_Module_WSP(0);
}
BENCHMARK(BM_Workspace_Units_1000_Records)->Unit(benchmark::kMillisecond);

} // namespace
