// The selection pass of the document windows: the selection buffer into which the drawing layer
// records hits, and the object codes (Pick_Object_Code) that tell which kind of entity a hit is. The
// first three codes serve workspace windows (nodes, edges, faces), the group from 2100 project
// windows, the group from 4100 pre-processing windows and the groups from 6100 (bodies) and 8100 (cut
// sections) post-processing windows; in a group of twelve, 100 apart, k = 0, 1, 2 are the nodes,
// edges and faces of workpieces, 3 to 5 of upper dies, 6 to 8 of lower dies, 9 to 11 of symmetry
// planes.
//
// Every pickable entity is drawn under three names: its object code, the number of its model (from
// 1, in the array of its kind) and its number within the model (node, edge or face number from 1; a
// quadrilateral follows the triangles: quadrilateral q is face T3.nFace + q). A hit record in the
// buffer is therefore six words:
//     3 (the name count), zmin, zmax, object code, model number, entity number
// zmin and zmax are the nearest and farthest window depth of what was hit, scaled from 0 .. 1 to
// 0 .. 2^32 - 1. Records follow in the order the entities were drawn. Hits of something drawn
// outside any entity carry the single name 0 (a record of four words: 1, zmin, zmax, 0).
//
// The buffer is plain memory the drawing layer hands to the renderer; the render mode keeps the
// renderer's values of its render and selection modes.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

constexpr int PICK_BASES = 51;
constexpr std::int32_t PICK_RENDER = 7168; // normal drawing
constexpr std::int32_t PICK_SELECT = 7170; // selection pass
// First codes of the blocks; Pick_Object_Code(block, k) is the code of group k (0 to 11) of a block,
// k = 2 the workpiece faces, 5 upper-die faces, 8 lower-die faces, 11 symmetry-plane faces.
constexpr std::int32_t PICK_WORKSPACE_FACES = 1300;
constexpr std::int32_t PICK_PROJECT = 2100;
constexpr std::int32_t PICK_PREPROCESSING = 4100;
constexpr std::int32_t PICK_POST_BODIES = 6100;
constexpr std::int32_t PICK_POST_SECTIONS = 8100;
constexpr std::int32_t Pick_Object_Code(std::int32_t block, int k) { return block + 100 * k; }
constexpr int PICK_NAMES = 3;        // names of a pickable entity
constexpr int PICK_RECORD_WORDS = 6; // words of its hit record

struct Pick_Module {
    // 1100, 1200, 1300, then four groups of twelve bases 100 apart: 2100 to 3200, 4100 to 5200, 6100
    // to 7200, 8100 to 9200.
    std::int32_t Base[PICK_BASES] = {};
    std::int32_t Render_Mode = PICK_RENDER; // PICK_SELECT once the buffer was sized for a selection pass
    std::int32_t nHit = 0;                  // hit records of the last selection pass
    Typed_Array<std::uint32_t> Buffer;      // the selection buffer, from 1
    std::int32_t nBuffer = 0;               // its length
    std::int32_t Viewport[4] = {};          // viewport (x, y, width, height) of the last selection pass
};

extern Pick_Module Pick;

// Mode 0: the buffer released, nHit and nBuffer 0, the name bases set, render mode PICK_RENDER.
//
// Mode k > 0 sizes the buffer for a selection pass in document window k: n, the number of pickable
// entities (vertices + edges + triangles + quadrilaterals of each model) the window shows, gives nBuffer :=
// 6n + 6 (one hit record per entity at most, and one more); the buffer is resized to it keeping contents (new
// words are left unset: a pass writes every word it reports, and a large buffer is not touched before) and
// the render mode becomes PICK_SELECT. A project window counts the symmetry plane (sub-kind 16), workpiece
// (30 to 33), upper die (34 to 37) or lower die (38 to 41) of its index; a workspace window (sub-kinds 30 to
// 33) the workspace model of its index; a pre-processing window the models of its stage (its index; the
// current stage PRE.JD when the index names none); a post-processing window the models of the shown step's
// stage (that stage becomes PST.JD), with the section of each workpiece while sections are shown. Ordinals
// outside their arrays add nothing; other kinds (and a window number without a record) count 0. A pre- or
// post-processing window without a stage to show sets nBuffer 0 and leaves the buffer and the render mode
// alone.
//
// Negative modes change nothing. No log.
void Init_Module_Pick(int mode);

// Grows the buffer to at least `words` entries (keeping its contents), for a selection pass to be
// repeated after an overflow; nBuffer follows. A smaller or equal `words` changes nothing.
void Pick_Grow_Buffer(std::int64_t words);
