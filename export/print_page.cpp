/*
 * Turns a document window into a printed page. Print_Window_Offscreen picks a picture size from
 * the window's drawing area, the page and the memory budget, has the window rendered off screen at
 * that size, and passes the pixels to Print_GL_Bitmap, which fits them to the page and calls the
 * printer device. The sizing functions are plain arithmetic and touch no shared state. The
 * renderer must be open before its line width and font scale are set, and is closed only after the
 * picture has been drawn.
 */
#include "export/print_page.h"

#include "base/message_box.h"
#include "export/window_picture.h"
#include "model/shell/display_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <string>

namespace {

// Columns: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean; the call keeps its
// name in every language.
constexpr const char* PRINT_STRETCH_FAILED_TEXT[5] = {"Failed in StretchDIBits", "StretchDIBits 失败",
                                                      "StretchDIBits 失敗", "StretchDIBits に失敗しました",
                                                      "StretchDIBits 실패"};

} // namespace

Print_Placement Print_Fit_Page(std::int32_t bw, std::int32_t bh, std::int32_t cx, std::int32_t cy) {
    Print_Placement p;
    if (bw < 1 || bh < 1 || cx < 1 || cy < 1) return p;
    std::int64_t w = cx;
    // The products are 64-bit, so large sides cannot overflow. A 1600 x 900 picture on a 5000 x
    // 7000 page gets h = 2812 and y = 2094; a 1000 x 2000 one would be 10000 high, so it becomes
    // 3500 x 7000 with x = 750.
    std::int64_t h = std::int64_t{cx} * bh / bw;
    if (h > cy) {
        h = cy;
        w = std::int64_t{cy} * bw / bh;
    }
    p.w = static_cast<std::int32_t>(w);
    p.h = static_cast<std::int32_t>(h);
    p.x = (cx - p.w) / 2;
    p.y = (cy - p.h) / 2;
    return p;
}

Print_Placement Print_GL_Bitmap(Print_Page_Device& printer, const Picture_Buffer& picture,
                                std::int32_t raster_caps, std::int32_t cx, std::int32_t cy) {
    const std::int32_t bw = picture.Width, bh = picture.Height;
    const Print_Placement p = Print_Fit_Page(bw, bh, cx, cy);
    Log_Write_Values(" ImageOffset.cx, ImageOffset.cy", {double(p.x), double(p.y)});
    Log_Write_Values(" PageSize.cx, PageSize.cy", {double(p.w), double(p.h)});
    Log_Write_Values(" BitmapInfo.bmiHeader.biWidth, BitmapInfo.bmiHeader.biHeight",
                     {double(bw), double(bh)});
    Log_Write_Values("iand(nRasterCaps,RC_STRETCHDIB)", {double(raster_caps & RC_STRETCHDIB)});
    Log_Write_Values("iand(nRasterCaps,RC_STRETCHBLT)", {double(raster_caps & RC_STRETCHBLT)});
    // A picture without pixels or rows has nothing to stretch.
    if (p.w < 1 || p.h < 1 || static_cast<std::int64_t>(picture.Pixels.size()) < picture.Row_Bytes * bh)
        return p;
    // Starting at 0, which differs from PRINT_GDI_ERROR, keeps a printer with neither capability
    // from raising the message box.
    int drawn = 0;
    if ((raster_caps & RC_STRETCHDIB) != 0)
        drawn = printer.Stretch_DIB(p, picture);
    else if ((raster_caps & RC_STRETCHBLT) != 0)
        drawn = printer.Stretch_Blt(p, picture);
    if (drawn == PRINT_GDI_ERROR) {
        MsgBox_Set_Text(MsgBox.Text, Language_Text(PRINT_STRETCH_FAILED_TEXT, Language_Index));
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
        Show_Message_Box(MsgBox);
    }
    return p;
}

Print_Picture_Size Print_Window_Picture_Size(std::int32_t w, std::int32_t h, std::int32_t pw, std::int32_t ph,
                                             std::int64_t budget) {
    Print_Picture_Size s;
    if (w < 1 || h < 1 || pw < 1 || ph < 1) return s;
    std::int64_t width = 0, height = 0;
    // Compares w / h with pw / ph by cross-multiplying, so no fraction is lost.
    if (std::int64_t{w} * ph > std::int64_t{h} * pw) {
        width = pw;
        height = std::int64_t{h} * pw / w;
    } else {
        height = ph;
        width = std::int64_t{w} * ph / h;
    }
    double scale = 1.0;
    // With a budget of 20000000, 5000 x 2812 needs 42180000 bytes and is halved once to 2500 x
    // 1406 with scale 0.5. Stopping at a side of 1 keeps either side from being halved to 0.
    while (3 * width * height > budget && width > 1 && height > 1) {
        width /= 2;
        height /= 2;
        scale /= 2.0;
    }
    // A window far thinner than the page still gets one row or column.
    width = (std::max<std::int64_t>(width, 1) + 3) / 4 * 4;
    s.Width = static_cast<std::int32_t>(width);
    s.Height = static_cast<std::int32_t>(std::max<std::int64_t>(height, 1));
    s.Scale = scale;
    return s;
}

float Print_Line_Width(std::int32_t w, std::int32_t h) {
    return std::max(static_cast<float>(std::min(w, h)) / 1200.0f, 1.0f);
}

float Print_Font_Scale(float screen_scale, std::int32_t window_width, std::int32_t picture_width) {
    if (window_width < 1 || picture_width < 1) return screen_scale;
    // For example, 1.5 with a 1600-pixel window and a 5000-pixel picture gives 4.6875.
    return std::max(screen_scale * static_cast<float>(picture_width) / static_cast<float>(window_width),
                    1.0f);
}

bool Print_Window_Offscreen(Print_Page_Device& job, std::int32_t id) {
    if (id < 1 || id > MDI.nMDI) {
        Log_Write("iret " + std::to_string(OFFSCREEN_NO_WINDOW));
        return false;
    }
    const Window_View& view = MDI.MDI_Table(id);
    std::int32_t pw = 0, ph = 0;
    job.Page_Size(pw, ph);
    const Print_Picture_Size size =
        Print_Window_Picture_Size(view.Client_Area[2], view.Client_Area[3], pw, ph, Offscreen_Budget_Bytes());
    // A usable size is at least 4 wide, so this catches just the all-zero result.
    if (size.Width < 1) {
        Log_Write_Values(" Print_Window_Offscreen: no pixels",
                         {double(view.Client_Area[2]), double(view.Client_Area[3]), double(pw), double(ph)});
        return false;
    }
    const float line_width = Print_Line_Width(view.Viewport[2], view.Viewport[3]);
    const float font_scale = Print_Font_Scale(Font_Frame.Scale, view.Client_Area[2], size.Width);
    // From here on the renderer is open, and both exits below close it.
    if (Export_Window_Picture_Open(id, size.Width, size.Height) < 1) return false;
    Offscreen_Render_Line_Width(line_width);
    Offscreen_Render_Font_Scale(font_scale);
    Picture_Buffer picture;
    const std::int32_t status = Offscreen_Render_Picture(OFFSCREEN_WINDOW, picture);
    if (status != OFFSCREEN_DONE) {
        Offscreen_Render_Close();
        Log_Write("iret " + std::to_string(status));
        return false;
    }
    // The same page size is used again, so a picture halved for the budget is stretched back: 2500
    // x 1406 fills 5000 x 2812.
    Print_GL_Bitmap(job, picture, job.Raster_Caps(), pw, ph);
    Offscreen_Render_Close();
    return true;
}
