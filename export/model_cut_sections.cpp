/*
 * Turns the section record of one stage entry into HDN vertices, occluding faces and coloured
 * lines. The entry functions look up the entry, test its display word and kind, and hand its
 * section record to the matching _Of function, which does the copying. Faces and lines are
 * numbered from the vertex count HDN holds at that moment, so they refer to vertices that are
 * appended afterwards. Lists here are counted from 1. The shown variable code and
 * PST.Contour_Display decide whether faces are added or lines alone.
 */
#include "export/model_cut_sections.h"

#include "export/model_cut_common.h"
#include "mesh/hidden_line_records.h"
#include "platform/log.h"

namespace {

const std::uint8_t BLACK[3] = {0, 0, 0};

// A section line is drawn when its mark is above 1 and not 9999.
bool Line_Drawn(const CUT_Section& section, int e) {
    const std::int32_t mark = section.E2.Type(e);
    return mark > 1 && mark != 9999;
}

int Section_Count(const CUT_Section& section) { return section.IP.nIP; }

// The face passes go on for the shown variable and contour mode.
bool Neg_Goes_On() {
    const int code = MODL_Cut_Variable_Code();
    if (code == 10) return true;
    if (code == 11) return false;
    if (code == 90 || code == 91 || code == 108) return true;
    return PST.Contour_Display != 3;
}

// Unlike the Neg test, codes 90, 91 and 108 get no exception here: in contour mode 3 they pass Neg
// and fail Pos, so an entry whose high half is 1 then gets its lines but no faces.
bool Pos_Goes_On() {
    const int code = MODL_Cut_Variable_Code();
    if (code == 10) return true;
    return code != 11 && PST.Contour_Display != 3;
}

// Section faces of entry k facing the viewer (step A of a face pass).
void Entry_Faces(const PST_Stage_Model& entry) {
    const int code = MODL_Cut_Variable_Code();
    const MODL_Cut_Body_Kind kind = MODL_Cut_Kind_Of(entry.Kind);
    if (kind == MODL_CUT_NONE) return;
    // Code 81 leaves out workpiece faces and code 80 those of the other kinds; the entry's lines
    // are still added, because the caller adds them separately.
    if (kind == MODL_CUT_WPCS && code == 81) return;
    if (kind != MODL_CUT_WPCS && code == 80) return;
    const CUT_Section* section = MODL_Cut_Section_Of(kind, entry.Index);
    if (section == nullptr || Section_Count(*section) == 0) return;
    MODL_Cut_Add_Faces_Of(*section, "CULL");
}

// The faces of entry k once, when a pass of the given signs takes them, then its lines once. Run
// with both passes this is the union of the two passes, so nothing is added twice.
void Section_Passes(int stage, int k, bool neg, bool pos) {
    if (!neg && !pos) return;
    // Tests the current stage, not the stage passed in. MODL_Cut_Section_Edges has no such test,
    // so a direct call to it can add lines where this returns.
    if (MODL_Cut_Current_Stage() == 0) return;
    const PST_Stage_Model* entry = MODL_Cut_Entry(stage, k);
    if (entry == nullptr) return;
    const int low = Model_Word_Low(entry->Display_Word);
    const int high = Model_Word_High(entry->Display_Word);
    // A high half of 0 suits both signs; joining the two tests with "or" adds the faces once even
    // then.
    if (low >= 0 && ((neg && high <= 0) || (pos && high >= 0))) Entry_Faces(*entry);
    MODL_Cut_Section_Edges(stage, k);
}

} // namespace

void MODL_Cut_Add_Vertices_Of(int window, const CUT_Section& section) {
    const Window_View* view = MODL_Cut_Window(window);
    // Logged before the checks below, so an empty section or a null view still gives both lines.
    Log_Write_Values("MODL_CUT.V3.nXYZ", {static_cast<double>(section.V3.nXYZ)});
    Log_Write_Values("HDN.V3.nXYZ", {static_cast<double>(HDN.V3.nXYZ)});
    const int n = section.V3.nXYZ;
    if (n <= 0 || view == nullptr) return;
    MODL_Cut_Reserve_Vertices(HDN.V3.nXYZ + n);
    for (int i = 1; i <= n; ++i) {
        double p[3];
        MODL_Cut_View_Point(*view, section.V3.XYZ.At(3 * i - 2), p);
        MODL_Cut_Append_Vertex(p);
    }
}

void MODL_Cut_Add_Vertices(int window, int stage, int k) {
    const PST_Stage_Model* entry = MODL_Cut_Entry(stage, k);
    if (entry == nullptr || Model_Word_Low(entry->Display_Word) < 0) return;
    const MODL_Cut_Body_Kind kind = MODL_Cut_Kind_Of(entry->Kind);
    // The body is looked up only to test that it exists; without one, neither vertices nor log
    // lines come out.
    if (MODL_Cut_Body_Of(kind, entry->Index) == nullptr) return;
    const CUT_Section* section = MODL_Cut_Section_Of(kind, entry->Index);
    if (section == nullptr) return;
    MODL_Cut_Add_Vertices_Of(window, *section);
}

