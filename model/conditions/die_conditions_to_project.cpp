/*
 * Turns the die records of an opened simulation model back into the material, press, friction, die
 * type and die heat arrays of the global PRJ. Except for die types, each rebuild first lists the
 * dies whose record the user entered, sizes the project array to that list, then fills one work
 * record per die and copies it into its slot. Die types are gathered into a vector first, because
 * their number is known only after every die has been asked. Die materials are appended, while the
 * other four arrays are freed and built anew. Die numbers and project slots count from 1, C arrays
 * and the vectors from 0.
 */
#include "model/conditions/die_conditions_to_project.h"

#include "model/conditions/die_press_fill.h"
#include "model/conditions/material_range.h"
#include "model/records/project_conditions.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace {

constexpr int DIE_CONDITIONS_TO_PROJECT_PRESS_COLUMNS = 5;
constexpr int PRESS_ROWS_MAX = PRESS_TABLE_SIZE / DIE_CONDITIONS_TO_PROJECT_PRESS_COLUMNS;

// The two die records name their stage field differently; these overloads let the templates below
// read it from either one.
std::int32_t Stage_Of(const Q3DSIF_Die& d) { return d.Stage; }
std::int32_t Stage_Of(const PM2D_Die& d) { return d.Stage_No; }

// Number of die records: |nDie|, never more than the records held.
template <class Die> int Die_Conditions_To_Project_Die_Count(const PRJ_Die_Source<Die>& s) {
    // Widened before the magnitude is taken, because that of the lowest 32-bit number does not fit
    // in 32 bits. With nDie = -5 and 3 records held the result is 3.
    const long long n = std::llabs(static_cast<long long>(s.nDie));
    return static_cast<int>(std::min<long long>(n, std::max(s.Dies->Count(), 0)));
}

// k counts from 1 whatever the array's lower bound is. It is not checked here, so callers keep it
// within Die_Conditions_To_Project_Die_Count.
template <class Die> const Die& Die_Conditions_To_Project_Die_At(const PRJ_Die_Source<Die>& s, int k) {
    return (*s.Dies)(s.Dies->Lower() + k - 1);
}

// Element i (from 1) of a list, 0 when the list does not hold it.
template <class A> auto Value(const A& a, long long i) {
    using T = std::decay_t<decltype(a(a.Lower()))>;
    if (i < 1 || i > a.Count()) return T{};
    return a(a.Lower() + static_cast<int>(i) - 1);
}

// Rows of a two-column table that a record can hold: the announced count, limited to the capacity
// and to the rows both columns carry; a count of 0 or less gives none.
int Table_Rows(std::int32_t announced, const Array_R8& x, const Array_R8& y, int capacity) {
    // An announced 20 with columns of 18 and 17 rows and a capacity of 15 gives 15; with a
    // capacity of 20 it gives 17.
    return std::clamp(std::min({announced, x.Count(), y.Count()}), 0, capacity);
}

// Keeps the sign of small negative kinds: -2 becomes 0xFE, which reads as -2 again in the signed
// byte, and 102 stays 102.
std::int8_t Low_Byte(std::int32_t v) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(v & 0xFF)); }

template <class Die>
void Die_Conditions_To_Project_Take_Material(const Die& d, std::uint8_t unit, Material& m) {
    // The caller uses one work record for all dies, so without this clearing a shorter table would
    // keep rows of the die before it.
    Material_Clear(m);
    m.Name = d.Material_Name;
    m.FromLibrary = d.Material_Name_Set;
    m.PlasticityModel = 1;
    m.Unit = unit;
    // Material[0] is left out on purpose of the layout: it is the initial temperature, which
    // PRJ_Die_Heat_To_Project takes.
    m.YoungsModulus = d.Material[1];
    m.PoissonsRatio = d.Material[2];
    m.ThermalExpansion = d.Material[3];
    m.nConductivity = Table_Rows(d.nMat_Row1, d.Mat1_X, d.Mat1_Y, MATERIAL_POINTS_MAX);
    for (int i = 1; i <= m.nConductivity; ++i) {
        m.ConductivityTemp[i - 1] = Value(d.Mat1_X, i);
        m.Conductivity[i - 1] = Value(d.Mat1_Y, i);
    }
    m.nCapacity = Table_Rows(d.nMat_Row2, d.Mat2_X, d.Mat2_Y, MATERIAL_POINTS_MAX);
    for (int i = 1; i <= m.nCapacity; ++i) {
        m.CapacityTemp[i - 1] = Value(d.Mat2_X, i);
        m.Capacity[i - 1] = Value(d.Mat2_Y, i);
    }
    m.TableExtentAuto = 1;
    std::fill(std::begin(m.TableExtent), std::end(m.TableExtent), 0.0);
    m.LimitsAuto = 0;
}

