#include "export/stl_export.h"

#include "base/plane.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "mesh/stl_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_dialog_names.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"
#include "tests/admesh_facets.h"
#include "tests/export/table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace table_fixture;
namespace fs = std::filesystem;

// The corners of the cube [0, 2]^3 shifted by `dx` along x, and its faces running counter-clockwise
// seen from outside: twelve triangles, or six quadrilaterals that split into the same triangles.
constexpr double STL_CUBE_CORNER[8][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                                          {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
constexpr int STL_CUBE_QUAD[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                     {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};

Model Stl_Cube(bool quads, double dx = 0) {
    Model m;
    m.V3.XYZ.Resize(24);
    m.V3.Type.Resize(8);
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 3; ++j) m.V3.XYZ(3 * i + j + 1) = STL_CUBE_CORNER[i][j] + (j == 0 ? dx : 0.0);
        m.V3.Type(i + 1) = 1;
    }
    m.V3.nXYZ = 8;
    auto normal_of = [&](int a, int b, int c, double* n) {
        Tri_Unit_Normal(m.V3.XYZ.At(3 * a - 2), m.V3.XYZ.At(3 * b - 2), m.V3.XYZ.At(3 * c - 2), n);
    };
    if (quads) {
        m.Q4.Face.Resize(24);
        m.Q4.Norm.Resize(18);
        m.Q4.Type.Resize(6);
        for (int k = 0; k < 6; ++k) {
            for (int j = 0; j < 4; ++j) m.Q4.Face(4 * k + j + 1) = STL_CUBE_QUAD[k][j];
            normal_of(STL_CUBE_QUAD[k][0], STL_CUBE_QUAD[k][1], STL_CUBE_QUAD[k][2], m.Q4.Norm.At(3 * k + 1));
            m.Q4.Type(k + 1) = 1;
        }
        m.Q4.nFace = 6;
        return m;
    }
    m.T3.Face.Resize(36);
    m.T3.Norm.Resize(36);
    m.T3.Type.Resize(12);
    for (int k = 0; k < 12; ++k) {
        const int* q = STL_CUBE_QUAD[k / 2];
        const int t[3] = {q[0], q[k % 2 == 0 ? 1 : 2], q[k % 2 == 0 ? 2 : 3]};
        for (int j = 0; j < 3; ++j) m.T3.Face(3 * k + j + 1) = t[j];
        normal_of(t[0], t[1], t[2], m.T3.Norm.At(3 * k + 1));
        m.T3.Type(k + 1) = 1;
    }
    m.T3.nFace = 12;
    return m;
}

// The section of the cube cut at x = 1: the octagon of the crossings of its faces, as a fan of eight
// triangles about (1, 1, 1) facing -x, out of the kept half.
CUT_Section Stl_Cube_Section() {
    const double ring[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    CUT_Section s;
    s.V3.kXYZ = 9;
    CUT_Grow_Section_V3(s.V3, 9);
    s.V3.nXYZ = 9;
    for (int i = 0; i < 8; ++i) {
        s.V3.XYZ(3 * i + 1) = 1;
        s.V3.XYZ(3 * i + 2) = ring[i][0];
        s.V3.XYZ(3 * i + 3) = ring[i][1];
    }
    s.V3.XYZ(25) = s.V3.XYZ(26) = s.V3.XYZ(27) = 1;
    s.T3.kFace = 8;
    CUT_Grow_Section_T3(s.T3, 8);
    s.T3.nFace = 8;
    for (int k = 0; k < 8; ++k) {
        s.T3.Node(3 * k + 1) = 9;
        s.T3.Node(3 * k + 2) = (k + 1) % 8 + 1;
        s.T3.Node(3 * k + 3) = k + 1;
        s.T3.Norm(3 * k + 1) = -1;
        s.T3.Type(k + 1) = 1;
    }
    return s;
}

std::string Stl_Text_Of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Stl_Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < text.size();) {
        std::size_t q = text.find("\r\n", p);
        if (q == std::string::npos) q = text.size();
        lines.push_back(text.substr(p, q - p));
        p = q + 2;
    }
    return lines;
}

float Stl_Float_At(const std::string& bytes, std::size_t at) {
    float f;
    std::memcpy(&f, bytes.data() + at, 4);
    return f;
}

// The facets of a binary file: the count it states, and each facet's three corners.
struct Stl_Binary_Facets {
    std::uint32_t Count = 0;
    std::vector<std::array<double, 9>> Corners;
};
Stl_Binary_Facets Stl_Read_Binary(const std::string& bytes) {
    Stl_Binary_Facets f;
    if (bytes.size() < 84) return f;
    std::memcpy(&f.Count, bytes.data() + 80, 4);
    for (std::size_t at = 84; at + 50 <= bytes.size(); at += 50) {
        std::array<double, 9> c;
        for (int i = 0; i < 9; ++i) c[i] = Stl_Float_At(bytes, at + 12 + 4 * i);
        f.Corners.push_back(c);
    }
    return f;
}

// The volume a closed surface of facets encloses (positive when they face outwards).
double Stl_Enclosed_Volume(const std::vector<std::array<double, 9>>& corners) {
    double v = 0;
    for (const auto& c : corners)
        v += (c[0] * (c[4] * c[8] - c[5] * c[7]) - c[1] * (c[3] * c[8] - c[5] * c[6]) +
              c[2] * (c[3] * c[7] - c[4] * c[6])) /
             6.0;
    return v;
}
double Stl_Enclosed_Volume(const Stl_Binary_Facets& f) { return Stl_Enclosed_Volume(f.Corners); }

// The surface of the block [0, A] x [0, B] x [0, C] of n[0] x n[1] x n[2] cells, every node of the
// grid a node of the body, faces running counter-clockwise seen from outside: the quadrilaterals of
// a hexahedral mesh, or two triangles per quadrilateral split along alternating diagonals as a
// tetrahedral mesh's surface is.
Model Stl_Block(const double size[3], const int n[3], bool quads) {
    Model m;
    auto node = [&](int i, int j, int k) { return 1 + i + (n[0] + 1) * (j + (n[1] + 1) * k); };
    m.V3.nXYZ = (n[0] + 1) * (n[1] + 1) * (n[2] + 1);
    m.V3.XYZ.Resize(3 * m.V3.nXYZ);
    m.V3.Type.Resize(m.V3.nXYZ);
    for (int k = 0; k <= n[2]; ++k)
        for (int j = 0; j <= n[1]; ++j)
            for (int i = 0; i <= n[0]; ++i) {
                const int v = node(i, j, k), ijk[3] = {i, j, k};
                for (int a = 0; a < 3; ++a) m.V3.XYZ(3 * v - 2 + a) = size[a] * ijk[a] / n[a];
                m.V3.Type(v) = 1;
            }
    std::vector<std::array<int, 4>> faces;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        for (int side = 0; side <= 1; ++side)
            for (int u = 0; u < n[b]; ++u)
                for (int w = 0; w < n[c]; ++w) {
                    std::array<int, 4> q;
                    const int du[4] = {0, 1, 1, 0}, dw[4] = {0, 0, 1, 1};
                    for (int corner = 0; corner < 4; ++corner) {
                        int ijk[3];
                        ijk[a] = side * n[a];
                        ijk[b] = u + du[corner];
                        ijk[c] = w + dw[corner];
                        q[corner] = node(ijk[0], ijk[1], ijk[2]);
                    }
                    if (side == 0) std::swap(q[1], q[3]);
                    faces.push_back(q);
                }
    }
    auto normal_of = [&](int p, int q, int r, double* out) {
        Tri_Unit_Normal(m.V3.XYZ.At(3 * p - 2), m.V3.XYZ.At(3 * q - 2), m.V3.XYZ.At(3 * r - 2), out);
    };
    const int nf = static_cast<int>(faces.size());
    if (quads) {
        m.Q4.nFace = nf;
        m.Q4.Face.Resize(4 * nf);
        m.Q4.Norm.Resize(3 * nf);
        m.Q4.Type.Resize(nf);
        for (int f = 0; f < nf; ++f) {
            for (int j = 0; j < 4; ++j) m.Q4.Face(4 * f + j + 1) = faces[f][j];
            normal_of(faces[f][0], faces[f][1], faces[f][2], m.Q4.Norm.At(3 * f + 1));
            m.Q4.Type(f + 1) = 1;
        }
        return m;
    }
    m.T3.nFace = 2 * nf;
    m.T3.Face.Resize(6 * nf);
    m.T3.Norm.Resize(6 * nf);
    m.T3.Type.Resize(2 * nf);
    for (int f = 0; f < nf; ++f) {
        const std::array<int, 4>& q = faces[f];
        const int s = f % 2; // the diagonal 1-3, or 2-4
        const int t[2][3] = {{q[s], q[s + 1], q[(s + 2) % 4]}, {q[s], q[(s + 2) % 4], q[(s + 3) % 4]}};
        for (int h = 0; h < 2; ++h) {
            const int k = 2 * f + h;
            for (int j = 0; j < 3; ++j) m.T3.Face(3 * k + j + 1) = t[h][j];
            normal_of(t[h][0], t[h][1], t[h][2], m.T3.Norm.At(3 * k + 1));
            m.T3.Type(k + 1) = 1;
        }
    }
    return m;
}

// The part of the polygon `face` where N . (X - P) >= 0.
std::vector<std::array<double, 3>> Stl_Clip_Polygon(const std::vector<std::array<double, 3>>& face,
                                                    const double n[3], const double p[3]) {
    auto side = [&](const std::array<double, 3>& x) {
        return n[0] * (x[0] - p[0]) + n[1] * (x[1] - p[1]) + n[2] * (x[2] - p[2]);
    };
    std::vector<std::array<double, 3>> kept;
    for (std::size_t k = 0; k < face.size(); ++k) {
        const auto& u = face[k];
        const auto& v = face[(k + 1) % face.size()];
        const double su = side(u), sv = side(v);
        if (su >= 0) kept.push_back(u);
        if ((su > 0 && sv < 0) || (su < 0 && sv > 0)) {
            std::array<double, 3> x;
            for (int i = 0; i < 3; ++i) x[i] = u[i] + su / (su - sv) * (v[i] - u[i]);
            kept.push_back(x);
        }
    }
    return kept;
}