void MODL_Cut_Add_Edges_Of(const CUT_Section& section, const std::uint8_t* color) {
    int count = 0;
    // Counted first so that the list is reserved once at its final size; both loops must use the
    // same test.
    for (int e = 1; e <= section.E2.nEdge; ++e)
        if (Line_Drawn(section, e)) ++count;
    if (count == 0) return;
    // With 100 vertices in HDN, a line joining section vertices 5 and 6 becomes edge 105 to 106.
    const int base = HDN.V3.nXYZ;
    MODL_Cut_Reserve_Edges(HDN.E2.nEdge + count);
    for (int e = 1; e <= section.E2.nEdge; ++e)
        if (Line_Drawn(section, e))
            MODL_Cut_Append_Edge(base + section.E2.Edge(2 * e - 1), base + section.E2.Edge(2 * e), color);
}

void MODL_Cut_Add_Faces_Of(const CUT_Section& section, std::string_view face_mode) {
    const bool cull = face_mode == "CULL";
    // Any mode other than "CULL" takes each face with a positive type, whichever way it faces.
    auto taken = [&](int f) { return section.T3.Type(f) > 0 && (!cull || section.T3.Show(f) == 1); };
    int count = 0;
    for (int f = 1; f <= section.T3.nFace; ++f)
        if (taken(f)) ++count;
    if (count == 0) return;
    const int base = HDN.V3.nXYZ;
    MODL_Cut_Reserve_Faces(HDN.T3.nFace + count);
    for (int f = 1; f <= section.T3.nFace; ++f)
        if (taken(f))
            MODL_Cut_Append_Face(base + section.T3.Node(3 * f - 2), base + section.T3.Node(3 * f - 1),
                                 base + section.T3.Node(3 * f));
}

void MODL_Cut_Section_Edges(int stage, int k) {
    const PST_Stage_Model* entry = MODL_Cut_Entry(stage, k);
    if (entry == nullptr || Model_Word_Low(entry->Display_Word) < 0) return;
    const MODL_Cut_Body_Kind kind = MODL_Cut_Kind_Of(entry->Kind);
    const CUT_Section* section = MODL_Cut_Section_Of(kind, entry->Index);
    if (section == nullptr) return;
    const std::uint8_t* color = BLACK;
    if (kind != MODL_CUT_WPCS && PST.Die_Mode == 0) color = entry->Color;
    MODL_Cut_Add_Edges_Of(*section, color);
}

// Each pass also adds the entry's lines, so running Neg and Pos one after the other would double
// them, and the faces too where the high half is 0. MODL_Cut_Add_Section merges both passes for
// that reason.
void MODL_Cut_Section_Neg(int /*window*/, int stage, int k) {
    Section_Passes(stage, k, Neg_Goes_On(), false);
}

void MODL_Cut_Section_Pos(int /*window*/, int stage, int k) {
    Section_Passes(stage, k, false, Pos_Goes_On());
}

void MODL_Cut_Add_Section(int /*window*/, int stage, int k) {
    const int code = MODL_Cut_Variable_Code();
    const bool smooth = code == 10 || code == 90 || code == 91 || code == 108;
    // The smooth codes go past this test even in contour mode 3, while code 93 gives lines alone
    // in every mode.
    if (!smooth && (code == 11 || code == 93 || PST.Contour_Display == 3)) {
        MODL_Cut_Section_Edges(stage, k);
        return;
    }
    Section_Passes(stage, k, Neg_Goes_On(), Pos_Goes_On());
}

void MODL_Cut_Face_Outlines_Of(const std::uint8_t* color, const CUT_Section& section) {
    int count = 0;
    for (int f = 1; f <= section.T3.nFace; ++f)
        if (section.T3.Type(f) >= 0) ++count;
    if (count == 0) return;
    const int base = HDN.V3.nXYZ;
    MODL_Cut_Reserve_Edges(HDN.E2.nEdge + 3 * count);
    for (int f = 1; f <= section.T3.nFace; ++f) {
        if (section.T3.Type(f) < 0) continue;
        const int a = base + section.T3.Node(3 * f - 2);
        const int b = base + section.T3.Node(3 * f - 1);
        const int c = base + section.T3.Node(3 * f);
        // A side shared by two faces is appended for each of them, so two adjoining triangles give
        // 6 edges, matching the reserved 3 per face.
        MODL_Cut_Append_Edge(a, b, color);
        MODL_Cut_Append_Edge(b, c, color);
        MODL_Cut_Append_Edge(c, a, color);
    }
}

void MODL_Cut_Face_Outlines(int stage, int k) {
    const PST_Stage_Model* entry = MODL_Cut_Entry(stage, k);
    if (entry == nullptr || Model_Word_Low(entry->Display_Word) < 0) return;
    const int code = MODL_Cut_Variable_Code();
    const MODL_Cut_Body_Kind kind = MODL_Cut_Kind_Of(entry->Kind);
    if (kind == MODL_CUT_NONE || (kind == MODL_CUT_WPCS && code == 81) ||
        (kind != MODL_CUT_WPCS && code == 80))
        return;
    const CUT_Section* section = MODL_Cut_Section_Of(kind, entry->Index);
    if (section == nullptr || Section_Count(*section) == 0) return;
    MODL_Cut_Face_Outlines_Of(BLACK, *section);
}
