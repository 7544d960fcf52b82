#include "files/dxf_same.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vector.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/entity_2d.h"

namespace {

constexpr double NEAR = 1e-4;

double Distance(const double* a, const double* b, int n) {
    double d = 0;
    Vec_Dist_R8(a, b, d, n);
    return d;
}

// Dot product of the two extrusion directions, each made a unit vector.
double Normal_Dot(const double* a, const double* b) {
    double la = 0, lb = 0, d = 0;
    Vec_Norm_R8(a, la, 3);
    Vec_Norm_R8(b, lb, 3);
    if (la <= 0 || lb <= 0) return 0;
    Vec_Dot_R8(a, b, d, 3);
    return d / (la * lb);
}

void World_Of(const double* system, const double* p, double* w) {
    for (int k = 0; k < 3; ++k) w[k] = p[0] * system[k] + p[1] * system[3 + k] + p[2] * system[6 + k];
}

// The grids of one entity kind and how far they follow the record.
struct Kind_Index {
    std::uint32_t Generation = 0;
    std::int32_t Count = 0;
    DXF_Near_Grid First{NEAR};  // points: the point; lines: both ends; arcs: the stored centre;
                                // circles: the world centre
    DXF_Near_Grid Second{NEAR}; // arcs: the world centre

    // Brings the grids up to the record's n entities; file(i) files entity i.
    // hint: the entries the kind's lists have room for (the counting pass's count).
    template <class File> void Follow(std::int32_t n, File file, std::int32_t hint = 0) {
        if (Generation != DXF.Generation || n < Count) {
            Reset();
            Generation = DXF.Generation;
        }
        if (Count == 0 && hint > 0) First.Reserve(static_cast<std::size_t>(hint));
        for (std::int32_t i = Count + 1; i <= n; ++i) file(i);
        Count = n;
    }
    // Forgets the grids and gives their memory back.
    void Reset() {
        First = DXF_Near_Grid(NEAR);
        Second = DXF_Near_Grid(NEAR);
        Count = 0;
    }
};

Kind_Index POINTS, LINES, ARCS, CIRCLES;

} // namespace

DXF_Near_Grid::DXF_Near_Grid(double reach) : cell_(16 * reach), reach_(reach * 1.001) {}

std::int64_t DXF_Near_Grid::Cell_Of(double v) const {
    constexpr double LIMIT = 4.0e18;
    const double c = std::floor(v / cell_ + 0.5);
    if (!(c > -LIMIT)) return static_cast<std::int64_t>(-LIMIT);
    if (c > LIMIT) return static_cast<std::int64_t>(LIMIT);
    return static_cast<std::int64_t>(c);
}

std::uint64_t DXF_Near_Grid::Key_Of(std::int64_t x, std::int64_t y, std::int64_t z) {
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 32)) + static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
    h = (h ^ (h >> 32)) + static_cast<std::uint64_t>(z) * 0x165667B19E3779F9ull;
    // Final mixing, so that the low bits that pick the table slot depend on every bit of the cell.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

std::size_t DXF_Near_Grid::Find(std::uint64_t key) const {
    const std::size_t mask = Table_.size() - 1;
    std::size_t i = static_cast<std::size_t>(key) & mask;
    while (Table_[i].Head >= 0 && Table_[i].Key != key) i = (i + 1) & mask;
    return i;
}

void DXF_Near_Grid::Reserve(std::size_t cells) {
    std::size_t size = 1024;
    while (size < 2 * cells) size *= 2;
    if (size > Table_.size()) Grow(size);
}

void DXF_Near_Grid::Grow(std::size_t size) {
    std::vector<Cell> old = std::move(Table_);
    Table_.assign(std::max<std::size_t>({1024, 2 * old.size(), size}), Cell{0, -1});
    for (const Cell& c : old)
        if (c.Head >= 0) Table_[Find(c.Key)] = c;
}

void DXF_Near_Grid::Add(const double* p, std::int32_t entity) {
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) return;
    if (2 * (Used_ + 1) > Table_.size()) Grow();
    const std::uint64_t key = Key_Of(Cell_Of(p[0]), Cell_Of(p[1]), Cell_Of(p[2]));
    Cell& c = Table_[Find(key)];
    if (c.Head < 0) {
        c.Key = key;
        ++Used_;
    }
    Next_.push_back(c.Head);
    Entity_.push_back(entity);
    c.Head = static_cast<std::int32_t>(Entity_.size() - 1);
}

void DXF_Same_Reset() {
    POINTS.Reset();
    LINES.Reset();
    ARCS.Reset();
    CIRCLES.Reset();
}

namespace {

// An extrusion along +z: object and world coordinates agree.
bool Upright(const double* arc) { return arc[6] == 0 && arc[7] == 0 && arc[8] > 0; }

// World centre of an arc or circle, as DXF_Arc_World_Points computes it.
void World_Centre(const double* arc, double* centre) {
    if (Upright(arc)) {
        centre[0] = arc[0], centre[1] = arc[1], centre[2] = arc[2];
        return;
    }
    double start[3], end[3];
    DXF_Arc_World_Points(arc, centre, start, end);
}

} // namespace

