// The scene of a pre-processing window (kind -1): the workpieces and dies of its stage, drawn in depth
// order, at most one tool overlay, and the direction arrows of the dies.
//
// The depth order is worked out afresh for every paint in a three-dimensional project: each entry's
// key is the largest view z of its body's turned box (0 for an entry without a body), and the entries
// are drawn by rising key, the farthest first, equal keys in list order. The order lives in an index
// array of the paint; the stage's list itself (PRE.PROC) is never reordered by drawing, so the order
// that pickers, commands and file writers see does not depend on the last view. A two-dimensional
// project draws in list order.
//
// The overlay is chosen by a fixed priority, the first open tool deciding even when its window test
// then fails: the symmetry-plane dialog (its planes, in the window it was opened for), stroke-control
// picking (its nodes, and in a 2-D project the node loops, in its window), the measuring tool, the
// centering tool and the positioner (those two after the frames of the selected bodies).
#pragma once

#include "gl/frame_list.h"
#include "gl/stage_models.h"

#include <cstdint>
#include <vector>

// The drawing order of window `window`'s stage entries for this paint (see above); empty when the
// window shows no stage or an empty one. Reads the records only.
Stage_Order PRE_Order_Models(std::int32_t window);

// Sorts positions first..last (from 1) of `order` by rising key, keys[i - 1] belonging to order[i - 1]
// and moving with it; equal keys keep their order. Any length.
void PRE_Sort_Models_By_Key(std::vector<double>& keys, Stage_Order& order, std::int32_t first,
                            std::int32_t last);

enum class PRE_Overlay : std::uint8_t { None, Symmetry_Planes, Stroke, Measure, Centering, Positioner };

// The tool overlay window `window` gets.
PRE_Overlay PRE_Scene_Overlay(std::int32_t window);

// Every plane of PRE.SYMM in yellow: lit faces from both sides ("SAME"), then their outline edges.
void PRE_Symmetry_Planes_Emit(std::int32_t window, Frame_List& list);
// Stroke control: node loops and points in a 2-D project, the points in a 3-D one.
void PRE_Stroke_Overlay_Emit(std::int32_t window, Frame_List& list);
// The direction arrow (GL_Direction_Arrow) of every upper and lower die of the stage with a body, in
// `order`, hidden dies included.
void PRE_Die_Arrows_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list);

// The whole scene: depth order, the stage passes, the overlay, the die arrows.
void PRE_Scene_Emit(std::int32_t window, Frame_List& list);

void PRE_Draw_Symmetry_Planes(std::int32_t window);
void PRE_Draw_Stroke_Overlay(std::int32_t window);
void PRE_Draw_Die_Arrows(std::int32_t window);
void PRE_Draw_Scene(std::int32_t window);
