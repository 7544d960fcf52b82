#include "model/dxf/profile_transfer.h"

#include "base/vector.h"
#include "model/dxf/dxf_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

std::int32_t Profile_Start_List_Entry = 0;

namespace {
std::function<void(int)> toggle_sink;
std::function<bool(int)> visible_sink;

void Start(Model_Array& bodies, std::int32_t count, std::int32_t i) {
    if (i < 1 || i > std::min(count, bodies.Count())) return;
    Profile_Rotate_Start(Profile_Start_List_Entry, bodies(i));
}
} // namespace

bool WSP_Note_Is_DXF(std::string_view note) {
    constexpr std::string_view dxf = "DXF File";
    return note.size() == dxf.size() && std::equal(dxf.begin(), dxf.end(), note.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

void Profile_Model_Copy(const Model& source, Model& target) {
    if (&source == &target) return;
    DXF_Copy_Model(source, target);
}

void Profile_Rotate_Start(std::int32_t row, Model& model) {
    if (model.Line.nLine <= 0 || !PRJ_Type_Is_2D(PRJ.Info.Type)) return;
    const WSP_List_Record& list = WSP.WSP_List;
    if (row < 0 || row >= std::min(list.nList, list.Note.Count()) ||
        !WSP_Note_Is_DXF(list.Note(row + 1).View()))
        return;
    Profile_Restart_At_Corner(model, false);
}

void Profile_Start_WPCS(std::int32_t i) { Start(PRJ_WPCS, PRJ.nWPCS, i); }
void Profile_Start_UDIE(std::int32_t i) { Start(PRJ_UDIE, PRJ.nUDIE, i); }
void Profile_Start_LDIE(std::int32_t i) { Start(PRJ_LDIE, PRJ.nLDIE, i); }

void Toggle_Tool_Window(int window) {
    if (toggle_sink) toggle_sink(window);
}
bool Tool_Window_Visible(int window) { return visible_sink ? visible_sink(window) : false; }
namespace {
const Hook_Registration Set_Tool_Window_Sinks_Registration(
    "Set_Tool_Window_Sinks", [] { return Hooks_Set(toggle_sink, visible_sink); },
    [] {
        toggle_sink = {};
        visible_sink = {};
    });
} // namespace

void Set_Tool_Window_Sinks(std::function<void(int)> toggle, std::function<bool(int)> visible) {
    toggle_sink = std::move(toggle);
    visible_sink = std::move(visible);
}

void Profile_Restart_At_Corner(Model& m, bool upper_left) {
    const int n = m.Line.nLine;
    if (n < 2 || m.Line.Line_Val.Count() < 3 * n || m.Line.Line_Idx.Count() < 4 * n) return;
    const double w = (m.Range[1] - m.Range[0]) * 0.0001;
    const double xmin = m.Range[0];
    const double reference[2] = {xmin < -w ? 0.0 : xmin, upper_left ? m.Range[3] : m.Range[2]};
    const bool all = xmin < -w;
    double* val = m.Line.Line_Val.Data();
    std::int32_t* idx = m.Line.Line_Idx.Data();
    double best = HUGE_R8;
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        const double* p = val + 3 * (i - 1);
        if (!all && p[0] - w > xmin) continue;
        double d = 0.0;
        Vec_Dist_R8(p, reference, d, 2);
        if (d <= best) {
            best = d;
            k = i;
        }
    }
    if (k <= 1) return;
    std::rotate(val, val + 3 * (k - 1), val + 3 * n);
    std::rotate(idx, idx + 4 * (k - 1), idx + 4 * n);
}
