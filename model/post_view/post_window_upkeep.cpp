/*
 * Keeps the post-processing records in step with the window table and the pre-processing model. It
 * corrects the window number held by the stages when a range of windows goes, passes the post
 * window to an installed sink to be fitted, and copies die colours from a pre-processing stage to
 * its post-processing counterpart. Loops over the shared records stop at the smaller of the stored
 * count and the array's length.
 */
#include "model/post_view/post_window_upkeep.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <utility>

namespace {

// A static inside a function is created on first use, so the sink can be set or asked for even
// while other static objects are still being set up.
std::function<void(std::int32_t)>& Zoom_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}

int Post_Stages() { return std::min(PST.nPROC, PST.PROC.Count()); }
int Pre_Stages() { return std::min(PRE.nPROC, PRE.PROC.Count()); }

bool Post_Window_Upkeep_In(std::int32_t k, std::int32_t first, std::int32_t last) {
    return k >= first && k <= last;
}

// Colours the entries of `post` of kinds first..first+3 with number j and post-processing body j of
// `bodies` from the pre-processing entry `from` and its display copy in `copies`.
void Copy_Die_Color(const PRE_Stage_Model& from, std::int32_t j, std::int32_t first, PST_Stage& post,
                    Model_Array& bodies, std::int32_t body_count, const Model_Array& copies,
                    std::int32_t copy_count) {
    // j is both the entry number to match and the place in bodies. Without a body j the entries
    // are left alone too.
    if (j > std::min(body_count, bodies.Count())) return;
    const int entries = std::max(0, std::min(post.nMODL, post.Models.Count()));
    for (int e = 1; e <= entries; ++e) {
        PST_Stage_Model& entry = post.Models(e);
        if (!Post_Window_Upkeep_In(entry.Kind, first, first + 3) || entry.Index != j) continue;
        std::copy(from.Color, from.Color + 3, entry.Color);
        entry.Flag = from.Color[3];
    }
    // The copy is found by from.Index, not by j: for a stage's second upper die with Index 5, body
    // 2 takes its four bytes from copy 5.
    if (from.Index >= 1 && from.Index <= std::min(copy_count, copies.Count()))
        std::copy(copies(from.Index).Color, copies(from.Index).Color + 4, bodies(j).Color);
}

} // namespace

void MDI_Shift_Post_Window(std::int32_t first, std::int32_t last) {
    const int stages = Post_Stages();
    if (stages < 1 || MDI_First_Post_Window() == 0) return;
    // Stage 1 speaks for all stages, which share one window. The number is read before the loop,
    // because the loop overwrites it.
    const std::int32_t shown = PST.PROC(1).iMDI;
    if (shown < first) return;
    const std::int32_t n = last - first + 1;
    for (int s = 1; s <= stages; ++s) {
        PST_Stage& stage = PST.PROC(s);
        // For the range 3 to 4, n is 2: window 6 becomes 4, windows 3 and 4 are cleared, and
        // window 2 has already returned above.
        if (shown > last) {
            stage.iMDI = shown - n;
        } else {
            stage.iMDI = 0;
            stage.hMDI = 0;
        }
    }
}

void PST_Window_Zoom_Extents() {
    const PST_Step_Directory& step = PST.Step;
    // Without a valid current step there is nothing to fit.
    if (step.nStep < 1 || step.Current < 1 || step.Current > step.nStep) return;
    const std::int32_t id = MDI_First_Post_Window();
    if (id != 0 && Zoom_Sink()) Zoom_Sink()(id);
}

namespace {
const Hook_Registration PST_Set_Zoom_Extents_Sink_Registration(
    "PST_Set_Zoom_Extents_Sink", [] { return static_cast<bool>(Zoom_Sink()); }, [] { Zoom_Sink() = {}; });
} // namespace

void PST_Set_Zoom_Extents_Sink(std::function<void(std::int32_t)> sink) { Zoom_Sink() = std::move(sink); }

void PST_Copy_Stage_Die_Colors(std::int32_t stage) {
    if (stage < 1 || stage > Post_Stages() || stage > Pre_Stages()) return;
    const PROC& pre = PRE.PROC(stage);
    const int entries = std::max(0, std::min(pre.nMODL, pre.Models.Count()));
    if (entries == 0) return;
    PST_Stage& post = PST.PROC(stage);
    std::int32_t upper = 0, lower = 0;
    // The two families are numbered apart, in list order, to match the numbers of the
    // post-processing entries.
    for (int e = 1; e <= entries; ++e) {
        const PRE_Stage_Model& entry = pre.Models(e);
        if (Post_Window_Upkeep_In(entry.Kind, 34, 37))
            Copy_Die_Color(entry, ++upper, 34, post, PST.UDIE, PST.nUDIE, PRE.UDIE, PRE.nUDIE);
        else if (Post_Window_Upkeep_In(entry.Kind, 38, 41))
            Copy_Die_Color(entry, ++lower, 38, post, PST.LDIE, PST.nLDIE, PRE.LDIE, PRE.nLDIE);
    }
}

// Window numbers start at 1, which leaves 0 free to mean that there is no post window.
std::int32_t MDI_First_Post_Window() {
    const int n = std::min(MDI.nMDI, MDI.MDI_Table.Count());
    for (int id = 1; id <= n; ++id)
        if (MDI.MDI_Table(id).Kind == MDI_KIND_POSTPROCESSING) return id;
    return 0;
}
