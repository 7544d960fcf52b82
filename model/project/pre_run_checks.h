// The checks that the "Check Simulation Data" dialog runs over the open project before a simulation:
// each rule reads the project tree, the project's process-control record (PRJ.Process), the stages'
// forming conditions (PRJ.Zaveduv) or the step directory of the result loaded in the post-processor
// (PST.Step), and adds error and warning lines to the check item that is running (CHK.Current) of the
// data-check record CHK (model/project/data_check.h). A rule never changes the project and shows nothing.
//
// How a caller runs one check:
//   CHK.Current = k;            // the item must exist: 1 <= k <= CHK.Item.Count()
//   CHK_Step_Range();           // or any other rule below
// Every rule opens the item (First := nList + 1), adds its lines and closes it (Status 3 with errors,
// else 4 with warnings, else 2 with First 0). With no item for CHK.Current a rule does nothing.
// A check of the caller's own (the dialog's workpiece-geometry check) does the same with
// CHK_Open_Item, CHK_Add_Line and CHK_Close_Item.
//
// The rules read the project's records directly: they copy nothing into Process_Edit or into the
// forming dialog's working record, so an open dialog's edits stay as they are. The analysis kind is
// that of the project's own information (PRJ.Info.Type). Counts and line numbers are 32-bit, so a run
// of more than 32,767 lines keeps every item's lines and counts right.
//
// Every line is written in Language_Index (model/shell/run_check_texts.h); the English lines read
// as they always have.
#pragma once

#include "model/project/data_check.h"
#include "model/tree/project_tree_rebuild.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Lines of the running check

// Adds a line of `kind` (CHK_KIND_ERROR or CHK_KIND_WARNING) with `text` to item CHK.Current: raises
// the item's nError or nWarning and CHK.nList; when nList passes kList the list grows to nList + 100
// (CHK_Resize_List) and kList := nList + 100. The text is cut to 260 bytes at a character boundary
// and ended by a NUL. No item for CHK.Current (or another kind): nothing is added.
void CHK_Add_Line(std::uint8_t kind, std::string_view text);

// The frame of a check: opening sets First of item CHK.Current to CHK.nList + 1; closing sets Status
// to CHK_STATUS_ERROR when nError > 0, else CHK_STATUS_WARNING when nWarning > 0, else
// CHK_STATUS_PASSED and First := 0. Both do nothing without an item for CHK.Current.
void CHK_Open_Item();
void CHK_Close_Item();

// ---------------------------------------------------------------------------------------------
// The project tree and the stage walks

// The project tree as the project pane shows it (PRJ_Tree_Shape_Build of the item table), with each
// entry's kind. Nodes are entry numbers of the item table (item parameter + 1); the root is node 1.
struct CHK_Tree {
    PRJ_Tree_Shape Shape;
    std::vector<std::int32_t> Kind; // index = entry number; index 0 unused
};
// Builds the tree of PRJ.Tree_Item.
void CHK_Tree_Build(CHK_Tree& tree);

// Counters of one stage walk; a walk for stage i starts from a value-initialised record.
struct CHK_Stage_Counters {
    std::int32_t Stage = 0;       // stage items met so far
    std::int32_t WPCS_Groups = 0; // workpiece groups (kinds 10, 11) of stage i
    std::int32_t UDIE_Groups = 0; // upper-die groups (12, 13)
    std::int32_t LDIE_Groups = 0; // lower-die groups (14, 15)
    std::int32_t WPCS = 0;        // the walker's items of the workpiece
    std::int32_t UDIE = 0;        // ... of the upper dies
    std::int32_t LDIE = 0;        // ... of the lower dies
};

// Adds to `count` the stage items (kind 2) at every depth below `node` (the root: every stage).
void CHK_Count_Stages(const CHK_Tree& tree, std::int32_t node, std::int32_t& count);

// The stage walkers. Each walks `node`, its subtree and then the siblings after it (from the root,
// node 1: the whole tree) depth-first in the pane's order and counts, for stage `stage` (from 1),
// the items that follow the stage-th stage item and come before the next one: groups into the group
// counters and the walker's items into WPCS, UDIE, LDIE. A stage item met when `counters.Stage` is
// already >= stage ends the walk of its level (its children and later siblings are not visited).
//   CHK_Stage_Models: models by their own kind: 30-33 workpiece, 34-37 upper die, 38-41 lower die.
//   CHK_Stage_Materials (kinds 50-53), CHK_Stage_Heats (80 and 81), CHK_Stage_Presses (60-65),
//   CHK_Stage_Frictions (70-73): by the kind of the item's parent: 10-11 workpiece, 12-13 upper
//   die, 14-15 lower die; under any other parent the item is not counted.
void CHK_Stage_Models(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                      CHK_Stage_Counters& counters);
void CHK_Stage_Materials(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                         CHK_Stage_Counters& counters);
void CHK_Stage_Heats(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                     CHK_Stage_Counters& counters);
void CHK_Stage_Presses(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                       CHK_Stage_Counters& counters);
void CHK_Stage_Frictions(const CHK_Tree& tree, std::int32_t node, std::int32_t stage,
                         CHK_Stage_Counters& counters);

// The first stage that the per-stage rules examine: 0 (every stage) when First_Step of PRJ.Process
// is 1 or less, when no result is loaded (PST.Step has no steps) or when no step of the directory
// is First_Step - 1; else the stage of the first such step, plus 1 when Stage_Control is +1 or -1
// (the stage number rises at the restart).
std::int32_t CHK_Start_Stage();

// ---------------------------------------------------------------------------------------------
// The rules, one per check of the dialog (each on item CHK.Current, see above)

// Check 1 "Process control...": First_Step and Last_Step of PRJ.Process against each other and
// against the loaded result: at most one line, English or Korean by Language_Index.
void CHK_Step_Range();

// Check 3 "Upper/lower die's geometry...": per stage, no die model at all, and upper or lower dies
// without a model (errors).
void CHK_Die_Geometry();

// Check 4 "Friction...": per stage, no friction at all, and upper or lower dies without one
// (warnings).
void CHK_Friction();

// Check 5 "Press...": per stage, no press at all (error "The translation/rotational velocity has not
// been entered in stage 1."), and upper or lower dies without one (warnings).
void CHK_Press();

// Check 6 "Stroke...": per stage with a forming condition, the stroke points and values of its
// stroke method as the stroke-code table (model/process/stroke_codes.h) reads the stored code in a 2-D or
// 3-D project; at most one line per stage. Piercing and trimming (codes 11, 12 and their variants)
// check their value as a ratio.
void CHK_Stroke();

// Check 7 "Material data for flow analysis...": per stage, a workpiece without material (error).
void CHK_Flow_Material();

// Check 8 "Material data for heat transfer analysis...": per stage, workpiece, upper and lower dies
// without material, then without heat-transfer data (errors).
void CHK_Heat_Material();
