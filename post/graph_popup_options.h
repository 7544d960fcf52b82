// The popup menu of the history graph (drawn in the lower left of a post-processing view that shows
// a history code) without its widgets: which items it offers for the shown code and result, which of
// them are checked, and what a chosen item changes. ui/graph_popup.h shows it at the cursor.
//
// The items are the option words of the history records (model/records/history_curves.h): for loads
// (codes 115 to 117) and torque, power and energy (118 to 120, one set of words for the three)
// "Apply Fil&ter" (Filter), on 3-D results "&Full Load" / "&Section Load" (and the torque, power
// and energy forms: the record's Section word, Full being its inverse) and "Show &Average"
// (Average); for the node and element counts (122) "&Node", "&Element", "vs. &Time" and "vs. &Step"
// (Show_Node, Show_Element, Versus_Time). Other codes offer nothing. The texts are in the current
// language (Language_Index; an unknown one gives English). The words keep their values from one
// result to the next and are not stored between runs.
//
// A command that changes a word has the history refresh bring the curve up to date
// (PST_Refresh_History), puts the post view's status text afresh (cleared, then Pst_Status_Text) and
// redraws the active view through the redraw sink (the frame's command 2310, "&Redraw"); a command
// that changes nothing does none of this.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// One item of the menu: its place (places no item takes hold separators), its identifier (1 to 4,
// returned when chosen), its text and whether it shows a check mark.
struct Graph_Popup_Item {
    std::int32_t Position = 0;
    std::int32_t Command = 0;
    std::string_view Text;
    bool Checked = false;
};

// The items of the 2-D menu (PST.Kind low half 2 or -2) and of the 3-D menu (any other kind) for the
// history code `code` (absolute value), unchecked: 2-D loads and torques "Apply Fil&ter" (1), a
// separator, "Show &Average" (2); 3-D loads and torques the filter (1), a separator, the code's full
// (2) and section (3) texts, a separator, the average (4); the node and element counts on both sides
// "&Node" (1), "&Element" (2), a separator, "vs. &Time" (3), "vs. &Step" (4).
std::vector<Graph_Popup_Item> Graph_Popup_Build_2D(std::int32_t code);
std::vector<Graph_Popup_Item> Graph_Popup_Build_3D(std::int32_t code);

// The menu for the shown result and history code (high half of PST.Variable), its check marks set
// from the record's words: the filter when Filter is 1, the average when Average is 1, full or section
// by Full; node and element as their words, exactly one of "vs. &Time" and "vs. &Step". A Filter,
// Average or (3-D) Full word that is not 1 is set to 0 on the way, as the menu shows it.
std::vector<Graph_Popup_Item> Graph_Popup_Items();

// Acts on the chosen identifier for the shown result and history code: flips Filter, Average,
// Show_Node or Show_Element (1 becomes 0, any other value 1), sets Full or Versus_Time to the chosen
// one of the pair; 0 (nothing chosen) and identifiers the menu does not hold do nothing. True when a
// word changed, after the refresh, the status text and the redraw.
bool Graph_Popup_Command(std::int32_t command);

// Redraws the active document window (the program sends the frame its "&Redraw" command). Returns
// the sink before.
using Graph_Popup_Redraw_Sink = std::function<void()>;
Graph_Popup_Redraw_Sink Graph_Popup_Set_Redraw_Sink(Graph_Popup_Redraw_Sink sink);
