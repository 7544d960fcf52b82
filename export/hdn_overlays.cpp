/*
 * Turns the results of the shown post-processing stage into edges, faces and vertices appended to
 * a hidden-line record. A pass tests the display settings first, then gathers the stage's shown
 * bodies as Overlay_Body entries and hands them on to the appending routines. HDN_Add_ISO_Lines
 * numbers its edges from the vertex count it finds, so the record's points have to be appended
 * right after it. Surface triangles are first stored with the record's own point numbers and
 * shifted once the place of those points is known.
 */
#include "export/hdn_overlays.h"

#include "base/vector.h"
#include "export/hdn_flow3d.h"
#include "export/hdn_flow_grid.h"
#include "export/hdn_glyphs.h"
#include "export/hdn_model_view.h"
#include "export/model_cut_common.h"
#include "model/post_view/arrow_length.h"
#include "model/post_view/color_maps.h"
#include "model/records/iso_counts.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

bool Overlay_Code_In(int code, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), code) != set.end();
}

// Vector codes: arrows on the bodies.
bool Overlay_Vector_Code(int code) {
    return Overlay_Code_In(code,
                           {12, 28, 29, 30, 48, 49, 50, 68, 69, 70, 93, 94, 95, 106, 107, 109, 110, 111});
}

// Codes that show no contour lines or iso-surfaces.
bool Overlay_No_Iso_Code(int code) {
    // Codes 93 to 95, 106, 107 and 109 to 111 are vector codes too, so they show arrows alone. The
    // other vector codes, such as 28, can show arrows and contour lines together.
    return Overlay_Code_In(code, {5, 10, 11, 90, 91, 93, 94, 95, 106, 107, 108, 109, 110, 111});
}

bool Overlay_Result_Is_2D() {
    const int kind = Model_Word_Low(PST.Kind);
    return kind == 2 || kind == -2;
}

// The overlays are left out while the section slider is dragged, and while only the section is shown.
bool Overlay_Section_Blocks() {
    return PST.Cut_Slider_Code == 5 || (MODL_Cut_Mode() == 1 && PST.Cut_Section_Only == 1);
}

// One shown body of the current stage: its entry's display halves, its kind, the body and (when the
// iso module holds one for it) its iso record.
struct Overlay_Body {
    MODL_Cut_Body_Kind Kind = MODL_CUT_NONE;
    // Borrowed, and never null in an entry that Overlay_Stage_Bodies returns; Iso may be null
    // there.
    const Model* Body = nullptr;
    const ISO_Record* Iso = nullptr;
    // The display mode, 0 or above in a listed body because a negative low half hides the entry.
    std::int32_t Low = 0;
    std::int32_t High = 0;
    const std::uint8_t* Colour = nullptr; // the entry's
};

// The visible bodies of the current stage, in the order of its model list; none when the step or the
// stage is not valid.
std::vector<Overlay_Body> Overlay_Stage_Bodies() {
    std::vector<Overlay_Body> out;
    const int stage = MODL_Cut_Current_Stage();
    if (stage == 0) return out;
    // Both counts bound the walk, so k stays inside the shorter of the two.
    const int n = std::min(MODL_Cut_Entry_Count(stage), PST_Stage_Model_Count(PST.PROC(stage)));
    for (int k = 1; k <= n; ++k) {
        const PST_Stage_Model* entry = MODL_Cut_Entry(stage, k);
        if (entry == nullptr || Model_Word_Low(entry->Display_Word) < 0) continue;
        Overlay_Body b;
        b.Kind = MODL_Cut_Kind_Of(entry->Kind);
        b.Body = MODL_Cut_Body_Of(b.Kind, entry->Index);
        if (b.Body == nullptr) continue;
        // A missing iso record does not drop the body: the arrows and the 2-D flow passes do
        // without one. Callers that dereference Iso filter for it first.
        b.Iso = MODL_Cut_Iso_Of(b.Kind, entry->Index);
        b.Low = Model_Word_Low(entry->Display_Word);
        b.High = Model_Word_High(entry->Display_Word);
        b.Colour = entry->Color;
        out.push_back(b);
    }
    return out;
}

