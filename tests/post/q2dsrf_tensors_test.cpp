#include "q2dsrf_fields_fixture.h"

#include "post/q2dsrf_scalars.h"
#include "post/q2dsrf_tensors.h"

#include <cmath>

namespace {

// Two nodes of five reals each: XX, YY, ZZ, XY, effective.
const std::vector<double> Q2D_TENSOR_SECTION = {1, 2, 3, 4, -0.001, -5, 6, -7, 8, 9};

struct Q2D_Tensor_Component_Case {
    const char* Name;
    bool Stress;
    std::int16_t Symmetry; // high half of PST.Kind
    std::int32_t b;
    double Node1, Node2; // values shown
    double Min, Max;     // body range
    double Legend_Min, Legend_Max;
};

void Q2D_Tensor_Set_Symmetry(std::int16_t kind) { PST.Kind = Model_Word(2, kind); }

} // namespace

// Each component of both tensor sections, plane and axisymmetric: the value of the node, the body
// range, the legend pair of every workpiece body and the step time. The effective value is never
// below 0 and its range starts at 0; axisymmetric results hold YY and ZZ the other way round, the
// legend keeps the pair of the component.
TEST_F(Q2DSRF_Fields_Test, TensorComponentsTakeTheirRealAndLegendPair) {
    const Q2D_Tensor_Component_Case cases[] = {
        {"strain rate XX", false, 2, 1, 1, -5, -5, 1, -4, 40},
        {"strain rate YY", false, 2, 2, 2, 6, 2, 6, -5, 50},
        {"strain rate ZZ", false, 2, 3, 3, -7, -7, 3, -6, 60},
        {"strain rate XY", false, 2, 4, 4, 8, 4, 8, -7, 70},
        {"effective strain rate", false, 2, 5, 0, 9, 0, 9, 0, 80},
        {"axisymmetric YY", false, 1, 2, 3, -7, -7, 3, -5, 50},
        {"axisymmetric ZZ", false, 1, 3, 2, 6, 2, 6, -6, 60},
        {"stress XX", true, 2, 1, 1, -5, -5, 1, -9, 90},
        {"stress ZZ", true, 2, 3, 3, -7, -7, 3, -11, 110},
        {"axisymmetric stress YY", true, 1, 2, 3, -7, -7, 3, -10, 100},
        {"effective stress", true, 2, 5, 0, 9, 0, 9, 0, 130},
    };
    for (const Q2D_Tensor_Component_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Fields_Step step;
        step.NUMNP = 2;
        step.N[c.Stress ? 17 : 16] = Q2D_TENSOR_SECTION;
        Load(step, c.Name);
        Q2D_Tensor_Set_Symmetry(c.Symmetry);
        PST.Time = -1;
        Scoped_Hook_Recorder hooks;
        (c.Stress ? Q2DSRF_Read_Stress : Q2DSRF_Read_Strain_Tensor)(unit, 5, c.b);
        const Model& body = PST.WPCS(2);
        EXPECT_EQ(body.R1.nVal, 2);
        EXPECT_EQ(Q2D_Fields_Values(body, 2), (std::vector<double>{c.Node1, c.Node2}));
        EXPECT_EQ(body.Value_Min, c.Min);
        EXPECT_EQ(body.Value_Max, c.Max);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(PST.WPCS(k).Range_Min, c.Legend_Min) << "body " << k;
            EXPECT_EQ(PST.WPCS(k).Range_Max, c.Legend_Max) << "body " << k;
        }
        EXPECT_EQ(PST.Time, 2.5);
        Q2D_Fields_Expect_Box(hooks, nullptr);
    }
}

namespace {

struct Q2D_Principal_Case {
    const char* Name;
    double Reals[5]; // XX, second, third, XY, effective as the file holds them
    std::int16_t Symmetry;
    std::int32_t b;
    double Value;
    double Vector[3]; // checked for b = 1, 2, 3
};

const double Q2D_R2 = std::sqrt(0.5);
// [[2, 1], [1, 5]]: its smaller value and that value's direction (1, l - 2), unit, times l.
const double Q2D_PLANE_LOW = (7 - std::sqrt(13.0)) / 2;
const double Q2D_PLANE_LOW_LENGTH = std::hypot(1.0, Q2D_PLANE_LOW - 2);

} // namespace

