#include "post/post_legend.h"

#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cmath>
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

// The finite ends of a body's ranges. A local end that is not finite (or a range of no values, the
// least above the greatest) is taken again from the body's finite values, 0 .. 0 when it holds none;
// a run end that is not finite becomes the body's local end, and so do both ends of a run range of
// no values (the least above the greatest, as a reader that takes the step's own range leaves it
// for a step without a finite value). Both are written back, so that the contour lines and every
// other user of the body's range meet finite numbers. False when the body holds no finite value in
// a range that needed it.
bool Legend_Finite_Body(Model& m) {
    bool found = true;
    if (!std::isfinite(m.Value_Min) || !std::isfinite(m.Value_Max) || m.Value_Min > m.Value_Max) {
        const std::int32_t n = std::max(0, std::min(m.R1.nVal, m.R1.Val1.Count()));
        const double* v = m.R1.Val1.Data();
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (std::int32_t i = 0; i < n; ++i)
            if (std::isfinite(v[i])) lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
        found = lo <= hi;
        m.Value_Min = found ? lo : 0.0;
        m.Value_Max = found ? hi : 0.0;
    }
    if (!std::isfinite(m.Range_Min)) m.Range_Min = m.Value_Min;
    if (!std::isfinite(m.Range_Max)) m.Range_Max = m.Value_Max;
    if (m.Range_Min > m.Range_Max) m.Range_Min = m.Value_Min, m.Range_Max = m.Value_Max;
    return found;
}

// A range gathered over bodies; empty until the first pair.
struct Legend_Span {
    double Low = 0.0, High = 0.0;
    bool Any = false;
    void Add(double low, double high) {
        Low = Any ? std::min(Low, low) : low;
        High = Any ? std::max(High, high) : high;
        Any = true;
    }
};

// Adds the bodies 1..count of `bodies` to the local and the run range; with `valued_only` only those
// that carry values of the shown variable. A body without a finite value adds nothing to the local
// range.
void Legend_Gather(Model_Array& bodies, std::int32_t count, bool valued_only, Legend_Span& local,
                   Legend_Span& run) {
    for (std::int32_t b = 1; b <= std::min(count, bodies.Count()); ++b) {
        Model& m = bodies(b);
        if (valued_only && m.R1.nVal <= 0) continue;
        if (Legend_Finite_Body(m)) local.Add(m.Value_Min, m.Value_Max);
        run.Add(m.Range_Min, m.Range_Max);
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
        Legend_Span local, run;
        if (code == 10 || code == 11) {
            local.Add(0.0, 1.0);
            run.Add(0.0, 1.0);
        } else if (code == 81 || code == 93) {
            Legend_Gather(PST.UDIE, PST.nUDIE, true, local, run);
            Legend_Gather(PST.LDIE, PST.nLDIE, true, local, run);
        } else if (code == 82) {
            Legend_Gather(PST.WPCS, PST.nWPCS, false, local, run);
            Legend_Gather(PST.UDIE, PST.nUDIE, true, local, run);
            Legend_Gather(PST.LDIE, PST.nLDIE, true, local, run);
        } else if (code != 5) {
            Legend_Gather(PST.WPCS, PST.nWPCS, false, local, run);
        }
        PST.Local_Min[code] = local.Low, PST.Local_Max[code] = local.High;
        PST.Global_Min[code] = run.Low, PST.Global_Max[code] = run.High;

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
        // A user end that is no finite number stands for nothing: the step's own end is taken.
        if (!std::isfinite(low)) low = PST.Local_Min[code];
        if (!std::isfinite(high)) high = PST.Local_Max[code];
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
