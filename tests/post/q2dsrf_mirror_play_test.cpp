// Playing a 2-D result under the mirror display: what a step shows (the swept workpiece and dies
// with the values of their copies) is the same whether the step is the first read after the result
// is opened (every list grows), a step played after others (the lists keep their storage), or a step
// read into bodies whose lists hold more room than it needs, full of other data.
#include "../q2dsrf_test_file.h"

#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q2dsrf_driver.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_mirror_values.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int Mirror_Play_Steps = 3;

// A die 12 wide and 6 high over (or under) the plate, its top a half circle of radius 2.
Q2D_Test_Die Mirror_Play_Die(double dy) {
    Q2D_Test_Die d;
    d.Ref_X = 0;
    d.Ref_Y = dy;
    d.Points = {{0, dy - 4}, {12, dy - 4}, {12, dy + 2}, {0, dy + 2}};
    d.Segments.push_back({2, 2.0, 6, dy, 4, dy, 8, dy});
    d.Segments.push_back({3, 0, 0, 0, 12, dy, 12, dy - 4});
    d.Segments.push_back({3, 0, 0, 0, 12, dy - 4, 0, dy - 4});
    d.Segments.push_back({3, 0, 0, 0, 0, dy - 4, 0, dy});
    return d;
}

// Step s of a plate of 4 x 3 quadrilaterals of side 1 from the axis, squeezed in y by 5 % a step,
// with its stress tensor and two dies.
Q2D_Test_Step Mirror_Play_Step(int s) {
    constexpr int nx = 4, ny = 3, mx = nx + 1, my = ny + 1;
    Q2D_Test_Step st;
    st.Number = s;
    st.Kind = 1;
    st.Time = {0.1 * s, 0, 0, 0, 0};
    for (int j = 0; j < my; ++j)
        for (int i = 0; i < mx; ++i) st.XY.insert(st.XY.end(), {1.0 * i, j * (1.0 - 0.05 * s)});
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const std::int32_t a = j * mx + i + 1;
            st.Elements.insert(st.Elements.end(), {a, a + 1, a + 1 + mx, a + mx});
        }
    std::vector<std::int32_t> loop;
    for (int i = 0; i < nx; ++i) loop.push_back(i + 1);
    for (int j = 0; j < ny; ++j) loop.push_back(j * mx + nx + 1);
    for (int i = nx; i > 0; --i) loop.push_back(ny * mx + i + 1);
    for (int j = ny; j > 0; --j) loop.push_back(j * mx + 1);
    const int nodes = mx * my;
    st.C_Sections[2] = q2d_test::Loop_Codes(nodes, {loop});
    std::vector<std::int32_t>& fixed = st.C_Sections[1];
    fixed.assign(2 * static_cast<std::size_t>(nodes), 0);
    for (int j = 0; j < my; ++j) fixed[2 * static_cast<std::size_t>(j * mx)] = 1; // x fixed on the axis
    std::vector<double>& tensor = st.N_Sections[17];
    for (int q = 0; q < 5 * nodes; ++q) tensor.push_back(0.25 * (q % 7) + s);
    st.Dies = {Mirror_Play_Die(ny + 3.0), Mirror_Play_Die(-3.0)};
    return st;
}

std::string Mirror_Play_File() {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("q2dsrf_mirror_play_" + std::to_string(::getpid()) + ".q2dsrf"))
                                 .string();
    Q2D_Test_File file;
    for (int s = 1; s <= Mirror_Play_Steps; ++s) file.Steps.push_back(Mirror_Play_Step(s));
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    return path;
}

// The result opened as the program opens it (the directory loaded), the mirror display on with
// `sectors` copies of every body, and the values of the copies filled in as the program installs it.
void Mirror_Play_Open(const std::string& path, std::int16_t sectors) {
    PST_Reset(PST);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    PST.File.Set(path);
    PST.File_Loaded = 1;
    PST.Kind = Model_Word(2, 1);
    PST.Variable = 0;
    Open_QUELM2D_Q2DSRF(path);
    PST.Mirror.On = Model_Word(1, 0);
    PST.Mirror.WPCS = PST.Mirror.UDIE = PST.Mirror.LDIE = Model_Word(0, sectors);
}

// Step `step` with its effective stress, as a play step reads it.
void Mirror_Play_Read(std::int32_t step) {
    PST.Variable_Previous = PST.Variable;
    PST.Step.Current = step;
    PST.Variable = Model_Word(-61, 0);
    Open_QUELM2D_Q2DSRF(PST.File.View());
}

