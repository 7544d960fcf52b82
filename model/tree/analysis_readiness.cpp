/*
 * Decides whether the shown result can feed an analysis of a tree item and, if so, fills the
 * matching body record in E2D or E3D. Both preparations open with PRJ_Analysis_Start, which
 * empties the records before it checks anything; they write their fields only after it agrees and
 * set ready to 1 at the very end. Tree arrays are indexed by the item parameter + 1, while the
 * PRJ_Tree_ queries take the parameter itself, hence the + 1 and - 1 along the way. The records
 * are global, so each preparation overwrites what the one before it left.
 */
#include "model/tree/analysis_readiness.h"

#include "mesh/analysis_records.h"
#include "mesh/model_record.h"
#include "model/post_view/result_element_type.h"
#include "model/records/library_records.h"
#include "model/records/post_record.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/tree/die_group_commands.h"
#include "model/tree/tree_queries.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::int32_t SPRINGBACK_ELEMENTS = 10000;
constexpr std::int32_t DIE_ELEMENTS_DEFAULT_3D = 10000;
constexpr std::int32_t DIE_ELEMENTS_DEFAULT_2D = 3000;
constexpr double TOUCH_LIMIT_DEFAULT = 0.01; // mm

std::int32_t Analysis_Readiness_Items() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The smallest of the counter and the four array sizes, so an entry up to it can be read in
    // each of the arrays.
    return std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Parent_ID.Count(), t.Name.Count()});
}

// The steps of the shown result that the step directory holds.
std::int32_t Analysis_Readiness_Result_Steps() {
    const PST_Step_Directory& step = PST.Step;
    if (step.Stage_Word.Lower() != 1) return 0;
    return std::max(0, std::min(step.nStep, step.Stage_Word.Upper()));
}

// Empties the texts and the counter of both body records of the project's analysis module.
void Reset_Body_Records(bool two_d) {
    if (two_d) {
        E2D_Reset_File_Record_1(E2D.Die_Run);
        E2D_Reset_File_Record_2(E2D.Spring_Run);
    } else {
        E3D_Reset_File_Record_1(E3D.Die_Run);
        E3D_Reset_File_Record_2(E3D.Spring_Run);
    }
}

// The fields of a body record that the preparations write; the 2-D and 3-D runs share them.
struct Body_Fields {
    // These are references into the global record: writing through them changes E2D or E3D
    // directly and nothing has to be copied back.
    Fixed_Text<261>& Name;
    Analysis_Setting& Setting;
    std::int32_t& Stage;
};
Body_Fields Analysis_Readiness_Die_Body(bool two_d) {
    if (two_d) return {E2D.Die_Run.File_Name, E2D.Die_Run.Setting, E2D.Die_Run.Stage_Number};
    return {E3D.Die_Run.File_Name, E3D.Die_Run.Setting, E3D.Die_Run.Stage_Number};
}
Body_Fields Analysis_Readiness_Workpiece_Body(bool two_d) {
    if (two_d) return {E2D.Spring_Run.File_Name, E2D.Spring_Run.Setting, E2D.Spring_Run.Stage_Number};
    return {E3D.Spring_Run.File_Name, E3D.Spring_Run.Setting, E3D.Spring_Run.Stage_Number};
}

} // namespace

std::int32_t PST_Step_Stage(std::int32_t i) { return Model_Word_Low(PST.Step.Stage_Word(i)); }

bool PRJ_Analysis_Result_Reaches(const PRJ_Tree_Target& item, std::int32_t& parent_entry,
                                 std::int32_t& stage) {
    parent_entry = 0;
    stage = 0;
    const std::int32_t steps = Analysis_Readiness_Result_Steps();
    if (steps < 1) return false;
    const std::int32_t entry = item.Param + 1;
    // Entry 1 is refused along with anything below it, so the item parameter must be at least 1.
    if (entry <= 1 || entry > Analysis_Readiness_Items()) return false;
    const std::int32_t p = PRJ.Tree_Item.Parent_ID(entry) + 1;
    // An entry that names itself as its parent is refused as well.
    if (p < 1 || p > Analysis_Readiness_Items() || p == entry) return false;
    std::int32_t s = 0;
    PRJ_Tree_Find_Parent_Stage(item.Param, s);
    if (s == 0) return false;
    std::int32_t last_stage = 0;
    for (std::int32_t i = 1; i <= steps; ++i)
        last_stage = std::max<std::int32_t>(last_stage, PST_Step_Stage(i));
    // The highest stage number counts, wherever it stands in the directory. Steps of stages 1, 1
    // and 3 let stage 2 through here although it has no step of its own.
    if (s > last_stage) return false;
    // Written only after the last test, so a refusal leaves both outputs at 0.
    parent_entry = p;
    stage = s;
    return true;
}

