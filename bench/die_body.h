// The die body the frame and emission benchmarks draw: a stepped disc (a base disc with a boss on it)
// turned about z, flat caps across the axis and turned sides, triangulated at a given number of
// triangles; its ring edges at the steps are the outline (edge kind 2), every other edge a mesh edge
// (kind 1). Die_Result adds a result field on it as the post-processing window shows one.
#pragma once

#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace die_body {

// The die: a stepped disc turned about z. Profile (r, z) from the axis at the bottom out, up, in to the
// boss, up and in to the axis at the top; outward normals (dz, -dr) along it.

struct Die_Shape {
    std::vector<std::array<double, 2>> profile; // discretised profile points
    int sectors = 0;
};

inline Die_Shape Die_Profile(int triangles) {
    const std::array<double, 2> corners[] = {{0, 0}, {50, 0}, {50, 20}, {25, 20}, {25, 35}, {0, 35}};
    double length = 0;
    for (int i = 0; i + 1 < 6; ++i)
        length += std::hypot(corners[i + 1][0] - corners[i][0], corners[i + 1][1] - corners[i][1]);
    Die_Shape s;
    s.sectors = std::max(8, static_cast<int>(std::lround(std::sqrt(triangles * 1.25))));
    const int pieces = std::max(5, static_cast<int>(std::lround(triangles / (2.0 * s.sectors))));
    const double h = length / pieces;
    s.profile.push_back(corners[0]);
    for (int i = 0; i + 1 < 6; ++i) {
        const double dr = corners[i + 1][0] - corners[i][0], dz = corners[i + 1][1] - corners[i][1];
        const int n = std::max(1, static_cast<int>(std::lround(std::hypot(dr, dz) / h)));
        for (int k = 1; k <= n; ++k)
            s.profile.push_back({corners[i][0] + dr * k / n, corners[i][1] + dz * k / n});
    }
    return s;
}

inline Model Die_Body(int triangles) {
    const Die_Shape s = Die_Profile(triangles);
    const int np = static_cast<int>(s.profile.size()), ns = s.sectors;
    const double pi = 3.141592653589793;
    // Vertices: one on the axis for the first and last profile points, a ring for each other one.
    std::vector<double> xyz;
    std::vector<int> ring_first(np);
    for (int p = 0; p < np; ++p) {
        const double r = s.profile[p][0], z = s.profile[p][1];
        ring_first[p] = static_cast<int>(xyz.size() / 3) + 1;
        if (r == 0) {
            xyz.insert(xyz.end(), {0.0, 0.0, z});
            continue;
        }
        for (int k = 0; k < ns; ++k) {
            const double t = 2 * pi * k / ns;
            xyz.insert(xyz.end(), {r * std::cos(t), r * std::sin(t), z});
        }
    }
    auto vertex = [&](int p, int k) { return s.profile[p][0] == 0 ? ring_first[p] : ring_first[p] + k % ns; };
    std::vector<std::array<int, 3>> faces;
    for (int p = 0; p + 1 < np; ++p)
        for (int k = 0; k < ns; ++k) {
            const int a = vertex(p, k), b = vertex(p, k + 1), c = vertex(p + 1, k + 1), d = vertex(p + 1, k);
            if (a != b) faces.push_back({a, b, c});
            if (c != d) faces.push_back({a, c, d});
        }
    Model m;
    const int nv = static_cast<int>(xyz.size() / 3), nf = static_cast<int>(faces.size());
    Model_Resize_V3(m, nv);
    m.V3.nXYZ = nv;
    std::copy(xyz.begin(), xyz.end(), m.V3.XYZ.Data());
    std::fill(m.V3.Type.Data(), m.V3.Type.Data() + nv, 1);
    Model_Resize_T3(m, nf);
    m.T3.nFace = nf;
    // Faces turned outwards, unit normals.
    for (int f = 0; f < nf; ++f) {
        std::array<int, 3>& c = faces[f];
        const double* a = m.V3.XYZ.At(3 * c[0] - 2);
        const double* b = m.V3.XYZ.At(3 * c[1] - 2);
        const double* d = m.V3.XYZ.At(3 * c[2] - 2);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                     w[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
        double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        // Outward: away from the body's axis point at the face's height band centre (the body is
        // star-shaped about (0, 0, 17.5) for these proportions only roughly, so use the profile's normal).
        const double cx = (a[0] + b[0] + d[0]) / 3, cy = (a[1] + b[1] + d[1]) / 3,
                     cz = (a[2] + b[2] + d[2]) / 3;
        const double rc = std::hypot(cx, cy);
        // Which profile segment: caps are horizontal (normal along z), sides vertical.
        double out[3];
        if (std::abs(n[2]) > std::hypot(n[0], n[1])) { // a cap: bottom looks down, the others up
            out[0] = out[1] = 0;
            out[2] = cz < 1e-9 ? -1 : 1;
        } else {
            out[0] = cx / rc, out[1] = cy / rc, out[2] = 0;
        }
        if (n[0] * out[0] + n[1] * out[1] + n[2] * out[2] < 0) {
            std::swap(c[1], c[2]);
            for (double& x : n) x = -x;
        }
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (int k = 0; k < 3; ++k) {
            m.T3.Face(3 * f + 1 + k) = c[k];
            m.T3.Norm(3 * f + 1 + k) = n[k] / len;
        }
        m.T3.Type(f + 1) = 1;
    }
    // Edges: one per vertex pair; kind 2 where the faces meet at more than 30 degrees.
    std::vector<std::pair<std::uint64_t, int>> keys; // (pair, 3 f + k)
    keys.reserve(3 * faces.size());
    for (int f = 0; f < nf; ++f)
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t a = static_cast<std::uint64_t>(faces[f][k]), b = faces[f][(k + 1) % 3];
            keys.push_back({std::min(a, b) << 32 | std::max(a, b), 3 * f + k});
        }
    std::sort(keys.begin(), keys.end());
    std::vector<std::array<int, 2>> ends;
    std::vector<std::array<int, 2>> edge_faces;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i == 0 || keys[i].first != keys[i - 1].first) {
            ends.push_back(
                {static_cast<int>(keys[i].first >> 32), static_cast<int>(keys[i].first & 0xFFFFFFFFu)});
            edge_faces.push_back({keys[i].second / 3, -1});
        } else {
            edge_faces.back()[1] = keys[i].second / 3;
        }
        m.T3.Edge(keys[i].second + 1) = static_cast<int>(ends.size());
    }
    const int ne = static_cast<int>(ends.size());
    Model_Resize_E2(m, ne);
    m.E2.nEdge = ne;
    for (int e = 0; e < ne; ++e) {
        m.E2.Edge(2 * e + 1) = ends[e][0];
        m.E2.Edge(2 * e + 2) = ends[e][1];
        int kind = 2; // an open edge is outline
        if (edge_faces[e][1] >= 0) {
            const double* p = m.T3.Norm.At(3 * edge_faces[e][0] + 1);
            const double* q = m.T3.Norm.At(3 * edge_faces[e][1] + 1);
            kind = p[0] * q[0] + p[1] * q[1] + p[2] * q[2] < std::cos(pi / 6) ? 2 : 1;
        }
        m.E2.Type(e + 1) = kind;
    }
    WSP_Range(m);
    // Enclosed volume from the outward faces (divergence theorem), as the importers store it.
    double volume = 0;
    for (int f = 1; f <= nf; ++f) {
        const double* a = m.V3.XYZ.At(3 * m.T3.Face(3 * f - 2) - 2);
        const double* b = m.V3.XYZ.At(3 * m.T3.Face(3 * f - 1) - 2);
        const double* c = m.V3.XYZ.At(3 * m.T3.Face(3 * f) - 2);
        volume += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                  a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    m.Volume = volume / 6;
    m.Color[0] = 120, m.Color[1] = 160, m.Color[2] = 220, m.Color[3] = 255;
    m.Display_Word = Model_Word(MODEL_SHOW_FACES_EDGES, -1);
    return m;
}

