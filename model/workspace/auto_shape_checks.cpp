#include "model/workspace/auto_shape_checks.h"

#include "base/message_box.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

AutoShape_Record AutoShape;

namespace {

constexpr double TOLERANCE = 4.5341508325691393e-13;
constexpr double LARGEST_ANGLE = 360.00000000000045;
constexpr int AUTO_SHAPE_CHECKS_MESSAGE_STYLE = 8208; // task-modal, error icon

// The checks' messages: English, simplified Chinese, traditional Chinese, Japanese, Korean.
const char* const AUTO_SHAPE_CHECK_MESSAGES[][5] = {
    {"Enter width...!", "请输入长度...!", "請輸入長度...!", "幅を入力してください...!",
     "너비를 입력하십시오...!"},
    {"Enter depth...!", "请输入宽度...!", "請輸入寬度...!", "深さを入力してください...!",
     "깊이를 입력하십시오...!"},
    {"Enter height...!", "请输入高度...!", "請輸入高度...!", "高さを入力してください...!",
     "높이를 입력하십시오...!"},
    {"Enter radius...!", "请输入半径...!", "請輸入半徑...!", "半径を入力してください...!",
     "반지름을 입력하십시오...!"},
    {"Enter radius1...!", "请输入半径1...!", "請輸入半徑1...!", "半径1を入力してください...!",
     "반지름1을 입력하십시오...!"},
    {"Enter radius2...!", "请输入半径2...!", "請輸入半徑2...!", "半径2を入力してください...!",
     "반지름2를 입력하십시오...!"},
    {"Enter angle...!", "请输入角度...!", "請輸入角度...!", "角度を入力してください...!",
     "각도를 입력하십시오...!"},
    {"Too small width...!", "长度太小...!", "長度太小...!", "幅が小さすぎます...!",
     "너비가 너무 작습니다...!"},
    {"Too small depth...!", "宽度太小...!", "寬度太小...!", "深さが小さすぎます...!",
     "깊이가 너무 작습니다...!"},
    {"Too small height...!", "高度太小...!", "高度太小...!", "高さが小さすぎます...!",
     "높이가 너무 작습니다...!"},
    {"Too small radius...!", "半径太小...!", "半徑太小...!", "半径が小さすぎます...!",
     "반지름이 너무 작습니다...!"},
    {"Too small radius1...!", "半径1太小...!", "半徑1太小...!", "半径1が小さすぎます...!",
     "반지름1이 너무 작습니다...!"},
    {"Too small radius2...!", "半径2太小...!", "半徑2太小...!", "半径2が小さすぎます...!",
     "반지름2가 너무 작습니다...!"},
    {"Too small angle...!", "角度太小...!", "角度太小...!", "角度が小さすぎます...!",
     "각도가 너무 작습니다...!"},
    {"Too large angle...!", "角度太大...!", "角度太大...!", "角度が大きすぎます...!",
     "각도가 너무 큽니다...!"},
    {"radius1 is greater than radius2...!", "半径1大于半径2...!", "半徑1大於半徑2...!",
     "半径1が半径2より大きいです...!", "반지름1이 반지름2보다 큽니다...!"},
    {"radius1 is smaller than radius2...!", "半径1小于半径2...!", "半徑1小於半徑2...!",
     "半径1が半径2より小さいです...!", "반지름1이 반지름2보다 작습니다...!"},
    {"radius1 and radius2 is nearly same...!", "半径1与半径2几乎相同...!", "半徑1與半徑2幾乎相同...!",
     "半径1と半径2がほぼ同じです...!", "반지름1과 반지름2가 거의 같습니다...!"},
};

// Shows a check's message in the interface language.
void Show_Check_Message(std::string_view text) {
    std::string_view shown = text;
    for (const auto& row : AUTO_SHAPE_CHECK_MESSAGES)
        if (text == row[0]) shown = Language_Text(row, Language_Index);
    MsgBox_Set_Text(MsgBox.Text, shown);
    MsgBox.Style = AUTO_SHAPE_CHECKS_MESSAGE_STYLE;
    Show_Message_Box_UTF8(MsgBox);
}

// Reads field k (1-based) as the dialog's buffer holds it (at most 260 characters). An empty field
// shows its message and answers false; a text that is no number reads as NaN, which the checks refuse
// as too small.
bool Read_Field(const AutoShape_Input& input, int k, std::string_view empty_message, double& value) {
    std::string text = input.Field[static_cast<std::size_t>(k - 1)].substr(0, 260);
    if (text.empty()) {
        Show_Check_Message(empty_message);
        return false;
    }
    value = Typed_Number_Value(text).value_or(std::numeric_limits<double>::quiet_NaN());
    return true;
}

// Too small: below the geometric tolerance; a value that is not a finite number ("nan", "1e999")
// counts as too small as well, so no such value reaches the generator.
bool Too_Small(double v) { return !(std::isfinite(v) && v >= TOLERANCE); }

// Shows the first failing message of the list of (failed, message) pairs; true when all pass.
struct Check {
    bool Failed;
    const char* Message;
};
template <std::size_t N> bool Run_Checks(const Check (&checks)[N]) {
    for (const Check& c : checks) {
        if (c.Failed) {
            Show_Check_Message(c.Message);
            return false;
        }
    }
    return true;
}

void Set_Frame(AutoShape_Record& r) {
    for (int i = 0; i < 3; ++i) {
        r.Origin[i] = 0;
        r.Axis1[i] = i == 0 ? 1 : 0;
        r.Axis2[i] = i == 1 ? 1 : 0;
    }
}

std::int32_t First_Checked(const AutoShape_Input& input, std::int32_t dimension) {
    for (std::int32_t s = 1; s <= 5; ++s) {
        if (input.Button[static_cast<std::size_t>(s - 1)] && AutoShape_Offered(dimension, s)) return s;
    }
    return 0;
}

bool Angle_Too_Small(double a) { return !(std::fabs(a) >= TOLERANCE); }
bool Angle_Too_Large(double a) { return std::fabs(a) > LARGEST_ANGLE; }
double Limited_Sweep(double a) { return std::fabs(a) <= 360.0 ? -a : (a > 0 ? -360.0 : 360.0); }

// The fields of the cylinder, the pipe and the elliptic cylinder, in field order: the cylinder reads
// its radius into X2 and its height from field 2; the other two read X1, X2 and the height from field 3.
bool Read_Profile(const AutoShape_Input& in, std::int32_t shape, AutoShape_Record& r) {
    if (shape == AUTOSHAPE_CIRCULAR_CYLINDER) {
        r.X1 = 0;
        if (!Read_Field(in, 1, "Enter radius...!", r.X2)) return false;
        r.Y1 = 0;
        return Read_Field(in, 2, "Enter height...!", r.Y2);
    }
    if (!Read_Field(in, 1, "Enter radius1...!", r.X1)) return false;
    if (!Read_Field(in, 2, "Enter radius2...!", r.X2)) return false;
    r.Y1 = 0;
    return Read_Field(in, 3, "Enter height...!", r.Y2);
}

bool Profile_Passes(std::int32_t shape, const AutoShape_Record& r) {
    switch (shape) {
    case AUTOSHAPE_CIRCULAR_CYLINDER:
        return Run_Checks(
            {{Too_Small(r.X2), "Too small radius...!"}, {Too_Small(r.Y2), "Too small height...!"}});
    case AUTOSHAPE_CYLINDRICAL_PIPE:
        return Run_Checks({{Too_Small(r.X1), "Too small radius1...!"},
                           {Too_Small(r.X2), "Too small radius2...!"},
                           {r.X1 > r.X2, "radius1 is greater than radius2...!"},
                           {std::fabs(r.X1 - r.X2) < TOLERANCE, "radius1 and radius2 is nearly same...!"},
                           {Too_Small(r.Y2), "Too small height...!"}});
    case AUTOSHAPE_ELLIPTIC_CYLINDER:
        return Run_Checks({{Too_Small(r.X1), "Too small radius1...!"},
                           {Too_Small(r.X2), "Too small radius2...!"},
                           {r.X2 > r.X1, "radius1 is smaller than radius2...!"},
                           {Too_Small(r.Y2), "Too small height...!"}});
    default:
        return false;
    }
}

} // namespace

