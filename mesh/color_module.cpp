/*
 * Keeps the current drawing colour and the basic colour table in one global record, filled at
 * program start and again by a mode-0 reset. The byte functions read that record and write red,
 * green, blue and alpha in this order.
 */
#include "mesh/color_module.h"

#include "platform/log.h"

Color_Module Color;

namespace {

constexpr std::uint32_t kBasic[48] = {
    0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000, 0xC080FF, 0xFF80FF, 0x0000FF, 0x00FFFF,
    0x00FF80, 0x40FF00, 0xFFFF00, 0xC08000, 0xC08080, 0xFF00FF, 0x404080, 0x4080FF, 0x00FF00, 0x808000,
    0x804000, 0xFF8080, 0x400080, 0x8000FF, 0x000080, 0x0080FF, 0x008000, 0x408000, 0xFF0000, 0xA00000,
    0x800080, 0xFF0080, 0x000040, 0x004080, 0x004000, 0x404000, 0x800000, 0x400000, 0x400040, 0x800040,
    0x000000, 0x008080, 0x408080, 0x808080, 0x808040, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

void Reset_Colors() {
    Color.Basic[0] = 0;
    for (int i = 1; i <= 48; ++i) Color.Basic[i] = kBasic[i - 1];
    // Number 28 is basic colour 19 (28 - 9), whose value 0x00FF00 is the green set below.
    Color.Index = 28;
    Color.Red = 0;
    Color.Green = 255;
    Color.Blue = 0;
    Color.Alpha = 50;
    Color.Chosen = 0;
}

// The program starts with the reset colours, as after a mode-0 reset.
struct Color_Start {
    // Color is defined earlier in this file, so it is initialised before this constructor writes
    // to it.
    Color_Start() { Reset_Colors(); }
} color_start;

} // namespace

void Init_Module_Color(int mode) {
    if (mode == 0) Reset_Colors();
    Log_Label(" Init_Module_Color", mode);
}

std::uint32_t Body_Color_Table(int n) {
    if (n < 1 || n > 48) return 0;
    return Color.Basic[n];
}

void Current_Color_Bytes(std::uint8_t rgba[4]) {
    rgba[0] = Color.Red;
    rgba[1] = Color.Green;
    rgba[2] = Color.Blue;
    rgba[3] = static_cast<std::uint8_t>(Color.Alpha & 0xFF);
}

void Import_Color_Bytes(int n, std::uint8_t rgba[4]) {
    // 48 stays 48, 49 leaves remainder 0 and becomes 1, and 50 gives 1 as well.
    int k = (n < 1 ? 1 : n) % 49;
    if (k == 0) k = 1;
    std::uint32_t c = Body_Color_Table(k);
    rgba[0] = static_cast<std::uint8_t>(c & 0xFF);
    rgba[1] = static_cast<std::uint8_t>((c >> 8) & 0xFF);
    rgba[2] = static_cast<std::uint8_t>((c >> 16) & 0xFF);
    rgba[3] = static_cast<std::uint8_t>(Color.Alpha & 0xFF);
}
