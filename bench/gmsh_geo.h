// The end of the gmsh .geo files the comparisons with gmsh write (bench/compare_gmsh.sh): the curve
// loop of curves 1 .. n, its plane surface and the meshing options (Frontal-Delaunay triangles
// recombined into quadrilaterals by Blossom, full-quad; with `recombine` false the triangles alone).
#pragma once

#include <ostream>

inline void Gmsh_Geo_Surface(std::ostream& out, int n, bool recombine = true) {
    out << "Curve Loop(1) = {";
    for (int i = 1; i <= n; ++i) out << i << (i < n ? ", " : "};\n");
    out << "Plane Surface(1) = {1};\n"
        << "Mesh.Algorithm = 6;\n";
    if (recombine) out << "Mesh.RecombineAll = 1;\nMesh.RecombinationAlgorithm = 3;\n";
}