template <class T, class L> void Mirror_Play_Take(std::vector<T>& out, const L& list, std::int64_t count) {
    const std::int64_t n = std::clamp<std::int64_t>(count, 0, list.Count());
    out.insert(out.end(), list.Data(), list.Data() + n);
    out.push_back(static_cast<T>(n == count ? -7 : -8)); // a list shorter than its count shows
}

// The `per` entries of every item in use (type 0 or above) of `count` items: a deleted item is
// never drawn, and what its entries hold is no part of the display.
template <class T, class L>
void Mirror_Play_Take_Used(std::vector<T>& out, const L& list, int per, const Array_I4& type,
                           std::int64_t count) {
    const std::int64_t n =
        std::clamp<std::int64_t>(count, 0, std::min<std::int64_t>(type.Count(), list.Count() / per));
    for (std::int64_t k = 0; k < n; ++k)
        if (type.Data()[k] >= 0) out.insert(out.end(), list.Data() + per * k, list.Data() + per * (k + 1));
    out.push_back(static_cast<T>(n == count ? -7 : -8));
}

// What the post window draws of the shown bodies: counts, ranges, nodes, the edges and faces in use
// with their normals, hexahedra and node values, each list up to its count.
struct Mirror_Play_Shown {
    std::vector<std::int32_t> Words;
    std::vector<double> Reals;
    bool operator==(const Mirror_Play_Shown&) const = default;
};

Mirror_Play_Shown Mirror_Play_Snapshot() {
    Mirror_Play_Shown s;
    auto body = [&s](const Model& b) {
        s.Words.insert(s.Words.end(),
                       {b.V3.nXYZ, b.E2.nEdge, b.T3.nFace, b.Q4.nFace, b.H8.nPoly, b.R1.nVal, b.R2.nVal});
        s.Reals.insert(s.Reals.end(), b.Range, b.Range + 6);
        s.Reals.insert(s.Reals.end(), {b.Value_Min, b.Value_Max});
        Mirror_Play_Take(s.Reals, b.V3.XYZ, 3 * std::int64_t{b.V3.nXYZ});
        Mirror_Play_Take(s.Words, b.V3.Type, b.V3.nXYZ);
        Mirror_Play_Take_Used(s.Words, b.E2.Edge, 2, b.E2.Type, b.E2.nEdge);
        Mirror_Play_Take_Used(s.Words, b.E2.Face, 2, b.E2.Type, b.E2.nEdge);
        Mirror_Play_Take(s.Words, b.E2.Type, b.E2.nEdge);
        Mirror_Play_Take_Used(s.Words, b.T3.Face, 3, b.T3.Type, b.T3.nFace);
        Mirror_Play_Take_Used(s.Words, b.T3.Edge, 3, b.T3.Type, b.T3.nFace);
        Mirror_Play_Take(s.Words, b.T3.Type, b.T3.nFace);
        Mirror_Play_Take_Used(s.Reals, b.T3.Norm, 3, b.T3.Type, b.T3.nFace);
        Mirror_Play_Take_Used(s.Words, b.Q4.Face, 4, b.Q4.Type, b.Q4.nFace);
        Mirror_Play_Take_Used(s.Words, b.Q4.Edge, 4, b.Q4.Type, b.Q4.nFace);
        Mirror_Play_Take(s.Words, b.Q4.Type, b.Q4.nFace);
        Mirror_Play_Take_Used(s.Reals, b.Q4.Norm, 3, b.Q4.Type, b.Q4.nFace);
        Mirror_Play_Take(s.Words, b.H8.Poly, 8 * std::int64_t{b.H8.nPoly});
        Mirror_Play_Take(s.Reals, b.R1.Val1, b.R1.nVal);
    };
    s.Words.insert(s.Words.end(), {PST.nWPCS, PST.nUDIE, PST.nLDIE});
    for (int i = 1; i <= std::min(PST.nWPCS, PST.WPCS.Count()); ++i) body(PST.WPCS(i));
    for (int i = 1; i <= std::min(PST.nUDIE, PST.UDIE.Count()); ++i) body(PST.UDIE(i));
    for (int i = 1; i <= std::min(PST.nLDIE, PST.LDIE.Count()); ++i) body(PST.LDIE(i));
    return s;
}

