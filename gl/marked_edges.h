// The marked edges of the body a project or workspace window shows: edges shared by more than two
// faces (kind 9001, red), edges of degenerate faces (9002, dark green), free edges of an open surface
// (9003, azure) and any other kind above 9000 (white; 9999, an edge without a face, never), each as a
// thick line and with a small lit cone pointing at it, so that a short defect stays visible. Drawn
// over every display mode, transparent or not, only while the body counts a defect.
#pragma once

#include "gl/arrow_glyphs.h" // GL_Cone_Glyph
#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <cstdint>

// Colour of an edge kind above 9000 (red, green, blue).
void Defect_Color(std::int32_t kind, std::uint8_t rgb[3]);

// For every marked edge whose view-transformed ends span an x-y box overlapping the window's View_Box:
// with option 'M' its defect colour, then its two vertices; with 'S' the two vertices in the current
// colour. Inside the caller's line block.
void GL_Model_Edges_One_Color(const Window_View& view, const Model& model, char option, Frame_List& list);

// For every marked edge (options 'S' and 'M' alike), a lit cone (GL_Cone_Glyph) in its defect colour
// with its tip at the edge's midpoint M and its base at Q = M + 7 Symbol_Size along the body's y axis,
// towards the viewer: downwards when the view turns the body's +y away from the viewer (view z of
// (0, 1, 0) not positive). Base radius 0.3 x 7 Symbol_Size. A cone goes when the x-y box of the view
// points of Q and M overlaps the window's View_Box.
void GL_Model_Edge_Arrows(const Window_View& view, const Model& model, char option, Frame_List& list);

// Nothing when the body counts no defect (nMulti, nNull and nOpen all 0) or is hidden. Else, with the
// current colour set to (255, 200, 200) (each edge and cone then takes its defect colour), the lines with the
// depth test on at 3 x GL_Line_Width (back to GL_Line_Width after), then the cones lit without depth test, so
// they show also where the body hides the edge.
void Model_Draw_Marked_Edges(std::int32_t window, const Model& model, Frame_List& list);

// The body a project window (sub-kinds 30-41) or a workspace window (30-33) shows, through the kernel;
// symmetry planes and other kinds draw nothing.
void Window_Model_Draw_Marked_Edges(std::int32_t window, Frame_List& list);
