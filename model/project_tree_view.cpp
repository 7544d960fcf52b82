#include "model/project_tree_view.h"

#include "model/preprocessor_module.h"
#include "model/project_record.h"

#include <algorithm>
#include <utility>

namespace {

std::function<void()>& Rebuild_Sink() {
    static std::function<void()> sink;
    return sink;
}
std::function<void()>& PRE_Sink() {
    static std::function<void()> sink;
    return sink;
}
std::function<void()>& PST_Sink() {
    static std::function<void()> sink;
    return sink;
}
std::function<void()>& Menu_Sink() {
    static std::function<void()> sink;
    return sink;
}
std::function<void()>& Relabel_Symmetry_Sink() {
    static std::function<void()> sink;
    return sink;
}
std::function<void(std::int32_t)>& Toolbar_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}

void Call(const std::function<void()>& sink) {
    if (sink) sink();
}

} // namespace

void PRJ_Tree_Rebuild() { Call(Rebuild_Sink()); }
void PRJ_Set_Tree_Rebuild_Sink(std::function<void()> sink) { Rebuild_Sink() = std::move(sink); }

void PRE_Extract_List_Update() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int n = std::min({t.nItem, t.Kind.Count(), t.Parent_ID.Count()});
    int stages = 0;
    for (int i = 2; i <= n; ++i) {
        if (t.Kind(i) == PRJ_ITEM_STAGE && t.Parent_ID(i) == 0) ++stages;
    }
    PRE_Resize_PROC(PRE.PROC, stages);
    Call(PRE_Sink());
}
void PRE_Set_Extract_List_Sink(std::function<void()> sink) { PRE_Sink() = std::move(sink); }

void PST_Extract_List_Update() { Call(PST_Sink()); }
void PST_Set_Extract_List_Sink(std::function<void()> sink) { PST_Sink() = std::move(sink); }

void MDI_Menu_States() { Call(Menu_Sink()); }
void MDI_Set_Menu_States_Sink(std::function<void()> sink) { Menu_Sink() = std::move(sink); }

void PRJ_Tree_Relabel_Symmetry() { Call(Relabel_Symmetry_Sink()); }
void PRJ_Set_Tree_Relabel_Symmetry_Sink(std::function<void()> sink) {
    Relabel_Symmetry_Sink() = std::move(sink);
}

void Toolbar_Show_States(std::int32_t mode) {
    if (Toolbar_Sink()) Toolbar_Sink()(mode);
}
void Toolbar_Set_Show_States_Sink(std::function<void(std::int32_t)> sink) {
    Toolbar_Sink() = std::move(sink);
}