// The bodies of the contour lines and iso-surfaces: workpieces with an iso record unless the code is
// 81, dies with one for codes 81 and 82.
std::vector<Overlay_Body> Overlay_Iso_Bodies(int code) {
    std::vector<Overlay_Body> out;
    for (const Overlay_Body& b : Overlay_Stage_Bodies()) {
        if (b.Iso == nullptr) continue;
        const bool workpiece = b.Kind == MODL_CUT_WPCS;
        // The conditional spans the whole right-hand side. Code 81 takes dies only, code 82 takes
        // workpieces and dies, and another code, such as 20, takes workpieces only.
        if (workpiece ? code != 81 : code == 81 || code == 82) out.push_back(b);
    }
    return out;
}

// The 2-D passes ask without the iso record, since their routines are given PST.Flow2D instead of
// it.
std::vector<Overlay_Body> Overlay_Workpieces(bool with_iso) {
    std::vector<Overlay_Body> out;
    for (const Overlay_Body& b : Overlay_Stage_Bodies())
        if (b.Kind == MODL_CUT_WPCS && (!with_iso || b.Iso != nullptr)) out.push_back(b);
    return out;
}

// The points of an iso record as vertices of the drawing, in the window's view coordinates.
void Overlay_Point_Step(HDN_Module& hdn, const Window_View& view, const ISO_Record& iso) {
    const int np = ISO_Stored_Points(iso.Point);
    if (np == 0) return;
    HDN_Reserve_Vertices(hdn, hdn.V3.nXYZ + np);
    // No point may be skipped, even one that no segment uses: point i has to become vertex base +
    // i, or the edges and triangles numbered that way would join the wrong vertices.
    for (int i = 1; i <= np; ++i) {
        double p[3];
        HDN_View_Transform(view.View_Matrix, iso.Point.XYZ.At(3 * i - 2), 1.0, p);
        HDN_Append_Vertex(hdn, p);
    }
}

// The surfaces of iso-surface and flow-surface results: first every body's triangles, then for each
// body its lines and its points; each body's triangles are renumbered onto the points appended for it.
template <class Lines>
void Overlay_Surfaces_And_Lines(HDN_Module& hdn, std::int32_t window, const std::vector<Overlay_Body>& bodies,
                                Lines lines) {
    // The bodies handed in must all have an iso record, as those from Overlay_Iso_Bodies and
    // Overlay_Workpieces(true) do, because Iso is dereferenced without a test.
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr) return;
    std::vector<std::pair<int, int>> faces; // per body: its first face and one past its last
    for (const Overlay_Body& b : bodies) {
        const int first = hdn.T3.nFace + 1;
        // The base is 0 because the vertex number at which this body's points will start is not
        // known yet. Until the second loop has run, these faces hold numbers local to their
        // record, so nothing may read or reorder the faces in between.
        HDN_Add_ISO_Triangles(hdn, window, *b.Body, *b.Iso, b.Low, b.High, 0);
        faces.emplace_back(first, hdn.T3.nFace + 1);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Overlay_Body& b = bodies[i];
        lines(b);
        // Read after the lines callback, so that vertices the callback may append are counted in.
        // HDN_Add_ISO_Lines appends none, which makes its edges and the triangles share the same
        // points.
        const int base = hdn.V3.nXYZ;
        Overlay_Point_Step(hdn, *view, *b.Iso);
        // With a base of 120, a corner stored as 7 becomes 127. The range is empty for a body that
        // gave no triangles.
        for (int f = faces[i].first; f < faces[i].second; ++f)
            for (int j = 0; j < 3; ++j) hdn.T3.Face(3 * f - 2 + j) += base;
    }
}

using Overlay_Grid_Routine = void (*)(HDN_Module&, std::int32_t, const Model&, const PST_Flow_2D&,
                                      std::int32_t, std::int32_t);

