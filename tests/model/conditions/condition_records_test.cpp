#include "model/conditions/condition_item_labels.h"
#include "model/conditions/condition_record_copies.h"
#include "model/conditions/die_type_item_label.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/tree/process_tree.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// The ambient values of both phases as one comparable list.
std::vector<double> Ambient_Values(const HeatWPCS& r) {
    return {r.Ambient[0], r.Ambient[1], r.Convection[0], r.Convection[1], r.Radiation[0], r.Radiation[1]};
}

TEST(HeatWPCSDefaults, FillsOnlyWhatIsUnset) {
    struct Case {
        const char* what;
        std::vector<double> before, after; // ambient, convection, radiation of both phases
    };
    const Case cases[] = {
        {"all zero", {0, 0, 0, 0, 0, 0}, {80, 80, 2.95e-6, 2.95e-6, 3.9683e-14, 3.9683e-14}},
        // A typed temperature of 0 or below is a real one once anything else is set.
        {"typed 0 and -20", {0, -20, 1e-5, 0, 0, 0}, {0, -20, 1e-5, 2.95e-6, 3.9683e-14, 3.9683e-14}},
        // Real radiation coefficients lie under the length tolerance: they are kept.
        {"real radiation", {20, 20, 1e-5, 1e-5, 4e-14, 5.67e-14}, {20, 20, 1e-5, 1e-5, 4e-14, 5.67e-14}},
        {"tiny values",
         {20, 20, 1e-13, 0.5e-12, 1e-26, -1},
         {20, 20, 2.95e-6, 0.5e-12, 3.9683e-14, 3.9683e-14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeatWPCS r;
        r.Ambient[0] = c.before[0], r.Ambient[1] = c.before[1];
        r.Convection[0] = c.before[2], r.Convection[1] = c.before[3];
        r.Radiation[0] = c.before[4], r.Radiation[1] = c.before[5];
        HeatWPCS_Defaults(r);
        EXPECT_EQ(Ambient_Values(r), c.after);
    }
}

TEST(HeatWPCSDefaults, TimesStepsAndDivisions) {
    HeatWPCS r;
    const double times[4] = {0, -2, 1e-13, 3.5};
    const std::int32_t steps[4] = {9, 1, 3, 0};
    const std::int32_t divisions[4] = {0, 0, 2, -6};
    for (int k = 0; k < 4; ++k)
        r.PhaseTime[k] = times[k], r.PhaseOn[k] = steps[k], r.PhaseDivision[k] = divisions[k];
    HeatWPCS_Defaults(r);
    EXPECT_EQ(std::vector<double>(r.PhaseTime, r.PhaseTime + 4), (std::vector<double>{1, 1, 1, 3.5}));
    EXPECT_EQ(std::vector<std::int32_t>(r.PhaseOn, r.PhaseOn + 4), (std::vector<std::int32_t>{9, 1, 3, -1}));
    // 9 -> half of 9; 1 -> 0 raised to 1; typed 2 kept; -6 unset, half of -1 is 0, raised to 1.
    EXPECT_EQ(std::vector<std::int32_t>(r.PhaseDivision, r.PhaseDivision + 4),
              (std::vector<std::int32_t>{4, 1, 2, 1}));
    r.PhaseDivision[0] = 5;
    HeatWPCS_Defaults(r);
    EXPECT_EQ(r.PhaseDivision[0], 5);
}

TEST(HeatWPCSRecordCopy, KeepingTheTargetsUnit) {
    HeatWPCS source;
    source.Name.Set("Hot");
    source.FromLibrary = 1;
    source.HeatWPCSModel = 2;
    source.Unit = 2;
    source.Ambient[1] = 25;
    source.Radiation[0] = 4e-14;
    source.PhaseTime[3] = 7;
    source.PhaseOn[2] = 5;
    source.PhaseDivision[1] = 3;
    for (const Unit_Byte mode : {Unit_Byte::Keep, Unit_Byte::Copy}) {
        HeatWPCS target;
        target.Unit = 1;
        HeatWPCS_Record_Copy(source, target, mode);
        EXPECT_EQ(target.Unit, mode == Unit_Byte::Keep ? 1 : 2);
        EXPECT_EQ(target.Name, source.Name);
        EXPECT_EQ(target.FromLibrary, 1);
        EXPECT_EQ(target.HeatWPCSModel, 2);
        EXPECT_EQ(target.Ambient[1], 25);
        EXPECT_EQ(target.Radiation[0], 4e-14);
        EXPECT_EQ(target.PhaseTime[3], 7);
        EXPECT_EQ(target.PhaseOn[2], 5);
        EXPECT_EQ(target.PhaseDivision[1], 3);
    }
}

class FrictionRow : public ::testing::Test {
protected:
    void SetUp() override { Init_Module_WSP(0); }
    void TearDown() override { Init_Module_WSP(0); }
};

TEST_F(FrictionRow, TextsFollowTheModel) {
    struct Case {
        std::int8_t model;
        double u, m;
        const char* name; // given by the user, or null
        const char* row_name;
        const char* note;
        std::int32_t kind;
    };
    const Case cases[] = {
        {1, 0.1, 0, nullptr, "u=0.1", "Coulomb", 70},
        {1, -1.0, -1.0, nullptr, "u=-1", "Coulomb", 70}, // a cleared record
        {0, 0.123456, 0, nullptr, "u=0.12346", "Coulomb", 70},
        {2, 0, 0.3, nullptr, "m=0.3", "Shear", 71},
        {3, 0.1, 0.2, nullptr, "u=infinite", "Sticking", 72},
        {4, 0.1, 0.25, nullptr, "u=0.1, m=0.25", "hybrid", 73},
        {4, 0.1, 0.25, "Oiled", "Oiled", "hybrid", 73}, // the name stays, the kind follows the model
        {2, 0, 0.3, "Oiled", "Oiled", "Shear", 71},
    };
    WSP_List_Record& list = WSP.WSP_List;
    WSP_Resize_List(list, 2);
    list.nList = 2;
    list.Index(2) = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row_name);
        Friction f;
        f.FrictionModel = c.model;
        f.Coulomb = c.u;
        f.ShearFactor = c.m;
        if (c.name != nullptr) f.Name.Set(c.name), f.FromLibrary = 1;
        Friction_Item_Texts(f, 1);
        EXPECT_EQ(list.Name(2).View(), c.row_name);
        EXPECT_EQ(list.Note(2).View(), c.note);
        EXPECT_EQ(list.Type(2).View(), "Friction");
        EXPECT_EQ(list.Kind(2), c.kind);
        EXPECT_EQ(list.Index(2), 9);
        EXPECT_EQ(list.Name(1).View(), ""); // other rows untouched
    }
    Friction f;
    Friction_Item_Texts(f, 2); // no such row
    Friction_Item_Texts(f, -1);
    EXPECT_EQ(list.Kind(1), 0);
}

