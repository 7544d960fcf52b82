// The meshes the looping mesher makes of three dies, pinned bit for bit: a digest of every node's
// coordinates and of the live quadrilaterals' corners, after the construction alone and after the
// whole generation. A change meant to make the mesher faster must leave these as they are; one that
// alters a single coordinate bit or corner fails here. A change meant to alter the mesh updates the
// table with the new digests, which the failure message prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "looping_regions.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_generate.h"
#include "mesh/quad/looping_run.h"
#include "mesh/quad/remesh_2d.h"
#include "platform/fatal.h"
#include "platform/recorder.h"
#include "remesh_die_fixture.h"

namespace {

using namespace looping_regions;

// FNV-1a of 64-bit words.
struct Mesh_Digest {
    std::uint64_t h = 14695981039346656037ull;
    void Mix(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    void Mix_Real(double x) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        Mix(bits);
    }
};

// The digest of the node count, every coordinate's bits, the live quadrilateral count and their
// corners, of the mesh in Looping.
std::uint64_t Looping_Mesh_Digest() {
    Mesh_Digest d;
    auto mix = [&d](std::uint64_t v) { d.Mix(v); };
    mix(std::uint64_t(Looping.V2.nXYZ));
    for (int i = 1; i <= 2 * Looping.V2.nXYZ; ++i) d.Mix_Real(Looping.V2.XY(i));
    std::uint64_t live = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) live += Looping.Q4.Type(q) >= 0;
    mix(live);
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) mix(std::uint64_t(std::uint32_t(Looping.Q4.Face(k))));
    }
    return d.h;
}

// The same digest of the die run the 2-D remeshing hands on (its nodes renumbered).
std::uint64_t Die_Run_Digest() {
    const E2D_Run& run = E2D.Die_Run;
    Mesh_Digest d;
    d.Mix(std::uint64_t(run.Node_Count));
    for (int i = 1; i <= 2 * run.Node_Count; ++i) d.Mix_Real(run.Nodes(i));
    d.Mix(std::uint64_t(run.Quad_Count));
    for (int k = 1; k <= 4 * run.Quad_Count; ++k) d.Mix(std::uint64_t(std::uint32_t(run.Quads(k))));
    return d.h;
}

int Pinned_Live_Quads() {
    int live = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) live += Looping.Q4.Type(q) >= 0;
    return live;
}

class Looping_Mesh_Pin : public ::testing::Test {
protected:
    void SetUp() override {
        Bucket_Clear(Bucket);
        Density_Clear(Density);
        Density.Graded = 1;
    }
    void TearDown() override {
        Looping_Clear(Looping);
        Candidate_Clear(Candidate);
        WPCS_Clear(WPCS);
        Density.BD = DENSITY_BD_UNSET;
    }
};

