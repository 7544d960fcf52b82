#include "q2dsrf_die_rows.h"
#include "q2dsrf_vectors_fixture.h"

#include "post/q2dsrf_boundary.h"
#include "post/q2dsrf_wear.h"

#include "base/message_box.h"

#include <cmath>

namespace {

const std::vector<std::array<double, 2>> WEAR_SQUARE = {{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}};

// A die part of kind 3 with wear points and their wear in its rows (count at integer word 26, points
// from real 2200, wear from real 2400, positions from 0).
Q2D_Die_Row Wear_Row(bool upper, const std::vector<std::array<double, 2>>& points,
                     const std::vector<double>& wear) {
    Q2D_Die_Row row;
    row.Upper = upper;
    row.Words[26] = static_cast<std::int32_t>(points.size());
    for (std::size_t j = 0; j < points.size(); ++j) {
        row.Reals[2200 + 2 * static_cast<int>(j)] = points[j][0];
        row.Reals[2201 + 2 * static_cast<int>(j)] = points[j][1];
        if (j < wear.size()) row.Reals[2400 + static_cast<int>(j)] = wear[j];
    }
    return row;
}

// The die tables of the rows (and the unused last row), rows of r_len reals and i_len integers.
void Wear_Tables(Q2dvec_Step& st, const std::vector<Q2D_Die_Row>& rows, int r_len = 2500, int i_len = 30) {
    Q2D_Die_Tables t = Q2D_Die_Make_Tables(rows, r_len, i_len);
    st.Die_Reals = std::move(t.R);
    st.Die_Ints = std::move(t.I);
    st.Body_Count = t.n;
}

// Die bodies built in place of the die-model builder's.
void Wear_Bodies(std::int32_t upper, std::int32_t lower) {
    PST_Resize_Upper_Die(PST.UDIE, upper);
    PST_Resize_Lower_Die(PST.LDIE, lower);
    for (std::int32_t k = 1; k <= upper; ++k) PST.UDIE(k).V3.nXYZ = 10;
    for (std::int32_t k = 1; k <= lower; ++k) PST.LDIE(k).V3.nXYZ = 10;
}

const double H = std::sqrt(0.5);

} // namespace

