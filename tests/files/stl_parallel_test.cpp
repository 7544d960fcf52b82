// The STL import spread over threads gives the same model as on one thread, and the merge of equal
// corners while a binary file is read gives the vertices that the sequential merge gives.
#include "base/parallel_parts.h"
#include "files/stl_file.h"
#include "files/stl_read.h"
#include "mesh/stl_compact.h"
#include "mesh/stl_record.h"
#include "stl_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Facets = std::vector<std::array<float, 9>>;

// Everything the import leaves in a model, up to its counts.
struct Stl_Parallel_Snapshot {
    std::vector<float> xyz, norm, angle, length, range;
    std::vector<std::int32_t> vertex_edge, vertex_face, vertex_type, edge, edge_face, edge_type, face,
        face_edge, face_type;
    std::vector<double> scalars;
    bool operator==(const Stl_Parallel_Snapshot&) const = default;
};

// A 64-bit digest (FNV-1a) of every value of a snapshot, bit for bit, list after list.
std::uint64_t Digest(const Stl_Parallel_Snapshot& s) {
    std::uint64_t h = 1469598103934665603ULL;
    auto add = [&h](const auto& values) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        for (std::size_t i = 0; i < values.size() * sizeof(values[0]); ++i)
            h = (h ^ bytes[i]) * 1099511628211ULL;
        h = (h ^ values.size()) * 1099511628211ULL;
    };
    add(s.xyz), add(s.norm), add(s.angle), add(s.length), add(s.range);
    add(s.vertex_edge), add(s.vertex_face), add(s.vertex_type), add(s.edge), add(s.edge_face);
    add(s.edge_type), add(s.face), add(s.face_edge), add(s.face_type), add(s.scalars);
    return h;
}

template <class A> std::vector<typename A::Element> Head(const A& a, int n) {
    if (n <= 0 || a.Count() < n) return {};
    return std::vector<typename A::Element>(a.Data(), a.Data() + n);
}

Stl_Parallel_Snapshot Stl_Parallel_Take(const STL_Model& m) {
    Stl_Parallel_Snapshot s;
    const int nv = m.V3.nXYZ, ne = m.E2.nEdge, nf = m.T3.nFace;
    s.xyz = Head(m.V3.XYZ, 3 * nv);
    s.vertex_edge = Head(m.V3.Edge, nv);
    s.vertex_face = Head(m.V3.Face, nv);
    s.vertex_type = Head(m.V3.Type, nv);
    s.edge = Head(m.E2.Edge, 2 * ne);
    s.edge_face = Head(m.E2.Face, 2 * ne);
    s.edge_type = Head(m.E2.Type, ne);
    s.angle = Head(m.E2.Angl, ne);
    s.length = Head(m.E2.Leng, ne);
    s.face = Head(m.T3.Face, 3 * nf);
    s.face_edge = Head(m.T3.Edge, 3 * nf);
    s.norm = Head(m.T3.Norm, 3 * nf);
    s.face_type = Head(m.T3.Type, nf);
    s.range.assign(m.Range, m.Range + 6);
    s.scalars = {double(nv),    double(ne),       double(nf),      double(m.Volume),
                 double(m.Tol), double(m.nMulti), double(m.nNull), double(m.nOpen)};
    return s;
}

// The closed surface of a box on the coordinate planes, n x n squares of two facets per side, the
// points inside each side moved a little within its plane; facing outward.
Facets Box(int n) {
    Facets out;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> wobble(-0.2f, 0.2f);
    const float size = 10.0f;
    // Side (axis, at 0 or size), grid point (i, j): the points inside are moved, shared edges are not.
    std::vector<std::vector<float>> du(6), dv(6);
    for (int f = 0; f < 6; ++f) {
        du[f].resize((n + 1) * (n + 1));
        dv[f].resize((n + 1) * (n + 1));
        for (int i = 1; i < n; ++i)
            for (int j = 1; j < n; ++j) {
                du[f][i * (n + 1) + j] = wobble(random);
                dv[f][i * (n + 1) + j] = wobble(random);
            }
    }
    auto point = [&](int f, int i, int j, float* p) {
        const int axis = f / 2;
        const float h = size / n;
        const float u = h * (i + du[f][i * (n + 1) + j]), v = h * (j + dv[f][i * (n + 1) + j]);
        p[axis] = (f % 2) * size;
        p[(axis + 1) % 3] = u;
        p[(axis + 2) % 3] = v;
    };
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                float a[3], b[3], c[3], d[3];
                point(f, i, j, a);
                point(f, i + 1, j, b);
                point(f, i + 1, j + 1, c);
                point(f, i, j + 1, d);
                const bool out_facing = f % 2 == 1;
                auto add = [&](const float* p, const float* q, const float* r) {
                    out.push_back({p[0], p[1], p[2], q[0], q[1], q[2], r[0], r[1], r[2]});
                };
                if (out_facing) {
                    add(a, b, c);
                    add(a, c, d);
                } else {
                    add(a, c, b);
                    add(a, d, c);
                }
            }
    return out;
}

