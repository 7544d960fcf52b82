/*
 * Appends one stippled line along x = 0 to a frame list, long enough to pass the displayed bodies
 * at both ends. View_Draw_Center_Line first tests the window, the switch and the analysis kind,
 * then gets the margin, then collects the height span, and emits only when both are usable. The
 * margin outlasts a call in MDI.Axis_Length, tied to the result path and time kept beside it,
 * while the span is built afresh for each drawing.
 */
#include "gl/center_line.h"

#include "base/vector.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/scene_bodies.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <string>

namespace {

// The result file (path and last-write time) the margin was computed with.
std::string Center_Line_Result_Path;
PST_File_Time Center_Line_Result_Time = 0;

// Range is read only for models that pass here, so a null pointer or an empty model never enters a
// minimum or maximum.
bool Center_Line_Has_Nodes(const Model* m) { return m != nullptr && m->V3.nXYZ > 0; }

// The margin, computed when it is unset: a tenth of the tallest model of the project, the workspace
// and the shown result, never less than before.
double Center_Line_Margin() {
    const std::string path(PST.File.View());
    if (path != Center_Line_Result_Path || PST.File_Time != Center_Line_Result_Time) {
        Center_Line_Result_Path = path;
        Center_Line_Result_Time = PST.File_Time;
        // -1.0 fails the EPS_R8 test below and so forces a new scan. It also drops the old margin,
        // which would otherwise be a floor under the new one.
        MDI.Axis_Length = -1.0;
    }
    if (MDI.Axis_Length >= EPS_R8) return MDI.Axis_Length;
    // The scan starts from the stored value: from -1, heights of 40 and 250 give 4 and then 25.
    // Flat models give 0, which is still below EPS_R8, so the next call scans again.
    double margin = MDI.Axis_Length;
    const auto widen = [&](Model_Array& bodies, std::int32_t count) {
        // Indices start at 1, and the smaller of the counter and the array size keeps the access
        // within the array.
        for (std::int32_t k = 1; k <= std::min(count, bodies.Count()); ++k) {
            const Model& m = bodies(k);
            if (Center_Line_Has_Nodes(&m)) margin = std::max(margin, 0.1 * (m.Range[3] - m.Range[2]));
        }
    };
    widen(PRJ.WPCS, PRJ.nWPCS);
    widen(PRJ.UDIE, PRJ.nUDIE);
    widen(PRJ.LDIE, PRJ.nLDIE);
    widen(WSP.Model, WSP.nModel);
    widen(PST.WPCS, PST.nWPCS);
    widen(PST.UDIE, PST.nUDIE);
    widen(PST.LDIE, PST.nLDIE);
    MDI.Axis_Length = margin;
    return margin;
}

// Height range of the models a window shows.
struct Center_Line_Span {
    // The range starts inverted, so Low > High means that nothing was added; the drawing function
    // tests exactly that.
    double Low = HUGE_R8;
    double High = -HUGE_R8;
    void Add(const Model* m) {
        if (!Center_Line_Has_Nodes(m)) return;
        Add(m->Range[2], m->Range[3]);
    }
    void Add(double low, double high) {
        Low = std::min(Low, low);
        High = std::max(High, high);
    }
};

// The shown models of a stage's list (kinds 30-41 within their arrays).
template <class Stage, class Lookup>
void Center_Line_Stage(const Stage& stage, Lookup body, Center_Line_Span& s) {
    const int n = std::min(stage.nMODL, stage.Models.Upper());
    for (int k = 1; k <= n; ++k) {
        const auto& e = stage.Models(k);
        if (!Scene_Hidden(e.Display_Word)) s.Add(body(e.Kind, e.Index));
    }
}

// What window `view` shows; false when it draws no line at all.
bool Center_Line_Window_Span(const Window_View& view, Center_Line_Span& s) {
    // True with an untouched span is possible, for example for a workspace sub-kind outside 30 to
    // 33; the caller's Low > High test then stops the drawing.
    switch (view.Kind) {
    case MDI_KIND_PROJECT:
        s.Add(PRJ_Body(view.Sub_Kind, view.Index));
        return true;
    case MDI_KIND_WORKSPACE:
        if (view.Sub_Kind >= 30 && view.Sub_Kind <= 33)
            s.Add(Scene_Body_At(WSP.Model, WSP.nModel, view.Index));
        return true;
    case MDI_KIND_PREPROCESSING: {
        const std::int32_t js = view.Index;
        if (js < 1 || js > PRE.nPROC || js > PRE.PROC.Upper()) return false;
        Center_Line_Stage(PRE.PROC(js), PRE_Body, s);
        return true;
    }
    case MDI_KIND_POSTPROCESSING: {
        if (Model_Word_Low(PST.Mirror.On) != 0) return false;
        const PST_Step_Directory& step = PST.Step;
        // Current is checked against both the step count and the array before it indexes
        // Stage_Word. The stage number read from there gets its own range check.
        if (step.nStep < 1 || step.Current < 1 || step.Current > step.nStep ||
            step.Current > step.Stage_Word.Upper())
            return false;
        const std::int32_t js = Model_Word_Low(step.Stage_Word(step.Current));
        if (js < 1 || js > PST.nPROC || js > PST.PROC.Upper()) return false;
        Center_Line_Stage(PST.PROC(js), PST_Body, s);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void View_Draw_Center_Line(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window) || MDI.Axis[2] != 1) return;
    const std::int16_t kind = Model_Word_Low(PRJ.Info.Type);
    if (kind != 2 && kind != -2) return;
    const double margin = Center_Line_Margin();
    if (margin < EPS_R8) return;
    const Window_View& view = MDI.MDI_Table(window);
    Center_Line_Span span;
    if (!Center_Line_Window_Span(view, span) || span.Low > span.High) return;

    // A span of 0 to 250 with a margin of 25 gives ends at y = -25 and y = 275.
    const double ends[2][3] = {{0, span.Low - margin, 0}, {0, span.High + margin, 0}};
    double p[2][3];
    for (int k = 0; k < 2; ++k) View_Transform_Point(view, ends[k], p[k]);
    const std::uint8_t ink = Tool.Background_Mode == 1 ? 0 : 255;
    list.Set_Color(ink, ink, ink);
    list.Line_Stipple(4, 0xFF99);
    list.Enable(Frame_Cap::Line_Stipple);
    list.Begin(Frame_Primitive::Lines);
    list.Add_Vertex(p[0][0], p[0][1], p[0][2]);
    list.Add_Vertex(p[1][0], p[1][1], p[1][2]);
    list.End();
    // The stipple is state carried along the list, so it is switched off again for whatever is
    // appended next.
    list.Disable(Frame_Cap::Line_Stipple);
}

void View_Draw_Center_Line(std::int32_t window) {
    Frame_List list;
    View_Draw_Center_Line(window, list);
    Frame_Draw(list);
}
