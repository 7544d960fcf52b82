// A body as a binary legacy VTK unstructured grid, for the benchmarks that bench/compare_vtk.sh runs
// against VTK on the same mesh: its tetrahedra, else its hexahedra, else its triangles, with the one
// value per node of R1.Val1 as the point scalars "f".
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

template <typename T> void Vtk_Body_Put_Big(std::ofstream& out, T v) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    for (size_t k = 0; k < sizeof(T) / 2; ++k) std::swap(b[k], b[sizeof(T) - 1 - k]);
    out.write(reinterpret_cast<const char*>(b), sizeof(T));
}

// Writes the file; the count of cells written in `cells`. False when it could not be written.
inline bool Vtk_Body_Write(const std::string& file, const Model& m, long& cells) {
    const bool tetra = m.T4.nPoly > 0, hexa = !tetra && m.H8.nPoly > 0;
    const int corners = tetra ? 4 : hexa ? 8 : 3;
    cells = tetra ? m.T4.nPoly : hexa ? m.H8.nPoly : m.T3.nFace;
    const Array_I4& list = tetra ? m.T4.Poly : hexa ? m.H8.Poly : m.T3.Face;
    std::ofstream out(file, std::ios::binary);
    out << "# vtk DataFile Version 3.0\nquelm display data\nBINARY\nDATASET UNSTRUCTURED_GRID\n";
    out << "POINTS " << m.V3.nXYZ << " double\n";
    for (int i = 1; i <= 3 * m.V3.nXYZ; ++i) Vtk_Body_Put_Big<double>(out, m.V3.XYZ(i));
    out << "\nCELLS " << cells << " " << cells * (corners + 1) << "\n";
    for (long c = 0; c < cells; ++c) {
        Vtk_Body_Put_Big<std::int32_t>(out, corners);
        for (int k = 1; k <= corners; ++k)
            Vtk_Body_Put_Big<std::int32_t>(out, list(static_cast<int>(c * corners + k)) - 1);
    }
    out << "\nCELL_TYPES " << cells << "\n";
    for (long c = 0; c < cells; ++c) Vtk_Body_Put_Big<std::int32_t>(out, tetra ? 10 : hexa ? 12 : 5);
    out << "\nPOINT_DATA " << m.V3.nXYZ << "\nSCALARS f double 1\nLOOKUP_TABLE default\n";
    for (int i = 1; i <= m.V3.nXYZ; ++i) Vtk_Body_Put_Big<double>(out, m.R1.Val1(i));
    out << "\n";
    return static_cast<bool>(out);
}
