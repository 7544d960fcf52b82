// The open project: one record for the whole run that holds everything the project tree shows - the
// tree's item table, the process-control settings, the project information, the condition arrays
// (materials, presses, frictions, workpiece and die heat, die types, the forming condition of each
// stage and its local-remeshing settings) and the four body arrays (workpieces, upper dies, lower
// dies, symmetry planes). The module reset empties it at start, when a project is closed and at exit;
// the tree commands, panes, dialogs, save and open paths and the condition-file writers read and
// change it in place.
//
// Every array is numbered from 1, and an entry's number is the Ordinal that the item table stores for
// the items of that kind. Each array's count equals its extent, 0 while the array is released.
//
// The project is 2-D when PRJ_Type_Is_2D(PRJ.Info.Type); every other analysis kind is 3-D.
#pragma once

#include "model/records/library_records.h"
#include "model/records/model_arrays.h"
#include "model/records/process_record.h"
#include "model/records/project_conditions.h"
#include "model/records/project_info.h"
#include "model/records/project_tree_items.h"

#include <cstdint>

struct PRJ_Module {
    PRJ_Tree_Item Tree_Item;
    ::Process Process;
    PRJ_Info Info;
    Typed_Array<::Material> Material;
    Typed_Array<::Press> Press;
    Typed_Array<::Friction> Friction;
    Typed_Array<::HeatWPCS> HeatWPCS;
    Typed_Array<::HeatDIES> HeatDIES;
    Typed_Array<::TypeDIES> TypeDIES;
    Typed_Array<::Zaveduv> Zaveduv;           // forming condition of each stage
    Typed_Array<::Local_Remesh> Local_Remesh; // local remeshing of each forming condition
    // Bodies, also reachable as PRJ_WPCS, PRJ_UDIE, PRJ_LDIE, PRJ_SYMM.
    Model_Array WPCS; // workpieces
    Model_Array UDIE; // upper dies
    Model_Array LDIE; // lower dies
    Model_Array SYMM; // symmetry planes
    // Tree node remembered while a modal property dialog is open, so that the project pane can be
    // activated again with it afterwards; 0 none.
    Tree_Node_Key Pending_Item = 0;
    std::int32_t nMaterial = 0;
    std::int32_t nPress = 0;
    std::int32_t nFriction = 0;
    std::int32_t nForming = 0;
    std::int32_t nLocal_Remesh = 0;
    std::int32_t nHeatWPCS = 0;
    std::int32_t nHeatDIES = 0;
    std::int32_t nTypeDIES = 0;
    std::int32_t nWPCS = 0;
    std::int32_t nUDIE = 0;
    std::int32_t nLDIE = 0;
    std::int32_t nSYMM = 0;
};

// The process-wide project record.
extern PRJ_Module PRJ;
extern Model_Array& PRJ_WPCS; // PRJ.WPCS
extern Model_Array& PRJ_UDIE; // PRJ.UDIE
extern Model_Array& PRJ_LDIE; // PRJ.LDIE
extern Model_Array& PRJ_SYMM; // PRJ.SYMM

// Body arrays of the workpieces (count PRJ.nWPCS), upper dies (PRJ.nUDIE), lower dies (PRJ.nLDIE) and
// symmetry planes (PRJ.nSYMM): the body-array operations of model/records/model_arrays.h bound to those
// counts. New bodies start opaque (display word 1, -1) in the current colour.
void PRJ_Resize_WPCS(Model_Array& bodies, std::int32_t n);
void PRJ_Free_WPCS(Model_Array& bodies);
void PRJ_Delete_WPCS(Model_Array& bodies, std::int32_t first, std::int32_t last);

void PRJ_Resize_UDIE(Model_Array& bodies, std::int32_t n);
void PRJ_Free_UDIE(Model_Array& bodies);
void PRJ_Delete_UDIE(Model_Array& bodies, std::int32_t first, std::int32_t last);

void PRJ_Resize_LDIE(Model_Array& bodies, std::int32_t n);
void PRJ_Free_LDIE(Model_Array& bodies);
void PRJ_Delete_LDIE(Model_Array& bodies, std::int32_t first, std::int32_t last);

void PRJ_Resize_SYMM(Model_Array& bodies, std::int32_t n);
void PRJ_Free_SYMM(Model_Array& bodies);
void PRJ_Delete_SYMM(Model_Array& bodies, std::int32_t first, std::int32_t last);
