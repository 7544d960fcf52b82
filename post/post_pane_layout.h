// The post-processing pane without its widgets: where its divider stands, how its three parts share
// its height, how the step list's columns share its width, the colours of the step rows, the texts of
// its toolbar and list, and what a step chosen in it does to the post-processing module (PST).
//
// The pane (ui/post_view/post_pane.h) holds, from top to bottom, the result-variable tree, a 2-pixel
// grip, the play toolbar and the step list; PST.Layout keeps the divider between tree and toolbar
// (Split, pixels from the pane's top) and its state (Show_State: 6 lower part minimised, 3 maximised,
// any other value normal; model/post_view/window_state_menu.h). PST.Play.Widths are the relative widths
// of the step list's columns 1 to 4 (PST_Column_Weights); column 0 is kept at width 0. Stepping and
// playing are post/post_play.h.
#pragma once

#include "base/typed_array.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Height of the toolbar band between the grip and the step list, and the least room the divider
// leaves above and below it.
constexpr std::int32_t PST_PANE_TOOLBAR_BAND = 28;
constexpr std::int32_t PST_PANE_SPLIT_MARGIN = 30;

// The divider when the pane starts with client height `height`: in the minimised or maximised state
// a stored split inside [30, height - 30] is kept, else it becomes three quarters of the height. In
// any other state the state becomes normal (1) and the split three quarters of the height when it
// is 0, else it is brought into [30, height - 30].
void Pst_Pane_Split_Start(std::uint8_t& state, std::int32_t& split, std::int32_t height);

// Where the pane's parts lie for client height `height`: the tree from the top, the grip below it,
// the toolbar and then the step list to the bottom. Minimised, the divider stands 30 pixels above
// the bottom; maximised, at the top (the tree has no height). Heights are never negative.
struct Pst_Pane_Geometry {
    std::int32_t Split = 0;       // the divider: the tree ends 2 pixels above it
    std::int32_t Tree_Height = 0; // split - 2
    std::int32_t List_Top = 0;    // split + 28
    std::int32_t List_Height = 0; // height - (split + 28)
};
Pst_Pane_Geometry Pst_Pane_Layout(std::uint8_t state, std::int32_t split, std::int32_t height);

// The pixel widths of step-list columns 1 to 4 for a list `width` pixels wide: the weights share the
// width (3 : 4 : 3 : 3 when their sum is 0 or less; column 4 takes what the integer division leaves),
// and each column gives up a quarter, rounded up, of `scroll_room` (the vertical scroll bar with
// twice the window edge), so that no horizontal scroll bar appears. Never below 0.
std::array<std::int32_t, 4> Pst_Step_Column_Widths(const std::int32_t (&weights)[4], std::int32_t width,
                                                   std::int32_t scroll_room);

// The column widths brought up to what each column needs (`needed`, pixels: its heading or its widest
// cell), within the same total: a column narrower than that takes the missing pixels from the columns
// wider than theirs, in proportion to what they can spare, so that a heading longer in another
// language ("ステージ") or a step kind ("Dwelling") is not cut off while the list keeps its width. A
// column of width 0 (hidden by the user) stays hidden, and the widths stay as they are when the total
// cannot hold what every shown column needs.
std::array<std::int32_t, 4> Pst_Step_Column_Fit(const std::array<std::int32_t, 4>& widths,
                                                const std::array<std::int32_t, 4>& needed);

// How a cell of the step list is coloured. List: the list's own colours; Default: the default text
// or window colour; Highlight_Text, Active_Caption, Inactive_Gradient, Active_Gradient,
// Button_Face, Menu_Highlight: those colours of the window system; Fixed: the colour in RGB.
enum class Pst_Colour : std::uint8_t {
    List,
    Default,
    Fixed,
    Highlight_Text,
    Active_Caption,
    Inactive_Gradient,
    Active_Gradient,
    Button_Face,
    Menu_Highlight,
};
struct Pst_Cell_Colours {
    Pst_Colour Text = Pst_Colour::List;
    Pst_Colour Back = Pst_Colour::List;
    std::uint32_t Text_RGB = 0; // 0xRRGGBB when Text is Fixed
    std::uint32_t Back_RGB = 0; // 0xRRGGBB when Back is Fixed
};
// The colours of the cell in row `row` (0-based, the row of step row + 1) and column 0 to 4, from
// the stage (low half of PST.Step.Stage_Word) and blow number (PST.Step.Step_Word) of its step and
// the current row (PST.Step.Current): consecutive stages alternate in columns 1 to 3, consecutive
// blows in column 4, the current row is highlighted. Column 0 and rows that are no step keep the
// list's colours.
Pst_Cell_Colours Pst_Step_Cell_Colours(std::int32_t row, std::int32_t column);

// Heading of step-list column 1 to 4 ("ID", "Step", "Stage", "Blow") in the current language; empty
// for column 0.
std::string_view Pst_Step_Column_Title(std::int32_t column);

// The texts of step-list row `row` (0-based) in columns 1 to 4: the row number, the step number, the
// stage ("Dwelling", "Transfer" or "Cooling" by the step kind, the high half of the stage word, in
// every language; else the stage number) and the blow number when the list shows blows
// (Pst_Step_List_Shows_Blows), else empty. Empty outside the steps.
std::array<std::string, 4> Pst_Step_List_Fill(std::int32_t row);

// True when the blow column is filled: a result file of version 18 or later (PST.JVERSION) whose
// blow numbers (PST.Step.Step_Word) are not all 0.
bool Pst_Step_List_Shows_Blows();

// How many rows of a step list that shows the step numbers `listed` (top to bottom) stay when it is
// filled again from the step directory: the rows up to the first whose step number differs from the
// directory's. When every row matches, a directory with fewer steps keeps as many rows as it has
// steps; otherwise the last row is written afresh all the same (the last step of a result that is
// still being written changes).
std::int32_t Pst_Step_List_Rows_Kept(const std::vector<std::int32_t>& listed);

// The tooltip of toolbar command 5221 to 5229 in the current language; the repeat button's (5228) by
// its picture, 7 off and 8 on (another picture has no text). Empty for other commands.
std::string_view Pst_Toolbar_Tip(std::int32_t command, std::int32_t image);

// The status text of the shown history curve (history code 115..123, the absolute value of the high
// half of PST.Variable): the time of the shown step and each curve's value at that time, e.g.
// "Time: 0.0125, Upper_Die_1: 10.0000, Lower_Die_1: 8.0000, Average: 9.0000", its words in the
// user-interface language (model/post_view/result_words.h); the node and element
// counts of the shown step, against time or step; empty for a field variable and when the curve's
// record holds nothing for the shown step. The whole text is returned: the status bar keeps its
// first 287 bytes (STATUS_TEXT_LIMIT, app/status_bar.h), so of a long load text, as with 16 dies and
// the average, the last dies' values and the average are what the bar cuts.
std::string Pst_Status_Text();

// The value of a curve at time `time` (every history but the node and element counts): the first
// point's value up to its time, the last one's from its time; in between the curve is interpolated
// on the first segment that holds the time among those whose two stage words are both 0 or both
// `stage` (the shown step's packed stage word); where two points share a time the nearer one's value
// (the later on a tie). No such segment: the value of the last segment passed, 0 when none counted.
// Point i (1..n) has time x(i), value y(offset + i) and stage word s(i) (0 beyond s, or without it);
// the caller has checked n against the lists.
double Pst_History_Value(const Array_R8& x, const Array_R8& y, std::int32_t offset, const Array_I4* s,
                         std::int32_t n, double time, std::int32_t stage);
