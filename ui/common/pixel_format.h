// The OpenGL surface every drawing window of the program asks for, and the check that a context of
// that kind can be made. Every window that draws (the frame, the document windows, the DXF preview,
// the graph controls of the material dialogs) runs the check before it creates its surface, so a
// system without a usable OpenGL says so once, in a box, instead of showing black windows.
#pragma once

#include <QSurfaceFormat>

// The format of on-screen drawing: RGBA, double-buffered, a depth buffer of 16 bits (the system
// gives the closest it has, at least that), no stencil, the compatibility profile (the drawing uses the
// fixed-function pipeline and display lists). The program makes it the default format at start, so every
// window is made with what the check asks.
QSurfaceFormat Pixel_Format_Window();
// The format of off-screen pictures: single-buffered, `colour_bits` bits per pixel (24 or 32 as
// the picture asks; alpha only with 32), a depth buffer of 16 bits.
QSurfaceFormat Pixel_Format_Offscreen(int colour_bits);

// True when a context of the window format can be created and shares display lists with the
// program's other contexts. Otherwise shows "SetPixelFormat Failed" under "OpenGL Error" and
// returns false. Once a context of a format could be made the answer is kept for that format.
// Every window that draws runs it before its context is made: the frame, the document windows, the
// DXF preview and the graphs of the material dialogs.
bool Pixel_Format_Set();
// The same for the off-screen format, made current on an off-screen surface; the off-screen renderer
// runs it before it makes its context.
bool Pixel_Format_Set_Offscreen(int colour_bits);
