#include "model/shell/color_chooser.h"

#include "mesh/color_module.h"

std::int32_t Color_Basic_Position(std::uint32_t value) {
    // The table holds one colour twice (64, 0, 64 at 39 and 47): the first one counts.
    for (std::int32_t p = 1; p <= 48; ++p)
        if (Body_Color_Table(p) == (value & 0xFFFFFF)) return p;
    return 0;
}

void Color_Chooser_Apply(std::int32_t chosen, std::uint32_t value) {
    if (chosen == 0) {
        Color.Chosen = 0;
        return;
    }
    value &= 0xFFFFFF;
    Color.Result = value;
    if (const std::int32_t p = Color_Basic_Position(value)) Color.Index = p + 9;
    // Every chosen colour is applied, not only the basic ones.
    Color.Red = static_cast<std::uint8_t>(value & 0xFF);
    Color.Green = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    Color.Blue = static_cast<std::uint8_t>((value >> 16) & 0xFF);
    Color.Chosen = 1;
}
