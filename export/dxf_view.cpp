/*
 * Fills the shared record HDN for one drawing in two stages. A collector picked by the window's
 * kind runs first, then either the grid or a plain edge copy makes the lines. The second stage
 * reads the face count and the extent from HDN, so it has to follow the collecting.
 */
#include "export/dxf_view.h"

#include "base/vector.h"
#include "export/hdn_caption.h"
#include "export/hdn_collect.h"
#include "export/hdn_grid.h"
#include "export/hdn_legend_labels.h"
#include "export/hdn_pst_collect.h"
#include "export/hdn_visible.h"
#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"
#include "model/tools/post_tool_states.h"

#include <cmath>

namespace {

void DXF_View_Grid_Or_Copy() {
    if (HDN.T3.nFace >= 1) {
        HDN_Grid_Scale(HDN);
        HDN_Grid_Build(HDN);
    } else {
        HDN_Copy_Edges_To_Lines(HDN);
    }
}

} // namespace

void DXF_Prepare_View(std::int32_t window) {
    // Window numbers start at 1, and both nMDI and the table's own size must cover the number
    // before it serves as an index.
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return;
    const Window_View& view = MDI.MDI_Table(window);
    const std::int32_t kind = view.Kind;
    if ((kind >= MDI_KIND_GRAPH_FIRST && kind <= MDI_KIND_GRAPH_LAST) || kind == MDI_KIND_PLOT) return;
    if (kind == MDI_KIND_PROJECT)
        HDN_Collect_Window(window);
    else if (kind == MDI_KIND_WORKSPACE)
        HDN_Collect_Window_2(window);
    else if (kind == MDI_KIND_PREPROCESSING)
        HDN_Collect_PST_Window_2(window);
    else if (kind == MDI_KIND_POSTPROCESSING) {
        HDN_Collect_PST_Window(window);
        if (PST_Tracking_Picking()) HDN_Add_Tracking_Points(window);
    }
    if (kind == MDI_KIND_POSTPROCESSING) {
        DXF_Build_Legend_Labels(window);
        HDN_Result_Caption(window);
    }

    const int analysis = Model_Word_Low(PST.Kind);
    const double* m = view.View_Matrix;
    if (analysis == 2 || analysis == -2) {
        // Elements 0, 5 and 10 are the diagonal of a flat 4 by 4 matrix. A half turn about the y
        // axis makes 0 and 10 equal -1, so the face count decides instead.
        const bool straight = std::fabs(m[0] - 1.0) < EPS_R8 && std::fabs(m[5] - 1.0) < EPS_R8 &&
                              std::fabs(m[10] - 1.0) < EPS_R8;
        if (Model_Word_Low(PST.Mirror.On) == 0 && straight)
            HDN_Copy_Edges_To_Lines(HDN);
        else
            DXF_View_Grid_Or_Copy();
    } else if (std::fabs(HDN.Range[5] - HDN.Range[4]) < EPS_R8) {
        // A depth range from 5.0 to 5.0 differs by 0, below EPS_R8, so edges are copied even when
        // HDN holds faces.
        HDN_Copy_Edges_To_Lines(HDN);
    } else {
        DXF_View_Grid_Or_Copy();
    }
}