// One loop of a 2-D flow pass: each routine in turn for each workpiece, with the entry's display
// halves, or as outline and opaque (4, -|high|) so that nothing is culled.
template <class... Routines>
void Overlay_Grid_Loop(HDN_Module& hdn, std::int32_t window, const std::vector<Overlay_Body>& bodies,
                       bool unculled, Routines... routines) {
    // The routines run in turn for one body before the next body starts. A caller that needs one
    // kind of item behind those of all bodies makes a separate call.
    for (const Overlay_Body& b : bodies) {
        const std::int32_t low = unculled ? 4 : b.Low;
        const std::int32_t high = unculled ? -std::abs(b.High) : b.High;
        // The cast gives the arguments one common pointer type, so that they form a list that can
        // be walked in the order written.
        for (Overlay_Grid_Routine r : {static_cast<Overlay_Grid_Routine>(routines)...})
            r(hdn, window, *b.Body, PST.Flow2D, low, high);
    }
}

// How many of the items 1 .. n the test takes.
template <class Taken> int Overlay_Count_Taken(int n, Taken taken) {
    // The append functions do not grow the lists, so the count taken here must agree with the
    // later append loop. Both use the same test, which therefore must not depend on anything that
    // changes in between. A count n of 0 or less gives 0.
    int count = 0;
    for (int i = 1; i <= n; ++i) count += taken(i) ? 1 : 0;
    return count;
}

} // namespace

void HDN_PST_Vectors(HDN_Module& hdn, std::int32_t window) {
    const int code = MODL_Cut_Variable_Code();
    if (Overlay_Section_Blocks() || !Overlay_Vector_Code(code)) return;
    // For this code the arrows give way in contour displays 2 and 3; the other vector codes show
    // them in each display.
    if (code == 12 && (PST.Contour_Display == 2 || PST.Contour_Display == 3)) return;
    // Without a workpiece there is nothing to carry node arrows, and the die-wear arrows take
    // their length from the last workpiece.
    if (PST.nWPCS == 0) return;
    const int kind = Model_Word_Low(PST.Kind);
    if (kind != 2 && kind != -2 && kind != 3 && kind != -3) return;
    for (const Overlay_Body& b : Overlay_Stage_Bodies()) {
        if (b.Body->R1.nVal <= 0) continue;
        if (b.Kind == MODL_CUT_WPCS) {
            // Code 93 splits the bodies: dies get arrows for that code only, workpieces for the
            // remaining vector codes only.
            if (code != 93) HDN_Add_PST_Node_Arrows(hdn, window, *b.Body, b.Low, b.High, "M");
        } else if (code == 93) {
            HDN_Add_PST_Die_Wear_Arrows(hdn, window, *b.Body, b.Colour);
        }
    }
}

void HDN_PST_Contour_Lines(HDN_Module& hdn, std::int32_t window) {
    const int code = MODL_Cut_Variable_Code();
    // Contour display 3 belongs to HDN_PST_ISO_Surfaces, which draws the same lines itself; the
    // opposite tests on 3 keep the lines from being added twice.
    if (Overlay_Section_Blocks() || PST.Contour_Display == 3 || Overlay_No_Iso_Code(code)) return;
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr) return;
    for (const Overlay_Body& b : Overlay_Iso_Bodies(code)) {
        // The lines must come before the points: they are numbered from the vertex count at this
        // moment, and the point step then fills exactly those numbers.
        HDN_Add_ISO_Lines(hdn, window, *b.Body, *b.Iso, b.Low, b.High);
        Overlay_Point_Step(hdn, *view, *b.Iso);
    }
}

