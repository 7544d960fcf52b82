#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mesh/quad/remesh_renumber.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

using I4 = std::vector<std::int32_t>;

// A quadrilateral mesh with K = 4 and D = 2.
struct Quad_Mesh {
    std::vector<double> xy;
    I4 quads;
    int Nodes() const { return static_cast<int>(xy.size() / 2); }
    int Elements() const { return static_cast<int>(quads.size() / 4); }
};

// nx by ny unit squares; the node at column i, row j (counted from 0) gets the number
// numbering[j * (nx + 1) + i]. Elements counter-clockwise, row after row.
Quad_Mesh Grid(int nx, int ny, const I4& numbering, double x0 = 0) {
    Quad_Mesh mesh;
    const int n = (nx + 1) * (ny + 1);
    mesh.xy.assign(2 * static_cast<std::size_t>(n), 0.0);
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            const int node = numbering[j * (nx + 1) + i];
            mesh.xy[2 * (node - 1)] = x0 + i;
            mesh.xy[2 * (node - 1) + 1] = j;
        }
    const auto at = [&](int i, int j) { return numbering[j * (nx + 1) + i]; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            mesh.quads.insert(mesh.quads.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    return mesh;
}

I4 Row_Numbering(int n) {
    I4 numbering(n);
    std::iota(numbering.begin(), numbering.end(), 1);
    return numbering;
}

// Column after column: a long strip numbered across its length.
I4 Column_Numbering(int nx, int ny) {
    I4 numbering((nx + 1) * (ny + 1));
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) numbering[j * (nx + 1) + i] = i * (ny + 1) + j + 1;
    return numbering;
}

I4 Shuffled_Numbering(int n, unsigned seed) {
    I4 numbering = Row_Numbering(n);
    std::mt19937 random(seed);
    std::shuffle(numbering.begin(), numbering.end(), random);
    return numbering;
}

// The profile counted straight from the element lists: for every node, its number minus the lowest
// number of any element it belongs to, plus one.
std::int64_t Profile(const I4& quads, int n) {
    I4 lowest(n + 1);
    std::iota(lowest.begin(), lowest.end(), 0);
    for (std::size_t e = 0; e + 3 < quads.size(); e += 4) {
        const int low = *std::min_element(quads.begin() + e, quads.begin() + e + 4);
        for (std::size_t s = e; s < e + 4; ++s) lowest[quads[s]] = std::min(lowest[quads[s]], low);
    }
    std::int64_t profile = 0;
    for (int i = 1; i <= n; ++i) profile += i - lowest[i] + 1;
    return profile;
}

// Every element keeps its corners' positions in order.
void Expect_Same_Geometry(const Quad_Mesh& before, const Quad_Mesh& after) {
    ASSERT_EQ(before.quads.size(), after.quads.size());
    for (std::size_t s = 0; s < before.quads.size(); ++s)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(before.xy[2 * (before.quads[s] - 1) + c], after.xy[2 * (after.quads[s] - 1) + c]) << s;
}

bool Is_Permutation(I4 numbers) {
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t k = 0; k < numbers.size(); ++k)
        if (numbers[k] != static_cast<std::int32_t>(k + 1)) return false;
    return true;
}

struct Remesh_Renumber_Log_Sink {
    std::vector<std::string> lines;
    Remesh_Renumber_Log_Sink() { Log_Capture(&lines); }
    ~Remesh_Renumber_Log_Sink() { Log_Capture(nullptr); }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const char* const BANNER = "!!!!!!       PROFILE OPTIMIZATION       !!!!!!";

// The report of eight trials: weights, counts and profile line each, then, when the kept trial is not
// the last, its rerun with the banner.
void Expect_Report(const std::vector<std::string>& lines, int n, int e, std::int64_t old_profile,
                   std::int64_t new_profile) {
    ASSERT_GE(lines.size(), 24u);
    std::int64_t best = -1;
    int best_trial = 0;
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(lines[3 * t], " 1 " + std::to_string(2 * (t + 1)));
        EXPECT_EQ(lines[3 * t + 1], " " + std::to_string(n) + " " + std::to_string(e));
        const std::string& profile_line = lines[3 * t + 2];
        ASSERT_EQ(profile_line.rfind("NOLDPRO = " + std::to_string(old_profile) + "  NEWPRO = ", 0), 0u)
            << profile_line;
        const std::int64_t trial = std::stoll(profile_line.substr(profile_line.find("NEWPRO = ") + 9));
        EXPECT_LE(trial, old_profile);
        if (best < 0 || trial <= best) {
            best = trial;
            best_trial = t;
        }
    }
    EXPECT_EQ(best, new_profile);
    if (best_trial == 7) {
        EXPECT_EQ(lines.size(), 24u);
    } else {
        ASSERT_EQ(lines.size(), 28u);
        EXPECT_EQ(lines[24], " 1 " + std::to_string(2 * (best_trial + 1)));
        EXPECT_EQ(lines[26], BANNER);
        EXPECT_EQ(lines[27], lines[3 * best_trial + 2]);
    }
}

} // namespace

