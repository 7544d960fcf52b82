#include "q2dsrf_fields_fixture.h"

#include "post/q2dsrf_scalars.h"

#include <cmath>

namespace {

double Q2D_Scalar_Hardness(double x) { return 84.9 * std::pow(x, 0.4) + 120.8; }

struct Q2D_Scalar_Case {
    const char* Name;
    Q2D_Field_Reader Reader;
    bool Porous; // NQ section, else N
    int Section;
    std::vector<double> Shown; // of the section (-0.5, 0, 1, 2.5)
    double Min, Max;           // body range
    double Legend_Min, Legend_Max;
};

} // namespace

// The one-value readers against values computed here, from the section (-0.5, 0, 1, 2.5) and RANGES
// pair p = (-p, 10 p): the effective strain is never below 0 and its range starts at 0; hardness
// is 84.9 x^0.4 + 120.8 with a negative strain taken as 0 (120.8, not NaN); pressure and damage take
// their RANGES pairs, the porous values the body's own range.
TEST_F(Q2DSRF_Fields_Test, OneValueReadersAgainstComputedValues) {
    const double h1 = Q2D_Scalar_Hardness(1), h25 = Q2D_Scalar_Hardness(2.5);
    const Q2D_Scalar_Case cases[] = {
        {"effective strain", Q2DSRF_Read_Effective_Strain, false, 18, {0, 0, 1, 2.5}, 0, 2.5, 0, 10},
        {"hardness",
         Q2DSRF_Read_Hardness,
         false,
         18,
         {120.8, 120.8, h1, h25},
         120.8,
         h25,
         120.8,
         Q2D_Scalar_Hardness(10)},
        {"pressure", Q2DSRF_Read_Pressure, false, 15, {-0.5, 0, 1, 2.5}, -0.5, 2.5, -2, 20},
        {"damage", Q2DSRF_Read_Damage, false, 12, {-0.5, 0, 1, 2.5}, -0.5, 2.5, -3, 30},
        {"relative density", Q2DSRF_Read_Relative_Density, true, 11, {-0.5, 0, 1, 2.5}, -0.5, 2.5, -0.5, 2.5},
        {"volumetric strain rate",
         Q2DSRF_Read_Volumetric_Strain_Rate,
         true,
         12,
         {-0.5, 0, 1, 2.5},
         -0.5,
         2.5,
         -0.5,
         2.5},
        {"volumetric strain",
         Q2DSRF_Read_Volumetric_Strain,
         true,
         13,
         {-0.5, 0, 1, 2.5},
         -0.5,
         2.5,
         -0.5,
         2.5},
        {"crack possibility",
         Q2DSRF_Read_Crack_Possibility,
         true,
         14,
         {-0.5, 0, 1, 2.5},
         -0.5,
         2.5,
         -0.5,
         2.5},
    };
    for (const Q2D_Scalar_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Fields_Step step;
        step.NUMNP = 4;
        (c.Porous ? step.NQ : step.N)[c.Section] = {-0.5, 0, 1, 2.5};
        Load(step, c.Name);
        PST.Time = -1;
        Scoped_Hook_Recorder hooks;
        c.Reader(unit, 1, 1);
        const Model& body = PST.WPCS(2);
        EXPECT_EQ(body.R1.nVal, 4);
        EXPECT_EQ(body.R2.nVal, 0);
        const std::vector<double> shown = Q2D_Fields_Values(body, 4);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], c.Shown[i], 1e-12) << "node " << i + 1;
        EXPECT_NEAR(body.Value_Min, c.Min, 1e-12);
        EXPECT_NEAR(body.Value_Max, c.Max, 1e-12);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_NEAR(PST.WPCS(k).Range_Min, c.Legend_Min, 1e-12) << "body " << k;
            EXPECT_NEAR(PST.WPCS(k).Range_Max, c.Legend_Max, 1e-12) << "body " << k;
        }
        EXPECT_EQ(PST.Time, 2.5);
        Q2D_Fields_Expect_Box(hooks, nullptr);
    }
    // Hardness of a strain of 0 and of 1, and the effective strain of b = 2 as it stands.
    EXPECT_NEAR(Q2D_Scalar_Hardness(1), 205.7, 1e-12);
    Q2D_Fields_Step step;
    step.NUMNP = 2;
    step.N[18] = {-0.5, 5, 0.25, 7};
    Load(step, "b2");
    Q2DSRF_Read_Effective_Strain(unit, 2, 1);
    EXPECT_EQ(Q2D_Fields_Values(PST.WPCS(2), 2), (std::vector<double>{0, 0.25}));
    Q2DSRF_Read_Effective_Strain(unit, 2, 2);
    EXPECT_EQ(Q2D_Fields_Values(PST.WPCS(2), 2), (std::vector<double>{5, 7}));
    EXPECT_EQ(PST.WPCS(2).Value_Min, 0.0) << "the range of an effective strain starts at 0";
}

