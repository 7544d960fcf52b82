/*
 * Keeps the selected case and the column weights of the case list, both held in VEQ_Module. Clicks
 * and keys are checked against nCase before they reach VEQ_Select_Case, which moves iCase to
 * iCase_Prev, flags both rows and then updates details and toolbar. The layout reads its weights
 * from widSubItem, where a dragged border stores pixel widths.
 */
#include "online/core/case_list_page_rules.h"

#include "model/records/online_module.h"
#include "online/core/case_list_contents.h"

void VEQ_Case_Set_All_Changed(std::int32_t row) {
    VEQ_Module_Record& m = VEQ_Module;
    if (row < 1 || row > m.nCase || row > m.Case.Count()) return;
    for (std::uint8_t& flag : m.Case(row).Changed) flag = 1;
}

namespace {

// Steps shared by a selection change and by Escape and Delete: both rows written again.
void Rewrite_Selection() {
    const VEQ_Module_Record& m = VEQ_Module;
    VEQ_Case_Set_All_Changed(m.iCase_Prev);
    VEQ_Case_Set_All_Changed(m.iCase);
    VEQ_Details_Update();
    VEQ_Toolbar_States();
}

} // namespace

void VEQ_Select_Case(std::int32_t row) {
    VEQ_Module_Record& m = VEQ_Module;
    m.iCase_Prev = m.iCase;
    m.iCase = row;
    Rewrite_Selection();
}

void VEQ_Monitor_Click(std::int32_t hit_row) {
    const VEQ_Module_Record& m = VEQ_Module;
    if (m.nCase == 0) return;
    // With 3 cases, hit rows 0 to 2 give cases 1 to 3, while -1 or 3 gives 0, no selection.
    const std::int32_t row = hit_row >= 0 && hit_row < m.nCase ? hit_row + 1 : 0;
    if (row != m.iCase) VEQ_Select_Case(row);
}

bool VEQ_Monitor_Key(int key) {
    const VEQ_Module_Record& m = VEQ_Module;
    if (m.iCase < 1) return false;
    std::int32_t to = m.iCase;
    switch (key) {
    case VEQ_KEY_HOME:
        to = 1;
        break;
    case VEQ_KEY_END:
        to = m.nCase;
        break;
    case VEQ_KEY_LEFT:
    case VEQ_KEY_UP:
        to = m.iCase - 1;
        break;
    case VEQ_KEY_RIGHT:
    case VEQ_KEY_DOWN:
        to = m.iCase + 1;
        break;
    case VEQ_KEY_ESCAPE:
    case VEQ_KEY_DELETE:
        Rewrite_Selection();
        return false;
    default:
        return false;
    }
    // Up on case 1 gives 0 and is refused here, so unlike a click a key cannot clear the
    // selection.
    if (to < 1 || to > m.nCase || to == m.iCase) return false;
    VEQ_Select_Case(to);
    return true;
}

std::array<std::int32_t, 7> VEQ_Case_List_Widths(std::int32_t list_width, std::int32_t scroll_room) {
    std::int32_t* w = VEQ_Module.widSubItem;
    bool missing = false;
    for (int k = 2; k <= 6; ++k) missing = missing || w[k] <= 0;
    if (missing) {
        const std::int32_t defaults[7] = {0, 20, 8, 8, 4, 4, 4};
        for (int k = 1; k <= 6; ++k) w[k] = defaults[k];
    }
    w[1] = 20;
    const std::int64_t avail = list_width - 20;
    std::int64_t total = 0;
    for (int k = 2; k <= 6; ++k) total += w[k];
    std::array<std::int32_t, 7> c{};
    c[1] = 20;
    std::int64_t used = 0;
    for (int k = 2; k <= 5; ++k) {
        // Widened to 64 bits before the division, which rounds down. With the default weights and
        // a 500 pixel list, 480 are shared over 28: columns 2 to 5 get 137, 137, 68, 68.
        c[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(w[k] * avail / total);
        used += c[static_cast<std::size_t>(k)];
    }
    // The last column takes what rounding left over, 70 in that example, so the columns fill the
    // list exactly before the scroll bar's share is taken off.
    c[6] = static_cast<std::int32_t>(avail - used);
    const std::int32_t d = (scroll_room + 4) / 5;
    for (std::size_t k = 2; k <= 6; ++k) c[k] -= d;
    return c;
}

void VEQ_Case_List_Store_Widths(const std::array<std::int32_t, 7>& pixel_widths) {
    // Pixels serve as weights because just their proportions count; a width of 0 in columns 2 to 6
    // brings the defaults back at the next layout.
    for (std::size_t k = 1; k <= 6; ++k) VEQ_Module.widSubItem[k] = pixel_widths[k];
}
