// Node and element numbers of a body written beside its nodes and at its face centres, through the
// frame list's selected font in the caller's current colour.
//
// A body without nodes, or whose turned box lies outside the window's View_Box in x and y, gets no
// labels. Option 'S' and 'M' draw the same (labels have no per-vertex colour); any other option draws
// nothing. An entity is labelled when its type word is at least 1, or at least 0 in the wireframe
// display mode (low half of Display_Word 5); a negative type never. There is no facing test: the
// caller's depth test decides whether a label on the far side shows. A label whose anchor falls
// outside the View_Box in x and y is dropped. Offsets are in label steps d = 1.5 x Symbol_Size.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <string>

// "N" + the node number (from 1) at the node moved d right, d/2 down and d toward the viewer.
void GL_Model_Node_Labels(const Window_View& view, const Model& model, char option, Frame_List& list);

// "E" + the element number at the face centre moved d/2 down and d toward the viewer: triangles from 1,
// then quadrilaterals from 1 (triangle 7 and quadrilateral 7 both read "E7").
void GL_Model_Element_Labels(const Window_View& view, const Model& model, char option, Frame_List& list);

// The text of a label: the prefix letter and the number in decimal, every digit, no blanks.
std::string Model_Label_Text(char prefix, std::int64_t number);
