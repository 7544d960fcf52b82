// Moving the forming-condition records between the two unit systems: 1 (kgf and mm, stresses in
// kgf/mm^2) and 2 (N and mm, stresses in MPa). Only material stresses, die-type forces and a hammer
// press's load carry the unit in their values; the other kinds only take the new unit byte.
#pragma once

#include "model/records/library_records.h"
#include "model/records/project_conditions.h"

#include <functional>

// Factor from kgf to N, and back.
constexpr double UNIT_KGF_TO_N = 9.80665;
constexpr double UNIT_N_TO_KGF = 0.10197162129779283;

// Factor that takes a value of a record in unit `from` to unit `to`: 9.80665 from 1 to 2,
// 0.10197162129779283 from 2 to 1, 1.0 otherwise (same unit, or a record without a unit).
double Unit_Factor(int from, int to);

// Scales every stress-valued field that the material's flow-stress model uses (Young's modulus, the
// stress constants, the stress column of the flow table) and the minimum and maximum flow-stress
// limits, then sets Unit to the low byte of `unit`. The maximum flow-stress limits are capped at
// 100000 even when nothing is scaled.
void Material_Set_Unit(int unit, Material& record);

// Set the unit byte only: no value of these kinds depends on the unit system.
void Friction_Set_Unit(int unit, Friction& record);
void HeatWPCS_Set_Unit(int unit, HeatWPCS& record);
void HeatDIES_Set_Unit(int unit, HeatDIES& record);

// Element of PressTable (from 0) holding a hammer's load, kgf or N.
constexpr int PRESS_HAMMER_LOAD = 4;
// Scales a hammer's load (PressModel 3) from the record's unit system to the low byte of `unit`
// (Unit_Factor: a record of unit 0 keeps its load) and sets the unit byte; the other kinds' values
// (velocities, lengths, times, a mass, ratios) do not depend on the unit system.
void Press_Set_Unit(int unit, Press& record);

// Scales the forces of the die type (spring constant and preload, force limit, the interfacial
// stress of either sign, the binder spring constant and a positive preload, the force column of the
// used table rows) and sets the unit byte. Lengths, times and the other values stay.
void TypeDIES_Set_Unit(int unit, TypeDIES& record);

// Each brings every record of its kind in the workspace to the workspace's unit system
// (WSP.Info.Unit; a value other than 1 or 2 changes nothing). The material conversion then composes
// the texts of every material row (kinds 50 to 53) anew from its converted record, which it copies
// into WSP_Material_Work first (WSP_Material_Row_Text), so that the working record ends holding the
// last material row's record; rows of other kinds, and rows whose Index names no material, keep
// their texts. The list view reads the list again when a row was rewritten.
void WSP_Convert_Units_Material();
void WSP_Convert_Units_Friction();
void WSP_Convert_Units_Press();
void WSP_Convert_Units_HeatWPCS();
void WSP_Convert_Units_HeatDIES();
void WSP_Convert_Units_TypeDIES();

// Each brings every record of its kind in the open project (PRJ) to the project's unit system
// (PRJ.Info.Unit; a value other than 1 or 2 changes nothing); a record already in that unit is left
// as it is. The material conversion then
// rebuilds the label and picture of every material item of the project tree from its converted
// record (the kind may follow the model, the formula label the stress constants) and has each node
// updated. Run in the order material, friction, press, workpiece heat, die heat, die type.
void PRJ_Convert_Units_Material();
void PRJ_Convert_Units_Friction();
void PRJ_Convert_Units_Press();
void PRJ_Convert_Units_HeatWPCS();
void PRJ_Convert_Units_HeatDIES();
void PRJ_Convert_Units_TypeDIES();

// Scales the values of a forming condition that carry the force unit from unit `from` to unit `to`
// (factor Unit_Factor): the force limit of the force stroke methods (Stroke_Limit under codes 51,
// 52, -51 and -52) and the trapping's initial pressure and bulk modulus (stresses). A forming
// condition keeps no unit of its own: the caller knows the unit its values stand in.
void Zaveduv_Set_Unit(int from, int to, Zaveduv_Carried& record);

// Brings every forming condition of the open project (PRJ.Zaveduv, PRJ.nForming) from unit `from`
// to the project's unit system (PRJ.Info.Unit); nothing happens unless both are 1 or 2 and differ.
// True when they were converted: the working record of an open forming dialog must then follow
// (PRJ_Forming_Convert_Open_Units, as PRJ_Convert_Units_All does).
bool PRJ_Convert_Units_Forming(int from);

// Installs what the material conversion tells after it rewrote the texts of workspace list row `row`
// (from 1, a material row); WSP_Material_Work then holds that row's converted record. No sink:
// nothing is told.
void WSP_Set_Material_Row_Sink(std::function<void(int row)> sink);
