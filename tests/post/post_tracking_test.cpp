// The tracking pass and the tracked points of a newly read step, on small lattice and cell nets.
#include "post/post_tracking.h"

#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A lattice of nI x nJ intervals over [0, nI] x [0, nJ], sheared by `shear` along x per unit of y
// and with z = 10 x + y, so the interpolated z shows the corners were used.
PST_Flow_2D Tracking_Test_Lattice(int nI, int nJ, double shear = 0) {
    PST_Flow_2D f;
    f.Setting[GRID_NI] = nI, f.Setting[GRID_NJ] = nJ;
    const int n = (nI + 1) * (nJ + 1);
    f.Setting[GRID_NXYZ] = n;
    Array_Resize_R8(f.Point, 3 * n);
    for (int j = 1; j <= nJ + 1; ++j)
        for (int i = 1; i <= nI + 1; ++i) {
            const int k = (j - 1) * (nI + 1) + i;
            const double x = i - 1 + shear * (j - 1), y = j - 1;
            f.Point(3 * k - 2) = x, f.Point(3 * k - 1) = y, f.Point(3 * k) = 10 * x + y;
        }
    return f;
}

// Two unit cells side by side, listed: points 1 (0,0) 2 (1,0) 3 (2,0) 4 (0,1) 5 (1,1) 6 (2,1), and
// the outline's segments.
PST_Flow_2D Tracking_Test_Cells() {
    PST_Flow_2D f;
    const double xy[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    f.Setting[GRID_NXYZ] = 6;
    Array_Resize_R8(f.Point, 18);
    for (int k = 1; k <= 6; ++k) f.Point(3 * k - 2) = xy[k - 1][0], f.Point(3 * k - 1) = xy[k - 1][1];
    const std::int32_t cells[] = {1, 2, 5, 4, 2, 3, 6, 5};
    f.Setting[GRID_NCELL] = 2;
    Array_Resize_I4(f.List1, 8);
    for (int k = 1; k <= 8; ++k) f.List1(k) = cells[k - 1];
    const std::int32_t segs[] = {1, 2, 2, 3, 3, 6, 6, 5, 5, 4, 4, 1};
    f.Setting[GRID_NSEG] = 6;
    Array_Resize_I4(f.List2, 12);
    for (int k = 1; k <= 12; ++k) f.List2(k) = segs[k - 1];
    return f;
}

// The cells of a lattice net listed instead, on the same points, each with its four sides as
// segments; the cells (i, j) that `skip` names are left out.
PST_Flow_2D Tracking_Test_Listed(const PST_Flow_2D& lattice, const std::function<bool(int, int)>& skip = {}) {
    const int nI = lattice.Setting[GRID_NI], nJ = lattice.Setting[GRID_NJ];
    PST_Flow_2D cells = lattice;
    cells.Setting[GRID_NI] = cells.Setting[GRID_NJ] = 0;
    std::vector<std::int32_t> quads, segs;
    for (int j = 1; j <= nJ; ++j)
        for (int i = 1; i <= nI; ++i) {
            if (skip && skip(i, j)) continue;
            const int a = (j - 1) * (nI + 1) + i, b = a + nI + 1;
            quads.insert(quads.end(), {a, a + 1, b + 1, b});
            segs.insert(segs.end(), {a, a + 1, a + 1, b + 1, b + 1, b, b, a});
        }
    cells.Setting[GRID_NCELL] = static_cast<int>(quads.size() / 4);
    cells.Setting[GRID_NSEG] = static_cast<int>(segs.size() / 2);
    Array_Resize_I4(cells.List1, static_cast<int>(quads.size()));
    Array_Resize_I4(cells.List2, static_cast<int>(segs.size()));
    std::copy(quads.begin(), quads.end(), cells.List1.Data());
    std::copy(segs.begin(), segs.end(), cells.List2.Data());
    return cells;
}

PST_Track Tracking_Test_Points(const std::vector<std::array<double, 2>>& xy) {
    PST_Track t;
    const int n = static_cast<int>(xy.size());
    t.nPoint = n;
    Array_Resize_I4(t.Location, n);
    Array_Resize_R8(t.Point_Real, 2 * n);
    Array_Resize_R8(t.Point, 3 * n);
    Array_Resize_I4(t.Point_Word, n);
    Array_Resize_R8(t.Value, n);
    for (int i = 1; i <= n; ++i) t.Point(3 * i - 2) = xy[i - 1][0], t.Point(3 * i - 1) = xy[i - 1][1];
    return t;
}

} // namespace

