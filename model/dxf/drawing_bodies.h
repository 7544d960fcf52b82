// The profiles of a DXF drawing as workspace bodies: the copy of one profile into a new workspace body,
// the conversion of every profile of the DXF record in identifier order, the import dialog as the
// import reaches it, and the change of the project to a 2-D project that an accepted import brings.
//
// The import itself (Import_DXF_File, files/workspace_import.h) reads the drawing, builds the profiles
// (DXF_Import_Profiles), shows them in the dialog, converts them all into a local list and only then
// changes the project and appends the bodies (WSP_Append_Imported_Models), so that any failure on the
// way leaves workspace and project as they were.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Edge type of the edges of a degenerate triangle, drawn in a mark colour.
inline constexpr std::int32_t PROFILE_EDGE_DEGENERATE = 9002;
// A triangle whose largest normal component is not above this is degenerate.
inline constexpr double PROFILE_NORMAL_EPS = 4.5341508325691393e-13;

// Makes `model` (a record in the state of a new array element) a 2-D region body of the profile: the
// profile's vertices, edges, triangles and its three point-sequence groups (Line, Line_Set,
// Line_Point) copied over the whole length of their lists (a group whose count is below 1 leaves
// its lists released), the two byte lists of V3, E2 and T3 exactly one zero per item; no result
// values, quadrilaterals, tetrahedra or hexahedra; kind 4, dimension 2, no axis, the unit in-plane
// frame, grid settings 1, 100 x 3, 20 x 3, 100, 100; the profile's name, name flag, display and label
// words, colour, range, area, reference length and surface counters.
//
// Every triangle in use (Type not negative) whose normal has no component above PROFILE_NORMAL_EPS
// counts in nNull and marks its edges (those with a number of an existing edge)
// PROFILE_EDGE_DEGENERATE. The profile is not changed.
void Profile_To_WSP_Model(const Model& profile, Model& model);

// The profiles of the DXF record (1 .. DXF.nModel) in ascending identifier order; profiles of one
// identifier keep their array order. Gaps and repeats in the identifiers lose no profile.
std::vector<std::int32_t> DXF_Profiles_By_Identifier();

// Appends one body per profile of the DXF record to `models`, in DXF_Profiles_By_Identifier order;
// the number appended.
std::int32_t DXF_Profiles_To_WSP_Models(std::vector<Model>& models);

// The DXF import dialog as the program shows it, modally over the frame, on the profiles of the DXF
// record: above 0 when the user accepted at least one profile (then every profile is named after
// `file_name` and coloured), 0 after Cancel, closing, or OK without a profile. The program installs
// the dialog at start; without it (an empty runner) the import answers as Cancel.
using DXF_Import_Dialog_Runner = std::function<int(std::string_view file_name)>;
void Install_DXF_Import_Dialog(DXF_Import_Dialog_Runner runner);
int Dialog_DXF_Import(std::string_view file_name);

// What a DXF import may do to the project's analysis kind, settled before the drawing is read.
enum class DXF_Project_Change {
    Keep,    // already a 2-D project (forming or die analysis): nothing changes
    Make_2D, // no kind chosen yet, or a 3-D project without bodies
    Refused, // a 3-D project that holds bodies, or a workspace of 3-D models: no import
};

// A workspace that holds 3-D models is refused with a message, whatever the project: the profiles
// would mix with them. Otherwise a 2-D project (low half of the workspace information's Type 2 or -2)
// keeps its kind. A 3-D project that holds workpieces or dies is refused with a message; any other
// project becomes 2-D.
DXF_Project_Change DXF_Import_Project_Check();

// Makes the open project a 2-D forming project: Type 2 in the project's information, the working
// information, the workspace's copy and the post-processing kind; a 3-D simulation choice becomes
// plane strain; the process settings become the 2-D defaults re-read from the settings file. The
// title, classification and every other information field stay, and the new-project defaults
// (PRJ_Info_Edit) are not touched.
void WSP_Project_Make_2D();

// The two messages of DXF_Import_Project_Check in a user-interface language (Language_Index values;
// any other gives English).
std::string_view DXF_Import_Refuse_Text(std::int32_t language);
std::string_view DXF_Import_Refuse_3D_Workspace_Text(std::int32_t language);
// The status text after the user stopped the building of the profiles.
std::string_view DXF_Import_Stopped_Text(std::int32_t language);

// The profiles of the DXF record (1 .. DXF.nModel) whose coordinates, box or area are not finite
// numbers (a drawing with coordinates near 1e200 has an area beyond what a double holds): the import
// refuses such a drawing, which no later step could compute with or save.
std::int32_t DXF_Profiles_Not_Finite();
// The refusal: "%1" the file, "%2" the number of such profiles, in a user-interface language.
std::string_view DXF_Import_Not_Finite_Text(std::int32_t language);
