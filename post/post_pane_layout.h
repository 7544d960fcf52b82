// The post-processing pane without its widgets: where its divider stands, how its three parts share
// its height, how the step list's columns share its width, the colours of the step rows, the texts of
// its toolbar and list, and what a step chosen in it does to the post-processing module (PST).
//
// The pane (ui/post_view/post_pane.h) holds, from top to bottom, the result-variable tree, a 2-pixel
// grip, the play toolbar and the step list; PST.Layout keeps the divider between tree and toolbar
// (Split, pixels from the pane's top) and its state (Show_State: 6 lower part minimised, 3 maximised,
// any other value normal; model/post_view/window_state_menu.h). PST.Play.Widths are the relative widths
// of the step list's columns 1 to 4 (PST_Column_Weights); column 0 is kept at width 0. A step chosen
// in the pane stops playing, keeps the repeat flag, stores the field code negated (the refresh then
// knows the step changed) and refreshes the post display with "R".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
// stage and the blow number. A least form: the stage shows as its number. Empty outside the steps.
std::array<std::string, 4> Pst_Step_List_Fill(std::int32_t row);

// The tooltip of toolbar command 5221 to 5229 in the current language; the repeat button's (5228) by
// its picture, 7 off and 8 on (another picture has no text). Empty for other commands.
std::string_view Pst_Toolbar_Tip(std::int32_t command, std::int32_t image);

// True while the repeat flag (high half of PST.Play.State) is 1.
bool Pst_Play_Repeat_On();

// The repeat button's picture for the repeat flag of PST.Play.State: 8 on, 7 off.
std::int32_t Pst_Repeat_Image();

// The status text of the shown step: its step number and its place in the step list, in the current
// language. A least form: the time and the shown variable come with the post display refresh.
std::string Pst_Status_Text();

// After PST.Step.Current moved: the play state (low half of PST.Play.State) becomes `play_state`, the
// repeat flag stays; PST.Variable_Previous takes PST.Variable, whose field code becomes minus its
// absolute value (the history code stays); the post display is refreshed with "R" and the status
// text shown.
void Pst_Step_Changed(std::int32_t play_state);

// A click on step-list row `row` (0-based). Nothing without steps or outside them; with a post window
// open (`view_open`) the row already current only brings it forward (the caller's). Otherwise the
// row's step becomes current with play state 0. Returns true when the step changed.
bool Pst_Pick_Step_Row(std::int32_t row, bool view_open);

// The last step shown (after a result was opened or grew): PST.Step.Current becomes the number of
// steps (0 without steps) with play state 6.
void Pst_Show_Last_Step();

// The step commands of the pane: 5220 refreshes the shown step with "U"; 5221 first, 5222 previous,
// 5226 next, 5227 last step (nothing at the end of the list); 5223 and 5225 one backward and forward
// play step (at the end of the list the play stops, or goes on from the other end with repeat on; a
// result of one step does not play); 5224 stops; 5228 toggles the repeat flag. A step that moved
// runs Pst_Step_Changed with its play state (1 first, 2 previous, 3 backward, 4 forward, 5 next,
// 6 last). Returns true for every command it knows (5229, the window-state popup, is the pane's).
bool Pst_Play_Command(std::int32_t command);
