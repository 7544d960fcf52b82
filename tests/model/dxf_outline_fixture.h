// A 2-D profile of corners (x, y, radius per corner) with its box taken from the corners, for the
// outline export tests.
#pragma once

#include "mesh/model_record.h"

#include <algorithm>
#include <vector>

inline Model Outline_Profile(const std::vector<double>& corners) {
    Model m;
    const int n = static_cast<int>(corners.size() / 3);
    m.Line.nLine = n;
    m.Line.Line_Val.Resize(3 * n);
    m.Line.Line_Idx.Resize(4 * n);
    for (int i = 0; i < 3 * n; ++i) m.Line.Line_Val(i + 1) = corners[i];
    m.Range[0] = m.Range[2] = 1e300;
    m.Range[1] = m.Range[3] = -1e300;
    for (int i = 0; i < n; ++i) {
        m.Range[0] = std::min(m.Range[0], corners[3 * i]);
        m.Range[1] = std::max(m.Range[1], corners[3 * i]);
        m.Range[2] = std::min(m.Range[2], corners[3 * i + 1]);
        m.Range[3] = std::max(m.Range[3], corners[3 * i + 1]);
    }
    return m;
}