void HDN_PST_ISO_Surfaces(HDN_Module& hdn, std::int32_t window) {
    const int code = MODL_Cut_Variable_Code();
    if (Overlay_Section_Blocks() || PST.Contour_Display != 3 || Overlay_No_Iso_Code(code)) return;
    Overlay_Surfaces_And_Lines(hdn, window, Overlay_Iso_Bodies(code), [&](const Overlay_Body& b) {
        // Mode 4 switches off the culling in HDN_Add_ISO_Lines, so segments on faces turned away
        // are drawn as well.
        HDN_Add_ISO_Lines(hdn, window, *b.Body, *b.Iso, 4, -std::abs(b.High));
    });
}

void HDN_PST_Flow_Lines(HDN_Module& hdn, std::int32_t window) {
    // The branch comes before the section and code tests because the 2-D pass makes both itself
    // and can also be called directly.
    if (Overlay_Result_Is_2D()) {
        HDN_PST_Flow_Lines_2D(hdn, window);
        return;
    }
    if (Overlay_Section_Blocks() || MODL_Cut_Variable_Code() != 10) return;
    for (const Overlay_Body& b : Overlay_Workpieces(true))
        HDN_Add_Flow_Lines(hdn, window, *b.Body, *b.Iso, b.Low, b.High);
}

void HDN_PST_Flow_Surfaces(HDN_Module& hdn, std::int32_t window) {
    if (Overlay_Result_Is_2D()) {
        HDN_PST_Flow_Surfaces_2D(hdn, window);
        return;
    }
    if (Overlay_Section_Blocks() || MODL_Cut_Variable_Code() != 11) return;
    Overlay_Surfaces_And_Lines(hdn, window, Overlay_Workpieces(true), [&](const Overlay_Body& b) {
        HDN_Add_Flow_Lines(hdn, window, *b.Body, *b.Iso, 4, -std::abs(b.High));
    });
}

void HDN_PST_Flow_Lines_2D(HDN_Module& hdn, std::int32_t window) {
    if (Overlay_Section_Blocks() || MODL_Cut_Variable_Code() != 10) return;
    const std::vector<Overlay_Body> bodies = Overlay_Workpieces(false);
    Overlay_Grid_Loop(hdn, window, bodies, false, HDN_Shade_Model_Render_GRID_LINE,
                      HDN_Shade_Model_Render_GRID_LINE_TRIM);
    // A loop of its own, so that the markers of all workpieces follow the lines of all workpieces.
    Overlay_Grid_Loop(hdn, window, bodies, false, HDN_Shade_Model_Render_GRID_MARKER);
}

void HDN_PST_Flow_Surfaces_2D(HDN_Module& hdn, std::int32_t window) {
    if (Overlay_Section_Blocks() || MODL_Cut_Variable_Code() != 11) return;
    const std::vector<Overlay_Body> bodies = Overlay_Workpieces(false);
    Overlay_Grid_Loop(hdn, window, bodies, false, HDN_Shade_Model_Render_GRID_SURFACE,
                      HDN_Shade_Model_Render_GRID_SURFACE_TRIM);
    // The lines on a flow surface are passed as outline and opaque, whatever the entry's mode;
    // surfaces and markers keep the entry's own halves.
    Overlay_Grid_Loop(hdn, window, bodies, true, HDN_Shade_Model_Render_GRID_LINE,
                      HDN_Shade_Model_Render_GRID_LINE_TRIM);
    Overlay_Grid_Loop(hdn, window, bodies, false, HDN_Shade_Model_Render_GRID_MARKER);
}

