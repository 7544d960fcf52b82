// The spline conversion dialog without its widgets: its texts in the five user-interface languages,
// the text its tolerance boxes show, the checks of OK that store the two settings into the DXF record
// (DXF.Spline_Tol, also known as DXF_Spline_Tolerance; DXF.Spline_Kind, also known as
// DXF_Spline_Point_List), and the opener that the DXF import calls. The dialog itself (ui/) is
// reached through a runner the program installs at start; without one the dialog answers as Cancel.
#pragma once

#include "model/dxf/dxf_module.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Control identifiers of the dialog.
constexpr int IDC_SPLINE_PICTURE = 29310;
constexpr int IDC_SPLINE_GROUP_CURVE = 29301;
constexpr int IDC_SPLINE_LIST = 29321;
constexpr int IDC_SPLINE_GROUP_TOLERANCE = 29302;
constexpr int IDC_SPLINE_RELATIVE = 29341;
constexpr int IDC_SPLINE_RELATIVE_EDIT = 29351;
constexpr int IDC_SPLINE_ABSOLUTE = 29342;
constexpr int IDC_SPLINE_ABSOLUTE_EDIT = 29352;
constexpr int IDC_SPLINE_GROUP_CONVERT = 29303;
constexpr int IDC_SPLINE_POINT_LIST = 29343;
constexpr int IDC_SPLINE_BIARC_LIST = 29344;
constexpr int IDC_SPLINE_OK = 29371;
constexpr int IDC_SPLINE_CANCEL = 29372;

enum DXF_Spline_Text_Id : int {
    SPLINE_TEXT_CAPTION,
    SPLINE_TEXT_GROUP_CURVE,
    SPLINE_TEXT_GROUP_TOLERANCE,
    SPLINE_TEXT_GROUP_CONVERT,
    SPLINE_TEXT_RELATIVE,
    SPLINE_TEXT_ABSOLUTE,
    SPLINE_TEXT_POINT_LIST,
    SPLINE_TEXT_BIARC_LIST,
    SPLINE_TEXT_OK,
    SPLINE_TEXT_CANCEL,
    SPLINE_TEXT_COLUMN_TYPE,
    SPLINE_TEXT_COLUMN_DEGREE,
    SPLINE_TEXT_COLUMN_CONTROL_POINTS,
    SPLINE_TEXT_COLUMN_KNOTS,
    SPLINE_TEXT_COLUMN_FIT_POINTS,
    SPLINE_TEXT_ENTER_TOLERANCE,
    SPLINE_TEXT_NEGATIVE_TOLERANCE,
    SPLINE_TEXT_TOO_SMALL_TOLERANCE,
    SPLINE_TEXT_COUNT
};

// The text in a language (Language_Index values): the dialog's own texts (caption, groups, buttons,
// column headings) in Korean for Korean and in English in every other language; its three messages in
// the five languages. An unknown language gives English.
std::string_view DXF_Spline_Text(DXF_Spline_Text_Id id, std::int32_t language);

// The type column of a spline's row, the same in every language: "Closed", "Periodic", "Rational",
// "Planar" or "Linear" for the single flags 1, 2, 4, 8, 16; empty for 0 and for any combination.
std::string_view DXF_Spline_Type_Text(int flags);

// What both tolerance boxes show for the setting: its magnitude with ten decimals, trailing zeros
// trimmed ("0.001").
std::string DXF_Spline_Tolerance_Text(double tolerance);

// The checks of OK, in order, on the text of the box of the chosen kind (relative_text when relative
// is chosen, else absolute_text): an empty text, a number below -EPS_R8 and a number below 1e-6 are
// refused with their message (a text that does not start with a finite number counts as 0), shown as
// a task-modal information box through MsgBox; the settings then stay. Otherwise Spline_Tol = |v|
// (relative) or -|v| (absolute) and Spline_Kind = 1 for a point list, 0 for a biarc list, and the
// result is 1. A refusal gives 0.
int DXF_Spline_Dialog_OK(DXF_Record& record, bool relative, std::string_view relative_text,
                         std::string_view absolute_text, bool point_list);

// The dialog as the program shows it, modally, owned by the frame: the dialog's result, above 0 when
// OK was accepted (the settings stored), 0 after Cancel or closing. Installing an empty runner goes
// back to the default, which shows nothing and answers 0.
using DXF_Spline_Dialog_Runner = std::function<int()>;
void Install_DXF_Spline_Dialog(DXF_Spline_Dialog_Runner runner);

// Called once per DXF import after the file was read: nothing when the record holds no spline;
// otherwise the dialog, and on OK the conversion (model/dxf/dxf_spline.h) under the wait cursor; on
// Cancel the splines are released and nothing is converted.
void Open_Dialog_DXF_Spline();
