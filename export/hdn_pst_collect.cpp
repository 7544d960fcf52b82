#include "export/hdn_pst_collect.h"

#include "base/vector.h"
#include "export/hdn_collect.h"
#include "export/hdn_model_view.h"
#include "mesh/hidden_line_records.h"
#include "model/records/flow_lines.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/shell/window_table.h"
#include "model/tools/post_tool_states.h"

#include <algorithm>
#include <cmath>

namespace {

// Appends one body by its display word; false for a hidden one.
bool HDN_Collect_Append(std::int32_t window, std::int32_t display_word, const Model& body) {
    const std::int32_t mode = Model_Word_Low(display_word);
    if (mode < 0) return false;
    HDN_Add_Model_View(window, mode, Model_Word_High(display_word), body, HDN);
    return true;
}

} // namespace

void HDN_Collect_PST_Window_2(std::int32_t window) {
    HDN_Clear(HDN);
    const Window_View* view = HDN_Collect_View(window);
    if (view == nullptr || view->Index < 1 || view->Index > std::min(PRE.nPROC, PRE.PROC.Count())) return;
    const PROC& stage = PRE.PROC(view->Index);
    bool any = false;
    for (int k = 1; k <= std::min(stage.nMODL, stage.Models.Count()); ++k) {
        const PRE_Stage_Model& entry = stage.Models(k);
        const Model* body = HDN_Collect_Body(entry.Kind, entry.Index, PRE.WPCS, PRE.nWPCS, PRE.UDIE,
                                             PRE.nUDIE, PRE.LDIE, PRE.nLDIE);
        if (body != nullptr && HDN_Collect_Append(window, entry.Display_Word, *body)) any = true;
    }
    if (any) HDN_Model_Sort_and_Range();
}

void HDN_Collect_PST_Window(std::int32_t window) {
    HDN_Clear(HDN);
    if (HDN_Collect_View(window) == nullptr) return;
    HDN_Collect_PST_Stage(window);
}

void HDN_Add_Tracking_Points(std::int32_t window) {
    const Window_View* view = HDN_Collect_View(window);
    const PST_Track& track = PST.Track;
    const int n = std::max(0, std::min(track.nPoint, track.Point.Count() / 3));
    const int nw = std::min(PST.nWPCS, PST.WPCS.Count());
    if (view == nullptr || n == 0 || nw < 1) return;
    int c = 0;
    for (int j = 1; j <= n; ++j)
        if (std::fabs(track.Point(3 * j - 2)) <= TRACK_NOT_FOUND) ++c;
    if (c == 0) return;
    constexpr int SIDES = 12;
    HDN_Module& hdn = HDN;
    HDN_Reserve_Vertices(hdn, hdn.V3.nXYZ + SIDES * c);
    HDN_Reserve_Edges(hdn, hdn.E2.nEdge + SIDES * c);
    const double* box = PST.WPCS(nw).Range;
    const double r = 3.0 * std::max(0.002, 0.002 * std::min(box[1] - box[0], box[3] - box[2]));
    for (int j = 1; j <= n; ++j) {
        if (std::fabs(track.Point(3 * j - 2)) > TRACK_NOT_FOUND) continue;
        double centre[3];
        HDN_View_Transform(view->View_Matrix, track.Point.At(3 * j - 2), 1.0, centre);
        const int first = hdn.V3.nXYZ + 1;
        for (int k = 0; k < SIDES; ++k) {
            const double a = k * (2.0 * PI_R8 / SIDES);
            const double at[3] = {centre[0] + r * std::cos(a), centre[1] + r * std::sin(a), centre[2]};
            HDN_Append_Vertex(hdn, at);
        }
        const std::uint8_t red[3] = {255, 0, 0};
        for (int k = 0; k < SIDES; ++k) HDN_Append_Edge(hdn, first + k, first + (k + 1) % SIDES, red);
    }
}