void HDN_Add_ISO_Lines(HDN_Module& hdn, std::int32_t /*window*/, const Model& body, const ISO_Record& iso,
                       std::int32_t mode, std::int32_t transparency) {
    // The colour needs the value of both ends.
    const int np = std::min(ISO_Stored_Points(iso.Point), iso.Point.Normal.Count());
    const ISO_Segment_Group& seg = iso.Segment;
    const int ns = ISO_Stored_Segments(seg);
    if (np == 0 || ns == 0) return;

    // Culled: only segments on faces that face the viewer (a face number outside the body's faces
    // names none and is taken).
    const bool all = mode >= 4 || transparency > 0;
    // Triangles take precedence: a body with both kinds is judged by its triangles, and List2 is
    // then read as a triangle number.
    const bool tris = body.T3.nFace > 0;
    const auto& facing = tris ? body.T3.Show : body.Q4.Show;
    // Clamped to the length of the facing list, so a face number that passes the range test below
    // can be looked up.
    const int faces = std::max(0, std::min(tris ? body.T3.nFace : body.Q4.nFace, facing.Count()));
    if (!all && !tris && body.Q4.nFace <= 0) return;

    // Runs twice per segment, once for the count and once for the append, and changes nothing.
    auto taken = [&](int s) {
        if (seg.List1(s) < 1) return false;
        if (!all) {
            const std::int32_t f = seg.List2(s);
            // A face counts as facing the viewer only when its entry is exactly 1.
            if (f >= 1 && f <= faces && facing(f) != 1) return false;
        }
        const std::int32_t a = seg.Ends(2 * s - 1), b = seg.Ends(2 * s);
        const bool ok = a >= 1 && a <= np && b >= 1 && b <= np;
        // Where assertions are compiled out, the segment is dropped instead of leading to a read
        // beyond the stored points.
        assert(ok && "iso segment names no stored point");
        return ok;
    };
    const int count = Overlay_Count_Taken(ns, taken);
    if (count == 0) return;
    HDN_Reserve_Edges(hdn, hdn.E2.nEdge + count);
    // Fixed for the whole loop, as appending edges leaves the vertex count alone. With 40 vertices
    // present, a segment from point 3 to point 5 becomes the edge 43 to 45.
    const int n = hdn.V3.nXYZ;
    for (int s = 1; s <= ns; ++s) {
        if (!taken(s)) continue;
        const std::int32_t a = seg.Ends(2 * s - 1), b = seg.Ends(2 * s);
        double rgb[3] = {0, 0, 0}, alpha = 1; // black without a legend
        // Normal holds one value per point here, not a direction. Ends of 10 and 20 give the whole
        // edge the colour of 15.
        Result_Value_To_Color(0.5 * (iso.Point.Normal(a) + iso.Point.Normal(b)), rgb[0], rgb[1], rgb[2],
                              alpha);
        const std::uint8_t bytes[3] = {MODL_Cut_Color_Byte(rgb[0]), MODL_Cut_Color_Byte(rgb[1]),
                                       MODL_Cut_Color_Byte(rgb[2])};
        HDN_Append_Edge(hdn, n + a, n + b, bytes);
    }
}

void HDN_Add_ISO_Triangles(HDN_Module& hdn, std::int32_t window, const Model& /*body*/, const ISO_Record& iso,
                           std::int32_t /*mode*/, std::int32_t /*transparency*/, std::int32_t point_base) {
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr) return;
    const int np = ISO_Stored_Points(iso.Point);
    const int nt = ISO_Stored_Triangles(iso.Facet);
    if (np == 0 || ISO_Stored_Segments(iso.Segment) == 0 || nt == 0) return;
    // The matrix is stored by column, so entries 8 to 10 produce the view-space z of a direction;
    // their product with a triangle's normal is near 0 when the triangle is seen edge-on.
    const double* v = view->View_Matrix + 8;
    auto taken = [&](int t) {
        double d;
        Vec_Dot_R8(iso.Facet.Value2.At(3 * t - 2), v, d, 3);
        if (d > -EPS_R8 && d < EPS_R8) return false; // seen edge-on
        bool ok = true;
        // One corner out of range rejects the whole triangle.
        for (int j = 0; j < 3; ++j) {
            const std::int32_t c = iso.Facet.Corner(3 * t - 2 + j);
            ok = ok && c >= 1 && c <= np;
        }
        assert(ok && "iso triangle names no stored point");
        return ok;
    };
    const int count = Overlay_Count_Taken(nt, taken);
    if (count == 0) return;
    HDN_Reserve_Faces(hdn, hdn.T3.nFace + count);
    for (int t = 1; t <= nt; ++t) {
        if (!taken(t)) continue;
        // Overlay_Surfaces_And_Lines passes a base of 0 and adds the real one later; a caller that
        // already knows where the points lie can pass it here.
        const std::int32_t* c = iso.Facet.Corner.At(3 * t - 2);
        HDN_Append_Face(hdn, c[0] + point_base, c[1] + point_base, c[2] + point_base);
    }
}

