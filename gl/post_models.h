// The bodies of the result step a post-processing window shows: the workpieces, upper dies and lower
// dies of the step's stage (PST.PROC(JD), JD the low half of the step's stage word) with their faces,
// edges, contour colours, iso lines or surfaces, flow lines, vector arrows and number labels. The
// render pipeline draws it between switching the slice clip plane on and off, on screen and in
// picture exports alike.
//
// Nothing is drawn unless the step directory holds the current step, JD names a stage and the stage
// has entries. An entry is drawn when its kind is 30-33, 34-37 or 38-41 and its body lies within
// PST.WPCS, PST.UDIE or PST.LDIE; a negative display mode (low half of the display word) hides it.
// Display modes: 0-3 faces (2 with node points and outline edges in black, 3 with every mesh edge in
// black), 4 outline edges in the entry's colour, 5 every mesh edge (wireframe). The transparency half
// sends the faces to the opaque pass (0 and below) or the transparent pass (0 and above). Which style
// a body's faces take and which passes draw it depend on the shown variable code (|low half of
// PST.Variable|), the display state (PST.Contour_Display: 0 continuous, 1 banded, 2 iso lines, 3 iso
// surfaces), the section switches and, for dies, the die view (red in "Analysis Die").
//
// Depth order: for a three-dimensional result, and a two-dimensional one while the mirror display is
// on, the entries are drawn far to near: each entry's key is the largest view z of its body's turned
// box, the smallest double for an entry of another kind and 0 for one whose body is missing; equal
// keys keep list order. The order is an index array of the paint, of any length; the stage's list
// itself is never reordered by drawing, so pickers and commands see the list as the readers made it.
//
// Each pass emits into a frame list over a drawing order (positions from 1 in the stage's list) and
// switches back what it switched on: after the whole scene depth test, lighting, blending, polygon
// offset and 1-D texturing are off, depth writes on, shading flat, line width and point size the
// scale (GL_Line_Width), light 0 on and light 1 off.
#pragma once

#include "gl/frame_list.h"
#include "gl/stage_models.h" // Stage_Order
#include "model/records/post_record.h"

#include <cstdint>
#include <vector>

// The stage of the shown step, or nullptr when the step, the stage or its entries are missing.
const PST_Stage* PST_Shown_Stage();

// The drawing order of the shown stage's entries for this paint (see above); empty when nothing is
// shown or the window is not in the window table. Reads the records only.
Stage_Order PST_Order_Models(std::int32_t window);

// Sorts positions first..last (from 1) of `order` by rising key, keys moving with their positions,
// equal keys in their order; any length.
void PST_Sort_Models_By_Depth(std::vector<double>& keys, Stage_Order& order, std::int32_t first,
                              std::int32_t last);

// The section-drawing skip rule of the value passes (contour lines, iso surfaces, flow lines, flow
// surfaces, arrows): true while the slice slider is dragged, or while the slice is on and only its
// section data are shown.
bool PST_Section_Skip();

// The passes, each over `order`, in the order the scene runs them.
// Iso lines of the shown variable (display state 2) at twice the line width, in legend colours.
void PST_Draw_Contour_Lines(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Iso surfaces (display state 3), lit, then their lines at twice the width.
void PST_Draw_ISO_Surfaces(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Flow lines of the workpieces (code 10): the flow-line grid with its knots and markers for a
// two-dimensional result, the three-dimensional flow lines with the outline edges otherwise, at the
// width of the flow-line settings (positive: 1.5 x scale; 0 or negative: its magnitude when above 1).
void PST_Draw_Flow_Lines(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Flow surfaces of the workpieces (code 11) with their lines and markers.
void PST_Draw_Flow_Surfaces(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Arrows of the vector variables on the workpieces, and die-wear arrows (code 93) on the dies, lit and
// smooth; their length follows from the last workpiece body.
void PST_Draw_Vector_Glyphs(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Node numbers (low half of the label word above 0) and element numbers (high half 1 and above) in
// light grey; nothing at all, not even a state change, when no shown entry asks for numbers.
void PST_Draw_Labels(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Faces facing the viewer of the opaque bodies, pushed back by polygon offset, then node points and
// outline edges (Shade + Outline) and mesh edges (Shade + Mesh) in black.
void PST_Draw_Opaque_Bodies(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Faces of the transparent bodies without depth writes, each body's far side (front faces culled) and
// then its near side, each in its own block; then their outline and mesh edges in black.
void PST_Draw_Transparent_Bodies(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Mode 5: every mesh edge, in legend colours or the entry's colour.
void PST_Draw_Wireframe_Bodies(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Outline edges of mode 4, and of the bodies the shown variable draws as outlines only.
void PST_Draw_Outline_Bodies(std::int32_t window, const Stage_Order& order, Frame_List& list);

// The whole scene into a list: the depth order, then the passes above in their order.
void PST_Draw_Process_Models(std::int32_t window, Frame_List& list);
// The same drawn into the current context.
void PST_Draw_Process_Models(std::int32_t window);
