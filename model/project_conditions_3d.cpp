#include "model/project_conditions_3d.h"

#include "model/library_records.h"
#include "model/material_range.h"
#include "model/process_settings.h"
#include "model/project_conditions.h"
#include "model/project_record.h"
#include "model/project_scratch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int PRESS_COLUMNS = 5;
constexpr int PRESS_ROWS_MAX = PRESS_TABLE_SIZE / PRESS_COLUMNS;

// Number of die records: |nDie|, never more than the records held.
int Die_Count() {
    const long long n = std::llabs(static_cast<long long>(PM3D.SIF.nDie));
    return static_cast<int>(std::min<long long>(n, std::max(PM3D.SIF.Die_Data.Count(), 0)));
}

const Q3DSIF_Die& Die(int k) { return PM3D.SIF.Die_Data(PM3D.SIF.Die_Data.Lower() + k - 1); }

// Element i (from 1) of a list, 0 when the list does not hold it.
template <class A> auto Value(const A& a, long long i) {
    using T = std::decay_t<decltype(a(a.Lower()))>;
    if (i < 1 || i > a.Count()) return T{};
    return a(a.Lower() + static_cast<int>(i) - 1);
}

// Rows of a two-column table that a record can hold: the announced count, limited to the capacity
// and to the rows both columns carry; a count of 0 or less gives none.
int Table_Rows(std::int32_t announced, const Array_R8& x, const Array_R8& y, int capacity) {
    return std::clamp(std::min({announced, x.Count(), y.Count()}), 0, capacity);
}

std::uint8_t Unit_Byte() { return static_cast<std::uint8_t>(PM3D.SCF.Unit); }

std::int8_t Low_Byte(std::int32_t v) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(v & 0xFF)); }

// The problem kind of the project being opened, as the open flow put it into the working information.
bool Coupled() { return PRJ_Scratch.Info.Problem > 1; }

void Take_Material(const Q3DSIF_Die& d, Material& m) {
    Material_Clear(m);
    m.Name = d.Material_Name;
    m.FromLibrary = d.Material_Name_Set;
    m.PlasticityModel = 1;
    m.Unit = Unit_Byte();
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
    return static_cast<int>(std::min<long long>(rows, PRESS_ROWS_MAX));
}

void Take_Press(const Q3DSIF_Die& d, Press& p) {
    p = Press{};
    p.Name = d.Press_Name;
    p.FromLibrary = d.Press_Name_Set;
    p.PressModel = Low_Byte(d.Press_Kind);
    p.Unit = Unit_Byte();
    p.nRow = Press_Rows(d.Press_Kind, d.nPress_Row);
    switch (d.Press_Kind) {
    case 1:
    case 2:
    case 102:
    case -2:
        // The second column is held as the press value times 360 / 60.
        for (int i = 1; i <= p.nRow; ++i)
            for (int c = 1; c <= PRESS_COLUMNS; ++c) {
                double v = Value(d.Press_Col[c - 1], i);
                if (c == 2) v = v * 60.0 / 360.0;
                p.PressTable[(i - 1) * PRESS_COLUMNS + c - 1] = v;
            }
        break;
    case 3:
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
    if (d.Press_Kind == 102) {
        p.StrokeDistance = d.Press_D_Value;
        p.StrokeDirection = static_cast<double>(d.Press_D_Index);
        p.Stroke_Nodes[0] = d.Press_D_First;
        for (int j = 0; j < 3; ++j) p.Stroke_Nodes[1 + j] = d.Press_D_Int[j];
    }
}

void Take_Friction(const Q3DSIF_Die& d, Friction& f) {
    Friction_Clear(f);
    f.Name = d.Friction_Name;
    f.FromLibrary = d.Friction_Name_Set;
    f.FrictionModel = Low_Byte(d.Friction_Set);
    f.Unit = Unit_Byte();
    f.TouchLimit = d.Friction[0];
    f.Coulomb = d.Friction[1];
    f.ShearFactor = d.Friction[2];
}

bool Has_Die_Type(const Q3DSIF_Die& d) {
    switch (d.Die_Kind) {
    case -1:
    case 3:
    case 11:
    case 16:
    case 17:
        return true;
    default:
        return false;
    }
}

void Take_Type_Table(const Q3DSIF_Die& d, TypeDIES& t) {
    t.nRow = Table_Rows(d.nType_Row, d.Type_X, d.Type_Y, TYPEDIES_ROWS_MAX);
    for (int i = 1; i <= t.nRow; ++i) {
        t.ForceTable[i - 1][0] = Value(d.Type_X, i);
        t.ForceTable[i - 1][1] = Value(d.Type_Y, i);
    }
}

void Take_Die_Type(const Q3DSIF_Die& d, TypeDIES& t) {
    TypeDIES_Clear(t);
    t.Name = d.Type_Name;
    t.FromLibrary = d.Type_Name_Set;
    t.Unit = Unit_Byte();
    switch (d.Die_Kind) {
    case -1:
        t.TypeDIESModel = 5;
        break;
    case 3:
        t.TypeDIESModel = 4;
        t.SpringData[1] = d.Friction[4]; // the force limit
        break;
    case 11:
        t.TypeDIESModel = 6;
        break;
    case 16:
        std::copy(std::begin(d.Type16), std::end(d.Type16), t.SpringData);
        if (d.Type16[1] < 0) {
            t.TypeDIESModel = d.Type16_N == 1 ? 2 : 3;
            Take_Type_Table(d, t);
        } else {
            t.TypeDIESModel = 1;
        }
        break;
    case 17:
        t.TypeDIESModel = d.Type17_N2 == 2 ? 8 : 7;
        Take_Type_Table(d, t);
        std::copy(std::begin(d.Type17), std::end(d.Type17), t.ContactData);
        break;
    default:
        break;
    }
}

// Die records with a die type in the order of the project's die types: stage by stage, upper dies
// first, each group in record order.
template <class F> void For_Each_Die_Type(F f) {
    const int n = Die_Count();
    for (int s = 1; s <= PM3D.SCF.nStage; ++s)
        for (int upper = 1; upper >= 0; --upper)
            for (int k = 1; k <= n; ++k) {
                const Q3DSIF_Die& d = Die(k);
                if (d.Stage == s && (d.Side == 1) == (upper == 1) && Has_Die_Type(d)) f(d);
            }
}

} // namespace

