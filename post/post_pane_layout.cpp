/*
 * Turns pane sizes, the step directory and the history records into plain numbers, colours and
 * texts that a widget layer can apply. Pst_Pane_Split_Start corrects a stored divider once, and
 * Pst_Pane_Layout then derives the geometry from it for a given height. Column widths take two
 * passes: Pst_Step_Column_Widths shares the list width by weight, and Pst_Step_Column_Fit can move
 * pixels between the results without changing their total. The step list functions take 0-based
 * rows and look up step row + 1 in PST.Step, with Pst_Play_Step_Count as the limit.
 * Pst_Status_Text checks a history record against its lists before it reads a curve value.
 */
#include "post/post_pane_layout.h"

#include "mesh/model_record.h"
#include "model/post_view/graph_axes.h"
#include "model/post_view/post_services.h"
#include "model/post_view/result_words.h"
#include "model/post_view/window_state_menu.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "post/post_play.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>

namespace {

// Taken off the tree's side of the divider only: the toolbar band starts at the divider itself.
constexpr std::int32_t PST_PANE_GRIP = 2;

// The product is formed in 64 bits, because 3 * height leaves the 32-bit range for large heights.
// The division truncates: a height of 450 gives 337.
std::int32_t Pst_Pane_Three_Quarters(std::int32_t height) {
    return static_cast<std::int32_t>(3LL * height / 4);
}

// Texts of the status line's numbers, independent of the user's locale: fixed point with 4
// decimals, or one digit before the point and 4 decimals with an exponent (1.2500E-04).
std::string Pst_Status_Number(double value, bool scientific) {
    // In fixed notation a very large value, such as 1e100, needs more than 64 characters. to_chars
    // then reports an error and the result is an empty string.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value,
                                   scientific ? std::chars_format::scientific : std::chars_format::fixed, 4);
    std::string out(text, end.ec == std::errc() ? end.ptr : text);
    if (scientific)
        for (char& c : out)
            if (c == 'e') c = 'E';
    return out;
}

// The history record of a curve with `columns` curves of `rows` points each in `values`, checked
// against its lists: the points and curves the lists hold.
struct Pst_Status_Curves {
    // The points of each curve that may be read, not the stride between curves: the callers still
    // step through the values by the record's nRow.
    std::int32_t Rows = 0;
    std::int32_t Columns = 0;
};
// With rows = 100, columns = 3, 80 times in x and 250 values, the result is 80 rows and 2 columns:
// the third curve has only 50 of its 100 values and is dropped, and the other two are read up to
// point 80.
Pst_Status_Curves Pst_Status_Checked(std::int32_t rows, std::int32_t columns, const Array_R8& x,
                                     const Array_R8& values) {
    Pst_Status_Curves c;
    if (rows <= 0 || columns <= 0) return c;
    c.Rows = std::min(rows, x.Count());
    // The values are stored curve after curve with a stride of `rows`: a short list loses whole curves.
    c.Columns = std::min<std::int64_t>(columns, values.Count() / rows);
    // Without a whole curve Rows becomes 0 too, so the callers need to test Rows alone.
    if (c.Columns <= 0) c.Rows = 0;
    return c;
}

} // namespace

// For height 400 the limits are 30 and 370. A stored split of 390 becomes 300 in the minimised or
// maximised state, but 370 in the normal one.
void Pst_Pane_Split_Start(std::uint8_t& state, std::int32_t& split, std::int32_t height) {
    const std::int32_t low = PST_PANE_SPLIT_MARGIN, high = height - PST_PANE_SPLIT_MARGIN;
    if (state == PST_SPLIT_MINIMIZED || state == PST_SPLIT_MAXIMIZED) {
        // Pst_Pane_Layout does not use split in these two states, so the value kept here matters
        // only once the state is normal again.
        if (split < low || split > high) split = Pst_Pane_Three_Quarters(height);
        return;
    }
    state = PST_SPLIT_NORMAL;
    // Exactly 0 stands for a split not yet set. A negative one is treated as out of range and goes
    // to the lower limit.
    if (split == 0)
        split = Pst_Pane_Three_Quarters(height);
    else if (split < low)
        split = low;
    else if (split > high)
        split = high;
}

