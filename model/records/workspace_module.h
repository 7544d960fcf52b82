// The workspace: the engineer's scratch collection beside the project. It holds imported and
// generated bodies and condition records (materials, presses, frictions, workpiece and die heat,
// die types) made by hand, loaded from a library or copied out of the project, from which records
// are assigned to the project. The workspace pane shows one list row per item.
//
// One record exists for the whole run; the module reset empties it at start, when a project is
// closed or created, and at exit, releasing the item list, the Material, Press, Friction, HeatWPCS,
// HeatDIES and TypeDIES arrays and the body array, in that order.
//
// Every array is numbered from 1. Each condition array's count equals its extent (0 when released).
// Rows and records keep this relation, which the delete command relies on: each row's Index names an
// existing record of its kind, every condition record is named by exactly one row, and removing a
// record lowers the Index of the rows of the same kind family above it.
//
// Records move when an array grows, shrinks or loses a range: they keep every field.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"
#include "model/records/library_records.h"
#include "model/records/model_arrays.h"
#include "model/records/project_info.h"

#include <cstdint>

constexpr int WSP_TEXT_LENGTH = 80;

// The rows of the workspace list view: five parallel columns and the rows in use. A column may hold
// more rows than nList (the add commands grow it only when it is too short).
struct WSP_List_Record {
    // First column ("Name"): the item's name, or for a condition made by hand a label built from its
    // values (a material's formula, "u=" or "m=" with a friction value).
    Array_Chr<WSP_TEXT_LENGTH> Name;
    // Item kind, the codes of the project tree: 30 to 33 body, 50 to 53 material, 60 to 65 press
    // (60, 61 tabular motion, 62 periodic, 63 hammer, 64 crank, 65 slave), 70 to 73 friction (70
    // Coulomb, 71 shear, 72 sticking, 73 hybrid), 80 workpiece heat, 81 die heat, 89 + the die-type
    // code for die types. The value within a range picks the row's icon.
    Array_I4 Kind;
    Array_I4 Index;                  // the item's record in the array of its kind
    Array_Chr<WSP_TEXT_LENGTH> Note; // second column ("Note"): "Cold", "Coulomb", "Workpiece" ...
    Array_Chr<WSP_TEXT_LENGTH> Type; // third column ("Type"): "Material", "Press", "Friction", "Heat" ...
    std::int32_t nList = 0;          // rows in use
};

struct WSP_Module {
    WSP_List_Record WSP_List;
    PRJ_Info Info; // copy of the project's information; its Unit is the workspace's unit system
    Typed_Array<::Material> Material;
    Typed_Array<::Press> Press;
    Typed_Array<::Friction> Friction;
    Typed_Array<::HeatWPCS> HeatWPCS;
    Typed_Array<::HeatDIES> HeatDIES;
    Typed_Array<::TypeDIES> TypeDIES;
    Model_Array Model;       // the workspace's bodies, also reachable as WSP_Model
    Window_Key hList = 0;    // the workspace list view
    std::int32_t SelRow = 0; // row (from 1) to select again after a list change; 0 none
    std::int32_t nMaterial = 0;
    std::int32_t nPress = 0;
    std::int32_t nFriction = 0;
    std::int32_t nHeatWPCS = 0;
    std::int32_t nHeatDIES = 0;
    std::int32_t nTypeDIES = 0;
    std::int32_t nModel = 0; // bodies
};

// The process-wide workspace.
extern WSP_Module WSP;
extern Model_Array& WSP_Model; // WSP.Model

// Condition arrays. Each kind has the same three operations on an array and its count; the project
// uses them on its own arrays too. The kind's record copy (Material_Copy, Friction_Record_Copy ...)
// copies one record into another.
//
// Free: releases the array; count := 0.
// Resize: n records; the first min(extent, n) keep every field, new records get the kind's cleared
//   values with an empty name (NUL then blanks); n equal to the extent changes nothing; n <= 0
//   releases. count := extent.
// Delete: removes records first to last (from 1, inclusive) and closes the gap; count := extent. A
//   released array is reset (count 0); a range with last < first, first < 1 or last beyond the extent
//   changes nothing; removing every record releases the array.
void WSP_Free_Material(Typed_Array<Material>& array, std::int32_t& count);
void WSP_Resize_Material(Typed_Array<Material>& array, std::int32_t& count, std::int32_t n);
void WSP_Delete_Material(Typed_Array<Material>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last);

void WSP_Free_Friction(Typed_Array<Friction>& array, std::int32_t& count);
void WSP_Resize_Friction(Typed_Array<Friction>& array, std::int32_t& count, std::int32_t n);
void WSP_Delete_Friction(Typed_Array<Friction>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last);

void WSP_Free_Press(Typed_Array<Press>& array, std::int32_t& count);
void WSP_Resize_Press(Typed_Array<Press>& array, std::int32_t& count, std::int32_t n);
void WSP_Delete_Press(Typed_Array<Press>& array, std::int32_t& count, std::int32_t first, std::int32_t last);

void WSP_Free_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t& count);
void WSP_Resize_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t& count, std::int32_t n);
void WSP_Delete_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last);

void WSP_Free_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t& count);
void WSP_Resize_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t& count, std::int32_t n);
void WSP_Delete_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last);

void WSP_Free_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t& count);
void WSP_Resize_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t& count, std::int32_t n);
void WSP_Delete_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last);

// Item list.
//
// Releases the five columns; nList := 0.
void WSP_Free_List(WSP_List_Record& list);
// Sizes the five columns to n rows keeping the first min(extent, n); new rows hold empty texts and 0.
// n <= 0 releases. nList is the caller's: it raises it after filling a new row.
void WSP_Resize_List(WSP_List_Record& list, std::int32_t n);
// Removes rows first to last (from 1) of the nList rows in use, moving the rows above down, and
// shrinks the columns to the rows left; nList := rows left (0, columns released, when none is). A
// released list is reset; a range with last < first, first < 1 or last beyond the rows in use
// changes nothing.
void WSP_Delete_List(WSP_List_Record& list, std::int32_t first, std::int32_t last);
// Copies row i of one list into row j of another or the same list, all five fields; the pane uses it
// to reorder rows. Nothing happens when i or j lies outside its list's columns.
void WSP_Copy_List_Item(const WSP_List_Record& from, WSP_List_Record& to, std::int32_t i, std::int32_t j);

// Body array (count WSP.nModel): the body-array operations of model/records/model_arrays.h bound to the
// workspace's count; new bodies start opaque (display word 1, -1). The copy is the deep copy of one
// body into another record of this or another array.
void WSP_Resize_Model(Model_Array& bodies, std::int32_t n);
void WSP_Free_Model(Model_Array& bodies);
void WSP_Delete_Model(Model_Array& bodies, std::int32_t first, std::int32_t last);
void WSP_Copy_Model(const Model& source, Model& destination);
