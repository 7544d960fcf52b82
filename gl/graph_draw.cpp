#include "gl/graph_draw.h"

#include "gl/frame_draw.h"
#include "gl/material_curve.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/shell/window_table.h"

void Graph_Draw(std::int32_t window, std::int32_t, Frame_List& list) {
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
    default:
        break;
    }
}

void Graph_Draw(std::int32_t window, std::int32_t mode) {
    Frame_List list;
    Graph_Draw(window, mode, list);
    if (!list.Items.empty()) Frame_Draw(list);
}
