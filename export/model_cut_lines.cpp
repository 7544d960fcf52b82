/*
 * Adds iso and flow results to the hidden-line model as coloured edges. The drivers check the
 * shown variable, the contour mode and the stage, then pass the iso record of each suitable body
 * to a shared routine for section segments, or, for two-dimensional analyses, to one for the
 * body's own flow lines. An iso record holds the body's own points and segments first and those of
 * the section behind them, and the two routines read different parts. Both write the edges before
 * the vertices they name, so the vertex count must be noted first and every point appended in
 * order afterwards.
 */
#include "export/model_cut_lines.h"

#include "export/hdn_model_collect.h"
#include "export/model_cut_common.h"
#include "mesh/hidden_line_records.h"
#include "model/post_view/color_maps.h"

namespace {

// Where an edge gets its colour: from the legend by value, from the segment itself, or from the
// segment with black replaced by cyan in the section-only view.
enum Segment_Colour { ISO_LEGEND, FLOW_OWN, FLOW_SURFACE_OWN };

bool Model_Cut_Lines_Is_Vector_Code(int code) {
    return code == 12 || (code >= 28 && code <= 30) || (code >= 48 && code <= 50) ||
           (code >= 68 && code <= 70);
}

bool Section_Segment_Drawn(const ISO_Record& iso, int s) {
    if (iso.Segment.List1(s) < 1) return false;
    // Both ends must be points of the section part, or the edge would name another vertex.
    const int base = iso.Point.nPoint;
    // Section points are numbered base + 1 .. nPoint2. With base = 100 and nPoint2 = 140, an end
    // at 101 or 140 passes, while 100 belongs to the body's own points and rules the segment out.
    for (int j = 0; j < 2; ++j) {
        const int p = iso.Segment.Ends(2 * s - 1 + j);
        if (p <= base || p > iso.Point.nPoint2) return false;
    }
    return true;
}

// Steps shared by the iso and the three-dimensional flow overlays of one body: the section points as
// view vertices and the marked section segments as edges in the colour chosen.
void Section_Segments(int window, const ISO_Record& iso, int L, int H, Segment_Colour colour) {
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr) return;
    if (iso.Point.kPoint == 0 || iso.Segment.kSegment == 0) return;
    // Front-only bodies show their section lines only while the section faces the viewer; other
    // bodies show them from both sides.
    if (L < 4 && H <= 0 && !MODL_Cut_Section_Faces_Viewer(*view)) return;
    const int base = iso.Point.nPoint;
    const int P = iso.Point.nPoint2 - base;
    if (P < 1) return;
    MODL_Cut_Reserve_Vertices(HDN.V3.nXYZ + P);
    const ISO_Segment_Group& seg = iso.Segment;
    if (seg.nSegment2 <= seg.nSegment) return;
    // Counts with the same test as the drawing loop below, so that the edges reserved are exactly
    // the edges appended.
    int count = 0;
    for (int s = seg.nSegment + 1; s <= seg.nSegment2; ++s)
        if (Section_Segment_Drawn(iso, s)) ++count;
    if (count == 0) return;
    MODL_Cut_Reserve_Edges(HDN.E2.nEdge + count);

    // Taken before any point is appended, because the edges name vertices that do not exist yet.
    // With first = 500 and base = 100, iso point 103 becomes vertex 503.
    const int first = HDN.V3.nXYZ;
    const bool cyan = colour == FLOW_SURFACE_OWN && MODL_Cut_Mode() == 1 && PST.Cut_Section_Only == 1;
    for (int s = seg.nSegment + 1; s <= seg.nSegment2; ++s) {
        if (!Section_Segment_Drawn(iso, s)) continue;
        const int p1 = seg.Ends(2 * s - 1);
        const int p2 = seg.Ends(2 * s);
        double rgb[3] = {0, 0, 0};
        if (colour == ISO_LEGEND) {
            // An edge has a single colour, so the legend is asked for the mean of its two ends:
            // values 10 and 20 are coloured as 15.
            const double value = 0.5 * (iso.Point.Normal(p1) + iso.Point.Normal(p2));
            double alpha = 1;
            Result_Value_To_Color(value, rgb[0], rgb[1], rgb[2], alpha);
        } else {
            for (int c = 0; c < 3; ++c) rgb[c] = seg.Value(3 * s - 2 + c);
            // Only a colour with all three components below 0.001 counts as black; any other own
            // colour is kept.
            if (cyan && rgb[0] < 0.001 && rgb[1] < 0.001 && rgb[2] < 0.001) {
                rgb[0] = 0;
                rgb[1] = rgb[2] = 1;
            }
        }
        const std::uint8_t bytes[3] = {MODL_Cut_Color_Byte(rgb[0]), MODL_Cut_Color_Byte(rgb[1]),
                                       MODL_Cut_Color_Byte(rgb[2])};
        MODL_Cut_Append_Edge(first + p1 - base, first + p2 - base, bytes);
    }
    // Appends every section point, even one that no drawn edge uses. Leaving one out would shift
    // the numbers of those after it and break the offset already written into the edges.
    for (int p = base + 1; p <= iso.Point.nPoint2; ++p) {
        double v[3];
        MODL_Cut_View_Point(*view, iso.Point.XYZ.At(3 * p - 2), v);
        MODL_Cut_Append_Vertex(v);
    }
}

