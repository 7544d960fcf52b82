// Numbers as text, independent of the user's locale (always a decimal point).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The shortest text that reads back to exactly the same value ("0.1", "12", "1e+300").
std::string Format_Shortest(double value);

// Fixed-width fields of the text files and dumps the system writes. An integer right-aligned in
// `width` columns; a real in fixed point with `decimals` digits after the point, right-aligned in
// `width` columns. A value the field cannot hold comes back wider: an integer with all its digits, a
// real in its shortest exact form with one blank before it.
std::string Format_Int(long long value, int width);
std::string Format_Fixed(double value, int width, int decimals);

// Reads a whole text (blanks around it allowed) as a number; nothing when it is not one.
// Accepts Fortran exponents written with D ("1.5D+02").
std::optional<double> Parse_Double(std::string_view text);
std::optional<long long> Parse_Integer(std::string_view text);
