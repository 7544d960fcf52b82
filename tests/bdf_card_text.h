// Bulk Data element cards as a deck holds them, for tests that write decks: the card's data fields
// (EID first) in free field on one line, or in small field eight data fields to a line with
// continuation marks in field 10.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

inline std::string Bdf_Card_Text(const char* name, const std::vector<std::string>& data, bool free) {
    std::string text = free ? std::string(name) : (std::string(name) + "        ").substr(0, 8);
    for (std::size_t d = 0; d < data.size(); ++d) {
        if (!free && d > 0 && d % 8 == 0) {
            const std::string mark = "+C" + std::to_string(d / 8);
            text += mark + "\n" + (mark + "        ").substr(0, 8); // a full line is 72 columns
        }
        text +=
            free ? "," + data[d] : std::string(8 - std::min<std::size_t>(8, data[d].size()), ' ') + data[d];
    }
    return text + "\n";
}
