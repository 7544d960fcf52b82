/*
 * Draws a document window into an off-screen context through a temporary record at the end of the
 * window table, and copies the finished pixels into a picture buffer. A picture runs from Open
 * through Fit and Render, which can be repeated, to Close; apart from Open, the steps do nothing
 * or report a status while no picture is open. Open replaces the global line width, and the
 * picture's font and contour textures are globals too, so Close has to run before the screen's
 * windows draw with their own width again.
 */
#include "gl/offscreen_render.h"

#include "gl/bitmap_font.h"
#include "gl/color_textures.h"
#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/graph_draw.h"
#include "gl/scene_bodies.h"
#include "gl/scene_extents.h"
#include "gl/view_navigation.h"
#include "gl/view_render.h"
#include "gl/window_background.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>

namespace {

void Picture_Clear_Colour() {
    if (Picture_Clear_White(File_Names.Background, Tool.Background_Mode) == 1)
        glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    else
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// Leaves the pixel projection in force, so a caller that goes on to draw the scene has to set the
// window's projection afterwards.
void Background(std::int32_t id) {
    View_Set_Pixel_Projection(id);
    View_Record_Pass("View_Draw_Background", id);
    View_Draw_Background(id);
}

} // namespace

std::int32_t Picture_Clear_White(std::int32_t picture_background, std::int32_t background_mode) {
    if (picture_background == 1) return background_mode == 1 ? 1 : 0;
    if (picture_background == 2 || picture_background < 0) return 1;
    return 0;
}

void View_Render_Offscreen(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    View_Record_Pass("GL_Clear_All", id);
    GL_Clear_All();
    Picture_Clear_Colour();
    Background(id);
    View_Set_Projection(id);
    View_Render_Scene(id);
    View_Set_Pixel_Projection(id);
    View_Render_Overlay(id);
    glFinish();
}

void Graph_Window_Render(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    View_Record_Pass("GL_Clear_All", id);
    GL_Clear_All();
    Picture_Clear_Colour();
    Background(id);
    View_Set_Pixel_Projection(id);
    // The high half is read as a signed 16-bit number, so a negative code keeps its size:
    // 0x00730000 gives 115 and 0xFF8D0000 gives -115, and both count as history 115 below.
    const auto high = static_cast<std::int16_t>((static_cast<std::uint32_t>(PST.Variable) >> 16) & 0xFFFF);
    const int history = std::abs(static_cast<int>(high));
    if (MDI.MDI_Table(id).Kind == MDI_KIND_POSTPROCESSING && history >= 115 && history <= 123) {
        View_Record_Pass("Graph_Draw", id);
        Graph_Draw(id, 0);
    }
    glFinish();
}

void View_Copy_Window_Record(std::int32_t source, std::int32_t target) {
    if (!Scene_Window_Valid(source) || !Scene_Window_Valid(target)) return;
    MDI_Copy_Record(MDI.MDI_Table(source), MDI.MDI_Table(target));
}

void Offscreen_Read_Pixels(Picture_Buffer& picture) {
    if (picture.Width < 1 || picture.Height < 1) return;
    // glReadPixels does not know the buffer's length, so a buffer too short for the padded rows is
    // left untouched. A 24-bit row of 5 pixels takes 15 bytes and is padded to 16.
    if (static_cast<std::int64_t>(picture.Pixels.size()) < picture.Row_Bytes * picture.Height) return;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_PACK_LSB_FIRST, GL_FALSE);
    glReadPixels(0, 0, picture.Width, picture.Height, picture.Bits_Per_Pixel == 32 ? GL_BGRA : GL_BGR,
                 GL_UNSIGNED_BYTE, picture.Pixels.data());
    glPopClientAttrib();
}

std::int32_t GL_Offscreen_Renderer::Open(std::int32_t id, std::int32_t bits_per_pixel, std::int32_t width,
                                         std::int32_t height) {
    // A picture still open is closed first; otherwise its record would stay in the table and its
    // font scale would be saved below as the screen's line width.
    if (target_ != 0) Close();
    if (!Scene_Window_Valid(id)) return OFFSCREEN_NO_WINDOW;
    if (!Offscreen_Size_Allowed(bits_per_pixel, width, height)) return OFFSCREEN_BAD_SIZE;
    const std::int32_t target = MDI.nMDI + 1;
    // The table grows before the copy because View_Copy_Window_Record ignores a target outside it,
    // and the reference to the new record is taken only after the resize.
    MDI_Resize(MDI.MDI_Table, target);
    View_Copy_Window_Record(id, target);
    Window_View& view = MDI.MDI_Table(target);
    const std::int32_t area[4] = {0, 0, width, height};
    std::copy(area, area + 4, view.Client_Area);
    std::copy(area, area + 4, view.Viewport);
    view.Target = 1;

    const std::int32_t status = maker_.Create(bits_per_pixel, width, height);
    if (status < 1) {
        // Only the appended record needs undoing here: target_ is still 0, and the fonts, textures
        // and line width have not been touched.
        MDI_Delete(MDI.MDI_Table, target, target);
        return status;
    }
    source_ = id;
    target_ = target;
    bits_ = bits_per_pixel == 32 ? 32 : 24;
    width_ = width;
    height_ = height;
    GL_Build_Font(Font_Offscreen, width, height);
    GL_Build_Contour_Textures(Contour_Textures_Offscreen);
    // Every size drawn from the line width follows the picture's font scale while it draws.
    screen_line_width_ = GL_Line_Width;
    // The font is built before this line because its scale becomes the line width, and the default
    // state is set after it so that the context starts with that width.
    GL_Line_Width = Font_Offscreen.Scale;
    GL_Set_Default_State(target, 0);
    series_grown_ = false;
    return target;
}