// One point at a time on a sheared 3 x 2 lattice: inside points keep x and y and get the cell word
// (U, V), their natural coordinates and z from the corners; a point on the edge two cells share
// goes to the first in order; a point outside is moved onto the nearest cell, however far.
TEST(Tracking_Pass, LatticeAttachesEachPointToItsCell) {
    const struct {
        const char* What;
        double X, Y;
        int U, V;
        double Cu, Cv, Ex, Ey;
    } cases[] = {
        {"inside the first cell", 0.35, 0.5, 2, 1, 0.1, 0.5, 0.35, 0.5},
        {"inside the last cell", 2.9, 1.25, 4, 2, 0.275, 0.25, 2.9, 1.25},
        {"on the edge of cells 1 and 2", 1.25, 0.5, 2, 1, 1, 0.5, 1.25, 0.5},
        {"on a corner of four cells", 1.5, 1, 2, 1, 1, 1, 1.5, 1},
        {"below the lattice", 1.6, -0.5, 3, 1, 0.6, 0, 1.6, 0},
        // Beyond the obtuse corner of the cell's first triangle, but nearest to its bottom side.
        {"below the lattice beside an obtuse corner", 1.9, -0.5, 3, 1, 0.9, 0, 1.9, 0},
        {"far beyond a corner", 40, 30, 4, 2, 1, 1, 4, 2},
    };
    for (const auto& c : cases) {
        const PST_Flow_2D net = Tracking_Test_Lattice(3, 2, 0.5);
        PST_Track t = Tracking_Test_Points({{c.X, c.Y}});
        Scoped_Hook_Recorder recorder;
        EXPECT_EQ(Tracking_Locate_Points(net, t), 0) << c.What;
        ASSERT_EQ(t.nPoint, 1) << c.What;
        EXPECT_EQ(Model_Word_Low(t.Location(1)), c.U) << c.What;
        EXPECT_EQ(Model_Word_High(t.Location(1)), c.V) << c.What;
        EXPECT_NEAR(t.Point_Real(1), c.Cu, 1e-12) << c.What;
        EXPECT_NEAR(t.Point_Real(2), c.Cv, 1e-12) << c.What;
        EXPECT_NEAR(t.Point(1), c.Ex, 1e-12) << c.What;
        EXPECT_NEAR(t.Point(2), c.Ey, 1e-12) << c.What;
        EXPECT_NEAR(t.Point(3), 10 * c.Ex + c.Ey, 1e-10) << c.What;
        ASSERT_EQ(recorder.Progress_Calls.size(), 3u) << c.What; // open, 100 %, close
        EXPECT_EQ(recorder.Progress_Calls.front().Code, 999);
        EXPECT_EQ(recorder.Progress_Calls.front().Caption, "Point Tracking...");
        EXPECT_EQ(recorder.Progress_Calls.back().Code, -999);
    }
}

