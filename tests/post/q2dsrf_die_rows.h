// Die rows of a 2-D result step built in code, laid out as the step's die real and integer tables
// hold them (positions from 0): the part kind at integer word 1, the identifier words 4 and 6, the
// side at word 5, the analysis die (points from real 0, segments from real 200, kinds from word 100,
// counts at words 10 and 12) and the real die (points from real 1000, segments from 1200, kinds from
// word 200, counts at words 50 and 52), the merge distance at real 152 and the shortest arc at 154.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

struct Q2D_Die_Segment {
    std::int32_t Kind = 3; // 3 straight, 1 arc counter-clockwise, any other clockwise
    double R = 0, Cx = 0, Cy = 0, Sx = 0, Sy = 0, Ex = 0, Ey = 0;
};

inline Q2D_Die_Segment Q2D_Die_Line(double sx, double sy, double ex, double ey) {
    return {3, 0, 0, 0, sx, sy, ex, ey};
}
inline Q2D_Die_Segment Q2D_Die_Arc(std::int32_t kind, double r, double cx, double cy, double sx, double sy,
                                   double ex, double ey) {
    return {kind, r, cx, cy, sx, sy, ex, ey};
}

// The closed outline of a polygon given by its corners, as lines.
inline std::vector<Q2D_Die_Segment> Q2D_Die_Polygon(const std::vector<std::array<double, 2>>& corners) {
    std::vector<Q2D_Die_Segment> s;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % corners.size()];
        s.push_back(Q2D_Die_Line(a[0], a[1], b[0], b[1]));
    }
    return s;
}

struct Q2D_Die_Geometry {
    std::vector<std::array<double, 2>> Points; // measure the die
    std::vector<Q2D_Die_Segment> Segments;
};

struct Q2D_Die_Row {
    bool Upper = true;
    std::int32_t Kind = 3;
    std::int32_t Build = 1; // word 6 (and 4)
    double Merge = 0.05;    // real 152
    double A_Min = 0.0;     // real 154
    Q2D_Die_Geometry Real, Analysis;
    std::map<int, std::int32_t> Words; // integer words written over the above
    std::map<int, double> Reals;       // reals written over the above
};

// The tables of the rows, each row r_len reals and i_len integers, with the unused last row.
struct Q2D_Die_Tables {
    std::int32_t r_len = 2200, i_len = 300;
    std::vector<double> R;
    std::vector<std::int32_t> I;
    std::int32_t n = 0;
};

inline void Q2D_Die_Put(const Q2D_Die_Geometry& g, int point_at, int segment_at, int kind_at, int count_word,
                        double* r, std::int32_t* w, std::int32_t r_len, std::int32_t i_len) {
    for (std::size_t j = 0; j < g.Points.size(); ++j)
        for (int a = 0; a < 2; ++a)
            if (point_at + 3 * static_cast<int>(j) + a < r_len) r[point_at + 3 * j + a] = g.Points[j][a];
    for (std::size_t j = 0; j < g.Segments.size(); ++j) {
        const Q2D_Die_Segment& s = g.Segments[j];
        const double v[7] = {s.R, s.Cx, s.Cy, s.Sx, s.Sy, s.Ex, s.Ey};
        for (int a = 0; a < 7; ++a)
            if (segment_at + 7 * static_cast<int>(j) + a < r_len) r[segment_at + 7 * j + a] = v[a];
        if (kind_at + static_cast<int>(j) < i_len) w[kind_at + j] = s.Kind;
    }
    if (count_word + 2 < i_len) {
        w[count_word] = static_cast<std::int32_t>(g.Points.size());
        w[count_word + 2] = static_cast<std::int32_t>(g.Segments.size());
    }
}

inline Q2D_Die_Tables Q2D_Die_Make_Tables(const std::vector<Q2D_Die_Row>& rows, std::int32_t r_len = 2200,
                                          std::int32_t i_len = 300) {
    Q2D_Die_Tables t;
    t.r_len = r_len;
    t.i_len = i_len;
    t.n = static_cast<std::int32_t>(rows.size());
    t.R.assign((rows.size() + 1) * static_cast<std::size_t>(r_len), 0.0);
    t.I.assign((rows.size() + 1) * static_cast<std::size_t>(i_len), 0);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Q2D_Die_Row& row = rows[k];
        double* r = t.R.data() + k * static_cast<std::size_t>(r_len);
        std::int32_t* w = t.I.data() + k * static_cast<std::size_t>(i_len);
        w[1] = row.Kind;
        w[4] = w[6] = row.Build;
        w[5] = row.Upper ? 1 : 2;
        if (i_len > 12) {
            w[11] = 1;
            Q2D_Die_Put(row.Analysis, 0, 200, 100, 10, r, w, r_len, i_len);
            if (w[10] == 0) w[10] = 1; // the build asks for a nonzero analysis point count
        }
        Q2D_Die_Put(row.Real, 1000, 1200, 200, 50, r, w, r_len, i_len);
        if (r_len > 154) {
            r[152] = row.Merge;
            r[154] = row.A_Min;
        }
        for (const auto& [p, v] : row.Words) w[p] = v;
        for (const auto& [p, v] : row.Reals) r[p] = v;
    }
    return t;
}