bool PRJ_Analysis_Element_Types_Fit(bool two_d, std::int32_t stage, bool log_codes, bool& equal) {
    // The early returns leave this at true, so it means something only when the function returns
    // true or has read both ends.
    equal = true;
    const std::int32_t steps = Analysis_Readiness_Result_Steps();
    if (steps < 1) return false;
    const std::string_view path = PST.File.View();
    std::int32_t first = 0, last = 0;
    if (two_d) {
        // Both ends are read before the decision, so both codes reach the log even when the first
        // already rules the result out. The stage plays no part in 2-D.
        Check_QUELM2D_Q2DSRF_NELTYPE(path, 1, first);
        if (log_codes) Log_Write("iret1 " + std::to_string(first));
        Check_QUELM2D_Q2DSRF_NELTYPE(path, steps, last);
        if (log_codes) Log_Write("iret2 " + std::to_string(last));
        equal = first == last;
        return first == 1 && last == 1;
    }
    Check_QUELM3D_Q3DSRF_NELTYPE(path, 1, first);
    if (first == 0) return false;
    Check_QUELM3D_Q3DSRF_NELTYPE(path, steps, last);
    if (last == 0) return false;
    equal = first == last;
    if (equal) return first == 2;
    // The element type changes within the result: the steps of the body's own stage must be
    // tetrahedral.
    std::int32_t stage_first = 0, stage_last = 0;
    // With stages 1, 1, 2, 2 in steps 1 to 4, stage 2 gives first 3 and last 4. Only these two are
    // read; the steps between them are not.
    for (std::int32_t i = 1; i <= steps; ++i) {
        if (PST_Step_Stage(i) != stage) continue;
        if (stage_first == 0) stage_first = i;
        stage_last = i;
    }
    // Catches a stage below the result's last one that has no step itself.
    if (stage_first == 0) return false;
    std::int32_t code = 0;
    Check_QUELM3D_Q3DSRF_NELTYPE(path, stage_first, code);
    if (code != 2) return false;
    if (stage_last != stage_first) {
        Check_QUELM3D_Q3DSRF_NELTYPE(path, stage_last, code);
        if (code != 2) return false;
    }
    return true;
}

double PRJ_Analysis_Touch_Limit(std::int32_t group_param) {
    std::int32_t friction = 0;
    PRJ_Tree_Find_Child_Friction(group_param, friction);
    // An index of 0 or one beyond the counter or the array counts as having no friction condition.
    if (friction < 1 || friction > PRJ.nFriction || friction > PRJ.Friction.Upper())
        return TOUCH_LIMIT_DEFAULT;
    Friction record;
    Friction_Record_Copy(PRJ.Friction(friction), record);
    return std::abs(record.TouchLimit);
}

// The project's workpiece takes precedence over the result's. On false, `volume` is left as it
// was.
bool PRJ_Analysis_Workpiece_Volume(double& volume) {
    if (PRJ.nWPCS >= 1 && PRJ.nWPCS <= PRJ_WPCS.Upper()) {
        volume = PRJ_WPCS(PRJ.nWPCS).Volume;
        return true;
    }
    if (PST.nWPCS >= 1 && PST.nWPCS <= PST.WPCS.Upper()) {
        volume = PST.WPCS(PST.nWPCS).Volume;
        return true;
    }
    return false;
}

std::int32_t PRJ_Analysis_Die_Elements(bool two_d, std::int32_t stage_param, const Model* die) {
    const std::int32_t fallback = two_d ? DIE_ELEMENTS_DEFAULT_2D : DIE_ELEMENTS_DEFAULT_3D;
    std::int32_t forming = 0;
    PRJ_Tree_Find_Child_Forming(stage_param, forming);
    if (!die || forming < 1 || forming > PRJ.nForming || forming > PRJ.Zaveduv.Upper()) return fallback;
    Zaveduv z;
    PRJ_Copy_Forming(PRJ.Zaveduv(forming), z);
    // A forming count of 0 is taken as not given.
    if (z.Number_Of_Elements == 0) return fallback;
    double workpiece = 0;
    if (!PRJ_Analysis_Workpiece_Volume(workpiece)) return fallback;
    return PRJ_Die_Element_Count(two_d, z.Number_Of_Elements, die->Volume, workpiece);
}

