#include "q2dsrf_vectors_fixture.h"

#include "post/q2dsrf_vectors.h"

#include "post/q2dsrf_boundary.h"
#include "post/q2dsrf_values.h"

#include "base/message_box.h"

#include <cmath>

namespace {

const std::string VECTORS_CONTACT =
    "\r\rPlease contact local sales representative or developer\r\rDeveloper contact information";

// Three nodes: axes (1, 0), (0, 1) and (0.6, 0.8); the test's vectors in those axes.
Q2dvec_Step Vectors_Step(const std::vector<double>& local, int section) {
    Q2dvec_Step st;
    st.NUMNP = 3;
    st.N[1] = {0, 0, 1, 0, 1, 1};
    st.N[2] = {1, 0, 0, 1, 0.6, 0.8};
    st.N[section] = local;
    st.BC[2] = {1, 0, 1}; // node 2 lies inside
    return st;
}

using Vectors_Reader = void (*)(Q2DSRF_Unit&, std::int32_t, std::int32_t);

struct Vectors_Case {
    const char* Name;
    Vectors_Reader Reader;
    int Section;
    std::vector<double> Local;
    double Global[9]; // x, y, 0 per node
    double Value[3];
};

} // namespace

// Vectors in the nodal axes turned into global ones: identity axes (also within 1e-9 of it) keep the
// vector, axes (0, 1) turn (a, b) into (-b, a), any other axes rotate by their angle.
TEST(Q2DSRF_Turn_To_Global, RotatesByTheNodalAxes) {
    const double c30 = std::sqrt(3.0) / 2;
    const struct {
        const char* Name;
        double Axes[2], In[2], Out[2];
    } cases[] = {
        {"identity", {1, 0}, {3, 4}, {3, 4}},
        {"within 1e-9 of the identity", {1 + 5e-10, -5e-10}, {3, 4}, {3, 4}},
        {"just off the identity", {1, 2e-9}, {1, 0}, {1, 2e-9}},
        {"a quarter turn", {0, 1}, {3, 4}, {-4, 3}},
        {"a quarter turn of (1, 0)", {0, 1}, {1, 0}, {0, 1}},
        {"thirty degrees", {c30, 0.5}, {2, 0}, {2 * c30, 1}},
        {"a half turn", {-1, 0}, {3, -4}, {-3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        double uw[2] = {c.In[0], c.In[1]};
        Q2DSRF_Turn_To_Global(c.Axes, uw, 1);
        EXPECT_NEAR(uw[0], c.Out[0], 1e-15);
        EXPECT_NEAR(uw[1], c.Out[1], 1e-15);
        if (c.Axes[0] == 1 + 5e-10) {
            EXPECT_EQ(uw[0], 3.0); // left exactly as read
            EXPECT_EQ(uw[1], 4.0);
        }
    }
}

// The three readers on one step: arrows in global axes, the scalar (the length; for the nodal force
// and the interfacial stress negative where the local second component is, and for the force 0 off
// the boundary loops while the arrow stays), the body's range, the legend of every workpiece body
// and the step time.
TEST_F(Q2dvec_Test, VectorReadersStoreGlobalArrowsAndTheirScalars) {
    const Vectors_Case cases[] = {
        {"velocity", Q2DSRF_Read_Velocity, 3, {3, 4, 1, 0, 1, 0}, {3, 4, 0, 0, 1, 0, 0.6, 0.8, 0}, {5, 1, 1}},
        {"interfacial stress",
         Q2DSRF_Read_Interfacial_Stress,
         19,
         {3, 4, 0, -2, 0, -2},
         {3, 4, 0, 2, 0, 0, 1.6, -1.2, 0},
         {5, -2, -2}},
        {"nodal force",
         Q2DSRF_Read_Nodal_Force,
         6,
         {3, 4, 0, -2, 0, -2},
         {3, 4, 0, 2, 0, 0, 1.6, -1.2, 0},
         {5, 0, -2}},
    };
    for (const Vectors_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(Vectors_Step(c.Local, c.Section), c.Name);
        PST_Resize_WPCS(PST.WPCS, 2);
        Scoped_Hook_Recorder recorder;
        PST.Time = -1;
        c.Reader(unit, 1, 1);
        Model& body = PST.WPCS(2);
        ASSERT_EQ(body.R1.nVal, 3);
        EXPECT_EQ(body.R2.nVal, 0);
        ASSERT_GE(body.R1.Val2.Count(), 9);
        for (int j = 0; j < 9; ++j)
            EXPECT_NEAR(body.R1.Val2.Data()[j], c.Global[j], 1e-12) << "vector value " << j;
        double lo = 1e300, hi = -1e300;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(body.R1.Val1.Data()[i], c.Value[i], 1e-12) << "node " << i + 1;
            lo = std::min(lo, c.Value[i]);
            hi = std::max(hi, c.Value[i]);
        }
        EXPECT_NEAR(body.Value_Min, lo, 1e-12);
        EXPECT_NEAR(body.Value_Max, hi, 1e-12);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_NEAR(PST.WPCS(k).Range_Min, lo, 1e-12);
            EXPECT_NEAR(PST.WPCS(k).Range_Max, hi, 1e-12);
        }
        EXPECT_EQ(PST.Time, 2.5);
        EXPECT_TRUE(recorder.Boxes.empty());

        // With b other than 1 the legend stays; under the Mother Ring nothing is read.
        PST.WPCS(1).Range_Min = PST.WPCS(1).Range_Max = 7;
        c.Reader(unit, 1, 0);
        EXPECT_EQ(PST.WPCS(1).Range_Max, 7);
        body.R1.nVal = 42;
        PST.Ring_Switch = 1;
        c.Reader(unit, 1, 1);
        EXPECT_EQ(body.R1.nVal, 42);
        PST.Ring_Switch = 0;
        PST_Resize_WPCS(PST.WPCS, 1);
    }
}

