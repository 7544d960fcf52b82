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

const Window_View* HDN_Collect_View(std::int32_t window) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return nullptr;
    return &MDI.MDI_Table(window);
}

// The body of a kind code (30 to 41) and index in three body arrays, or nullptr.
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

// Appends one body by its display word; false for a hidden one.
bool HDN_Collect_Append(std::int32_t window, std::int32_t display_word, const Model& body) {
    const std::int32_t mode = Model_Word_Low(display_word);
    if (mode < 0) return false;
    HDN_Add_Model_View(window, mode, Model_Word_High(display_word), body, HDN);
    return true;
}

// The segments of the unskipped edges, end points times `scale`.
void HDN_Lines_From_Edges(double scale) {
    HDN_Module& hdn = HDN;
    const HDN_E2& e = hdn.E2;
    HDN_L2& l = hdn.L2;
    const int ne =
        std::max(0, std::min({e.nEdge, e.Edge.Count() / 2, e.Edge_Flag.Count(), e.Edge_RGB.Count() / 3}));
    const int nv = std::max(0, std::min(hdn.V3.nXYZ, hdn.V3.XYZ.Count() / 3));
    l.nLine = 0;
    if (ne > l.kLine || l.Segment.Count() < 4 * ne || l.Segment_RGB.Count() < 3 * ne) {
        l.kLine = std::max(l.kLine, ne);
        Array_Resize_R8(l.Segment, Group_Length(4, l.kLine));
        l.Segment_RGB.Resize(Group_Length(3, l.kLine));
    }
    for (int i = 1; i <= ne; ++i) {
        if (e.Edge_Flag(i) < 0) continue;
        const int a = e.Edge(2 * i - 1), b = e.Edge(2 * i);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        const int k = ++l.nLine;
        double* s = l.Segment.At(4 * k - 3);
        s[0] = hdn.V3.XYZ(3 * a - 2) * scale;
        s[1] = hdn.V3.XYZ(3 * a - 1) * scale;
        s[2] = hdn.V3.XYZ(3 * b - 2) * scale;
        s[3] = hdn.V3.XYZ(3 * b - 1) * scale;
        for (int c = 0; c < 3; ++c) l.Segment_RGB(3 * k - 2 + c) = e.Edge_RGB(3 * i - 2 + c);
    }
}

} // namespace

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

void HDN_Grid_Scale(HDN_Module& hdn) {
    hdn.scale = 1.0;
    const double extent = std::max(hdn.Range[1] - hdn.Range[0], hdn.Range[3] - hdn.Range[2]);
    if (!(extent >= EPS_R8)) return;
    const double f = 1.0 / extent;
    Log_Write_Values("scale", {f});
    const int nv = std::max(0, std::min(hdn.V3.nXYZ, hdn.V3.XYZ.Count() / 3));
    for (int i = 1; i <= 3 * nv; ++i) hdn.V3.XYZ(i) *= f;
    const int nf = std::max(0, std::min(hdn.T3.nFace, hdn.T3.Face_Range.Count() / 5));
    for (int i = 1; i <= 5 * nf; ++i) hdn.T3.Face_Range(i) *= f;
    for (double& v : hdn.Range) v *= f;
    hdn.scale = extent;
}

void HDN_Grid_Build() { HDN_Lines_From_Edges(HDN.scale); }

void HDN_Copy_Edges_To_Lines() { HDN_Lines_From_Edges(1.0); }
