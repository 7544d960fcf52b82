// The titles of the flow lines (variable code 10) and flow surfaces (11) of the shown result, as the
// post view's heading and the drawing caption write them, always in English.
//
// A 3-D result (analysis kind 3 or -3) takes the shape of its flow-line settings (PST.Flow3D) and
// the directions switched on, in their order: "FLOW LINE: CYLINDER (RR & ZZ)", "FLOW SURFACE: SPHERE
// (THETA & PHI)". A 2-D result (kind 2 or -2) of plane strain (high half of PST.Kind 2) whose flow net
// is the rotational one (the cells and edges the reader lists, Setting GRID_NSEG or GRID_NCELL not 0)
// is "FLOW LINE: CIRCLE (RR & THETA)" or "FLOW SURFACE: CYLINDER (RR & THETA)"; any other 2-D result
// takes its grid word (PST.Flow2D.Options: low half 1 box, 2 boundary; high half 1 horizontal,
// 2 vertical, 3 both): "FLOW LINE: BOX (HORZ)", "FLOW SURFACE: CYLINDER BOUNDARY (HORZ & VERT)".
#pragma once

#include <string>

// The title of code 10 or 11 for the shown result; empty when the settings give none (no direction
// on, a switch neither 0 nor 1, an unknown shape or grid word, another analysis kind or code).
std::string PST_Flow_Variable_Title(int code);
