// The words of the post view's headings, legends and graph titles in the user-interface language:
// the titles of the result variables ("EFFECTIVE STRAIN", "STRAIN RATE: XX", "FLOW LINE: CYLINDER
// (RR & THETA)"), the labels before the heading's values ("TIME", "UNIT", "DEFORMATION SCALE
// FACTOR"), the legend's range words ("LOCAL", "GLOBAL", "USER") and categories ("Elastic",
// "Filled"), the readouts' "MIN" and "MAX" and the history graphs' titles and units ("LOAD vs.
// STROKE: YY", "NUMBER"). The words follow those of the post column's variable tree and its dialogs
// for the same quantities. Units, numbers and the axis codes (XX, RR, THETA) stay as they are.
//
// The files the program writes for other programs (the DXF drawings and their captions) keep the
// English texts: their text entities carry no code page, so a reader would misread other characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// `english` as the English frame shows it, in a language (Language_Index values; an unknown one gives
// English). A text of several parts joined by ":", "(", ")", "&" or "|" is put into the language part
// by part, the joins and the blanks beside them kept; a part the table does not hold stays as it is.
std::string Legend_Words(std::string_view english, std::int32_t language);
// The same in the current language.
std::string Legend_Words(std::string_view english);
