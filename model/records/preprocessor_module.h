// The pre-processing module: one stage record per forming stage of the project tree, telling which
// project bodies the stage's document window shows (with a display copy of each body's display word,
// label word, colour and bounding box) and which window shows the stage; beside them the
// pre-processing copies of the project's workpieces, upper dies, lower dies and symmetry planes.
//
// The stage records are rebuilt from the project tree whenever the stages change: the array is sized
// to the number of stages, every stage's nMODL is set to 0, and each body item met in tree order is
// added to its stage with PRE_Add_Stage_Model. Between rebuilds the window's display commands edit
// the entries, and the drawing of a stage reorders them in place.
//
// A stage's model list has no fixed capacity: the records hold any number of entries.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"
#include "mesh/model_record.h"
#include "model/records/model_arrays.h"

#include <cstdint>

// One body shown in a stage window.
struct PRE_Stage_Model {
    std::int32_t Select = 0; // non-zero while selected: the colour, display and label commands act on it
    std::int32_t Kind = 0;   // project-tree kind: 30 to 33 workpiece, 34 to 37 upper die, 38 to 41 lower die
    std::int32_t Index = 0;  // position in the project's array of its kind and in the matching PRE array
    std::int32_t Display_Word = 0; // copy of the body's display word (low half mode, high half transparency)
    std::int32_t Label_Word = 0;   // copy of the body's label word
    std::uint8_t Color[4] = {};    // red, green, blue, alpha as drawn in this window
    double Range[6] = {};          // xmin, xmax, ymin, ymax, zmin, zmax
};

using PRE_Stage_Model_List = Typed_Array<PRE_Stage_Model>;

// One stage.
struct PROC {
    PRE_Stage_Model_List Models; // the bodies shown, from 1; its extent is the list's capacity
    std::int32_t iMDI = 0;       // number of the document window that shows the stage
    Window_Key hMDI = 0;         // that document window
    std::int32_t nMODL = 0;      // entries of Models in use
};

struct PRE_Module {
    Typed_Array<::PROC> PROC; // one record per stage, in project-tree order, from 1
    std::int32_t JD = 0;      // the current stage: the one whose window was last opened or activated
    std::int32_t nPROC = 0;   // stage records; the extent of PROC
    // Display copies of the project's bodies, also reachable as PRE_WPCS, PRE_UDIE, PRE_LDIE, PRE_SYMM.
    Model_Array WPCS;
    Model_Array UDIE;
    Model_Array LDIE;
    Model_Array SYMM;
    std::int32_t nWPCS = 0;
    std::int32_t nUDIE = 0;
    std::int32_t nLDIE = 0;
    std::int32_t nSYMM = 0;
};

// The process-wide pre-processing record.
extern PRE_Module PRE;
extern Model_Array& PRE_WPCS; // PRE.WPCS
extern Model_Array& PRE_UDIE; // PRE.UDIE
extern Model_Array& PRE_LDIE; // PRE.LDIE
extern Model_Array& PRE_SYMM; // PRE.SYMM

// Model lists of a stage. None of them changes nMODL, which is the caller's.
//
// n entries: the first min(extent, n) keep every field; new entries are unselected, kind and index
// 0, display mode 1 with all transparency bits set, no labels, the current colour (red, green, blue
// and the low byte of alpha) and the empty box (every minimum 1.7976931348623157e308, every maximum
// its negative). n equal to the extent changes nothing; n <= 0 releases.
void PRE_Resize_Models(PRE_Stage_Model_List& list, std::int32_t n);
// Releases the list.
void PRE_Free_Models(PRE_Stage_Model_List& list);
// Removes entries first to last (from 1) and closes the gap. A range with last < first, first < 1 or
// last beyond the extent changes nothing; removing every entry releases the list.
void PRE_Delete_Models(PRE_Stage_Model_List& list, std::int32_t first, std::int32_t last);
// Copies one entry, all seven fields.
void PRE_Copy_Stage_Model(const PRE_Stage_Model& from, PRE_Stage_Model& to);

// Stage records (count PRE.nPROC).
//
// n records: the first min(extent, n) keep their windows, counts and whole model lists; new records
// have no list, no window and nMODL 0. n equal to the extent changes nothing; n <= 0 releases every
// list and the array. nPROC := extent.
void PRE_Resize_PROC(Typed_Array<PROC>& stages, std::int32_t n);
// Releases every stage's model list, then the array; nPROC := 0.
void PRE_Free_PROC(Typed_Array<PROC>& stages);
// Removes stages first to last (from 1) with the bounds of PRE_Delete_Models; the kept stages keep
// their model lists. nPROC := stages left.
void PRE_Delete_PROC(Typed_Array<PROC>& stages, std::int32_t first, std::int32_t last);
// Copies iMDI, hMDI and the entries in use (nMODL of them, at most the source list's extent) into the
// target stage, whose nMODL becomes the number copied. The target's list keeps its further entries; a
// target list shorter than the entries copied is grown to hold them.
void PRE_Copy_PROC(const PROC& from, PROC& to);

// Adds one body item of the project tree to a stage during a rebuild: nMODL rises by one, the list
// grows to nMODL + 10 entries when it is full, and the new entry takes the item's kind and index and
// the display word, label word, colour and range of the project body it names, unselected.
void PRE_Add_Stage_Model(PROC& stage, std::int32_t kind, std::int32_t index, const Model& body);

// Display-copy arrays of the workpieces (Model1, count PRE.nWPCS), upper dies (Model2, PRE.nUDIE),
// lower dies (Model3, PRE.nLDIE) and symmetry planes (SYMM, PRE.nSYMM): the body-array operations of
// model/records/model_arrays.h bound to those counts; new bodies start opaque (display word 1, -1). The copy
// is the deep copy of one body into another record.
void PRE_Resize_Model1(Model_Array& bodies, std::int32_t n);
void PRE_Free_Model1(Model_Array& bodies);
void PRE_Delete_Model1(Model_Array& bodies, std::int32_t first, std::int32_t last);
void PRE_Copy_Model1(const Model& source, Model& destination);

void PRE_Resize_Model2(Model_Array& bodies, std::int32_t n);
void PRE_Free_Model2(Model_Array& bodies);
void PRE_Delete_Model2(Model_Array& bodies, std::int32_t first, std::int32_t last);
void PRE_Copy_Model2(const Model& source, Model& destination);

void PRE_Resize_Model3(Model_Array& bodies, std::int32_t n);
void PRE_Free_Model3(Model_Array& bodies);
void PRE_Delete_Model3(Model_Array& bodies, std::int32_t first, std::int32_t last);
void PRE_Copy_Model3(const Model& source, Model& destination);

void PRE_Resize_SYMM(Model_Array& bodies, std::int32_t n);
void PRE_Free_SYMM(Model_Array& bodies);
void PRE_Delete_SYMM(Model_Array& bodies, std::int32_t first, std::int32_t last);
void PRE_Copy_SYMM(const Model& source, Model& destination);
