/*
 * Fills the global record HDN with the bodies of one stage, either of the post-processing results
 * (PST) or of the preprocessor's stage list (PRE), and can add circles for tracked points. For
 * each entry a lookup fills an HDN_PST_Pass_Body, and five rules decide from it which faces and
 * edges to append; the same rules serve both forms. The body's vertices follow its passes. The
 * post form then adds the result overlays and the section, and both end by sorting and ranging the
 * faces, which must come after everything that appends faces.
 */
#include "export/hdn_pst_collect.h"

#include "base/vector.h"
#include "export/hdn_collect.h"
#include "export/hdn_model_collect.h"
#include "export/hdn_model_view.h"
#include "export/hdn_overlays.h"
#include "export/model_cut.h"
#include "export/model_cut_common.h"
#include "mesh/hidden_line_records.h"
#include "model/records/flow_lines.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"
#include "model/tools/post_tool_states.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <unordered_set>

namespace {

constexpr std::uint8_t HDN_PST_BLACK[3] = {0, 0, 0};
constexpr std::uint8_t HDN_PST_RED[3] = {255, 0, 0};

// What the body passes read of one stage entry, and for the post form of the post view's settings.
struct HDN_PST_Pass_Body {
    const Model* Body = nullptr;
    bool Die = false;                    // kind 34 to 41
    int Mode = 0;                        // low half of the display word, 0 or above
    int High = 0;                        // high half: above 0 transparent, below 0 opaque, 0 both
    const std::uint8_t* Color = nullptr; // what the steps in the body colour pass
    bool Post = false;                   // the result settings below take part
    int Code = 0;                        // the shown variable code
    bool Iso_Surface = false;            // contour display "ISO Surface"
};

bool HDN_PST_Code_In(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The variables whose iso-surface display still shows the workpiece's faces and edges.
bool HDN_PST_Iso_Surface_Body_Code(int code) {
    return HDN_PST_Code_In(code, {5, 10, 90, 91, 94, 95, 104, 106, 107, 108, 109, 110, 111});
}

// The variables whose iso-surface display leaves out the workpiece's outline and silhouette.
bool HDN_PST_Iso_Surface_Bare_Code(int code) {
    // Codes 5, 10 and 104 are missing here but belong to the body codes, so they keep faces and
    // outline both. A code in neither set, such as 20, gets the outline and silhouette but nothing
    // from the opaque pass.
    return HDN_PST_Code_In(code, {90, 91, 94, 95}) || (code >= 106 && code <= 111);
}

// Entry `entry` of stage `stage` of a module's stage list (PST or PRE) when it shows a body: the body,
// its display halves and the entry's colour.
template <class Module>
bool HDN_PST_Stage_Body(const Module& m, std::int32_t stage, std::int32_t entry, HDN_PST_Pass_Body& out) {
    // Stage and entry are 1-based, and the smaller of the stated count and the list's length
    // limits each.
    if (stage < 1 || stage > std::min(m.nPROC, m.PROC.Count())) return false;
    const auto& s = m.PROC(stage);
    if (entry < 1 || entry > std::min(s.nMODL, s.Models.Count())) return false;
    const auto& e = s.Models(entry);
    out.Mode = Model_Word_Low(e.Display_Word);
    out.High = Model_Word_High(e.Display_Word);
    // The index is resolved among the bodies of the same module that holds the stage list.
    out.Body = HDN_Collect_Body(e.Kind, e.Index, m.WPCS, m.nWPCS, m.UDIE, m.nUDIE, m.LDIE, m.nLDIE);
    // By now part of `out` is already written, so a caller may use it only when the result is
    // true.
    if (out.Body == nullptr || out.Mode < 0) return false;
    out.Die = e.Kind >= 34;
    out.Color = e.Color;
    return true;
}

// The post form: the result settings, and red dies in the "Analysis Die" display.
bool HDN_PST_Post_Body(std::int32_t stage, std::int32_t entry, HDN_PST_Pass_Body& out) {
    if (!HDN_PST_Stage_Body(PST, stage, entry, out)) return false;
    // Replaces the entry's colour for dies only; workpieces keep theirs.
    if (out.Die && PST.Die_Mode == 1) out.Color = HDN_PST_RED;
    out.Post = true;
    // The sign of the variable word is dropped, so -10 and 10 are handled alike.
    out.Code = std::abs(int(Model_Word_Low(PST.Variable)));
    out.Iso_Surface = PST.Contour_Display == 3;
    return true;
}

bool HDN_PST_Pre_Body(std::int32_t stage, std::int32_t entry, HDN_PST_Pass_Body& out) {
    // Post, Code and Iso_Surface keep their defaults, so the exclusions by variable code have no
    // effect and the display mode and high half alone decide.
    return HDN_PST_Stage_Body(PRE, stage, entry, out);
}

// A workpiece of the post form, in the iso-surface display or in another.
bool HDN_PST_Iso_Workpiece(const HDN_PST_Pass_Body& b) { return b.Post && !b.Die && b.Iso_Surface; }
bool HDN_PST_Flat_Workpiece(const HDN_PST_Pass_Body& b) { return b.Post && !b.Die && !b.Iso_Surface; }

void HDN_PST_Opaque(HDN_Module& hdn, std::int32_t window, const HDN_PST_Pass_Body& b) {
    // A high half of 0 passes here and in HDN_PST_Transparent, so such a body goes through both.
    if (b.High > 0) return;
    const int v = b.Code;
    // Codes 81 and 82 are the ones for which the iso-surface overlay takes dies; such a die adds
    // nothing in this pass.
    if (b.Post && b.Die && b.Iso_Surface && (v == 81 || v == 82)) return;
    const bool iso = HDN_PST_Iso_Workpiece(b), flat = HDN_PST_Flat_Workpiece(b);
    // The iso-surface display lists the codes that keep the faces, the other displays those that
    // lose them. Dies and preprocessor bodies always count as shown.
    const bool shown = iso ? HDN_PST_Iso_Surface_Body_Code(v) : !(flat && HDN_PST_Code_In(v, {11, 81, 93}));
    if (b.Mode <= 3 && shown) HDN_Add_Model_Faces(hdn, window, *b.Body, b.Color, "CULL");
    // An iso-surface workpiece gets these edges in any mode, other bodies in mode 2 only. In mode
    // 5 with code 5 it therefore has edges and mesh here but no faces.
    if (iso ? shown : b.Mode == 2 && shown)
        HDN_Add_Model_Edges(hdn, window, *b.Body, HDN_PST_BLACK, b.Post ? "NONE" : "CULL");
    // Code 10 keeps its faces but loses its mesh, in the iso-surface display as in the others.
    const bool mesh = iso ? shown && v != 10 && v != 104
                          : b.Mode == 3 && !(flat && HDN_PST_Code_In(v, {10, 11, 81, 93, 104}));
    if (mesh) HDN_Add_PST_Edges_Colored(hdn, window, *b.Body, HDN_PST_BLACK, "CULL");
}

void HDN_PST_Transparent(HDN_Module& hdn, std::int32_t window, const HDN_PST_Pass_Body& b) {
    // This pass adds edges only, no faces, and takes them from both sides of the body.
    if (b.High < 0 || b.Mode > 3) return;
    const bool workpiece = b.Post && !b.Die;
    if (workpiece && HDN_PST_Code_In(b.Code, {81, 93})) return;
    if (b.Mode == 2) HDN_Add_Model_Edges(hdn, window, *b.Body, HDN_PST_BLACK, "NONE");
    // The list differs from the opaque one: code 5 loses its mesh here and code 104 keeps it. It
    // holds for workpieces in the iso-surface display as well.
    if (b.Mode == 3 && !(workpiece && HDN_PST_Code_In(b.Code, {5, 10, 11, 81, 93})))
        HDN_Add_PST_Edges_Colored(hdn, window, *b.Body, HDN_PST_BLACK, "NONE");
}

void HDN_PST_Wireframe(HDN_Module& hdn, std::int32_t window, const HDN_PST_Pass_Body& b) {
    if (b.Mode == 5) HDN_Add_Model_Edges_Colored(hdn, window, *b.Body, b.Color);
}

// Whether the outline and the silhouette pass take a body shown in `mode_a` or `mode_b`.
bool HDN_PST_Edge_Pass_Takes(const HDN_PST_Pass_Body& b, int mode_a, int mode_b) {
    // The code alone decides for these workpieces; their display mode is not looked at.
    if (HDN_PST_Iso_Workpiece(b)) return !HDN_PST_Iso_Surface_Bare_Code(b.Code);
    // A workpiece with one of these codes is taken in every mode, since the opaque pass withholds
    // its mesh and, except for code 10, its faces.
    return b.Mode == mode_a || b.Mode == mode_b ||
           (HDN_PST_Flat_Workpiece(b) && HDN_PST_Code_In(b.Code, {10, 11, 81, 93}));
}

void HDN_PST_Outline(HDN_Module& hdn, std::int32_t window, const HDN_PST_Pass_Body& b) {
    if (!HDN_PST_Edge_Pass_Takes(b, 1, 4)) return;
    // Only an opaque body of the preprocessor form is culled; the post form shows the outline from
    // both sides.
    HDN_Add_Model_Edges(hdn, window, *b.Body, b.Color, !b.Post && b.High <= 0 ? "CULL" : "NONE");
}

void HDN_PST_Face_Edges(HDN_Module& hdn, std::int32_t window, const HDN_PST_Pass_Body& b) {
    if (!HDN_PST_Edge_Pass_Takes(b, 1, 2)) return;
    // Unlike the outline, the silhouette is culled in the post form too, unless the body is
    // transparent or an iso-surface workpiece.
    const bool cull = b.High <= 0 && !HDN_PST_Iso_Workpiece(b);
    HDN_Add_Model_Face_Edges(hdn, window, *b.Body, b.Color, cull ? "CULL" : "NONE");
}

using HDN_PST_Lookup = bool (*)(std::int32_t, std::int32_t, HDN_PST_Pass_Body&);
using HDN_PST_Rule = void (*)(HDN_Module&, std::int32_t, const HDN_PST_Pass_Body&);

void HDN_PST_Run_Pass(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry,
                      HDN_PST_Lookup lookup, HDN_PST_Rule rule) {
    HDN_PST_Pass_Body b;
    // A hidden or invalid entry ends here, so a rule can dereference Body without a test.
    if (lookup(stage, entry, b)) rule(hdn, window, b);
}

// Removes the edges from number `from` + 1 on that repeat one of the edges first + 1 .. from (the
// same two vertices, either way round), keeping the order of the others.
void HDN_PST_Drop_Repeated_Edges(HDN_Module& hdn, int first, int from) {
    HDN_E2& e = hdn.E2;
    // Without earlier or without later edges there is nothing to compare.
    if (first >= from || from >= e.nEdge) return;
    const auto key = [&e](int i) {
        const auto a = static_cast<std::uint32_t>(e.Edge(2 * i - 1)),
                   b = static_cast<std::uint32_t>(e.Edge(2 * i));
        // The smaller vertex number goes into the upper 32 bits, so the edges (3, 7) and (7, 3)
        // get the same key.
        return (std::uint64_t{std::min(a, b)} << 32) | std::max(a, b);
    };
    std::unordered_set<std::uint64_t> taken;
    // Only the earlier edges enter the set; two equal edges that both lie behind `from` are both
    // kept.
    for (int i = first + 1; i <= from; ++i) taken.insert(key(i));
    int kept = from;
    for (int i = from + 1; i <= e.nEdge; ++i) {
        if (taken.count(key(i)) != 0) continue;
        ++kept;
        // No entry moves until the first one has been dropped. Afterwards `kept` stays behind i,
        // so a copy never overwrites an edge still to be read.
        if (kept == i) continue;
        e.Edge(2 * kept - 1) = e.Edge(2 * i - 1);
        e.Edge(2 * kept) = e.Edge(2 * i);
        // Ends, colour and flag lie in separate lists and have to move together. With `from` 10
        // and 13 edges of which number 11 repeats, 12 and 13 move to 11 and 12.
        for (int c = 0; c < 3; ++c) e.Edge_RGB(3 * kept - 2 + c) = e.Edge_RGB(3 * i - 2 + c);
        e.Edge_Flag(kept) = e.Edge_Flag(i);
    }
    e.nEdge = kept;
}

// The end of both collections: the faces sorted and ranged, the three counts logged.
void HDN_PST_Collect_End() {
    // Works on the global HDN and changes the order of the faces, so positions in the face list
    // noted earlier no longer hold after it.
    HDN_Model_Sort_and_Range();
    Log_Write_Values("HDN.V3.nXYZ ", {double(HDN.V3.nXYZ)});
    Log_Write_Values("HDN.E2.nEdge", {double(HDN.E2.nEdge)});
    Log_Write_Values("HDN.T3.nFace", {double(HDN.T3.nFace)});
}

} // namespace

// Looks the entry up anew, as each of these entry points does, so a pass can also be called alone.
void HDN_PST_Body_Opaque(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Post_Body, HDN_PST_Opaque);
}
void HDN_PST_Body_Transparent(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Post_Body, HDN_PST_Transparent);
}
void HDN_PST_Body_Wireframe(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Post_Body, HDN_PST_Wireframe);
}
void HDN_PST_Body_Outline(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Post_Body, HDN_PST_Outline);
}
void HDN_PST_Body_Face_Edges(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Post_Body, HDN_PST_Face_Edges);
}

