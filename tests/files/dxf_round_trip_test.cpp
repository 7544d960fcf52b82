// What the DXF writer writes reads back whole: every drawing of testdata/dxf and a large generated
// map drawing are read, written and read again, and their points, lines, arcs, circles and closed
// loops compare entity by entity. Entities are compared as the curves they are: an arc read back from
// a polyline may carry its angles in another object system, a line its ends the other way round.
#include "files/dxf_open.h"

#include "files/dxf_same.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/entity_2d.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Key = std::vector<double>;

// What one reading of a drawing holds, entity by entity.
struct Drawing_Keys {
    std::vector<Key> Points, Lines, Arcs, Circles, Loops;
};

Key Point_Key(const double* p) { return {p[0], p[1], p[2]}; }

// The two ends in lexicographic order of their coordinates rounded to 1e-7 (rounding noise must not
// decide the order).
Key Segment_Key(const double* a, const double* b) {
    const auto rounded = [](const double* p) {
        return std::vector<double>{std::round(p[0] * 1e7), std::round(p[1] * 1e7), std::round(p[2] * 1e7)};
    };
    const bool swap = rounded(b) < rounded(a);
    const double* first = swap ? b : a;
    const double* second = swap ? a : b;
    return {first[0], first[1], first[2], second[0], second[1], second[2]};
}

// World centre, radius, the two ends in lexicographic order and the point halfway along.
Key Arc_Key(const double* arc) {
    double centre[3], start[3], end[3];
    DXF_Arc_World_Points(arc, centre, start, end);
    double sweep = arc[5] - arc[4];
    if (sweep < 0) sweep += 2 * M_PI;
    double middle_arc[9];
    std::copy(arc, arc + 9, middle_arc);
    middle_arc[4] = middle_arc[5] = arc[4] + sweep / 2;
    double c2[3], middle[3], unused[3];
    DXF_Arc_World_Points(middle_arc, c2, middle, unused);
    Key k = {centre[0], centre[1], centre[2], arc[3]};
    const Key ends = Segment_Key(start, end);
    k.insert(k.end(), ends.begin(), ends.end());
    k.insert(k.end(), middle, middle + 3);
    return k;
}

