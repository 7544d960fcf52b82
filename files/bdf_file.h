// Bulk Data Files ("Bulk Data File (*.bdf)"): the GRID, CTRIA3, CQUAD4, CTETRA and CHEXA cards of a
// NASTRAN input deck, read into and written from the card groups of the BDF record.
//
// Reading takes every card in the field format it is written in: free field (values separated by
// commas), small field (8-column fields) or large field (a name ending in "*", 16-column fields),
// with continuation lines (a line starting with "+", "*", "," or a blank field 1, or any line after
// a card whose field 10 is not blank). Other cards, comments ("$") and blank lines are passed over.
// Cards are stored in file order; identifiers are kept as written and resolved through the GRID
// identifier map (BDF_Index_GRID). A later card repeating the identifier of an earlier card of its
// kind replaces it. BDF.Mode tells the format of the first grid card: 0 free, 1 small, 2 large.
//
// A file is refused, with the malformed-file box naming the row, when a card identifier is blank,
// not an integer or not positive, a field holds no number, a corner node that the element needs is
// blank, an element names a GRID that the file does not define, a continuation announced in field
// 10 is missing, or the file has no grid card (row = lines + 1). A refused file leaves the BDF record
// as it was; a file that reads replaces the record's contents.
//
// Writing puts the card groups out in large field: GRID* with its continuation, then CTRIA3, CQUAD4,
// CTETRA (four corners) and CHEXA (eight corners) in small field; an element with a number too wide
// for 8 columns is written as a large-field card, so no identifier is ever cut or starred.
#pragma once

#include "mesh/bdf_record.h"

#include <cstdint>
#include <string>
#include <string_view>

// The file routine: mode "R" reads the file at `path` into BDF, "W" writes BDF to it (setting
// BDF.Mode to 2); any other mode does nothing. True when the file was read or written; every failure
// has been reported to the user when it returns false.
bool Open_BDF_File(std::string_view path, std::string_view mode);

// Reads Bulk Data text into `record` (every earlier content of it is replaced). Returns 0 or more
// (the number of lines) on success, or minus the row at which the text is refused; on refusal the
// record is left as it was.
std::int32_t BDF_Read_Text(std::string_view text, BDF_Record& record);

// The text of the large-field file of `record` (CR LF line ends) and the number of its lines.
std::int32_t BDF_Write_Text(const BDF_Record& record, std::string& text);