// From here on the same five rules run on the entries of PRE.
void HDN_PST_Body_Opaque_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Pre_Body, HDN_PST_Opaque);
}
void HDN_PST_Body_Transparent_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage,
                                std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Pre_Body, HDN_PST_Transparent);
}
void HDN_PST_Body_Wireframe_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Pre_Body, HDN_PST_Wireframe);
}
void HDN_PST_Body_Outline_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Pre_Body, HDN_PST_Outline);
}
void HDN_PST_Body_Face_Edges_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry) {
    HDN_PST_Run_Pass(hdn, window, stage, entry, HDN_PST_Pre_Body, HDN_PST_Face_Edges);
}

namespace {

// The five body passes of one form, in their order.
using HDN_PST_Body_Pass = void (*)(HDN_Module&, std::int32_t, std::int32_t, std::int32_t);
struct HDN_PST_Body_Passes {
    // The members share one type and are filled by position in the two collectors, so the compiler
    // would not notice two of them swapped.
    HDN_PST_Body_Pass Opaque, Transparent, Wireframe, Outline, Face_Edges;
};

// The body passes and the vertex step of every entry of a stage with `entries` entries.
void HDN_PST_Collect_Bodies(std::int32_t window, std::int32_t stage, int entries, HDN_PST_Lookup lookup,
                            const HDN_PST_Body_Passes& passes) {
    HDN_Module& hdn = HDN;
    for (int i = 1; i <= entries; ++i) {
        HDN_PST_Pass_Body b;
        // This lookup skips entries without a shown body and supplies the high half and the body
        // used between and after the passes.
        if (!lookup(stage, i, b)) continue;
        const int before = hdn.E2.nEdge;
        passes.Opaque(hdn, window, stage, i);
        const int opaque = hdn.E2.nEdge;
        passes.Transparent(hdn, window, stage, i);
        // A body with high half 0 has been through both passes, and its edges facing the viewer
        // can then be in the record twice. The opaque copies stay and their repeats go. This has
        // to happen before the wireframe pass, so that only edges of the transparent pass are
        // examined.
        if (b.High == 0) HDN_PST_Drop_Repeated_Edges(hdn, before, opaque);
        passes.Wireframe(hdn, window, stage, i);
        passes.Outline(hdn, window, stage, i);
        passes.Face_Edges(hdn, window, stage, i);
        HDN_Add_Model_Vertices(hdn, window, *b.Body);
    }
}

} // namespace

