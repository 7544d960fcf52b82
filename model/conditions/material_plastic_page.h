// The Plastic page of the material property dialog without its widgets: the choice of the
// flow-stress model, the count lists of the flow-stress table and the read-back that stores the
// page's boxes into the working record, converts it to the pool's unit system and recomputes its
// ranges. What the page shows for a model is Material_Constants_Show (model/conditions/material_models.h);
// the table cells are stored as they are typed (model/conditions/material_cells.h).
//
// Fields of the record the page sets: PlasticityModel (Model_Code), FormConstants (Const), FlowTable
// (Table) with nRow (nTable), ME, MT, FormOption (LP) and FormSwitch (Remove_Elements).
#pragma once

#include "model/conditions/material_models.h"
#include "model/records/library_records.h"

#include <array>
#include <string>

// The page as the user left it: the model list's row (-1 none), the texts of the value boxes of
// rows 1 to 5 and of the numbered rows #1 to #9, the rows (from 0, -1 none) of the count lists ME,
// MT and LP (MP for model 8) and the hidden "Removing Elements" check.
struct Material_Plastic_Values {
    int Model_Index = -1;
    std::array<std::string, 5> Value;
    std::array<std::string, 9> Numbered;
    std::array<int, 3> Count_Selection = {-1, -1, -1};
    bool Removing_Checked = false;
};

// What the page holds right after it showed `view`, before the user touches it.
Material_Plastic_Values Material_Plastic_Values_Of(const Material_Constants_View& view);

// The model list's choice: the code of row `index` becomes the record's model; nothing else changes
// (the page then shows the new model's constants from whatever the record holds). A row outside the
// list changes nothing.
void Material_Model_Choose(Material& work, int index);

// The list row the page opens on for a record's model: its own row, the first row for a record
// without flow-stress data (code 0) and for codes the list does not offer.
int Material_Model_Open_Index(const Material& work);

// A choice in count list `box` (1 ME, 2 MT, 3 LP or MP) of row `selection`. ME and MT take
// selection + 1 blocks and nRow becomes ME * MT, unless the product exceeds 100: then the message
// "Maximum # of ME*MT should be <= 100...!" is shown (task-modal error box through MsgBox) and the
// record is unchanged. LP sets FormOption for model 6 and the rows (nRow) of model 8. Returns the
// row the list shows afterwards (the record's count again after a refusal); `refill` tells whether
// the table's rows changed.
int Material_Count_Choose(Material& work, int box, int selection, bool& refill);

// A box the read-back refused: its index (0 .. 4 the value rows, 5 .. 13 the numbered rows #1 to
// #9; -1 none) and the message naming it by its label with its range.
struct Material_Plastic_Refusal {
    int Box = -1;
    std::string Message;
};

// The read-back: stores the page's model and boxes into the working record as the model defines
// (an empty box gives the constant's start value; a box whose text still reads as `shown` showed it
// keeps the value shown, unrounded; any other text must be a number in the box's range: a yield
// strength, a strength coefficient and a constant that divides above 0, strains, strain rates and
// damage factors 0 or more, model 9's carbon content 0 to 1.2 and its temperatures above -273.15,
// the rest any number), sets the derived values (grids of models 5 and 9, the copies of n and the
// largest strain of model 8, the strength constants of model 10), then brings the record to
// `unit_system` (Material_Set_Unit) and recomputes its ranges (Material_Axis_Range). Model 9's
// factor is that of the unit system the record ends in. Returns true when the record's unit
// changed, so that the page shows it anew. A refused box leaves the record as it was: false, and
// `refused` names the first such box.
bool Material_Plastic_Read_Back(Material& work, const Material_Plastic_Values& page,
                                const Material_Constants_View& shown, int unit_system,
                                Material_Plastic_Refusal* refused = nullptr);