// Rows of the press table for the press kind and the announced row count r.
int Press_Rows(std::int32_t kind, std::int32_t r) {
    // Only kind -2 and unlisted kinds use the magnitude. For r = -4, kind 1 gives 1 row and kind
    // -2 gives 4; for r = 0 both give 1, while an unlisted kind gives 0.
    const long long magnitude = std::llabs(static_cast<long long>(r));
    long long rows;
    switch (kind) {
    case 1:
    case 2:
    case 102:
        rows = std::max<long long>(r, 1);
        break;
    case -2:
        rows = r == 0 ? 1 : magnitude;
        break;
    case 3:
    case 4:
        rows = 1;
        break;
    default:
        rows = magnitude;
        break;
    }
    // The upper limit keeps the row loop of Take_Press inside PressTable.
    return static_cast<int>(std::min<long long>(rows, PRESS_ROWS_MAX));
}

template <class Die> void Take_Press(const Die& d, std::uint8_t unit, Press& p) {
    // Starts from an empty press, so the slots that this kind does not fill are not left over from
    // the previous die.
    p = Press{};
    p.Name = d.Press_Name;
    p.FromLibrary = d.Press_Name_Set;
    p.PressModel = Low_Byte(d.Press_Kind);
    p.Unit = unit;
    p.nRow = Press_Rows(d.Press_Kind, d.nPress_Row);
    switch (d.Press_Kind) {
    case 1:
    case 2:
    case 102:
    case -2:
        // The second column is held as the press value times 360 / 60.
        for (int i = 1; i <= p.nRow; ++i)
            for (int c = 1; c <= DIE_CONDITIONS_TO_PROJECT_PRESS_COLUMNS; ++c) {
                // Value gives 0 for a row the column does not hold, so an announced count larger
                // than the columns yields zero rows, not a read past their end.
                double v = Value(d.Press_Col[c - 1], i);
                // Undoes the factor that Die_Press_Columns applies on saving: a held 360 becomes
                // 60 again. The other four columns pass unchanged.
                if (c == 2) v = v * 60.0 / 360.0;
                // Rows lie one after another, five values each: row 2, column 2 goes to index 6.
                p.PressTable[(i - 1) * DIE_CONDITIONS_TO_PROJECT_PRESS_COLUMNS + c - 1] = v;
            }
        break;
    case 3:
        // The hammer values share the table's storage: Press_A fills slots 0 to 2 and Press_B
        // slots 3 to 7, the same split Die_Press_From_Record reads.
        for (int j = 0; j < 3; ++j) p.PressTable[j] = d.Press_A[j];
        for (int j = 0; j < 5; ++j) p.PressTable[3 + j] = d.Press_B[j];
        p.Hammer_I1 = d.Press_N1;
        p.Hammer_I2 = d.Press_N2;
        break;
    case 4:
        for (int j = 0; j < 6; ++j) p.PressTable[j] = d.Press_C[j];
        break;
    default:
        break;
    }
    // Slave motion has its rows from the switch above and needs the link values in addition.
    if (d.Press_Kind == 102) {
        p.StrokeDistance = d.Press_D_Value;
        p.StrokeDirection = static_cast<double>(d.Press_D_Index);
        p.Stroke_Nodes[0] = d.Press_D_First;
        for (int j = 0; j < 3; ++j) p.Stroke_Nodes[1 + j] = d.Press_D_Int[j];
    }
}

template <class Die> void Take_Friction(const Die& d, std::uint8_t unit, Friction& f) {
    Friction_Clear(f);
    f.Name = d.Friction_Name;
    f.FromLibrary = d.Friction_Name_Set;
    f.FrictionModel = Low_Byte(d.Friction_Set);
    f.Unit = unit;
    // The record has only these three values. The two limits behind them in the die are not
    // carried over, since Die_Friction_From_Record writes them as constants.
    f.TouchLimit = d.Friction[0];
    f.Coulomb = d.Friction[1];
    f.ShearFactor = d.Friction[2];
}

