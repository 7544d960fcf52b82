/*
 * Resets and copies the six kinds of forming-condition record. The clears write field by field
 * into the existing record, so whatever one leaves out survives in it. The copies take the source
 * whole and, for material, press and optionally workpiece heat, put saved target fields back
 * afterwards. All state lives in the records passed in, and no value is converted between unit
 * systems.
 */
#include "model/records/library_records.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The cleared name: every character NUL.
void Clear_Name(Fixed_Text<80>& name) { std::memset(name.C, 0, sizeof(name.C)); }

// The extent comes from the array type, so a block is cleared to its end and not just over the
// rows in use.
template <class T, std::size_t N> void Library_Records_Zero(T (&a)[N]) {
    std::fill(std::begin(a), std::end(a), T{});
}

// The default extent of tabular data and of the shown limits: flow stress 0 to 100000, strain
// 0.0001 to 3, temperatures 0.
void Set_Default_Extent(double (&a)[6]) {
    const double extent[6] = {0.0, 100000.0, 0.0001, 3.0, 0.0, 0.0};
    std::copy(std::begin(extent), std::end(extent), std::begin(a));
}

} // namespace

// Assigning a default-constructed Material would not do instead: it would wipe PlotHandles, leave
// the curve flags and TableExtentAuto at 0 and put blanks after the NUL in the name.
void Material_Clear(Material& record) {
    Clear_Name(record.Name);
    record.FromLibrary = 0;
    record.PlasticityModel = 0;
    record.Unit = 0;
    Library_Records_Zero(record.FormConstants);
    Library_Records_Zero(record.Limits);
    Library_Records_Zero(record.FlowTable);
    record.nRow = 0;
    record.ME = 0;
    record.MT = 0;
    record.FormOption = 0;
    record.FormSwitch = 0;
    record.YoungsModulus = 0;
    record.PoissonsRatio = 0;
    record.ThermalExpansion = 0;
    record.MassDensity = 0;
    record.nConductivity = 0;
    Library_Records_Zero(record.ConductivityTemp);
    Library_Records_Zero(record.Conductivity);
    record.nCapacity = 0;
    Library_Records_Zero(record.CapacityTemp);
    Library_Records_Zero(record.Capacity);
    record.TableExtentAuto = 1;
    Set_Default_Extent(record.TableExtent);
    record.LimitsAuto = 0;
    Set_Default_Extent(record.LimitsShown);
    // PlotHandles belong to the page that shows the record.
    std::fill(std::begin(record.CurveOnMT), std::end(record.CurveOnMT), 1);
    std::fill(std::begin(record.CurveOnME), std::end(record.CurveOnME), 1);
    Library_Records_Zero(record.PlotRange);
}

// The comparison is strict and the bound lies just below zero, so 0.0 counts as automatic, while
// -2.5 means a user's limit of 2.5 mm.
bool Friction_Touch_Limit_Automatic(double touch_limit) { return touch_limit > FRICTION_TOUCH_LIMIT_SET; }

void Friction_Clear(Friction& record) {
    Clear_Name(record.Name);
    record.FromLibrary = 0;
    record.FrictionModel = 0;
    record.Unit = 0;
    // At -1.0 the limit reads as user-defined; the 0 of a default-constructed record would read as
    // automatic.
    record.TouchLimit = -1.0;
    record.Coulomb = -1.0;
    record.ShearFactor = -1.0;
}

void Press_Clear(Press& record) {
    Clear_Name(record.Name);
    record.FromLibrary = 0;
    record.PressModel = 0;
    record.Unit = 0;
    record.Spare = 0;
    record.nRow = 0;
    Library_Records_Zero(record.PressTable);
    record.Hammer_I1 = 0;
    record.Hammer_I2 = 0;
    // StrokeDistance, StrokeDirection and Stroke_Nodes are left as they are.
    Library_Records_Zero(record.Spare_R8);
}

void HeatWPCS_Clear(HeatWPCS& record) {
    Clear_Name(record.Name);
    record.FromLibrary = 0;
    record.HeatWPCSModel = 0;
    record.Unit = 0;
    Library_Records_Zero(record.Ambient);
    Library_Records_Zero(record.Convection);
    Library_Records_Zero(record.Radiation);
    Library_Records_Zero(record.PhaseTime);
    Library_Records_Zero(record.PhaseOn);
    Library_Records_Zero(record.PhaseDivision);
}

void HeatDIES_Clear(HeatDIES& record) {
    Clear_Name(record.Name);
    record.FromLibrary = 0;
    record.HeatDIESModel = 0;
    record.Unit = 0;
    record.InitialTemp = 0;
    record.ContactCoefficient = 0;
}

void TypeDIES_Clear(TypeDIES& record) {
    Clear_Name(record.Name);
    record.FromLibrary = 0;
    record.TypeDIESModel = 0;
    record.Unit = 0;
    Library_Records_Zero(record.SpringData);
    // Cleared row by row because the helper assigns single elements, and a row, being an array,
    // cannot be assigned.
    for (auto& row : record.ForceTable) Library_Records_Zero(row);
    Library_Records_Zero(record.ContactData);
    record.nRow = 0;
}

// The copies assign the whole record and put back what stays with the target, so that a field
// added to a record is copied without further work.

void Material_Copy(const Material& source, Material& target) {
    if (&source == &target) return;
    Window_Key handles[6];
    std::int32_t on_mt[MATERIAL_FLOW_ROWS_MAX], on_me[MATERIAL_FLOW_ROWS_MAX];
    std::copy(std::begin(target.PlotHandles), std::end(target.PlotHandles), handles);
    std::copy(std::begin(target.CurveOnMT), std::end(target.CurveOnMT), on_mt);
    std::copy(std::begin(target.CurveOnME), std::end(target.CurveOnME), on_me);
    // This overwrites the whole target, so the three blocks must be saved before it. PlotRange is
    // not among them and arrives from the source.
    target = source;
    std::copy(std::begin(handles), std::end(handles), target.PlotHandles);
    std::copy(std::begin(on_mt), std::end(on_mt), target.CurveOnMT);
    std::copy(std::begin(on_me), std::end(on_me), target.CurveOnME);
}

void Friction_Record_Copy(const Friction& source, Friction& target) { target = source; }

// Two groups of fields behave opposite to Press_Clear: the stroke fields, which a clear leaves
// alone, are copied, while Spare_R8, which a clear zeroes, stays with the target.
void Press_Record_Copy(const Press& source, Press& target) {
    if (&source == &target) return;
    double spare[6];
    std::copy(std::begin(target.Spare_R8), std::end(target.Spare_R8), spare);
    target = source;
    std::copy(std::begin(spare), std::end(spare), target.Spare_R8);
}

void HeatWPCS_Record_Copy(const HeatWPCS& source, HeatWPCS& target) { target = source; }

void HeatWPCS_Record_Copy(const HeatWPCS& source, HeatWPCS& target, Unit_Byte unit) {
    // Read before the assignment replaces it. With Keep, a source in unit 2 copied to a target in
    // unit 1 leaves the byte at 1 and the numbers unscaled.
    const std::uint8_t own = target.Unit;
    target = source;
    if (unit == Unit_Byte::Keep) target.Unit = own;
}

void HeatDIES_Record_Copy(const HeatDIES& source, HeatDIES& target) { target = source; }

void TypeDIES_Record_Copy(const TypeDIES& source, TypeDIES& target) { target = source; }
