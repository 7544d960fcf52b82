#include "gl/legend_heading.h"

#include "base/text_helpers.h"
#include "gl/bitmap_font.h"
#include "gl/frame_draw.h"
#include "mesh/model_record.h"
#include "model/post_view/flow_titles.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// A field code's title and its unit in the two unit systems (kgf and mm; N and mm). Code 12 and the
// flow codes 10 and 11 are decided apart.
struct Heading_Title_Row {
    int Code;
    const char* Title;
    const char* Unit_Kgf;
    const char* Unit_N;
};

constexpr const char* HEADING_STRESS_KGF = "kgf/mm^2";

constexpr Heading_Title_Row HEADING_TITLES[] = {
    {5, "CLEAR STATE VARIABLES", "", ""},
    {13, "FOLDING", "deg", "deg"},
    {14, "ELASTIC/PLASTIC REGION", "", ""},
    {21, "EFFECTIVE STRAIN", "", ""},
    {22, "STRAIN: XX", "", ""},
    {23, "STRAIN: YY", "", ""},
    {24, "STRAIN: ZZ", "", ""},
    {25, "STRAIN: XY", "", ""},
    {26, "STRAIN: YZ", "", ""},
    {27, "STRAIN: ZX", "", ""},
    {28, "PRINCIPAL STRAIN: MAX", "", ""},
    {29, "PRINCIPAL STRAIN: INTER", "", ""},
    {30, "PRINCIPAL STRAIN: MIN", "", ""},
    {31, "MEAN STRAIN", "", ""},
    {32, "SHEAR STRAIN: MAX", "", ""},
    {33, "VON MISES STRAIN", "", ""},
    {40, "EFFECTIVE STRAIN", "", ""},
    {41, "EFFECTIVE STRAIN RATE", "/s", "/s"},
    {42, "STRAIN RATE: XX", "/s", "/s"},
    {43, "STRAIN RATE: YY", "/s", "/s"},
    {44, "STRAIN RATE: ZZ", "/s", "/s"},
    {45, "STRAIN RATE: XY", "/s", "/s"},
    {46, "STRAIN RATE: YZ", "/s", "/s"},
    {47, "STRAIN RATE: ZX", "/s", "/s"},
    {48, "PRINCIPAL STRAIN RATE: MAX", "/s", "/s"},
    {49, "PRINCIPAL STRAIN RATE: INTER", "/s", "/s"},
    {50, "PRINCIPAL STRAIN RATE: MIN", "/s", "/s"},
    {51, "MEAN STRAIN RATE", "/s", "/s"},
    {52, "|SHEAR STRAIN RATE: MAX |", "/s", "/s"},
    {53, "VON MISES STRAIN RATE", "/s", "/s"},
    {60, "HYDROSTATIC PRESSURE", HEADING_STRESS_KGF, "MPa"},
    {61, "EFFECTIVE STRESS", HEADING_STRESS_KGF, "MPa"},
    {62, "STRESS: XX", HEADING_STRESS_KGF, "MPa"},
    {63, "STRESS: YY", HEADING_STRESS_KGF, "MPa"},
    {64, "STRESS: ZZ", HEADING_STRESS_KGF, "MPa"},
    {65, "STRESS: XY", HEADING_STRESS_KGF, "MPa"},
    {66, "STRESS: YZ", HEADING_STRESS_KGF, "MPa"},
    {67, "STRESS: ZX", HEADING_STRESS_KGF, "MPa"},
    {68, "PRINCIPAL STRESS: MAX", HEADING_STRESS_KGF, "MPa"},
    {69, "PRINCIPAL STRESS: INTER", HEADING_STRESS_KGF, "MPa"},
    {70, "PRINCIPAL STRESS: MIN", HEADING_STRESS_KGF, "MPa"},
    {71, "MEAN STRESS", HEADING_STRESS_KGF, "MPa"},
    {72, "SHEAR STRESS: MAX", HEADING_STRESS_KGF, "MPa"},
    {73, "VON MISES STRESS", HEADING_STRESS_KGF, "MPa"},
    {75, "POROUS: RELATIVE DENSITY", "", ""},
    {76, "POROUS: VOLUMETRIC STRAIN RATE", "/s", "/s"},
    {77, "POROUS: VOLUMETRIC STRAIN", "", ""},
    // The crack possibility and the hardness keep their unit in every unit system.
    {78, "POROUS: CRACK POSSIBILITY", "MPa s", "MPa s"},
    {80, "TEMPERATURE: WORKPIECE", "C", "C"},
    {81, "TEMPERATURE: DIE", "C", "C"},
    {82, "TEMPERATURE: WORKPIECE & DIE", "C", "C"},
    {90, "UNDERFILL", "", ""},
    {91, "DIE CONTACT", "", ""},
    {92, "MINIMUM DISTANCE", "", ""},
    {93, "DIE WEAR", "kgf mm", "N mm"},
    {94, "NODAL FORCE", "kgf", "N"},
    {95, "INTERFACIAL STRESS", HEADING_STRESS_KGF, "MPa"},
    {101, "DAMAGE", "", ""},
    {102, "MICROSTRUCTURE", "um", "um"},
    {103, "HARDNESS: VICKERS", HEADING_STRESS_KGF, HEADING_STRESS_KGF},
    {104, "GRAIN FLOW", "", ""},
    {106, "BOUNDARY CONDITION: DIE", "", ""},
    {107, "BOUNDARY CONDITION: DIE VELOCITY", "", ""},
    {108, "BOUNDARY CONDITION: SYMMETRY PLANE", "", ""},
    {109, "BOUNDARY CONDITION: FIXED DOF1", "", ""},
    {110, "BOUNDARY CONDITION: FIXED DOF2", "", ""},
    {111, "BOUNDARY CONDITION: FIXED DOF3", "", ""},
};