void GL_Offscreen_Renderer::Fit(std::int32_t mode) {
    if (target_ == 0 || !Scene_Window_Valid(target_)) return;
    double* box = MDI.MDI_Table(target_).View_Box;
    if (mode == OFFSCREEN_FIT_SCENE_GROW) {
        View_Scene_Box(target_);
        View_Scene_Box_Projected(target_);
        // The first box of a series replaces whatever series_box_ held; later ones only widen it.
        // Boxes (0, 0, 10, 5) and (-2, 1, 8, 7) give (-2, 0, 10, 7).
        if (!series_grown_) std::copy(box, box + 4, series_box_);
        series_box_[0] = std::min(series_box_[0], box[0]);
        series_box_[1] = std::min(series_box_[1], box[1]);
        series_box_[2] = std::max(series_box_[2], box[2]);
        series_box_[3] = std::max(series_box_[3], box[3]);
        series_grown_ = true;
        return;
    }
    if (mode == OFFSCREEN_FIT_SCENE || mode == OFFSCREEN_FIT_SCENE_UNION) {
        if (mode == OFFSCREEN_FIT_SCENE) {
            View_Scene_Box(target_);
            View_Scene_Box_Projected(target_);
        } else if (series_grown_) {
            std::copy(series_box_, series_box_ + 4, box);
        }
        // Finite sides pass unchanged. An infinite inverted box, with its low sides at plus
        // infinity and its high sides at minus infinity, becomes finite before it is scaled.
        box[0] = std::min(box[0], DBL_MAX);
        box[1] = std::min(box[1], DBL_MAX);
        box[2] = std::max(box[2], -DBL_MAX);
        box[3] = std::max(box[3], -DBL_MAX);
        View_Scale_Box(target_, 1.05);
    } else if (mode != OFFSCREEN_FIT_ASPECT) {
        return;
    }
    View_Fit_Aspect(target_);
    View_Pixel_Scale(target_);
}

std::int32_t GL_Offscreen_Renderer::Render(std::int32_t what, Picture_Buffer& picture) {
    // Emptied before the first check, so a failed call never leaves an earlier picture in the
    // buffer.
    picture = Picture_Buffer{};
    if (target_ == 0 || !Scene_Window_Valid(target_)) return OFFSCREEN_NOT_OPEN;
    if (!maker_.Make_Current()) return OFFSCREEN_NO_CONTEXT;
    if (what == OFFSCREEN_GRAPH) {
        Graph_Window_Render(target_);
    } else {
        View_Update_Face_Facing(target_);
        View_Render_Offscreen(target_);
    }
    if (!Picture_Buffer_Make(picture, bits_, width_, height_)) return OFFSCREEN_BAD_SIZE;
    Offscreen_Read_Pixels(picture);
    return OFFSCREEN_DONE;
}

void GL_Offscreen_Renderer::Line_Width(float width) {
    if (target_ == 0) return;
    // The width is stored even when the context cannot be made current; only the state call needs
    // the context.
    GL_Line_Width = width;
    if (maker_.Make_Current()) GL_Set_Default_State(target_, 0);
}

void GL_Offscreen_Renderer::Font_Scale(float scale) {
    if (target_ == 0 || !maker_.Make_Current()) return;
    GL_Delete_Font(Font_Offscreen);
    GL_Build_Font_Scaled(Font_Offscreen, scale);
}

void GL_Offscreen_Renderer::Close() {
    if (target_ == 0) return;
    if (maker_.Make_Current()) {
        GL_Delete_Font(Font_Offscreen);
        GL_Delete_Contour_Textures(Contour_Textures_Offscreen);
    } else {
        // The lists and textures went with a context that is gone; only the records are cleared.
        Font_Free(Font_Offscreen);
        Contour_Textures_Offscreen = Contour_Textures{};
    }
    GL_Line_Width = screen_line_width_;
    maker_.Release();
    // The copy is the record with target 1 that Open appended; a window closed meanwhile moves it.
    std::int32_t target = Scene_Window_Valid(target_) && MDI.MDI_Table(target_).Target == 1 ? target_ : 0;
    for (std::int32_t i = MDI.nMDI; target == 0 && i >= 1; --i)
        if (MDI.MDI_Table(i).Target == 1) target = i;
    if (target != 0) MDI_Delete(MDI.MDI_Table, target, target);
    // The picture's fit set the global pixel sizes; the window's own come back.
    if (Scene_Window_Valid(source_)) View_Pixel_Scale(source_);
    // A zero target turns a second Close into a no-op and lets Open start afresh.
    target_ = 0;
    source_ = 0;
}
