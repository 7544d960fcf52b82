// Fills the DXF record with a drawing for the writer tests: each call sets one list whole, its count
// from the number of values given.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/dxf/dxf_module.h"

namespace dxf_test {

inline void Put_Layers(const std::vector<std::string>& names) {
    DXF.Layer.nLayer = static_cast<std::int32_t>(names.size());
    DXF_Resize_Layer(DXF.Layer, static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        DXF.Layer.Layer_Name(static_cast<int>(i) + 1).Set(names[i]);
}

inline void Copy_Values(Array_R8& data, const std::vector<double>& values) {
    for (std::size_t k = 0; k < values.size(); ++k) data(static_cast<int>(k) + 1) = values[k];
}

// Points: 3 values each.
inline void Put_Points(const std::vector<double>& values) {
    DXF.Point.nPoint = static_cast<std::int32_t>(values.size() / 3);
    DXF_Resize_Point(DXF.Point, DXF.Point.nPoint);
    Copy_Values(DXF.Point.Data, values);
}

// Lines: 6 values each.
inline void Put_Lines(const std::vector<double>& values) {
    DXF.Line.nLine = static_cast<std::int32_t>(values.size() / 6);
    DXF_Resize_Line(DXF.Line, DXF.Line.nLine);
    Copy_Values(DXF.Line.Data, values);
}

// Arcs: 9 values each.
inline void Put_Arcs(const std::vector<double>& values) {
    DXF.Arc.nArc = static_cast<std::int32_t>(values.size() / 9);
    DXF_Resize_Arc(DXF.Arc, DXF.Arc.nArc);
    Copy_Values(DXF.Arc.Data, values);
}

// Circles: 9 values each.
inline void Put_Circles(const std::vector<double>& values) {
    DXF.Circle.nCircle = static_cast<std::int32_t>(values.size() / 9);
    DXF_Resize_Circle(DXF.Circle, DXF.Circle.nCircle);
    Copy_Values(DXF.Circle.Data, values);
}

} // namespace dxf_test
