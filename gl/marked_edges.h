// The marked edges of the body a project or workspace window shows: edges shared by more than two
// faces (kind 9001, red), edges of degenerate faces (9002, dark green), free edges of an open surface
// (9003, azure) and any other kind above 9000 (white; 9999, an edge without a face, never), each as a
// thick line and with a small lit cone pointing at it, so that a short defect stays visible. Drawn
// over every display mode, transparent or not, only while the body counts a defect.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/window_table.h"

#include <cstdint>

// Colour of an edge kind above 9000 (red, green, blue).
void Defect_Color(std::int32_t kind, std::uint8_t rgb[3]);

// For every marked edge whose view-transformed ends span an x-y box overlapping the window's View_Box:
// with option 'M' its defect colour, then its two vertices; with 'S' the two vertices in the current
// colour. Inside the caller's line block.
void GL_Model_Edges_One_Color(const Window_View& view, const Model& model, char option, Frame_List& list);

// A lit cone (triangles with normals) from the view point `base` to the view point `tip`, 12 slices,
// closed at the base by a disc; radii at the base and at the tip.
void GL_Cone_Glyph(const double base[3], const double tip[3], double base_radius, double tip_radius,
                   Frame_List& list);

// For every marked edge, a cone in its defect colour pointing at the edge's midpoint from the point
// 7 x Symbol_Size above it along the world y axis, base radius 0.3 x that distance; cones whose box
// misses the window's View_Box in x and y are left out.
void GL_Model_Edge_Arrows(const Window_View& view, const Model& model, char option, Frame_List& list);

// Nothing when the body counts no defect (nMulti, nNull and nOpen all 0) or is hidden. Else the
// lines with the depth test on at 3 x GL_Line_Width (back to GL_Line_Width after), then the cones lit
// without depth test, so they show also where the body hides the edge.
void Model_Draw_Marked_Edges(std::int32_t window, const Model& model, Frame_List& list);

// The body a project window (sub-kinds 30-41) or a workspace window (30-33) shows, through the kernel;
// symmetry planes and other kinds draw nothing.
void Window_Model_Draw_Marked_Edges(std::int32_t window, Frame_List& list);