// The single quadrilateral: all corners are neighbours, every trial keeps the profile 10, the last trial
// is kept and old nodes 1, 2, 3, 4 become 1, 4, 2, 3; coordinates and values move with their nodes.
TEST(RemeshRenumber, SingleQuadrilateralBecomes1423) {
    std::vector<double> xy = {0, 0, 1, 0, 1, 1, 0, 1};
    I4 quad = {1, 2, 3, 4};
    I4 values = {10, 20, 30, 40};
    Remesh_Renumber_Log_Sink log;
    Renumber_Nodes(xy.data(), quad.data(), values.data(), 4, 1, 2);

    EXPECT_EQ(quad, (I4{1, 4, 2, 3}));
    EXPECT_EQ(xy, (std::vector<double>{0, 0, 1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(values, (I4{10, 30, 40, 20}));
    ASSERT_EQ(log.lines.size(), 24u);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(log.lines[3 * t], " 1 " + std::to_string(2 * (t + 1)));
        EXPECT_EQ(log.lines[3 * t + 1], " 4 1");
        EXPECT_EQ(log.lines[3 * t + 2], "NOLDPRO = 10  NEWPRO = 10");
    }
}

// Grids numbered well and badly: the kept profile is the smallest of the trials, never above the
// incoming one, and the one the rewritten element lists really have; every element keeps its corners.
TEST(RemeshRenumber, ProfileNeverGrowsAndTheBestTrialIsKept) {
    struct Case {
        const char* name;
        int nx, ny;
        I4 numbering;
        bool must_shrink;
    };
    const Case cases[] = {
        {"rows", 6, 4, Row_Numbering(35), false},
        {"rows, kept trial run again", 7, 6, Row_Numbering(56), false},
        {"across a long strip", 20, 2, Column_Numbering(20, 2), false},
        {"along a long strip", 20, 2, Row_Numbering(63), true},
        {"shuffled", 8, 6, Shuffled_Numbering(63, 7), true},
        {"shuffled large", 30, 20, Shuffled_Numbering(651, 11), true},
    };
    int reruns = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quad_Mesh before = Grid(c.nx, c.ny, c.numbering);
        Quad_Mesh after = before;
        const int n = before.Nodes(), e = before.Elements();
        I4 numbers(n);
        std::int64_t old_profile = 0, new_profile = 0;
        std::ostringstream out;
        Renumber_Nodes_General(after.xy.data(), after.quads.data(), n, e, 4, 2, numbers.data(), old_profile,
                               new_profile, out);

        EXPECT_TRUE(Is_Permutation(numbers));
        EXPECT_EQ(old_profile, Profile(before.quads, n));
        EXPECT_EQ(new_profile, Profile(after.quads, n));
        EXPECT_LE(new_profile, old_profile);
        if (c.must_shrink) {
            EXPECT_LT(2 * new_profile, old_profile);
        }
        for (std::size_t s = 0; s < before.quads.size(); ++s)
            EXPECT_EQ(after.quads[s], numbers[before.quads[s] - 1]);
        Expect_Same_Geometry(before, after);
        const std::vector<std::string> report = Lines(out.str());
        Expect_Report(report, n, e, old_profile, new_profile);
        reruns += report.size() > 24 ? 1 : 0;
    }
    EXPECT_GT(reruns, 0); // the banner path is among the cases
}

// The quadrilateral driver gives the general form's numbering, writes its report to the log and carries
// the per-node values with their nodes.
TEST(RemeshRenumber, QuadDriverMatchesTheGeneralFormAndCarriesValues) {
    const Quad_Mesh before = Grid(9, 5, Shuffled_Numbering(60, 3));
    const int n = before.Nodes(), e = before.Elements();
    Quad_Mesh general = before;
    I4 numbers(n);
    std::int64_t old_profile = 0, new_profile = 0;
    std::ostringstream out;
    Renumber_Nodes_General(general.xy.data(), general.quads.data(), n, e, 4, 2, numbers.data(), old_profile,
                           new_profile, out);

    Quad_Mesh quad = before;
    I4 values = Row_Numbering(n); // each node's old number
    Remesh_Renumber_Log_Sink log;
    Renumber_Nodes(quad.xy.data(), quad.quads.data(), values.data(), n, e, 2);

    EXPECT_EQ(quad.quads, general.quads);
    EXPECT_EQ(quad.xy, general.xy);
    for (int k = 1; k <= n; ++k) EXPECT_EQ(values[numbers[k - 1] - 1], k);
    EXPECT_EQ(log.lines, Lines(out.str()));
}

// Two separate parts are numbered one after the other: the part of the lowest minimum-degree node
// first, the second part's numbers following the first part's last.
TEST(RemeshRenumber, SeparatePartsAreNumberedPartAfterPart) {
    // Part A on the odd, part B on the even numbers; B is a 2 x 1 strip, A a single quadrilateral.
    std::vector<double> xy(2 * 10, 0.0);
    I4 quads = {1, 3, 5, 7, 2, 4, 6, 8, 4, 10, 9, 6};
    const double position[10][2] = {{0, 0},  {10, 0}, {1, 0},  {11, 0}, {1, 1},
                                    {11, 1}, {0, 1},  {10, 1}, {12, 1}, {12, 0}};
    for (int k = 0; k < 10; ++k) {
        xy[2 * k] = position[k][0];
        xy[2 * k + 1] = position[k][1];
    }
    I4 numbers(10);
    std::int64_t old_profile = 0, new_profile = 0;
    std::ostringstream out;
    Renumber_Nodes_General(xy.data(), quads.data(), 10, 3, 4, 2, numbers.data(), old_profile, new_profile,
                           out);

    EXPECT_TRUE(Is_Permutation(numbers));
    for (int k : {1, 3, 5, 7}) EXPECT_LE(numbers[k - 1], 4) << k;
    for (int k : {2, 4, 6, 8, 9, 10}) EXPECT_GE(numbers[k - 1], 5) << k;
    EXPECT_LT(new_profile, old_profile);
}

// Nothing to number: eight trials with zero profiles and no other change.
TEST(RemeshRenumber, EmptyMeshLogsEightZeroTrials) {
    Remesh_Renumber_Log_Sink log;
    Renumber_Nodes(nullptr, nullptr, nullptr, 0, 0, 2);
    ASSERT_EQ(log.lines.size(), 24u);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(log.lines[3 * t + 1], " 0 0");
        EXPECT_EQ(log.lines[3 * t + 2], "NOLDPRO = 0  NEWPRO = 0");
    }
}

