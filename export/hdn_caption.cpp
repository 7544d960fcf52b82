#include "export/hdn_caption.h"

#include "base/text_helpers.h"
#include "export/hdn_collect.h"
#include "export/hdn_legend_labels.h"
#include "mesh/model_record.h"
#include "model/post_view/flow_titles.h"
#include "model/post_view/graph_axes.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"

#include <cstdlib>

namespace {

// Units by unit system: kgf and mm, N and mm.
struct HDN_Caption_Unit {
    const char* Kgf;
    const char* Newton;
};
constexpr HDN_Caption_Unit CAPTION_NONE{"", ""};
constexpr HDN_Caption_Unit CAPTION_PER_SECOND{"/s", "/s"};
constexpr HDN_Caption_Unit CAPTION_STRESS{"kgf/mm^2", "MPa"};

struct HDN_Caption_Row {
    int Code;
    const char* Caption;
    HDN_Caption_Unit Unit;
};

// Every code with a fixed caption (10, 11 and 12 depend on the result and are composed apart).
constexpr HDN_Caption_Row HDN_CAPTION_ROWS[] = {
    {5, "CLEAR STATE VARIABLES", CAPTION_NONE},
    {13, "FOLDING", {"deg", "deg"}},
    {14, "ELASTIC/PLASTIC REGION", CAPTION_NONE},
    {21, "EFFECTIVE STRAIN", CAPTION_NONE},
    {22, "STRAIN: XX", CAPTION_NONE},
    {23, "STRAIN: YY", CAPTION_NONE},
    {24, "STRAIN: ZZ", CAPTION_NONE},
    {25, "STRAIN: XY", CAPTION_NONE},
    {26, "STRAIN: YZ", CAPTION_NONE},
    {27, "STRAIN: ZX", CAPTION_NONE},
    {28, "PRINCIPAL STRAIN: MAX", CAPTION_NONE},
    {29, "PRINCIPAL STRAIN: INTER", CAPTION_NONE},
    {30, "PRINCIPAL STRAIN: MIN", CAPTION_NONE},
    {31, "MEAN STRAIN", CAPTION_NONE},
    {32, "SHEAR STRAIN: MAX", CAPTION_NONE},
    {33, "VON MISES STRAIN", CAPTION_NONE},
    {40, "EFFECTIVE STRAIN", CAPTION_NONE},
    {41, "EFFECTIVE STRAIN RATE", CAPTION_PER_SECOND},
    {42, "STRAIN RATE: XX", CAPTION_PER_SECOND},
    {43, "STRAIN RATE: YY", CAPTION_PER_SECOND},
    {44, "STRAIN RATE: ZZ", CAPTION_PER_SECOND},
    {45, "STRAIN RATE: XY", CAPTION_PER_SECOND},
    {46, "STRAIN RATE: YZ", CAPTION_PER_SECOND},
    {47, "STRAIN RATE: ZX", CAPTION_PER_SECOND},
    {48, "PRINCIPAL STRAIN RATE: MAX", CAPTION_PER_SECOND},
    {49, "PRINCIPAL STRAIN RATE: INTER", CAPTION_PER_SECOND},
    {50, "PRINCIPAL STRAIN RATE: MIN", CAPTION_PER_SECOND},
    {51, "MEAN STRAIN RATE", CAPTION_PER_SECOND},
    {52, "|SHEAR STRAIN RATE: MAX |", CAPTION_PER_SECOND},
    {53, "VON MISES STRAIN RATE", CAPTION_PER_SECOND},
    {60, "HYDROSTATIC PRESSURE", CAPTION_STRESS},
    {61, "EFFECTIVE STRESS", CAPTION_STRESS},
    {62, "STRESS: XX", CAPTION_STRESS},
    {63, "STRESS: YY", CAPTION_STRESS},
    {64, "STRESS: ZZ", CAPTION_STRESS},
    {65, "STRESS: XY", CAPTION_STRESS},
    {66, "STRESS: YZ", CAPTION_STRESS},
    {67, "STRESS: ZX", CAPTION_STRESS},
    {68, "PRINCIPAL STRESS: MAX", CAPTION_STRESS},
    {69, "PRINCIPAL STRESS: INTER", CAPTION_STRESS},
    {70, "PRINCIPAL STRESS: MIN", CAPTION_STRESS},
    {71, "MEAN STRESS", CAPTION_STRESS},
    {72, "SHEAR STRESS: MAX", CAPTION_STRESS},
    {73, "VON MISES STRESS", CAPTION_STRESS},
    {80, "TEMPERATURE: WORKPIECE", {"C", "C"}},
    {81, "TEMPERATURE: DIE", {"C", "C"}},
    {82, "TEMPERATURE: WORKPIECE & DIE", {"C", "C"}},
    {90, "UNDERFILL", CAPTION_NONE},
    {91, "DIE CONTACT", CAPTION_NONE},
    {92, "MINIMUM DISTANCE", CAPTION_NONE},
    {93, "DIE WEAR", {"kgf mm", "N mm"}},
    {94, "NODAL FORCE", {"kgf", "N"}},
    {95, "INTERFACIAL STRESS", CAPTION_STRESS},
    {101, "DAMAGE", CAPTION_NONE},
    {102, "MICROSTRUCTURE", {"um", "um"}},
    {103, "HARDNESS: VICKERS", {"kgf/mm^2", "kgf/mm^2"}},
    {104, "GRAIN FLOW", CAPTION_NONE},
    {106, "BOUNDARY CONDITION: DIE", CAPTION_NONE},
    {107, "BOUNDARY CONDITION: DIE VELOCITY", CAPTION_NONE},
    {108, "BOUNDARY CONDITION: SYMM PLANE", CAPTION_NONE},
    {109, "BOUNDARY CONDITION: FIXED DOF1", CAPTION_NONE},
    {110, "BOUNDARY CONDITION: FIXED DOF2", CAPTION_NONE},
    {111, "BOUNDARY CONDITION: FIXED DOF3", CAPTION_NONE},
};

} // namespace

bool HDN_Caption_Texts(std::string& caption, std::string& unit) {
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    const int kind = Model_Word_Low(PST.Kind);
    caption.clear();
    unit.clear();
    if (code == 10 || code == 11) {
        caption = PST_Flow_Variable_Title(code);
        return true;
    }
    if (code == 12) {
        const bool die = kind == -2 || kind == -3;
        caption = die ? "NODAL DISPLACEMENT" : "NODAL VELOCITY";
        unit = die ? "mm" : "mm/s";
        return true;
    }
    for (const HDN_Caption_Row& row : HDN_CAPTION_ROWS) {
        if (row.Code != code) continue;
        caption = row.Caption;
        unit = PST.Unit == 1 ? row.Unit.Kgf : row.Unit.Newton;
        return true;
    }
    return false;
}

void HDN_Add_Legend_Texts(std::string_view caption, std::string_view unit, HDN_Module& hdn) {
    double s = 0;
    if (!HDN_Legend_Scale(hdn, s)) return;
    const double xmin = hdn.Range[0], ymin = hdn.Range[2], ymax = hdn.Range[3];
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
