/*
 * Holds the mirror settings of the post view and the logic of their dialog. Pst_Mirror_Menu backs
 * up PST.Mirror, runs the dialog and refreshes the view when the dialog returns 1. In between, the
 * settings are loaded into a form, the radio and spin handlers change only that form, and
 * Pst_Mirror_OK writes it back. Pst_Mirror_Cancel restores the backup, so it relies on the menu
 * having filled it first. Each body kind has one word, with the mode in the low half and the copy
 * count in the high half.
 */
#include "model/post_view/post_mirror_settings.h"

#include "mesh/model_record.h"
#include "model/post_view/flow_grid_options.h"
#include "model/post_view/post_services.h"
#include "model/post_view/post_view_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/spin_step.h"
#include "model/shell/typed_number.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

PST_Mirror_Backup_Record PST_Mirror_Backup;

namespace {

// A function-local static is built on first use, so the sink can be reached during static
// initialization, whatever the order of the source files.
std::function<void(std::int32_t)>& Button_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}

// The copy count goes into the word's high half as a signed 16-bit value.
std::int16_t Count_Half(std::int64_t count) {
    // Clamping comes before the narrowing: 40000 is stored as 32767 instead of wrapping to a
    // negative count, and 0 becomes 1.
    return static_cast<std::int16_t>(
        std::clamp<std::int64_t>(count, 1, std::numeric_limits<std::int16_t>::max()));
}

std::int32_t Mirror_Word(std::int16_t mode, std::int64_t count) {
    return Model_Word(mode, Count_Half(count));
}

// A mode that is neither full nor half selects the User button, so an unexpected stored mode still
// gives a valid radio index.
int Radio_Of(std::int16_t mode) { return mode == PST_MIRROR_FULL ? 0 : mode == PST_MIRROR_HALF ? 1 : 2; }

// Whole-number division rounds down, so 7 gives 3; 1 would give 0 and is raised to 1.
std::int32_t Half_Of(std::int32_t n_max) { return std::max(n_max / 2, 1); }

} // namespace

// The On word is not copied here. The menu saves it apart, as the backup's Display, and Cancel
// puts it back from there.
void Pst_Copy_Mirror_Settings(const PST_Mirror_Settings& source, PST_Mirror_Settings& destination) {
    destination.Open = source.Open;
    destination.Int_2 = source.Int_2;
    destination.Int_3 = source.Int_3;
    destination.Flip = source.Flip;
    destination.Angl = source.Angl;
    std::copy(std::begin(source.P), std::end(source.P), destination.P);
    std::copy(std::begin(source.Real), std::end(source.Real), destination.Real);
    destination.nMax = source.nMax;
    destination.WPCS = source.WPCS;
    destination.UDIE = source.UDIE;
    destination.LDIE = source.LDIE;
}

// Returns a reference, so callers can assign the word in place. A kind other than workpiece or
// upper die selects the lower die.
std::int32_t& Pst_Mirror_Word(PST_Mirror_Settings& mirror, int kind) {
    return kind == PST_MIRROR_WORKPIECE   ? mirror.WPCS
           : kind == PST_MIRROR_UPPER_DIE ? mirror.UDIE
                                          : mirror.LDIE;
}

std::int32_t Pst_Mirror_Word(const PST_Mirror_Settings& mirror, int kind) {
    return kind == PST_MIRROR_WORKPIECE   ? mirror.WPCS
           : kind == PST_MIRROR_UPPER_DIE ? mirror.UDIE
                                          : mirror.LDIE;
}

Pst_Mirror_Form Pst_Mirror_Form_Load(const PST_Mirror_Settings& mirror) {
    Pst_Mirror_Form form;
    form.nMax = mirror.nMax;
    // At least 1, so that the clamps to 1 .. Spin_Max have a valid range even when nMax is 0.
    form.Spin_Max = std::max(mirror.nMax, 1);
    for (int k = 0; k < PST_MIRROR_KINDS; ++k) {
        const std::int32_t word = Pst_Mirror_Word(mirror, k);
        const std::int16_t count = Model_Word_High(word);
        form.Mode[k] = Radio_Of(Model_Word_Low(word));
        // The text shows the stored count unclamped, while the spin position is kept in range:
        // with nMax 6 and a stored 9 the box reads "9" and the spin stands at 6.
        form.Count_Text[k] = std::to_string(count);
        form.Spin_Pos[k] = std::clamp<std::int32_t>(count, 1, form.Spin_Max);
    }
    form.Flip = mirror.Flip != 0;
    return form;
}

