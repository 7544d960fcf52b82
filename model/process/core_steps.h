// The numbers of cores the solver page offers for parallel computing: the powers of two from 2 up to
// the largest that is not above the machine's processor count, so that the solver is never given
// more cores than the machine has (a machine of one processor is offered 1 alone). A stored or typed
// count moves to the nearest of them on a logarithmic scale; a count below the lowest offered one
// (1, or one below 1, which has no logarithm) reads as the lowest, and a processor count below 1
// counts as 1.
#pragma once

#include "model/records/process_record.h"

#include <string_view>
#include <vector>

// The processor count the offer is made for: the record's count from the start-up system report,
// or the operating system's when the record has none yet.
int Core_Steps_Processors(const Process& record);

// The lowest offered number: 2, or 1 for a machine of fewer than two processors.
int Core_Steps_Lowest(int processors);

// The offered numbers in ascending order: 2, 4, ... up to the largest power of two not above
// `processors` (1 processor: {1}; 6: {2, 4}; 16: {2, 4, 8, 16}).
std::vector<int> Core_Steps_Offered(int processors);

// The largest offered number.
int Core_Steps_Largest(int processors);

// The offered number that a count stands for: up to the lowest offered it is the lowest; otherwise
// the power of two nearest on a logarithmic scale (3 gives 4, 5 gives 4, 6 gives 8), made no larger
// than the largest offered.
int Core_Steps_Value(long long cores, int processors);

// The offered number `steps` places above (positive) or below (negative) the one `value` stands
// for; stepping stops at the lowest and at the largest offered.
int Core_Steps_Step(int value, int steps, int processors);

// How a text in the cores field stands while it is typed: Invalid refuses the keystroke (anything
// but blanks and digits), Intermediate is empty or a whole number that is not offered (it moves to
// an offered one when the field is left), Acceptable is an offered number.
enum class Core_Text_State { Invalid, Intermediate, Acceptable };
Core_Text_State Core_Steps_Text_State(std::string_view text, int processors);

// The number a finished text becomes: a whole number through Core_Steps_Value; a text that holds no
// whole number keeps `current` (moved to an offered number).
int Core_Steps_From_Text(std::string_view text, int current, int processors);
