// Names of the models made as automatic shapes, in the project tree and in the workspace list,
// chosen from the shape left in AutoShape.
#pragma once

#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/workspace/auto_shape_checks.h"

#include <cstdint>
#include <string_view>

// The shape code (AUTOSHAPE_...) a model made as an automatic shape stands for, by its source
// (Model.Kind: 2 the half disc of a sphere, 3 the elliptic profile, any other the rectangle), its mode
// (2, an extrusion, makes the rectangle a box) and x1 (|x1| above 0.0001 makes it a pipe).
std::int32_t AutoShape_Shape_Of(std::int32_t source, std::int32_t mode, double x1);

// The name of a shape made with the given mode and shape; x1 tells a cube built as a shape 1 (x1
// below -0.0001) from the circular cylinder. Empty for a pair that has no name.
std::string_view AutoShape_Model_Name(std::int32_t mode, std::int32_t shape, double x1);

// Names item `item` (1-based) of the table after AutoShape and sets its kind and ordinal. A pair
// without a name, or an item outside the table, leaves the item as it was.
void AutoShape_Name_PRJ_Item(std::int32_t item_kind, std::int32_t ordinal, std::int32_t item,
                             PRJ_Tree_Item& table = PRJ.Tree_Item);

// Names workspace row `row` (1-based) after AutoShape: name, kind, index, the second text
// "Auto shape" and the third "Model". A pair without a name, or a row outside the list, leaves the
// row as it was.
void AutoShape_Name_WSP_Row(std::int32_t item_kind, std::int32_t ordinal, std::int32_t row,
                            WSP_List_Record& list = WSP.WSP_List);

// Name the item (project document) or the row (workspace document) of a document's model after
// AutoShape and show the new texts in the tree or the list. A document outside the window table
// changes nothing.
void AutoShape_Rename_PRJ_Item(std::int32_t doc);
void AutoShape_Rename_WSP_Row(std::int32_t doc);