// The die records (numbers from 1, in record order) whose record of a kind the user entered: those
// for which `supplied` is false.
template <class Die, class Supplied>
std::vector<int> Dies_Entered(const PRJ_Die_Source<Die>& s, const Supplied& supplied) {
    std::vector<int> dies;
    for (int k = 1; k <= Die_Conditions_To_Project_Die_Count(s); ++k)
        if (!supplied(Die_Conditions_To_Project_Die_At(s, k))) dies.push_back(k);
    return dies;
}

// Die records in the order of the project's die types: stage by stage, upper dies first, each group
// in record order.
template <class Die, class F> void For_Each_Die_In_Type_Order(const PRJ_Die_Source<Die>& s, F f) {
    // With two stages the order is stage 1 upper, stage 1 lower, stage 2 upper, stage 2 lower. A
    // die whose stage lies outside 1 to nStage is never passed to f.
    const int n = Die_Conditions_To_Project_Die_Count(s);
    for (int stage = 1; stage <= s.nStage; ++stage)
        for (int upper = 1; upper >= 0; --upper)
            for (int k = 1; k <= n; ++k) {
                const Die& d = Die_Conditions_To_Project_Die_At(s, k);
                // Any Side other than 1 counts as lower, so each die of a valid stage is visited
                // exactly once.
                if (Stage_Of(d) == stage && (d.Side == 1) == (upper == 1)) f(d);
            }
}

} // namespace

// Writes only the first nRow rows and leaves those behind them as they were, so the record should
// come in cleared.
void PRJ_Die_Type_Table(const Die_Condition_Data& die, TypeDIES& type) {
    type.nRow = Table_Rows(die.nType_Row, die.Type_X, die.Type_Y, TYPEDIES_ROWS_MAX);
    for (int i = 1; i <= type.nRow; ++i) {
        type.ForceTable[i - 1][0] = Value(die.Type_X, i);
        type.ForceTable[i - 1][1] = Value(die.Type_Y, i);
    }
}

template <class Die> void PRJ_Die_Materials_To_Project(const PRJ_Die_Source<Die>& source) {
    if (!source.Coupled) return;
    const std::vector<int> dies = Dies_Entered(source, PRJ_Die_Material_Supplied);
    if (dies.empty()) return;
    // Taken before the array grows, as it is the offset of the new records: with 3 materials and 2
    // entered dies, they go to slots 4 and 5.
    const int m = PRJ.Material.Count();
    PRJ_Resize_Material(PRJ.Material, m + static_cast<int>(dies.size()));
    Material work;
    for (std::size_t k = 0; k < dies.size(); ++k) {
        Die_Conditions_To_Project_Take_Material(Die_Conditions_To_Project_Die_At(source, dies[k]),
                                                source.Unit, work);
        // Must follow the filling of the record, since the ranges are computed from its tables.
        Material_Axis_Range(work);
        Material_Copy(work, PRJ.Material(m + static_cast<int>(k) + 1));
    }
}

template <class Die> void PRJ_Presses_To_Project(const PRJ_Die_Source<Die>& source) {
    // Die_Press_Supplied is a template and cannot be passed by its bare name, hence the lambda;
    // the material and heat tests are plain functions and can.
    const std::vector<int> dies = Dies_Entered(source, [](const Die& d) { return Die_Press_Supplied(d); });
    // Freed even when no die has an entered press, so that the project then ends with none.
    PRJ_Free_Press(PRJ.Press);
    PRJ_Resize_Press(PRJ.Press, static_cast<std::int32_t>(dies.size()));
    Press work;
    for (std::size_t k = 0; k < dies.size(); ++k) {
        Take_Press(Die_Conditions_To_Project_Die_At(source, dies[k]), source.Unit, work);
        Press_Record_Copy(work, PRJ.Press(static_cast<int>(k) + 1));
    }
}