// The title and unit the heading shows; both empty before any code had a title. They outlive
// results and windows.
std::string Heading_Kept_Title;
std::string Heading_Kept_Unit;

const Heading_Title_Row* Heading_Row_Of(int code) {
    for (const Heading_Title_Row& row : HEADING_TITLES)
        if (row.Code == code) return &row;
    return nullptr;
}

// Sets the kept title and unit for the field code; false when the code has no title.
bool Heading_Take_Title(int code) {
    if (code == 10 || code == 11) {
        std::string title = PST_Flow_Variable_Title(code);
        if (!title.empty()) {
            Heading_Kept_Title = std::move(title);
            Heading_Kept_Unit.clear();
        }
        return true;
    }
    if (code == 12) {
        const int kind = Model_Word_Low(PST.Kind);
        const bool die = kind == -2 || kind == -3;
        Heading_Kept_Title = die ? "NODAL DISPLACEMENT" : "NODAL VELOCITY";
        Heading_Kept_Unit = die ? "mm" : "mm/s";
        return true;
    }
    const Heading_Title_Row* row = Heading_Row_Of(code);
    if (row == nullptr) return false;
    Heading_Kept_Title = row->Title;
    Heading_Kept_Unit = PST.Unit == 1 ? row->Unit_Kgf : row->Unit_N;
    return true;
}

void Heading_Line(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t halo,
                  const std::uint8_t colours[6], Frame_List& list) {
    const std::int32_t at[2] = {x, y};
    GL_Text_Halo_2D(static_cast<int>(text.size()), text.data(), at, halo, halo, colours, list);
}

} // namespace

std::string PST_Heading_Time_Text(double time) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6E", time);
    return buffer;
}

std::string PST_Heading_Scale_Text(double factor) { return Trimmed_Fixed_Text(factor, 4); }

void PST_Legend_Variable_Title(std::int32_t window, Frame_List& list) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return;
    const Window_View& view = MDI.MDI_Table(window);
    const bool picture = view.Target == 1;
    if (picture && File_Names.Show_Title == 0) return;
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    if (!Heading_Take_Title(code)) return;

    // Dark text on a light page: the flat background, or a picture on its own white or transparent one.
    const bool flat = Tool.Background_Mode == 1;
    const bool dark = flat || (picture && File_Names.Background != 1);
    std::uint8_t colours[6] = {255, 255, 255, 0, 0, 0};
    if (dark) colours[0] = colours[1] = colours[2] = 0, colours[3] = colours[4] = colours[5] = 255;

    const Frame_Font font = picture ? Frame_Font::Print : Frame_Font::Screen;
    const double s = picture ? Font_Offscreen.Scale : Font_Frame.Scale;
    const auto whole = [](double v) { return static_cast<std::int32_t>(v); };
    const std::int32_t x = whole(20 * s), halo = whole(s);
    const double h = view.Viewport[3], a = 40 * s, d = 23 * s;

    list.Select_Font(font, whole(20 * s));
    Heading_Line(Heading_Kept_Title, x, whole(h - a), halo, colours, list);
    list.Select_Font(font, whole(13 * s));
    Heading_Line("TIME: " + PST_Heading_Time_Text(PST.Time), x, whole(h - (a + d)), halo, colours, list);
    Heading_Line("UNIT:  " + Heading_Kept_Unit, x, whole(h - (a + 2 * d)), halo, colours, list);
    if (PST.Deformed_Switch == 1) {
        std::uint8_t red[6] = {255, 0, 0, colours[3], colours[4], colours[5]};
        Heading_Line("DEFORMATION SCALE FACTOR:  " + PST_Heading_Scale_Text(PST.Scale.Factor), x,
                     whole(1.2 * 13 * s + 20 * s), halo, red, list);
    }
}

void PST_Legend_Variable_Title(std::int32_t window) {
    Frame_List list;
    PST_Legend_Variable_Title(window, list);
    Frame_Draw(list);
}
