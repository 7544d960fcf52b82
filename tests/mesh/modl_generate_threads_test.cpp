// A generated surface is the same record on one thread and on several (runs cut short, so that a
// small surface is spread as a large one is): nodes, their order and types, triangles, normals, edges
// and the box, for each way of generating a body.
#include "base/parallel_parts.h"
#include "mesh/modl_generate.h"
#include "mesh/modl_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

class ModlGenerateThreads : public ::testing::Test {
protected:
    void TearDown() override {
        Set_Parallel_Threads(0);
        Set_Parallel_Short_Runs(false);
        MODL_Clear(MODL);
    }
};

// The lists of the record that generation writes, bit for bit.
std::vector<std::string> Snapshot() {
    std::vector<std::string> s;
    auto add = [&](const auto& list) {
        s.emplace_back(reinterpret_cast<const char*>(list.Data()), sizeof(*list.Data()) * list.Count());
    };
    const MODL_Record& r = MODL;
    add(r.V3.XYZ), add(r.V3.Type), add(r.V3.Edge), add(r.V3.Face), add(r.V3.Work_I2);
    add(r.E2.Edge), add(r.E2.Face), add(r.E2.Type), add(r.E2.Angl);
    add(r.T3.Face), add(r.T3.Edge), add(r.T3.Type), add(r.T3.Norm);
    s.emplace_back(reinterpret_cast<const char*>(r.Range), sizeof r.Range);
    s.push_back(std::to_string(r.V3.nXYZ) + " " + std::to_string(r.E2.nEdge) + " " +
                std::to_string(r.T3.nFace));
    return s;
}

struct Case {
    const char* name;
    std::vector<double> corners; // x, y, radius
    int mode;
    double a, b;
};

TEST_F(ModlGenerateThreads, SameRecordOnOneThreadAndOnSeveral) {
    // A half disk with a rounded corner (pole nodes on the axis), a ring, a profile that passes one
    // point twice (two nodes at one place: the sort that keeps repeated rows apart).
    const std::vector<double> disk = {0, 0, 0, 20, 0, 0, 20, 30, 8, 0, 30, 0};
    const std::vector<double> ring = {10, 0, 0, 14, 0, 1, 14, 9, 1, 10, 9, 0};
    const std::vector<double> twice = {0, 0,  0,  20, 0,  0,  20, 10, 0,  30, 10,
                                       0, 20, 10, 0,  20, 20, 0,  0,  20, 0};
    const Case cases[] = {
        {"full turn", disk, 1, 0, -360},
        {"partial turn with caps", ring, 1, 30, 200},
        {"prism", ring, 2, 40, 0},
        {"point passed twice", twice, 1, 0, 360},
    };
    const double origin[3] = {3, -2, 7}, axis_x[3] = {0.3, 0.9, 0.1}, axis_y[3] = {-1, 0.2, 0.5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> want;
        for (const int threads : {1, 3, 8}) {
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            MODL_Clear(MODL);
            MODL.Kind = 1;
            MODL.Dim = 3;
            MODL.Line.nLine = int(c.corners.size() / 3);
            MODL_Allocate(MODL);
            std::copy(c.corners.begin(), c.corners.end(), MODL.Line.Line_Val.Data());
            MODL_Generate_Surface(c.mode, c.a, c.b, origin, axis_x, axis_y);
            ASSERT_GT(MODL.T3.nFace, 100);
            if (threads == 1)
                want = Snapshot();
            else
                EXPECT_TRUE(Snapshot() == want) << threads << " threads";
        }
    }
}

} // namespace