// The box with the defects a real file brings: repeated facets (as they are and turned), facets with
// two equal corners, a corner moved by less than the merge tolerance, -0 for 0; `turned` facets
// turned the wrong way round.
Facets Damaged_Box(int n, int turned) {
    Facets f = Box(n);
    const std::size_t count = f.size();
    for (std::size_t k = 0; k < count; k += 37) f.push_back(f[k]);
    // Turned repeats go first: the last of a set of repeated facets gives the orientation.
    for (std::size_t k = 5; k < count; k += 41) {
        std::array<float, 9> t = f[k];
        for (int q = 0; q < 3; ++q) std::swap(t[q], t[6 + q]);
        f.insert(f.begin(), t);
    }
    for (std::size_t k = 3 + count / 41; k < count; k += 53) {
        std::array<float, 9> d = f[k];
        for (int q = 0; q < 3; ++q) d[3 + q] = d[q];
        f.insert(f.begin() + static_cast<std::ptrdiff_t>(k), d);
    }
    f[10][0] += 1e-4f;
    for (auto& t : f)
        for (float& v : t)
            if (v == 0.0f && (&v - t.data()) % 2 == 0) v = -0.0f;
    for (int k = 0; k < turned; ++k) {
        std::array<float, 9>& t = f[f.size() - 1 - static_cast<std::size_t>(k) * 97 % count];
        for (int q = 0; q < 3; ++q) std::swap(t[q], t[6 + q]);
    }
    return f;
}

std::string Binary_File(const Facets& facets) {
    std::string s(80, ' ');
    s += STL_U32(static_cast<std::uint32_t>(facets.size()));
    for (const auto& t : facets) {
        float c[9];
        std::copy(t.begin(), t.end(), c);
        s += STL_Facet(c);
    }
    return s;
}

std::string Text_File(const Facets& facets) {
    std::string s = "solid part\n";
    char line[200];
    for (const auto& t : facets) {
        s += "facet normal 0 0 0\nouter loop\n";
        for (int j = 0; j < 3; ++j) {
            std::snprintf(line, sizeof line, "vertex %.9g %.9g %.9g\n", t[3 * j], t[3 * j + 1], t[3 * j + 2]);
            s += line;
        }
        s += "endloop\nendfacet\n";
    }
    return s + "endsolid part\n";
}

class STL_Parallel_Test : public STL_Record_Test {
protected:
    void TearDown() override {
        Set_Parallel_Threads(0);
        Set_Parallel_Short_Runs(false);
        for (const std::string& p : paths_) std::remove(p.c_str());
        STL_Record_Test::TearDown();
    }
    std::string Write(const std::string& bytes) {
        const std::string path = ::testing::TempDir() + "stl_parallel_" + std::to_string(::getpid()) + "_" +
                                 std::to_string(paths_.size()) + ".stl";
        std::ofstream(path, std::ios::binary) << bytes;
        paths_.push_back(path);
        return path;
    }
    std::vector<std::string> paths_;
};