// The volume of the part of the box [0, A] x [0, B] x [0, C] where N . (X - P) >= 0, worked out from
// the box's six faces alone: each face clipped to that side, and the volume as the sum over the
// clipped faces of area times the distance of the face's plane from P, over three (the cut face lies
// in a plane through P and adds nothing).
double Stl_Clipped_Box_Volume(const double size[3], const double n[3], const double p[3]) {
    double volume = 0;
    for (int a = 0; a < 3; ++a)
        for (int hi = 0; hi <= 1; ++hi) {
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            std::vector<std::array<double, 3>> face;
            const double du[4] = {0, 1, 1, 0}, dw[4] = {0, 0, 1, 1};
            for (int k = 0; k < 4; ++k) {
                std::array<double, 3> x;
                x[a] = hi * size[a];
                x[b] = du[k] * size[b];
                x[c] = dw[k] * size[c];
                face.push_back(x);
            }
            const std::vector<std::array<double, 3>> kept = Stl_Clip_Polygon(face, n, p);
            double area2 = 0; // twice the area, along the face's axis (the ring turns about +axis)
            for (std::size_t k = 0; k < kept.size(); ++k) {
                const auto& u = kept[k];
                const auto& v = kept[(k + 1) % kept.size()];
                area2 += u[b] * v[c] - u[c] * v[b];
            }
            const double outward = hi ? 1.0 : -1.0;
            volume += std::fabs(area2) / 2 * outward * (hi * size[a] - p[a]) / 3;
        }
    return volume;
}

// The facets of an ASCII file, read back as numbers: the corners of every facet of every solid.
std::vector<std::array<double, 9>> Stl_Read_Ascii(const std::string& text) {
    std::vector<std::array<double, 9>> facets;
    std::array<double, 9> c{};
    int corner = 0;
    for (const std::string& line : Stl_Lines(text)) {
        if (line.rfind("      vertex", 0) != 0) continue;
        for (int i = 0; i < 3; ++i) c[3 * corner + i] = std::stod(line.substr(12 + 22 * i, 22));
        if (++corner == 3) facets.push_back(c), corner = 0;
    }
    return facets;
}

// How facets fall short of a closed surface in the numbers given: edges not met by exactly one facet
// running back along them, facets with two corners alike, facets of three corners in a row.
// How a file's facets fail to close or to be oriented. Tiny: a facet whose every side is within 64 units
// of the last place of single precision at the file's largest coordinate and whose doubled area, from
// its corners in single precision as readers take them, is at most 4 such units times its perimeter:
// moving a corner by one unit can turn its normal by a quarter of a radian, so the file's numbers do not
// tell which way it faces. Needle: a facet of any size whose far corner lies within one such unit of its
// longest side in single precision: which side of that line the corner falls on, and so which way the
// facet faces, is the file's rounding.
struct Stl_Closure {
    long long Unmatched = 0, Degenerate = 0, Flat = 0, Tiny = 0, Needle = 0;
};
Stl_Closure Stl_Closure_Of(const std::vector<std::array<double, 9>>& facets) {
    using Point = std::array<double, 3>;
    std::map<std::pair<Point, Point>, int> runs;
    Stl_Closure c;
    float largest = 0;
    for (const auto& f : facets)
        for (double x : f) largest = std::max(largest, std::fabs(static_cast<float>(x)));
    const double unit = std::nextafter(largest, std::numeric_limits<float>::infinity()) - largest;
    for (const auto& f : facets) {
        const Point p[3] = {{f[0], f[1], f[2]}, {f[3], f[4], f[5]}, {f[6], f[7], f[8]}};
        if (p[0] == p[1] || p[1] == p[2] || p[2] == p[0]) {
            ++c.Degenerate;
            continue;
        }
        const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const double v[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        if (u[1] * v[2] == u[2] * v[1] && u[2] * v[0] == u[0] * v[2] && u[0] * v[1] == u[1] * v[0]) ++c.Flat;
        Point q[3];
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) q[j][i] = static_cast<float>(p[j][i]);
        double side[3], cross[3];
        for (int j = 0; j < 3; ++j) {
            const Point& a = q[j];
            const Point& b = q[(j + 1) % 3];
            side[j] = std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
        }
        const double e[2][3] = {{q[1][0] - q[0][0], q[1][1] - q[0][1], q[1][2] - q[0][2]},
                                {q[2][0] - q[0][0], q[2][1] - q[0][1], q[2][2] - q[0][2]}};
        cross[0] = e[0][1] * e[1][2] - e[0][2] * e[1][1];
        cross[1] = e[0][2] * e[1][0] - e[0][0] * e[1][2];
        cross[2] = e[0][0] * e[1][1] - e[0][1] * e[1][0];
        if (std::max({side[0], side[1], side[2]}) <= 64 * unit &&
            std::hypot(cross[0], cross[1], cross[2]) <= 4 * unit * (side[0] + side[1] + side[2]))
            ++c.Tiny;
        else if (std::hypot(cross[0], cross[1], cross[2]) <= unit * std::max({side[0], side[1], side[2]}))
            ++c.Needle;
        for (int j = 0; j < 3; ++j) ++runs[{p[j], p[(j + 1) % 3]}];
    }
    for (const auto& [edge, count] : runs) {
        const auto back = runs.find({edge.second, edge.first});
        if (count != 1 || back == runs.end() || back->second != 1) ++c.Unmatched;
    }
    return c;
}

// The volume of the part of a closed body where N . (X - P) >= 0, from the body's own faces alone:
// each face (a quadrilateral as two triangles) clipped to that side and fanned, the volume the sum of
// the tetrahedra the pieces make with P (the cut face lies in a plane through P and adds nothing).
double Stl_Clipped_Volume(const Model& body, const double n[3], const double p[3]) {
    auto node = [&](int v) {
        return std::array<double, 3>{body.V3.XYZ(3 * v - 2), body.V3.XYZ(3 * v - 1), body.V3.XYZ(3 * v)};
    };
    std::vector<std::array<int, 3>> faces;
    for (int k = 1; k <= body.T3.nFace; ++k)
        if (body.T3.Type(k) > 0)
            faces.push_back({body.T3.Face(3 * k - 2), body.T3.Face(3 * k - 1), body.T3.Face(3 * k)});
    for (int k = 1; k <= body.Q4.nFace; ++k)
        if (body.Q4.Type(k) > 0) {
            const int* q = body.Q4.Face.At(4 * k - 3);
            faces.push_back({q[0], q[1], q[2]});
            faces.push_back({q[0], q[2], q[3]});
        }
    double volume = 0;
    for (const auto& f : faces) {
        const std::vector<std::array<double, 3>> kept =
            Stl_Clip_Polygon({node(f[0]), node(f[1]), node(f[2])}, n, p);
        for (std::size_t k = 1; k + 1 < kept.size(); ++k) {
            double a[3], b[3], c[3];
            for (int i = 0; i < 3; ++i)
                a[i] = kept[0][i] - p[i], b[i] = kept[k][i] - p[i], c[i] = kept[k + 1][i] - p[i];
            volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                       a[2] * (b[0] * c[1] - b[1] * c[0])) /
                      6;
        }
    }
    return volume;
}

// Each face's normal worked out again from its corners (after the corners were moved).
void Stl_Renormal(Model& m) {
    for (int k = 1; k <= m.T3.nFace; ++k)
        Tri_Unit_Normal(m.V3.XYZ.At(3 * m.T3.Face(3 * k - 2) - 2), m.V3.XYZ.At(3 * m.T3.Face(3 * k - 1) - 2),
                        m.V3.XYZ.At(3 * m.T3.Face(3 * k) - 2), m.T3.Norm.At(3 * k - 2));
    for (int k = 1; k <= m.Q4.nFace; ++k)
        Tri_Unit_Normal(m.V3.XYZ.At(3 * m.Q4.Face(4 * k - 3) - 2), m.V3.XYZ.At(3 * m.Q4.Face(4 * k - 2) - 2),
                        m.V3.XYZ.At(3 * m.Q4.Face(4 * k - 1) - 2), m.Q4.Norm.At(3 * k - 2));
}

// A body of the triangles `faces` (three node numbers each) over the nodes `xyz`, every one in use.
Model Stl_Triangle_Body(std::initializer_list<double> xyz, std::initializer_list<int> faces) {
    Model m;
    Fill(m.V3.XYZ, xyz);
    m.V3.nXYZ = static_cast<int>(xyz.size() / 3);
    m.V3.Type.Resize(m.V3.nXYZ);
    for (int v = 1; v <= m.V3.nXYZ; ++v) m.V3.Type(v) = 1;
    Fill(m.T3.Face, faces);
    m.T3.nFace = static_cast<int>(faces.size() / 3);
    m.T3.Norm.Resize(3 * m.T3.nFace);
    m.T3.Type.Resize(m.T3.nFace);
    for (int k = 1; k <= m.T3.nFace; ++k) m.T3.Type(k) = 1;
    Stl_Renormal(m);
    return m;
}

// The block of Stl_Block barrelled as an upset workpiece is: every node pushed out from the block's
// axis (parallel to z through its middle) by `bulge` times sin(pi z / C) of its distance from it. The
// node layers z = k stay flat; those across x and y do not.
Model Stl_Barrel(const double size[3], const int n[3], bool quads, double bulge) {
    Model m = Stl_Block(size, n, quads);
    for (int v = 1; v <= m.V3.nXYZ; ++v) {
        const double f = 1 + bulge * std::sin(M_PI * m.V3.XYZ(3 * v) / size[2]);
        for (int a = 0; a < 2; ++a) {
            double& x = m.V3.XYZ(3 * v - 2 + a);
            x = size[a] / 2 + (x - size[a] / 2) * f;
        }
    }
    Stl_Renormal(m);
    return m;
}

// A hollow block: the block [0, 10] x [0, 8] x [0, 6] less the cavity [2, 7] x [2, 6] x [1, 4],
// whose faces run the other way round.
Model Stl_Hollow_Block(bool quads) {
    const double outer[3] = {10, 8, 6}, inner[3] = {5, 4, 3}, at[3] = {2, 2, 1};
    const int outer_cells[3] = {10, 8, 6}, inner_cells[3] = {5, 4, 3};
    Model body = Stl_Block(outer, outer_cells, quads);
    const Model cavity = Stl_Block(inner, inner_cells, quads);
    const int base = body.V3.nXYZ;
    body.V3.nXYZ += cavity.V3.nXYZ;
    body.V3.XYZ.Resize(3 * body.V3.nXYZ);
    body.V3.Type.Resize(body.V3.nXYZ);
    for (int v = 1; v <= cavity.V3.nXYZ; ++v) {
        for (int i = 0; i < 3; ++i)
            body.V3.XYZ(3 * (base + v) - 2 + i) = cavity.V3.XYZ(3 * v - 2 + i) + at[i];
        body.V3.Type(base + v) = 1;
    }
    auto append = [&](auto& group, const auto& more, int corners) {
        const int n = group.nFace;
        group.nFace += more.nFace;
        group.Face.Resize(corners * group.nFace);
        group.Norm.Resize(3 * group.nFace);
        group.Type.Resize(group.nFace);
        for (int k = 1; k <= more.nFace; ++k) {
            for (int j = 0; j < corners; ++j)
                group.Face(corners * (n + k - 1) + j + 1) = base + more.Face(corners * k - j);
            for (int i = 1; i <= 3; ++i) group.Norm(3 * (n + k - 1) + i) = -more.Norm(3 * k - 3 + i);
            group.Type(n + k) = 1;
        }
    };
    if (quads)
        append(body.Q4, cavity.Q4, 4);
    else
        append(body.T3, cavity.T3, 3);
    return body;
}

