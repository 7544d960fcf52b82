#include "export/hdn_visible.h"

#include "base/group_length.h"

#include <algorithm>

namespace {

// The segments of the unskipped edges, end points times `scale`.
void HDN_Lines_From_Edges(HDN_Module& hdn, double scale) {
    const HDN_E2& e = hdn.E2;
    HDN_L2& l = hdn.L2;
    const int ne =
        std::max(0, std::min({e.nEdge, e.Edge.Count() / 2, e.Edge_Flag.Count(), e.Edge_RGB.Count() / 3}));
    const int nv = std::max(0, std::min(hdn.V3.nXYZ, hdn.V3.XYZ.Count() / 3));
    l.nLine = 0;
    if (ne > l.kLine || l.Segment.Count() < 4 * ne || l.Segment_RGB.Count() < 3 * ne) {
        l.kLine = std::max(l.kLine, ne);
        Array_Resize_R8(l.Segment, Group_Length(4, l.kLine));
        l.Segment_RGB.Resize(Group_Length(3, l.kLine));
    }
    for (int i = 1; i <= ne; ++i) {
        if (e.Edge_Flag(i) < 0) continue;
        const int a = e.Edge(2 * i - 1), b = e.Edge(2 * i);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        const int k = ++l.nLine;
        double* s = l.Segment.At(4 * k - 3);
        s[0] = hdn.V3.XYZ(3 * a - 2) * scale;
        s[1] = hdn.V3.XYZ(3 * a - 1) * scale;
        s[2] = hdn.V3.XYZ(3 * b - 2) * scale;
        s[3] = hdn.V3.XYZ(3 * b - 1) * scale;
        for (int c = 0; c < 3; ++c) l.Segment_RGB(3 * k - 2 + c) = e.Edge_RGB(3 * i - 2 + c);
    }
}

} // namespace

void HDN_Grid_Build(HDN_Module& hdn) { HDN_Lines_From_Edges(hdn, hdn.scale); }

void HDN_Copy_Edges_To_Lines(HDN_Module& hdn) { HDN_Lines_From_Edges(hdn, 1.0); }
