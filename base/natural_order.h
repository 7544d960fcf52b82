// Natural order of names, as lists show them to the user: digit runs compare by their value, other
// characters without regard to case, so "MODL2" comes before "MODL10" and "s45c" equals "S45C".
#pragma once

#include <span>

// Compares two names, each read up to its zero character: 1 when a comes first, 2 when they are
// equal, 3 when b comes first. An empty name comes before any other. Digit runs compare by value
// with leading zeros skipped; where two names agree so far, the shorter one comes first.
void Compare_Names_Natural(std::span<const char> a, std::span<const char> b, int& result);
