// Vertex merging of the compaction on surfaces handed over as loose corners, checked against the
// sites the corners were scattered from: the copies of one site, spread over neighbouring merge cells
// in every direction, become one vertex (the copy first in x, y, z order), distinct sites stay apart,
// and the result is the same on one thread and on several with short runs.
#include "base/parallel_parts.h"
#include "mesh/modl_tools.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int N = 30; // sites per side of the sheet

// A wavy sheet of N x N sites one apart (heights 0, 1 or 2), two triangles per cell, every triangle
// with its own three corners. A corner is its site moved by up to `spread` along each axis in a
// direction that changes from use to use (exact copies, signed zeros at the sites on the planes
// through the origin, and offsets towards all 26 neighbouring directions); site(k) is the site of
// corner k.
struct Sheet {
    std::vector<double> xyz;
    std::vector<int> faces, site;
    std::vector<std::array<double, 3>> sites;
};

Sheet Scattered_Sheet(double spread) {
    Sheet s;
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) s.sites.push_back({double(i), double(j), double((i + 2 * j) % 3)});
    int use = 0;
    auto corner = [&](int i, int j) {
        const int id = j * N + i;
        const std::array<double, 3>& p = s.sites[id];
        const int dir = use++ % 28; // 0, 1: exact copies; 2..27: the 26 directions
        for (int k = 0; k < 3; ++k) {
            double x = p[k];
            if (dir >= 2) {
                static const int pow3[3] = {1, 3, 9};
                const int step = (dir - 1) / pow3[k] % 3 - 1; // -1, 0 or 1
                x += step * spread * (0.3 + 0.7 * ((use * 7 + k) % 5) / 4.0);
            } else if (dir == 1 && x == 0) {
                x = -0.0;
            }
            s.xyz.push_back(x);
        }
        s.site.push_back(id);
        s.faces.push_back(int(s.xyz.size() / 3));
    };
    for (int j = 0; j + 1 < N; ++j)
        for (int i = 0; i + 1 < N; ++i) {
            corner(i, j), corner(i + 1, j), corner(i + 1, j + 1);
            corner(i, j), corner(i + 1, j + 1), corner(i, j + 1);
        }
    return s;
}

void Modl_Merge_Fill(const Sheet& s) {
    MODL_Clear(MODL);
    MODL.V3.nXYZ = int(s.xyz.size() / 3);
    MODL.T3.nFace = int(s.faces.size() / 3);
    MODL_Allocate(MODL);
    std::copy(s.xyz.begin(), s.xyz.end(), MODL.V3.XYZ.Data());
    std::fill(MODL.V3.Type.Data(), MODL.V3.Type.Data() + MODL.V3.nXYZ, 1);
    std::copy(s.faces.begin(), s.faces.end(), MODL.T3.Face.Data());
    std::fill(MODL.T3.Type.Data(), MODL.T3.Type.Data() + MODL.T3.nFace, 1);
    for (int f = 1; f <= MODL.T3.nFace; ++f) MODL.T3.Norm(3 * f) = 1;
}

bool Before(const double* a, const double* b) { return std::lexicographical_compare(a, a + 3, b, b + 3); }

class ModlMerge : public ::testing::Test {
protected:
    void SetUp() override { Log_Capture(&log); }
    void TearDown() override {
        Log_Capture(nullptr);
        Set_Parallel_Threads(0);
        Set_Parallel_Short_Runs(false);
        MODL_Clear(MODL);
    }
    std::vector<std::string> log;
    Scoped_Hook_Recorder rec;
};

TEST_F(ModlMerge, CopiesAcrossCellsBecomeTheirSitesFirstCopyCases) {
    const struct Case {
        const char* what;
        double spread;
    } cases[] = {
        {"exact copies only", 0},
        {"copies within a thousandth", 0.001},
        {"copies within 0.015 (the tolerance is about 0.076)", 0.015},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sheet s = Scattered_Sheet(c.spread);
        // The copy of each site that comes first in x, y, z order.
        std::vector<const double*> first(s.sites.size(), nullptr);
        for (std::size_t k = 0; k < s.site.size(); ++k) {
            const double* p = &s.xyz[3 * k];
            const double*& f = first[static_cast<std::size_t>(s.site[k])];
            if (!f || Before(p, f)) f = p;
        }
        std::vector<std::vector<double>> runs;
        for (const auto& [threads, short_runs] : {std::pair{1, false}, std::pair{4, true}}) {
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(short_runs);
            Modl_Merge_Fill(s);
            int merge = 1;
            MODL_Compact(MODL, merge);
            ASSERT_GT(MODL_Touch_Tolerance(MODL), 4 * c.spread); // the copies of a site lie closer
            EXPECT_LE(MODL_Touch_Tolerance(MODL), 0.5);          // than distinct sites
            ASSERT_EQ(MODL.V3.nXYZ, N * N);
            ASSERT_EQ(MODL.T3.nFace, 2 * (N - 1) * (N - 1));
            EXPECT_EQ(MODL.E2.nEdge, 3 * (N - 1) * (N - 1) + 2 * (N - 1));
            EXPECT_EQ(MODL.nMulti, 0);
            // Vertices ascending, each its site's first copy, bit for bit (a signed zero included).
            std::map<std::array<double, 3>, int> by_site;
            for (std::size_t id = 0; id < s.sites.size(); ++id) by_site[s.sites[id]] = int(id);
            for (int v = 1; v <= MODL.V3.nXYZ; ++v) {
                const double* p = MODL.V3.XYZ.At(3 * v - 2);
                if (v > 1) {
                    EXPECT_TRUE(Before(MODL.V3.XYZ.At(3 * v - 5), p)) << v;
                }
                const std::array<double, 3> near = {std::round(p[0]), std::round(p[1]), std::round(p[2])};
                ASSERT_EQ(by_site.count(near), 1u) << v;
                const double* f = first[static_cast<std::size_t>(by_site[near])];
                for (int k = 0; k < 3; ++k) {
                    EXPECT_EQ(p[k], f[k]) << v;
                    EXPECT_EQ(std::signbit(p[k]), std::signbit(f[k])) << v;
                }
            }
            runs.emplace_back(MODL.V3.XYZ.Data(), MODL.V3.XYZ.Data() + 3 * MODL.V3.nXYZ);
            const std::vector<int> faces(MODL.T3.Face.Data(), MODL.T3.Face.Data() + 3 * MODL.T3.nFace);
            runs.emplace_back(faces.begin(), faces.end());
        }
        EXPECT_EQ(runs[0], runs[2]); // the same vertices and triangles on one thread and on four
        EXPECT_EQ(runs[1], runs[3]);
    }
}

} // namespace
