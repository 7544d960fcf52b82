/*
 * Chooses what to draw from the window's kind in MDI and, for a post-processing window, from the
 * upper half of PST.Variable. The chosen drawing function appends its commands to the caller's
 * Frame_List, and a window or code without a graph adds nothing. The form without a list collects
 * the same commands in a local list and passes it to Frame_Draw unless it is empty.
 */
#include "gl/graph_draw.h"

#include "gl/frame_draw.h"
#include "gl/history_graphs.h"
#include "gl/material_curve.h"
#include "model/records/library_browser.h"
#include "model/records/post_record.h"
#include "model/records/working_records.h"
#include "model/shell/window_table.h"

#include <cstdlib>

namespace {

// The history graph of a post-processing window by the shown variable's history code.
void Graph_Draw_History(std::int32_t window, std::int32_t mode, Frame_List& list) {
    // The code is the upper 16 bits read as signed, and its sign is dropped in the switch:
    // 0x00750000 and 0xFF8B0000 both give 117.
    const auto high = static_cast<std::int16_t>((static_cast<std::uint32_t>(PST.Variable) >> 16) & 0xFFFF);
    switch (std::abs(static_cast<int>(high))) {
    case 115:
    case 116:
    case 117:
        Graph_Draw_Body_Curves(window, mode, PST.Load_History, list);
        break;
    case 118:
    case 119:
    case 120:
        Graph_Draw_Body_Curves(window, mode, PST.Torque_History, list);
        break;
    case 121:
        Graph_Draw_Volume_Change(window, mode, list);
        break;
    case 122:
        Graph_Draw_Node_Element(window, mode, list);
        break;
    case 123:
        Graph_Draw_Time_Step(window, mode, list);
        break;
    default:
        break;
    }
}

} // namespace

void Graph_Draw(std::int32_t window, std::int32_t mode, Frame_List& list) {
    // Window numbers start at 1, and both limits are tested because nMDI and the table's size are
    // separate values.
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return;
    switch (MDI.MDI_Table(window).Kind) {
    case 20:
        Graph_Draw_Material_Curve(window, LIB.Material, list);
        break;
    case 21:
        Graph_Draw_Material_Curve(window, PRJ_Material_Work, list);
        break;
    case 22:
        Graph_Draw_Material_Curve(window, WSP_Material_Work, list);
        break;
    case MDI_KIND_POSTPROCESSING:
        Graph_Draw_History(window, mode, list);
        break;
    default:
        break;
    }
}

void Graph_Draw(std::int32_t window, std::int32_t mode) {
    Frame_List list;
    Graph_Draw(window, mode, list);
    if (!list.Items.empty()) Frame_Draw(list);
}