// A scalar result on every node (a stress-like field rising with the radius and falling with the
// height, so the contour bands cross the caps and sides) and a vector per node (the radial flow with
// a downward part), as the result readers store a scalar and a vector field: one value per node in
// Val1, three in Val2. Only every `arrow_step`-th node keeps a node kind above 0, so that the vector
// drawers put arrows on those alone.
inline void Die_Result(Model& m, int arrow_step) {
    const int nv = m.V3.nXYZ;
    Model_Resize_R1(m, nv);
    m.R1.nVal = nv;
    double lo = 1e300, hi = -1e300;
    for (int n = 1; n <= nv; ++n) {
        const double* p = m.V3.XYZ.At(3 * n - 2);
        const double r = std::hypot(p[0], p[1]);
        const double v = 100 + 4 * r - 2 * p[2] + 10 * std::sin(p[0] / 7) * std::cos(p[1] / 9);
        m.R1.Val1(n) = v;
        const double u = r > 0 ? 1 / r : 0;
        m.R1.Val2(3 * n - 2) = v * p[0] * u;
        m.R1.Val2(3 * n - 1) = v * p[1] * u;
        m.R1.Val2(3 * n) = -0.5 * v;
        lo = std::min(lo, v), hi = std::max(hi, v);
        m.V3.Type(n) = (n - 1) % arrow_step == 0 ? 1 : 0;
    }
    m.Value_Min = lo, m.Value_Max = hi;
    m.Range_Min = lo, m.Range_Max = hi;
}

// Window 1, the only one, a project window of width x height pixels showing `body` as workpiece 1.
inline void Show_In_Project_Window(Model body, int width, int height) {
    MDI_Init(MDI);
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = std::move(body);
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& w = MDI.MDI_Table(1);
    w.Kind = MDI_KIND_PROJECT;
    w.Sub_Kind = 30;
    w.Index = 1;
    const std::int32_t area[4] = {0, 0, width, height};
    std::memcpy(w.Client_Area, area, sizeof area);
    std::memcpy(w.Viewport, area, sizeof area);
}

// Legend map 1 with the program's starting colours, current, spread over the body's result range.
inline void Spread_Legend(const Model& body) {
    Color_Set_Defaults(0);
    Color_Map_Current = 1;
    Color_Map_Record& map = Color_Map[1];
    map.Stop[1] = map.Band[0] = map.Level[1] = body.Value_Min;
    map.Stop[map.nStop] = map.Band[map.nBand] = map.Level[map.nLevel] = body.Value_Max;
    Color_Set_Defaults(2);
}

} // namespace die_body

// Little-endian bytes of a binary STL file: a 32-bit count and a real as a 32-bit float.
inline void Put_U32(std::string& s, std::uint32_t u) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}
inline void Put_F32(std::string& s, double v) {
    const float f = static_cast<float>(v);
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    Put_U32(s, u);
}
