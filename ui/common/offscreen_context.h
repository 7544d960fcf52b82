// The window system's side of off-screen pictures: a context that shares display lists and textures
// with every document window (the global share context), current on an off-screen surface of its
// own, drawing into a framebuffer object of the picture's size. The drawing layer renders into it and
// reads the pixels back (gl/offscreen_render.h).
#pragma once

#include "gl/offscreen_render.h"

#include <memory>

class Qt_Offscreen_Context : public Offscreen_Context_Maker {
public:
    Qt_Offscreen_Context();
    ~Qt_Offscreen_Context() override;
    Qt_Offscreen_Context(const Qt_Offscreen_Context&) = delete;
    Qt_Offscreen_Context& operator=(const Qt_Offscreen_Context&) = delete;

    // Status 1 done; 0 ("CreateCompatibleDC == W32_Null") when no surface or no framebuffer of that
    // size can be made, -1 when no context of the picture's format (Pixel_Format_Offscreen of
    // bits_per_pixel) can be made ("SetPixelFormat Failed" under "OpenGL Error", from the format
    // check), -2 ("wglCreateContext == W32_Null") when the context cannot be made or made current.
    // Each failure shows its text in an error box.
    std::int32_t Create(std::int32_t bits_per_pixel, std::int32_t width, std::int32_t height) override;
    bool Make_Current() override;
    void Release() override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Installs the program's off-screen renderer (a Qt_Offscreen_Context under a GL_Offscreen_Renderer)
// as the core's renderer; Offscreen_Render_Remove takes it out again before the application goes.
void Offscreen_Render_Install();
void Offscreen_Render_Remove();
