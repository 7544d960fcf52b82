// Profiles of a DXF drawing: building (chaining, corners, clean-up) and triangulation of a generated
// drawing of closed rounded rectangles (four lines and four arcs each, 10^4, 10^5 and 4 x 10^5
// segments), written straight into the DXF record in shuffled order with half the lines drawn
// backwards; and the ear cutting of single large rounded rings (time growing about linearly with the
// corner count).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "base/ear_cut.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_build.h"
#include "model/dxf/dxf_profile_outline.h"
#include "model/dxf/dxf_profile_tri.h"

namespace {

constexpr double PI = 3.141592653589793;

// segments / 8 rounded rectangles of 8 x 5 with corner radius 0.2 on a square grid of pitch 10.
DXF_Record Drawing(int segments) {
    const int n_rect = segments / 8;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n_rect))));
    const double w = 8, h = 5, r = 0.2;
    std::vector<std::array<double, 6>> lines;
    std::vector<std::array<double, 5>> arcs; // cx, cy, r, start, end
    for (int k = 0; k < n_rect; ++k) {
        double x = 10.0 * (k % columns), y = 10.0 * (k / columns);
        lines.push_back({x + r, y, 0, x + w - r, y, 0});
        lines.push_back({x + w, y + r, 0, x + w, y + h - r, 0});
        lines.push_back({x + w - r, y + h, 0, x + r, y + h, 0});
        lines.push_back({x, y + h - r, 0, x, y + r, 0});
        arcs.push_back({x + w - r, y + r, r, 1.5 * PI, 2 * PI});
        arcs.push_back({x + w - r, y + h - r, r, 0, 0.5 * PI});
        arcs.push_back({x + r, y + h - r, r, 0.5 * PI, PI});
        arcs.push_back({x + r, y + r, r, PI, 1.5 * PI});
    }
    std::mt19937 gen(2026);
    std::shuffle(lines.begin(), lines.end(), gen);
    std::shuffle(arcs.begin(), arcs.end(), gen);

    DXF_Record d;
    d.Line.nLine = static_cast<int>(lines.size());
    d.Arc.nArc = static_cast<int>(arcs.size());
    DXF_Resize_Line(d.Line, d.Line.nLine);
    DXF_Resize_Arc(d.Arc, d.Arc.nArc);
    for (int i = 1; i <= d.Line.nLine; ++i) {
        auto l = lines[static_cast<std::size_t>(i - 1)];
        if (i % 2 == 0) {
            std::swap(l[0], l[3]);
            std::swap(l[1], l[4]);
        }
        for (int k = 0; k < 6; ++k) d.Line.Data(6 * i - 5 + k) = l[static_cast<std::size_t>(k)];
    }
    for (int i = 1; i <= d.Arc.nArc; ++i) {
        const auto& a = arcs[static_cast<std::size_t>(i - 1)];
        const double v[9] = {a[0], a[1], 0, a[2], a[3], a[4], 0, 0, 1};
        for (int k = 0; k < 9; ++k) d.Arc.Data(9 * i - 8 + k) = v[k];
    }
    return d;
}

void BM_Profile_Build(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    const DXF_Record drawing = Drawing(segments);
    for (auto _ : state) {
        state.PauseTiming();
        DXF = drawing;
        state.ResumeTiming();
        Profile_Build_From_DXF();
        if (DXF.nModel != segments / 8) {
            state.SkipWithError("not every rectangle became a profile");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * segments);
}

void BM_Profile_Triangulate(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    DXF = Drawing(segments);
    Profile_Build_From_DXF();
    Profile_AutoEdit_Apply();
    std::int64_t points = 0;
    for (int p = 1; p <= DXF.nModel; ++p) points += DXF.Model(p).V3.nXYZ;
    for (auto _ : state) {
        Profile_Triangulate(1);
        if (DXF.Model(DXF.nModel).T3.nFace != DXF.Model(DXF.nModel).V3.nXYZ - 2) {
            state.SkipWithError("incomplete triangulation");
            break;
        }
    }
    state.counters["outline_points"] = static_cast<double>(points);
    state.SetItemsProcessed(state.iterations() * points);
    DXF_Free(DXF);
}

// One rounded rectangle of 200 x 100 with corner radius 30 and n / 4 points per corner arc, cut with
// the grid search (scan false) or with the scan of every edge per diagonal (scan true).
void Rounded_Ring(benchmark::State& state, bool scan) {
    const int n = static_cast<int>(state.range(0));
    const int k = n / 4 - 1;
    const double cx[4] = {170, 170, 30, 30}, cy[4] = {30, 70, 70, 30};
    std::vector<double> pts;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= k; ++i) {
            double a = (c - 1) * 0.5 * PI + 0.5 * PI * i / k;
            pts.push_back(cx[c] + 30 * std::cos(a));
            pts.push_back(cy[c] + 30 * std::sin(a));
        }
    const int m = static_cast<int>(pts.size() / 2);
    std::vector<std::int32_t> tri(3 * static_cast<std::size_t>(m - 2));
    for (auto _ : state) {
        int count = 0, status = 0;
        if (scan)
            Earcut_Triangulate_Scan(pts.data(), m, tri.data(), count, status);
        else
            Earcut_Triangulate(pts.data(), m, tri.data(), count, status);
        if (count != m - 2) {
            state.SkipWithError("incomplete triangulation");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * m);
}

void BM_Earcut_Rounded_Ring(benchmark::State& state) { Rounded_Ring(state, false); }
void BM_Earcut_Rounded_Ring_Scan(benchmark::State& state) { Rounded_Ring(state, true); }

} // namespace

BENCHMARK(BM_Profile_Build)->Arg(10000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Profile_Triangulate)->Arg(10000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Earcut_Rounded_Ring)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Earcut_Rounded_Ring_Scan)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