std::string PRJ_LDIE_Result_Key(std::int32_t n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%2d", static_cast<int>(n));
    return std::string("lower_die") + digits;
}

bool PRJ_Analysis_Start(const PRJ_Tree_Target& item, bool two_d, bool log_codes, std::int32_t& parent_entry,
                        std::int32_t& stage, bool& equal) {
    Reset_Body_Records(two_d);
    // This check has to come first, because it supplies the stage that the element-type check
    // needs.
    if (!PRJ_Analysis_Result_Reaches(item, parent_entry, stage)) return false;
    return PRJ_Analysis_Element_Types_Fit(two_d, stage, log_codes, equal);
}

void PRJ_Type_WPCS_Springback_Prepare(const PRJ_Tree_Target& item, std::int32_t& ready) {
    ready = 0;
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    std::int32_t parent = 0, s = 0;
    bool equal = true;
    // Whether the element type changes within the result does not matter to a workpiece, so
    // `equal` is not used after this.
    if (!PRJ_Analysis_Start(item, two_d, false, parent, s, equal)) return;

    Body_Fields body = Analysis_Readiness_Workpiece_Body(two_d);
    body.Name.Set("workpiece");
    body.Setting.Body_Index = 0;
    body.Setting.Body_Flag = 0;
    body.Setting.Elem_Count = SPRINGBACK_ELEMENTS;
    body.Setting.Elem_Auto = SPRINGBACK_ELEMENTS;
    body.Setting.Touch_Limit = TOUCH_LIMIT_DEFAULT;
    body.Setting.Touch_Auto = TOUCH_LIMIT_DEFAULT;
    body.Stage = s;
    ready = 1;
}

void PRJ_Type_LDIE_Die_Analysis_Prepare(const PRJ_Tree_Target& item, std::int32_t& ready) {
    ready = 0;
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    std::int32_t parent = 0, s = 0;
    bool equal = true;
    if (!PRJ_Analysis_Start(item, two_d, true, parent, s, equal)) return;

    // The starting values describe empty ranges: 1 to 0 gives a count of 0 dies.
    std::int32_t us = 1, ul = 0, ls = 1, ll = 0;
    PRJ_Tree_Die_Range(parent - 1, us, ul, ls, ll);
    const std::int32_t n = PRJ.Tree_Item.Ordinal(item.Param + 1);
    const std::int32_t in_stage = n - ls + 1; // the die's number among the stage's lower dies

    std::string name = PRJ_LDIE_Result_Key(in_stage);
    std::int32_t number = 0;
    // With upper dies 3 to 4, lower dies 2 to 3 and ordinal 3, in_stage is 2. In 2-D the number is
    // 2 + 2 = 4, within the stage alone; in 3-D with one element type it is 4 + 3 = 7, counted
    // through the stages before as well; an offset of 3 would bring that back to 4.
    if (two_d) {
        number = (ul - us + 1) + in_stage;
    } else if (equal) {
        number = ul + n;
    } else {
        // The result numbers its dies from the stage where its element type changed.
        std::int32_t offset = 0;
        PRJ_Tree_Die_Offset(s, offset);
        number = ul + n - offset;
        // In this case the die goes by its label in the tree instead of the "lower_die" key.
        name = std::string(PRJ.Tree_Item.Name(item.Param + 1).View());
    }

    std::int32_t model = 0;
    PRJ_Tree_Find_Child_LDIE(item.Param, model);
    // Without a usable model the pointer stays null and the element count falls back to its
    // default.
    const Model* die =
        model >= 1 && model <= PRJ.nLDIE && model <= PRJ_LDIE.Upper() ? &PRJ_LDIE(model) : nullptr;
    const double touch = PRJ_Analysis_Touch_Limit(item.Param);
    const std::int32_t elements = PRJ_Analysis_Die_Elements(two_d, parent - 1, die);

    Body_Fields body = Analysis_Readiness_Die_Body(two_d);
    body.Name.Set(name);
    // The number goes into both words here, whereas the springback preparation writes only
    // Body_Index.
    body.Setting.Body_Index_Copy = number;
    body.Setting.Body_Index = number;
    body.Setting.Body_Flag = 0;
    body.Setting.Elem_Count = elements;
    body.Setting.Elem_Auto = elements;
    body.Setting.Touch_Limit = touch;
    body.Setting.Touch_Auto = touch;
    body.Stage = s;
    ready = 1;
}
