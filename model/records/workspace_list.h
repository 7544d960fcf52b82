// The workspace list as the workspace pane edits it: sorting its rows and storing a row's new name.
// The pane shows WSP_List row for row and keeps nothing of its own; these routines change the list
// and its records, and tell the pane which row went where so that its selection follows the records.
#pragma once

#include "model/records/workspace_module.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The direction of the last sort of the workspace list: 1 ascending, -1 descending; -1 at start
// so that the first sort ascends.
extern std::int32_t WSP_Sort_Direction;

// Sorts rows first to last (from 1) of the list by their type texts and, among equal types, by their
// names, both in natural order and in the direction given (1 ascending, any other value descending).
// The sort is stable: rows of equal type and name keep their order. status := 1 when a range of two
// or more rows was sorted. from, when given, receives for each row of the list (index 0 for row 1)
// the row that stood there before.
void WSP_List_Sort_Range(WSP_List_Record& list, std::int32_t direction, std::int32_t first, std::int32_t last,
                         std::int32_t& status, std::vector<std::int32_t>* from = nullptr);

// A click on column `column` of the pane (0 Name, 1 Note, 2 Type). Only the Name column sorts, and
// only a list of two or more rows: the direction turns, WSP.WSP_List is sorted whole, and the
// remembered row (WSP.SelRow) follows its record. Returns for each row (index 0 for row 1) the row
// that stood there before; empty when nothing was sorted.
std::vector<std::int32_t> WSP_List_Sort(std::int32_t column);

// Families of row kinds that the pane's commands serve; any other kind gets no command.
enum class WSP_Row_Family { None, Model, Material, Press, Friction, HeatWPCS, HeatDIES, TypeDIES };
WSP_Row_Family WSP_Row_Family_Of(std::int32_t kind);

// Stores an edited name of row `row` (0-based): its first 79 bytes, cut at a character boundary,
// become the row's name and, when the row's Index names an existing record of its family, that
// record's name, whose FromLibrary (the "name set" flag) becomes 1. A row outside the list changes
// nothing; false then.
bool WSP_List_Store_Name(std::int32_t row, std::string_view text);
