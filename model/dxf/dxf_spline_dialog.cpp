#include "model/dxf/dxf_spline_dialog.h"

#include "base/message_box.h"
#include "base/text_helpers.h"
#include "base/vector.h"
#include "model/dxf/dxf_spline.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Columns: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean; nullptr where a
// language has no version of its own.
struct Spline_Text_Row {
    const char* Text[5];
};

constexpr Spline_Text_Row Spline_Texts[SPLINE_TEXT_COUNT] = {
    {{"Spline Converter...", nullptr, nullptr, nullptr, "스플라인 변환"}},
    {{"Spline Curve", nullptr, nullptr, nullptr, "스플라인 곡선"}},
    {{"Tolerance", nullptr, nullptr, nullptr, "공차"}},
    {{"Convert to...", nullptr, nullptr, nullptr, "변환"}},
    {{"&Relative", nullptr, nullptr, nullptr, "상대(&R)"}},
    {{"&Absolute", nullptr, nullptr, nullptr, "절대(&A)"}},
    {{"&Point List", nullptr, nullptr, nullptr, "점 리스트(&P)"}},
    {{"&Biarc List", nullptr, nullptr, nullptr, "원호 리스트(&B)"}},
    {{"&OK", nullptr, nullptr, nullptr, "확인(&O)"}},
    {{"&Cancel", nullptr, nullptr, nullptr, "취소(&C)"}},
    {{"Type", nullptr, nullptr, nullptr, "타입"}},
    {{"Degree", nullptr, nullptr, nullptr, "차수"}},
    {{"Control Points", nullptr, nullptr, nullptr, "제어점"}},
    {{"Knots", nullptr, nullptr, nullptr, "노트"}},
    {{"Fit Points", nullptr, nullptr, nullptr, "보간점"}},
    {{"Enter tolerance ?", nullptr, nullptr, nullptr, nullptr}},
    {{"Negative tolerance...!", nullptr, nullptr, nullptr, nullptr}},
    {{"Too small tolerance...!", nullptr, nullptr, nullptr, nullptr}},
};

constexpr unsigned Spline_Message_Style = MB_TASKMODAL | MB_ICONINFORMATION; // 8256

int Dxf_Spline_Dialog_Refuse(DXF_Spline_Text_Id message) {
    MsgBox_Set_Text(MsgBox.Text, DXF_Spline_Text(message, Language_Index));
    MsgBox.Style = static_cast<int>(Spline_Message_Style);
    Show_Message_Box(MsgBox);
    return 0;
}

DXF_Spline_Dialog_Runner& Dxf_Spline_Dialog_Installed_Runner() {
    static DXF_Spline_Dialog_Runner runner;
    return runner;
}

} // namespace

std::string_view DXF_Spline_Text(DXF_Spline_Text_Id id, std::int32_t language) {
    if (id < 0 || id >= SPLINE_TEXT_COUNT) return {};
    const Spline_Text_Row& row = Spline_Texts[id];
    const char* text = row.Text[Language_Column(language)];
    return text ? text : row.Text[0];
}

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
    if (value < -EPS_R8) return Dxf_Spline_Dialog_Refuse(SPLINE_TEXT_NEGATIVE_TOLERANCE);
    if (value < 1e-6) return Dxf_Spline_Dialog_Refuse(SPLINE_TEXT_TOO_SMALL_TOLERANCE);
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
    const int result = runner ? runner() : 0;
    if (result > 0) {
        Wait_Cursor_Scope wait;
        DXF_Spline_Convert(DXF);
    } else {
        DXF_Free_Spline(DXF.Spline);
    }
}
