// The hit routines of a pick: each turns the nearest hit of its own body array (or section array) in
// the hit records of the last selection pass into a picked node of a body, and the routines that a
// pick runs compete through one shared depth, so that together they behave as one.
//
// Hit records (model/records/pick_buffer.h): a record counts when it carries the three names object code,
// body number, entity number. Each array owns three object codes, for its nodes, edges and faces
// (Pick.Base: 1100 .. 1300 workspace models; 2100, 2400, 2700 project workpieces, upper and lower dies;
// 4100, 4400, 4700 the same of the pre-processor; 6100, 6400, 6700 post bodies; 8100, 8400, 8700 post
// sections; node, edge and face code 100 apart). The body number is its index in the array, the
// entity its node, edge or face number; faces number the triangles first and the quadrilaterals after
// them (quadrilateral q is face T3.nFace + q).
//
// Nearest rule. A routine walks every record in buffer order and keeps, among its own records, the one
// of least minimum depth; of equal depths the first in the buffer stays. A kept record of body or
// entity 0 changes nothing. When the kept depth is not farther than the shared depth (Nearest_Depth,
// set to PICK_NEAREST_START by the dispatch), it becomes the shared depth at once; then the record is
// checked (a body within its array, a node, edge or face within that body, whose nodes are all in the
// body) and only one that passes delivers its pick. So across the routines of one pick the nearest
// valid hit wins, at equal depth the routine called later, and a nearer record that names nothing
// picks nothing and hides the farther ones of the routines after it.
//
// Delivering: a picked node is itself; a picked edge gives the end nearer to the press position on the
// screen (the first end at equal distance); a picked face the corner nearest to it (the first in the
// face's order at equal distance). The distance is taken in the window's pixels: the node through the
// window's view matrix, its view x and y mapped linearly from the view box onto the viewport, against
// Mouse_Drag.P0 (x, and y counted up from the viewport's bottom). The routine's own slot word
// (workpiece, upper die or lower die) becomes Body_Word(body, source), the other two
// Body_Word(0, source), node the picked node, found 1. Nothing else is written: found is 0 and the
// outputs keep what an earlier routine left when the routine delivers nothing.
#pragma once

#include <cstdint>
#include <limits>

// Start of the shared depth of one pick: farther than any hit (depths are unsigned 32-bit).
constexpr std::int64_t PICK_NEAREST_START = std::numeric_limits<std::int64_t>::max();

// Source of a picked body: a body Model of its array, or a section record of the cutting module.
constexpr std::int32_t PICK_SOURCE_BODY = 0;
constexpr std::int32_t PICK_SOURCE_SECTION = 1;

// Low 16 bits the body index (0 none), high 16 bits the source.
constexpr std::int32_t Body_Word(std::int32_t index, std::int32_t source) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(source) << 16) |
                                     (static_cast<std::uint32_t>(index) & 0xFFFFu));
}
constexpr std::int32_t Body_Word_Index(std::int32_t word) { return word & 0xFFFF; }
constexpr std::int32_t Body_Word_Source(std::int32_t word) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(word) >> 16);
}

// The words a pick hands to the tool that waits for it: the window, the three slot words, a spare
// word (always 0) and the node. All 0 at the start of a pick.
struct Hit_Result {
    std::int32_t Window = 0;
    std::int32_t Workpiece = 0;
    std::int32_t Upper_Die = 0;
    std::int32_t Lower_Die = 0;
    std::int32_t Spare = 0;
    std::int32_t Node = 0;
};

// The signature of every node hit routine: window (document id), nearest (the shared depth, in and
// out), the three slot words, node and found (out).
using Pick_Hit_Routine = void (*)(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                                  std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                                  std::int32_t& found);

// Project windows (kind 1): PRJ.WPCS, PRJ.UDIE, PRJ.LDIE.
void Pick_Hit_PRJ_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
void Pick_Hit_PRJ_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
void Pick_Hit_PRJ_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
// Workspace windows (kind 2): WSP.Model, into the workpiece slot.
void Pick_Hit_WSP(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                  std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node, std::int32_t& found);
// Pre-processing windows (kind -1): PRE.WPCS, PRE.UDIE, PRE.LDIE.
void Pick_Hit_PRE_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
void Pick_Hit_PRE_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
void Pick_Hit_PRE_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);

// Post-processing windows (kind -2), measuring: the bodies PST.WPCS, PST.UDIE, PST.LDIE, and the
// sections CUT.WPCS, CUT.UDIE, CUT.LDIE only while the section view is shown (low half of PST.Cut_Word
// 1).
void Pick_Hit_PST_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
void Pick_Hit_PST_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
void Pick_Hit_PST_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
void Pick_Hit_CUT_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
void Pick_Hit_CUT_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);
void Pick_Hit_CUT_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found);

// Post-processing windows, the read-out of a node value. With v the shown variable's code (absolute
// value of the low half of PST.Variable): the workpiece bodies while v is not 81 (die temperature),
// the die bodies while v is 81 or 82; the sections likewise and only while the section view is shown.
void Pick_Hit_Readout_PST_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found);
void Pick_Hit_Readout_PST_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found);
void Pick_Hit_Readout_PST_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found);
void Pick_Hit_Readout_CUT_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found);
void Pick_Hit_Readout_CUT_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found);
void Pick_Hit_Readout_CUT_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found);

// Stroke-control nodes in pre-processing windows: the pick of Pick_Hit_PRE_UDIE (PRE_LDIE) as a die
// code, +k upper die k (-k lower die k), and its node. In a two-dimensional project the node becomes
// the number of the die's profile point (Line group) nearest to the picked node in x and y (the last
// of equal ones); a die without profile points is not pickable there.
void Pick_Hit_Stroke_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& die, std::int32_t& node,
                          std::int32_t& found);
void Pick_Hit_Stroke_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& die, std::int32_t& node,
                          std::int32_t& found);

// One face of the post workpieces (PST.WPCS) under the nearest rule, for the point tracking: the
// record of least depth among the nodes, edges and faces of PST.WPCS, by the nearest rule above: false
// when there is none or it is farther than `nearest`; else `nearest` becomes its depth, and the record
// gives its body and face when it names an existing face of an existing body (a node or an edge in
// front gives none).
bool Pick_Nearest_Workpiece_Face(std::int64_t& nearest, std::int32_t& body, std::int32_t& face);

// The pixel of a view point of window `window` (x and y of p after the view matrix, mapped from the
// view box onto the viewport, counted from its lower left corner); false for a window outside the
// table.
bool Pick_Node_Pixel(std::int32_t window, const double p[3], double& px, double& py);
