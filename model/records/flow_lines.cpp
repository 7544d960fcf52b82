#include "model/records/flow_lines.h"

#include "base/group_length.h"
#include "base/message_box.h"
#include "base/text_helpers.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

#include <cstdlib>
#include <string>

void PST_Reset_Flow_Lines_3D(PST_Flow_3D& flow) {
    flow.State[0] = 0;
    flow.State[1] = 0;
    flow.List_Choice = 1;
    flow.Horizontal = 1;
    flow.Vertical = 0;
    flow.Rotational = 0;
    flow.nHorizontal = FLOW_LINE_COUNT_DEFAULT;
    flow.nVertical = FLOW_LINE_COUNT_DEFAULT;
    flow.nRotational = FLOW_LINE_COUNT_DEFAULT;
    flow.Min_Count = FLOW_LINE_COUNT_MIN;
    flow.Max_Count = FLOW_LINE_COUNT_MAX;
    Array_Free_R8(flow.Point);
    Array_Free_R8(flow.Point2);
    Array_Free_I4(flow.Tria);
    Array_Free_I4(flow.Quad);
    Array_Free_I4(flow.Tria_Word);
    Array_Free_I1(flow.Tria_Flag);
    Array_Free_R8(flow.Tria_Real);
    for (double& r : flow.Reader_Real) r = FLOW_UNSET;
    flow.Factor = FLOW_FACTOR_DEFAULT;
    for (std::int32_t& w : flow.Geometry_State) w = 0;
    flow.nPoint = 0;
    flow.nPoint2 = 0;
    flow.nTria = 0;
    flow.nQuad = 0;
}

void PST_Grow_Flow_Lines_3D(PST_Flow_3D& flow) {
    Array_Resize_R8(flow.Point, Group_Length(3, flow.nPoint));
    Array_Resize_R8(flow.Point2, Group_Length(3, flow.nPoint2));
    Array_Resize_I4(flow.Tria, Group_Length(3, flow.nTria));
    Array_Resize_I4(flow.Quad, Group_Length(4, flow.nQuad));
    Array_Resize_I4(flow.Tria_Word, flow.nTria);
    Array_Resize_I1(flow.Tria_Flag, flow.nTria);
    Array_Resize_R8(flow.Tria_Real, Group_Length(3, flow.nTria));
}

void PST_Reset_Flow_Lines_2D(PST_Flow_2D& flow) {
    flow.State[0] = 0;
    flow.State[1] = 0;
    Array_Free_R8(flow.Point);
    Array_Free_I4(flow.List1);
    Array_Free_I4(flow.List2);
    Array_Free_I1(flow.Flag1);
    Array_Free_I1(flow.Flag2);
    Array_Free_R8(flow.Value1);
    Array_Free_R8(flow.Value2);
    for (double& b : flow.Bound) b = FLOW_UNSET;
    flow.Options = FLOW2D_OPTIONS_DEFAULT;
    flow.Factor = FLOW_FACTOR_DEFAULT;
    for (std::int32_t& w : flow.Setting) w = 0;
}

void PST_Grow_Flow_Lines_2D(PST_Flow_2D& flow, std::int32_t n) {
    Array_Resize_R8(flow.Point, Group_Length(3, n));
    Array_Resize_I1(flow.Flag1, n);
    Array_Resize_I1(flow.Flag2, n);
    Array_Resize_R8(flow.Value1, n);
    Array_Resize_R8(flow.Value2, n);
}

void PST_Free_Grain_Flow_2D(PST_Grain_2D& grain) {
    Array_Free_R8(grain.Value);
    grain.nItem = 0;
}

void PST_Grow_Grain_Flow_2D(Array_R8& values, std::int32_t n) { Array_Resize_R8(values, Group_Length(5, n)); }

void PST_Free_Tracking(PST_Track& track) {
    Array_Free_I4(track.Location);
    Array_Free_R8(track.Point_Real);
    Array_Free_R8(track.Point);
    Array_Free_I4(track.Point_Word);
    Array_Free_R8(track.Value);
    track.nPoint = 0;
    for (double& r : track.Real) r = 0.0;
    track.Last_Word = 0;
}

namespace {

// English, simplified Chinese, traditional Chinese, Japanese; the Korean goes with each call.
const Text_Translation FLOW_LINE_COUNT_ROWS[] = {
    {"Enter # of Flow Line...!", "请输入金属流线数...!", "請輸入金屬流線數...!",
     "鍛流線の数を入力してください...!"},
    {"Minimum # of Flow Line is %1", "金属流线数的最小值为 %1", "金屬流線數的最小值為 %1",
     "鍛流線の数の最小値は %1 です"},
    {"Maximum # of Flow Line is %1", "金属流线数的最大值为 %1", "金屬流線數的最大值為 %1",
     "鍛流線の数の最大値は %1 です"},
};

// Shows the text through the shared message request: an entry that cannot be taken as a task-modal
// error box, a count held to a bound as a task-modal information box.
void Tell_User(unsigned icon, const char* english, const char* korean, std::int32_t bound = 0) {
    const std::string text = Text_Fill(
        Translated_Text({FLOW_LINE_COUNT_TEXTS}, english, korean, Language_Index), {std::to_string(bound)});
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_OK | icon | MB_TASKMODAL);
    Show_Message_Box_UTF8(MsgBox);
}

} // namespace

const Text_Translation_Table FLOW_LINE_COUNT_TEXTS = Translation_Table(FLOW_LINE_COUNT_ROWS);

bool PST_Flow_Line_Count(const PST_Flow_3D& flow, std::span<const char> typed, std::int32_t& count) {
    const std::optional<int> number = Str_Read_Int(typed);
    if (!number) {
        Tell_User(MB_ICONERROR, "Enter # of Flow Line...!", "금속유동선 수를 입력하십시오...!");
        return false;
    }
    // The magnitude as a wide integer: the most negative word has no positive counterpart.
    const long long wanted = std::llabs(static_cast<long long>(*number));
    if (wanted < flow.Min_Count) {
        count = flow.Min_Count;
        Tell_User(MB_ICONINFORMATION, "Minimum # of Flow Line is %1", "금속유동선 수의 최소값은 %1입니다", flow.Min_Count);
    } else if (wanted > flow.Max_Count) {
        count = flow.Max_Count;
        Tell_User(MB_ICONINFORMATION, "Maximum # of Flow Line is %1", "금속유동선 수의 최대값은 %1입니다", flow.Max_Count);
    } else {
        count = static_cast<std::int32_t>(wanted);
    }
    return true;
}