// Listed cells: a point just beside the outline is moved onto the nearest segment and attached to
// the cell that holds the moved point; points that no cell can take are removed, counted, and the
// others keep their order and values.
TEST(Tracking_Pass, CellsMovePointsOntoTheOutlineAndCountTheRemoved) {
    PST_Flow_2D net = Tracking_Test_Cells();
    PST_Track t = Tracking_Test_Points({{1.5, 0.5}, {0.25, 1.1}, {0.5, 0.5}});
    EXPECT_EQ(Tracking_Locate_Points(net, t), 0);
    ASSERT_EQ(t.nPoint, 3);
    EXPECT_EQ(t.Location(1), Model_Word(2, 2));
    EXPECT_EQ(t.Location(2), Model_Word(1, 1));
    EXPECT_NEAR(t.Point(4), 0.25, 1e-12);
    EXPECT_NEAR(t.Point(5), 1.0, 1e-12);
    EXPECT_NEAR(t.Point_Real(3), 0.25, 1e-12);
    EXPECT_NEAR(t.Point_Real(4), 1.0, 1e-12);

    // Without segments a point outside stays outside: it is removed, and so is one whose cell names a
    // point the net does not have.
    net.Setting[GRID_NSEG] = 0;
    net.List1(6) = 99; // the second cell names point 99
    t = Tracking_Test_Points({{0.5, 0.5}, {3, 3}, {1.5, 0.5}, {0.75, 0.25}});
    t.Value(4) = 7;
    EXPECT_EQ(Tracking_Locate_Points(net, t), 2);
    ASSERT_EQ(t.nPoint, 2);
    EXPECT_EQ(t.Location.Count(), 2);
    EXPECT_EQ(t.Point_Real.Count(), 4);
    EXPECT_EQ(t.Point.Count(), 6);
    EXPECT_EQ(t.Value.Count(), 2);
    EXPECT_NEAR(t.Point(1), 0.5, 1e-12);
    EXPECT_NEAR(t.Point(4), 0.75, 1e-12);
    EXPECT_EQ(t.Value(2), 7);
}

// Points picked just outside a slanted outline are moved onto it and kept, on a lattice and on its
// cells listed: the moved point lies on a side only up to the rounding of its coordinates, which
// the cell test allows for (taken exactly, it turned about one point in three away as outside).
TEST(Tracking_Pass, PointsBesideASlantedOutlineAreMovedOntoItAndKept) {
    // The 3 x 2 lattice turned by 0.3 about the origin and moved off it.
    PST_Flow_2D lattice = Tracking_Test_Lattice(3, 2);
    const double c = std::cos(0.3), s = std::sin(0.3);
    for (int k = 1; k <= lattice.Setting[GRID_NXYZ]; ++k) {
        const double x = lattice.Point(3 * k - 2), y = lattice.Point(3 * k - 1);
        lattice.Point(3 * k - 2) = 10.3 + c * x - s * y, lattice.Point(3 * k - 1) = -4.7 + s * x + c * y;
    }
    PST_Flow_2D cells = Tracking_Test_Listed(lattice);

    // 120 points beside the four sides of the outline, 0.01 to 0.3 out; where each should land.
    const auto at = [&](double x, double y) {
        return std::array<double, 2>{10.3 + c * x - s * y, -4.7 + s * x + c * y};
    };
    std::vector<std::array<double, 2>> xy, onto;
    for (int k = 0; k < 30; ++k) {
        const double t = 0.05 + 0.9 * k / 29.0, out = 0.01 + 0.29 * ((k * 7) % 30) / 29.0;
        const double side[4][4] = {{3 * t, -out, 3 * t, 0},
                                   {3 + out, 2 * t, 3, 2 * t},
                                   {3 * t, 2 + out, 3 * t, 2},
                                   {-out, 2 * t, 0, 2 * t}};
        for (const auto& p : side) xy.push_back(at(p[0], p[1])), onto.push_back(at(p[2], p[3]));
    }
    for (const PST_Flow_2D* net : {&lattice, &cells})
        for (const Tracking_Search search : {Tracking_Search::Buckets, Tracking_Search::Every_Cell}) {
            SCOPED_TRACE(std::string(net == &lattice ? "lattice" : "cells") +
                         (search == Tracking_Search::Buckets ? ", buckets" : ", every cell"));
            PST_Track t = Tracking_Test_Points(xy);
            EXPECT_EQ(Tracking_Locate_Points(*net, t, search), 0);
            ASSERT_EQ(t.nPoint, static_cast<int>(xy.size()));
            for (int i = 1; i <= t.nPoint; ++i) {
                EXPECT_NEAR(t.Point(3 * i - 2), onto[i - 1][0], 1e-9) << "point " << i;
                EXPECT_NEAR(t.Point(3 * i - 1), onto[i - 1][1], 1e-9) << "point " << i;
                EXPECT_NE(Model_Word_Low(t.Location(i)), 0) << "point " << i;
            }
        }
}

