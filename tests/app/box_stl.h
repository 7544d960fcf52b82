// An ASCII STL file of an axis-aligned box, for the tests that insert models from files.
#pragma once

#include <array>
#include <fstream>
#include <string>

// Writes the box as twelve triangles, two per side, replacing what the file at the path held.
inline void Test_Box_Stl_Write(const std::string& path, const std::array<double, 3>& lo,
                               const std::array<double, 3>& hi) {
    std::ofstream out(path);
    out << "solid box\n";
    // Bits 0, 1 and 2 of k choose hi over lo in x, y and z: k = 5 gives hi x, lo y, hi z.
    const auto corner = [&](int k) {
        return std::array<double, 3>{(k & 1) ? hi[0] : lo[0], (k & 2) ? hi[1] : lo[1],
                                     (k & 4) ? hi[2] : lo[2]};
    };
    // Corners run counter-clockwise seen from outside, provided lo is below hi on each axis.
    static constexpr int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                         {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (const auto& f : faces) {
        // With a zero normal, only the vertex order tells which side faces out.
        out << "facet normal 0 0 0\nouter loop\n";
        for (const int k : f) {
            const auto p = corner(k);
            out << "vertex " << p[0] << ' ' << p[1] << ' ' << p[2] << '\n';
        }
        out << "endloop\nendfacet\n";
    }
    out << "endsolid box\n";
}
