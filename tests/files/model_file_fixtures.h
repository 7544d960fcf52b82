// Small model files written for the import tests: text STL files of tetrahedra and a Bulk Data deck
// of tetrahedra, each into a folder of the test's own.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace model_file_fixtures {

// One closed tetrahedron as a text STL solid, moved by `dx` along x, facing outward.
inline std::string Tetra_Solid(const std::string& name, double dx) {
    const double p[4][3] = {{dx, 0, 0}, {dx + 10, 0, 0}, {dx, 10, 0}, {dx, 0, 10}};
    const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    std::string s = "solid " + name + "\n";
    char line[128];
    for (const auto& f : faces) {
        s += "  facet normal 0 0 0\n    outer loop\n";
        for (int c : f) {
            std::snprintf(line, sizeof line, "      vertex %g %g %g\n", p[c][0], p[c][1], p[c][2]);
            s += line;
        }
        s += "    endloop\n  endfacet\n";
    }
    return s + "endsolid " + name + "\n";
}

// Two tetrahedra sharing a face, in free-field cards.
inline std::string Tetra_Deck() {
    return "BEGIN BULK\n"
           "GRID,1,,0.,0.,0.\n"
           "GRID,2,,10.,0.,0.\n"
           "GRID,3,,0.,10.,0.\n"
           "GRID,4,,0.,0.,10.\n"
           "GRID,5,,10.,10.,10.\n"
           "CTETRA,1,1,1,2,3,4\n"
           "CTETRA,2,1,2,3,4,5\n"
           "ENDDATA\n";
}

inline std::string Write_File(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

} // namespace model_file_fixtures
