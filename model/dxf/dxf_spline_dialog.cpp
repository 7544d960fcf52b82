#include "model/dxf/dxf_spline_dialog.h"

#include "model/dxf/dxf_texts.h"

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

// Columns: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Spline_Text_Row {
    const char* Text[5];
};

constexpr Spline_Text_Row Spline_Texts[SPLINE_TEXT_COUNT] = {
    {{"Spline Converter...", "样条曲线转换", "樣條曲線轉換", "スプライン変換", "스플라인 변환"}},
    {{"Spline Curve", "样条曲线", "樣條曲線", "スプライン曲線", "스플라인 곡선"}},
    {{"Tolerance", "公差", "公差", "公差", "공차"}},
    {{"Convert to...", "转换", "轉換", "変換", "변환"}},
    {{"&Relative", "相对(&R)", "相對(&R)", "相対(&R)", "상대(&R)"}},
    {{"&Absolute", "绝对(&A)", "絕對(&A)", "絶対(&A)", "절대(&A)"}},
    {{"&Point List", "点列表(&P)", "點列表(&P)", "点リスト(&P)", "점 리스트(&P)"}},
    {{"&Biarc List", "圆弧列表(&B)", "圓弧列表(&B)", "円弧リスト(&B)", "원호 리스트(&B)"}},
    {{"&OK", "确定(&O)", "確定(&O)", "&OK", "확인(&O)"}},
    {{"&Cancel", "取消(&C)", "取消(&C)", "キャンセル(&C)", "취소(&C)"}},
    {{"Type", "类型", "類型", "タイプ", "타입"}},
    {{"Degree", "次数", "次數", "次数", "차수"}},
    {{"Control Points", "控制点", "控制點", "制御点", "제어점"}},
    {{"Knots", "节点", "節點", "ノット", "노트"}},
    {{"Fit Points", "拟合点", "擬合點", "フィット点", "보간점"}},
    {{"Enter tolerance ?", "请输入公差 ?", "請輸入公差 ?", "公差を入力してください ?",
      "공차를 입력하십시오 ?"}},
    {{"Negative tolerance...!", "公差为负...!", "公差為負...!", "公差が負です...!", "공차가 음수입니다...!"}},
    {{"Too small tolerance...!", "公差太小...!", "公差太小...!", "公差が小さすぎます...!",
      "공차가 너무 작습니다...!"}},
};

constexpr unsigned Spline_Message_Style = MB_TASKMODAL | MB_ICONINFORMATION; // 8256

int Dxf_Spline_Dialog_Refuse(DXF_Spline_Text_Id message) {
    MsgBox_Set_Text(MsgBox.Text, DXF_Spline_Text(message, Language_Index));
    MsgBox.Style = static_cast<int>(Spline_Message_Style);
    Show_Message_Box_UTF8(MsgBox);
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

std::string_view DXF_Spline_Type_Text(int flags, std::int32_t language) {
    static constexpr const char* korean[5] = {"닫힘", "주기", "유리", "평면", "선형"};
    const std::string_view english = DXF_Spline_Type_Text(flags);
    if (english.empty()) return english;
    int bit = 0;
    while ((1 << bit) != flags) ++bit;
    return Dxf_Text(english.data(), korean[bit], language);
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
