/*
 * Moves the flow-line settings between a PST_Flow_3D record and the Flow_Line_Form the page shows.
 * Loading first corrects the record, then fills the form; a box click writes to the record at
 * once, while spins and typed texts stay in the form until OK has read every field. OK stores
 * families, counts and shape, re-reads the result file when the shape changed, and stores width
 * and pattern last. Cancel copies from PST_Flow_3D_Backup, which has to be filled before the page
 * edits the record, and closing then clears the page state.
 */
#include "model/post_view/flow_line_settings.h"

#include "mesh/model_record.h"
#include "model/post_view/flow_grid_options.h"
#include "model/post_view/post_services.h"
#include "model/post_view/post_view_texts.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/spin_step.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

PST_Flow_3D PST_Flow_3D_Backup;

namespace {

constexpr int LAYOUT_BYTE = 0;
constexpr int WIDTH_BYTE = 1;
constexpr int PATTERN_BYTE = 2;
constexpr std::size_t COUNT_TEXT_LIMIT = 260;

// The 64-bit parameter lets a wide value be held to the range before it is narrowed: 0 gives 1,
// 128 gives 10.
std::int32_t Flow_Line_Settings_Limit_1_10(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 1, 10));
}

// Holds a spin bound to 16 bits: 40000 becomes 32767.
std::int32_t Limit_16(std::int32_t v) {
    return std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                    std::numeric_limits<std::int16_t>::max());
}

// The settings the page has confirmed, kept over the reader's passes, which reset the whole record.
struct Page_Settings {
    std::int32_t State[2];
    std::int32_t Shape;
    std::int32_t Direction[3];
    std::int32_t Count[3];

    // Takes the values as they stand at construction, so it has to be built before the reader's
    // first pass.
    explicit Page_Settings(PST_Flow_3D& f)
        : State{f.State[0], f.State[1]},
          Shape(f.List_Choice), Direction{f.Horizontal, f.Vertical, f.Rotational}, Count{f.nHorizontal,
                                                                                         f.nVertical,
                                                                                         f.nRotational} {}

    void Put_Back(PST_Flow_3D& f) const {
        f.State[0] = State[0];
        f.State[1] = State[1];
        f.List_Choice = Shape;
        for (int k = 1; k <= 3; ++k) {
            Flow_Line_Direction(f, k) = Direction[k - 1];
            Flow_Line_Count_Of(f, k) = Count[k - 1];
        }
    }
};

} // namespace

// State is copied too, so Cancel can bring back an old page state; Flow_Line_Close has to run
// after it to zero both values.
void PST_Flow_Lines_Backup(const PST_Flow_3D& from, PST_Flow_3D& to) {
    to.State[0] = from.State[0];
    to.State[1] = from.State[1];
    to.Horizontal = from.Horizontal;
    to.Vertical = from.Vertical;
    to.Rotational = from.Rotational;
    to.Flow_Advanced[WIDTH_BYTE] = from.Flow_Advanced[WIDTH_BYTE];
    to.Flow_Advanced[PATTERN_BYTE] = from.Flow_Advanced[PATTERN_BYTE];
    std::copy(std::begin(from.Geometry_State), std::end(from.Geometry_State), to.Geometry_State);
    to.nPoint = from.nPoint;
    to.nPoint2 = from.nPoint2;
    to.nTria = from.nTria;
    to.nQuad = from.nQuad;
    to.Factor = from.Factor;
}

void PST_Flow_Lines_Restore() { PST_Flow_Lines_Backup(PST_Flow_3D_Backup, PST.Flow3D); }

// Returns a reference, so callers store through it; any number other than 1 or 2 falls to
// Rotational.
std::int32_t& Flow_Line_Direction(PST_Flow_3D& flow, int family) {
    return family == 1 ? flow.Horizontal : family == 2 ? flow.Vertical : flow.Rotational;
}

std::int32_t& Flow_Line_Count_Of(PST_Flow_3D& flow, int family) {
    return family == 1 ? flow.nHorizontal : family == 2 ? flow.nVertical : flow.nRotational;
}

// The byte is stored unsigned and the cast brings the sign back: 255 reads as -1.
std::int8_t Flow_Line_Layout(const PST_Flow_3D& flow) {
    return static_cast<std::int8_t>(flow.Flow_Advanced[LAYOUT_BYTE]);
}
std::int8_t Flow_Line_Width(const PST_Flow_3D& flow) {
    return static_cast<std::int8_t>(flow.Flow_Advanced[WIDTH_BYTE]);
}
std::int8_t Flow_Line_Pattern(const PST_Flow_3D& flow) {
    return static_cast<std::int8_t>(flow.Flow_Advanced[PATTERN_BYTE]);
}

