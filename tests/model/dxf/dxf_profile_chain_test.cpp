// Chaining of loose lines and arcs into loops: the worked cases, and the grid search held to a plain
// scan of every free entity on random drawings.
#include "model/dxf/dxf_chain.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "base/vector.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_corners.h"
#include "tests/model/dxf_profile_fixture.h"

using namespace dxf_fixture;

namespace {

using Segment_List = std::vector<std::pair<int, int>>;

Segment_List Dxf_Profile_Chain_Segments(int p) {
    const Model_Profile& pr = DXF.Model(p).Profile;
    Segment_List s;
    for (int i = 1; i <= pr.nSegment; ++i) s.emplace_back(pr.Segment_Entity(i), pr.Segment_Kind(i));
    return s;
}

void Chain(double tol) {
    DXF.nModel = 0;
    Profile_Chain_Segments(tol);
}

// What the chaining gives: the profiles' segment lists and every mark.
struct Outcome {
    std::vector<Segment_List> profiles;
    std::vector<int> line_marks, arc_marks;
    bool operator==(const Outcome&) const = default;
};

Outcome Chain_Snapshot() {
    Outcome o;
    for (int p = 1; p <= DXF.nModel; ++p) o.profiles.push_back(Dxf_Profile_Chain_Segments(p));
    for (int i = 1; i <= DXF.Line.nLine; ++i) o.line_marks.push_back(DXF.Line.Used(i));
    for (int i = 1; i <= DXF.Arc.nArc; ++i) o.arc_marks.push_back(DXF.Arc.Used(i));
    return o;
}

// The chaining by its plain rule: every append rescans the free lines, then the free arcs, from the
// first; the first that fits forward or else reversed wins. A chain that comes back to one of its own
// corners (not its start) gives the loop from the first such corner as a profile and goes on from
// there.
Outcome Scan_Chain(double tol) {
    const int nl = DXF.Line.nLine, na = DXF.Arc.nArc;
    std::vector<int> lm(static_cast<std::size_t>(nl) + 1), am(static_cast<std::size_t>(na) + 1);
    for (int i = 1; i <= nl; ++i) lm[static_cast<std::size_t>(i)] = DXF.Line.Used(i);
    for (int i = 1; i <= na; ++i) am[static_cast<std::size_t>(i)] = DXF.Arc.Used(i);
    auto mark = [&](int kind, int e) -> int& {
        return kind == 2 ? lm[static_cast<std::size_t>(e)] : am[static_cast<std::size_t>(e)];
    };
    auto dist = [](const double* p, const double* q) { return std::hypot(p[0] - q[0], p[1] - q[1]); };
    Outcome o;
    while (true) {
        Segment_List chain;
        for (int i = 1; i <= nl && chain.empty(); ++i)
            if (lm[static_cast<std::size_t>(i)] == 0) chain.emplace_back(i, 2);
        for (int i = 1; i <= na && chain.empty(); ++i)
            if (am[static_cast<std::size_t>(i)] == 0) chain.emplace_back(i, 3);
        if (chain.empty()) break;
        mark(chain[0].second, chain[0].first) = 1;
        double s[3], e[3];
        Profile_Segment_Ends(chain[0].first, chain[0].second, s, e);
        std::vector<std::array<double, 2>> corners = {{s[0], s[1]}};
        bool closed = false;
        while (!closed) {
            const std::array<double, 2> corner = {e[0], e[1]};
            bool appended = false;
            for (int kind : {2, 3}) {
                int n = kind == 2 ? nl : na;
                for (int i = 1; i <= n && !appended; ++i) {
                    if (mark(kind, i) != 0) continue;
                    double p[3], q[3];
                    Profile_Segment_Ends(i, kind, p, q);
                    if (dist(e, p) < tol) {
                        chain.emplace_back(i, kind);
                        e[0] = q[0];
                        e[1] = q[1];
                    } else if (dist(e, q) < tol) {
                        chain.emplace_back(i, -kind);
                        e[0] = p[0];
                        e[1] = p[1];
                    } else {
                        continue;
                    }
                    mark(kind, i) = 1;
                    appended = true;
                }
                if (appended) break;
            }
            if (!appended) break;
            corners.push_back(corner);
            closed = dist(s, e) < tol;
            if (closed) break;
            const int count = static_cast<int>(chain.size());
            for (int j = 1; j <= count - 2; ++j) {
                if (!(dist(corners[static_cast<std::size_t>(j)].data(), e) < tol)) continue;
                o.profiles.emplace_back(chain.begin() + j, chain.end());
                chain.resize(static_cast<std::size_t>(j));
                corners.resize(static_cast<std::size_t>(j));
                break;
            }
        }
        if (closed) {
            o.profiles.push_back(chain);
            continue;
        }
        for (std::size_t k = 0; k + 1 < chain.size(); ++k)
            mark(std::abs(chain[k].second), chain[k].first) = -10;
        mark(std::abs(chain.back().second), chain.back().first) = chain.back().second > 0 ? -2 : -1;
    }
    o.line_marks.assign(lm.begin() + 1, lm.end());
    o.arc_marks.assign(am.begin() + 1, am.end());
    return o;
}

} // namespace

TEST(DxfChain, SquareClosesInTheOrderOfItsEnds) {
    for (bool top_reversed : {false, true}) {
        Clear_Drawing();
        Add_Line(0, 0, 10, 0); // bottom
        if (top_reversed)
            Add_Line(0, 10, 10, 10);
        else
            Add_Line(10, 10, 0, 10);
        Add_Line(10, 0, 10, 10); // right, drawn upwards
        Add_Line(0, 10, 0, 0);   // left, drawn downwards
        Chain(0.001);
        ASSERT_EQ(DXF.nModel, 1);
        EXPECT_EQ(Dxf_Profile_Chain_Segments(1),
                  (Segment_List{{1, 2}, {3, 2}, {2, top_reversed ? -2 : 2}, {4, 2}}));
    }
}