// Principal, mean, shear and von Mises values of known tensors, with the direction of the chosen
// principal value times its size. A plane tensor with ZZ = 0 (every plane-strain strain rate) is
// singular and still has its true values; an axisymmetric result couples XY with its third real.
TEST_F(Q2DSRF_Fields_Test, PrincipalValuesOfKnownTensors) {
    const Q2D_Principal_Case cases[] = {
        {"diagonal largest", {3, 1, 2, 0, 0}, 2, 1, 3, {3, 0, 0}},
        {"diagonal middle", {3, 1, 2, 0, 0}, 2, 2, 2, {0, 0, 2}},
        {"diagonal smallest", {3, 1, 2, 0, 0}, 2, 3, 1, {0, 1, 0}},
        {"diagonal mean", {3, 1, 2, 0, 0}, 2, 4, 2, {}},
        {"diagonal shear", {3, 1, 2, 0, 0}, 2, 5, 1, {}},
        {"diagonal von Mises", {3, 1, 2, 0, 0}, 2, 6, std::sqrt(3.0), {}},
        {"plane shear largest", {2, 2, 0, 1, 0}, 2, 1, 3, {3 * Q2D_R2, 3 * Q2D_R2, 0}},
        {"plane shear middle", {2, 2, 0, 1, 0}, 2, 2, 1, {Q2D_R2, -Q2D_R2, 0}},
        {"plane shear smallest is ZZ = 0", {2, 2, 0, 1, 0}, 2, 3, 0, {0, 0, 0}},
        {"pure shear von Mises", {0, 0, 0, 2, 0}, 2, 6, 2 * std::sqrt(3.0), {}},
        {"axisymmetric largest out of plane", {2, 5, 2, 1, 0}, 1, 1, 5, {0, 0, 5}},
        {"axisymmetric smallest in plane", {2, 5, 2, 1, 0}, 1, 3, 1, {Q2D_R2, -Q2D_R2, 0}},
        {"the same reals as a plane result",
         {2, 5, 2, 1, 0},
         2,
         3,
         Q2D_PLANE_LOW,
         {Q2D_PLANE_LOW / Q2D_PLANE_LOW_LENGTH, (Q2D_PLANE_LOW - 2) * Q2D_PLANE_LOW / Q2D_PLANE_LOW_LENGTH,
          0}},
        {"zero tensor largest", {0, 0, 0, 0, 0}, 2, 1, 0, {0, 0, 0}},
        {"zero tensor von Mises", {0, 0, 0, 0, 0}, 2, 6, 0, {}},
        {"no such value", {3, 1, 2, 0, 0}, 2, 7, 0, {}},
    };
    for (const Q2D_Principal_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (bool stress : {false, true}) {
            Q2D_Fields_Step step;
            step.NUMNP = 2;
            // Node 1 holds the case's tensor, node 2 the zero tensor.
            std::vector<double> reals(c.Reals, c.Reals + 5);
            reals.resize(10, 0.0);
            step.N[stress ? 17 : 16] = reals;
            Load(step, std::string(c.Name) + (stress ? " stress" : ""));
            Q2D_Tensor_Set_Symmetry(c.Symmetry);
            (stress ? Q2DSRF_Read_Principal_Stress : Q2DSRF_Read_Principal_Strain)(unit, 5, c.b);
            const Model& body = PST.WPCS(2);
            ASSERT_EQ(body.R1.nVal, 2);
            EXPECT_NEAR(body.R1.Val1(1), c.Value, 1e-12);
            EXPECT_EQ(body.R1.Val1(2), 0.0);
            if (c.b >= 1 && c.b <= 3)
                for (int k = 0; k < 3; ++k) {
                    EXPECT_NEAR(body.R1.Val2(1 + k), c.Vector[k], 1e-12) << "component " << k;
                    EXPECT_EQ(body.R1.Val2(4 + k), 0.0) << "zero tensor, component " << k;
                }
            EXPECT_NEAR(body.Value_Min, std::min(c.Value, 0.0), 1e-12);
            EXPECT_NEAR(body.Value_Max, std::max(c.Value, 0.0), 1e-12);
            for (int k = 1; k <= 2; ++k) {
                EXPECT_EQ(PST.WPCS(k).Range_Min, body.Value_Min);
                EXPECT_EQ(PST.WPCS(k).Range_Max, body.Value_Max);
            }
            EXPECT_EQ(PST.Time, 2.5);
        }
    }
}

