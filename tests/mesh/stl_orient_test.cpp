#include "mesh/stl_orient.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "base/parallel_parts.h"
#include "base/vector.h"
#include "mesh/stl_compact.h"
#include "platform/recorder.h"
#include "stl_mesh_fixture.h"

using namespace stl_fixture;

namespace {

// The unit cube moved by (x0, y0, z0) and scaled by s, triangles counter-clockwise seen from outside,
// in this order: bottom 1-2, top 3-4, front (y = 0) 5-6, back (y = 1) 7-8, left 9-10, right 11-12.
// The triangles listed in flipped run the other way round.
STL_Model Orient_Cube(const std::set<int>& flipped = {}, float s = 1, float x0 = 0, float y0 = 0,
                      float z0 = 0) {
    std::vector<Stl_Point> pts{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                               {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (Stl_Point& p : pts) p = {x0 + s * p[0], y0 + s * p[1], z0 + s * p[2]};
    std::vector<Tri> tris{{1, 3, 2}, {1, 4, 3}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                          {4, 8, 7}, {4, 7, 3}, {1, 5, 8}, {1, 8, 4}, {2, 3, 7}, {2, 7, 6}};
    for (int t : flipped) std::swap(tris[t - 1][0], tris[t - 1][2]);
    STL_Model m = Make_Model(pts, tris);
    for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = 1;
    m.Tol = 1e-4f;
    return m;
}

// Two models side by side in one: the triangles of b follow those of a, its vertices and edges too.
STL_Model Join(const STL_Model& a, const STL_Model& b) {
    std::vector<Stl_Point> pts;
    std::vector<Tri> tris;
    for (const STL_Model* m : {&a, &b}) {
        const int base = static_cast<int>(pts.size());
        for (int v = 1; v <= m->V3.nXYZ; ++v)
            pts.push_back({m->V3.XYZ(3 * v - 2), m->V3.XYZ(3 * v - 1), m->V3.XYZ(3 * v)});
        for (int t = 1; t <= m->T3.nFace; ++t)
            tris.push_back({base + T3_Face(*m, t, 1), base + T3_Face(*m, t, 2), base + T3_Face(*m, t, 3)});
    }
    STL_Model m = Make_Model(pts, tris);
    for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = 1;
    m.Tol = 1e-4f;
    return m;
}

// The volume as the import computes it: sum of (P1 x P2) . P3 / 6.
double Volume_Of(const STL_Model& m) {
    double v = 0;
    for (int t = 1; t <= m.T3.nFace; ++t) {
        const float* p1 = m.V3.XYZ.At(3 * T3_Face(m, t, 1) - 2);
        const float* p2 = m.V3.XYZ.At(3 * T3_Face(m, t, 2) - 2);
        const float* p3 = m.V3.XYZ.At(3 * T3_Face(m, t, 3) - 2);
        v += (double(p1[1]) * p2[2] - double(p1[2]) * p2[1]) * p3[0] +
             (double(p1[2]) * p2[0] - double(p1[0]) * p2[2]) * p3[1] +
             (double(p1[0]) * p2[1] - double(p1[1]) * p2[0]) * p3[2];
    }
    return v / 6;
}

// After a turn every triangle must still be whole: slot s joins corners s and s + 1, and the stored
// normal is the one its corners give.
void Expect_Triangles_Whole(const STL_Model& m) {
    for (int t = 1; t <= m.T3.nFace; ++t) {
        SCOPED_TRACE(t);
        for (int s = 1; s <= 3; ++s) {
            const int e = T3_Edge(m, t, s);
            EXPECT_EQ(std::minmax(E2_End(m, e, 1), E2_End(m, e, 2)),
                      std::minmax(T3_Face(m, t, s), T3_Face(m, t, s % 3 + 1)));
        }
        float n[3];
        STL_Triangle_Normal(m.V3.XYZ.At(3 * T3_Face(m, t, 1) - 2), m.V3.XYZ.At(3 * T3_Face(m, t, 2) - 2),
                            m.V3.XYZ.At(3 * T3_Face(m, t, 3) - 2), n);
        for (int i = 1; i <= 3; ++i) EXPECT_NEAR(m.T3.Norm(3 * t - 3 + i), n[i - 1], 1e-5);
    }
}

// True when the two triangles of every edge with two run along it in opposite directions.
bool Consistent(const STL_Model& m, int first_edge = 1, int last_edge = -1) {
    if (last_edge < 0) last_edge = m.E2.nEdge;
    auto runs = [&](int t, int a, int b) {
        for (int s = 1; s <= 3; ++s)
            if (T3_Face(m, t, s) == a && T3_Face(m, t, s % 3 + 1) == b) return true;
        return false;
    };
    for (int e = first_edge; e <= last_edge; ++e) {
        const int f1 = E2_Side(m, e, 1), f2 = E2_Side(m, e, 2);
        if (f1 == 0 || f2 == 0) continue;
        const int a = E2_End(m, e, 1), b = E2_End(m, e, 2);
        if (runs(f1, a, b) == runs(f2, a, b)) return false;
    }
    return true;
}

std::vector<Tri> Faces(const STL_Model& m) {
    std::vector<Tri> out;
    for (int t = 1; t <= m.T3.nFace; ++t)
        out.push_back({T3_Face(m, t, 1), T3_Face(m, t, 2), T3_Face(m, t, 3)});
    return out;
}

TEST(Stl_Orient, CubeBecomesConsistentAndOutward) {
    const std::set<int> cases[] = {{}, {2, 5, 11}, {7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    for (const std::set<int>& flipped : cases) {
        SCOPED_TRACE(flipped.size());
        STL_Model m = Orient_Cube(flipped);
        Scoped_Hook_Recorder rec;
        STL_Orient_Model(m);
        EXPECT_TRUE(Consistent(m));
        Expect_Triangles_Whole(m);
        EXPECT_NEAR(Volume_Of(m), 1.0, 1e-6);
        ASSERT_FALSE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Progress_Calls.back().Code, 100 * 11 / 12); // every triangle but the seed reached

        // Outward already: the volume step leaves it.
        const std::vector<Tri> before = Faces(m);
        m.Volume = Volume_Of(m);
        STL_Orient_By_Volume(m);
        EXPECT_EQ(Faces(m), before);
        EXPECT_DOUBLE_EQ(m.Volume, 1.0);
    }
}

TEST(Stl_Orient, SeedFacesTheDirectionAtTheExtremeVertex) {
    // The back face (y = 1) holds the highest-numbered vertex of largest y, 8; of the triangles at it,
    // 7 = (4, 8, 7) lies highest and faces +Y.
    for (bool flipped : {false, true}) {
        STL_Model m = Orient_Cube(flipped ? std::set<int>{7} : std::set<int>{});
        Array_I1 flag;
        flag.Resize(12);
        int seed = -1;
        STL_Orient_Seed(m, flag, "+Y", seed);
        EXPECT_EQ(seed, 7);
        EXPECT_EQ(flag(7), 1);
        EXPECT_NEAR(m.T3.Norm(3 * 7 - 1), 1.0f, 1e-6); // faces +Y, turned when it did not
        Expect_Triangles_Whole(m);
    }
    // Each direction finds a triangle facing it; a text that names no direction finds nothing.
    const struct {
        const char* text;
        int axis;
        float sign;
    } directions[] = {{"+X", 1, 1}, {"+Y", 2, 1}, {"+Z", 3, 1}, {"-X", 1, -1}, {"-Y", 2, -1}, {"-Z", 3, -1}};
    for (const auto& d : directions) {
        SCOPED_TRACE(d.text);
        STL_Model m = Orient_Cube({}, 2, 5, -3, 7);
        Array_I1 flag;
        flag.Resize(12);
        int seed = 0;
        STL_Orient_Seed(m, flag, d.text, seed);
        ASSERT_NE(seed, 0);
        EXPECT_NEAR(m.T3.Norm(3 * seed - 3 + d.axis), d.sign, 1e-6);
    }
    for (const char* text : {"+W", "Y", "+y", "*Y", "+YY", ""}) {
        STL_Model m = Orient_Cube();
        Array_I1 flag;
        flag.Resize(12);
        int seed = -1;
        STL_Orient_Seed(m, flag, text, seed);
        EXPECT_EQ(seed, 0) << text;
    }
}

TEST(Stl_Orient, SeedIsRefusedOnMarkedEdgesZeroNormalsAndEdgeOnTriangles) {
    // An edge of the +Y seed marked as met by a third triangle: no seed that way, another direction.
    {
        STL_Model m = Orient_Cube();
        m.E2.Type(T3_Edge(m, 7, 2)) = 9001;
        Array_I1 flag;
        flag.Resize(12);
        int seed = -1;
        STL_Orient_Seed(m, flag, "+Y", seed);
        EXPECT_EQ(seed, 0);
        STL_Orient_Seed(m, flag, "-Y", seed);
        EXPECT_EQ(seed, 6);
    }
    // The facing triangle without a normal is passed over; the rest at vertex 8 are edge-on to Y.
    {
        STL_Model m = Orient_Cube();
        for (int i = 1; i <= 3; ++i) m.T3.Norm(3 * 7 - 3 + i) = 0;
        Array_I1 flag;
        flag.Resize(12);
        int seed = -1;
        STL_Orient_Seed(m, flag, "+Y", seed);
        EXPECT_EQ(seed, 0);
    }
    // A flat closed sheet in z = 0 (two triangles back to back) is edge-on to Y; "+Z" finds the later
    // of the two equal candidates, which faces -Z, and turns it.
    {
        STL_Model m = Make_Model({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}, {1, 3, 2}});
        for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = 1;
        m.Tol = 1e-4f;
        Array_I1 flag;
        flag.Resize(2);
        int seed = -1;
        STL_Orient_Seed(m, flag, "+Y", seed);
        EXPECT_EQ(seed, 0);
        STL_Orient_Seed(m, flag, "+Z", seed);
        EXPECT_EQ(seed, 2);
        EXPECT_FLOAT_EQ(m.T3.Norm(6), 1.0f);
        // The whole model: seed "+Z", then the other triangle is turned to match.
        STL_Model whole = Make_Model({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}, {1, 3, 2}});
        whole.Tol = 1e-4f;
        STL_Orient_Model(whole);
        EXPECT_TRUE(Consistent(whole));
        EXPECT_FLOAT_EQ(whole.T3.Norm(3), -1.0f);
        EXPECT_FLOAT_EQ(whole.T3.Norm(6), 1.0f);
    }
}

TEST(Stl_Orient, OnlyTheSeededShellIsSpreadAndTheVolumeTurnsTheWhole) {
    // Shell a: the unit cube, outward, highest in Y. Shell b: a cube of side 2 below it, inward.
    const STL_Model a = Orient_Cube({2, 9});
    const STL_Model b = Orient_Cube({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2, 3, -5, 0);
    STL_Model m = Join(a, b);
    const std::vector<Tri> read = Faces(m);
    STL_Orient_Model(m);
    const std::vector<Tri> after = Faces(m);
    for (int t = 13; t <= 24; ++t) EXPECT_EQ(after[t - 1], read[t - 1]) << t; // b as read
    EXPECT_TRUE(Consistent(m));
    const double volume = Volume_Of(m);
    EXPECT_NEAR(volume, 1.0 - 8.0, 1e-5);

    m.Volume = volume;
    STL_Orient_By_Volume(m);
    EXPECT_DOUBLE_EQ(m.Volume, 7.0);
    EXPECT_NEAR(Volume_Of(m), 7.0, 1e-5);
    Expect_Triangles_Whole(m);
}

TEST(Stl_Orient, VolumeSignTurnsOnlyNegativeVolumes) {
    struct Case {
        float side;
        bool inward;
        bool turned;
    } cases[] = {
        {1, true, true},
        {0.01f, false, false}, // volume 1e-6: a small part facing out stays as it is
        {0.01f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.inward);
        STL_Model m = Orient_Cube(
            c.inward ? std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} : std::set<int>{}, c.side);
        m.Volume = Volume_Of(m);
        const double volume = m.Volume;
        const std::vector<Tri> before = Faces(m);
        STL_Orient_By_Volume(m);
        EXPECT_EQ(Faces(m) != before, c.turned);
        EXPECT_EQ(m.Volume, c.turned ? -volume : volume);
        EXPECT_GT(Volume_Of(m), 0.0);
        Expect_Triangles_Whole(m);
    }
    // Deleted triangles are not turned.
    STL_Model m = Orient_Cube({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    m.T3.Type(5) = -1;
    m.Volume = -1;
    const std::vector<Tri> before = Faces(m);
    STL_Orient_By_Volume(m);
    EXPECT_EQ(Faces(m)[4], before[4]);
    EXPECT_NE(Faces(m)[5], before[5]);
}

TEST(Stl_Orient, NonManifoldOrOpenModelIsLeftAlone) {
    // The cube with a fin on the edge 1-2: three triangles there, counted by compaction.
    std::vector<Stl_Point> pts{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},    {0, 0, 1},
                               {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0.5f, -1, 0}};
    std::vector<Tri> tris{{1, 2, 3}, {1, 4, 3}, {5, 6, 7}, {5, 7, 8}, {6, 2, 1}, {1, 6, 5}, {4, 8, 7},
                          {4, 7, 3}, {1, 5, 8}, {1, 8, 4}, {2, 3, 7}, {2, 7, 6}, {1, 2, 9}};
    for (int which = 0; which < 2; ++which) {
        STL_Model m = Make_Model(pts, tris);
        for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = 1;
        m.Tol = 1e-4f;
        if (which == 0) {
            m.E2.Type(Find_Edge(m, 1, 2)) = 9001;
            m.nMulti = 1;
        } else {
            m.nOpen = 2;
        }
        const std::vector<Tri> before = Faces(m);
        STL_Orient_Model(m);
        EXPECT_EQ(Faces(m), before);
        m.Volume = -1;
        STL_Orient_By_Volume(m);
        EXPECT_EQ(Faces(m), before);
        EXPECT_EQ(m.Volume, -1.0f);
    }
}

// A torus of n x n quads round the z axis, each split in two, outward except the triangles listed in
// turned.
STL_Model Torus(int n, const std::set<int>& turned) {
    const double R = 3, r = 1;
    std::vector<Stl_Point> pts;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double u = 2 * PI_R8 * i / n, v = 2 * PI_R8 * j / n;
            pts.push_back({static_cast<float>((R + r * std::cos(v)) * std::cos(u)),
                           static_cast<float>((R + r * std::cos(v)) * std::sin(u)),
                           static_cast<float>(r * std::sin(v))});
        }
    auto id = [&](int i, int j) { return 1 + (i % n) * n + (j % n); };
    std::vector<Tri> tris;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            tris.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            tris.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
    for (int t : turned) std::swap(tris[t - 1][0], tris[t - 1][2]);
    STL_Model m = Make_Model(pts, tris);
    for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = 1;
    m.Tol = 1e-5f;
    return m;
}

// A torus with every second triangle turned. The walk must reach all of them without recursion and
// make the whole surface face out.
TEST(Stl_Orient, LargeTorusIsMadeConsistentWithoutRecursion) {
    const int n = 300;
    const double R = 3, r = 1;
    std::set<int> turned;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int t = 2 * (i * n + j) + 1;
            if ((i + j) % 2 == 0) turned.insert(t);
            if (i % 3 == 0) turned.insert(t + 1);
        }
    STL_Model m = Torus(n, turned);
    ASSERT_FALSE(Consistent(m));
    Scoped_Hook_Recorder rec;
    STL_Orient_Model(m);
    EXPECT_TRUE(Consistent(m));
    const double volume = Volume_Of(m), exact = 2 * PI_R8 * PI_R8 * R * r * r;
    EXPECT_NEAR(volume, exact, 0.01 * exact);
    // Each percentage once, rising to the share of triangles reached (all but the seed).
    ASSERT_FALSE(rec.Progress_Calls.empty());
    for (std::size_t k = 1; k < rec.Progress_Calls.size(); ++k)
        EXPECT_LT(rec.Progress_Calls[k - 1].Code, rec.Progress_Calls[k].Code);
    EXPECT_EQ(rec.Progress_Calls.back().Code, 99);
}

// The same triangles, edge slots and normals after two turns of one model, with the same progress.
void Expect_Same_Turn(const STL_Model& a, const std::vector<Recorded_Progress>& a_progress,
                      const STL_Model& b, const std::vector<Recorded_Progress>& b_progress) {
    EXPECT_EQ(Faces(a), Faces(b));
    for (int i = 1; i <= 3 * a.T3.nFace; ++i) {
        EXPECT_EQ(a.T3.Edge(i), b.T3.Edge(i)) << i;
        EXPECT_EQ(a.T3.Norm(i), b.T3.Norm(i)) << i;
    }
    ASSERT_EQ(a_progress.size(), b_progress.size());
    for (std::size_t k = 0; k < b_progress.size(); ++k) EXPECT_EQ(a_progress[k].Code, b_progress[k].Code);
}

// Surfaces already consistent (outward, inward so that the seed is turned, several shells) and ones
// that are not; opposite: whether the triangles on each edge run it in opposite directions.
struct Orient_Case {
    const char* what;
    STL_Model model;
    bool opposite;
};
std::vector<Orient_Case> Orient_Cases() {
    std::set<int> all, some, cube;
    for (int t = 1; t <= 2 * 12 * 12; ++t) all.insert(t);
    for (int t = 1; t <= 12; ++t) cube.insert(t);
    for (int t = 1; t <= 2 * 12 * 12; t += 7) some.insert(t);
    return {
        {"outward", Torus(12, {}), true},
        {"inward", Torus(12, all), true},
        {"some turned", Torus(12, some), false},
        {"outward cube beside an inward one", Join(Orient_Cube(), Orient_Cube(cube, 2, 3, -5, 0)), true},
        {"inward cube above an outward one", Join(Orient_Cube(cube), Orient_Cube({}, 2, 3, -5, 0)), true},
        {"cube with one triangle turned", Orient_Cube({5}), false},
    };
}

// The model turns exactly as the seed in the first direction that gives one, the step-by-step spread
// from it and the turn of the triangles flagged -1 turn it, with the same progress, on any thread
// count: on surfaces already consistent (outward, inward so that the seed is turned, several shells)
// and on ones that are not.
TEST(Stl_Orient, ModelTurnsAsTheSeedAndTheStepwiseSpread) {
    const std::vector<Orient_Case> cases = Orient_Cases();
    for (const Orient_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The step-by-step turn on one thread.
        Set_Parallel_Threads(1);
        STL_Model steps = c.model;
        Scoped_Hook_Recorder steps_rec;
        Array_I1 flag;
        flag.Resize(steps.T3.nFace);
        int seed = 0;
        for (const char* direction : {"+Y", "+Z", "+X", "-Y", "-Z", "-X"}) {
            STL_Orient_Seed(steps, flag, direction, seed);
            if (seed != 0) break;
        }
        ASSERT_NE(seed, 0);
        STL_Orient_Spread(steps, flag, seed);
        for (int k = 1; k <= steps.T3.nFace; ++k)
            if (flag(k) == -1) {
                std::swap(steps.T3.Face(3 * k - 2), steps.T3.Face(3 * k));
                std::swap(steps.T3.Edge(3 * k - 2), steps.T3.Edge(3 * k - 1));
                for (int i = 0; i < 3; ++i) steps.T3.Norm(3 * k - 2 + i) = -steps.T3.Norm(3 * k - 2 + i);
            }
        const std::vector<Recorded_Progress> steps_progress = steps_rec.Progress_Calls;
        // The whole turn, on any thread count (the triangles cut into runs as short as one).
        for (const int threads : {1, 3, 8}) {
            SCOPED_TRACE(threads);
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            STL_Model whole = c.model;
            Scoped_Hook_Recorder whole_rec;
            STL_Orient_Model(whole);
            Expect_Same_Turn(whole, whole_rec.Progress_Calls, steps, steps_progress);
        }
        Set_Parallel_Threads(0);
        Set_Parallel_Short_Runs(false);
    }
}

// A model just compacted turns the same whether the orientation checks every triangle's neighbours
// or takes the compaction's finding that the triangles on each edge run it in opposite directions,
// on any thread count; the finding holds exactly for the consistent surfaces.
TEST(Stl_Orient, CompactionsFindingTurnsTheModelAsTheCheckDoes) {
    const std::vector<Orient_Case> cases = Orient_Cases();
    for (const Orient_Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int threads : {1, 3, 8}) {
            SCOPED_TRACE(threads);
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            STL_Model checked = c.model;
            const bool opposite = STL_Compact(checked);
            EXPECT_EQ(opposite, c.opposite);
            STL_Model found = checked;
            Scoped_Hook_Recorder checked_rec;
            STL_Orient_Model(checked);
            const std::vector<Recorded_Progress> checked_progress = checked_rec.Progress_Calls;
            Scoped_Hook_Recorder found_rec;
            STL_Orient_Model(found, opposite);
            Expect_Same_Turn(found, found_rec.Progress_Calls, checked, checked_progress);
        }
        Set_Parallel_Threads(0);
        Set_Parallel_Short_Runs(false);
    }
}

} // namespace