TEST(DxfChain, WorkedCases) {
    // Two half arcs of one circle close with kinds +3, +3.
    Clear_Drawing();
    Add_Arc(0, 0, 1, 0, PI);
    Add_Arc(0, 0, 1, PI, 2 * PI);
    Chain(0.001);
    ASSERT_EQ(DXF.nModel, 1);
    EXPECT_EQ(Dxf_Profile_Chain_Segments(1), (Segment_List{{1, 3}, {2, 3}}));

    // Three lines meeting at one point: the lowest-numbered that fits is taken, the third stays free
    // for a later seed (and ends open).
    Clear_Drawing();
    Add_Line(0, 0, 5, 0);
    Add_Line(5, 5, 5, 0);
    Add_Line(5, 0, 9, 9);
    Add_Line(5, 5, 0, 0);
    Chain(0.001);
    ASSERT_EQ(DXF.nModel, 1);
    EXPECT_EQ(Dxf_Profile_Chain_Segments(1), (Segment_List{{1, 2}, {2, -2}, {4, 2}}));
    EXPECT_EQ(DXF.Line.Used(3), -2);

    // A U of three lines drawn in order.
    Clear_Drawing();
    Add_Line(0, 10, 0, 0);
    Add_Line(0, 0, 10, 0);
    Add_Line(10, 0, 10, 10);
    Chain(0.001);
    EXPECT_EQ(Chain_Snapshot().line_marks, (std::vector<int>{-10, -10, -2}));

    // An arc appended reversed as the last segment is marked -1, forward -2.
    Clear_Drawing();
    Add_Line(0, 0, 1, 0);
    Add_Arc(2, 0, 1, 0, PI); // from (3, 0) to (1, 0): taken reversed
    Chain(0.001);
    EXPECT_EQ(Chain_Snapshot().arc_marks, std::vector<int>{-1});
    Clear_Drawing();
    Add_Line(0, 0, 1, 0);
    Add_Arc(2, 0, 1, PI, 2 * PI); // from (1, 0) to (3, 0): forward
    Chain(0.001);
    EXPECT_EQ(Chain_Snapshot().arc_marks, std::vector<int>{-2});

    // A full arc whose ends coincide does not close on its own.
    Clear_Drawing();
    Add_Arc(0, 0, 1, 1, 1);
    Chain(0.001);
    EXPECT_EQ(DXF.nModel, 0);
    EXPECT_EQ(Chain_Snapshot().arc_marks, std::vector<int>{-2});

    // A gap of exactly the tolerance does not join.
    Clear_Drawing();
    Add_Line(0, 0, 0.5, 0);
    Add_Line(0.75, 0, 1, 0);
    Chain(0.25);
    EXPECT_EQ(Chain_Snapshot().line_marks, (std::vector<int>{-2, -2}));
}

TEST(DxfChain, ClockwiseLoopIsReversedWithKindsNegated) {
    Clear_Drawing();
    Add_Line(0, 0, 0, 10);
    Add_Line(0, 10, 10, 10);
    Add_Line(10, 10, 10, 0);
    Add_Arc(5, 0, 5, PI, 2 * PI); // lower half, from (0, 0) to (10, 0): travelled backwards
    Chain(0.001);
    ASSERT_EQ(DXF.nModel, 1);
    EXPECT_EQ(Dxf_Profile_Chain_Segments(1), (Segment_List{{1, 2}, {2, 2}, {3, 2}, {1, -3}}));
    Profile_Orient_CCW();
    EXPECT_EQ(Dxf_Profile_Chain_Segments(1), (Segment_List{{1, 3}, {3, -2}, {2, -2}, {1, -2}}));
}

// Random drawings on a coarse lattice, so that many end points meet, some just within and some just
// beyond the tolerance; lines and arcs of quarter and half turns.
TEST(DxfChain, GridFindsWhatTheScanFinds) {
    std::mt19937 gen(20261217);
    for (int round = 0; round < 40; ++round) {
        Clear_Drawing();
        const int lattice = 3 + round % 8;
        const double tol = round % 3 == 0 ? 0.01 : 0.001;
        std::uniform_int_distribution<int> cell(0, lattice);
        std::uniform_real_distribution<double> jitter(-0.7 * tol, 0.7 * tol);
        std::uniform_int_distribution<int> quarter(0, 3);
        const int n = 20 + 15 * round;
        for (int k = 0; k < n; ++k) {
            if (k % 4 == 3) {
                double a0 = 0.5 * PI * quarter(gen);
                double a1 = a0 + 0.5 * PI * (1 + k % 2);
                Add_Arc(cell(gen) + jitter(gen), cell(gen) + jitter(gen), 1, a0,
                        a1 > 2 * PI ? a1 - 2 * PI : a1);
            } else {
                Add_Line(cell(gen) + jitter(gen), cell(gen) + jitter(gen), cell(gen) + jitter(gen),
                         cell(gen) + jitter(gen));
            }
        }
        Outcome want = Scan_Chain(tol);
        Chain(tol);
        Outcome got = Chain_Snapshot();
        ASSERT_EQ(got.profiles, want.profiles) << "round " << round;
        ASSERT_EQ(got.line_marks, want.line_marks) << "round " << round;
        ASSERT_EQ(got.arc_marks, want.arc_marks) << "round " << round;
        EXPECT_GE(DXF.kModel, DXF.nModel + 1);
    }
}