// The readers of variables the file holds nothing of, and the clear reader: zeros with the legend
// 0 .. 0; minimum distance keeps the valued-node count, the clear reader empties it also while the
// Mother Ring is shown. Every one sets the step time.
TEST_F(Q2DSRF_Fields_Test, ZeroFieldsAndTheClearReader) {
    Q2D_Fields_Step step;
    step.NUMNP = 3;
    Load(step);
    Model& body = PST.WPCS(2);
    for (Q2D_Field_Reader reader : {Q2DSRF_Read_Microstructure, Q2DSRF_Read_Minimum_Distance}) {
        Q2D_Fields_Stale(body, 9, 7.0);
        body.R1.nVal = 3;
        PST.WPCS(1).Range_Min = PST.WPCS(1).Range_Max = 7.0;
        PST.Time = -1;
        reader(unit, 1, 1);
        EXPECT_EQ(body.R1.nVal, 3);
        EXPECT_EQ(Q2D_Fields_Values(body, 3), (std::vector<double>{0, 0, 0}));
        EXPECT_EQ(body.Value_Min, 0.0);
        EXPECT_EQ(body.Value_Max, 0.0);
        EXPECT_EQ(PST.WPCS(1).Range_Min, 0.0);
        EXPECT_EQ(PST.WPCS(1).Range_Max, 0.0);
        EXPECT_EQ(PST.Time, 2.5);
    }
    PST.Mirror.On = Model_Word(1, 0);
    PST.Mirror.WPCS = Model_Word(0, 1);
    for (std::int32_t ring : {1, 0}) {
        SCOPED_TRACE(ring);
        Q2D_Fields_Stale(body, 3, 7.0);
        PST.Ring_Switch = ring;
        PST.Time = -1;
        Q2DSRF_Clear_Field(unit);
        EXPECT_EQ(body.R1.nVal, 0);
        EXPECT_EQ(body.R2.nVal, 0);
        EXPECT_EQ(PST.Time, 2.5);
        EXPECT_EQ(body.R1.Val1.Count(), ring == 1 ? 3 : 18) << "room for the mirror copy";
    }
}

namespace {

struct Q2D_Scalar_Hostile_Case {
    const char* Name;
    Q2D_Field_Reader Reader;
    bool Porous;
    int Section;
    std::vector<double> Reals; // the section as written
    std::int32_t Record;       // record-table word written over: 0 the placed one, -1 record 0
    bool NQ_Table;
    const char* Box;
};

} // namespace