// Height 400 with a normal split of 300 gives a tree of 298 pixels, the list top at 328 and a list
// height of 72.
Pst_Pane_Geometry Pst_Pane_Layout(std::uint8_t state, std::int32_t split, std::int32_t height) {
    Pst_Pane_Geometry g;
    height = std::max(height, 0);
    g.Split = state == PST_SPLIT_MINIMIZED   ? height - PST_PANE_SPLIT_MARGIN
              : state == PST_SPLIT_MAXIMIZED ? 0
                                             : split;
    // Clamping has to follow the choice by state: a minimised pane 20 pixels high would otherwise
    // have its divider at -10. List_Top is not clamped and can lie below the pane, in which case
    // List_Height is 0.
    g.Split = std::clamp(g.Split, 0, height);
    g.Tree_Height = std::max(g.Split - PST_PANE_GRIP, 0);
    g.List_Top = g.Split + PST_PANE_TOOLBAR_BAND;
    g.List_Height = std::max(height - g.List_Top, 0);
    return g;
}

// Weights 3, 4, 3, 3 with width 200 and scroll_room 21 share the width as 46, 61, 46 and 47. Each
// column then gives up 6 pixels, which leaves 40, 55, 40 and 41.
std::array<std::int32_t, 4> Pst_Step_Column_Widths(const std::int32_t (&weights)[4], std::int32_t width,
                                                   std::int32_t scroll_room) {
    // 64 bits hold both the sum of four 32-bit weights and the product of a weight and the width.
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
    // Taking the remainder instead of a fourth division keeps the sum of the shares equal to the
    // width.
    c[3] = total - c[0] - c[1] - c[2];
    const std::int64_t room = std::max(scroll_room, 0);
    // Rounding up makes the four quarters cover at least the whole room: for 21 pixels they give
    // up 24.
    const std::int64_t quarter = (room + 3) / 4;
    std::array<std::int32_t, 4> out{};
    for (int k = 0; k < 4; ++k)
        out[static_cast<std::size_t>(k)] =
            static_cast<std::int32_t>(std::max<std::int64_t>(c[static_cast<std::size_t>(k)] - quarter, 0));
    return out;
}

// Widths 40, 55, 40, 41 and needs 52, 30, 30, 45 lack 12 + 4 = 16 pixels, while columns 2 and 3
// can spare 25 and 10. Their proportional parts are 11 and 4, and the pixel left over comes from
// column 2. The result is 52, 43, 36, 45, again 176 in all.
std::array<std::int32_t, 4> Pst_Step_Column_Fit(const std::array<std::int32_t, 4>& widths,
                                                const std::array<std::int32_t, 4>& needed) {
    std::int64_t total = 0, wanted = 0, deficit = 0;
    std::array<std::int64_t, 4> w{}, need{}, spare{};
    for (std::size_t k = 0; k < 4; ++k) {
        w[k] = std::max(widths[k], 0);
        // A hidden column needs nothing, so it adds no deficit and is not widened. Its spare is 0
        // as well, so nothing is taken from it.
        need[k] = w[k] > 0 ? std::max(needed[k], 0) : 0;
        total += w[k];
        wanted += need[k];
        deficit += std::max<std::int64_t>(need[k] - w[k], 0);
        spare[k] = std::max<std::int64_t>(w[k] - need[k], 0);
    }
    // Past this test the deficit is above 0 and the total covers the needs. As spare_sum - deficit
    // equals total - wanted, spare_sum is at least the deficit and the division below cannot be by
    // 0.
    if (deficit == 0 || wanted > total) return widths;
    const std::int64_t spare_sum = spare[0] + spare[1] + spare[2] + spare[3]; // >= deficit here
    std::array<std::int64_t, 4> take{};
    std::int64_t taken = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        take[k] = deficit * spare[k] / spare_sum;
        taken += take[k];
    }
    // What the rounding left, a pixel at a time from the column with the most still to spare.
    while (taken < deficit) {
        // Each truncated share loses less than one pixel, so this loop runs at most three times.
        // While pixels are missing some column still has spare left, so the chosen one does not
        // fall below its need.
        std::size_t most = 0;
        for (std::size_t k = 1; k < 4; ++k)
            if (spare[k] - take[k] > spare[most] - take[most]) most = k;
        ++take[most];
        ++taken;
    }
    std::array<std::int32_t, 4> out{};
    for (std::size_t k = 0; k < 4; ++k) out[k] = static_cast<std::int32_t>(std::max(w[k], need[k]) - take[k]);
    return out;
}

