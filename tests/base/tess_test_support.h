// Helpers shared by the tessellation tests: a private temporary folder, the record set up the way the
// driver sets it up before the ear cutting, and a check of the record's topology.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/tess_driver.h"
#include "base/tess_mesh.h"

namespace tess_test {

// A private folder that serves as the temporary folder (TMPDIR) while it lives.
class Scoped_Temp_Folder {
public:
    Scoped_Temp_Folder() {
        char pattern[] = "/tmp/quelm_tess_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made ? std::string(made) + "/" : std::string();
        if (const char* old = std::getenv("TMPDIR")) saved_ = old, had_ = true;
        ::setenv("TMPDIR", path_.c_str(), 1);
    }
    ~Scoped_Temp_Folder() {
        if (had_) {
            ::setenv("TMPDIR", saved_.c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
    }
    Scoped_Temp_Folder(const Scoped_Temp_Folder&) = delete;
    Scoped_Temp_Folder& operator=(const Scoped_Temp_Folder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string saved_;
    bool had_ = false;
};

inline std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool File_Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The record and ring lists as the driver leaves them just before the ear cutting.
inline void Prepare_Ring(const std::vector<double>& pts) {
    const int n = static_cast<int>(pts.size() / 2);
    Tess_Reset();
    Array_Resize_I4(Tess_Ring_Node, n);
    Array_Resize_I4(Tess_Ring_Edge, n);
    Tess.V2.nXYZ = n;
    Tess.E2.nEdge = 2 * n - 3;
    Tess.T3.nFace = n - 2;
    Tess_Mesh_Resize(Tess);
    Tess_Normalise(Tess_Ring_Node, pts.data(), n, n);
    Tess_Boundary_Edges(Tess_Ring_Node, Tess_Ring_Edge);
}

using Triangle = std::vector<int>;

inline std::vector<Triangle> Record_Triangles() {
    std::vector<Triangle> out;
    for (int t = 1; t <= Tess.T3.nFace; ++t) {
        out.push_back({Tess.T3.Face(3 * t - 2), Tess.T3.Face(3 * t - 1), Tess.T3.Face(3 * t)});
    }
    return out;
}

inline std::pair<int, int> Record_Edge(int e) { return {Tess.E2.Edge(2 * e - 1), Tess.E2.Edge(2 * e)}; }

// Every triangle's edge slot p joins its corners p and p + 1 and lists the triangle among its sides;
// every edge with a side lists only triangles that hold it; node entries point at edges and
// triangles that touch the node.
inline void Expect_Consistent_Topology() {
    const Tess_Mesh& r = Tess;
    for (int t = 1; t <= r.T3.nFace; ++t) {
        for (int p = 1; p <= 3; ++p) {
            const int e = r.T3.Edge(3 * t - 3 + p);
            const int a = r.T3.Face(3 * t - 3 + p), b = r.T3.Face(3 * t - 3 + p % 3 + 1);
            ASSERT_GE(e, 1);
            ASSERT_LE(e, r.E2.nEdge);
            std::set<int> ends{r.E2.Edge(2 * e - 1), r.E2.Edge(2 * e)};
            EXPECT_EQ(ends, (std::set<int>{a, b})) << "triangle " << t << " slot " << p;
            EXPECT_TRUE(r.E2.Face(2 * e - 1) == t || r.E2.Face(2 * e) == t)
                << "edge " << e << " triangle " << t;
        }
    }
    for (int e = 1; e <= r.E2.nEdge; ++e) {
        for (int s : {r.E2.Face(2 * e - 1), r.E2.Face(2 * e)}) {
            if (s == 0) continue;
            bool holds = false;
            for (int p = 1; p <= 3; ++p) holds = holds || r.T3.Edge(3 * s - 3 + p) == e;
            EXPECT_TRUE(holds) << "edge " << e << " lists triangle " << s;
        }
        if (r.E2.Type(e) == 0) {
            EXPECT_NE(r.E2.Face(2 * e - 1), r.E2.Face(2 * e)) << "edge " << e;
        }
    }
    for (int v = 1; v <= r.V2.nXYZ; ++v) {
        const int t = r.V2.Face(v);
        if (t == 0) continue;
        EXPECT_TRUE(r.T3.Face(3 * t - 2) == v || r.T3.Face(3 * t - 1) == v || r.T3.Face(3 * t) == v)
            << "node " << v;
        const int e = r.V2.Edge(v);
        EXPECT_TRUE(r.E2.Edge(2 * e - 1) == v || r.E2.Edge(2 * e) == v) << "node " << v;
    }
}

} // namespace tess_test
