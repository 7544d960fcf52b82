// Bulk Data Files ("Bulk Data File (*.bdf)"): the GRID cards and the shell (CTRIA3, CQUAD4, CTRIA6,
// CQUAD8) and solid (CTETRA, CPENTA, CHEXA) element cards of a NASTRAN input deck, read into the card
// groups of the BDF record; GRID, CTRIA3, CQUAD4, CTETRA and CHEXA cards are written from them.
//
// Reading takes the deck as bdf_deck.h assembles it (the main file up to ENDDATA, INCLUDE files
// followed) and every card in the field format it is written in: free field (values separated by
// commas), small field (8-column fields) or large field (a name ending in "*", 16-column fields),
// with continuation lines (a line starting with "+", "*", "," or a blank field 1). Field 10 (columns
// 73 to 80) marks a continuation only when one follows; otherwise it is passed over (old decks number
// their cards there). A free-field line of more than ten fields continues itself: its fields after
// the name are the card's data fields in turn. Card names are read in any case. Comments ("$") and blank
// lines are passed over; other cards are skipped and counted by kind (BDF.Skipped, and the log). The
// coordinate systems of the deck (CORD1R/C/S, CORD2R/C/S) are read and every GRID given in one of them (CP)
// is turned into basic coordinates, its CP becoming 0. Cards are stored in file order; identifiers are kept
// as written and resolved through the GRID identifier map (BDF_Index_GRID), so no list is sized by the
// largest identifier. A later element card repeating the identifier of an earlier card of its kind replaces
// it; a GRID identifier given twice refuses the deck. BDF.Mode tells the format of the first grid card: 0
// free, 1 small, 2 large.
//
// A file is refused, with the malformed-file box naming the row, when a card identifier is blank,
// not an integer or not positive, a field holds no number, a corner node that the element needs is
// blank, 0 or negative (a midside node may be left blank or 0), two GRID cards carry one
// identifier, an element names a GRID that the file does not define, a GRID names a coordinate
// system that the file does not define (or one that cannot be resolved, bdf_coordinates.h), an
// INCLUDE cannot be followed (bdf_deck.h), or the file has no grid card (the box says so, without a
// row). The box adds a line saying what is wrong: for a field, the card, the field's number on its
// line and name, what was expected there and what the field holds. A refused file leaves the BDF
// record as it was; a file that reads replaces the record's contents.
//
// Writing puts the card groups out in large field: GRID* with its continuation (basic coordinates,
// CP blank), then CTRIA3, CQUAD4, CTETRA (four corners) and CHEXA (eight corners) in small field; an
// element with a number too wide for 8 columns is written as a large-field card, so no identifier is
// ever cut or starred.
//
// Row counter: every step takes the caller's counter (a step handed a negative one does nothing),
// leaves the number of lines it read or wrote in it, or minus the row at which it failed.
#pragma once

#include "files/bdf_deck.h"
#include "mesh/bdf_record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The file routine: mode "R" reads the file at `path` into BDF; mode "W" writes BDF to it (BDF.Mode
// becomes 2 and the cards go to a temporary file beside the target, which replaces the target only
// when everything was written). Exact letters, trailing blanks ignored; any other mode does nothing.
// True when the file was read or written; every failure has been reported to the user when it
// returns false. The wait cursor shows for the whole call.
bool Open_BDF_File(std::string_view path, std::string_view mode);

// Mode detection: the format of the first grid card (0 "GRID,", 1 "GRID ", 2 "GRID*"); row becomes
// that card's line, or minus (lines + 1) when no line begins a grid card (the result is then 0).
std::int8_t BDF_Detect_Mode(const BDF_Lines& lines, std::int32_t& row);

// Counting pass: the counts of the five card groups of `record` become the numbers of cards of each
// kind, the card lists are sized to them and cleared (BDF_Allocate_Cards), and the counts go to the
// log; record.Skipped receives the kinds of the cards that are not read, with their numbers. row
// becomes the number of lines.
void BDF_Mem(const BDF_Lines& lines, BDF_Record& record, std::int32_t& row);

// Reading pass into a record prepared by BDF_Mem: every card in file order, then a repeated GRID
// identifier refused, repeated element identifiers removed (the later card stays), the identifier
// map built and every corner reference checked, then the GRID coordinates turned into basic
// coordinates. row becomes the number of lines, or minus the refused row, with *detail (when given)
// saying what is wrong; `deck` (when given, the deck of `lines`) names the rows of included files in
// it. The record then holds a partial read and must be dropped.
void BDF_Read_Cards(const BDF_Lines& lines, BDF_Record& record, std::int32_t& row,
                    std::string* detail = nullptr, const BDF_Deck* deck = nullptr);

// The reading steps on the deck of Bulk Data text read from the file at `path` (empty: text from no
// file, whose INCLUDE statements cannot be followed), into `record` (every earlier content of it is
// replaced) only when the deck reads; the skipped card kinds go to the log. Returns the number of
// deck lines, or minus the refused row of the main file, with detail saying what is wrong where the
// row alone does not tell it; no_row is set when the fault lies at no row (no GRID card). A refused
// deck leaves `record` as it was.
std::int32_t BDF_Read_Deck(std::string_view text, std::string_view path, BDF_Record& record,
                           std::string& detail, bool& no_row);
// BDF_Read_Deck of text from no file, without the detail.
std::int32_t BDF_Read_Text(std::string_view text, BDF_Record& record);

// The texts of the Bulk Data import, in the current language ("%1" replaced by `argument`).
enum BDF_Import_Text_Id : int {
    BDF_TEXT_NO_MODEL,
    BDF_TEXT_ELEMENTS_NOT_READ,    // %1 the kinds and their numbers
    BDF_TEXT_SHELLS_BESIDE_SOLIDS, // %1 the kinds and their numbers
    BDF_TEXT_NO_ELEMENT,
    BDF_TEXT_NO_FACE,
    BDF_TEXT_SUPERELEMENT_PART, // %1 the BEGIN statement that opens the part
    BDF_TEXT_COINCIDENT_SOLIDS, // %1 how many are left out, %2 each beside the one kept
    BDF_IMPORT_TEXT_COUNT
};
std::string BDF_Import_Text(BDF_Import_Text_Id id, std::string_view argument = {},
                            std::string_view argument_2 = {});

// What tells the user which element cards make no face of the surface, empty when all do: the kinds
// a read skipped ("The file holds elements that are not read: 12 CPYRAM, 3 CBAR."), and, in a deck with
// solid elements (whose boundary is the surface), its shell elements on a line of their own, and the
// solid elements the topology left out for lying on others with the same corners.
std::string BDF_Skipped_Elements_Text(const BDF_Record& record);

// The number of element cards of the kinds read (shells and solids).
std::int64_t BDF_Element_Count(const BDF_Record& record);

// Large-field writer: appends the cards of `record` to `file` (CR LF line ends), adding each line
// written to row. A grid coordinate that is not a finite number fails the write at its line.
void BDF_Write_Large(const BDF_Record& record, std::string& file, std::int32_t& row);
