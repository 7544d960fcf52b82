// The selection pass of the document windows: the selection buffer into which the drawing layer
// records hits, and the name bases that tell which model a hit belongs to. An entity drawn in the
// selection pass carries the name base + the ordinal of its model (1 to 99); the first three bases
// serve workspace windows, the group from 2100 project windows, the group from 4100 pre-processing
// windows and the groups from 6100 and 8100 post-processing windows.
//
// The buffer is plain memory the drawing layer hands to the renderer; the render mode keeps the
// renderer's values of its render and selection modes.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

constexpr int PICK_BASES = 51;
constexpr std::int32_t PICK_RENDER = 7168; // normal drawing
constexpr std::int32_t PICK_SELECT = 7170; // selection pass

struct Pick_Module {
    // 1100, 1200, 1300, then four groups of twelve bases 100 apart: 2100 to 3200, 4100 to 5200, 6100
    // to 7200, 8100 to 9200.
    std::int32_t Base[PICK_BASES] = {};
    std::int32_t Render_Mode = PICK_RENDER; // PICK_SELECT once the buffer was sized for a selection pass
    std::int32_t nHit = 0;                  // hit records of the last selection pass
    Typed_Array<std::uint32_t> Buffer;      // the selection buffer, from 1
    std::int32_t nBuffer = 0;               // its length
};

extern Pick_Module Pick;

// Mode 0: the buffer released, nHit and nBuffer 0, the name bases set, render mode PICK_RENDER.
//
// Mode k > 0 sizes the buffer for a selection pass in document window k: n, the number of pickable
// entities (vertices + edges + triangles of each model) the window shows, gives nBuffer := 6n + 6;
// the buffer is resized to it keeping contents and the render mode becomes PICK_SELECT. A project
// window counts the symmetry plane (sub-kind 16), workpiece (30 to 33), upper die (34 to 37) or lower
// die (38 to 41) of its index; a workspace window (sub-kinds 30 to 33) the workspace model of its
// index; a pre-processing window the models of the current stage; a post-processing window the models
// of the shown step's stage (that stage becomes PST.JD), with the section of each workpiece while
// sections are shown. Ordinals outside their arrays add nothing; other kinds (and a window number
// without a record) count 0. A pre- or post-processing window without a stage to show sets nBuffer 0
// and leaves the buffer and the render mode alone.
//
// Negative modes change nothing. No log.
void Init_Module_Pick(int mode);