void HDN_Collect_PST_Window_2(std::int32_t window) {
    // Cleared before any test, so a window or stage that is not valid leaves an empty record,
    // neither sorted nor logged.
    HDN_Clear(HDN);
    const Window_View* view = HDN_Collect_View(window);
    // The window's Index names the stage here, whereas the post form uses the current stage of the
    // shown step.
    if (view == nullptr || view->Index < 1 || view->Index > std::min(PRE.nPROC, PRE.PROC.Count())) return;
    const PROC& stage = PRE.PROC(view->Index);
    const int entries = std::min(stage.nMODL, stage.Models.Count());
    if (entries < 1) return;
    HDN_PST_Collect_Bodies(window, view->Index, entries, HDN_PST_Pre_Body,
                           {HDN_PST_Body_Opaque_2, HDN_PST_Body_Transparent_2, HDN_PST_Body_Wireframe_2,
                            HDN_PST_Body_Outline_2, HDN_PST_Body_Face_Edges_2});
    HDN_PST_Collect_End();
}

void HDN_Collect_PST_Window(std::int32_t window) {
    HDN_Clear(HDN);
    const int s = MODL_Cut_Current_Stage();
    const int entries = MODL_Cut_Entry_Count(s);
    if (HDN_Collect_View(window) == nullptr || entries < 1) return;
    // A non-zero value leaves out bodies and overlays alike, and only the section below is
    // collected.
    if (File_Names.Cut_Only == 0) {
        HDN_PST_Collect_Bodies(window, s, entries, HDN_PST_Post_Body,
                               {HDN_PST_Body_Opaque, HDN_PST_Body_Transparent, HDN_PST_Body_Wireframe,
                                HDN_PST_Body_Outline, HDN_PST_Body_Face_Edges});
        HDN_PST_Vectors(HDN, window);
        HDN_PST_Contour_Lines(HDN, window);
        HDN_PST_ISO_Surfaces(HDN, window);
        HDN_PST_Flow_Lines(HDN, window);
        HDN_PST_Flow_Surfaces(HDN, window);
    }
    // Has to stand before the final step, so that faces it adds are sorted and ranged with the
    // others.
    MODL_Cut_To_HDN(window);
    HDN_PST_Collect_End();
}

