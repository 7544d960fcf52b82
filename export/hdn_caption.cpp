/*
 * Turns the state of the shown result into text labels above and at the foot of a collected
 * drawing. The entry checks the window, then fetches title and unit, and lays out the lines when
 * both steps succeed. Placement is measured from the record's range, so HDN must be collected and
 * ranged before this runs.
 */
#include "export/hdn_caption.h"

#include "base/text_helpers.h"
#include "export/hdn_collect.h"
#include "export/hdn_legend_labels.h"
#include "mesh/model_record.h"
#include "model/post_view/graph_axes.h"
#include "model/post_view/variable_titles.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"

#include <cstdlib>

bool HDN_Caption_Texts(std::string& caption, std::string& unit) {
    return PST_Variable_Title_Texts(Model_Word_Low(PST.Variable), PST_Title_Use::Caption, caption, unit);
}

void HDN_Add_Legend_Texts(std::string_view caption, std::string_view unit, HDN_Module& hdn) {
    double s = 0;
    if (!HDN_Legend_Scale(hdn, s)) return;
    const double xmin = hdn.Range[0], ymin = hdn.Range[2], ymax = hdn.Range[3];
    // A drawing 400 wide and 1600 high gives s = 2 and h = 40: the caption sits 160 above ymax,
    // the time 80 and the unit 40.
    const double h = 20.0 * s;
    HDN_Reserve_Labels(hdn, hdn.nLabel + 4);
    const std::uint8_t black[3] = {0, 0, 0}, red[3] = {255, 0, 0};
    HDN_Append_Label(hdn, xmin, ymax + 4.0 * h, h, black, caption);
    HDN_Append_Label(hdn, xmin, ymax + 2.0 * h, 13.0 * s, black,
                     "TIME: " + Graph_Scientific_Text(PST.Time, 6, 2, false));
    HDN_Append_Label(hdn, xmin, ymax + h, 13.0 * s, black, "UNIT:  " + std::string(unit));
    if (PST.Deformed_Switch == 1)
        HDN_Append_Label(hdn, xmin, ymin, 13.0 * s, red,
                         "DEFORMATION SCALE FACTOR:  " + Trimmed_Fixed_Text(PST.Scale.Factor, 4));
}

void HDN_Result_Caption(std::int32_t window) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return;
    if (MDI.MDI_Table(window).Target == 1 && File_Names.Show_Title == 0) return;
    std::string caption, unit;
    if (HDN_Caption_Texts(caption, unit)) HDN_Add_Legend_Texts(caption, unit, HDN);
}
