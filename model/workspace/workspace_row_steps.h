// The steps the workspace's record rows (materials, presses, die heats, workpiece heats, frictions)
// take alike: finding a row of a family, its record, the copy's new row, the delete question and the
// apply-to-groups loop. Only the record arrays, their copy rules and the dialogs differ by family.
#pragma once

#include "model/records/workspace_module.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// The entry (1-based) of list row `row` (0-based) when it lies within the list and its kind is
// first_kind to last_kind; 0 otherwise.
std::int32_t WSP_Row_Entry(std::int32_t row, std::int32_t first_kind, std::int32_t last_kind);

// The record entry `entry`'s Index names among the first `count` of `records`; nullptr when it names
// none.
template <class Record>
Record* WSP_Row_Record(std::int32_t entry, Typed_Array<Record>& records, std::int32_t count) {
    const std::int32_t index = WSP.WSP_List.Index(entry);
    if (index < 1 || index > std::min(count, records.Count())) return nullptr;
    return &records(index);
}

// Appends the row of a copy whose record the caller has already placed at `ordinal` of its array:
// named "Copy-" and entry's name (cut by the field at a character boundary), with the name flag 1,
// entry's kind, note and type. The new row alone is selected. Returns the new row (0-based).
std::int32_t WSP_Row_Append_Copy(std::int32_t entry, std::string_view name, std::int32_t ordinal);
template <class Record>
std::int32_t WSP_Row_Add_Copy(std::int32_t entry, Record& copy, std::int32_t ordinal) {
    copy.FromLibrary = 1;
    // The row's name, not the record's.
    copy.Name.Set("Copy-" + std::string(WSP.WSP_List.Name(entry).View()));
    return WSP_Row_Append_Copy(entry, copy.Name.View(), ordinal);
}

// Asks "Are you sure you want to delete '<name>' ?" of list row `row` (Yes, No, Cancel; task-modal)
// and on Yes removes it with its record (MemCut_WSP_List). Returns 6 when the row was deleted, 7 on
// No, 2 otherwise (a Yes whose row could not be removed included).
std::int32_t WSP_Row_Delete(std::int32_t row);

// Applies the row to every group of kinds first_kind to last_kind among the project-tree items that
// exist at the start (the tree's insert command 4130 with the source "WSP", which gives the group one
// item of the row's family with the row's name and a copy of its record). Returns the groups reached.
std::int32_t WSP_Row_To_Project_Groups(std::int32_t row, std::int32_t first_kind, std::int32_t last_kind);
