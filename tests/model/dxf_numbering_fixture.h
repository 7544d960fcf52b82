// Profiles of a DXF drawing made by hand for the numbering and stage tests: rectangles at chosen
// places, each a corner list with its bounding box, and a DXF window whose pixels are world units
// (200 x 100 pixels showing x 0 .. 200, y 0 .. 100).
#pragma once

#include "mesh/model_record.h"
#include "model/dxf/dxf_module.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <vector>

namespace dxf_numbering_fixture {

// Appends a counter-clockwise rectangle x0 .. x1, y0 .. y1 as profile nModel + 1 with identifier id.
inline int Add_Rectangle(double x0, double y0, double x1, double y1, std::int32_t id = 0) {
    const int i = DXF.nModel + 1;
    if (DXF.Model.Count() < i) DXF_Resize_Model(DXF.Model, i);
    DXF.nModel = i;
    Model& m = DXF.Model(i);
    m.Kind = MODEL_KIND_2D;
    m.Dim = 2;
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    m.Line.Line_Val.Resize(12);
    for (int k = 0; k < 4; ++k) {
        m.Line.Line_Val(3 * k + 1) = corners[k][0];
        m.Line.Line_Val(3 * k + 2) = corners[k][1];
        m.Line.Line_Val(3 * k + 3) = 0.0; // sharp corner
    }
    m.Line.nLine = m.Line.kLine = 4;
    m.Range[0] = x0, m.Range[1] = x1, m.Range[2] = y0, m.Range[3] = y1;
    m.Profile.ID = id;
    return i;
}

inline int Add_Numbered_Square(double x, double y, double size, std::int32_t id = 0) {
    return Add_Rectangle(x, y, x + size, y + size, id);
}

inline std::vector<std::int32_t> IDs() {
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= DXF.nModel; ++i) ids.push_back(DXF.Model(i).Profile.ID);
    return ids;
}

inline Window_View Identity_View() {
    Window_View v;
    v.Kind = MDI_KIND_STAGE;
    v.Client_Area[2] = 200, v.Client_Area[3] = 100;
    v.Viewport[2] = 200, v.Viewport[3] = 100;
    v.View_Box[0] = 0, v.View_Box[1] = 0, v.View_Box[2] = 200, v.View_Box[3] = 100;
    return v;
}

// The packed mouse position of a click on world point (x, y) of Identity_View (y from the top).
inline std::int32_t Click_At(int x, int y) {
    return Model_Word(static_cast<std::int16_t>(x), static_cast<std::int16_t>(100 - y));
}

} // namespace dxf_numbering_fixture
