#include "post/post_pane_layout.h"

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/post_view/window_state_menu.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::int32_t PST_PANE_GRIP = 2;

std::int32_t Pst_Pane_Three_Quarters(std::int32_t height) {
    return static_cast<std::int32_t>(3LL * height / 4);
}

// The step list's rows in use: no more than the directory's arrays hold.
std::int32_t Pst_Pane_Step_Count() {
    const PST_Step_Directory& s = PST.Step;
    return std::max(std::min({s.nStep, s.Step_Number.Count(), s.Stage_Word.Count(), s.Step_Word.Count()}), 0);
}

void Pst_Pane_Set_Play_State(std::int32_t state) {
    PST.Play.State = static_cast<std::int32_t>((static_cast<std::uint32_t>(PST.Play.State) & 0xFFFF0000u) |
                                               (static_cast<std::uint32_t>(state) & 0xFFFFu));
}

// Moves the current step to `step` when it differs; true when it moved.
bool Pst_Pane_Move_To(std::int32_t step, std::int32_t play_state) {
    if (step == PST.Step.Current) return false;
    PST.Step.Current = step;
    Pst_Step_Changed(play_state);
    return true;
}

} // namespace

void Pst_Pane_Split_Start(std::uint8_t& state, std::int32_t& split, std::int32_t height) {
    const std::int32_t low = PST_PANE_SPLIT_MARGIN, high = height - PST_PANE_SPLIT_MARGIN;
    if (state == PST_SPLIT_MINIMIZED || state == PST_SPLIT_MAXIMIZED) {
        if (split < low || split > high) split = Pst_Pane_Three_Quarters(height);
        return;
    }
    state = PST_SPLIT_NORMAL;
    if (split == 0)
        split = Pst_Pane_Three_Quarters(height);
    else if (split < low)
        split = low;
    else if (split > high)
        split = high;
}

Pst_Pane_Geometry Pst_Pane_Layout(std::uint8_t state, std::int32_t split, std::int32_t height) {
    Pst_Pane_Geometry g;
    height = std::max(height, 0);
    g.Split = state == PST_SPLIT_MINIMIZED   ? height - PST_PANE_SPLIT_MARGIN
              : state == PST_SPLIT_MAXIMIZED ? 0
                                             : split;
    g.Split = std::clamp(g.Split, 0, height);
    g.Tree_Height = std::max(g.Split - PST_PANE_GRIP, 0);
    g.List_Top = g.Split + PST_PANE_TOOLBAR_BAND;
    g.List_Height = std::max(height - g.List_Top, 0);
    return g;
}

std::array<std::int32_t, 4> Pst_Step_Column_Widths(const std::int32_t (&weights)[4], std::int32_t width,
                                                   std::int32_t scroll_room) {
    std::int64_t w[4] = {weights[0], weights[1], weights[2], weights[3]};
    std::int64_t sum = w[0] + w[1] + w[2] + w[3];
    // A negative weight would give a column a negative share: the stored weights are then no use.
    if (sum <= 0 || *std::min_element(w, w + 4) < 0) {
        w[0] = 3, w[1] = 4, w[2] = 3, w[3] = 3;
        sum = 13;
    }
    const std::int64_t total = std::max(width, 0);
    std::array<std::int64_t, 4> c{};
    c[0] = w[0] * total / sum;
    c[1] = w[1] * total / sum;
    c[2] = w[2] * total / sum;
    c[3] = total - c[0] - c[1] - c[2];
    const std::int64_t room = std::max(scroll_room, 0);
    const std::int64_t quarter = (room + 3) / 4;
    std::array<std::int32_t, 4> out{};
    for (int k = 0; k < 4; ++k)
        out[static_cast<std::size_t>(k)] =
            static_cast<std::int32_t>(std::max<std::int64_t>(c[static_cast<std::size_t>(k)] - quarter, 0));
    return out;
}

Pst_Cell_Colours Pst_Step_Cell_Colours(std::int32_t row, std::int32_t column) {
    Pst_Cell_Colours c;
    const std::int32_t n = Pst_Pane_Step_Count();
    const std::int32_t step = row + 1;
    if (column < 1 || column > 4 || step < 1 || step > n) return c;
    if (step == PST.Step.Current) {
        c.Text = Pst_Colour::Highlight_Text;
        c.Back = Pst_Colour::Active_Caption;
        return c;
    }
    const bool odd_stage = (Model_Word_Low(PST.Step.Stage_Word(step)) & 1) != 0;
    switch (column) {
    case 1:
        c.Text = Pst_Colour::Default;
        c.Back = odd_stage ? Pst_Colour::Inactive_Gradient : Pst_Colour::Button_Face;
        break;
    case 2:
        c.Text = odd_stage ? Pst_Colour::Fixed : Pst_Colour::Default;
        c.Back = Pst_Colour::Fixed;
        c.Back_RGB = odd_stage ? 0xFFFFE6u : 0xE6E6FFu;
        break;
    case 3:
        c.Text = odd_stage ? Pst_Colour::Fixed : Pst_Colour::Default;
        c.Back = odd_stage ? Pst_Colour::Fixed : Pst_Colour::Active_Gradient;
        c.Back_RGB = odd_stage ? 0xFFE6E6u : 0;
        break;
    default: {
        const bool odd_blow = (PST.Step.Step_Word(step) & 1) != 0; // either sign
        c.Text = odd_blow ? Pst_Colour::Highlight_Text : Pst_Colour::Default;
        c.Back = odd_blow ? Pst_Colour::Menu_Highlight : Pst_Colour::Default;
        break;
    }
    }
    return c;
}

