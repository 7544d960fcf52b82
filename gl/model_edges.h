// Edges of the bodies a document window shows, in each body's colour (the quick frame of a mouse drag
// and the edge pass of the project and workspace scenes), the edge emitters they use, and the overlay
// of the DXF module's profiles over a project or workspace window: outlines, points, edges, point
// numbers and a marker sphere at the selected point (model/shell/selected_point.h).
//
// The node and edge emitters append view-transformed vertices (the point as the row (x, y, z, 1)
// through the window's View_Matrix) to the open point or line block of a frame list (one is opened
// when there is none), in the list's current colour. They take option 'S' (single colour) and 'M'
// (multi-colour); any other letter emits nothing. A body without nodes or whose turned box misses the
// window's View_Box emits nothing; then each node must lie in the view rectangle, and each edge's x-y
// box must meet it (an edge crossing the window with both ends outside is drawn), each side of the
// rectangle widened by EPS_R8. Face mode "CULL" (trailing blanks ignored) keeps only the items whose
// facing flag is 1, so with flags never computed nothing is drawn; any other word keeps them all.
// Edges naming a node outside 1 .. nXYZ are left out.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <string_view>

// One vertex per drawable node: Type above 1 and not 9999 (boundary nodes; nodes without a stored
// type are not drawn). 'S' and 'M' emit the same.
void GL_Model_Node_Vertices(const Window_View& view, const Model& model, char option,
                            std::string_view face_mode, Frame_List& list);

// The outline edges: Type 2 and above, not 9999 (ordinary edges of Type 1 are not drawn). 'S' and 'M'
// emit the same.
void GL_Model_Edge_Vertices(const Window_View& view, const Model& model, char option,
                            std::string_view face_mode, Frame_List& list);

// The whole mesh: Type 1 and above, not 9999. In a window of a two-dimensional analysis
// (Window_View_Is_2D) every such edge is drawn whatever the face mode. 'S' and 'M' emit the same.
void GL_Model_Outline_Vertices(const Window_View& view, const Model& model, char option,
                               std::string_view face_mode, Frame_List& list);

// The whole mesh (Type 1 and above, not 9999) without facing test. 'S': in the current colour. 'M':
// each end in the legend colour of its node's result value (R1.Val1; Result_Value_To_Color, the
// body's colour when there is no legend), the edges at nodes without a value left out; the current
// colour is left at that of the last end emitted.
void GL_Model_Edge_Vertices_Colored(const Window_View& view, const Model& model, char option,
                                    Frame_List& list);

// The outline edges ("NONE": front and back) of every body window `window` shows, in the body's colour:
// project window the one body of its sub-kind and index, workspace window its body (sub-kinds 30-33),
// pre-processing window every entry of its stage, post-processing window every entry of the stage of
// the current step (dies red while "Analysis Die" is chosen), stage window every DXF profile. Hidden
// bodies and entries and indexes beyond their arrays draw nothing; other kinds draw nothing.
void View_Draw_Model_Edges(std::int32_t window, Frame_List& list);

// The DXF profiles over the window's scene, in four passes: outlines and points of each profile; the
// profiles' edges at 1.25 x GL_Line_Width (line width and point size back to GL_Line_Width after);
// point numbers; the marker at the selected point in red, lit.
void Profile_Overlay_Draw(std::int32_t window, Frame_List& list);

// The closed outline of one profile (point i to i + 1, the last back to the first) as lines inside the
// caller's line block, black on the flat background and white on the shaded one; the segments at the
// selected point P = Selected_Point + 1 after the others, in red. A segment whose x-y box misses the
// window's View_Box is left out.
void Profile_Draw_Lines(std::int32_t window, const Model& profile, Frame_List& list);

// Every point but P, then P last, inside the caller's point block, in the contrast colour.
void Profile_Draw_Points(std::int32_t window, const Model& profile, Frame_List& list);

// The point numbers (from 1) beside the points, offset by 2 x Symbol_Size in x and y, at the font
// height floor(13 x scale) in the contrast colour; P at floor(16 x scale) in red.
void Profile_Draw_Labels(std::int32_t window, const Model& profile, Frame_List& list);

// A lit sphere of radius 1.5 x Symbol_Size at point P in the current colour, when a point is selected
// and P lies within the profile.
void Profile_Draw_Marker(std::int32_t window, const Model& profile, Frame_List& list);
