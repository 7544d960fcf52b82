// The automatic grid of a 2-D workpiece without its window: the hand-over record between the model
// panel and the "AutoGrid..." dialog, the automatic rule that derives the four counts from the
// model's size, the dialog's texts and its OK check.
//
// The four counts, in the order of Model_AutoGrid (mesh/model_record.h): horizontal flow lines,
// vertical flow lines, horizontal grid lines, vertical grid lines. Their signs carry the mode: all
// four 0 or more is "Automatic" (worked out from the model whenever the dialog opens for a project
// workpiece), any negative one makes all four "User Defined", held as -|count|.
//
// The panel fills AutoGrid_Request from the model, runs the dialog and copies Counts back only when
// the dialog ends with 1. The dialog edits its own copy of the counts and writes Counts only after
// an accepted check, so Cancel and the close box leave the record as it was.
#pragma once

#include "mesh/model_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct AutoGrid_Request_Record {
    std::int32_t Document = 0; // MDI_Table id of the panel's document
    // Model_AutoGrid(m, 1) to Model_AutoGrid(m, 4) in Counts[0] to Counts[3].
    std::int32_t Counts[4] = {};
};

// One process-wide record; only one dialog runs at a time (it is modal).
extern AutoGrid_Request_Record AutoGrid_Request;

// Extents, areas and counts below this are taken as zero.
constexpr double AUTOGRID_TOLERANCE = 4.5341508325691393e-13;
// Flow lines along the longer side, and along a side more than 20 times the shorter.
constexpr double AUTOGRID_FLOW_LINES = 256;
constexpr double AUTOGRID_FLOW_LINES_SLENDER = 512;
// Grid cells that cover the model's area.
constexpr double AUTOGRID_CELLS = 1000;
// The counts of "Defa&ult".
constexpr std::int32_t AUTOGRID_DEFAULT_COUNTS[4] = {100, 100, 20, 20};

// True when all four counts are 0 or more ("Automatic").
bool AutoGrid_Automatic(const std::int32_t counts[4]);

// The automatic rule on the model's stored range and volume (for a flat model its area, counted by
// its magnitude: a profile that runs clockwise has a negative signed area), the one rule of the
// dialog and of the save: the longer side of the x-y box gets 256 flow lines (512 when it is more
// than 20 times the shorter), the shorter side the proportional number; the grid lines are the box
// sides divided by the side of a square cell of which 1000 cover the area. Each count is rounded
// (halves away from zero), at least 1 and at most the largest 32-bit value; a count that is negative
// already (one the user fixed) stays. An x or y extent below the tolerance leaves all four counts; an
// area below it leaves the two grid counts. Returns how many counts the rule worked out: 0, 2 (the
// flow lines) or 4.
int AutoGrid_Rule(const Model& m, std::int32_t counts[4]);

// The project workpiece that document doc shows: a project document (MDI_KIND_PROJECT) of tree kind
// 30 to 33 whose ordinal names an entry of PRJ_WPCS; nullptr for any other document.
const Model* AutoGrid_Workpiece(std::int32_t doc);

// The counts the dialog shows for document doc. keep 0 ("Defa&ult"): the default counts, then the
// automatic rule. keep 1 (the dialog opening): user-defined counts (any negative) become -|count| and
// stay; automatic ones go through the rule. The rule runs only for a project workpiece; for any
// other document the counts stay.
void AutoGrid_Defaults(std::int32_t counts[4], std::int32_t doc, int keep);

// |count| as the edit fields show it (a plain decimal integer); the magnitude of the smallest 32-bit
// value is taken as the largest.
std::int32_t AutoGrid_Magnitude(std::int32_t count);

// The most characters of an edit field that the check reads.
constexpr std::size_t AUTOGRID_TEXT_MAX = 260;

// The OK check on the texts of the four edit fields, in field order. The first empty one shows its
// "Enter the Number of ..." message as a task-modal error box through MsgBox and returns false with
// counts unchanged; so does the first text that is no whole number of 0 or more, with the message of
// the typed-number reader naming the group and the row (`refused` then holds the field's index).
// Otherwise counts gets the numbers, made negative when automatic is false; true.
bool AutoGrid_Check_Input(const std::array<std::string, 4>& fields, bool automatic, std::int32_t counts[4],
                          int* refused = nullptr);

// The texts of the dialog.
enum class AutoGrid_Text_Id {
    Caption,
    Flow_Lines,
    Horizontal,
    Vertical,
    Regular_Grid,
    Default,
    OK,
    Cancel,
    Automatic,
    User_Defined
};

// A text in the language: Korean for 5, English for any other value. UTF-8.
std::string_view AutoGrid_Text(AutoGrid_Text_Id id, std::int32_t language);
