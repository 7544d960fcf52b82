// The section part of the iso records: after the sections of the shown bodies were cut (or their
// values refreshed) these passes append the flow lines, flow surfaces, contour lines and iso-surface
// lines that lie on the section faces behind each body's own lines, restarting that part first so
// that repeated updates never pile up lines. The section update runs all four, in this order.
//
// Each pass walks the shown entries of the shown step's stage (post/post_step_data.h) and hands body b
// of a kind to its kernel when section record b (CUT) and iso record b (ISO) of that kind exist.
//
// Flow lines: nothing while the section slider is dragged (PST.Cut_Slider_Code 5: the lines of the
//   last update stay). A 3-D result showing code 10 restarts every workpiece record and traces each
//   workpiece section (CUT_Body_Flow_Lines, post/section_line_kernels.h). A 2-D result showing 10 or
//   11 empties every workpiece record (the workpiece array first grown to PST.nWPCS) and, with the
//   mirror display on, fills it with the swept flow grid cut by the plane (CUT_Mirror_Flow_Lines_2D,
//   post/section_mirror_flow.h).
// Flow surfaces: 3-D results showing code 11, as the 3-D flow lines.
// Contour lines (display 2) and iso surfaces (display 3): nothing for the codes 5, 10 and 11 or in the
//   other display; the whole ISO module reset in any other display; else every record of the three
//   arrays restarted and, for codes with lines (not 90, 91, 94, 95, 106 to 111), the sections traced
//   (CUT_Body_Contour_Lines): workpieces for every code but 81, dies for 81 and 82.
#pragma once

void CUT_Section_Flow_Lines();
void CUT_Section_Flow_Surfaces();
void CUT_Section_Contour_Lines();
void CUT_Section_ISO_Surfaces();
