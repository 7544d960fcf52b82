// The outcome of the "Check Simulation Data" dialog: one item per check run over the project and,
// for all items together, the message lines that the checks added, with the counters that index them
// and the selections of the dialog's two lists. The dialog and the checks fill the record; this
// module keeps its shape, its reset and the growth of its two arrays.
//
// How the checks add a line to the item whose check is running (item Current): raise the item's
// nError (or nWarning) and nList; when nList passes kList, CHK_Resize_List to nList + 100 and set
// kList = nList + 100, so that the list stays 100 lines ahead (101, 202, ...); then give line nList
// its Kind and Text. An item's lines are contiguous: First to First + nError + nWarning - 1.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

constexpr int CHK_TEXT_LENGTH = 261;
constexpr int CHK_LIST_AHEAD = 100; // lines allocated beyond the count when the line list grows

// Status of an item, also the index of its row's icon in the image list "Bitmap_CHK_Data".
constexpr std::uint8_t CHK_STATUS_NOT_RUN = 0;
constexpr std::uint8_t CHK_STATUS_PASSED = 2;
constexpr std::uint8_t CHK_STATUS_ERROR = 3;   // at least one error line
constexpr std::uint8_t CHK_STATUS_WARNING = 4; // warning lines only

// Kind of a message line.
constexpr std::uint8_t CHK_KIND_ERROR = 3;
constexpr std::uint8_t CHK_KIND_WARNING = 4;

// One check item. A default-constructed item is a new one: not run, no label, no lines.
struct CHK_Item {
    std::uint8_t Status = CHK_STATUS_NOT_RUN;
    Fixed_Text<CHK_TEXT_LENGTH> Label; // the row's caption, UTF-8
    std::int32_t nError = 0;           // error lines that the item's check added
    std::int32_t nWarning = 0;         // warning lines that the item's check added
    std::int32_t First = 0;            // the item's first line in List; 0 when it has none
};

// One message line.
struct CHK_List {
    std::uint8_t Kind = 0;            // CHK_KIND_ERROR or CHK_KIND_WARNING; 0 in a new line
    Fixed_Text<CHK_TEXT_LENGTH> Text; // UTF-8
};

struct CHK_Record {
    Typed_Array<CHK_Item> Item; // the check items, from 1
    Typed_Array<CHK_List> List; // the lines of all items in the order the checks add them, from 1
    std::int32_t nItem = 0;     // items in use (8 after a Check)
    std::int32_t nList = 0;     // lines in use
    std::int32_t kItem = 0;     // item capacity; stays 0, so each build sizes the items anew
    std::int32_t kList = 0;     // lines allocated
    std::int32_t Current = 0;   // the item (1 to 8) whose check is running
    // Selections of the two lists: rows from 1, 0 none.
    std::int32_t ItemPrev = 0;
    std::int32_t ItemSel = 0;
    std::int32_t ListPrev = 0;
    std::int32_t ListSel = 0;
    std::int32_t nListShown = 0; // rows in the line list: nError + nWarning of the selected item
    std::uint8_t Opened = 0;     // 1 while the dialog exists
};

// The process-wide data-check record.
extern CHK_Record CHK;

// Releases both arrays and sets every counter, selection and Opened to 0; nListShown stays. The
// dialog calls it when it closes.
void CHK_Reset(CHK_Record& chk);

// Releases the items; nItem, kItem, Current, ItemPrev and ItemSel = 0.
void CHK_Free_Items(CHK_Record& chk);

// Releases the lines; nList, kList, ListPrev and ListSel = 0.
void CHK_Free_List(CHK_Record& chk);

// Sizes the items to n keeping the first min(old, n) whole; new items are not run, unlabelled and
// without lines. The current extent changes nothing; n <= 0 releases. The counters are the caller's.
void CHK_Resize_Items(CHK_Record& chk, int n);

// The same for the lines; new lines have Kind 0 and an empty Text.
void CHK_Resize_List(CHK_Record& chk, int n);
