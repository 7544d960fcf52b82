// The stored direction of a body (a die's rotation axis: the two reference points at the start of
// its Model record) as an arrow over the scene. Points go through the window's View_Matrix on the
// processor; the arrow is appended to the frame list.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"

#include <cstdint>

// An arrow from Ref_P1 along Ref_P2 - Ref_P1: a shaft line of length s / 20 at twice GL_Line_Width
// (back to GL_Line_Width after) and a lit cone head of another 20 %, s being the sum of the three
// sides of the body's stored box, in the contrast grey of the window (Tool_Contrast_Grey). Nothing for
// a window outside the table, a body without nodes or outside the view (GL_Model_In_View), or
// reference points less than 0.001 apart.
void GL_Direction_Arrow(std::int32_t window, const Model& model, Frame_List& list);
