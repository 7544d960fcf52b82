/*
 * Emits the edges and triangles of the cut sections for picking, each under three names: a group
 * code, the body index and the number of the edge or triangle. Pick_Pass walks the stage's
 * entries, drops those that are hidden or not shown for the current variable, finds each one's
 * section and hands it to the two section emitters. The public passes differ only in whether edges
 * are emitted besides faces.
 */
#include "gl/post_pick.h"

#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "gl/section_edges.h"
#include "mesh/model_record.h"
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"

namespace {

// Group k of the section block (model/records/pick_buffer.h): 1 edges, 2 triangles of workpieces; 4, 5 of
// upper dies; 7, 8 of lower dies.
std::int32_t Section_Code(std::int32_t kind, bool faces) {
    // The base steps by three for each body kind: kind 35 gives base 3, so its edges are group 4
    // and its triangles group 5. Any kind below 34 counts as a workpiece, so the caller must have
    // checked the range.
    const int first = kind >= 38 ? 6 : kind >= 34 ? 3 : 0;
    return Pick_Object_Code(PICK_POST_SECTIONS, first + (faces ? 2 : 1));
}

void Pick_Pass(std::int32_t window, bool edges, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    if (Model_Word_Low(PST.Cut_Word) != 1) return;
    std::int32_t n = 0;
    // PST_Slice_Stage supplies both the stage and n, the entry count that the loop below relies
    // on. All early returns come before the depth test is switched on, so they leave the list's
    // state untouched.
    const PST_Stage* stage = PST_Slice_Stage(n);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    const int c = PST_Variable_Code();

    list.Enable(Frame_Cap::Depth_Test);
    for (std::int32_t k = 1; k <= n; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        if (Scene_Hidden(e.Display_Word)) continue;
        if (e.Kind >= 30 && e.Kind <= 33) {
            // Code 81 leaves out the workpieces and code 80 the dies, so their sections cannot be
            // picked while such a variable is shown.
            if (c == 81) continue;
        } else if (e.Kind >= 34 && e.Kind <= 41) {
            if (c == 80) continue;
        } else {
            continue;
        }
        const CUT_Section* s = CUT_Section_Of(e.Kind, e.Index);
        if (s == nullptr || s->IP.nIP == 0) continue;
        if (edges) GL_Pick_Section_Edges(view, *s, "S", Section_Code(e.Kind, false), e.Index, list);
        // "NONE" turns culling off, so triangles facing away from the viewer can be picked too.
        GL_Pick_Section_Faces(view, *s, "S", "NONE", Section_Code(e.Kind, true), e.Index, list);
    }
    // What follows is drawn outside any entity again.
    list.Reset_Names();
    list.Disable(Frame_Cap::Depth_Test);
}

} // namespace

void GL_Pick_Section_Edges(const Window_View& view, const CUT_Section& section, std::string_view option,
                           std::int32_t code, std::int32_t body, Frame_List& list) {
    if (option != "S" && option != "M") return;
    // Edges whose kind is 0, negative or 9999 get no name and are not emitted.
    auto in_use = [](std::int32_t kind) { return kind > 0 && kind != 9999; };
    CUT_Section_Edges_In_View(view, section, in_use, [&](int e, const double* p, const double* q) {
        // OpenGL does not accept a name change between begin and end, so each edge needs its own
        // primitive, with its names loaded first. Joining the edges into one batch would lose the
        // edge number.
        list.Load_Names(static_cast<std::uint32_t>(code), static_cast<std::uint32_t>(body),
                        static_cast<std::uint32_t>(e));
        list.Begin(Frame_Primitive::Lines);
        list.Add_Vertex(p[0], p[1], p[2]);
        list.Add_Vertex(q[0], q[1], q[2]);
        list.End();
    });
}

// Options other than "S" and "M" emit nothing, and these two act alike. Only the exact face mode
// "CULL" asks for culling; any other text keeps all faces in view.
void GL_Pick_Section_Faces(const Window_View& view, const CUT_Section& section, std::string_view option,
                           std::string_view face_mode, std::int32_t code, std::int32_t body,
                           Frame_List& list) {
    if (option != "S" && option != "M") return;
    CUT_Section_Faces_In_View(
        view, section, face_mode == "CULL", [&](int f, const std::int32_t*, auto p, const double* n) {
            list.Load_Names(static_cast<std::uint32_t>(code), static_cast<std::uint32_t>(body),
                            static_cast<std::uint32_t>(f));
            // One normal serves all three corners of the triangle.
            list.Set_Normal(n[0], n[1], n[2]);
            list.Begin(Frame_Primitive::Triangles, true);
            for (int k = 0; k < 3; ++k) list.Add_Vertex(p[k][0], p[k][1], p[k][2]);
            list.End();
        });
}

void GL_Pick_Post_Edges_Faces(std::int32_t window, Frame_List& list) { Pick_Pass(window, true, list); }
void GL_Pick_Post_Faces(std::int32_t window, Frame_List& list) { Pick_Pass(window, false, list); }

// The function name passed on is overloaded; the parameter type of Scene_Draw_Pass selects the
// form that takes a list, so this is not a recursive call.
void GL_Pick_Post_Edges_Faces(std::int32_t window) { Scene_Draw_Pass(window, GL_Pick_Post_Edges_Faces); }
void GL_Pick_Post_Faces(std::int32_t window) { Scene_Draw_Pass(window, GL_Pick_Post_Faces); }
