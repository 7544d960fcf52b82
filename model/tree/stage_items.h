// Appending a forming stage and the process-control item to the project tree. A stage is the stage
// item with its five children (workpiece group, upper-die group, lower-die group, symmetry item,
// forming condition), one new forming record (PRJ.Zaveduv) and its local-remeshing record. Every
// item is appended at the end of PRJ.Tree_Item under the item passed in (the project root), with the
// ordinal 1 + the items of its family already in the table, so items and records stay one to one.
#pragma once

#include "model/tree/result_insert.h"

// Appends a stage under `parent` (its Param the parent's own id), gives the new forming record the
// default forming temperature of the forming dialog's working record, has the tree rebuilt with the
// parent's expanded state kept and the new stage selected, and, when the project has a workpiece
// model, recomputes the stages' element and step counts.
void PRJ_Tree_Insert_Stage(PRJ_Tree_Target& parent);

// Appends the process-control item (kind 1, expanded) under `parent`; the caller rebuilds the tree.
void PRJ_Tree_Insert_Process(PRJ_Tree_Target& parent);
