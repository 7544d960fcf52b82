// The state every drawing context starts from, and the line-width unit of the drawing code. The
// drawing passes switch single features on and off around their own drawing and expect to find this
// state between passes: depth test, blending, lighting, polygon-offset fill, stencil test and line
// stipple off, back faces culled, flat shading, light 0 on and light 1 off, colour material on.
#pragma once

#include <cstdint>

// Width of every GL line and the unit of every size derived from the screen; 1.0 at start. It is the
// scale of the screen's font record (Font_Frame.Scale): building the screen fonts sets it, and a
// picture render puts its own scale here while it draws.
extern float& GL_Line_Width;

// Mode 0: the default state of the current context. Mode 1: light 0 and light 1 of the current
// context placed at the Light_Position of window `id` (in eye coordinates, single precision; nothing
// for a window number not in the table). Other modes do nothing.
void GL_Set_Default_State(std::int32_t id, std::int32_t mode);