// The line and the surface overlay differ only in the contour mode they wait for. As
// PST.Contour_Display holds one value, at most one of the two calls draws, and running both in
// turn adds nothing twice.
void ISO_Driver(int window, int mode) {
    const int code = MODL_Cut_Variable_Code();
    if (code == 5 || code == 10 || code == 11 || PST.Contour_Display != mode) return;
    if (!Model_Cut_Lines_Is_Vector_Code(code) &&
        (code == 90 || code == 91 || code == 94 || code == 95 || (code >= 106 && code <= 111)))
        return;
    const int stage = MODL_Cut_Current_Stage();
    if (stage == 0) return;
    for (int k = 1; k <= MODL_Cut_Entry_Count(stage); ++k) {
        const PST_Stage_Model& entry = *MODL_Cut_Entry(stage, k);
        const int L = Model_Word_Low(entry.Display_Word);
        const int H = Model_Word_High(entry.Display_Word);
        if (L < 0) continue;
        const MODL_Cut_Body_Kind kind = MODL_Cut_Kind_Of(entry.Kind);
        if (kind == MODL_CUT_NONE) continue;
        const CUT_Section* section = MODL_Cut_Section_Of(kind, entry.Index);
        const ISO_Record* iso = MODL_Cut_Iso_Of(kind, entry.Index);
        if (section == nullptr || iso == nullptr) continue;
        // Workpieces get the overlay for every code that came this far except 81. Dies get it only
        // for 81 and 82, and only when their section has vertices.
        if (kind == MODL_CUT_WPCS) {
            if (code != 81) MODL_Cut_ISO_Section(window, *section, *iso, L, H);
        } else if (code != 80 && section->IP.nIP != 0 && (code == 81 || code == 82)) {
            MODL_Cut_ISO_Section(window, *section, *iso, L, H);
        }
    }
}

// The two-dimensional branch: the own flow lines of every workpiece entry of the stage.
void Flow_2D(int window, int stage) {
    for (int k = 1; k <= MODL_Cut_Entry_Count(stage); ++k) {
        const PST_Stage_Model& entry = *MODL_Cut_Entry(stage, k);
        if (Model_Word_Low(entry.Display_Word) < 0 || MODL_Cut_Kind_Of(entry.Kind) != MODL_CUT_WPCS) continue;
        const Model* body = MODL_Cut_Body_Of(MODL_CUT_WPCS, entry.Index);
        const ISO_Record* iso = MODL_Cut_Iso_Of(MODL_CUT_WPCS, entry.Index);
        if (body != nullptr && iso != nullptr) MODL_Cut_Flow_Body_2D(window, *body, *iso);
    }
}

void Flow_Driver(int window, int driver_code, Segment_Colour colour) {
    if (MODL_Cut_Variable_Code() != driver_code) return;
    const int stage = MODL_Cut_Current_Stage();
    if (stage == 0) return;
    const int kind = Model_Word_Low(PST.Kind);
    // A two-dimensional analysis takes the body's own flow lines instead of section segments. The
    // colour choice is not passed on, so those lines are black for both flow codes.
    if (kind == 2 || kind == -2) {
        Flow_2D(window, stage);
        return;
    }
    for (int k = 1; k <= MODL_Cut_Entry_Count(stage); ++k) {
        const PST_Stage_Model& entry = *MODL_Cut_Entry(stage, k);
        const int L = Model_Word_Low(entry.Display_Word);
        if (L < 0 || MODL_Cut_Kind_Of(entry.Kind) != MODL_CUT_WPCS) continue;
        const CUT_Section* section = MODL_Cut_Section_Of(MODL_CUT_WPCS, entry.Index);
        const ISO_Record* iso = MODL_Cut_Iso_Of(MODL_CUT_WPCS, entry.Index);
        if (section == nullptr || iso == nullptr) continue;
        Section_Segments(window, *iso, L, Model_Word_High(entry.Display_Word), colour);
    }
}

} // namespace