class DieTypeLabel : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        std::int32_t parent = 0, own = 0;
        PRJ_Tree_Add_Root(parent, own);
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        LIB.TypeDIES = TypeDIES{};
    }
};

// Items composed one after another, as the property commands do: running numbers count the group's
// entries ahead of the item in the whole table, and a composed entry keeps its ordinal.
TEST_F(DieTypeLabel, ValuesRunningNumbersAndNames) {
    struct Case {
        std::int8_t type;
        double k, force;
        const char* name;
        const char* label;
        std::int32_t kind;
    };
    const Case cases[] = {
        {7, 0, 0, nullptr, "Binder1", 96},
        {5, 0, 0, nullptr, "Sliding1", 94}, // does not count for the binders
        {8, 0, 0, nullptr, "Binder2", 97},  // over distance counts with over time
        {5, 0, 0, nullptr, "Sliding2", 94},
        {1, 1500.0, 0, nullptr, "k=1500", 90},
        {4, 0, 2.5, nullptr, "F=2.5", 93},
        {3, 0, 0, nullptr, "Back-Pressure1", 92},
        {2, 0, 0, nullptr, "Back-Pressure2", 91},
        {6, 0, 0, nullptr, "Sticking1", 95},
        {7, 0, 0, "Blank holder", "Blank holder", 96},
        {9, 1, 1, nullptr, "old", 90}, // no die type: the item is left as it was
    };
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int first = t.nItem + 1;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        PRJ_Append_Item(t, PRJ_Label_Text("old"), 90, 30 + i, 0);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const int n = first + i;
        SCOPED_TRACE(c.label);
        LIB.TypeDIES = TypeDIES{};
        LIB.TypeDIES.TypeDIESModel = c.type;
        LIB.TypeDIES.SpringData[0] = c.k;
        LIB.TypeDIES.SpringData[1] = c.force;
        if (c.name != nullptr) LIB.TypeDIES.Name.Set(c.name), LIB.TypeDIES.FromLibrary = 1;
        t.Expanded(n) = 0;
        PRJ_TypeDIES_Label(n - 1);
        EXPECT_EQ(t.Name(n).View(), c.label);
        EXPECT_EQ(t.Kind(n), c.kind);
        EXPECT_EQ(t.Ordinal(n), 30 + i);
        EXPECT_EQ(t.Expanded(n), 1);
    }
    // Composing the first binder again: it does not count itself.
    LIB.TypeDIES = TypeDIES{};
    LIB.TypeDIES.TypeDIESModel = 8;
    PRJ_TypeDIES_Label(first - 1);
    EXPECT_EQ(t.Name(first).View(), "Binder1");
    EXPECT_EQ(t.Kind(first), 97);
    const std::string root(t.Name(1).View());
    PRJ_TypeDIES_Label(t.nItem); // outside the table
    PRJ_TypeDIES_Label(-1);
    EXPECT_EQ(t.Name(1).View(), root);
}