void Pst_Mirror_Radio(Pst_Mirror_Form& form, int kind, int mode) {
    form.Mode[kind] = mode;
    // User keeps the count already in the box as the starting point for editing. With nMax 8, Full
    // sets it to 8 and Half to 4.
    if (mode == 2) return;
    const std::int32_t pos = mode == 0 ? form.nMax : Half_Of(form.nMax);
    form.Spin_Pos[kind] = std::clamp(pos, 1, form.Spin_Max);
    form.Count_Text[kind] = std::to_string(form.Spin_Pos[kind]);
}

void Pst_Mirror_Spin(Pst_Mirror_Form& form, int kind, int delta) {
    // The spin takes the number its box holds, as long as the box holds one inside the range.
    const std::string& text = form.Count_Text[kind];
    // Text that is no whole number or is out of range is ignored, and the step starts from the
    // last spin position. With Spin_Max 8 and the position at 2, a typed "5" makes the step start
    // from 5.
    if (const std::optional<std::int32_t> typed = Typed_Whole_Of(text))
        if (*typed >= 1 && *typed <= form.Spin_Max) form.Spin_Pos[kind] = *typed;
    form.Spin_Pos[kind] = Spin_Wrap_Step(form.Spin_Pos[kind], delta, 1, form.Spin_Max);
    form.Count_Text[kind] = std::to_string(form.Spin_Pos[kind]);
}

// Returns false at the first count refused, with its kind in `refused` when that is not null. The
// limits come from the settings' nMax, not from the form's copy.
bool Pst_Mirror_OK(PST_Mirror_Settings& mirror, const Pst_Mirror_Form& form, int* refused) {
    const Pst_Mirror_Text names[PST_MIRROR_KINDS] = {Pst_Mirror_Text::Workpiece, Pst_Mirror_Text::Upper_Die,
                                                     Pst_Mirror_Text::Lower_Die};
    // Everything into a copy first: a refused count leaves the settings as they were.
    PST_Mirror_Settings next = mirror;
    const std::int32_t n_max = mirror.nMax;
    for (int k = 0; k < PST_MIRROR_KINDS; ++k) {
        std::int32_t& word = Pst_Mirror_Word(next, k);
        if (form.Mode[k] == 0) {
            word = Mirror_Word(PST_MIRROR_FULL, std::max(n_max, 1));
        } else if (form.Mode[k] == 1) {
            word = Mirror_Word(PST_MIRROR_HALF, std::max(std::min(n_max, n_max / 2), 1));
        } else {
            // The box is read up to its ninth character; an empty box leaves the word as it was.
            const std::string typed = form.Count_Text[k].substr(0, 9);
            if (typed.empty()) continue;
            // A User count left as the box showed it keeps the word as it was.
            const std::int32_t stored = Pst_Mirror_Word(mirror, k);
            // This test comes before the range check, so an untouched count above the present
            // nMax, say 12 with nMax 8, does not block OK. The comparison is by text, so "012" is
            // checked as a new entry.
            if (Model_Word_Low(stored) == PST_MIRROR_USER && typed == std::to_string(Model_Word_High(stored)))
                continue;
            std::int32_t count = 0;
            // Named by its group: "Workpiece", "Upper Die", "Lower Die".
            const Typed_Field field{Pst_Mirror_Text_Of(names[k], Language_Index),
                                    Typed_Whole(1, std::max(n_max, 1))};
            if (!Typed_Whole_Take(typed, field, Language_Index, count)) {
                if (refused) *refused = k;
                return false;
            }
            word = Mirror_Word(PST_MIRROR_USER, count);
        }
    }
    next.Flip = form.Flip ? 1 : 0;
    // `next` began as a full copy, so members the form does not cover, such as On and Open, keep
    // their values.
    mirror = next;
    return true;
}

// Resets the workpiece to full, gives both dies the same User count and turns the flip off; the
// caller's record is changed directly.
void Pst_Mirror_Default(PST_Mirror_Settings& mirror) {
    mirror.WPCS = Mirror_Word(PST_MIRROR_FULL, std::max(mirror.nMax, 1));
    // Copies of the dies: 180 degrees over the sector angle, halves away from zero; no sector (0)
    // or a negative angle gives one copy.
    const double per_half_turn = 180.0 / mirror.Angl;
    std::int64_t n = 1;
    // The clamp precedes the cast because converting a double outside the integer's range is
    // undefined. An angle of 60 gives 3 copies, and 72 gives 2.5, rounded to 3. An angle of 0
    // divides to infinity, fails the test above and leaves n at 1.
    if (std::isfinite(per_half_turn))
        n = static_cast<std::int64_t>(std::round(std::clamp(
            per_half_turn, -1.0e9, static_cast<double>(std::numeric_limits<std::int16_t>::max()))));
    mirror.UDIE = Mirror_Word(PST_MIRROR_USER, std::max<std::int64_t>(n, 1));
    mirror.LDIE = mirror.UDIE;
    mirror.Flip = 0;
}

