// The slice scene of a post-processing window: what lies in the cutting plane, drawn after the clip
// plane is off again. PST_Draw_Sections decides from the post view's display settings which passes
// run, always in this order: the section caps (opaque, then transparent, each ending with the
// outlines) or the outlines alone; the arrow glyphs; the flow lines or flow surfaces of the
// workpieces; the contour lines of contour-line mode and of iso-surface mode.
//
// Nothing at all is drawn, and no state changes, while the section slider is dragged
// (PST.Cut_Slider_Code 5), without a valid current step, with the slice display off (low half of
// PST.Cut_Word not 1), or when no section record of the three CUT arrays has a face. Caps and flow
// passes need the step's stage with entries besides; glyphs and contour lines make their own tests.
//
// Caps by the shown code c (|low half of PST.Variable|), first row that holds:
//   c 10, 90, 91, 108 (flow lines, underfill, die contact, symmetry flags): opaque and transparent caps;
//   c 11 or 93, or iso-surface mode (PST.Contour_Display 3): the outline pass alone, under the depth
//     test, line width and point size back to GL_Line_Width and depth test off after it;
//   otherwise: opaque and transparent caps.
// Flow passes (c 10 lines at 1.5 x GL_Line_Width, c 11 surfaces at 2 x): for every shown workpiece
// entry within the workpiece count (PST.nWPCS for a two-dimensional result, CUT.nWPCS for a
// three-dimensional one) and the ISO workpiece count, in black: GL_Flow_Lines_2D for a
// two-dimensional result, else GL_Section_Flow_Lines or GL_Section_Flow_Surfaces; depth test on around
// them, off after, line width and point size back to GL_Line_Width.
//
// On return the depth test is off and line width and point size equal GL_Line_Width; the current
// colour is what the last pass set.
#pragma once

#include "gl/frame_list.h"
#include "gl/view_render.h"

#include <cstdint>

// Fills the list with the slice scene of window `window`.
void PST_Draw_Sections(std::int32_t window, Frame_List& list);

// Draws the slice scene into the current context (the window's projection set, clip plane off).
void PST_Draw_Sections(std::int32_t window);

// For tests and diagnostics: when set, PST_Draw_Sections calls the recorder with the name of each
// pass it runs (the cap, outline, glyph and contour routines, and each flow drawer per workpiece)
// before it runs it.
void PST_Set_Slice_Recorder(View_Pass_Recorder recorder);
