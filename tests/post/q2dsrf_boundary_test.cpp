#include "q2dsrf_vectors_fixture.h"

#include "post/q2dsrf_boundary.h"

#include "base/message_box.h"

namespace {

// Five nodes with two upper dies and one lower die (d = 3). Node 4 lies inside, the others on the
// boundary; nodes 1 and 2 touch die bodies 1 and 3, node 4 (inside) body 2; node 1, 3 and 4 are
// fixed in x, nodes 2 and 4 in y. Node 2's axes are (0, 1), the others' the identity.
Q2dvec_Step Boundary_Step() {
    Q2dvec_Step st;
    st.NUMNP = 5;
    st.N[1] = {0, 0, 1, 0, 1, 1, 0.5, 0.5, 0, 1};
    st.N[2] = {1, 0, 0, 1, 1, 0, 1, 0, 1, 0};
    st.N[19] = std::vector<double>(10, 0.0);
    st.N[27] = {3, 4, 1, 0, 5, 5, 6, 6, 7, 7};
    st.BC[1] = {1, 0, 0, 1, 1, 0, 1, 1, 0, 0};
    st.BC[2] = {1, 1, 1, 0, 1};
    st.BC[8] = {1, 3, 0, 2, 0};
    return st;
}

constexpr double M = 1e-5; // the offset of every state value

void Boundary_Dies() {
    PST.nUDIE = 2;
    PST.nLDIE = 1;
}

using Boundary_Reader = void (*)(Q2DSRF_Unit&, std::int32_t, std::int32_t);

} // namespace

