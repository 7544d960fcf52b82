#include "post/history_2d.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/history_refresh.h"

// Until the readers exist each leaves its record empty, so a graph shows no other file's curve.
void PST_Read_Load_History_2D(Q2DSRF_Unit& unit) { PST_Read_Load_History_2D_V60(unit); }
void PST_Read_Torque_History_2D(Q2DSRF_Unit& unit) { PST_Read_Torque_History_2D_V60(unit); }
void PST_Read_Volume_History_2D(Q2DSRF_Unit& unit) { PST_Read_Volume_History_2D_V60(unit); }
void PST_Read_Time_Step_History_2D(Q2DSRF_Unit& unit) { PST_Read_Time_Step_History_2D_V60(unit); }

void PST_Read_History_2D(Q2DSRF_Unit& unit, std::int32_t code) {
    if (code >= 115 && code <= 117) PST_Read_Load_History_2D(unit);
    if (code >= 118 && code <= 120) PST_Read_Torque_History_2D(unit);
    if (code == 121) PST_Read_Volume_History_2D(unit);
    if (code == 122) PST_Read_Node_Element_History_2D(unit);
    if (code == 123) PST_Read_Time_Step_History_2D(unit);
}

void PST_Read_Load_History_2D_V1(Q2DSRF_Unit&) { PST_Reset_Load_History(PST.Load_History); }
void PST_Read_Load_History_2D_V60(Q2DSRF_Unit&) { PST_Reset_Load_History(PST.Load_History); }
void PST_Read_Torque_History_2D_V1(Q2DSRF_Unit&) { PST_Reset_Torque_History(PST.Torque_History); }
void PST_Read_Torque_History_2D_V60(Q2DSRF_Unit&) { PST_Reset_Torque_History(PST.Torque_History); }
void PST_Read_Volume_History_2D_V1(Q2DSRF_Unit&) { PST_Reset_Volume_History(PST.Volume_History); }
void PST_Read_Volume_History_2D_V60(Q2DSRF_Unit&) { PST_Reset_Volume_History(PST.Volume_History); }
void PST_Read_Time_Step_History_2D_V60(Q2DSRF_Unit&) { PST_Reset_Time_Step_History(PST.Time_Step_History); }

void PST_Filter_Load_History_2D() {}
void PST_Filter_Torque_History_2D() {}
