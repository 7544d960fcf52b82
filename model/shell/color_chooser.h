// What the colour chooser does with the colour dialog's answer. The Color module keeps the current
// colour (red, green, blue) with its number: a basic colour at position p (1 to 48, row by row in the
// dialog's six rows of eight) is number p + 9. The dialog offers the basic colours and any other
// colour; whichever is chosen becomes the current colour. Cancelling changes nothing but the flag.
#pragma once

#include <cstdint>

// Position (1 to 48) of the first basic colour equal to `value` (0x00BBGGRR); 0 when none is.
std::int32_t Color_Basic_Position(std::uint32_t value);

// The dialog's answer. Cancelled (chosen 0): Color.Chosen := 0, nothing else changes. Chosen: the
// value is kept as Color.Result, red, green and blue become its components, the number becomes the
// basic position + 9 when the value is a basic colour (another colour keeps the number), and
// Color.Chosen := 1. The fourth colour value is never changed.
void Color_Chooser_Apply(std::int32_t chosen, std::uint32_t value);