// The plane of the jittered block: normal (2, -1, -1) through (2.625, 2.625, 2.625).
constexpr double STL_JITTER_NORMAL[3] = {2, -1, -1};
constexpr double STL_JITTER_POINT[3] = {2.625, 2.625, 2.625};

// The triangulated block [0, 4] x [0, 4] x [0, 3] of unit cells with every node moved by up to 0.2
// along each axis, then the nodes within 0.25 of the plane of STL_JITTER_NORMAL put onto it: the
// plane passes through many nodes of a surface that goes in and out of it, so that the loops of the
// cut line meet at nodes.
Model Stl_Jittered_Block(std::uint32_t seed) {
    const double size[3] = {4, 4, 3};
    const int cells[3] = {4, 4, 3};
    Model m = Stl_Block(size, cells, false);
    auto random = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    const double nn = 6, d = STL_JITTER_NORMAL[0] * STL_JITTER_POINT[0] +
                             STL_JITTER_NORMAL[1] * STL_JITTER_POINT[1] +
                             STL_JITTER_NORMAL[2] * STL_JITTER_POINT[2];
    for (int v = 1; v <= m.V3.nXYZ; ++v) {
        double* x = m.V3.XYZ.At(3 * v - 2);
        for (int i = 0; i < 3; ++i) x[i] += 0.4 * (random() - 0.5);
        const double s =
            STL_JITTER_NORMAL[0] * x[0] + STL_JITTER_NORMAL[1] * x[1] + STL_JITTER_NORMAL[2] * x[2] - d;
        if (std::fabs(s) < 0.25 * std::sqrt(nn))
            for (int i = 0; i < 3; ++i) x[i] -= s / nn * STL_JITTER_NORMAL[i];
    }
    Stl_Renormal(m);
    return m;
}

// The triangulated block [0, 4] x [0, 4] x [0, 3] of unit cells whose top face is bumped: its node
// (i, j, 3) raised by 0.2 where i is odd and j even, lowered by 0.2 where i is even and j odd, left
// where i + j is even; then turned and moved so that the top face's plane is the plane of
// STL_JITTER_NORMAL and STL_JITTER_POINT. That plane passes through the nodes left and the surface
// goes in and out of it round each of them: the loops of the cut line meet at those nodes.
Model Stl_Bumpy_Block() {
    const double size[3] = {4, 4, 3};
    const int cells[3] = {4, 4, 3};
    Model m = Stl_Block(size, cells, false);
    double w[3], u[3], v[3], across[3];
    int ok = 0;
    Vec_Unit_R8(STL_JITTER_NORMAL, w, ok, 3);
    const double x_axis[3] = {1, 0, 0};
    Vec_Cross_R8(w, x_axis, across, 3);
    Vec_Unit_R8(across, u, ok, 3);
    Vec_Cross_R8(w, u, v, 3);
    for (int k = 1; k <= m.V3.nXYZ; ++k) {
        double* x = m.V3.XYZ.At(3 * k - 2);
        const int i = static_cast<int>(std::lround(x[0])), j = static_cast<int>(std::lround(x[1]));
        double z = x[2] - 3;
        if (std::lround(x[2]) == 3 && (i + j) % 2 == 1) z += i % 2 == 1 ? 0.2 : -0.2;
        const double a = x[0] - 2, b = x[1] - 2;
        for (int c = 0; c < 3; ++c) x[c] = STL_JITTER_POINT[c] + a * u[c] + b * v[c] + z * w[c];
    }
    Stl_Renormal(m);
    return m;
}

class STL_Export_Test : public Table_Records {
protected:
    void SetUp() override {
        Table_Records::SetUp();
        dir_ = fs::temp_directory_path() / ("stl_export_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        Replace_Fail_At(Replace_Step::None, 0);
        fs::remove_all(dir_);
        Table_Records::TearDown();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // The facets admesh reads from the file; the test fails with admesh's report otherwise.
    long long Admesh(const std::string& path) {
        std::string report;
        const long long n = Admesh_Facets(path, Path("admesh.txt"), report);
        EXPECT_GE(n, 0) << report;
        return n;
    }
    // The facets admesh reads from a file it finds closed: `parts` solids, every edge met by one facet
    // running back along it, none reversed, none degenerate, no normal other than its corners give,
    // nothing fixed, removed or added.
    long long Admesh_Closed(const std::string& path, long long parts) {
        std::string report;
        const long long n = Admesh_Facets(path, Path("admesh.txt"), report);
        EXPECT_GE(n, 0) << report;
        EXPECT_EQ(Admesh_Count(report, "Number of parts"), parts) << report;
        for (const char* label :
             {"Total disconnected facets", "Degenerate facets", "Edges fixed", "Facets removed",
              "Facets added", "Facets reversed", "Backwards edges", "Normals fixed"})
            EXPECT_EQ(Admesh_Count(report, label), 0) << label << "\n" << report;
        return n;
    }
    // A cut of window `window` that keeps nothing: neither form is written, the box says that the
    // section cut keeps no facet, and the file there before stays.
    void Expect_Cut_Keeps_Nothing(const std::string& path, std::int32_t window) {
        for (const STL_Export_Form form : {STL_Export_Form::Ascii, STL_Export_Form::Binary}) {
            std::ofstream(path, std::ios::binary) << "old";
            hooks_.Clear();
            EXPECT_FALSE(STL_Export_Window(path, form, window, false));
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            EXPECT_EQ(hooks_.Boxes[0].Text,
                      "There is nothing to write: the section cut keeps no facet of the "
                      "bodies shown. The file was not written:\r" +
                          path);
            EXPECT_EQ(Stl_Text_Of(path), "old");
        }
        hooks_.Clear();
    }
    // The post window's workpiece `body` cut at the plane, as ASCII and as binary STL: each file
    // `parts` solids (one unless given) that admesh finds closed with nothing to fix, closed as well in the
    // numbers it holds (the ASCII file's 13 digits read as doubles, the binary file's singles), of the volume
    // `volume` within `tolerance` (ASCII) and within single precision (binary). The facets of the ASCII file.
    std::vector<std::array<double, 9>> Expect_Closed_Cut(const Model& body, const double normal[3],
                                                         const double point[3], double volume,
                                                         double tolerance, long long parts = 1) {
        Table_Records::Reset();
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.WPCS(1) = body;
        PST.Cut_Word = Model_Word(1, 0);
        for (int i = 0; i < 3; ++i) PST.Cut.Plane[i] = normal[i], PST.Cut.Plane[4 + i] = point[i];
        const std::int32_t window = Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);
        const std::string text = Path("cut.stl"), binary = Path("cut.bin.stl");
        if (volume == 0) {
            Expect_Cut_Keeps_Nothing(text, window);
            return {};
        }
        EXPECT_TRUE(STL_Export_Window(text, STL_Export_Form::Ascii, window, false));
        EXPECT_TRUE(STL_Export_Window(binary, STL_Export_Form::Binary, window, false));
        const std::vector<std::array<double, 9>> facets = Stl_Read_Ascii(Stl_Text_Of(text));
        const Stl_Binary_Facets singles = Stl_Read_Binary(Stl_Text_Of(binary));
        EXPECT_EQ(singles.Count, facets.size());
        EXPECT_NEAR(Stl_Enclosed_Volume(facets), volume, tolerance);
        EXPECT_NEAR(Stl_Enclosed_Volume(singles), volume, 1e-5 * std::max(1.0, volume));
        for (const auto* read : {&facets, &singles.Corners}) {
            const Stl_Closure c = Stl_Closure_Of(*read);
            EXPECT_EQ(c.Unmatched, 0) << (read == &facets ? "ASCII" : "binary");
            EXPECT_EQ(c.Degenerate, 0) << (read == &facets ? "ASCII" : "binary");
            EXPECT_EQ(c.Flat, 0) << (read == &facets ? "ASCII" : "binary");
            EXPECT_EQ(c.Tiny, 0) << (read == &facets ? "ASCII" : "binary");
            EXPECT_EQ(c.Needle, 0) << (read == &facets ? "ASCII" : "binary");
        }
        if (facets.empty()) return facets;
        EXPECT_EQ(Admesh_Closed(text, parts), static_cast<long long>(facets.size()));
        EXPECT_EQ(Admesh_Closed(binary, parts), static_cast<long long>(facets.size()));
        return facets;
    }
    // A post-processing window showing two workpiece cubes, a die of quadrilaterals and a hidden
    // lower die.
    std::int32_t Post_Window_Of_Three_Bodies() {
        PST_Resize_WPCS(PST.WPCS, 2);
        PST.WPCS(1) = Stl_Cube(false);
        PST.WPCS(2) = Stl_Cube(false, 5);
        PST_Resize_Upper_Die(PST.UDIE, 1);
        PST.UDIE(1) = Stl_Cube(true, 10);
        PST_Resize_Lower_Die(PST.LDIE, 1);
        PST.LDIE(1) = Stl_Cube(false, 15);
        Model_Set_Hidden(PST.LDIE(1), true);
        return Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);
    }

    Scoped_Hook_Recorder hooks_;
    fs::path dir_;
};