// The normals of wear points taken as a closed outline: a counter-clockwise square's point into the
// square, a repeated point taking the other edge's normal, a spike none.
TEST(Q2DSRF_Wear_Normals, AverageOfTheEdgeNormals) {
    const struct {
        const char* Name;
        std::vector<double> XY;
        std::vector<double> Normals;
    } cases[] = {
        {"square", {0, 0, 1, 0, 1, 1, 0, 1}, {H, H, -H, H, -H, -H, H, -H}},
        {"square, clockwise", {0, 0, 0, 1, 1, 1, 1, 0}, {-H, -H, -H, H, H, H, H, -H}},
        {"a point repeated", {0, 0, 1, 0, 1, 0, 1, 1, 0, 1}, {H, H, 0, 1, -1, 0, -H, -H, H, -H}},
        {"a spike at (1, 0)", {0, 0, 1, 0, 0, 0}, {0, 1, 0, 0, 0, -1}},
        {"one point", {2, 3}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::int64_t np = static_cast<std::int64_t>(c.XY.size() / 2);
        std::vector<double> normals(c.XY.size(), 9.0);
        Q2DSRF_Wear_Normals(c.XY.data(), np, normals.data());
        for (std::size_t j = 0; j < normals.size(); ++j) EXPECT_NEAR(normals[j], c.Normals[j], 1e-15) << j;
    }
}

// Wear points of an upper and a lower die: points as values (x, y, 0), arrows along the outline
// normals scaled by the wear (and the wear as fourth real), each body's range 0 .. its largest wear
// and the legend from the run's wear range. A part of another kind takes no body; a lower die whose
// word 6 is negative still gets its points. With the results in kgf and mm the wear is turned from
// N mm into kgf mm.
TEST_F(Q2dvec_Test, DieWearArrowsAlongTheOutlineNormals) {
    for (std::int32_t unit_system : {2, 1}) {
        SCOPED_TRACE(unit_system == 1 ? "kgf and mm" : "N and mm");
        Q2dvec_Step st;
        st.Unit_System = unit_system;
        Q2D_Die_Row other = Wear_Row(true, {{{5, 5}}}, {50});
        other.Kind = 2;
        const std::vector<double> upper_wear = {1, 2, 3, 9.80665};
        const Q2D_Die_Row upper = Wear_Row(true, WEAR_SQUARE, upper_wear);
        Q2D_Die_Row lower = Wear_Row(false, {{{0, 0}}, {{2, 0}}, {{0, 2}}}, {-1, 0.5, 0.25});
        lower.Words[4] = 4;
        lower.Words[6] = -4;
        Wear_Tables(st, {other, upper, lower});
        Load_Die_Rows(st, "wear");
        Wear_Bodies(1, 1);
        unit.Range_Table[47] = -3;
        unit.Range_Table[48] = 30;
        Scoped_Hook_Recorder recorder;
        Q2DSRF_Die_Wear_Field(unit, 1);
        EXPECT_TRUE(recorder.Boxes.empty());
        const double k = unit_system == 1 ? 0.10197162129779283 : 1.0;

        const Model& u = PST.UDIE(1);
        ASSERT_EQ(u.R1.nVal, 4);
        const double normals[8] = {H, H, -H, H, -H, -H, H, -H};
        for (int p = 0; p < 4; ++p) {
            SCOPED_TRACE("upper point " + std::to_string(p + 1));
            EXPECT_EQ(u.R1.Val1.Data()[3 * p], WEAR_SQUARE[p][0]);
            EXPECT_EQ(u.R1.Val1.Data()[3 * p + 1], WEAR_SQUARE[p][1]);
            EXPECT_EQ(u.R1.Val1.Data()[3 * p + 2], 0.0);
            const double w = upper_wear[p] * k;
            EXPECT_NEAR(u.R1.Val2.Data()[4 * p], normals[2 * p] * w, 1e-12);
            EXPECT_NEAR(u.R1.Val2.Data()[4 * p + 1], normals[2 * p + 1] * w, 1e-12);
            EXPECT_EQ(u.R1.Val2.Data()[4 * p + 2], 0.0);
            EXPECT_NEAR(u.R1.Val2.Data()[4 * p + 3], w, 1e-15);
        }
        if (unit_system == 1) {
            EXPECT_NEAR(u.R1.Val2.Data()[15], 1.0, 1e-15);
        }
        EXPECT_EQ(u.Value_Min, 0.0);
        EXPECT_NEAR(u.Value_Max, 9.80665 * k, 1e-15);
        EXPECT_EQ(u.Range_Min, -3.0); // the run's range as the file gives it
        EXPECT_EQ(u.Range_Max, 30.0);

        const Model& l = PST.LDIE(1);
        ASSERT_EQ(l.R1.nVal, 3);
        // At (0, 0) of the counter-clockwise triangle the normal points into it; a negative wear
        // turns the arrow round but not the range, which starts at 0.
        EXPECT_NEAR(l.R1.Val2.Data()[0], H * -1 * k, 1e-15);
        EXPECT_NEAR(l.R1.Val2.Data()[1], H * -1 * k, 1e-15);
        EXPECT_EQ(l.Value_Min, 0.0);
        EXPECT_NEAR(l.Value_Max, 0.5 * k, 1e-15);
        EXPECT_EQ(PST.nUDIE, 1);
        EXPECT_EQ(PST.nLDIE, 1);
        EXPECT_EQ(PST.Time, 2.5);

        // With c other than 1 the legend stays.
        PST.UDIE(1).Range_Max = 7;
        Q2DSRF_Die_Wear_Field(unit, 0);
        EXPECT_EQ(PST.UDIE(1).Range_Max, 7.0);
        PST_Free_Upper_Die(PST.UDIE);
        PST_Free_Lower_Die(PST.LDIE);
    }
}

// Die rows that lie or that the bodies cannot follow: more than 100 wear points, a negative count or
// points beyond the row show no wear on that body (the box once per file) while the other parts
// still show theirs, rows too short to hold the count none; more parts than die bodies, or none at all, write
// no body that is not there; an upper part whose word 6 is not positive empties its body.
TEST_F(Q2dvec_Test, DieWearBoundedByRowsAndBodies) {
    const auto square = [](std::int32_t side) { return Wear_Row(side == 1, WEAR_SQUARE, {1, 1, 1, 1}); };
    std::vector<std::array<double, 2>> points = WEAR_SQUARE;
    for (int j = 4; j < 101; ++j) points.push_back({{0.01 * j, -1}});
    const Q2D_Die_Row many = Wear_Row(true, points, {});
    Q2D_Die_Row negative = square(1);
    negative.Words[26] = -3;
    Q2D_Die_Row past_row = square(1);
    past_row.Words[26] = 60;
    Q2D_Die_Row emptied = square(1);
    emptied.Build = -1;
    // Integer rows of 20 words hold no count word.
    Q2D_Die_Row bare_upper = square(1), bare_lower = square(2);
    bare_upper.Words.clear();
    bare_lower.Words.clear();
    const struct {
        const char* Name;
        std::vector<Q2D_Die_Row> Parts;
        int R_Len, I_Len;
        std::int32_t Upper, Lower;           // bodies standing
        std::vector<std::int32_t> Points_Up; // nVal of each upper body afterwards
        std::int32_t Points_Low;             // nVal of lower body 1 (when there is one)
        std::int32_t nUDIE, nLDIE;
        const char* Box;
    } cases[] = {
        {"101 wear points",
         {many, square(2)},
         2600,
         30,
         1,
         1,
         {0},
         4,
         1,
         1,
         "Step 7, die body 1: word 26 (101) reaches past the body's data."},
        {"a negative count",
         {negative, square(2)},
         2500,
         30,
         1,
         1,
         {0},
         4,
         1,
         1,
         "Step 7, die body 1: word 26 (-3) reaches past the body's data."},
        {"points beyond the row",
         {square(2), past_row},
         2450,
         30,
         1,
         1,
         {0},
         4,
         1,
         1,
         "Step 7, die body 2: word 26 (60) reaches past the body's data."},
        {"more parts than bodies",
         {square(1), square(1), square(2), square(2)},
         2500,
         30,
         1,
         1,
         {4},
         4,
         1,
         1,
         ""},
        {"no die bodies", {square(1), square(2)}, 2500, 30, 0, 0, {}, 0, 0, 0, ""},
        {"integer rows without the count word", {bare_upper, bare_lower}, 2500, 20, 1, 1, {0}, 0, 1, 1, ""},
        {"upper part emptied", {emptied, square(1)}, 2500, 30, 2, 0, {0, 4}, 0, 2, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2dvec_Step st;
        Wear_Tables(st, c.Parts, c.R_Len, c.I_Len);
        Load_Die_Rows(st, "wear_hostile");
        Wear_Bodies(c.Upper, c.Lower);
        if (PST.UDIE.Count() > 0) PST.UDIE(1).Measure_2 = 5;
        Scoped_Hook_Recorder recorder;
        for (int pass = 0; pass < 2; ++pass) Q2DSRF_Die_Wear_Field(unit, 1);
        EXPECT_EQ(PST.nUDIE, c.nUDIE);
        EXPECT_EQ(PST.nLDIE, c.nLDIE);
        EXPECT_EQ(PST.UDIE.Count(), c.Upper);
        EXPECT_EQ(PST.LDIE.Count(), c.Lower);
        for (std::size_t k = 0; k < c.Points_Up.size(); ++k)
            EXPECT_EQ(PST.UDIE(static_cast<int>(k + 1)).R1.nVal, c.Points_Up[k]) << "upper body " << k + 1;
        if (c.Lower > 0) {
            EXPECT_EQ(PST.LDIE(1).R1.nVal, c.Points_Low);
        }
        if (std::string(c.Name) == "upper part emptied") {
            EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 0);
            EXPECT_EQ(PST.UDIE(1).Measure_2, 0.0);
            EXPECT_EQ(PST.UDIE(1).Kind, MODEL_KIND_2D);
        }
        if (c.Box[0] == 0) {
            EXPECT_TRUE(recorder.Boxes.empty());
        } else {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, c.Box);
            EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
        }
        PST_Free_Upper_Die(PST.UDIE);
        PST_Free_Lower_Die(PST.LDIE);
    }
}

