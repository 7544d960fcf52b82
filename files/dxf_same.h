// Duplicate finders of the DXF entity readers: an entity already stored in the DXF record that
// equals a new one. They answer only while DXF.Check_Same is on (1); with it off, or with no entity
// of the kind stored, they answer 0. Points are near when they lie less than 1e-4 apart (3-D).
//
// The answers are those of a scan over the stored entities in order, with the rules below; the
// search finds them through a grid of cells over the end points and centres, so that reading a
// drawing costs time in proportion to its size. The grid follows the record as the readers fill it
// (entities appended at the end); after DXF_Free, or when a count went down, it is built anew.
// Stored values changed in place are not seen: whoever does that calls DXF_Same_Reset.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Entities filed under points, for finding those that may lie within `reach` of a point: a table of
// cells sixteen reaches wide, centred on multiples of their width (points with round coordinates,
// the common case, lie in the middle of a cell, not on its border), from cell to the entities filed
// there. Points that are not finite are never filed nor found.
class DXF_Near_Grid {
public:
    explicit DXF_Near_Grid(double reach);
    // Room for at least `cells` cells.
    void Reserve(std::size_t cells);
    void Add(const double* p, std::int32_t entity);
    // Calls visit(entity) for every entity filed under a point that may lie within reach of p (an
    // entity may come more than once; the caller checks the distance).
    template <class Visit> void Near(const double* p, Visit visit) const {
        if (Used_ == 0 || !std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) return;
        std::int64_t lo[3], hi[3];
        for (int k = 0; k < 3; ++k) {
            lo[k] = Cell_Of(p[k] - reach_);
            hi[k] = Cell_Of(p[k] + reach_);
        }
        for (std::int64_t x = lo[0]; x <= hi[0]; ++x)
            for (std::int64_t y = lo[1]; y <= hi[1]; ++y)
                for (std::int64_t z = lo[2]; z <= hi[2]; ++z) {
                    const Cell& c = Table_[Find(Key_Of(x, y, z))];
                    for (std::int32_t s = c.Head; s >= 0; s = Next_[static_cast<std::size_t>(s)])
                        visit(Entity_[static_cast<std::size_t>(s)]);
                }
    }

private:
    struct Cell {
        std::uint64_t Key;
        std::int32_t Head; // -1: empty
    };
    std::int64_t Cell_Of(double v) const;
    // Different cells may share a key: the callers check the entities found, so a shared key only
    // costs a comparison.
    static std::uint64_t Key_Of(std::int64_t x, std::int64_t y, std::int64_t z);
    std::size_t Find(std::uint64_t key) const;
    void Grow(std::size_t size = 0);

    double cell_, reach_; // the reach searched is a little wider, against rounding at cell borders
    std::vector<Cell> Table_;
    std::size_t Used_ = 0;
    std::vector<std::int32_t> Next_;   // per filing: the cell's previous filing
    std::vector<std::int32_t> Entity_; // per filing: its entity
};

// point: x, y, z. The first stored point near it, or 0.
std::int32_t DXF_Find_Same_Point(const double* point);
// line: start x, y, z, end x, y, z. The first stored line with both ends near, i when they match in
// the same direction (tried first for each line), -i when reversed, or 0.
std::int32_t DXF_Find_Same_Line(const double* line);
// arc: the nine values of an arc. The first stored arc that is the same curve: with the same
// extrusion, centres near and (radius, start, end) within 1e-4; with the opposite extrusion, world
// centres near, radii within 1e-4, and each arc's start point near the other's end point.
std::int32_t DXF_Find_Same_Arc(const double* arc);
// circle: the nine values of a circle. The last stored circle with parallel or opposite extrusion,
// centres near in world coordinates and radii within 1e-4, or 0.
std::int32_t DXF_Find_Same_Circle(const double* circle);

// Forgets the search grids and frees their memory; the next search builds them from the record.
void DXF_Same_Reset();

// World coordinates of an arc's centre and of its start and end points (three doubles each).
void DXF_Arc_World_Points(const double* arc, double* centre, double* start, double* end);