void Pst_Mirror_Open(PST_Mirror_Settings& mirror) { mirror.Open = 1; }

void Pst_Mirror_Cancel(PST_Mirror_Settings& mirror) {
    // This restores Open too. The menu takes its backup only while Open is not 1, so after a
    // cancel the menu entry is available again.
    Pst_Copy_Mirror_Settings(PST_Mirror_Backup.Mirror, mirror);
    mirror.On = PST_Mirror_Backup.Display;
    // The button picture changes only when the restored display state is off.
    if (Model_Word_Low(mirror.On) == 0) Pst_Mirror_Button_Picture(PST_MIRROR_BUTTON_OFF);
}

void Pst_Mirror_Close(PST_Mirror_Settings& mirror) {
    // Pst_Mirror_Menu_Available refuses the menu while Open is 1, so this reset lets the dialog be
    // opened again.
    mirror.Open = 0;
    Set_Status_Text(std::string());
}

void Pst_Mirror_Button_Picture(std::int32_t image) {
    // Without a sink the call does nothing.
    if (Button_Sink()) Button_Sink()(image);
}

namespace {
// Gives the hook registry a test for whether the sink is set and a way to empty it.
const Hook_Registration Pst_Set_Mirror_Button_Sink_Registration(
    "Pst_Set_Mirror_Button_Sink", [] { return static_cast<bool>(Button_Sink()); },
    [] { Button_Sink() = {}; });
} // namespace

std::function<void(std::int32_t image)>
Pst_Set_Mirror_Button_Sink(std::function<void(std::int32_t image)> sink) {
    // The previous sink is handed back so a caller can reinstate it later; passing an empty
    // function detaches the current one.
    return std::exchange(Button_Sink(), std::move(sink));
}

bool Pst_Mirror_Menu_Available(const PST_Mirror_Settings& mirror) { return mirror.Open != 1; }

void Pst_Mirror_Menu(std::int32_t choice, const Pst_Mirror_Menu_Acts& acts) {
    if (choice != 3 || !Pst_Mirror_Menu_Available(PST.Mirror)) return;
    // The backup must be taken before the dialog runs, since the dialog's handlers may change
    // PST.Mirror.
    Pst_Copy_Mirror_Settings(PST.Mirror, PST_Mirror_Backup.Mirror);
    PST_Mirror_Backup.Display = PST.Mirror.On;
    if (acts.Close_Modeless) acts.Close_Modeless();
    // A missing Run_Dialog counts as result 0 and ends here, without a refresh.
    const int result = acts.Run_Dialog ? acts.Run_Dialog() : 0;
    if (result != 1) return;
    const std::int16_t shown = Model_Word_Low(PST.Mirror.On);
    // Accepting the dialog turns a hidden mirror on: the low half becomes 1 and the high half 0. A
    // display state already nonzero is kept.
    if (shown == 0) PST.Mirror.On = Model_Word(1, shown);
    // A negative field code asks the refresh for a full re-read of the shown variable.
    const std::int16_t code = Model_Word_Low(PST.Variable);
    // Taking the absolute value first keeps an already negative code negative: both 21 and -21
    // give -21. The high half is carried over unchanged.
    PST.Variable = Model_Word(static_cast<std::int16_t>(-std::abs(code)), Model_Word_High(PST.Variable));
    Pst_Update('R');
}

std::string Pst_Mirror_Text_Of(Pst_Mirror_Text id, std::int32_t language) {
    struct Pair {
        const char* English;
        const char* Korean;
    };
    // The numeric value of the id indexes this table without a range check, so the rows must stay
    // in the order of Pst_Mirror_Text, and a new id needs its row at the same position.
    static const Pair TEXTS[] = {
        {"Customize Mirror...", "미러 설정"},
        {"Workpiece", "소재"},
        {"Upper Die", "상부금형"},
        {"Lower Die", "하부금형"},
        {"&Full", "전체"},
        {"&Half", "절반"},
        {"&User", "사용자"},
        {"&Flip Direction", "방향 뒤집기(&F)"},
        {"Max. # of mirror planes:", "최대 미러평면 수:"},
        {"Defa&ult", "초기화(&U)"},
        {"&OK", "확인(&O)"},
        {"&Cancel", "취소(&C)"},
    };
    // Korean in Korean, English in every other language.
    const Pair& p = TEXTS[static_cast<int>(id)];
    return English_Or_Korean(p.English, p.Korean, language);
}
