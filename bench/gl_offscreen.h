// An off-screen GLX surface (a pixel buffer with 8-bit colour, a 24-bit depth and an 8-bit stencil
// buffer) and its context, made current: what the GL benchmarks draw into under xvfb-run. Include it
// after every other header: the X11 headers' macros would spoil ordinary names in headers that follow.
#pragma once

#include <cstdio>

#include <GL/gl.h>
// X's own Font type would clash with the font record of the drawing base.
#define Font Xlib_Font
#include <GL/glx.h>
#undef Font

// The frame-buffer configurations of a pixel buffer with 8-bit colour, a 24-bit depth and an 8-bit
// stencil buffer (n of them; XFree the list); nullptr when there is none.
inline GLXFBConfig* Gl_Offscreen_Configs(Display* display, int& n) {
    const int config_words[] = {GLX_DRAWABLE_TYPE,
                                GLX_PBUFFER_BIT,
                                GLX_RENDER_TYPE,
                                GLX_RGBA_BIT,
                                GLX_RED_SIZE,
                                8,
                                GLX_GREEN_SIZE,
                                8,
                                GLX_BLUE_SIZE,
                                8,
                                GLX_DEPTH_SIZE,
                                24,
                                GLX_STENCIL_SIZE,
                                8,
                                0};
    n = 0;
    return glXChooseFBConfig(display, DefaultScreen(display), config_words, &n);
}

// Makes a surface of width x height and its context current; false without a display or a config.
// Writes the renderer's name to stderr.
inline bool Gl_Offscreen_Make_Current(int width, int height) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    int n = 0;
    GLXFBConfig* configs = Gl_Offscreen_Configs(display, n);
    if (!configs || n < 1) return false;
    const int surface_words[] = {GLX_PBUFFER_WIDTH, width, GLX_PBUFFER_HEIGHT, height, 0};
    const GLXPbuffer surface = glXCreatePbuffer(display, configs[0], surface_words);
    const GLXContext context = glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
    XFree(configs);
    const bool current = surface && context && glXMakeContextCurrent(display, surface, surface, context);
    if (current)
        std::fprintf(stderr, "renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return current;
}