TEST_F(STL_Export_Test, NumbersFillTwentyTwoCharacters) {
    const std::pair<double, const char*> cases[] = {
        {1.0, "  1.0000000000000E+000"},        {-0.25, " -2.5000000000000E-001"},
        {0.0, "  0.0000000000000E+000"},        {-0.0, "  0.0000000000000E+000"},
        {123456.789, "  1.2345678900000E+005"}, {10.0, "  1.0000000000000E+001"},
        {-1e-300, " -1.0000000000000E-300"},    {2.5e300, "  2.5000000000000E+300"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(STL_Export_Format_Real(value), text) << value;
}

// A project window writes its one model: a solid named by kind and number (widening from 100), its
// triangles in use and two facets per quadrilateral with the quadrilateral's normal.
TEST_F(STL_Export_Test, ProjectModelAsAsciiSolid) {
    Model body;
    Fill(body.V3.XYZ, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, -0.25, 123456.789, 10});
    body.V3.nXYZ = 5;
    Fill(body.T3.Face, {1, 2, 5, 1, 2, 3});
    Fill(body.T3.Norm, {0, 0, 1, 0, 0, -1});
    Fill(body.T3.Type, {1, -1});
    body.T3.nFace = 2;
    Fill(body.Q4.Face, {1, 2, 3, 4});
    Fill(body.Q4.Norm, {0, 0, 1});
    Fill(body.Q4.Type, {2});
    body.Q4.nFace = 1;
    PRJ_Resize_WPCS(PRJ.WPCS, 100);
    PRJ.WPCS(2) = body;
    PRJ.WPCS(100) = body;

    const std::string path = Path("part.stl");
    ASSERT_TRUE(STL_Export_Window(path, STL_Export_Form::Ascii, Open_Window(MDI_KIND_PROJECT, 31, 2), false));
    const std::string text = Stl_Text_Of(path);
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::vector<std::string> lines = Stl_Lines(text);
    ASSERT_EQ(lines.size(), 2u + 3 * 7);
    const std::vector<std::string> first = {
        "solid QUELM_2014_SP0Workpiece_02",
        "  facet normal  0.0000000000000E+000  0.0000000000000E+000  1.0000000000000E+000",
        "    outer loop",
        "      vertex  0.0000000000000E+000  0.0000000000000E+000  0.0000000000000E+000",
        "      vertex  1.0000000000000E+000  0.0000000000000E+000  0.0000000000000E+000",
        "      vertex -2.5000000000000E-001  1.2345678900000E+005  1.0000000000000E+001",
        "    endloop",
        "  endfacet",
    };
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(lines[i], first[i]) << i;
    // The quadrilateral: corners 1, 2, 3, then 1, 3, 4.
    EXPECT_EQ(lines[8], first[1]);
    EXPECT_EQ(lines[12], "      vertex  1.0000000000000E+000  1.0000000000000E+000  0.0000000000000E+000");
    EXPECT_EQ(lines[18], "      vertex  1.0000000000000E+000  1.0000000000000E+000  0.0000000000000E+000");
    EXPECT_EQ(lines[19], "      vertex  0.0000000000000E+000  1.0000000000000E+000  0.0000000000000E+000");
    EXPECT_EQ(lines[22], "endsolid QUELM_2014_SP0 Workpiece_02");
    EXPECT_EQ(Admesh(path), 3);

    ASSERT_TRUE(
        STL_Export_Window(path, STL_Export_Form::Ascii, Open_Window(MDI_KIND_PROJECT, 30, 100), false));
    EXPECT_EQ(Stl_Lines(Stl_Text_Of(path)).front(), "solid QUELM_2014_SP0Workpiece_100");
}

// Which bodies each kind of window writes, and the binary file of them: one header, one count.
TEST_F(STL_Export_Test, WindowsWriteTheirShownBodies) {
    PRJ_Resize_UDIE(PRJ.UDIE, 1);
    PRJ.UDIE(1) = Stl_Cube(true);
    WSP_Resize_Model(WSP.Model, 3);
    WSP.Model(3) = Stl_Cube(false);
    PRE_Resize_Model1(PRE.WPCS, 1);
    PRE.WPCS(1) = Stl_Cube(false);
    PRE_Resize_Model3(PRE.LDIE, 2);
    PRE.LDIE(2) = Stl_Cube(true, 3);
    PRE_Resize_PROC(PRE.PROC, 1);
    for (auto [kind, index] : std::vector<std::pair<int, int>>{{38, 2}, {16, 1}, {30, 1}, {31, 1}})
        PRE_Add_Stage_Model(PRE.PROC(1), kind, index, Model());
    PRE.PROC(1).Models(4).Display_Word = Model_Word(-1, -1); // hidden in this stage

    const struct {
        std::int32_t Kind, Sub_Kind, Index;
        std::vector<std::string> Solids;
    } cases[] = {
        {MDI_KIND_PROJECT, 35, 1, {"Upper_Die_01"}},
        {MDI_KIND_PROJECT, 35, 2, {}},
        {MDI_KIND_PROJECT, 16, 1, {}},
        {MDI_KIND_WORKSPACE, 30, 3, {"Model_03"}},
        {MDI_KIND_WORKSPACE, 34, 3, {}},
        {MDI_KIND_PREPROCESSING, 0, 1, {"Lower_Die_02", "Workpiece_01"}},
        {MDI_KIND_PREPROCESSING, 0, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + " " + std::to_string(c.Sub_Kind) + " " +
                     std::to_string(c.Index));
        const std::int32_t window = Open_Window(c.Kind, c.Sub_Kind, c.Index);
        const std::string text_path = Path("text.stl"), binary_path = Path("binary.stl");
        if (c.Solids.empty()) {
            // No body with a facet: neither form is written, the box says so, the old files stay.
            for (const auto& [path, form] : {std::pair{text_path, STL_Export_Form::Ascii},
                                             std::pair{binary_path, STL_Export_Form::Binary}}) {
                std::ofstream(path, std::ios::binary) << "old";
                hooks_.Clear();
                EXPECT_FALSE(STL_Export_Window(path, form, window, false));
                ASSERT_EQ(hooks_.Boxes.size(), 1u);
                EXPECT_EQ(hooks_.Boxes[0].Text, "There is nothing to write: the window shows no body with a "
                                                "facet. The file was not written:\r" +
                                                    path);
                EXPECT_EQ(Stl_Text_Of(path), "old");
            }
            hooks_.Clear();
            continue;
        }
        ASSERT_TRUE(STL_Export_Window(text_path, STL_Export_Form::Ascii, window, false));
        ASSERT_TRUE(STL_Export_Window(binary_path, STL_Export_Form::Binary, window, false));
        std::vector<std::string> solids;
        for (const std::string& line : Stl_Lines(Stl_Text_Of(text_path)))
            if (line.rfind("solid QUELM_2014_SP0", 0) == 0) solids.push_back(line.substr(20));
        EXPECT_EQ(solids, c.Solids);
        const std::string bytes = Stl_Text_Of(binary_path);
        const std::uint32_t facets = 12 * static_cast<std::uint32_t>(c.Solids.size());
        ASSERT_EQ(bytes.size(), 84u + 50 * facets);
        EXPECT_EQ(bytes.substr(0, 80), "QUELM_2014_SP0" + std::string(66, ' '));
        EXPECT_EQ(Stl_Read_Binary(bytes).Count, facets);
        if (facets > 0) {
            EXPECT_EQ(Admesh(binary_path), facets);
        }
    }
    // A window of another kind, or none, has no STL file.
    for (std::int32_t window : {Open_Window(MDI_KIND_GRAPH_FIRST, 0, 0), std::int32_t(0), MDI.nMDI + 1}) {
        EXPECT_FALSE(STL_Export_Window(Path("none.stl"), STL_Export_Form::Binary, window, false));
        EXPECT_FALSE(fs::exists(Path("none.stl")));
    }
    EXPECT_TRUE(hooks_.Boxes.empty());
}

// The bodies of a result step, hidden ones left out, as one binary file of one count that other
// readers take, and as ASCII solids; with progress each body captions the dialog.
TEST_F(STL_Export_Test, ResultStepOfSeveralBodies) {
    const std::int32_t window = Post_Window_Of_Three_Bodies();
    const std::string path = Path("step.stl");
    ASSERT_TRUE(STL_Export_Window(path, STL_Export_Form::Binary, window, true));
    const std::string bytes = Stl_Text_Of(path);
    ASSERT_EQ(bytes.size(), 84u + 36 * 50);
    EXPECT_EQ(Stl_Read_Binary(bytes).Count, 36u);
    EXPECT_EQ(Admesh(path), 36);
    EXPECT_NEAR(Stl_Enclosed_Volume(Stl_Read_Binary(bytes)), 3 * 8.0, 1e-4);

    std::vector<std::string> captions;
    for (const Recorded_Progress& p : hooks_.Progress_Calls)
        if (p.Code == 999) captions.push_back(p.Caption);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Workpiece geometry, Writting...", "Workpiece geometry, Writting...",
                                        "Upper die geometry, Writting..."}));
    ASSERT_GE(hooks_.Progress_Calls.size(), 2u);
    EXPECT_EQ(hooks_.Progress_Calls[hooks_.Progress_Calls.size() - 2].Code, 100);
    EXPECT_EQ(hooks_.Progress_Calls.back().Code, PROGRESS_CLOSE);

    hooks_.Clear();
    ASSERT_TRUE(STL_Export_Window(path, STL_Export_Form::Ascii, window, false));
    const std::vector<std::string> lines = Stl_Lines(Stl_Text_Of(path));
    EXPECT_EQ(lines.size(), 3u * (2 + 12 * 7));
    EXPECT_EQ(lines[86], "solid QUELM_2014_SP0Workpiece_02");
    EXPECT_EQ(lines[172], "solid QUELM_2014_SP0Upper_Die_01");
    EXPECT_TRUE(hooks_.Progress_Calls.empty());
}

// The file type chosen in the dialog decides the form; the STL module's mode stays as it was.
TEST_F(STL_Export_Test, ChosenFileTypeGivesTheForm) {
    STL.Mode = 1;
    for (auto [filter, form] :
         {std::pair{1, STL_Export_Form::Ascii}, std::pair{2, STL_Export_Form::Binary}}) {
        File_Names_Filter = filter;
        EXPECT_EQ(STL_Export_Chosen_Form(), form) << filter;
    }
    EXPECT_EQ(STL.Mode, 1);
}

// The cube cut at x = 1 while the view shows the cut: the kept half, closed by a cap across its own
// cut line, one solid that admesh finds closed. A surface open across the cut (its face z = 2 not in
// use), whose cut line no cap can close, takes the view's section faces instead.
TEST_F(STL_Export_Test, CutCubeIsTheKeptHalfClosedByItsSection) {
    for (bool quads : {false, true}) {
        SCOPED_TRACE(quads);
        Table_Records::Reset();
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.WPCS(1) = Stl_Cube(quads);
        CUT_Resize_Array1(CUT.WPCS, 1);
        CUT.WPCS(1) = Stl_Cube_Section();
        PST.Cut_Word = Model_Word(1, 0);
        const double plane[8] = {1, 0, 0, -1, 1, 0, 0, 0};
        std::copy(plane, plane + 8, PST.Cut.Plane);
        const std::int32_t window = Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);

        const std::string path = Path("cut.stl");
        ASSERT_TRUE(STL_Export_Window(path, STL_Export_Form::Binary, window, false));
        const Stl_Binary_Facets facets = Stl_Read_Binary(Stl_Text_Of(path));
        // Two triangles of the face x = 2, three of each side face, six of the cap.
        EXPECT_EQ(facets.Count, 20u);
        ASSERT_EQ(facets.Corners.size(), 20u);
        EXPECT_EQ(Admesh_Closed(path, 1), 20);
        for (const auto& c : facets.Corners)
            for (int j = 0; j < 3; ++j) EXPECT_GE(c[3 * j], 1.0 - 1e-6);
        EXPECT_NEAR(Stl_Enclosed_Volume(facets), 4.0, 1e-5);

        ASSERT_TRUE(STL_Export_Window(path, STL_Export_Form::Ascii, window, false));
        EXPECT_EQ(Admesh_Closed(path, 1), 20);

        // An open surface: its eleven kept faces and the eight section faces of the view.
        Model& body = PST.WPCS(1);
        for (int k = 1; k <= (quads ? 6 : 12); ++k)
            if ((quads ? body.Q4.Face(4 * k - 3) : body.T3.Face(3 * k - 2)) == 5)
                (quads ? body.Q4.Type(k) : body.T3.Type(k)) = -1;
        ASSERT_TRUE(STL_Export_Window(path, STL_Export_Form::Binary, window, false));
        EXPECT_EQ(Stl_Read_Binary(Stl_Text_Of(path)).Count, 11u + 8u);

        // Without the cut shown the whole cube is written.
        PST.WPCS(1) = Stl_Cube(quads);
        PST.Cut_Word = Model_Word(0, 1);
        ASSERT_TRUE(STL_Export_Window(path, STL_Export_Form::Binary, window, false));
        EXPECT_EQ(Stl_Read_Binary(Stl_Text_Of(path)).Count, 12u);
    }
}

