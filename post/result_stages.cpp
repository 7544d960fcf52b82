#include "post/result_stages.h"

#include "mesh/color_module.h"
#include "model/post_view/post_window_upkeep.h"
#include "model/records/post_record.h"
#include "model/stages/tree_highlight.h"

#include <algorithm>

namespace {

// Fills entry `e` for body `ordinal` of family 0 (workpieces), 1 (upper dies) or 2 (lower dies), and
// gives the body the entry's display word and colour.
void Result_Stage_Fill(PST_Stage_Model& e, int family, std::int32_t ordinal, Model& body) {
    static constexpr std::int32_t KIND[3] = {30, 34, 38};
    e.Reserved = 0;
    e.Kind = KIND[family];
    e.Index = ordinal;
    e.Display_Word = family == 0 ? Model_Word(3, -1) : Model_Word(1, 1);
    e.Display_Word_2 = e.Display_Word;
    e.Display_Word_3 = 0;
    const std::uint8_t grey = family == 0 ? 224 : 255;
    e.Color[0] = e.Color[1] = e.Color[2] = grey;
    e.Flag = static_cast<std::uint8_t>(Color.Alpha & 0xFF);
    std::copy(body.Range, body.Range + 6, e.Range);
    body.Display_Word = e.Display_Word;
    body.Color[0] = body.Color[1] = body.Color[2] = grey;
    body.Color[3] = e.Flag;
}

// The bodies of a family as the step holds them.
Model_Array& Result_Stage_Bodies(int family) {
    return family == 0 ? PST.WPCS : (family == 1 ? PST.UDIE : PST.LDIE);
}
std::int32_t Result_Stage_Count(int family) {
    const std::int32_t n = family == 0 ? PST.nWPCS : (family == 1 ? PST.nUDIE : PST.nLDIE);
    return std::clamp(n, 0, Result_Stage_Bodies(family).Count());
}

int Result_Stage_Family(std::int32_t kind) {
    if (kind >= 30 && kind <= 33) return 0;
    if (kind >= 34 && kind <= 37) return 1;
    if (kind >= 38 && kind <= 41) return 2;
    return -1;
}

} // namespace

Result_Stage_Outcome Result_Register_Stage() {
    const PST_Step_Directory& steps = PST.Step;
    if (steps.nStep <= 0 || steps.Current <= 0 || steps.Current > steps.nStep ||
        steps.Current > steps.Stage_Word.Count())
        return Result_Stage_Outcome::No_Step;
    const std::int32_t s = Model_Word_Low(steps.Stage_Word(steps.Current));
    PST.JD = s;
    if (s == 0) return Result_Stage_Outcome::Stage_Zero;
    if (s < 0) return Result_Stage_Outcome::No_Step;
    const bool created = s > PST.nPROC || s > PST.PROC.Count();
    if (created) {
        PST_Resize_PROC(PST.PROC, s);
        PST.PROC(s).nMODL = 0;
    }
    PST_Stage& stage = PST.PROC(s);
    // Entries in use by family.
    std::int32_t have[3] = {0, 0, 0};
    const std::int32_t used = std::clamp(stage.nMODL, 0, stage.Models.Count());
    for (std::int32_t k = 1; k <= used; ++k) {
        const int family = Result_Stage_Family(stage.Models(k).Kind);
        if (family >= 0) ++have[family];
    }
    std::int32_t missing = 0;
    bool listed_as_held = true; // each family has as many entries as the step has bodies
    for (int family = 0; family < 3; ++family) {
        missing += std::max(Result_Stage_Count(family) - have[family], 0);
        listed_as_held = listed_as_held && have[family] == Result_Stage_Count(family);
    }
    if (missing > 0) {
        const std::int32_t total = used + missing;
        if (stage.Models.Count() < total) PST_Resize_Model_List(stage.Models, total);
        std::int32_t r = used;
        for (int family = 0; family < 3; ++family) {
            Model_Array& bodies = Result_Stage_Bodies(family);
            for (std::int32_t j = have[family] + 1; j <= Result_Stage_Count(family); ++j)
                Result_Stage_Fill(stage.Models(++r), family, j, bodies(j));
        }
        stage.nMODL = r;
    }
    // The colours the user gave the dies of this stage before the run.
    PST_Copy_Stage_Die_Colors(s);
    if (!created && listed_as_held) return Result_Stage_Outcome::Unchanged;
    // The entries take the highlight of the project tree's selection again, its pictures redrawn: a
    // new stage, new entries, or a stage whose step holds fewer bodies than it lists.
    PRJ_Tree_Refresh_Icons();
    return missing > 0 ? Result_Stage_Outcome::Added : Result_Stage_Outcome::Unchanged;
}
