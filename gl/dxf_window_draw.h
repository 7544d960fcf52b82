// The picture of the DXF window: the profiles made from a DXF drawing (faces in their colours, boxes,
// identifier labels with their offsets), the stage columns with their separators and labels, and the
// lines and arcs that no profile took (open lines in the contrast colour, open arcs yellow, a red ball
// at each loose end), so that the user sees which outlines were found, how they are numbered and
// staged, and where a drawing is still open. Reads the DXF record and the window's record, changes
// neither.
//
// The contrast colour is black on the flat background (background option 1), else white. Sizes come
// from Symbol_Size, which the caller has computed for this window (View_Pixel_Scale).
#pragma once

#include "gl/frame_list.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <string>

// Appends the DXF window's picture of document window `window` to `list`; nothing for a window number
// outside MDI_Table or a window of another kind than MDI_KIND_DXF.
void DXF_Profile_Draw(std::int32_t window, Frame_List& list);

// Draws the same into the current OpenGL context, through a frame list of its own.
void DXF_Profile_Draw(std::int32_t window);

// The open lines and arcs and their loose ends; the last step of DXF_Profile_Draw.
void DXF_Draw_Open_Entities(const Window_View& view, Frame_List& list);

// The label of a profile: its identifier, and " (offset)" with the offset in five decimals without
// trailing zeros when the offset is at least EPS_R8: "3 (1.5)".
std::string DXF_Profile_Label(std::int32_t id, double offset);

// Segments drawn for an open arc of sweep `sweep` (radians) and radius r in a drawing of reference
// size d: the nearest integer of sweep in degrees x r / d x 10, within 1 .. 360 (1 when d is 0).
int DXF_Open_Arc_Segments(double sweep, double r, double d);

// Extent (xmin, xmax, ymin, ymax, through the window's view) of everything the DXF window shows:
// profile boxes, stage boxes with their labels under them (their height taken at `per_pixel` view
// units a pixel), and every line and arc of the drawing. False when there is nothing.
bool DXF_View_Extent(const Window_View& view, double box[4], double per_pixel);
