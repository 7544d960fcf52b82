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
#include "platform/fatal.h"

namespace {

using namespace looping_regions;

// FNV-1a over the node count, every coordinate's bits, the live quadrilateral count and their
// corners, of the mesh in Looping.
std::uint64_t Looping_Mesh_Digest() {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    mix(std::uint64_t(Looping.V2.nXYZ));
    for (int i = 1; i <= 2 * Looping.V2.nXYZ; ++i) {
        const double x = Looping.V2.XY(i);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        mix(bits);
    }
    std::uint64_t live = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) live += Looping.Q4.Type(q) >= 0;
    mix(live);
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) mix(std::uint64_t(std::uint32_t(Looping.Q4.Face(k))));
    }
    return h;
}

int Live_Quads() {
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

std::string Hex(std::uint64_t v) {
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
        const int built_nodes = Looping.V2.nXYZ, built_quads = Live_Quads();
        const std::uint64_t built_digest = Looping_Mesh_Digest();
        EXPECT_EQ(built_nodes, c.built_nodes);
        EXPECT_EQ(built_quads, c.built_quads);
        EXPECT_EQ(Hex(built_digest), Hex(c.built_digest)) << "the construction's mesh changed";
        Looping_Clear(Looping);
        Candidate_Clear(Candidate);

        Fill_WPCS(boundary);
        Density.BD = c.h;
        int status = 0;
        ASSERT_NO_THROW(Looping_Mesh_Generate(0.0, status));
        ASSERT_EQ(status, 1);
        const int nodes_after = Looping.V2.nXYZ, quads_after = Live_Quads();
        const std::uint64_t digest_after = Looping_Mesh_Digest();
        EXPECT_EQ(nodes_after, c.nodes_after);
        EXPECT_EQ(quads_after, c.quads_after);
        EXPECT_EQ(Hex(digest_after), Hex(c.digest_after)) << "the improved mesh changed";
        if (::testing::Test::HasFailure())
            std::printf("%s %g: %d, %d, 0x%sull, %d, %d, 0x%sull\n", c.name, c.h, built_nodes, built_quads,
                        Hex(built_digest).c_str(), nodes_after, quads_after, Hex(digest_after).c_str());
        Looping_Clear(Looping);
        Candidate_Clear(Candidate);
    }
}

} // namespace
