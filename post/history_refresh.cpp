#include "post/history_refresh.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_history.h"

void PST_Refresh_History() {}

// The passes leave their record empty until they exist.
void PST_Read_Node_Element_History_2D(Q2DSRF_Unit&) {
    PST_Reset_Node_Element_History(PST.Node_Element_History);
}
void PST_Read_Time_Step_History_2D_Old(Q2DSRF_Unit&) { PST_Reset_Time_Step_History(PST.Time_Step_History); }
void PST_Read_Node_Element_History_3D(Q3DSRF_Unit&, std::int32_t, std::int32_t) {
    PST_Reset_Node_Element_History(PST.Node_Element_History);
}
