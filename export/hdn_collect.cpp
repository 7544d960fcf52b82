#include "export/hdn_collect.h"

#include "base/group_length.h"
#include "base/vector.h"
#include "export/hdn_model_view.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "model/tools/post_tool_states.h"
#include "platform/hook_registry.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

std::function<void(std::int32_t)> HDN_Face_Facing_Hook;

const Hook_Registration Set_HDN_Face_Facing_Hook_Registration(
    "Set_HDN_Face_Facing_Hook", [] { return static_cast<bool>(HDN_Face_Facing_Hook); },
    [] { HDN_Face_Facing_Hook = nullptr; });

// Appends one body by its display word; false for a hidden one.
bool HDN_Collect_Append(std::int32_t window, std::int32_t display_word, const Model& body) {
    const std::int32_t mode = Model_Word_Low(display_word);
    if (mode < 0) return false;
    HDN_Add_Model_View(window, mode, Model_Word_High(display_word), body, HDN);
    return true;
}

} // namespace

const Window_View* HDN_Collect_View(std::int32_t window) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return nullptr;
    return &MDI.MDI_Table(window);
}

const Model* HDN_Collect_Body(std::int32_t kind, std::int32_t index, const Model_Array& wpcs, int n_wpcs,
                              const Model_Array& udie, int n_udie, const Model_Array& ldie, int n_ldie) {
    const Model_Array* bodies = nullptr;
    int count = 0;
    if (kind >= 30 && kind <= 33)
        bodies = &wpcs, count = n_wpcs;
    else if (kind >= 34 && kind <= 37)
        bodies = &udie, count = n_udie;
    else if (kind >= 38 && kind <= 41)
        bodies = &ldie, count = n_ldie;
    if (bodies == nullptr || index < 1 || index > std::min(count, bodies->Count())) return nullptr;
    return &(*bodies)(index);
}

void Set_HDN_Face_Facing_Hook(std::function<void(std::int32_t id)> hook) {
    HDN_Face_Facing_Hook = std::move(hook);
}

void HDN_Update_Face_Facing(std::int32_t id) {
    if (HDN_Face_Facing_Hook) HDN_Face_Facing_Hook(id);
}

void HDN_Collect_Window(std::int32_t window) {
    HDN_Clear(HDN);
    const Window_View* view = HDN_Collect_View(window);
    if (view == nullptr) return;
    const Model* body = HDN_Collect_Body(view->Sub_Kind, view->Index, PRJ.WPCS, PRJ.nWPCS, PRJ.UDIE,
                                         PRJ.nUDIE, PRJ.LDIE, PRJ.nLDIE);
    if (body != nullptr && HDN_Collect_Append(window, body->Display_Word, *body)) HDN_Model_Sort_and_Range();
}

void HDN_Collect_Window_2(std::int32_t window) {
    HDN_Clear(HDN);
    const Window_View* view = HDN_Collect_View(window);
    if (view == nullptr || view->Sub_Kind < 30 || view->Sub_Kind > 33) return;
    if (view->Index < 1 || view->Index > std::min(WSP.nModel, WSP.Model.Count())) return;
    const Model& body = WSP.Model(view->Index);
    if (HDN_Collect_Append(window, body.Display_Word, body)) HDN_Model_Sort_and_Range();
}

void HDN_Add_Model_Vertices(HDN_Module& /*hdn*/, std::int32_t /*window*/, const Model& /*model*/) {}

void HDN_Add_Marked_Edges(HDN_Module& /*hdn*/, std::int32_t /*window*/, const Model& /*model*/) {}
