// The forming conditions that an engineer keeps in libraries, collects in the workspace and assigns
// in a project: material, friction, press, workpiece heat, die heat and die type. One layout per
// kind, held as the library browser's current record and as elements of the workspace's and the
// project's arrays. Records move between those pools only by copy; none points into another.
//
// Every kind begins alike: the name, the library flag, the kind's model code and the unit system of
// its stress-like values. Temperatures are in degrees C, lengths in mm, heat coefficients in
// W/(mm^2 C) and W/(mm^2 C^4). Fixed-size blocks are indexed from 0 here; a table of rows keeps
// row r (counted from 1) in elements (r - 1) * stride to r * stride - 1.
//
// A default-constructed record holds what a freshly allocated array element holds: every text a NUL
// followed by blanks and every number 0. The kind's clear operation then gives its reset values.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"

#include <cstdint>

// Capacities of the fixed blocks.
constexpr int MATERIAL_FLOW_TABLE_SIZE = 600; // reals of the flow-stress table
constexpr int MATERIAL_FLOW_ROWS_MAX = 100;   // rows of the flow-stress table, and blocks of ME or MT
constexpr int MATERIAL_POINTS_MAX = 15;       // points of the conductivity and heat-capacity tables
constexpr int PRESS_TABLE_SIZE = 500;         // reals of the press table
constexpr int TYPEDIES_ROWS_MAX = 20;         // rows of the die force table

// Elastic, plastic and thermal properties of a workpiece or die material. The second name of a field
// (the one the material dialogs and files use) stands after "aka".
struct Material {
    Fixed_Text<80> Name;             // empty: NUL first
    std::uint8_t FromLibrary = 0;    // aka Loaded; 1 once the record carries its own name: labels show Name
    std::int8_t PlasticityModel = 0; // aka Model_Code: flow-stress model code, 0 none
    std::uint8_t Unit = 0;           // 1 kgf/mm^2, 2 MPa, 0 not yet set
    double FormConstants[6] = {};    // aka Const C1..C6: constants of the flow-stress model
    double Limits[6] = {};           // aka Limit: flow stress, effective strain, temperature, min/max each
    // aka Table: nRow rows of 6, 4 or 3 reals by model; the grid models 5 and 9 keep six temperatures
    // from element 11 and six strains from element 31 (counted from 1).
    double FlowTable[MATERIAL_FLOW_TABLE_SIZE] = {};
    std::int32_t nRow = 0;          // aka nTable: rows in use in FlowTable (ME * MT for block models)
    std::int32_t ME = 0;            // strain (or strain-rate) blocks of a block model
    std::int32_t MT = 0;            // temperature blocks of a block model
    std::int32_t FormOption = 0;    // aka LP: degree 1 to 3 of the interpolation of model 6, else 0
    std::int32_t FormSwitch = 0;    // aka Remove_Elements: 1 "Removing Elements" checked, else 0
    double YoungsModulus = 0;       // aka Young, in the stress unit of Unit
    double PoissonsRatio = 0;       // aka Poisson
    double ThermalExpansion = 0;    // aka Expansion, 1/C
    double MassDensity = 0;         // aka Mass_Density
    std::int32_t nConductivity = 0; // aka nCond: points in use, at most MATERIAL_POINTS_MAX
    double ConductivityTemp[MATERIAL_POINTS_MAX] = {}; // aka Cond_Temp, C
    double Conductivity[MATERIAL_POINTS_MAX] = {};     // aka Cond_Value, W/(mm C)
    std::int32_t nCapacity = 0;                        // aka nCap: points in use, at most MATERIAL_POINTS_MAX
    double CapacityTemp[MATERIAL_POINTS_MAX] = {};     // aka Cap_Temp, C
    double Capacity[MATERIAL_POINTS_MAX] = {};         // aka Cap_Value: volumetric, (W s)/(mm^3 C)
    std::uint8_t TableExtentAuto = 0; // aka Table_Auto; 1: Material_Axis_Range derives TableExtent
    double TableExtent[6] = {};       // aka Table_Range: extent of the tabular data, in the order of Limits
    std::uint8_t LimitsAuto = 0;      // aka Limit_Auto; 1: limits computed from the flow data, 0: the user's
    double LimitsShown[6] = {};       // aka Limit_Work: the limits the limits dialog shows, order of Limits
    // State of the flow-curve plot page that currently shows this record; never copied.
    Window_Key PlotHandles[6] = {};                      // aka Plot_Window: controls of that page
    std::int32_t CurveOnMT[MATERIAL_FLOW_ROWS_MAX] = {}; // aka Plot_Temp; 1: draw temperature block i
    std::int32_t CurveOnME[MATERIAL_FLOW_ROWS_MAX] = {}; // aka Plot_Strain; 1: draw strain block i
    // aka Plot_Axis: x start, x end, y start, y end, x range, y range, smallest and largest low-end
    // flow stress (Material_Axis_Range).
    double PlotRange[8] = {};
};

