// Pictures of document windows: the whole frame of a window, or the graph of a post-processing
// window, drawn into an off-screen context that the caller has made current, and the order in which
// a picture is set up, drawn, read and torn down (GL_Offscreen_Renderer, the core's off-screen
// renderer of platform/offscreen_render_hook.h).
//
// A picture is drawn from a temporary copy of the window's record, appended to the window table with
// target 1 and the picture's size as its drawing area and viewport, so the window itself keeps its
// view. While the copy is drawn, the drawers take the picture's font record (Font_Offscreen) and
// contour textures (Contour_Textures_Offscreen), and GL_Line_Width holds the picture font's scale, or
// the width a print asks for (Line_Width).
//
// The picture background follows File_Names.Background (the exporters' background setting):
// 1 as on screen (Tool.Background_Mode), 2 or negative the flat background in the chosen colour on a
// white clear colour, any other value no background and a black clear colour.
#pragma once

#include "platform/offscreen_render_hook.h"

#include <cstdint>

// 1 when a picture's clear colour is white (1, 1, 1, 0), 0 when it is black (0, 0, 0, 0), from the
// picture background setting and the screen's background mode.
std::int32_t Picture_Clear_White(std::int32_t picture_background, std::int32_t background_mode);

// The whole frame of window id into the current context: all four buffers cleared, then the clear
// colour for pictures set (so a new context's first picture is cleared black); pixel projection and
// background; the window's projection (not for graph and plot windows); the scene passes; pixel
// projection and overlay; glFinish. An id outside the table does nothing.
void View_Render_Offscreen(std::int32_t id);

// The background of window id and, for a post-processing window whose shown variable is a history
// curve (codes 115 to 123 in the high half of PST.Variable, sign ignored), the graph alone (mode 0);
// then glFinish. Other windows get the background only.
void Graph_Window_Render(std::int32_t id);

// Copies every field of the source window's record onto the target record; nothing when either id
// is outside the table.
void View_Copy_Window_Record(std::int32_t source, std::int32_t target);

// Reads the lower-left picture.Width x picture.Height pixels of the current read framebuffer into
// the picture's buffer (sized by Picture_Buffer_Make), blue-green-red rows from the bottom, each
// padded to 4 bytes. The pixel-store state is left as it was.
void Offscreen_Read_Pixels(Picture_Buffer& picture);

// What the renderer needs of the window system: a context with a framebuffer of the picture's size
// (colour, depth and stencil) that the drawing lands in.
class Offscreen_Context_Maker {
public:
    virtual ~Offscreen_Context_Maker() = default;
    // Makes the context and framebuffer and makes them current, remembering what was current.
    // OFFSCREEN_DONE, or a status below 1 after telling the user (nothing is left made).
    virtual std::int32_t Create(std::int32_t bits_per_pixel, std::int32_t width, std::int32_t height) = 0;
    // Makes the made context current with its framebuffer bound again; false when it cannot.
    virtual bool Make_Current() = 0;
    // Releases the framebuffer and the context and makes current again what was current before
    // Create. Nothing when nothing is made.
    virtual void Release() = 0;
};

// The picture sequence over a context maker:
// Open: the temporary record (a copy of the window with target 1 and the picture's size), the
//       context, the picture's fonts and contour textures, the picture font's scale as the line
//       width, the default state;
// Fit:  OFFSCREEN_FIT_ASPECT View_Fit_Aspect and View_Pixel_Scale; OFFSCREEN_FIT_SCENE the scene box,
//       its view-space box, a 5 % larger box, the aspect fit and View_Pixel_Scale;
//       OFFSCREEN_FIT_SCENE_GROW the view-space scene box added to the series box; OFFSCREEN_FIT_SCENE_UNION
//       the series box as the view, then as OFFSCREEN_FIT_SCENE;
// Render: the context current again, the facing flags of the copy, View_Render_Offscreen (or
//       Graph_Window_Render), and the pixels read;
// Close: fonts and textures deleted in the context, the screen's line width back, the context
//       released, the record removed, and the window's own pixel sizes computed again.
class GL_Offscreen_Renderer : public Offscreen_Renderer {
public:
    explicit GL_Offscreen_Renderer(Offscreen_Context_Maker& maker) : maker_(maker) {}
    std::int32_t Open(std::int32_t id, std::int32_t bits_per_pixel, std::int32_t width,
                      std::int32_t height) override;
    void Fit(std::int32_t mode) override;
    std::int32_t Render(std::int32_t what, Picture_Buffer& picture) override;
    void Close() override;
    // The line width of the open picture in GL_Line_Width, and the context's default state again so
    // that its lines start at that width.
    void Line_Width(float width) override;
    // The picture's fonts (Font_Offscreen) built again at `scale`.
    void Font_Scale(float scale) override;

    // The temporary record while a picture is open, else 0.
    std::int32_t Target() const { return target_; }

private:
    Offscreen_Context_Maker& maker_;
    std::int32_t source_ = 0;
    std::int32_t target_ = 0;
    std::int32_t bits_ = 24;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    float screen_line_width_ = 1.0f;
    double series_box_[4] = {0, 0, 0, 0}; // left, bottom, right, top of OFFSCREEN_FIT_SCENE_GROW
    bool series_grown_ = false;
};