// Every list of the body made `room` times its count long and filled with data of no step.
void Mirror_Play_Spoil(Model& b, int room) {
    auto spoil = [room](auto& list) {
        list.Resize(std::max(list.Count(), 1) * room);
        std::fill(list.begin(), list.end(), 77);
    };
    for (auto* l : {&b.V3.XYZ, &b.Q4.Norm, &b.T3.Norm, &b.R1.Val1, &b.R1.Val2}) spoil(*l);
    for (auto* l : {&b.V3.Type, &b.V3.Edge, &b.V3.Face, &b.E2.Edge, &b.E2.Face, &b.E2.Type, &b.Q4.Face,
                    &b.Q4.Edge, &b.Q4.Type, &b.T3.Face, &b.T3.Edge, &b.T3.Type, &b.H8.Poly})
        spoil(*l);
    for (auto* l : {&b.V3.Item_Flag, &b.V3.Show, &b.E2.Item_Flag, &b.E2.Show, &b.Q4.Item_Flag, &b.Q4.Show,
                    &b.T3.Item_Flag, &b.T3.Show, &b.H8.Item_Flag})
        spoil(*l);
}

struct Mirror_Play_Test : ::testing::Test {
    std::string Path = Mirror_Play_File();
    Scoped_Hook_Recorder Hooks;
    Q2DSRF_Later_Readers Before;
    void SetUp() override {
        Q2DSRF_Later_Readers later;
        later.Contact_Flags = Q2DSRF_Mirror_Value_Passes;
        Before = Q2DSRF_Set_Later_Readers(later);
    }
    void TearDown() override {
        Q2DSRF_Set_Later_Readers(Before);
        PST_Reset(PST);
        std::filesystem::remove(Path);
    }
    // Step `step` read first after the result is opened.
    Mirror_Play_Shown First_Read(std::int32_t step, std::int16_t sectors) {
        Mirror_Play_Open(Path, sectors);
        Mirror_Play_Read(step);
        return Mirror_Play_Snapshot();
    }
};

} // namespace

// Steps played one after another (forward, back, and again) show what the same step shows when it
// is the first read after the open, list for list and bit for bit, for a full revolution and for a
// part one with its back cap.
TEST_F(Mirror_Play_Test, APlayedStepShowsWhatItsFirstReadShows) {
    for (const std::int16_t sectors : {std::int16_t{72}, std::int16_t{5}}) {
        SCOPED_TRACE(sectors);
        std::vector<Mirror_Play_Shown> first;
        for (int s = 1; s <= Mirror_Play_Steps; ++s) first.push_back(First_Read(s, sectors));
        // The sweep built: the workpiece revolved, its values copied to every sector.
        ASSERT_EQ(PST.nWPCS, 1);
        const Model& w = PST.WPCS(1);
        EXPECT_EQ(w.V3.nXYZ, 20 * (sectors + 1));
        EXPECT_EQ(w.H8.nPoly, 12 * sectors);
        EXPECT_EQ(w.R1.nVal, 20 * (sectors + 1));
        EXPECT_EQ(PST.nUDIE + PST.nLDIE, 2);
        EXPECT_NE(first[0], first[1]);

        Mirror_Play_Open(Path, sectors);
        for (const int s : {1, 2, 3, 1, 3, 2, 2}) {
            SCOPED_TRACE("step " + std::to_string(s));
            Mirror_Play_Read(s);
            EXPECT_TRUE(Mirror_Play_Snapshot() == first[static_cast<std::size_t>(s - 1)]);
        }
        EXPECT_TRUE(Hooks.Boxes.empty());
    }
}

// Bodies whose lists hold far more room than a step needs, full of other data, show after the read
// what a fresh read shows: nothing held before reaches the display.
TEST_F(Mirror_Play_Test, RoomLeftByEarlierDataShowsNothingOfIt) {
    for (const int room : {2, 80}) {
        SCOPED_TRACE(room);
        const Mirror_Play_Shown expected = First_Read(2, 72);
        Mirror_Play_Open(Path, 72);
        Mirror_Play_Read(1);
        for (Model_Array* bodies : {&PST.WPCS, &PST.UDIE, &PST.LDIE})
            for (int i = 1; i <= bodies->Count(); ++i) Mirror_Play_Spoil((*bodies)(i), room);
        Mirror_Play_Read(2);
        EXPECT_TRUE(Mirror_Play_Snapshot() == expected);
    }
}
