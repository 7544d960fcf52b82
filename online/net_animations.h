// The network library's two animations, our own artwork drawn at build time
// (online/generate/net_animations.cpp): 1034 the upload of the data transfer dialog, 1030 the
// download. Animated GIF files of 380 x 110 pixels.
#pragma once

#include <string_view>

// The bytes of animation `number`; empty for any other number.
std::string_view VEQ_Animation(int number);
