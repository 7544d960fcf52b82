// The project window of one model item of the tree: a project document (kind 1) that shows one
// workpiece, upper-die or lower-die model with its model panel. Its record's Sub_Kind and Index are the
// item's Kind and Ordinal; together they name the window, and every routine here takes the first such
// record in table order (a model item has at most one window in use).
//
// A model family is named by its first tree kind: 30 workpieces (kinds 30 to 33, PRJ_WPCS), 34 upper
// dies (34 to 37, PRJ_UDIE), 38 lower dies (38 to 41, PRJ_LDIE).
//
// The windows themselves are made and shown by the user interface through the stage windows' acts
// (model/stages/stage_model_lists.h) and the model windows' panel hook (model/bodies/model_window.h).
#pragma once

#include "model/tree/result_insert.h"

#include <cstdint>
#include <string>

// The family (30, 34 or 38) of a tree kind; 0 for a kind that is no model item.
std::int32_t PRJ_Model_Family_Of(std::int32_t kind);

// The first project document, in table order, whose Sub_Kind and Index are the Kind and Ordinal of
// tree entry `entry`; 0 when none does or the entry lies outside the table.
std::int32_t PRJ_Model_Document_Of(std::int32_t entry);

// The caption of a new window of family `family`: "Project->Workpiece: ", "Project->Upper Die: " or
// "Project->Lower Die: " followed by the label of tree entry `entry` (the prefix alone for an entry
// outside the table).
std::string PRJ_Model_Window_Title(std::int32_t family, std::int32_t entry);

// Opens the window of a model item of family `family`, or brings its open window forward (restored
// when minimised, else activated unless it is the active one). A new window gets a document record
// (kind 1, the item's kind and ordinal, entry = Param + 1, 520 x 610 pixels), looks at the X-Y plane
// fitted to its model, is captioned PRJ_Model_Window_Title and gets its model panel. Either way the item
// becomes the pane's pending item and the pane is activated on it again. Returns the document, 0 when
// the item is no model of the family (nothing happens) or no window could be made (its record goes
// again and the pane is not re-activated).
std::int32_t PRJ_Model_Document(PRJ_Tree_Target& item, std::int32_t family);

// The properties of a workpiece model item (kinds 30 to 33) and of a lower-die model item (38 to 41):
// PRJ_Model_Document for that family.
void PRJ_WPCS_Properties(PRJ_Tree_Target& item);
void PRJ_LDIE_Properties(PRJ_Tree_Target& item);

// After a workpiece or lower die was inserted into the tree: the open window of the item (Param 0, the
// item of an append that no window shows yet, does nothing) is fitted, brought forward and captioned
// "Project->Workpiece - " or "Project->Lower Die - " followed by the label (PRJ_Show_Model_Window).
void PRJ_Show_Workpiece_Window(PRJ_Tree_Target& item);
void PRJ_Show_Lower_Die_Window(PRJ_Tree_Target& item);
