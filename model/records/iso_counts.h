// How many points, segments and triangles of an iso record (model/records/iso_lines.h) a reader may
// take: the count in use bounded by what every list of the group holds, so that a damaged record
// gives less and never reads past its storage (a reader of the point values also bounds the points
// by the length of Normal, one of the segment colours by that of Value). Point i: XYZ(3i-2 .. 3i),
// value Normal(i) (the list holds 3 per point), kind List1(i), reference List2(i). Segment j: ends
// Ends(2j-1), Ends(2j), kind List1(j), reference List2(j), colour Value(3j-2 .. 3j). Triangle t:
// corners Corner(3t-2 .. 3t), colour Value(3t-2 .. 3t), unit normal Value2(3t-2 .. 3t).
#pragma once

#include "model/records/iso_lines.h"

#include <algorithm>

inline int ISO_Stored_Points(const ISO_Point_Group& g) {
    return std::max(0, std::min({g.nPoint, g.XYZ.Count() / 3, g.List1.Count(), g.List2.Count()}));
}

inline int ISO_Stored_Segments(const ISO_Segment_Group& g) {
    return std::max(0, std::min({g.nSegment, g.Ends.Count() / 2, g.List1.Count(), g.List2.Count()}));
}

inline int ISO_Stored_Triangles(const ISO_Facet_Group& g) {
    return std::max(0, std::min({g.nFacet, g.Corner.Count() / 3, g.Value.Count() / 3, g.Value2.Count() / 3}));
}
