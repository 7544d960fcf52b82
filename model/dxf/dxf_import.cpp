/*
 * Runs the profile import as one sequence of passes over the global DXF record, with a progress
 * meter that those passes reach through a file-local pointer. The pointer is set only while
 * DXF_Import_Profiles runs, so DXF_Import_Going answers true and DXF_Import_Part does nothing at
 * other times. Refusals from building and from triangulating are gathered into one message, shown
 * before the profiles are sorted and numbered.
 */
#include "model/dxf/dxf_import.h"

#include "base/message_box.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_build.h"
#include "model/dxf/dxf_profile_ids.h"
#include "model/dxf/dxf_profile_outline.h"
#include "model/dxf/dxf_profile_stage.h"
#include "model/dxf/dxf_profile_tri.h"
#include "model/dxf/dxf_spline_dialog.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

#include <algorithm>
#include <vector>

namespace {

// The progress of the import that runs, if one does.
Work_Progress* Running = nullptr;

// Publishes the caller's meter and withdraws it on every way out, the early return after a stop
// included. It is declared after the meter and so destroyed before it, which keeps the pointer
// from outliving its target.
class Running_Scope {
public:
    explicit Running_Scope(Work_Progress& progress) { Running = &progress; }
    ~Running_Scope() {
        Running = nullptr;
        Set_Progress(PROGRESS_CLOSE);
    }
    Running_Scope(const Running_Scope&) = delete;
    Running_Scope& operator=(const Running_Scope&) = delete;
};

} // namespace

bool DXF_Import_Going(long long done, long long total) { return !Running || Running->Step(done, total); }

void DXF_Import_Part(int first, int last) {
    if (Running) Running->Part(first, last);
}

std::int32_t DXF_Import_Profiles() {
    Open_Dialog_DXF_Spline();
    Wait_Cursor_Scope wait;
    const Busy_Mark busy;
    Work_Progress progress;
    const Running_Scope running(progress);
    Set_Progress(999, "DXF Profiles...");
    // Building takes the percentages up to 60 (model/dxf/dxf_profile_build.cpp).
    Profile_Build_From_DXF();
    DXF_Import_Part(60, 70);
    Profile_AutoEdit_Apply();
    DXF_Import_Part(70, 95);
    const std::int32_t drop = 0;
    std::vector<Profile_Refusal> refused;
    Profile_Triangulate(drop, refused);
    // A stop leaves before the message, the display defaults and the numbering.
    if (progress.Stopped()) return -1;
    const std::vector<Profile_Refusal>& flat = Profile_Build_Flat();
    refused.insert(refused.end(), flat.begin(), flat.end());
    if (!refused.empty())
        Hook_Message_Box(Profile_Refusal_Text(refused, Language_Index), MsgBox_Text_Of(MsgBox.Caption),
                         MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    Profile_Set_Display();
    DXF_Set_Tool_Mode(1, 0);
    Profile_Sort_Left_To_Right();
    Profile_Renumber();
    return DXF.nModel;
}

std::int32_t DXF_Import_Open_Entities() {
    std::int32_t open = 0;
    // Each comparison adds 1 or 0, so marks -10, -2 and -1 count alike.
    for (int i = 1; i <= std::min(DXF.Line.nLine, DXF.Line.Used.Count()); ++i) open += DXF.Line.Used(i) < 0;
    for (int i = 1; i <= std::min(DXF.Arc.nArc, DXF.Arc.Used.Count()); ++i) open += DXF.Arc.Used(i) < 0;
    return open;
}
