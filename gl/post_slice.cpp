/*
 * Builds the slice scene as a chain of passes appended to one Frame_List; the form without a list
 * fills a fresh one and hands it to Frame_Draw. The tests at the top of PST_Draw_Sections return
 * before the list is touched, so a window with nothing to show leaves the drawing state alone. The
 * passes work from the shared records PST, CUT, ISO and MDI, and the only state kept here is the
 * recorder pointer. A block that turns the depth test on or changes the widths puts them back
 * itself, because the next pass starts from that state.
 */
#include "gl/post_slice.h"

#include "gl/frame_draw.h"
#include "gl/gl_state.h"
#include "gl/scene_bodies.h"
#include "gl/section_caps.h"
#include "gl/section_edges.h"
#include "gl/section_lines.h"
#include "gl/slice_arrows.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"

namespace {

// One pointer shared by all windows; while it is null, Record does nothing.
View_Pass_Recorder recorder = nullptr;

void Record(const char* pass, std::int32_t window) {
    if (recorder) recorder(pass, window);
}

// Faces of the section records of one CUT array; an array whose count is 0 or below adds nothing.
long long Faces_Of(const CUT_Section_Array& a, std::int32_t count) {
    // Summed in 64 bits so that adding up many sections does not overflow. The loop also stops at
    // the array's upper bound, so a count larger than the array reads no record outside it.
    long long n = 0;
    for (int i = 1; i <= count && i <= a.Upper(); ++i) n += a(i).T3.nFace;
    return n;
}

// Steps count from 1: with nStep 12, a Current of 0 or 13 fails.
bool Step_Valid() {
    return PST.Step.nStep > 0 && PST.Step.Current >= 1 && PST.Step.Current <= PST.Step.nStep;
}

bool Two_Dimensional() {
    const int kind = Model_Word_Low(PST.Kind);
    return kind == 2 || kind == -2;
}

void Caps(std::int32_t window, Frame_List& list) {
    Record("PST_Draw_Section_Opaque", window);
    PST_Draw_Section_Opaque(window, list);
    Record("PST_Draw_Section_Transparent", window);
    PST_Draw_Section_Transparent(window, list);
}

// The flow lines (code 10) or flow surfaces (code 11) of every shown workpiece entry, in black.
void Flow_Pass(std::int32_t window, const PST_Stage& stage, std::int32_t entries, bool surfaces,
               Frame_List& list) {
    const Window_View& view = MDI.MDI_Table(window);
    const bool two_d = Two_Dimensional();
    // With GL_Line_Width 2, surfaces get width 4 and lines get 3.
    const float width = (surfaces ? 2.0f : 1.5f) * GL_Line_Width;
    list.Enable(Frame_Cap::Depth_Test);
    list.Line_Width(width);
    list.Point_Size(width);
    const std::int32_t workpieces = two_d ? PST.nWPCS : CUT.nWPCS;
    for (int k = 1; k <= entries; ++k) {
        const PST_Stage_Model& e = stage.Models(k);
        const std::int32_t mode = Model_Word_Low(e.Display_Word);
        const std::int32_t n = e.Index;
        if (mode < 0 || e.Kind < 30 || e.Kind > 33) continue;
        // The index must fit the body count, the ISO count and the real size of the ISO array
        // before ISO.WPCS(n) is read. With 3 workpieces and ISO.nWPCS 2, entry 3 is skipped.
        if (n < 1 || n > workpieces || n > ISO.nWPCS || n > ISO.WPCS.Upper()) continue;
        const ISO_Record& iso = ISO.WPCS(n);
        // Set inside the loop so that each workpiece starts in black, whatever colour the drawer
        // before it left.
        list.Set_Color(0, 0, 0);
        if (two_d) {
            const Model* body = Scene_Body_At(PST.WPCS, PST.nWPCS, n);
            if (body == nullptr) continue;
            Record("GL_Flow_Lines_2D", window);
            GL_Flow_Lines_2D(view, *body, iso, list);
        } else if (surfaces) {
            Record("GL_Section_Flow_Surfaces", window);
            GL_Section_Flow_Surfaces(view, iso, mode, Model_Word_High(e.Display_Word), list);
        } else {
            Record("GL_Section_Flow_Lines", window);
            GL_Section_Flow_Lines(view, iso, mode, Model_Word_High(e.Display_Word), list);
        }
    }
    list.Point_Size(GL_Line_Width);
    list.Line_Width(GL_Line_Width);
    list.Disable(Frame_Cap::Depth_Test);
}

} // namespace

void PST_Set_Slice_Recorder(View_Pass_Recorder r) { recorder = r; }

void PST_Draw_Sections(std::int32_t window, Frame_List& list) {
    if (PST.Cut_Slider_Code == 5 || !Step_Valid() || Model_Word_Low(PST.Cut_Word) != 1) return;
    if (!Scene_Window_Valid(window)) return;
    if (Faces_Of(CUT.WPCS, CUT.nWPCS) + Faces_Of(CUT.UDIE, CUT.nUDIE) + Faces_Of(CUT.LDIE, CUT.nLDIE) == 0)
        return;
    const int c = PST_Variable_Code();

    std::int32_t entries = 0;
    const PST_Stage* stage = PST_Slice_Stage(entries);
    if (stage != nullptr) {
        // These codes are tested before Contour_Display, so code 10 still gets its caps when
        // Contour_Display is 3.
        if (c == 10 || c == 90 || c == 91 || c == 108) {
            Caps(window, list);
        } else if (c == 11 || c == 93 || PST.Contour_Display == 3) {
            list.Enable(Frame_Cap::Depth_Test);
            Record("PST_Draw_Section_Outlines", window);
            PST_Draw_Section_Outlines(window, list);
            list.Line_Width(GL_Line_Width);
            list.Point_Size(GL_Line_Width);
            list.Disable(Frame_Cap::Depth_Test);
        } else {
            Caps(window, list);
        }
    }

    Record("PST_Draw_Section_Glyphs", window);
    PST_Draw_Section_Glyphs(window, list);

    // The stage test has to come first: Flow_Pass takes the stage by reference, and entries has a
    // meaning only together with it.
    if (stage != nullptr && (c == 10 || c == 11)) Flow_Pass(window, *stage, entries, c == 11, list);

    Record("PST_Draw_Section_ISO_Lines", window);
    PST_Draw_Section_ISO_Lines(window, list);
    Record("PST_Draw_Section_ISO_Surfaces", window);
    PST_Draw_Section_ISO_Surfaces(window, list);
}

void PST_Draw_Sections(std::int32_t window) {
    Frame_List list;
    PST_Draw_Sections(window, list);
    Frame_Draw(list);
}
