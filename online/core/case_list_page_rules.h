// The rules of the online pane's case list page without widgets: the selection by click and by key,
// and the proportional column widths of the case list. The page (online/case_list_page.h) shows what
// these leave in VEQ_Module and VEQ_Lists.
#pragma once

#include <array>
#include <cstdint>

// Windows key codes the frame's key routing hands the page.
constexpr int VEQ_KEY_ESCAPE = 0x1B;
constexpr int VEQ_KEY_END = 0x23;
constexpr int VEQ_KEY_HOME = 0x24;
constexpr int VEQ_KEY_LEFT = 0x25;
constexpr int VEQ_KEY_UP = 0x26;
constexpr int VEQ_KEY_RIGHT = 0x27;
constexpr int VEQ_KEY_DOWN = 0x28;
constexpr int VEQ_KEY_DELETE = 0x2E;

// Sets every Changed flag of case `row` (from 1), so that all its cells are written again; nothing for
// a row outside 1 .. nCase.
void VEQ_Case_Set_All_Changed(std::int32_t row);

// Makes case `row` (from 1; 0 none) the selection: iCase_Prev the old one, every Changed flag of
// both cases set where they exist, then the details and the toolbar states written again.
void VEQ_Select_Case(std::int32_t row);

// A left click on the case list: `hit_row` the list row under the pointer (from 0; -1 below the
// rows). Nothing while the table is empty; a click outside the cases clears the selection.
void VEQ_Monitor_Click(std::int32_t hit_row);

// A key while a case is selected: Home, End and the arrows move the selection; Escape and Delete
// write the two rows again and pass the key on. True when the key was used up; false when it goes
// on (no selection, a move that does not apply, any other key).
bool VEQ_Monitor_Key(int key);

// The pixel widths of the case list's columns 0 to 6 for a list `list_width` pixels wide, from the
// weights VEQ_Module.widSubItem (index = column): weights 20, 8, 8, 4, 4, 4 stored when any of
// columns 2 to 6 has none, column 0 always 0 and column 1 20; the rest shared in proportion, each
// proportional column narrowed by a fifth (rounded up) of `scroll_room`, the room of a vertical scroll
// bar.
std::array<std::int32_t, 7> VEQ_Case_List_Widths(std::int32_t list_width, std::int32_t scroll_room);

// The weights after the user dragged a column border: the pixel widths of columns 1 to 6.
void VEQ_Case_List_Store_Widths(const std::array<std::int32_t, 7>& pixel_widths);
