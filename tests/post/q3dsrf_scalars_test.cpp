#include "post/q3dsrf_scalars.h"

#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

void Scalars_Test_Reset(int bodies) {
    PST_Reset(PST);
    PST_Resize_WPCS(PST.WPCS, bodies);
}

// Fills both value lists of a body with a marker, so that what a reader leaves shows.
void Scalars_Test_Stale(Model& body, int n, double v) {
    body.R1.Val1.Resize(n);
    body.R1.Val2.Resize(n);
    std::fill(body.R1.Val1.begin(), body.R1.Val1.end(), v);
    std::fill(body.R1.Val2.begin(), body.R1.Val2.end(), v);
    body.Value_Min = body.Value_Max = v;
}

} // namespace

TEST(Q3DSRF_Scalars_Hardness, FromTheEffectiveStrain) {
    EXPECT_DOUBLE_EQ(Q3DSRF_Hardness(0.0), 120.8);
    EXPECT_NEAR(Q3DSRF_Hardness(1.0), 205.7, 1e-12);
    EXPECT_DOUBLE_EQ(Q3DSRF_Hardness(-0.5), 120.8);
    EXPECT_NEAR(Q3DSRF_Hardness(2.0), 84.9 * std::pow(2.0, 0.4) + 120.8, 1e-12);
}

// Mother Ring hardness: element strains averaged to the nodes; a node of no element shows h(0); node
// numbers outside the mesh (0 marks an incomplete element) add nothing.
TEST(Q3DSRF_Scalars_Hardness, RingAveragesElementsToNodes) {
    // Four hexahedra sharing node 1; node 10 belongs to none; element 4 names node 0 and node 99.
    const std::vector<std::int32_t> poly = {
        1, 2, 3,  4, 5, 6, 7, 8, //
        1, 2, 3,  4, 5, 6, 7, 9, //
        1, 2, 2,  2, 2, 2, 2, 2, //
        1, 0, 99, 3, 3, 3, 3, 3, //
    };
    const double strain[4] = {0.2, 0.4, 0.6, 1.0};
    double val[10], weight[10];
    const Q3DSRF_Value_Range range = Q3DSRF_Ring_Hardness(strain, poly.data(), 4, 10, val, weight);
    EXPECT_NEAR(val[0], Q3DSRF_Hardness(0.55), 1e-12);
    EXPECT_DOUBLE_EQ(weight[0], 4.0);
    EXPECT_NEAR(val[7], Q3DSRF_Hardness(0.2), 1e-12);
    EXPECT_NEAR(val[8], Q3DSRF_Hardness(0.4), 1e-12);
    EXPECT_DOUBLE_EQ(val[9], 120.8);
    EXPECT_DOUBLE_EQ(weight[9], 0.0);
    EXPECT_DOUBLE_EQ(range.Min, 120.8);
    EXPECT_NEAR(range.Max, Q3DSRF_Hardness((0.2 + 0.4 + 5 * 1.0) / 7),
                1e-12); // node 3, five times in element 4
}

TEST(Q3DSRF_Scalars_Frame, StridedCounts) {
    EXPECT_EQ(Q3DSRF_Strided_Count(5, 1, 1), 5);
    EXPECT_EQ(Q3DSRF_Strided_Count(5, 7, 7), 35);
    EXPECT_EQ(Q3DSRF_Strided_Count(5, 7, 2), 30);
    EXPECT_EQ(Q3DSRF_Strided_Count(0, 1, 1), 0);
    EXPECT_EQ(Q3DSRF_Strided_Count(5, 0, 1), -1);
    EXPECT_EQ(Q3DSRF_Strided_Count(5, 3, 4), -1);
    EXPECT_EQ(Q3DSRF_Strided_Count(5, 3, 0), -1);
}