// Sections that cannot give the field leave nothing of an earlier one and no step time: a short
// section (the box once per file, nothing read past it), an empty one (silent, except for the
// effective strain the strain and hardness fields need), a section or NQ table outside the file.
TEST_F(Q2DSRF_Fields_Test, ScalarSectionsThatCannotGiveTheField) {
    const Q2D_Scalar_Hostile_Case cases[] = {
        {"short pressure", Q2DSRF_Read_Pressure, false, 15, {1}, 0, true, "N(16) - N(15) < NUMNP"},
        {"short damage", Q2DSRF_Read_Damage, false, 12, {1}, 0, true, "N(13) - N(12) < NUMNP"},
        {"short effective strain",
         Q2DSRF_Read_Effective_Strain,
         false,
         18,
         {1},
         0,
         true,
         "N(19) - N(18) < NUMNP"},
        {"short hardness", Q2DSRF_Read_Hardness, false, 18, {1}, 0, true, "N(19) - N(18) < NUMNP"},
        {"short relative density",
         Q2DSRF_Read_Relative_Density,
         true,
         11,
         {1},
         0,
         true,
         "NQ(12) - NQ(11) < NUMNP"},
        {"short crack possibility",
         Q2DSRF_Read_Crack_Possibility,
         true,
         14,
         {1},
         0,
         true,
         "NQ(15) - NQ(14) < NUMNP"},
        {"empty pressure", Q2DSRF_Read_Pressure, false, 15, {}, 0, true, nullptr},
        {"empty volumetric strain", Q2DSRF_Read_Volumetric_Strain, true, 13, {}, 0, true, nullptr},
        {"empty effective strain",
         Q2DSRF_Read_Effective_Strain,
         false,
         18,
         {},
         0,
         true,
         "N(19) - N(18) < NUMNP"},
        {"empty hardness", Q2DSRF_Read_Hardness, false, 18, {}, 0, true, "N(19) - N(18) < NUMNP"},
        {"damage past the end", Q2DSRF_Read_Damage, false, 12, {1, 2}, 9000, true, nullptr},
        {"effective strain at record 0", Q2DSRF_Read_Effective_Strain, false, 18, {1, 2}, -1, true, nullptr},
        {"no NQ table", Q2DSRF_Read_Relative_Density, true, 11, {1, 2}, 0, false, nullptr},
    };
    for (const Q2D_Scalar_Hostile_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Fields_Step step;
        step.NUMNP = 2;
        step.NQ_Table = c.NQ_Table;
        (c.Porous ? step.NQ : step.N)[c.Section] = c.Reals;
        (c.Porous ? step.NQ : step.N)[c.Section + 1] = {99, 99}; // what a read past would show
        if (c.Record != 0) step.Table[(c.Porous ? 150 : 100) + c.Section] = c.Record < 0 ? 0 : c.Record;
        Load(step, c.Name);
        Q2D_Fields_Stale(PST.WPCS(2), 6, 7.0);
        Scoped_Hook_Recorder hooks;
        for (int pass = 0; pass < 2; ++pass) {
            c.Reader(unit, 1, 1);
            Q2D_Fields_Expect_Refused(PST.WPCS(2), 2);
            EXPECT_EQ(PST.Time, -1);
        }
        Q2D_Fields_Expect_Box(hooks, c.Box);
    }
}

// A step of no nodes: the range 0 .. 0 and no step time; no workpiece body: nothing happens.
TEST_F(Q2DSRF_Fields_Test, NoNodesOrNoBody) {
    Q2D_Fields_Step step;
    step.N[15] = {1, 2};
    Load(step);
    Q2D_Fields_Stale(PST.WPCS(2), 3, 7.0);
    Q2DSRF_Read_Pressure(unit, 1, 1);
    EXPECT_EQ(PST.WPCS(2).R1.nVal, 0);
    EXPECT_EQ(PST.WPCS(2).Value_Min, 0.0);
    EXPECT_EQ(PST.WPCS(2).Value_Max, 0.0);
    EXPECT_EQ(PST.Time, -1);
    unit.Head.NUMNP = -4; // a negative node count from the file: no values
    Q2D_Fields_Stale(PST.WPCS(2), 3, 7.0);
    Q2DSRF_Read_Pressure(unit, 1, 1);
    EXPECT_EQ(PST.WPCS(2).R1.nVal, 0);
    EXPECT_EQ(PST.WPCS(2).Value_Max, 0.0);
    EXPECT_EQ(PST.Time, -1);
    PST_Resize_WPCS(PST.WPCS, 0);
    Q2DSRF_Clear_Field(unit);
    Q2DSRF_Read_Hardness(unit, 1, 1);
    EXPECT_EQ(PST.Time, -1);
}