std::string Digest_Hex(std::uint64_t v) {
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// Each die at a coarse and a finer spacing: the construction's mesh and the improved mesh, with their
// node and quadrilateral counts, so a failure says how far the mesh moved.
TEST_F(Looping_Mesh_Pin, Dies_Are_Meshed_Bit_For_Bit_As_Before) {
    struct Case {
        const char* name;
        std::vector<Plane_Point> (*nodes)(double h);
        double h;
        int built_nodes, built_quads;
        std::uint64_t built_digest;
        int nodes_after, quads_after;
        std::uint64_t digest_after;
    };
    const Case cases[] = {
        {"die section", Die_Section, 3.0, 710, 637, 0x7d7115b0b9f1e91full, 701, 628, 0x34003971e44878b3ull},
        {"die section", Die_Section, 2.2, 1244, 1146, 0x57df1dab119428c2ull, 1241, 1143,
         0xec55b69e00d05be8ull},
        {"annulus sector", Regions[2].nodes, 0.8, 120, 98, 0xf121e98c9c8d8cf4ull, 120, 98,
         0xf55d03f44964a593ull},
        {"annulus sector", Regions[2].nodes, 0.35, 564, 515, 0xc660cbace17557aaull, 554, 505,
         0x8d9fdecbca1c8b59ull},
        {"noisy star 4", [](double) { return Noisy_Star(4, 2.0); }, 1.0, 392, 354, 0x4b5af7cf85d7323cull, 348,
         310, 0xc506f96fc0bdbe85ull},
        {"noisy star 61", [](double) { return Noisy_Star(61, 0.5); }, 1.0, 379, 343, 0x20227b7b560e8e2aull,
         387, 351, 0x2280d74ac2adc7b1ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at spacing " + std::to_string(c.h));
        const std::vector<Plane_Point> boundary = c.nodes(c.h);

        Fill_WPCS(boundary);
        Density.BD = c.h;
        ASSERT_EQ(Looping_Run_Construction(), 1);
        const int built_nodes = Looping.V2.nXYZ, built_quads = Pinned_Live_Quads();
        const std::uint64_t built_digest = Looping_Mesh_Digest();
        EXPECT_EQ(built_nodes, c.built_nodes);
        EXPECT_EQ(built_quads, c.built_quads);
        EXPECT_EQ(Digest_Hex(built_digest), Digest_Hex(c.built_digest)) << "the construction's mesh changed";
        Looping_Clear(Looping);
        Candidate_Clear(Candidate);

        Fill_WPCS(boundary);
        Density.BD = c.h;
        int status = 0;
        ASSERT_NO_THROW(Looping_Mesh_Generate(0.0, status));
        ASSERT_EQ(status, 1);
        const int nodes_after = Looping.V2.nXYZ, quads_after = Pinned_Live_Quads();
        const std::uint64_t digest_after = Looping_Mesh_Digest();
        EXPECT_EQ(nodes_after, c.nodes_after);
        EXPECT_EQ(quads_after, c.quads_after);
        EXPECT_EQ(Digest_Hex(digest_after), Digest_Hex(c.digest_after)) << "the improved mesh changed";
        if (::testing::Test::HasFailure())
            std::printf("%s %g: %d, %d, 0x%sull, %d, %d, 0x%sull\n", c.name, c.h, built_nodes, built_quads,
                        Digest_Hex(built_digest).c_str(), nodes_after, quads_after,
                        Digest_Hex(digest_after).c_str());
        Looping_Clear(Looping);
        Candidate_Clear(Candidate);
    }
}

// The road a user's die takes: the 2-D remeshing of a die boundary (the density from the stress
// samples, the boundary's clean-up and redistribution, the mesher with its improvement, the
// renumbering) gives the same die mesh bit for bit.
TEST(Remesh_Mesh_Pin, Die_Meshes_Of_The_Remeshing_Are_Bit_For_Bit_As_Before) {
    struct Case {
        const char* name;
        void (*die)();
        int target;
        int nodes, quads;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {"notched disc", [] { Die_Notched_Disc(6.0, 0.8); }, 300, 330, 300, 0x8b3c66ca21a4ca51ull},
        {"L-shape", [] { Die_L_Shape(12.0, 1.0); }, 400, 481, 432, 0x260d4d10ca0d6db1ull},
        {"noisy star", [] { Die_Outline(Noisy_Star(29, 1.0)); }, 500, 572, 508, 0x7f69c66c6070ff0cull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remesh_Reset_Records();
        c.die();
        Density.BD = 1.0;
        Scoped_Hook_Recorder hooks;
        int status = 0;
        Remesh_Failure failure;
        Remesh_2D(c.target, status, failure);
        ASSERT_EQ(status, 1) << Remesh_Failure_Log_Text(failure);
        const E2D_Run& run = E2D.Die_Run;
        const std::uint64_t digest = Die_Run_Digest();
        EXPECT_EQ(run.Node_Count, c.nodes);
        EXPECT_EQ(run.Quad_Count, c.quads);
        EXPECT_EQ(Digest_Hex(digest), Digest_Hex(c.digest)) << "the remeshed die changed";
        if (::testing::Test::HasFailure())
            std::printf("%s: %d, %d, 0x%sull\n", c.name, run.Node_Count, run.Quad_Count,
                        Digest_Hex(digest).c_str());
    }
    Remesh_Reset_Records();
}

} // namespace