// Where the plane passes the cube: a corner within EPS_R8 of it stays where it is, and a face in the
// plane stays only when it faces away from the kept side (the face x = 2 under the plane x = 2 bounds
// nothing that is kept). A cut through the middle shares its eight crossings between the faces on
// both sides of each edge and closes the kept half with a cap of six triangles.
TEST_F(STL_Export_Test, CornersOnThePlaneAreKept) {
    const struct {
        double X, Normal;
        int Kept, New_Nodes;
    } cases[] = {
        {0.0, 1, 12, 0},      {-4e-13, 1, 12, 0},   {4e-13, 1, 12, 0},
        {1.0, 1, 20, 8},      {2 + 4e-13, 1, 0, 0}, {2 + 4e-13, -1, 12, 0},
        {2 + 1e-12, 1, 0, 0}, {-1e-12, 1, 12, 0},   {-4e-13, -1, 0, 0},
    };
    const Model cube = Stl_Cube(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + " " + std::to_string(c.Normal));
        STL_Cut_Plane plane;
        plane.Normal[0] = c.Normal;
        plane.Point[0] = c.X;
        STL_Cut_Work work;
        STL_Cut_Body(cube, plane, STL_Export_Form::Binary, work);
        int kept = 0;
        for (int t = 1; t <= work.nTri; ++t) {
            if (work.Tag(t) <= 0) continue;
            ++kept;
            for (int j = 1; j <= 3; ++j)
                EXPECT_GE(c.Normal * (work.XYZ(3 * work.Tri(3 * t - 3 + j) - 2) - c.X), -EPS_R8);
        }
        EXPECT_EQ(kept, c.Kept);
        EXPECT_EQ(work.nNode, 8 + c.New_Nodes);
        if (c.New_Nodes == 0) {
            // No corner moved: the kept triangles use the body's own nodes.
            for (int t = 1; t <= work.nTri; ++t)
                for (int j = 1; j <= 3 && work.Tag(t) > 0; ++j) EXPECT_LE(work.Tri(3 * t - 3 + j), 8);
        }
    }
}

// An edge shorter than EPS_R8 across a plane whose long normal (1000) puts its ends 1e-12 on either
// side in the plane's value: both ends lie within the band of single precision, so they count as on
// the plane and no crossing is made for the edge; the end behind is moved onto the plane, the one in
// front, whose faces stay in front, stays. The triangle before it is cut with its own two crossings.
TEST_F(STL_Export_Test, ShortEdgeAcrossThePlaneLiesOnIt) {
    Model body;
    Fill(body.V3.XYZ, {-1, 5, 0, 1, 5, 0, 1, 6, 0, -1e-15, 0, 0, 1e-15, 0, 0, 3, 1, 0});
    body.V3.nXYZ = 6;
    Fill(body.T3.Face, {1, 2, 3, 4, 5, 6});
    Fill(body.T3.Norm, {0, 0, 1, 0, 0, 1});
    Fill(body.T3.Type, {1, 1});
    body.T3.nFace = 2;
    STL_Cut_Plane plane;
    plane.Normal[0] = 1000;
    STL_Cut_Work work;
    STL_Cut_Body(body, plane, STL_Export_Form::Binary, work);
    ASSERT_EQ(work.nNode, 8);
    EXPECT_EQ(work.XYZ(10), 0.0);
    EXPECT_EQ(work.XYZ(13), 1e-15);
    EXPECT_EQ(work.XYZ(19), 0.0);
    EXPECT_EQ(work.XYZ(22), 0.0);
    int second = 0;
    for (int t = 1; t <= work.nTri; ++t) {
        if (work.Tag(t) <= 0) continue;
        const int* f = work.Tri.At(3 * t - 2);
        second += std::any_of(f, f + 3, [](int v) { return v == 6; });
        for (int j = 0; j < 3; ++j) EXPECT_GE(work.XYZ(3 * f[j] - 2), -EPS_R8);
    }
    EXPECT_EQ(second, 1);
}

// A failed open, write, flush or rename keeps the file that was there, shows one box naming it and
// tells the caller.
TEST_F(STL_Export_Test, FailedWriteKeepsTheOldFile) {
    const std::int32_t window = Post_Window_Of_Three_Bodies();
    const std::string path = Path("kept.stl");
    for (Replace_Step step :
         {Replace_Step::Open, Replace_Step::Write, Replace_Step::Flush, Replace_Step::Rename}) {
        for (STL_Export_Form form : {STL_Export_Form::Ascii, STL_Export_Form::Binary}) {
            SCOPED_TRACE(static_cast<int>(step) * 10 + static_cast<int>(form));
            std::ofstream(path, std::ios::binary) << "old contents";
            hooks_.Clear();
            Replace_Fail_At(step, ENOSPC);
            EXPECT_FALSE(STL_Export_Window(path, form, window, false));
            Replace_Fail_At(Replace_Step::None, 0);
            EXPECT_EQ(Stl_Text_Of(path), "old contents");
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            EXPECT_NE(hooks_.Boxes[0].Text.find(path), std::string::npos) << hooks_.Boxes[0].Text;
            EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
        }
    }
    // A folder that cannot exist: a path under a regular file.
    hooks_.Clear();
    EXPECT_FALSE(STL_Export_Window(path + "/under.stl", STL_Export_Form::Binary, window, false));
    EXPECT_EQ(hooks_.Boxes.size(), 1u);
}

} // namespace

namespace {

// A result block of hexahedra (its quadrilaterals) and of tetrahedra (its triangles) cut by planes
// through nodes, on its faces, next to nodes, at slants and touching it: every cut file is one solid
// that admesh finds closed, in ASCII and in binary, holding the volume of the box clipped by the plane
// to rounding; a body the plane leaves nothing of gives no facet.
TEST_F(STL_Export_Test, CutBlockIsOneClosedSolidOfTheClippedVolume) {
    struct Cut_Case {
        const char* What;
        double Size[3];
        int Cells[3];
        double Normal[3], Point[3];
    };
    std::vector<Cut_Case> cases = {
        {"node layer x = 3", {10, 8, 6}, {10, 8, 6}, {1, 0, 0}, {3, 0, 0}},
        {"node layer z = 2, kept below", {10, 8, 6}, {10, 8, 6}, {0, 0, -1}, {0, 0, 2}},
        {"nodes of x + y + z = 12", {10, 8, 6}, {10, 8, 6}, {1, 1, 1}, {5, 4, 3}},
        {"nodes of x - y = 1", {10, 8, 6}, {10, 8, 6}, {1, -1, 0}, {5, 4, 3}},
        {"on the face z = 0", {10, 8, 6}, {10, 8, 6}, {0, 0, 1}, {0, 0, 0}},
        {"on the face x = 10, kept inside", {10, 8, 6}, {10, 8, 6}, {-1, 0, 0}, {10, 0, 0}},
        {"on the face z = 6, kept outside", {10, 8, 6}, {10, 8, 6}, {0, 0, 1}, {0, 0, 6}},
        {"beside the layer x = 1", {4, 3, 2}, {4, 3, 2}, {1, 0, 0}, {1.01, 0, 0}},
        {"1e-9 past x = 3", {10, 8, 6}, {10, 8, 6}, {1, 0, 0}, {3 + 1e-9, 0, 0}},
        {"1e-9 before x = 3", {10, 8, 6}, {10, 8, 6}, {1, 0, 0}, {3 - 1e-9, 0, 0}},
        {"1e-6 past z = 2", {10, 8, 6}, {10, 8, 6}, {0, 0, 1}, {0, 0, 2 + 1e-6}},
        {"slant 1e-10 past nodes", {10, 8, 6}, {10, 8, 6}, {1, 1, 0}, {3 + 1e-10, 4, 0}},
        {"the dialog's shift past x = 3", {10, 8, 6}, {10, 8, 6}, {1, 0, 0}, {3.001, 0, 0}},
        {"slant through the middle", {10, 8, 6}, {10, 8, 6}, {1, 2, 3}, {5, 4, 3}},
        {"touching the corner 0, kept", {10, 8, 6}, {10, 8, 6}, {1, 1, 1}, {0, 0, 0}},
        {"touching the corner 0, kept outside", {10, 8, 6}, {10, 8, 6}, {-1, -1, -1}, {0, 0, 0}},
        {"touching the edge x = y = 0", {10, 8, 6}, {10, 8, 6}, {1, 1, 0}, {0, 0, 0}},
        {"coarse cells, slant", {10, 8, 6}, {3, 2, 2}, {0.3, -0.7, 0.2}, {4.1, 3.3, 2.7}},
    };
    // Twelve planes of random slant through random points of the block.
    std::uint32_t seed = 12345;
    auto random = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    for (int k = 0; k < 12; ++k)
        cases.push_back({"random",
                         {10, 8, 6},
                         {10, 8, 6},
                         {random() - 0.5, random() - 0.5, random() - 0.5},
                         {10 * random(), 8 * random(), 6 * random()}});

    for (const Cut_Case& c : cases) {
        for (bool quads : {true, false}) {
            SCOPED_TRACE(std::string(c.What) + (quads ? ", hexahedra" : ", tetrahedra") + " n=(" +
                         std::to_string(c.Normal[0]) + ", " + std::to_string(c.Normal[1]) + ", " +
                         std::to_string(c.Normal[2]) + ") p=(" + std::to_string(c.Point[0]) + ", " +
                         std::to_string(c.Point[1]) + ", " + std::to_string(c.Point[2]) + ")");
            Table_Records::Reset();
            PST_Resize_WPCS(PST.WPCS, 1);
            PST.WPCS(1) = Stl_Block(c.Size, c.Cells, quads);
            PST.Cut_Word = Model_Word(1, 0);
            for (int i = 0; i < 3; ++i) PST.Cut.Plane[i] = c.Normal[i], PST.Cut.Plane[4 + i] = c.Point[i];
            const std::int32_t window = Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);
            const double volume = Stl_Clipped_Box_Volume(c.Size, c.Normal, c.Point);

            const std::string text = Path("cut.stl"), binary = Path("cut.bin.stl");
            if (volume < 1e-6) {
                Expect_Cut_Keeps_Nothing(text, window);
                continue;
            }
            ASSERT_TRUE(STL_Export_Window(text, STL_Export_Form::Ascii, window, false));
            ASSERT_TRUE(STL_Export_Window(binary, STL_Export_Form::Binary, window, false));
            const std::vector<std::array<double, 9>> facets = Stl_Read_Ascii(Stl_Text_Of(text));
            EXPECT_NEAR(Stl_Enclosed_Volume(facets), volume, 1e-9 * 480);
            EXPECT_EQ(Stl_Read_Binary(Stl_Text_Of(binary)).Count, facets.size());
            EXPECT_EQ(Admesh_Closed(text, 1), static_cast<long long>(facets.size()));
            EXPECT_EQ(Admesh_Closed(binary, 1), static_cast<long long>(facets.size()));
        }
    }
}

