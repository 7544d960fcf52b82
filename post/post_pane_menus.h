// The two right-click menus of the post-processing pane without their widgets: the tree menu of the
// result-variable tree (collapse all, expand all, the default view) and the play menu of the step
// list and the pane's other parts (update, the step and play commands, repeat), their items in the
// current language and what a chosen item does. ui/post_view/post_pane.h shows them at the cursor.
//
// Language 1 has no texts for these menus: its menus have no items, so nothing can be chosen.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Items of the tree menu.
constexpr std::int32_t PST_TREE_POPUP_COLLAPSE_ALL = 1;
constexpr std::int32_t PST_TREE_POPUP_EXPAND_ALL = 2;
constexpr std::int32_t PST_TREE_POPUP_DEFAULT = 3;

// One line of a menu: item 0 is a separator (no text); Checked only for the play menu's repeat item.
struct Pst_Popup_Item {
    std::int32_t Item = 0;
    std::string_view Text;
    bool Checked = false;
};

// The tree menu (Pst_Tree_Popup): "&Collapse All" (1), "&Expand All" (2), a separator, "Defa&ult"
// (3), in the current language.
std::vector<Pst_Popup_Item> Pst_Tree_Popup_Items();

// The play menu (Pst_Play_Popup, second name Pst_Step_Popup): "&Update..." (1), a separator, "&First
// Step" (2) to "&Last Step" (8), a separator, "&Repeat" (9), in the current language; the repeat item
// checked while the repeat flag (high half of PST.Play.State) is 1.
std::vector<Pst_Popup_Item> Pst_Play_Popup_Items();

// The pane command of play-menu item 1 to 9 (5220 to 5228; 0 for any other item, a dismissed menu
// among them), which the pane hands to its command sink (Pst_Play_Step). Choosing backward (4) or
// forward play (6) first puts "Press ESC to Stop" into the status bar.
std::int32_t Pst_Play_Popup_Command(std::int32_t item);
