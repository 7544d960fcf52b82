// A second reading of the 2-D flow-line clipping, written from its description alone, for the tests
// to hold the program's clipping against: every sample located against the whole polygon, every side
// intersected in order, each cut segment from the outline point to the edge's end.
#pragma once

#include "base/line_crossing.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "model/records/flow_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

using Flow_Clip_Test_Segment = std::array<double, 4>; // outline point, end point (x, y each)

// A second reading of the clipping, straight from its description: every sample located against
// the whole polygon, every side intersected in order.
struct Flow_Clip_Brute {
    std::vector<double> Poly; // one loop
    std::vector<Flow_Clip_Test_Segment> Segments;

    bool Outside(const double* q) const {
        int code = 0;
        Point2D_In_Polygon(q, Poly.data(), static_cast<int>(Poly.size() / 2), code);
        return code == 2;
    }

    void Cut(const double* A, const double* B) {
        const int n = static_cast<int>(Poly.size() / 2);
        if (n <= 0) return;
        bool a_on = false;
        std::vector<std::array<double, 2>> hit;
        bool cut = false;
        for (int a = 0; a < n && !cut; ++a) {
            double x[3];
            int status = 0;
            Int_Segment_Segment(2, A, B, &Poly[2 * a], &Poly[2 * ((a + 1) % n)], x, status);
            if (!status) continue;
            double d2 = 0;
            Vec_Dist2_R8(A, x, d2, 2);
            if (!a_on && d2 < 2.055852377248742e-25) a_on = true;
            hit.push_back({x[0], x[1]});
            if (hit.size() == 2) {
                const double mid[2] = {(hit[0][0] + hit[1][0]) / 2, (hit[0][1] + hit[1][1]) / 2};
                if (!a_on || Outside(mid)) cut = true;
            } else if (hit.size() == 3) {
                hit.erase(hit.begin());
                cut = true;
            }
        }
        if (!cut && hit.size() != 2) return;
        auto dist = [](const double* p, const std::array<double, 2>& q) {
            double d = 0;
            Vec_Dist_R8(p, q.data(), d, 2);
            return d;
        };
        const double dA1 = dist(A, hit[0]), dA2 = dist(A, hit[1]), dB1 = dist(B, hit[0]),
                     dB2 = dist(B, hit[1]);
        const double *e1 = nullptr, *e2 = nullptr;
        if (std::min(dB1, dB2) > std::min(dA1, dA2)) {
            e1 = dA2 > dA1 ? A : B;
            e2 = e1 == A ? B : A;
        } else {
            e1 = dB2 > dB1 ? B : A;
            e2 = e1 == A ? B : A;
        }
        for (const auto& [I, E] : {std::pair{hit[0], e1}, std::pair{hit[1], e2}})
            if (dist(E, I) > EPS_R8) Segments.push_back({I[0], I[1], E[0], E[1]});
    }

    // The flag of an edge, cutting it when it is stretched and a sample lies outside.
    int Edge(const double* p1, const double* p2, double reference, double limit) {
        if (std::fabs(p1[0]) > 999999.0 || std::fabs(p2[0]) > 999999.0) return 0;
        if (reference < EPS_R8) return 1;
        if (limit * reference > std::hypot(p1[0] - p2[0], p1[1] - p2[1])) return 1;
        for (const double t : {0.5, 0.25, 0.75}) {
            const double q[2] = {p2[0] + t * (p1[0] - p2[0]), p2[1] + t * (p1[1] - p2[1])};
            if (Outside(q)) {
                Cut(p1, p2);
                return 0;
            }
        }
        return 1;
    }
};

// Deterministic numbers in [0, 1).
struct Flow_Clip_Test_Random {
    std::uint64_t State = 12345;
    double Next() {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(State >> 11) / 9007199254740992.0;
    }
};
