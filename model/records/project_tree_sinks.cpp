#include "model/records/project_tree_sinks.h"

#include "model/records/project_record.h"
#include "platform/hook_registry.h"

#include <utility>

namespace {

std::function<void(PRJ_Tree_Target&)>& Edit_Label_Sink() {
    static std::function<void(PRJ_Tree_Target&)> sink;
    return sink;
}
std::function<void(PRJ_Tree_Target&)>& Update_Item_Sink() {
    static std::function<void(PRJ_Tree_Target&)> sink;
    return sink;
}
std::function<void(Tree_Node_Key)>& Reactivate_Sink() {
    static std::function<void(Tree_Node_Key)> sink;
    return sink;
}

const Hook_Registration PRJ_Set_Tree_Edit_Label_Sink_Registration(
    "PRJ_Set_Tree_Edit_Label_Sink", [] { return static_cast<bool>(Edit_Label_Sink()); },
    [] { Edit_Label_Sink() = {}; });
const Hook_Registration PRJ_Set_Tree_Update_Item_Sink_Registration(
    "PRJ_Set_Tree_Update_Item_Sink", [] { return static_cast<bool>(Update_Item_Sink()); },
    [] { Update_Item_Sink() = {}; });
const Hook_Registration PRJ_Set_Tree_Reactivate_Sink_Registration(
    "PRJ_Set_Tree_Reactivate_Sink", [] { return static_cast<bool>(Reactivate_Sink()); },
    [] { Reactivate_Sink() = {}; });

} // namespace

void PRJ_Tree_Edit_Label(PRJ_Tree_Target& item) {
    if (Edit_Label_Sink()) Edit_Label_Sink()(item);
}
void PRJ_Set_Tree_Edit_Label_Sink(std::function<void(PRJ_Tree_Target& item)> sink) {
    Edit_Label_Sink() = std::move(sink);
}

void PRJ_Tree_Update_Item(PRJ_Tree_Target& item) {
    if (Update_Item_Sink()) Update_Item_Sink()(item);
}
void PRJ_Set_Tree_Update_Item_Sink(std::function<void(PRJ_Tree_Target& item)> sink) {
    Update_Item_Sink() = std::move(sink);
}

void PRJ_Set_Tree_Reactivate_Sink(std::function<void(Tree_Node_Key node)> sink) {
    Reactivate_Sink() = std::move(sink);
}
void PRJ_Tree_Reactivate() {
    if (PRJ.Pending_Item == 0) return;
    if (Reactivate_Sink()) Reactivate_Sink()(PRJ.Pending_Item);
    PRJ.Pending_Item = 0;
}
