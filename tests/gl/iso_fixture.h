// Iso records built in code for the iso and flow-line drawer tests: points (position, value, kind,
// reference), segments (ends, kind, reference) and triangles (corners, normal, colour).
#pragma once

#include "model/records/iso_lines.h"

#include <vector>

namespace iso_test {

// Entries are numbered from 1 in the record, so the first point in the list is the one that
// segments and triangles call 1. A ref of 0 names no body edge.
struct Iso_Point {
    double x, y, z, value;
    int kind, ref;
};
struct Iso_Segment {
    int a, b, kind, ref;
};
// The normal is stored as given, not derived from the corners, so a test can turn a triangle away
// or edge-on without moving its points.
struct Iso_Triangle {
    int c1, c2, c3;
    double nx, ny, nz;
    double r, g, b;
};

// Ends, corners and refs are copied unchecked, which lets a test name a point that does not exist.
inline ISO_Record Make_Iso(const std::vector<Iso_Point>& points, const std::vector<Iso_Segment>& segments,
                           const std::vector<Iso_Triangle>& triangles = {}) {
    ISO_Record r;
    const int np = static_cast<int>(points.size());
    ISO_Grow_Lines(r.Point, np);
    r.Point.nPoint = r.Point.kPoint = np;
    for (int i = 1; i <= np; ++i) {
        const Iso_Point& p = points[static_cast<std::size_t>(i - 1)];
        r.Point.XYZ(3 * i - 2) = p.x, r.Point.XYZ(3 * i - 1) = p.y, r.Point.XYZ(3 * i) = p.z;
        // Normal holds one scalar per point here, the iso value, not a vector.
        r.Point.Normal(i) = p.value;
        r.Point.List1(i) = p.kind, r.Point.List2(i) = p.ref;
    }
    const int ns = static_cast<int>(segments.size());
    ISO_Grow_Segments(r.Segment, ns);
    r.Segment.nSegment = r.Segment.kSegment = ns;
    for (int j = 1; j <= ns; ++j) {
        const Iso_Segment& s = segments[static_cast<std::size_t>(j - 1)];
        r.Segment.Ends(2 * j - 1) = s.a, r.Segment.Ends(2 * j) = s.b;
        r.Segment.List1(j) = s.kind, r.Segment.List2(j) = s.ref;
    }
    const int nt = static_cast<int>(triangles.size());
    ISO_Grow_Triangles(r.Facet, nt);
    r.Facet.nFacet = r.Facet.kFacet = nt;
    for (int t = 1; t <= nt; ++t) {
        const Iso_Triangle& f = triangles[static_cast<std::size_t>(t - 1)];
        const int c[3] = {f.c1, f.c2, f.c3};
        const double n[3] = {f.nx, f.ny, f.nz}, rgb[3] = {f.r, f.g, f.b};
        for (int k = 0; k < 3; ++k) {
            // Triangle t fills entries 3t-2 to 3t of all three lists, so t = 2 fills 4, 5 and 6.
            // The normal goes to Value2 and the colour to Value.
            r.Facet.Corner(3 * t - 2 + k) = c[k];
            r.Facet.Value2(3 * t - 2 + k) = n[k];
            r.Facet.Value(3 * t - 2 + k) = rgb[k];
        }
    }
    return r;
}

} // namespace iso_test
