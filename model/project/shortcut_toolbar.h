// The shortcut toolbar: a small floating palette over the frame with two columns of buttons. The
// project column (commands 5150 to 5157) adds a model, a material, a press, a friction, a workpiece
// or die heat condition or a die type to the workspace, or runs or checks the simulation; the
// post-processing column (commands from 5240 on) belongs to the post-processing display
// (model/project/post_toolbar_column.h).
//
// Every project button has a drop-down with two actions (enter by hand or take from the library;
// import a file or build an automatic shape; run or check). The button shows the picture of the
// action chosen last and a click repeats that action: the button's current image selects the action.
// Images come in pairs, base (item 1) and base + 1 (item 2), base = 10 x (command - 5150).
//
// This file keeps the palette's buttons as records and runs its commands, headless: the user
// interface (ui/project/shortcut_toolbar.h) mirrors the records into its widgets whenever they change and
// sends clicks, drop-down choices and tip requests here. The workspace inserts go to the frame as
// the Insert menu's commands, so the palette and the menu run the same code.
#pragma once

#include "platform/toolbar_buttons.h" // BUTTON_ENABLED, BUTTON_INDETERMINATE, BUTTON_STYLE_SEPARATOR

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

constexpr std::int32_t TOOLBAR_SHOW_FIRST = 5150; // model
constexpr std::int32_t TOOLBAR_SHOW_LAST = 5157;  // simulation
constexpr int TOOLBAR_SHOW_BUTTON_COUNT = 11;     // per column, separators included

// The state bit that ends a button's row (every button of a vertical column but the last).
constexpr std::int32_t BUTTON_WRAP = 0x20;
// Styles beside BUTTON_STYLE_SEPARATOR: the button has a drop-down arrow; its text keeps "&".
constexpr std::int32_t BUTTON_STYLE_DROPDOWN = 0x08;
constexpr std::int32_t BUTTON_STYLE_NO_PREFIX = 0x20;

// Modes of Toolbar_Show_States (model/tree/project_tree_view.h).
constexpr std::int32_t TOOLBAR_SHOW_DISABLE_ALL = 0;
constexpr std::int32_t TOOLBAR_SHOW_REFRESH = 1004;

// One button of a column: image index in the column's strip, command (0 for a separator), state
// bits (platform/toolbar_buttons.h and BUTTON_WRAP), style bits.
struct Toolbar_Show_Button {
    std::int32_t Image = 0;
    std::int32_t Command = 0;
    std::int32_t State = 0;
    std::int32_t Style = 0;
};
using Toolbar_Show_Table = std::array<Toolbar_Show_Button, TOOLBAR_SHOW_BUTTON_COUNT>;

// The palette as the program keeps it. Exists while its window exists; Enabled is false while one
// of its actions runs (so that a second click cannot start another); the two tables are the columns
// as they are shown.
struct Toolbar_Show_Record {
    bool Exists = false;
    bool Enabled = true;
    Toolbar_Show_Table Project{};
    Toolbar_Show_Table Post{};
};
extern Toolbar_Show_Record Toolbar_Show_Palette;

// Fills the project column: positions 5, 8 and 10 separators, the others commands 5150 to 5157 with
// their first images 0, 11, 20, 31, 41, 51, 60 and 71, enabled; the two heat buttons (5154, 5155)
// are enabled only for a coupled problem (PRJ.Info.Problem 2 or more) and indeterminate otherwise.
void Toolbar_Show_Buttons(Toolbar_Show_Table& buttons);

// The palette's window was made: both columns are filled afresh (every button back at its first
// image and state) and the palette exists. Toolbar_Show_Forget: its window went away.
void Toolbar_Show_Open();
void Toolbar_Show_Forget();

// The effect of Toolbar_Show_States on the project column (nothing while the palette does not
// exist): mode 0 disables every button (enabled and indeterminate cleared); mode 1004 enables the
// two heat buttons for a coupled problem and disables them for a flow problem; other modes nothing.
void Toolbar_Show_Apply_States(std::int32_t mode);

// The first image of a project command (10 x (command - 5150)), -1 for any other identifier.
std::int32_t Toolbar_Show_Base_Image(std::int32_t command);
// The current image of a project command's button, -1 when it has none.
std::int32_t Toolbar_Show_Image(std::int32_t command);
// The label of a command's action (item 1 or 2) in a language (Language_Index values; 1 and unknown
// values give English); empty outside 5150 to 5157.
std::string_view Toolbar_Show_Label(std::int32_t command, int item, std::int32_t language);

