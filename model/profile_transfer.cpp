/*
 * Guards the choice of a profile's start point and forwards the tool-window calls to installed
 * sinks. The three start routines check the body index, then pass the body and the shared
 * Profile_Start_List_Entry to Profile_Rotate_Start, which restarts the profile at a corner when
 * the project is 2-D and the list row is a DXF file. The row must therefore be set before the
 * call; a failed test leaves the body as it is.
 */
#include "model/profile_transfer.h"

#include "model/dxf_module.h"
#include "model/project_record.h"
#include "model/stage_inserts.h"
#include "model/workspace_module.h"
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
    // Both limits count: an index past the stored count or past the array's extent is ignored.
    if (i < 1 || i > std::min(count, bodies.Count())) return;
    Profile_Rotate_Start(Profile_Start_List_Entry, bodies(i));
}

// The row's note up to its end (a NUL or the blank padding), letter case ignored.
bool Is_DXF_Row(const Fixed_Text<WSP_TEXT_LENGTH>& note) {
    constexpr std::string_view dxf = "DXF File";
    const std::string_view text = note.View();
    // Sizes are compared first because std::equal would read past a shorter note.
    return text.size() == dxf.size() && std::equal(dxf.begin(), dxf.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}
} // namespace

void Profile_Model_Copy(const Model& source, Model& target) {
    if (&source == &target) return;
    DXF_Copy_Model(source, target);
}

void Profile_Rotate_Start(std::int32_t row, Model& model) {
    if (model.Line.nLine <= 0 || !PRJ_Type_Is_2D(PRJ.Info.Type)) return;
    const WSP_List_Record& list = WSP.WSP_List;
    // The row is 0-based and Note is 1-based: with nList 3, rows 0 to 2 read Note(1) to Note(3).
    if (row < 0 || row >= std::min(list.nList, list.Note.Count()) || !Is_DXF_Row(list.Note(row + 1))) return;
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
