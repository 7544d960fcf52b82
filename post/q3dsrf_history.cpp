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
void PST_Read_Node_Element_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Reset_Node_Element_History(PST.Node_Element_History);
}
void PST_Read_Time_Step_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Reset_Time_Step_History(PST.Time_Step_History);
}
// Passes over curves that are not read yet: nothing to do.
void PST_Load_History_Section_Pass(Q3DSRF_Unit&, std::int32_t, std::int32_t) {}
void PST_Filter_Load_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {}
void PST_Torque_History_Section_Pass(Q3DSRF_Unit&, std::int32_t, std::int32_t) {}
void PST_Filter_Torque_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q3DSRF_Read_History(Q3DSRF_Unit& unit, std::int32_t h) {
    h = std::abs(h);
    const bool v20 = unit.Dir.JVERSION >= 20;
    if (h >= 115 && h <= 117) {
        v20 ? PST_Read_Load_History_3D(unit, 1, 1) : PST_Read_Load_History_3D_V1(unit, 1, 1);
        if (PST.nLoad_Curves >= 1) {
            if (PST.Load_History.Section == 1) PST_Load_History_Section_Pass(unit, 1, 1);
            if (PST.Load_History.Filter == 1) PST_Filter_Load_History_3D(unit, 1, 1);
        }
    } else if (h >= 118 && h <= 120) {
        v20 ? PST_Read_Torque_History_3D(unit, 1, 1) : PST_Read_Torque_History_3D_V1(unit, 1, 1);
        if (PST.nTorque_Curves >= 1) {
            if (PST.Torque_History.Section == 1) PST_Torque_History_Section_Pass(unit, 1, 1);
            if (PST.Torque_History.Filter == 1) PST_Filter_Torque_History_3D(unit, 1, 1);
        }
    } else if (h == 121) {
        v20 ? PST_Read_Volume_History_3D(unit, 1, 1) : PST_Read_Volume_History_3D_V1(unit, 1, 1);
    } else if (h == 122) {
        PST_Read_Node_Element_History_3D(unit, 1, 1);
    } else if (h == 123) {
        PST_Read_Time_Step_History_3D(unit, 1, 1);
    }
}
