// The passes that draw the workpieces and dies of a pre-processing window's stage, over the stage's
// whole model list, in the order the pre-processing scene calls them: labels, opaque faces with their
// outlines and meshes, transparent faces with theirs, wireframes (display mode 5), outline-only
// bodies (display mode 4) and the box around the selected bodies.
//
// The stage is PRE.PROC(JD), JD being the window's Index. An entry is drawn when its kind is 30-33
// (PRE.WPCS), 34-37 (PRE.UDIE) or 38-41 (PRE.LDIE) and its number lies within that array's count;
// a negative display mode (low half of the display word) hides it from every pass. Display modes:
// 0 and 1 faces; 2 faces with nodes and outline edges in black; 3 faces with every mesh edge in black;
// 4 the outline edges in the entry's colour; 5 every mesh edge in the entry's colour (wireframe);
// 6 and above nothing but labels. Transparency (high half) of the face modes 0-3: above 0 the
// transparent pass draws the body, below 0 the opaque pass, 0 both.
//
// Each pass has an emitter that appends to a frame list, walking the entries in a drawing order: the
// positions (from 1) in the stage's list, as the scene's depth ordering gives them
// (gl/pre_scene.h); the records themselves are never reordered. A pass whose window is not a valid
// stage window, or whose stage has no entries, emits nothing at all. Every pass leaves depth test,
// lighting, blending and polygon offset off and depth writes on, as it found them.
#pragma once

#include "gl/frame_list.h"
#include "model/records/preprocessor_module.h"

#include <cstdint>
#include <vector>

// Positions (from 1) of a stage's entries in the order they are drawn.
using Stage_Order = std::vector<std::int32_t>;

// The stage window `window` shows: PRE.PROC(JD) with JD its Index, or nullptr when the id names no
// window, JD lies outside 1..PRE.nPROC or the stage has no entries (nMODL below 1).
const PROC* PRE_Window_Stage(std::int32_t window);

// The entries of a stage in list order: 1..n, n = nMODL bounded by the list's extent.
Stage_Order PRE_List_Order(const PROC& stage);

// Light grey of node and element numbers, black of the outlines and meshes over faces, light grey of
// the stage box.
constexpr std::uint8_t PRE_LABEL_GREY = 229;
constexpr std::uint8_t PRE_BOX_GREY = 200;

// Node numbers (low half of the label word above 0) and element numbers (high half above 0) of every
// shown entry, in light grey, depth-tested, at the font height floor(10 x text scale) (the print font
// in a picture). Nothing at all when no shown entry asks for numbers.
void PRE_Labels_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Faces of modes 0-3 with transparency 0 or below, lit, pushed back by polygon offset, only those
// facing the viewer ("CULL"); then nodes and outline edges of mode 2 and mesh edges of mode 3, facing
// the viewer, in black.
void PRE_Opaque_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Faces of modes 0-3 with transparency 0 or above, blended in the entry's four colour bytes without
// depth writes: the far side (front faces culled), then the near side (back faces culled); then the
// mode 2 and mode 3 lines in black over the whole body ("NONE"), the hidden ones too.
void PRE_Transparent_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Mode 5: every mesh edge in the entry's colour.
void PRE_Colored_Edges_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list);
// Mode 4: the outline edges (front and back) in the entry's colour.
void PRE_Outline_Edges_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list);
// A light grey box around the stored boxes of the shown, selected entries (Select not 0: the in-use
// flag of the stage list) with nodes, padded by 1 % of its largest side; nothing when none.
void PRE_Stage_Box_Emit(std::int32_t window, const Stage_Order& order, Frame_List& list);

// The passes drawn on their own, in list order, into the current context.
void PRE_Draw_Labels(std::int32_t window);
void PRE_Draw_Opaque(std::int32_t window);
void PRE_Draw_Transparent(std::int32_t window);
void PRE_Draw_Colored_Edges(std::int32_t window);
void PRE_Draw_Outline_Edges(std::int32_t window);
void PRE_Draw_Stage_Box(std::int32_t window);