// Makes no check of variable, contour mode or stage; those choices are left to the caller. The
// section is not read, as all the points and segments come from the iso record.
void MODL_Cut_ISO_Section(int window, const CUT_Section& /*section*/, const ISO_Record& iso, int L, int H) {
    Section_Segments(window, iso, L, H, ISO_LEGEND);
}

void MODL_Cut_ISO_Lines(int window) { ISO_Driver(window, 2); }

void MODL_Cut_ISO_Surfaces(int window) { ISO_Driver(window, 3); }

// Flow lines answer to variable code 10 and flow surfaces to 11, so at most one of the two adds
// edges for a given result.
void MODL_Cut_Flow_Lines(int window) { Flow_Driver(window, 10, FLOW_OWN); }

void MODL_Cut_Flow_Surfaces(int window) { Flow_Driver(window, 11, FLOW_SURFACE_OWN); }

void MODL_Cut_Flow_Line_Of(int window, const CUT_Section& /*section*/, const ISO_Record& iso, int L, int H) {
    Section_Segments(window, iso, L, H, FLOW_OWN);
}

void MODL_Cut_Flow_Surface_Of(int window, const CUT_Section& /*section*/, const ISO_Record& iso, int L,
                              int H) {
    Section_Segments(window, iso, L, H, FLOW_SURFACE_OWN);
}

void MODL_Cut_Flow_Body_2D(int window, const Model& body, const ISO_Record& iso) {
    // Starts at 0, so the body is drawn only if HDN_Cut_Accept sets it to 1.
    int in_view = 0;
    HDN_Cut_Accept(window, body, in_view);
    const Window_View* view = MODL_Cut_Window(window);
    if (in_view != 1 || view == nullptr) return;
    const int P = iso.Point.nPoint;
    const int S = iso.Segment.nSegment;
    if (P <= 0 || S <= 0) return;
    MODL_Cut_Reserve_Vertices(HDN.V3.nXYZ + P);
    // S is an upper bound: segments skipped in the loop below leave part of this room unused.
    MODL_Cut_Reserve_Edges(HDN.E2.nEdge + S);
    const int first = HDN.V3.nXYZ;
    const std::uint8_t black[3] = {0, 0, 0};
    for (int s = 1; s <= S; ++s) {
        const int p1 = iso.Segment.Ends(2 * s - 1);
        const int p2 = iso.Segment.Ends(2 * s);
        // An end outside the body's own points would name another vertex of the model.
        if (p1 < 1 || p1 > P || p2 < 1 || p2 > P) continue;
        // The body's own points start at 1, so no base is subtracted: with first = 500, point 3
        // becomes vertex 503.
        MODL_Cut_Append_Edge(first + p1, first + p2, black);
    }
    // All P points follow in their own order, whatever segments were skipped, because the edges
    // above already rely on these numbers.
    for (int p = 1; p <= P; ++p) {
        double v[3];
        MODL_Cut_View_Point(*view, iso.Point.XYZ.At(3 * p - 2), v);
        MODL_Cut_Append_Vertex(v);
    }
}

// Goes straight to the two-dimensional branch without testing PST.Kind, unlike
// MODL_Cut_Flow_Lines, so the caller must know that the analysis is two-dimensional.
void MODL_Cut_Flow_Lines_2D(int window) {
    if (MODL_Cut_Variable_Code() != 10) return;
    const int stage = MODL_Cut_Current_Stage();
    if (stage != 0) Flow_2D(window, stage);
}

// Differs from the flow-line variant only in the code it waits for; the edges it adds are the same
// black segments.
void MODL_Cut_Flow_Surfaces_2D(int window) {
    if (MODL_Cut_Variable_Code() != 11) return;
    const int stage = MODL_Cut_Current_Stage();
    if (stage != 0) Flow_2D(window, stage);
}
