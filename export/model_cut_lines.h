// Section iso lines and flow lines into the hidden-line model: the section part of each body's iso
// record (the points and segments appended behind the body's own iso or flow lines) copied into HDN
// as coloured edges with their points as view vertices. Iso segments take the legend colour of the
// mean value of their ends, flow segments their own colour. For two-dimensional results the flow
// drivers copy the bodies' own flow lines in black instead.
//
// A body shown front-only (low half of its display word below 4 and high half at most 0) gets its
// section overlay only when the section faces the viewer. Drivers whose variable code or contour
// mode does not apply return at once; a body failing a check is skipped; nothing is reported.
#pragma once

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"

// Iso drivers: iso lines (contour mode 2) and iso surfaces (mode 3) of the shown variable.
void MODL_Cut_ISO_Lines(int window);
void MODL_Cut_ISO_Surfaces(int window);

// The section iso segments of one body (section record not read).
void MODL_Cut_ISO_Section(int window, const CUT_Section& section, const ISO_Record& iso, int L, int H);

// Flow drivers: flow lines (code 10) and flow surfaces (code 11).
void MODL_Cut_Flow_Lines(int window);
void MODL_Cut_Flow_Surfaces(int window);

// The own flow points and segments of one two-dimensional workpiece body, segments in black.
void MODL_Cut_Flow_Body_2D(int window, const Model& body, const ISO_Record& iso);

// The three-dimensional step of the flow drivers for one body: section segments in their own
// colours; for flow surfaces, with the cut-away view and "Show Only &Section Data", black becomes
// (0, 255, 255).
void MODL_Cut_Flow_Line_Of(int window, const CUT_Section& section, const ISO_Record& iso, int L, int H);
void MODL_Cut_Flow_Surface_Of(int window, const CUT_Section& section, const ISO_Record& iso, int L, int H);

// The two-dimensional branch of the flow drivers for every workpiece entry of the stage, without the
// test of the analysis kind.
void MODL_Cut_Flow_Lines_2D(int window);
void MODL_Cut_Flow_Surfaces_2D(int window);
