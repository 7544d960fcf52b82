#include "model/shell/display_state.h"

#include "base/text_helpers.h"
#include "platform/log.h"
#include "platform/system_metrics.h"

#include <cstring>

Title_Module Title;
Window_Record Window[WINDOW_COUNT];
std::int32_t Menu_Height = 0;
Font Font_Frame;
Font Font_Offscreen;

namespace {

// Clears the handles and sets the show state; the placement stays.
void Window_Clear_Handles(Window_Record& w) {
    w.hWnd = 0;
    for (Window_Key& h : w.Handle) h = 0;
    w.hAccel = 0;
    w.Show = WINDOW_SHOW_NORMAL;
}

} // namespace

void Init_Module_Title(int mode) {
    if (mode == 0) {
        static const char* const labels[TITLE_LABELS + 1] = {"",
                                                             "Xmin-Xmax : ",
                                                             "Ymin-Ymax : ",
                                                             "Zmin-Zmax : ",
                                                             "Vertexes  : ",
                                                             "Facets    : ",
                                                             "Volume    : "};
        for (int i = 1; i <= TITLE_LABELS; ++i) {
            Fixed_Text<TITLE_LENGTH>& label = Title.Label[i];
            Str_Fill_Char(label.C, ' ');
            std::memcpy(label.C, labels[i], std::strlen(labels[i]));
        }
    }
    Log_Label(" Init_Module_Title", mode);
}

void Init_Module_Window(int mode) {
    if (mode == 0) {
        for (Window_Record& w : Window) w = Window_Record{};
        Window_Record& frame = Window[WINDOW_FRAME];
        frame.X = frame.Y = frame.Width = frame.Height = WINDOW_DEFAULT_PLACEMENT;
    } else if (mode == 1 || mode == 2) {
        int last = mode == 1 ? WINDOW_JOB : WINDOW_POSTPROCESSING;
        for (int i = WINDOW_PROJECT; i <= last; ++i) Window_Clear_Handles(Window[i]);
    }
    Log_Label(" Init_Module_Window", mode);
}

void Setup_Menu_Height() {
    Menu_Height = Get_System_Metric(SM_CYMENUSIZE) + 2 * Get_System_Metric(SM_CYBORDER);
    if (Get_System_Metric(SM_CYCAPTION) >= 20) Menu_Height -= 1;
}

void Setup_Module_Font(int mode) {
    if (mode == 0) {
        Font_Free(Font_Frame);
        Font_Free(Font_Offscreen);
    }
    Log_Label(" Setup_Module_Font", mode);
}

bool Window_Size_Valid(std::int32_t width, std::int32_t height, std::int32_t screen_width,
                       std::int32_t screen_height) {
    return width > 0 && height > 0 && width <= screen_width && height <= screen_height;
}

bool Window_Placement_Valid(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                            std::int32_t screen_width, std::int32_t screen_height) {
    if (!Window_Size_Valid(width, height, screen_width, screen_height)) return false;
    // In 64 bits, so that a huge position cannot wrap round.
    std::int64_t right = std::int64_t{x} + width, bottom = std::int64_t{y} + height;
    return x >= 0 && y >= 0 && right <= screen_width && bottom <= screen_height;
}