// The workpiece temperature: one real per node, legend RANGES pair 14 for b = 1.
TEST_F(Q2DSRF_Fields_Test, WorkpieceTemperature) {
    Q2D_Fields_Step step;
    step.NUMNP = 3;
    step.N[8] = {20, 850.5, 400};
    Load(step);
    Q2DSRF_Read_WPCS_Temperature(unit, 1, 1);
    const Model& body = PST.WPCS(2);
    EXPECT_EQ(body.R1.nVal, 3);
    EXPECT_EQ(Q2D_Fields_Values(body, 3), (std::vector<double>{20, 850.5, 400}));
    EXPECT_EQ(body.Value_Min, 20);
    EXPECT_EQ(body.Value_Max, 850.5);
    EXPECT_EQ(PST.WPCS(1).Range_Min, -14);
    EXPECT_EQ(PST.WPCS(1).Range_Max, 140);
    EXPECT_EQ(PST.Time, 2.5);
}

namespace {

struct Q2D_Die_Temperature_Case {
    const char* Name;
    std::int16_t Kind;            // of the shown step
    double Upper1, Upper2, Lower; // first value of each die, 0 when it gets none
};

// A die body of n nodes in use.
void Q2D_Tensor_Die_Nodes(Model& body, int n) {
    body.V3.XYZ.Resize(3 * n);
    body.V3.nXYZ = body.V3.kXYZ = n;
}

} // namespace

// The die temperature meshes belong to the upper dies, then the lower dies; a dwelling step fills
// only the lower dies, from the entries after the upper dies', transfer and cooling steps none. A
// mesh whose node count is not its die body's is not read; the legend is RANGES pair 14 on every die.
TEST_F(Q2DSRF_Fields_Test, DieTemperaturesByStepKind) {
    const Q2D_Die_Temperature_Case cases[] = {
        {"forming", 0, 100, 200, 300},
        {"dwelling", 1, 0, 0, 300},
        {"transfer", 2, 0, 0, 0},
        {"cooling", 3, 0, 0, 0},
    };
    for (const Q2D_Die_Temperature_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Fields_Step step;
        step.Die_Temperatures = {{100, 110}, {200, 210, 220}, {300, 310}};
        Load(step, c.Name);
        PST_Resize_Upper_Die(PST.UDIE, 2);
        PST_Resize_Lower_Die(PST.LDIE, 1);
        Q2D_Tensor_Die_Nodes(PST.UDIE(1), 2);
        Q2D_Tensor_Die_Nodes(PST.UDIE(2), 3);
        Q2D_Tensor_Die_Nodes(PST.LDIE(1), 2);
        for (Model* die : {&PST.UDIE(1), &PST.UDIE(2), &PST.LDIE(1)}) Q2D_Fields_Stale(*die, 3, 7.0);
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.nStep = PST.Step.Current = 1;
        PST.Step.Stage_Word(1) = Model_Word(1, c.Kind);
        PST.Time = -1;
        Q2DSRF_Read_Die_Temperature(unit, 1, 1);
        const double expected[3] = {c.Upper1, c.Upper2, c.Lower};
        const Model* dies[3] = {&PST.UDIE(1), &PST.UDIE(2), &PST.LDIE(1)};
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(d);
            const Model& die = *dies[d];
            EXPECT_EQ(die.R1.nVal, expected[d] == 0 ? 0 : die.V3.nXYZ);
            if (expected[d] != 0) {
                EXPECT_EQ(die.R1.Val1(1), expected[d]);
                EXPECT_EQ(die.Value_Min, expected[d]);
                EXPECT_EQ(die.Value_Max, expected[d] + 10 * (die.V3.nXYZ - 1));
                EXPECT_GE(die.R1.Val1.Count(), 3 * die.V3.nXYZ);
            } else {
                EXPECT_EQ(die.Value_Min, 0.0);
                EXPECT_EQ(die.Value_Max, 0.0);
            }
            EXPECT_EQ(die.Range_Min, -14);
            EXPECT_EQ(die.Range_Max, 140);
        }
        EXPECT_EQ(PST.Time, 2.5);
    }

    // The second upper die has two nodes, its mesh three: not read, the others are.
    Q2D_Fields_Step step;
    step.Die_Temperatures = {{100, 110}, {200, 210, 220}, {300, 310}};
    Load(step, "mismatch");
    PST_Resize_Upper_Die(PST.UDIE, 2);
    PST_Resize_Lower_Die(PST.LDIE, 1);
    Q2D_Tensor_Die_Nodes(PST.UDIE(1), 2);
    Q2D_Tensor_Die_Nodes(PST.UDIE(2), 2);
    Q2D_Tensor_Die_Nodes(PST.LDIE(1), 2);
    Q2D_Fields_Stale(PST.UDIE(2), 3, 7.0);
    PST.Step.Stage_Word(1) = Model_Word(1, 0);
    Q2DSRF_Read_Die_Temperature(unit, 1, 1);
    EXPECT_EQ(PST.UDIE(1).R1.nVal, 2);
    EXPECT_EQ(PST.UDIE(2).R1.nVal, 0);
    EXPECT_EQ(PST.UDIE(2).Value_Max, 0.0);
    EXPECT_EQ(PST.LDIE(1).R1.Val1(2), 310);

    // Nine entries: the ninth's temperature word is the first's quadrilateral word, not read.
    Q2D_Fields_Step nine;
    for (int e = 1; e <= 9; ++e) nine.Die_Temperatures.push_back({100.0 * e});
    Load(nine, "nine");
    PST_Resize_Upper_Die(PST.UDIE, 9);
    PST_Resize_Lower_Die(PST.LDIE, 0);
    for (int j = 1; j <= 9; ++j) {
        Q2D_Tensor_Die_Nodes(PST.UDIE(j), 1);
        Q2D_Fields_Stale(PST.UDIE(j), 3, 7.0);
    }
    Q2DSRF_Read_Die_Temperature(unit, 1, 1);
    EXPECT_EQ(PST.UDIE(8).R1.nVal, 1);
    EXPECT_EQ(PST.UDIE(8).R1.Val1(1), 800);
    EXPECT_EQ(PST.UDIE(9).R1.nVal, 0);
    EXPECT_EQ(PST.UDIE(9).Value_Max, 0.0);
}

