// What the profile offset dialog of the DXF window knows without its widgets: its texts in the five
// languages, the text shown for the identifier and the value, the check of OK, and the placement of its
// controls. The dialog edits DXF.Offset_Value (a non-negative shift along x of the profile numbered
// DXF.Offset_ID) and writes it only when the check accepts the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Control identifiers of the dialog.
constexpr int OFFSET_PICTURE = 25800;
constexpr int OFFSET_SEPARATOR = 25810;
constexpr int OFFSET_ID_TEXT = 25811;
constexpr int OFFSET_ID_GROUP = 25821;
constexpr int OFFSET_VALUE_GROUP = 25822;
constexpr int OFFSET_VALUE_EDIT = 25831;
constexpr int OFFSET_OK = 25841;
constexpr int OFFSET_CANCEL = 25842;

struct DXF_Offset_Texts {
    const char* Caption;
    const char* ID_Group;
    const char* Offset_Group;
    const char* OK;
    const char* Cancel;
};

// The dialog's texts in a language (Language_Index): Korean for 5, English for every other value.
const DXF_Offset_Texts& DXF_Offset_Dialog_Texts(std::int32_t language);

// The identifier as shown: decimal, no blanks.
std::string DXF_Offset_ID_Text(std::int32_t id);
// The value as shown: fixed point with 5 decimals, trailing zeros and a trailing point removed
// (2.5, 3, 0).
std::string DXF_Offset_Value_Text(double value);

enum class DXF_Offset_Status {
    Accepted,     // value holds the offset to store
    Empty,        // nothing entered
    Not_A_Number, // the text does not begin with a finite number
    Negative,     // below -EPS_R8
};

// The check of OK on the edit's text (its first 260 bytes). Leading blanks are skipped and the longest
// leading decimal number (optional sign, point and exponent) is read, whatever follows it. A value below
// -EPS_R8 is negative; one below EPS_R8 counts as 0.
DXF_Offset_Status DXF_Offset_Check(std::string_view text, double& value);

// The message that refuses a status ("Enter Offset Value ?", "Negative Offset Value...!"); empty for
// Accepted.
std::string DXF_Offset_Message(DXF_Offset_Status status);

// OK of the dialog: checks the text; an accepted value goes into DXF.Offset_Value and the answer is
// true; otherwise the refusal is shown through the shared message request (task-modal, information
// icon, OK button) and DXF.Offset_Value stays as it was.
bool DXF_Offset_Accept(std::string_view text);

// The dialog's client size for the dialogs' width unit u and row unit h: 2u + 50 by 8h pixels.
void DXF_Offset_Client_Size(int u, int h, int& width, int& height);

// Places the controls in a client area of width x height pixels: rect receives x, y, width, height of
// the control with the given identifier (zeros for an unknown one).
void DXF_Offset_Control_Rect(int control, int width, int height, int u, int h, int rect[4]);