// A step of a workpiece and two dies, all cut: one closed solid per body in the one binary file.
TEST_F(STL_Export_Test, CutBodiesOfAStepAreOneSolidEach) {
    const double size[3] = {4, 3, 2};
    const int cells[3] = {4, 3, 2};
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.WPCS(1) = Stl_Block(size, cells, true);
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST.UDIE(1) = Stl_Block(size, cells, false);
    PST_Resize_Lower_Die(PST.LDIE, 1);
    PST.LDIE(1) = Stl_Block(size, cells, false);
    for (Model* die : {&PST.UDIE(1), &PST.LDIE(1)})
        for (int v = 1; v <= die->V3.nXYZ; ++v) die->V3.XYZ(3 * v) += die == &PST.UDIE(1) ? 3 : -3;
    PST.Cut_Word = Model_Word(1, 0);
    const double plane[8] = {1, 1, 0, 0, 1.5, 1, 0, 0};
    std::copy(plane, plane + 8, PST.Cut.Plane);
    const std::string path = Path("step.stl");
    ASSERT_TRUE(
        STL_Export_Window(path, STL_Export_Form::Binary, Open_Window(MDI_KIND_POSTPROCESSING, 0, 0), false));
    const Stl_Binary_Facets facets = Stl_Read_Binary(Stl_Text_Of(path));
    EXPECT_EQ(Admesh_Closed(path, 3), facets.Count);
    const double n[3] = {1, 1, 0}, p[3] = {1.5, 1, 0};
    EXPECT_NEAR(Stl_Enclosed_Volume(facets), 3 * Stl_Clipped_Box_Volume(size, n, p), 1e-4);
}

// A hollow block (Stl_Hollow_Block): a cut across the cavity is capped by an outline with a hole, the
// shell one closed solid of the clipped shell's volume.
TEST_F(STL_Export_Test, CutHollowBlockIsCappedAroundItsCavity) {
    const double outer[3] = {10, 8, 6}, inner[3] = {5, 4, 3}, at[3] = {2, 2, 1};
    const struct {
        double Normal[3], Point[3];
    } planes[] = {
        {{1, 0, 0}, {4, 0, 0}},      {{0, 0, 1}, {0, 0, 2 + 1e-9}}, {{1, 1, 1}, {4, 4, 2.5}},
        {{-0.2, 0.5, 1}, {5, 4, 3}}, {{0, 1, 0}, {0, 2, 0}},
    };
    for (bool quads : {true, false})
        for (const auto& c : planes) {
            SCOPED_TRACE(std::string(quads ? "hexahedra" : "tetrahedra") + " n=(" +
                         std::to_string(c.Normal[0]) + ", " + std::to_string(c.Normal[1]) + ", " +
                         std::to_string(c.Normal[2]) + ")");
            double cavity_point[3];
            for (int i = 0; i < 3; ++i) cavity_point[i] = c.Point[i] - at[i];
            const double volume = Stl_Clipped_Box_Volume(outer, c.Normal, c.Point) -
                                  Stl_Clipped_Box_Volume(inner, c.Normal, cavity_point);
            Expect_Closed_Cut(Stl_Hollow_Block(quads), c.Normal, c.Point, volume, 1e-9 * 480);
        }
}

// Planes just past a node layer, on either side of it and of the band within which a node counts as
// on the plane (two units of the last place of single precision at the body's size, 1.9e-6 here),
// on the block of hexahedra and of tetrahedra and on a barrelled block: every file one closed solid
// in the numbers it holds, of the clipped volume; nothing for admesh to fix.
TEST_F(STL_Export_Test, CutJustPastANodeLayerIsClosedInTheFilesNumbers) {
    const double size[3] = {10, 8, 6};
    const int cells[3] = {10, 8, 6};
    const struct {
        int Axis;
        double Layer;
    } layers[] = {{0, 0}, {0, 1}, {0, 3}, {0, 9}, {1, 4}, {2, 0}};
    const double offsets[] = {1e-13, 5e-13, 1e-12, 3e-12, 1e-11, 1e-9, 1e-7, 3e-7, 1.5e-6, 2.5e-6, 1e-4};
    for (bool quads : {true, false}) {
        const Model block = Stl_Block(size, cells, quads);
        for (const auto& layer : layers)
            for (double offset : offsets)
                for (double sign : {1.0, -1.0}) {
                    SCOPED_TRACE(std::string(quads ? "hexahedra" : "tetrahedra") + ", axis " +
                                 std::to_string(layer.Axis) + " layer " + std::to_string(layer.Layer) +
                                 " offset " + std::to_string(sign * offset));
                    double n[3] = {0, 0, 0}, p[3] = {0, 0, 0};
                    n[layer.Axis] = 1;
                    p[layer.Axis] = layer.Layer + sign * offset;
                    Expect_Closed_Cut(block, n, p, Stl_Clipped_Box_Volume(size, n, p), 1e-9 * 480);
                }
    }
    // The barrelled block: its node layers z = 0, 1, 3 are flat; x = 5 and x = 3 cut across its bulge.
    for (bool quads : {true, false}) {
        const Model barrel = Stl_Barrel(size, cells, quads, 0.08);
        const struct {
            double Normal[3], Point[3];
        } planes[] = {{{0, 0, 1}, {0, 0, 0}}, {{0, 0, 1}, {0, 0, 1}}, {{0, 0, -1}, {0, 0, 3}},
                      {{1, 0, 0}, {5, 0, 0}}, {{1, 0, 0}, {3, 0, 0}}, {{1, 1, 0}, {5, 4, 0}}};
        for (const auto& plane : planes)
            for (double offset : {0.0, 5e-13, 3e-12, 1e-9, 3e-7, 2.5e-6})
                for (double sign : {1.0, -1.0}) {
                    SCOPED_TRACE(std::string(quads ? "barrel of hexahedra" : "barrel of tetrahedra") +
                                 " n=(" + std::to_string(plane.Normal[0]) + ", " +
                                 std::to_string(plane.Normal[1]) + ", " + std::to_string(plane.Normal[2]) +
                                 ") offset " + std::to_string(sign * offset));
                    double p[3];
                    for (int i = 0; i < 3; ++i)
                        p[i] = plane.Point[i] + sign * offset * std::fabs(plane.Normal[i]);
                    Expect_Closed_Cut(barrel, plane.Normal, p, Stl_Clipped_Volume(barrel, plane.Normal, p),
                                      1e-6);
                }
    }
}

// A block of 3 x 1 x 0.75 in two layers of one cell, cut a little tilted 34 units of single precision
// below its middle node layer: the cap holds three corners along one side of the block so nearly in a
// row that the file's rounding puts the middle one on the far side of the line, a needle facing into
// the body. It is turned over to the facet across its longest side: nothing left whose way the file
// cannot tell, one closed solid of the clipped volume.
TEST_F(STL_Export_Test, CutAlongANodeLayerLeavesNoNeedleItsNumbersCannotOrient) {
    const Model block =
        Stl_Triangle_Body({0, 0, 0,    0, 1, 0,    3, 1, 0,     3, 0, 0,     0, 0, 0.75,  3, 0, 0.75,
                           3, 1, 0.75, 0, 1, 0.75, 3, 0, 0.375, 0, 0, 0.375, 0, 1, 0.375, 3, 1, 0.375},
                          {1,  2,  3,  1, 3,  4, 5,  6,  7,  5, 7,  8, 1, 4,  10, 4,  9, 10, 2,  11,
                           3,  11, 12, 3, 10, 9, 6,  10, 6,  5, 11, 8, 7, 11, 7,  12, 1, 10, 11, 1,
                           11, 2,  4,  3, 12, 4, 12, 9,  10, 5, 11, 5, 8, 11, 9,  12, 7, 9,  7,  6});
    const double point[3] = {1.5, 0.5, 0.375 - 34 * std::ldexp(1.0, -22)};
    const double normals[][3] = {{-1e-6, -5e-7, 1}, {-8.530998820189116e-07, -5.217476318099767e-07, 1}};
    for (const auto& normal : normals) {
        SCOPED_TRACE(normal[0]);
        Expect_Closed_Cut(block, normal, point, Stl_Clipped_Volume(block, normal, point), 1e-12);
    }
}