bool AutoShape_Offered(std::int32_t dimension, std::int32_t shape) {
    if (shape < 1 || shape > 5) return false;
    if (dimension == 2) return shape != AUTOSHAPE_BOX && shape != AUTOSHAPE_ELLIPTIC_CYLINDER;
    return true;
}

std::int32_t AutoShape_Shown_Shape(std::int32_t dimension, std::int32_t stored_shape) {
    return AutoShape_Offered(dimension, stored_shape) ? stored_shape : AUTOSHAPE_CIRCULAR_CYLINDER;
}

void AutoShape_Check(const AutoShape_Input& input, std::int32_t& accepted, AutoShape_Record& record) {
    accepted = 0;
    if (record.Dimension == 2) {
        AutoShape_Check_2D(input, accepted, record);
    } else if (record.Dimension == 3) {
        AutoShape_Check_3D(input, accepted, record);
    }
}

void AutoShape_Check_3D(const AutoShape_Input& input, std::int32_t& accepted, AutoShape_Record& record) {
    accepted = 0;
    AutoShape_Record& r = record;
    const std::int32_t shape = First_Checked(input, 3);
    if (shape == 0) return;
    double angle = 0;
    if (shape == AUTOSHAPE_BOX) {
        r.X1 = 0;
        if (!Read_Field(input, 1, "Enter width...!", r.X2)) return;
        if (!Read_Field(input, 2, "Enter depth...!", r.Sweep1)) return;
        r.Sweep2 = 0;
        r.Y1 = 0;
        if (!Read_Field(input, 3, "Enter height...!", r.Y2)) return;
        r.Shape = shape;
        r.Mode = 2;
        Set_Frame(r);
        if (!Run_Checks({{Too_Small(r.X2), "Too small width...!"},
                         {Too_Small(r.Sweep1), "Too small depth...!"},
                         {Too_Small(r.Y2), "Too small height...!"}}))
            return;
        accepted = 1;
        return;
    }
    // The revolved shapes: the profile (or the sphere's radius), then the angle in field 4.
    if (shape == AUTOSHAPE_SPHERE) {
        if (!Read_Field(input, 1, "Enter radius...!", r.Radius)) return;
    } else if (!Read_Profile(input, shape, r)) {
        return;
    }
    r.Sweep1 = 0;
    if (!Read_Field(input, 4, "Enter angle...!", angle)) return;
    r.Shape = shape;
    r.Mode = 1;
    Set_Frame(r);
    r.Sweep2 = -angle;
    const bool profile_ok = shape == AUTOSHAPE_SPHERE
                                ? Run_Checks({{Too_Small(r.Radius), "Too small radius...!"}})
                                : Profile_Passes(shape, r);
    if (!profile_ok) return;
    if (!Run_Checks({{Angle_Too_Small(angle), "Too small angle...!"},
                     {Angle_Too_Large(angle), "Too large angle...!"}}))
        return;
    r.Sweep2 = Limited_Sweep(angle);
    accepted = 1;
}

void AutoShape_Check_2D(const AutoShape_Input& input, std::int32_t& accepted, AutoShape_Record& record) {
    accepted = 0;
    AutoShape_Record& r = record;
    std::int32_t shape = First_Checked(input, 2);
    if (shape == 0) shape = AUTOSHAPE_CIRCULAR_CYLINDER;
    if (shape == AUTOSHAPE_SPHERE) {
        if (!Read_Field(input, 1, "Enter radius...!", r.Radius)) return;
    } else if (!Read_Profile(input, shape, r)) {
        return;
    }
    r.Shape = shape;
    r.Mode = 0;
    r.Sweep1 = 0;
    r.Sweep2 = 0;
    Set_Frame(r);
    const bool ok = shape == AUTOSHAPE_SPHERE ? Run_Checks({{Too_Small(r.Radius), "Too small radius...!"}})
                                              : Profile_Passes(shape, r);
    if (ok) accepted = 1;
}
