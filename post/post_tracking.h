// Point tracking of 2-D forming results: material points picked on the workpiece (PST.Track) are
// attached to the cells of the shown step's flow net (PST.Flow2D) and then ride with their cells
// through every step read afterwards.
//
// The flow net comes in two forms (gl/flow_grid_common.h): a lattice of nI x nJ intervals whose
// knot (i, j) is point (j - 1)(nI + 1) + i, or cells of four points (List1, nCell) with their
// segments (List2, nSeg). A cell is a quadrilateral of four net points: lattice cell (U, V),
// U = 2 .. nI + 1, V = 1 .. nJ, has the corners N1 = (V - 1)(nI + 1) + U - 1, N2 = N1 + 1,
// N3 = V (nI + 1) + U, N4 = N3 - 1. A net point whose |x| exceeds 999999 is absent in the step.
//
// Per tracked point: Location (the cell word, two signed 16-bit halves; 0 = not located; a lattice
// cell as (U, V), a listed cell c as (c, c)), Point_Real (its natural coordinates u, v in the cell)
// and Point (x, y, z in the shown step; x = 9999999.0 where the cell cannot place it). A cell word
// holds numbers up to 32767: a cell beyond cannot take a point.
//
// The cells are searched in their order (lattice row by row, listed cells by number); the first cell
// that contains a point takes it. A bucket grid over the cells' boxes answers each point from the
// cells near it, with the same answer as testing every cell in order.
#pragma once

#include "model/records/flow_lines.h"

#include <cstdint>
#include <string>

// x of a tracked point that its cell cannot place in the shown step.
constexpr double TRACKING_UNPLACED_X = 9999999.0;

// How the pass searches the cells: through the bucket grid, or every cell for every point (kept to
// measure the bucket grid against).
enum class Tracking_Search { Buckets, Every_Cell };

// The tracking pass (Tracking_Locate_Points): attaches every tracked point to the cell of `flow`
// that contains its (x, y), storing the cell word, its natural coordinates and the position the cell
// gives at them (z from the corners). A point in no cell is first moved onto the net: onto the
// nearest cell of a lattice (for every point, however far), or onto the nearest segment of listed
// cells; a point that still finds no cell is removed from the list, the others keep their order.
// Shows "Point Tracking..." through the progress hook. Returns the number of points removed; nothing
// happens (0) for an empty list or a net without points.
std::int32_t Tracking_Locate_Points(const PST_Flow_2D& flow, PST_Track& track,
                                    Tracking_Search search = Tracking_Search::Buckets);

// The tracked points in a newly read step (Tracking_Update_Step_2D's work): every point's position
// becomes its stored (u, v) applied to its cell's corners in `flow`; a point whose cell does not exist
// in the net or has no present corner gets x = 9999999.0 (y and z stay). Cell words and natural
// coordinates stay; no point is removed.
void Tracking_Move_Points(const PST_Flow_2D& flow, PST_Track& track);

// What the Tracking command did.
enum class Tracking_Run_Result {
    Located,   // the points were attached to the shown step's flow net
    Discarded, // a die analysis, or no result file: every point was released
    Nothing,   // no step shown, or not a 2-D forming result: nothing changed
};

// The Tracking command of the point-tracking dialog (Tracking_Run): for a 2-D forming result opens
// the shown result file read-only, reads the shown step's flow net into PST.Flow2D, closes the file
// and runs the pass; points that could not be attached are named in an information box ("... were
// removed"). A die structural analysis, a missing or unopenable result file release every point and
// refresh the post view. `removed` (out) the number of points removed.
Tracking_Run_Result Tracking_Run(std::int32_t& removed);

// The states the tracking dialog keeps in PST.Track.Dialog_State (the pick keeps the type and the
// segment ends in Tracking_Pick, model/tools/tracking_pick.h).
constexpr int TRACKING_STATE_OPEN = 0;     // 1 while the dialog exists (the 2-D reader reads it)
constexpr int TRACKING_STATE_FIXED = 1;    // 0 "Moving" checked, else "Fixed"; nothing sets it
constexpr int TRACKING_STATE_SEGMENTS = 2; // the count arrows' value, 1 .. 100; 0 until first used

// True when some point was added after the last tracking pass (its cell word has a zero low half).
bool Tracking_Has_Unlocated_Points(const PST_Track& track);

// False for a 3-D forming result (an analysis kind other than 2, -2 and -3): its points are marked
// where they were picked but follow no step, so Tracking has nothing to do and Close nothing to ask.
bool Tracking_Follows_Steps();

// The texts of the tracking dialog and its messages in the current language: the dialog's own texts
// (caption to Reset) read in English but in Korean, its messages in every language.
enum Tracking_Text_Id : int {
    TRACKING_TEXT_CAPTION,
    TRACKING_TEXT_PICK_GROUP,
    TRACKING_TEXT_SHOW_GROUP,
    TRACKING_TEXT_TYPE_GROUP,
    TRACKING_TEXT_ADD,
    TRACKING_TEXT_MOVING,
    TRACKING_TEXT_FIXED,
    TRACKING_TEXT_LINES,
    TRACKING_TEXT_GRAPH,
    TRACKING_TEXT_TRACKING,
    TRACKING_TEXT_CLOSE,
    TRACKING_TEXT_ADVANCED,
    TRACKING_TEXT_RESET,
    TRACKING_TEXT_CLOSE_CHECK, // the question of Close while points are not located
    TRACKING_TEXT_REMOVED,     // %1 the number of points the pass removed
    TRACKING_TEXT_PROGRESS,    // "Point Tracking..."
    TRACKING_TEXT_2D_ONLY,     // why Tracking stays greyed on a 3-D forming result
    TRACKING_TEXT_COUNT
};
std::string Tracking_Text(Tracking_Text_Id id, std::int32_t count = 0);