// Die contact and underfill flag triples, plane strain and axisymmetric: die body k of the file
// marks d - k + 2 (d - k + 3 axisymmetric) in the node's first free slot, an axisymmetric boundary
// node fixed in x 1 in its next one; underfill is 1 in all three slots of a boundary node touching no
// die, except an axisymmetric one fixed in x. Inside nodes stay (0, 0, 0).
TEST_F(Q2dvec_Test, ContactFlagTriples) {
    const struct {
        const char* Name;
        Boundary_Reader Reader;
        std::int16_t Symmetry;
        double Flags[15];
        double Top;
    } cases[] = {
        {"die contact, plane strain",
         Q2DSRF_Read_Die_Contact,
         2,
         {4 + M, 0, 0, 2 + M, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         3},
        {"die contact, axisymmetric",
         Q2DSRF_Read_Die_Contact,
         1,
         {5 + M, 1 + M, 0, 3 + M, 0, 0, 1 + M, 0, 0, 0, 0, 0, 0, 0, 0},
         4},
        {"underfill, plane strain",
         Q2DSRF_Read_Underfill,
         2,
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1},
         1},
        {"underfill, axisymmetric",
         Q2DSRF_Read_Underfill,
         1,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(Boundary_Step(), "contact");
        Boundary_Dies();
        PST.Kind = Model_Word(2, c.Symmetry);
        c.Reader(unit, 1, 1);
        for (int j = 0; j < 15; ++j)
            EXPECT_NEAR(Vec(j), c.Flags[j], 1e-12) << "slot " << j % 3 + 1 << " of node " << j / 3 + 1;
        EXPECT_EQ(Body().R1.nVal, 5);
        EXPECT_EQ(Val(0), 99.0); // the scalars are not the contact readers'
        EXPECT_EQ(Body().Value_Min, 0.0);
        EXPECT_EQ(Body().Value_Max, c.Top);
        EXPECT_EQ(Body().Range_Max, c.Top);
        EXPECT_EQ(PST.Time, 2.5);
    }
}

// Die contact (code 106) and fixed degrees of freedom (109, 110): an arrow along the named nodal axis,
// turned into global axes, and the state value plus 1e-5 (a fixed node 0 plus 1e-5 while the
// workpiece has mirror copies); the die velocity (107) of the boundary nodes in contact, 0 elsewhere.
TEST_F(Q2dvec_Test, FixedDofCodesAndDieVelocity) {
    const struct {
        const char* Name;
        Boundary_Reader Reader;
        std::int32_t A, B;
        std::int32_t Mirror_Copies; // high half of the workpiece copy word with the mirror display on; -1 off
        double Arrows[15];
        double Values[5];
        double Low, High;
    } cases[] = {
        {"die contact (106)",
         Q2DSRF_Read_Boundary_Conditions,
         1,
         2,
         -1,
         {0, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {4 + M, 2 + M, M, M, M},
         0,
         3},
        {"fixed in x (109)",
         Q2DSRF_Read_Boundary_Conditions,
         3,
         1,
         -1,
         {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         {1 + M, M, 1 + M, M, M},
         0,
         3},
        {"fixed in x (109), mirror display without copies",
         Q2DSRF_Read_Boundary_Conditions,
         3,
         1,
         0,
         {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         {1 + M, M, 1 + M, M, M},
         0,
         3},
        {"fixed in x (109), two mirror copies",
         Q2DSRF_Read_Boundary_Conditions,
         3,
         1,
         2,
         {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         {M, M, M, M, M},
         0,
         3},
        {"fixed in y (110)",
         Q2DSRF_Read_Boundary_Conditions,
         3,
         2,
         -1,
         {0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {M, 1 + M, M, M, M},
         0,
         3},
        {"die velocity (107)",
         Q2DSRF_Read_Die_Velocity,
         1,
         1,
         -1,
         {3, 4, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {5, 1, 0, 0, 0},
         0,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(Boundary_Step(), "bc");
        Boundary_Dies();
        PST.Kind = Model_Word(2, 2);
        PST.Mirror.On = c.Mirror_Copies < 0 ? 0 : 1;
        PST.Mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(std::max(c.Mirror_Copies, 0)));
        c.Reader(unit, c.A, c.B);
        for (int j = 0; j < 15; ++j) EXPECT_NEAR(Vec(j), c.Arrows[j], 1e-12) << "vector value " << j;
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(Val(i), c.Values[i], 1e-12) << "node " << i + 1;
        EXPECT_EQ(Body().R1.nVal, 5);
        EXPECT_EQ(Body().Value_Min, c.Low);
        EXPECT_EQ(Body().Value_Max, c.High);
        EXPECT_EQ(Body().Range_Min, c.Low);
        EXPECT_EQ(Body().Range_Max, c.High);
        EXPECT_EQ(PST.Time, 2.5);
    }
    // The die velocity with c other than 1 leaves the legend range; an unknown kind shows nothing.
    Load(Boundary_Step(), "bc_legend");
    PST_Resize_WPCS(PST.WPCS, 2);
    Q2DSRF_Read_Die_Velocity(unit, 1, 0);
    EXPECT_EQ(PST.WPCS(1).Range_Max, 99.0);
    EXPECT_EQ(PST.WPCS(2).Value_Max, 5.0);
    PST_Resize_WPCS(PST.WPCS, 1);
    Load(Boundary_Step(), "bc_kind");
    Q2DSRF_Read_Boundary_Conditions(unit, 2, 1);
    EXPECT_EQ(Val(0), 99.0);
    EXPECT_EQ(PST.Time, -1.0);
}

// Blocks and sections that fall short of the nodes, or are missing, for every reader of this kind:
// a short one (also a node count beyond what the blocks hold) or one whose records are not in the
// file refuses the field with its box once per file and shows no value; a missing one shows an empty field
// without a message; the die velocity reports missing velocities as short ones.
TEST_F(Q2dvec_Test, ShortBlocksRefuseTheBoundaryFields) {
    struct Reader_Call {
        const char* Name;
        Boundary_Reader Reader;
        std::int32_t A, B;
    };
    const Reader_Call contact{"die contact", Q2DSRF_Read_Die_Contact, 1, 1};
    const Reader_Call underfill{"underfill", Q2DSRF_Read_Underfill, 1, 1};
    const Reader_Call bc_contact{"code 106", Q2DSRF_Read_Boundary_Conditions, 1, 2};
    const Reader_Call bc_fixed{"code 109", Q2DSRF_Read_Boundary_Conditions, 3, 1};
    const Reader_Call velocity{"die velocity", Q2DSRF_Read_Die_Velocity, 1, 1};
    const struct {
        const char* Name;
        std::function<void(Q2dvec_Step&)> Change;
        std::vector<Reader_Call> Readers;
        const char* Box; // "" an empty field without a message
    } cases[] = {
        {"contact bodies short",
         [](Q2dvec_Step& st) { st.BC_Length[8] = 4; },
         {contact, underfill, bc_contact, velocity},
         "BC(9) - BC(8) < NUMNP"},
        {"fixed-DOF codes short",
         [](Q2dvec_Step& st) { st.BC_Length[1] = 9; },
         {contact, underfill, bc_fixed},
         "BC(2) - BC(1) < NUMNP * 2"},
        {"loop codes short",
         [](Q2dvec_Step& st) { st.BC_Length[2] = 4; },
         {contact, underfill, bc_contact, bc_fixed, velocity},
         "BC(3) - BC(2) < NUMNP"},
        {"nodal axes short",
         [](Q2dvec_Step& st) { st.N_Length[2] = 9; },
         {bc_contact, bc_fixed, velocity},
         "N(3) - N(2) < NUMNP * 2"},
        {"more nodes than the blocks hold",
         [](Q2dvec_Step& st) {
             st.NUMNP = 6;
             st.N[1].resize(12);
         },
         {contact, underfill},
         "BC(3) - BC(2) < NUMNP"},
        {"die velocities short",
         [](Q2dvec_Step& st) { st.N_Length[27] = 9; },
         {velocity},
         "N(28) - N(27) < NUMNP * 2"},
        {"no die velocities",
         [](Q2dvec_Step& st) { st.N.erase(27); },
         {velocity},
         "N(28) - N(27) < NUMNP * 2"},
        {"contact bodies past the end of the file",
         [](Q2dvec_Step& st) { st.Table_Words[408] = 100000; },
         {contact, bc_contact, velocity},
         "Record 100000 could not be read."},
        {"no loop codes",
         [](Q2dvec_Step& st) { st.BC.erase(2); },
         {contact, underfill, bc_contact, bc_fixed, velocity},
         ""},
        {"no contact bodies",
         [](Q2dvec_Step& st) { st.BC.erase(8); },
         {contact, underfill, bc_contact, velocity},
         ""},
        {"no fixed-DOF codes", [](Q2dvec_Step& st) { st.BC.erase(1); }, {contact, underfill, bc_fixed}, ""},
        {"no interfacial stress section",
         [](Q2dvec_Step& st) { st.N.erase(19); },
         {bc_contact, bc_fixed},
         ""},
        {"no nodal axes", [](Q2dvec_Step& st) { st.N.erase(2); }, {bc_contact, bc_fixed, velocity}, ""},
    };
    for (const auto& c : cases) {
        for (const Reader_Call& r : c.Readers) {
            SCOPED_TRACE(std::string(c.Name) + ", " + r.Name);
            Q2dvec_Step st = Boundary_Step();
            c.Change(st);
            Load(st, "bc_hostile");
            Boundary_Dies();
            Scoped_Hook_Recorder recorder;
            for (int pass = 0; pass < 2; ++pass) r.Reader(unit, r.A, r.B);
            EXPECT_EQ(Body().R1.nVal, 0);
            for (int j = 0; j < 15; ++j) EXPECT_EQ(Vec(j), 0.0) << "vector value " << j;
            EXPECT_EQ(Body().Value_Max, 0.0);
            EXPECT_EQ(PST.Time, -1.0);
            if (c.Box[0] == 0) {
                EXPECT_TRUE(recorder.Boxes.empty());
                EXPECT_EQ(Body().Range_Max, 0.0);
            } else {
                ASSERT_EQ(recorder.Boxes.size(), 1u);
                const std::string box = c.Box;
                EXPECT_EQ(recorder.Boxes[0].Text,
                          box.rfind("Record", 0) == 0
                              ? box
                              : box + "\r\rPlease contact local sales representative or "
                                      "developer\r\rDeveloper contact information");
                EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
            }
        }
    }
}