// Nets that hold no cell remove every point; an empty list or a net without points changes nothing
// and shows no progress.
TEST(Tracking_Pass, NetsWithoutCells) {
    for (int nI : {0, 3}) {
        const PST_Flow_2D net = Tracking_Test_Lattice(nI, nI == 0 ? 2 : 0);
        PST_Track t = Tracking_Test_Points({{0.5, 0.5}, {1, 1}});
        EXPECT_EQ(Tracking_Locate_Points(net, t), 2);
        EXPECT_EQ(t.nPoint, 0);
    }
    Scoped_Hook_Recorder recorder;
    PST_Track empty;
    EXPECT_EQ(Tracking_Locate_Points(Tracking_Test_Lattice(2, 2), empty), 0);
    PST_Track t = Tracking_Test_Points({{0.5, 0.5}});
    EXPECT_EQ(Tracking_Locate_Points(PST_Flow_2D{}, t), 0);
    EXPECT_EQ(t.nPoint, 1);
    EXPECT_EQ(t.Location(1), 0);
    EXPECT_TRUE(recorder.Progress_Calls.empty());
}

// The bucket grid gives what testing every cell in order gives, on a distorted lattice with absent
// points and on a cell net with a hole in its outline, for points inside, on edges and corners,
// outside and far away.
TEST(Tracking_Pass, BucketsAnswerAsEveryCellDoes) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3), where(-8, 48);
    PST_Flow_2D lattice = Tracking_Test_Lattice(40, 30, 0.2);
    for (int k = 1; k <= lattice.Setting[GRID_NXYZ]; ++k) {
        lattice.Point(3 * k - 2) += jitter(random);
        lattice.Point(3 * k - 1) += jitter(random);
    }
    for (int k : {50, 51, 92, 400, 401, 402, 443, 444, 445}) lattice.Point(3 * k - 2) = 9999999.0;
    // A cell net: the lattice's points, its cells listed, a few left out, and every cell edge listed.
    PST_Flow_2D cells =
        Tracking_Test_Listed(lattice, [](int i, int j) { return i > 10 && i < 15 && j > 5 && j < 12; });

    std::vector<std::array<double, 2>> xy;
    for (int k = 0; k < 600; ++k) xy.push_back({where(random), where(random) * 0.75});
    for (int k = 1; k <= 200; ++k) xy.push_back({lattice.Point(3 * k - 2), lattice.Point(3 * k - 1)});
    xy.push_back({1e7, -1e7});
    for (const PST_Flow_2D* net : {&lattice, &cells}) {
        SCOPED_TRACE(net == &lattice ? "lattice" : "cells");
        PST_Track a = Tracking_Test_Points(xy), b = Tracking_Test_Points(xy);
        const std::int32_t ra = Tracking_Locate_Points(*net, a, Tracking_Search::Buckets);
        const std::int32_t rb = Tracking_Locate_Points(*net, b, Tracking_Search::Every_Cell);
        EXPECT_EQ(ra, rb);
        ASSERT_EQ(a.nPoint, b.nPoint);
        EXPECT_GT(a.nPoint, 300);
        for (int i = 1; i <= a.nPoint; ++i) {
            ASSERT_EQ(a.Location(i), b.Location(i)) << "point " << i;
            EXPECT_EQ(a.Point_Real(2 * i - 1), b.Point_Real(2 * i - 1)) << "point " << i;
            EXPECT_EQ(a.Point_Real(2 * i), b.Point_Real(2 * i)) << "point " << i;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(a.Point(3 * i - 2 + k), b.Point(3 * i - 2 + k)) << "point " << i;
        }
    }
}

