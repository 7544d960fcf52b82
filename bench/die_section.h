// The die section the meshing benchmarks work on: the rectangle 0..100 x 0..60 with a V-notch 10
// deep and 20 wide in the middle of the top edge and a round hole of diameter 20 in the middle,
// reached from the bottom edge by a slot 2 wide, so that the boundary is one closed loop
// (counter-clockwise, the region on the left).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace die_section {

inline constexpr double PI = 3.14159265358979323846;
// Corners and arcs of the section, in loop order. A piece is a straight segment to (x, y), or, with
// arc set, the clockwise arc about the hole's centre to (x, y) (the hole lies right of the loop).
struct Piece {
    double X, Y;
    bool Arc;
};

inline constexpr double HOLE_X = 50, HOLE_Y = 30, HOLE_R = 10, SLOT = 1;

inline double Slot_Top() { return HOLE_Y - std::sqrt(HOLE_R * HOLE_R - SLOT * SLOT); }

// Area of the region: rectangle less notch, hole and slot (the slot up to the chord it cuts off).
inline double Section_Area() {
    const double half = std::asin(SLOT / HOLE_R); // half the angle the slot cuts
    const double segment = HOLE_R * HOLE_R * (half - std::sin(half) * std::cos(half)); // circle segment
    const double hole = PI * HOLE_R * HOLE_R - segment;
    return 100.0 * 60.0 - 0.5 * 20 * 10 - hole - 2 * SLOT * Slot_Top();
}

// The boundary of spacing h, counter-clockwise, an even number of nodes (xy: 2 per node).
inline std::vector<double> Section_Boundary(double h) {
    const double ys = Slot_Top();
    const Piece pieces[] = {
        {0, 0, false},
        {HOLE_X - SLOT, 0, false},
        {HOLE_X - SLOT, ys, false},
        {HOLE_X + SLOT, ys, true},
        {HOLE_X + SLOT, 0, false},
        {100, 0, false},
        {100, 60, false},
        {60, 60, false},
        {50, 50, false},
        {40, 60, false},
        {0, 60, false},
    };
    const int n = int(sizeof pieces / sizeof pieces[0]);
    // Divisions per piece (the first piece is only the start point).
    std::vector<int> div(n, 0);
    std::vector<double> len(n, 0);
    for (int i = 1; i <= n; ++i) {
        const Piece& a = pieces[i - 1];
        const Piece& b = pieces[i % n];
        if (b.Arc) {
            const double t0 = std::atan2(a.Y - HOLE_Y, a.X - HOLE_X),
                         t1 = std::atan2(b.Y - HOLE_Y, b.X - HOLE_X);
            double sweep = t0 - t1; // clockwise
            if (sweep <= 0) sweep += 2 * PI;
            len[i % n] = HOLE_R * sweep;
        } else {
            len[i % n] = std::hypot(b.X - a.X, b.Y - a.Y);
        }
        div[i % n] = std::max(1, int(std::lround(len[i % n] / h)));
    }
    int total = 0;
    for (int d : div) total += d;
    if (total % 2 != 0) ++div[std::max_element(len.begin(), len.end()) - len.begin()];

    std::vector<double> xy;
    for (int i = 1; i <= n; ++i) {
        const Piece& a = pieces[i - 1];
        const Piece& b = pieces[i % n];
        const int m = div[i % n];
        for (int k = 0; k < m; ++k) {
            const double t = double(k) / m;
            if (b.Arc) {
                const double t0 = std::atan2(a.Y - HOLE_Y, a.X - HOLE_X);
                const double angle = t0 - t * len[i % n] / HOLE_R;
                xy.push_back(HOLE_X + HOLE_R * std::cos(angle));
                xy.push_back(HOLE_Y + HOLE_R * std::sin(angle));
            } else {
                xy.push_back(a.X + t * (b.X - a.X));
                xy.push_back(a.Y + t * (b.Y - a.Y));
            }
        }
    }
    return xy;
}

} // namespace die_section
