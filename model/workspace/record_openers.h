// Adding one new condition record to the workspace: a material, press, friction, workpiece heat, die
// heat or die type, typed in by hand (the kind's property dialog on a freshly prepared working record)
// or taken from the kind's library folder. Two openers per kind; the insert popup, the Insert menu and
// the shortcut toolbar run them.
//
// Every opener clears the remembered row and runs its dialog on the kind's working record
// (WSP_Material_Work, WSP_Press_Work, WSP_Friction_Work, WSP_HeatWPCS_Work, WSP_HeatDIES_Work,
// WSP_TypeDIES_Work). On OK the working record is copied into a new last element of the kind's workspace
// array and a row for it is appended at the end of the list, which becomes the only selected, focused row.
// The row's Index is the new record's position; its texts come from the kind's row routine (material and
// press rows, friction and die-type texts) or, for the heat kinds, from the opener:
//
//   workpiece heat by hand     "HeatWPCS" n   Note "Workpiece"    Type "Heat"      kind 80
//   workpiece heat, library    (the same)     Note "Temperature"  Type "HeatWPCS"  kind 80
//   die heat by hand           "HeatDIES" n   Note "Die"          Type "Heat"      kind 81
//   die heat, library          (the same)     Note "Temperature"  Type "HeatDIES"  kind 81
//
// where n is the row's Index and a record whose library flag is 1 shows its own name instead. Cancel
// appends nothing and leaves the selection as it was.
//
// The working records are not reset between uses: a record made by hand starts from what the kind's
// dialog last held, with a blank name (80 blanks), library flag 0 and these values made usable:
//   material   the third form constant 0.01 when its magnitude is below 0.001; the unit of the
//              workspace's project information; limits computed from the flow data (flag 1)
//   press      spare byte and motion rows 0; first count 10 when not above 0; second count half the
//              first when not above 0, then its magnitude, at least 1; the unit byte of the
//              workspace's project information (the values are taken as they stand)
//   heat       the kind's defaults for unset values
//   die type   force-table rows 0; die type 1 when it is 0
// A material taken from the library keeps the limits it was loaded with (flag 0).
//
// The dialogs are hooks the program installs. Without a property dialog the prepared record is
// appended with its row and the user is told that the dialog is not available. Without a library
// browser, a kind whose library file reader is installed lets the user choose a file in the kind's
// library folder (the library file chooser) and loads it: the record is named after the file, gets
// library flag 1 and, for a material and a press (WSP_Press_Take_Library), the workspace's unit
// system; a kind without a reader tells the user that its library browser is not available and
// appends nothing.
#pragma once

#include "model/records/library_records.h"

#include <cstdint>
#include <functional>
#include <string>

void WSP_New_Material();
void WSP_New_Material_From_Library();
void WSP_New_Press();
void WSP_New_Press_From_Library();
void WSP_New_Friction();
void WSP_New_Friction_From_Library();
void WSP_New_HeatWPCS();
void WSP_New_HeatWPCS_From_Library();
void WSP_New_HeatDIES();
void WSP_New_HeatDIES_From_Library();
void WSP_New_TypeDIES();
void WSP_New_TypeDIES_From_Library();

// The dialogs of the openers. Each edits (a property dialog) or loads into (a library browser) the
// kind's working record passed to it and answers nonzero for OK or Load, 0 for Cancel or Close.
struct WSP_New_Record_Dialogs {
    std::function<int(::Material&work)> Material, Material_Library;
    std::function<int(::Press&work)> Press, Press_Library;
    std::function<int(::Friction&work)> Friction, Friction_Library;
    std::function<int(::HeatWPCS&work)> HeatWPCS, HeatWPCS_Library;
    std::function<int(::HeatDIES&work)> HeatDIES, HeatDIES_Library;
    std::function<int(::TypeDIES&work)> TypeDIES, TypeDIES_Library;
};
void WSP_Set_New_Record_Dialogs(WSP_New_Record_Dialogs dialogs);
// Sets the material's two dialogs alone (the property dialog and the library browser), leaving those
// of the other kinds as they are.
void WSP_Set_New_Material_Dialogs(std::function<int(::Material& work)> dialog,
                                  std::function<int(::Material& work)> library);
// Sets the press's property dialog alone (the workspace press dialog), leaving every other dialog as
// it is.
void WSP_Set_New_Press_Dialog(std::function<int(::Press& work)> dialog);
// Sets the press library browser alone (WSP_New_Press_From_Library), leaving every other dialog as
// it is.
void WSP_Set_New_Press_Library_Dialog(std::function<int(::Press& work)> library);
// Set the property dialog of one condition kind alone (friction, workpiece heat, die heat), leaving
// every other dialog as it is.
void WSP_Set_New_Friction_Dialog(std::function<int(::Friction& work)> dialog);
void WSP_Set_New_HeatWPCS_Dialog(std::function<int(::HeatWPCS& work)> dialog);
void WSP_Set_New_HeatDIES_Dialog(std::function<int(::HeatDIES& work)> dialog);
// Set the library browser of one condition kind alone (friction, workpiece heat, die heat), leaving
// every other dialog as it is.
void WSP_Set_New_Friction_Library_Dialog(std::function<int(::Friction& work)> library);
void WSP_Set_New_HeatWPCS_Library_Dialog(std::function<int(::HeatWPCS& work)> library);
void WSP_Set_New_HeatDIES_Library_Dialog(std::function<int(::HeatDIES& work)> library);
// Set the die type's property dialog (WSP_New_TypeDIES) or its library browser
// (WSP_New_TypeDIES_From_Library) alone, leaving every other dialog as it is.
void WSP_Set_New_TypeDIES_Dialog(std::function<int(::TypeDIES& work)> dialog);
void WSP_Set_New_TypeDIES_Library_Dialog(std::function<int(::TypeDIES& work)> library);

// The open dialog of a library file: reads File_Names.File_Kind (the library kind, 1 Material,
// 2 Friction, 3 Press, 4 HeatWPCS, 5 HeatDIES, 6 TypeDIES) and that kind's entry of the library table
// (its folder), leaves the chosen file in the entry, or File_Kind 0 when nothing was chosen.
void WSP_Set_Library_File_Chooser(std::function<void()> chooser);
// The library file reader of a kind (1 to 6): reads the file at `path` into the library browser's
// current record of the kind (LIB) and answers true when it was read; it reports its own errors. An
// empty reader removes it.
void WSP_Set_Library_Reader(int library_kind, std::function<bool(const std::string& path)> reader);
