// The texts of a press's workspace row and of its project tree item, composed from the press record.
//
// The kind follows the motion: tabular motion (1, 2) 60, periodic motion (-2) 62, either 61 when one
// of its rows turns (|w| above 0.001), hammer (3) 63, crank press (4) 64, slave (102) 65. An unnamed
// table motion is named after its first row: v=(x, y, z) for one row, v=multiple for several, v=0
// for none, followed by ", w=" and w (or multiple) when it turns; the others are named "Hammer",
// "Crank" and "Slave". A press whose name flag is 1 shows its own name.
#pragma once

#include "model/records/library_records.h"

#include <cstdint>
#include <optional>
#include <string>

struct Press_Row_Texts {
    std::string Name;
    std::int32_t Kind = 60;
    std::string Note; // "Tabular Motion", "Periodic Motion", "Hammer Die", "Crank Press", "Slave"
    std::string Type; // "Press"
};

// The row texts of `press`; none for a motion type outside the six.
std::optional<Press_Row_Texts> Press_Row_Of(const Press& press);

// Fills Name, Kind, Note and Type of list row `row` (0-based) from WSP_Press_Work; the Index stays and
// the list view is not touched. A motion type outside the six keeps the row's kind and stores the texts
// composed last. A row outside the list changes nothing.
void WSP_Press_Row_Text(std::int32_t row);