std::string_view Pst_Step_Column_Title(std::int32_t column) {
    static const char* const titles[4][5] = {
        {"ID", nullptr, nullptr, nullptr, nullptr},
        {"Step", "步", "步", "ステップ", "스텝"},
        {"Stage", "工步", "工步", "ステージ", "단"},
        {"Blow", nullptr, nullptr, nullptr, nullptr},
    };
    if (column < 1 || column > 4) return {};
    return Language_Text(titles[column - 1], Language_Index);
}

std::array<std::string, 4> Pst_Step_List_Fill(std::int32_t row) {
    const std::int32_t step = row + 1;
    if (step < 1 || step > Pst_Pane_Step_Count()) return {};
    const PST_Step_Directory& s = PST.Step;
    return {std::to_string(step), std::to_string(s.Step_Number(step)),
            std::to_string(Model_Word_Low(s.Stage_Word(step))), std::to_string(s.Step_Word(step))};
}

std::string_view Pst_Toolbar_Tip(std::int32_t command, std::int32_t image) {
    static const char* const tips[][5] = {
        {"First Step", "第一步", "第一步", "開始ステップ", "처음 스텝"},
        {"Previous Step", "前一步", "前一步", "前のステップ", "이전 스텝"},
        {"Backward Play", "向后播放", "向後播放", "逆再生", "역재생"},
        {"Stop", "停止", "停止", "停止", "정지"},
        {"Forward Play", "向前播放", "向前播放", "再生", "재생"},
        {"Next Step", "下一步", "下一步", "次のステップ", "다음 스텝"},
        {"Last Step", "最后一步", "最後一步", "最後ステップ", "마지막 스텝"},
        {"Repeat: Off", "重复: Off", "重複: Off", "反復: Off", "반복: 꺼기"},
        {"Repeat: On", "重复: On", "重複: On", "反復: On", "반복: 켜기"},
        {"Window Position", "窗口位置", "窗口位置", "ウィンドウ位置", "창 크기"},
    };
    if (command >= 5221 && command <= 5227) return Language_Text(tips[command - 5221], Language_Index);
    if (command == 5228) {
        if (image == 7) return Language_Text(tips[7], Language_Index);
        if (image == 8) return Language_Text(tips[8], Language_Index);
        return {};
    }
    if (command == 5229) return Language_Text(tips[9], Language_Index);
    return {};
}

bool Pst_Play_Repeat_On() { return ((PST.Play.State >> 16) & 0xFFFF) == 1; }

std::int32_t Pst_Repeat_Image() { return Pst_Play_Repeat_On() ? 8 : 7; }

std::string Pst_Status_Text() {
    const std::int32_t n = Pst_Pane_Step_Count();
    const std::int32_t current = PST.Step.Current;
    if (current < 1 || current > n) return {};
    return std::string(Pst_Step_Column_Title(2)) + " " + std::to_string(PST.Step.Step_Number(current)) +
           " (" + std::to_string(current) + "/" + std::to_string(n) + ")";
}

void Pst_Step_Changed(std::int32_t play_state) {
    Pst_Pane_Set_Play_State(play_state);
    PST.Variable_Previous = PST.Variable;
    const std::int32_t field = std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
    PST.Variable = static_cast<std::int32_t>((static_cast<std::uint32_t>(PST.Variable) & 0xFFFF0000u) |
                                             (static_cast<std::uint32_t>(-field) & 0xFFFFu));
    Pst_Update('R');
    Set_Status_Text(Pst_Status_Text());
}

bool Pst_Pick_Step_Row(std::int32_t row, bool view_open) {
    const std::int32_t n = Pst_Pane_Step_Count();
    if (n == 0 || row < 0 || row >= n) return false;
    if (view_open && row + 1 == PST.Step.Current) return false;
    PST.Step.Current = std::clamp(row + 1, 1, n);
    Pst_Step_Changed(0);
    return true;
}

void Pst_Show_Last_Step() {
    PST.Step.Current = Pst_Pane_Step_Count();
    Pst_Step_Changed(6);
}

bool Pst_Play_Command(std::int32_t command) {
    const std::int32_t n = Pst_Pane_Step_Count();
    const std::int32_t current = n > 0 ? std::clamp(PST.Step.Current, 1, n) : 0;
    switch (command) {
    case 5220:
        Pst_Update('U');
        return true;
    case 5224:
        Pst_Pane_Set_Play_State(0);
        return true;
    case 5228:
        PST.Play.State = static_cast<std::int32_t>((static_cast<std::uint32_t>(PST.Play.State) & 0xFFFFu) |
                                                   (Pst_Play_Repeat_On() ? 0u : 0x10000u));
        return true;
    case 5229:
        return true;
    case 5221:
        if (n > 0) Pst_Pane_Move_To(1, 1);
        return true;
    case 5222:
        if (n > 0) Pst_Pane_Move_To(std::max(current - 1, 1), 2);
        return true;
    case 5226:
        if (n > 0) Pst_Pane_Move_To(std::min(current + 1, n), 5);
        return true;
    case 5227:
        if (n > 0) Pst_Pane_Move_To(n, 6);
        return true;
    case 5223:
    case 5225: {
        const bool forward = command == 5225;
        const std::int32_t state = forward ? 4 : 3;
        if (n < 2) {
            Pst_Pane_Set_Play_State(0);
            return true;
        }
        std::int32_t next = forward ? current + 1 : current - 1;
        if (next < 1 || next > n) {
            if (!Pst_Play_Repeat_On()) {
                Pst_Pane_Set_Play_State(0);
                return true;
            }
            next = forward ? 1 : n;
        }
        PST.Step.Current = next;
        Pst_Step_Changed(state);
        return true;
    }
    default:
        return false;
    }
}
