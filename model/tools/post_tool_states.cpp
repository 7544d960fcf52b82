/*
 * The on tests read only the post record, while the picking tests add the shared Select.Pick_Tool,
 * so the two tools never pick together.
 */
#include "model/tools/post_tool_states.h"

#include "model/records/post_record.h"
#include "model/shell/interaction_state.h"
#include "model/tools/pick_dispatch.h"

bool PST_Probe_On() { return PST.Pick.Flag == 1; }
bool PST_Probe_Picking() { return PST_Probe_On() && Select.Pick_Tool == PICK_TOOL_READOUT; }
bool PST_Tracking_On() { return PST.Track.Dialog != 0; }
bool PST_Tracking_Picking() { return PST_Tracking_On() && Select.Pick_Tool == PICK_TOOL_TRACKING; }
