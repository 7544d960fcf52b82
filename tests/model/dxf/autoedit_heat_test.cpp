// The number of heat-transfer elements of a die: the defaults of both dialogs, when OK demands the
// number and how a typed number is stored.
#include "model/dxf/autoedit_heat.h"
#include "tests/model/autoedit_fixture.h"

#include <cstdint>

namespace {

using namespace autoedit_fixture;

TEST(AutoEdit_Heat_Count_Test, DefaultsOfBothRules) {
    const struct {
        const char* Name;
        const AutoEdit_Heat_Rule& Rule;
        double V, Vd;
        std::int32_t K, N, M;
    } cases[] = {
        {"plain, equal volumes", AUTOEDIT_HEAT_RULE_2D, 100, 100, 1000, 1500, 150},
        {"heat, a quarter", AUTOEDIT_HEAT_RULE_3D, 400, 100, 8000, 2000, 400},
        {"negative reference", AUTOEDIT_HEAT_RULE_3D, 400, 100, -8000, 2000, 400},
        {"plain, tiny die", AUTOEDIT_HEAT_RULE_2D, 100, 1e-3, 1000, 500, 50},
        {"plain, huge die", AUTOEDIT_HEAT_RULE_2D, 100, 1e6, 1000, 5000, 500},
        {"heat, tiny die", AUTOEDIT_HEAT_RULE_3D, 100, 1e-3, 1000, 1000, 200},
        {"heat, huge die", AUTOEDIT_HEAT_RULE_3D, 100, 1e9, 1000, 100000, 20000},
        {"plain, rounding half up", AUTOEDIT_HEAT_RULE_2D, 3, 1, 1001, 501, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::int32_t n = 0, m = 0;
        ASSERT_TRUE(AutoEdit_Heat_Count(c.Rule, c.V, c.Vd, c.K, n, m));
        EXPECT_EQ(n, c.N);
        EXPECT_EQ(m, c.M);
    }
    std::int32_t n = -7, m = -7;
    EXPECT_FALSE(AutoEdit_Heat_Count(AUTOEDIT_HEAT_RULE_2D, 0, 100, 1000, n, m)); // no workpiece volume
    EXPECT_FALSE(AutoEdit_Heat_Count(AUTOEDIT_HEAT_RULE_2D, 100, 0, 1000, n, m));
    EXPECT_EQ(n, -7);
}

class AutoEdit_Heat_Test : public AutoEdit_Project {};

TEST_F(AutoEdit_Heat_Test, PlainDefaultWritesTheWorkProfileOfADieOnly) {
    std::int32_t n = 0;
    Model& w = Open(AUTOEDIT_DOC_UPPER_DIE); // die area 100 = the workpiece's, reference 1000
    ASSERT_TRUE(AutoEdit_Default_Elements(AUTOEDIT_DOC_UPPER_DIE, n));
    EXPECT_EQ(n, 1500);
    EXPECT_EQ(Model_nHeatElem(w), 1500);
    EXPECT_EQ(Model_nHeatSub(w), 150);
    EXPECT_EQ(w.Grid_Aux[1], 1500);               // the simulation files' element count
    EXPECT_EQ(Model_nHeatElem(PRJ_UDIE(1)), 100); // the project die waits for OK

    Model& l = Open(AUTOEDIT_DOC_LOWER_DIE); // four times the workpiece: the upper limits
    ASSERT_TRUE(AutoEdit_Default_Elements(AUTOEDIT_DOC_LOWER_DIE, n));
    EXPECT_EQ(Model_nHeatElem(l), 5000);
    EXPECT_EQ(Model_nHeatSub(l), 500);

    // Every other item does nothing: a workpiece, a workspace model, the symmetry item.
    for (std::int32_t doc : {AUTOEDIT_DOC_WORKPIECE, AUTOEDIT_DOC_WORKSPACE, AUTOEDIT_DOC_SYMMETRY}) {
        SCOPED_TRACE(doc);
        Model& o = Open(doc == AUTOEDIT_DOC_SYMMETRY ? AUTOEDIT_DOC_WORKPIECE : doc);
        n = -1;
        EXPECT_FALSE(AutoEdit_Default_Elements(doc, n));
        EXPECT_EQ(n, -1);
        EXPECT_EQ(Model_nHeatElem(o), 100);
    }
}

TEST_F(AutoEdit_Heat_Test, NoDefaultWithoutAStageOrAWorkpiece) {
    std::int32_t n = 0;
    Model& w = Open(AUTOEDIT_DOC_UPPER_DIE);
    PRJ.Zaveduv(1).Number_Of_Elements = -1000; // the magnitude counts
    EXPECT_TRUE(AutoEdit_Default_Elements(AUTOEDIT_DOC_UPPER_DIE, n));
    EXPECT_EQ(n, 1500);
    PRJ.Zaveduv(1).Number_Of_Elements = INT32_MIN; // no magnitude that fits: the largest, then the limit
    EXPECT_TRUE(AutoEdit_Default_Elements(AUTOEDIT_DOC_UPPER_DIE, n));
    EXPECT_EQ(n, 5000);
    PRJ.Tree_Item.Ordinal(3) = 2; // the stage names a forming condition that does not exist
    EXPECT_FALSE(AutoEdit_Default_Elements(AUTOEDIT_DOC_UPPER_DIE, n));
    PRJ.Tree_Item.Ordinal(3) = 1;
    PRJ_WPCS(1).Volume = 0;
    Model_nHeatElem(w) = 3;
    EXPECT_FALSE(AutoEdit_Default_Elements(AUTOEDIT_DOC_UPPER_DIE, n));
    EXPECT_EQ(Model_nHeatElem(w), 3);
}

TEST_F(AutoEdit_Heat_Test, HeatDialogDefaultThenCancelRestoresTheDie) {
    Model& die = PRJ_LDIE(1); // a quarter of four workpieces' volume
    PRJ_WPCS(1).Volume = 1600;
    PRJ.Zaveduv(1).Number_Of_Elements = 8000;
    Model_nHeatElem(die) = -1234;
    Model_nHeatSub(die) = 77;
    AutoEdit_Heat_Keep(AUTOEDIT_DOC_LOWER_DIE);
    std::int32_t n = 0;
    ASSERT_TRUE(AutoEdit_Heat_Default_Elements(AUTOEDIT_DOC_LOWER_DIE, n));
    EXPECT_EQ(n, 2000);
    EXPECT_EQ(Model_nHeatElem(die), 2000); // written at once
    EXPECT_EQ(Model_nHeatSub(die), 400);
    AutoEdit_Heat_Cancel(AUTOEDIT_DOC_LOWER_DIE);
    EXPECT_EQ(Model_nHeatElem(die), -1234);
    EXPECT_EQ(Model_nHeatSub(die), 77);

    // OK keeps what Default wrote.
    PRJ.Info.Type = 0;
    PRJ.Info.Problem = 3;
    AutoEdit_Heat_Keep(AUTOEDIT_DOC_LOWER_DIE);
    ASSERT_TRUE(AutoEdit_Heat_Default_Elements(AUTOEDIT_DOC_LOWER_DIE, n));
    EXPECT_TRUE(AutoEdit_Heat_Apply(AUTOEDIT_DOC_LOWER_DIE, "2000"));
    AutoEdit_Heat_Cancel(AUTOEDIT_DOC_LOWER_DIE); // nothing kept any more
    EXPECT_EQ(Model_nHeatElem(die), 2000);
    EXPECT_EQ(Model_nHeatSub(die), 400);

    // The symmetry item and a workpiece have no die: nothing happens, OK closes.
    EXPECT_FALSE(AutoEdit_Heat_Default_Elements(AUTOEDIT_DOC_SYMMETRY, n));
    EXPECT_FALSE(AutoEdit_Heat_Default_Elements(AUTOEDIT_DOC_WORKPIECE, n));
    EXPECT_TRUE(AutoEdit_Heat_Apply(AUTOEDIT_DOC_WORKPIECE, ""));
}

TEST_F(AutoEdit_Heat_Test, WhenTheNumberIsRequiredAndHowItIsStored) {
    const struct {
        std::int32_t Type, Problem;
        bool Required;
    } rules[] = {{2, 1, false}, {2, 2, true}, {-2, 2, true}, {0, 2, false}, {0, 3, true}, {0x10002, 2, true}};
    for (const auto& r : rules) {
        SCOPED_TRACE(testing::Message() << r.Type << " " << r.Problem);
        PRJ.Info.Type = r.Type;
        PRJ.Info.Problem = r.Problem;
        EXPECT_EQ(AutoEdit_Heat_Required(), r.Required);
    }

    PRJ.Info.Type = 2;
    PRJ.Info.Problem = 2;
    const struct {
        std::int32_t Stored;
        const char* Text;
        bool Ok;
        std::int32_t After;
    } cases[] = {
        {1500, "1500", true, 1500},    // the default confirmed
        {1500, " 1200 ", true, -1200}, // another value: negative
        {-1500, "-1500", true, 1500},  // a typed count confirmed unchanged
        {1500, "", false, 1500},       // empty: refused
        {1500, "many", false, 1500},   // not a number: refused, not read as 0
        {1500, "1,500", false, 1500},
        {1500, "-2147483648", true, -2147483647}, // no positive twin: the largest count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        rec_.Clear();
        Model m;
        Model_nHeatElem(m) = c.Stored;
        EXPECT_EQ(AutoEdit_Read_Heat_Elements(c.Text, m), c.Ok);
        EXPECT_EQ(Model_nHeatElem(m), c.After);
        EXPECT_EQ(rec_.Boxes.size(), c.Ok ? 0u : 1u);
    }
    PRJ.Info.Problem = 1;
    Model m;
    Model_nHeatElem(m) = 5;
    EXPECT_TRUE(AutoEdit_Read_Heat_Elements("", m)); // not required: untouched
    EXPECT_EQ(Model_nHeatElem(m), 5);
}

} // namespace
