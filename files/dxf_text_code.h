// Texts in DXF files: characters outside ASCII as the format's escape \U+XXXX (four upper-case hex
// digits of the UTF-16 unit; a character beyond U+FFFF takes its two surrogate units), so that a
// reader shows the same text whatever code page it assumes. Inside the program texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

// The text with every non-ASCII character written as \U+XXXX. A byte that starts no valid UTF-8
// character is taken as the Latin-1 character of its value.
std::string DXF_Encode_Text(std::string_view utf8);

// The text with every \U+XXXX (hex digits of either case) turned into its UTF-8 character; a pair of
// surrogate units becomes one character, a lone surrogate U+FFFD. Everything else is kept as it is.
std::string DXF_Decode_Text(std::string_view text);
