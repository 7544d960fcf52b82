// Section geometry into the hidden-line model: the cut surface of each body of the shown stage (its
// section record) copied into HDN for one stage model entry at a time: the section vertices in the
// window's view coordinates, the section faces that face the viewer as occluders (no colour) and the
// drawn section lines as coloured edges (black for workpieces and for dies under "Analysis Die", the
// entry's colour for dies otherwise).
//
// Numbering: section vertex i becomes HDN vertex base + i, base being HDN.V3.nXYZ when
// MODL_Cut_Add_Section runs for the entry; MODL_Cut_Add_Vertices must follow it with nothing appending
// vertices between. Every growth of an HDN list is exact. Failed checks skip the entry silently; the
// only other output is the two log lines of MODL_Cut_Add_Vertices.
#pragma once

#include "model/records/cutting_planes.h"

#include <cstdint>
#include <string_view>

// Appends the section vertices of entry k of the stage (hidden entries, other kinds and bodies past
// the post module's count skipped), after the log lines "MODL_CUT.V3.nXYZ <count>" and
// "HDN.V3.nXYZ <count before>".
void MODL_Cut_Add_Vertices(int window, int stage, int k);

// Appends the section faces and lines of entry k: the face passes for the flow-line and smooth codes
// and the ordinary display, only the lines for code 11 or 93 and in iso-surface mode. Where both face
// passes apply, each face and line of the entry is added once.
void MODL_Cut_Add_Section(int window, int stage, int k);

// The face passes on their own: facing section faces of entries whose display word's high half is
// at most 0 (Neg) or at least 0 (Pos), then the entry's section lines; each pass checks the step, the
// stage and the shown variable and contour mode first.
void MODL_Cut_Section_Neg(int window, int stage, int k);
void MODL_Cut_Section_Pos(int window, int stage, int k);

// The line pass of entry k alone, with its entry checks.
void MODL_Cut_Section_Edges(int stage, int k);

// The steps for a given section record: vertices (with the log lines), the drawn lines in one colour
// (3 bytes) and the active faces (under face mode "CULL" only those facing the viewer).
void MODL_Cut_Add_Vertices_Of(int window, const CUT_Section& section);
void MODL_Cut_Add_Edges_Of(const CUT_Section& section, const std::uint8_t* color);
void MODL_Cut_Add_Faces_Of(const CUT_Section& section, std::string_view face_mode);

// The three sides of every section face whose active value is not negative, as black edges numbered
// from HDN.V3.nXYZ, for entry k (not hidden; workpiece unless the code is 81, dies unless it is 80;
// with a non-zero section count).
void MODL_Cut_Face_Outlines(int stage, int k);
void MODL_Cut_Face_Outlines_Of(const std::uint8_t* color, const CUT_Section& section);