namespace {

struct Q2D_Tensor_Hostile_Case {
    const char* Name;
    Q2D_Field_Reader Reader;
    int Section;
    std::int32_t a, b;
    std::vector<double> Reals; // the section as written
    std::int32_t Length;       // the index table's length of it; -1: the true one
    std::int32_t Record;       // its record-table word written over; 0: the placed one
    const char* Box;           // the section-length box, nullptr: none
};

} // namespace

// Sections that cannot give the field: short (the box once per file, nothing read past the
// section), empty (no message), past the end of the file or a pick that is not one (no message).
// None leaves the values of an earlier field shown or sets the step time; a 1024-byte file reads
// alike.
TEST_F(Q2DSRF_Fields_Test, ShortEmptyAndUnreadableSectionsRefuseTheField) {
    const std::vector<double> two_nodes(10, 4.0);
    const Q2D_Tensor_Hostile_Case cases[] = {
        {"short strain rate", Q2DSRF_Read_Strain_Tensor, 16, 5, 5, two_nodes, 9, 0,
         "N(17) - N(16) < NUMNP * 5"},
        {"short stress", Q2DSRF_Read_Stress, 17, 5, 1, two_nodes, 5, 0, "N(18) - N(17) < NUMNP * 5"},
        {"short principal stress", Q2DSRF_Read_Principal_Stress, 17, 5, 1, two_nodes, 1, 0,
         "N(18) - N(17) < NUMNP * 5"},
        {"short temperature", Q2DSRF_Read_WPCS_Temperature, 8, 1, 1, {1.0}, -1, 0, "N(9) - N(8) < NUMNP"},
        {"empty strain rate", Q2DSRF_Read_Strain_Tensor, 16, 5, 1, {}, -1, 0, nullptr},
        {"empty principal strain", Q2DSRF_Read_Principal_Strain, 16, 5, 1, {}, -1, 0, nullptr},
        {"stress past the end", Q2DSRF_Read_Stress, 17, 5, 2, two_nodes, -1, 5000, nullptr},
        {"temperature at record 0", Q2DSRF_Read_WPCS_Temperature, 8, 1, 1, {1, 2}, -1, -1, nullptr},
        {"component 6 of five", Q2DSRF_Read_Strain_Tensor, 16, 5, 6, two_nodes, -1, 0, nullptr},
        {"principal from three reals", Q2DSRF_Read_Principal_Strain, 16, 3, 1, two_nodes, -1, 0, nullptr},
    };
    for (std::int32_t bytes : {256, 1024})
        for (const Q2D_Tensor_Hostile_Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", records of " + std::to_string(bytes));
            Q2D_Fields_Step step;
            step.NUMNP = 2;
            step.Record_Bytes = bytes;
            step.N[c.Section] = c.Reals;
            step.N[c.Section + 1] = std::vector<double>(10, 99.0); // what a read past would show
            if (c.Length >= 0) step.N_Length[c.Section] = c.Length;
            if (c.Record != 0) step.Table[100 + c.Section] = c.Record < 0 ? 0 : c.Record;
            Load(step, std::string(c.Name) + std::to_string(bytes));
            Q2D_Fields_Stale(PST.WPCS(2), 6, 7.0);
            PST.WPCS(2).Range_Min = PST.WPCS(2).Range_Max = 7.0;
            Scoped_Hook_Recorder hooks;
            c.Reader(unit, c.a, c.b);
            Q2D_Fields_Expect_Refused(PST.WPCS(2), 2);
            EXPECT_EQ(PST.Time, -1) << "no step time for a refused field";
            Q2D_Fields_Expect_Box(hooks, c.Box);
            // The same file again: the box is not shown twice.
            c.Reader(unit, c.a, c.b);
            EXPECT_EQ(hooks.Boxes.size(), c.Box ? 1u : 0u);
            Q2D_Fields_Expect_Refused(PST.WPCS(2), 2);
        }
}