// The adjacency lists each neighbour once, in the order elements and then slot pairs bring them.
TEST(RemeshRenumber, GraphListsNeighboursOnceInArrivalOrder) {
    const I4 npn = {1, 2, 5, 4, 2, 3, 6, 5};
    const I4 nxnpn = {1, 5, 9};
    I4 adjacency(24, -1), index(7, -1);
    Renumber_Graph(6, 2, 8, npn.data(), nxnpn.data(), 24, adjacency.data(), index.data());
    EXPECT_EQ(index, (I4{1, 4, 9, 12, 15, 20, 23}));
    const I4 expected = {2, 5, 4, 1, 5, 4, 3, 6, 2, 6, 5, 1, 2, 5, 1, 2, 4, 3, 6, 2, 3, 5};
    EXPECT_EQ(I4(adjacency.begin(), adjacency.begin() + 22), expected);
}

// A list without room for a neighbour and a node number outside the mesh stop the operation with the
// graph check's text, after the error lines in the log.
TEST(RemeshRenumber, GraphFailuresStopWithTheirText) {
    struct Case {
        const char* name;
        I4 npn;
        int n, capacity;
    };
    const Case cases[] = {
        {"no room", {1, 2, 3, 4}, 4, 11},
        {"node beyond N", {1, 2, 3, 5}, 4, 12},
        {"node 0", {1, 0, 3, 4}, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const I4 nxnpn = {1, 5};
        I4 adjacency(12), index(c.n + 1);
        Remesh_Renumber_Log_Sink log;
        try {
            Renumber_Graph(c.n, 1, 4, c.npn.data(), nxnpn.data(), c.capacity, adjacency.data(), index.data());
            ADD_FAILURE() << "no stop";
        } catch (const Fatal_Stop_Error& error) {
            EXPECT_STREQ(error.what(), "CANNOT ASSEMBLE NODE ADJACENCY LIST");
        }
        const auto has = [&](const char* line) {
            return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
        };
        EXPECT_TRUE(has(" ***ERROR IN GRAPH***"));
        EXPECT_TRUE(has(" CHECK NPN AND NXNPN ARRAYS"));
    }
}
