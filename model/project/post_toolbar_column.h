// The post-processing column of the shortcut toolbar (Pst_Toolbar, commands 5240 to 5247): eight
// buttons, each the switch of one display option of the post view, with a drop-down of that option's
// choices. A button's image index is the option's state (the toolbar keeps it in
// Toolbar_Show_Palette.Post); every command changes the image and the PST word beside it together:
//
//   5240 mirror          0 copies shown, 1 not shown       PST.Mirror.On (PST_Mirror_Word), low half
//   5241 slice           10 off, 11 section shown          PST.Cut_Word (PST_Slice_Word), low half
//   5242 probe           20                                PST.Pick.Flag (PST_Probe), Select.Pick_Tool 11
//   5243 point tracking  30                                PST.Track (PST_Tracking)
//   5244 die             40 real die, 41 analysis die      PST.Die_Mode (PST_Analysis_Die)
//   5245 mother ring     50 off, 51 on                     PST.Ring_Switch (PST_Mother_Ring)
//   5246 deformed shape  60 off, 61 on                     PST.Deformed_Switch (PST_Deformed_Shape)
//   5247 contour         70 + PST.Contour_Display          PST.Contour_Display (PST_Contour_Mode)
//
// Two refreshes follow a change: the geometry refresh (the shown bodies changed: the variable word
// saved into PST.Variable_Previous, its field code made negative, Pst_Update "R"), and the contour
// refresh (the same with the field code made positive). The dialogs behind the drop-downs belong to
// the user interface, which installs how they are opened (Pst_Toolbar_Set_Acts).
//
// Other names: Pst_View_Popup is Pst_Toolbar_Dropdown with Pst_Contour_Menu_Command and
// Pst_Mirror_Menu_Command; Pst_Open_Tracking is Pst_Toolbar_Click.
#pragma once

#include "model/project/shortcut_toolbar.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr std::int32_t PST_TOOLBAR_FIRST = 5240;
constexpr std::int32_t PST_TOOLBAR_MIRROR = 5240;
constexpr std::int32_t PST_TOOLBAR_SLICE = 5241;
constexpr std::int32_t PST_TOOLBAR_PROBE = 5242;
constexpr std::int32_t PST_TOOLBAR_TRACKING = 5243;
constexpr std::int32_t PST_TOOLBAR_DIE = 5244;
constexpr std::int32_t PST_TOOLBAR_MOTHER_RING = 5245;
constexpr std::int32_t PST_TOOLBAR_DEFORMED = 5246;
constexpr std::int32_t PST_TOOLBAR_CONTOUR = 5247;
constexpr std::int32_t PST_TOOLBAR_LAST = 5247;

// Pst_Enable_Controls modes beside TOOLBAR_SHOW_DISABLE_ALL (0) and TOOLBAR_SHOW_REFRESH (1004).
constexpr std::int32_t PST_TOOLBAR_PANE_SHOWN = 5;

// Fills the column's 11 button records: mirror off, no slice, probe, tracking, a separator, real die,
// mother ring off, a separator, deformed shape off, a separator, continuous fill; every button grey
// (indeterminate) with a drop-down arrow until Pst_Enable_Controls enables it.
void Pst_Toolbar_Buttons(Toolbar_Show_Table& buttons);

// The current image of a post button, -1 for a command the column does not have. Setting it
// changes the record and redraws the palette.
std::int32_t Pst_Toolbar_Image(std::int32_t command);
void Pst_Toolbar_Set_Image(std::int32_t command, std::int32_t image);

// The tool tip of a post button by its image (the text names what a click would do): English, and
// in the current language. handled 0 for a tool outside 5240 to 5247, else 1; the probe and tracking
// buttons with an image other than their own have an empty text.
void Pst_Toolbar_Status_Texts(std::int32_t tool, std::string& text, std::int32_t& handled);
void Pst_Toolbar_Status_Texts_Lang(std::int32_t tool, std::string& text, std::int32_t& handled);
// Why a post button is greyed, for its tool tip, in a language (Language_Index values; unknown:
// English): while no result is open, that the column works once one is. Empty when no result is
// missing or for a tool outside 5240 to 5247.
std::string Pst_Toolbar_Greyed_Reason(std::int32_t tool, std::int32_t language);
// The tip's text of a button and image in a language (Language_Index values; unknown: English).
std::string Pst_Toolbar_Tip(std::int32_t command, std::int32_t image, std::int32_t language);

// One line of a drop-down: an entry (its number from 1, its text, checked or not) or a separator
// (number 0). Checking goes by position, separators counted.
struct Pst_Toolbar_Entry {
    int Number = 0;
    std::string Text;
    bool Checked = false;
};
// The drop-down of a post button in the current language, checked by its image. False (no menu) for
// a command outside 5240 to 5247 and while the option's dialog is open: the mirror dialog, the
// cutting dialog or the deformation scale dialog.
bool Pst_View_Popup_Items(std::int32_t command, std::vector<Pst_Toolbar_Entry>& entries);
// Applies the entry `chosen` of a post button's drop-down (0: closed without a choice); handled 1
// only when an entry was applied.
void Pst_View_Popup(std::int32_t command, int chosen, std::int32_t& handled);
// A click on a post button (command in the low 16 bits of word); handled 0 for other commands, for
// the slice click while the cutting dialog is open, the deformed-shape click while the scale dialog
// is open, and the contour click that asks for the mode already shown.
void Pst_Open_Tracking(std::int32_t word, std::int32_t& handled);

// Enabling of the column, beside Toolbar_Show_States: mode 5 after the post-processing pane was
// shown (enabled when a result is open); 0 after it was hidden or the project changed (disabled
// unless a result is open and a post-processing window shows it); 1004 after the toolbar was made
// (nothing without the pane; with the pane shown enabled when a result is open; with it hidden
// enabled only when a post-processing window is open as well); other modes nothing. For a 2-D
// result the mother-ring button keeps its state. Enabling sets BUTTON_ENABLED and clears
// BUTTON_INDETERMINATE; disabling clears both. Nothing while the palette does not exist.
void Pst_Enable_Controls(std::int32_t mode);

// The two refreshes of the toolbar's commands (above).
void Pst_Geometry_Refresh();
void Pst_Contour_Refresh();

// What the column asks of the user interface. Pane: -1 the post-processing pane does not exist, 0
// hidden, 1 shown. The dialogs: the mirror settings (modal, 1 after OK), the cutting dialog (its
// opener saves the settings and switches the section display on), the contour levels (modal, with
// the refresh after OK), the deformation scale dialog (modeless) and whether it is open.
struct Pst_Toolbar_Acts {
    std::function<int()> Pane;
    std::function<void()> Close_Modeless;
    std::function<int()> Run_Mirror_Dialog;
    std::function<void()> Open_Cutting_Dialog;
    std::function<void()> Contour_Levels;
    std::function<void()> Open_Scale_Dialog;
    std::function<bool()> Scale_Dialog_Open;
};
// Installs the acts; returns the ones replaced.
Pst_Toolbar_Acts Pst_Toolbar_Set_Acts(Pst_Toolbar_Acts acts);

// The point-tracking dialog as the column reaches it: open it (the single instance), whether it is
// open, and its reset of the tracked points ("Clear..." while it is open).
struct Pst_Tracking_Acts {
    std::function<void()> Open;
    std::function<bool()> Is_Open;
    std::function<void()> Reset;
};
Pst_Tracking_Acts Pst_Toolbar_Set_Tracking_Acts(Pst_Tracking_Acts acts);