bool Flow_Line_Open(PST_Flow_3D& flow, std::int32_t key) {
    flow.State[0] = 1;
    flow.State[1] = key;
    return Flow_Line_Layout(flow) >= 0;
}

Flow_Line_Form Flow_Line_Form_Load(PST_Flow_3D& flow) {
    Flow_Line_Form form;
    // Has to precede the all-off test below: a record with Rotational alone and nQuad 0 loses it
    // here and then gets Horizontal switched on.
    if (flow.nQuad <= 0) {
        flow.Rotational = 0;
        form.Check_Enabled[2] = false;
    }
    if (flow.List_Choice == 0) flow.List_Choice = 1;
    if (flow.Horizontal == 0 && flow.Vertical == 0 && flow.Rotational == 0) flow.Horizontal = 1;
    // A List_Choice such as 4 selects nothing; OK turns that -1 into 0, which the next load reads
    // as 1.
    form.Shape_Index = flow.List_Choice >= 1 && flow.List_Choice <= 3 ? flow.List_Choice - 1 : -1;
    form.Count_Min = Limit_16(flow.Min_Count);
    form.Count_Max = Limit_16(flow.Max_Count);
    for (int k = 0; k < 3; ++k) {
        form.Checked[k] = Flow_Line_Direction(flow, k + 1) != 0;
        const std::int32_t count = Flow_Line_Count_Of(flow, k + 1);
        form.Count_Text[k] = std::to_string(count);
        // std::clamp needs a low bound not above the high one, hence min and max. The text keeps
        // the raw count: 50 with bounds 1 and 20 shows "50" at position 20.
        form.Count_Pos[k] = std::clamp(count, std::min(form.Count_Min, form.Count_Max),
                                       std::max(form.Count_Min, form.Count_Max));
    }
    // The sign is split off into Automatic, so -4 shows as "4", user defined; a stored 0 is user
    // defined too, at position 1.
    const std::int32_t width = std::abs(static_cast<std::int32_t>(Flow_Line_Width(flow)));
    form.Width_Pos = Flow_Line_Settings_Limit_1_10(width);
    form.Width_Text = std::to_string(width);
    form.Automatic = Flow_Line_Width(flow) > 0;
    const std::int8_t pattern = Flow_Line_Pattern(flow);
    form.Pattern = pattern == 0 ? 0 : pattern == 1 ? 1 : 2;
    return form;
}

void Flow_Line_Direction_Click(PST_Flow_3D& flow, Flow_Line_Form& form, int family, bool checked) {
    Flow_Line_Direction(flow, family) = checked ? 1 : 0;
    form.Checked[family - 1] = checked;
}

void Flow_Line_Spin(Flow_Line_Form& form, int family, int delta) {
    std::string& text = family == 0 ? form.Width_Text : form.Count_Text[family - 1];
    std::int32_t& pos = family == 0 ? form.Width_Pos : form.Count_Pos[family - 1];
    const std::int32_t low = family == 0 ? 1 : form.Count_Min;
    const std::int32_t high = family == 0 ? 10 : form.Count_Max;
    // With position 4 and range 1..10, a typed 7 makes the step start from 7; a typed 25 or no
    // number leaves it starting from 4.
    if (const std::optional<std::int32_t> typed = Typed_Whole_Of(text))
        if (*typed >= std::min(low, high) && *typed <= std::max(low, high)) pos = *typed;
    pos = Spin_Wrap_Step(pos, delta, low, high);
    text = std::to_string(pos);
}