// No workpiece body, or the Mother Ring shown: the readers leave the field alone. With the mirror
// display on and two copies of the workpiece, the lists hold room for three bodies' worth.
TEST_F(Q2DSRF_Fields_Test, MotherRingLeavesTheFieldAndMirrorCopiesGetRoom) {
    Q2D_Fields_Step step;
    step.NUMNP = 2;
    step.N[16] = Q2D_TENSOR_SECTION;
    Load(step);
    Q2D_Fields_Stale(PST.WPCS(2), 6, 7.0);
    PST.Ring_Switch = 1;
    for (Q2D_Field_Reader reader : {Q2DSRF_Read_Strain_Tensor, Q2DSRF_Read_Principal_Strain}) {
        reader(unit, 5, 1);
        EXPECT_EQ(PST.WPCS(2).R1.nVal, 2);
        EXPECT_EQ(PST.WPCS(2).R1.Val1(1), 7.0);
        EXPECT_EQ(PST.Time, -1);
    }
    PST.Ring_Switch = 0;
    PST.Mirror.On = Model_Word(1, 0);
    PST.Mirror.WPCS = Model_Word(0, 2);
    Q2DSRF_Read_Strain_Tensor(unit, 5, 1);
    EXPECT_EQ(PST.WPCS(2).R1.Val1.Count(), 18);
    EXPECT_EQ(PST.WPCS(2).R1.Val2.Count(), 18);
    EXPECT_EQ(Q2D_Fields_Values(PST.WPCS(2), 2), (std::vector<double>{1, -5}));
    PST_Resize_WPCS(PST.WPCS, 0);
    PST.Time = -1;
    Q2DSRF_Read_Stress(unit, 5, 1); // no body: nothing
    EXPECT_EQ(PST.Time, -1);
}

namespace {

// RANGES of 60 reals whose pair p is (-p, 10 p).
std::vector<double> Q2D_Tensor_Written_Ranges() {
    std::vector<double> r(60);
    for (int p = 1; p <= 30; ++p) {
        r[static_cast<std::size_t>(2 * p - 2)] = -p;
        r[static_cast<std::size_t>(2 * p - 1)] = 10 * p;
    }
    return r;
}

} // namespace

