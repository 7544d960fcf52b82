// The pick handlers of tools that are not built yet: the distance-measuring tool, the centering tool
// and the post view's node read-out, which take a picked node, and the point-tracking dialog, which
// is refreshed after a tracked point was stored. Each is a hook: it does nothing until the tool
// installs its handler, so that the pick dispatch can hand picks to them now.
//
// A node pick: window (document id), the workpiece, upper-die and lower-die words (Body_Word,
// model/tools/pick_hits.h: one of them names the body), a spare word (0) and the node number.
#pragma once

#include <cstdint>
#include <functional>

using Pick_Node_Handler =
    std::function<void(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                       std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node)>;

// The measuring tool's pick (pick mode 3).
void Measure_Pick(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                  std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node);
void Measure_Set_Pick_Handler(Pick_Node_Handler handler);

// The centering tool's pick (pick mode 6). (Centering_Pick is the name of its picks' record,
// model/records/tool_picks.h.)
void Centering_Tool_Pick(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                         std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node);
void Centering_Set_Pick_Handler(Pick_Node_Handler handler);

// The post view's read-out of a node value (pick mode 11).
void Pst_Readout_Pick(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                      std::int32_t& lower_die, std::int32_t& spare, std::int32_t& node);
void Pst_Readout_Set_Pick_Handler(Pick_Node_Handler handler);

// The point-tracking dialog's refresh; the dispatch calls it with mode 2 after a point was stored.
void Tracking_Dialog_Refresh(std::int32_t mode);
void Tracking_Set_Dialog_Refresh(std::function<void(std::int32_t mode)> refresh);
