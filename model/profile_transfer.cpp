#include "model/profile_transfer.h"

#include "model/dxf_module.h"
#include "model/project_record.h"

#include <utility>

std::int32_t Profile_Start_List_Entry = 0;

namespace {
std::function<void(int, std::int32_t)> start_sink;
std::function<void(int, std::int32_t, std::int32_t)> to_pre_sink;
std::function<void(int)> toggle_sink;
std::function<bool(int)> visible_sink;

void Start(int kind, std::int32_t i) {
    if (start_sink) start_sink(kind, i);
}
void To_PRE(int kind, std::int32_t first, std::int32_t last) {
    if (to_pre_sink) to_pre_sink(kind, first, last);
}
} // namespace

void PRJ_Copy_Profile_WPCS(const Model& profile, std::int32_t w) {
    if (w < 1 || w > PRJ.nWPCS || w > PRJ_WPCS.Count()) return;
    DXF_Copy_Model(profile, PRJ_WPCS(w));
}

void Profile_Model_Copy(const Model& source, Model& target) {
    if (&source == &target) return;
    DXF_Copy_Model(source, target);
}

void Profile_Start_WPCS(std::int32_t i) { Start(1, i); }
void Profile_Start_UDIE(std::int32_t i) { Start(2, i); }
void Profile_Start_LDIE(std::int32_t i) { Start(3, i); }
void Profile_Set_Start_Sink(std::function<void(int, std::int32_t)> sink) { start_sink = std::move(sink); }

void PRJ_To_PRE_WPCS(std::int32_t first, std::int32_t last) { To_PRE(1, first, last); }
void PRJ_To_PRE_UDIE(std::int32_t first, std::int32_t last) { To_PRE(2, first, last); }
void PRJ_To_PRE_LDIE(std::int32_t first, std::int32_t last) { To_PRE(3, first, last); }
void PRJ_To_PRE_SYMM(std::int32_t first, std::int32_t last) { To_PRE(4, first, last); }
void PRJ_Set_To_PRE_Sink(std::function<void(int, std::int32_t, std::int32_t)> sink) {
    to_pre_sink = std::move(sink);
}

void Toggle_Tool_Window(int window) {
    if (toggle_sink) toggle_sink(window);
}
bool Tool_Window_Visible(int window) { return visible_sink ? visible_sink(window) : false; }
void Set_Tool_Window_Sinks(std::function<void(int)> toggle, std::function<bool(int)> visible) {
    toggle_sink = std::move(toggle);
    visible_sink = std::move(visible);
}