// Friction law between die and workpiece. -1.0 marks a value that is not set. Friction values are
// dimensionless and never scaled by the unit system.
struct Friction {
    Fixed_Text<80> Name;
    std::uint8_t FromLibrary = 0;  // aka Loaded
    std::int8_t FrictionModel = 0; // aka Model_Code: 1 Coulomb, 2 shear, 3 sticking, 4 hybrid, 0 none
    std::uint8_t Unit = 0;
    // aka Touch_Limit, mm. The sign is the mode: Friction_Touch_Limit_Automatic.
    double TouchLimit = 0;
    double Coulomb = 0;     // aka Coefficient: Coulomb coefficient mu
    double ShearFactor = 0; // aka Factor: shear friction factor m
};

// The touch limit above which a friction's touch limit counts as set (unset ones are -1).
constexpr double FRICTION_TOUCH_LIMIT_SET = -4.5341508325691393e-13;

// Whether a touch limit means "Automatic Generation": above FRICTION_TOUCH_LIMIT_SET (-tol); at or
// below it the user's limit, which is its absolute value. A cleared record (-1.0) is user-defined.
bool Friction_Touch_Limit_Automatic(double touch_limit);

// Machine kinematics of a press.
struct Press {
    Fixed_Text<80> Name;
    std::uint8_t FromLibrary = 0;
    std::int8_t PressModel = 0; // 1, 2 tabular motion, 3 hammer, 4 crank press, -2 periodic, 102 slave
    std::uint8_t Unit = 0;
    std::uint8_t Spare = 0; // always 0
    std::int32_t nRow = 0;  // rows in use in PressTable
    // Rows of 5 reals for tabular, periodic and slave motion, of 6 for the crank press; for the
    // hammer a slot of 10 reals per blow.
    double PressTable[PRESS_TABLE_SIZE] = {};
    std::int32_t Hammer_I1 = 0; // integer settings read with each hammer blow
    std::int32_t Hammer_I2 = 0;
    double StrokeDistance = 0;         // stroke-control distance of the slave press, not negative
    double StrokeDirection = 0;        // direction of the slave press, set by the solver-file writer; copied
    std::int32_t Stroke_Nodes[4] = {}; // stroke-control nodes: P1 die, P1 node, P2 die, P2 node
    double Spare_R8[6] = {};           // not copied
};

// Workpiece heat conditions. Index 0 of each pair is forming, index 1 dwelling and transfer.
struct HeatWPCS {
    Fixed_Text<80> Name;
    std::uint8_t FromLibrary = 0;
    std::int8_t HeatWPCSModel = 0;
    std::uint8_t Unit = 0;
    double Ambient[2] = {};    // ambient temperature, C
    double Convection[2] = {}; // heat-transfer coefficient to ambient, W/(mm^2 C)
    double Radiation[2] = {};  // heat-radiation coefficient to ambient, W/(mm^2 C^4)
    // Per phase: dwelling before forging, dwelling after forging, transfer after dwelling, a fourth.
    double PhaseTime[4] = {};     // s
    std::int32_t PhaseOn[4] = {}; // Step: time steps, above 0 on; a dialog marks on 1, off -1
    std::int32_t PhaseDivision[4] = {};
};

// The most time steps (and divisions) a phase of a workpiece heat condition takes.
constexpr std::int32_t HEATWPCS_STEPS_MAX = 3000;

// Die heat conditions.
struct HeatDIES {
    Fixed_Text<80> Name;
    std::uint8_t FromLibrary = 0;
    std::int8_t HeatDIESModel = 0;
    std::uint8_t Unit = 0;
    double InitialTemp = 0;        // C
    double ContactCoefficient = 0; // heat-transfer coefficient die to workpiece, W/(mm^2 C)
};

