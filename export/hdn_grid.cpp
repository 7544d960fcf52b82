#include "export/hdn_grid.h"

#include "base/vector.h"
#include "platform/log.h"

#include <algorithm>

void HDN_Grid_Scale(HDN_Module& hdn) {
    hdn.scale = 1.0;
    const double extent = std::max(hdn.Range[1] - hdn.Range[0], hdn.Range[3] - hdn.Range[2]);
    if (!(extent >= EPS_R8)) return;
    const double f = 1.0 / extent;
    Log_Write_Values("scale", {f});
    const int nv = std::max(0, std::min(hdn.V3.nXYZ, hdn.V3.XYZ.Count() / 3));
    for (int i = 1; i <= 3 * nv; ++i) hdn.V3.XYZ(i) *= f;
    const int nf = std::max(0, std::min(hdn.T3.nFace, hdn.T3.Face_Range.Count() / 5));
    for (int i = 1; i <= 5 * nf; ++i) hdn.T3.Face_Range(i) *= f;
    for (double& v : hdn.Range) v *= f;
    hdn.scale = extent;
}

void HDN_Grid_Setup(HDN_Module&) {}

void HDN_Cell_Of_Point(const HDN_Module&, double, double, int& ix, int& iy) { ix = iy = 0; }

void HDN_Grid_Fill_Cell(HDN_Module&, int, int) {}
