// The workspace list sorted by its Name header: 10,000 rows of seven types whose names mix case,
// digit runs of different lengths and leading zeros, sorted by type and then name in natural order
// (stable), every column moved with its row. Each iteration sorts the same unsorted list, ascending.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "model/records/workspace_list.h"

namespace {

void Fill(WSP_List_Record& list, int n) {
    static const char* types[] = {"Model", "Material", "Press", "Friction", "Heat", "Die Type", "Heat"};
    static const char* stems[] = {"MODL", "modl", "Billet_", "punch-", "AISI", "S45C-", "Die"};
    std::mt19937 random(7);
    WSP_Free_List(list);
    WSP_Resize_List(list, n);
    for (int r = 1; r <= n; ++r) {
        const unsigned k = random() % 7;
        const unsigned number = random() % 5000;
        std::string name = stems[random() % 7];
        if (random() % 4 == 0) name += "00";
        name += std::to_string(number);
        if (random() % 3 == 0) name += "_v" + std::to_string(random() % 20);
        list.Name(r).Set(name);
        list.Type(r).Set(types[k]);
        list.Note(r).Set("STL File");
        list.Kind(r) = 30 + static_cast<int>(k % 4);
        list.Index(r) = r;
    }
    list.nList = n;
}

void BM_Workspace_Sort(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    WSP_List_Record unsorted;
    Fill(unsorted, n);
    WSP_List_Record list;
    for (auto _ : state) {
        state.PauseTiming();
        list = unsorted;
        state.ResumeTiming();
        std::int32_t status = 0;
        WSP_List_Sort_Range(list, 1, 1, list.nList, status);
        benchmark::DoNotOptimize(list.Index.Data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Workspace_Sort)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
