// The picked node of the post view's probe: which body (or its cut section) and which node the user
// picked last, as PST.Pick keeps it (PST_Picked_Body is PST.Pick.Node, the picked node number
// PST.Pick.Aux). The body word packs the body in its low half (workpiece i as i + 1000, upper die i
// as i, lower die i as -i, 0 nothing picked) and the section flag in its high half (1 for a node of
// the body's cut section, else 0).
#pragma once

#include <cstdint>

// Forgets the picked node: the body word and the node number 0.
void Pst_Clear_Pick();

// A node pick of the read-out probe (the pick dispatch's handler of pick tool 11). The three hit
// words carry the body index in their low half and the section flag in their high half
// (model/tools/pick_hits.h); the first with a positive index names the body, taken in the order
// workpiece, upper die, lower die. The node counts when it lies in 1 .. the node count of that body
// (PST.WPCS and so on) or of its section (CUT.WPCS and so on); a body index beyond its array counts
// no node. A counted node is stored with its body word and its read-out is shown (Pst_Node_Readout,
// or Pst_Node_Readout_Cut on a section); any other pick clears the picked node. With `active` 0
// nothing changes; the fifth word is not read.
void Pst_Readout_Node_Pick(std::int32_t active, std::int32_t workpiece, std::int32_t upper_die,
                           std::int32_t lower_die, std::int32_t spare, std::int32_t node);
