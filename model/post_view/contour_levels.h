// The contour-levels dialog "Customize Contour Levels..." of the post view without its widgets: for
// the shown result variable, which range the legend spans (its local range, its global range, or a
// minimum and maximum the user types), kept per variable code in PST.Contour_Mode, PST.User_Min and
// PST.User_Max for the rest of the run. The dialog (ui/post_view/contour_levels_dialog.h) shows a
// Pst_Contour_Form and hands it back; OK stores the choice, Cancel, Escape and the close box store
// nothing. The legend routine reads the stored mode on the next refresh.
//
// The variable is the absolute value of the low half of PST.Variable; a code outside
// 1 .. PST_VARIABLE_CODE_MAX (no field variable shown) has no levels to set, and the dialog is not
// opened for it.
#pragma once

#include "model/records/post_record.h"

#include <cstdint>
#include <functional>
#include <string>

// The six fields, in the order of the dialog's rows: local, global, user; minimum before maximum.
constexpr int PST_CONTOUR_LOCAL_MIN = 0;
constexpr int PST_CONTOUR_LOCAL_MAX = 1;
constexpr int PST_CONTOUR_GLOBAL_MIN = 2;
constexpr int PST_CONTOUR_GLOBAL_MAX = 3;
constexpr int PST_CONTOUR_USER_MIN = 4;
constexpr int PST_CONTOUR_USER_MAX = 5;
constexpr int PST_CONTOUR_FIELDS = 6;

// The shown variable's code when it has contour levels, else 0.
std::int32_t Pst_Contour_Code(const PST_Module& pst);

// What the dialog's controls show, and as OK reads them back.
struct Pst_Contour_Form {
    std::int32_t Code = 0;                 // the variable the dialog works on
    std::int32_t Mode = PST_CONTOUR_LOCAL; // radio checked: PST_CONTOUR_LOCAL, _GLOBAL or _USER
    std::string Text[PST_CONTOUR_FIELDS];  // the fields' texts
    std::string Shown[PST_CONTOUR_FIELDS]; // the texts as the dialog opened with them
};

// The controls for the shown variable: the ranges with five decimals, trailing zeros removed; the
// radio of the stored mode (a mode that is none of the three shows as Local). The user fields are
// enabled in User only (Pst_Contour_User_Enabled).
Pst_Contour_Form Pst_Contour_Form_Load(const PST_Module& pst);
bool Pst_Contour_User_Enabled(const Pst_Contour_Form& form);

// OK: Local or Global stores the mode and keeps the user range. User reads both user fields: an
// empty one is refused with "Enter Minimum Value...!" or "Enter Maximum Value...!", a text that is no
// number with the typed-number reader's message naming the field, and a minimum not below the
// maximum naming the maximum and the range it must lie in. A field left as it showed keeps its
// stored value exactly. A refusal shows its message, stores nothing and gives the refused field in
// `refused`; false also for a form without a variable. True once the choice is stored.
bool Pst_Contour_OK(PST_Module& pst, const Pst_Contour_Form& form, int* refused = nullptr);

// The dialog opened: PST.Contour_Done 0 until OK sets it to 1.
void Pst_Contour_Open(PST_Module& pst);
// Closing, whichever way: the status bar text cleared.
void Pst_Contour_Close();

// What the post view's contour menu needs of the user interface.
struct Pst_Contour_Menu_Acts {
    std::function<void()> Close_Modeless; // closes the modeless tool dialogs
    std::function<int()> Run_Dialog;      // runs the contour-levels dialog modally: 1 OK, 0 otherwise
};

// The contour menu's "Customize...": closes the modeless tool dialogs, runs the dialog and, after OK,
// refreshes the post display (Pst_Update 'U'). Nothing while no variable with contour levels is
// shown. Returns the dialog's result (0 when it did not run).
int Pst_Contour_Customize(const Pst_Contour_Menu_Acts& acts);

// The dialog's texts in the user's language: Korean for 5, English for every other language.
enum class Pst_Contour_Text {
    Caption,
    Group,
    Local,
    Global,
    User,
    Min,
    Max,
    OK,
    Cancel,
    User_Min, // the user fields' names in refusals
    User_Max,
    Enter_Min,
    Enter_Max,
};
std::string Pst_Contour_Text_Of(Pst_Contour_Text id, std::int32_t language);