// The whole import on 1, 3 and 8 threads, with runs cut short so that the small file is spread
// over the threads as a large one is: the same model each time, bit for bit the model that the
// import gave before its steps were made faster (the digest taken then).
TEST_F(STL_Parallel_Test, ImportGivesTheSameModelOnAnyThreadCount) {
    struct Case {
        const char* what;
        Facets facets;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {"box, consistent", Damaged_Box(9, 0), 7423332473623635613ULL},
        {"box with turned facets", Damaged_Box(9, 5), 2028703597326592669ULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Write(Binary_File(c.facets));
        std::vector<Stl_Parallel_Snapshot> taken;
        for (const int threads : {1, 3, 8}) {
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            ASSERT_TRUE(Open_STL_File(path, "R"));
            ASSERT_EQ(STL.nModel, 1);
            taken.push_back(Stl_Parallel_Take(STL.Model(1)));
            STL_Clear(STL);
        }
        const Stl_Parallel_Snapshot& one = taken[0];
        EXPECT_GT(one.scalars[2], 0);
        // Each vertex names the highest-numbered edge and triangle on it.
        std::vector<std::int32_t> last_edge(one.vertex_edge.size(), 0), last_face(one.vertex_face.size(), 0);
        for (std::size_t e = 0; e < one.edge.size(); ++e)
            last_edge[one.edge[e] - 1] = static_cast<int>(e / 2 + 1);
        for (std::size_t t = 0; t < one.face.size(); ++t)
            last_face[one.face[t] - 1] = static_cast<int>(t / 3 + 1);
        EXPECT_EQ(one.vertex_edge, last_edge);
        EXPECT_EQ(one.vertex_face, last_face);
        EXPECT_EQ(one.scalars[0] - one.scalars[1] + one.scalars[2], 2); // a closed surface
        EXPECT_TRUE(taken[1] == one);
        EXPECT_TRUE(taken[2] == one);
        EXPECT_EQ(Digest(one), c.digest) << std::hex << Digest(one);
    }
}

// A corner moved off its point by a little less than the merge tolerance joins that point; moved by a
// little more it stays a vertex of its own and opens the surface there. Each axis counts apart (the
// first value orders the points, the others are compared within runs of it). The models are held bit
// for bit to the digests of the import before its steps were made faster, on one and on eight threads.
TEST_F(STL_Parallel_Test, CornersWeldWithinTheMergeToleranceOnly) {
    const Facets clean = Box(6);
    ASSERT_TRUE(Open_STL_File(Write(Binary_File(clean)), "R"));
    const float tol = STL.Model(1).Tol;
    const int vertices = STL.Model(1).V3.nXYZ;
    STL_Clear(STL);
    ASSERT_EQ(vertices, 6 * 36 + 2);
    // The first corner of a facet inside the side x = 10, at grid point (2, 2).
    const std::size_t facet = 2 * (36 + 2 * 6 + 2);
    struct Case {
        int axis;
        float times_tol;
        int vertices;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {0, 0.9f, vertices, 14438029468809346345ULL},    {1, 0.9f, vertices, 8749426008761366493ULL},
        {2, 0.9f, vertices, 163614364370769566ULL},      {0, 1.1f, vertices + 1, 3014782914879692552ULL},
        {1, 1.1f, vertices + 1, 7022447948224510740ULL}, {2, 1.1f, vertices + 1, 410790415743987152ULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("axis " + std::to_string(c.axis) + ", " + std::to_string(c.times_tol) + " tolerance");
        Facets moved = clean;
        ASSERT_EQ(moved[facet][0], 10.0f);
        moved[facet][c.axis] += c.times_tol * tol;
        const std::string path = Write(Binary_File(moved));
        for (const int threads : {1, 8}) {
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            ASSERT_TRUE(Open_STL_File(path, "R"));
            ASSERT_EQ(STL.nModel, 1);
            const STL_Model& m = STL.Model(1);
            // The moved corner changes the shortest side a little; the case keeps its side of the
            // tolerance the import used.
            EXPECT_EQ(c.times_tol * tol < m.Tol, c.times_tol < 1.0f) << m.Tol;
            EXPECT_EQ(m.V3.nXYZ, c.vertices) << threads << " threads";
            EXPECT_EQ(m.V3.nXYZ - m.E2.nEdge + m.T3.nFace == 2, c.times_tol < 1.0f);
            EXPECT_EQ(Digest(Stl_Parallel_Take(m)), c.digest) << std::hex << Digest(Stl_Parallel_Take(m));
            STL_Clear(STL);
        }
    }
}

// The corners merged while a binary file is read (spread over the threads) against the merge of the
// text reader, which takes the corners one by one: the same vertices in the same order, the same
// triangles, the same merge length; on an axis-aligned box, on random facets over a few points (many
// shared corners) and over many points (most corners far from the last one at their point).
TEST_F(STL_Parallel_Test, MergedCornersMatchTheSequentialMerge) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 39);
    std::vector<float> points(120);
    for (int i = 0; i < 120; ++i)
        points[i] = static_cast<float>(std::uniform_int_distribution<int>(-3, 3)(random));
    Facets scattered;
    for (int k = 0; k < 3000; ++k) {
        std::array<float, 9> t{};
        for (int j = 0; j < 3; ++j)
            for (int q = 0; q < 3; ++q) t[3 * j + q] = points[3 * pick(random) + q];
        scattered.push_back(t);
    }
    // More points than a closed surface of as many facets has, met again long after their first
    // corner: the table grows while the file is read.
    std::vector<float> pool(3 * 30000);
    for (float& v : pool) v = static_cast<float>(std::uniform_int_distribution<int>(-100000, 100000)(random));
    Facets spread;
    std::uniform_int_distribution<int> pick_far(0, 29999);
    for (int k = 0; k < 20000; ++k) {
        std::array<float, 9> t{};
        for (int j = 0; j < 3; ++j) {
            const int at = pick_far(random);
            for (int q = 0; q < 3; ++q) t[3 * j + q] = pool[3 * at + q];
        }
        spread.push_back(t);
    }
    struct Case {
        const char* what;
        Facets facets;
    };
    const Case cases[] = {{"box", Damaged_Box(8, 3)}, {"scattered", scattered}, {"many points", spread}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Parallel_Threads(1);
        ASSERT_TRUE(STL_Read_Models(Write(Text_File(c.facets)), STL_Corners::Merged));
        const Stl_Parallel_Snapshot text = Stl_Parallel_Take(STL.Model(1));
        STL_Clear(STL);
        for (const int threads : {1, 3, 8}) {
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            ASSERT_TRUE(STL_Read_Models(Write(Binary_File(c.facets)), STL_Corners::Merged));
            Stl_Parallel_Snapshot binary = Stl_Parallel_Take(STL.Model(1));
            STL_Clear(STL);
            EXPECT_EQ(binary.xyz, text.xyz) << threads << " threads";
            EXPECT_EQ(binary.face, text.face) << threads << " threads";
            // The text reader takes the normals from the numbers as written, not as stored.
            binary.norm = text.norm;
            EXPECT_TRUE(binary == text) << threads << " threads";
        }
    }
}

