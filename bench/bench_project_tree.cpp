// The speed of the project tree's upkeep on a generated project of about 1,000 tree items: 100
// stages, each with its five group, symmetry and forming items, a workpiece, an upper-die and a
// lower-die model and a material.
//
//   Rebuild: the project pane's rebuild as a command runs it: the tree model reset from the item
//     table (the shape, the node keys), the expanded entries expanded again, in a QTreeView that is
//     shown (needs a display or QT_QPA_PLATFORM=offscreen).
//   Delete_Stage_1: deleting stage 1 with its subtree and all renumbering (items, records, forming
//     references, labels), the rebuild of the pane's model after it included.
//
// Run for instance: QT_QPA_PLATFORM=offscreen ./bench/bench_project_tree
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/stage_items.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "ui/tree/project_pane.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

constexpr int STAGES = 100;

std::int32_t Entry_Of(std::int32_t kind, int n) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (int i = 1; i <= t.nItem; ++i)
        if (t.Kind(i) == kind && --n == 0) return i;
    return 0;
}

std::int32_t Add(std::int32_t kind, std::int32_t ordinal, std::int32_t parent, const char* label) {
    return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(label), kind, ordinal, parent - 1) + 1;
}

// The generated project; the pane's sinks are taken off while it is made so that the stage inserts do
// not rebuild the view each time.
void Make_Project() {
    Init_Module_PRJ(0);
    PRJ_Set_Tree_Rebuild_Sink(nullptr);
    PRJ_Tree_Init_Items();
    for (int s = 2; s <= STAGES; ++s) {
        PRJ_Tree_Target root;
        PRJ_Tree_Insert_Stage(root);
    }
    PRJ_Resize_WPCS(PRJ.WPCS, STAGES);
    PRJ_Resize_UDIE(PRJ.UDIE, STAGES);
    PRJ_Resize_LDIE(PRJ.LDIE, STAGES);
    PRJ_Resize_Material(PRJ.Material, STAGES);
    for (int s = 1; s <= STAGES; ++s) {
        Add(30, s, Entry_Of(10, s), "Billet");
        Add(34, s, Entry_Of(12, s), "Punch");
        Add(38, s, Entry_Of(14, s), "Die");
        Add(50, s, Entry_Of(10, s), "AISI1045");
    }
}

struct Pane {
    std::unique_ptr<QWidget> Widget;
    Project_Tree_View* View = nullptr;
};

// The pane lives from its first use until main releases it, before the application ends.
Pane the_pane;

Pane& The_Pane() {
    if (!the_pane.Widget) {
        the_pane.Widget = std::make_unique<QWidget>();
        new QVBoxLayout(the_pane.Widget.get());
        the_pane.Widget->resize(260, 800);
        Make_Project();
        the_pane.View = Project_Pane_Create(the_pane.Widget.get());
        the_pane.Widget->show();
        QApplication::processEvents();
    }
    return the_pane;
}

void BM_Rebuild(benchmark::State& state) {
    Pane& pane = The_Pane();
    Make_Project();
    Project_Pane_Create(pane.Widget.get()); // the sinks again
    for (auto _ : state) {
        PRJ_Tree_Rebuild();
        QApplication::processEvents(); // the one paint of the rebuilt tree
    }
    state.counters["items"] = PRJ.Tree_Item.nItem;
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond);

void BM_Delete_Stage_1(benchmark::State& state) {
    Pane& pane = The_Pane();
    for (auto _ : state) {
        state.PauseTiming();
        Make_Project();
        Project_Pane_Create(pane.Widget.get());
        QApplication::processEvents();
        PRJ_Tree_Target stage{0, Entry_Of(PRJ_ITEM_STAGE, 1) - 1};
        state.ResumeTiming();
        PRJ_Tree_Save_Expanded(stage.Param);
        PRJ_Tree_Delete_Item(stage);
        PRJ_Tree_Rebuild();
        PRE_Extract_List_Update();
        QApplication::processEvents();
    }
    state.counters["items_left"] = PRJ.Tree_Item.nItem;
}
BENCHMARK(BM_Delete_Stage_1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Language_Index = LANGUAGE_ENGLISH;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    the_pane.Widget.reset();
    return 0;
}