void HDN_Add_Tracking_Points(std::int32_t window) {
    const Window_View* view = HDN_Collect_View(window);
    const PST_Track& track = PST.Track;
    const int n = std::max(0, std::min(track.nPoint, track.Point.Count() / 3));
    const int nw = std::min(PST.nWPCS, PST.WPCS.Count());
    if (view == nullptr || !PST_Tracking_On() || n == 0 || nw < 1) return;
    // Only the first coordinate is tested; a magnitude above the limit marks a point that was not
    // located, and it gets no circle.
    const auto located = [&track](int j) { return std::fabs(track.Point(3 * j - 2)) <= TRACK_NOT_FOUND; };
    int c = 0;
    for (int j = 1; j <= n; ++j)
        if (located(j)) ++c;
    if (c == 0) return;
    constexpr int SIDES = 12;
    HDN_Module& hdn = HDN;
    HDN_Reserve_Vertices(hdn, hdn.V3.nXYZ + SIDES * c);
    HDN_Reserve_Edges(hdn, hdn.E2.nEdge + SIDES * c);
    const double* box = PST.WPCS(nw).Range;
    // The floor keeps circles visible on small workpieces. Extents of 10 and 4 give 3 * 0.008 =
    // 0.024, while 1 and 0.5 would give 0.001, are raised to 0.002 and end at 0.006.
    const double r = 3.0 * std::max(0.002, 0.002 * std::min(box[1] - box[0], box[3] - box[2]));
    for (int j = 1; j <= n; ++j) {
        if (!located(j)) continue;
        double centre[3];
        // The centre goes into view coordinates first and the circle is laid out in their x and y,
        // so it faces the viewer however the model is turned.
        HDN_View_Transform(view->View_Matrix, track.Point.At(3 * j - 2), 1.0, centre);
        const int first = hdn.V3.nXYZ + 1;
        for (int k = 0; k < SIDES; ++k) {
            const double a = k * (2.0 * PI_R8 / SIDES);
            const double at[3] = {centre[0] + r * std::cos(a), centre[1] + r * std::sin(a), centre[2]};
            HDN_Append_Vertex(hdn, at);
        }
        // The remainder closes the ring: with `first` at 101 the last edge joins 112 to 101.
        for (int k = 0; k < SIDES; ++k) HDN_Append_Edge(hdn, first + k, first + (k + 1) % SIDES, HDN_PST_RED);
    }
}