Pst_Cell_Colours Pst_Step_Cell_Colours(std::int32_t row, std::int32_t column) {
    Pst_Cell_Colours c;
    const std::int32_t n = Pst_Play_Step_Count();
    const std::int32_t step = row + 1;
    if (column < 1 || column > 4 || step < 1 || step > n) return c;
    // Tested before the stage and blow colours, so that the current step looks the same in all
    // four columns.
    if (step == PST.Step.Current) {
        c.Text = Pst_Colour::Highlight_Text;
        c.Back = Pst_Colour::Active_Caption;
        return c;
    }
    // Only the parity of the stage number counts: two neighbouring stages with numbers 2 and 4 get
    // the same colours.
    const bool odd_stage = (Model_Word_Low(PST.Step.Stage_Word(step)) & 1) != 0;
    switch (column) {
    case 1:
        c.Text = Pst_Colour::Default;
        c.Back = odd_stage ? Pst_Colour::Inactive_Gradient : Pst_Colour::Button_Face;
        break;
    case 2:
        // Text_RGB keeps its default of 0, so Fixed text is black here and in column 3.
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
        {"Step", "计算步", "計算步", "ステップ", "스텝"},
        {"Stage", "工步", "工步", "ステージ", "단"},
        {"Blow", "打击", "打擊", "ブロー", "타격"},
    };
    // This range check guards the index column - 1 into titles.
    if (column < 1 || column > 4) return {};
    return Language_Text(titles[column - 1], Language_Index);
}

bool Pst_Step_List_Shows_Blows() {
    // Files below version 18 are answered without reading the blow numbers. For the others the
    // search stops at the first number that is not 0.
    if (PST.JVERSION < 18) return false;
    const std::int32_t n = Pst_Play_Step_Count();
    for (std::int32_t step = 1; step <= n; ++step)
        if (PST.Step.Step_Word(step) != 0) return true;
    return false;
}

std::array<std::string, 4> Pst_Step_List_Fill(std::int32_t row) {
    const std::int32_t step = row + 1;
    if (step < 1 || step > Pst_Play_Step_Count()) return {};
    const PST_Step_Directory& s = PST.Step;
    // The word packs two values. With 2 in the high half and 5 in the low half the cell reads
    // "Transfer" and the 5 is not shown; a high half other than 1 to 3 shows the low half.
    const std::int32_t word = s.Stage_Word(step);
    std::string stage;
    switch (Model_Word_High(word)) {
    case 1:
        stage = "Dwelling";
        break;
    case 2:
        stage = "Transfer";
        break;
    case 3:
        stage = "Cooling";
        break;
    default:
        stage = std::to_string(Model_Word_Low(word));
        break;
    }
    // Whether blows are shown depends on the whole directory, not on this row: in a list that
    // shows them, a step with blow number 0 reads "0" rather than staying empty.
    return {std::to_string(step), std::to_string(s.Step_Number(step)), stage,
            Pst_Step_List_Shows_Blows() ? std::to_string(s.Step_Word(step)) : std::string()};
}

// Listed steps 1, 2, 3 against a directory of 1, 5, 6 keep one row. Against 1, 2, 3, 4 they keep
// two, so row 3 is written again before row 4 is added; against 1, 2 they also keep two.
std::int32_t Pst_Step_List_Rows_Kept(const std::vector<std::int32_t>& listed) {
    const auto rows = static_cast<std::int32_t>(listed.size());
    const std::int32_t n = Pst_Play_Step_Count();
    const std::int32_t common = std::min(rows, n);
    std::int32_t same = 0;
    while (same < common && listed[static_cast<std::size_t>(same)] == PST.Step.Step_Number(same + 1)) ++same;
    if (same < common || n < rows) return same;
    return std::max(rows - 1, 0); // every row matches: the last one is written again
}

