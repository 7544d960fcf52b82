// Numbers as text, independent of the user's locale (always a decimal point).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The shortest text that reads back to exactly the same value ("0.1", "12", "1e+300").
std::string Format_Shortest(double value);

// Reads a whole text (blanks around it allowed) as a number; nothing when it is not one.
// Accepts Fortran exponents written with D ("1.5D+02").
std::optional<double> Parse_Double(std::string_view text);
std::optional<long long> Parse_Integer(std::string_view text);
