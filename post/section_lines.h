// The section part of the iso records: after the sections of the shown bodies were cut (or their
// values refreshed) these passes append the flow lines, flow surfaces, contour lines and iso-surface
// lines that lie on the section faces behind each body's own lines, restarting that part first so
// that repeated updates never pile up lines.
#pragma once

void CUT_Section_Flow_Lines();
void CUT_Section_Flow_Surfaces();
void CUT_Section_Contour_Lines();
void CUT_Section_ISO_Surfaces();
