// Whether the result shown in the post-processor allows the springback analysis of a stage's
// workpiece or the structural analysis of one of its dies, and the prefill of the body's analysis
// record (E3D in a 3-D project, E2D in a 2-D one; mesh/analysis_records.h) that the analysis dialog
// then shows. The body-group popups ask when they open and grey their analysis command when the
// answer is no.
//
// A result allows an analysis for a group when it has steps, the group lies in a stage the result
// reaches, and its element types suit: in 2-D quadrilaterals at the first and the last step; in 3-D
// tetrahedra at both ends, or, where the type changes within the result, at the first and the last
// step of the group's own stage. The routines show and ask nothing; a result that does not allow
// the analysis leaves both body records with empty texts and a zero counter (their numbers as they
// were), and the 2-D die checks write the two element-type answers to the log ("iret1", "iret2").
//
// The pieces are shared with the upper-die group's preparation (model/tree/die_group_commands.h).
#pragma once

#include "model/tree/result_insert.h"

#include <cstdint>
#include <string>

struct Model;

// The stage number of step i (1-based) of the shown result's step directory.
std::int32_t PST_Step_Stage(std::int32_t i);

// The first checks of every preparation: the shown result has steps, the item has a parent and a
// stage, and the result reaches that stage. parent_entry: the parent's entry (1-based); stage: the
// item's stage number. False when the analysis cannot run.
bool PRJ_Analysis_Result_Reaches(const PRJ_Tree_Target& item, std::int32_t& parent_entry,
                                 std::int32_t& stage);

// The element types of the shown result for a body of stage `stage` (see above). equal: whether the
// first and the last step have the same type (3-D; in 2-D whether both codes are equal). log_codes:
// write "iret1 <code>" and "iret2 <code>" after the two 2-D checks.
bool PRJ_Analysis_Element_Types_Fit(bool two_d, std::int32_t stage, bool log_codes, bool& equal);

// The opening of every preparation: empties both body records, then the two checks above. False when
// the analysis cannot run; the records then stay empty.
bool PRJ_Analysis_Start(const PRJ_Tree_Target& item, bool two_d, bool log_codes, std::int32_t& parent_entry,
                        std::int32_t& stage, bool& equal);

// The touch limit of a die group's analysis: the absolute touch limit of the friction condition
// below the group (param: the group's item parameter), 0.01 without one.
double PRJ_Analysis_Touch_Limit(std::int32_t group_param);

// The volume (area in 2-D) of the workpiece a die's share of the forming elements is measured
// against: the project's last workpiece model, else the last workpiece body of the shown result
// step. False when neither exists.
bool PRJ_Analysis_Workpiece_Volume(double& volume);

// The element count proposed for the elastic mesh of `die` (nullptr: the group has no model) of
// the stage with item parameter `stage_param`: the die's share of the stage's forming element count
// (PRJ_Die_Element_Count); 3000 (2-D) or 10000 (3-D) without a forming condition, a die model, a
// forming count or a workpiece.
std::int32_t PRJ_Analysis_Die_Elements(bool two_d, std::int32_t stage_param, const Model* die);

// The lower die's name in the result: "lower_die" and n right-aligned in two characters
// ("lower_die 1", "lower_die12"; wider numbers in full).
std::string PRJ_LDIE_Result_Key(std::int32_t n);

// The springback analysis of a workpiece group (kinds 10, 11): ready 1 when the shown result allows
// it, the workpiece body record then holding "workpiece", second body number 0, the word after it
// 0, element count and its default 10000, touch limit and its default 0.01, and the group's stage.
void PRJ_Type_WPCS_Springback_Prepare(const PRJ_Tree_Target& item, std::int32_t& ready);

// The die structural analysis of a lower-die group (kinds 14, 15): ready 1 when the shown result
// allows it, the die body record then holding the die's name in the result and its body number
// (among the stage's upper dies followed by its lower dies), the touch limit of its friction and
// the element count proposed for it (PRJ_Analysis_Die_Elements), and the group's stage.
void PRJ_Type_LDIE_Die_Analysis_Prepare(const PRJ_Tree_Target& item, std::int32_t& ready);
