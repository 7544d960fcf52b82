// The mirror settings of the post view (how many mirrored or rotated copies each kind of body gets)
// and the widget-free logic of the mirror settings dialog "Customize Mirror...": what its controls
// show, the Full / Half / User choice of a body kind, the wrapping spin buttons, OK, Defa&ult,
// Cancel and closing. The dialog edits the live PST.Mirror; Cancel puts back the backup that the
// mirror menu takes before it opens the dialog. The widgets (ui/post_view/mirror_settings_dialog.h) only
// mirror a Pst_Mirror_Form and hand it back.
//
// Names used elsewhere: PST_Mirror_Display is PST.Mirror.On; PST_Mirror_Backup holds a copy of
// PST.Mirror followed by a copy of that display word.
#pragma once

#include "model/records/post_record.h"

#include <cstdint>
#include <functional>
#include <string>

// Low half of a body kind's word: the mode. The dialog reads every other value as User.
constexpr std::int16_t PST_MIRROR_FULL = 0;
constexpr std::int16_t PST_MIRROR_HALF = 1;
constexpr std::int16_t PST_MIRROR_USER = 2;

// Body kinds, in the order of the dialog's groups and of OK.
constexpr int PST_MIRROR_WORKPIECE = 0;
constexpr int PST_MIRROR_UPPER_DIE = 1;
constexpr int PST_MIRROR_LOWER_DIE = 2;
constexpr int PST_MIRROR_KINDS = 3;

// The pane's mirror tool button (command 5240): picture 0 while the mirror display is on, 1 off.
constexpr std::int32_t PST_MIRROR_BUTTON_COMMAND = 5240;
constexpr std::int32_t PST_MIRROR_BUTTON_ON = 0;
constexpr std::int32_t PST_MIRROR_BUTTON_OFF = 1;

struct PST_Mirror_Backup_Record {
    PST_Mirror_Settings Mirror; // PST.Mirror as it was before the dialog opened
    std::int32_t Display = 0;   // PST_Mirror_Display (PST.Mirror.On) then
};

// Taken by the mirror menu before the dialog opens; only the dialog's Cancel reads it.
extern PST_Mirror_Backup_Record PST_Mirror_Backup;

// Copies the settings field by field: Open, the two integers after it, Flip, Angl, P, the three
// further reals, nMax and the three per-body words. The display word On is not part of them.
void Pst_Copy_Mirror_Settings(const PST_Mirror_Settings& source, PST_Mirror_Settings& destination);

// The word of a body kind (PST.Mirror.WPCS, UDIE, LDIE).
std::int32_t& Pst_Mirror_Word(PST_Mirror_Settings& mirror, int kind);
std::int32_t Pst_Mirror_Word(const PST_Mirror_Settings& mirror, int kind);

// What the dialog's controls show.
struct Pst_Mirror_Form {
    std::int32_t nMax = 0;                    // "Max. # of mirror planes:" value
    int Mode[PST_MIRROR_KINDS] = {};          // radio checked: 0 Full, 1 Half, 2 User
    std::string Count_Text[PST_MIRROR_KINDS]; // count boxes
    std::int32_t Spin_Pos[PST_MIRROR_KINDS] = {1, 1, 1};
    std::int32_t Spin_Max = 1; // the spin buttons run from 1 to this (nMax, at least 1)
    bool Flip = false;         // "&Flip Direction"
};

// The controls as they show the settings. A count box and its spin are enabled for User only.
Pst_Mirror_Form Pst_Mirror_Form_Load(const PST_Mirror_Settings& mirror);

// A radio button of a kind was clicked: Full puts nMax into its spin, Half max(nMax / 2, 1), the
// count box following; User keeps the count. The settings stay as they are until OK.
void Pst_Mirror_Radio(Pst_Mirror_Form& form, int kind, int mode);

// An arrow of a kind's spin (delta +1 or -1), or an arrow key in its box: the position, taken from
// the box when the box holds a number inside the range, moves by one, wrapping at the ends, and is
// written into the box.
void Pst_Mirror_Spin(Pst_Mirror_Form& form, int kind, int delta);

// OK: each kind's word from its radio and count box (a User count a whole number from 1 to
// max(nMax, 1); an empty User box, or one left as it showed the stored User count, keeps the word as
// it was), then Flip from the check box. A User
// count that is no such number is refused with the message of the typed-number reader naming the
// kind: false, the settings unchanged and `refused` the kind's index.
bool Pst_Mirror_OK(PST_Mirror_Settings& mirror, const Pst_Mirror_Form& form, int* refused = nullptr);

// Defa&ult, written into the settings at once: the workpiece Full, both dies User with
// 180 / Angl copies (rounded, at least 1), Flip off.
void Pst_Mirror_Default(PST_Mirror_Settings& mirror);

// Dialog opened (after its controls are filled): Open := 1.
void Pst_Mirror_Open(PST_Mirror_Settings& mirror);

// Cancel: PST.Mirror and its display word back from PST_Mirror_Backup; with the display off the
// pane's mirror button is given its off picture.
void Pst_Mirror_Cancel(PST_Mirror_Settings& mirror);

// Closing, whichever way (OK, Cancel, the close box): Open := 0 and the status bar text cleared.
void Pst_Mirror_Close(PST_Mirror_Settings& mirror);

// The pane's mirror button picture (PST_MIRROR_BUTTON_ON or _OFF); the post pane installs the sink
// that changes it, without one nothing happens. Returns the sink replaced.
void Pst_Mirror_Button_Picture(std::int32_t image);
std::function<void(std::int32_t image)>
Pst_Set_Mirror_Button_Sink(std::function<void(std::int32_t image)> sink);

// What the mirror menu needs of the user interface.
struct Pst_Mirror_Menu_Acts {
    std::function<void()> Close_Modeless; // closes the modeless tool dialogs
    std::function<int()> Run_Dialog;      // runs the mirror settings dialog modally: 1 OK, 0 otherwise
};

// The menu is offered only while the dialog is not open.
bool Pst_Mirror_Menu_Available(const PST_Mirror_Settings& mirror);

// The "Customize..." item (choice 3) of the post view's mirror menu: takes PST_Mirror_Backup,
// closes the modeless tool dialogs and runs the dialog; after OK the mirror display is switched on
// when it was off, the shown variable is marked for a full refresh and the step is re-read
// (Pst_Update 'R'). Nothing while the dialog is open. "Mirror: On" (1) and "Mirror: Off" (2)
// belong to the post view's toolbar menu and are not handled here.
void Pst_Mirror_Menu(std::int32_t choice, const Pst_Mirror_Menu_Acts& acts);

// The dialog's texts in the user's language (Korean for 5, English otherwise).
enum class Pst_Mirror_Text {
    Caption,
    Workpiece,
    Upper_Die,
    Lower_Die,
    Full,
    Half,
    User,
    Flip,
    Max_Planes,
    Default,
    OK,
    Cancel,
};
std::string Pst_Mirror_Text_Of(Pst_Mirror_Text id, std::int32_t language);
