/*
 * Keeps the spline dialog's logic apart from its widgets. The opener starts the installed runner
 * and reads only the sign of its answer: above 0 converts the splines, anything else releases
 * them. The two settings do not travel with that answer. The OK check writes them into the record
 * it is given, and the conversion then reads them from the global DXF, so they must be stored
 * there before the runner returns.
 */
#include "model/dxf/dxf_spline_dialog.h"

#include "base/message_box.h"
#include "base/text_helpers.h"
#include "base/vector.h"
#include "model/dxf/dxf_spline.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// The dialog's own texts, English and Korean: Korean in Korean, English in every other language.
constexpr const char* Spline_Frame_Texts[SPLINE_TEXT_ENTER_TOLERANCE][2] = {
    {"Spline Converter...", "스플라인 변환"},
    {"Spline Curve", "스플라인 곡선"},
    {"Tolerance", "공차"},
    {"Convert to...", "변환"},
    {"&Relative", "상대(&R)"},
    {"&Absolute", "절대(&A)"},
    {"&Point List", "점 리스트(&P)"},
    {"&Biarc List", "원호 리스트(&B)"},
    {"&OK", "확인(&O)"},
    {"&Cancel", "취소(&C)"},
    {"Type", "타입"},
    {"Degree", "차수"},
    {"Control Points", "제어점"},
    {"Knots", "노트"},
    {"Fit Points", "보간점"},
};

// Its messages in the five languages: English, Chinese (Simplified), Chinese (Traditional), Japanese,
// Korean.
constexpr const char* Spline_Message_Texts[SPLINE_TEXT_COUNT - SPLINE_TEXT_ENTER_TOLERANCE][5] = {
    {"Enter tolerance ?", "请输入公差 ?", "請輸入公差 ?", "公差を入力してください ?",
     "공차를 입력하십시오 ?"},
    {"Negative tolerance...!", "公差为负...!", "公差為負...!", "公差が負です...!", "공차가 음수입니다...!"},
    {"Too small tolerance...!", "公差太小...!", "公差太小...!", "公差が小さすぎます...!",
     "공차가 너무 작습니다...!"},
};

constexpr unsigned Spline_Message_Style = MB_TASKMODAL | MB_ICONINFORMATION; // 8256

// Overwrites the text and style of the shared MsgBox, and returns 0 so that a failed check can
// show its message and refuse in one statement.
int Dxf_Spline_Dialog_Refuse(DXF_Spline_Text_Id message) {
    MsgBox_Set_Text(MsgBox.Text, DXF_Spline_Text(message, Language_Index));
    MsgBox.Style = static_cast<int>(Spline_Message_Style);
    Show_Message_Box_UTF8(MsgBox);
    return 0;
}

// The runner is a local static, built on first use, so code running during static initialization
// can already reach it.
DXF_Spline_Dialog_Runner& Dxf_Spline_Dialog_Installed_Runner() {
    static DXF_Spline_Dialog_Runner runner;
    return runner;
}

} // namespace

// The id doubles as row index, so the enum order must match both tables. Frame texts take ids 0 to
// 14; id 16 is row 16 - 15 = 1 of the messages, the negative tolerance.
std::string_view DXF_Spline_Text(DXF_Spline_Text_Id id, std::int32_t language) {
    if (id < 0 || id >= SPLINE_TEXT_COUNT) return {};
    if (id < SPLINE_TEXT_ENTER_TOLERANCE)
        return English_Or_Korean(Spline_Frame_Texts[id][0], Spline_Frame_Texts[id][1], language);
    const auto& row = Spline_Message_Texts[id - SPLINE_TEXT_ENTER_TOLERANCE];
    return row[Language_Column(language)];
}

// Compares the whole value, not single bits: 8 gives "Planar", but 9 (1 + 8) gives an empty text.
std::string_view DXF_Spline_Type_Text(int flags) {
    switch (flags) {
    case 1:
        return "Closed";
    case 2:
        return "Periodic";
    case 4:
        return "Rational";
    case 8:
        return "Planar";
    case 16:
        return "Linear";
    default:
        return {};
    }
}

std::string DXF_Spline_Tolerance_Text(double tolerance) {
    return Trimmed_Fixed_Text(std::fabs(tolerance), 10);
}

int DXF_Spline_Dialog_OK(DXF_Record& record, bool relative, std::string_view relative_text,
                         std::string_view absolute_text, bool point_list) {
    // The box holds at most 260 characters.
    const std::string_view text = (relative ? relative_text : absolute_text).substr(0, 260);
    if (text.empty()) return Dxf_Spline_Dialog_Refuse(SPLINE_TEXT_ENTER_TOLERANCE);
    // A text that is no number is as small as no tolerance.
    const double value = Typed_Number_Value(text).value_or(0.0);
    // Tested before the lower limit, which would otherwise catch negative numbers too and show the
    // wrong message. A value between -EPS_R8 and 0 passes here and is refused as too small.
    if (value < -EPS_R8) return Dxf_Spline_Dialog_Refuse(SPLINE_TEXT_NEGATIVE_TOLERANCE);
    if (value < 1e-6) return Dxf_Spline_Dialog_Refuse(SPLINE_TEXT_TOO_SMALL_TOLERANCE);
    // The sign carries the kind of tolerance: 0.01 is stored as 0.01 when relative and as -0.01
    // when absolute, which the conversion takes as a distance of 0.01.
    record.Spline_Tol = relative ? std::fabs(value) : -std::fabs(value);
    record.Spline_Kind = point_list ? 1 : 0;
    return 1;
}

namespace {
const Hook_Registration Install_DXF_Spline_Dialog_Registration(
    "Install_DXF_Spline_Dialog", [] { return static_cast<bool>(Dxf_Spline_Dialog_Installed_Runner()); },
    [] { Dxf_Spline_Dialog_Installed_Runner() = {}; });
} // namespace

void Install_DXF_Spline_Dialog(DXF_Spline_Dialog_Runner runner) {
    Dxf_Spline_Dialog_Installed_Runner() = std::move(runner);
}

void Open_Dialog_DXF_Spline() {
    if (DXF.Spline.nSpline < 1) return;
    const DXF_Spline_Dialog_Runner& runner = Dxf_Spline_Dialog_Installed_Runner();
    // Calling an empty std::function throws, hence the test first; no runner counts as Cancel.
    const int result = runner ? runner() : 0;
    if (result > 0) {
        Wait_Cursor_Scope wait;
        DXF_Spline_Convert(DXF);
    } else {
        DXF_Free_Spline(DXF.Spline);
    }
}
