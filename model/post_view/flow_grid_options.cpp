/*
 * Moves the flow-line grid settings between the grid record and the fields of their dialog.
 * Flow_Grid_Open marks the record as in use and sets the layout, and Flow_Grid_Form_Load fills the
 * form from it. Flow_Grid_Pattern_Change writes to the record while the dialog is up, whereas
 * Flow_Grid_OK checks the whole form before it stores anything. Flow_Grid_Cancel brings back the
 * values held in Flow_Grid_Backup, and Flow_Grid_Close releases the record. Two signed bytes carry
 * double meaning: the sign of the advanced byte is the layout, and the sign of the line width
 * tells automatic from user defined.
 */
#include "model/post_view/flow_grid_options.h"

#include "base/message_box.h"
#include "mesh/model_record.h"
#include "model/post_view/post_view_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

// Must hold the settings from before the edits by the time Flow_Grid_Cancel runs, because that
// copies it back without a check.
PST_Flow_2D Flow_Grid_Backup;

namespace {

constexpr int GRID_ADVANCED = 0;
constexpr int GRID_WIDTH = 1;
constexpr int GRID_PATTERN_BYTE = 2;

// Low half 2 means a boundary grid; the code below treats other values as full. The high half is a
// bit sum, 1 for horizontal and 2 for vertical.
std::int16_t Kind_Pattern(const PST_Flow_2D& g) { return Model_Word_Low(g.Options); }
std::int16_t Kind_Directions(const PST_Flow_2D& g) { return Model_Word_High(g.Options); }

std::int32_t Limit_1_10(std::int32_t v) { return std::clamp(v, 1, 10); }

// Steps 3 and 4 of OK for one direction: a whole number of grid lines from `low` to the direction's
// limit. False, with the message shown, for an empty edit and for a text that is no such number.
bool Read_Count(const std::string& text, std::int32_t low, std::int32_t limit, const char* direction,
                std::int32_t& n) {
    // An empty count is an error with its own message, whereas Flow_Grid_Width_Value takes an
    // empty width as "keep the current one".
    if (text.empty()) {
        Hook_Message_Box(
            Post_View_Text("Enter # of Grid Line...!", "격자선 수를 입력하십시오...!", Language_Index),
            MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return false;
    }
    const std::string english = std::string("# of Grid Line for ") + direction + " Direction";
    const bool horizontal = std::string_view(direction) == "Horizontal";
    // The upper end is raised to at least low, so a limit of 0 with low 1 gives the range 1 to 1
    // and not a reversed one.
    const Typed_Field field{Post_View_Text(english.c_str(),
                                           horizontal ? "가로방향 격자선 수" : "세로방향 격자선 수",
                                           Language_Index),
                            Typed_Whole(low, std::max(limit, low))};
    return Typed_Whole_Take(text, field, Language_Index, n);
}

bool Fixed(const PST_Flow_2D& g) {
    // One nonzero entry fixes both directions.
    return g.Setting[FLOW_GRID_FIXED_H] != 0 || g.Setting[FLOW_GRID_FIXED_V] != 0;
}

} // namespace

void Flow_Grid_Copy(const PST_Flow_2D& from, PST_Flow_2D& to) {
    // Copies the dialog's settings but not the points, flags and segment lists. The advanced byte
    // is left out as well, so a cancel does not disturb the layout sign that Flow_Grid_Close still
    // has to flip.
    to.State[0] = from.State[0];
    to.State[1] = from.State[1];
    to.Options = from.Options;
    to.Factor = from.Factor;
    to.Grid_Advanced[GRID_WIDTH] = from.Grid_Advanced[GRID_WIDTH];
    to.Grid_Advanced[GRID_PATTERN_BYTE] = from.Grid_Advanced[GRID_PATTERN_BYTE];
    for (int k = 0; k < FLOW_GRID_SETTINGS; ++k) to.Setting[k] = from.Setting[k];
}

std::int8_t Flow_Grid_Advanced(const PST_Flow_2D& grid) {
    // The record stores unsigned bytes; the cast brings back the sign that holds the layout.
    return static_cast<std::int8_t>(grid.Grid_Advanced[GRID_ADVANCED]);
}
std::int8_t Flow_Grid_Line_Width(const PST_Flow_2D& grid) {
    return static_cast<std::int8_t>(grid.Grid_Advanced[GRID_WIDTH]);
}
void Flow_Grid_Set_Advanced(PST_Flow_2D& grid, std::int8_t value) {
    grid.Grid_Advanced[GRID_ADVANCED] = static_cast<std::uint8_t>(value);
}
void Flow_Grid_Set_Line_Width(PST_Flow_2D& grid, std::int8_t value) {
    grid.Grid_Advanced[GRID_WIDTH] = static_cast<std::uint8_t>(value);
}

bool Flow_Grid_Width_Value(std::int8_t current, const std::string& text, bool automatic, std::int8_t& value) {
    // Widening before abs lets even -128 be negated; it then clamps to 10. A stored 0 becomes 1,
    // so the sign set below is not lost.
    std::int32_t width = Limit_1_10(std::abs(static_cast<std::int32_t>(current)));
    if (!text.empty() &&
        !Typed_Whole_Take(text,
                          {Flow_Grid_Text_Of(Flow_Grid_Text::Line_Width, Language_Index), Typed_Whole(1, 10)},
                          Language_Index, width))
        return false;
    // Text "5" gives 5 when automatic and -5 when user defined. On a refusal above, value is left
    // untouched.
    value = static_cast<std::int8_t>(automatic ? width : -width);
    return true;
}

std::uint8_t Flow_Grid_Pattern_Value(int choice) {
    return static_cast<std::uint8_t>(choice == 0 ? 0 : choice == 1 ? 1 : 2);
}

std::int32_t Flow_Grid_Power_Of_Two(std::int32_t n) {
    // Rounds down to a power of two: 100 gives 64 and 2047 gives 1024. Numbers below 2 and from
    // 2048 on pass unchanged.
    if (n < 2 || n >= 2048) return n;
    std::int32_t p = 1;
    while (p * 2 <= n) p *= 2;
    return p;
}

bool Flow_Grid_Layout_Toggle(PST_Flow_2D& grid) {
    // Flips the layout sign and reports whether it was positive before the flip.
    const std::int8_t a = Flow_Grid_Advanced(grid);
    Flow_Grid_Set_Advanced(grid, static_cast<std::int8_t>(-a));
    return a > 0;
}

bool Flow_Grid_Open(PST_Flow_2D& grid, std::int32_t key) {
    grid.State[0] = 1;
    grid.State[1] = key;
    // Reduces the byte to -1 or 1, with 0 counting as 1, because a 0 has no sign to flip. The
    // toggle then flips it once, and Flow_Grid_Close flips it back: a stored 1 is -1 while open
    // and 1 again after closing, unless the layout was toggled in between.
    Flow_Grid_Set_Advanced(grid, Flow_Grid_Advanced(grid) < 0 ? -1 : 1);
    return Flow_Grid_Layout_Toggle(grid);
}

void Flow_Grid_Form_Show_Counts(const PST_Flow_2D& grid, Flow_Grid_Form& form) {
    const bool full = Kind_Pattern(grid) != 2;
    form.Pattern = full ? 0 : 1;
    switch (Kind_Directions(grid)) {
    case 1:
    case 2:
    case 3: {
        // The direction value is read as bits: 2 checks the vertical box alone, 3 checks both. A
        // count can be edited only while its box is checked.
        const std::int16_t d = Kind_Directions(grid);
        form.Checked[0] = (d & 1) != 0;
        form.Checked[1] = (d & 2) != 0;
        form.Count_Enabled[0] = form.Checked[0];
        form.Count_Enabled[1] = form.Checked[1];
        form.Checked[2] = true;
        form.Check_Enabled[2] = false;
        form.Count_Enabled[2] = false;
        break;
    }
    // Other direction values, such as 0, leave the boxes as the form already has them.
    default:
        break;
    }
    const std::int32_t max_h = grid.Setting[FLOW_GRID_MAX_H], max_v = grid.Setting[FLOW_GRID_MAX_V];
    // A boundary grid is offered half the maximum, so 20 becomes 10. Flow_Grid_OK applies the same
    // limits and has to change together with these.
    form.Count_Max[0] = full ? max_h : max_h / 2;
    form.Count_Max[1] = full ? max_v : max_v / 2;
    form.Count_Pos[0] = grid.Setting[full ? FLOW_GRID_FULL_H : FLOW_GRID_BOUNDARY_H];
    form.Count_Pos[1] = grid.Setting[full ? FLOW_GRID_FULL_V : FLOW_GRID_BOUNDARY_V];
    // The third row has no count of its own and repeats the vertical one.
    form.Count_Max[2] = form.Count_Max[1];
    form.Count_Pos[2] = form.Count_Pos[1];
    for (int k = 0; k < 3; ++k) form.Count_Text[k] = std::to_string(form.Count_Pos[k]);
    form.Pattern_Enabled = true;
    // Has to come after the settings above, since it overrides the boxes and enabled states they
    // made.
    if (Fixed(grid)) {
        form.Checked[0] = form.Checked[1] = true;
        form.Count_Text[0] = form.Count_Text[1] = "Fixed";
        form.Pattern_Enabled = false;
        for (int k = 0; k < 3; ++k) form.Check_Enabled[k] = form.Count_Enabled[k] = false;
    } else {
        form.Check_Enabled[0] = form.Check_Enabled[1] = true;
    }
}

Flow_Grid_Form Flow_Grid_Form_Load(const PST_Flow_2D& grid) {
    Flow_Grid_Form form;
    Flow_Grid_Form_Show_Counts(grid, form);
    const std::int8_t width = Flow_Grid_Line_Width(grid);
    // The field shows the size without its sign, which goes to the Automatic box; a stored 0 shows
    // as 1 and user defined.
    form.Width_Pos = Limit_1_10(std::abs(static_cast<std::int32_t>(width)));
    form.Width_Text = std::to_string(form.Width_Pos);
    form.Automatic = width > 0;
    const std::uint8_t pattern = grid.Grid_Advanced[GRID_PATTERN_BYTE];
    form.Line_Pattern = pattern == 0 ? 0 : pattern == 1 ? 1 : 2;
    return form;
}

void Flow_Grid_Pattern_Change(PST_Flow_2D& grid, Flow_Grid_Form& form, int pattern) {
    // The old pattern is read before Options changes, so the typed counts go to the pattern they
    // were typed for. Full and boundary counts have separate entries, and switching back shows
    // them again. The word "Fixed" is no number and leaves the stored count alone.
    const bool full = Kind_Pattern(grid) != 2;
    // A count that is no whole number keeps the stored one; OK refuses it if it is typed again.
    for (int k = 0; k < 2; ++k) {
        const int at = full ? (k == 0 ? FLOW_GRID_FULL_H : FLOW_GRID_FULL_V)
                            : (k == 0 ? FLOW_GRID_BOUNDARY_H : FLOW_GRID_BOUNDARY_V);
        if (const std::optional<std::int32_t> n = Typed_Whole_Of(form.Count_Text[k])) grid.Setting[at] = *n;
    }
    // The directions come from the record, not from the form's boxes.
    grid.Options = Model_Word(static_cast<std::int16_t>(pattern == 0 ? 1 : 2), Kind_Directions(grid));
    Flow_Grid_Form_Show_Counts(grid, form);
}

bool Flow_Grid_OK(PST_Flow_2D& grid, const Flow_Grid_Form& form, int* refused) {
    // Everything into a copy first: a refused field leaves the record as it was.
    PST_Flow_2D next = grid;
    const bool full = form.Pattern == 0;
    // Reverses the bit reading of Flow_Grid_Form_Show_Counts. With both boxes clear the sum is 0,
    // for which Grid_Families returns no lines.
    const std::int16_t directions =
        static_cast<std::int16_t>((form.Checked[0] ? 1 : 0) + (form.Checked[1] ? 2 : 0));
    next.Options = Model_Word(static_cast<std::int16_t>(full ? 1 : 2), directions);
    // The first refused field ends the check: 0 is the horizontal count, 1 the vertical one, then
    // the width. refused may be null when the caller does not need the index.
    const auto refuse = [&](int field) {
        if (refused) *refused = field;
        return false;
    };

    // A grid the result fixes shows "Fixed" in place of its counts; they stay as they are.
    if (!Fixed(grid)) {
        // A full grid has at least one line each way, a boundary grid may have none.
        const std::int32_t max_h = grid.Setting[FLOW_GRID_MAX_H], max_v = grid.Setting[FLOW_GRID_MAX_V];
        const std::int32_t limit_h = full ? max_h : max_h / 2;
        const std::int32_t limit_v = full ? max_v : max_v / 2;
        // A boundary grid may have no lines in a direction that has none yet; once it has some, at
        // least one stays (a full grid always has one).
        const auto low = [&](int boundary) { return full || grid.Setting[boundary] > 0 ? 1 : 0; };
        std::int32_t h = 0, v = 0;
        if (!Read_Count(form.Count_Text[0], low(FLOW_GRID_BOUNDARY_H), limit_h, "Horizontal", h))
            return refuse(0);
        if (!Read_Count(form.Count_Text[1], low(FLOW_GRID_BOUNDARY_V), limit_v, "Vertical", v))
            return refuse(1);
        // Just the counts of the chosen pattern are replaced. Full counts are rounded down after
        // the range check, so a typed 20 is stored as 16; boundary counts are stored as typed.
        if (full) {
            next.Setting[FLOW_GRID_FULL_H] = Flow_Grid_Power_Of_Two(h);
            next.Setting[FLOW_GRID_FULL_V] = Flow_Grid_Power_Of_Two(v);
        } else {
            next.Setting[FLOW_GRID_BOUNDARY_H] = h;
            next.Setting[FLOW_GRID_BOUNDARY_V] = v;
        }
    }

    std::int8_t width = 0;
    // The stored width goes in as the value to keep when the width field is empty.
    if (!Flow_Grid_Width_Value(Flow_Grid_Line_Width(grid), form.Width_Text, form.Automatic, width))
        return refuse(FLOW_GRID_FIELD_WIDTH);
    Flow_Grid_Set_Line_Width(next, width);
    next.Grid_Advanced[GRID_PATTERN_BYTE] = Flow_Grid_Pattern_Value(form.Line_Pattern);
    // The single write to the caller's record, reached once no field has been refused.
    grid = next;
    return true;
}

void Flow_Grid_Cancel(PST_Flow_2D& grid) { Flow_Grid_Copy(Flow_Grid_Backup, grid); }

void Flow_Grid_Close(PST_Flow_2D& grid) {
    // Undoes the flip made by Flow_Grid_Open, so it belongs exactly once after each opening; a
    // second call would swap the layout for the next one.
    Flow_Grid_Set_Advanced(grid, static_cast<std::int8_t>(-Flow_Grid_Advanced(grid)));
    grid.State[0] = 0;
    grid.State[1] = 0;
    Set_Status_Text(std::string());
}

namespace {

struct Flow_Grid_Pair {
    const char* English;
    const char* Korean;
};

const Flow_Grid_Pair& Flow_Grid_Pair_Of(Flow_Grid_Text id) {
    // Indexed directly by the Flow_Grid_Text value without a range check, so the rows must keep
    // the order of its enumerators and a new one needs its row at the same place. The table is
    // static, which keeps the returned reference valid after the call.
    static const Flow_Grid_Pair TEXTS[] = {
        {"Customize Flow Line...", "금속유동선 설정"},
        {"Full", "전체"},
        {"Boundary", "경계"},
        {"Horizontal", "가로방향"},
        {"Vertical", "세로방향"},
        {"Rotational", "회전방향"},
        {"&Advanced", "고급(&A)"},
        {"&Basic", "기본(&B)"},
        {"&OK", "확인(&O)"},
        {"&Cancel", "취소(&C)"},
        {"Line Width", "선 두께"},
        {"&Automatic", "자동생성"},
        {"&User Defined...", "사용자 정의"},
        {"Pattern", "패턴"},
        {"&Line", "선"},
        {"Line && &Knot", "선 && 마디"},
        {"&Banded", "밴드"},
        {"Fixed", "고정"},
    };
    return TEXTS[static_cast<int>(id)];
}

} // namespace

// The dialog's own texts read in English but in Korean.
std::string Flow_Grid_Text_Of(Flow_Grid_Text id, std::int32_t language) {
    const Flow_Grid_Pair& p = Flow_Grid_Pair_Of(id);
    return English_Or_Korean(p.English, p.Korean, language);
}

std::string Flow_Grid_Text_Translated(Flow_Grid_Text id, std::int32_t language) {
    // Uses the same row as Flow_Grid_Text_Of, so editing a pair changes the input of both
    // functions.
    const Flow_Grid_Pair& p = Flow_Grid_Pair_Of(id);
    return Post_View_Text(p.English, p.Korean, language);
}