// The friction items' label step: text and kind by the friction model, a user's name whatever the
// model (the kind still follows it), ordinal kept, expanded set.
using FrictionLabel = DieTypeLabel;
TEST_F(FrictionLabel, TextAndKindFollowTheModel) {
    struct Case {
        std::int8_t model;
        double u, m;
        const char* name;
        const char* label;
        std::int32_t kind;
    };
    const Case cases[] = {
        {1, 0.1, 0, nullptr, "u=0.1", 70},         {2, 0, 0.3, nullptr, "m=0.3", 71},
        {3, 0, 0, nullptr, "u=infinite", 72},      {4, 0.1, 0.2, nullptr, "u=0.1, m=0.2", 73},
        {0, 0.25, 0, nullptr, "u=0.25", 70},       {4, 0.1, 0.2, "Dry steel", "Dry steel", 73},
        {2, 0, 0.3, "Dry steel", "Dry steel", 71},
    };
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t n = PRJ_Append_Item(t, PRJ_Label_Text("old"), 70, 4, 0) + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LIB.Friction = Friction{};
        LIB.Friction.FrictionModel = c.model;
        LIB.Friction.Coulomb = c.u;
        LIB.Friction.ShearFactor = c.m;
        if (c.name != nullptr) LIB.Friction.Name.Set(c.name), LIB.Friction.FromLibrary = 1;
        t.Expanded(n) = 0;
        PRJ_Friction_Item_Label(n - 1);
        EXPECT_EQ(t.Name(n).View(), c.label);
        EXPECT_EQ(t.Kind(n), c.kind);
        EXPECT_EQ(t.Ordinal(n), 4);
        EXPECT_EQ(t.Expanded(n), 1);
    }
    LIB.Friction = Friction{};
}

} // namespace
