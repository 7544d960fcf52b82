#include "post/q3dsrf_history.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"

#include <cstdlib>

// The readers leave their record empty until the curve readers exist.
void PST_Read_Load_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Reset_Load_History(PST.Load_History);
}
void PST_Read_Load_History_3D_V1(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Reset_Load_History(PST.Load_History);
}
void PST_Read_Torque_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Reset_Torque_History(PST.Torque_History);
}
void PST_Read_Torque_History_3D_V1(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Reset_Torque_History(PST.Torque_History);
}
void PST_Read_Volume_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Reset_Volume_History(PST.Volume_History);
}
void PST_Read_Volume_History_3D_V1(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Reset_Volume_History(PST.Volume_History);
}
void PST_Read_Time_Step_History_3D(Q3DSRF_Unit& unit, std::int32_t, std::int32_t) {
    PST.JVERSION < 20 ? PST_Read_Time_Step_History_3D_V1(unit) : PST_Read_Time_Step_History_3D_V20(unit);
}
void PST_Read_Time_Step_History_3D_V1(Q3DSRF_Unit&) { PST_Reset_Time_Step_History(PST.Time_Step_History); }
void PST_Read_Time_Step_History_3D_V20(Q3DSRF_Unit&) { PST_Reset_Time_Step_History(PST.Time_Step_History); }
// Passes over curves that are not read yet: nothing to do.
void PST_Load_History_Section_Pass(Q3DSRF_Unit&, std::int32_t, std::int32_t) {}
void PST_Filter_Load_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {}
void PST_Torque_History_Section_Pass(Q3DSRF_Unit&, std::int32_t, std::int32_t) {}
void PST_Filter_Torque_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {}

namespace {

// The readers by version, then the passes the graph's switches ask for when h (absolute) is one of
// the family's codes and curves were read.
void Q3DSRF_Load_History_For(Q3DSRF_Unit& unit, std::int32_t h, std::int32_t a, std::int32_t b) {
    unit.Dir.JVERSION >= 20 ? PST_Read_Load_History_3D(unit, a, b) : PST_Read_Load_History_3D_V1(unit, a, b);
    if (h < 115 || h > 117 || PST.nLoad_Curves <= 0) return;
    if (PST.Load_History.Section == 1) PST_Load_History_Section_Pass(unit, a, b);
    if (PST.Load_History.Filter == 1) PST_Filter_Load_History_3D(unit, a, b);
}

void Q3DSRF_Torque_History_For(Q3DSRF_Unit& unit, std::int32_t h, std::int32_t a, std::int32_t b) {
    unit.Dir.JVERSION >= 20 ? PST_Read_Torque_History_3D(unit, a, b)
                            : PST_Read_Torque_History_3D_V1(unit, a, b);
    if (h < 118 || h > 120 || PST.nTorque_Curves <= 0) return;
    if (PST.Torque_History.Section == 1) PST_Torque_History_Section_Pass(unit, a, b);
    if (PST.Torque_History.Filter == 1) PST_Filter_Torque_History_3D(unit, a, b);
}

std::int32_t Q3DSRF_Shown_History_Code() {
    return std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
}

} // namespace

void Q3DSRF_Read_Volume_History(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    unit.Dir.JVERSION >= 20 ? PST_Read_Volume_History_3D(unit, a, b)
                            : PST_Read_Volume_History_3D_V1(unit, a, b);
}

void Q3DSRF_Read_Energy_History(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q3DSRF_Torque_History_For(unit, Q3DSRF_Shown_History_Code(), a, b);
}

void Q3DSRF_Read_Load_History(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q3DSRF_Load_History_For(unit, Q3DSRF_Shown_History_Code(), a, b);
}

void Q3DSRF_Read_History(Q3DSRF_Unit& unit, std::int32_t h) {
    h = std::abs(h);
    if (h >= 115 && h <= 117) {
        Q3DSRF_Load_History_For(unit, h, 1, 1);
    } else if (h >= 118 && h <= 120) {
        Q3DSRF_Torque_History_For(unit, h, 1, 1);
    } else if (h == 121) {
        Q3DSRF_Read_Volume_History(unit, 1, 1);
    } else if (h == 122) {
        PST_Read_Node_Element_History_3D(unit, 1, 1);
    } else if (h == 123) {
        PST_Read_Time_Step_History_3D(unit, 1, 1);
    }
}
