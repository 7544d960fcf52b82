// Standard view directions and typed angles. View_Set_Orientation replaces a window's View_Matrix by a
// product of rotations about axes through its Rotation_Centre (so the centre stays where it is on the
// screen); Camera_Apply_Angles turns the active window to three angles typed in the "Rotate to User
// Direction" tool window. Rotations turn point rows (the point by the first factor first); angles are
// degrees, the isometric tilt the decimal 35.3.
#pragma once

#include <cstdint>
#include <string_view>

// Orientation codes (View_Set_Orientation); the view menu's "X-Y Plane", "Y-Z Plane", "Z-X Plane" and
// "ISO" give 3, 1, 2 and 0.
constexpr std::int32_t VIEW_ISO = 0;
constexpr std::int32_t VIEW_YZ = 1;
constexpr std::int32_t VIEW_ZX = 2;
constexpr std::int32_t VIEW_XY = 3;
constexpr std::int32_t VIEW_USER = 5;

// The three angles last typed (degrees), written whenever a typed text gives three numbers.
extern double Camera_User_Angles[3];

// Window id's View_Matrix, with R(axis, angle) the rotation about the axis through Rotation_Centre:
//   3 R(z, 0) (looking down -z; the default of new windows and pictures), -3 R(y, 180),
//   1 R(y, -90), -1 R(y, 90), 2 R(x, -90) x R(y, 180), -2 R(x, -90),
//   -4 R(y, 135) x R(x, -35.3) (the isometric view from the opposite corner),
//   5 R(x, a1) x R(y, a2) x R(x, a3) (typed angles; a1..a3 are read for this code only),
//   0, 4 and every other code R(y, -45) x R(x, 35.3) ("ISO").
// Step_Matrix keeps the last factor. Nothing for an id outside 1..MDI.nMDI. The caller refreshes the
// facing flags and repaints.
void View_Set_Orientation(std::int32_t id, std::int32_t code, double a1, double a2, double a3);

// The three angles of a typed text: its first 40 characters, three tokens separated by blanks, tabs,
// commas or semicolons, each a whole number (a decimal point, whatever the locale). False, with
// "Angle is invalid" (in the user's language) in the status bar, for a text of fewer than 5 characters, fewer
// than three tokens or a token that is not a finite number; then Camera_User_Angles is left alone.
bool Camera_Read_Angles(std::string_view text, double angles[3]);

// Turns window id (the active document window, 0 when none) to the typed angles and refreshes its
// facing flags: ok := 1 when they were applied, else 0 (bad text as above, or no window; with no
// window valid angles are still kept in Camera_User_Angles).
void Camera_Apply_Angles(std::string_view text, std::int32_t id, std::int32_t& ok);