// A tiny block (0.3 x 0.77 x 0.41, cells of about 0.1): planes a few on-plane bands (2 units of the last
// place of single precision at 0.77, 1.2e-7) past a node layer, straight and tilted, leave corners of
// the cut a few units of single precision apart. Every facet the file's numbers cannot orient is merged
// away: one closed solid, nothing for admesh to fix (no normal it works out otherwise, none degenerate),
// of the clipped volume as the ASCII file's digits hold it.
TEST_F(STL_Export_Test, CutOfATinyBlockJustPastANodeLayerLeavesNoFacetItsNumbersCannotOrient) {
    const double size[3] = {0.3, 0.77, 0.41};
    const int cells[3] = {3, 7, 4};
    const double band = 2 * (std::nextafter(0.77f, 1.0f) - 0.77f);
    const struct {
        double Normal[3];
        double Point[3]; // on a node layer
    } planes[] = {{{1, 0, 0}, {0.1, 0, 0}},    {{0, 1, 0}, {0, 0.33, 0}},    {{0, 0, -1}, {0, 0, 0.2050}},
                  {{1, 1e-3, 0}, {0.2, 0, 0}}, {{0, 1, 1e-3}, {0, 0.55, 0}}, {{1e-3, 0, 1}, {0, 0, 0.3075}}};
    for (bool quads : {true, false}) {
        const Model block = Stl_Block(size, cells, quads);
        for (const auto& plane : planes)
            for (double bands : {1.5, 2.0, 3.0, 4.0, 6.0, 10.0})
                for (double sign : {1.0, -1.0}) {
                    SCOPED_TRACE(std::string(quads ? "hexahedra" : "tetrahedra") + " n=(" +
                                 std::to_string(plane.Normal[0]) + ", " + std::to_string(plane.Normal[1]) +
                                 ", " + std::to_string(plane.Normal[2]) + ") " +
                                 std::to_string(sign * bands) + " bands past");
                    // Moved along the plane's main axis, off the layer.
                    double p[3];
                    for (int i = 0; i < 3; ++i)
                        p[i] = plane.Point[i] + (std::fabs(plane.Normal[i]) == 1 ? sign * bands * band : 0);
                    Expect_Closed_Cut(block, plane.Normal, p, Stl_Clipped_Volume(block, plane.Normal, p),
                                      1e-12);
                }
    }
    // A tetrahedron whose tip the plane cuts off a few units from it: nothing the file can hold is kept.
    const std::initializer_list<int> tetrahedron_faces = {
        3, 2,  1, 3, 4, 2,  5, 4, 3, 4, 6, 2,  7, 8,  9, 8,  4, 9, 9, 4, 5, 8,  6, 4,
        9, 10, 7, 9, 3, 10, 5, 3, 9, 3, 1, 10, 7, 10, 8, 10, 2, 8, 8, 2, 6, 10, 1, 2};
    const Model tetrahedron =
        Stl_Triangle_Body({111.54262795839952,  79.18889114702594,   40.69425680472272,   -7.227409765051149,
                           -9.12650647167466,   76.20010599980311,   106.38408215426944,  -15.421973903237273,
                           -21.969139912362085, -12.385955569181235, -103.73737152193787, 13.536709282718313,
                           101.22553635013935,  -110.03283895350049, -84.63253662944689,  -125.99744748850182,
                           -97.44190409037526,  111.70595519488351,  55.194339589698785,  7.409408866345949,
                           132.32323641961437,  -35.40155394940152,  -45.01624761201465,  122.01459580724895,
                           78.20993796991907,   -51.311715043577266, 23.845349895083743,  83.36848377404915,
                           43.29915000668595,   86.50874661216855},
                          tetrahedron_faces);
    // Two tilted parallelepipeds of 1 x 1 x 2 cells, a face parallel to the plane two units of single
    // precision past it: rounding put some of the face's nodes on the plane and some just off it,
    // the file holding a face of two parts touching along a side (a side run the same way twice) or two
    // solids. What lies between the face and the plane is on it: nothing is kept.
    const std::initializer_list<int> faces = {
        4,  3, 2, 4,  2, 1,  5, 3, 4, 5, 4, 6, 7, 8,  9, 7, 9, 10, 9, 11, 12, 9, 12, 10, 7,  10, 4, 7,  4, 1,
        12, 6, 4, 12, 4, 10, 2, 3, 9, 2, 9, 8, 5, 11, 9, 5, 9, 3,  2, 8,  7,  2, 7,  1,  12, 11, 5, 12, 5, 6};
    const Model side_twice = Stl_Triangle_Body(
        {-0.017611995385046222, -0.02074280103107238,  0.04573093496666858,   -0.019553854357650148,
         0.10581893247633306,   0.09396709016798058,   -0.02451068572344706,  0.10940720849015043,
         0.16414876181982438,   -0.022568826750843134, -0.017154525017255007, 0.11591260661851238,
         -0.029467517089243972, 0.1129954845039678,    0.23433043347166818,   -0.027525658116640046,
         -0.013566249003437638, 0.18609427827035618,   0.10248796723280656,   -0.030391346472822545,
         0.03688355858548671,   0.10054610826020263,   0.09617038703458289,   0.08511971378679871,
         0.09558927689440572,   0.09975866304840025,   0.15530138543864253,   0.09753113586700965,
         -0.026803070459005172, 0.10706523023733051,   0.09063244552860882,   0.10334693906221763,
         0.22548305709048633,   0.09257430450121275,   -0.023214794445187804, 0.1772469018891743},
        faces);
    const Model two_solids = Stl_Triangle_Body(
        {-0.015908433061653238, 0.04507694829037888,   0.04756111197909747,  0.021708936471846407,
         0.16008256682218863,   0.017541983840815505,  0.02096583217988007,  0.158412903771705,
         0.026682371751476804,  -0.016651537353619576, 0.04340728523989524,  0.05670149988975877,
         0.02022272788791373,   0.15674324072122137,   0.035822759662138104, -0.017394641645585913,
         0.041737622189411606,  0.06584188780042008,   0.09395925785317655,  0.046732681197175,
         0.04701316416823325,   0.1315766273866762,    0.16173829972898474,  0.01699403602995128,
         0.13083352309470986,   0.1600686366785011,    0.02613442394061258,  0.09321615356121021,
         0.04506301814669136,   0.05615355207889455,   0.13009041880274352,  0.15839897362801747,
         0.03527481185127388,   0.09247304926924386,   0.043393355096207724, 0.06529393998955585},
        faces);
    // A small tetrahedron whose tip the plane cuts off a few units from it, the rest kept: the facet left
    // at the tip can go only by moving the facets round it off their planes by more than the digits hold,
    // though less than single precision rounds them.
    const Model small_tetrahedron = Stl_Triangle_Body(
        {-0.1541078839706637,  0.06156248659161709,  -0.099668303294861,   -0.15715852574161898,
         0.06786584727750236,  -0.10352471091239271, -0.15649293853559854, 0.06225561680466815,
         -0.10311833960395045, -0.15954358030655386, 0.06855897749055342,  -0.10697474722148215,
         -0.15887799310053338, 0.06294874701771921,  -0.10656837591303989, -0.1602091675125743,
         0.07416920796338765,  -0.10738111852992442, -0.1852474644716147,  0.0737924592916447,
         -0.0757795136265251,  -0.17272831599209448, 0.07398083362751617,  -0.09158031607822475,
         -0.17206272878607404, 0.06837060315468196,  -0.0911739447697825,  -0.1696776742211392,
         0.0676774729416309,   -0.08772390846069306},
        tetrahedron_faces);
    // A tetrahedron of about a unit the plane meets a few units from a corner: a facet left there
    // too small for the file's numbers to orient, which goes only by moving the faces round it off their
    // planes by a few units of single precision.
    const Model tiny_tetrahedron =
        Stl_Triangle_Body({-1.2747363305026436, 0.06274375739222858, 0.8062650876918331, -0.4020817474406493,
                           1.2241794399807289, -0.6302889115790691, 0.7894817094844667, -0.14276477814082142,
                           0.34227099846771514, 0.3589391228055452, -0.954850594075653, 1.0815217566121844},
                          {3, 2, 1, 4, 2, 3, 3, 1, 4, 4, 1, 2});
    // A jittered block of tetrahedra cut at a slight slant: facets left with a corner in a row with the
    // other two in the file's numbers, which no merge of a short side takes away.
    const Model slanted_block = Stl_Triangle_Body(
        {0.0,
         0.0,
         0.0,
         0.0,
         0.41532585003479855,
         0.0,
         0.0,
         0.41532585003479855,
         0.28314624990005255,
         0.0,
         0.0,
         0.28314624990005255,
         0.0,
         0.41532585003479855,
         0.5662924998001051,
         0.0,
         0.0,
         0.5662924998001051,
         0.0,
         0.8306517000695971,
         0.0,
         0.0,
         0.8306517000695971,
         0.28314624990005255,
         0.0,
         0.8306517000695971,
         0.5662924998001051,
         0.8446780363988514,
         0.0,
         0.0,
         0.8446780363988514,
         0.41532585003479855,
         0.0,
         0.8446780363988514,
         0.41532585003479855,
         0.28314624990005255,
         0.8446780363988514,
         0.0,
         0.28314624990005255,
         0.8446780363988514,
         0.41532585003479855,
         0.5662924998001051,
         0.8446780363988514,
         0.0,
         0.5662924998001051,
         0.8446780363988514,
         0.8306517000695971,
         0.0,
         0.8446780363988514,
         0.8306517000695971,
         0.28314624990005255,
         0.8446780363988514,
         0.8306517000695971,
         0.5662924998001051,
         0.12066829091412165,
         0.0,
         0.28314624990005255,
         0.12066829091412165,
         0.0,
         0.0,
         0.2413365818282433,
         0.0,
         0.28314624990005255,
         0.2413365818282433,
         0.0,
         0.0,
         0.3620048727423649,
         0.0,
         0.28314624990005255,
         0.3620048727423649,
         0.0,
         0.0,
         0.4826731636564866,
         0.0,
         0.28314624990005255,
         0.4826731636564866,
         0.0,
         0.0,
         0.6033414545706083,
         0.0,
         0.28314624990005255,
         0.6033414545706083,
         0.0,
         0.0,
         0.7240097454847298,
         0.0,
         0.28314624990005255,
         0.7240097454847298,
         0.0,
         0.0,
         0.12066829091412165,
         0.0,
         0.5662924998001051,
         0.2413365818282433,
         0.0,
         0.5662924998001051,
         0.3620048727423649,
         0.0,
         0.5662924998001051,
         0.4826731636564866,
         0.0,
         0.5662924998001051,
         0.6033414545706083,
         0.0,
         0.5662924998001051,
         0.7240097454847298,
         0.0,
         0.5662924998001051,
         0.12066829091412165,
         0.8306517000695971,
         0.28314624990005255,
         0.12066829091412165,
         0.8306517000695971,
         0.0,
         0.2413365818282433,
         0.8306517000695971,
         0.28314624990005255,
         0.2413365818282433,
         0.8306517000695971,
         0.0,
         0.3620048727423649,
         0.8306517000695971,
         0.28314624990005255,
         0.3620048727423649,
         0.8306517000695971,
         0.0,
         0.4826731636564866,
         0.8306517000695971,
         0.28314624990005255,
         0.4826731636564866,
         0.8306517000695971,
         0.0,
         0.6033414545706083,
         0.8306517000695971,
         0.28314624990005255,
         0.6033414545706083,
         0.8306517000695971,
         0.0,
         0.7240097454847298,
         0.8306517000695971,
         0.28314624990005255,
         0.7240097454847298,
         0.8306517000695971,
         0.0,
         0.12066829091412165,
         0.8306517000695971,
         0.5662924998001051,
         0.2413365818282433,
         0.8306517000695971,
         0.5662924998001051,
         0.3620048727423649,
         0.8306517000695971,
         0.5662924998001051,
         0.4826731636564866,
         0.8306517000695971,
         0.5662924998001051,
         0.6033414545706083,
         0.8306517000695971,
         0.5662924998001051,
         0.7240097454847298,
         0.8306517000695971,
         0.5662924998001051,
         0.12066829091412165,
         0.41532585003479855,
         0.0,
         0.2413365818282433,
         0.41532585003479855,
         0.0,
         0.3620048727423649,
         0.41532585003479855,
         0.0,
         0.4826731636564866,
         0.41532585003479855,
         0.0,
         0.6033414545706083,
         0.41532585003479855,
         0.0,
         0.7240097454847298,
         0.41532585003479855,
         0.0,
         0.12066829091412165,
         0.41532585003479855,
         0.5662924998001051,
         0.2413365818282433,
         0.41532585003479855,
         0.5662924998001051,
         0.3620048727423649,
         0.41532585003479855,
         0.5662924998001051,
         0.4826731636564866,
         0.41532585003479855,
         0.5662924998001051,
         0.6033414545706083,
         0.41532585003479855,
         0.5662924998001051,
         0.7240097454847298,
         0.41532585003479855,
         0.5662924998001051},
        {4,  3,  2,  4,  2,  1,  5,  3,  4,  5,  4,  6,  3,  8,  7,  3,  7,  2,  9,  8,  3,  9,  3,  5,
         10, 11, 12, 10, 12, 13, 12, 14, 15, 12, 15, 13, 11, 16, 17, 11, 17, 12, 17, 18, 14, 17, 14, 12,
         20, 19, 4,  20, 4,  1,  21, 19, 20, 21, 20, 22, 24, 23, 21, 24, 21, 22, 25, 23, 24, 25, 24, 26,
         28, 27, 25, 28, 25, 26, 29, 27, 28, 29, 28, 30, 10, 13, 29, 10, 29, 30, 31, 6,  4,  31, 4,  19,
         21, 32, 31, 21, 31, 19, 33, 32, 21, 33, 21, 23, 25, 34, 33, 25, 33, 23, 35, 34, 25, 35, 25, 27,
         29, 36, 35, 29, 35, 27, 15, 36, 29, 15, 29, 13, 7,  8,  37, 7,  37, 38, 37, 39, 40, 37, 40, 38,
         40, 39, 41, 40, 41, 42, 41, 43, 44, 41, 44, 42, 44, 43, 45, 44, 45, 46, 45, 47, 48, 45, 48, 46,
         48, 47, 17, 48, 17, 16, 9,  49, 37, 9,  37, 8,  37, 49, 50, 37, 50, 39, 50, 51, 41, 50, 41, 39,
         41, 51, 52, 41, 52, 43, 52, 53, 45, 52, 45, 43, 45, 53, 54, 45, 54, 47, 54, 18, 17, 54, 17, 47,
         2,  55, 20, 2,  20, 1,  38, 55, 2,  38, 2,  7,  55, 56, 22, 55, 22, 20, 40, 56, 55, 40, 55, 38,
         56, 57, 24, 56, 24, 22, 42, 57, 56, 42, 56, 40, 57, 58, 26, 57, 26, 24, 44, 58, 57, 44, 57, 42,
         58, 59, 28, 58, 28, 26, 46, 59, 58, 46, 58, 44, 59, 60, 30, 59, 30, 28, 48, 60, 59, 48, 59, 46,
         60, 11, 10, 60, 10, 30, 16, 11, 60, 16, 60, 48, 6,  31, 61, 6,  61, 5,  61, 49, 9,  61, 9,  5,
         31, 32, 62, 31, 62, 61, 62, 50, 49, 62, 49, 61, 32, 33, 63, 32, 63, 62, 63, 51, 50, 63, 50, 62,
         33, 34, 64, 33, 64, 63, 64, 52, 51, 64, 51, 63, 34, 35, 65, 34, 65, 64, 65, 53, 52, 65, 52, 64,
         35, 36, 66, 35, 66, 65, 66, 54, 53, 66, 53, 65, 36, 15, 14, 36, 14, 66, 14, 18, 54, 14, 54, 66});
    // A needle of a tetrahedron, its tip kept: the cap, a facet of sides about 40 units across, is too
    // small to orient; merging one of its sides leaves of the piece two facets on the same three corners,
    // a solid of no volume.
    const double across = 40 * std::ldexp(1.0, -23) / 0.75;
    const Model needle = Stl_Triangle_Body({0, 0, 1, across, 0, 0, 0, across, 0, -across, -across, 0},
                                           {2, 4, 3, 1, 2, 3, 1, 3, 4, 1, 4, 2});
    const struct {
        const char* What;
        const Model& Body;
        double Normal[3], Point[3];
        bool Empty;
    } bodies[] = {
        {"tip of a needle, its cap too small to orient", needle, {0, 0, 1}, {0, 0, 0.5}, false},
        {"a facet too small to orient left at a corner",
         tiny_tetrahedron,
         {-0.10822163769257151, -0.63722753361627, -0.763039414143505},
         {-1.2747363692057172, 0.06274352950190389, 0.8062648148076738},
         false},
        {"facets flat in the file's numbers left by a slanted plane",
         slanted_block,
         {-7.291188822333828e-05, -3.333022329781229e-05, -0.9999999967864763},
         {0.4826731636564866, 0.41532585003479855, 0.28314648831863165},
         false},
        {"tip of a tetrahedron",
         tetrahedron,
         {-0.9000583044653236, 0.27367694242388224, -0.3391105715670357},
         {-125.99741315400229, -97.4419145303221, 111.70596813092521},
         true},
        {"face two units past the plane, a side twice",
         side_twice,
         {0.07666511795432308, 0.9960177188583017, -0.04551003635853005},
         {-0.01955385664244871, 0.1058189027926919, 0.09396709152428535},
         true},
        {"face two units past the plane, two solids",
         two_solids,
         {0.9518752066182793, -0.30572804804144055, 0.02153953727866072},
         {0.09395922948508477, 0.04673269030858085, 0.04701316352630502},
         true},
        {"tip of a small tetrahedron cut off, the rest kept",
         small_tetrahedron,
         {0.826580907742481, 0.057510256042485386, -0.5598719258951498},
         {-0.1852474336790763, 0.07379246143406869, -0.07577953448337964},
         false},
    };
    for (const auto& b : bodies) {
        SCOPED_TRACE(b.What);
        const double volume = b.Empty ? 0 : Stl_Clipped_Volume(b.Body, b.Normal, b.Point);
        Expect_Closed_Cut(b.Body, b.Normal, b.Point, volume, std::min(1e-12, 1e-6 * volume));
    }
}