template <class Die> void PRJ_Frictions_To_Project(const PRJ_Die_Source<Die>& source) {
    const std::vector<int> dies = Dies_Entered(source, [](const Die& d) { return Die_Friction_Supplied(d); });
    PRJ_Free_Friction(PRJ.Friction);
    PRJ_Resize_Friction(PRJ.Friction, static_cast<std::int32_t>(dies.size()));
    Friction work;
    for (std::size_t k = 0; k < dies.size(); ++k) {
        // Slot k + 1 belongs to the k-th entered die, not to die number k + 1: if only dies 2 and
        // 5 were entered, they fill slots 1 and 2.
        Take_Friction(Die_Conditions_To_Project_Die_At(source, dies[k]), source.Unit, work);
        Friction_Record_Copy(work, PRJ.Friction(static_cast<int>(k) + 1));
    }
}

template <class Die> void PRJ_Die_Types_To_Project(const PRJ_Die_Source<Die>& source) {
    std::vector<TypeDIES> types;
    TypeDIES work;
    For_Each_Die_In_Type_Order(source, [&](const Die& d) {
        // Cleared and named before the callback runs, which sets just the type code and values.
        // Clearing also removes what the callback left for the previous die.
        TypeDIES_Clear(work);
        work.Name = d.Type_Name;
        work.FromLibrary = d.Type_Name_Set;
        work.Unit = source.Unit;
        // Without a callback no die yields a type, and the project's die types end up empty.
        if (source.Die_Type != nullptr && source.Die_Type(d, work)) types.push_back(work);
    });
    PRJ_Free_TypeDIES(PRJ.TypeDIES);
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, static_cast<std::int32_t>(types.size()));
    for (std::size_t i = 0; i < types.size(); ++i)
        TypeDIES_Record_Copy(types[i], PRJ.TypeDIES(static_cast<int>(i) + 1));
}

template <class Die> void PRJ_Die_Heat_To_Project(const PRJ_Die_Source<Die>& source) {
    // Comes before the Coupled test, unlike in the material rebuild: an uncoupled project must
    // lose its old die heat records, while its materials stay untouched.
    PRJ_Free_HeatDIES(PRJ.HeatDIES);
    if (!source.Coupled) return;
    const std::vector<int> dies = Dies_Entered(source, PRJ_Die_Heat_Supplied);
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, static_cast<std::int32_t>(dies.size()));
    HeatDIES work;
    for (std::size_t k = 0; k < dies.size(); ++k) {
        const Die& d = Die_Conditions_To_Project_Die_At(source, dies[k]);
        HeatDIES_Clear(work);
        work.Name = d.Heat_Name;
        work.FromLibrary = d.Heat_Name_Set;
        work.Unit = source.Unit;
        // The initial temperature sits in the first slot of the die's material values, although it
        // belongs to the heat record here.
        work.InitialTemp = d.Material[0];
        work.ContactCoefficient = d.Heat_Value;
        HeatDIES_Record_Copy(work, PRJ.HeatDIES(static_cast<int>(k) + 1));
    }
}

template <class Die> void PRJ_Die_Conditions_To_Project(const PRJ_Die_Source<Die>& source) {
    PRJ_Die_Materials_To_Project(source);
    PRJ_Presses_To_Project(source);
    PRJ_Frictions_To_Project(source);
    PRJ_Die_Types_To_Project(source);
    PRJ_Die_Heat_To_Project(source);
}

// The two kinds of die record: 2-D and 3-D.
#define QUELM_DIE_CONDITIONS(DIE)                                                                            \
    template void PRJ_Die_Materials_To_Project<DIE>(const PRJ_Die_Source<DIE>&);                             \
    template void PRJ_Presses_To_Project<DIE>(const PRJ_Die_Source<DIE>&);                                   \
    template void PRJ_Frictions_To_Project<DIE>(const PRJ_Die_Source<DIE>&);                                 \
    template void PRJ_Die_Types_To_Project<DIE>(const PRJ_Die_Source<DIE>&);                                 \
    template void PRJ_Die_Heat_To_Project<DIE>(const PRJ_Die_Source<DIE>&);                                  \
    template void PRJ_Die_Conditions_To_Project<DIE>(const PRJ_Die_Source<DIE>&);
// The template bodies are in this source file, so other sources can link only against the die
// kinds instantiated here; a further kind needs its own line.
QUELM_DIE_CONDITIONS(PM2D_Die)
QUELM_DIE_CONDITIONS(Q3DSIF_Die)
#undef QUELM_DIE_CONDITIONS
