#include "q3dsrf_field_fixture.h"

#include "post/q3dsrf_scalars.h"

#include "base/message_box.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A die temperature mesh of n nodes at temperatures base, base + 1, ... (one tetrahedron when it
// has four nodes or more).
Q3D_Test_Die_Mesh Temperature_Test_Mesh(int n, double base) {
    Q3D_Test_Die_Mesh mesh;
    for (int i = 0; i < n; ++i) {
        mesh.XYZ.insert(mesh.XYZ.end(), {double(i), double(i % 2), 0.5 * i});
        mesh.Temperature.push_back(base + i);
    }
    if (n >= 4) mesh.Tetra = {1, 2, 3, 4, 1, 1, 1, 1};
    return mesh;
}

// A step of one hexahedron (8 nodes) at time 1.5 with workpiece temperatures, Mother Ring
// temperatures of 12 nodes and the die meshes given.
Q3D_Test_File Temperature_Test_File(std::int32_t version, const std::vector<int>& die_nodes) {
    Q3D_Test_File file;
    file.Version = version;
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 10, 1.5);
    step.Packed_Kind = 1; // forming, stage 1 (the readers take the kind from PST.Step)
    std::vector<double> wpcs, ring;
    for (int i = 0; i < 8; ++i) wpcs.push_back(20.0 + 100 * i);
    for (int i = 0; i < 12; ++i) ring.push_back(900.0 - i);
    step.N[8] = wpcs;
    step.N[32] = ring;
    step.NUMNPRING = 12;
    step.NUMELRING = 2;
    for (size_t j = 0; j < die_nodes.size(); ++j)
        step.Die_Meshes.push_back(Temperature_Test_Mesh(die_nodes[j], 100.0 * (j + 1)));
    file.Steps.push_back(step);
    Q3DSRF_Field_Test_Ranges(file);
    return file;
}

class Q3DSRF_Temperature_File : public Q3DSRF_Field_File_Test {
protected:
    // Die bodies as the die reader builds them from the temperature meshes: node i of the body is
    // node i of its mesh. `nodes` per body, upper dies first.
    void Die_Bodies(int upper, int lower, const std::vector<int>& nodes) {
        PST_Resize_Upper_Die(PST.UDIE, upper);
        PST_Resize_Lower_Die(PST.LDIE, lower);
        for (int b = 0; b < upper + lower; ++b) {
            Model& m = b < upper ? PST.UDIE(b + 1) : PST.LDIE(b - upper + 1);
            m.V3.XYZ.Resize(3 * nodes[b]);
            m.V3.nXYZ = m.V3.kXYZ = nodes[b];
            // Values of an earlier step.
            m.R1.Val1.Resize(3 * 8);
            for (int i = 1; i <= 24; ++i) m.R1.Val1(i) = -5;
            m.R1.nVal = 8;
            m.Value_Min = m.Value_Max = m.Range_Min = m.Range_Max = -5;
        }
    }
    // The shown step of the given kind (0 forming, 1 dwelling, 2 transfer, 3 cooling).
    void Step_Kind(std::int16_t kind) {
        PST.Step.Step_Number.Resize(1);
        PST.Step.Stage_Word.Resize(1);
        PST.Step.Step_Number(1) = 10;
        PST.Step.Stage_Word(1) = Model_Word(1, kind);
        PST.Step.nStep = PST.Step.Current = 1;
    }
};

TEST_F(Q3DSRF_Temperature_File, WorkpieceAndMotherRing) {
    Load(Temperature_Test_File(20, {}), "wpcs");
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_WPCS_Temperature(unit, s, c);
    Model& b = PST.WPCS(2);
    ASSERT_EQ(b.R1.nVal, 8);
    EXPECT_EQ(b.R1.Val1(1), 20.0);
    EXPECT_EQ(b.R1.Val1(8), 720.0);
    EXPECT_EQ(b.Value_Min, 20.0);
    EXPECT_EQ(b.Value_Max, 720.0);
    for (int w = 1; w <= 2; ++w) {
        EXPECT_EQ(PST.WPCS(w).Range_Min, -18.0) << "the range table's pair, not the step's";
        EXPECT_EQ(PST.WPCS(w).Range_Max, 180.0);
    }
    EXPECT_EQ(PST.Time, 1.5);

    PST.Ring_Switch = 1;
    Q3DSRF_Read_WPCS_Temperature(unit, s, c);
    ASSERT_EQ(b.R1.nVal, 12) << "NUMNPRING values";
    EXPECT_EQ(b.R1.Val1(12), 889.0);
    EXPECT_EQ(b.Value_Min, 889.0);
    EXPECT_EQ(b.Value_Max, 900.0);
}

TEST_F(Q3DSRF_Temperature_File, ShortSectionRefusedOncePerFile) {
    Scoped_Hook_Recorder recorder;
    Q3D_Test_File file = Temperature_Test_File(20, {});
    file.Steps[0].N[8].resize(7);
    Load(file, "short");
    Model& b = PST.WPCS(2);
    b.R1.Val1.Resize(24);
    for (int i = 1; i <= 24; ++i) b.R1.Val1(i) = 9;
    b.R1.nVal = 8;
    for (int read = 0; read < 2; ++read) {
        std::int32_t s = 1, c = 1;
        Q3DSRF_Read_WPCS_Temperature(unit, s, c);
        EXPECT_EQ(b.R1.nVal, 0);
        EXPECT_EQ(b.R1.Val1(1), 0.0) << "nothing of the earlier values";
        EXPECT_EQ(b.Value_Max, 0.0);
    }
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text.rfind("N(9) - N(8) < NUMNP\r\r", 0), 0u) << recorder.Boxes[0].Text;
    EXPECT_EQ(PST.Time, -1.0);
}