bool Flow_Line_OK(PST_Flow_3D& flow, const Flow_Line_Form& form, int* refused) {
    // Every field is read before anything is stored: an OK stopped by an empty or refused field
    // leaves the record, the shape among it, so the next OK still sees the change and re-reads the
    // lines for it.
    std::int32_t counts[3] = {};
    // Unchecked families are read as well, so an empty count stops OK even when its family is off.
    for (int k = 1; k <= 3; ++k) {
        // The typed count's magnitude held to the record's bounds; an empty entry or no number stops.
        if (!PST_Flow_Line_Count(flow, form.Count_Text[k - 1].substr(0, COUNT_TEXT_LIMIT), counts[k - 1])) {
            if (refused) *refused = k;
            return false;
        }
    }
    std::int8_t width = 0;
    // The stored width goes in because an empty text keeps its magnitude: -4 with Automatic chosen
    // becomes 4.
    if (!Flow_Grid_Width_Value(Flow_Line_Width(flow), form.Width_Text, form.Automatic, width)) {
        if (refused) *refused = 0;
        return false;
    }
    const std::int32_t shape_before = flow.List_Choice;
    const std::int32_t shape = form.Shape_Index >= 0 ? form.Shape_Index + 1 : 0;
    // These and the shape go into the record before the rebuild, whose snapshot is taken from
    // there.
    for (int k = 1; k <= 3; ++k) {
        Flow_Line_Direction(flow, k) = form.Checked[k - 1] ? 1 : 0;
        Flow_Line_Count_Of(flow, k) = counts[k - 1];
    }
    flow.List_Choice = shape;
    if (shape != shape_before) Flow_Line_Rebuild(flow);

    // Stored after the rebuild: the reader resets the record, and Page_Settings does not carry
    // width or pattern.
    flow.Flow_Advanced[WIDTH_BYTE] = static_cast<std::uint8_t>(width);
    flow.Flow_Advanced[PATTERN_BYTE] = Flow_Grid_Pattern_Value(form.Pattern);
    return true;
}

void Flow_Line_Rebuild(PST_Flow_3D& flow) {
    const std::string path(PST.File.View());
    std::error_code error;
    // The error_code overload reports a file system failure as false instead of throwing; each
    // early return leaves the record as OK stored it.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return;
    if (PST.Step.Current < 0 || PST.Step.Current > PST.Step.nStep) return;
    // Opened just to prove that the file can be read; no data is taken from this stream.
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) return;

    const Page_Settings confirmed(flow);
    Q3DSRF_Read_Flow_Lines(1);
    confirmed.Put_Back(flow);
    // Starting at 0 means the second pass is skipped unless the directory read reports at least 1.
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(Q3DSRF_Step_First_Record(PST.Step.Current), status);
    const int shown = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    if (status >= 1 && (shown == 10 || shown == 11)) {
        Q3DSRF_Read_Flow_Lines(0);
        // The second pass resets the record again, so the settings go back before the bodies are
        // mirrored.
        confirmed.Put_Back(flow);
        Pst_Mirror_Bodies(1, 0, 0);
    }
}

// Undoes box clicks. Shape and counts need no undo, since the page changes them through OK, apart
// from the load's correction of shape 0 to 1, which stays.
void Flow_Line_Cancel(PST_Flow_3D& flow) { PST_Flow_Lines_Backup(PST_Flow_3D_Backup, flow); }

void Flow_Line_Close(PST_Flow_3D& flow, bool advanced) {
    // Flow_Line_Open reads this sign to choose the layout next time.
    flow.Flow_Advanced[LAYOUT_BYTE] = static_cast<std::uint8_t>(static_cast<std::int8_t>(advanced ? 1 : -1));
    flow.State[0] = 0;
    flow.State[1] = 0;
    Set_Status_Text(std::string());
}

std::string Flow_Line_Text_Of(Flow_Line_Text id, std::int32_t language) {
    struct Pair {
        const char* English;
        const char* Korean;
    };
    // Indexed by the enum value, so the rows must keep the order of Flow_Line_Text from Caption to
    // Cancel.
    static const Pair TEXTS[] = {
        {"Customize Flow Line...", "금속유동선 설정"},
        {"Circular Cylinder", "원형 실린더"},
        {"Cube", "육면체"},
        {"Sphere", "구"},
        {"Horizontal", "가로방향"},
        {"Vertical", "세로방향"},
        {"Rotational", "회전방향"},
        {"&Advanced", "고급(&A)"},
        {"&Basic", "기본(&B)"},
        {"&OK", "확인(&O)"},
        {"&Cancel", "취소(&C)"},
    };
    // The page reads in English in every language but Korean; its width and pattern groups, those of
    // the 2-D flow grid dialog in its terms, in English in Korean too.
    const int k = static_cast<int>(id), width = static_cast<int>(Flow_Line_Text::Line_Width);
    // Shifts the id into the other enum, so both must list Line_Width to Banded in the same order:
    // Pattern is 14 here and 10 + 14 - 11 = 13 there.
    if (k >= width)
        return Flow_Grid_Text_Translated(
            static_cast<Flow_Grid_Text>(static_cast<int>(Flow_Grid_Text::Line_Width) + k - width),
            LANGUAGE_ENGLISH);
    const Pair& p = TEXTS[k];
    return English_Or_Korean(p.English, p.Korean, language);
}
