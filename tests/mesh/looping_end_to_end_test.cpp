// The quadrilateral mesher from the working boundary to the finished mesh,
// through the construction driver, on regions written out here: each mesh is
// checked by its invariants.
#include "looping_regions.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_run.h"
#include "mesh/quad/quad_mesh_measure.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace looping_regions;

class Looping_End_To_End : public ::testing::Test {
protected:
    void SetUp() override {
        Bucket_Clear(Bucket);
        Density.Graded = 1;
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Looping_Clear(Looping);
        WPCS_Clear(WPCS);
        Density.BD = DENSITY_BD_UNSET;
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log_.begin(), log_.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    std::vector<std::string> log_;
};

TEST_F(Looping_End_To_End, Regions_Are_Filled_With_Valid_Quadrilaterals) {
    for (const Region& region : Regions) {
        const std::vector<Plane_Point> boundary = region.nodes(region.h);
        ASSERT_EQ(boundary.size() % 2, 0u);
        ASSERT_GT(Polygon_Area(boundary), 0);
        Fill_WPCS(boundary);
        Density.BD = region.h;
        log_.clear();
        ASSERT_EQ(Looping_Run_Construction(), 1) << region.name << ": " << (log_.empty() ? "" : log_.back());
        Expect_Valid_Mesh(boundary, region.name);
    }
}

// Noisy stars whose construction used to close four-node loops turning the wrong way (one of four
// boundary nodes), a jagged ring and a four-node dart: the construction repairs or avoids every
// inverted quadrilateral; only the straight corners of chain points are left for the smoothing.
TEST_F(Looping_End_To_End, Hard_Outlines_Are_Filled_Without_Inverted_Quadrilaterals) {
    struct Case {
        std::string name;
        std::vector<Plane_Point> boundary;
    };
    std::vector<Case> cases;
    for (const auto& [seed, noise] :
         std::vector<std::pair<unsigned, double>>{{109, 0.1}, {8, 1.0}, {9, 1.0}, {38, 1.0}, {170, 2.0}})
        cases.push_back({"star " + std::to_string(seed), Noisy_Star(seed, noise)});
    cases.push_back({"jagged ring", Jagged_Ring(1, 4.0)});
    cases.push_back({"dart", {{0, 0}, {4, 1}, {2.2, 2}, {0, 4}}});
    for (const Case& c : cases) {
        Fill_WPCS(c.boundary);
        Density.BD = 1.0;
        log_.clear();
        ASSERT_EQ(Looping_Run_Construction(), 1) << c.name << ": " << (log_.empty() ? "" : log_.back());
        Expect_Valid_Mesh(c.boundary, c.name.c_str(), true);
    }
}

// A square whose boundary spacing is four times the element size: the mesh needs some twenty times
// the nodes and quadrilaterals the set-up reserves from the boundary, and the lists grow as the
// construction goes.
TEST_F(Looping_End_To_End, Lists_Grow_Past_The_Set_Up_Estimate) {
    const std::vector<Plane_Point> boundary = Regions[0].nodes(2.0);
    Fill_WPCS(boundary);
    Density.BD = 0.5;
    ASSERT_EQ(Looping_Run_Construction(), 1) << (log_.empty() ? "" : log_.back());
    Expect_Valid_Mesh(boundary, "square, fine inside", true);
    EXPECT_TRUE(Logged("Looping.V2.kXYZ  48")); // 20 boundary nodes and 1.1 times 25 squares of 2
    EXPECT_GT(Looping.Q4.nFace, 10 * 48);
}

// A refused boundary, sizes that cannot be had and a stopped check all end in
// failure with the reason in the log and the mesher records emptied.
TEST_F(Looping_End_To_End, Failures_Leave_Looping_Empty) {
    const std::vector<Plane_Point> square = Regions[0].nodes(1.0);
    struct Case {
        const char* what;
        std::vector<Plane_Point> nodes;
        double size;
        const char* logged;
    };
    std::vector<Plane_Point> odd = square;
    odd.pop_back();
    const std::vector<Plane_Point> clockwise(square.rbegin(), square.rend());
    const Case cases[] = {
        {"odd count", odd, 1.0, "Looping_Run_Construction: boundary refused"},
        {"no base size", square, DENSITY_BD_UNSET, "Vanishing size"},
        {"two nodes", {{0, 0}, {1, 0}}, 1.0, "Looping_Run_Construction: boundary refused"},
        // Walked clockwise every corner is reflex and no cut can be found: a failure, not an empty mesh.
        {"clockwise", clockwise, 1.0, "** error ** nLoop, nList 1 40"},
    };
    for (const Case& c : cases) {
        Fill_WPCS(c.nodes);
        Density.BD = c.size;
        log_.clear();
        EXPECT_EQ(Looping_Run_Construction(), 0) << c.what;
        EXPECT_TRUE(Logged(c.logged)) << c.what;
        EXPECT_EQ(Looping.V2.nXYZ, 0) << c.what;
        EXPECT_EQ(Looping.Q4.nFace, 0) << c.what;
        EXPECT_EQ(Looping.SV.nLoop, 0) << c.what;
    }
}

// The benchmark's region at a coarse size: a slot two sizes wide, a hole and a sharp notch.
TEST_F(Looping_End_To_End, Die_Section_Is_Filled_With_Valid_Quadrilaterals) {
    const std::vector<Plane_Point> boundary = Die_Section(1.5);
    Fill_WPCS(boundary);
    Density.BD = 1.5;
    ASSERT_EQ(Looping_Run_Construction(), 1) << (log_.empty() ? "" : log_.back());
    Expect_Valid_Mesh(boundary, "die section");
}

// At this size the split search cuts the wedge's tip off between two nodes that are two positions
// apart, and the cut carries one interior node to keep both halves even: the four-node loop it leaves
// must not become a quadrilateral with a straight corner.
// A cut that takes off one tip node (positions two apart) needs one chain point to keep both halves
// even, and that point lies on the straight cut: the four-node loop it closes has a straight corner.
// The construction leaves it flat, never inverted; the improvement's smoothing moves the free point.
TEST_F(Looping_End_To_End, Wedge_Tip_Cut_Leaves_No_Inverted_Quadrilateral) {
    for (const double h : {0.277, 0.496}) {
        const std::vector<Plane_Point> boundary = Regions[3].nodes(h);
        Fill_WPCS(boundary);
        Density.BD = h;
        ASSERT_EQ(Looping_Run_Construction(), 1) << (log_.empty() ? "" : log_.back());
        Expect_Valid_Mesh(boundary, "30 degree wedge, fine", true);
        EXPECT_LE(Quad_Mesh_Measure_Looping().Flat, 2);
    }
}

} // namespace