// The reader on steps without wear to show: no die parts, no die tables, tables past the end of the
// file: the die bodies are emptied first and none is left; tables that cannot be read are reported
// once per file, by the die bodies' build.
TEST_F(Q2dvec_Test, DieWearWithoutPartsOrTables) {
    const struct {
        const char* Name;
        std::function<void(Q2dvec_Step&)> Change;
        std::int32_t nUDIE;
        const char* Box;
    } cases[] = {
        {"die count 0", [](Q2dvec_Step& st) { st.Body_Count = 0; }, 0, ""},
        {"no die tables", [](Q2dvec_Step& st) { st.Die_Reals.clear(); }, 0, ""},
        {"real table past the end of the file", [](Q2dvec_Step& st) { st.Table_Words[301] = 100000; }, 0,
         "Step 7: A at record 100000 runs past the end of the file."},
        {"integer table past the end of the file", [](Q2dvec_Step& st) { st.Table_Words[601] = 200000; }, 0,
         "Step 7: B at record 200000 runs past the end of the file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2dvec_Step st;
        Wear_Tables(st, {Wear_Row(true, WEAR_SQUARE, {1, 1, 1, 1})});
        c.Change(st);
        Load_Die_Rows(st, "wear_none");
        Wear_Bodies(1, 0);
        PST.UDIE(1).R1.nVal = 4;
        Scoped_Hook_Recorder recorder;
        for (int pass = 0; pass < 2; ++pass) Q2DSRF_Read_Die_Wear(unit, 1, 1);
        EXPECT_EQ(PST.nUDIE, c.nUDIE);
        EXPECT_EQ(PST.nLDIE, 0);
        EXPECT_EQ(PST.UDIE(1).R1.nVal, 0);
        EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 0);
        if (c.Box[0] == 0) {
            EXPECT_TRUE(recorder.Boxes.empty());
        } else {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, c.Box);
        }
        PST_Free_Upper_Die(PST.UDIE);
    }
}

