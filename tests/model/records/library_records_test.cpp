/*
 * Tests clearing, copying, default values and array storage of the library records, and the test
 * that reads a friction touch limit's mode. A visitor per record kind lists its fields; Fill
 * writes seeded values through it and Flatten reads the fields back as one list of doubles, so
 * whole records compare with a single vector equality. Names are checked separately because the
 * visitors leave them out. The usual path is fill, snapshot what must survive, run the operation,
 * then flatten again and compare. A field that no visitor lists is neither filled nor compared.
 */
#include "model/records/library_records.h"
#include "tests/model/record_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using record_fields::Fill;
using record_fields::Flatten;

namespace {

// Every field of each kind except the name, in record order. The material's plot-page state has a
// visitor of its own because the copy leaves it with the target.
auto Material_Values = [](auto& m, auto&& f) {
    // The order of the calls sets the order of Flatten's output. The clear test compares that
    // output by position with a hand-written list, so a field added or moved here must be added or
    // moved there too. Copy tests use the same visitor on both sides and don't depend on the
    // order.
    f(m.FromLibrary), f(m.PlasticityModel), f(m.Unit), f(m.FormConstants), f(m.Limits), f(m.FlowTable);
    f(m.nRow), f(m.ME), f(m.MT), f(m.FormOption), f(m.FormSwitch);
    f(m.YoungsModulus), f(m.PoissonsRatio), f(m.ThermalExpansion), f(m.MassDensity);
    f(m.nConductivity), f(m.ConductivityTemp), f(m.Conductivity);
    f(m.nCapacity), f(m.CapacityTemp), f(m.Capacity);
    f(m.TableExtentAuto), f(m.TableExtent), f(m.LimitsAuto), f(m.LimitsShown), f(m.PlotRange);
};
// The clear treats the two parts differently: it leaves PlotHandles alone but sets the curve flags
// to 1. The clear test therefore visits them apart, while the copy tests can use them together.
auto Material_Plot_State = [](auto& m, auto&& f) { f(m.PlotHandles), f(m.CurveOnMT), f(m.CurveOnME); };
auto Friction_Values = [](auto& r, auto&& f) {
    f(r.FromLibrary), f(r.FrictionModel), f(r.Unit), f(r.TouchLimit), f(r.Coulomb), f(r.ShearFactor);
};
auto Press_Values = [](auto& r, auto&& f) {
    f(r.FromLibrary), f(r.PressModel), f(r.Unit), f(r.Spare), f(r.nRow), f(r.PressTable);
    f(r.Hammer_I1), f(r.Hammer_I2), f(r.StrokeDistance), f(r.StrokeDirection), f(r.Stroke_Nodes);
};
// Kept out of Press_Values because clear and copy split the record differently. Clearing zeroes
// Spare_R8 but leaves the three stroke fields; Press_Record_Copy carries the stroke fields but
// leaves the target's Spare_R8.
auto Press_Spare = [](auto& r, auto&& f) { f(r.Spare_R8); };
auto HeatWPCS_Values = [](auto& r, auto&& f) {
    f(r.FromLibrary), f(r.HeatWPCSModel), f(r.Unit), f(r.Ambient), f(r.Convection), f(r.Radiation);
    f(r.PhaseTime), f(r.PhaseOn), f(r.PhaseDivision);
};
auto HeatDIES_Values = [](auto& r, auto&& f) {
    f(r.FromLibrary), f(r.HeatDIESModel), f(r.Unit), f(r.InitialTemp), f(r.ContactCoefficient);
};
auto TypeDIES_Values = [](auto& r, auto&& f) {
    f(r.FromLibrary), f(r.TypeDIESModel), f(r.Unit), f(r.SpringData), f(r.ForceTable), f(r.ContactData);
    f(r.nRow);
};

// Looks at all 80 bytes, since an empty View() can't tell a cleared name from a new one: a new
// name starts with NUL but ends in blanks, so it fails here at the first blank.
bool Name_All_Nul(const Fixed_Text<80>& name) {
    for (char c : name.C)
        if (c != '\0') return false;
    return true;
}

// The parentheses select the count-and-value constructor; braces would be taken as a list of two
// elements. n must not be negative, as the cast would turn it into a huge size.
std::vector<double> Repeat(double v, int n) { return std::vector<double>(static_cast<std::size_t>(n), v); }

std::vector<double> Concat(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The seed also goes into the name, so seed 11 gives "Material 11" and a test can tell which
// record it holds after a copy or a resize.
Material Library_Records_Filled_Material(int seed) {
    Material m;
    m.Name.Set("Material " + std::to_string(seed));
    Fill(m, seed, Material_Values);
    Fill(m, seed + 50, Material_Plot_State);
    return m;
}

// A clear gives a record's reset values whatever it held before.
TEST(LibraryRecordsClear, MaterialResetValues) {
    Material m = Library_Records_Filled_Material(3);
    // Taken before the clear, because the handles are expected to keep their filled values and not
    // to take a fixed reset value.
    const std::vector<double> handles_before = Flatten(m, [](auto& r, auto&& f) { f(r.PlotHandles); });
    Material_Clear(m);

    EXPECT_TRUE(Name_All_Nul(m.Name));
    EXPECT_EQ(m.Name.View(), "");
    const std::vector<double> extent = {0.0, 100000.0, 0.0001, 3.0, 0.0, 0.0};
    // The first part is 686 zeros (615 through FlowTable, 5 integers and 4 constants after it,
    // then 31 for each of the two temperature tables). With 1 + 6 + 1 + 6 + 8 values after it, the
    // list has 708 entries, and vector equality also fails if a field's length changes.
    const std::vector<double> expected = Concat({
        Repeat(0, 3 + 6 + 6 + 600 + 5 + 4 + 1 + 15 + 15 + 1 + 15 + 15), // header to Capacity
        {1.0},
        extent, // TableExtentAuto, TableExtent
        {0.0},
        extent,       // LimitsAuto, LimitsShown
        Repeat(0, 8), // PlotRange
    });
    EXPECT_EQ(Flatten(m, Material_Values), expected);
    EXPECT_EQ(Flatten(m, [](auto& r, auto&& f) { f(r.CurveOnMT), f(r.CurveOnME); }), Repeat(1, 200));
    // The plot page's window handles belong to the page.
    EXPECT_EQ(Flatten(m, [](auto& r, auto&& f) { f(r.PlotHandles); }), handles_before);
}

TEST(LibraryRecordsClear, OtherKindsResetValues) {
    Friction fr;
    fr.Name.Set("dry");
    Fill(fr, 1, Friction_Values);
    Friction_Clear(fr);
    EXPECT_TRUE(Name_All_Nul(fr.Name));
    // The reset is not all zeros: the touch limit and both friction values become -1. For the
    // touch limit this matters, as 0 would read as automatic while -1 reads as a user limit of 1.
    EXPECT_EQ(Flatten(fr, Friction_Values), (std::vector<double>{0, 0, 0, -1.0, -1.0, -1.0}));

    Press pr;
    pr.Name.Set("crank");
    Fill(pr, 2, Press_Values);
    Fill(pr, 9, Press_Spare);
    const Press before = pr;
    Press_Clear(pr);
    EXPECT_TRUE(Name_All_Nul(pr.Name));
    // A visitor of its own, since Press_Values includes the stroke fields that survive the clear
    // and lacks Spare_R8, which is zeroed. It yields 5 + 500 + 2 + 6 = 513 values.
    EXPECT_EQ(Flatten(pr,
                      [](auto& r, auto&& f) {
                          f(r.FromLibrary), f(r.PressModel), f(r.Unit), f(r.Spare), f(r.nRow),
                              f(r.PressTable);
                          f(r.Hammer_I1), f(r.Hammer_I2), f(r.Spare_R8);
                      }),
              Repeat(0, 5 + 500 + 2 + 6));
    // The stroke control is not part of a press's reset.
    auto stroke = [](auto& r, auto&& f) { f(r.StrokeDistance), f(r.StrokeDirection), f(r.Stroke_Nodes); };
    EXPECT_EQ(Flatten(pr, stroke), Flatten(before, stroke));

    HeatWPCS hw;
    hw.Name.Set("air");
    Fill(hw, 3, HeatWPCS_Values);
    HeatWPCS_Clear(hw);
    EXPECT_TRUE(Name_All_Nul(hw.Name));
    EXPECT_EQ(Flatten(hw, HeatWPCS_Values), Repeat(0, 3 + 6 + 4 + 4 + 4));

    HeatDIES hd;
    hd.Name.Set("H13");
    Fill(hd, 4, HeatDIES_Values);
    HeatDIES_Clear(hd);
    EXPECT_TRUE(Name_All_Nul(hd.Name));
    EXPECT_EQ(Flatten(hd, HeatDIES_Values), Repeat(0, 5));

    TypeDIES td;
    td.Name.Set("spring");
    Fill(td, 5, TypeDIES_Values);
    TypeDIES_Clear(td);
    EXPECT_TRUE(Name_All_Nul(td.Name));
    EXPECT_EQ(Flatten(td, TypeDIES_Values), Repeat(0, 3 + 10 + 40 + 10 + 1));
}

// A new record holds the allocation defaults: every text NUL followed by blanks, every number 0,
// the material's curve flags included.
TEST(LibraryRecordsClear, NewRecordHoldsAllocationDefaults) {
    Material m;
    EXPECT_EQ(m.Name, Fixed_Text<80>());
    EXPECT_EQ(m.Name.C[0], '\0');
    EXPECT_EQ(m.Name.C[79], ' ');
    // ASSERT_EQ leaves the test at the first nonzero value, so one wrong default doesn't print
    // hundreds of failures.
    for (double v : Flatten(m, Material_Values)) ASSERT_EQ(v, 0.0);
    for (double v : Flatten(m, Material_Plot_State)) ASSERT_EQ(v, 0.0);
    for (double v : Flatten(Friction(), Friction_Values)) ASSERT_EQ(v, 0.0);
    for (double v : Flatten(Press(), Press_Values)) ASSERT_EQ(v, 0.0);
    for (double v : Flatten(TypeDIES(), TypeDIES_Values)) ASSERT_EQ(v, 0.0);
}

TEST(LibraryRecordsCopy, MaterialCopiesDataAndLeavesPlotPageState) {
    const Material source = Library_Records_Filled_Material(11);
    Material target = Library_Records_Filled_Material(23);
    const std::vector<double> target_plot = Flatten(target, Material_Plot_State);
    // Guards the test itself: if both seeds filled equal values, the comparison after the copy
    // would pass even if nothing had been copied.
    ASSERT_NE(Flatten(source, Material_Values), Flatten(target, Material_Values));

    Material_Copy(source, target);
    EXPECT_EQ(target.Name, source.Name);
    EXPECT_EQ(Flatten(target, Material_Values), Flatten(source, Material_Values));
    EXPECT_EQ(Flatten(target, Material_Plot_State), target_plot);

    // The copy stands alone: changing it leaves the source as it was.
    const std::vector<double> source_values = Flatten(source, Material_Values);
    target.Name.Set("changed");
    // These writes hit the last element of each array. If source and target shared storage, the
    // change would show up in the source's flattened values.
    target.FlowTable[599] = -5.0;
    target.Capacity[14] = -6.0;
    target.LimitsShown[5] = -7.0;
    EXPECT_EQ(source.Name.View(), "Material 11");
    EXPECT_EQ(Flatten(source, Material_Values), source_values);

    // Copying a record onto itself changes nothing.
    const Material again = target;
    // Source and target are the same object here, so a copy that reset its target before reading
    // the source would lose the data.
    Material_Copy(target, target);
    EXPECT_EQ(Flatten(target, Material_Values), Flatten(again, Material_Values));
    EXPECT_EQ(Flatten(target, Material_Plot_State), Flatten(again, Material_Plot_State));
}

TEST(LibraryRecordsCopy, PressCopiesAllButTheTrailingReals) {
    Press source, target;
    source.Name.Set("slave press");
    Fill(source, 31, Press_Values);
    Fill(source, 32, Press_Spare);
    Fill(target, 41, Press_Values);
    Fill(target, 42, Press_Spare);
    const std::vector<double> target_spare = Flatten(target, Press_Spare);

    Press_Record_Copy(source, target);
    EXPECT_EQ(target.Name, source.Name);
    EXPECT_EQ(Flatten(target, Press_Values), Flatten(source, Press_Values));
    EXPECT_EQ(Flatten(target, Press_Spare), target_spare);

    target.PressTable[499] = -1.0;
    target.Stroke_Nodes[3] = -1;
    EXPECT_NE(source.PressTable[499], -1.0);
    EXPECT_NE(source.Stroke_Nodes[3], -1);
}

// The four kinds whose copy carries every field, name included.
template <class R, class Visitor> void Expect_Full_Copy(void (*copy)(const R&, R&), Visitor values) {
    R source, target;
    source.Name.Set("source name");
    target.Name.Set("target name");
    Fill(source, 61, values);
    Fill(target, 62, values);
    copy(source, target);
    EXPECT_EQ(target.Name, source.Name);
    EXPECT_EQ(Flatten(target, values), Flatten(source, values));
    // Independence is tested by refilling the target and checking that the source stays put. The
    // name is compared with its literal text, so a copy that ran from target to source would fail
    // there although both names would be equal.
    const std::vector<double> source_values = Flatten(source, values);
    Fill(target, 63, values);
    target.Name.Set("other");
    EXPECT_EQ(Flatten(source, values), source_values);
    EXPECT_EQ(source.Name.View(), "source name");
}

TEST(LibraryRecordsCopy, OtherKindsCopyEveryField) {
    Expect_Full_Copy<Friction>(Friction_Record_Copy, Friction_Values);
    Expect_Full_Copy<HeatWPCS>(HeatWPCS_Record_Copy, HeatWPCS_Values);
    Expect_Full_Copy<HeatDIES>(HeatDIES_Record_Copy, HeatDIES_Values);
    Expect_Full_Copy<TypeDIES>(TypeDIES_Record_Copy, TypeDIES_Values);
}

// The workspace and project hold the records in typed arrays: a resize keeps the leading records
// whole, new ones hold the allocation defaults until the owner clears them.
TEST(LibraryRecordsArrays, ResizeKeepsRecords) {
    Typed_Array<Material> materials;
    materials.Resize(2);
    materials(1) = Library_Records_Filled_Material(1);
    materials(2) = Library_Records_Filled_Material(2);
    // The snapshots are plain vectors of values, so they stay valid whatever the resize does with
    // the records. Records are addressed from 1.
    const std::vector<double> first = Flatten(materials(1), Material_Values);
    const std::vector<double> second = Flatten(materials(2), Material_Values);
    const std::vector<double> second_plot = Flatten(materials(2), Material_Plot_State);

    materials.Resize(4);
    ASSERT_EQ(materials.Count(), 4);
    EXPECT_EQ(materials(1).Name.View(), "Material 1");
    EXPECT_EQ(Flatten(materials(1), Material_Values), first);
    EXPECT_EQ(Flatten(materials(2), Material_Values), second);
    EXPECT_EQ(Flatten(materials(2), Material_Plot_State), second_plot);
    EXPECT_EQ(materials(4).Name, Fixed_Text<80>());
    for (double v : Flatten(materials(4), Material_Values)) ASSERT_EQ(v, 0.0);
    // Growing the array doesn't run the clear: TableExtentAuto of the new record is 0 until this
    // call makes it 1.
    Material_Clear(materials(4));
    EXPECT_EQ(materials(4).TableExtentAuto, 1);

    // The later records move down by one: the former record 2 is now record 1, and the count drops
    // from 4 to 3.
    materials.Delete(1, 1);
    ASSERT_EQ(materials.Count(), 3);
    EXPECT_EQ(Flatten(materials(1), Material_Values), second);

    Typed_Array<Press> presses;
    presses.Resize(1);
    presses(1).Name.Set("hammer");
    Fill(presses(1), 7, Press_Values);
    Fill(presses(1), 8, Press_Spare);
    // Plain copy construction, not Press_Record_Copy, which would leave out Spare_R8 and make the
    // last comparison below meaningless.
    const Press kept = presses(1);
    presses.Resize(3);
    EXPECT_EQ(presses(1).Name, kept.Name);
    EXPECT_EQ(Flatten(presses(1), Press_Values), Flatten(kept, Press_Values));
    EXPECT_EQ(Flatten(presses(1), Press_Spare), Flatten(kept, Press_Spare));
    presses.Resize(0);
    EXPECT_EQ(presses.Count(), 0);
}

// The sign of a touch limit is its mode: above -tol automatic, else the user's limit |x|. A cleared
// friction is user-defined.
TEST(LibraryRecordsFriction, TouchLimitModeIsItsSign) {
    Friction cleared;
    Friction_Clear(cleared);
    struct Case {
        double touch;
        bool automatic;
    };
    // Two cases bracket the tolerance: -4.5e-13 is still automatic and -4.5341508325691393e-13 no
    // longer is, so tol lies above the first magnitude and at most at the second. Zero and tiny
    // negatives such as -1e-14 therefore count as automatic, while -0.2 means a user limit of 0.2.
    const Case cases[] = {
        {cleared.TouchLimit, false},      {-1e-14, true}, {-1e-12, false}, {0.0, true}, {0.2, true},
        {-4.5341508325691393e-13, false}, {-0.2, false},  {-4.5e-13, true}};
    for (const Case& c : cases) EXPECT_EQ(Friction_Touch_Limit_Automatic(c.touch), c.automatic) << c.touch;
}

} // namespace
