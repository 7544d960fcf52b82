// Identifiers of the profiles of a DXF drawing and the click tools of the DXF window. Every profile
// of DXF.Model carries an identifier (Model.Profile.ID) that orders the stages and names the reference
// profile (the one numbered 0). The user numbers the profiles by their position on the drawing (columns
// left to right, or mirrored, each column top to bottom) or by clicking them in the wanted order; the
// same window deletes a clicked profile or edits its offset.
//
// DXF.Tool_Mode is the window's click tool, two signed 16-bit halves: the low half the mode (1 number
// from 0, 2 number from 1, 3 and 4 the same in mirrored order, 5 delete, 6 offset), the high half the
// next identifier of a click sequence, which the position numberings read as their base (0: from 0,
// anything else: from 1). Every rule reads a profile's bounding box from its Range (xmin, xmax, ymin,
// ymax); profiles 1 .. DXF.nModel are in use.
//
// The click tools take the DXF window's record (client rectangle Client_Area, Viewport, View_Box) and the
// packed mouse position of the click (x in the low 16 bits, y from the top in the high 16 bits, both
// signed), and report through `changed` whether the window has to be drawn again.
#pragma once

#include "model/shell/window_table.h"

#include <cstdint>
#include <functional>

// The halves of DXF.Tool_Mode, and the word made from them.
std::int16_t DXF_Tool_Mode_Low();
std::int16_t DXF_Tool_Mode_High();
void DXF_Set_Tool_Mode(std::int16_t mode, std::int16_t next);

// The import's display defaults of profile i = 1 .. nModel: blank name, name flag 0, display mode 1
// opaque, no labels, basic colour i mod 49 (1 for 0) with the colour module's alpha byte.
void Profile_Set_Display();

// Numbers every profile by position, columns from left to right: profiles whose x-ranges overlap
// (touching counts, through other members too) form a column, columns run by the centre of their
// x-interval and each column from top to bottom by the centre of the profile's own y-range. Base 0
// gives ID = place - 1 and tool word (1, 0), any other base ID = place and (2, 1). Clears every Picked.
void Profile_Sort_Left_To_Right();

// The "Mirror ID" command: in mode 3 or 4 it switches the mirrored order off again
// (Profile_Sort_Left_To_Right); otherwise it numbers with the columns from right to left, base 0 giving
// ID = place - 1 and (3, 0), any other base ID = place and (4, 1). Either way a new click sequence
// starts, so every Picked flag is cleared.
void Profile_Sort_By_Position();

// "Set ID from 0" (first 0) and "Set ID from 1" (first 1): shifts the identifiers so that the smallest
// absolute value becomes first and clears every Picked flag (nothing to shift without profiles), then
// rebuilds the stage table (Profile_Renumber). The tool word is the caller's.
void Profile_Shift_IDs(std::int32_t first);

// The pick step of every click tool: the first profile in array order whose bounding box holds the
// clicked point, 0 for none. A click outside the client rectangle picks nothing; otherwise the view's
// Mouse becomes (x, bottom - y), the pixel that is mapped into the view box. skip_picked passes over
// the profiles whose Picked flag is 1.
std::int32_t DXF_Pick_Profile(Window_View& view, std::int32_t mouse, bool skip_picked = false);

// Click numbering (tool modes 1 to 4): the clicked profile takes the next identifier and is marked
// picked; the profiles not yet picked whose identifiers were at most its old one move up by one, so the
// identifiers stay a permutation. When the sequence has run through every profile it starts again
// (flags cleared, next 0 or 1). While a sequence is under way (next not 0) picked profiles cannot be
// clicked again. changed = 1 when an identifier was given.
void Profile_Pick_Next_ID(Window_View& view, std::int32_t mouse, std::int32_t& changed);

// Delete tool (mode 5): after a click on a profile (and only when a document window exists) the DXF
// window is repainted, changed = 1, and the user is asked "Are you sure you want to delete 'ID = n' ?"
// (Yes, No, Cancel). Yes removes the profile and closes the gap in the identifiers behind it. The stage
// table follows at the next change of the identifiers.
void Profile_Delete_Picked(Window_View& view, std::int32_t mouse, std::int32_t& changed);

// Offset tool (mode 6): a click on a profile puts its identifier and offset into DXF.Offset_ID and
// DXF.Offset_Value and, when a document window exists, repaints the DXF window and opens the offset
// dialog; when the dialog is confirmed the profile takes DXF.Offset_Value and changed = 1.
void DXF_Pick_Offset(Window_View& view, std::int32_t mouse, std::int32_t& changed);

// The DXF window while the import dialog is open: the last record of MDI_Table. The user interface
// installs what repaints document window id at once (invalidate and update) and what runs the offset
// dialog modally, returning 1 when it was confirmed and 0 otherwise. An empty function removes a sink;
// without a dialog sink the offset tool opens nothing and changes nothing.
void DXF_Set_Repaint_Sink(std::function<void(std::int32_t id)> sink);
void DXF_Set_Offset_Dialog_Sink(std::function<int()> sink);

// Repaints the DXF window (the last document window); nothing while there is none.
void DXF_Repaint_Window();