// Tool tips of the project column: the label of the button's current action (item 1 when the image
// is the base image, item 2 for any other image). handled 0 for a tool outside 5150 to 5157, which
// is then the post-processing column's. Toolbar_Show_Tips gives the English label; the Lang form
// gives it in the current language, where the English run button reads "Simulation Run".
void Toolbar_Show_Tips(std::int32_t tool, std::string& text, std::int32_t& handled);
void Toolbar_Show_Tips_Lang(std::int32_t tool, std::string& text, std::int32_t& handled);

// Why a project button is greyed, for its tool tip, in a language (Language_Index values; unknown:
// English): the two heat buttons of a flow analysis say that they serve a coupled analysis, chosen
// under Problem in the project information. Empty for every other button and state.
std::string Toolbar_Show_Greyed_Reason(std::int32_t tool, std::int32_t language);

// The Insert menu command that an image's action sends to the frame (2451 model from file ... 2520
// die type from the library); 0 for the run and check images and for images of no action.
std::int32_t Toolbar_Show_Action_Command(std::int32_t image);
// Runs the action of an image: the Insert menu command through the frame, the simulation run
// (JOB_Run_Simulation without a dialog) or the data check (Dialog_CHK_Data_Open). Any other image
// runs nothing.
void Toolbar_Show_Action(std::int32_t image);

// A click on a button (command identifier in the low 16 bits of word): the action of its current
// image, with the palette disabled while it runs. handled 0 for an identifier outside 5150 to 5157.
void Toolbar_Show_Command(std::int32_t word, std::int32_t& handled);

// The drop-down's items of a project button: the two labels in the current language and which one
// carries the check mark (the current action; 0 when the image is neither of the button's).
struct Toolbar_Show_Menu {
    std::string Item[2];
    int Checked = 0;
};
// false for a command outside 5150 to 5157 (the post-processing column's).
bool Toolbar_Show_Dropdown_Items(std::int32_t command, Toolbar_Show_Menu& menu);
// What follows the drop-down: chosen is the item picked (1 or 2; 0 dismissed, which changes
// nothing). The button takes the image of that item, whose action runs at once with the palette
// disabled; handled 1 then, else 0.
void Toolbar_Show_Dropdown_Choice(std::int32_t command, int chosen, std::int32_t& handled);

// Called after every change of Toolbar_Show_Palette (images, states, enabled), so that the user
// interface redraws the palette. No-op without a sink.
void Toolbar_Set_Show_Changed_Sink(std::function<void()> sink);
// Tells the sink that the palette record changed (the post-processing column's commands call it).
void Toolbar_Show_Changed();

// A pane or the document area as the default placement sees it: shown or not, and its rectangle
// (x, y, width, height) in screen pixels.
struct Toolbar_Show_Pane {
    bool Visible = false;
    std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
};
// Where a palette that was never placed goes (its top-left): 10 pixels right of the workspace pane
// and 200 below its top; else the same beside the project pane; else 100 pixels left of the
// post-processing pane and 200 below its top; else 100 right and 200 below the document area's
// top-left.
void Toolbar_Show_Default_Place(const Toolbar_Show_Pane& workspace, const Toolbar_Show_Pane& project,
                                const Toolbar_Show_Pane& post, const Toolbar_Show_Pane& documents,
                                std::int32_t& x, std::int32_t& y);
// True when the saved rectangle (left, top, right, bottom) says the palette was never placed: all
// four 0 or less.
bool Toolbar_Show_Never_Placed(const std::int32_t rect[4]);

// The palette's client size before its columns ask for more, pixels.
constexpr std::int32_t TOOLBAR_SHOW_CLIENT_WIDTH = 78;
constexpr std::int32_t TOOLBAR_SHOW_CLIENT_HEIGHT = 202;
// The palette's inside for a client area of width w and height h (each rectangle x, y, width,
// height): the project column left, the post-processing column right, the 2-pixel separator between.
struct Toolbar_Show_Layout_Rects {
    std::int32_t Project[4];
    std::int32_t Post[4];
    std::int32_t Separator[4];
};
Toolbar_Show_Layout_Rects Toolbar_Show_Layout(std::int32_t w, std::int32_t h);
