/*
 * Turns a probe click into the stored pick and its status line. The three hit words are tried in a
 * fixed order, the chosen body's node count bounds the node number, and the result goes into
 * PST.Pick. The readout functions take no arguments and read PST.Pick themselves, so it must be
 * complete before they are called.
 */
#include "model/post_view/picked_node.h"

#include "model/post_view/node_readout.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"

#include <algorithm>

namespace {

// The cast keeps the sign: a low half of 0xFFFF reads as -1, which the caller skips like 0.
std::int32_t Picked_Node_Index(std::int32_t word) { return static_cast<std::int16_t>(word & 0xFFFF); }
bool Picked_Node_Section(std::int32_t word) { return (static_cast<std::uint32_t>(word) >> 16) != 0; }

// The node count of body i of an array of `count` bodies, or of its section; 0 outside the array.
std::int32_t Picked_Node_Count(const Model_Array& bodies, std::int32_t count, const CUT_Section_Array& cuts,
                               std::int32_t cut_count, std::int32_t i, bool section) {
    // The smaller of the stored count and the array's own size bounds the index, so a count ahead
    // of its array cannot index past the end.
    if (section) {
        if (i < 1 || i > std::min(cut_count, cuts.Count())) return 0;
        return cuts(i).V3.nXYZ;
    }
    if (i < 1 || i > std::min(count, bodies.Count())) return 0;
    return bodies(i).V3.nXYZ;
}

} // namespace

void Pst_Clear_Pick() { PST.Pick.Node = PST.Pick.Aux = 0; }

void Pst_Readout_Node_Pick(std::int32_t active, std::int32_t workpiece, std::int32_t upper_die,
                           std::int32_t lower_die, std::int32_t, std::int32_t node) {
    if (active == 0) return;
    struct Kind {
        std::int32_t Word;
        const Model_Array& Bodies;
        std::int32_t Count;
        const CUT_Section_Array& Cuts;
        std::int32_t Cut_Count;
        std::int32_t Code_Offset, Code_Sign;
    };
    const Kind kinds[] = {{workpiece, PST.WPCS, PST.nWPCS, CUT.WPCS, CUT.nWPCS, 1000, 1},
                          {upper_die, PST.UDIE, PST.nUDIE, CUT.UDIE, CUT.nUDIE, 0, 1},
                          {lower_die, PST.LDIE, PST.nLDIE, CUT.LDIE, CUT.nLDIE, 0, -1}};
    for (const Kind& k : kinds) {
        const std::int32_t i = Picked_Node_Index(k.Word);
        if (i <= 0) continue;
        const bool section = Picked_Node_Section(k.Word);
        const std::int32_t n = Picked_Node_Count(k.Bodies, k.Count, k.Cuts, k.Cut_Count, i, section);
        // A break, not a continue: the first body hit decides, and a node outside it clears the
        // pick instead of trying the next kind.
        if (node < 1 || node > n) break;
        PST.Pick.Node =
            Model_Word(static_cast<std::int16_t>(k.Code_Sign * i + k.Code_Offset), section ? 1 : 0);
        PST.Pick.Aux = node;
        if (section)
            Pst_Node_Readout_Cut();
        else
            Pst_Node_Readout();
        return;
    }
    Pst_Clear_Pick();
}
