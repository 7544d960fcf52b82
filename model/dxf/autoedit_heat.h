// The number of heat-transfer elements of a die, as the two contour-editing dialogs set it: the
// default that "Default" computes from the die's share of the workpiece volume and the stage's
// reference element count, whether OK demands the number, and how a typed number is stored.
//
// A die record keeps the count in nHeatElem and a derived count in nHeatSub, which are the record's
// Grid_Aux[1] and Grid_Aux[0]: the simulation files carry them in that order (2-D die Model_Option1 =
// Grid_Aux[0], the derived count; Model_Option2 = Grid_Aux[1], the element count). nHeatElem is
// positive when it is the default or was confirmed unchanged, negative (its magnitude the count)
// when the user typed another value.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <string_view>

inline std::int32_t& Model_nHeatElem(Model& m) { return m.Grid_Aux[1]; }
inline std::int32_t& Model_nHeatSub(Model& m) { return m.Grid_Aux[0]; }
inline std::int32_t Model_nHeatElem(const Model& m) { return m.Grid_Aux[1]; }
inline std::int32_t Model_nHeatSub(const Model& m) { return m.Grid_Aux[0]; }

// Constants of the default: n = round(Factor Vd / V K) limited to Elem_Min .. Elem_Max, then
// m = n / Divisor limited to Sub_Min .. Sub_Max.
struct AutoEdit_Heat_Rule {
    double Factor;
    std::int32_t Elem_Min, Elem_Max;
    std::int32_t Divisor;
    std::int32_t Sub_Min, Sub_Max;
};
// Two-dimensional dies (plain dialog) and three-dimensional dies (heat-transfer dialog).
inline constexpr AutoEdit_Heat_Rule AUTOEDIT_HEAT_RULE_2D{1.5, 500, 5000, 10, 50, 500};
inline constexpr AutoEdit_Heat_Rule AUTOEDIT_HEAT_RULE_3D{1.0, 1000, 100000, 5, 200, 20000};

// The default counts for a die of volume vd among workpieces of total volume v in a stage of
// reference count k (its magnitude is used). False, n and m untouched, when v or vd is below
// 4.5341508325691393e-13.
bool AutoEdit_Heat_Count(const AutoEdit_Heat_Rule& rule, double v, double vd, std::int32_t k, std::int32_t& n,
                         std::int32_t& m);

// The project die that document doc shows (an upper or lower die of a project window whose ordinal
// lies within its array); nullptr otherwise.
Model* AutoEdit_Project_Die(std::int32_t doc);

// The reference element count of the stage that holds the model document doc shows: the model's
// entry in the project-tree item table, the nearest stage above it, that stage's forming condition.
// False when there is no such entry, stage or condition.
bool AutoEdit_Stage_Reference(std::int32_t doc, std::int32_t& k);

// Default of the plain dialog: writes the counts into the work profile (the last record of the DXF
// profile array) and returns true with n the element count to show. Default of the heat-transfer
// dialog: the same into the project die. Both do nothing (false) outside a project window showing a
// die, without a work profile or die, for volumes below the tolerance and without a stage.
bool AutoEdit_Default_Elements(std::int32_t doc, std::int32_t& n);
bool AutoEdit_Heat_Default_Elements(std::int32_t doc, std::int32_t& n);

// True when OK must have the number: a two-dimensional project with Problem 2 or more, any other
// project with Problem 3 or more.
bool AutoEdit_Heat_Required();

// Reads the edit's text into model's nHeatElem when the number is required: the value typed is stored
// positive when it equals the current nHeatElem, negative otherwise. An empty text or one that is not
// an integer is refused with a message (false, model unchanged). Not required: true, model unchanged.
bool AutoEdit_Read_Heat_Elements(std::string_view text, Model& model);

// The heat-transfer dialog's commands. Keep: remembers the die's two counts when the dialog opens.
// Apply: reads the edit into the die (false when refused). Cancel: puts the remembered counts back.
void AutoEdit_Heat_Keep(std::int32_t doc);
bool AutoEdit_Heat_Apply(std::int32_t doc, std::string_view text);
void AutoEdit_Heat_Cancel(std::int32_t doc);