TEST_F(Q3DSRF_Temperature_File, DieTemperaturesByStepKind) {
    // Two upper and one lower die; the meshes of 4, 3 and 5 nodes at 100.., 200.., 300...
    struct Case {
        const char* Name;
        std::int16_t Kind;
        int Upper1, Upper2, Lower; // values per body (0: none)
        double Lower_First;        // first temperature of the lower die
    };
    const Case cases[] = {
        {"forming", 0, 4, 3, 5, 300},
        {"dwelling: the lower die takes mesh 3", 1, 0, 0, 5, 300},
        {"transfer", 2, 0, 0, 0, 0},
        {"cooling", 3, 0, 0, 0, 0},
    };
    Load(Temperature_Test_File(20, {4, 3, 5}), "dies");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Die_Bodies(2, 1, {4, 3, 5});
        Step_Kind(c.Kind);
        PST.Time = -1;
        std::int32_t s = 1, comp = 1;
        Q3DSRF_Read_Die_Temperature(unit, s, comp);
        const Model* bodies[3] = {&PST.UDIE(1), &PST.UDIE(2), &PST.LDIE(1)};
        const int want[3] = {c.Upper1, c.Upper2, c.Lower};
        const double first[3] = {100, 200, c.Lower_First};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const Model& m = *bodies[k];
            EXPECT_EQ(m.R1.nVal, want[k]);
            EXPECT_EQ(m.R2.nVal, 0);
            // Values first .. first + n - 1, the die's own range; no values and ranges 0 otherwise.
            const double last = want[k] > 0 ? first[k] + want[k] - 1 : 0.0,
                         low = want[k] > 0 ? first[k] : 0.0;
            if (want[k] > 0) {
                EXPECT_EQ(m.R1.Val1(1), low);
                EXPECT_EQ(m.R1.Val1(want[k]), last);
            }
            EXPECT_EQ((std::vector<double>{m.Value_Min, m.Value_Max, m.Range_Min, m.Range_Max}),
                      (std::vector<double>{low, last, low, last}));
        }
        EXPECT_EQ(PST.Time, 1.5);
    }
}

TEST_F(Q3DSRF_Temperature_File, DieMeshesThatDoNotFit) {
    // Mesh 2 has no nodes; the lower die's body has fewer nodes than mesh 3.
    Load(Temperature_Test_File(20, {4, 0, 5}), "misfit");
    Die_Bodies(2, 1, {4, 0, 4});
    Step_Kind(0);
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Die_Temperature(unit, s, c);
    EXPECT_EQ(PST.UDIE(1).R1.nVal, 4);
    EXPECT_EQ(PST.UDIE(2).R1.nVal, 0);
    EXPECT_EQ(PST.UDIE(2).Range_Max, 0.0);
    EXPECT_EQ(PST.LDIE(1).R1.nVal, 0) << "values that belong to no node of the body";
    EXPECT_EQ(PST.LDIE(1).Range_Max, 0.0);
}

TEST_F(Q3DSRF_Temperature_File, NinthDieMeshHasNoWordOfItsOwn) {
    // From mesh 9 on the temperature word of a mesh is the tetrahedron word of mesh j - 8: the
    // temperatures of mesh 9 are not taken.
    const std::vector<int> nodes(9, 4);
    Load(Temperature_Test_File(20, nodes), "nine");
    Die_Bodies(8, 1, nodes);
    Step_Kind(0);
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Die_Temperature(unit, s, c);
    for (int b = 1; b <= 8; ++b) {
        EXPECT_EQ(PST.UDIE(b).R1.nVal, 4) << b;
        EXPECT_EQ(PST.UDIE(b).R1.Val1(1), 100.0 * b) << b;
    }
    EXPECT_EQ(PST.LDIE(1).R1.nVal, 0);
    EXPECT_EQ(PST.LDIE(1).Range_Max, 0.0);
}

TEST_F(Q3DSRF_Temperature_File, VersionsWithoutDieTemperatures) {
    for (std::int32_t version : {12, 13}) {
        SCOPED_TRACE(version);
        Load(Temperature_Test_File(version, {4}), "old_" + std::to_string(version));
        Die_Bodies(1, 0, {4});
        Step_Kind(0);
        PST.Time = -1;
        std::int32_t s = 1, c = 1;
        Q3DSRF_Read_Die_Temperature(unit, s, c);
        EXPECT_EQ(PST.UDIE(1).R1.nVal, 0);
        EXPECT_EQ(PST.UDIE(1).Range_Min, 0.0);
        EXPECT_EQ(PST.Time, -1.0) << "nothing read";
        Q3DSRF_Close(unit);
    }
}

TEST_F(Q3DSRF_Temperature_File, NoDieBodies) {
    Load(Temperature_Test_File(20, {4}), "nodies");
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Die_Temperature(unit, s, c);
    EXPECT_EQ(PST.Time, -1.0);
}

} // namespace
