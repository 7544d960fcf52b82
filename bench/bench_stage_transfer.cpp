// The display transfers that follow a tree command, on a project of one stage whose upper and lower
// die hold about 10^6 triangles each (a 707 x 707 grid of quads split in two) beside a small
// workpiece, with the display copies in step with the project:
//
// - After_Friction_Insert: a friction item is added below the upper die, then the whole families
//   are transferred (PRJ_To_PRE_WPCS, _UDIE, _LDIE over 1 .. count) and the stage lists rebuilt, as
//   the stage commands do. No model changed, so each model costs one comparison and no copy.
// - After_Die_Moved: the upper die's vertices move (in place) before the same transfers: the die is
//   copied again, the others compared.
#include <benchmark/benchmark.h>

#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_conditions.h"
#include "model/records/project_record.h"
#include "model/stages/display_transfer.h"
#include "model/tree/project_tree_view.h"

namespace {

// A flat grid of n x n quads split into 2 n^2 triangles, with vertex, edge and triangle lists.
void Grid_Body(Model& body, int n, double z) {
    Model_Reset(body);
    Model_Import_Defaults(body, MODEL_KIND_SURFACE, 1);
    body.V3.nXYZ = (n + 1) * (n + 1);
    Model_Resize_V3(body, body.V3.nXYZ);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const int v = j * (n + 1) + i + 1;
            body.V3.XYZ(3 * v - 2) = i;
            body.V3.XYZ(3 * v - 1) = j;
            body.V3.XYZ(3 * v) = z;
            body.V3.Type(v) = 1;
        }
    body.T3.nFace = 2 * n * n;
    Model_Resize_T3(body, body.T3.nFace);
    int f = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i + 1, b = a + 1, c = a + n + 2, d = a + n + 1;
            const int corners[2][3] = {{a, b, c}, {a, c, d}};
            for (const auto& t : corners) {
                ++f;
                for (int k = 0; k < 3; ++k) {
                    body.T3.Face(3 * f - 2 + k) = t[k];
                    body.T3.Edge(3 * f - 2 + k) = 3 * f - 2 + k;
                }
                body.T3.Norm(3 * f) = 1.0;
                body.T3.Type(f) = 1;
            }
        }
    // Edges: three per quad (two sides and the diagonal), enough for the lists' sizes.
    body.E2.nEdge = 3 * n * n;
    Model_Resize_E2(body, body.E2.nEdge);
    for (int e = 1; e <= body.E2.nEdge; ++e) {
        body.E2.Edge(2 * e - 1) = e % body.V3.nXYZ + 1;
        body.E2.Edge(2 * e) = (e + 1) % body.V3.nXYZ + 1;
        body.E2.Face(2 * e - 1) = e % body.T3.nFace + 1;
        body.E2.Type(e) = 1;
    }
    WSP_Range(body);
}

struct Project {
    std::int32_t upper_group = 0;

    Project() {
        Init_Modules(0);
        constexpr int n = 707; // 999,698 triangles
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        Grid_Body(PRJ_WPCS(1), 20, 0.0);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        Grid_Body(PRJ_UDIE(1), n, 10.0);
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        Grid_Body(PRJ_LDIE(1), n, -10.0);
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
        PRJ_Append_Item(t, PRJ_Label_Text("Process Control"), PRJ_ITEM_PROCESS, 1, 0);
        const std::int32_t s = PRJ_Append_Item(t, PRJ_Label_Text("Stage1"), PRJ_ITEM_STAGE, 1, 0);
        const std::int32_t w = PRJ_Append_Item(t, PRJ_Label_Text("Workpiece"), PRJ_ITEM_WORKPIECE, 1, s);
        upper_group = PRJ_Append_Item(t, PRJ_Label_Text("Upper Die"), PRJ_ITEM_UPPER_DIE, 1, s);
        const std::int32_t l = PRJ_Append_Item(t, PRJ_Label_Text("Lower Die"), PRJ_ITEM_LOWER_DIE, 1, s);
        PRJ_Append_Item(t, PRJ_Label_Text("W1"), PRJ_ITEM_WPCS_MODEL, 1, w);
        PRJ_Append_Item(t, PRJ_Label_Text("U1"), PRJ_ITEM_UDIE_MODEL, 1, upper_group);
        PRJ_Append_Item(t, PRJ_Label_Text("L1"), PRJ_ITEM_LDIE_MODEL, 1, l);
        Transfers();
    }

    static void Transfers() {
        PRJ_To_PRE_WPCS(1, PRJ.nWPCS);
        PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
        PRJ_To_PRE_LDIE(1, PRJ.nLDIE);
        PRE_Extract_List_Update();
    }

    // The tree entry of a new friction below the upper die, and its record.
    void Insert_Friction() {
        PRJ_Resize_Friction(PRJ.Friction, PRJ.nFriction + 1);
        PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(""), PRJ_ITEM_FRICTION, PRJ.nFriction, upper_group);
    }
    void Remove_Friction() {
        PRJ_Delete_Items(PRJ.Tree_Item, PRJ.Tree_Item.nItem, PRJ.Tree_Item.nItem);
        PRJ_Resize_Friction(PRJ.Friction, PRJ.nFriction - 1);
    }
};

Project& The_Project() {
    static Project p;
    return p;
}

void After_Friction_Insert(benchmark::State& state) {
    Project& p = The_Project();
    for (auto _ : state) {
        p.Insert_Friction();
        Project::Transfers();
        p.Remove_Friction();
    }
    state.counters["triangles_per_die"] = PRJ_UDIE(1).T3.nFace;
}
BENCHMARK(After_Friction_Insert)->Unit(benchmark::kMillisecond);

void After_Die_Moved(benchmark::State& state) {
    The_Project();
    double dz = 0.0;
    for (auto _ : state) {
        dz += 1.0;
        Model& die = PRJ_UDIE(1);
        for (int v = 1; v <= die.V3.nXYZ; ++v) die.V3.XYZ(3 * v) = 10.0 + dz;
        Project::Transfers();
    }
}
BENCHMARK(After_Die_Moved)->Unit(benchmark::kMillisecond);

} // namespace
