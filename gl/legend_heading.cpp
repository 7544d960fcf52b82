#include "gl/legend_heading.h"

#include "base/text_helpers.h"
#include "gl/bitmap_font.h"
#include "gl/frame_draw.h"
#include "mesh/model_record.h"
#include "model/post_view/variable_titles.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

// The title and unit the heading shows; both empty before any code had a title. They outlive
// results and windows.
std::string Heading_Kept_Title;
std::string Heading_Kept_Unit;

// Sets the kept title and unit for the field code; false when the code has no title.
bool Heading_Take_Title(int code) {
    std::string title, unit;
    if (!PST_Variable_Title_Texts(code, PST_Title_Use::Heading, title, unit)) return false;
    // Flow settings that give no title keep the title shown before.
    if (title.empty()) return true;
    Heading_Kept_Title = std::move(title);
    Heading_Kept_Unit = std::move(unit);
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
