// Emitters of the scene rendering that the stage passes and the tool overlays of a pre-processing
// window use beside the face and edge emitters (gl/model_faces.h, gl/model_edges.h): a body's nodes as
// points, its mesh edges for the wireframe display, and the coordinate
// frame of its stored box with the frame's labels and arrow heads.
//
// Like the other emitters they take every point through the window's View_Matrix (the point as the row
// (x, y, z, 1)) and append to the frame list; a body without nodes or whose turned box lies outside
// the window's View_Box in x and y emits nothing.
#pragma once

#include "gl/frame_list.h"
#include "gl/model_labels.h" // node and element numbers
#include "mesh/model_record.h"
#include "model/window_table.h"

#include <string_view>

// One vertex per node in use (Type above 0; every node when the body keeps no types), in the current
// colour; with face mode "CULL" only the nodes whose facing flag is 1. Only option 'S' emits. Into the
// open point block (one is opened when there is none).
void GL_Model_Node_Vertices(const Window_View& view, const Model& model, char option,
                            std::string_view face_mode, Frame_List& list);

// The wireframe: both ends of every mesh edge (kind 1 and above, not 9999), each end in the current
// colour (the colour per vertex). Only option 'S' emits. Into the open line block.
void GL_Model_Edge_Vertices_Colored(const Window_View& view, const Model& model, char option,
                                    Frame_List& list);

// The coordinate frame of the body's stored box: centre at the box centre, half-axes of length the
// mean of the box's three sides, x red, y green, z blue. GL_Frame_Axes draws the positive halves solid
// and the negative halves stippled (factor 4, pattern 0xAAAA; stipple off after); GL_Frame_Axis_Labels
// writes "+X", "+Y", "+Z", "-X", "-Y", "-Z" at the axis ends through the selected font;
// GL_Frame_Axis_Arrows puts a lit cone of length 0.075 and radius 0.0225 of the half-axis at each
// positive end (the caller switches lighting). The current colour is left at the z axis's blue.
void GL_Frame_Axes(const Window_View& view, const Model& model, Frame_List& list);
void GL_Frame_Axis_Labels(const Window_View& view, const Model& model, Frame_List& list);
void GL_Frame_Axis_Arrows(const Window_View& view, const Model& model, Frame_List& list);
