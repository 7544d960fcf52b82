#include "post/post_legend.h"

#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::uint8_t Legend_Class_Of(std::int32_t code) {
    switch (code) {
    case 13:
        return 3;
    case 14:
        return 6;
    case 80:
    case 81:
    case 82:
        return 2;
    case 90:
        return 4;
    case 91:
    case 106:
    case 108:
    case 109:
    case 110:
    case 111:
        return 5;
    default:
        return 1;
    }
}

// Codes whose user mode still shows the step's own range: underfill, die contact, the boundary
// conditions (their values are flags, a typed range makes no sense for them).
bool Legend_Local_In_User_Mode(std::int32_t code) {
    return code == 90 || code == 91 || (code >= 106 && code <= 111);
}

// Adds the bodies 1..count of `bodies` to the range of `code`; with `valued_only` only those that
// carry values of the shown variable.
void Legend_Gather(const Model_Array& bodies, std::int32_t count, bool valued_only, std::int32_t code,
                   bool& any) {
    for (std::int32_t b = 1; b <= std::min(count, bodies.Count()); ++b) {
        const Model& m = bodies(b);
        if (valued_only && m.R1.nVal <= 0) continue;
        if (!any) {
            PST.Local_Min[code] = m.Value_Min;
            PST.Local_Max[code] = m.Value_Max;
            PST.Global_Min[code] = m.Range_Min;
            PST.Global_Max[code] = m.Range_Max;
            any = true;
            continue;
        }
        PST.Local_Min[code] = std::min(PST.Local_Min[code], m.Value_Min);
        PST.Local_Max[code] = std::max(PST.Local_Max[code], m.Value_Max);
        PST.Global_Min[code] = std::min(PST.Global_Min[code], m.Range_Min);
        PST.Global_Max[code] = std::max(PST.Global_Max[code], m.Range_Max);
    }
}

} // namespace

void Pst_Variable_Class() {
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
    const std::uint8_t c = Legend_Class_Of(code);
    Color_Map_Current = c;
    Color_Map_Record& map = Color_Map[c];
    const int stops = std::min<int>(map.nStop, COLOR_MAP_STOPS);
    const int bands = std::min<int>(map.nBand, COLOR_MAP_BANDS);
    const int labels = std::min<int>(map.nLevel, COLOR_MAP_LEVELS);
    map.Stop[1] = map.Stop[std::max(stops, 1)] = 0.0;
    map.Band[0] = map.Band[bands] = 0.0;
    map.Level[1] = map.Level[std::max(labels, 1)] = 0.0;
    std::fill(PST.Local_Min, PST.Local_Min + PST_VARIABLE_CODE_MAX + 1, 0.0);
    std::fill(PST.Local_Max, PST.Local_Max + PST_VARIABLE_CODE_MAX + 1, 0.0);
    std::fill(PST.Global_Min, PST.Global_Min + PST_VARIABLE_CODE_MAX + 1, 0.0);
    std::fill(PST.Global_Max, PST.Global_Max + PST_VARIABLE_CODE_MAX + 1, 0.0);

    if (code >= 1 && code <= PST_VARIABLE_CODE_MAX) {
        bool any = false;
        if (code == 10 || code == 11) {
            PST.Local_Max[code] = PST.Global_Max[code] = 1.0;
        } else if (code == 81 || code == 93) {
            Legend_Gather(PST.UDIE, PST.nUDIE, true, code, any);
            Legend_Gather(PST.LDIE, PST.nLDIE, true, code, any);
        } else if (code == 82) {
            Legend_Gather(PST.WPCS, PST.nWPCS, false, code, any);
            Legend_Gather(PST.UDIE, PST.nUDIE, true, code, any);
            Legend_Gather(PST.LDIE, PST.nLDIE, true, code, any);
        } else if (code != 5) {
            Legend_Gather(PST.WPCS, PST.nWPCS, false, code, any);
        }

        std::int32_t mode = PST.Contour_Mode[code];
        if (mode == PST_CONTOUR_USER && Legend_Local_In_User_Mode(code)) mode = PST_CONTOUR_LOCAL;
        bool chosen = true;
        double low = 0.0, high = 0.0;
        if (mode == PST_CONTOUR_LOCAL)
            low = PST.Local_Min[code], high = PST.Local_Max[code];
        else if (mode == PST_CONTOUR_GLOBAL)
            low = PST.Global_Min[code], high = PST.Global_Max[code];
        else if (mode == PST_CONTOUR_USER)
            low = PST.User_Min[code], high = PST.User_Max[code];
        else
            chosen = false;
        if (chosen) {
            map.Stop[1] = low;
            map.Band[0] = low;
            map.Level[1] = low;
            if (stops >= 1) map.Stop[stops] = high;
            map.Band[bands] = high;
            if (labels >= 1) map.Level[labels] = high;
        }
    }
    Color_Set_Defaults(2);
}