void HDN_Add_PST_Die_Wear_Arrows(HDN_Module& hdn, std::int32_t window, const Model& die,
                                 const std::uint8_t* body_colour) {
    // Arrow heads of 8 facets, closed over their base: the room one arrow takes.
    constexpr int HEAD = 8, VERTICES = 3 + HEAD, EDGES = HEAD + 3, FACES = 2 * HEAD;
    // Serves as an absolute floor for the die's Range_Max and, multiplied by it, as the floor for
    // the magnitudes.
    constexpr double SMALL = 1e-5;
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr || PST.nWPCS < 1 || PST.nWPCS > PST.WPCS.Upper()) return;
    double length = 0;
    if (!PST_Arrow_Length(PST.WPCS(PST.nWPCS), 1.0, length)) return; // die wear: length factor 1
    const double reference = die.Range_Max;
    // Written as a negated comparison so that a reference that is not a number is rejected too,
    // before the division below.
    if (!(reference >= SMALL)) return;
    const double s = length / reference;
    // A position takes three numbers and a vector with its magnitude four, so the shortest of the
    // three limits decides how many items can be read.
    const int n = std::min({die.R1.nVal, die.R1.Val1.Count() / 3, die.R1.Val2.Count() / 4});
    // The magnitude is signed, hence the absolute value. With a Range_Max of 200, items below
    // 0.002 are left out.
    auto taken = [&](int i) { return std::abs(die.R1.Val2(4 * i)) >= SMALL * reference; };
    const int count = Overlay_Count_Taken(n, taken);
    if (count == 0) return;
    // Room for 11 vertices, 11 edges and 16 faces per arrow; a change to the head's facet count
    // has to go through HEAD, which both these sizes and the call of HDN_Add_Arrow use.
    HDN_Reserve_Vertices(hdn, hdn.V3.nXYZ + VERTICES * count);
    HDN_Reserve_Edges(hdn, hdn.E2.nEdge + EDGES * count);
    HDN_Reserve_Faces(hdn, hdn.T3.nFace + FACES * count);
    const double at[3] = {0.0, 0.7 * s, s}; // tail, head base and tip along the vector
    for (int i = 1; i <= std::max(n, 0); ++i) {
        if (!taken(i)) continue;
        const double w = die.R1.Val2(4 * i);
        const double* q = die.R1.Val1.At(3 * i - 2);
        const double* u = die.R1.Val2.At(4 * i - 3);
        double p[3][3];
        for (int k = 0; k < 3; ++k) {
            // Scaled along the vector in model coordinates first, then brought into the view as a
            // point.
            const double x[3] = {q[0] + at[k] * u[0], q[1] + at[k] * u[1], q[2] + at[k] * u[2]};
            HDN_View_Transform(view->View_Matrix, x, 1.0, p[k]);
        }
        double colour[4] = {1, 1, 1, 1};
        // Bytes become fractions of 1, so 255 gives 1.0; without a body colour the start value is
        // black.
        for (int c = 0; c < 3; ++c) colour[c] = body_colour == nullptr ? 0.0 : body_colour[c] / 255.0;
        Result_Value_To_Color(w, colour[0], colour[1], colour[2], colour[3]);
        // An arrow length of 10 and a Range_Max of 200 give s = 0.05; a magnitude of -20 then
        // gives size 1, with radii 0.05 and 0.15.
        const double size = s * std::abs(w);
        HDN_Add_Arrow(hdn, p[0], p[1], p[2], 0.05 * size, 0.15 * size, 0, HEAD, 0, colour);
    }
}
