#include "model/material_range.h"

#include <algorithm>
#include <cstdlib>

void Material_Axis_Range(Material& material) {
    std::copy(std::begin(material.Limits), std::end(material.Limits), material.LimitsShown);
    if (material.TableExtentAuto == 1) {
        const int form = std::abs(static_cast<int>(material.PlasticityModel));
        if (form != 13 && form != 16)
            std::fill(std::begin(material.TableExtent), std::end(material.TableExtent), 0.0);
    }
}