// After a step is read the points sit at their (u, v) in their cells' corners of that step; a cell
// without a present corner, or one the new net no longer has, marks its point 9999999 and a later
// step with the cell present shows it again. Cell words and natural coordinates stay.
TEST(Tracking_Pass, PointsRideWithTheirCells) {
    PST_Flow_2D net = Tracking_Test_Lattice(3, 2);
    PST_Track t = Tracking_Test_Points({{0.25, 0.75}, {2, 1}, {1, 0}});
    ASSERT_EQ(Tracking_Locate_Points(net, t), 0);
    const std::vector<std::int32_t> words = {t.Location(1), t.Location(2), t.Location(3)};

    // The next step: the lattice stretched to twice its width and lifted by 1.
    PST_Flow_2D next = Tracking_Test_Lattice(3, 2);
    for (int k = 1; k <= next.Setting[GRID_NXYZ]; ++k) next.Point(3 * k - 2) *= 2, next.Point(3 * k - 1) += 1;
    Tracking_Move_Points(next, t);
    const double expect[3][2] = {{0.5, 1.75}, {4, 2}, {2, 1}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(t.Point(3 * i - 2), expect[i - 1][0], 1e-12) << "point " << i;
        EXPECT_NEAR(t.Point(3 * i - 1), expect[i - 1][1], 1e-12) << "point " << i;
        EXPECT_EQ(t.Location(i), words[i - 1]);
    }
    // The first cell's corners (points 1, 2, 5, 6) absent: its point is hidden, the others move.
    for (int k : {1, 2, 5, 6}) next.Point(3 * k - 2) = 9999999.0;
    Tracking_Move_Points(next, t);
    EXPECT_EQ(t.Point(1), TRACKING_UNPLACED_X);
    EXPECT_NEAR(t.Point(2), 1.75, 1e-12); // y kept
    EXPECT_NEAR(t.Point(4), 4, 1e-12);
    // One corner back: shown again, at the bilinear point of its cell.
    next.Point(3 * 6 - 2) = 2;
    Tracking_Move_Points(next, t);
    EXPECT_NE(t.Point(1), TRACKING_UNPLACED_X);
    // A net of fewer cells: points whose cells are gone keep the mark.
    Tracking_Move_Points(Tracking_Test_Lattice(1, 1), t);
    EXPECT_NE(t.Point(1), TRACKING_UNPLACED_X);
    EXPECT_EQ(t.Point(4), TRACKING_UNPLACED_X);
    EXPECT_NEAR(t.Point(7), 1, 1e-12);
}

// A step whose flow-line positions lie on one line (cells without height or width) or at one place:
// the bucket grid stays bounded and answers as testing every cell does, for points on the line, off
// it and far away.
TEST(Tracking_Pass, FlatNetsAnswerAsEveryCellDoes) {
    const struct {
        const char* What;
        double Ax, Ay; // the position of lattice point (i, j) is (i - 1) Ax + (j - 1) Ay on x ...
        double Bx, By; // ... and (i - 1) Bx + (j - 1) By on y
    } nets[] = {
        {"on the x axis", 1, 0.5, 0, 0},
        {"on the y axis", 0, 0, 1, 0.5},
        {"on a slanted line", 1, 2, 1e-3, 2e-3},
        {"at one place", 0, 0, 0, 0},
    };
    const std::vector<std::array<double, 2>> points = {{0.5, 0}, {0, 0.5}, {3, 0.002}, {1e6, -1e6}, {0, 0}};
    for (const auto& c : nets) {
        SCOPED_TRACE(c.What);
        PST_Flow_2D net = Tracking_Test_Lattice(4, 3);
        for (int j = 1; j <= 4; ++j)
            for (int i = 1; i <= 5; ++i) {
                const int k = (j - 1) * 5 + i;
                net.Point(3 * k - 2) = (i - 1) * c.Ax + (j - 1) * c.Ay;
                net.Point(3 * k - 1) = (i - 1) * c.Bx + (j - 1) * c.By;
            }
        PST_Track fast = Tracking_Test_Points(points), every = Tracking_Test_Points(points);
        Scoped_Hook_Recorder recorder;
        const std::int32_t removed = Tracking_Locate_Points(net, fast, Tracking_Search::Buckets);
        EXPECT_EQ(removed, Tracking_Locate_Points(net, every, Tracking_Search::Every_Cell));
        ASSERT_EQ(fast.nPoint, every.nPoint);
        for (int p = 1; p <= fast.nPoint; ++p) {
            EXPECT_EQ(fast.Location(p), every.Location(p)) << p;
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(fast.Point(3 * (p - 1) + k), every.Point(3 * (p - 1) + k)) << p;
        }
    }
}