std::string_view Pst_Toolbar_Tip(std::int32_t command, std::int32_t image) {
    // The order matters: the first seven entries follow commands 5221 to 5227, and entries 7 and 8
    // have the same numbers as the repeat button's pictures.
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

double Pst_History_Value(const Array_R8& x, const Array_R8& y, std::int32_t offset, const Array_I4* s,
                         std::int32_t n, double time, std::int32_t stage) {
    // Must come before the calls of At(1) below, which need at least one point.
    if (n <= 0) return 0.0;
    // The value the graph marks at the shown step, so that the readout and the marker agree.
    const auto m = static_cast<std::size_t>(n);
    // The span is cut to the words that s really holds, so a stage list shorter than the curve is
    // not read past its end.
    const std::span<const std::int32_t> stages =
        s ? std::span<const std::int32_t>(s->Data(), std::min<std::size_t>(m, std::max(0, s->Count())))
          : std::span<const std::int32_t>();
    // The lists count from 1 and offset is the number of values before the curve: with 100 points
    // per curve, the second one has offset 100 and starts at value 101.
    return Graph_Marker_Value_Staged({x.At(1), m}, {y.At(offset + 1), m}, stages, stage, time);
}

std::string Pst_Status_Text() {
    // Codes 115 to 117 are read from the load history, 118 to 120 from the torque history, 121
    // from the volume history, 122 from the node and element counts and 123 from the time step
    // history.
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
    if (code < 115 || code > 123) return {};
    const std::int32_t current = PST.Step.Current;
    const std::int32_t n_steps = Pst_Play_Step_Count();
    // A current step outside the directory gets stage word 0 instead of an invalid lookup.
    const std::int32_t stage = current >= 1 && current <= n_steps ? PST.Step.Stage_Word(current) : 0;
    const double time = PST.Time;
    // The readout's words in the user-interface language.
    const auto W = [](std::string_view english) { return std::string(Result_Word(english)); };
    std::string text;
    if (code == 122) {
        const PST_Node_Element_History& h = PST.Node_Element_History;
        // The smallest of the three counts bounds the row, so current is a valid index into both
        // lists. This record is read by step position, without interpolation in time.
        const std::int32_t rows = std::min({h.nRow, h.Nodes.Count(), h.Elements.Count()});
        if (PST.nNode_Element_Curves <= 0 || rows <= 0 || current < 1 || rows < current) return {};
        if (h.Versus_Time != 0)
            text = W("Time") + ": " + Pst_Status_Number(time, false);
        else
            text = W("Step") + ": " +
                   std::to_string(current <= n_steps ? PST.Step.Step_Number(current) : current);
        text += ", " + W("Node") + ": " + std::to_string(std::lround(h.Nodes(current)));
        text += ", " + W("Element") + ": " + std::to_string(std::lround(h.Elements(current)));
        return text;
    }
    text = W("Time") + ": " + Pst_Status_Number(time, false) + ", ";
    if (code <= 120) {
        const PST_Die_History& h = code <= 117 ? PST.Load_History : PST.Torque_History;
        const std::int32_t curves = code <= 117 ? PST.nLoad_Curves : PST.nTorque_Curves;
        const Pst_Status_Curves c = Pst_Status_Checked(h.nRow, curves, h.X, h.V);
        // Returns an empty text although the time has already been put into text: the time is not
        // shown without a curve.
        if (c.Rows <= 0) return {};
        // The curves are stored as upper dies, lower dies, then the average. With one upper and
        // two lower dies, curve 1 is Upper_Die_1, curves 2 and 3 are Lower_Die_1 and Lower_Die_2,
        // and curve 4 is the average. Negative die counts are taken as 0 so that they cannot shift
        // this order.
        const std::int32_t upper = std::max(PST.nUDIE, 0), lower = std::max(PST.nLDIE, 0);
        for (std::int32_t k = 1; k <= c.Columns; ++k) {
            // The offset uses h.nRow, the stored stride, and not c.Rows: when the time list is
            // short, c.Rows is smaller and would point into the wrong curve.
            const std::string value = Pst_Status_Number(
                Pst_History_Value(h.X, h.V, (k - 1) * h.nRow, &h.Step, c.Rows, time, stage), false);
            if (k <= upper)
                text += W("Upper_Die_") + std::to_string(k) + ": " + value + ", ";
            else if (k <= upper + lower)
                text += W("Lower_Die_") + std::to_string(k - upper) + ": " + value + ", ";
            else
                text += W("Average") + ": " + value;
        }
    } else if (code == 121) {
        const PST_Volume_History& h = PST.Volume_History;
        const Pst_Status_Curves c = Pst_Status_Checked(h.nRow, PST.nVolume_Curves, h.X, h.V);
        if (c.Rows <= 0) return {};
        for (std::int32_t k = 1; k <= c.Columns; ++k)
            text += W("Volume Change") + ": " +
                    Pst_Status_Number(
                        Pst_History_Value(h.X, h.V, (k - 1) * h.nRow, &h.Step, c.Rows, time, stage), false) +
                    "%";
    } else {
        // This history is read without stage words, so the stage of the shown step excludes no
        // segment. Its values are written with an exponent, as four fixed decimals would show a
        // step of 0.00001 as 0.0000.
        const PST_Time_Step_History& h = PST.Time_Step_History;
        const Pst_Status_Curves c = Pst_Status_Checked(h.nRow, PST.nTime_Step_Curves, h.X, h.DT);
        if (c.Rows <= 0) return {};
        for (std::int32_t k = 1; k <= c.Columns; ++k)
            text += W("Time step") + ": " +
                    Pst_Status_Number(
                        Pst_History_Value(h.X, h.DT, (k - 1) * h.nRow, nullptr, c.Rows, time, stage), true);
    }
    // A text that ends in a separator loses it.
    if (text.size() > 1 && text.compare(text.size() - 2, 2, ", ") == 0) text.resize(text.size() - 2);
    return text;
}
