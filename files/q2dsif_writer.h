// Writer of the 2-D simulation information file (q2dsif): the 2-D process model PM2D.SIF as the
// outside solver reads it, always in the current layout.
#pragma once

#include <cstdint>
#include <ostream>

// Writes PM2D.SIF in the current layout, one line per row-counter step (empty lines included).
// Counts are written as the lines that follow them, so the file always reads back: a list shorter
// than its count is completed with zeros, a negative count writes no lines. A die is announced by
// its negated number, which tells the readers that its model lines follow. When a line cannot be
// written the counter becomes minus its row and nothing more is written.
void Q2DSIF_Write(std::ostream& unit, std::int32_t& row);
