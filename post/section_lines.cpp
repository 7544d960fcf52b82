#include "post/section_lines.h"

// Nothing is appended until the section line kernels exist.
void CUT_Section_Flow_Lines() {}
void CUT_Section_Flow_Surfaces() {}
void CUT_Section_Contour_Lines() {}
void CUT_Section_ISO_Surfaces() {}