void DXF_Arc_World_Points(const double* arc, double* centre, double* start, double* end) {
    double n[3] = {arc[6], arc[7], arc[8]};
    double len = 0;
    Vec_Norm_R8(n, len, 3);
    if (len > 0)
        for (double& v : n) v /= len;
    double system[9];
    DXF_Arbitrary_Axis(n, system);
    World_Of(system, arc, centre);
    const double r = arc[3];
    const double ps[3] = {arc[0] + r * std::cos(arc[4]), arc[1] + r * std::sin(arc[4]), arc[2]};
    const double pe[3] = {arc[0] + r * std::cos(arc[5]), arc[1] + r * std::sin(arc[5]), arc[2]};
    World_Of(system, ps, start);
    World_Of(system, pe, end);
}

std::int32_t DXF_Find_Same_Point(const double* point) {
    if (DXF.Check_Same == 0 || DXF.Point.nPoint <= 0) return 0;
    POINTS.Follow(DXF.Point.nPoint,
                  [](std::int32_t i) { POINTS.First.Add(DXF.Point.Data.At(3 * i - 2), i); });
    std::int32_t found = 0;
    POINTS.First.Near(point, [&](std::int32_t i) {
        if ((found == 0 || i < found) && Distance(point, DXF.Point.Data.At(3 * i - 2), 3) < NEAR) found = i;
    });
    return found;
}

std::int32_t DXF_Find_Same_Line(const double* line) {
    if (DXF.Check_Same == 0 || DXF.Line.nLine <= 0) return 0;
    LINES.Follow(
        DXF.Line.nLine,
        [](std::int32_t i) {
            const double* v = DXF.Line.Data.At(6 * i - 5);
            LINES.First.Add(v, i);
            LINES.First.Add(v + 3, i);
        },
        2 * DXF.Line.Used.Count());
    std::int32_t found = 0, sign = 0;
    LINES.First.Near(line, [&](std::int32_t i) {
        if (found != 0 && i >= found) return;
        const double* old = DXF.Line.Data.At(6 * i - 5);
        if (Distance(line, old, 3) < NEAR && Distance(line + 3, old + 3, 3) < NEAR) {
            found = i, sign = 1;
        } else if (Distance(line, old + 3, 3) < NEAR && Distance(line + 3, old, 3) < NEAR) {
            found = i, sign = -1;
        }
    });
    return sign * found;
}

std::int32_t DXF_Find_Same_Arc(const double* arc) {
    if (DXF.Check_Same == 0 || DXF.Arc.nArc <= 0) return 0;
    // First files every arc by its stored centre, which for an extrusion of (0, 0, 1) is its world
    // centre too; Second files the other arcs by their world centres.
    ARCS.Follow(
        DXF.Arc.nArc,
        [](std::int32_t i) {
            const double* v = DXF.Arc.Data.At(9 * i - 8);
            ARCS.First.Add(v, i);
            if (!Upright(v)) {
                double centre[3];
                World_Centre(v, centre);
                ARCS.Second.Add(centre, i);
            }
        },
        DXF.Arc.Used.Count());
    double centre[3], start[3], end[3];
    World_Centre(arc, centre);
    bool ends = false; // start and end are computed when an arc of opposite extrusion needs them
    std::int32_t found = 0;
    const auto test = [&](std::int32_t i) {
        if (found != 0 && i >= found) return;
        const double* old = DXF.Arc.Data.At(9 * i - 8);
        const double d = Normal_Dot(arc + 6, old + 6);
        if (std::fabs(d - 1) < NEAR) {
            if (Distance(arc, old, 3) < NEAR && Distance(arc + 3, old + 3, 3) < NEAR) found = i;
        } else if (std::fabs(d + 1) < NEAR) {
            // Opposite extrusions flip the object x and z axes: compare the curves in world space.
            if (!ends) {
                DXF_Arc_World_Points(arc, centre, start, end);
                ends = true;
            }
            double oc[3], os[3], oe[3];
            DXF_Arc_World_Points(old, oc, os, oe);
            if (Distance(centre, oc, 3) < NEAR && std::fabs(arc[3] - old[3]) < NEAR &&
                Distance(start, oe, 3) < NEAR && Distance(end, os, 3) < NEAR)
                found = i;
        }
    };
    ARCS.First.Near(arc, test);
    if (!Upright(arc)) ARCS.First.Near(centre, test);
    ARCS.Second.Near(centre, test);
    return found;
}

std::int32_t DXF_Find_Same_Circle(const double* circle) {
    if (DXF.Check_Same == 0 || DXF.Circle.nCircle <= 0) return 0;
    CIRCLES.Follow(DXF.Circle.nCircle, [](std::int32_t i) {
        double centre[3];
        World_Centre(DXF.Circle.Data.At(9 * i - 8), centre);
        CIRCLES.First.Add(centre, i);
    });
    double centre[3];
    World_Centre(circle, centre);
    std::int32_t found = 0;
    CIRCLES.First.Near(centre, [&](std::int32_t i) {
        if (i <= found) return;
        const double* old = DXF.Circle.Data.At(9 * i - 8);
        const double d = Normal_Dot(circle + 6, old + 6);
        if (std::fabs(d - 1) >= NEAR && std::fabs(d + 1) >= NEAR) return;
        if (std::fabs(circle[3] - old[3]) >= NEAR) return;
        double oc[3];
        World_Centre(old, oc);
        if (Distance(centre, oc, 3) < NEAR) found = i;
    });
    return found;
}
