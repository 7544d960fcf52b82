// Quadrilateral mesh generation with its improvement phases, end to end from the working boundary
// on the shared regions: the finished mesh checked by its invariants and quality, the log and
// progress the run leaves, and the failures of the boundary and the mesher.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "looping_regions.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_generate.h"
#include "mesh/quad/quad_mesh_measure.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/recorder.h"

namespace {

using namespace looping_regions;

// What a whole generation of a hundred-odd boundary nodes may take at most: it takes a fraction of
// this, a build with the sanitizers a few times more.
#ifdef NDEBUG
constexpr double GENERATION_SECONDS = 2.0;
#else
constexpr double GENERATION_SECONDS = 20.0;
#endif

const char* const FIRST_CAPTION = "Internal Mesh Generation using Looping Method...";
const char* const SECOND_CAPTION = "Optimal Mesh Smoothing...";

class Looping_Generate : public ::testing::Test {
protected:
    void SetUp() override {
        Bucket_Clear(Bucket);
        Density.Graded = 1;
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Looping_Clear(Looping);
        Candidate_Clear(Candidate);
        WPCS_Clear(WPCS);
        Density.BD = DENSITY_BD_UNSET;
    }
    // Runs the generation the way the remeshing entry does: a stopped check is a failure with its
    // text kept.
    int Generate() {
        int status = -1;
        try {
            Looping_Mesh_Generate(0.0, status);
        } catch (const Fatal_Stop_Error& stop) {
            stopped_ = stop.what();
            return 0;
        } catch (const std::bad_alloc&) {
            stopped_ = "out of memory";
            return 0;
        }
        return status;
    }
    int Count_Lines(const std::string& start) const {
        return int(std::count_if(log_.begin(), log_.end(),
                                 [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }
    // The "IT, nC" lines as (pass, count).
    std::vector<std::pair<int, int>> Passes() const {
        std::vector<std::pair<int, int>> passes;
        for (const std::string& l : log_) {
            int pass = 0, count = 0;
            if (std::sscanf(l.c_str(), "IT, nC %d %d", &pass, &count) == 2) passes.push_back({pass, count});
        }
        return passes;
    }
    std::vector<std::string> log_;
    std::string stopped_;
};

// Every region meshes and improves into a valid mesh of good quadrilaterals; the run shows both
// captions, writes the histograms after meshing and after each phase, runs loop B once or more in
// each phase (each phase's passes numbered from 1, ending on a pass without change or the tenth),
// and leaves the mesher's work records empty.
TEST_F(Looping_Generate, Regions_Become_Valid_Improved_Meshes) {
    struct Case {
        const char* name;
        std::vector<Plane_Point> boundary;
        double h;
    };
    std::vector<Case> cases;
    for (const Region& r : Regions) cases.push_back({r.name, r.nodes(r.h), r.h});
    cases.push_back({"die section", Die_Section(1.5), 1.5});
    // The construction leaves a flat corner at the tip cut of these two; the smoothing removes it.
    for (const double h : {0.277, 0.496}) cases.push_back({"30 degree wedge, fine", Regions[3].nodes(h), h});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill_WPCS(c.boundary);
        Density.BD = c.h;
        log_.clear();
        Scoped_Hook_Recorder hooks;
        ASSERT_EQ(Generate(), 1) << stopped_;
        Expect_Valid_Mesh(c.boundary, c.name);
        const Quad_Mesh_Figures f = Quad_Mesh_Measure_Looping();
        EXPECT_GE(f.Min_Jacobian, 0.45); // the wedge's 30-degree tip allows 0.5 at best
        EXPECT_GE(f.Mean_Jacobian, 0.9);

        std::vector<std::string> captions;
        for (const Recorded_Progress& p : hooks.Progress_Calls)
            if (p.Code == 999) captions.push_back(p.Caption);
        EXPECT_EQ(captions, (std::vector<std::string>{FIRST_CAPTION, SECOND_CAPTION}));
        EXPECT_GT(hooks.Keep_Alive_Calls, 0) << "smoothing sweeps without a message-loop step";
        EXPECT_EQ(Count_Lines("Aspect Ratio Histogram"), 3);

        const auto passes = Passes();
        ASSERT_FALSE(passes.empty());
        int phases = 0;
        for (std::size_t k = 0; k < passes.size(); ++k) {
            const bool last = k + 1 == passes.size() || passes[k + 1].first == 1;
            if (passes[k].first == 1) ++phases;
            if (k > 0 && passes[k].first != 1) {
                EXPECT_EQ(passes[k].first, passes[k - 1].first + 1);
            }
            if (!last) {
                EXPECT_NE(passes[k].second, 0) << "a pass without change was followed by another";
            } else {
                EXPECT_TRUE(passes[k].second == 0 || passes[k].first == 10);
            }
        }
        EXPECT_EQ(phases, 2);

        EXPECT_EQ(Looping.L2.nList, 0);
        EXPECT_EQ(Candidate.V2.nXYZ, 0);
        EXPECT_EQ(Candidate.E2.nEdge, 0);
        for (int n = 1; n <= Looping.V2.nXYZ; ++n) EXPECT_GT(Looping.V2.Size(n), 0.0);
    }
}

// A boundary the set-up refuses and a boundary the mesher cannot fill give status 0 with only the
// first caption shown, no histogram and no clean-up; a size field that gives no size stops a check,
// which reaches the caller.
TEST_F(Looping_Generate, Failures_Return_Status_Zero_Or_Stop) {
    const std::vector<Plane_Point> square = Regions[0].nodes(1.0);
    std::vector<Plane_Point> odd = square;
    odd.pop_back();
    const std::vector<Plane_Point> clockwise(square.rbegin(), square.rend());
    struct Case {
        const char* what;
        std::vector<Plane_Point> nodes;
        double size;
        bool stops; // a consistency check stops the run
        const char* logged;
    };
    const Case cases[] = {
        {"odd count", odd, 1.0, false, ""},
        {"clockwise", clockwise, 1.0, false, "** error ** nLoop, nList"},
        {"no base size", square, DENSITY_BD_UNSET, true, "Vanishing size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill_WPCS(c.nodes);
        Density.BD = c.size;
        log_.clear();
        stopped_.clear();
        Scoped_Hook_Recorder hooks;
        int status = -1;
        if (c.stops) {
            EXPECT_THROW(Looping_Mesh_Generate(0.0, status), Fatal_Stop_Error);
            EXPECT_EQ(status, 0) << "status is set to 0 on entry";
        } else {
            Looping_Mesh_Generate(0.0, status);
            EXPECT_EQ(status, 0);
        }
        EXPECT_TRUE(std::any_of(log_.begin(), log_.end(),
                                [&](const std::string& l) { return l.find(c.logged) != std::string::npos; }));
        ASSERT_EQ(hooks.Progress_Calls.size(), 1u);
        EXPECT_EQ(hooks.Progress_Calls[0].Code, 999);
        EXPECT_EQ(hooks.Progress_Calls[0].Caption, FIRST_CAPTION);
        EXPECT_EQ(Count_Lines("Aspect Ratio Histogram"), 0);
        EXPECT_TRUE(Passes().empty());
    }
}

// The mesher may leave the boundary nodes displaced by rounding; they come back bit for bit, also
// on a boundary whose coordinates have no short binary form.
TEST_F(Looping_Generate, Boundary_Nodes_Keep_Their_Exact_Coordinates) {
    const std::vector<Plane_Point> boundary = Regions[2].nodes(0.63); // annulus sector: arcs, odd values
    Fill_WPCS(boundary);
    Density.BD = 0.63;
    ASSERT_EQ(Generate(), 1) << stopped_;
    Expect_Valid_Mesh(boundary, "annulus sector, 0.63");
}

// Hard outlines: noisy stars (of which the construction or the improvement used to leave inverted
// quadrilaterals), jagged rings (two of which used to swap edges for minutes), blocks with a slit
// whose sides nearly touch and a four-node dart. Each generation ends quickly with a mesh of sound
// quadrilaterals only, every boundary side kept and the region's area.
TEST_F(Looping_Generate, Hard_Outlines_Become_Sound_Meshes) {
    struct Case {
        std::string name;
        std::vector<Plane_Point> boundary;
    };
    std::vector<Case> cases;
    const struct {
        unsigned seed;
        double noise;
    } stars[] = {{109, 0.1}, {3, 0.1}, {1, 0.5},  {8, 1.0},  {40, 1.0},
                 {4, 2.0},   {9, 2.0}, {61, 2.0}, {170, 2.0}};
    for (const auto& s : stars)
        cases.push_back({"star " + std::to_string(s.seed) + " noise " + std::to_string(s.noise).substr(0, 3),
                         Noisy_Star(s.seed, s.noise)});
    const struct {
        unsigned seed;
        double depth;
    } rings[] = {{1, 2.0}, {63, 4.0}, {29, 5.0}};
    for (const auto& r : rings)
        cases.push_back(
            {"jagged ring " + std::to_string(r.seed) + " depth " + std::to_string(r.depth).substr(0, 3),
             Jagged_Ring(r.seed, r.depth)});
    for (const double gap : {0.05, 0.2, 0.6})
        cases.push_back({"slit " + std::to_string(gap), Slit_Block(gap)});
    cases.push_back({"dart", {{0, 0}, {4, 1}, {2.2, 2}, {0, 4}}});
    // Too deep for the ring of five alone; the guarded second run meshes it.
    cases.push_back({"deep dart", {{0, 0}, {4, 1}, {1, 1.2}, {0, 4}}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill_WPCS(c.boundary);
        Density.BD = 1.0;
        log_.clear();
        stopped_.clear();
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(Generate(), 1) << stopped_ << (log_.empty() ? "" : log_.back());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, GENERATION_SECONDS);
        Expect_Valid_Mesh(c.boundary, c.name.c_str());
        EXPECT_GT(Quad_Mesh_Measure_Looping().Min_Jacobian, 0.0);
    }
}

// Dies with narrow grooves: noisy stars (noise of two spacings) with every 5th, 7th or 11th node
// pulled in to 35 % of its radius, meshed coarser than the outline's spacing. In each of these the
// phases' clean-up steps folded a quadrilateral across a notch that no repair could mend, and the
// generation failed; each now ends in a mesh of sound quadrilaterals only, every boundary side kept
// and the region's area, as good on the whole as the stars of the family that never needed the
// second run (their mean smallest scaled Jacobian about 0.5 at these sizes).
TEST_F(Looping_Generate, Stars_With_Narrow_Notches_Become_Sound_Meshes) {
    const struct {
        unsigned seed;
        int every;
        double h;
    } stars[] = {{3, 7, 2.5}, {6, 7, 3.0}, {44, 7, 3.0}, {26, 5, 3.0}, {9, 11, 2.5}, {43, 11, 3.0}};
    for (const auto& s : stars) {
        const std::string name = "star " + std::to_string(s.seed) + ", every " + std::to_string(s.every) +
                                 "th node notched, size " + std::to_string(s.h).substr(0, 3);
        SCOPED_TRACE(name);
        const std::vector<Plane_Point> boundary = Notched_Star(s.seed, 2.0, s.every, 0.35);
        Fill_WPCS(boundary);
        Density.BD = s.h;
        log_.clear();
        stopped_.clear();
        Scoped_Hook_Recorder hooks;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(Generate(), 1) << stopped_ << (log_.empty() ? "" : log_.back());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, GENERATION_SECONDS);
        Expect_Valid_Mesh(boundary, name.c_str());
        const Quad_Mesh_Figures f = Quad_Mesh_Measure_Looping();
        EXPECT_GT(f.Min_Jacobian, 0.0);
        EXPECT_GE(f.Mean_Jacobian, 0.4);
        EXPECT_EQ(Looping.L2.nList, 0);
        EXPECT_EQ(Candidate.V2.nXYZ, 0);
    }
}

// What the generation does when its phases leave a quadrilateral it cannot repair: at every settled
// smoothing run a boundary node is pulled onto its neighbour, which no free node can mend. The mesh
// of the construction (a square's is sound) is kept, with a log line saying so; where the
// construction left a straight corner for the smoothing (the wedge's tip cut) there is no sound mesh
// to keep, the guarded second run meets the same pull, and the generation fails with the count in
// the log and, for each quadrilateral left unsound, a line saying where it is: the box of its corners
// and the places of the boundary nodes among them, here the node pulled onto the wedge's tip.
TEST_F(Looping_Generate, Quadrilaterals_The_Phases_Spoil_Are_Never_Handed_On) {
    struct Spoiling_Recorder : Scoped_Hook_Recorder {
        void Progress(int code, const std::string& caption) override {
            Hook_Recorder::Progress(code, caption);
            if (code != 100) return;
            for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
                if (Looping.V2.Type(n) != 1) continue;
                Looping.V2.XY(2 * n - 1) = Looping.V2.XY(1);
                Looping.V2.XY(2 * n) = Looping.V2.XY(2);
                if (n != 1) return;
            }
        }
    };
    const struct {
        const char* name;
        std::vector<Plane_Point> boundary;
        double h;
        int status;
        const char* logged;
    } cases[] = {
        {"square", Regions[0].nodes(1.0), 1.0, 1, "the mesh before it is kept"},
        {"30 degree wedge, fine", Regions[3].nodes(0.277), 0.277, 0,
         "Looping_Mesh_Generate: inverted or flat quadrilaterals "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill_WPCS(c.boundary);
        Density.BD = c.h;
        log_.clear();
        int status = -1;
        {
            Spoiling_Recorder hooks;
            Looping_Mesh_Generate(0.0, status);
        }
        EXPECT_EQ(status, c.status);
        EXPECT_TRUE(std::any_of(log_.begin(), log_.end(),
                                [&](const std::string& l) { return l.find(c.logged) != std::string::npos; }));
        std::vector<std::string> places;
        for (const std::string& l : log_)
            if (l.rfind("Looping_Mesh_Generate: no sound quadrilateral at ", 0) == 0) places.push_back(l);
        if (status == 1) {
            Expect_Valid_Mesh(c.boundary, c.name);
            EXPECT_TRUE(places.empty());
            EXPECT_FALSE(Looping_Unsound_Box().Known);
        } else {
            // The place the die-mesh refusal names is the first one the log gives.
            ASSERT_FALSE(places.empty());
            const Looping_Place box = Looping_Unsound_Box();
            ASSERT_TRUE(box.Known);
            char place[128];
            std::snprintf(place, sizeof place, "x %.6g to %.6g, y %.6g to %.6g", box.X_Min, box.X_Max,
                          box.Y_Min, box.Y_Max);
            EXPECT_EQ(places.front().rfind(
                          std::string("Looping_Mesh_Generate: no sound quadrilateral at ") + place + ", ", 0),
                      0u)
                << place;
            int unsound = 0;
            for (const std::string& l : log_)
                std::sscanf(l.c_str(), "Looping_Mesh_Generate: inverted or flat quadrilaterals %d", &unsound);
            EXPECT_GT(unsound, 0);
            EXPECT_EQ(places.size(), static_cast<std::size_t>(unsound));
            for (const std::string& p : places) {
                SCOPED_TRACE(p);
                double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
                ASSERT_EQ(
                    std::sscanf(p.c_str(),
                                "Looping_Mesh_Generate: no sound quadrilateral at x %lf to %lf, y %lf to %lf",
                                &x0, &x1, &y0, &y1),
                    4);
                // The wedge's tip (0, 0), where the pulled node lies, is among the boundary nodes named.
                const std::size_t named = p.find(", by the boundary nodes at ");
                ASSERT_NE(named, std::string::npos);
                EXPECT_NE(p.find(" (0, 0)", named), std::string::npos);
                EXPECT_LE(x0, 0.0);
                EXPECT_LE(y0, 0.0);
                EXPECT_GE(x1, 0.0);
                EXPECT_GE(y1, 0.0);
                EXPECT_GT(x1 - x0 + y1 - y0, 0.0);
            }
        }
        Looping_Clear(Looping);
    }
}

} // namespace