// A file longer than one run of facets read at a time, whose points come back in later runs and once
// as -0 where they were 0: each point is numbered at its first corner and keeps that corner's
// coordinates, as a walk over the corners in file order numbers them, on any thread count.
TEST_F(STL_Parallel_Test, MergedCornersAreNumberedInFileOrderAcrossRuns) {
    std::mt19937 random(5);
    std::vector<float> pool(3 * 200000);
    for (float& v : pool) v = static_cast<float>(std::uniform_int_distribution<int>(-1000, 1000)(random));
    std::uniform_int_distribution<int> pick(0, 199999);
    Facets facets(300000);
    for (auto& t : facets)
        for (int j = 0; j < 3; ++j) {
            const int at = pick(random);
            for (int q = 0; q < 3; ++q) {
                const float v = pool[3 * at + q];
                t[3 * j + q] = v == 0.0f && pick(random) % 2 == 0 ? -0.0f : v;
            }
        }
    // The walk in file order: -0 and 0 one point, the coordinates of the first corner kept.
    std::vector<float> xyz;
    std::vector<std::int32_t> face;
    {
        std::map<std::array<float, 3>, std::int32_t> number;
        for (const auto& t : facets)
            for (int j = 0; j < 3; ++j) {
                std::array<float, 3> key{};
                for (int q = 0; q < 3; ++q) key[q] = t[3 * j + q] == 0.0f ? 0.0f : t[3 * j + q];
                const auto [at, added] = number.emplace(key, static_cast<std::int32_t>(number.size()) + 1);
                if (added) xyz.insert(xyz.end(), t.begin() + 3 * j, t.begin() + 3 * j + 3);
                face.push_back(at->second);
            }
    }
    const std::string path = Write(Binary_File(facets));
    for (const int threads : {1, 3, 8}) {
        Set_Parallel_Threads(threads);
        ASSERT_TRUE(STL_Read_Models(path, STL_Corners::Merged));
        const Stl_Parallel_Snapshot read = Stl_Parallel_Take(STL.Model(1));
        STL_Clear(STL);
        ASSERT_EQ(read.xyz.size(), xyz.size()) << threads << " threads";
        EXPECT_EQ(std::memcmp(read.xyz.data(), xyz.data(), xyz.size() * sizeof(float)), 0)
            << threads << " threads: the coordinates differ in their bits";
        EXPECT_EQ(read.face, face) << threads << " threads";
    }
}

// A binary file whose corner is not finite is refused at that corner's row on any thread count, also
// when it lies in a later run of facets than the first.
TEST_F(STL_Parallel_Test, NonFiniteCornerIsFoundAtItsRow) {
    Facets f = Box(6);
    f[150][4] = std::nanf("");
    f[170][0] = INFINITY;
    const std::string bytes = Binary_File(f);
    for (const int threads : {1, 3, 8}) {
        Set_Parallel_Threads(threads);
        Set_Parallel_Short_Runs(threads > 1);
        STL_Clear(STL);
        EXPECT_EQ(STL_Read_Passes(bytes), -(2 + 5 * 150 + 3)) << threads << " threads";
        EXPECT_EQ(STL_Refusal_Detail(),
                  "Facet 151, vertex 2, y coordinate: expected a finite number, found \"nan\"");
    }
}

} // namespace