// The reader as the step read runs it for die wear: the die bodies are built from the step's die rows
// (an upper square of side 10 and a lower one of side 8, four lines each), then every body takes the
// wear points of its row, here at the corners of its outline.
TEST_F(Q2dvec_Test, DieWearOverTheDieBodiesOfTheStep) {
    const auto die = [](bool upper, double y0, double h, double wear) {
        const std::vector<std::array<double, 2>> corners = {
            {{0, y0}}, {{h, y0}}, {{h, y0 + h}}, {{0, y0 + h}}};
        Q2D_Die_Row row = Wear_Row(upper, corners, std::vector<double>(4, wear));
        row.Real.Points = {{{0, y0}}, {{h, y0 + h}}};
        row.Real.Segments = Q2D_Die_Polygon(corners);
        return row;
    };
    Q2dvec_Step st;
    Wear_Tables(st, {die(true, 0, 10, 2), die(false, -20, 8, 3)}, 2500, 300);
    Load_Die_Rows(st, "wear_step");
    PST.Variable = -93;
    Scoped_Hook_Recorder recorder;
    Q2DSRF_Read_Die_Wear(unit, 1, 1);
    EXPECT_TRUE(recorder.Boxes.empty());
    ASSERT_EQ(PST.nUDIE, 1);
    ASSERT_EQ(PST.nLDIE, 1);
    const struct {
        const Model* Body;
        double Wear, Y0;
    } bodies[] = {{&PST.UDIE(1), 2, 0}, {&PST.LDIE(1), 3, -20}};
    for (const auto& b : bodies) {
        const Model& m = *b.Body;
        EXPECT_GE(m.V3.nXYZ, 4); // the die's own outline model
        EXPECT_GT(m.T3.nFace, 0);
        ASSERT_EQ(m.R1.nVal, 4);
        EXPECT_EQ(m.R1.Val1(2), b.Y0); // point 1 at (0, y0)
        // Corner 1 of a counter-clockwise square: the arrow points inward, as long as the wear.
        EXPECT_NEAR(m.R1.Val2(1), H * b.Wear, 1e-12);
        EXPECT_NEAR(m.R1.Val2(2), H * b.Wear, 1e-12);
        EXPECT_EQ(m.R1.Val2(4), b.Wear);
        EXPECT_EQ(m.Value_Max, b.Wear);
    }
    EXPECT_EQ(PST.Time, 2.5);
}
