// The shared state of the six library browsers (material, friction, press, workpiece heat, die heat,
// die type). Only one browser is open at a time, so one entry list serves all six: the library folders
// and files that the open browser shows in its tree, one entry per row of seven parallel arrays
// numbered from 1. Beside the list the module keeps one current record of each condition kind: the
// record just read from the picked library file, which the browser's plot page draws and which "Load"
// copies into the workspace or the project.
//
// The browsers fill the list themselves: they release it, size it to 500 entries (kList = 500), put
// the kind's library root in entry 1 (Icon 0, Order 1, Parent 0) and add one entry per sub-folder and
// per library file found below it, growing the arrays by 500 whenever nList passes kList.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"
#include "model/records/library_records.h"

#include <cstdint>

constexpr int LIB_PATH_LENGTH = 261;

struct LIB_Module {
    Array_Chr<LIB_PATH_LENGTH> File; // full path of each library folder or file entry
    // 0 the library root (entry 1), 1 a folder, 2 and above a library file, the number choosing the
    // file's icon by the record it holds.
    Array_I4 Icon;
    Array_I4 Order;                // the entry's position when added; the name sort permutes through it
    Typed_Array<Window_Key> hItem; // opaque key of the entry's item in the browser's tree, 0 none
    Array_I4 Spare1;               // sized and released with the others; never read
    Array_I4 Spare2;
    Array_I4 Parent;        // entry number of the containing folder (1 directly in the root), 0 for the root
    std::int32_t nList = 0; // entries in use
    std::int32_t kList = 0; // entries allocated
    // The current record of each browser.
    ::Material Material;
    ::Friction Friction;
    ::Press Press;
    ::HeatWPCS HeatWPCS;
    ::HeatDIES HeatDIES;
    ::TypeDIES TypeDIES;
};

// The process-wide library browser state.
extern LIB_Module LIB;

// Releases the entry list (nList = kList = 0) and gives the six current records their reset values
// (the kinds' clear operations). Called by the module reset at start, when a project is closed or
// created, and at exit.
void LIB_Init(LIB_Module& lib);

// Releases the seven arrays; nList = kList = 0.
void LIB_Free_List(LIB_Module& lib);

// Sizes the seven arrays to n entries keeping the first min(old, n); new entries hold 0 (an empty
// path). n <= 0 releases; the current extent changes nothing. nList and kList are left to the caller.
void LIB_Resize_List(LIB_Module& lib, int n);

// Removes entries first to last (1-based) from all seven arrays and closes the gap; nList and kList
// become the number left (0 and the arrays released when none is). A range that is empty, starts
// below 1 or reaches past nList or the arrays' extent changes nothing; a released list stays released
// with both counts 0.
void LIB_Delete_List(LIB_Module& lib, int first, int last);

// Copies entry i of one list into entry j of another (or the same) list, all seven fields. Nothing
// happens when i or j lies outside its list's arrays.
void LIB_Copy_List_Item(const LIB_Module& from, LIB_Module& to, int i, int j);
