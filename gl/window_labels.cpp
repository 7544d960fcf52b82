/*
 * Records the node and element numbers of a window's body in a Frame_List and draws them. Both
 * halves are tried for a window, and each checks the kind itself, so callers need not choose. The
 * labels of one body can also be recorded directly, without that kind check.
 */
#include "gl/window_labels.h"

#include "gl/bitmap_font.h"
#include "gl/frame_draw.h"
#include "gl/gl_state.h"
#include "gl/model_faces.h"
#include "gl/model_labels.h"
#include "gl/scene_bodies.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"

#include <cmath>

namespace {

// The false leaves symmetry planes out, where the outline and wireframe drawers pass true. Null
// means no body to label, and the callers then add nothing.
const Model* Labelled_Of_Kind(std::int32_t window, std::int32_t kind) {
    if (!Scene_Window_Valid(window) || MDI.MDI_Table(window).Kind != kind) return nullptr;
    return Window_Shown_Model(window, false);
}

} // namespace

void Window_Labels_Model(std::int32_t window, const Model& model, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Scene_Hidden(model.Display_Word)) return;
    // Each half must be exactly 1: halves 0 and 1 give element numbers only, and a half of 2
    // counts as off.
    const bool nodes = Model_Word_Low(model.Label_Word) == 1;
    const bool elements = Model_Word_High(model.Label_Word) == 1;
    if (!nodes && !elements) return;
    const Window_View& view = MDI.MDI_Table(window);
    const bool picture = view.Target == 1;
    const double scale = picture ? Font_Offscreen.Scale : GL_Line_Width;
    // The size is cut, not rounded: a scale of 1.25 gives 12.5 and so 12.
    const int size = static_cast<int>(std::trunc(10.0 * scale));
    for (int pass = 0; pass < 2; ++pass) {
        if (!(pass == 0 ? nodes : elements)) continue;
        // Each pass sets depth test, colour and font anew, so the element pass works the same
        // whether or not the node pass ran.
        list.Enable(Frame_Cap::Depth_Test);
        list.Set_Color(WINDOW_LABEL_GREY, WINDOW_LABEL_GREY, WINDOW_LABEL_GREY);
        list.Select_Font(picture ? Frame_Font::Print : Frame_Font::Screen, size);
        if (pass == 0)
            GL_Model_Node_Labels(view, model, 'S', list);
        else
            GL_Model_Element_Labels(view, model, 'S', list);
        list.Disable(Frame_Cap::Depth_Test);
    }
}

void Window_Labels_PRJ_Model(std::int32_t window, Frame_List& list) {
    if (const Model* m = Labelled_Of_Kind(window, MDI_KIND_PROJECT)) Window_Labels_Model(window, *m, list);
}

void Window_Labels_WSP_Model(std::int32_t window, Frame_List& list) {
    if (const Model* m = Labelled_Of_Kind(window, MDI_KIND_WORKSPACE)) Window_Labels_Model(window, *m, list);
}

void Window_Labels_Emit(std::int32_t window, Frame_List& list) {
    Window_Labels_PRJ_Model(window, list);
    Window_Labels_WSP_Model(window, list);
}

void GL_Draw_Window_Labels(std::int32_t window) {
    Frame_List list;
    Window_Labels_Emit(window, list);
    if (!list.Items.empty()) Frame_Draw(list);
}
