// A frame for pixel checks of a window's shaded drawing: an off-screen context with the window's
// default state, a white background, an orthographic projection and the light at the viewer.
#pragma once

#include "offscreen_context.h"

#include "gl/gl_state.h"

#include <QColor>

#include <cstdint>

// Makes a size x size frame current: GL_Set_Default_State of the window, cleared to white, the
// projection of x and y in -half .. half and z in -depth .. depth, identity model view, light 0 a
// directional light along the viewer's axis. False when no context can be made.
inline bool Begin_Lit_Frame(Offscreen_Context& context, std::int32_t window, int size, double half,
                            double depth) {
    if (!context.Make(size, size)) return false;
    GL_Set_Default_State(window, 0);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -depth, depth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat head[4] = {0, 0, 1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, head);
    return true;
}

// The colour of frame-buffer pixel (px, py), read back directly (colour only: blending leaves the
// buffer's alpha below 1, which an image would fold into the colour).
inline QColor Frame_Pixel(int px, int py) {
    GLubyte rgba[4] = {};
    glFinish();
    glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return QColor(rgba[0], rgba[1], rgba[2]);
}
