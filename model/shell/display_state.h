// Display records of the program's windows: the labels of the model information, the records of the
// six main windows with their placements, the menu-bar height from which dialogs lay themselves out,
// and the two bitmap-font records. Placements and the menu height are also stored in the settings;
// a stored size is checked with Window_Placement_Valid / Window_Size_Valid before it is used.
#pragma once

#include "base/font_record.h"
#include "base/typed_array.h"
#include "base/window_key.h"

#include <cstdint>

constexpr int TITLE_LABELS = 6;
constexpr int TITLE_LENGTH = 261;

// Labels of the model information: "Xmin-Xmax : " ... "Volume    : ", each 12 characters.
struct Title_Module {
    Fixed_Text<TITLE_LENGTH> Label[TITLE_LABELS + 1]; // labels 1 to 6; entry 0 unused
};

extern Title_Module Title;

// Mode 0: each label filled with blanks, then given its text; other modes change nothing. Logs
// " Init_Module_Title" and the mode.
void Init_Module_Title(int mode);

// The main windows, Window(0) to Window(5).
constexpr int WINDOW_FRAME = 0;
constexpr int WINDOW_MDI_CLIENT = 1;
constexpr int WINDOW_PROJECT = 2;
constexpr int WINDOW_WORKSPACE = 3;
constexpr int WINDOW_POSTPROCESSING = 4;
constexpr int WINDOW_JOB = 5;
constexpr int WINDOW_COUNT = 6;

// Placement value that lets the window system choose position and size.
constexpr std::int32_t WINDOW_DEFAULT_PLACEMENT = INT32_MIN; // 0x80000000

// Show states.
constexpr std::uint8_t WINDOW_SHOW_NORMAL = 1;
constexpr std::uint8_t WINDOW_SHOW_MAXIMIZED = 3;

struct Window_Record {
    Window_Key hWnd = 0;
    // Further handles of the frame (module instance, drawing context, current menu, small icon and
    // others, as the shell assigns them); 0 in the other records.
    Window_Key Handle[7] = {};
    Window_Key hAccel = 0; // the frame's accelerator table
    // Placement saved in the settings (WindowPosi, Window(0) to Window(5)).
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Placement[4] = {}; // further placement data
    std::uint8_t Show = WINDOW_SHOW_NORMAL;
};

extern Window_Record Window[WINDOW_COUNT];

// Mode 0: every field of the six records 0 and Show 1, then the frame's X, Y, Width and Height the
// window system's default. Mode 1: records 2 to 5 get their handles 0 and Show 1, placements kept;
// mode 2 the same for records 2 to 4 only (the job pane stays). Other modes change nothing. Logs
// " Init_Module_Window" and the mode.
void Init_Module_Window(int mode);

// Height of a menu bar with its borders, in pixels; dialogs size themselves from it.
extern std::int32_t Menu_Height;

// Menu_Height := menu-bar button height + 2 border heights, less 1 when the caption bar is 20 pixels
// or more (system metrics).
void Setup_Menu_Height();

// Bitmap fonts of the screen contexts (built with the frame's context) and of the off-screen picture
// contexts.
extern Font Font_Frame;
extern Font Font_Offscreen;

// Mode 0: Font_Free on the frame's record, then on the off-screen record; other modes change nothing.
// Logs " Setup_Module_Font" and the mode.
void Setup_Module_Font(int mode);

// True when a window rectangle (x, y, width, height in pixels) read from the settings can be used:
// width and height positive and the whole rectangle on a screen of the given size.
bool Window_Placement_Valid(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                            std::int32_t screen_width, std::int32_t screen_height);

// True when a size read from the settings can be used: positive and no larger than the screen.
bool Window_Size_Valid(std::int32_t width, std::int32_t height, std::int32_t screen_width,
                       std::int32_t screen_height);
