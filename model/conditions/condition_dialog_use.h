// What the property dialogs of the friction, workpiece heat and die heat conditions share between
// their two uses, a project item and a workspace row: the unit system their OK stamps on the record
// (values are never converted) and what takes the focus back once they have closed. Their checks
// speak to the user through the message-box hook: a refused value as a task-modal error box, a
// doubtful one as a task-modal question that only Yes gets past.
#pragma once

#include <cstdint>
#include <string_view>

enum class Condition_Dialog_Use { Project, Workspace };

// The unit system stamped on OK: the open project's (PRJ.Info.Unit) for a project item, the
// workspace's copy of the project information (WSP.Info.Unit) for a workspace row.
std::int32_t Condition_Dialog_Unit(Condition_Dialog_Use use);

// After the dialog has closed, whatever its answer: the project tree activates its remembered item
// again (PRJ_Tree_Reactivate), the workspace list selects its remembered row (WSP_List_Reselect).
// Both forget what they remembered, so a second call does nothing.
void Condition_Dialog_Closed(Condition_Dialog_Use use);

// A task-modal error box (error icon, OK) with `text`.
void Condition_Refuse(std::string_view text);

// A task-modal question (question icon, Yes, No, Cancel): the doubt, two carriage returns and
// "If you want to continue, press [YES].". True only when the answer is Yes.
bool Condition_Ask(std::string_view doubt);