void Q3DSIF_Die_Materials_To_Project() {
    if (!Coupled()) return;
    const int n = Die_Count();
    if (n < 1) return;
    const int m = PRJ.Material.Count();
    PRJ_Resize_Material(PRJ.Material, m + n);
    Material work;
    for (int k = 1; k <= n; ++k) {
        Take_Material(Die(k), work);
        Material_Axis_Range(work);
        Material_Copy(work, PRJ.Material(m + k));
    }
}

void Q3DSIF_Presses_To_Project() {
    const int n = Die_Count();
    PRJ_Free_Press(PRJ.Press);
    PRJ_Resize_Press(PRJ.Press, n);
    Press work;
    for (int k = 1; k <= n; ++k) {
        Take_Press(Die(k), work);
        Press_Record_Copy(work, PRJ.Press(k));
    }
}

void Q3DSIF_Frictions_To_Project() {
    const int n = Die_Count();
    PRJ_Free_Friction(PRJ.Friction);
    PRJ_Resize_Friction(PRJ.Friction, n);
    Friction work;
    for (int k = 1; k <= n; ++k) {
        Take_Friction(Die(k), work);
        Friction_Record_Copy(work, PRJ.Friction(k));
    }
}

void Q3DSIF_Die_Types_To_Project() {
    int count = 0;
    For_Each_Die_Type([&](const Q3DSIF_Die&) { ++count; });
    PRJ_Free_TypeDIES(PRJ.TypeDIES);
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, count);
    TypeDIES work;
    int i = 0;
    For_Each_Die_Type([&](const Q3DSIF_Die& d) {
        Take_Die_Type(d, work);
        TypeDIES_Record_Copy(work, PRJ.TypeDIES(++i));
    });
}

void Q3DSIF_Die_Heat_To_Project() {
    PRJ_Free_HeatDIES(PRJ.HeatDIES);
    if (!Coupled()) return;
    const int n = Die_Count();
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, n);
    HeatDIES work;
    for (int k = 1; k <= n; ++k) {
        const Q3DSIF_Die& d = Die(k);
        HeatDIES_Clear(work);
        work.Name = d.Heat_Name;
        work.FromLibrary = d.Heat_Name_Set;
        work.Unit = Unit_Byte();
        work.InitialTemp = d.Material[0];
        work.ContactCoefficient = d.Heat_Value;
        HeatDIES_Record_Copy(work, PRJ.HeatDIES(k));
    }
}

void Q3DSIF_Conditions_To_Project() {
    Q3DSIF_Die_Materials_To_Project();
    Q3DSIF_Presses_To_Project();
    Q3DSIF_Frictions_To_Project();
    Q3DSIF_Die_Types_To_Project();
    Q3DSIF_Die_Heat_To_Project();
}