// World centre, radius and the unit normal turned to point up.
Key Circle_Key(const double* circle) {
    double centre[3], start[3], end[3];
    DXF_Arc_World_Points(circle, centre, start, end);
    double n[3] = {circle[6], circle[7], circle[8]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (double& v : n) v /= length;
    const double sign =
        (n[2] > 1e-12 || (std::fabs(n[2]) <= 1e-12 && (n[1] > 0 || (n[1] == 0 && n[0] > 0)))) ? 1 : -1;
    return {centre[0], centre[1], centre[2], circle[3], sign * n[0], sign * n[1], sign * n[2]};
}

Drawing_Keys Keys_Of_Record() {
    Drawing_Keys d;
    for (int i = 1; i <= DXF.Point.nPoint; ++i) d.Points.push_back(Point_Key(DXF.Point.Data.At(3 * i - 2)));
    for (int i = 1; i <= DXF.Line.nLine; ++i) {
        const double* l = DXF.Line.Data.At(6 * i - 5);
        d.Lines.push_back(Segment_Key(l, l + 3));
    }
    for (int i = 1; i <= DXF.Arc.nArc; ++i) d.Arcs.push_back(Arc_Key(DXF.Arc.Data.At(9 * i - 8)));
    for (int i = 1; i <= DXF.Circle.nCircle; ++i)
        d.Circles.push_back(Circle_Key(DXF.Circle.Data.At(9 * i - 8)));
    // A loop: its member count, then the sums of its members' keys, lines and arcs apart (the same
    // members in any order and direction give the same sums).
    for (int p = 1; p <= DXF.PLine.nPLine; ++p) {
        Key lines(6, 0.0), arcs(13, 0.0);
        const int first = DXF.PLine.First_Member(p), count = DXF.PLine.Member_Count(p);
        for (int m = first; m < first + count; ++m) {
            const int e = static_cast<int>(std::fabs(DXF.PLine.Member(m)));
            if (DXF.PLine.Member_Kind(m) == 2) {
                const double* l = DXF.Line.Data.At(6 * e - 5);
                const Key k = Segment_Key(l, l + 3);
                for (int j = 0; j < 6; ++j) lines[j] += k[j];
            } else {
                const Key k = Arc_Key(DXF.Arc.Data.At(9 * e - 8));
                for (int j = 0; j < 13; ++j) arcs[j] += k[j];
            }
        }
        Key k = {static_cast<double>(count)};
        k.insert(k.end(), lines.begin(), lines.end());
        k.insert(k.end(), arcs.begin(), arcs.end());
        d.Loops.push_back(k);
    }
    return d;
}

// The keys of `want` that find no partner in `got` (each key of `got` serves once): equal within
// 1e-9 relative to the drawing's size.
int Unmatched(const std::vector<Key>& want, const std::vector<Key>& got, double scale) {
    const double tol = 1e-9 * std::max(1.0, scale);
    const double cell = 1e-6 * std::max(1.0, scale);
    std::multimap<long long, std::size_t> by_cell;
    const auto cell_of = [cell](double v) { return static_cast<long long>(std::floor(v / cell)); };
    for (std::size_t i = 0; i < got.size(); ++i)
        if (!got[i].empty()) by_cell.emplace(cell_of(got[i][0]), i);
    std::vector<char> used(got.size(), 0);
    int missing = 0;
    for (const Key& k : want) {
        bool found = false;
        for (long long c = cell_of(k[0]) - 1; c <= cell_of(k[0]) + 1 && !found; ++c) {
            const auto range = by_cell.equal_range(c);
            for (auto it = range.first; it != range.second && !found; ++it) {
                const Key& g = got[it->second];
                if (used[it->second] || g.size() != k.size()) continue;
                bool same = true;
                for (std::size_t j = 0; j < k.size() && same; ++j) same = std::fabs(g[j] - k[j]) <= tol;
                if (same) {
                    used[it->second] = 1;
                    found = true;
                }
            }
        }
        if (!found) ++missing;
    }
    return missing;
}

class DXF_Round_Trip : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dxf_round_trip_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        DXF_Free(DXF);
    }
    void TearDown() override {
        DXF_Free(DXF);
        fs::remove_all(dir_);
    }

    // Reads `path`, writes it, reads the written file; every entity of the first reading must come
    // back, and nothing else.
    void Expect_Whole(const std::string& path, double scale) {
        ASSERT_TRUE(Open_DXF_File(path, "R"));
        const Drawing_Keys before = Keys_Of_Record();
        const std::string written = (dir_ / "written.dxf").string();
        ASSERT_TRUE(Open_DXF_File(written, "W"));
        ASSERT_TRUE(Open_DXF_File(written, "R"));
        const Drawing_Keys after = Keys_Of_Record();
        EXPECT_TRUE(hooks_.Boxes.empty());
        const struct {
            const char* Kind;
            const std::vector<Key>& Before;
            const std::vector<Key>& After;
        } kinds[] = {{"points", before.Points, after.Points},
                     {"lines", before.Lines, after.Lines},
                     {"arcs", before.Arcs, after.Arcs},
                     {"circles", before.Circles, after.Circles},
                     {"loops", before.Loops, after.Loops}};
        for (const auto& k : kinds) {
            EXPECT_EQ(k.After.size(), k.Before.size()) << k.Kind;
            EXPECT_EQ(Unmatched(k.Before, k.After, scale), 0) << k.Kind;
        }
    }

    Scoped_Hook_Recorder hooks_;
    fs::path dir_;
};

TEST_F(DXF_Round_Trip, EveryTestDrawingReadsBackWhole) {
    std::vector<fs::path> drawings;
    for (const auto& entry : fs::directory_iterator(std::string(QUELM_TESTDATA) + "/dxf"))
        if (entry.path().extension() == ".dxf" && entry.path().filename() != "binary.dxf")
            drawings.push_back(entry.path());
    std::sort(drawings.begin(), drawings.end());
    ASSERT_GE(drawings.size(), 14u);
    for (const fs::path& p : drawings) {
        SCOPED_TRACE(p.filename().string());
        Expect_Whole(p.string(), 1000);
    }
}

