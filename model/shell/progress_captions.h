// The texts of the status bar in the five user-interface languages: the captions of the progress
// strip and the paths of the command in use. The routines name them in English; the bar shows them in
// the interface language, from the tables here keyed by the English text. A path ("Insert >> Model >>
// From File") has each step the table holds translated and the others (a format, a library record's
// name) kept. A caption that begins with a head the table holds ("Saving File: ") has the head
// translated and the rest (a format's name, a count) kept; one that ends in an ending it holds (a file
// kind's "Q3DSIF Reading...", "BAT Writting...") has the ending translated and the kind's word kept. A
// caption it does not hold shows as it was given.
#pragma once

#include <cstdint>
#include <string>

// `caption` in `language` (Language_Index values).
std::string Progress_Caption_Text(const std::string& caption, std::int32_t language);

// A status text (a command's path, steps joined by " >> ") in `language`.
std::string Status_Path_Text(const std::string& text, std::int32_t language);