// Die behaviour: springs, back pressure, binders, force limits.
struct TypeDIES {
    Fixed_Text<80> Name;
    std::uint8_t FromLibrary = 0;
    // aka Kind: 1 spring, 2 back pressure vs. time, 3 back pressure vs. distance, 4 force limit,
    // 5 sliding, 6 sticking, 7 binder vs. time, 8 binder vs. distance
    std::int8_t TypeDIESModel = 0;
    std::uint8_t Unit = 0;
    // The die's values, placed by the TYPEDIES_ indices below (k, F, S, Aux_Value, Stroke_Max), five
    // more.
    double SpringData[10] = {};
    double ForceTable[TYPEDIES_ROWS_MAX][2] = {}; // aka Table; per row: distance (or time), force
    // The binder's limits and its spring, placed by the TYPEDIES_ indices below.
    double ContactData[10] = {};
    std::int32_t nRow = 0; // aka Count: rows in use in ForceTable, 0 to TYPEDIES_ROWS_MAX
};

// Places of the named die-type values in SpringData (counted from 0).
constexpr int TYPEDIES_SPRING_CONSTANT = 0; // k, force per mm (kind 1)
constexpr int TYPEDIES_FORCE = 1;           // F: the preload of kind 1, the force limit of kind 4
constexpr int TYPEDIES_STROKE = 2;          // S, mm
constexpr int TYPEDIES_AUX_VALUE = 3;       // 5.0 for kinds 1 to 3, never converted
constexpr int TYPEDIES_STROKE_MAX = 4;      // mm: S (kind 1), the table's largest abscissa (2, 3)
// Places in ContactData. The two limits are positive for Automatic and negative for a user's limit of
// that magnitude; the binder spring takes the eight values from TYPEDIES_BINDER_SPRING on, of which
// the five below are named (the other three spare).
constexpr int TYPEDIES_MAX_PENETRATION_DEPTH = 0; // mm
constexpr int TYPEDIES_MAX_INTERFACIAL_STRESS = 1;
constexpr int TYPEDIES_BINDER_SPRING = 2;
constexpr int TYPEDIES_BINDER_STROKE = 3;          // S, mm
constexpr int TYPEDIES_BINDER_SPRING_CONSTANT = 4; // k, force per mm
constexpr int TYPEDIES_BINDER_EXPONENT = 5;        // n
constexpr int TYPEDIES_BINDER_DAMPING = 6;         // C
constexpr int TYPEDIES_BINDER_PRELOAD = 7;         // F, a force when above 0
constexpr int TYPEDIES_BINDER_SPRING_SIZE = 8;

// Reset values of the material: every value 0 and the name all NUL, except TableExtentAuto 1,
// TableExtent and LimitsShown 0, 100000, 0.0001, 3, 0, 0 and every curve flag 1; LimitsAuto 0 and
// Limits 0. PlotHandles stay.
void Material_Clear(Material& record);

// Name all NUL, flag, model and unit 0, the three friction values -1.0 (not set).
void Friction_Clear(Friction& record);

// Name all NUL and every value 0, except StrokeDistance, StrokeDirection and Stroke_Nodes, which stay.
void Press_Clear(Press& record);

// Name all NUL and every value 0.
void HeatWPCS_Clear(HeatWPCS& record);

// Name all NUL and every value 0.
void HeatDIES_Clear(HeatDIES& record);

// Name all NUL and every value 0.
void TypeDIES_Clear(TypeDIES& record);

// Copies every field of the material except the plot page's state (PlotHandles, CurveOnMT,
// CurveOnME), which stays with the target, so that a page showing the target keeps its selections
// (aka PRJ_Material_Copy).
void Material_Copy(const Material& source, Material& target);

// Copies every field (aka Friction_Copy).
void Friction_Record_Copy(const Friction& source, Friction& target);

// Copies every field except the six trailing reals Spare_R8, which stay with the target (aka
// Press_Row_Copy).
void Press_Record_Copy(const Press& source, Press& target);

// Copies every field (aka HeatWPCS_Copy).
void HeatWPCS_Record_Copy(const HeatWPCS& source, HeatWPCS& target);

// Whether a record copy takes the source's unit byte or leaves the target's own.
enum class Unit_Byte { Copy, Keep };
// Copies every field; with Unit_Byte::Keep every field but the unit byte, which stays the target's.
void HeatWPCS_Record_Copy(const HeatWPCS& source, HeatWPCS& target, Unit_Byte unit);

// Copies every field (aka HeatDIES_Copy).
void HeatDIES_Record_Copy(const HeatDIES& source, HeatDIES& target);

// Copies every field (aka TypeDIES_Copy).
void TypeDIES_Record_Copy(const TypeDIES& source, TypeDIES& target);