// With the mirror display on, the value lists hold room for the workpiece's copies (1 + the high
// half of its copy word); only the body's own nodes get values.
TEST_F(Q2dvec_Test, ValueListsHoldTheMirrorCopies) {
    Load(Vectors_Step({3, 4, 1, 0, 1, 0}, 3), "mirror");
    PST.Mirror.On = Model_Word(1, 0);
    PST.Mirror.WPCS = Model_Word(0, 2);
    Q2DSRF_Read_Velocity(unit, 1, 1);
    EXPECT_EQ(Body().R1.Val1.Count(), 27);
    EXPECT_EQ(Body().R1.Val2.Count(), 27);
    EXPECT_EQ(Body().R1.nVal, 3);
    EXPECT_EQ(Q2DSRF_Copy_Count(PST.Mirror.WPCS), 3);
    PST.Mirror.On = 0;
    EXPECT_EQ(Q2DSRF_Copy_Count(PST.Mirror.WPCS), 1);
}

// Hostile and incomplete steps, for each reader: nothing is read past a section, the field is
// refused (no values of it, nor of an earlier read, and no step time) with the section-length box
// once per file, or empty without a message when the step holds no such field.
TEST_F(Q2dvec_Test, ShortAndMissingSectionsRefuseTheField) {
    enum Outcome { Read, Refused, Emptied };
    struct Hostile {
        const char* Name;
        std::function<void(Q2dvec_Step&, int)> Change;
        Outcome Velocity, Stress, Force;
        const char* Box; // the failed check shown (%d the vector section), "" none
    };
    const Hostile cases[] = {
        {"axes one real short", [](Q2dvec_Step& st, int) { st.N_Length[2] = 5; }, Refused, Refused, Refused,
         "N(3) - N(2) < NUMNP * 2"},
        {"no nodal axes", [](Q2dvec_Step& st, int) { st.N.erase(2); }, Emptied, Emptied, Emptied, ""},
        {"vectors one real short", [](Q2dvec_Step& st, int k) { st.N_Length[k] = 5; }, Refused, Refused,
         Refused, "vector"},
        {"no vectors", [](Q2dvec_Step& st, int k) { st.N.erase(k); }, Refused, Emptied, Refused, "vector"},
        {"more nodes than the sections hold", [](Q2dvec_Step& st, int) { st.NUMNP = 1000; }, Refused, Refused,
         Refused, "N(3) - N(2) < NUMNP * 2"},
        {"vectors past the end of the file", [](Q2dvec_Step& st, int k) { st.Table_Words[100 + k] = 100000; },
         Refused, Refused, Refused, "Record 100000 could not be read."},
        {"loop codes short", [](Q2dvec_Step& st, int) { st.BC_Length[2] = 2; }, Read, Read, Refused,
         "BC(3) - BC(2) < NUMNP"},
        {"no loop codes", [](Q2dvec_Step& st, int) { st.BC.erase(2); }, Read, Read, Emptied, ""},
    };
    const struct {
        const char* Name;
        Vectors_Reader Reader;
        int Section;
        const char* Check;
        Outcome Hostile::*Expected;
    } readers[] = {
        {"velocity", Q2DSRF_Read_Velocity, 3, "N(4) - N(3) < NUMNP * 2", &Hostile::Velocity},
        {"interfacial stress", Q2DSRF_Read_Interfacial_Stress, 19, "N(20) - N(19) < NUMNP * 2",
         &Hostile::Stress},
        {"nodal force", Q2DSRF_Read_Nodal_Force, 6, "N(7) - N(6) < NUMNP * 2", &Hostile::Force},
    };
    for (const auto& r : readers) {
        for (const Hostile& h : cases) {
            const Outcome expected = h.*(r.Expected);
            SCOPED_TRACE(std::string(r.Name) + ", " + h.Name);
            Q2dvec_Step st = Vectors_Step({3, 4, 1, 0, 1, 0}, r.Section);
            h.Change(st, r.Section);
            Load(st, "hostile");
            Scoped_Hook_Recorder recorder;
            for (int pass = 0; pass < 2; ++pass) r.Reader(unit, 1, 1);
            const Model& body = Body();
            if (expected == Read) {
                // A block the reader does not take is no concern of it.
                EXPECT_EQ(body.R1.nVal, 3);
                EXPECT_EQ(PST.Time, 2.5);
                EXPECT_TRUE(recorder.Boxes.empty());
                continue;
            }
            EXPECT_EQ(body.R1.nVal, 0);
            const std::int64_t n = std::min<std::int64_t>(3 * st.NUMNP, body.R1.Val2.Count());
            for (std::int64_t j = 0; j < std::min<std::int64_t>(n, 9); ++j) {
                EXPECT_EQ(body.R1.Val2.Data()[j], 0.0) << "vector value " << j;
                EXPECT_EQ(body.R1.Val1.Data()[j], 0.0) << "value " << j;
            }
            EXPECT_EQ(body.Value_Min, 0.0);
            EXPECT_EQ(body.Value_Max, 0.0);
            if (expected == Emptied) {
                EXPECT_EQ(body.Range_Max, 0.0);
            }
            EXPECT_EQ(PST.Time, -1.0);
            std::string box = h.Box;
            if (box == "vector") box = r.Check;
            if (expected == Emptied) box = "";
            if (box.empty()) {
                EXPECT_TRUE(recorder.Boxes.empty()) << recorder.Boxes[0].Text;
            } else {
                ASSERT_EQ(recorder.Boxes.size(), 1u);
                const bool record = box.rfind("Record", 0) == 0;
                EXPECT_EQ(recorder.Boxes[0].Text, record ? box : box + VECTORS_CONTACT);
                EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
            }
        }
    }
}

// A node count that no file of this size could hold is refused before any list is sized by it, for
// the vector readers and the boundary-condition readers alike.
TEST_F(Q2dvec_Test, NodeCountBeyondTheFileIsRefused) {
    Q2dvec_Step st = Vectors_Step({3, 4, 1, 0, 1, 0}, 3);
    st.NUMNP = 400000000;
    Load(st, "numnp");
    Scoped_Hook_Recorder recorder;
    for (Vectors_Reader reader :
         {Q2DSRF_Read_Velocity, Q2DSRF_Read_Nodal_Force, Q2DSRF_Read_Interfacial_Stress}) {
        reader(unit, 1, 1);
        EXPECT_EQ(Body().R1.nVal, 0);
        EXPECT_EQ(Body().R1.Val1.Count(), 3000); // as the fixture sized it
        EXPECT_EQ(PST.Time, -1.0);
    }
}