// A result written by the test writer, its last step read through the step look-up, in both record
// lengths: the readers take the node count, step time, RANGES, NQ table and die temperature entries
// that the look-up loads from the file.
TEST_F(Q2DSRF_Fields_Test, FieldsOfAWrittenResultThroughTheStepLookUp) {
    for (std::int32_t bytes : {256, 1024}) {
        SCOPED_TRACE(bytes);
        Q2D_Test_File file;
        file.Record_Bytes = bytes;
        Q2D_Test_Step first;
        first.Number = 1;
        first.XY = {0, 0, 1, 0, 1, 1};
        Q2D_Test_Step last = first;
        last.Number = 2;
        last.N_Sections[17] = {2, 2, 0, 1, 4, 3, 1, 2, 0, 5, 0, 0, 0, 0, 6};
        last.N_Sections[18] = {-0.5, 1, 2};
        last.NQ_Sections[11] = {0.9, 0.95, 1};
        last.Time = {1.5, 0, 0, 0, 0};
        last.Ranges = Q2D_Tensor_Written_Ranges();
        Q2D_Test_Die_Mesh mesh;
        mesh.XY = {0, 0, 1, 0, 1, 1, 0, 1};
        mesh.Temperature = {20, 30, 40, 50};
        mesh.Quads = {1, 2, 3, 4};
        last.Die_Meshes = {mesh};
        file.Steps = {first, last};
        const std::string path =
            (std::filesystem::temp_directory_path() /
             ("q2dsrf_fields_" + std::to_string(::getpid()) + "_written" + std::to_string(bytes) + ".q2dsrf"))
                .string();
        paths.push_back(path);
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
        EXPECT_EQ(unit.Record_Bytes, bytes);
        std::int32_t status = -1;
        Q2DSRF_Check_Capacity(unit, status);
        ASSERT_EQ(status, 0) << unit.Fault;
        Q2DSRF_Read_Step_Directory(unit, 2, status);
        ASSERT_EQ(status, 1) << unit.Fault;

        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 2);
        PST_Resize_Upper_Die(PST.UDIE, 1);
        Q2D_Tensor_Die_Nodes(PST.UDIE(1), 4);
        PST_Resize_Step_Directory(PST.Step, 2);
        PST.Step.nStep = PST.Step.Current = 2;
        PST.Step.Stage_Word(2) = Model_Word(1, 0);
        Scoped_Hook_Recorder hooks;
        const Model& body = PST.WPCS(2);

        Q2DSRF_Read_Stress(unit, 5, 1);
        EXPECT_EQ(Q2D_Fields_Values(body, 3), (std::vector<double>{2, 3, 0}));
        EXPECT_EQ(PST.WPCS(1).Range_Min, -9);
        EXPECT_EQ(PST.WPCS(1).Range_Max, 90);
        EXPECT_EQ(PST.Time, 1.5);

        Q2DSRF_Read_Principal_Stress(unit, 5, 1);
        EXPECT_NEAR(body.R1.Val1(1), 3, 1e-12);
        EXPECT_NEAR(body.R1.Val1(2), 3, 1e-12);
        EXPECT_EQ(body.R1.Val1(3), 0);

        Q2DSRF_Read_Hardness(unit, 1, 1);
        EXPECT_NEAR(body.R1.Val1(1), 120.8, 1e-12);
        EXPECT_NEAR(body.R1.Val1(2), 205.7, 1e-12);
        EXPECT_NEAR(PST.WPCS(1).Range_Max, 84.9 * std::pow(10.0, 0.4) + 120.8, 1e-12);

        Q2DSRF_Read_Relative_Density(unit, 1, 1);
        EXPECT_EQ(Q2D_Fields_Values(body, 3), (std::vector<double>{0.9, 0.95, 1}));

        Q2DSRF_Read_Die_Temperature(unit, 1, 1);
        EXPECT_EQ(PST.UDIE(1).R1.nVal, 4);
        EXPECT_EQ(Q2D_Fields_Values(PST.UDIE(1), 4), (std::vector<double>{20, 30, 40, 50}));
        EXPECT_EQ(PST.UDIE(1).Range_Min, -14);
        EXPECT_EQ(PST.UDIE(1).Range_Max, 140);
        Q2D_Fields_Expect_Box(hooks, nullptr);
        Q2DSRF_Close(unit);
    }
}