// Random planes through six bodies (the block of hexahedra and of tetrahedra, a coarse block, the
// hollow block, the barrelled block and the jittered block): every file one closed solid with
// nothing for admesh to fix, of the volume the body's own faces give clipped.
TEST_F(STL_Export_Test, RandomCutsOfSixBodiesAreClosed) {
    const double size[3] = {10, 8, 6};
    const int cells[3] = {10, 8, 6}, coarse[3] = {3, 2, 2};
    const struct {
        const char* What;
        Model Body;
    } bodies[] = {
        {"block of hexahedra", Stl_Block(size, cells, true)},
        {"block of tetrahedra", Stl_Block(size, cells, false)},
        {"coarse block", Stl_Block(size, coarse, false)},
        {"hollow block", Stl_Hollow_Block(false)},
        {"barrelled block", Stl_Barrel(size, cells, false, 0.08)},
        {"jittered block", Stl_Jittered_Block(7)},
    };
    std::uint32_t seed = 987654321;
    auto random = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    for (const auto& b : bodies)
        for (int k = 0; k < 12; ++k) {
            const double n[3] = {random() - 0.5, random() - 0.5, random() - 0.5};
            double p[3];
            for (int i = 0; i < 3; ++i) p[i] = size[i] * (0.15 + 0.7 * random());
            SCOPED_TRACE(std::string(b.What) + " plane " + std::to_string(k));
            Expect_Closed_Cut(b.Body, n, p, Stl_Clipped_Volume(b.Body, n, p), 1e-6);
        }
}

// A body that the plane touches from the side it removes (the block's top face in the plane z = 6,
// the side above kept; the bottom face in z = 0, the side below kept) leaves nothing: no file, not
// the view's section faces, which would make a sheet of no volume.
TEST_F(STL_Export_Test, BodyTouchingThePlaneFromTheRemovedSideIsEmpty) {
    const double size[3] = {10, 8, 6};
    const int cells[3] = {10, 8, 6};
    const double planes[2][8] = {{0, 0, 1, -6, 0, 0, 6, 0}, {0, 0, -1, 0, 0, 0, 0, 0}};
    for (bool quads : {true, false})
        for (const auto& plane : planes) {
            SCOPED_TRACE(std::string(quads ? "hexahedra" : "tetrahedra") + " normal z " +
                         std::to_string(plane[2]));
            Table_Records::Reset();
            PST_Resize_WPCS(PST.WPCS, 1);
            PST.WPCS(1) = Stl_Block(size, cells, quads);
            // The view's section of the top face: what the view shows in the plane.
            CUT_Resize_Array1(CUT.WPCS, 1);
            CUT.WPCS(1) = Stl_Cube_Section();
            PST.Cut_Word = Model_Word(1, 0);
            std::copy(plane, plane + 8, PST.Cut.Plane);
            const std::int32_t window = Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);
            Expect_Cut_Keeps_Nothing(Path("touch.stl"), window);
        }
}

// A cut line of loops that touch at nodes of the body on the plane (the bumpy block, its top face in
// the plane, cut to keep the body under it, and to keep the six bumps over it, which touch at nodes):
// closed solids, capped, of the clipped volume. The cap's border passes some node twice.
TEST_F(STL_Export_Test, CutLineOfLoopsTouchingAtNodesIsCapped) {
    const Model body = Stl_Bumpy_Block();
    for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        double normal[3];
        for (int i = 0; i < 3; ++i) normal[i] = sign * STL_JITTER_NORMAL[i];
        STL_Cut_Plane plane;
        std::copy(normal, normal + 3, plane.Normal);
        std::copy(STL_JITTER_POINT, STL_JITTER_POINT + 3, plane.Point);
        STL_Cut_Work work;
        STL_Cut_Body(body, plane, STL_Export_Form::Binary, work);
        EXPECT_TRUE(work.Capped);
        ASSERT_GT(work.nCap, 0);
        // The border of the cap: its sides that no other cap triangle runs back along.
        std::map<std::pair<int, int>, int> sides;
        for (int t = work.nTri - work.nCap + 1; t <= work.nTri; ++t)
            for (int j = 0; j < 3; ++j) {
                const int a = work.Tri(3 * t - 2 + j), b = work.Tri(3 * t - 2 + (j + 1) % 3);
                const auto back = sides.find({b, a});
                if (back != sides.end() && back->second > 0)
                    --back->second;
                else
                    ++sides[{a, b}];
            }
        std::map<int, int> leaving;
        for (const auto& [side, count] : sides) leaving[side.first] += count;
        EXPECT_GE(std::max_element(leaving.begin(), leaving.end(),
                                   [](const auto& x, const auto& y) { return x.second < y.second; })
                      ->second,
                  2);
        Expect_Closed_Cut(body, normal, STL_JITTER_POINT, Stl_Clipped_Volume(body, normal, STL_JITTER_POINT),
                          1e-9 * 48, sign > 0 ? 6 : 1);
    }
}

} // namespace
