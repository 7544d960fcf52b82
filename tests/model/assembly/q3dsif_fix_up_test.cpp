#include "model/assembly/q3dsif_fix_up.h"
#include "model/records/process_settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void Set_Press(Q3DSIF_Surface& s, std::int32_t kind, std::int32_t rows, std::vector<double> speeds) {
    s.Press_Kind = kind;
    s.nPress_Row = rows;
    s.Press_Col[1].Alloc(static_cast<int>(speeds.size()));
    for (int k = 1; k <= static_cast<int>(speeds.size()); ++k) s.Press_Col[1](k) = speeds[k - 1];
    for (int j = 0; j < 6; ++j) s.Ref[j] = s.Model_Ref[j] = j + 1.0;
}

TEST(Q3DSIF_Fix_Up, references_stay_only_on_moving_presses) {
    struct Case {
        std::int32_t kind;
        std::int32_t rows;
        std::vector<double> speeds;
        bool kept;
    };
    const Case cases[] = {
        {3, 1, {}, true},
        {4, 1, {}, true},
        {1, 1, {0.0}, false},
        {1, 1, {0.002}, true},
        {2, 2, {0.0, -0.5}, true},
        {2, 1, {0.0, -0.5}, false},  // only the rows the table counts
        {-2, -2, {0.0, 0.01}, true}, // kind -2 by the magnitude of its row count
        {102, 1, {0.0005}, false},
        {102, 1, {0.0015}, true},
        {12, 1, {1.0}, false},
        {0, 0, {}, false},
        {2, 5, {0.0}, false}, // a row count beyond the column looks only at the rows held
        {2, 3, {0.0, 0.0005, -0.002}, true},
        {2, 3, {0.0, 0.001, -0.001}, false}, // exactly the threshold is no motion
        {1, 0, {1.0}, false},                // kind 1 without rows
        {-2, -3, {0.0, 0.0, 0.5}, true},     // all three rows of kind -2 are scanned
        {2, -2, {0.0, 0.5}, false},          // kinds 1, 2 and 102 have no rows below a count of 1
        {102, -1, {0.5}, false},
        {1, -1, {0.5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " rows " << c.rows);
        PM3D.SIF = PM3D_SIF{};
        PM3D.SIF.nDie = -1; // a run with flash
        PM3D.SIF.Die_Data.Alloc(1);
        PM3D.SIF.nSymm = 1;
        PM3D.SIF.Symmetry_Data.Alloc(1);
        Set_Press(PM3D.SIF.Die_Data(1), c.kind, c.rows, c.speeds);
        Set_Press(PM3D.SIF.Symmetry_Data(1), c.kind, c.rows, c.speeds);
        Q3DSIF_Fix_Up();
        const Q3DSIF_Surface* die = &PM3D.SIF.Die_Data(1);
        const Q3DSIF_Surface* plane = &PM3D.SIF.Symmetry_Data(1);
        for (const Q3DSIF_Surface* s : {die, plane}) {
            EXPECT_EQ(s->Ref[5], c.kept ? 6.0 : 0.0);
            EXPECT_EQ(s->Model_Ref[0], c.kept ? 1.0 : 0.0);
        }
    }
    PM3D.SIF = PM3D_SIF{};
}

TEST(Q3DSIF_Fix_Up, counts_beyond_the_lists_touch_nothing_else) {
    PM3D.SIF = PM3D_SIF{};
    PM3D.SIF.nDie = 3;
    PM3D.SIF.Die_Data.Alloc(1);
    PM3D.SIF.nSymm = 2;
    Q3DSIF_Fix_Up();
    EXPECT_EQ(PM3D.SIF.Die_Data(1).Ref[0], 0.0);
    PM3D.SIF = PM3D_SIF{};
}

} // namespace
