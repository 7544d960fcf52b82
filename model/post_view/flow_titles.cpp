/*
 * Builds a title in two halves: the variable code picks the prefix, and the analysis kind picks
 * the helper that words the rest from fixed tables. A helper that cannot word the settings returns
 * an empty text, which passes through as no title. The settings are read from the shared PST
 * record at each call, so nothing has to be refreshed when another result is shown.
 */
#include "model/post_view/flow_titles.h"

#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "model/records/post_record.h"

namespace {

// The shape's word and, in brackets, the directions switched on joined by " & ".
std::string Flow_Title_3D(const PST_Flow_3D& flow) {
    static const char* const SHAPES[3] = {"CYLINDER", "CUBE", "SPHERE"};
    static const char* const DIRECTIONS[3][3] = {
        {"RR", "THETA", "ZZ"}, {"XX", "YY", "ZZ"}, {"RR", "THETA", "PHI"}};
    const int shape = flow.List_Choice;
    // The shape indexes both tables as shape - 1, so this test must stay ahead of them.
    if (shape < 1 || shape > 3) return {};
    const std::int32_t on[3] = {flow.Horizontal, flow.Vertical, flow.Rotational};
    std::string names;
    for (int k = 0; k < 3; ++k) {
        // One switch out of range voids the whole title, even when the other two are good.
        if (on[k] != 0 && on[k] != 1) return {};
        if (on[k] == 0) continue;
        if (!names.empty()) names += " & ";
        names += DIRECTIONS[shape - 1][k];
    }
    if (names.empty()) return {};
    return std::string(SHAPES[shape - 1]) + " (" + names + ")";
}

std::string Flow_Title_2D(const PST_Flow_2D& grid, bool surface) {
    const bool rotational = grid.Setting[GRID_NSEG] != 0 || grid.Setting[GRID_NCELL] != 0;
    // Tested before the grid word, so a rotational net gets its title whatever Options holds.
    if (Model_Word_High(PST.Kind) == 2 && rotational)
        return surface ? "CYLINDER (RR & THETA)" : "CIRCLE (RR & THETA)";
    static const char* const DIRECTIONS[3] = {"HORZ", "VERT", "HORZ & VERT"};
    const int pattern = Model_Word_Low(grid.Options), directions = Model_Word_High(grid.Options);
    if (directions < 1 || directions > 3) return {};
    const char* shape = nullptr;
    if (pattern == 1)
        shape = surface ? "CYLINDER" : "BOX";
    else if (pattern == 2)
        shape = surface ? "CYLINDER BOUNDARY" : "BOUNDARY";
    else
        return {};
    return std::string(shape) + " (" + DIRECTIONS[directions - 1] + ")";
}

} // namespace

std::string PST_Flow_Variable_Title(int code) {
    if (code != 10 && code != 11) return {};
    const int kind = Model_Word_Low(PST.Kind);
    std::string rest;
    if (kind == 3 || kind == -3)
        rest = Flow_Title_3D(PST.Flow3D);
    else if (kind == 2 || kind == -2)
        rest = Flow_Title_2D(PST.Flow2D, code == 11);
    if (rest.empty()) return {};
    return (code == 10 ? "FLOW LINE: " : "FLOW SURFACE: ") + rest;
}