// The variables without data and the readers with the Mother Ring switch on show zeros over the
// mesh shown; the legend ranges go to every workpiece body (damage: pair 3 of the range table).
TEST(Q3DSRF_Scalars_Readers, ZerosWithoutDataAndOnTheMotherRing) {
    using Reader = void (*)(Q3DSRF_Unit&, std::int32_t&, std::int32_t&);
    struct Case {
        const char* Name;
        Reader Read;
        int Ring;
        int Zeroed; // values cleared
        double Legend_Min, Legend_Max;
    };
    const Case cases[] = {
        {"microstructure", Q3DSRF_Read_Microstructure, 0, 4, 0, 0},
        {"microstructure, Mother Ring", Q3DSRF_Read_Microstructure, 1, 3 * 3, 0, 0},
        {"die wear", Q3DSRF_Read_Die_Wear, 0, 3 * 4, 0, 0},
        {"die wear, Mother Ring", Q3DSRF_Read_Die_Wear, 1, 3 * 3, 0, 0},
        {"minimum distance", Q3DSRF_Read_Minimum_Distance, 0, 3 * 4, 0, 0},
        {"minimum distance, Mother Ring", Q3DSRF_Read_Minimum_Distance, 1, 3 * 3, 0, 0},
        {"damage, Mother Ring", Q3DSRF_Read_Damage, 1, 3 * 3, 0.5, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scalars_Test_Reset(3);
        PST.Ring_Switch = c.Ring;
        Model& body = PST.WPCS(3);
        Scalars_Test_Stale(body, 48, 7.0);
        for (int b = 1; b <= 3; ++b) PST.WPCS(b).Range_Max = 9.0;
        Q3DSRF_Unit unit;
        unit.Head.NUMNP = 4;
        unit.Head.NUMNPRING = 3;
        unit.Head.Header[1] = 1.5;
        unit.Range_Table[5] = 0.5;
        unit.Range_Table[6] = 0.75;
        std::int32_t s = 1, comp = 1;
        c.Read(unit, s, comp);
        for (int i = 1; i <= c.Zeroed; ++i) EXPECT_DOUBLE_EQ(body.R1.Val1(i), 0.0) << "value " << i;
        EXPECT_DOUBLE_EQ(body.R1.Val1(c.Zeroed + 1), 7.0);
        EXPECT_DOUBLE_EQ(body.Value_Min, 0.0);
        EXPECT_DOUBLE_EQ(body.Value_Max, 0.0);
        for (int b = 1; b <= 3; ++b) {
            EXPECT_DOUBLE_EQ(PST.WPCS(b).Range_Min, c.Legend_Min);
            EXPECT_DOUBLE_EQ(PST.WPCS(b).Range_Max, c.Legend_Max);
        }
        EXPECT_DOUBLE_EQ(PST.Time, 1.5);
    }
}

// The porous values are not shown on the Mother Ring mesh: the body stays as it is. With the mirror
// display on, the frame sizes the lists for the copies.
TEST(Q3DSRF_Scalars_Readers, PorousLeavesTheRingBodyAndFrameSizesForCopies) {
    Scalars_Test_Reset(1);
    PST.Ring_Switch = 1;
    Model& body = PST.WPCS(1);
    Scalars_Test_Stale(body, 6, 7.0);
    body.R1.nVal = 2;
    Q3DSRF_Unit unit;
    unit.Head.NUMNP = 4;
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Crack_Possibility(unit, s, c);
    Q3DSRF_Read_Relative_Density(unit, s, c);
    EXPECT_EQ(body.R1.nVal, 2);
    EXPECT_EQ(body.R1.Val1.Count(), 6);
    EXPECT_DOUBLE_EQ(body.R1.Val1(1), 7.0);

    PST.Mirror.On = 1;
    PST.Mirror.WPCS = Model_Word(0, 4);
    Model* begun = Q3DSRF_Begin_Field(5);
    ASSERT_EQ(begun, &body);
    EXPECT_EQ(body.R1.nVal, 5);
    EXPECT_EQ(body.R2.nVal, 0);
    EXPECT_EQ(body.R1.Val1.Count(), 60);
    EXPECT_EQ(body.R1.Val2.Count(), 60);
    EXPECT_DOUBLE_EQ(body.R1.Val1(6), 7.0); // contents kept

    // No workpiece body: nothing to write.
    Scalars_Test_Reset(0);
    EXPECT_EQ(Q3DSRF_Begin_Field(5), nullptr);
    Q3DSRF_Read_Damage(unit, s, c);
    EXPECT_EQ(PST.nWPCS, 0);
}
