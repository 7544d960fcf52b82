// The render pipeline of the document windows: one frame of a window is a fixed order of passes
// (clear, background, scene of the window kind, annotations, two-dimensional overlay), each under
// the projection it needs. Every projection is orthographic: the drawers take model points through
// the window's View_Matrix themselves, so the GL model-view matrix stays the identity and the GL
// projection is a box in view coordinates.
//
// All routines need the window's context current; the caller swaps or reads the buffers afterwards.
// A window id outside the window table does nothing.
#pragma once

#include <cstdint>

// The whole frame of window `id`: clear the buffers, set the clear colour of the next frame (white
// with the flat background, else black), pixel projection and background; then, unless the window
// is a graph or plot window, the three-dimensional projection; the scene passes of the kind and the
// annotations (View_Render_Scene); the pixel projection again and the overlay (View_Render_Overlay).
// A stage window (kind 40, the DXF window) keeps its own set-up and draws its profiles.
void View_Render(std::int32_t id);

// The scene passes of the window's kind under whatever projection is set: the centre line, the
// scene by kind, and the annotations (not for graph and plot windows).
void View_Render_Scene(std::int32_t id);

// The two-dimensional overlay under whatever projection is set: the graph of a graph window; the
// variable title, the legend and (history codes 115 to 123) the history graph of a post-processing
// window; nothing for the other kinds.
void View_Render_Overlay(std::int32_t id);

// The window's three-dimensional projection: viewport from Viewport, orthographic box of View_Box,
// the camera on the z axis at the rotation centre's height (looking along +z when zmin and zmax are
// both negative, else along -z), identity model-view, depth, accumulation and stencil cleared.
// A box without extent in some direction leaves the projection at the identity (no GL error).
// Nothing for graph and plot windows (kinds 20, 21, 22, 30).
void View_Set_Projection(std::int32_t id);

// The pixel projection of the window's viewport: left = viewport x, right = viewport width,
// bottom = viewport y, top = viewport height; identity model-view; depth, accumulation and stencil
// cleared.
void View_Set_Pixel_Projection(std::int32_t id);

// The small square of the axis triad near the top-right corner of the viewport: side 2s with
// s = min(w, h) / 1000 x 70, lower-left corner at w - 20 L - 2s, h - 20 L - 2s (L = GL_Line_Width),
// orthographic -1.2 .. 1.2 in x, y and z. Kept in Triad_Viewport and Triad_Box for the triad drawers.
void View_Set_Triad_Projection(std::int32_t id);

// The triad's viewport (x, y, width, height) and box (left, right, bottom, top, near, far) last set.
extern std::int32_t Triad_Viewport[4];
extern double Triad_Box[6];

// Clears the colour, depth, accumulation and stencil buffers of the current context.
void GL_Clear_All();

// For tests and diagnostics: when set, each step of the pipeline (a projection, a pass) calls the
// recorder with its routine name before it runs; a pass whose condition fails is not recorded.
using View_Pass_Recorder = void (*)(const char* pass, std::int32_t id);
void View_Set_Pass_Recorder(View_Pass_Recorder recorder);
// Reports a step of a frame drawn outside View_Render (the off-screen picture) to the recorder.
void View_Record_Pass(const char* pass, std::int32_t id);
