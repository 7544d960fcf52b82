// Printing a document window. The window is drawn again off screen (platform/offscreen_render_hook.h)
// at the largest size the printer page takes without changing the window's shape, and that picture
// is placed on the page, as large as the page allows with its aspect ratio kept and centred. The
// printer itself belongs to the user interface: the core sees only the page it draws on
// (Print_Page_Device), which the caller has opened as a print document and page and closes
// afterwards.
#pragma once

#include "platform/offscreen_render_hook.h"

#include <cstdint>

// The printer's raster capabilities the placement looks at.
constexpr std::int32_t RC_STRETCHBLT = 2048;
constexpr std::int32_t RC_STRETCHDIB = 8192;
// What a stretched picture that failed reports.
constexpr int PRINT_GDI_ERROR = -1;

// A picture's place on the printer page in device pixels: its offset and its size.
struct Print_Placement {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
};

// The open page of a print document.
class Print_Page_Device {
public:
    virtual ~Print_Page_Device() = default;
    // RC_STRETCHDIB and RC_STRETCHBLT as the printer has them.
    virtual std::int32_t Raster_Caps() const = 0;
    // The printable width and height of the page in device pixels.
    virtual void Page_Size(std::int32_t& cx, std::int32_t& cy) const = 0;
    // Draws the whole picture stretched into `place`: the rows drawn, or PRINT_GDI_ERROR.
    virtual int Stretch_DIB(const Print_Placement& place, const Picture_Buffer& picture) = 0;
    // Draws the picture through a bitmap of the printer's own kind: non-zero drawn, 0 failed.
    virtual int Stretch_Blt(const Print_Placement& place, const Picture_Buffer& picture) = 0;
};

// The picture of bw x bh pixels on a page of cx x cy: the page's width, or its height when the
// picture would then be taller than the page, the other side in proportion (integer division), and
// centred. Nothing (all 0) for a picture or page without pixels.
Print_Placement Print_Fit_Page(std::int32_t bw, std::int32_t bh, std::int32_t cx, std::int32_t cy);

// Places `picture` on the page (Print_Fit_Page), writes the placement, the picture's size and the
// two capability bits to the log, and draws it: Stretch_DIB with RC_STRETCHDIB, else Stretch_Blt with
// RC_STRETCHBLT, else nothing. A Stretch_DIB that answers PRINT_GDI_ERROR shows "Failed in
// StretchDIBits" in a task-modal error box; a failed Stretch_Blt shows nothing. The placement used.
Print_Placement Print_GL_Bitmap(Print_Page_Device& printer, const Picture_Buffer& picture,
                                std::int32_t raster_caps, std::int32_t cx, std::int32_t cy);

// The size of the picture a window of w x h pixels is printed from on a page of pw x ph: the page's
// width when the window is wider than the page in shape, else its height, the other side in
// proportion; halved (with the scale) while its 24-bit image exceeds `budget` bytes; the width then
// rounded up to a multiple of 4. All 0 for a window or page without pixels.
struct Print_Picture_Size {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    double Scale = 0.0; // 1.0 halved once for each halving
};
Print_Picture_Size Print_Window_Picture_Size(std::int32_t w, std::int32_t h, std::int32_t pw, std::int32_t ph,
                                             std::int64_t budget);

// The width of the lines of a window's printed picture, in the picture's pixels, for a window whose
// viewport is w x h pixels: min(w, h) / 1200, at least 1, whatever the size of the page or the
// printer's resolution (a window of common size prints its lines as fine as the printer draws them).
float Print_Line_Width(std::int32_t w, std::int32_t h);

// The scale of the fonts of a window's printed picture: the screen's `screen_scale` grown as the
// picture is wider than the window, at least 1, so that the page shows every text, the legend and
// the sizes drawn from the font in the window's own proportions, whatever the page.
float Print_Font_Scale(float screen_scale, std::int32_t window_width, std::int32_t picture_width);

// Prints document window `id` on the open page: the picture's size from the window's drawing area
// and the page (Print_Window_Picture_Size with the off-screen budget), the window drawn off screen
// at that size with the view it shows and its lines Print_Line_Width of its viewport wide (in place
// of the picture font's scale that other pictures draw with), its fonts at Print_Font_Scale, and the
// picture handed to Print_GL_Bitmap. True when a picture went onto the page; false with "iret " and the
// status in the log when no picture could be made (the renderer has told the user), or when the window or the
// page has no pixels (logged).
bool Print_Window_Offscreen(Print_Page_Device& job, std::int32_t id);
