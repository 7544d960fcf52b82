/*
 * Builds a window's View_Matrix from a short list of turns about axes through its rotation centre,
 * picked by an orientation code or read from typed text. View_Set_Orientation discards the former
 * view and multiplies the listed turns in order. Camera_Apply_Angles joins the two halves: it
 * parses the text, checks the window, sets the user orientation and then refreshes the facing
 * flags, which View_Set_Orientation leaves to its caller.
 */
#include "gl/view_orientation.h"

#include "base/matrix_transform.h"
#include "base/text_helpers.h"
#include "gl/facing_flags.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"

#include <charconv>
#include <cmath>
#include <span>

double Camera_User_Angles[3] = {};

namespace {

constexpr std::size_t ANGLE_TEXT_LENGTH = 40;
// The shortest text with three tokens and two separators, such as 0 0 0, has five characters.
constexpr std::size_t ANGLE_TEXT_LEAST = 5;
constexpr double ISO_TILT = 35.3;

struct Turn {
    int Axis; // 0 x, 1 y, 2 z
    double Angle;
};

// The whole token as a finite number; a leading plus sign is allowed.
bool Token_Number(std::string_view token, double& value) {
    // std::from_chars accepts no plus sign, so one is cut off here; a second one is refused.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty() || token.front() == '+') return false;
    const char* end = token.data() + token.size();
    const auto [p, ec] = std::from_chars(token.data(), end, value, std::chars_format::general);
    // p == end refuses trailing characters, as in 45deg, and isfinite refuses inf and nan, which
    // from_chars can parse.
    return ec == std::errc() && p == end && std::isfinite(value);
}

// The status text of a refused angle text, in the five languages.
constexpr const char* ANGLE_INVALID_TEXT[5] = {"Angle is invalid", "角度无效", "角度無效", "角度が無効です",
                                               "각도가 잘못되었습니다"};

bool Angle_Invalid() {
    Set_Status_Text(std::string(Language_Text(ANGLE_INVALID_TEXT, Language_Index)));
    return false;
}

} // namespace

void View_Set_Orientation(std::int32_t id, std::int32_t code, double a1, double a2, double a3) {
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Count()) return;
    Window_View& v = MDI.MDI_Table(id);
    Turn turns[3] = {};
    int n = 0;
    switch (code) {
    case 3:
        turns[n++] = {2, 0.0};
        break;
    case 1:
        turns[n++] = {1, -90.0};
        break;
    case -1:
        turns[n++] = {1, 90.0};
        break;
    case 2:
        turns[n++] = {0, -90.0};
        turns[n++] = {1, 180.0};
        break;
    case -2:
        turns[n++] = {0, -90.0};
        break;
    case -3:
        turns[n++] = {1, 180.0};
        break;
    case -4:
        // The zero turn just seeds View_Matrix; both real turns then pass through Step_Matrix.
        turns[n++] = {0, 0.0};
        turns[n++] = {1, 135.0};
        turns[n++] = {0, -ISO_TILT};
        break;
    case 5:
        turns[n++] = {0, a1};
        turns[n++] = {1, a2};
        turns[n++] = {0, a3};
        break;
    default:
        turns[n++] = {0, 0.0};
        turns[n++] = {1, -45.0};
        turns[n++] = {0, ISO_TILT};
        break;
    }
    static const double AXES[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The first turn overwrites View_Matrix; later ones are multiplied on its right. With a single
    // turn the loop does not run and Step_Matrix keeps its former content.
    Mat_Rotation(2, v.Rotation_Centre, AXES[turns[0].Axis], turns[0].Angle, v.View_Matrix);
    for (int k = 1; k < n; ++k) {
        Mat_Rotation(2, v.Rotation_Centre, AXES[turns[k].Axis], turns[k].Angle, v.Step_Matrix);
        Mat_Mul(v.View_Matrix, v.Step_Matrix, v.View_Matrix, 4, 4, 4);
    }
}

bool Camera_Read_Angles(std::string_view text, double angles[3]) {
    text = text.substr(0, ANGLE_TEXT_LENGTH);
    if (text.size() < ANGLE_TEXT_LEAST) return Angle_Invalid();
    const std::span<const char> s(text.data(), text.size());
    double a[3] = {};
    // Token bounds counted from 1. In 10 20 30 the first token is 1 to 2, and the next search
    // starts at 3 and finds 4 to 5.
    int first = 1, last = 0;
    for (double& value : a) {
        Str_Next_Token(s, first, last);
        if (first > static_cast<int>(s.size())) return Angle_Invalid();
        const std::string_view token =
            text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
        // A token that is not a number would turn the view to 0 degrees without a word.
        if (!Token_Number(token, value)) return Angle_Invalid();
        first = last + 1;
    }
    // Stored once all three tokens have passed, so a refused text changes neither array.
    for (int k = 0; k < 3; ++k) angles[k] = Camera_User_Angles[k] = a[k];
    return true;
}

void Camera_Apply_Angles(std::string_view text, std::int32_t id, std::int32_t& ok) {
    ok = 0;
    double a[3] = {};
    if (!Camera_Read_Angles(text, a)) return;
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Count()) return;
    View_Set_Orientation(id, VIEW_USER, a[0], a[1], a[2]);
    View_Update_Face_Facing(id);
    ok = 1;
}