// A map drawing as surveyors save them: parcels as closed polylines sharing their borders, roads as
// open polylines along the parcels, a block of marks inserted twice at one place, and short
// segments; tens of thousands of entities, a good share of them lying on others.
TEST_F(DXF_Round_Trip, LargeMapDrawingReadsBackWhole) {
    std::string t = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nMARKS\n70\n0\n10\n0\n20\n0\n30\n0\n3\nMARKS\n";
    const auto real = [](double v) { return std::to_string(v); };
    for (int k = 0; k < 20; ++k) {
        const double x = 1000 + 7.5 * k;
        t += "0\nLINE\n8\n0\n10\n" + real(x) + "\n20\n5\n30\n0\n11\n" + real(x + 2) + "\n21\n5\n31\n0\n";
        t += "0\nCIRCLE\n8\n0\n10\n" + real(x) + "\n20\n9\n30\n0\n40\n0.75\n";
        t += "0\nARC\n8\n0\n10\n" + real(x) + "\n20\n12\n30\n0\n40\n1.5\n50\n10\n51\n200\n";
        t += "0\nPOINT\n8\n0\n10\n" + real(x) + "\n20\n15\n30\n0\n";
    }
    t += "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    constexpr int N = 60;
    constexpr double W = 12.5;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            const double x = 500000 + W * i, y = 4200000 + W * j;
            // Every fifth parcel has a rounded corner (a bulge on its last vertex).
            t += "0\nLWPOLYLINE\n8\nPARCELS\n90\n4\n70\n1\n";
            t += "10\n" + real(x) + "\n20\n" + real(y) + "\n10\n" + real(x + W) + "\n20\n" + real(y) + "\n";
            t += "10\n" + real(x + W) + "\n20\n" + real(y + W) + "\n10\n" + real(x) + "\n20\n" + real(y + W) +
                 "\n";
            if ((i + j) % 5 == 0) t += "42\n0.25\n";
        }
    for (int i = 0; i <= N; i += 3) {
        // A road along a column of parcel borders.
        t += "0\nLWPOLYLINE\n8\nROADS\n90\n" + std::to_string(N + 1) + "\n70\n0\n";
        for (int j = 0; j <= N; ++j)
            t += "10\n" + real(500000 + W * i) + "\n20\n" + real(4200000 + W * j) + "\n";
    }
    for (int i = 0; i < N; i += 2)
        for (int j = 0; j < N; j += 5) {
            // Hatching across a parcel, as single lines.
            const double x = 500000 + W * i, y = 4200000 + W * j;
            t += "0\nLINE\n8\nHATCH\n10\n" + real(x + 1) + "\n20\n" + real(y + 1) + "\n30\n0\n11\n" +
                 real(x + W - 1) + "\n21\n" + real(y + W - 1) + "\n31\n0\n";
        }
    for (int k = 0; k < 200; ++k) {
        // Survey ticks shorter than the reader's smallest line, as polyline segments.
        const double x = 500000 + 3.1 * k;
        t += "0\nLWPOLYLINE\n8\nTICKS\n90\n2\n70\n0\n10\n" + real(x) + "\n20\n4199990\n10\n" + real(x) +
             "\n20\n4199990.00005\n";
    }
    t += "0\nINSERT\n8\n0\n2\nMARKS\n10\n0\n20\n0\n30\n0\n";
    t += "0\nINSERT\n8\n0\n2\nMARKS\n10\n0\n20\n0\n30\n0\n";
    t += "0\nENDSEC\n0\nEOF\n";
    const std::string path = (dir_ / "map.dxf").string();
    std::ofstream(path, std::ios::binary) << t;

    ASSERT_TRUE(Open_DXF_File(path, "R"));
    // The drawing as read: every segment of every polyline, the kerb lines the reader kept, the
    // marks twice over.
    EXPECT_EQ(DXF.PLine.nPLine, N * N);
    const int rounded = N * N / 5;
    EXPECT_EQ(DXF.Line.nLine, 4 * N * N - rounded + 21 * N + N * N / 10 + 200 + 40);
    EXPECT_EQ(DXF.Arc.nArc, rounded + 40);
    EXPECT_EQ(DXF.Circle.nCircle, 40);
    EXPECT_EQ(DXF.Point.nPoint, 40);
    Expect_Whole(path, 5e6);
}

// Arcs of a whole turn that lie on each other (a ring block inserted twice at one place, and a ring
// drawn over as a circle) come back each once more: no one polyline segment holds a whole turn.
TEST_F(DXF_Round_Trip, CoincidentWholeTurnArcsReadBackWhole) {
    const std::string ring = "0\nARC\n8\n0\n10\n5\n20\n5\n30\n0\n40\n2\n50\n0\n51\n360\n";
    const std::string t = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nRING\n70\n0\n10\n0\n20\n0\n30\n0\n" +
                          ring + "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + ring +
                          "0\nINSERT\n8\n0\n2\nRING\n10\n0\n20\n0\n30\n0\n"
                          "0\nINSERT\n8\n0\n2\nRING\n10\n0\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n";
    const std::string path = (dir_ / "rings.dxf").string();
    std::ofstream(path, std::ios::binary) << t;
    ASSERT_TRUE(Open_DXF_File(path, "R"));
    EXPECT_EQ(DXF.Arc.nArc, 3);
    Expect_Whole(path, 10);
}

} // namespace
