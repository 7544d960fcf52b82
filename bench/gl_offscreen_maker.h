// The program's off-screen renderer over GLX for the benchmarks. Include it after every other
// header, as gl_offscreen.h.
#pragma once

#include "gl/offscreen_render.h"

#include <cstdint>

#include "gl_offscreen.h"

// The window system's side of the program's off-screen renderer: a GLX pixel buffer of the picture's
// size and a context of its own, made per picture.
class Gl_Offscreen_Maker : public Offscreen_Context_Maker {
public:
    std::int32_t Create(std::int32_t, std::int32_t width, std::int32_t height) override {
        if (!display_) display_ = XOpenDisplay(nullptr);
        if (!display_) return OFFSCREEN_NO_SURFACE;
        previous_display_ = glXGetCurrentDisplay();
        previous_draw_ = glXGetCurrentDrawable();
        previous_read_ = glXGetCurrentReadDrawable();
        previous_context_ = glXGetCurrentContext();
        int n = 0;
        GLXFBConfig* configs = Gl_Offscreen_Configs(display_, n);
        if (!configs || n < 1) return OFFSCREEN_NO_FORMAT;
        const int surface_words[] = {GLX_PBUFFER_WIDTH, width, GLX_PBUFFER_HEIGHT, height, 0};
        surface_ = glXCreatePbuffer(display_, configs[0], surface_words);
        context_ = glXCreateNewContext(display_, configs[0], GLX_RGBA_TYPE, nullptr, True);
        XFree(configs);
        if (!surface_ || !context_ || !Make_Current()) {
            Release();
            return OFFSCREEN_NO_CONTEXT;
        }
        return OFFSCREEN_DONE;
    }
    bool Make_Current() override {
        return surface_ && context_ && glXMakeContextCurrent(display_, surface_, surface_, context_);
    }
    void Release() override {
        if (!display_) return;
        glXMakeContextCurrent(display_, None, None, nullptr);
        if (context_) glXDestroyContext(display_, context_);
        if (surface_) glXDestroyPbuffer(display_, surface_);
        context_ = nullptr;
        surface_ = 0;
        // What was current before the picture (the window's own surface) is current again.
        if (previous_display_ && previous_context_)
            glXMakeContextCurrent(previous_display_, previous_draw_, previous_read_, previous_context_);
        previous_display_ = nullptr;
        previous_context_ = nullptr;
    }

private:
    Display* display_ = nullptr;
    GLXPbuffer surface_ = 0;
    GLXContext context_ = nullptr;
    Display* previous_display_ = nullptr;
    GLXDrawable previous_draw_ = 0, previous_read_ = 0;
    GLXContext previous_context_ = nullptr;
};
